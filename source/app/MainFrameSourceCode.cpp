// The source-code window of the main window: F3 (and the style bar's Code tool) opens and
// closes it, and every change to the document refills it while it is open. Its menu entries
// are enabled and checked by the one update-UI handler (CommandEnabling).
#include "MainFrame.h"

#include "ControlBar.h"
#include "SvgCanvas.h"

void MainFrame::OnViewSvgCode(wxCommandEvent&)
{
    m_sourceCode.toggle(this, getDocument());
}

void MainFrame::updateSvgCodeInDialog()
{
    m_sourceCode.refresh(getDocument());
}

void MainFrame::afterSourceCodeOpenOrClose()
{
    if (m_controlBar != nullptr)
        m_controlBar->UpdateControls();
}
