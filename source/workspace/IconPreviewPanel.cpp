#include "IconPreviewPanel.h"

#include "Globals.h"
#include "SvgDocumentDrawing.h"
#include "SvgSanitizer.h"

#include <wx/dcbuffer.h>
#include <wx/filefn.h>
#include <wx/graphics.h>
#include <wx/intl.h>

#include <algorithm>
#include <memory>

namespace {
// Share of the panel's shorter side the icon may take.
constexpr float kFillShare = 0.8f;
}  // namespace

IconPreviewPanel::IconPreviewPanel(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &IconPreviewPanel::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Refresh();
        event.Skip();
    });
}

wxString IconPreviewPanel::OpenFile(const wxString& path, wxString& caption)
{
    if(!wxFileExists(path)) {
        caption = _("File Not Found");
        return gsFullAppName + _(" cannot find the specified file:\n") + path;
    }
    wxSize size;
    const wxString sanitised = LoadAndSanitizeSVG(path, size);
    if(sanitised.empty() || !m_document.LoadFromData(sanitised, path)) {
        m_document.unLoad();
        Refresh();
        caption = _("Loading Error");
        return gsFullAppName + _(" failed to load SVG file:\n") + path;
    }
    Refresh();
    return wxString();
}

float IconPreviewPanel::fitScale() const
{
    if(!m_document.isLoaded())
        return 0;
    const qbSvgDocument::CanvasBox box = m_document.GetCanvasBox();
    const wxSize client = GetClientSize();
    if(!(box.width > 0 && box.height > 0) || client.x <= 0 || client.y <= 0)
        return 0;
    return kFillShare * std::min(client.x / box.width, client.y / box.height);
}

void IconPreviewPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const float scale = fitScale();
    if(scale <= 0)
        return;
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if(!gc)
        return;
    const qbSvgDocument::CanvasBox box = m_document.GetCanvasBox();
    const wxSize client = GetClientSize();
    gc->Translate((client.x - box.width * scale) / 2, (client.y - box.height * scale) / 2);
    drawSvgDocument(gc.get(), m_document, scale);
}
