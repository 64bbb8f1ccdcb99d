// What the canvas does for its tools beyond its public calls: the help popup's text, the
// style bar's live box, the status at the end of a gesture and the places a preview changes.
#include "SvgCanvas.h"

#include "ControlBar.h"
#include "SvgCanvasChangedArea.h"
#include "document.h"

void SvgCanvas::setHelpMessage(const wxString& text)
{
    if (text == m_helpMessage)
        return;
    m_helpMessage = text;
    UpdateHelpWindowMessage();
}

void SvgCanvas::gestureEnded()
{
    if (m_statusCallback)
        m_statusCallback();
}

void SvgCanvas::showLiveBox(const floatBox& box)
{
    if (m_controlBar)
        m_controlBar->LiveUpdatePosAndSizeControls(box);
}

void SvgCanvas::updateStyleBar()
{
    if (m_controlBar)
        m_controlBar->UpdateControls();
}

void SvgCanvas::elementsChangeBegins(const std::vector<wxlunasvg::Element>& elements)
{
    const wxlunasvg::Document* tree = m_document->getLunaDocument();
    if (tree == nullptr) {
        m_elementsChange.reset();
        return;
    }
    m_elementsChange = ElementsChange{tree->layoutCount(), drawnAreaOfElements(*m_document, elements, m_zoom)};
}

void SvgCanvas::elementsChangeEnded(const std::vector<wxlunasvg::Element>& elements)
{
    const std::optional<ElementsChange> start = m_elementsChange;
    m_elementsChange.reset();
    const wxlunasvg::Document* tree = m_document->getLunaDocument();
    if (!start || !start->area || tree == nullptr)
        return;  // the layouts it made leave the whole part to render
    const std::optional<wxRect> now = drawnAreaOfElements(*m_document, elements, m_zoom);
    if (!now)
        return;
    wxRect area = *start->area;
    area.Union(*now);
    m_documentReuse.changedOnlyWithin(start->layoutCount, tree->layoutCount(), m_zoom, area);
}
