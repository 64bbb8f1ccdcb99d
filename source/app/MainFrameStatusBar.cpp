// The main window's status bar follows the document: the help text, the canvas size and the
// zoom (what they say is decided in StatusBarTexts.h).
#include "MainFrame.h"

#include "StatusBarTexts.h"
#include "SvgCanvas.h"
#include "SvgCanvasZoom.h"

#include <vector>

namespace {

// GTK's font is wider than the fixed fields were sized for: a fixed field grows to hold its
// text in full (it never shrinks, so that the fields do not jump as the zoom changes).
void fitFixedFields(wxStatusBar& statusBar)
{
    const int count = statusBar.GetFieldsCount();
    std::vector<int> widths(count);
    bool grown = false;
    for (int field = 0; field < count; ++field) {
        widths[field] = statusBar.GetStatusWidth(field);
        if (widths[field] < 0)
            continue;
        const int needed = statusBar.GetTextExtent(statusBar.GetStatusText(field)).x + 4;
        if (needed > widths[field]) {
            widths[field] = needed;
            grown = true;
        }
    }
    if (grown)
        statusBar.SetStatusWidths(count, widths.data());
}

}  // namespace

void MainFrame::updateStatusBar()
{
    wxStatusBar* statusBar = GetStatusBar();
    if (statusBar == nullptr || statusBar->GetFieldsCount() < 3)
        return;
    const StatusBarTexts texts = statusBarTextsOf(getDocument(), currentZoomIndex);
    statusBar->SetStatusText(texts.help, 0);
    statusBar->SetStatusText(texts.canvas, 1);
    statusBar->SetStatusText(texts.zoom, 2);
    fitFixedFields(*statusBar);
}
