#pragma once
// Edit > Delete, Edit > Cut and the badge cut-out: the elements leave the tree and the
// command keeps them, each with its place, so that undo puts the very same nodes back where
// they stood. Gradient definitions that only the deleted elements used leave with them.
#include "Command.h"
#include "CommandsDetachedElements.h"

#include "document.h"

#include <wx/string.h>

#include <cstdint>
#include <vector>

class DeleteCommand : public Command {
public:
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
    DetachedElements m_removed;
    std::vector<uint32_t> m_ordinalsToSelect;
};
