/*
 * Builds each context menu afresh from a table of menu rows, keeping the table's order and
 * ignoring id and label of separator rows; the caller owns the result.
 */
#include "WorkspaceMenus.h"

#include "MainMenuTable.h"

namespace {

std::unique_ptr<wxMenu> menuOf(const std::vector<MenuRow>& rows)
{
    auto menu = std::make_unique<wxMenu>();
    for (const MenuRow& row : rows) {
        if (row.kind == MenuRow::Kind::separator)
            menu->AppendSeparator();
        else
            menu->Append(row.id, row.label);
    }
    return menu;
}

}  // namespace

std::unique_ptr<wxMenu> makeCanvasElementMenu()
{
    return menuOf(canvasElementMenuRows());
}

std::unique_ptr<wxMenu> makeElementListMenu()
{
    return menuOf(elementListMenuRows());
}
