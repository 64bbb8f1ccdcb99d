// The help popup's text, which the tools set.
#include "SvgCanvas.h"

void SvgCanvas::setHelpMessage(const wxString& text)
{
    if (text == m_helpMessage)
        return;
    m_helpMessage = text;
    UpdateHelpWindowMessage();
}
