// The source-code window in the workspace frame, driven with real events: opened by the style
// bar's Code tool, tabs switched and "Indent Code" ticked by clicks, Copy onto the real
// clipboard, closed by every way there is, refilled after canvas edits, undo and redo, and
// drawn in the light and the dark interface.
#include "ControlBar.h"
#include "DialogSourceCode.h"
#include "Globals.h"
#include "InterfaceColors.h"
#include "Selection.h"
#include "SourceCodePages.h"
#include "SvgDocument.h"
#include "Tool.h"
#include "ToolKind.h"
#include "UtilsClipboard.h"
#include "MainCommandIds.h"
#include "image_pixels.h"
#include "interface_mode.h"
#include "window_on_screen.h"
#include "workspace_frame.h"

#include <wx/aui/auibook.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/stattext.h>
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

namespace {

// A gradient and a root id that is not ASCII.
const char* const kIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"\xC3\xA9toile\" width=\"32\" height=\"32\">"
                          "<defs><linearGradient id=\"sun\"><stop offset=\"0\" stop-color=\"#fa0\"/>"
                          "<stop offset=\"1\" stop-color=\"#a2c\"/></linearGradient></defs>"
                          "<rect id=\"box\" x=\"4\" y=\"4\" width=\"12\" height=\"12\" fill=\"url(#sun)\"/>"
                          "<circle id=\"dot\" cx=\"24\" cy=\"24\" r=\"4\" fill=\"#369\"/></svg>";

class SourceCodeWindowTest : public WorkspaceFrameTest {
protected:
    void SetUp() override
    {
        WorkspaceFrameTest::SetUp();
        bIdent = true;
        ASSERT_TRUE(frame->openSvg(kIcon));
    }
    void TearDown() override
    {
        bIdent = true;
        WorkspaceFrameTest::TearDown();
    }

    SourceCodeDialog* window() const { return frame->sourceCode().window(); }
    wxAuiToolBar* viewTools() { return frame->controlBar().viewToolBar(); }
    bool codeToolPressed() { return viewTools()->GetToolToggled(kViewCodeToolId); }

    // Clicks the Code tool and waits for the window to show, painted.
    bool openByCodeTool()
    {
        if (!clickTool(viewTools(), kViewCodeToolId))
            return false;
        if (!pumpUntil([&] { return window() != nullptr && window()->IsShownOnScreen(); }))
            return false;
        pumpFor(150);
        return true;
    }
    int selectedPage() const { return window()->notebook->GetSelection(); }
    wxString shownText() const { return window()->page(selectedPage())->GetText(); }
    wxString byteCount() const { return window()->byteCountText->GetLabel(); }
    wxString pageText(int page) const { return window()->page(page)->GetText(); }

    // Clicks the tab of page `index`.
    bool clickTab(int index)
    {
        wxAuiTabCtrl* tabs = nullptr;
        int at = -1;
        if (!window()->notebook->FindTab(window()->page(index), &tabs, &at))
            return false;
        const wxRect rect = tabs->GetPage(size_t(at)).rect;
        if (rect.IsEmpty())
            return false;
        pressAt(tabs, rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        release();
        return pumpUntil([&] { return selectedPage() == index; }, 1000);
    }
    // Presses a key with the pointer over the window, where the focus follows it.
    void pressKeyInWindow(int key)
    {
        window()->Raise();
        moveTo(window()->page(selectedPage()), wxPoint(40, 40));
        clickOn(window()->page(selectedPage()));
        pressKey(key);
    }
    // A press of the left button at `from` on the screen, the pointer moved by `by` while it is
    // held, and the release: a drag of a window's frame.
    void dragOnScreen(const wxPoint& from, const wxPoint& by)
    {
        wxUIActionSimulator input;
        input.MouseMove(from);
        pumpFor(80);
        input.MouseDown();
        pumpFor(80);
        for (int step = 1; step <= 8; ++step) {
            input.MouseMove(from + wxPoint(by.x * step / 8, by.y * step / 8));
            pumpFor(30);
        }
        input.MouseUp();
        pumpFor(150);
    }
    void clickOnScreen(const wxPoint& at)
    {
        wxUIActionSimulator input;
        input.MouseMove(at);
        pumpFor(80);
        input.MouseClick();
        pumpFor(100);
    }
    bool closed()
    {
        return pumpUntil([&] { return window() == nullptr; }, 1000);
    }
};

TEST_F(SourceCodeWindowTest, CodeToolOpensItInTheWorkAreasCorner)
{
    EXPECT_FALSE(codeToolPressed());
    ASSERT_TRUE(openByCodeTool());
    EXPECT_TRUE(codeToolPressed());
    const wxRect area = wxDisplay(0u).GetClientArea();
    const wxRect placed = window()->GetScreenRect();
    EXPECT_EQ(placed.GetBottomRight(), area.GetBottomRight() - wxPoint(1, 1)) << placed.x << "," << placed.y;
    EXPECT_FALSE(window()->IsModal());

    const char* captions[] = {"SVG  ", "Minified SVG  ", "XAML  ", "SVG Symbol  ", "VueTS  ", "ReactTS  ", "C++  "};
    ASSERT_EQ(window()->notebook->GetPageCount(), std::size(captions));
    for (size_t i = 0; i < std::size(captions); ++i)
        EXPECT_EQ(window()->notebook->GetPageText(i), captions[i]);
    EXPECT_EQ(selectedPage(), kPageSvg);
    EXPECT_TRUE(shownText().StartsWith("<?xml")) << shownText();
    EXPECT_FALSE(shownText().Contains("Created with"));
    EXPECT_TRUE(window()->page(kPageSvg)->GetReadOnly());
    writeTestPicture(grabWindow(window()), "source-code-window-opened");
}

TEST_F(SourceCodeWindowTest, TabsIndentationAndByteCountFollowClicks)
{
    ASSERT_TRUE(openByCodeTool());
    // The non-ASCII id counts twice.
    EXPECT_EQ(byteCount(), wxString::Format("%zu bytes", shownText().utf8_str().length()));
    EXPECT_EQ(shownText().utf8_str().length(), shownText().length() + 1);

    std::vector<wxString> indented(kSourceCodePageCount);
    for (int page = kSourceCodePageCount - 1; page >= 0; --page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(clickTab(page));
        EXPECT_EQ(shownText(), window()->texts.text(page, true));
        EXPECT_EQ(byteCount(), sourceCodeByteCount(shownText()));
        EXPECT_FALSE(shownText().empty());
        indented[size_t(page)] = shownText();
    }
    EXPECT_TRUE(pageText(kPageVueTs).Contains(wxString::FromUTF8("\xC3\xA9toile")));

    // Unticked: only the SVG and XAML pages change, and the count follows.
    clickOn(window()->indentCheckBox);
    ASSERT_FALSE(window()->indentCheckBox->GetValue());
    EXPECT_FALSE(bIdent);
    for (int page = 0; page < kSourceCodePageCount; ++page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(clickTab(page));
        EXPECT_EQ(shownText() != indented[size_t(page)], sourceCodePageIndents(page));
        EXPECT_EQ(byteCount(), sourceCodeByteCount(shownText()));
    }
    // The choice carries over to the next window.
    window()->Close();
    ASSERT_TRUE(closed());
    ASSERT_TRUE(openByCodeTool());
    EXPECT_FALSE(window()->indentCheckBox->GetValue());
    EXPECT_EQ(shownText(), window()->texts.texts().svg);
}

TEST_F(SourceCodeWindowTest, CopyPutsTheShownTextOnTheClipboard)
{
    ASSERT_TRUE(openByCodeTool());
    for (int page : {kPageXaml, kPageReactTs}) {
        ASSERT_TRUE(clickTab(page));
        copyToClipboard("something else");
        clickOn(window()->FindWindow(kSourceCodeCopyId));
        EXPECT_EQ(getClipboardText(), shownText());
    }
}

// Under a window manager, however it is closed and every time: the window reopens where and as
// large as it was, whole inside the work area, after the user moved it by its title bar and
// made it larger by its lower right corner.
TEST_F(SourceCodeWindowTest, EveryWayOfClosingRemembersThePlaceAndSize)
{
    ASSERT_TRUE(openByCodeTool());
    const wxRect area = wxDisplay(0u).GetClientArea();
    const std::optional<WindowOnScreen> first = settledOnScreen(*window());
    ASSERT_TRUE(first);
    ASSERT_GT(first->top, 0) << "no window manager framed the window";
    EXPECT_TRUE(area.Contains(first->framed())) << rectText(first->framed()) << " in " << rectText(area);

    const wxRect before = first->framed();
    dragOnScreen(before.GetPosition() + wxPoint(before.width / 3, first->top / 2), wxPoint(-200, -150));
    const wxRect moved = settledOnScreen(*window())->framed();
    dragOnScreen(moved.GetBottomRight() - wxPoint(1, 1), wxPoint(60, 40));
    const std::optional<WindowOnScreen> shown = settledOnScreen(*window());
    ASSERT_TRUE(shown);
    const wxRect place = shown->framed();
    EXPECT_EQ(place.GetPosition(), before.GetPosition() + wxPoint(-200, -150)) << rectText(place);
    EXPECT_EQ(place.GetSize(), before.GetSize() + wxSize(60, 40)) << rectText(place);

    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"F3", [&] { pressKeyInWindow(WXK_F3); }},
        {"Escape", [&] { pressKeyInWindow(WXK_ESCAPE); }},
        {"Close button", [&] { clickOn(window()->FindWindow(kSourceCodeCloseId)); }},
        {"close box",
         [&] {
             const std::optional<WindowOnScreen> now = windowOnScreen(*window());
             ASSERT_TRUE(now);
             const wxRect framed = now->framed();
             clickOnScreen(wxPoint(framed.GetRight() - now->top / 2, framed.y + now->top / 2));
         }},
        {"Code tool", [&] { clickTool(viewTools(), kViewCodeToolId); }},
    };
    for (const auto& [name, close] : ways) {
        for (int round = 1; round <= 4; ++round) {
            SCOPED_TRACE(std::string(name) + ", round " + std::to_string(round));
            close();
            ASSERT_TRUE(closed());
            EXPECT_FALSE(codeToolPressed());
            EXPECT_EQ(frame->sourceCode().rememberedRect(), std::optional<wxRect>(place));
            // A refresh after the close reaches nothing.
            frame->updateSvgCodeInDialog();
            EXPECT_EQ(window(), nullptr);
            ASSERT_TRUE(openByCodeTool());
            const std::optional<WindowOnScreen> again = settledOnScreen(*window());
            ASSERT_TRUE(again);
            EXPECT_EQ(rectText(again->framed()), rectText(place));
            EXPECT_TRUE(area.Contains(again->framed())) << rectText(again->framed());
        }
    }
    EXPECT_TRUE(grabFromDisplay(window(), "source-code-window-reopened").IsOk());
}

TEST_F(SourceCodeWindowTest, CanvasEditsUndoAndRedoRefillIt)
{
    frame->canvas().setTool(makeTool(ToolKind::selection, &frame->canvas()));
    ASSERT_TRUE(openByCodeTool());
    const wxString before = shownText();
    ASSERT_TRUE(before.Contains("x=\"4\"")) << before;

    // A click on its outline selects the square, a drag moves it: one step.
    ASSERT_TRUE(clickAtDocumentPoint(frame->canvas(), {4, 10}));
    EXPECT_EQ(shownText(), before);
    ASSERT_TRUE(dragBetweenDocumentPoints(frame->canvas(), {4, 10}, {8, 10}));
    ASSERT_EQ(frame->undoManager().undoDepth(), 1u);
    const wxString moved = shownText();
    EXPECT_NE(moved, before);
    EXPECT_TRUE(moved.Contains("x=\"8\"")) << moved;
    EXPECT_EQ(byteCount(), sourceCodeByteCount(moved));

    frame->undoManager().undo();
    EXPECT_EQ(shownText(), before);
    frame->undoManager().redo();
    EXPECT_EQ(shownText(), moved);

    // Only the page shown was made after the change; another page, once chosen, shows the
    // document as it is now, and its count and Copy follow it.
    const std::optional<SourceCodeTexts> now = sourceCodeTextsOf(*frame->getDocument(), gSvgCodeIndentSpaces);
    ASSERT_TRUE(now);
    for (int page : {kPageMinifiedSvg, kPageXaml, kPageCpp}) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(window()->texts.isStale(page, true));
        ASSERT_TRUE(clickTab(page));
        EXPECT_EQ(shownText(), sourceCodePageText(*now, page, true));
        EXPECT_EQ(byteCount(), sourceCodeByteCount(shownText()));
        copyToClipboard("something else");
        clickOn(window()->FindWindow(kSourceCodeCopyId));
        EXPECT_EQ(getClipboardText(), shownText());
    }
    EXPECT_TRUE(pageText(kPageMinifiedSvg).Contains("x=\"8\"")) << pageText(kPageMinifiedSvg);
    frame->undoManager().undo();
    ASSERT_TRUE(clickTab(kPageMinifiedSvg));
    EXPECT_TRUE(pageText(kPageMinifiedSvg).Contains("x=\"4\"")) << pageText(kPageMinifiedSvg);
    frame->undoManager().redo();
    ASSERT_TRUE(clickTab(kPageSvg));
    EXPECT_EQ(shownText(), moved);

    // Without a document the window keeps what it shows; the next document refills it.
    clearSelectedElements();
    frame->list().ClearElements();
    frame->unloadDocument();
    frame->updateSvgCodeInDialog();
    EXPECT_EQ(shownText(), moved);
    ASSERT_TRUE(frame->openSvg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                               "<ellipse cx=\"4\" cy=\"4\" rx=\"2\" ry=\"3\"/></svg>"));
    EXPECT_TRUE(shownText().Contains("<ellipse")) << shownText();
    EXPECT_TRUE(window()->IsShown());
}

TEST_F(SourceCodeWindowTest, ACommandKeepsThePlaceTheUserReadsAt)
{
    // A square to move, then enough dots for the SVG page to scroll.
    std::string icon = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
                       "<rect x=\"4\" y=\"4\" width=\"12\" height=\"12\" fill=\"#369\"/>";
    for (int i = 0; i < 150; ++i)
        icon += "<circle cx=\"28\" cy=\"" + std::to_string(20 + i % 10) + "\" r=\"1\"/>";
    ASSERT_TRUE(frame->openSvg(icon + "</svg>"));
    frame->canvas().setTool(makeTool(ToolKind::selection, &frame->canvas()));
    ASSERT_TRUE(openByCodeTool());
    wxStyledTextCtrl* page = window()->page(kPageSvg);
    ASSERT_GT(page->GetLineCount(), 140);
    page->GotoLine(120);
    page->SetFirstVisibleLine(100);
    pumpFor(100);
    const int caretLine = page->GetCurrentLine();
    const int firstLine = page->GetFirstVisibleLine();
    ASSERT_EQ(firstLine, 100);

    // The square moves: its line above the place changes, the place stays.
    ASSERT_TRUE(clickAtDocumentPoint(frame->canvas(), {4, 10}));
    ASSERT_TRUE(dragBetweenDocumentPoints(frame->canvas(), {4, 10}, {8, 10}));
    ASSERT_EQ(frame->undoManager().undoDepth(), 1u);
    ASSERT_TRUE(shownText().Contains("x=\"8\"")) << shownText();
    EXPECT_EQ(page->GetFirstVisibleLine(), firstLine);
    EXPECT_EQ(page->GetCurrentLine(), caretLine);
    frame->undoManager().undo();
    ASSERT_TRUE(shownText().Contains("x=\"4\""));
    EXPECT_EQ(page->GetFirstVisibleLine(), firstLine);
    EXPECT_EQ(page->GetCurrentLine(), caretLine);
    EXPECT_EQ(shownText(), window()->texts.text(kPageSvg, true));
    EXPECT_EQ(byteCount(), sourceCodeByteCount(shownText()));
    // The program's refills are no edits of the user's: the page keeps no history of them.
    EXPECT_FALSE(page->CanUndo());
    pumpFor(100);
    grabFromDisplay(window(), "source-code-window-kept-place");
}

// A large document whose minified text is one long line: that page takes a burst of arrow-key
// moves once the commands pause, and then shows the document as it is, as it does after a
// single drag; Copy and a tab chosen right after a command show it as it is too.
TEST_F(SourceCodeWindowTest, APageOfOneLongLineShowsTheDocumentAfterThePause)
{
    std::string icon = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
                       "<rect x=\"4\" y=\"4\" width=\"12\" height=\"12\" fill=\"#369\"/>";
    for (int i = 0; icon.size() < 2 * kSourceCodeLongLine; ++i)
        icon += "<circle cx=\"28\" cy=\"" + std::to_string(20 + i % 10) + "\" r=\"1\"/>";
    ASSERT_TRUE(frame->openSvg(icon + "</svg>"));
    frame->canvas().setTool(makeTool(ToolKind::selection, &frame->canvas()));
    ASSERT_TRUE(openByCodeTool());
    ASSERT_TRUE(clickTab(kPageMinifiedSvg));
    const auto current = [&] {
        const std::optional<SourceCodeTexts> now = sourceCodeTextsOf(*frame->getDocument(), gSvgCodeIndentSpaces);
        return now ? sourceCodePageText(*now, kPageMinifiedSvg, true) : wxString();
    };
    const auto refilled = [&] { return pumpUntil([&] { return !window()->isRefillWaiting(); }, 5000); };
    ASSERT_EQ(shownText(), current());
    ASSERT_TRUE(shownText().Contains("x=\"4\"")) << shownText().Left(300);
    const wxScopedCharBuffer shown = shownText().utf8_str();
    ASSERT_EQ(sourceCodeRefillAfterChange(std::string_view(shown.data(), shown.length())),
              SourceCodeRefill::afterPause);

    // A click on its outline selects the square; the arrow keys then move it a tenth each.
    ASSERT_TRUE(clickAtDocumentPoint(frame->canvas(), {4, 10}));
    frame->canvas().SetFocus();
    ASSERT_TRUE(pumpUntil([&] { return frame->canvas().HasFocus(); }, 1000));
    for (int press = 0; press < 5; ++press)
        pressKey(WXK_RIGHT);
    ASSERT_EQ(frame->undoManager().undoDepth(), 5u);
    ASSERT_TRUE(refilled());
    EXPECT_EQ(shownText(), current());
    EXPECT_TRUE(shownText().Contains("x=\"4.5\"")) << shownText().Left(300);
    EXPECT_EQ(byteCount(), sourceCodeByteCount(shownText()));
    pumpFor(100);
    grabFromDisplay(window(), "source-code-window-long-line-after-burst");

    // One drag: one command.
    ASSERT_TRUE(dragBetweenDocumentPoints(frame->canvas(), {4.5, 10}, {8.5, 10}));
    ASSERT_EQ(frame->undoManager().undoDepth(), 6u);
    ASSERT_TRUE(refilled());
    EXPECT_EQ(shownText(), current());
    EXPECT_TRUE(shownText().Contains("x=\"8.5\"")) << shownText().Left(300);
    EXPECT_EQ(byteCount(), sourceCodeByteCount(shownText()));

    // The command's refill waits; Copy at once after it copies the document as it is, and the
    // page shows it.
    frame->undoManager().undo();
    EXPECT_TRUE(window()->isRefillWaiting());
    EXPECT_NE(shownText(), current());
    copyToClipboard("something else");
    clickOn(window()->FindWindow(kSourceCodeCopyId));
    EXPECT_EQ(getClipboardText(), current());
    EXPECT_EQ(shownText(), current());
    // So does a tab chosen at once after one, and the page chosen again.
    frame->undoManager().undo();
    ASSERT_TRUE(clickTab(kPageSvgSymbol));
    ASSERT_TRUE(clickTab(kPageMinifiedSvg));
    EXPECT_EQ(shownText(), current());
    EXPECT_TRUE(shownText().Contains("x=\"4.4\"")) << shownText().Left(300);
    // Nothing waits once the window is closed.
    frame->undoManager().redo();
    frame->sourceCode().close();
    ASSERT_TRUE(closed());
    pumpFor(2 * kSourceCodeRefillPauseMs);
}

// Pixels of `image` within `tolerance` of `colour`.
int countNear(const wxImage& image, const wxRect& area, const wxColour& colour, int tolerance = 0)
{
    int count = 0;
    for (int y = area.y; y < area.GetBottom(); ++y)
        for (int x = area.x; x < area.GetRight(); ++x)
            count += isNearColour(rgbaAt(image, x, y), colour, tolerance) ? 1 : 0;
    return count;
}

TEST_F(SourceCodeWindowTest, LightAndDarkPictures)
{
    struct Look {
        InterfaceColorMode mode;
        const char* name;
        wxColour page, tag, selectedTab, tabRow;
    };
    const Look looks[] = {
        {InterfaceColorMode::dark, "dark", wxColour(30, 30, 30), wxColour(86, 156, 214), wxColour(30, 30, 30),
         wxColour(40, 40, 40)},
        {InterfaceColorMode::light, "light", wxColour(255, 255, 255), wxColour(150, 0, 0), wxColour(250, 250, 250),
         wxColour(230, 230, 230)},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        const InterfaceModeFor mode(look.mode);
        setInterfaceColors(look.mode);
        ASSERT_TRUE(openByCodeTool());
        window()->Raise();
        pumpFor(200);

        wxStyledTextCtrl* page = window()->page(kPageSvg);
        const wxImage code = readClientPixels(page);
        writeTestPicture(code, std::string("source-code-page-") + look.name);
        window()->Refresh();
        window()->Update();
        pumpFor(300);
        grabFromDisplay(window(), std::string("source-code-window-") + look.name);
        const wxRect whole(wxPoint(0, 0), code.GetSize());
        EXPECT_EQ(rgbaAt(code, code.GetWidth() - 3, code.GetHeight() - 3),
                  Rgba({look.page.Red(), look.page.Green(), look.page.Blue(), 255}));
        EXPECT_GT(countNear(code, whole, look.tag, 12), 10);
        // Fixed width: narrow and wide letters take the same room.
        EXPECT_EQ(page->TextWidth(wxSTC_STYLE_DEFAULT, "iii"), page->TextWidth(wxSTC_STYLE_DEFAULT, "WWW"));
        EXPECT_GT(page->TextWidth(wxSTC_STYLE_DEFAULT, "iii"), 0);

        // The selected tab against the row and the unselected tabs.
        wxAuiTabCtrl* tabs = nullptr;
        int at = -1;
        ASSERT_TRUE(window()->notebook->FindTab(page, &tabs, &at));
        const wxImage row = readClientPixels(tabs);
        writeTestPicture(row, std::string("source-code-tabs-") + look.name);
        const wxRect selected = tabs->GetPage(size_t(at)).rect;
        const wxRect unselected = tabs->GetPage(size_t(at) + 1).rect;
        EXPECT_GT(countNear(row, selected, look.selectedTab), selected.width * selected.height / 3);
        EXPECT_GT(countNear(row, unselected, look.tabRow), unselected.width * unselected.height / 3);
        EXPECT_LT(countNear(row, unselected, look.selectedTab), unselected.width * unselected.height / 10);

        frame->sourceCode().close();
        ASSERT_TRUE(closed());
        setInterfaceColors(InterfaceColorMode::light);
    }
}

}  // namespace
