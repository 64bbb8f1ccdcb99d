// Holding the document layer's messages while a chain of commands runs.
#include "MainFrame.h"

MainFrame::MessageCapture::MessageCapture(MainFrame& frame) : m_frame(frame), m_outer(frame.m_messageCapture)
{
    m_frame.m_messageCapture = this;
}

MainFrame::MessageCapture::~MessageCapture()
{
    m_frame.m_messageCapture = m_outer;
    if (!m_held.empty())
        m_frame.showMessage(m_held.front().message, m_held.front().caption, m_held.front().style);
}

void MainFrame::MessageCapture::hold(const wxString& message, const wxString& caption, long style)
{
    m_held.push_back({message, caption, style});
}
