#include "DialogSourceCodeOwner.h"

#include "DialogSourceCode.h"
#include "SourceCodePages.h"
#include "SvgDocument.h"
#include "UtilsWorkArea.h"

SourceCodeWindowOwner::SourceCodeWindowOwner(std::function<void()> afterOpenOrClose)
    : m_afterOpenOrClose(std::move(afterOpenOrClose))
{}

SourceCodeWindowOwner::~SourceCodeWindowOwner()
{
    if (SourceCodeDialog* window = release())
        window->forgetOwner();
}

SourceCodeDialog* SourceCodeWindowOwner::release()
{
    SourceCodeDialog* window = m_window;
    if (window != nullptr)
        window->Unbind(wxEVT_DESTROY, &SourceCodeWindowOwner::onWindowDestroyed, this);
    m_window = nullptr;
    return window;
}

void SourceCodeWindowOwner::onWindowDestroyed(wxWindowDestroyEvent& event)
{
    // Children's ends travel up to here too; only the window's own counts.
    if (event.GetEventObject() == m_window) {
        remember(*m_window);
        m_window = nullptr;
    }
    event.Skip();
}

void SourceCodeWindowOwner::toggle(wxWindow* parent, const qbSvgDocument* document)
{
    if (document == nullptr || !document->isLoaded())
        return;
    if (m_window != nullptr)
        close();
    else {
        m_window = new SourceCodeDialog(parent, [this] { close(); });
        m_window->Bind(wxEVT_DESTROY, &SourceCodeWindowOwner::onWindowDestroyed, this);
        const std::optional<wxRect> remembered = rememberedRect();
        const wxRect place = sourceCodeWindowRect(workAreaOf(parent), m_window->GetSize(), remembered);
        if (remembered) {
            // The size of the client area is the window's own; its frame is the window manager's.
            const FrameExtents& frame = m_place->frame;
            m_window->SetClientSize(place.width - frame.left - frame.right, place.height - frame.top - frame.bottom);
            m_window->Move(place.GetPosition());
        } else
            m_window->SetSize(place);
        keepInsideWorkArea(*m_window);
        refresh(document);
        if (m_afterOpenOrClose)
            m_afterOpenOrClose();
    }
}

void SourceCodeWindowOwner::refresh(const qbSvgDocument* document)
{
    if (m_window == nullptr || m_window->IsBeingDeleted())
        return;
    if (!sourceCodeRefreshes(document))
        return;
    m_window->setDocument(document);
    if (!m_window->IsShown())
        m_window->Show();
}

void SourceCodeWindowOwner::close()
{
    if (m_window == nullptr)
        return;
    SourceCodeDialog* window = release();
    remember(*window);
    window->forgetOwner();
    window->Destroy();
    if (m_afterOpenOrClose)
        m_afterOpenOrClose();
}

std::optional<wxRect> SourceCodeWindowOwner::rememberedRect() const
{
    return m_place ? std::optional<wxRect>(m_place->framed()) : std::nullopt;
}

void SourceCodeWindowOwner::remember(const SourceCodeDialog& window)
{
    // What the window reports of itself is what was last asked of it, which a window manager
    // may not have done yet: only the screen's answer is kept.
    if (std::optional<ShownWindow> shown = shownWindowOf(window))
        m_place = *shown;
}
