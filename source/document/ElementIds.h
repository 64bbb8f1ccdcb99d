#pragma once
// Ids for elements a command makes from others ("a" -> "a-stroke"): an id must stay unique in
// the document, or references and the element list would pick the wrong element.
#include "svgelement.h"

#include <string>
#include <unordered_set>
#include <vector>

// `base` when no element under `root` carries it as its id, otherwise the first free of
// base-2, base-3, ... Ids set after loading count too, not only those the lookup registered.
std::string unusedElementId(wxlunasvg::SVGElement* root, const std::string& base);

// Every id carried by an element under `root`, the root included.
std::unordered_set<std::string> elementIdsUnder(wxlunasvg::SVGElement* root);

// `base` when `used` does not hold it, otherwise the first of base-2, base-3, ... it does not
// hold.
std::string unusedId(const std::unordered_set<std::string>& used, const std::string& base);

// `subtree` and every element below it that carries an id, in document order.
std::vector<wxlunasvg::SVGElement*> elementsWithIds(wxlunasvg::SVGElement* subtree);

// For a copy that stands in the tree beside its source: the copy and each element below it
// that carries an id get the first free id-2, id-3, ..., so that no id names two elements
// (references and the element list would pick the wrong one). Nothing happens without a root.
void giveCopyFreshIds(wxlunasvg::SVGElement* copy);

// Keeps the document's id lookup in step after `subtree` entered or left the tree (a copy, a
// pasted element, a dissolved group): each id carried in it names the first element of the
// tree that carries it, in document order, as it would after saving and opening again; an id
// that no element of the tree carries any more names nothing. Nothing happens without a root.
void updateIdLookupFor(wxlunasvg::SVGRootElement* root, wxlunasvg::SVGElement* subtree);
// The same for the given ids, wherever they stand (an id given up by a rename names the
// element that still carries it, or nothing).
void updateIdLookupFor(wxlunasvg::SVGRootElement* root, std::unordered_set<std::string> ids);
