// The main window on a small screen (1,366 x 768, its entries set the display's size) and in
// the narrow windows a user gives it there, light and dark: the status bar's fields side by
// side at every width, the help text cut first; Suggest in a row of the style bar's
// controls and no row of the bar left empty; and the windows the program opens (the source-code
// window, the badge file chooser) inside the screen's work area.
#include "main_window_support.h"

#include "ControlBar.h"
#include "DialogSourceCode.h"
#include "MainCommandIds.h"
#include "StatusBarTexts.h"
#include "UtilsWebPages.h"
#include "UtilsWorkArea.h"
#include "WebPages.h"
#include "web_addresses_for.h"
#include "window_on_screen.h"
#include "window_picture.h"

#include <wx/aui/auibar.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <string>

namespace {

std::string text(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// The whole screen as the display shows it, left as "<name>.png" among the test pictures: where
// a window lies on the screen.
void pictureOfTheScreen(const std::string& name)
{
    const std::string path = std::string(TRELLISFORM_TEST_PICTURES) + "/" + name + ".png";
    wxFileName::Mkdir(TRELLISFORM_TEST_PICTURES, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_EQ(std::system(("import -window root 'png:" + path + "' 2>/dev/null").c_str()), 0);
}

// While it lives, the web pages the program opens are noted instead of reaching a browser.
class PagesNoted {
public:
    PagesNoted() : m_desktop(webPageOpener())
    {
        webPageOpener() = [this](const wxString& url) {
            pages.push_back(url);
            return true;
        };
    }
    ~PagesNoted() { webPageOpener() = m_desktop; }
    PagesNoted(const PagesNoted&) = delete;
    PagesNoted& operator=(const PagesNoted&) = delete;
    std::vector<wxString> pages;

private:
    WebPageOpener m_desktop;
};

class MainWindowSmallScreen : public MainWindowTest {
protected:
    // The program started in the light or the dark interface with a 500 x 480 icon open (as large as opens without a question), one
    // of its paths as long as wraps in the source-code window.
    void startWith(bool dark)
    {
        writeConfig(dark ? "[Options]\nInterfaceColorRequestedMode=2\n" : "");
        std::string path = "M3,32";
        for (int i = 0; i < 40; ++i)
            path += "L" + std::to_string(3 + i * 7 % 480) + "," + std::to_string(12 + i * 11 % 400) + "C3,12,5,9,8,8";
        start(writeHomeFile("small-screen.svg",
                            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"500\" height=\"480\">"
                            "<rect id=\"panel\" x=\"40\" y=\"40\" width=\"420\" height=\"400\" fill=\"#2a7fff\"/>"
                            "<path id=\"long\" fill=\"none\" stroke=\"#000\" d=\"" +
                                path + "\"/></svg>"));
        ASSERT_NE(frame->getDocument(), nullptr);
    }
    static const char* look(bool dark) { return dark ? "dark" : "light"; }
    // A picture's name: its subject, the interface's look and the display's scale.
    std::string named(const std::string& subject, bool dark) const
    {
        return subject + "_" + look(dark) + (frame->GetContentScaleFactor() > 1 ? "_scale_2" : "");
    }
    MyStatusBar& statusBar() { return *static_cast<MyStatusBar*>(frame->GetStatusBar()); }

    // The window `width` wide, its fields laid out for that width: once the display has held
    // the window at the size the toolkit laid out a few times in a row.
    void widen(int width)
    {
        frame->SetSize(wxRect(0, 0, width, 600));
        int still = 0;
        ASSERT_TRUE(pumpUntil(
            [&] {
                still = frame->GetSize().x == width && shownAsLaidOut(*frame) ? still + 1 : 0;
                return still >= 3;
            },
            10000));
        settle(250);
    }
};

TEST_F(MainWindowSmallScreen, StatusBarFieldsNeverRunIntoEachOther)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(look(dark));
        startWith(dark);
        MyStatusBar& bar = statusBar();
        ControlBar& style = MainWindowProbe::styleBar(*frame);
        const wxWindow* docked[] = {style.mousePositionCtrl(), style.viewToolBar()};
        for (const int width : {683, 800, 1280, frame->GetMinSize().x}) {
            SCOPED_TRACE("width " + std::to_string(width));
            widen(width);
            ASSERT_EQ(bar.GetFieldsCount(), 5);
            std::vector<wxRect> fields(5);
            for (int field = 0; field < 5; ++field)
                ASSERT_TRUE(bar.GetFieldRect(field, fields[size_t(field)]));
            // The fields lie side by side inside the bar, none over another.
            for (int field = 0; field < 5; ++field) {
                SCOPED_TRACE("field " + std::to_string(field));
                const wxRect& rect = fields[size_t(field)];
                EXPECT_GE(rect.width, 0);
                EXPECT_LE(rect.GetRight(), bar.GetClientSize().x) << text(rect);
                for (int other = field + 1; other < 5; ++other)
                    EXPECT_FALSE(rect.Intersects(fields[size_t(other)]))
                        << text(rect) << " and field " << other << " " << text(fields[size_t(other)]);
                // What it draws stays inside it.
                const wxString shown = bar.shownText(field);
                if (!shown.empty())
                    EXPECT_LE(kStatusBarTextInset + bar.GetTextExtent(shown).x, rect.width)
                        << shown.utf8_string() << " in " << text(rect);
            }
            // The canvas size and the zoom are shown whole; only the help text is ever cut.
            for (int field : {1, 2})
                EXPECT_EQ(bar.shownText(field), bar.GetStatusText(field)) << field;
            EXPECT_TRUE(bar.GetStatusText(1).StartsWith("Canvas: 500x480"));
            if (width >= 1280)
                EXPECT_EQ(bar.shownText(0), bar.GetStatusText(0));
            else if (width <= 683)
                EXPECT_TRUE(bar.shownText(0).EndsWith(wxString::FromUTF8("\xE2\x80\xA6")))
                    << bar.shownText(0).utf8_string();
            // The pointer read-out and the view tools sit in their own fields.
            for (int i = 0; i < 2; ++i)
                EXPECT_TRUE(fields[size_t(3 + i)].Contains(docked[i]->GetRect()))
                    << text(docked[i]->GetRect()) << " in " << text(fields[size_t(3 + i)]);
            bar.Refresh();
            bar.Update();
            settle(80);
            writeTestPicture(readClientPixels(&bar), named("main_window_status_bar_" + std::to_string(width), dark));
        }
        ASSERT_TRUE(stop());
    }
}

// The style bar in the same widths, showing a box (its position fields shown): Suggest stays
// in the style controls' row, whole and clear of every other control, and the bar keeps the
// rows it had at 800 and 1,280 pixels. Where only its picture fits, a click on it still opens
// its page.
// In French the fields read "Canevas : 16x16 px" and "Zoom : 3000%", wider than the fields were
// first made: each grows to hold its text whole, its frame's borders counted.
TEST_F(MainWindowSmallScreen, TranslatedFieldsAreShownWhole)
{
    const wxLanguageInfo* french = wxLocale::FindLanguageInfo("fr");
    ASSERT_NE(french, nullptr);
    writeConfig("[Options]\nApplicationLanguage=" + std::to_string(french->Language) + "\n");
    start(writeHomeFile("small.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                                     "<rect width=\"16\" height=\"16\" fill=\"#2a7fff\"/></svg>"));
    ASSERT_NE(frame->getDocument(), nullptr);
    widen(1280);
    MyStatusBar& bar = statusBar();
    ASSERT_TRUE(bar.GetStatusText(2).StartsWith("Zoom : ")) << bar.GetStatusText(2).utf8_string();
    ASSERT_GE(bar.GetStatusText(2).length(), wxString("Zoom : 1000%").length());
    for (int field : {1, 2})
        EXPECT_EQ(bar.shownText(field), bar.GetStatusText(field)) << bar.shownText(field).utf8_string();
    bar.Refresh();
    bar.Update();
    settle(80);
    grabClientFromDisplay(&bar, named("status_bar_french", false));
}

TEST_F(MainWindowSmallScreen, TheStyleBarKeepsSuggestInItsRow)
{
    const WebAddressesFor build(exampleWebAddresses());
    PagesNoted browser;
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(look(dark));
        startWith(dark);
        ControlBar& bar = MainWindowProbe::styleBar(*frame);
        bar.setPosAndSize(40, 40, 420, 400);
        bar.UpdateControls();
        ASSERT_TRUE(bar.posAndSizeShown());
        wxAuiToolBar* suggest = bar.rightToolBar();
        // Half the screen has no room beside the style controls for Suggest's label: Suggest
        // goes down to the position fields' row, which has.
        const struct {
            int width;
            int rows;
            int row;
            bool labelled;
        } cases[] = {{683, 2, 1, true}, {800, 2, 0, true}, {1280, 1, 0, true}};
        for (const auto& test : cases) {
            SCOPED_TRACE("width " + std::to_string(test.width));
            widen(test.width);
            const int rowHeight = bar.heightFor(1 << 20);
            EXPECT_EQ(bar.GetSize().y, test.rows * rowHeight);
            const wxRect place = suggest->GetRect();
            EXPECT_EQ(place.y / rowHeight, test.row) << text(place);
            EXPECT_TRUE(wxRect(bar.GetClientSize()).Contains(place)) << text(place);
            for (const wxWindow* child : bar.GetChildren()) {
                if (child != suggest && child->IsShown()) {
                    EXPECT_FALSE(place.Intersects(child->GetRect()))
                        << text(place) << " over " << text(child->GetRect());
                }
            }
            // Without its label the tool is named by its tooltip.
            const wxAuiToolBarItem* tool = suggest->FindTool(kSuggestToolId);
            ASSERT_NE(tool, nullptr);
            EXPECT_EQ(tool->GetLabel().empty(), !test.labelled);
            EXPECT_TRUE(tool->GetShortHelp().StartsWith("Suggest")) << tool->GetShortHelp().utf8_string();
            bar.Refresh();
            bar.Update();
            settle(80);
            // As the display shows it, in device pixels at scale 2.
            EXPECT_TRUE(
                grabFromDisplay(&bar, named("main_window_style_bar_" + std::to_string(test.width), dark)).IsOk());
            if (!test.labelled) {
                browser.pages.clear();
                modal_run_detail::movePointer(suggest->ClientToScreen(wxPoint(place.width / 2, place.height / 2)), 50);
                clickHere(0);
                ASSERT_TRUE(pumpUntil([&] { return !browser.pages.empty(); }, 2000));
                EXPECT_EQ(browser.pages, std::vector<wxString>{webPageAddress(kCmdSuggestFeature)});
            }
        }
        ASSERT_TRUE(stop());
    }
}

// A window 900 pixels wide (750 at a device scale of 2, the same share of the screen), where
// the position fields need a row of their own: with nothing selected, every row of the style
// bar still shows a control, no empty band; and the bar keeps its height as the selection comes
// and goes, so nothing under it moves between a click that selects and the next.
TEST_F(MainWindowSmallScreen, NothingSelectedLeavesNoEmptyBandInTheStyleBar)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(look(dark));
        startWith(dark);
        ControlBar& bar = MainWindowProbe::styleBar(*frame);
        SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
        const int width = frame->GetContentScaleFactor() > 1 ? 750 : 900;
        widen(width);
        const int rowHeight = bar.heightFor(1 << 20);
        const int rows = bar.GetSize().y / rowHeight;
        EXPECT_EQ(rows, 2) << "the bar is " << bar.GetSize().y << " high, its row " << rowHeight;
        const int canvasTop = canvas.GetScreenPosition().y;
        const struct {
            const char* name;
            bool selected;
        } steps[] = {{"nothing_selected", false}, {"selected", true}, {"deselected", false}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.name);
            if (step.selected) {
                frame->processMenuCommand(kCmdSelectAll);
            } else {
                select({});
                frame->updateSelectedElementsInfo();
            }
            ASSERT_EQ(bar.posAndSizeShown(), step.selected);
            settle(100);
            EXPECT_EQ(bar.GetSize().y, rows * rowHeight);
            EXPECT_EQ(canvas.GetScreenPosition().y, canvasTop);
            for (int row = 0; row < rows; ++row) {
                bool shows = false;
                for (const wxWindow* child : bar.GetChildren()) {
                    const wxRect place = child->GetRect();
                    shows = shows || (child->IsShown() && place.y + place.height / 2 >= row * rowHeight &&
                                      place.y + place.height / 2 < (row + 1) * rowHeight);
                }
                EXPECT_TRUE(shows) << "row " << row << " is empty";
            }
            frame->Refresh();
            frame->Update();
            settle(80);
            EXPECT_TRUE(
                grabFromDisplay(
                    frame, named(std::string("main_window_style_bar_") + std::to_string(width) + "_" + step.name, dark))
                    .IsOk());
        }
        ASSERT_TRUE(stop());
    }
}

// The source-code window (F3) and the file choosers of Open (Ctrl+O), Save As (Shift+Ctrl+S) and
// the badge (Ctrl+F5) on the 768-pixel screen, opened by their keys: whole inside the work area
// with the frame the window manager gives them, at scale 1 and 2.
TEST_F(MainWindowSmallScreen, OpenedWindowsLieInsideTheWorkArea)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(look(dark));
        startWith(dark);
        const wxRect area = workAreaOf(frame);
        std::cout << "work area " << text(area) << ", scale " << frame->GetContentScaleFactor() << "\n";

        frame->processMenuCommand(kCmdSourceCode);
        SourceCodeDialog* code = nullptr;
        ASSERT_TRUE(pumpUntil([&] {
            code = frame->sourceCode().window();
            return code != nullptr && code->IsShownOnScreen();
        }));
        const std::optional<WindowOnScreen> shown = settledOnScreen(*code);
        ASSERT_TRUE(shown);
        EXPECT_GT(shown->top, 0) << "no window manager framed the window";
        EXPECT_TRUE(area.Contains(shown->framed())) << text(shown->framed()) << " in " << text(area);
        // The long path wraps; no character is cut at the page's right edge: the last pixels
        // of every row are the page's background.
        wxStyledTextCtrl* page = code->svgPage;
        EXPECT_GT(page->WrapCount(page->LineFromPosition(page->GetText().Find("\"long\""))), 1);
        const wxImage pixels = readClientPixels(page);
        ASSERT_TRUE(pixels.IsOk());
        const wxColour background = page->StyleGetBackground(wxSTC_STYLE_DEFAULT);
        int inked = 0;
        for (int y = 0; y < pixels.GetHeight(); ++y)
            for (int x = pixels.GetWidth() - 2; x < pixels.GetWidth(); ++x)
                inked += std::abs(pixels.GetRed(x, y) - background.Red()) +
                             std::abs(pixels.GetGreen(x, y) - background.Green()) +
                             std::abs(pixels.GetBlue(x, y) - background.Blue()) >
                         60;
        EXPECT_EQ(inked, 0) << "ink in the last two columns of the page";
        // The rows are laid out for the text area as shown (its scroll bar taken off): every
        // row of the long line ends inside it, short of the right margin.
        const int line = page->LineFromPosition(page->GetText().Find("\"long\""));
        const int textRight = page->GetClientSize().x - page->GetMarginRight();
        int widest = 0;
        for (int at = page->PositionFromLine(line); at < page->GetLineEndPosition(line); ++at) {
            const wxPoint here = page->PointFromPosition(at);
            const wxPoint next = page->PointFromPosition(at + 1);
            widest = std::max(widest, next.y == here.y ? next.x : here.x + page->TextWidth(wxSTC_STYLE_DEFAULT, "W"));
        }
        EXPECT_LE(widest, textRight) << "a row runs past the text area of " << page->GetClientSize().x << " pixels";
        writeTestPicture(pixels, named("main_window_source_code_page_small", dark));
        pictureOfTheScreen(named("main_window_source_code_on_small_screen", dark));
        writeTestPicture(grabWindow(code), named("main_window_source_code_small", dark));
        frame->processMenuCommand(kCmdSourceCode);
        ASSERT_TRUE(pumpUntil([&] { return frame->sourceCode().window() == nullptr; }));

        const struct {
            const char* what;
            int key;
            int modifiers;
        } choosers[] = {
            {"open", 'O', wxMOD_CONTROL},
            {"save_as", 'S', wxMOD_CONTROL | wxMOD_SHIFT},
            {"badge", WXK_F5, wxMOD_CONTROL},
        };
        for (const auto& chooser : choosers) {
            SCOPED_TRACE(chooser.what);
            std::optional<WindowOnScreen> seen;
            // After the chooser before, the window manager gives the keyboard back to the main
            // window in its own time: keys typed sooner go elsewhere.
            driveDialogOpenedByKey(*frame, chooser.key, chooser.modifiers, [&](wxDialog& dialog) {
                ASSERT_NE(dynamic_cast<wxFileDialog*>(&dialog), nullptr);
                seen = settledOnScreen(dialog);
                pictureOfTheScreen(
                    named(std::string("main_window_") + chooser.what + "_chooser_on_small_screen", dark));
                dialog.EndModal(wxID_CANCEL);
            });
            ASSERT_TRUE(seen);
            EXPECT_TRUE(area.Contains(seen->framed())) << text(seen->framed()) << " in " << text(area);
        }
        ASSERT_TRUE(stop());
    }
}

// Every dialog the menus open, on the same screen: whole inside the work area with its frame.
TEST_F(MainWindowSmallScreen, EveryDialogLiesInsideTheWorkArea)
{
    startWith(false);
    const wxRect area = workAreaOf(frame);
    frame->selectFromElements({frame->getDocument()->getLunaDocument()->getElementById("panel")});
    const struct {
        const char* what;
        int command;
    } dialogs[] = {
        {"new", kCmdNew},
        {"place", kCmdPlaceFiles},
        {"export_minified", kCmdExportMinified},
        {"export_xaml", kCmdExportXaml},
        {"export_bitmap", kCmdExportBitmap},
        {"export_bitmaps", kCmdExportMultipleBitmaps},
        {"preferences", kCmdPreferences},
        {"resize_icon", kCmdResizeIcon},
        {"resize_canvas", kCmdResizeCanvas},
        {"brightness", kCmdBrightnessContrast},
        {"hue", kCmdHueSaturation},
        {"levels", kCmdLevels},
        {"badge_cutout", kCmdBadgeOverlayCutout},
        {"badge_shadow", kCmdBadgeOverlayShadow},
        {"move", kCmdElementMove},
        {"scale", kCmdElementScale},
        {"rotate", kCmdElementRotate},
        {"reflect", kCmdElementReflect},
        {"matrix", kCmdElementMatrix},
        {"about", kCmdAbout},
    };
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.what);
        std::optional<WindowOnScreen> seen;
        callModalDriven([&] { return frame->processMenuCommand(dialog.command); },
                        [&](wxDialog& shown) {
                            seen = settledOnScreen(shown);
                            pictureOfTheScreen(named(std::string("main_window_dialog_") + dialog.what, false));
                            shown.EndModal(wxID_CANCEL);
                        });
        ASSERT_TRUE(seen);
        EXPECT_GT(seen->top, 0) << "no window manager framed the dialog";
        EXPECT_TRUE(area.Contains(seen->framed())) << text(seen->framed()) << " in " << text(area);
    }
    ASSERT_TRUE(stop());
}

}  // namespace
