#include "DialogSourceCodeOwner.h"

#include "DialogSourceCode.h"
#include "SourceCodePages.h"
#include "SvgDocument.h"

#include <wx/display.h>

SourceCodeWindowOwner::SourceCodeWindowOwner(std::function<void()> afterOpenOrClose)
    : m_afterOpenOrClose(std::move(afterOpenOrClose))
{}

SourceCodeWindowOwner::~SourceCodeWindowOwner()
{
    if (m_window != nullptr)
        m_window->forgetOwner();
}

void SourceCodeWindowOwner::toggle(wxWindow* parent, const qbSvgDocument* document)
{
    if (document == nullptr || !document->isLoaded())
        return;
    if (m_window != nullptr)
        close();
    else {
        m_window = new SourceCodeDialog(parent, [this] { close(); });
        const wxRect workArea = wxDisplay(0u).GetClientArea();
        m_window->Move(sourceCodeWindowPosition(workArea, m_window->GetSize(), m_position));
        refresh(document);
        if (m_afterOpenOrClose)
            m_afterOpenOrClose();
    }
}

void SourceCodeWindowOwner::refresh(const qbSvgDocument* document)
{
    if (m_window == nullptr || m_window->IsBeingDeleted())
        return;
    std::optional<SourceCodeTexts> texts = sourceCodeRefresh(document);
    if (!texts)
        return;
    m_window->setTexts(std::move(*texts));
    if (!m_window->IsShown())
        m_window->Show();
}

void SourceCodeWindowOwner::close()
{
    if (m_window == nullptr)
        return;
    SourceCodeDialog* window = m_window;
    m_window = nullptr;
    m_position = window->GetPosition();
    window->forgetOwner();
    window->Destroy();
    if (m_afterOpenOrClose)
        m_afterOpenOrClose();
}
