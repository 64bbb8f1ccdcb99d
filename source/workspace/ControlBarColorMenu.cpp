// The colour buttons of the style bar. Each sets the colour target and opens the colour menu
// under itself; every pick of that menu ends in ControlBar::notifyColorChanged.
#include "ControlBar.h"

#include <wx/bmpbuttn.h>

void ControlBar::OnClickFillColorBtn(wxCommandEvent&)
{
    m_colorTarget = 0;
    openColorMenu(m_fillColorButton);
}

void ControlBar::OnClickStrokeColorBtn(wxCommandEvent&)
{
    m_colorTarget = 1;
    openColorMenu(m_strokeColorButton);
}

// The colour and gradient menu (none, currentColor, black, white, picker, HTML colour,
// gradients, recent colours, the icon's colours, palettes) is built and popped up here, under
// `button`, at the button's left edge and one pixel above its bottom edge. Until it exists a
// click only sets the target.
void ControlBar::openColorMenu(wxWindow* button)
{
    (void)button;
}
