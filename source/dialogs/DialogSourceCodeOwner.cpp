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
        m_position = m_window->GetPosition();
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
        m_window->SetSize(sourceCodeWindowRect(workAreaOf(parent), m_window->GetSize(), m_position));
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
    m_position = window->GetPosition();
    window->forgetOwner();
    window->Destroy();
    if (m_afterOpenOrClose)
        m_afterOpenOrClose();
}
