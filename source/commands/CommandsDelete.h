#pragma once
// Edit > Delete, Edit > Cut and the badge cut-out: the elements leave the tree and the
// command keeps them, each with its place, so that undo puts the very same nodes back where
// they stood. Gradient definitions that only the deleted elements used leave with them.
#include "Command.h"

#include "document.h"

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace wxlunasvg {
class SVGElement;
class SVGNode;
}

class DeleteCommand : public Command {
public:
    ~DeleteCommand() override;
    // Copies the list; changes nothing.
    explicit DeleteCommand(std::vector<wxlunasvg::Element> elements);

    // Takes every listed element that stands in the tree out of it, in list order; the root
    // and elements no longer in the tree are skipped. The elements that stood right before
    // the deleted ones, and still stand, are selected afterwards. A run while the elements are
    // already out changes nothing.
    void execute() override;
    // Puts the elements back, the last taken out first, gives back exactly the definitions
    // the document held before, and selects the restored elements.
    void undo() override;
    void updateUI() override;

private:
    std::vector<wxlunasvg::Element> m_elements;
    std::vector<wxString> m_savedGradients;  // the definitions before the first run
    bool m_saved = false;
    // An element taken out, with its place. The place is never a defs or gradient element:
    // the command rebuilds the gradient definitions, which destroys those nodes, so the place
    // is the nearest other element before it, and whether definitions stood in between.
    struct Removed {
        std::unique_ptr<wxlunasvg::SVGNode> node;
        wxlunasvg::SVGElement* parent = nullptr;    // not owned
        wxlunasvg::SVGElement* previous = nullptr;  // not owned; null when none stood before it
        bool afterDefinitions = false;
    };
    void putBack(Removed& removed);

    std::vector<Removed> m_removed;  // in the order taken out
    std::vector<uint32_t> m_ordinalsToSelect;
};
