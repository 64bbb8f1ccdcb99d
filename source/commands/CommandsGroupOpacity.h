#pragma once
// The opacity of the groups that elements leave. When a command leaves a group with a single
// element, the document's rebuilding of its element lists (updateUI) multiplies the group's
// opacity into that child and clears it on the group, which draws the same. Once undo brings
// the other children back, they would have lost the group's opacity: so a command records the
// opacity texts of each group it takes elements out of, and of the group's element children,
// before it changes anything, and writes them back after undo has put the elements back.
// Definitions among the children are left out: rebuilding the gradients destroys them.
#include <string>
#include <vector>

namespace wxlunasvg {
class SVGElement;
}

class GroupOpacities {
public:
    // Records the element's parent when it is a group not recorded yet: its opacity text and
    // that of every element child. Nothing for a null element or one without a parent group.
    void recordParentOf(const wxlunasvg::SVGElement* element);
    // Writes every recorded text back (an empty one where there was none) and forgets them.
    void restore();
    void clear();

private:
    struct Saved {
        wxlunasvg::SVGElement* element = nullptr;  // not owned
        std::string opacity;
    };
    std::vector<const wxlunasvg::SVGElement*> m_groups;
    std::vector<Saved> m_saved;
};
