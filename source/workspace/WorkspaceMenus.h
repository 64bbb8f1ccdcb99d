#pragma once
// The context menus of the workspace, built apart from showing them so that they can be
// looked at. Their commands go up to the main window, whose update-UI handlers enable each
// item.
#include <wx/menu.h>

#include <memory>

// The canvas's menu for the element under the pointer: edit, arrange, group and path
// commands, Rename and Clear.
std::unique_ptr<wxMenu> makeCanvasElementMenu();
// The element list's menu for its selected rows.
std::unique_ptr<wxMenu> makeElementListMenu();
