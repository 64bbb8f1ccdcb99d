/*
 * Checks the colours and shapes the interface's art providers draw, and the colour globals they
 * are compared with. Most tests draw straight into a bitmap filled with a marker colour, so that
 * painted and unpainted pixels can be told apart. Two others build a real docking layout and a
 * real tool bar and read the pixels back from the window. ThemeFor comes first in the
 * theme-dependent tests, because the expected colours are read from globals that follow the
 * interface mode.
 */
#include <gtest/gtest.h>

#include "Globals.h"
#include "InterfaceColors.h"
#include "QuorbelArtProviders.h"
#include "UtilsAppearance.h"
#include "event_pump.h"
#include "image_pixels.h"
#include "interface_mode.h"
#include "theme_for.h"
#include "window_picture.h"

#include <wx/aui/aui.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using FramePtr = std::unique_ptr<wxFrame, void (*)(wxFrame*)>;

// The size is that of the client area, so pixel positions inside it do not depend on the title bar
// or borders. Destroy() is the deleter because a top-level window may still have events pending.
FramePtr newFrame(const wxSize& client)
{
    FramePtr frame(new wxFrame(nullptr, wxID_ANY, "art"), [](wxFrame* f) { f->Destroy(); });
    frame->SetClientSize(client);
    return frame;
}

Rgba rgba(const wxColour& c)
{
    return {c.Red(), c.Green(), c.Blue(), 255};
}

// The art with its protected colour in reach.
class ProbedToolBarArt : public QuorbelToolBarArtProvider {
public:
    // The expected background of a hovered and checked drop-down is derived from this colour,
    // which the base class keeps protected.
    wxColour highlight() const { return m_highlightColour; }
};

// Marks pixels nobody painted. The checks work only while this colour differs from the ones the
// art draws with.
const wxColour kUntouched(0, 200, 200);

// What `draw` leaves on a `size` picture that starts in kUntouched.
wxImage drawnOn(const wxSize& size, const std::function<void(wxDC&)>& draw)
{
    // With 24 bits the bitmap has no alpha channel, so the comparison is about colour alone.
    wxBitmap target(size, 24);
    wxMemoryDC dc(target);
    dc.SetBackground(wxBrush(kUntouched));
    dc.Clear();
    draw(dc);
    // The bitmap is released from the DC before it is converted, so that the finished drawing is
    // what gets read.
    dc.SelectObject(wxNullBitmap);
    return target.ConvertToImage();
}

// What the art draws for one item in a `size` rectangle at the origin, over kUntouched.
wxImage drawItem(ProbedToolBarArt& art, wxWindow* window, const wxAuiToolBarItem& item, bool dropDown,
                 const wxSize& size = wxSize(80, 60))
{
    return drawnOn(size, [&](wxDC& dc) {
        if (dropDown)
            art.DrawDropDownButton(dc, window, item, wxRect(wxPoint(0, 0), size));
        else
            art.DrawButton(dc, window, item, wxRect(wxPoint(0, 0), size));
    });
}

// With the defaults the item has neither label nor icon, so nothing but its background can be
// drawn.
wxAuiToolBarItem itemWith(int state, const wxString& label = wxString(), const wxBitmapBundle& icon = {})
{
    wxAuiToolBarItem item;
    item.SetKind(wxITEM_NORMAL);
    item.SetState(state);
    item.SetLabel(label);
    item.SetBitmap(icon);
    // A bare item is sticky (drawn as hovered) until a tool bar adds it; tools start plain.
    item.SetSticky(false);
    return item;
}

wxBitmapBundle solidIcon(const wxColour& colour)
{
    wxImage image(16, 16);
    image.SetRGB(wxRect(0, 0, 16, 16), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmapBundle(wxBitmap(image));
}

// Columns that hold anything but kUntouched in rows [top, image height): first and last, or
// nothing.
std::optional<std::pair<int, int>> inkColumns(const wxImage& image, int top)
{
    // The span begins at the first painted pixel and widens in both directions as later rows are
    // scanned: ink in columns 12 to 30 of one row and 8 to 20 of another gives (8, 30). Faint edge
    // pixels of smoothed text count as ink as well.
    std::optional<std::pair<int, int>> span;
    for (int y = top; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (rgbaAt(image, x, y) == rgba(kUntouched))
                continue;
            if (!span)
                span = std::make_pair(x, x);
            span->first = std::min(span->first, x);
            span->second = std::max(span->second, x);
        }
    }
    return span;
}

// The match is exact, so blended edge pixels of smoothed text do not count; at least one pixel
// must have the full colour.
bool holdsColour(const wxImage& image, const wxColour& colour, int top)
{
    for (int y = top; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (rgbaAt(image, x, y) == rgba(colour))
                return true;
    return false;
}

// The pixels of a row (vertical sash) or a column (horizontal one) across the sash at
// `position`.
void expectSashAcross(const wxImage& image, bool vertical, int position, int along)
{
    // A sash is 6 pixels thick: the first and last are margin and the four between are the bar. At
    // position 100 that means pane colour at 100 and 105, sash colour from 101 to 104.
    for (int offset = 0; offset < 6; ++offset) {
        const int x = vertical ? position + offset : along;
        const int y = vertical ? along : position + offset;
        const wxColour& expected = (offset == 0 || offset == 5) ? gPaneBackgroundColor : gSashColor;
        EXPECT_EQ(rgbaAt(image, x, y), rgba(expected)) << "offset " << offset;
    }
}

}  // namespace

TEST(QuorbelDockArt, SashIsABarWithAPaneColouredMargin)
{
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        // The second argument is the system appearance, here kept in step with the interface mode.
        ThemeFor theme(mode, mode == InterfaceColorMode::dark);
        QuorbelDockArtProvider art;
        const wxImage drawn = drawnOn(wxSize(200, 200), [&](wxDC& dc) {
            // The two sashes do not overlap, and each is sampled 40 pixels along its length, well
            // away from the other.
            art.DrawSash(dc, nullptr, wxVERTICAL, wxRect(100, 0, 6, 200));
            art.DrawSash(dc, nullptr, wxHORIZONTAL, wxRect(0, 150, 90, 6));
        });
        SCOPED_TRACE(testing::PrintToString(mode));
        expectSashAcross(drawn, true, 100, 40);
        expectSashAcross(drawn, false, 150, 40);
    }
}

TEST(QuorbelDockArt, SashesOfARealDockingLayout)
{
    struct Layout {
        const char* name;
        bool vertical;
        wxAuiPaneInfo docked;
    };
    const Layout layouts[] = {{"left pane", true, wxAuiPaneInfo().Left().BestSize(100, -1).MinSize(100, -1)},
                              {"top pane", false, wxAuiPaneInfo().Top().BestSize(-1, 100).MinSize(-1, 100)}};
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        for (const Layout& layout : layouts) {
            SCOPED_TRACE(std::string(layout.name) + (mode == InterfaceColorMode::dark ? " dark" : " light"));
            ThemeFor theme(mode, mode == InterfaceColorMode::dark);
            FramePtr frame = newFrame(wxSize(400, 300));
            wxAuiManager manager(frame.get());
            // The manager takes ownership of the art provider. The sash size is set afterwards
            // because it is stored in the provider, and a new one would not carry it over.
            manager.SetArtProvider(new QuorbelDockArtProvider);
            manager.GetArtProvider()->SetMetric(wxAUI_DOCKART_SASH_SIZE, 6);
            wxPanel* docked = new wxPanel(frame.get());
            docked->SetBackgroundColour(*wxBLUE);
            wxPanel* centre = new wxPanel(frame.get());
            centre->SetBackgroundColour(*wxGREEN);
            wxAuiPaneInfo info = layout.docked;
            // Without caption, border and gripper the coloured panel reaches right up to the sash,
            // so the neighbouring pixels can be checked exactly.
            manager.AddPane(docked, info.CaptionVisible(false).PaneBorder(false).Gripper(false));
            manager.AddPane(centre, wxAuiPaneInfo().Centre().CaptionVisible(false).PaneBorder(false));
            manager.Update();
            frame->Show();
            // Layout and first painting need the event loop; the refresh after it makes sure the
            // picture shows the settled layout.
            pumpEventsFor(100);
            frame->Refresh();
            frame->Update();
            pumpEventsFor(50);

            const wxImage shown = readClientPixels(frame.get());
            writeTestPicture(shown, std::string("dock_sash_") + (layout.vertical ? "vertical" : "horizontal") +
                                        (mode == InterfaceColorMode::dark ? "_dark" : "_light"));
            // The docked pane is 100 pixels deep and fills 0 to 99, the sash takes 100 to 105 and
            // the centre pane starts at 106. Checking 99 and 106 as well proves that the sash is
            // neither shifted nor wider than its metric.
            EXPECT_EQ(rgbaAt(shown, layout.vertical ? 99 : 200, layout.vertical ? 150 : 99), rgba(*wxBLUE));
            expectSashAcross(shown, layout.vertical, 100, layout.vertical ? 150 : 200);
            EXPECT_EQ(rgbaAt(shown, layout.vertical ? 106 : 200, layout.vertical ? 150 : 106), rgba(*wxGREEN));
            // The manager has to let go of the frame before the frame is destroyed.
            manager.UnInit();
        }
    }
}

TEST(QuorbelToolBarArt, StateBackgroundsOfBothThemes)
{
    // Lightness of gPaneDarkerBackgroundColor per state, tool then drop-down, light then dark;
    // 0 marks a colour of its own, -1 no background.
    struct Row {
        const char* name;
        int state;
        bool sticky;
        int tool[2];
        int dropDown[2];
    };
    // The third marker, -2, stands for a shade of the art's highlight colour. All markers are zero
    // or negative, so they cannot be mistaken for a real lightness.
    const int kFixed = 0, kNone = -1, kHighlight = -2;
    // ChangeLightness keeps a colour at 100, darkens below it and lightens above it. The rows also
    // fix which state wins: disabled suppresses the background even when pressed, pressed comes
    // before checked on a drop-down, and a sticky item looks like a hovered one.
    const Row rows[] = {
        {"pressed", wxAUI_BUTTON_STATE_PRESSED, false, {70, 120}, {90, 110}},
        {"pressed and checked", wxAUI_BUTTON_STATE_PRESSED | wxAUI_BUTTON_STATE_CHECKED, false, {60, 120}, {90, 110}},
        {"hover", wxAUI_BUTTON_STATE_HOVER, false, {80, 90}, {100, 100}},
        {"sticky", 0, true, {80, 90}, {100, 100}},
        {"hover and checked",
         wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_CHECKED,
         false,
         {70, 130},
         {kHighlight, kHighlight}},
        {"checked", wxAUI_BUTTON_STATE_CHECKED, false, {kFixed, kFixed}, {95, 105}},
        {"disabled and pressed",
         wxAUI_BUTTON_STATE_DISABLED | wxAUI_BUTTON_STATE_PRESSED,
         false,
         {kNone, kNone},
         {kNone, kNone}},
        {"no state", 0, false, {kNone, kNone}, {kNone, kNone}},
    };
    // The frame is never shown; it only serves as the window argument of the drawing calls.
    FramePtr frame = newFrame(wxSize(100, 100));
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        const bool dark = mode == InterfaceColorMode::dark;
        ThemeFor theme(mode, dark);
        ProbedToolBarArt art;
        for (const Row& row : rows) {
            for (const bool dropDown : {false, true}) {
                SCOPED_TRACE(std::string(row.name) + (dropDown ? " drop-down" : " tool") + (dark ? " dark" : " light"));
                // itemWith clears the sticky flag, so the row's own setting has to be applied
                // after it.
                wxAuiToolBarItem item = itemWith(row.state);
                item.SetSticky(row.sticky);
                const wxImage drawn = drawItem(art, frame.get(), item, dropDown);
                // For "hover and checked" on a tool in the dark theme this picks tool[1], which is
                // 130.
                const int lightness = (dropDown ? row.dropDown : row.tool)[dark ? 1 : 0];
                // Stays the expected colour for kNone, where the art must leave the picture alone.
                wxColour expected = kUntouched;
                if (lightness == kFixed)
                    expected = dark ? wxColour(100, 60, 120) : wxColour(230, 210, 250);
                else if (lightness == kHighlight)
                    expected = art.highlight().ChangeLightness(dark ? 50 : 180);
                else if (lightness != kNone)
                    expected = gPaneDarkerBackgroundColor.ChangeLightness(lightness);
                // The centre of the 80 by 60 item; with no label or icon the background is visible
                // there.
                EXPECT_EQ(rgbaAt(drawn, 40, 30), rgba(expected));
            }
        }
    }
}

TEST(QuorbelToolBarArt, DarkInterfaceOnALightSystem)
{
    // The drop-down buttons follow the system appearance, the tool buttons the interface.
    ThemeFor theme(InterfaceColorMode::dark, false);
    ProbedToolBarArt art;
    FramePtr frame = newFrame(wxSize(100, 100));
    const wxAuiToolBarItem pressed = itemWith(wxAUI_BUTTON_STATE_PRESSED);
    // The darker pane colour is (50, 50, 50) in both checks because the interface is dark. The
    // drop-down still uses 90, its light-system lightness, while the tool uses 120, the
    // dark-interface one.
    EXPECT_EQ(rgbaAt(drawItem(art, frame.get(), pressed, true), 40, 30),
              rgba(wxColour(50, 50, 50).ChangeLightness(90)));
    EXPECT_EQ(rgbaAt(drawItem(art, frame.get(), pressed, false), 40, 30),
              rgba(wxColour(50, 50, 50).ChangeLightness(120)));
}

TEST(QuorbelToolBarArt, LabelsInTheirColours)
{
    ThemeFor theme(InterfaceColorMode::light, false);
    ProbedToolBarArt art;
    art.SetFlags(wxAUI_TB_TEXT);
    art.SetTextOrientation(wxAUI_TBTOOL_TEXT_BOTTOM);
    // Large bold strokes leave pixels in the pure text colour, which holdsColour needs.
    art.SetFont(wxFont(wxFontInfo(22).Bold()));
    FramePtr frame = newFrame(wxSize(100, 100));
    const wxSize size(160, 110);
    // Label rows only: the icon and the chevron sit above them.
    const int labelTop = 70;
    const wxColour red(255, 50, 50);
    const wxBitmapBundle icon = solidIcon(*wxBLUE);

    // A disabled, pressed button: no background, a grey label.
    const wxImage disabled = drawItem(
        art, frame.get(), itemWith(wxAUI_BUTTON_STATE_DISABLED | wxAUI_BUTTON_STATE_PRESSED, "Word"), false, size);
    writeTestPicture(disabled, "toolbar_label_disabled");
    // A corner pixel away from the label: still unpainted, so the disabled state wins over the
    // pressed one.
    EXPECT_EQ(rgbaAt(disabled, 5, 5), rgba(kUntouched));
    EXPECT_TRUE(holdsColour(disabled, wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT), labelTop));

    // "!Word": the word alone in red on a tool, the whole label in red on a drop-down.
    for (const bool dropDown : {false, true}) {
        SCOPED_TRACE(dropDown ? "drop-down" : "tool");
        // The two items differ only in the leading "!", so any difference in ink comes from how
        // that character is treated. Both have an icon, because a drop-down draws no label without
        // one.
        const wxImage warning = drawItem(art, frame.get(), itemWith(0, "!Word", icon), dropDown, size);
        const wxImage plain = drawItem(art, frame.get(), itemWith(0, "Word", icon), dropDown, size);
        writeTestPicture(warning, dropDown ? "toolbar_label_warning_dropdown" : "toolbar_label_warning_tool");
        EXPECT_TRUE(holdsColour(warning, red, labelTop));
        EXPECT_FALSE(holdsColour(plain, red, labelTop));
        const auto warningInk = inkColumns(warning, labelTop);
        const auto plainInk = inkColumns(plain, labelTop);
        ASSERT_TRUE(warningInk && plainInk);
        // The distance between the outermost ink columns, which does not depend on where the label
        // is centred.
        const int warningWidth = warningInk->second - warningInk->first;
        const int plainWidth = plainInk->second - plainInk->first;
        // A drop-down draws the "!" as part of the label and gets wider by more than 2 pixels; a
        // tool leaves it out, so its label is as wide as the plain one.
        if (dropDown)
            EXPECT_GT(warningWidth, plainWidth + 2);
        else
            EXPECT_EQ(warningWidth, plainWidth);
    }

    // A drop-down without an icon: its background only, no chevron, no label.
    const wxImage bare = drawItem(art, frame.get(), itemWith(wxAUI_BUTTON_STATE_PRESSED, "Word"), true, size);
    const Rgba background = rgba(gPaneDarkerBackgroundColor.ChangeLightness(90));
    // The outer 6 pixels are not compared, so an outline does not count as content.
    for (int y = 6; y < size.y - 6; ++y)
        for (int x = 6; x < size.x - 6; ++x)
            if (rgbaAt(bare, x, y) != background) {
                // The first stray pixel is enough; going on could report thousands.
                ADD_FAILURE() << "drawn at (" << x << ", " << y << "): " << rgbaAt(bare, x, y);
                return;
            }
}

TEST(QuorbelToolBarArt, HoverAndPressInARealToolBar)
{
    ThemeFor theme(InterfaceColorMode::light, false);
    FramePtr frame = newFrame(wxSize(300, 120));
    frame->SetPosition(wxPoint(40, 40));
    wxAuiToolBar* bar = new wxAuiToolBar(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(300, 60),
                                         wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_PLAIN_BACKGROUND);
    // The tool bar owns the art provider it is given.
    bar->SetArtProvider(new QuorbelToolBarArtProvider);
    // A transparent icon, so that the button's centre shows its background.
    wxImage clear(24, 24);
    // The alpha channel is added by hand and set to zero throughout, which makes the icon
    // invisible while it still takes up space.
    clear.InitAlpha();
    memset(clear.GetAlpha(), 0, 24 * 24);
    // Above wxID_HIGHEST, so the id does not clash with the toolkit's own ones.
    const int toolId = wxID_HIGHEST + 42;
    bar->AddTool(toolId, wxString(), wxBitmapBundle(wxBitmap(clear)));
    // Realize lays out the tools; without it they have no rectangle to aim at.
    bar->Realize();
    bar->SetSize(0, 0, 300, 60);
    frame->Show();
    // The simulated pointer acts on whatever window is on top at that spot, so the frame must be
    // shown and raised first.
    frame->Raise();
    pumpEventsFor(150);

    const wxRect tool = bar->GetToolRect(toolId);
    ASSERT_FALSE(tool.IsEmpty());
    const wxPoint centre(tool.x + tool.width / 2, tool.y + tool.height / 2);
    const wxImage idle = readClientPixels(bar);
    // Without hover the button's centre has the same colour as the empty stretch of the bar at x =
    // 280.
    EXPECT_EQ(rgbaAt(idle, centre.x, centre.y), rgba(gAppBackgroundColor));
    EXPECT_EQ(rgbaAt(idle, 280, 30), rgba(gAppBackgroundColor));

    wxUIActionSimulator pointer;
    // The simulator works in screen coordinates. The pause after each action lets the tool bar
    // receive the event and repaint.
    ASSERT_TRUE(pointer.MouseMove(bar->ClientToScreen(centre)));
    pumpEventsFor(150);
    const wxImage hover = readClientPixels(bar);
    writeTestPicture(hover, "toolbar_hover");
    EXPECT_EQ(rgbaAt(hover, centre.x, centre.y), rgba(gPaneDarkerBackgroundColor.ChangeLightness(80)));

    // The pointer has not moved since the hover check, so the press lands on the same tool, and
    // its background goes from lightness 80 to 70.
    ASSERT_TRUE(pointer.MouseDown());
    pumpEventsFor(150);
    const wxImage pressed = readClientPixels(bar);
    writeTestPicture(pressed, "toolbar_pressed");
    EXPECT_EQ(rgbaAt(pressed, centre.x, centre.y), rgba(gPaneDarkerBackgroundColor.ChangeLightness(70)));
    // Releases the button and moves the pointer off the bar, as it is the real pointer and its
    // state would carry over into later tests.
    ASSERT_TRUE(pointer.MouseUp());
    ASSERT_TRUE(pointer.MouseMove(frame->ClientToScreen(wxPoint(290, 110))));
    pumpEventsFor(50);
}

TEST(QuorbelToolBarArt, PlainBackgroundInTheAppColour)
{
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        ThemeFor theme(mode, mode == InterfaceColorMode::dark);
        QuorbelToolBarArtProvider art;
        const wxImage drawn =
            drawnOn(wxSize(40, 20), [&](wxDC& dc) { art.DrawPlainBackground(dc, nullptr, wxRect(0, 0, 40, 20)); });
        // Two opposite corners, (0, 0) and (39, 19), show that the fill covers the whole 40 by 20
        // rectangle.
        EXPECT_EQ(rgbaAt(drawn, 0, 0), rgba(gAppBackgroundColor)) << testing::PrintToString(mode);
        EXPECT_EQ(rgbaAt(drawn, 39, 19), rgba(gAppBackgroundColor)) << testing::PrintToString(mode);
    }
}

TEST(QuorbelArtProvider, StockArtStaysTheToolkits)
{
    const wxArtID ids[] = {wxART_FILE_OPEN, wxART_ERROR, wxART_GO_FORWARD};
    // The sizes are taken before the provider is added, as the reference for what the toolkit
    // delivers by itself.
    std::vector<wxSize> before;
    for (const wxArtID& id : ids)
        before.push_back(wxArtProvider::GetBitmapBundle(id, wxART_TOOLBAR).GetDefaultSize());
    QuorbelArtProvider* ours = new QuorbelArtProvider;
    // A pushed provider is asked before those already there, so the lookups below reach it first
    // and have to fall through to the toolkit's art.
    wxArtProvider::Push(ours);
    for (size_t i = 0; i < std::size(ids); ++i) {
        SCOPED_TRACE(std::string(ids[i].utf8_str()));
        const wxBitmapBundle art = wxArtProvider::GetBitmapBundle(ids[i], wxART_TOOLBAR);
        EXPECT_TRUE(art.IsOk());
        EXPECT_EQ(art.GetDefaultSize(), before[i]);
    }
    // Delete removes the provider from the list and frees it, so `ours` must not be used
    // afterwards and later tests see the usual list.
    EXPECT_TRUE(wxArtProvider::Delete(ours));
}

TEST(InterfaceColors, LightAndDarkValues)
{
    // The members are in the order in which the loop below compares them with the globals.
    struct Colours {
        wxColour app, pane, darker, sash, text, caption;
    };
    const Colours light{{246, 241, 247}, {241, 236, 242}, {231, 226, 232}, {197, 195, 198}, {50, 50, 50}, {70, 65, 72}};
    const Colours dark{{55, 55, 55}, {40, 40, 40}, {50, 50, 50}, {90, 90, 90}, {230, 230, 230}, {200, 200, 200}};
    struct Case {
        InterfaceColorMode previousMode;  // the colours set before
        InterfaceColorMode mode;
        Colours expected;
    };
    using Mode = InterfaceColorMode;
    const Case cases[] = {
        {Mode::dark, Mode::system, light},
        {Mode::dark, Mode::light, light},
        {Mode::light, Mode::dark, dark},
        // A mode the program does not know keeps the colours it finds, light or dark.
        {Mode::light, Mode(3), light},
        {Mode::dark, Mode(3), dark},
        {Mode::light, Mode(-1), light},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.previousMode) + " then " + testing::PrintToString(c.mode));
        // The colours are globals, so each case first sets a known starting point. Without it,
        // what an unknown mode "keeps" would depend on the case before. The other rows start from
        // the opposite colours, so a call that did nothing would be noticed.
        setInterfaceColors(c.previousMode);
        setInterfaceColors(c.mode);
        EXPECT_EQ(gAppBackgroundColor, c.expected.app);
        EXPECT_EQ(gPaneBackgroundColor, c.expected.pane);
        EXPECT_EQ(gPaneDarkerBackgroundColor, c.expected.darker);
        EXPECT_EQ(gSashColor, c.expected.sash);
        EXPECT_EQ(gAppTextColor, c.expected.text);
        EXPECT_EQ(gPaneCaptionTextColor, c.expected.caption);
    }
    // The loop leaves its last colours in the globals; this puts the light ones back for whatever
    // runs next.
    setInterfaceColors(InterfaceColorMode::light);
}
