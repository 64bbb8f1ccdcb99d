// The File menu's single-file exports: the document as one bitmap, as minified SVG and as
// XAML. Each asks where to write (the bitmap first asks its size and format) and reports a
// failure in a message naming the file; the document itself is not changed.
#include "MainFrame.h"

#include "MainFrameSingleExport.h"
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
