/*
 * Keeps four separate lists as shared state and answers queries, edits and box calculations over
 * them. The getters hand out pointers to the same vectors the queries read, so a caller's change
 * shows in the next query. Element queries work on ordinals and kinds, with null handles mapped to
 * 0 and Unknown. One iterative tree walk serves both the adding of descendants and the lookup by
 * ordinal. Anchor points are held as plain numbers and turned into a node of a selected path only
 * when asked for.
 */
#include "Selection.h"

#include "EditorHost.h"
#include "PathEditor.h"
#include "VectorHelpers.h"

#include "svgelement.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

using wxlunasvg::Element;
using wxlunasvg::ElementID;

namespace {

// The row and path lists are only read or cleared in this file; they can be filled only through
// the pointers handed out below.
std::vector<Element> elementSelections;
std::vector<int32_t> indexSelections;
std::vector<EditableSVGPath> pathSelections;
std::vector<SelectedPoint> anchorPointSelections;

// Ordinals start at 1, so 0 stands for "no element".
uint32_t ordinalOf(const Element& element)
{
    return element.isNull() ? 0u : element.getOrdinal();
}

// Gives 0 for a null handle and for an element without a parent, so the two compare as siblings.
uint32_t parentOrdinal(const Element& element)
{
    return element.isNull() ? 0u : ordinalOf(element.parentElement());
}

// Testing for null before element() is dereferenced spares the kind queries below a null test of
// their own.
ElementID kindOf(const Element& element)
{
    return element.isNull() ? ElementID::Unknown : element.element()->id();
}

template <typename Predicate>
bool anySelected(Predicate predicate)
{
    return std::any_of(elementSelections.begin(), elementSelections.end(), predicate);
}

// Appends without clearing `out`, and skips text and other nodes that are not elements.
void appendChildElements(const Element& element, std::vector<Element>& out)
{
    for (const wxlunasvg::Node& child : element.children())
        if (child.isElement())
            out.push_back(child.toElement());
}

// Visits the subtree below `parent` in pre-order, children in document order, without
// recursion (nesting depth comes from the file). Stops when `visit` returns true.
template <typename Visit>
void walkBelow(const Element& parent, Visit visit)
{
    std::vector<Element> stack;
    std::vector<Element> children;
    appendChildElements(parent, children);
    // Reversed, so that the first child lies on top of the stack. With children A and B, where A
    // holds C, the stack starts as B, A; A is visited, C goes on top, and the visits run A, C, B.
    stack.assign(children.rbegin(), children.rend());
    while (!stack.empty()) {
        Element current = stack.back();
        stack.pop_back();
        if (visit(current))
            return;
        // The vector is reused, so without this the previous element's children would be pushed
        // and visited again.
        children.clear();
        appendChildElements(current, children);
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
}

}  // namespace

// The pointer stays good because the vector is a static object, but iterators and references into
// it may not survive an addition.
std::vector<Element>* getSelectedElements()
{
    return &elementSelections;
}

std::vector<int32_t>* getSelectedIndexes()
{
    return &indexSelections;
}

std::vector<EditableSVGPath>* getSelectedPaths()
{
    return &pathSelections;
}

std::vector<SelectedPoint>* getSelectedAnchorPoints()
{
    return &anchorPointSelections;
}

bool isInSelectedElements(const Element& element)
{
    const uint32_t ordinal = ordinalOf(element);
    // A null handle in the list also has ordinal 0, so a null argument would match it without this
    // test.
    if (ordinal == 0)
        return false;
    return anySelected([&](const Element& e) { return ordinalOf(e) == ordinal; });
}

bool hasSelectedElements()
{
    return !elementSelections.empty();
}

int countSelectedElements()
{
    // Counts entries, so a null handle or an element that a caller pushed twice counts too.
    return static_cast<int>(elementSelections.size());
}

bool onlySiblingsInSelectedElements()
{
    if (elementSelections.empty())
        return false;
    const uint32_t first = parentOrdinal(elementSelections.front());
    return std::all_of(elementSelections.begin(), elementSelections.end(),
                       [&](const Element& e) { return parentOrdinal(e) == first; });
}

bool hasGroupsInSelectedElements()
{
    return anySelected([](const Element& e) { return kindOf(e) == ElementID::G; });
}

bool hasPathsInSelectedElements()
{
    return anySelected([](const Element& e) { return kindOf(e) == ElementID::Path; });
}

bool hasBasicElementsInSelectedElements()
{
    return anySelected([](const Element& e) { return isBasicShapeKind(kindOf(e)); });
}

bool hasCompoundPathsInSelectedElements()
{
    return anySelected([](const Element& e) {
        // The cheap kind test comes first, because the next step builds an editable model of the
        // path just to count its sub-paths.
        if (kindOf(e) != ElementID::Path)
            return false;
        EditableSVGPath path;
        return path.loadFromSVGElement(e) && path.subPaths.size() >= 2;
    });
}

// Clearing the paths destroys their models, so node pointers from findPathNodeInSelectedPaths must
// not be used afterwards.
void clearSelectedElements()
{
    elementSelections.clear();
    indexSelections.clear();
    pathSelections.clear();
}

// Takes the element by value: a reference into the selection list would dangle once push_back
// moves the list.
void addChildrenToSelectedElementsRecursive(Element element)
{
    if (element.isNull())
        return;
    // Looking ordinals up in a set avoids a scan of the whole list for each descendant.
    std::unordered_set<uint32_t> selected;
    for (const Element& e : elementSelections)
        selected.insert(ordinalOf(e));
    if (selected.insert(ordinalOf(element)).second)
        elementSelections.push_back(element);
    walkBelow(element, [&](const Element& e) {
        if (selected.insert(ordinalOf(e)).second)
            elementSelections.push_back(e);
        // The walk goes on below elements that were selected already, as some of their descendants
        // may not be.
        return false;
    });
}

void addChildrenToSelectedElements()
{
    // Fixed before the loop, so added elements are not expanded again; their own descendants came
    // in with them. One selected group with two children grows the list to 3, yet the loop runs
    // once.
    const std::size_t count = elementSelections.size();
    if (count == 0)
        return;
    for (std::size_t i = 0; i < count; ++i) {
        const Element element = elementSelections[i];  // a copy: the list grows meanwhile
        addChildrenToSelectedElementsRecursive(element);
    }
    // Rows and paths are not updated here, so without a host they keep their earlier content.
    if (EditorHost* host = getEditorHost())
        host->selectFromElements(elementSelections);
}

void emptySelectedAnchorPoints()
{
    anchorPointSelections.clear();
}

bool isSelectedAnchorPoint(SelectedPoint point)
{
    return std::find(anchorPointSelections.begin(), anchorPointSelections.end(), point) != anchorPointSelections.end();
}

void addSelectedAnchorPoint(SelectedPoint point)
{
    anchorPointSelections.push_back(point);
}

bool removeSelectedAnchorPoint(const SelectedPoint& point)
{
    const SelectedPoint wanted = point;  // the argument may live in the list itself
    const auto end = std::remove(anchorPointSelections.begin(), anchorPointSelections.end(), wanted);
    // Must be worked out before the erase, which invalidates both iterators. The new end differs
    // from the old one only when a point matched.
    const bool removed = end != anchorPointSelections.end();
    anchorPointSelections.erase(end, anchorPointSelections.end());
    return removed;
}

bool removeSelectedAnchorPointsWithOrdinal(int32_t ordinal)
{
    const auto end = std::remove_if(anchorPointSelections.begin(), anchorPointSelections.end(),
                                    [&](const SelectedPoint& p) { return p.ordinal == ordinal; });
    const bool removed = end != anchorPointSelections.end();
    anchorPointSelections.erase(end, anchorPointSelections.end());
    return removed;
}

PathNode* findPathNodeInSelectedPaths(SelectedPoint point)
{
    return findPathNode(pathSelections, point);
}

// The pointer leads into the path's own nodes and holds only until that path or the list changes.
// A path with the right ordinal but no such node does not end the search.
PathNode* findPathNode(std::vector<EditableSVGPath>& paths, SelectedPoint point)
{
    // Nodes not numbered yet, or whose number would not fit, carry -1.
    if (point.nodeId < 0)
        return nullptr;
    for (EditableSVGPath& path : paths) {
        if (path.ordinal != point.ordinal)
            continue;
        for (PathNode& node : path.nodes)
            if (node.id == point.nodeId)
                return &node;
    }
    return nullptr;
}

wxlunasvg::Box getSelectedBoundingBoxLunaSVG()
{
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Element& element : elementSelections) {
        if (element.isNull())
            continue;
        const wxlunasvg::Box box = element.exactBoundingBox();
        // "!(w >= 0)" also leaves out NaN sizes. A box without extent in either direction
        // (an empty group measures as a point) does not stretch the frame.
        if (!(box.w >= 0) || !(box.h >= 0) || !std::isfinite(box.x) || !std::isfinite(box.y))
            continue;
        if (box.w == 0 && box.h == 0)
            continue;
        // The first usable box sets the limits, since starting from the zeros would pull the
        // origin into the union. Boxes 10,20 sized 30x40 and 50,10 sized 5x5 give 10,10 sized
        // 45x50.
        if (!any) {
            minX = box.x;
            minY = box.y;
            maxX = box.x + box.w;
            maxY = box.y + box.h;
            any = true;
        } else {
            minX = std::min(minX, box.x);
            minY = std::min(minY, box.y);
            maxX = std::max(maxX, box.x + box.w);
            maxY = std::max(maxY, box.y + box.h);
        }
    }
    if (!any)
        return wxlunasvg::Box();
    return wxlunasvg::Box(minX, minY, maxX - minX, maxY - minY);
}

// Turns sizes into far edges: 10,10 sized 45x50 becomes 10, 10, 55, 60.
floatBox getSelectedBoundingBox()
{
    const wxlunasvg::Box box = getSelectedBoundingBoxLunaSVG();
    return {box.x, box.y, box.x + box.w, box.y + box.h};
}

void getElementByOrdinalRecursive(Element& parent, Element& result, int32_t ordinal)
{
    if (parent.isNull())
        return;
    walkBelow(parent, [&](const Element& e) {
        // Widened to 64 bits so that a negative ordinal cannot match a large unsigned one: -1
        // stays -1 and does not become 4294967295.
        if (static_cast<int64_t>(e.getOrdinal()) != ordinal)
            return false;
        result = e;
        return true;
    });
}

Element getElementByOrdinal(wxlunasvg::Document& document, int32_t ordinal)
{
    Element root = document.documentElement();
    if (root.isNull())
        return Element();
    if (static_cast<int64_t>(root.getOrdinal()) == ordinal)
        return root;
    // Starts as a null handle, which is what the caller gets when the search finds nothing.
    Element result;
    getElementByOrdinalRecursive(root, result, ordinal);
    return result;
}
