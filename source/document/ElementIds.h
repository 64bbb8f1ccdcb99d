#pragma once
// Ids for elements a command makes from others ("a" -> "a-stroke"): an id must stay unique in
// the document, or references and the element list would pick the wrong element.
#include "svgelement.h"

#include <string>
#include <unordered_set>

// `base` when no element under `root` carries it as its id, otherwise the first free of
// base-2, base-3, ... Ids set after loading count too, not only those the lookup registered.
std::string unusedElementId(wxlunasvg::SVGElement* root, const std::string& base);

// Every id carried by an element under `root`, the root included.
std::unordered_set<std::string> elementIdsUnder(wxlunasvg::SVGElement* root);

// `base` when `used` does not hold it, otherwise the first of base-2, base-3, ... it does not
// hold.
std::string unusedId(const std::unordered_set<std::string>& used, const std::string& base);
