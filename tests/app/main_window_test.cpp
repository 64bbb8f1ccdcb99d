// The real main window, built by the program's own start-up in a fresh home and ended by the
// real close: its panes, status bar and colours, the one action it starts with, the layout it
// keeps, the launch file it opens, and the question before unsaved changes are lost.
#include "main_window_support.h"

#include "ControlBar.h"
#include "ControlBarChange.h"
#include "ElementListPanel.h"
#include "EditorHost.h"
#include "MainWindowLayout.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "UserFolders.h"
#include "UtilsPalettes.h"
#include "window_picture.h"

#include <wx/aui/aui.h>
#include <wx/stattext.h>
#include <wx/config.h>
#include <wx/intl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <clocale>
#include <map>
#include <cmath>

namespace {

// The tolerance applies to each channel on its own, so one channel that is too far off fails the
// pixel however close the others are; 0 asks for the exact colour. The point has to lie inside the
// image, and the caller's loops keep to that.
bool nearColour(const wxImage& image, int x, int y, const wxColour& colour, int tolerance)
{
    return std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
           std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
           std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance;
}

// The colour goes out as CSS text, such as "rgb(255, 0, 0)", so that a failed comparison prints
// both colours readably.
std::string pixelAt(const wxImage& image, wxPoint point)
{
    return wxColour(image.GetRed(point.x, point.y), image.GetGreen(point.x, point.y), image.GetBlue(point.x, point.y))
        .GetAsString(wxC2S_CSS_SYNTAX)
        .utf8_string();
}

}  // namespace

TEST_F(MainWindowTest, TheLaunchFileOpensInTheWorkspaceWithItsPanes)
{
    // The fixture is copied into the test's own home, and the program opens the copy.
    const std::string path = fixturePath("red-square.svg");
    start(path);
    // Comparing the whole list checks the order as well as the absence of other commands. start()
    // has already waited for the preliminary tasks and a little longer, so a stray command that
    // follows them closely is caught too.
    EXPECT_EQ(commands, (std::vector<int>{kCmdOpen, kCmdPreliminaryTasks}));
    EXPECT_EQ(frame->GetTitle(), "Quorbel Trellisform - red-square.svg");
    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    ASSERT_TRUE(canvas.isDocumentLoaded());
    EXPECT_EQ(MainWindowProbe::elementList(*frame).GetItemCount(), 3u);
    EXPECT_EQ(frame->listRowName(1), "dot");
    EXPECT_EQ(frame->listRowName(2), "square");

    const struct {
        const char* name;
        int direction;
        bool caption, resizable, movable;
    } panes[] = {
        {kPaneControlBar, wxAUI_DOCK_TOP, false, false, true},
        {kPaneToolBar, wxAUI_DOCK_LEFT, false, false, true},
        {kPaneCanvas, wxAUI_DOCK_CENTER, false, true, false},
        {kPaneLayers, wxAUI_DOCK_RIGHT, true, true, false},
    };
    for (const auto& pane : panes) {
        SCOPED_TRACE(pane.name);
        // For a name it does not know, GetPane gives an invalid entry without a window, so the
        // IsOk assertion has to come before info.window is used.
        const wxAuiPaneInfo& info = MainWindowProbe::auiManager(*frame).GetPane(pane.name);
        ASSERT_TRUE(info.IsOk());
        EXPECT_TRUE(info.IsShown());
        EXPECT_TRUE(info.window->IsShownOnScreen());
        EXPECT_EQ(info.dock_direction, pane.direction);
        EXPECT_EQ(info.HasCaption(), pane.caption);
        EXPECT_EQ(info.IsResizable(), pane.resizable);
        EXPECT_EQ(info.IsMovable(), pane.movable);
        EXPECT_FALSE(info.HasCloseButton());
        EXPECT_FALSE(info.HasMaximizeButton());
    }
    EXPECT_EQ(MainWindowProbe::auiManager(*frame).GetPane(kPaneLayers).caption, "Layers");
    EXPECT_EQ(MainWindowProbe::auiManager(*frame).GetPane(kPaneLayers).min_size.x, 200);
    EXPECT_EQ(MainWindowProbe::auiManager(*frame).GetPane(kPaneControlBar).min_size.x, 350);

    wxStatusBar* status = frame->GetStatusBar();
    ASSERT_NE(status, nullptr);
    // The help, the canvas and the zoom, then the style bar's pointer read-out and view tools.
    ASSERT_EQ(status->GetFieldsCount(), 5);
    // A negative width is a share of the space left over: this field stretches with the window
    // while the fields of 150 and 100 pixels keep their size.
    EXPECT_EQ(status->GetStatusWidth(0), -1);
    EXPECT_EQ(status->GetStatusWidth(1), 150);
    EXPECT_EQ(status->GetStatusWidth(2), 100);
    // These two controls belong to the style bar in code but have the status bar as their parent
    // window, which is what puts them in its fields.
    EXPECT_EQ(MainWindowProbe::styleBar(*frame).viewToolBar()->GetParent(), status);
    EXPECT_EQ(MainWindowProbe::styleBar(*frame).mousePositionCtrl()->GetParent(), status);

    // The icon's own pixels on the canvas, between the grid's lines: the blue dot on the red
    // square.
    canvas.Update();
    settle(100);
    const wxImage pixels = readClientPixels(&canvas);
    EXPECT_EQ(pixelAt(pixels, canvas.documentToClientPosition({7.5f, 7.5f})), "rgb(0, 0, 255)");
    EXPECT_EQ(pixelAt(pixels, canvas.documentToClientPosition({3.5f, 3.5f})), "rgb(255, 0, 0)");
    grabFromDisplay(frame, "main_window_light");
    EXPECT_TRUE(stop());
}

// The three starts share one home, so each case has to bring its own configuration and end the
// program completely before the next.
TEST_F(MainWindowTest, StartsWithExactlyOneActionThenThePreliminaryTasks)
{
    const std::string path = fixturePath("red-square.svg");
    const struct {
        const char* name;
        std::string launchFile;
        const char* config;
        std::vector<int> commands;
        const char* title;
    } cases[] = {
        {"a launch file", path, "", {kCmdOpen, kCmdPreliminaryTasks}, "Quorbel Trellisform - red-square.svg"},
        {"none, New at start-up on", "", "", {kCmdNew, kCmdPreliminaryTasks}, "Quorbel Trellisform - Icon 1"},
        {"none, New at start-up off",
         "",
         "[Options]\nNewDocumentAtStartup=0\n",
         {kCmdPreliminaryTasks},
         "Quorbel Trellisform"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty text still replaces the file, so nothing the previous case stored at its end
        // reaches this start.
        writeConfig(c.config);
        start(c.launchFile);
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(frame->GetTitle(), c.title);
        const qbSvgDocument* document = frame->getDocument();
        if (c.commands.front() == kCmdNew) {
            ASSERT_TRUE(document->isLoaded());
            EXPECT_EQ(document->getIntrinsicWidth(), 32.0f);
            EXPECT_EQ(document->getIntrinsicHeight(), 32.0f);
            EXPECT_FALSE(document->isModified());
            EXPECT_TRUE(MainWindowProbe::askNewParameters(*frame)) << "a later New asks";
        }
        // With the preliminary tasks first, neither Open nor New ran before them, so the window
        // has to be there with no document loaded.
        if (c.commands.front() == kCmdPreliminaryTasks) {
            EXPECT_FALSE(document->isLoaded());
            EXPECT_TRUE(MainWindowProbe::askNewParameters(*frame));
        }
        // Going on after a failed stop would run the start-up again over a program that has not
        // ended, so the test gives up here.
        ASSERT_TRUE(stop());
    }
}

// The first start finds no stored geometry and uses the default; the second finds what the first
// one's end wrote, because no configuration is written in between.
TEST_F(MainWindowTest, FirstRunGeometryThenTheStoredOne)
{
    start();
    EXPECT_EQ(frame->GetPosition(), wxPoint(30, 20));
    // The window leaves 30 pixels free on the left and right, 20 above and 60 below: a screen of
    // 1280 by 1024 gives a window of 1220 by 944 at (30, 20).
    EXPECT_EQ(frame->GetSize(), screenSize() - wxSize(60, 80));
    const wxRect moved(50, 40, 900, 700);
    frame->SetSize(moved);
    // The display may apply the new size later than the call returns. Closing before that could
    // store the old rectangle, and the comparison after the second start would fail.
    pumpUntil([&] { return frame->GetRect() == moved; });
    ASSERT_TRUE(stop());

    // The file is read after the program has ended, when the settings have been written out.
    const std::vector<IniEntry> ini = readIni(home_.config());
    for (const char* key : {"ScreenPPI", "perspective", "perspective_default"})
        EXPECT_NE(findEntry(ini, "UI", key), nullptr) << key;

    start();
    EXPECT_EQ(frame->GetRect(), moved);
    EXPECT_TRUE(MainWindowProbe::savedLayoutApplied(*frame));
    EXPECT_TRUE(stop());
}

// The sash left of the Layers pane dragged to the left by the user, as a mouse drags it; the
// next start brings the wider pane back.
TEST_F(MainWindowTest, TheLayersPaneKeepsTheWidthTheUserDraggedItToAcrossRestarts)
{
    start(fixturePath("red-square.svg"));
    wxWindow* layers = &MainWindowProbe::elementList(*frame);
    const int before = layers->GetSize().x;
    // The sash has no window of its own to ask for a position, so the mouse aims 2 pixels left of
    // the list's left edge, halfway down.
    const wxPoint sash = layers->GetScreenPosition() + wxPoint(-2, layers->GetSize().y / 2);
    wxUIActionSimulator input;
    input.MouseMove(sash);
    settle(100);
    input.MouseDown();
    settle(100);
    // The pointer moves in six steps of 20 pixels, 120 in all, with pauses so that the program
    // handles the motion as a drag and not as one jump.
    for (int step = 1; step <= 6; ++step) {
        input.MouseMove(sash - wxPoint(20 * step, 0));
        settle(50);
    }
    input.MouseUp();
    // Out of the 120 pixels dragged, 100 are enough here, which leaves room for where exactly the
    // sash was gripped.
    ASSERT_TRUE(pumpUntil([&] { return layers->GetSize().x >= before + 100; })) << layers->GetSize().x;
    // The width reached is remembered, not the one calculated, because the restored pane has to
    // match it exactly.
    const int dragged = layers->GetSize().x;
    settle(200);
    ASSERT_TRUE(stop());

    start(fixturePath("red-square.svg"));
    EXPECT_TRUE(MainWindowProbe::savedLayoutApplied(*frame));
    EXPECT_EQ(MainWindowProbe::elementList(*frame).GetSize().x, dragged);
    grabFromDisplay(frame, "main_window_layers_width_restored");
    EXPECT_TRUE(stop());
}

// Three starts: the first stores a layout, the second finds another resolution beside it and
// ignores it, and the third applies a layout again because the second one's end stored the current
// resolution.
TEST_F(MainWindowTest, AChangedScreenResolutionIgnoresTheStoredLayoutOnce)
{
    start();
    ASSERT_TRUE(stop());
    // The configuration is opened by hand between two runs and closed again before the next start,
    // which has to read the changed value.
    OpenAppConfig();
    gAppConfig->Write("UI/ScreenPPI", 12345L);
    CloseAppConfig();
    start();
    EXPECT_FALSE(MainWindowProbe::savedLayoutApplied(*frame));
    ASSERT_TRUE(stop());
    start();
    EXPECT_TRUE(MainWindowProbe::savedLayoutApplied(*frame));
    EXPECT_TRUE(stop());
}

// The stored texts range from one that is no layout at all, through a dock size far wider than a
// display, to one that names a single pane. For each, the window has to fall back to its own
// arrangement.
TEST_F(MainWindowTest, AnUnusableStoredLayoutLeavesFourUsablePanes)
{
    const char* layouts[] = {
        "garbage",
        "layout2|name=Layers;state=2046;dir=2|name=Canvas;dir=5|name=ToolBar;dir=4|name=ControlBar;dir=1|",
        "layout2|name=ControlBar;dir=1|name=ToolBar;dir=4|name=Canvas;dir=5|name=Layers;dir=2|"
        "dock_size(2,1,0)=90000|",
        "layout2|name=Canvas;dir=5|",
    };
    for (const char* layout : layouts) {
        SCOPED_TRACE(layout);
        // The layout is written anew for each case, since the end of the previous run may have
        // stored a good one.
        OpenAppConfig();
        gAppConfig->Write("UI/perspective", wxString(layout));
        CloseAppConfig();
        start();
        EXPECT_FALSE(MainWindowProbe::savedLayoutApplied(*frame));
        for (const char* name : kMainWindowPanes) {
            const wxAuiPaneInfo& pane = MainWindowProbe::auiManager(*frame).GetPane(name);
            // A pane can be marked as shown and still be invisible, so the flag, the window on the
            // screen and, below, a width above zero are checked separately.
            EXPECT_TRUE(pane.IsShown() && pane.window->IsShownOnScreen()) << name;
            EXPECT_GT(pane.window->GetSize().x, 0) << name;
        }
        // A huge dock size would squeeze the canvas without hiding it; comparing it with the
        // element list catches that.
        EXPECT_GT(MainWindowProbe::canvas(*frame).GetClientSize().x, MainWindowProbe::elementList(*frame).GetSize().x);
        ASSERT_TRUE(stop());
    }
}

TEST_F(MainWindowTest, ALeftOverUpdaterIsRemovedAtStart)
{
    const wxString updater = qbUserDataFolder() + "/update.exe";
    // No start has run in this home yet, so the folder has to be made before the file can be put
    // there.
    std::filesystem::create_directories(std::string(qbUserDataFolder().fn_str()));
    writeFile(updater, "MZ");
    start();
    EXPECT_FALSE(wxFileExists(updater));
    EXPECT_TRUE(wxDirExists(gsColorPalettesDir));
    EXPECT_TRUE(qbIconsFolder().EndsWith("/Trellisform Icons/"));
    EXPECT_TRUE(stop());
}

// The last case shows that a mode which is neither light nor dark leaves the colours as they were:
// dark is set first, and the dark values are expected afterwards.
TEST_F(MainWindowTest, InterfaceColoursFollowTheAppearance)
{
    struct Case {
        const char* name;
        int requested;  // stored; 3 is set after the start-up, as no stored value can give it
        wxColour background, caption, text, sash;
    };
    const Case cases[] = {
        {"light", 1, {246, 241, 247}, {70, 65, 72}, {50, 50, 50}, {197, 195, 198}},
        {"dark", 2, {55, 55, 55}, {200, 200, 200}, {230, 230, 230}, {90, 90, 90}},
        {"unknown, after dark", 3, {55, 55, 55}, {200, 200, 200}, {230, 230, 230}, {90, 90, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeConfig(c.requested == 3 ? ""
                                     : "[Options]\nInterfaceColorRequestedMode=" + std::to_string(c.requested) + "\n");
        // The callback runs after the start-up has read the configuration and before the window is
        // built, so the window is created with the odd mode already in place.
        start(fixturePath("red-square.svg"), [&] {
            if (c.requested == 3) {
                setInterfaceColors(InterfaceColorMode::dark);
                gInterfaceColorMode = InterfaceColorMode(3);
            }
        });
        EXPECT_EQ(gAppBackgroundColor, c.background);
        EXPECT_EQ(gPaneCaptionTextColor, c.caption);
        EXPECT_EQ(gAppTextColor, c.text);
        EXPECT_EQ(gSashColor, c.sash);
        // The docking art keeps colours of its own, so correct globals alone do not prove that the
        // panes are drawn with them.
        wxAuiDockArt* art = MainWindowProbe::auiManager(*frame).GetArtProvider();
        EXPECT_EQ(art->GetColour(wxAUI_DOCKART_SASH_COLOUR), c.sash);
        EXPECT_EQ(art->GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR), c.background);
        EXPECT_EQ(art->GetColour(wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR), c.caption);
        if (c.requested == 2)
            grabFromDisplay(frame, "main_window_dark");
        ASSERT_TRUE(stop());
        // The colours are globals of the test process and outlive the program's end; without this
        // the next case would begin with the previous one's colours.
        setInterfaceColors(InterfaceColorMode::light);
        gInterfaceColorMode = InterfaceColorMode::light;
    }
}

TEST_F(MainWindowTest, FrenchTranslatesTheLayersPaneAndNumbersKeepTheirPoint)
{
    const wxLanguageInfo* french = wxLocale::FindLanguageInfo("fr");
    ASSERT_NE(french, nullptr);
    // The language is stored as the toolkit's number, looked up from "fr" so that the test does
    // not depend on a fixed value.
    writeConfig("[Options]\nApplicationLanguage=" + std::to_string(french->Language) + "\n");
    start();
    EXPECT_EQ(MainWindowProbe::auiManager(*frame).GetPane(kPaneLayers).caption, "Calques");
    // The language's locale would give a decimal comma; the start-up sets the C one after it.
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_TRUE(stop());
}

// The relative luminance of a pixel, as contrast ratios count it.
double luminance(unsigned char r, unsigned char g, unsigned char b)
{
    // Converts a stored channel value to linear light, from 0 for 0 to 1 for 255. The weights
    // below add up to 1, so a grey has the luminance of its single channel value: 50 gives about
    // 0.032.
    const auto channel = [](unsigned char value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

// The order of the arguments does not matter, so light text on dark and dark on light are measured
// alike. Equal luminances give 1, black and white 1.05 / 0.05 = 21.
double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The "Layers" caption stands out from its background at least 4.5 to 1, light and dark, in
// its colour and font and as the display shows it.
TEST_F(MainWindowTest, TheLayersCaptionIsReadableInLightAndDark)
{
    for (const char* name : {"light", "dark"}) {
        SCOPED_TRACE(name);
        const bool dark = std::string(name) == "dark";
        writeConfig(dark ? "[Options]\nInterfaceColorRequestedMode=2\n" : "");
        start();
        settle(200);
        // As decided: a caption font of full weight, in a colour 4.5 to 1 from its background.
        wxAuiDockArt* art = MainWindowProbe::auiManager(*frame).GetArtProvider();
        EXPECT_GE(art->GetFont(wxAUI_DOCKART_CAPTION_FONT).GetNumericWeight(), int(wxFONTWEIGHT_NORMAL));
        // The picture below shows the caption in just one state, so the colours of both the active
        // and the inactive caption are checked here.
        for (const int which : {wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR}) {
            const wxColour text = art->GetColour(which);
            const wxColour behind = art->GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR);
            EXPECT_GE(contrast(luminance(text.Red(), text.Green(), text.Blue()),
                               luminance(behind.Red(), behind.Green(), behind.Blue())),
                      4.5);
        }
        // As drawn.
        const wxWindow* list = &MainWindowProbe::elementList(*frame);
        const wxImage whole = grabFromDisplay(frame, std::string("main_window_layers_caption_") + name);
        ASSERT_TRUE(whole.IsOk());
        // The caption lies between the list's top and the style bar, across the list's width.
        const wxPoint listTop = list->GetScreenPosition() - frame->GetScreenPosition();
        const int height = MainWindowProbe::auiManager(*frame).GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
        // Both positions are screen coordinates, so their difference is the place inside the
        // frame's picture; the caption ends where the list begins.
        const wxRect caption(listTop.x, listTop.y - height, list->GetSize().x, height);
        // A part that reaches beyond the picture cannot be cut out, so the rectangle is clipped to
        // it first.
        const wxImage picture = whole.GetSubImage(caption.Intersect(wxRect(whole.GetSize())));
        ASSERT_TRUE(picture.IsOk());
        writeTestPicture(picture, std::string("layers_caption_") + name);
        // The background is the caption's most common colour; the text's pixels are those
        // that differ from it visibly. A thin or pale text has few pixels of full strength:
        // a fifth of the text's pixels must stand out 4.5 to 1.
        const unsigned char* rgb = picture.GetData();
        const int count = picture.GetWidth() * picture.GetHeight();
        // Each pixel becomes one number with red in the high bits, so equal colours share a key:
        // (246, 241, 247) is stored as 0xF6F1F7 and is taken apart again below.
        std::map<long, int> colours;
        for (int i = 0; i < count; ++i)
            ++colours[(long(rgb[3 * i]) << 16) | (long(rgb[3 * i + 1]) << 8) | rgb[3 * i + 2]];
        const long common = std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->first;
        const double background = luminance((common >> 16) & 255, (common >> 8) & 255, common & 255);
        int textPixels = 0, strongPixels = 0;
        for (int i = 0; i < count; ++i) {
            const double ratio = contrast(background, luminance(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]));
            // A strong pixel counts as a text pixel too, so the strong ones are a part of the
            // total they are compared with.
            textPixels += ratio >= 1.5;
            strongPixels += ratio >= 4.5;
        }
        // Without this floor a caption with no text would pass the next check, as 0 is at least 0.
        ASSERT_GT(textPixels, 20);
        // Multiplying avoids the rounding of a division: 300 text pixels need at least 60 strong
        // ones.
        EXPECT_GE(strongPixels * 5, textPixels) << strongPixels << " of " << textPixels;
        ASSERT_TRUE(stop());
        setInterfaceColors(InterfaceColorMode::light);
        gInterfaceColorMode = InterfaceColorMode::light;
    }
}

// The bar is read back as pixels, because the text colour it was given would not show what is
// really painted.
TEST_F(MainWindowTest, TheStatusBarPaintsItsTextsInTheInterfaceColour)
{
    for (const char* name : {"light", "dark"}) {
        SCOPED_TRACE(name);
        const bool dark = std::string(name) == "dark";
        writeConfig(dark ? "[Options]\nInterfaceColorRequestedMode=2\n" : "");
        start();
        wxStatusBar* status = frame->GetStatusBar();
        const char* texts[] = {"Ready", "W 32 H 32", "100%"};
        // Just the first three fields take text; the style bar's controls occupy the others.
        for (int field = 0; field < 3; ++field)
            status->SetStatusText(texts[field], field);
        status->Refresh();
        status->Update();
        settle(100);
        const wxImage pixels = readClientPixels(status);
        writeTestPicture(pixels, std::string("main_window_status_bar_") + name);
        for (int field = 0; field < 3; ++field) {
            SCOPED_TRACE(field);
            wxRect rect;
            ASSERT_TRUE(status->GetFieldRect(field, rect));
            // The edges start at the largest value, so a field without any text pixel fails the
            // upper limit on `left` as well as the count.
            int left = INT32_MAX, top = INT32_MAX, exact = 0;
            for (int y = rect.y; y < rect.GetBottom() && y < pixels.GetHeight(); ++y)
                for (int x = rect.x; x < rect.GetRight() && x < pixels.GetWidth(); ++x)
                    if (nearColour(pixels, x, y, gAppTextColor, 60)) {
                        // The wide tolerance of 60 lets the softened edges of the letters count
                        // for the text's position, while `exact` needs at least one pixel in the
                        // pure colour.
                        left = std::min(left, x);
                        top = std::min(top, y);
                        exact += nearColour(pixels, x, y, gAppTextColor, 0);
                    }
            EXPECT_GT(exact, 0) << "no pixel in the text colour";
            // Together with the last check this holds the text's left edge between 2 and 7 pixels
            // inside the field: not stuck to the border, yet still at the left.
            EXPECT_GE(left, rect.x + 2);
            EXPECT_GE(top, rect.y + 2);
            EXPECT_LT(left, rect.x + 8);
        }
        ASSERT_TRUE(stop());
    }
}
