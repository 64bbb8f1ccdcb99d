#pragma once
// The editable form of one SVG path element: its path data read into a flat list of
// anchors and control points, linked so that tools and commands can move, add and remove
// points and write the result back as path data.
//
// Node list conventions (path order):
//   straight segment   anchor, anchor
//   cubic segment      anchor, control point, control point, anchor
//   quadratic segment  anchor, control point, anchor
// A closed path whose closing segment is a curve keeps it as ordinary nodes at the end of
// the list, ending with a copy of the first anchor (endsWithCurve is then set).
//
// A compound path (data with more than one move command) is a model without nodes of its
// own whose subPaths hold one model per sub-path.
//
// The node links (PathNode pointers) point into the same model's node list: any change of
// the list invalidates them until initializePoints runs again. Copies are deep and re-linked.

#include <cstdint>
#include <string>
#include <vector>

#include <wx/string.h>

#include "PathNodeNumbers.h"
#include "Utils.h"
#include "document.h"

class EditableSVGPath;

enum class PathNodeType : int32_t {
    Anchor = 0,
    ControlPoint = 1
};

struct PathNode {
    floatPoint point;          // position in document units
    floatPoint originalPoint;  // position when the node was created; nothing here changes it
    PathNodeType type;
    EditableSVGPath* path = nullptr;    // the model holding the node (set by initializePoints)
    PathNode* controlBefore = nullptr;  // anchor: its incoming handle
    PathNode* controlAfter = nullptr;   // anchor: its outgoing handle
    PathNode* anchor = nullptr;         // control point: the anchor it belongs to
    PathNode* twin = nullptr;           // control point: the other handle of the same anchor
    int32_t ordinal = -1;               // ordinal of the path element
    int32_t id = -1;                    // node number (PathNodeNumbers.h); -1 when none
    bool marked = false;                // used by commands to mark nodes to remove or split at
    bool isFirstAnchor = false;         // first anchor of an open path
    bool isLastAnchor = false;          // last anchor of an open path

    PathNode(floatPoint p, PathNodeType t) : point(p), originalPoint(p), type(t) {}

    bool isAnchor() const { return type == PathNodeType::Anchor; }
    bool isControlPoint() const { return type == PathNodeType::ControlPoint; }

    // True when this anchor is a corner (not a smooth node). Asked of anchors only.
    bool isAngle() const;
};

// One piece of an elliptical arc converted to a cubic: both control points and the end.
struct CubicSegment {
    floatPoint control1;
    floatPoint control2;
    floatPoint end;
};

// Result of EditableSVGPath::findClosestPoint.
struct ClosestPointInfo {
    float distance;  // largest finite float when nothing was found
    floatPoint point{0, 0};
    bool isCurve = false;
    floatPoint control1{0, 0};  // controls of the last cubic that improved the result
    floatPoint control2{0, 0};
    int32_t segmentIndex = -1;  // index of the anchor starting the nearest segment
};

class EditableSVGPath {
public:
    std::vector<PathNode> nodes;
    wxlunasvg::Element element;  // non-owning; null when not linked
    wxString pathData;           // the path data last parsed into this model
    bool closed = false;
    bool endsWithCurve = false;
    bool firstEqualsLast = false;
    PathNode* firstAnchor = nullptr;
    int32_t firstAnchorIndex = -1;
    PathNode* lastAnchor = nullptr;
    int32_t lastAnchorIndex = -1;
    std::vector<EditableSVGPath> subPaths;
    bool isSubPath = false;
    int32_t ordinal = 0;
    // Stride of the node numbers (PathNodeNumbers.h), shared by the parent and every
    // sub-path of one loaded path; copies keep it.
    int32_t nodeNumberStride = kNodeNumberMinimumStride;

    EditableSVGPath() = default;
    // Copies renumber their nodes as sub-path 0 (initializePoints(0)).
    EditableSVGPath(const EditableSVGPath& other);
    EditableSVGPath& operator=(const EditableSVGPath& other);
    // A move keeps the node numbers and links: the models of sub-path i in a list must still
    // carry the numbers of sub-path i after the list grows, or a selected point of one
    // sub-path would designate a node of another.
    EditableSVGPath(EditableSVGPath&& other) noexcept;
    EditableSVGPath& operator=(EditableSVGPath&& other) noexcept;

    // False (model unchanged) when the element has no "d"; otherwise true, also for empty or
    // unreadable data. Call it on a fresh or reset model.
    bool loadFromSVGElement(const wxlunasvg::Element& pathElement);

    // Replaces the node list with the nodes of the data, resolving relative commands from
    // the start point; returns the current point after the last command read. Malformed
    // data stops the parse and keeps the nodes read so far.
    floatPoint parseSVGPathData(const wxString& data, floatPoint startPoint);

    // optimizePoints, then owner, ordinal, id (formNodeNumber of subPathIndex, the node index
    // and nodeNumberStride) and links.
    void initializePoints(int subPathIndex);
    // Drops the control points of cubic segments whose handles lie on their anchors as the
    // numbers are written (gDecimalPrecision), so that written data settles in one pass.
    void optimizePoints();
    void reset();

    // Path data of this model's own nodes (sub-paths are not included); empty when it has no
    // anchor, closed or not.
    wxString toSVGPathData() const;
    // The same as ASCII text, written straight into the element without a wide copy.
    std::string toSVGPathText() const;
    void updateToOriginalSVGElement() const;
    void updateToSVGElement(wxlunasvg::Element target) const;

    void moveNode(unsigned index, floatPoint p);
    void moveControlPoint(unsigned index, int offset, floatPoint p);
    int countAnchors() const;

    ClosestPointInfo findClosestPoint(floatPoint p) const;

    // Re-links the nodes of the current list (owner, ordinal, ids, anchor and handle links,
    // first and last anchors) without optimising it. initializePoints ends with it; the node
    // operations call it after changing the list so that no link ever dangles. A list that
    // has outgrown nodeNumberStride widens it first, so that its numbers stay distinct.
    void linkNodes(int subPathIndex);
};

// The endpoint-to-centre conversion of an SVG arc, as cubic pieces of at most a quarter
// turn each. Coinciding end points give no piece; numerically unusable input gives one
// straight piece to the end point.
std::vector<CubicSegment> arcToCubic(floatPoint start, float rx, float ry, float xAxisRotation, bool largeArc,
                                     bool sweep, floatPoint end);

// Where path data holds a move command after the first (white space before the first one
// does not count as content), in ascending order: empty for data of one sub-path.
std::vector<size_t> LaterSubPathStarts(const wxString& data);
// Cuts path data before every move command after the first; white space before the first
// move command stays with it.
std::vector<wxString> SplitAtM(const wxString& data);
