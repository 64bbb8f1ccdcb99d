// What the canvas does for its tools beyond its public calls: the help popup's text, the
// style bar's live box and the status at the end of a gesture.
#include "SvgCanvas.h"

#include "ControlBar.h"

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
