#pragma once
// The selection of a test: the elements of the document with these ids, in this order.
#include "Selection.h"
#include "SvgDocument.h"

#include <initializer_list>

inline void selectIds(qbSvgDocument& document, std::initializer_list<const char*> ids)
{
    clearSelectedElements();
    for (const char* id : ids)
        getSelectedElements()->push_back(document.getLunaDocument()->getElementById(id));
}
