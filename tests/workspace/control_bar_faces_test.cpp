// The style bar's face buttons as the display shows them: each face (fill, stroke, line cap,
// line join) whole inside its button, found pixel for pixel in a grab of the screen, in light
// and dark and at the display's scale (the ctest run "control_bar_faces_scale_2" repeats these
// tests with GDK_SCALE=2); the bar wrapped into rows in narrow windows, every control on
// screen; and each number field's text area as wide as the widest value it can show.
#include <gtest/gtest.h>

#include "ControlBar.h"
#include "ControlBarIcons.h"
#include "Globals.h"
#include "InterfaceColors.h"
#include "MainWindowLayout.h"
#include "UtilsColorBitmaps.h"
#include "UtilsDarkIcons.h"
#include "UtilsDropDownBitmaps.h"
#include "UtilsFieldText.h"
#include "UtilsInterface.h"
#include "interface_mode.h"
#include "style_defaults.h"
#include "workspace_frame.h"

#include <wx/aui/auibar.h>
#include <wx/bmpbuttn.h>
#include <wx/display.h>
#include <wx/spinctrl.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Whether every opaque pixel of `face` appears, within a small tolerance, somewhere inside
// `grab` at one offset: the whole face is on screen, none of it cut by the button's frame.
bool containsWholeFace(const wxImage& grab, const wxImage& face)
{
    if (!grab.IsOk() || !face.IsOk() || face.GetWidth() > grab.GetWidth() || face.GetHeight() > grab.GetHeight())
        return false;
    const auto close = [](int a, int b) { return std::abs(a - b) <= 40; };
    int solid = 0;
    for (int y = 0; y < face.GetHeight(); ++y)
        for (int x = 0; x < face.GetWidth(); ++x)
            solid += !face.HasAlpha() || face.GetAlpha(x, y) == 255;
    if (solid == 0)
        return false;
    for (int dy = 0; dy + face.GetHeight() <= grab.GetHeight(); ++dy) {
        for (int dx = 0; dx + face.GetWidth() <= grab.GetWidth(); ++dx) {
            int matched = 0;
            for (int y = 0; y < face.GetHeight(); ++y)
                for (int x = 0; x < face.GetWidth(); ++x)
                    if ((!face.HasAlpha() || face.GetAlpha(x, y) == 255) &&
                        close(grab.GetRed(dx + x, dy + y), face.GetRed(x, y)) &&
                        close(grab.GetGreen(dx + x, dy + y), face.GetGreen(x, y)) &&
                        close(grab.GetBlue(dx + x, dy + y), face.GetBlue(x, y)))
                        ++matched;
            // A few edge pixels may blend with the button's shading.
            if (matched * 100 >= solid * 97)
                return true;
        }
    }
    return false;
}

// A cap or join glyph as the bar draws its button face, for the appearance in force.
wxBitmapBundle styleFace(const wxString& icon)
{
    wxString svg = icon;
    colorizeSvgIconsDarkMode(svg);
    return CreateBitmapBundleFromSvgResourceDropDown(svg, 32, 18);
}

void checkFaces(InterfaceColorMode mode, const std::string& name)
{
    StyleDefaults defaults;
    InterfaceModeFor interfaceMode(mode);
    setInterfaceColors(mode);
    gGlobalFillColor = wxColour(200, 40, 40);
    gGlobalStrokeColor = wxColour(20, 60, 200);
    gGlobalStrokeWidth = 1;
    gGlobalLineCap = LineCap::round;
    gGlobalLineJoin = LineJoin::bevel;
    auto* frame = new WorkspaceTestFrame(wxSize(1000, 200));
    ASSERT_TRUE(frame->isReady());
    ControlBar& bar = frame->controlBar();
    bar.SetBackgroundColour(gAppBackgroundColor);
    bar.UpdateControls();
    bar.Refresh();
    pumpFor(300);
    const std::string scale = frame->GetContentScaleFactor() > 1 ? "-scale2" : "";
    EXPECT_TRUE(grabFromDisplay(&bar, "control-bar-faces-" + name + scale).IsOk());
    // The faces in device pixels: the screen shows the bundle's picture for the display's scale.
    const double deviceScale = frame->GetContentScaleFactor();
    const std::pair<wxBitmapButton*, wxBitmapBundle> faces[] = {
        {bar.fillColorButton(), CreateFillColorBitmapBundleDropDown(bar.fillColor(), 30, 16)},
        {bar.strokeColorButton(), CreateStrokeColorBitmapBundleDropDown(bar.strokeColor(), 30, 16)},
        {bar.lineCapButton(), styleFace(lineCapIconTexts()[1])},
        {bar.lineJoinButton(), styleFace(lineJoinIconTexts()[2])},
    };
    for (const auto& [button, bundle] : faces) {
        const wxSize logical = bundle.GetDefaultSize();
        const wxImage face =
            bundle.GetBitmap(wxSize(int(logical.x * deviceScale), int(logical.y * deviceScale))).ConvertToImage();
        const wxImage grab =
            grabFromDisplay(button, "control-bar-face-" + name + scale + "-" + std::to_string(button->GetId()));
        EXPECT_TRUE(containsWholeFace(grab, face))
            << "button " << button->GetId() << ": face " << face.GetWidth() << "x" << face.GetHeight()
            << " in a button of " << grab.GetWidth() << "x" << grab.GetHeight() << " device pixels";
    }
    frame->close();
    setInterfaceColors(InterfaceColorMode::light);
    defaults.restore();
}

TEST(ControlBarFaces, ShowWholeInTheirButtonsInLightAndDark)
{
    checkFaces(InterfaceColorMode::light, "light");
    checkFaces(InterfaceColorMode::dark, "dark");
}

// The bar at `width`, with its position fields shown, given the height of its rows: every
// shown control whole inside it, at no less than its own size, and none over another.
void checkFitAt(WorkspaceTestFrame& frame, int width, const std::string& picture)
{
    SCOPED_TRACE("width " + std::to_string(width));
    ControlBar& bar = frame.controlBar();
    frame.SetClientSize(width, frame.GetClientSize().y);
    ASSERT_TRUE(pumpUntil([&] { return bar.GetSize().x == width && bar.GetSize().y == bar.heightFor(width); }))
        << bar.GetSize().x << "x" << bar.GetSize().y << ", wanted " << bar.heightFor(width);
    pumpFor(100);
    std::vector<wxRect> placed;
    for (const wxWindow* child : bar.GetChildren()) {
        if (!child->IsShown())
            continue;
        const wxRect rect = child->GetRect();
        EXPECT_TRUE(wxRect(bar.GetClientSize()).Contains(rect))
            << child->GetName() << " at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
        EXPECT_GE(rect.width, child->GetEffectiveMinSize().x) << child->GetName();
        for (const wxRect& other : placed)
            EXPECT_FALSE(rect.Intersects(other)) << child->GetName();
        placed.push_back(rect);
    }
    EXPECT_TRUE(writeTestPicture(readClientPixels(&bar), picture));
}

// A test frame whose style bar is drawn in the interface colours of `mode`; the style defaults
// and the light colours come back when it goes.
struct BarInMode {
    StyleDefaults defaults;
    InterfaceModeFor interfaceMode;
    WorkspaceTestFrame* frame;
    explicit BarInMode(InterfaceColorMode mode) : interfaceMode(mode)
    {
        setInterfaceColors(mode);
        frame = new WorkspaceTestFrame(wxSize(1000, 200));
        frame->controlBar().SetBackgroundColour(gAppBackgroundColor);
    }
    ~BarInMode()
    {
        frame->close();
        setInterfaceColors(InterfaceColorMode::light);
        defaults.restore();
    }
};

void checkFit(InterfaceColorMode mode, const std::string& name)
{
    BarInMode inMode(mode);
    WorkspaceTestFrame* frame = inMode.frame;
    ASSERT_TRUE(frame->isReady());
    ControlBar& bar = frame->controlBar();
    bar.setPosAndSize(-123.25f, 45.5f, 1000, 20);
    bar.UpdateControls();
    ASSERT_TRUE(bar.posAndSizeShown());
    const int smallest = bar.smallestWidth();
    const std::string scale = frame->GetContentScaleFactor() > 1 ? "-scale2" : "";
    std::cout << "style bar: one row from " << bar.fullWidth() << " px, every control on screen from " << smallest
              << " px, " << bar.heightFor(1280) / bar.heightFor(bar.fullWidth()) << " rows at 1280 px\n";
    // The main window's width on a 1,280-pixel screen and its smallest.
    EXPECT_LE(smallest, ScreenScale(kMainWindowMinWidth));
    for (const int width : {1280, ScreenScale(kMainWindowMinWidth), smallest})
        checkFitAt(*frame, width, "control-bar-fit-" + std::to_string(width) + "-" + name + scale);
    // Hiding the position fields leaves the rows, and so the bar's height, as they were.
    const int height = bar.GetSize().y;
    bar.setPosAndSize(0, 0, 0, 0);
    bar.UpdateControls();
    EXPECT_FALSE(bar.posAndSizeShown());
    EXPECT_EQ(bar.heightFor(smallest), height);
}

TEST(ControlBarFit, EveryControlIsOnScreenFromTheMainWindowsWidthToTheBarsSmallest)
{
    checkFit(InterfaceColorMode::light, "light");
    checkFit(InterfaceColorMode::dark, "dark");
}

// The bar with an icon open at the first start's width, on a 1,280-pixel screen and in a narrow
// window, with one element's position shown and with nothing selected: the rows it takes
// (the same either way, so that it does not jump), Suggest in the first row wherever that row
// has room for it, and no row beginning with empty room. Widths wider than the screen are left
// out (at a device scale of 2 the screen is 1,280 pixels wide).
void checkRows(InterfaceColorMode mode, const std::string& name)
{
    BarInMode inMode(mode);
    WorkspaceTestFrame* frame = inMode.frame;
    ASSERT_TRUE(frame->isReady());
    ASSERT_TRUE(frame->openSvg("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                               "<rect x='4' y='4' width='24' height='12'/></svg>"));
    ControlBar& bar = frame->controlBar();
    const std::string scale = frame->GetContentScaleFactor() > 1 ? "-scale2" : "";
    const struct {
        int width;
        bool selected;
        int rows;
    } cases[] = {
        {1538, false, 1}, {1538, true, 1}, {1280, true, 2}, {1280, false, 2}, {1100, true, 2}, {1100, false, 2},
    };
    for (const auto& test : cases) {
        if (test.width > wxDisplay(frame).GetGeometry().width)
            continue;
        SCOPED_TRACE(std::to_string(test.width) + (test.selected ? " selected" : " nothing selected"));
        if (test.selected)
            bar.setPosAndSize(-12.25f, 4, 24, 12);
        else
            bar.setPosAndSize(0, 0, 0, 0);
        bar.UpdateControls();
        bar.setMousePosition(floatPoint{-95.5f, 1000.5f});
        checkFitAt(*frame, test.width,
                   "control-bar-rows-" + std::to_string(test.width) + (test.selected ? "-selected-" : "-none-") + name +
                       scale);
        const int rowHeight = bar.heightFor(1 << 20);
        EXPECT_EQ(bar.GetSize().y, test.rows * rowHeight);
        EXPECT_LT(bar.rightToolBar()->GetPosition().y, rowHeight) << "Suggest below the first row";
        // Each row's leftmost shown control starts at the bar's edge, less a border.
        std::vector<int> rowStart(size_t(test.rows), test.width);
        for (const wxWindow* child : bar.GetChildren())
            if (child->IsShown() && child->GetPosition().y / rowHeight < test.rows)
                rowStart[size_t(child->GetPosition().y / rowHeight)] =
                    std::min(rowStart[size_t(child->GetPosition().y / rowHeight)], child->GetPosition().x);
        for (int row = 0; row < test.rows; ++row)
            EXPECT_LE(rowStart[size_t(row)], ScreenScale(5)) << "row " << row << " begins with empty room";
    }
}

TEST(ControlBarFit, NoRowIsMadeForWhatFitsInTheRowAboveNorBeginsEmpty)
{
    checkRows(InterfaceColorMode::light, "light");
    checkRows(InterfaceColorMode::dark, "dark");
}

// The text a field shows now, as GTK put it into the entry.
wxString shownText(wxSpinCtrlDouble* field)
{
    return wxString::FromUTF8(gtk_entry_get_text(GTK_ENTRY(field->GetHandle())));
}

// Each field of the bar showing values up to the longest its range and decimals allow (and a
// value at the document's largest precision, which the field rounds to its own decimals): the
// text area at least as wide as the extent of the text shown, and of the widest text the field
// can hold at all in its font. A picture of the bar with the longest values.
void checkWidestValues(InterfaceColorMode mode, const std::string& name)
{
    BarInMode inMode(mode);
    WorkspaceTestFrame* frame = inMode.frame;
    ASSERT_TRUE(frame->isReady());
    ControlBar& bar = frame->controlBar();
    bar.setStrokeColor(wxColour(20, 60, 200));
    const struct {
        wxSpinCtrlDouble* field;
        NumberFieldRange range;
    } fields[] = {
        {bar.strokeWidthField(), kStrokeWidthFieldRange},
        {bar.opacityField(), kOpacityFieldRange},
        {bar.xField(), kPositionFieldRange},
        {bar.yField(), kPositionFieldRange},
        {bar.widthField(), kPositionFieldRange},
        {bar.heightField(), kPositionFieldRange},
    };
    // Rows of x, y, width, height, stroke width and opacity; the last row is the picture's.
    const double rows[][6] = {
        {-123.45, 1000.0, 45.5, 20, 2.25, 50},
        {1234.56789, -999.99, 10999.99, 0.00001, 9.75, 0},
        {11000, -1000, 11000, -1000, 0, 100},
        {-1000, 11000, 10888.88, -888.88, 10, 100},
    };
    const wxUniChar separator = std::localeconv()->decimal_point[0];
    for (const auto& row : rows) {
        bar.setPosAndSize(float(row[0]), float(row[1]), float(row[2]), float(row[3]));
        bar.setStrokeWidth(row[4]);
        bar.setOpacity(int(row[5]));
        bar.UpdateControls();
        const double shown[] = {row[4], row[5], row[0], row[1], row[2], row[3]};
        for (size_t i = 0; i < std::size(fields); ++i) {
            wxSpinCtrlDouble* field = fields[i].field;
            // As the field rounds it (the position values pass through single precision).
            const double value = i < 2 ? shown[i] : double(float(shown[i]));
            const wxString expected = wxString::Format("%.*f", fields[i].range.digits, value);
            ASSERT_TRUE(pumpUntil([&] { return shownText(field) == expected && entryTextAreaWidth(field) > 0; }))
                << "field " << field->GetId() << " shows \"" << shownText(field) << "\", wanted \"" << expected << "\"";
            EXPECT_GE(entryTextAreaWidth(field), entryShownTextExtent(field))
                << "field " << field->GetId() << " cuts \"" << expected << "\"";
        }
    }
    for (const auto& [field, range] : fields) {
        const std::vector<wxString> widest = widestFieldTexts(range, '0', separator);
        EXPECT_GE(entryTextAreaWidth(field), entryWidestNumberExtent(field, widest))
            << "field " << field->GetId() << " cannot hold \"" << widest.back() << "\"";
    }
    bar.Refresh();
    bar.Update();
    const std::string scale = frame->GetContentScaleFactor() > 1 ? "-scale2" : "";
    EXPECT_TRUE(grabFromDisplay(&bar, "control-bar-widest-values-" + name + scale).IsOk());
}

TEST(ControlBarFit, EveryNumberFieldShowsTheWidestValueItCanHoldWhole)
{
    checkWidestValues(InterfaceColorMode::light, "light");
    checkWidestValues(InterfaceColorMode::dark, "dark");
}

}  // namespace
