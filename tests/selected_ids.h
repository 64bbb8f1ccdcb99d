#pragma once
// The selection of a test: the elements of the document with these ids, in this order, and
// the ids of what is selected.
#include "Selection.h"
#include "SvgDocument.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

inline void selectIds(qbSvgDocument& document, std::initializer_list<const char*> ids)
{
    clearSelectedElements();
    for (const char* id : ids)
        getSelectedElements()->push_back(document.getLunaDocument()->getElementById(id));
}

// The selected ids, sorted: the rows list children topmost first.
inline std::vector<std::string> selectedIds()
{
    std::vector<std::string> ids;
    for (const wxlunasvg::Element& element : *getSelectedElements())
        ids.push_back(element.getAttribute("id"));
    std::sort(ids.begin(), ids.end());
    return ids;
}
