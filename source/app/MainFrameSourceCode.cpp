// The source-code window of the main window: F3 (and the style bar's Code tool) opens and
// closes it. The workspace host holds it and refills it after every change to the document;
// its menu entries are enabled and checked by the one update-UI handler (CommandEnabling).
#include "MainFrame.h"

void MainFrame::OnViewSvgCode(wxCommandEvent&)
{
    sourceCode().toggle(this, getDocument());
}
