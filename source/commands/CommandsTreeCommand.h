#pragma once
// The shape the commands share that take elements out of the tree, put new ones in or move
// them (convert to path, duplicate to path, make and release compound paths, group, ungroup,
// arrange): the document and the list they work on, whether the first run made the nodes
// that later runs put back, whether the change stands in the document, and the elements to
// select afterwards, which the one refresh selects.
#include "Command.h"

#include "document.h"

#include <cstdint>
#include <vector>

class TreeCommand : public Command {
public:
    // The tree changed: rows and selection anew, the elements of m_ordinalsToSelect selected.
    void updateUI() override;

protected:
    // Copies the list; changes nothing.
    TreeCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements);

    wxlunasvg::Document& m_document;  // not owned
    std::vector<wxlunasvg::Element> m_elements;
    bool m_made = false;      // the first run made the nodes that later runs put back
    bool m_executed = false;  // the change stands in the document (a further execute keeps it)
    std::vector<uint32_t> m_ordinalsToSelect;
};
