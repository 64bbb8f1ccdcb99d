#pragma once
// Edit > Duplicate, Alt+drag of the selection and Alt+arrow: a deep copy of each element,
// moved by an offset (groups are not moved, as a move leaves them alone), put right above the
// first element of the list; with the list in row order (topmost first) and one parent, the
// copies stand directly above the topmost source in the stacking order of their sources.
// Each copy and its descendants get ids no other element carries.
#include "Command.h"

#include "document.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace wxlunasvg {
class SVGElement;
class SVGNode;
}

class DuplicateCommand : public Command {
public:
    // Copies the list; changes nothing.
    DuplicateCommand(std::vector<wxlunasvg::Element> elements, float dx, float dy);
    ~DuplicateCommand() override;

    // The first run makes the copies; redo puts the very same copies back. Nothing happens
    // when the list is empty or an element is not in the tree, nor while the copies are in.
    Result<Effect> execute() override;
    // Takes exactly the copies out again and keeps them; nothing is selected afterwards.
    void undo() override;
    // Selects the copies after execute.
    void updateUI() override;

    // The ordinals of the copies, in list order (empty before the first run).
    const std::vector<uint32_t>& copyOrdinals() const { return m_copyOrdinals; }

private:
    bool elementsStand() const;
    void makeCopies();

    std::vector<wxlunasvg::Element> m_elements;
    float m_dx;
    float m_dy;
    bool m_made = false;
    std::vector<std::unique_ptr<wxlunasvg::SVGNode>> m_held;  // the copies while out of the tree
    std::vector<wxlunasvg::SVGElement*> m_copies;             // the copies, not owned while in
    std::vector<uint32_t> m_copyOrdinals;
    bool m_inTree = false;
};
