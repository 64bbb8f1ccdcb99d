/*
 * Flattens the document tree into list rows and turns selected row numbers back into elements and
 * path models. buildElementListRows walks the tree with an explicit stack, recording depth and
 * visibility from each element's own attributes. showGroupsByTheirChildren then corrects the
 * groups, relying on every row's descendants following it directly at a greater depth.
 * fillSelectionsFromRows takes row numbers as indexes into that same vector.
 */
#include "ElementListRows.h"

#include "PathEditor.h"
#include "SvgDocument.h"

#include "svgelement.h"

#include <utility>

using wxlunasvg::Element;
using wxlunasvg::ElementID;

namespace {

bool isShown(const Element& element)
{
    return element.getAttribute("visibility") != "hidden" && element.getAttribute("display") != "none";
}

void appendModels(const Element& element, std::vector<EditableSVGPath>& paths)
{
    EditableSVGPath path;
    path.loadFromSVGElement(element);
    const int32_t ordinal = static_cast<int32_t>(element.getOrdinal());
    // A path with no sub-path or just one stays a single model; only two or more are split.
    if (path.subPaths.size() < 2) {
        path.ordinal = ordinal;
        path.initializePoints(0);
        paths.push_back(std::move(path));
        return;
    }
    for (std::size_t i = 0; i < path.subPaths.size(); ++i) {
        // Works on a copy. Every sub-path model carries the ordinal of the one element it came
        // from, and i tells them apart.
        EditableSVGPath subPath = path.subPaths[i];
        subPath.ordinal = ordinal;
        subPath.isSubPath = true;
        subPath.initializePoints(static_cast<int>(i));
        paths.push_back(std::move(subPath));
    }
}

// A group whose children are all hidden is hidden itself. Last row first, so that a group's
// child groups are settled before the group.
void showGroupsByTheirChildren(std::vector<ElementListRow>& rows)
{
    // The test comes before the decrement, so the unsigned index stops after row 0 and an empty
    // list is never entered.
    for (std::size_t i = rows.size(); i-- > 0;) {
        ElementListRow& group = rows[i];
        if (!group.visible || group.element.isNull() || group.element.element()->id() != ElementID::G)
            continue;
        bool hasChildren = false;
        bool anyShown = false;
        // Descendants form one unbroken run that ends at the first row no deeper than the group.
        // With depths 0, 1, 2, 1, the row at index 1 owns index 2 only.
        for (std::size_t j = i + 1; j < rows.size() && rows[j].depth > group.depth; ++j) {
            if (rows[j].depth != group.depth + 1)
                continue;
            hasChildren = true;
            anyShown = anyShown || rows[j].visible;
        }
        // A group without child rows keeps its own visibility.
        group.visible = !hasChildren || anyShown;
    }
}

}  // namespace

std::vector<ElementListRow> buildElementListRows(const wxlunasvg::Document& document)
{
    std::vector<ElementListRow> rows;
    // Without recursion: the nesting depth comes from the file.
    std::vector<std::pair<Element, int>> pending;
    const Element root = document.documentElement();
    if (!root.isNull())
        pending.emplace_back(root, 0);
    while (!pending.empty()) {
        const auto [element, depth] = pending.back();
        pending.pop_back();
        // Skipping here also drops the whole subtree, as children are pushed only after this test.
        if (element.isNull() || !element.element() || !isEditableElementKind(element.element()->id()))
            continue;
        rows.push_back({element, element.getAttribute("id"), depth, isShown(element)});
        // Pushed in document order, so the last child comes off the stack first.
        for (const wxlunasvg::Node& child : element.children())
            if (child.isElement())
                pending.emplace_back(child.toElement(), depth + 1);
    }
    showGroupsByTheirChildren(rows);
    return rows;
}

bool fillSelectionsFromRows(const std::vector<ElementListRow>& rows, const std::vector<int>& selectedRows,
                            std::vector<int32_t>& indexes, std::vector<Element>& elements,
                            std::vector<EditableSVGPath>& paths)
{
    indexes.clear();
    elements.clear();
    paths.clear();
    for (int row : selectedRows) {
        if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
            continue;
        const Element& element = rows[row].element;
        indexes.push_back(row);
        elements.push_back(element);
        if (!element.isNull() && element.element()->id() == ElementID::Path)
            appendModels(element, paths);
    }
    return !indexes.empty();
}
