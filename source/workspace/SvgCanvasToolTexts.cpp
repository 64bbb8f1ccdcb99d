// The texts the tools show: the message beside the pointer and the help popup's text.
#include "SvgCanvas.h"

#include "SvgCanvasCursorMessage.h"

void SvgCanvas::setCursorMessage(const wxString& text, floatPoint at)
{
    const CursorMessage message = placeCursorMessage(std::string(text.utf8_str()), at, m_zoom);
    m_cursorMessage = wxString::FromUTF8(message.text);
    m_cursorMessagePos = message.position;
}

void SvgCanvas::setHelpMessage(const wxString& text)
{
    if(text == m_helpMessage)
        return;
    m_helpMessage = text;
    UpdateHelpWindowMessage();
}
