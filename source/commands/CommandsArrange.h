#pragma once
// Element > Bring to Top, Bring Up, Send Down, Send to Bottom, and rows dragged in the element
// list: elements (or copies of them) change place in the stacking order. Later children are
// painted over earlier ones, so "up" is later in the parent. The list arrives topmost first
// (the element list's row order); the handling order of each mode keeps the elements'
// relative stacking for such a list.
//
//   mode 1  to the end of the parent                        handled last to first
//   mode 2  right after the next sibling element, or last   first to last
//   mode 3  right before the previous sibling, or first     last to first
//   mode 4  first in the parent                             first to last
//   mode 5  right after the target (the root: its last child)  first to last
//   mode 6  right before the target                         last to first
#include "CommandsGroupOpacity.h"
#include "CommandsTreeCommand.h"
#include "CommandsTreePlace.h"

#include "document.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace wxlunasvg {
class SVGElement;
class SVGNode;
}

class ArrangeCommand : public TreeCommand {
public:
    enum Mode {
        BringToTop = 1,
        BringUp = 2,
        SendDown = 3,
        SendToBottom = 4,
        AfterTarget = 5,
        BeforeTarget = 6
    };

    // Copies the list; changes nothing. `targetOrdinal` names the target of modes 5 and 6.
    ArrangeCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements, int mode,
                   uint32_t targetOrdinal, bool copy);
    ~ArrangeCommand() override;

    // Does nothing when an element is null or outside the tree (the root among them), for a
    // mode outside 1..6, or when modes 5 and 6 find no target. Moving elements right after or
    // before a target that is one of them or lies inside one of them is refused too: the
    // element would be put into its own subtree and leave the document. Mode 6 with the root
    // as target has no place before it and does nothing. With copy the first run clones each
    // element with its descendants; redo places the same copies.
    Result<Effect> execute() override;
    // Puts every moved element back where it stood, or takes the copies out again. The moved
    // elements or the copies are selected after execute, the elements after undo.
    void undo() override;

private:
    struct Moved {
        wxlunasvg::SVGElement* element = nullptr;
        TreePlace place;  // where it stood when it was handled
    };

    bool inputsFit(wxlunasvg::SVGElement*& target) const;
    std::vector<wxlunasvg::SVGElement*> handlingOrder() const;
    void place(wxlunasvg::SVGElement* element, std::unique_ptr<wxlunasvg::SVGNode> node,
               wxlunasvg::SVGElement* target) const;

    int m_mode;
    uint32_t m_targetOrdinal;
    bool m_copy;

    std::vector<Moved> m_moved;                                 // without copy, in handling order
    GroupOpacities m_opacities;                                 // of the groups the moved elements left
    std::vector<std::unique_ptr<wxlunasvg::SVGNode>> m_copies;  // copies out of the tree, in handling order
    std::vector<wxlunasvg::SVGElement*> m_placedCopies;         // not owned, in handling order
};
