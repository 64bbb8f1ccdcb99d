// The page books' tab art drawn into memory: the border below the tab row at display scales 1
// and 2, the tab colours of the light and the dark interface, and copies that keep the colours
// of their original.
#include <gtest/gtest.h>

#include "Globals.h"
#include "QbCustomTabArt.h"
#include "image_pixels.h"
#include "interface_mode.h"
#include "window_picture.h"

#include <wx/aui/auibook.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <map>
#include <memory>

namespace {

Rgba rgba(const wxColour& c)
{
    return {c.Red(), c.Green(), c.Blue(), 255};
}

// None of the colours expected of the art is pure white, so a pixel that is still white was not
// drawn on.
const wxColour kPaper(255, 255, 255);

// The art's border for `rect`, drawn on white paper of 200 × 120 pixels.
wxImage borderPicture(wxAuiTabArt& art, const wxRect& rect)
{
    // A depth of 24 bits leaves out alpha, so the pixels read back are opaque.
    wxBitmap bitmap(200, 120, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(kPaper));
    dc.Clear();
    art.DrawBorder(dc, nullptr, rect);
    // The bitmap has to be released from the device context before it is converted, since a bitmap
    // still selected there is not to be used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// Sets the global display scale for one scope. The destructor restores it even when a failed
// ASSERT leaves the test early, so later tests do not inherit it.
class DisplayScaleFor {
public:
    // The old value is saved by the initialiser, which runs before the body overwrites the global.
    explicit DisplayScaleFor(double scale) : m_previous(gDisplayScale) { gDisplayScale = scale; }
    ~DisplayScaleFor() { gDisplayScale = m_previous; }

private:
    double m_previous;
};

TEST(QbCustomTabArt, BorderRunsBelowTheTabRow)
{
    const InterfaceModeFor light(InterfaceColorMode::light);
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const DisplayScaleFor scaled(scale);
        // Created after the mode and the scale are set, so that it can take up both.
        qbCustomTabArt art;
        const wxRect rect(10, 5, 150, 100);
        const wxImage picture = borderPicture(art, rect);
        writeTestPicture(picture, scale == 1.0 ? "tab-art-border" : "tab-art-border-scale2");
        // The tab row's height doubles with the scale. At scale 1 the sides have the row's colour
        // down to y = 5 + 22 = 27 and the border's colour from y = 28.
        const int start = scale == 1.0 ? 23 : 46;
        const Rgba normal = rgba(wxColour(230, 230, 230));
        const Rgba border = rgba(wxColour(160, 160, 160));
        // The last column and row that still belong to the rectangle: 10 + 150 - 1 = 159 and 5 +
        // 100 - 1 = 104.
        const int right = rect.x + rect.width - 1;
        const int bottom = rect.y + rect.height - 1;
        // The top edge and the sides beside the tab row take the tab row's colour.
        EXPECT_EQ(rgbaAt(picture, 80, rect.y), normal);
        EXPECT_EQ(rgbaAt(picture, rect.x, rect.y + start - 1), normal);
        EXPECT_EQ(rgbaAt(picture, right, rect.y + start - 1), normal);
        // Then the border: down the left, along the bottom, up the right.
        EXPECT_EQ(rgbaAt(picture, rect.x, rect.y + start), border);
        EXPECT_EQ(rgbaAt(picture, rect.x, bottom), border);
        EXPECT_EQ(rgbaAt(picture, 80, bottom), border);
        EXPECT_EQ(rgbaAt(picture, right, rect.y + start), border);
        // Inside and outside stay untouched.
        EXPECT_EQ(rgbaAt(picture, 80, 50), rgba(kPaper));
        EXPECT_EQ(rgbaAt(picture, rect.x - 1, 50), rgba(kPaper));
        EXPECT_EQ(rgbaAt(picture, 80, bottom + 1), rgba(kPaper));
    }
}

// The colour most pixels of `area` have (the tab's fill, around its caption and outline).
Rgba dominantColour(const wxImage& image, const wxRect& area)
{
    // The key packs the three channels into one number, so (230, 230, 230) becomes 0xE6E6E6.
    std::map<unsigned long, int> counts;
    // A tab rectangle may reach past the picture, and reading pixels there would be out of bounds.
    const wxRect inside = area.Intersect(wxRect(image.GetSize()));
    for (int y = inside.y; y < inside.GetBottom(); ++y)
        for (int x = inside.x; x < inside.GetRight(); ++x)
            ++counts[(unsigned long)(image.GetRed(x, y)) << 16 | image.GetGreen(x, y) << 8 | image.GetBlue(x, y)];
    // An area without pixels gives black. On equal counts the smaller key wins, because the map is
    // sorted and only a larger count replaces the best.
    unsigned long best = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            best = colour;
            most = count;
        }
    return {int(best >> 16), int(best >> 8 & 0xFF), int(best & 0xFF), 255};
}

// The fill of a selected and an unselected tab, and the row beside them.
struct TabColours {
    Rgba selected, unselected, row;
};

// Paints the row's background first and then the two tabs over it, since the background would
// cover tabs drawn earlier.
TabColours drawTabs(wxAuiTabArt& art, const std::string& pictureName)
{
    // Never shown. It only gives the art a window to work with and the pages a window to refer to.
    std::unique_ptr<wxFrame, void (*)(wxFrame*)> frame(new wxFrame(nullptr, wxID_ANY, "tabs"),
                                                       [](wxFrame* f) { f->Destroy(); });
    wxBitmap bitmap(300, 40, 24);
    wxMemoryDC dc(bitmap);
    art.DrawBackground(dc, frame.get(), wxRect(0, 0, 300, 40));
    wxAuiNotebookPage page;
    page.window = frame.get();
    page.caption = "Page";
    wxRect selectedTab, unselectedTab, button;
    int extent = 0;
    page.active = true;
    // The art returns in `extent` how far the tab reaches along the row, and the second tab starts
    // at 4 + extent so that the two do not overlap.
    art.DrawTab(dc, frame.get(), page, wxRect(4, 4, 100, 32), wxAUI_BUTTON_STATE_HIDDEN, &selectedTab, &button,
                &extent);
    page.active = false;
    art.DrawTab(dc, frame.get(), page, wxRect(4 + extent, 4, 100, 32), wxAUI_BUTTON_STATE_HIDDEN, &unselectedTab,
                &button, &extent);
    dc.SelectObject(wxNullBitmap);
    const wxImage picture = bitmap.ConvertToImage();
    writeTestPicture(picture, pictureName);
    // The row's colour is taken 2 pixels from the right edge, away from the tabs at the left.
    return {dominantColour(picture, selectedTab), dominantColour(picture, unselectedTab), rgbaAt(picture, 298, 20)};
}

TEST(QbCustomTabArt, TabsInTheInterfacesColours)
{
    struct Case {
        InterfaceColorMode mode;
        wxColour selected, unselected, border;
    };
    for (const Case& c :
         {Case{InterfaceColorMode::light, wxColour(250, 250, 250), wxColour(230, 230, 230), wxColour(160, 160, 160)},
          Case{InterfaceColorMode::dark, wxColour(30, 30, 30), wxColour(40, 40, 40), wxColour(100, 100, 100)}}) {
        SCOPED_TRACE(testing::PrintToString(c.mode));
        const InterfaceModeFor mode(c.mode);
        // The art has to be created while the mode is in force, because it keeps the colours it
        // finds then.
        qbCustomTabArt art;
        EXPECT_EQ(art.borderColour(), c.border);
        const TabColours tabs =
            drawTabs(art, c.mode == InterfaceColorMode::dark ? "tab-art-tabs-dark" : "tab-art-tabs-light");
        EXPECT_EQ(tabs.selected, rgba(c.selected));
        EXPECT_EQ(tabs.unselected, rgba(c.unselected));
        // An unselected tab has the same fill as the row behind it, so both are compared with one
        // expected colour.
        EXPECT_EQ(tabs.row, rgba(c.unselected));
    }
}

TEST(QbCustomTabArt, CopyKeepsTheColoursOfItsOriginal)
{
    std::unique_ptr<qbCustomTabArt> light;
    {
        // The light mode ends with this block while the art lives on, so the copy below is made
        // and drawn entirely in dark mode.
        const InterfaceModeFor mode(InterfaceColorMode::light);
        light = std::make_unique<qbCustomTabArt>();
    }
    const InterfaceModeFor dark(InterfaceColorMode::dark);
    const std::unique_ptr<wxAuiTabArt> copy(light->Clone());
    // The caller owns what Clone() returns. This check also has to stop the test on failure,
    // because the next line casts without checking.
    ASSERT_NE(dynamic_cast<qbCustomTabArt*>(copy.get()), nullptr);
    EXPECT_EQ(static_cast<qbCustomTabArt&>(*copy).borderColour(), wxColour(160, 160, 160));
    // Drawing proves more than the stored value does: (10, 5) is on the tab row's edge, and (10,
    // 50) is on the left side below y = 28, where the border runs.
    const wxImage picture = borderPicture(*copy, wxRect(10, 5, 150, 100));
    EXPECT_EQ(rgbaAt(picture, 10, 5), rgba(wxColour(230, 230, 230)));
    EXPECT_EQ(rgbaAt(picture, 10, 50), rgba(wxColour(160, 160, 160)));
    const TabColours tabs = drawTabs(*copy, "tab-art-tabs-copy");
    EXPECT_EQ(tabs.selected, rgba(wxColour(250, 250, 250)));
}

}  // namespace
