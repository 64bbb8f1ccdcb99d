#pragma once
// The selection of a main-window test made through the element list, as clicks on its rows
// make it: the rows of the elements with these ids, and the selection lists filled from them.
#include "ElementListPanel.h"
#include "MainFrame.h"
#include "SvgDocument.h"
#include "main_window_probe.h"
#include "modal_run.h"

#include <initializer_list>
#include <vector>

inline void selectInList(MainFrame& frame, std::initializer_list<const char*> ids)
{
    std::vector<wxlunasvg::Element> elements;
    for (const char* id : ids)
        elements.push_back(frame.getDocument()->getLunaDocument()->getElementById(id));
    MainWindowProbe::elementList(frame).DeselectCurrent();
    frame.selectFromElements(elements);
    MainWindowProbe::elementList(frame).updateGlobalSelections();
    settle(50);
}
