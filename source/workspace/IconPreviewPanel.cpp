#include "IconPreviewPanel.h"

#include "SvgDocumentDrawing.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>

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
    // The document reports through the program's message handler, which would show a box
    // before the window is up; the caller shows the message once there is a window.
    wxString message;
    const DocumentMessageHandler previous =
        setDocumentMessageHandler([&](const wxString& text, const wxString& title, long) {
            message = text;
            caption = title;
        });
    const bool loaded = m_document.Load(path);
    setDocumentMessageHandler(previous);
    if (!loaded)
        m_document.unLoad();
    Refresh();
    return loaded ? wxString() : message;
}

float IconPreviewPanel::fitScale() const
{
    if (!m_document.isLoaded())
        return 0;
    const qbSvgDocument::CanvasBox box = m_document.GetCanvasBox();
    const wxSize client = GetClientSize();
    if (!(box.width > 0 && box.height > 0) || client.x <= 0 || client.y <= 0)
        return 0;
    return kFillShare * std::min(client.x / box.width, client.y / box.height);
}

void IconPreviewPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const float scale = fitScale();
    if (scale <= 0)
        return;
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc)
        return;
    const qbSvgDocument::CanvasBox box = m_document.GetCanvasBox();
    const wxSize client = GetClientSize();
    gc->Translate((client.x - box.width * scale) / 2, (client.y - box.height * scale) / 2);
    drawSvgDocument(gc.get(), m_document, scale);
}
