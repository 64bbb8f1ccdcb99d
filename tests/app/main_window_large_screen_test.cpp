// The main window on a 1,920 x 1,080 screen (its entries set the display's size), light and
// dark: a 24-unit icon opened at its best fit lies whole inside the canvas's visible area,
// centred, at the zoom the status bar shows.
#include "main_window_support.h"

#include "StatusBarTexts.h"
#include "SvgCanvasZoom.h"
#include "UtilsInterface.h"
#include "image_pixels.h"
#include "window_picture.h"

#include <wx/statusbr.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

std::string text(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// A filled 24-unit icon, as the icon sets draw them: its page is the whole picture.
const char* const kIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
                          "<path fill=\"#1a1a1a\" d=\"M2,16a3,3 0 1 0 6,0a3,3 0 1 0 -6,0zM16,16a3,3 0 1 0 6,0a3,3 0 "
                          "1 0 -6,0zM5,12h6l3,-5h3l2,4h-3l-3,5h-6z\"/></svg>";

// The colour of the page's outline and of the area around the page (SvgCanvasPaint.cpp).
Rgba outlineColour(bool dark)
{
    return dark ? Rgba{0, 0, 0, 255} : Rgba{60, 60, 60, 255};
}
Rgba areaColour(bool dark)
{
    return dark ? Rgba{46, 46, 46, 255} : Rgba{195, 195, 195, 255};
}

using MainWindowLargeScreen = MainWindowTest;

TEST_F(MainWindowLargeScreen, AFittedIconLiesWholeAndCentredInTheCanvas)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        writeConfig(dark ? "[Options]\nInterfaceColorRequestedMode=2\n" : "");
        start(writeHomeFile("motorbike.svg", kIcon));
        SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
        ASSERT_TRUE(pumpUntil([&] { return !canvas.hasPendingCentring(); }));
        settle(300);

        // The canvas's visible area: its client area, which the scroll bars do not cover.
        const wxRect view(canvas.GetClientSize());
        const wxPoint topLeft = canvas.documentToClientPosition(floatPoint{0, 0});
        const wxPoint bottomRight = canvas.documentToClientPosition(floatPoint{24, 24});
        const wxRect page(topLeft, wxSize(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y));
        std::cout << "canvas " << text(view) << ", page " << text(page) << " at zoom " << canvas.zoom() << ", scale "
                  << frame->GetContentScaleFactor() << "\n";
        // The zoom fits the area as it shows, scroll bars and all, and the status bar tells it.
        EXPECT_EQ(zoomLevels[size_t(bestFitZoomIndex(view.width, view.height, 24, 24, ScreenScale(100)))],
                  canvas.zoom());
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(2), zoomStatusText(canvas.zoom()));
        EXPECT_TRUE(view.Contains(page)) << text(page) << " in " << text(view);
        // Centred: as much room on the right as on the left, below as above.
        EXPECT_LE(std::abs(topLeft.x - (view.width - bottomRight.x)), 1) << text(page) << " in " << text(view);
        EXPECT_LE(std::abs(topLeft.y - (view.height - bottomRight.y)), 1) << text(page) << " in " << text(view);

        canvas.Refresh();
        canvas.Update();
        settle(100);
        const wxImage shown = readClientPixels(&canvas);
        ASSERT_TRUE(shown.IsOk());
        const std::string name = std::string("main_window_fitted_icon_") + (dark ? "dark" : "light") +
                                 (frame->GetContentScaleFactor() > 1 ? "_scale_2" : "");
        EXPECT_TRUE(writeTestPicture(shown, name));
        // The whole window as the display shows it, the scroll bars beside the page.
        EXPECT_TRUE(grabFromDisplay(frame, name + "_window").IsOk());
        // The page's last row and column of pixels, its outline, are drawn in view, and the
        // area around the page beyond them (half-way between two grid lines; the grid's line
        // at the far edges lies just outside the outline).
        if (shown.GetSize() == view.GetSize() && view.Contains(page.GetBottomRight() + wxPoint(2, 2))) {
            const int x = canvas.documentToClientPosition(floatPoint{12.5f, 0}).x;
            const int y = canvas.documentToClientPosition(floatPoint{0, 12.5f}).y;
            EXPECT_EQ(rgbaAt(shown, x, page.GetBottom()), outlineColour(dark));
            EXPECT_EQ(rgbaAt(shown, x, page.GetBottom() + 2), areaColour(dark));
            EXPECT_EQ(rgbaAt(shown, page.GetRight(), y), outlineColour(dark));
            EXPECT_EQ(rgbaAt(shown, page.GetRight() + 2, y), areaColour(dark));
        }
        ASSERT_TRUE(stop());
    }
}

}  // namespace
