// The style bar's colour menu in the workspace test frame: the built menu (positions, ids,
// labels, separators, submenus) after the first build and after later openings, the palette
// submenus, and picks sent as menu events to the fill or the stroke, with or without a
// selection, through scripted dialogs (OK and Cancel). Also a real click on each colour button
// with a picture of the open menu.
#include <gtest/gtest.h>

#include "ControlBar.h"
#include "ControlBarColorMenuItems.h"
#include "ControlBarChange.h"
#include "ControlBarState.h"
#include "Selection.h"
#include "style_defaults.h"
#include "workspace_frame.h"

#include <wx/bmpbuttn.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The colour a fill or stroke change carries; the invalid colour for another change.
wxColour changeColour(const ControlBarChange& change)
{
    if (const auto* fill = std::get_if<FillColorChange>(&change))
        return fill->colour;
    if (const auto* stroke = std::get_if<StrokeColorChange>(&change))
        return stroke->colour;
    return wxColour();
}

const char* const kIcon = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                          "<rect id='box' x='10' y='20' width='30' height='40' fill='#3366cc' stroke='#12ab34'/>"
                          "</svg>";

// One line per item: "-" for a separator, "[label] ..." for a submenu with its items, else
// "id label".
std::vector<std::string> describe(const wxMenu& menu)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < menu.GetMenuItemCount(); ++i) {
        const wxMenuItem* item = menu.FindItemByPosition(i);
        if (item->IsSeparator()) {
            lines.push_back("-");
        } else if (item->IsSubMenu()) {
            std::string line = "[" + item->GetItemLabel().utf8_string() + "]";
            for (const std::string& inner : describe(*item->GetSubMenu()))
                line += " " + inner;
            lines.push_back(line);
        } else {
            lines.push_back(std::to_string(item->GetId()) + " " + item->GetItemLabel().utf8_string());
        }
    }
    return lines;
}

const std::vector<std::string> kFixedPart = {
    "10003 &None",
    "10004 current&Color",
    "10005 &Black",
    "10006 &White",
    "-",
    "10000 &Choose Color...",
    "10002 Set &HTML Color...",
    "-",
    "[&Gradient] 10001 Set &Gradient...",
};

// The fixed part, a separator and `rest` (lists that end the menu, so without their last
// separator: a menu never ends on one).
std::vector<std::string> fixedPartWith(const std::vector<std::string>& rest)
{
    std::vector<std::string> lines = kFixedPart;
    lines.push_back("-");
    lines.insert(lines.end(), rest.begin(), rest.end());
    while (lines.back() == "-")
        lines.pop_back();
    return lines;
}

// What a scripted dialog was asked.
struct DialogCall {
    std::string dialog;
    wxString title;
    wxWindow* parent = nullptr;
    wxString start;  // the starting colour or text
};

class ColorMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadPalettes();  // once per run: done here so that a test's own palettes stay
        acoPalettes.clear();
        gRecentColors.clear();
        gRecentGradients.clear();
        gGlobalFillColor = wxColour(255, 255, 255);
        gGlobalStrokeColor = wxColour(0, 0, 0);
        gGlobalFillGradient = GradientData();
        gGlobalStrokeGradient = GradientData();
        frame = new WorkspaceTestFrame(wxSize(800, 400));
        ASSERT_TRUE(frame->isReady());
    }
    void TearDown() override
    {
        frame->close();
        m_defaults.restore();
    }

    ControlBar& bar() { return frame->controlBar(); }

    void selectBox() { ASSERT_TRUE(frame->openAndSelect(kIcon, 1)); }

    // Opens the menu for `target` as the button does (without popping it up) and sends the
    // pick of item `id`, as the toolkit does when the user clicks it.
    void pick(ColorTarget target, int id)
    {
        bar().prepareColorMenu(target);
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(&bar());
        bar().GetEventHandler()->ProcessEvent(event);
    }

    // Dialogs that record what they were asked and answer with `confirm`, changing the value
    // they were given as `change` says.
    void scriptDialogs(bool confirm)
    {
        ColorMenuDialogs dialogs;
        dialogs.chooseColor = [this, confirm](wxColour& colour, const wxString& title, wxWindow* parent) {
            calls.push_back({"picker", title, parent, colour.GetAsString(wxC2S_HTML_SYNTAX)});
            if (confirm)
                colour = pickerAnswer;
            return confirm;
        };
        dialogs.editGradient = [this, confirm](GradientData& gradient, const wxString& title, wxWindow* parent) {
            calls.push_back({"gradient", title, parent, gradient.ToSvg()});
            if (confirm)
                gradient = editorAnswer;
            return confirm;
        };
        dialogs.enterHtmlColor = [this, confirm](wxString& text, const wxString& title, wxWindow* parent) {
            calls.push_back({"html", title, parent, text});
            if (confirm)
                text = htmlAnswer;
            return confirm;
        };
        bar().setColorMenuDialogs(dialogs);
    }

    WorkspaceTestFrame* frame = nullptr;
    std::vector<DialogCall> calls;
    wxColour pickerAnswer = wxColour(10, 20, 30);
    GradientData editorAnswer = [] {
        GradientData gradient;
        gradient.angle = 90;
        gradient.stops[1].color = wxColour(0x12, 0xAB, 0x34);
        return gradient;
    }();
    wxString htmlAnswer = "#abc";

private:
    StyleDefaults m_defaults;
};

TEST_F(ColorMenuTest, FirstBuildHoldsTheFixedItemsAndNothingAfterEmptyLists)
{
    const wxMenu& menu = bar().prepareColorMenu(ColorTarget::fill);
    EXPECT_EQ(describe(menu), kFixedPart);
    // Swatches on the colour items, plain items for the dialogs; the gradient submenu has an id
    // of its own and no help.
    for (size_t i : {0, 1, 2, 3})
        EXPECT_TRUE(menu.FindItemByPosition(i)->GetBitmapBundle().IsOk()) << i;
    for (size_t i : {5, 6})
        EXPECT_FALSE(menu.FindItemByPosition(i)->GetBitmapBundle().IsOk()) << i;
    const wxMenuItem* gradients = menu.FindItemByPosition(8);
    EXPECT_LT(gradients->GetId(), 0);
    EXPECT_TRUE(gradients->GetHelp().empty());

    // Later openings neither move nor duplicate anything.
    for (int opening = 1; opening <= 4; ++opening) {
        SCOPED_TRACE(opening);
        EXPECT_EQ(describe(bar().prepareColorMenu(opening % 2 ? ColorTarget::stroke : ColorTarget::fill)), kFixedPart);
    }
}

TEST_F(ColorMenuTest, ListsAreRebuiltAtEachOpening)
{
    for (int i = 0; i < 12; ++i)
        gRecentColors.emplace_back(i, 0x40, 0x80);
    ASSERT_TRUE(frame->openSvg(kIcon));
    std::vector<std::string> rest;
    for (int i = 0; i < 10; ++i)
        rest.push_back(std::to_string(10007 + i) +
                       " Recent: " + wxColour(i, 0x40, 0x80).GetAsString(wxC2S_HTML_SYNTAX).utf8_string());
    rest.push_back("-");
    // The document's colours in use, the root's colour among them.
    const std::vector<wxColour>& inUse = frame->canvas().document().getUniqueColors();
    ASSERT_GE(inUse.size(), 2u);
    for (size_t i = 0; i < inUse.size(); ++i)
        rest.push_back(std::to_string(10022 + i) + " Icon: " + inUse[i].GetAsString(wxC2S_HTML_SYNTAX).utf8_string());
    rest.push_back("-");
    EXPECT_NE(std::find(rest.begin(), rest.end(), "10023 Icon: #3366CC"), rest.end());
    const std::vector<std::string> expected = fixedPartWith(rest);
    for (int opening = 1; opening <= 4; ++opening) {
        SCOPED_TRACE(opening);
        EXPECT_EQ(describe(bar().prepareColorMenu(ColorTarget::fill)), expected);
    }

    // A colour just picked comes first next time; the icon's colours follow the document.
    pick(ColorTarget::stroke, 10023);
    gRecentColors.resize(1);
    frame->unloadDocument();
    EXPECT_EQ(describe(bar().prepareColorMenu(ColorTarget::fill)), fixedPartWith({"10007 Recent: #3366CC", "-"}));
}

TEST_F(ColorMenuTest, GradientSubmenuGainsAGradientOnceUsed)
{
    scriptDialogs(true);
    EXPECT_EQ(describe(bar().prepareColorMenu(ColorTarget::fill))[8], "[&Gradient] 10001 Set &Gradient...");
    pick(ColorTarget::fill, kSetGradientMenuId);
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        EXPECT_EQ(describe(bar().prepareColorMenu(ColorTarget::fill))[8],
                  "[&Gradient] 10001 Set &Gradient... - 10072 Recent: #000000 - #12AB34");
    }
    const wxMenuItem* recent =
        bar().prepareColorMenu(ColorTarget::fill).FindItemByPosition(8)->GetSubMenu()->FindItemByPosition(2);
    EXPECT_TRUE(recent->GetBitmapBundle().IsOk());
}

TEST_F(ColorMenuTest, PalettesBecomeSubmenusWithinTheirIds)
{
    for (int k = 0; k < 25; ++k) {
        qbAcoPalette palette(wxString::Format("Palette number %d", k));
        const int entries = k == 0 ? 120 : 5;
        for (int j = 0; j < entries; ++j) {
            palette.colours.emplace_back(k, j, 7);
            palette.names.push_back(wxString::Format("c%d", j));
        }
        acoPalettes.push_back(palette);
    }
    acoPalettes[1].name = "Salt & Pepper\t2";
    acoPalettes[1].names[2].clear();

    const wxMenu& menu = bar().prepareColorMenu(ColorTarget::fill);
    ASSERT_EQ(menu.GetMenuItemCount(), 10u + 20u);
    EXPECT_EQ(menu.FindItemByPosition(10)->GetItemLabel(), "Palette number 0");
    const wxMenu* first = menu.FindItemByPosition(10)->GetSubMenu();
    ASSERT_EQ(first->GetMenuItemCount(), 100u);
    EXPECT_EQ(first->FindItemByPosition(99)->GetId(), 8099);
    EXPECT_EQ(describe(*menu.FindItemByPosition(11)->GetSubMenu()),
              (std::vector<std::string>{"8100 c0", "8101 c1", "-", "8103 c3", "8104 c4"}));
    EXPECT_EQ(menu.FindItemByPosition(11)->GetItemLabel(), "Salt && Pepper2");
    EXPECT_EQ(menu.FindItemByPosition(29)->GetItemLabel(), "Palette number 19");

    // The lists go in front of the palettes, which stay as they were.
    gRecentColors = {wxColour(1, 2, 3)};
    const wxMenu& again = bar().prepareColorMenu(ColorTarget::fill);
    ASSERT_EQ(again.GetMenuItemCount(), 12u + 20u);
    EXPECT_EQ(describe(again)[10], "10007 Recent: #010203");
    EXPECT_EQ(again.FindItemByPosition(12)->GetItemLabel(), "Palette number 0");

    pick(ColorTarget::stroke, 8103);
    EXPECT_EQ(gGlobalStrokeColor, wxColour(1, 3, 7));
}

TEST_F(ColorMenuTest, PicksBecomeTheTargetsColourOrTheDefault)
{
    gRecentColors = {wxColour(0x20, 0x30, 0x40), wxColour(0x50, 0x60, 0x70)};
    ASSERT_TRUE(frame->openSvg(kIcon));
    // The colour each item stands for when it is picked (the lists change with the picks).
    struct Case {
        int id;
        std::function<wxColour()> colour;
        bool entersRecents;
    };
    const auto fixed = [](wxColour colour) { return [colour] { return colour; }; };
    const Case cases[] = {
        {kNoneColorMenuId, fixed(gColorMarkerNone), false},
        {kCurrentColorMenuId, fixed(gColorMarkerCurrentColor), false},
        {kBlackColorMenuId, fixed(wxColour(0, 0, 0, 255)), false},
        {kWhiteColorMenuId, fixed(wxColour(255, 255, 255, 255)), false},
        {10008, [] { return gRecentColors.at(1); }, true},
        {10023, [this] { return frame->canvas().document().getUniqueColors().at(1); }, false},
    };
    for (bool selected : {false, true}) {
        if (selected)
            selectBox();
        for (ColorTarget target : {ColorTarget::fill, ColorTarget::stroke}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << "id " << c.id << " target " << int(target) << " selected " << selected);
                frame->barChanges.clear();
                const wxColour fillBefore = gGlobalFillColor;
                const wxColour strokeBefore = gGlobalStrokeColor;
                const wxColour colour = c.colour();
                pick(target, c.id);
                EXPECT_TRUE(isSameColor(target == ColorTarget::fill ? bar().fillColor() : bar().strokeColor(), colour));
                if (selected) {
                    ASSERT_EQ(frame->barChanges.size(), 1u);
                    EXPECT_EQ(std::holds_alternative<FillColorChange>(frame->barChanges[0]),
                              target == ColorTarget::fill);
                    EXPECT_TRUE(isSameColor(changeColour(frame->barChanges[0]), colour));
                    // The main window makes the change the next new shape's too.
                    EXPECT_TRUE(
                        isSameColor(target == ColorTarget::fill ? gGlobalFillColor : gGlobalStrokeColor, colour));
                } else {
                    EXPECT_TRUE(frame->barChanges.empty());
                    EXPECT_TRUE(
                        isSameColor(target == ColorTarget::fill ? gGlobalFillColor : gGlobalStrokeColor, colour));
                    EXPECT_TRUE(isSameColor(target == ColorTarget::fill ? gGlobalStrokeColor : gGlobalFillColor,
                                            target == ColorTarget::fill ? strokeBefore : fillBefore));
                }
                if (c.entersRecents) {
                    EXPECT_TRUE(isSameColor(gRecentColors.front(), colour));
                }
                for (const wxColour& recent : gRecentColors)
                    EXPECT_FALSE(isSameColor(recent, wxColour(0, 0, 0, 255)) || isNoneColorMarker(recent));
            }
        }
    }
}

TEST_F(ColorMenuTest, IdsBeyondTheirListsDoNothing)
{
    gRecentColors = {wxColour(1, 2, 3)};
    gRecentGradients = {GradientData()};
    ASSERT_TRUE(frame->openSvg(kIcon));
    selectBox();
    for (int id : {10008, 10016, 10021, 10030, 10071, 10073, 10091, 8000, 9999}) {
        SCOPED_TRACE(id);
        pick(ColorTarget::fill, id);
    }
    EXPECT_TRUE(frame->barChanges.empty());
    EXPECT_EQ(gRecentColors.size(), 1u);
}

TEST_F(ColorMenuTest, RecentGradientBecomesTheTargetsGradient)
{
    GradientData red;
    red.stops[0].color = wxColour(255, 0, 0);
    GradientData blue;
    blue.type = GradientData::Radial;
    blue.stops[1].color = wxColour(0, 0, 255);
    gRecentGradients = {red, blue};

    // Fill, nothing selected: the new-shape fill gradient and the gradient marker as default.
    pick(ColorTarget::fill, 10073);
    EXPECT_TRUE(gGlobalFillGradient.isSameAs(blue));
    EXPECT_TRUE(isGradientColorMarker(gGlobalFillColor));
    EXPECT_TRUE(gRecentGradients.front().isSameAs(blue));
    EXPECT_EQ(gRecentGradients.size(), 2u);
    EXPECT_TRUE(frame->barChanges.empty());

    // Stroke with a selection: the marker travels, the gradient sits in the stroke gradient.
    selectBox();
    pick(ColorTarget::stroke, 10073);
    EXPECT_TRUE(gGlobalStrokeGradient.isSameAs(red));
    ASSERT_EQ(frame->barChanges.size(), 1u);
    ASSERT_TRUE(std::holds_alternative<StrokeColorChange>(frame->barChanges[0]));
    EXPECT_TRUE(isGradientColorMarker(changeColour(frame->barChanges[0])));
    EXPECT_TRUE(gRecentGradients.front().isSameAs(red));
}

TEST_F(ColorMenuTest, CancelledDialogsChangeNothing)
{
    gGlobalFillColor = gColorMarkerNone;
    gGlobalStrokeColor = wxColour(0x12, 0xAB, 0x34);
    // The bar shows the new defaults, as the program's bar does whenever nothing is selected.
    bar().showState(controlBarStateOfSelection());
    scriptDialogs(false);
    for (bool selected : {false, true}) {
        if (selected)
            selectBox();
        const int changeCounter = frame->canvas().document().getChangeCounter();
        const StyleDefaults before;
        calls.clear();
        for (ColorTarget target : {ColorTarget::fill, ColorTarget::stroke})
            for (int id : {kChooseColorMenuId, kSetGradientMenuId, kSetHtmlColorMenuId})
                pick(target, id);
        SCOPED_TRACE(selected);
        EXPECT_TRUE(frame->barChanges.empty());
        EXPECT_EQ(frame->canvas().document().getChangeCounter(), changeCounter);
        EXPECT_TRUE(isSameColor(gGlobalFillColor, before.fill));
        EXPECT_TRUE(isSameColor(gGlobalStrokeColor, before.stroke));
        EXPECT_TRUE(gGlobalFillGradient.isSameAs(before.fillGradient));
        EXPECT_TRUE(gRecentColors.empty());
        EXPECT_TRUE(gRecentGradients.empty());

        // Each dialog was asked once per target, with its title, over the canvas, starting from
        // the target's current value (a marker starts the HTML dialog at black).
        ASSERT_EQ(calls.size(), 6u);
        const char* dialogs[] = {"picker", "gradient", "html", "picker", "gradient", "html"};
        const char* titles[] = {"Choose Fill Color",   "Set Fill Gradient",   "Set Fill Color",
                                "Choose Stroke Color", "Set Stroke Gradient", "Set Stroke Color"};
        for (size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE(titles[i]);
            EXPECT_EQ(calls[i].dialog, dialogs[i]);
            EXPECT_EQ(calls[i].title, titles[i]);
            EXPECT_EQ(calls[i].parent, &frame->canvas());
        }
        // Selecting one element made its colours the defaults, and so the dialogs' start.
        EXPECT_EQ(calls[2].start, selected ? bar().fillColor().GetAsString(wxC2S_HTML_SYNTAX) : "#000000");
        EXPECT_EQ(calls[5].start, selected ? bar().strokeColor().GetAsString(wxC2S_HTML_SYNTAX) : "#12AB34");
        EXPECT_EQ(calls[4].start, gGlobalStrokeGradient.ToSvg());
    }
}

TEST_F(ColorMenuTest, ConfirmedDialogsSetTheTarget)
{
    scriptDialogs(true);
    pick(ColorTarget::fill, kChooseColorMenuId);
    EXPECT_EQ(gGlobalFillColor, pickerAnswer);
    EXPECT_EQ(gRecentColors.front(), pickerAnswer);

    pick(ColorTarget::stroke, kSetGradientMenuId);
    EXPECT_TRUE(gGlobalStrokeGradient.isSameAs(editorAnswer));
    EXPECT_TRUE(isGradientColorMarker(gGlobalStrokeColor));
    ASSERT_EQ(gRecentGradients.size(), 1u);
    EXPECT_TRUE(gRecentGradients.front().isSameAs(editorAnswer));

    selectBox();
    pick(ColorTarget::fill, kSetHtmlColorMenuId);
    ASSERT_EQ(frame->barChanges.size(), 1u);
    EXPECT_EQ(std::get<FillColorChange>(frame->barChanges[0]).colour, wxColour(0xAA, 0xBB, 0xCC, 255));
    EXPECT_EQ(gRecentColors.front(), wxColour(0xAA, 0xBB, 0xCC, 255));
}

// Clicks `button` with the input simulator; while the menu it opens is up, takes a picture of
// the screen around it and presses Escape. Whether the menu opened.
bool clickAndPictureMenu(ControlBar& bar, wxBitmapButton* button, const std::string& picture)
{
    bool opened = false;
    bool pictured = false;
    auto onOpen = [&](wxMenuEvent& event) {
        opened = true;
        event.Skip();
    };
    bar.Bind(wxEVT_MENU_OPEN, onOpen);
    wxTimer whileOpen;
    whileOpen.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!opened || pictured)
            return;
        pictured = true;
        wxMilliSleep(150);
        EXPECT_TRUE(grabFromDisplay(bar.GetParent(), picture).IsOk());
        wxUIActionSimulator().Char(WXK_ESCAPE);
    });
    whileOpen.Start(100);
    wxUIActionSimulator input;
    const wxRect area = button->GetScreenRect();
    input.MouseMove(area.GetPosition() + wxPoint(area.width / 2, area.height / 2));
    pumpFor(50);
    input.MouseClick();
    pumpUntil([&] { return pictured; }, 4000);
    pumpFor(200);
    whileOpen.Stop();
    bar.Unbind(wxEVT_MENU_OPEN, onOpen);
    return opened;
}

TEST_F(ColorMenuTest, EachButtonOpensTheMenuUnderItself)
{
    struct Case {
        const char* picture;
        wxBitmapButton* button;
        ColorTarget target;
    };
    const Case cases[] = {
        {"control-bar-fill-color-menu", bar().fillColorButton(), ColorTarget::fill},
        {"control-bar-stroke-color-menu", bar().strokeColorButton(), ColorTarget::stroke},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        ASSERT_TRUE(clickAndPictureMenu(bar(), c.button, c.picture));
        const wxRect rect = c.button->GetRect();
        EXPECT_EQ(bar().lastPopupPosition(), wxPoint(rect.x, rect.y + rect.height - 1));
        EXPECT_EQ(bar().colorTarget(), c.target);
        EXPECT_TRUE(frame->barChanges.empty());
        EXPECT_TRUE(isSameColor(gGlobalFillColor, wxColour(255, 255, 255)));
    }
}

}  // namespace
