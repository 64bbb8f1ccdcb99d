#pragma once
// Edit > Delete, Edit > Cut and the badge cut-out: the elements leave the tree and the
// command keeps them, each with its place, so that undo puts the very same nodes back where
// they stood. Gradient definitions that only the deleted elements used leave with them.
#include "Command.h"
#include "CommandsGroupOpacity.h"
#include "CommandsTreePlace.h"
#include "DefinitionMoves.h"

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
    DeleteCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements);

    // Takes every listed element that stands in the tree out of it, in list order; the root
    // and elements no longer in the tree are skipped, and a list without any element changes
    // nothing at all. The elements that stood right before
    // the deleted ones, and still stand, are selected afterwards. A run while the elements are
    // already out changes nothing.
    Result<Effect> execute() override;
    // Puts the elements back, the last taken out first, gives back exactly the definitions
    // the document held before, and selects the restored elements.
    void undo() override;
    void updateUI() override;

private:
    wxlunasvg::Document& m_document;  // not owned
    std::vector<wxlunasvg::Element> m_elements;
    DefinitionsBefore m_savedGradients;  // the definitions before the first run
    bool m_saved = false;
    // An element taken out, with its place.
    struct Removed {
        std::unique_ptr<wxlunasvg::SVGNode> node;
        TreePlace place;
    };

    std::vector<Removed> m_removed;  // in the order taken out
    GroupOpacities m_opacities;      // of the groups the elements left
    DefinitionMoves m_moves;         // the definitions only the deleted elements used
    std::vector<uint32_t> m_ordinalsToSelect;
};
