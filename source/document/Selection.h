#pragma once
// The editor's one selection: the selected elements, the selected rows of the element list,
// editable copies of the selected paths, and the selected path anchor points. The lists are
// process-wide; everything reaches them through these functions. Elements are matched by
// ordinal, never by handle identity.
#include <cstdint>
#include <vector>

#include "Utils.h"
#include "document.h"

class EditableSVGPath;
struct PathNode;

// One anchor point of a path under direct selection.
struct SelectedPoint {
    int32_t ordinal = 0;  // of the path element
    int32_t nodeId = 0;   // node number (PathNodeNumbers.h): sub-path index * stride + node index

    bool operator==(const SelectedPoint& other) const { return ordinal == other.ordinal && nodeId == other.nodeId; }
    bool operator!=(const SelectedPoint& other) const { return !(*this == other); }
};

// The lists themselves; callers may change them.
std::vector<wxlunasvg::Element>* getSelectedElements();
std::vector<int32_t>* getSelectedIndexes();
std::vector<EditableSVGPath>* getSelectedPaths();
std::vector<SelectedPoint>* getSelectedAnchorPoints();

// ---- Element queries ----
bool isInSelectedElements(const wxlunasvg::Element& element);
bool hasSelectedElements();
int countSelectedElements();
// Whether every selected element has the same parent as the first; false when empty.
// The root (no parent) only counts as a sibling of other parentless elements.
bool onlySiblingsInSelectedElements();
bool hasGroupsInSelectedElements();
bool hasPathsInSelectedElements();
bool hasBasicElementsInSelectedElements();  // ellipse (circles too), line, polygon, polyline, rect
// Some selected path has data with two or more sub-paths.
bool hasCompoundPathsInSelectedElements();

// ---- Element changes ----
// Empties the selected elements, rows and paths; the selected anchor points stay.
void clearSelectedElements();
// Adds every descendant of the selected elements once, then hands the selection to the
// element list (through the editor host) so that it selects the rows and rebuilds the lists.
// Does nothing, and does not touch the element list, when nothing is selected.
void addChildrenToSelectedElements();
// Appends the element and its descendants (pre-order) that are not selected yet.
void addChildrenToSelectedElementsRecursive(wxlunasvg::Element element);

// ---- Anchor points ----
void emptySelectedAnchorPoints();
bool isSelectedAnchorPoint(SelectedPoint point);
// Appends without testing for duplicates (callers test with isSelectedAnchorPoint).
void addSelectedAnchorPoint(SelectedPoint point);
// Remove every equal point / every point of the element; true when one was removed.
bool removeSelectedAnchorPoint(const SelectedPoint& point);
bool removeSelectedAnchorPointsWithOrdinal(int32_t ordinal);
// The node the point designates among the selected editable paths, or null (always for a
// negative node number, which no node carries on purpose).
PathNode* findPathNodeInSelectedPaths(SelectedPoint point);
// The same search among any list of models.
PathNode* findPathNode(std::vector<EditableSVGPath>& paths, SelectedPoint point);

// ---- Geometry of the selection ----
// Union of the selected elements' exact boxes; boxes of negative or undefined size (empty
// groups, elements without geometry) are left out. All zero when nothing is left.
floatBox getSelectedBoundingBox();
wxlunasvg::Box getSelectedBoundingBoxLunaSVG();

// ---- Lookup by ordinal ----
// The root when it has the ordinal, else the first element in pre-order; null when none.
wxlunasvg::Element getElementByOrdinal(wxlunasvg::Document& document, int32_t ordinal);
// The search below `parent` (not `parent` itself); `result` receives the element found and
// is left unchanged otherwise.
void getElementByOrdinalRecursive(wxlunasvg::Element& parent, wxlunasvg::Element& result, int32_t ordinal);
