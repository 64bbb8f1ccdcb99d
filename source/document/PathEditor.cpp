// The editable path model: copying, linking, optimising, loading from and writing to a
// path element, and the path-data writer.

#include "PathEditor.h"

#include <algorithm>
#include <string>
#include <utility>

#include <wx/strconv.h>

#include "Globals.h"
#include "WideText.h"

namespace {

bool samePosition(const floatPoint& a, const floatPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

void appendNumber(std::string& out, float value)
{
    out += floatToStringClean(value, gDecimalPrecision);
}

// Whether the two points are written as the same numbers. The clean-up decides on what will
// be written, so that data it wrote once reads back into the same nodes and is written again
// unchanged: a handle a hair off its anchor is written on it, and the next load would
// otherwise turn that curve into a line.
bool sameWrittenPosition(const floatPoint& a, const floatPoint& b)
{
    if (samePosition(a, b))
        return true;
    return floatToStringClean(a.x, gDecimalPrecision) == floatToStringClean(b.x, gDecimalPrecision) &&
           floatToStringClean(a.y, gDecimalPrecision) == floatToStringClean(b.y, gDecimalPrecision);
}

void appendPoint(std::string& out, const floatPoint& p)
{
    appendNumber(out, p.x);
    out += ',';
    appendNumber(out, p.y);
}

// Path data is ASCII; bytes that are not UTF-8 must still arrive as characters that stop
// the parser where they stand instead of emptying the whole text.
wxString fromUtf8Text(const std::string& text)
{
    wxString wide;
    if (assignFromUtf8(wide, text))
        return wide;
    wxMBConvUTF8 conv(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return wxString(text.data(), conv, text.size());
}

// The data cut before each of `starts` (ascending offsets into it).
std::vector<wxString> splitAt(const wxString& data, const std::vector<size_t>& starts)
{
    std::vector<wxString> pieces;
    if (data.empty())
        return pieces;
    pieces.reserve(starts.size() + 1);
    size_t start = 0;
    for (const size_t next : starts) {
        pieces.push_back(data.Mid(start, next - start));
        start = next;
    }
    pieces.push_back(data.Mid(start));
    return pieces;
}

}  // namespace

EditableSVGPath::EditableSVGPath(const EditableSVGPath& other)
    : nodes(other.nodes), element(other.element), pathData(other.pathData), closed(other.closed),
      endsWithCurve(other.endsWithCurve), firstEqualsLast(other.firstEqualsLast), subPaths(other.subPaths),
      isSubPath(other.isSubPath), ordinal(other.ordinal), nodeNumberStride(other.nodeNumberStride)
{
    initializePoints(0);
}

EditableSVGPath& EditableSVGPath::operator=(const EditableSVGPath& other)
{
    if (this == &other)
        return *this;
    nodes = other.nodes;
    element = other.element;
    pathData = other.pathData;
    closed = other.closed;
    endsWithCurve = other.endsWithCurve;
    firstEqualsLast = other.firstEqualsLast;
    subPaths = other.subPaths;
    isSubPath = other.isSubPath;
    ordinal = other.ordinal;
    nodeNumberStride = other.nodeNumberStride;
    initializePoints(0);
    return *this;
}

EditableSVGPath::EditableSVGPath(EditableSVGPath&& other) noexcept
{
    *this = std::move(other);
}

EditableSVGPath& EditableSVGPath::operator=(EditableSVGPath&& other) noexcept
{
    if (this == &other)
        return *this;
    // The node buffer moves along, so every link into it stays valid; only the owner changes.
    nodes = std::move(other.nodes);
    element = other.element;
    pathData = std::move(other.pathData);
    closed = other.closed;
    endsWithCurve = other.endsWithCurve;
    firstEqualsLast = other.firstEqualsLast;
    firstAnchor = other.firstAnchor;
    firstAnchorIndex = other.firstAnchorIndex;
    lastAnchor = other.lastAnchor;
    lastAnchorIndex = other.lastAnchorIndex;
    subPaths = std::move(other.subPaths);
    isSubPath = other.isSubPath;
    ordinal = other.ordinal;
    nodeNumberStride = other.nodeNumberStride;
    for (PathNode& node : nodes)
        node.path = this;
    other.reset();
    return *this;
}

void EditableSVGPath::reset()
{
    nodes.clear();
    subPaths.clear();
    element = wxlunasvg::Element();
    pathData.clear();
    closed = false;
    endsWithCurve = false;
    firstEqualsLast = false;
    isSubPath = false;
    ordinal = 0;
    nodeNumberStride = kNodeNumberMinimumStride;
    firstAnchor = nullptr;
    firstAnchorIndex = -1;
    lastAnchor = nullptr;
    lastAnchorIndex = -1;
}

void EditableSVGPath::initializePoints(int subPathIndex)
{
    optimizePoints();
    linkNodes(subPathIndex);
}

void EditableSVGPath::optimizePoints()
{
    size_t i = 0;
    while (i + 3 < nodes.size()) {
        const bool degenerateCubic = nodes[i].isAnchor() && nodes[i + 1].isControlPoint() &&
                                     nodes[i + 2].isControlPoint() && nodes[i + 3].isAnchor() &&
                                     sameWrittenPosition(nodes[i + 1].point, nodes[i].point) &&
                                     sameWrittenPosition(nodes[i + 2].point, nodes[i + 3].point);
        if (!degenerateCubic) {
            ++i;
            continue;
        }
        const bool endsAtLastNode = i + 3 == nodes.size() - 1;
        if (endsAtLastNode && closed) {
            // A straight closing piece back onto the first anchor is what "z" draws anyway.
            size_t first = 0;
            while (first < nodes.size() && !nodes[first].isAnchor())
                ++first;
            if (first < i + 3 && sameWrittenPosition(nodes[first].point, nodes[i + 3].point)) {
                nodes.erase(nodes.begin() + long(i) + 1, nodes.end());
                break;
            }
        }
        // Otherwise the segment becomes a line: an open path stays open.
        nodes.erase(nodes.begin() + long(i) + 1, nodes.begin() + long(i) + 3);
        // Resume at the kept end anchor, so that a degenerate segment starting there goes in
        // the same pass and the written data does not change again at the next load.
        i += 1;
    }
}

void EditableSVGPath::linkNodes(int subPathIndex)
{
    firstAnchor = nullptr;
    firstAnchorIndex = -1;
    lastAnchor = nullptr;
    lastAnchorIndex = -1;
    firstEqualsLast = false;

    if (nodeNumberStride <= 0 || nodes.size() >= size_t(nodeNumberStride))
        nodeNumberStride = nodeNumberStrideFor(nodes.size());
    const bool linked = !element.isNull();
    const int32_t elementOrdinal = linked ? int32_t(element.getOrdinal()) : -1;
    const size_t n = nodes.size();
    size_t controlCount = 0;
    for (size_t k = 0; k < n; ++k) {
        PathNode& node = nodes[k];
        node.path = this;
        if (linked)
            node.ordinal = elementOrdinal;
        node.id = formNodeNumber(subPathIndex, int64_t(k), nodeNumberStride);
        node.controlBefore = node.controlAfter = node.anchor = node.twin = nullptr;
        node.isFirstAnchor = node.isLastAnchor = false;
        if (node.isControlPoint())
            ++controlCount;
    }

    for (size_t k = 0; k < n; ++k) {
        PathNode& node = nodes[k];
        if (!node.isAnchor())
            continue;
        if (!firstAnchor) {
            firstAnchor = &node;
            firstAnchorIndex = int32_t(k);
        }
        lastAnchor = &node;
        lastAnchorIndex = int32_t(k);
        if (k > 0 && nodes[k - 1].isControlPoint()) {
            node.controlBefore = &nodes[k - 1];
            nodes[k - 1].anchor = &node;
        }
        if (k + 1 < n && nodes[k + 1].isControlPoint()) {
            node.controlAfter = &nodes[k + 1];
            nodes[k + 1].anchor = &node;
        }
    }

    // The handles on either side of one anchor are twins. A single quadratic control point
    // belongs to the anchor after it, so it is nobody's twin on the anchor before.
    for (size_t k = 0; k < n; ++k) {
        PathNode& node = nodes[k];
        if (!node.isAnchor() || !node.controlBefore || !node.controlAfter)
            continue;
        if (node.controlBefore->anchor == &node && node.controlAfter->anchor == &node) {
            node.controlBefore->twin = node.controlAfter;
            node.controlAfter->twin = node.controlBefore;
        }
    }

    auto untwin = [](PathNode* control) {
        if (control && control->twin) {
            control->twin->twin = nullptr;
            control->twin = nullptr;
        }
    };

    if (!closed) {
        if (firstAnchor) {
            firstAnchor->isFirstAnchor = true;
            firstAnchor->controlBefore = nullptr;
            untwin(firstAnchor->controlAfter);
        }
        if (lastAnchor) {
            lastAnchor->isLastAnchor = true;
            lastAnchor->controlAfter = nullptr;
            untwin(lastAnchor->controlBefore);
        }
        return;
    }

    // A closed path ends with a curve only when its last anchor is a copy of the first one
    // reached through a control point; a curve ending elsewhere is followed by the straight
    // closing line, and nothing may treat that curve's handle as the first anchor's.
    if (controlCount > 0 && firstAnchor && lastAnchor) {
        firstEqualsLast = samePosition(firstAnchor->point, lastAnchor->point);
        endsWithCurve = firstEqualsLast && lastAnchor != firstAnchor && lastAnchor->controlBefore;
        if (endsWithCurve) {
            PathNode* outgoing = firstAnchor->controlAfter;
            PathNode* incoming = lastAnchor->controlBefore;
            if (outgoing && incoming && outgoing != incoming) {
                untwin(outgoing);
                untwin(incoming);
                outgoing->twin = incoming;
                incoming->twin = outgoing;
            }
        }
    } else {
        endsWithCurve = false;
    }
}

wxString EditableSVGPath::toSVGPathData() const
{
    return wxString::FromAscii(toSVGPathText().c_str());
}

std::string EditableSVGPath::toSVGPathText() const
{
    std::string out;
    out.reserve(nodes.size() * 12 + 2);
    bool started = false;
    floatPoint current{0, 0};
    const size_t n = nodes.size();
    size_t i = 0;
    while (i < n) {
        const PathNode& node = nodes[i];
        if (node.isAnchor()) {
            out += started ? 'L' : 'M';
            appendPoint(out, node.point);
            started = true;
            current = node.point;
            ++i;
            continue;
        }
        // Handles before the first anchor or after the last one have no segment to shape.
        if (!started) {
            ++i;
            continue;
        }
        if (i + 2 < n && nodes[i + 1].isControlPoint() && nodes[i + 2].isAnchor()) {
            out += 'C';
            appendPoint(out, node.point);
            out += ',';
            appendPoint(out, nodes[i + 1].point);
            out += ',';
            appendPoint(out, nodes[i + 2].point);
            current = nodes[i + 2].point;
            i += 3;
            continue;
        }
        if (i + 1 < n && nodes[i + 1].isAnchor()) {
            // A quadratic is written as the cubic that traces exactly the same curve, since
            // not every reader of this dialect knows Q.
            const floatPoint& q = node.point;
            const floatPoint& end = nodes[i + 1].point;
            const floatPoint c1{current.x + 2.0f / 3.0f * (q.x - current.x),
                                current.y + 2.0f / 3.0f * (q.y - current.y)};
            const floatPoint c2{end.x + 2.0f / 3.0f * (q.x - end.x), end.y + 2.0f / 3.0f * (q.y - end.y)};
            out += 'C';
            appendPoint(out, c1);
            out += ',';
            appendPoint(out, c2);
            out += ',';
            appendPoint(out, end);
            current = end;
            i += 2;
            continue;
        }
        ++i;
    }
    // A closed model whose anchors are all gone writes nothing: a lone "z" at the start of
    // compound data would make readers reject the whole path.
    if (closed && started)
        out += 'z';
    return out;
}

void EditableSVGPath::updateToOriginalSVGElement() const
{
    if (element.isNull())
        return;
    updateToSVGElement(element);
}

void EditableSVGPath::updateToSVGElement(wxlunasvg::Element target) const
{
    if (target.isNull())
        return;
    target.setAttribute("d", toSVGPathText());
}

bool EditableSVGPath::loadFromSVGElement(const wxlunasvg::Element& pathElement)
{
    if (pathElement.isNull() || !pathElement.hasAttribute("d"))
        return false;
    const wxString data = fromUtf8Text(pathElement.getAttribute("d"));
    const std::vector<size_t> laterStarts = LaterSubPathStarts(data);
    subPaths.clear();
    nodeNumberStride = kNodeNumberMinimumStride;
    // One sub-path is read where it is: its data may run to megabytes.
    if (laterStarts.empty()) {
        element = pathElement;
        parseSVGPathData(data, floatPoint{0, 0});
        return true;
    }
    const std::vector<wxString> pieces = splitAt(data, laterStarts);
    nodes.clear();
    element = wxlunasvg::Element();
    initializePoints(0);
    // Every sub-path is read before any is numbered: the stride must fit the longest one.
    std::vector<EditableSVGPath> parsed(pieces.size());
    floatPoint start{0, 0};
    size_t longest = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        start = parsed[i].parseSVGPathData(pieces[i], start);
        longest = std::max(longest, parsed[i].nodes.size());
    }
    nodeNumberStride = nodeNumberStrideFor(longest);
    subPaths.reserve(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        EditableSVGPath& sub = parsed[i];
        sub.isSubPath = true;
        sub.element = pathElement;
        sub.nodeNumberStride = nodeNumberStride;
        sub.initializePoints(int(i));
        subPaths.push_back(sub);
    }
    return true;
}

void EditableSVGPath::moveNode(unsigned index, floatPoint p)
{
    if (index < nodes.size())
        nodes[index].point = p;
}

void EditableSVGPath::moveControlPoint(unsigned index, int offset, floatPoint p)
{
    const long long target = (long long)index + offset;
    if (target < 0 || target >= (long long)nodes.size())
        return;
    PathNode& node = nodes[size_t(target)];
    if (node.isControlPoint())
        node.point = p;
}

int EditableSVGPath::countAnchors() const
{
    int count = 0;
    for (const PathNode& node : nodes)
        if (node.isAnchor())
            ++count;
    return count;
}

std::vector<size_t> LaterSubPathStarts(const wxString& data)
{
    std::vector<size_t> starts;
    const size_t n = data.length();
    if (n == 0)
        return starts;
    const wchar_t* text = data.wc_str();
    size_t firstContent = 0;
    while (firstContent < n &&
           (text[firstContent] == L' ' || text[firstContent] == L'\t' || text[firstContent] == L'\n' ||
            text[firstContent] == L'\r' || text[firstContent] == L'\f' || text[firstContent] == L'\v'))
        ++firstContent;
    for (size_t i = 1; i < n; ++i) {
        if ((text[i] == L'M' || text[i] == L'm') && i != firstContent)
            starts.push_back(i);
    }
    return starts;
}

std::vector<wxString> SplitAtM(const wxString& data)
{
    return splitAt(data, LaterSubPathStarts(data));
}
