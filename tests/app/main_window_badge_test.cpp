// The badge overlay commands on the real main window: the cutout of a badge group out of the
// icon's other shapes (areas on the saved paths, cross-checked in pixels drawn by rsvg-convert),
// the shadow under a badge inside a group, the dialog before the refusal, Cancel, an empty
// group, Place a Badge Overlay with an SVG file and with a file that is none, and a cutout that
// fails part-way. Ctrl+F5, Ctrl+F6 and Ctrl+F7 are pressed as real keys over the canvas.
#include "main_window_probe.h"
#include "main_window_support.h"
#include "window_on_screen.h"

#include "list_selection.h"

#include "BadgeOverlayPlan.h"
#include "MainCommandIds.h"
#include "PathMenuPlan.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "dialogs/runner_steps.h"
#include "file_dialog_answers.h"
#include "path_area.h"
#include "temp_folder.h"
#include "window_picture.h"

#include "svgelement.h"

#include <wx/uiaction.h>

#include <cmath>

namespace {

class MainWindowBadgeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        gCutoutRemembered = BadgeActionRemembered();
        gShadowRemembered = BadgeActionRemembered();
        start(fixturePath("badge-icon.svg"));
        original = documentText();
    }
    std::string elementText(const std::string& id) const
    {
        return luna().serializeElement(element(id), nullptr, false, 3);
    }
    void undoEverything()
    {
        while (MainWindowProbe::history(*frame).canUndo())
            frame->processMenuCommand(kCmdUndo);
    }
    // The far shape's path data made unreadable, as the document and the list then show it.
    void breakFarShape()
    {
        element("far").setAttribute("d", "Q Q Q");
        frame->getDocument()->updateLayout();
        MainWindowProbe::elementList(*frame).UpdateElements(luna());
    }
    // Runs a badge action through its confirmed dialog; the message boxes it showed.
    std::vector<MessageBoxAnswers::Box> runConfirmed(int command)
    {
        std::unique_ptr<MessageBoxAnswers> ok;
        callModalDriven(
            [&] {
                ok = std::make_unique<MessageBoxAnswers>([](wxMessageDialog&) { return wxID_OK; });
                return frame->processMenuCommand(command);
            },
            confirm);
        settle(100);
        return ok->boxes;
    }
    // The keyboard and the pointer on the canvas, below the icon where nothing is drawn.
    void pointerOverCanvas()
    {
        const wxSize size = MainWindowProbe::canvas(*frame).GetClientSize();
        pressAt(&MainWindowProbe::canvas(*frame), wxPoint(5, size.y - 5));
        release();
    }
    // Presses Ctrl + `key` while the selection stays, and lets the badge dialog run `finish`;
    // how many times the command arrived.
    long pressBadgeKey(int key, int command, const std::function<void(wxDialog&)>& finish)
    {
        commands.clear();
        driveDialogOpenedByKey(*frame, key, wxMOD_CONTROL, finish);
        settle(100);
        return std::count(commands.begin(), commands.end(), command);
    }
    static void confirm(wxDialog& dialog) { finishDialog(dialog, Finish::returnKey); }

    std::string original;
};

// The document saved and drawn by rsvg-convert at eight times its size.
wxImage drawnAtEightTimes(const std::string& text, const std::string& name)
{
    TempFolder folder("badge-");
    const std::string svg = (folder.path() / (name + ".svg")).string();
    const std::string png = (folder.path() / (name + ".png")).string();
    std::ofstream(svg) << text;
    std::string output;
    if (runCommand("rsvg-convert -w 256 -h 256 -o '" + png + "' '" + svg + "'", output, true) != 0) {
        ADD_FAILURE() << output;
        return wxImage();
    }
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG);
    writeTestPicture(image, name);
    return image;
}

// Pixels of exactly this colour (fully opaque).
int pixelsOf(const wxImage& image, unsigned char r, unsigned char g, unsigned char b)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += image.GetRed(x, y) == r && image.GetGreen(x, y) == g && image.GetBlue(x, y) == b &&
                     (!image.HasAlpha() || image.GetAlpha(x, y) == 255);
    return count;
}

}  // namespace

// A badge group of three squares (their union a square of side 10 at 20, 20), space 1: the
// mask is the square 19..31, cut out of every other shape, which all become paths.
TEST_F(MainWindowBadgeTest, CutoutOfABadgeGroup)
{
    const std::string badge[] = {elementText("badge-back"), elementText("badge-mid"), elementText("badge-top")};
    const size_t elements = elementCount();
    pointerOverCanvas();
    select({"badge"});
    const long thumbnails = MainWindowProbe::elementList(*frame).thumbnailRenderings();
    double proposed = 0;
    EXPECT_EQ(pressBadgeKey(WXK_F6, kCmdBadgeOverlayCutout,
                            [&](wxDialog& dialog) {
                                proposed = gCutoutRemembered.offset;
                                confirm(dialog);
                            }),
              1);
    EXPECT_EQ(proposed, 1.0) << "a 32 by 32 icon proposes 1";
    // The dozen steps rebuilt the list each, but its thumbnails were made once, for the end.
    EXPECT_EQ(MainWindowProbe::elementList(*frame).thumbnailRenderings() - thumbnails,
              long(MainWindowProbe::elementList(*frame).rows().size()));

    // The badge is untouched, byte for byte; no mask and no mask copy is left.
    EXPECT_EQ(elementText("badge-back"), badge[0]);
    EXPECT_EQ(elementText("badge-mid"), badge[1]);
    EXPECT_EQ(elementText("badge-top"), badge[2]);
    EXPECT_EQ(elementCount(), elements);
    const BadgeOverlayRun& run = MainWindowProbe::lastBadgeRun(*frame);
    EXPECT_EQ(run.badge.size(), 3u);
    ASSERT_EQ(run.others.size(), 3u);
    ASSERT_TRUE(run.merged.has_value());
    EXPECT_TRUE(getElementByOrdinal(luna(), int32_t(*run.merged)).isNull());

    // Each other shape is a path without the grown outline of the badge.
    const struct {
        const char* id;
        double area;
    } shapes[] = {{"body", 400.0 - 9.0}, {"bar", 64.0 - 48.0}, {"far", 16.0}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.id);
        const wxlunasvg::Element path = element(shape.id);
        ASSERT_FALSE(path.isNull());
        EXPECT_EQ(path.element()->id(), wxlunasvg::ElementID::Path);
        EXPECT_NEAR(pathDataArea(path.getAttribute("d")), shape.area, 0.05);
    }
    // The same areas in pixels, drawn independently at eight times the size (64 per unit).
    const wxImage drawn = drawnAtEightTimes(documentText(), "main_window_badge_cutout_rsvg");
    ASSERT_TRUE(drawn.IsOk());
    EXPECT_NEAR(pixelsOf(drawn, 255, 0, 0), 391 * 64, 40);
    EXPECT_NEAR(pixelsOf(drawn, 0, 255, 0), 16 * 64, 40);
    EXPECT_NEAR(pixelsOf(drawn, 0, 0, 255), 16 * 64, 40);
    grabFromDisplay(frame, "main_window_badge_cutout");

    const size_t n = run.others.size();
    EXPECT_GE(depth(), 3 * n + 6);
    EXPECT_LE(depth(), 3 * n + 10);
    undoEverything();
    EXPECT_EQ(documentText(), original);
}

// A badge inside a group: a black path at 10 % opacity in that group, right under the badge's
// lowest shape, selected afterwards.
TEST_F(MainWindowBadgeTest, ShadowUnderABadgeInsideAGroup)
{
    grabFromDisplay(frame, "main_window_badge_shadow_before");
    const size_t elements = elementCount();
    pointerOverCanvas();
    select({"badge"});
    EXPECT_EQ(pressBadgeKey(WXK_F7, kCmdBadgeOverlayShadow, confirm), 1);

    EXPECT_EQ(elementCount(), elements + 1);
    // The group's children: the shadow first, then the badge's three squares as they were.
    std::vector<wxlunasvg::Element> children;
    for (const wxlunasvg::Node& node : element("badge").children())
        if (node.isElement())
            children.push_back(node.toElement());
    ASSERT_EQ(children.size(), 4u);
    const wxlunasvg::Element shadow = children[0];
    EXPECT_EQ(children[1].getAttribute("id"), "badge-back");
    EXPECT_EQ(shadow.element()->id(), wxlunasvg::ElementID::Path);
    EXPECT_EQ(MainWindowProbe::lastBadgeRun(*frame).merged, shadow.getOrdinal());
    EXPECT_EQ(shadow.getAttribute("fill"), "#000000");
    EXPECT_DOUBLE_EQ(std::stod(shadow.getAttribute("opacity")), 0.1);
    // Grown by 1 around the square of side 10.
    EXPECT_NEAR(pathDataArea(shadow.getAttribute("d")), 144.0, 0.05);
    ASSERT_EQ(getSelectedElements()->size(), 1u);
    EXPECT_EQ(getSelectedElements()->front().getOrdinal(), shadow.getOrdinal());
    grabFromDisplay(frame, "main_window_badge_shadow_after");

    undoEverything();
    EXPECT_EQ(documentText(), original);
}

// Nothing selected: the dialog first, then the message; Cancel and an empty group change
// nothing and leave no mask.
TEST_F(MainWindowBadgeTest, OrderAndRefusals)
{
    const struct {
        int id;
        const char* caption;
        const char* message;
    } refusals[] = {
        {kCmdBadgeOverlayCutout, "Badge Overlay Cutout",
         "You must select the overlay badge elements or its group to perform the cutout."},
        {kCmdBadgeOverlayShadow, "Badge Overlay Shadow",
         "You must select the overlay badge elements or its group to perform the shadow creation."},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.caption);
        select({});
        std::vector<std::string> seen;
        std::unique_ptr<MessageBoxAnswers> ok;
        callModalDriven(
            [&] {
                ok = std::make_unique<MessageBoxAnswers>([&](wxMessageDialog&) {
                    seen.push_back("message");
                    return wxID_OK;
                });
                return frame->processMenuCommand(r.id);
            },
            [&](wxDialog& dialog) {
                seen.push_back("dialog");
                confirm(dialog);
            });
        settle(100);
        EXPECT_EQ(seen, (std::vector<std::string>{"dialog", "message"}));
        ASSERT_EQ(ok->boxes.size(), 1u);
        EXPECT_EQ(ok->boxes.front().caption, r.caption);
        EXPECT_EQ(ok->boxes.front().message, r.message);
        ok.reset();
        EXPECT_EQ(depth(), 0u);

        select({"badge"});
        callModalDriven([&] { return frame->processMenuCommand(r.id); },
                        [](wxDialog& dialog) { finishDialog(dialog, Finish::escape); });
        settle(100);
        EXPECT_EQ(depth(), 0u);
        EXPECT_EQ(documentText(), original);
    }

    // A group without children: the chain finds nothing to merge and stops without a mask.
    std::string text = original;
    text.insert(text.rfind("</svg>"), "<g id=\"empty\"/>");
    ASSERT_TRUE(MainWindowProbe::openFile(*frame, writeHomeFile("empty-group.svg", text)));
    settle(100);
    ASSERT_FALSE(element("empty").isNull());
    const std::string withEmpty = documentText();
    const size_t elements = elementCount();
    select({"empty"});
    callModalDriven([&] { return frame->processMenuCommand(kCmdBadgeOverlayCutout); }, confirm);
    settle(100);
    EXPECT_FALSE(MainWindowProbe::lastBadgeRun(*frame).merged.has_value());
    EXPECT_EQ(elementCount(), elements);
    EXPECT_EQ(documentText(), withEmpty);
}

// Place a Badge Overlay: an SVG file arrives as one group named after it, inside the badge
// area (the whole icon for a name holding "overlay"); a file that is no SVG changes nothing and
// shows nothing.
TEST_F(MainWindowBadgeTest, PlaceABadgeOverlay)
{
    const std::string star = fixturePath("Overlay-Star.svg");
    const size_t elements = elementCount();
    pointerOverCanvas();
    wxString title;
    commands.clear();
    wxTEST_DIALOG(pressKey(WXK_F5, wxMOD_CONTROL), AnswerFiles({star}, &title));
    settle(100);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), int(kCmdAddBadgeOverlay)), 1);
    EXPECT_EQ(title, "Place a Badge Overlay");
    EXPECT_EQ(depth(), 1u);
    const wxlunasvg::Element group = element("Overlay-Star");
    ASSERT_FALSE(group.isNull());
    EXPECT_EQ(group.element()->id(), wxlunasvg::ElementID::G);
    EXPECT_EQ(elementCount(), elements + 2);
    const floatBox box = getSelectedBoundingBox();
    EXPECT_GE(box.x1, 0.0f);
    EXPECT_GE(box.y1, 0.0f);
    EXPECT_LE(box.x2, 32.0f);
    EXPECT_LE(box.y2, 32.0f);
    EXPECT_GT(box.x2 - box.x1, 1.0f);
    undoEverything();

    // Not an SVG: no step, no message (the unexpected-box guard fails the test on any box).
    const std::string notes = writeHomeFile("notes.svg", "these are notes, not a drawing");
    wxTEST_DIALOG(frame->processMenuCommand(kCmdAddBadgeOverlay), AnswerFiles({notes}));
    settle(100);
    EXPECT_EQ(depth(), 0u);
    // Cancel: nothing either.
    wxTEST_DIALOG(frame->processMenuCommand(kCmdAddBadgeOverlay), AnswerFiles({}));
    EXPECT_EQ(depth(), 0u);
    EXPECT_EQ(documentText(), original);
}

// A badge whose path data holds no readable command: the shadow's copy cannot be grown; the
// one report is shown and every step the shadow ran is taken back.
TEST_F(MainWindowBadgeTest, AShadowThatCannotBeGrownLeavesNoCopy)
{
    breakFarShape();
    const std::string before = documentText();
    const size_t elements = elementCount();
    select({"far"});
    const std::vector<MessageBoxAnswers::Box> boxes = runConfirmed(kCmdBadgeOverlayShadow);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(elementCount(), elements);
    EXPECT_FALSE(MainWindowProbe::lastBadgeRun(*frame).merged.has_value());
    EXPECT_EQ(depth(), 0u);
    EXPECT_EQ(documentText(), before);
}

// One icon shape whose data holds no readable command, cut last: the cutout stops at its
// difference with one report and takes back every step it ran, the shapes it had cut before
// included: the icon and the history are as they were.
TEST_F(MainWindowBadgeTest, ACutoutFailingPartWayLeavesNoMask)
{
    breakFarShape();
    const std::string before = documentText();
    const std::string bodyBefore = element("body").getAttribute("d");
    const size_t elements = elementCount();
    select({"badge"});
    const std::vector<MessageBoxAnswers::Box> boxes = runConfirmed(kCmdBadgeOverlayCutout);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes.front().message.empty());

    EXPECT_EQ(elementCount(), elements) << "a mask or a mask copy is left";
    EXPECT_EQ(element("body").getAttribute("d"), bodyBefore);
    EXPECT_EQ(depth(), 0u);
    EXPECT_EQ(documentText(), before);
}
