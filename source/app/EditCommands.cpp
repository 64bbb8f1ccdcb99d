// The Edit menu: undo and redo, the clipboard (SVG text both ways), duplicate, clear, select
// all and rename. Every change is one step of the window's history. While a text field has
// the keyboard (a row's name, a number of the style bar), the Edit keys stay with the field
// (the toolkit hands them to it first) and the items picked from the menu bar edit the field's
// text too; the tool bar and the context menus always act on the document.
#include "EditCommands.h"

#include "ActionHandlers.h"

#include "EditorHost.h"

#include "ClipboardSvgText.h"
#include "CommandsDelete.h"
#include "CommandsDuplicate.h"
#include "CommandsPaste.h"
#include "CommandsRemovePathPoints.h"
#include "ElementAttributes.h"
#include "ElementListPanel.h"
#include "MainCommandIds.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgSanitizer.h"
#include "UndoManager.h"
#include "UtilsClipboard.h"
#include "UtilsStrings.h"

#include <wx/menu.h>
#include <wx/textentry.h>
#include <wx/window.h>

namespace {

// The text field that has the keyboard when the item was picked from the menu bar, or null.
wxTextEntry* fieldForMenuBarItem(const wxCommandEvent& event)
{
    const auto* menu = dynamic_cast<const wxMenu*>(event.GetEventObject());
    if (menu == nullptr || menu->GetMenuBar() == nullptr)
        return nullptr;
    return dynamic_cast<wxTextEntry*>(wxWindow::FindFocus());
}

std::vector<unsigned int> selectedOrdinals()
{
    std::vector<unsigned int> ordinals;
    for (const wxlunasvg::Element& element : *getSelectedElements())
        ordinals.push_back(element.getOrdinal());
    return ordinals;
}

}  // namespace

void EditCommands::undo(const wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        field->Undo();
        return;
    }
    // The whole window follows the step back, once.
    UndoManager::Batch batch(m_history);
    m_history.undo();
}

void EditCommands::redo(const wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        field->Redo();
        return;
    }
    UndoManager::Batch batch(m_history);
    m_history.redo();
}

void EditCommands::copySelectionToClipboard(bool minified, bool cut)
{
    const Result<wxString> text =
        clipboardSvgText(m_canvas.document(), selectedOrdinals(), ClipboardTextForm::fromOptions(minified));
    if (!text) {
        m_host.showInfoMessage(text.reason());
        return;
    }
    // Cut deletes only what the clipboard really holds.
    if (!copyToClipboard(text.value())) {
        m_host.showInfoMessage(_("The clipboard could not take the text."));
        return;
    }
    m_host.showInfoMessage(cut        ? _("Cut to Clipboard")
                           : minified ? _("Copied Minified to Clipboard")
                                      : _("Copied to Clipboard"));
    if (cut)
        m_history.executeCommand(
            std::make_unique<DeleteCommand>(*m_canvas.document().getLunaDocument(), *getSelectedElements()));
}

void EditCommands::cut(const wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        field->Cut();
        return;
    }
    copySelectionToClipboard(false, true);
}

void EditCommands::copy(const wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        field->Copy();
        return;
    }
    copySelectionToClipboard(false, false);
}

void EditCommands::copyMinified(const wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        field->Copy();
        return;
    }
    copySelectionToClipboard(true, false);
}

void EditCommands::paste(const wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        field->Paste();
        return;
    }
    if (!m_canvas.isDocumentLoaded())
        return;
    const wxString text = getClipboardText();
    // Words that are not SVG are no document content: nothing happens.
    if (text.empty() || !containsSVGTags(text))
        return;
    const SanitizeResult clean = SanitizeSVGData(text);
    if (!clean.ok() || clean.svg().empty()) {
        m_host.showInfoMessage(wxString::Format(_("The SVG on the clipboard cannot be pasted: %s"), clean.reason()));
        return;
    }
    const std::vector<wxlunasvg::Element>& selected = *getSelectedElements();
    const wxlunasvg::Element target = selected.empty() ? wxlunasvg::Element() : selected.front();
    m_history.executeCommand(
        std::make_unique<PasteCommand>(*m_canvas.document().getLunaDocument(), clean.svg(), target));
}

void EditCommands::duplicate()
{
    m_history.executeCommand(std::make_unique<DuplicateCommand>(*getSelectedElements(), 0.0f, 0.0f));
}

void EditCommands::clear(const wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        long from = 0, to = 0;
        field->GetSelection(&from, &to);
        if (from != to)
            field->Remove(from, to);
        return;
    }
    std::vector<SelectedPoint>& points = *getSelectedAnchorPoints();
    if (m_host.currentToolId() != kCmdToolSelectDirect || points.empty()) {
        m_history.executeCommand(
            std::make_unique<DeleteCommand>(*m_canvas.document().getLunaDocument(), *getSelectedElements()));
        return;
    }
    // The path-edition tool with anchors selected: only those anchors go, and the window shows
    // the paths without their anchor selection.
    UndoManager::Batch batch(m_history);
    std::vector<ElementAttributes> snapshots;
    for (const wxlunasvg::Element& element : *getSelectedElements()) {
        snapshots.emplace_back();
        snapshots.back().getAttributesFromElement(element.element());
    }
    m_history.executeCommand(
        std::make_unique<RemovePathPointsCommand>(*getSelectedElements(), snapshots, *getSelectedPaths(), points));
    emptySelectedAnchorPoints();
}

void EditCommands::selectAll(const wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        field->SelectAll();
        return;
    }
    m_canvas.SelectAll();
}

void EditCommands::rename()
{
    m_list.StartRenaming(-1);
}

void EditCommands::bind(ActionHandlers& handlers)
{
    handlers.on(kCmdUndo, [this](wxCommandEvent& event) { undo(event); });
    handlers.on(kCmdRedo, [this](wxCommandEvent& event) { redo(event); });
    handlers.on(kCmdCut, [this](wxCommandEvent& event) { cut(event); });
    handlers.on(kCmdCopy, [this](wxCommandEvent& event) { copy(event); });
    handlers.on(kCmdCopyMinified, [this](wxCommandEvent& event) { copyMinified(event); });
    handlers.on(kCmdPaste, [this](wxCommandEvent& event) { paste(event); });
    handlers.on(kCmdDuplicate, [this] { duplicate(); });
    handlers.on(kCmdClear, [this](wxCommandEvent& event) { clear(event); });
    handlers.on(kCmdSelectAll, [this](wxCommandEvent& event) { selectAll(event); });
    handlers.on(kCmdRename, [this] { rename(); });
}
