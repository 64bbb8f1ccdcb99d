#pragma once
// Deletes the selected anchor points of the selected paths (Delete in the path-edition tool).
// A path element whose anchors are all deleted leaves the document as a whole; undo puts the
// very same node back where it was. The sub-paths of a compound path are only emptied.
#include "Command.h"
#include "CommandsGroupOpacity.h"
#include "CommandsTreePlace.h"
#include "ElementAttributes.h"
#include "PathEditor.h"
#include "Selection.h"

#include "document.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace wxlunasvg {
class SVGElement;
class SVGNode;
}

// The first / last node of the path, in node order, whose `marked` flag is set; null when
// the path is null or none is.
PathNode* findFirstMarkedPathNode(EditableSVGPath* path);
PathNode* findLastMarkedPathNode(EditableSVGPath* path);
// Whether every anchor of the path is marked (handles are not looked at); true for a path
// without nodes, false for a null path.
bool areAllNodesMarked(const EditableSVGPath* path);

class RemovePathPointsCommand : public Command {
public:
    // Copies the elements, snapshots and points and keeps a reference to `paths`, the live
    // list of the selected paths' models, which the canvas draws and which every run edits.
    // The command takes its own copy of the models on its first execute and works from that
    // copy ever after, so a redo does not depend on what is selected by then.
    RemovePathPointsCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                            std::vector<EditableSVGPath>& paths, std::vector<SelectedPoint> points);
    // Deletes the nodes it still holds out of the tree; never touches the document.
    ~RemovePathPointsCommand() override;

    Result<Effect> execute() override;
    void undo() override;
    void updateUI() override;

private:
    // Both true when the tree changed.
    bool detach(const std::vector<wxlunasvg::Element>& elements, std::vector<EditableSVGPath>& models);
    bool putBack();
    // The ordinals of the command's elements that stand in the tree.
    void appendElementsInTree(std::vector<uint32_t>& ordinals) const;
    void replaceLiveModels(const std::vector<EditableSVGPath>& models);

    std::vector<wxlunasvg::Element> m_elements;
    std::vector<ElementAttributes> m_snapshots;
    std::vector<EditableSVGPath>& m_livePaths;
    std::vector<SelectedPoint> m_points;
    // The models as the first execute found them; empty until then (m_haveModels).
    std::vector<EditableSVGPath> m_models;
    bool m_haveModels = false;
    bool m_detached = false;
    std::vector<wxlunasvg::Element> m_elementsToDetach;
    std::vector<std::unique_ptr<wxlunasvg::SVGNode>> m_detachedNodes;  // entries may be null
    std::vector<TreePlace> m_places;                                   // where each stood
    GroupOpacities m_opacities;                                        // of the groups they left
    std::vector<uint32_t> m_ordinalsToSelect;
    // Whether the last execute or undo took elements out or put them back, so that the
    // element list's rows moved.
    bool m_rowsMoved = false;
};
