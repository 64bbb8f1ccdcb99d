#pragma once
// What a row of the element list shows beside its thumbnail, without the window: the
// element's name, or a placeholder naming its kind while it has none.
#include "ElementListRows.h"

#include <string>

// "<svg_icon>", "<group>", "<path>", "<compound path>" (a path of two or more sub-paths),
// "<rectangle>", "<ellipse>", "<line>", "<polyline>", "<polygon>"; "<untitled>" for any
// other kind (circles among them) and for a null element.
std::string elementListPlaceholder(const wxlunasvg::Element& element);

// The row's name when it is not empty, else the placeholder of its element.
std::string elementListLabel(const ElementListRow& row);
