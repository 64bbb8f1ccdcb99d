// The File menu's exports: the document as one bitmap, as minified SVG, as XAML, and as a set
// of bitmaps with ICO and ICNS files. Each asks where to write (the bitmaps first ask their
// sizes and formats) and reports a failure in a message naming the file; the document itself
// is not changed.
#include "MainFrame.h"

#include "DialogExportToBitmapRunner.h"
#include "DialogsSingleExport.h"
#include "SvgCanvas.h"

void MainFrame::OnExportBitmap(wxCommandEvent&)
{
    if (canExportDocument(getDocument()))
        runExportBitmap(m_svgCanvas, getDocument());
}

void MainFrame::OnExportMinified(wxCommandEvent&)
{
    if (canExportDocument(getDocument()))
        runExportMinified(m_svgCanvas, getDocument());
}

void MainFrame::OnExportXaml(wxCommandEvent&)
{
    if (canExportDocument(getDocument()))
        runExportXaml(m_svgCanvas, getDocument());
}

void MainFrame::OnExportMultipleBitmaps(wxCommandEvent&)
{
    if (canExportDocument(getDocument()))
        runExportMultipleBitmaps(m_svgCanvas, getDocument());
}
