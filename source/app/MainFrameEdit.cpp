// The Edit menu: undo and redo, the clipboard (SVG text both ways), duplicate, clear, select
// all and rename. Every change is one step of the window's history. While a text field has
// the keyboard (a row's name, a number of the style bar), the Edit keys stay with the field
// (the toolkit hands them to it first) and the items picked from the menu bar edit the field's
// text too; the tool bar and the context menus always act on the document.
#include "MainFrame.h"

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

bool MainFrame::isDocumentOpen() const
{
    return m_svgCanvas != nullptr && m_svgCanvas->isDocumentLoaded();
}

void MainFrame::OnUndo(wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        field->Undo();
        return;
    }
    // The whole window follows the step back, once.
    UndoManager::Batch batch(m_undoManager);
    m_undoManager.undo();
}

void MainFrame::OnRedo(wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        field->Redo();
        return;
    }
    UndoManager::Batch batch(m_undoManager);
    m_undoManager.redo();
}

void MainFrame::copySelectionToClipboard(bool minified, bool cut)
{
    const Result<wxString> text =
        clipboardSvgText(m_svgCanvas->document(), selectedOrdinals(), ClipboardTextForm::fromOptions(minified));
    if (!text) {
        showInfoMessage(text.reason());
        return;
    }
    // Cut deletes only what the clipboard really holds.
    if (!copyToClipboard(text.value())) {
        showInfoMessage(_("The clipboard could not take the text."));
        return;
    }
    showInfoMessage(cut        ? _("Cut to Clipboard")
                    : minified ? _("Copied Minified to Clipboard")
                               : _("Copied to Clipboard"));
    if (cut)
        m_undoManager.executeCommand(
            std::make_unique<DeleteCommand>(*m_svgCanvas->document().getLunaDocument(), *getSelectedElements()));
}

void MainFrame::OnEditCut(wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        field->Cut();
        return;
    }
    copySelectionToClipboard(false, true);
}

void MainFrame::OnEditCopy(wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        field->Copy();
        return;
    }
    copySelectionToClipboard(false, false);
}

void MainFrame::OnEditCopyMinified(wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        field->Copy();
        return;
    }
    copySelectionToClipboard(true, false);
}

void MainFrame::OnEditPaste(wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        field->Paste();
        return;
    }
    if (!isDocumentOpen())
        return;
    const wxString text = getClipboardText();
    // Words that are not SVG are no document content: nothing happens.
    if (text.empty() || !containsSVGTags(text))
        return;
    const SanitizeResult clean = SanitizeSVGData(text);
    if (!clean.ok() || clean.svg().empty()) {
        showInfoMessage(wxString::Format(_("The SVG on the clipboard cannot be pasted: %s"), clean.reason()));
        return;
    }
    const std::vector<wxlunasvg::Element>& selected = *getSelectedElements();
    const wxlunasvg::Element target = selected.empty() ? wxlunasvg::Element() : selected.front();
    m_undoManager.executeCommand(
        std::make_unique<PasteCommand>(*m_svgCanvas->document().getLunaDocument(), clean.svg(), target));
}

void MainFrame::OnEditDuplicate(wxCommandEvent&)
{
    m_undoManager.executeCommand(std::make_unique<DuplicateCommand>(*getSelectedElements(), 0.0f, 0.0f));
}

void MainFrame::OnEditDelete(wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        long from = 0, to = 0;
        field->GetSelection(&from, &to);
        if (from != to)
            field->Remove(from, to);
        return;
    }
    std::vector<SelectedPoint>& points = *getSelectedAnchorPoints();
    if (currentToolId() != kCmdToolSelectDirect || points.empty()) {
        m_undoManager.executeCommand(
            std::make_unique<DeleteCommand>(*m_svgCanvas->document().getLunaDocument(), *getSelectedElements()));
        return;
    }
    // The path-edition tool with anchors selected: only those anchors go, and the window shows
    // the paths without their anchor selection.
    UndoManager::Batch batch(m_undoManager);
    std::vector<ElementAttributes> snapshots;
    for (const wxlunasvg::Element& element : *getSelectedElements()) {
        snapshots.emplace_back();
        snapshots.back().getAttributesFromElement(element.element());
    }
    m_undoManager.executeCommand(
        std::make_unique<RemovePathPointsCommand>(*getSelectedElements(), snapshots, *getSelectedPaths(), points));
    emptySelectedAnchorPoints();
}

void MainFrame::OnEditSelectAll(wxCommandEvent& event)
{
    if (wxTextEntry* field = fieldForMenuBarItem(event)) {
        field->SelectAll();
        return;
    }
    m_svgCanvas->SelectAll();
}

void MainFrame::OnEditRename(wxCommandEvent&)
{
    m_elementListPanel->StartRenaming(-1);
}
