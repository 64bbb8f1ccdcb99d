// Contact sheets of the embedded drawings for a person to review, left in the build folder's
// test pictures: every drawing at the size it is shown and at two and three times that from its
// bundle, buttons also greyed, cursors enlarged with the hot spot framed in red, the waiting
// strip's frames apart. One sheet for the light interface and one, recoloured, for the dark.
#include <gtest/gtest.h>

#include "SvgTextUtils.h"
#include "UtilsBitmapBundles.h"
#include "UtilsBitmaps.h"
#include "UtilsDarkIcons.h"
#include "interface_mode.h"
#include "svg_resource_table.h"
#include "window_picture.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kGap = 12;
constexpr int kLabelWidth = 250;
constexpr int kCursorZoom = 4;

bool hasInk(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return false;
    const wxImage image = bitmap.ConvertToImage();
    if (!image.HasAlpha())
        return true;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetAlpha(x, y) > 0)
                return true;
    return false;
}

// One row's pictures, left to right.
std::vector<wxBitmap> rowPictures(const SvgResource& resource, const wxString& svg)
{
    const wxSize size = resource.shown;
    std::vector<wxBitmap> pictures;
    if (resource.role == ResourceRole::Cursor) {
        wxImage enlarged = CreateBitmapFromSvgResource(svg, size.x, size.y).ConvertToImage();
        enlarged.Rescale(size.x * kCursorZoom, size.y * kCursorZoom, wxIMAGE_QUALITY_NEAREST);
        wxBitmap marked(enlarged);
        wxMemoryDC dc(marked);
        dc.SetPen(wxPen(*wxRED, 1));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(resource.hotSpot.x * kCursorZoom, resource.hotSpot.y * kCursorZoom, kCursorZoom, kCursorZoom);
        dc.SelectObject(wxNullBitmap);
        pictures.push_back(CreateBitmapFromSvgResource(svg, size.x, size.y));
        pictures.push_back(marked);
        return pictures;
    }
    const wxBitmapBundle bundle = BitmapBundleFromSvg(svg, size.x, size.y);
    pictures.push_back(CreateBitmapFromSvgResource(svg, size.x, size.y));
    // The strip is wide already; its frames apart say more than larger copies.
    if (resource.drawing.x > resource.drawing.y * 2) {
        for (int frame = 0; frame * size.y < size.x; ++frame)
            pictures.push_back(pictures.front().GetSubBitmap(wxRect(frame * size.y, 0, size.y, size.y)));
        return pictures;
    }
    // Bundle images carry their scale and would be drawn back at the 1x size: take their pixels.
    const auto pixelsOf = [](const wxBitmap& bitmap) {
        return bitmap.IsOk() ? wxBitmap(bitmap.ConvertToImage()) : bitmap;
    };
    for (int k : {2, 3})
        pictures.push_back(pixelsOf(bundle.GetBitmap(size * k)));
    if (resource.greyable) {
        wxString greyed = svg;
        disableSvgIcons(greyed);
        const wxBitmapBundle grey = BitmapBundleFromSvg(greyed, size.x, size.y);
        for (int k : {1, 2, 3})
            pictures.push_back(pixelsOf(grey.GetBitmap(size * k)));
    }
    return pictures;
}

wxImage contactSheet(InterfaceColorMode mode, const wxColour& background, const wxColour& ink)
{
    InterfaceModeFor interfaceMode(mode);
    std::vector<std::pair<wxString, std::vector<wxBitmap>>> rows;
    int width = 0, height = kGap;
    for (const SvgResource& resource : svgResources()) {
        wxString svg = *resource.svg;
        if (resource.darkRecoloured)
            colorizeSvgIconsDarkMode(svg);
        rows.emplace_back(resource.name, rowPictures(resource, svg));
        for (const wxBitmap& picture : rows.back().second)
            EXPECT_TRUE(hasInk(picture)) << resource.name << " " << picture.GetWidth();
        int rowWidth = kLabelWidth, rowHeight = 16;
        for (const wxBitmap& picture : rows.back().second) {
            rowWidth += picture.GetWidth() + kGap;
            rowHeight = std::max(rowHeight, picture.GetHeight());
        }
        width = std::max(width, rowWidth);
        height += rowHeight + kGap;
    }
    wxBitmap sheet(width, height, 24);
    wxMemoryDC dc(sheet);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    dc.SetTextForeground(ink);
    int y = kGap;
    for (const auto& [name, pictures] : rows) {
        dc.DrawText(name, kGap, y);
        int x = kLabelWidth, rowHeight = 16;
        for (const wxBitmap& picture : pictures) {
            if (picture.IsOk())
                dc.DrawBitmap(picture, x, y, true);
            x += picture.GetWidth() + kGap;
            rowHeight = std::max(rowHeight, picture.GetHeight());
        }
        y += rowHeight + kGap;
    }
    dc.SelectObject(wxNullBitmap);
    return sheet.ConvertToImage();
}

TEST(SvgResources, ContactSheets)
{
    struct Sheet {
        const char* name;
        InterfaceColorMode mode;
        wxColour background, ink;
    };
    const Sheet sheets[] = {
        {"resources-light", InterfaceColorMode::light, wxColour(246, 241, 247), wxColour(20, 20, 20)},
        {"resources-dark", InterfaceColorMode::dark, wxColour(55, 55, 55), wxColour(225, 225, 225)}};
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        const wxImage image = contactSheet(sheet.mode, sheet.background, sheet.ink);
        ASSERT_TRUE(image.IsOk());
        EXPECT_TRUE(writeTestPicture(image, sheet.name));
    }
}

}  // namespace
