// The main window's status bar follows the document: the help text, the canvas size and the
// zoom (what they say is decided in StatusBarTexts.h).
#include "MainFrame.h"

#include "StatusBarTexts.h"
#include "SvgCanvas.h"
#include "SvgCanvasZoom.h"

void MainFrame::updateStatusBar()
{
    wxStatusBar* statusBar = GetStatusBar();
    if (statusBar == nullptr)
        return;
    const StatusBarTexts texts = statusBarTextsOf(getDocument(), currentZoomIndex);
    statusBar->SetStatusText(texts.help, 0);
    statusBar->SetStatusText(texts.canvas, 1);
    statusBar->SetStatusText(texts.zoom, 2);
}
