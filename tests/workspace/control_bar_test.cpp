// The style bar in the workspace test frame under the virtual display: its start-up state,
// setters that wait for UpdateControls, values written by the bar that raise no change event,
// real typing into its fields (non-finite text included), the cap and join menus, the view
// tools and pictures of the bar, light and dark.
#include <gtest/gtest.h>

#include "ControlBar.h"
#include "ControlBarChange.h"
#include "Globals.h"
#include "InterfaceColors.h"
#include "Selection.h"
#include "UtilsColorBitmaps.h"
#include "style_defaults.h"
#include "workspace_frame.h"

#include <wx/aui/auibar.h>
#include <wx/bmpbuttn.h>
#include <wx/menu.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The tests lean on these values: x='10' is what the x field shows once the box is selected, and
// the missing stroke-width and stroke-linecap mean that either attribute in the document text can
// only come from a change made in the test.
const char* const kIcon = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                          "<rect id='box' x='10' y='20' width='30' height='40' fill='#3366cc' stroke='#000000'/>"
                          "</svg>";

// An invalid bitmap gives an invalid image instead of being converted, so samePixels reports a
// difference for it.
wxImage imageOf(const wxBitmap& bitmap)
{
    return bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage();
}

// The comparison is exact, with no tolerance: size, colours and transparency must all agree. An
// invalid image equals nothing, not even another invalid one, so a face that was never drawn
// cannot pass for the expected one.
bool samePixels(const wxImage& a, const wxImage& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    // wxImage keeps three bytes per pixel for the colours and a separate plane of one byte per
    // pixel for alpha. A 30x16 face therefore compares 1440 colour bytes and, further down, 480
    // alpha bytes.
    const size_t bytes = size_t(a.GetWidth()) * a.GetHeight() * 3;
    if (std::memcmp(a.GetData(), b.GetData(), bytes) != 0)
        return false;
    // Without an alpha plane GetAlpha() returns null, so both images must agree on having one
    // before the planes are compared.
    if (a.HasAlpha() != b.HasAlpha())
        return false;
    return !a.HasAlpha() || std::memcmp(a.GetAlpha(), b.GetAlpha(), size_t(a.GetWidth()) * a.GetHeight()) == 0;
}

// The bar with its widgets, read through its own device context: a screen grab may hold a
// stale picture of an earlier test's window at the same place of the virtual display.
wxImage pictureOf(ControlBar& bar)
{
    // Refresh only queues a repaint; the events have to run before the pixels are read, or the
    // picture would show the state before the last change.
    bar.Refresh();
    pumpFor(150);
    return readClientPixels(&bar);
}

wxImage faceOf(const wxBitmapButton* button)
{
    return imageOf(button->GetBitmapLabel());
}

// Each test gets its own frame and bar, built from known style defaults. A test acts on the bar
// through its setters, its notify methods, menu events or simulated input, then looks for the
// effect in one of three places: the changes recorded in frame->barChanges, the document
// (documentText and steps), or the gGlobal defaults when nothing is selected.
class ControlBarTest : public ::testing::Test {
protected:
    // The globals are set before the frame is built because a new bar takes its first values from
    // them. If the assertion at the end fails, GoogleTest skips the test's body but still runs
    // TearDown.
    void SetUp() override
    {
        gGlobalFillColor = wxColour(255, 255, 255);
        gGlobalStrokeColor = wxColour(0, 0, 0);
        gGlobalStrokeWidth = 1.0;
        gGlobalOpacityValue = 70;
        gGlobalLineCap = LineCap::butt;
        gGlobalLineJoin = LineJoin::miter;
        // With the element list beside it, wide enough for the whole bar on the virtual display.
        frame = new WorkspaceTestFrame(wxSize(1000, 200));
        ASSERT_TRUE(frame->isReady());
    }
    // Runs even when an assertion has ended the test early. The frame is closed first and the
    // defaults are put back after it, so that the next test does not inherit what this one
    // changed.
    void TearDown() override
    {
        frame->close();
        m_defaults.restore();
    }

    ControlBar& bar() { return frame->controlBar(); }

    // Opens the icon and selects its rectangle as the element list would, then lets the frame
    // push the selection into the bar.
    void selectBox() { ASSERT_TRUE(frame->openAndSelect(kIcon, 1)); }

    std::string documentText() { return frame->canvas().getSVG(nullptr, false).ToStdString(); }
    // The count is 0 for a freshly opened icon, so a test that expects 1 shows both that the
    // document changed and that it changed in a single step.
    int steps() { return frame->canvas().document().getChangeCounter(); }

    // Types `text` into the field as a user does (click, select all, type, Enter) and lets the
    // events arrive.
    bool typeInto(wxSpinCtrlDouble* field, const std::string& text)
    {
        // The result only says whether the simulator could send the input, not whether the field
        // accepted the text. Callers check the effect themselves, often after waiting with
        // pumpUntil.
        wxUIActionSimulator simulator;
        const wxRect rect = field->GetScreenRect();
        // A quarter of the way along lands in the text; the spin buttons take up the right end of
        // the field, and a click there would step the value.
        if (!simulator.MouseMove(rect.x + rect.width / 4, rect.y + rect.height / 2))
            return false;
        pumpFor(20);
        if (!simulator.MouseClick())
            return false;
        pumpFor(40);
        field->SetFocus();
        pumpFor(20);
        // Selecting the old text makes the typed text replace it; otherwise the new digits would
        // be inserted among the old ones.
        if (!simulator.Char('a', wxMOD_CONTROL))
            return false;
        pumpFor(20);
        if (!simulator.Text(text.c_str()))
            return false;
        pumpFor(20);
        // Enter commits the text; until then the field may hold typed text that has not become its
        // value.
        if (!simulator.Char(WXK_RETURN))
            return false;
        pumpFor(80);
        return true;
    }

    WorkspaceTestFrame* frame = nullptr;

private:
    // Built together with the fixture, so before SetUp overwrites the style globals; TearDown
    // calls restore() on it.
    StyleDefaults m_defaults;
};

// The expected faces come from the bitmap functions at 30x16, with the same globals the bar
// started from, so they can be compared pixel for pixel.
TEST_F(ControlBarTest, StartsWithNoSelectionTheDefaultsAndNoPositionFields)
{
    EXPECT_EQ(bar().infoTextCtrl()->GetLabel(), "No Selection");
    EXPECT_TRUE(
        samePixels(faceOf(bar().fillColorButton()), imageOf(CreateFillColorBitmapDropDown(gGlobalFillColor, 30, 16))));
    EXPECT_TRUE(samePixels(faceOf(bar().strokeColorButton()),
                           imageOf(CreateStrokeColorBitmapDropDown(gGlobalStrokeColor, 30, 16))));
    EXPECT_DOUBLE_EQ(bar().strokeWidthField()->GetValue(), 1.0);
    EXPECT_DOUBLE_EQ(bar().opacityField()->GetValue(), 70.0);
    EXPECT_FALSE(bar().posAndSizeShown());
    for (wxWindow* field : {bar().xField(), bar().yField(), bar().widthField(), bar().heightField()})
        EXPECT_FALSE(field->IsShown());
    EXPECT_TRUE(bar().mousePositionCtrl()->GetLabel().empty());
    EXPECT_TRUE(frame->barChanges.empty());
    EXPECT_TRUE(writeTestPicture(pictureOf(bar()), "control-bar-no-selection-light"));
}

// Every value pushed here differs from the one on show, so each widget tells which side of
// UpdateControls it is on: the stroke width reads 1.0 before the call and 3.5 after it, x reads 10
// and then 1.5.
TEST_F(ControlBarTest, SettersShowNothingUntilUpdateControlsWhichRaisesNoChangeEvent)
{
    selectBox();
    ASSERT_TRUE(bar().posAndSizeShown());
    int rawSpinEvents = 0;
    // This handler only counts. Skip() passes the event on, so that the bar's own handling still
    // takes place and the test does not hide the very events it is about.
    bar().Bind(wxEVT_SPINCTRLDOUBLE, [&](wxSpinDoubleEvent& event) {
        ++rawSpinEvents;
        event.Skip();
    });
    const wxImage fillBefore = faceOf(bar().fillColorButton());
    const wxImage capBefore = faceOf(bar().lineCapButton());
    const int changesBefore = steps();

    bar().setInfoText("Pushed");
    bar().setFillColor(wxColour(200, 30, 30));
    bar().setStrokeColor(wxColour(30, 200, 30));
    bar().setStrokeWidth(3.5);
    bar().setOpacity(40);
    bar().setLineCap(LineCap::square);
    bar().setLineJoin(LineJoin::round);
    bar().setPosAndSize(1.5f, 2.5f, 7, 8);
    // Gives an update that was merely delayed time to reach the widgets, so the checks below would
    // catch one that did not wait for UpdateControls.
    pumpFor(50);
    EXPECT_EQ(bar().infoTextCtrl()->GetLabel(), "Rectangle");
    EXPECT_TRUE(samePixels(faceOf(bar().fillColorButton()), fillBefore));
    EXPECT_TRUE(samePixels(faceOf(bar().lineCapButton()), capBefore));
    EXPECT_DOUBLE_EQ(bar().strokeWidthField()->GetValue(), 1.0);
    EXPECT_DOUBLE_EQ(bar().xField()->GetValue(), 10.0);

    bar().UpdateControls();
    pumpFor(80);
    EXPECT_EQ(bar().infoTextCtrl()->GetLabel(), "Pushed");
    EXPECT_FALSE(samePixels(faceOf(bar().fillColorButton()), fillBefore));
    EXPECT_FALSE(samePixels(faceOf(bar().lineCapButton()), capBefore));
    EXPECT_DOUBLE_EQ(bar().strokeWidthField()->GetValue(), 3.5);
    EXPECT_DOUBLE_EQ(bar().opacityField()->GetValue(), 40.0);
    EXPECT_DOUBLE_EQ(bar().xField()->GetValue(), 1.5);
    EXPECT_DOUBLE_EQ(bar().yField()->GetValue(), 2.5);
    EXPECT_DOUBLE_EQ(bar().widthField()->GetValue(), 7.0);
    EXPECT_DOUBLE_EQ(bar().heightField()->GetValue(), 8.0);
    // With a selection, a value the bar wrote itself must not come back as a command.
    EXPECT_TRUE(frame->barChanges.empty());
    EXPECT_EQ(steps(), changesBefore);
    // What the toolkit raised for the bar's own writes (if anything) was dropped.
    RecordProperty("spin events raised by programmatic values", rawSpinEvents);

    // A live drag shows its box without an event, and does not show hidden fields.
    bar().LiveUpdatePosAndSizeControls(floatBox{10.5f, 3, 20.5f, 7});
    pumpFor(30);
    // The live box is given by its corners, while the fields show sizes: 20.5 - 10.5 = 10 wide and
    // 7 - 3 = 4 high.
    EXPECT_DOUBLE_EQ(bar().widthField()->GetValue(), 10.0);
    EXPECT_DOUBLE_EQ(bar().heightField()->GetValue(), 4.0);
    EXPECT_TRUE(frame->barChanges.empty());
    // The label holds x above y, each rounded to one decimal: 12.46 becomes 12.5 and 3 becomes
    // 3.0. The pair -10000, -10000 is not shown as a position but empties the label.
    bar().setMousePosition(floatPoint{12.46f, 3});
    EXPECT_EQ(bar().mousePositionCtrl()->GetLabel(), "12.5\n3.0");
    bar().setMousePosition(floatPoint{-10000, -10000});
    EXPECT_TRUE(bar().mousePositionCtrl()->GetLabel().empty());
    EXPECT_TRUE(writeTestPicture(pictureOf(bar()), "control-bar-with-position-light"));
}

TEST_F(ControlBarTest, PositionFieldsFollowTheAllZeroTest)
{
    // A box with one non-zero value shows all four fields; the all-zero box hides them again.
    bar().setPosAndSize(0, 0, 0, 5);
    bar().UpdateControls();
    EXPECT_TRUE(bar().posAndSizeShown());
    EXPECT_TRUE(bar().heightField()->IsShown() && bar().xField()->IsShown());
    bar().setPosAndSize(0, 0, 0, 0);
    bar().UpdateControls();
    EXPECT_FALSE(bar().posAndSizeShown());
    EXPECT_FALSE(bar().heightField()->IsShown());
    // A live update never shows them.
    bar().LiveUpdatePosAndSizeControls(floatBox{0, 0, 10, 4});
    EXPECT_FALSE(bar().posAndSizeShown());
    // The live box was stored although the fields stayed hidden. UpdateControls now finds it not
    // all zero, shows the fields and fills them with its 10 by 4 size.
    bar().UpdateControls();
    EXPECT_TRUE(bar().posAndSizeShown());
    EXPECT_DOUBLE_EQ(bar().widthField()->GetValue(), 10.0);
    EXPECT_DOUBLE_EQ(bar().heightField()->GetValue(), 4.0);
}

// The width of 2.5 is set first so that the zero can only come from the None colour. Both the
// field and the stored width must become 0, since a stored 2.5 behind a field showing 0 would
// leave the two disagreeing.
TEST_F(ControlBarTest, NoneStrokeShowsAndStoresWidthZero)
{
    bar().setStrokeWidth(2.5);
    bar().setStrokeColor(gColorMarkerNone);
    bar().UpdateControls();
    EXPECT_DOUBLE_EQ(bar().strokeWidthField()->GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(bar().strokeWidth(), 0.0);
    EXPECT_TRUE(frame->barChanges.empty());
}

TEST_F(ControlBarTest, EachCapAndJoinShowsItsOwnFace)
{
    // Holds the three cap faces at 0 to 2, followed by the three join faces at 3 to 5; the
    // comparison below relies on this order.
    std::vector<wxImage> faces;
    for (LineCap cap : {LineCap::butt, LineCap::round, LineCap::square}) {
        bar().setLineCap(cap);
        bar().UpdateControls();
        faces.push_back(faceOf(bar().lineCapButton()));
    }
    for (LineJoin join : {LineJoin::miter, LineJoin::round, LineJoin::bevel}) {
        bar().setLineJoin(join);
        bar().UpdateControls();
        faces.push_back(faceOf(bar().lineJoinButton()));
    }
    // Visits the pairs 0-1, 0-2 and 1-2 once each. Adding 3 gives the matching join pair, so i = 0
    // and j = 2 compare faces 0 and 2, then 3 and 5. Caps are not compared with joins.
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = i + 1; j < 3; ++j) {
            EXPECT_FALSE(samePixels(faces[i], faces[j])) << "caps " << i << " " << j;
            EXPECT_FALSE(samePixels(faces[3 + i], faces[3 + j])) << "joins " << i << " " << j;
        }
}

// Follows a typed value the whole way: from the field through the bar to the recorded change, then
// into the document text, the default for new shapes and finally the keyboard focus.
TEST_F(ControlBarTest, TypedStrokeWidthWithASelectionSendsOneChangeAndReturnsTheFocusToTheCanvas)
{
    selectBox();
    ASSERT_TRUE(typeInto(bar().strokeWidthField(), "2.5"));
    ASSERT_TRUE(pumpUntil([&] { return !frame->barChanges.empty(); }, 1000));
    // The wait above ends at the first change. Running the events a little longer lets a second
    // one arrive, so that the count of exactly one means something.
    pumpFor(100);
    ASSERT_EQ(frame->barChanges.size(), 1u);
    ASSERT_TRUE(std::holds_alternative<StrokeWidthChange>(frame->barChanges[0]));
    EXPECT_DOUBLE_EQ(std::get<StrokeWidthChange>(frame->barChanges[0]).width, 2.5);
    EXPECT_NE(documentText().find("stroke-width=\"2.5\""), std::string::npos) << documentText();
    EXPECT_EQ(steps(), 1);
    // A change made in the bar is also the next new shape's.
    EXPECT_DOUBLE_EQ(gGlobalStrokeWidth, 2.5);
    EXPECT_TRUE(pumpUntil([&] { return wxWindow::FindFocus() == &frame->canvas(); }, 1000));
}

// With nothing selected there is no element to change, so the value goes to the global default and
// no change is sent. SetUp leaves the default at 70, so reading 30 shows that the typing did it.
TEST_F(ControlBarTest, TypedOpacityWithoutASelectionBecomesTheDefault)
{
    ASSERT_TRUE(typeInto(bar().opacityField(), "30"));
    ASSERT_TRUE(pumpUntil([&] { return gGlobalOpacityValue == 30; }, 1000));
    EXPECT_TRUE(frame->barChanges.empty());
    EXPECT_EQ(bar().opacity(), 30);
}

TEST_F(ControlBarTest, NonFiniteTextInAnyFieldIsNeverSentNorStored)
{
    // The bar alone: what it sends is recorded, not applied. None of these texts is a number:
    // nothing is sent at all (the toolkit's field once read "1e999" as 1999, and brought it
    // down to its largest value, which resized the box 24 times over).
    frame->applyBarChanges = false;
    selectBox();
    const std::string before = documentText();
    struct Field {
        const char* name;
        wxSpinCtrlDouble* field;
    };
    const Field fields[] = {{"stroke width", bar().strokeWidthField()},
                            {"opacity", bar().opacityField()},
                            {"x", bar().xField()},
                            {"y", bar().yField()},
                            {"width", bar().widthField()},
                            {"height", bar().heightField()}};
    // Six fields with four texts each make 24 entries. "1e999" looks like an ordinary number but
    // lies beyond the range of a double, so a parser may turn it into infinity.
    for (const Field& f : fields)
        for (const char* text : {"nan", "inf", "1e999", "-nan"}) {
            SCOPED_TRACE(testing::Message() << f.name << " " << text);
            ASSERT_TRUE(typeInto(f.field, text));
            EXPECT_TRUE(std::isfinite(f.field->GetValue()));
            // Looks at each change recorded so far, so if a bad value gets through, the trace of
            // the first failure names the field and text that sent it. get_if gives null for the
            // other kinds of change, which are passed over.
            for (const ControlBarChange& change : frame->barChanges) {
                if (const auto* width = std::get_if<StrokeWidthChange>(&change))
                    EXPECT_TRUE(std::isfinite(width->width));
                if (const auto* moved = std::get_if<PosAndSizeChange>(&change))
                    for (float v : {moved->box.x1, moved->box.y1, moved->box.x2, moved->box.y2})
                        EXPECT_TRUE(std::isfinite(v));
            }
        }
    EXPECT_TRUE(frame->barChanges.empty());
    const std::string after = documentText();
    EXPECT_EQ(after, before);
    // If the texts differ, these two checks tell whether a non-finite number was written into the
    // document or something else changed.
    EXPECT_EQ(after.find("nan"), std::string::npos) << after;
    EXPECT_EQ(after.find("inf"), std::string::npos) << after;
    EXPECT_TRUE(std::isfinite(bar().strokeWidth()));
    for (float v : {bar().storedPosAndSize().x1, bar().storedPosAndSize().y1, bar().storedPosAndSize().x2,
                    bar().storedPosAndSize().y2})
        EXPECT_TRUE(std::isfinite(v));

    // Without a selection nothing non-finite becomes a default.
    clearSelectedElements();
    frame->updateSelectedElementsInfo();
    for (wxSpinCtrlDouble* field : {bar().strokeWidthField(), bar().opacityField()})
        for (const char* text : {"nan", "inf", "1e999"}) {
            SCOPED_TRACE(text);
            ASSERT_TRUE(typeInto(field, text));
        }
    EXPECT_TRUE(std::isfinite(gGlobalStrokeWidth));
    EXPECT_GE(gGlobalOpacityValue, 0);
    EXPECT_LE(gGlobalOpacityValue, 100);
}

// Calls the notify methods directly, past the fields and their parsing, so the refusal has to come
// from the methods themselves. One bad number is enough to refuse a whole box: in the first call
// it is the first value, in the second the third.
TEST_F(ControlBarTest, NotifyRefusesNonFiniteValues)
{
    selectBox();
    bar().notifyStrokeChanged(std::nan(""));
    bar().notifyStrokeChanged(HUGE_VAL);
    bar().notifyPosAndSizeChanged(std::nanf(""), 0, 1, 1);
    bar().notifyPosAndSizeChanged(0, 0, INFINITY, 1);
    EXPECT_TRUE(frame->barChanges.empty());
    EXPECT_EQ(steps(), 0);
    EXPECT_TRUE(std::isfinite(bar().strokeWidth()));
}

// The fields hold a position and a size, but the change carries two corners. With the box at x =
// 10, typing 50 into the width must give x1 = 10 and x2 = 60, with the height kept as the field
// shows it.
TEST_F(ControlBarTest, WidthTypedIntoWSendsTheBoxCorners)
{
    // The bar alone: the resize that the change makes is the glue's, tested without a window.
    frame->applyBarChanges = false;
    selectBox();
    ASSERT_TRUE(bar().posAndSizeShown());
    ASSERT_TRUE(typeInto(bar().widthField(), "50"));
    ASSERT_TRUE(pumpUntil([&] { return !frame->barChanges.empty(); }, 1000));
    ASSERT_TRUE(std::holds_alternative<PosAndSizeChange>(frame->barChanges.back()));
    const PosAndSizeChange& change = std::get<PosAndSizeChange>(frame->barChanges.back());
    EXPECT_FLOAT_EQ(change.box.x1, bar().xField()->GetValue());
    EXPECT_FLOAT_EQ(change.box.x2 - change.box.x1, 50.0f);
    EXPECT_FLOAT_EQ(change.box.y2 - change.box.y1, bar().heightField()->GetValue());
}

// The item ids count up from firstId in menu order: 10092 to 10094 for the caps and 10095 to 10097
// for the joins. Other tests raise 10093 (round cap) and 10097 (bevel join) as bare numbers, so a
// change of order or ids here affects them too.
TEST_F(ControlBarTest, CapAndJoinMenusHoldTheirItemsAndIcons)
{
    struct Expected {
        std::unique_ptr<wxMenu> menu;
        int firstId;
        std::vector<wxString> labels;
    };
    Expected menus[] = {
        {bar().makeLineCapMenu(), 10092, {"&Butt Line Cap", "&Round Line Cap", "&Square Line Cap"}},
        {bar().makeLineJoinMenu(), 10095, {"&Miter Line Join", "&Round Line Join", "&Bevel Line Join"}},
    };
    // Taken by reference because each entry owns its menu through a unique_ptr and cannot be
    // copied. The item count is asserted first, since FindItemByPosition would have no item to
    // return for a position past the end.
    for (const Expected& e : menus) {
        ASSERT_EQ(e.menu->GetMenuItemCount(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const wxMenuItem* item = e.menu->FindItemByPosition(i);
            SCOPED_TRACE(item->GetItemLabel());
            EXPECT_EQ(item->GetId(), e.firstId + int(i));
            // GetItemLabel keeps the & that marks the keyboard mnemonic, so the expected labels
            // contain it as well.
            EXPECT_EQ(item->GetItemLabel(), e.labels[i]);
            EXPECT_TRUE(item->GetBitmap().IsOk());
        }
    }
}

// The menu is not opened: the command it would raise is handed straight to the bar. ProcessEvent
// returns after the handlers have run, so the results can be checked at once without pumping
// events.
TEST_F(ControlBarTest, RoundCapWithoutASelectionBecomesTheDefaultAndTheFace)
{
    const wxImage butt = faceOf(bar().lineCapButton());
    wxCommandEvent pick(wxEVT_MENU, 10093);
    bar().GetEventHandler()->ProcessEvent(pick);
    EXPECT_EQ(gGlobalLineCap, LineCap::round);
    EXPECT_FALSE(samePixels(faceOf(bar().lineCapButton()), butt));
    EXPECT_TRUE(frame->barChanges.empty());
    wxCommandEvent join(wxEVT_MENU, 10097);
    bar().GetEventHandler()->ProcessEvent(join);
    EXPECT_EQ(gGlobalLineJoin, LineJoin::bevel);
    EXPECT_TRUE(frame->barChanges.empty());
}

// The same command as in the test before, but with the box selected: it now also becomes one
// recorded change and one document step, while the default for new shapes still follows it.
TEST_F(ControlBarTest, RoundCapWithASelectionReachesTheFramesHandler)
{
    selectBox();
    wxCommandEvent pick(wxEVT_MENU, 10093);
    bar().GetEventHandler()->ProcessEvent(pick);
    ASSERT_EQ(frame->barChanges.size(), 1u);
    ASSERT_TRUE(std::holds_alternative<LineCapChange>(frame->barChanges[0]));
    EXPECT_EQ(std::get<LineCapChange>(frame->barChanges[0]).cap, LineCap::round);
    EXPECT_NE(documentText().find("stroke-linecap=\"round\""), std::string::npos);
    EXPECT_EQ(steps(), 1);
    // A change made in the bar is also the next new shape's.
    EXPECT_EQ(gGlobalLineCap, LineCap::round);
    EXPECT_EQ(bar().lineCap(), LineCap::round);
}

// Two quick changes must arrive as two entries in the order they were made, not merged into the
// last one. std::get throws if an entry is of another kind, so reading the widths checks the types
// too.
TEST_F(ControlBarTest, TwoChangesInARowReachTheSinkTypedAndNoSinkTakesNothing)
{
    selectBox();
    bar().notifyStrokeChanged(2);
    bar().notifyStrokeChanged(3);
    ASSERT_EQ(frame->barChanges.size(), 2u);
    EXPECT_DOUBLE_EQ(std::get<StrokeWidthChange>(frame->barChanges[0]).width, 2);
    EXPECT_DOUBLE_EQ(std::get<StrokeWidthChange>(frame->barChanges[1]).width, 3);
    EXPECT_EQ(steps(), 2);
    EXPECT_NE(documentText().find("stroke-width=\"3\""), std::string::npos);
    // Without a sink a change with a selection goes nowhere: the bar shows it, the document
    // keeps its text.
    bar().setChangeSink({});
    bar().notifyStrokeChanged(4);
    bar().notifyPosAndSizeChanged(1, 2, 3, 4);
    EXPECT_EQ(frame->barChanges.size(), 2u);
    EXPECT_EQ(steps(), 2);
    EXPECT_DOUBLE_EQ(bar().strokeWidth(), 4);
    EXPECT_NE(documentText().find("stroke-width=\"3\""), std::string::npos);
}

// The colour (1, 0, 1) with alpha 0 is a marker rather than a colour to paint with: it stands for
// currentColor, and that word is what the document must receive. The first half runs without a
// selection and checks the defaults and the recent colours, the second half with the box selected.
TEST_F(ControlBarTest, ColourChoicesGoToTheSelectionOrTheDefaults)
{
    bar().notifyColorChanged(ColorTarget::fill, wxColour(1, 0, 1, 0));
    EXPECT_TRUE(isCurrentColorMarker(gGlobalFillColor));
    bar().notifyColorChanged(ColorTarget::stroke, wxColour(12, 34, 56));
    EXPECT_EQ(gGlobalStrokeColor, wxColour(12, 34, 56));
    EXPECT_EQ(gRecentColors.front(), wxColour(12, 34, 56));
    EXPECT_TRUE(frame->barChanges.empty());

    selectBox();
    bar().notifyColorChanged(ColorTarget::fill, wxColour(1, 0, 1, 0));
    ASSERT_EQ(frame->barChanges.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<FillColorChange>(frame->barChanges[0]));
    EXPECT_NE(documentText().find("fill=\"currentColor\""), std::string::npos);
}

TEST_F(ControlBarTest, ViewToolsRaiseTheMainWindowsCommandsAndFollowItsState)
{
    wxAuiToolBar* tools = bar().viewToolBar();
    ASSERT_TRUE(frame->openSvg(kIcon));
    frame->canvas().setShowGrid(true);
    frame->canvas().setSnapToGrid(false);
    // Makes the buttons take up the canvas state set just above, which gives the clicks a known
    // start: code off, grid on, snap off.
    bar().UpdateControls();
    EXPECT_TRUE(tools->GetToolToggled(kViewGridToolId));
    EXPECT_FALSE(tools->GetToolToggled(kViewSnapToolId));
    EXPECT_FALSE(tools->GetToolToggled(kViewCodeToolId));

    // Drops whatever was raised while setting up, so the list compared below holds just the four
    // clicks, in order: code 6075, grid 6073, snap 6074 and Suggest 6080. Each toggle must end up
    // opposite to its start.
    frame->raisedCommands.clear();
    for (int id : {kViewCodeToolId, kViewGridToolId, kViewSnapToolId})
        ASSERT_TRUE(clickTool(tools, id)) << id;
    ASSERT_TRUE(clickTool(bar().rightToolBar(), kSuggestToolId));
    EXPECT_EQ(frame->raisedCommands, (std::vector<int>{6075, 6073, 6074, 6080}));
    EXPECT_TRUE(tools->GetToolToggled(kViewCodeToolId));
    EXPECT_FALSE(tools->GetToolToggled(kViewGridToolId));
    EXPECT_TRUE(tools->GetToolToggled(kViewSnapToolId));
    EXPECT_FALSE(frame->canvas().showGrid());
    EXPECT_TRUE(frame->canvas().snapToGrid());

    // The check states come from the real state at the next UpdateControls.
    frame->canvas().setShowGrid(true);
    // The source code view is closed directly and the grid is switched on at the canvas, neither
    // through a tool, so the buttons can only learn of it from the UpdateControls that follows.
    frame->sourceCode().close();
    bar().UpdateControls();
    EXPECT_TRUE(tools->GetToolToggled(kViewGridToolId));
    EXPECT_FALSE(tools->GetToolToggled(kViewCodeToolId));
}

TEST_F(ControlBarTest, ZoomToolsAreEnabledOnlyWithADocument)
{
    wxAuiToolBar* tools = bar().viewToolBar();
    // The tool bar's idle pass asks the main window (here the frame) for each tool's state.
    const auto idleUpdate = [&] { tools->UpdateWindowUI(wxUPDATE_UI_FROMIDLE); };
    idleUpdate();
    for (int id : {6007, 6008, 6009})
        EXPECT_FALSE(tools->GetToolEnabled(id)) << id;
    // The grid tool stays enabled without a document, which shows that the zoom tools are disabled
    // one by one and not along with the whole tool bar.
    EXPECT_TRUE(tools->GetToolEnabled(kViewGridToolId));
    ASSERT_TRUE(frame->openSvg(kIcon));
    idleUpdate();
    for (int id : {6007, 6008, 6009})
        EXPECT_TRUE(tools->GetToolEnabled(id)) << id;
    frame->raisedCommands.clear();
    const float zoom = frame->canvas().zoom();
    ASSERT_TRUE(clickTool(tools, 6007));
    EXPECT_EQ(frame->raisedCommands, std::vector<int>{6007});
    EXPECT_GT(frame->canvas().zoom(), zoom);
}

// A plain test instead of one on the fixture, whose SetUp would build a frame before the body
// could choose the dark interface. Here the mode and the colours are set first, then the frame is
// made. The pictures are only checked for having been written; what they show is left to the eye.
TEST(ControlBarPictures, DarkInterface)
{
    StyleDefaults defaults;
    gInterfaceColorMode = InterfaceColorMode::dark;
    setInterfaceColors(InterfaceColorMode::dark);
    auto* frame = new WorkspaceTestFrame(wxSize(1000, 200));
    ASSERT_TRUE(frame->isReady());
    ControlBar& bar = frame->controlBar();
    bar.SetBackgroundColour(gAppBackgroundColor);
    EXPECT_TRUE(writeTestPicture(pictureOf(bar), "control-bar-no-selection-dark"));
    bar.setPosAndSize(10, 20, 30, 40);
    bar.setFillColor(gColorMarkerNone);
    bar.setLineJoin(LineJoin::round);
    bar.UpdateControls();
    EXPECT_TRUE(writeTestPicture(pictureOf(bar), "control-bar-with-position-dark"));
    frame->close();
    defaults.restore();
}

}  // namespace
