// The style bar and the status bar of the real main window: what they show for the selection
// made in the element list, what a change made in the bar does to the document, its undo
// history and the defaults for new shapes, what it shows after each undo and redo, where its
// colour dialogs start, and the status bar's three fields.
#include "main_window_support.h"

#include "ControlBar.h"
#include "ControlBarColorMenuItems.h"
#include "ControlBarValues.h"
#include "ElementListPanel.h"
#include "MainCommandIds.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgCanvasZoom.h"
#include "SvgDocument.h"

#include <wx/arrstr.h>
#include "UtilsFieldText.h"
#include "MainCommandIds.h"
#include "window_picture.h"

#include <wx/display.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

// The value of attribute `name` of the element with id `id` in SVG text; empty when either
// is missing.
std::string attributeOf(const std::string& text, const std::string& id, const std::string& name)
{
    std::smatch tag;
    if (!std::regex_search(text, tag, std::regex("<[a-z]+ [^>]*id=\"" + id + "\"[^>]*>")))
        return std::string();
    std::smatch value;
    const std::string element = tag.str();
    if (!std::regex_search(element, value, std::regex(" " + name + "=\"([^\"]*)\"")))
        return std::string();
    return value[1];
}

std::string colourText(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string() + "/" + std::to_string(colour.Alpha());
}

class MainWindowStyleBarTest : public MainWindowTest {
protected:
    void open() { start(fixturePath("style-bar.svg")); }
    ControlBar& bar() { return MainWindowProbe::styleBar(*frame); }
    ElementListPanel& list() { return MainWindowProbe::elementList(*frame); }
    SvgCanvas& canvas() { return MainWindowProbe::canvas(*frame); }
    std::string documentText() { return canvas().getSVG(nullptr, false).utf8_string(); }
    std::size_t steps() { return MainWindowProbe::history(*frame).undoDepth(); }
    std::string info() { return bar().infoTextCtrl()->GetLabel().utf8_string(); }

    // A real click on the row of the element with this id; with Ctrl it joins the selection,
    // with Shift the rows from the last clicked one to it become the selection.
    void clickRow(const std::string& id, bool add = false) { clickRow(id, add ? WXK_CONTROL : 0); }
    void clickRow(const std::string& id, int modifierKey)
    {
        int row = -1;
        for (int r = 0; r < int(list().GetItemCount()); ++r)
            if (frame->listRowElement(r).getAttribute("id") == id)
                row = r;
        ASSERT_GE(row, 0) << "no row for " << id;
        const int height = list().rowHeight();
        const int first = int(list().GetVisibleRowsBegin());
        const std::vector<int> keys = modifierKey != 0 ? std::vector<int>{modifierKey} : std::vector<int>{};
        modal_run_detail::movePointer(list().ClientToScreen(wxPoint(150, (row - first) * height + height / 2)), 50);
        holdKeys(keys, 20);
        clickHere(80);
        // Two clicks on one place must stay two clicks, not a double click.
        releaseKeys(keys, 600);
    }
    // A real click on an empty spot of the canvas with the selection tool: nothing selected.
    void selectNothing()
    {
        frame->processMenuCommand(kCmdToolSelect);
        modal_run_detail::movePointer(canvas().ClientToScreen(canvas().documentToClientPosition({8, 16})), 50);
        clickHere(600);
    }
    // Types `text` into the field as a user does: a click into its text, select all, type,
    // Enter (or the key given, Tab to leave the field; none to stay in it).
    void typeInto(wxSpinCtrlDouble* field, const std::string& text, int confirmKey = WXK_RETURN)
    {
        const wxRect rect = field->GetScreenRect();
        modal_run_detail::movePointer(wxPoint(rect.x + rect.width / 4, rect.y + rect.height / 2), 30);
        clickHere(50);
        field->SetFocus();
        settle(30);
        pressKey('a', wxMOD_CONTROL);
        if (text.empty())
            pressKey(WXK_BACK);
        else
            typeText(text);
        if (confirmKey != 0)
            pressKey(confirmKey);
        else
            settle(100);
    }
    // A pick in the colour menu of the fill or stroke button, as the toolkit sends it.
    void pickColour(ColorTarget target, int id)
    {
        bar().prepareColorMenu(target);
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(&bar());
        bar().GetEventHandler()->ProcessEvent(event);
        settle(50);
    }
    // A real drag with the rectangle tool; the element it added (selected after drawing).
    wxlunasvg::Element drawRectangle(floatPoint from, floatPoint to)
    {
        frame->processMenuCommand(kCmdToolRectangle);
        pressAt(&canvas(), canvas().documentToClientPosition(from));
        moveTo(&canvas(), canvas().documentToClientPosition({(from.x + to.x) / 2, (from.y + to.y) / 2}));
        moveTo(&canvas(), canvas().documentToClientPosition(to));
        release();
        frame->processMenuCommand(kCmdToolSelect);
        return countSelectedElements() == 1 ? getSelectedElements()->front() : wxlunasvg::Element();
    }
    // Closes the window without saving the changes the test made.
    bool stopDiscarding()
    {
        MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
        return stop();
    }
    // The bar and the canvas, as the screen shows them.
    void picture(const std::string& name)
    {
        bar().Refresh();
        canvas().Refresh();
        settle(150);
        writeTestPicture(readClientPixels(&bar()), name + "_bar");
        writeTestPicture(readClientPixels(&canvas()), name + "_canvas");
    }
};

}  // namespace

TEST_F(MainWindowStyleBarTest, ACompoundPathShowsItsBoxAlsoAfterAClickWithAShapeTool)
{
    open();
    clickRow("twin");
    EXPECT_EQ(info(), "Compound Path");
    const auto box = [this] {
        return std::vector<double>{bar().xField()->GetValue(), bar().yField()->GetValue(),
                                   bar().widthField()->GetValue(), bar().heightField()->GetValue()};
    };
    EXPECT_EQ(box(), (std::vector<double>{16, 12, 14, 16}));
    EXPECT_TRUE(bar().posAndSizeShown());
    // A click with the rectangle tool draws nothing; the selection stays, and so does its box
    // in the bar (the press showed a box of no size there).
    frame->processMenuCommand(kCmdToolRectangle);
    clickOn(&canvas());
    EXPECT_EQ(countSelectedElements(), 1u);
    EXPECT_EQ(box(), (std::vector<double>{16, 12, 14, 16}));
    EXPECT_EQ(steps(), 0u);
    picture("main_window_compound_path");
    EXPECT_TRUE(stopDiscarding());
}

TEST_F(MainWindowStyleBarTest, RowClicksShowTheStyleAndOneElementMakesItTheDefault)
{
    open();
    clickRow("blue");
    EXPECT_EQ(info(), "Rectangle");
    EXPECT_EQ(colourText(bar().fillColor()), "#0000FF/255");
    EXPECT_EQ(bar().strokeWidthField()->GetValue(), 0) << "no stroke shows width 0";
    EXPECT_EQ(colourText(gGlobalFillColor), "#0000FF/255");
    EXPECT_EQ(gGlobalStrokeWidth, 3);

    // Red's row is above blue's: the first selected row of the two shows its style, and the
    // defaults stay as the single selection left them.
    clickRow("red");
    EXPECT_EQ(colourText(gGlobalFillColor), "#FF0000/255");
    clickRow("blue", true);
    EXPECT_EQ(info(), "Multi-Selection");
    EXPECT_EQ(colourText(bar().fillColor()), "#FF0000/255");
    EXPECT_EQ(colourText(bar().strokeColor()), "#000000/255");
    EXPECT_EQ(colourText(gGlobalFillColor), "#FF0000/255");
    EXPECT_EQ(gGlobalStrokeWidth, 1);
    EXPECT_EQ(bar().widthField()->GetValue(), 22);
    picture("main_window_multi_selection");
    EXPECT_TRUE(stopDiscarding());
}

TEST_F(MainWindowStyleBarTest, AFillOnAGroupIsOneStepOnEveryElementInsideAndFollowsUndoAndRedo)
{
    open();
    const std::string before = documentText();
    clickRow("pair");
    EXPECT_EQ(info(), "Group");
    pickColour(ColorTarget::fill, kWhiteColorMenuId);
    EXPECT_EQ(steps(), 1u);
    std::string text = documentText();
    EXPECT_EQ(attributeOf(text, "inner1", "fill"), "#FFFFFF");
    EXPECT_EQ(attributeOf(text, "inner2", "fill"), "#FFFFFF");
    EXPECT_EQ(attributeOf(text, "red", "fill"), "#ff0000");
    std::vector<std::string> selected;
    for (const wxlunasvg::Element& element : *getSelectedElements())
        selected.push_back(element.getAttribute("id"));
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (std::vector<std::string>{"inner1", "inner2", "pair"}));
    EXPECT_EQ(colourText(bar().fillColor()), "#FFFFFF/255");
    picture("main_window_group_fill");

    // The bar follows the document through the commands' refresh.
    MainWindowProbe::history(*frame).undo();
    settle(50);
    EXPECT_EQ(documentText(), before);
    EXPECT_EQ(colourText(bar().fillColor()), "#00FF00/255");
    MainWindowProbe::history(*frame).redo();
    settle(50);
    EXPECT_EQ(colourText(bar().fillColor()), "#FFFFFF/255");
    EXPECT_EQ(attributeOf(documentText(), "inner1", "fill"), "#FFFFFF");
    EXPECT_TRUE(stopDiscarding());
}

TEST_F(MainWindowStyleBarTest, WidthZeroAndBevelBecomeTheNextRectanglesStyle)
{
    open();
    clickRow("red");
    typeInto(bar().strokeWidthField(), "0");
    EXPECT_EQ(steps(), 1u);
    EXPECT_TRUE(isNoneColorMarker(gGlobalStrokeColor));
    wxCommandEvent bevel(wxEVT_MENU, kLineJoinMenuFirstId + 2);
    bar().GetEventHandler()->ProcessEvent(bevel);
    EXPECT_EQ(steps(), 2u);
    EXPECT_EQ(attributeOf(documentText(), "red", "stroke-linejoin"), "bevel");
    EXPECT_EQ(gGlobalLineJoin, LineJoin::bevel);

    selectNothing();
    const wxlunasvg::Element drawn = drawRectangle({4, 12}, {12, 20});
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(steps(), 3u);
    const std::string stroke = drawn.getAttribute("stroke");
    EXPECT_TRUE(stroke.empty() || stroke == "none") << stroke;
    EXPECT_EQ(drawn.getAttribute("stroke-linejoin"), "bevel");
    picture("main_window_next_rectangle");
    EXPECT_TRUE(stopDiscarding());
}

TEST_F(MainWindowStyleBarTest, WithNothingSelectedOnlyTheDefaultsChange)
{
    open();
    selectNothing();
    EXPECT_EQ(info(), "No Selection");
    const std::string before = documentText();
    // Enter takes the typed value at once, not when the field loses the focus later.
    typeInto(bar().opacityField(), "40");
    EXPECT_EQ(gGlobalOpacityValue, 40);
    typeInto(bar().strokeWidthField(), "2.5");
    EXPECT_EQ(gGlobalStrokeWidth, 2.5);
    pickColour(ColorTarget::fill, kBlackColorMenuId);
    wxCommandEvent round(wxEVT_MENU, kLineCapMenuFirstId + 1);
    bar().GetEventHandler()->ProcessEvent(round);
    EXPECT_EQ(gGlobalOpacityValue, 40);
    EXPECT_EQ(colourText(gGlobalFillColor), "#000000/255");
    EXPECT_EQ(gGlobalLineCap, LineCap::round);
    EXPECT_EQ(steps(), 0u);
    EXPECT_EQ(documentText(), before);
    EXPECT_FALSE(bar().posAndSizeShown());
    EXPECT_TRUE(stopDiscarding());
}

TEST_F(MainWindowStyleBarTest, TypingAWidthIsOneResizeStepThatUndoesByteForByte)
{
    open();
    clickRow("red");
    const std::string before = documentText();
    typeInto(bar().widthField(), "20");
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(attributeOf(documentText(), "red", "width"), "20");
    EXPECT_EQ(attributeOf(documentText(), "red", "x"), "2");
    EXPECT_EQ(bar().widthField()->GetValue(), 20);
    MainWindowProbe::history(*frame).undo();
    settle(50);
    EXPECT_EQ(documentText(), before);
    EXPECT_EQ(bar().widthField()->GetValue(), 10);
    EXPECT_TRUE(stopDiscarding());
}

TEST_F(MainWindowStyleBarTest, AGradientPickedForTheSelectionAddsOneDefinitionAndOneStep)
{
    open();
    GradientData sunset;
    sunset.stops[0].color = wxColour(255, 128, 0);
    gRecentGradients = {sunset};
    clickRow("blue");
    const std::size_t definitions = [this] {
        const std::string text = documentText();
        std::size_t count = 0;
        for (std::size_t at = text.find("<linearGradient"); at != std::string::npos;
             at = text.find("<linearGradient", at + 1))
            ++count;
        return count;
    }();
    pickColour(ColorTarget::fill, kRecentGradientFirstId);
    EXPECT_EQ(steps(), 1u);
    const std::string text = documentText();
    const std::string fill = attributeOf(text, "blue", "fill");
    ASSERT_EQ(fill.rfind("url(#", 0), 0u) << fill;
    const std::string id = fill.substr(5, fill.size() - 6);
    EXPECT_NE(text.find("<linearGradient id=\"" + id + "\""), std::string::npos);
    std::size_t count = 0;
    for (std::size_t at = text.find("<linearGradient"); at != std::string::npos;
         at = text.find("<linearGradient", at + 1))
        ++count;
    EXPECT_EQ(count, definitions + 1);
    EXPECT_TRUE(isGradientColorMarker(bar().fillColor()));
    picture("main_window_gradient_fill");
    gRecentGradients.clear();
    EXPECT_TRUE(stopDiscarding());
}

TEST_F(MainWindowStyleBarTest, TheStatusBarFollowsLoadZoomAndUnload)
{
    open();
    wxStatusBar* status = frame->GetStatusBar();
    const auto fields = [status] {
        return std::vector<std::string>{status->GetStatusText(0).utf8_string(), status->GetStatusText(1).utf8_string(),
                                        status->GetStatusText(2).utf8_string()};
    };
    const std::string zoom = "Zoom: " + std::to_string(int(zoomLevels[currentZoomIndex] * 100)) + "%";
    EXPECT_EQ(fields(),
              (std::vector<std::string>{" Ready - Press F1 for Help - F3 for Source Code", "Canvas: 32x32 px", zoom}));
    // A drawn rectangle refreshes the status bar through its command.
    status->SetStatusText(wxString(), 1);
    drawRectangle({4, 12}, {12, 20});
    EXPECT_EQ(fields()[1], "Canvas: 32x32 px");

    // A zoom step as the zoom commands take it.
    currentZoomIndex = 11;
    canvas().SetZoom(zoomLevels[currentZoomIndex]);
    frame->updateStatusBar();
    EXPECT_EQ(fields()[2], "Zoom: 1500%");
    // The largest zoom's text fits its field in GTK's font.
    currentZoomIndex = int(zoomLevels.size()) - 1;
    canvas().SetZoom(zoomLevels[currentZoomIndex]);
    frame->updateStatusBar();
    EXPECT_EQ(fields()[2], "Zoom: 100000%");
    EXPECT_GE(status->GetStatusWidth(2), status->GetTextExtent("Zoom: 100000%").x + 4);
    status->Refresh();
    settle(100);
    writeTestPicture(readClientPixels(status), "main_window_status_bar_document");

    // A file that is no icon leaves no document: the status bar shows only the hint.
    // (The drawn rectangle is discarded first.)
    MessageBoxAnswers refused(
        [](wxMessageDialog& box) { return box.GetMessage().Contains("unsaved") ? wxID_NO : wxID_OK; });
    MainWindowProbe::fileToOpenNext(*frame) = wxString::FromUTF8(fixturePath("not-an-icon.svg"));
    frame->processMenuCommand(kCmdOpen);
    settle(100);
    ASSERT_FALSE(refused.boxes.empty());
    EXPECT_EQ(refused.boxes.back().caption, "Error Opening File");
    ASSERT_FALSE(canvas().isDocumentLoaded());
    EXPECT_EQ(
        fields(),
        (std::vector<std::string>{
            " Press Ctrl+N to create a new document - Ctrl+O to open a file - Ctrl+R to open a recent file.", "", ""}));
    status->Refresh();
    settle(100);
    writeTestPicture(readClientPixels(status), "main_window_status_bar_no_document");
    EXPECT_TRUE(stopDiscarding());
}

// The bar after a history step shows the selection's box and style as they are now, whatever
// the command: arrow-key moves, a Move typed into its dialog, a fill, each undone and redone.
TEST_F(MainWindowStyleBarTest, EveryUndoAndRedoShowsTheSelectionsBoxAndStyle)
{
    start(fixturePath("iron.svg"));
    focusCanvas();
    pressKey('A', wxMOD_CONTROL);
    ASSERT_EQ(countSelectedElements(), 1u);
    const auto shown = [this] {
        return std::vector<double>{bar().xField()->GetValue(), bar().yField()->GetValue(),
                                   bar().widthField()->GetValue(), bar().heightField()->GetValue()};
    };
    // What the fields show of the selection's box, as the fields round it.
    const auto real = [this] {
        const floatBox box = getSelectedBoundingBox();
        const auto field = [](double value) { return std::round(value * 100) / 100; };
        return std::vector<double>{field(box.x1), field(box.y1), field(box.x2 - box.x1), field(box.y2 - box.y1)};
    };
    EXPECT_EQ(shown(), (std::vector<double>{2, 6, 20, 12}));
    pressKey(WXK_RIGHT, wxMOD_SHIFT);
    pressKey(WXK_RIGHT, wxMOD_SHIFT);
    ASSERT_EQ(steps(), 2u);
    const double moved = bar().xField()->GetValue();
    EXPECT_GT(moved, 2);
    EXPECT_EQ(shown(), real());

    struct Step {
        const char* name;
        std::function<void()> run;
        double x;
    };
    const double oneStep = 2 + (moved - 2) / 2;
    const auto key = [](int code, int modifiers) { return [=] { pressKey(code, modifiers); }; };
    const auto moveDialog = [this] {
        callModalDriven([&] { return frame->processMenuCommand(kCmdElementMove); },
                        [](wxDialog& dialog) {
                            typeText("3");
                            pressKey(WXK_TAB);
                            typeText("4");
                            pressKey(WXK_RETURN);
                            pumpUntil([&] { return !dialog.IsModal(); });
                        });
        settle(50);
    };
    const Step history[] = {
        {"undo of a key move", key('Z', wxMOD_CONTROL), oneStep},
        {"redo of a key move", key('Z', wxMOD_CONTROL | wxMOD_SHIFT), moved},
        {"Element > Move", moveDialog, moved + 3},
        {"undo of Element > Move", key('Z', wxMOD_CONTROL), moved},
        {"undo of the other key move", key('Z', wxMOD_CONTROL), oneStep},
        {"undo of the first key move", key('Z', wxMOD_CONTROL), 2},
        {"redo of the first key move", key('Z', wxMOD_CONTROL | wxMOD_SHIFT), oneStep},
    };
    for (const Step& step : history) {
        SCOPED_TRACE(step.name);
        step.run();
        EXPECT_DOUBLE_EQ(bar().xField()->GetValue(), step.x);
        EXPECT_EQ(shown(), real());
    }

    // A fill, undone and redone: the button follows.
    pickColour(ColorTarget::fill, kWhiteColorMenuId);
    EXPECT_EQ(colourText(bar().fillColor()), "#FFFFFF/255");
    pressKey('Z', wxMOD_CONTROL);
    EXPECT_EQ(colourText(bar().fillColor()), "#000000/255");
    pressKey('Z', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(colourText(bar().fillColor()), "#FFFFFF/255");
    pressKey('Z', wxMOD_CONTROL);
    picture("main_window_style_bar_after_undo");
    EXPECT_TRUE(stopDiscarding());
}

// Green's row, Shift to white's, Ctrl on blue's: the bar shows the first selected row, blue,
// and the colour dialogs open on blue too, not on green, which the first click made the
// default for new shapes.
TEST_F(MainWindowStyleBarTest, TheColourDialogsStartFromTheColourTheBarShows)
{
    start(fixturePath("three-stripes.svg"));
    clickRow("green");
    clickRow("white", WXK_SHIFT);
    clickRow("blue", WXK_CONTROL);
    ASSERT_EQ(countSelectedElements(), 3u);
    EXPECT_EQ(info(), "Multi-Selection");
    EXPECT_EQ(colourText(bar().fillColor()), "#0073CE/255");
    EXPECT_EQ(colourText(gGlobalFillColor), "#3E9A00/255");
    std::vector<std::string> starts;
    ColorMenuDialogs dialogs;
    dialogs.chooseColor = [&](wxColour& colour, const wxString&, wxWindow*) {
        starts.push_back(colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string());
        return false;
    };
    dialogs.enterHtmlColor = [&](wxString& text, const wxString&, wxWindow*) {
        starts.push_back(text.utf8_string());
        return false;
    };
    bar().setColorMenuDialogs(dialogs);
    pickColour(ColorTarget::fill, kChooseColorMenuId);
    pickColour(ColorTarget::fill, kSetHtmlColorMenuId);
    EXPECT_EQ(starts, (std::vector<std::string>{"#0073CE", "#0073CE"}));
    EXPECT_EQ(steps(), 0u);
    picture("main_window_multi_selection_colour");
    EXPECT_TRUE(stopDiscarding());
}

// A 640 × 480 icon: the pointer read-out holds the widest position the icon can give (its
// margin reaches three widths to the left and above, the smallest zoom the screen's width to
// the right), both coordinates whole; closing the document leaves it empty.
TEST_F(MainWindowStyleBarTest, ThePointerReadOutHoldsTheWidestPositionAndClearsOnClose)
{
    // The icon is larger than the editor is made for: the question was answered for good.
    start(fixturePath("wide-640x480.svg"), [] { gFileDimensionsMessageNotAgain = true; });
    ASSERT_TRUE(canvas().isDocumentLoaded());
    wxStaticText& readOut = *bar().mousePositionCtrl();
    // Each line, x above y, whole.
    const auto whole = [&readOut] {
        for (const wxString& line : wxSplit(readOut.GetLabel(), '\n', '\0'))
            if (readOut.GetTextExtent(line).x > readOut.GetSize().x)
                return false;
        return true;
    };
    modal_run_detail::movePointer(canvas().ClientToScreen(wxPoint(30, 30)), 150);
    const std::string shown = readOut.GetLabel().utf8_string();
    EXPECT_TRUE(std::regex_match(shown, std::regex("-?[0-9]+\\.[0-9]\n-?[0-9]+\\.[0-9]"))) << shown;
    EXPECT_TRUE(whole()) << shown;

    const floatBox reach = mousePositionReach(640, 480, wxDisplay(&bar()).GetGeometry().GetSize());
    EXPECT_EQ(reach.x1, -1920);
    EXPECT_EQ(reach.y1, -1920);
    const floatPoint corners[] = {
        {reach.x1, reach.y1}, {reach.x2, reach.y2}, {reach.x1, reach.y2}, {reach.x2, reach.y1}};
    for (const floatPoint& corner : corners) {
        bar().setMousePosition(corner);
        SCOPED_TRACE(readOut.GetLabel().utf8_string());
        EXPECT_TRUE(whole()) << readOut.GetTextExtent(readOut.GetLabel()).x << " in " << readOut.GetSize().x;
    }
    // Every digit as wide as the font's widest.
    EXPECT_LE(entryWidestNumberExtent(&readOut, widestMousePositionTexts(reach)), readOut.GetSize().x);
    bar().setMousePosition({-1919.9f, -1919.9f});
    bar().Refresh();
    settle(100);
    writeTestPicture(readClientPixels(&bar()), "main_window_pointer_read_out_640x480");

    pressKey('W', wxMOD_CONTROL);
    ASSERT_FALSE(canvas().isDocumentLoaded());
    EXPECT_EQ(readOut.GetLabel(), "");
    writeTestPicture(readClientPixels(&bar()), "main_window_pointer_read_out_closed");
    EXPECT_TRUE(stopDiscarding());
}

// Each number field of the bar, each text typed and confirmed with Return or with Tab: a text
// that is no number changes nothing (the document, the history, and the field shows its value
// again); "2,5" does what "2.5" does, " 3 " what "3" does and "-0" what "0" does, one step
// each, which undo takes back byte for byte.
TEST_F(MainWindowStyleBarTest, TypedTextsChangeTheDocumentOnlyAsTheNumberTheyAre)
{
    start(fixturePath("iron.svg"));
    focusCanvas();
    pressKey('A', wxMOD_CONTROL);
    ASSERT_EQ(countSelectedElements(), 1u);
    pickColour(ColorTarget::stroke, kBlackColorMenuId);
    typeInto(bar().strokeWidthField(), "2");
    typeInto(bar().opacityField(), "60");
    const std::string styled = documentText();
    ASSERT_EQ(attributeOf(styled, "iron", "stroke-width"), "2");
    ASSERT_EQ(attributeOf(styled, "iron", "opacity"), ".6");
    const std::size_t depth = steps();

    const struct {
        const char* name;
        wxSpinCtrlDouble* field;
    } fields[] = {
        {"Stroke", bar().strokeWidthField()},
        {"Opacity", bar().opacityField()},
        {"X", bar().xField()},
        {"Y", bar().yField()},
        {"W", bar().widthField()},
        {"H", bar().heightField()},
    };
    const char* const noNumbers[] = {"abc", "", "1e999", "nan", "2,5,0", "xyz"};
    // Each typed text and the plain number it must act as.
    const std::pair<const char*, const char*> numbers[] = {{"2,5", "2.5"}, {" 3 ", "3"}, {"-0", "0"}};
    const auto undoBack = [&] {
        while (steps() > depth)
            MainWindowProbe::history(*frame).undo();
        settle(50);
        ASSERT_EQ(documentText(), styled) << "undo gives the text back";
        ASSERT_EQ(steps(), depth);
    };
    for (const int key : {WXK_RETURN, WXK_TAB}) {
        for (const auto& [name, field] : fields) {
            for (const char* typed : noNumbers) {
                SCOPED_TRACE(std::string(name) + ", typed \"" + typed + (key == WXK_TAB ? "\", Tab" : "\", Return"));
                const wxString shownBefore = field->GetTextValue();
                const double valueBefore = field->GetValue();
                typeInto(field, typed, key);
                EXPECT_EQ(documentText(), styled);
                EXPECT_EQ(steps(), depth);
                EXPECT_EQ(field->GetTextValue(), shownBefore) << "the field shows its value again";
                EXPECT_EQ(field->GetValue(), valueBefore);
            }
            for (const auto& [typed, plain] : numbers) {
                SCOPED_TRACE(std::string(name) + ", typed \"" + typed + (key == WXK_TAB ? "\", Tab" : "\", Return"));
                typeInto(field, plain, key);
                const std::string expected = documentText();
                const std::size_t expectedDepth = steps();
                const wxString expectedText = field->GetTextValue();
                if (expectedDepth != depth)
                    undoBack();
                typeInto(field, typed, key);
                EXPECT_EQ(documentText(), expected);
                EXPECT_EQ(steps(), expectedDepth);
                EXPECT_EQ(field->GetTextValue(), expectedText);
                EXPECT_EQ(documentText().find("\"-0"), std::string::npos) << "no negative zero is written";
                if (steps() != depth)
                    undoBack();
            }
        }
    }
    // The fields' own sense of the numbers: 2,5 in Stroke is a width of 2.5.
    typeInto(bar().strokeWidthField(), "2,5");
    EXPECT_EQ(attributeOf(documentText(), "iron", "stroke-width"), "2.5");
    EXPECT_EQ(bar().strokeWidthField()->GetTextValue(), "2.50");
    typeInto(bar().opacityField(), "xyz");
    EXPECT_EQ(attributeOf(documentText(), "iron", "opacity"), ".6");
    EXPECT_EQ(bar().opacityField()->GetTextValue(), "60");
    picture("main_window_style_bar_typed_texts");
    EXPECT_TRUE(stopDiscarding());
}

// Real key presses through the display after Return in each number field, and after a click on
// the canvas that leaves a field holding a typed value, once the canvas has shown a message,
// whatever the toolkit reports as focused: Ctrl+M opens Move, the field keeps the value it
// applied, and Delete deletes the selected path as one step instead of editing the field's text.
TEST_F(MainWindowStyleBarTest, AfterReturnInAFieldOrAClickOnTheCanvasTheKeysGoToTheCanvas)
{
    start(fixturePath("iron.svg"));
    const std::string original = documentText();
    const std::size_t depth = steps();
    // A click on the iron's outline (the selection tool picks outlines) selects it.
    const auto clickIron = [&](floatPoint onOutline) {
        pressAt(&canvas(), canvas().documentToClientPosition(onOutline));
        release();
        // Two clicks on one place must stay two clicks, not a double click.
        settle(600);
    };
    const auto onlyIronSelected = [] {
        return countSelectedElements() == 1u && getSelectedElements()->front().getAttribute("id") == "iron";
    };
    // Each field, the value typed into it and a point of the iron's bottom edge once the value
    // is applied.
    const struct {
        const char* name;
        wxSpinCtrlDouble* field;
        const char* typed;
        floatPoint onOutline;
    } fields[] = {
        {"Stroke", bar().strokeWidthField(), "2", {10, 18}},
        {"Opacity", bar().opacityField(), "80", {10, 18}},
        {"X", bar().xField(), "3", {10, 18}},
        {"Y", bar().yField(), "7", {10, 19}},
        {"W", bar().widthField(), "18", {10, 18}},
        {"H", bar().heightField(), "10", {10, 16}},
    };
    // A message on the canvas first, as a save or a copy shows: the canvas is then the parent
    // of the message's window.
    clickIron({10, 18});
    wxUIActionSimulator().Char('C', wxMOD_CONTROL);
    ASSERT_TRUE(pumpUntil([&] { return !canvas().GetChildren().empty(); }, 5000)) << "no message was shown";
    for (const bool byReturn : {true, false}) {
        for (const auto& [name, field, typed, onOutline] : fields) {
            SCOPED_TRACE(std::string(name) + (byReturn ? ", Return" : ", a click on the canvas"));
            clickIron({10, 18});
            ASSERT_TRUE(onlyIronSelected());
            if (byReturn) {
                typeInto(field, typed);
            } else {
                typeInto(field, typed, 0);
                clickIron(onOutline);
                EXPECT_TRUE(onlyIronSelected());
            }
            ASSERT_TRUE(pumpUntil([&] { return steps() == depth + 1; }, 5000)) << "the typed value was not applied";
            const std::string applied = documentText();
            const double value = field->GetValue();
            EXPECT_EQ(value, std::stod(typed));

            bool shown = false;
            wxString title;
            callModalDriven(
                [&] {
                    wxUIActionSimulator().Char('M', wxMOD_CONTROL);
                    return pumpUntil([&] { return shown; }, 10000);
                },
                [&](wxDialog& dialog) {
                    shown = true;
                    title = dialog.GetTitle();
                    dialog.EndModal(wxID_CANCEL);
                });
            EXPECT_EQ(title, "Move Elements");
            EXPECT_EQ(documentText(), applied);
            EXPECT_EQ(field->GetValue(), value) << "Ctrl+M reached the field";

            wxUIActionSimulator().Char(WXK_DELETE);
            EXPECT_TRUE(pumpUntil([&] { return documentText().find("id=\"iron\"") == std::string::npos; }, 5000))
                << "Delete did not delete the path";
            EXPECT_EQ(steps(), depth + 2);
            MainWindowProbe::history(*frame).undo();
            settle(50);
            EXPECT_EQ(documentText(), applied) << "a key changed more than the deletion";
            while (steps() > depth)
                MainWindowProbe::history(*frame).undo();
            settle(50);
            ASSERT_EQ(documentText(), original);
        }
    }
    picture("main_window_style_bar_keys_after_fields");
    EXPECT_TRUE(stopDiscarding());
}
