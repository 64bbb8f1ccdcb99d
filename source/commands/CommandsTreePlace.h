#pragma once
// Taking element nodes out of the tree and putting them back where they stood, as the
// structure commands do on execute, undo and redo. A node put back goes right after the
// element that preceded it (first in its parent when none did); undoing in the reverse order
// of taking out restores every place, text nodes skipped.
#include "document.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace wxlunasvg {
class SVGElement;
class SVGNode;
}

// Where an element stands: its parent and the element before it (null when it is first).
// The element before it is never a definition (defs, linearGradient, radialGradient): the
// commands that rearrange the gradient definitions move those nodes to the root's first defs
// element, so a place kept by one could lie elsewhere by the time it is used. placeOf records
// the nearest other element instead, and whether definitions stood in between.
struct TreePlace {
    wxlunasvg::SVGElement* parent = nullptr;
    wxlunasvg::SVGElement* previous = nullptr;
    bool afterDefinitions = false;
};

// Whether the element is a defs, linearGradient or radialGradient element: a node that the
// rearranging of the gradient definitions may move.
bool isDefinition(const wxlunasvg::SVGElement* element);

// The element's place now; no parent for a null element or one outside any tree.
TreePlace placeOf(const wxlunasvg::SVGElement* element);
// The place right after `previous` in `parent` (first when it is null), read as placeOf
// reads it: when `previous` is a definition, the nearest other element before it.
TreePlace placeAfter(wxlunasvg::SVGElement* parent, wxlunasvg::SVGElement* previous);

// Whether the element is a child of the parent it names (a removed node still names it).
bool standsInTree(const wxlunasvg::SVGElement* element);

// Takes the element out of its parent; null when it is not a child of one.
std::unique_ptr<wxlunasvg::SVGNode> takeOut(wxlunasvg::SVGElement* element);
// Takes the element out for as long as the step stands (deleted, merged, an undone copy): as
// takeOut, and its ids then name whatever else in the tree carries them, or nothing.
std::unique_ptr<wxlunasvg::SVGNode> takeOutOfDocument(wxlunasvg::SVGElement* element);

// Puts the node at the place: right after `previous`, or first in the parent when there is
// none, and past the definitions that stand there now when definitions stood there before.
// The node in the tree, found by its ids (updateIdLookupFor); null, with the node left to the
// caller, when the place has no parent.
wxlunasvg::SVGElement* putAt(const TreePlace& place, std::unique_ptr<wxlunasvg::SVGNode>& node);

// Moves the id registration of the document's root from one element to the other, for a
// node that takes the place of another with the same id. Nothing for an empty id.
void handOverId(const wxlunasvg::SVGElement* from, wxlunasvg::SVGElement* to);

// Appends the ordinal of every element of the list that stands in the tree, in list order.
void appendOrdinalsInTree(const std::vector<wxlunasvg::Element>& elements, std::vector<uint32_t>& ordinals);
