#pragma once
// Element > Group and Element > Ungroup.
//
// GroupCommand wraps sibling elements into one new g element, which takes the place of the
// first of them; the list arrives topmost first (the element list's row order), so the group
// stands where the topmost member stood and its children keep the members' stacking order.
//
// UngroupCommand dissolves the groups of its list: their element children take the group's
// place in its parent, in their order, and the group leaves the tree. Other elements of the
// list are ignored. A group's clip-path and mask go to each child; a group whose clipping or
// mask would then draw differently is left as it is, with a message.
#include "CommandsGroupOpacity.h"
#include "CommandsTreeCommand.h"
#include "CommandsTreePlace.h"

#include "document.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wxlunasvg {
class SVGElement;
class SVGNode;
}

class GroupCommand : public TreeCommand {
public:
    // Copies the list; changes nothing.
    GroupCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> members);
    ~GroupCommand() override;

    // Does nothing unless every member stands in the tree, all share one parent and none is
    // listed twice. The first run makes the group (no attributes); redo reuses it, so the
    // group keeps its ordinal.
    Result<Effect> execute() override;
    // Every member back at its own place; the group leaves the tree again. The members (not
    // the group) are selected after execute and after undo.
    void undo() override;

private:
    bool membersFit() const;

    wxlunasvg::SVGElement* m_group = nullptr;          // not owned while in the tree
    std::unique_ptr<wxlunasvg::SVGNode> m_ownedGroup;  // the group while out of the tree
    std::vector<TreePlace> m_places;                   // per member, last to first
    GroupOpacities m_opacities;                        // of the members' parent
};

class UngroupCommand : public TreeCommand {
public:
    // Copies the list; changes nothing.
    UngroupCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements);
    ~UngroupCommand() override;

    // Does nothing when an element of the list is null or outside the tree (the root among
    // them). A group's opacity would leave with it, and the group is drawn as one picture
    // with it: it is multiplied into each child's own opacity instead, so the children keep
    // their look (the whole look where they do not overlap). A warning when groups were kept
    // for their clipping or mask, after the first execute only (a redo keeps the same groups
    // and tells nothing new).
    Result<Effect> execute() override;
    // Each group back at its place with its children in their order and their opacities as
    // they were. The former children are selected after execute; the groups and their
    // children after undo.
    void undo() override;

private:
    struct Dissolved {
        wxlunasvg::SVGElement* group = nullptr;
        std::unique_ptr<wxlunasvg::SVGNode> owned;  // the group while out of the tree
        TreePlace place;                            // where the group stood
        std::vector<wxlunasvg::SVGElement*> children;
        std::vector<std::string> opacities;  // each child's own opacity text before
        bool clipCarried = false;            // the group's clip-path went to each child
        bool maskCarried = false;            // the group's mask went to each child
    };

    std::vector<Dissolved> m_dissolved;
    bool m_refusalShown = false;  // the warning about kept groups, once
};
