#include "SvgCanvas.h"

#include "CanvasMessagePopups.h"
#include "EditorHost.h"
#include "Globals.h"
#include "SvgCanvasMapping.h"
#include "Selection.h"
#include "SvgCanvasPopupGeometry.h"
#include "Tool.h"
#include "UtilsInputMethod.h"
#include "UtilsInterface.h"
#include "MainCommandIds.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// More zoom steps than the table holds cannot change anything: one wheel event never asks
// for more, however large its rotation.
constexpr int kMaxWheelZoomSteps = int(zoomLevels.size());

}  // namespace

SvgCanvas::SvgCanvas(wxWindow* parent, UndoManager& history)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxBORDER_NONE,
                       "panel"),
      m_document(std::make_unique<qbSvgDocument>()), m_undoManager(history)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    takeKeysWithoutInputMethod(*this);
    SetScrollRate(ScreenScale(15), ScreenScale(15));
    Bind(wxEVT_PAINT, &SvgCanvas::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &SvgCanvas::OnEraseBackground, this);
    Bind(wxEVT_SIZE, &SvgCanvas::OnSize, this);
    Bind(wxEVT_SHOW, &SvgCanvas::OnShow, this);
    Bind(wxEVT_MOUSEWHEEL, &SvgCanvas::OnMouseWheel, this);
    bindInputEvents();
    updateVirtualSize();
    Refresh();
}

SvgCanvas::~SvgCanvas() = default;

bool SvgCanvas::LoadSVGFromData(const SanitizedSvg& svg, const wxString& path)
{
    // The selection and the list's rows hold handles into the tree that loading frees: they go
    // first, whoever asks for the load, or a paint of the list in between reads freed elements.
    clearSelectedElements();
    if (EditorHost* host = getEditorHost())
        host->listClearElements();
    m_document->LoadFromData(svg, path);
    if (!isDocumentLoaded())
        return false;
    const float width = m_document->getIntrinsicWidth();
    const float height = m_document->getIntrinsicHeight();
    if (!(width > 0 && height > 0) || !std::isfinite(width) || !std::isfinite(height)) {
        // The caller tells the user that the open failed; a document left loaded would take
        // tools, painting and Save As all the same.
        m_document->unLoad();
        updateVirtualSize();
        return false;
    }
    m_margin = loadedDocumentMargin(width);
    setBestZoomToFit();
    updateVirtualSize();
    return true;
}

wxString SvgCanvas::getSVG(const std::vector<unsigned int>* ordinals, bool minified) const
{
    return minified ? m_document->getMinifiedSVG(ordinals) : m_document->getSVG(ordinals, true);
}

void SvgCanvas::updateVirtualSize()
{
    if (isDocumentLoaded())
        SetVirtualSize(documentScrollableSize() + wxSize(m_lead.x, m_lead.y));
    else
        SetVirtualSize(GetClientSize());
}

float SvgCanvas::setBestZoomToFit()
{
    const wxSize client = viewWithScrollBars(GetSize(), wxSize(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this),
                                                               wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this)));
    currentZoomIndex = bestFitZoomIndex(client.x, client.y, m_document->getIntrinsicWidth(),
                                        m_document->getIntrinsicHeight(), ScreenScale(100));
    m_zoom = zoomLevels[currentZoomIndex];
    return m_zoom;
}

void SvgCanvas::SetZoom(float zoom)
{
    if (!(zoom > 0) || !std::isfinite(zoom))
        return;
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    const float previous = m_zoom;
    m_zoom = zoom;
    updateVirtualSize();
    centerViewOnPoint(viewCentre(origin - m_lead, GetClientSize(), previous, m_margin));
}

wxSize SvgCanvas::documentScrollableSize() const
{
    return scrollableSize(m_document->getIntrinsicWidth(), m_document->getIntrinsicHeight(), m_margin, m_zoom);
}

bool SvgCanvas::hasClientArea() const
{
    const wxSize client = GetClientSize();
    return IsShownOnScreen() && client.x > 0 && client.y > 0;
}

void SvgCanvas::centerViewOnPoint(floatPoint p)
{
    if (!hasClientArea()) {
        m_pendingCentre = p;
        return;
    }
    m_pendingCentre.reset();
    int unitX = 0, unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    const CentredViewStart start =
        centredViewStart(p, m_zoom, m_margin, GetClientSize(),
                         isDocumentLoaded() ? documentScrollableSize() : GetVirtualSize(), wxSize(unitX, unitY));
    // The document moves by the change of lead whether or not the view start changes.
    const wxPoint lead = isDocumentLoaded() ? start.lead : wxPoint(0, 0);
    if (lead != m_lead) {
        m_lead = lead;
        updateVirtualSize();
        Refresh();
    }
    Scroll(start.units);
    m_centred = CentredView{p, CalcUnscrolledPosition(wxPoint(0, 0)), m_zoom};
}

void SvgCanvas::queuePendingCentre()
{
    if (!m_pendingCentre || m_pendingCentreQueued)
        return;
    m_pendingCentreQueued = true;
    // After the event at hand, when the toolkit has taken the new size into its scroll range.
    // Still without a client area then, the point waits for the next event: no call queues
    // itself again.
    CallAfter([this] {
        m_pendingCentreQueued = false;
        if (m_pendingCentre && hasClientArea())
            centerViewOnPoint(*m_pendingCentre);
    });
}

void SvgCanvas::centerDocumentInView(bool fit)
{
    if (!isDocumentLoaded())
        return;
    if (fit)
        setBestZoomToFit();
    updateVirtualSize();
    centerViewOnPoint(floatPoint{m_document->getIntrinsicWidth() / 2, m_document->getIntrinsicHeight() / 2});
}

floatPoint SvgCanvas::deviceToDocumentLogicalPosition(const wxPoint& client) const
{
    return unscrolledToDocument(CalcUnscrolledPosition(client) - m_lead, m_zoom, m_margin);
}

wxPoint SvgCanvas::documentToClientPosition(floatPoint point) const
{
    return CalcScrolledPosition(documentToUnscrolled(point, m_zoom, m_margin) + m_lead);
}

void SvgCanvas::setSelectedElements()
{
    if (EditorHost* host = getEditorHost())
        host->updateSelectedElementsInfo();
    Refresh();
}

void SvgCanvas::clearSelection()
{
    setSelectedElements();
}

void SvgCanvas::setTool(std::unique_ptr<Tool> tool)
{
    std::unique_ptr<Tool> previous = std::move(m_tool);
    m_tool = std::move(tool);
}

void SvgCanvas::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    paint(dc);
    UpdateHelpWindowMessage();
    queuePendingCentre();
}

void SvgCanvas::OnSize(wxSizeEvent& event)
{
    const wxSize client = GetClientSize();
    // The view start alone would keep the old margin on the left and top and cut the document
    // at the other sides: the view is centred again, after the toolkit has taken the new size.
    if (isDocumentLoaded() && !m_pendingCentre && m_settledClientSize.x > 0 && m_settledClientSize.y > 0 &&
        client.x > 0 && client.y > 0 && client != m_settledClientSize) {
        const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
        // The point last centred, while the view has not moved since: the view start moves in
        // whole scroll units, and a resize after a resize must not drift by them.
        const floatPoint before = m_centred && m_centred->origin == origin && m_centred->zoom == m_zoom
                                      ? m_centred->point
                                      : viewCentre(origin - m_lead, m_settledClientSize, m_zoom, m_margin);
        m_pendingCentre = centreAfterResize(before, m_document->getIntrinsicWidth(), m_document->getIntrinsicHeight(),
                                            m_zoom, client);
    }
    if (client.x > 0 && client.y > 0)
        m_settledClientSize = client;
    updateVirtualSize();
    Refresh();
    placeInfoPopup();
    queuePendingCentre();
    event.Skip();
}

void SvgCanvas::OnShow(wxShowEvent& event)
{
    if (event.IsShown())
        queuePendingCentre();
    event.Skip();
}

void SvgCanvas::OnMouseWheel(wxMouseEvent& event)
{
    if (event.AltDown()) {
        if (!isDocumentLoaded()) {
            event.Skip();
            return;
        }
        const int steps = m_zoomWheel.add(event.GetWheelRotation(), event.GetWheelDelta());
        EditorHost* host = getEditorHost();
        for (int i = 0; host && i < std::min(std::abs(steps), kMaxWheelZoomSteps); ++i)
            host->processMenuCommand(steps > 0 ? kCmdZoomIn : kCmdZoomOut);
        return;
    }
    if (event.ControlDown()) {
        const int steps = m_scrollWheel.add(event.GetWheelRotation(), event.GetWheelDelta());
        if (steps == 0)
            return;
        int startX = 0, startY = 0, unitX = 0, unitY = 0;
        GetViewStart(&startX, &startY);
        GetScrollPixelsPerUnit(&unitX, &unitY);
        Scroll(horizontalWheelTarget(startX, steps, GetVirtualSize().x, GetClientSize().x, unitX), startY);
        return;
    }
    event.Skip();
}

void SvgCanvas::UpdateHelpWindowMessage()
{
    if (!gShowCanvasHelpMessage || m_helpMessage.empty()) {
        if (m_helpPopup && m_helpPopup->IsShown())
            m_helpPopup->Hide();
        return;
    }
    if (!m_helpPopup)
        m_helpPopup = new HelpMessagePopupWindow(this);
    // Wrapped to the canvas: a hint wider than a narrow canvas would start off its left edge.
    const wxString shown =
        wrapPopupText(m_helpMessage, helpPopupTextWidthLimit(GetClientSize()), [this](const wxString& line) {
            double width = 0, height = 0;
            return measurePopupText(popupFont(), line, width, height) ? width : 0.0;
        });
    m_helpPopup->setMessage(shown);
    wxSize size = m_helpPopup->GetSize();
    double width = 0, height = 0;
    if (measurePopupText(popupFont(), shown, width, height))
        size = helpPopupSize(width, height);
    m_helpPopup->showAt(wxRect(ClientToScreen(helpPopupPosition(GetClientSize(), size)), size));
}

void SvgCanvas::SetInfoWindowMessage(const wxString& text)
{
    if (m_infoMessage.set(text, m_clock()))
        UpdateHelpWindowMessage();
}

void SvgCanvas::UpdateInfoWindowMessage()
{
    const bool shown = m_infoPopup && m_infoPopup->IsShown();
    switch (m_infoMessage.update(m_clock(), shown)) {
    case InfoMessageTimeline::PopupAction::hide: m_infoPopup->Hide(); return;
    case InfoMessageTimeline::PopupAction::none:
        // A shown popup keeps its text, but follows the canvas when that was resized.
        if (shown)
            placeInfoPopup();
        return;
    case InfoMessageTimeline::PopupAction::show: break;
    }
    if (!m_infoPopup)
        m_infoPopup = new InfoMessagePopupWindow(this);
    m_infoPopup->setMessage(m_infoMessage.text());
    wxSize size = m_infoPopup->GetSize();
    double width = 0, height = 0;
    if (measurePopupText(popupFont(), m_infoMessage.text(), width, height))
        size = infoPopupSize(width, height);
    m_infoPopup->showAt(wxRect(ClientToScreen(infoPopupPosition(GetClientSize(), size)), size));
}

void SvgCanvas::placeInfoPopup()
{
    if (!m_infoPopup)
        return;
    const wxPoint place = ClientToScreen(infoPopupPosition(GetClientSize(), m_infoPopup->GetSize()));
    if (place != m_infoPopup->GetPosition())
        m_infoPopup->Move(place);
}

const wxFont& SvgCanvas::popupFont()
{
    if (!m_popupFont.IsOk())
        m_popupFont = canvasPopupFont();
    return m_popupFont;
}
