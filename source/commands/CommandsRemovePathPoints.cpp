#include "CommandsRemovePathPoints.h"

#include "CommandsModifyPath.h"
#include "CommandsTreePlace.h"
#include "PathEditorNodeOps.h"
#include "SvgDocument.h"
#include "ViewRefresh.h"

#include "svgelement.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

using wxlunasvg::Element;
using wxlunasvg::SVGElement;
using wxlunasvg::SVGNode;

namespace {

// The sub-path index of each model: how many models of its element precede it (the selection
// lists the sub-paths of one element in order).
std::vector<int> subPathIndexes(const std::vector<EditableSVGPath>& models)
{
    std::unordered_map<int32_t, int> seen;
    std::vector<int> indexes;
    indexes.reserve(models.size());
    for (const EditableSVGPath& model : models)
        indexes.push_back(seen[model.ordinal]++);
    return indexes;
}

// A copy of the models whose nodes keep the numbers the selection knows them by (a copied
// model is numbered as sub-path 0).
std::vector<EditableSVGPath> numberedCopy(const std::vector<EditableSVGPath>& models)
{
    std::vector<EditableSVGPath> copy = models;
    const std::vector<int> indexes = subPathIndexes(copy);
    for (std::size_t i = 0; i < copy.size(); ++i)
        copy[i].linkNodes(indexes[i]);
    return copy;
}

// Removes the marked nodes of one model, the last first, leaving none marked.
void removeMarkedNodes(EditableSVGPath& model, int subPathIndex)
{
    while (PathNode* node = findLastMarkedPathNode(&model)) {
        node->marked = false;
        const PathNode* last = model.lastAnchor;
        // On a closed path the last anchor repeats the first; with an incoming handle the
        // first anchor goes by the closed-path removal, which keeps the closing curve whole.
        if (model.closed && last && node->point.x == last->point.x && node->point.y == last->point.y &&
            last->controlBefore)
            removeFirstAnchorFromClosedPath(model);
        else
            removePathNode(model, node);
        model.initializePoints(subPathIndex);
    }
}

bool holdsOrdinal(const std::vector<EditableSVGPath>& models, int32_t ordinal)
{
    return std::any_of(models.begin(), models.end(),
                       [ordinal](const EditableSVGPath& model) { return model.ordinal == ordinal; });
}

}  // namespace

PathNode* findFirstMarkedPathNode(EditableSVGPath* path)
{
    if (!path)
        return nullptr;
    for (PathNode& node : path->nodes)
        if (node.marked)
            return &node;
    return nullptr;
}

PathNode* findLastMarkedPathNode(EditableSVGPath* path)
{
    if (!path)
        return nullptr;
    for (auto it = path->nodes.rbegin(); it != path->nodes.rend(); ++it)
        if (it->marked)
            return &*it;
    return nullptr;
}

bool areAllNodesMarked(const EditableSVGPath* path)
{
    if (!path)
        return false;
    return std::all_of(path->nodes.begin(), path->nodes.end(),
                       [](const PathNode& node) { return !node.isAnchor() || node.marked; });
}

RemovePathPointsCommand::RemovePathPointsCommand(std::vector<Element> elements,
                                                 std::vector<ElementAttributes> snapshots,
                                                 std::vector<EditableSVGPath>& paths, std::vector<SelectedPoint> points)
    : m_elements(std::move(elements)), m_snapshots(std::move(snapshots)), m_livePaths(paths),
      m_points(std::move(points))
{}

RemovePathPointsCommand::~RemovePathPointsCommand()
{
    // The most recent first, as they were taken.
    while (!m_detachedNodes.empty())
        m_detachedNodes.pop_back();
}

Result<Effect> RemovePathPointsCommand::execute()
{
    if (m_elements.size() != m_snapshots.size())
        return Effect::changed;
    if (!m_haveModels) {
        m_models = numberedCopy(m_livePaths);
        m_haveModels = true;
    }
    std::vector<EditableSVGPath> models = numberedCopy(m_models);

    for (const SelectedPoint& point : m_points)
        if (PathNode* node = findPathNode(models, point))
            node->marked = true;

    // Each run collects afresh: entries of an earlier run would point at nodes already out of
    // the tree.
    std::vector<Element> toDetach;
    for (const EditableSVGPath& model : models)
        if (!model.isSubPath && areAllNodesMarked(&model))
            toDetach.push_back(model.element);
    m_rowsMoved = detach(toDetach, models);
    if (m_rowsMoved)
        appendElementsInTree(m_ordinalsToSelect);

    const std::vector<int> indexes = subPathIndexes(models);
    for (std::size_t i = models.size(); i-- > 0;)
        removeMarkedNodes(models[i], indexes[i]);

    for (Element& element : m_elements)
        writePathModelsToElement(element, models);

    replaceLiveModels(models);
    return Effect::changed;
}

bool RemovePathPointsCommand::detach(const std::vector<Element>& elements, std::vector<EditableSVGPath>& models)
{
    if (elements.empty()) {
        m_detached = false;
        return false;
    }
    m_detached = true;
    // Nodes still held from a run that was not undone are out of the tree already; they stay
    // held (deleting them would lose the elements for good) and nothing is taken again.
    if (!m_detachedNodes.empty()) {
        for (const Element& element : elements)
            models.erase(std::remove_if(models.begin(), models.end(),
                                        [&](const EditableSVGPath& m) {
                                            return m.ordinal == static_cast<int32_t>(element.getOrdinal());
                                        }),
                         models.end());
        return false;
    }
    m_ordinalsToSelect.clear();
    m_elementsToDetach.clear();
    m_places.clear();
    for (const Element& element : elements) {
        SVGElement* node = element.element();
        SVGElement* parent = node ? node->parentElement() : nullptr;
        if (!parent)
            continue;
        SVGElement* previous = node->previousElement();
        m_elementsToDetach.push_back(element);
        m_places.push_back(placeAfter(parent, previous));
        if (previous)
            m_ordinalsToSelect.push_back(previous->ordinal());
        m_opacities.recordParentOf(node);
        m_detachedNodes.push_back(takeOutOfDocument(node));
        const int32_t ordinal = static_cast<int32_t>(element.getOrdinal());
        const auto model = std::find_if(models.begin(), models.end(),
                                        [ordinal](const EditableSVGPath& m) { return m.ordinal == ordinal; });
        if (model != models.end())
            models.erase(model);
    }
    return !m_detachedNodes.empty();
}

void RemovePathPointsCommand::appendElementsInTree(std::vector<uint32_t>& ordinals) const
{
    for (const Element& element : m_elements) {
        const SVGElement* node = element.element();
        const bool held = std::any_of(m_detachedNodes.begin(), m_detachedNodes.end(),
                                      [node](const std::unique_ptr<SVGNode>& n) { return n.get() == node; });
        if (node && node->parentElement() && !held)
            ordinals.push_back(node->ordinal());
    }
}

void RemovePathPointsCommand::replaceLiveModels(const std::vector<EditableSVGPath>& models)
{
    // The models of the command's paths take the place of those the live list holds for them
    // (none for a detached path); the models of other selected paths stay as they are.
    std::vector<EditableSVGPath> updated;
    std::vector<int32_t> written;
    for (const EditableSVGPath& live : m_livePaths) {
        if (!holdsOrdinal(m_models, live.ordinal)) {
            updated.push_back(live);
            continue;
        }
        if (std::find(written.begin(), written.end(), live.ordinal) != written.end())
            continue;
        written.push_back(live.ordinal);
        for (const EditableSVGPath& model : models)
            if (model.ordinal == live.ordinal)
                updated.push_back(model);
    }
    m_livePaths = numberedCopy(updated);
}

bool RemovePathPointsCommand::putBack()
{
    bool putAny = false;
    for (std::size_t i = m_detachedNodes.size(); i-- > 0;) {
        std::unique_ptr<SVGNode>& node = m_detachedNodes[i];
        if (!node || i >= m_elementsToDetach.size() || m_elementsToDetach[i].isNull())
            continue;
        if (!node->parentElement() || i >= m_places.size())
            continue;
        m_ordinalsToSelect.push_back(node->ordinal());
        putAny = true;
        putAt(m_places[i], node);
    }
    m_detachedNodes.clear();
    m_places.clear();
    m_opacities.restore();
    clearSelectedElements();
    return putAny;
}

void RemovePathPointsCommand::undo()
{
    m_ordinalsToSelect.clear();
    m_rowsMoved = m_detached && !m_detachedNodes.empty() && putBack();
    if (m_rowsMoved)
        appendElementsInTree(m_ordinalsToSelect);
    if (m_elements.size() != m_snapshots.size())
        return;
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        if (!m_elements[i].isNull())
            m_snapshots[i].restoreGeometryToElement(m_elements[i].element());
    clearSelectedElements();
    *getSelectedAnchorPoints() = m_points;
}

void RemovePathPointsCommand::updateUI()
{
    // When elements left or came back, the list's selected row numbers name other elements
    // (a structure change drops them before the ordinals' rows are added).
    const Change changed =
        m_rowsMoved ? Change::geometry | Change::selection | Change::structure : Change::geometry | Change::selection;
    refreshViews({changed, SelectAfter::added, m_ordinalsToSelect});
}
