/*
 * Refreshes the views after a tree change; m_ordinalsToSelect must be filled before updateUI runs,
 * which selects exactly those elements.
 */
#include "CommandsTreeCommand.h"

#include "ViewRefresh.h"

#include <utility>

TreeCommand::TreeCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements)
    : m_document(document), m_elements(std::move(elements))
{}

void TreeCommand::updateUI()
{
    refreshViews({Change::structure, SelectAfter::exactly, m_ordinalsToSelect});
}
