#pragma once
// Writes edited path models (anchors and handles moved, pen points added) into their
// elements' "d". The direct-selection and pen tools hand it to the undo manager as the step
// of a node edit; while dragging they run execute directly as the live preview.
#include "Command.h"
#include "ElementAttributes.h"
#include "PathEditor.h"

#include "document.h"

#include <vector>

// Sets the element's "d" to the path data of every model carrying the element's ordinal, in
// list order and without separators (a compound path has one model per sub-path). False, with
// the element unchanged, when no model carries its ordinal.
bool writePathModelsToElement(wxlunasvg::Element& element, const std::vector<EditableSVGPath>& paths);

class ModifyPathCommand : public Command {
public:
    // Copies all three lists (the models deeply); changes nothing. One snapshot per element,
    // taken before the edit; only its "d" is used.
    ModifyPathCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                      std::vector<EditableSVGPath> paths);

    // Writes the models into their elements; an element without a model is left as it is.
    // Nothing when the element list is empty or the lists differ in length.
    Result<Effect> execute() override;
    // Puts back each element's "d" from its snapshot and empties the selection. While the pen
    // tool is current it continues from the first element's restored path (a path without
    // nodes stops it).
    void undo() override;
    void updateUI() override;

private:
    bool listsFit() const;

    std::vector<wxlunasvg::Element> m_elements;
    std::vector<ElementAttributes> m_snapshots;
    std::vector<EditableSVGPath> m_paths;
};
