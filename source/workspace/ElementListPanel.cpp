/*
 * Keeps the rows of the element list and turns the list box's selection into the program's
 * selection. UpdateElements replaces the rows, then the thumbnails and the item count that follow
 * from them. The methods that select by ordinal look up the matching rows, change the list box,
 * then copy the selected rows into the process-wide lists through updateGlobalSelections. They
 * send no event: that is left to NotifySelectionChange, which fills the lists first. Programmatic
 * clicks run with m_quiet set, so that the list box's own announcements are swallowed.
 */
#include "ElementListPanel.h"

#include "CommandsVisibility.h"
#include "EditorHost.h"
#include "ElementListPanelMarquee.h"
#include "PathEditor.h"
#include "Selection.h"
#include "SvgDocument.h"
#include "UndoManager.h"
#include "UtilsDeviceScaleWatch.h"
#include "UtilsInputMethod.h"
#include "UtilsInterface.h"

#include "svgelement.h"

#include <wx/textctrl.h>

#include <algorithm>

wxDEFINE_EVENT(EVT_ELEMENT_SELECTED, wxCommandEvent);

namespace {

// A null element counts as neither, so callers that must skip null rows test isNull themselves
// first.
bool isGroupOrRoot(const wxlunasvg::Element& element)
{
    if (element.isNull() || !element.element())
        return false;
    const wxlunasvg::ElementID kind = element.element()->id();
    return kind == wxlunasvg::ElementID::G || kind == wxlunasvg::ElementID::Svg;
}

}  // namespace

ElementListPanel::ElementListPanel(wxWindow* parent, UndoManager& undoManager)
    : wxVListBox(parent, wxID_ANY, wxDefaultPosition, wxSize(250, -1), wxLB_MULTIPLE | wxLB_EXTENDED | wxBORDER_SIMPLE),
      m_undoManager(undoManager)
{
    // wxAutoBufferedPaintDC in OnPaint needs this style, which also keeps the system from erasing
    // the background before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    takeKeysWithoutInputMethod(*this);
    SetItemCount(0);
    // The callback captures this; the watch is a member, so it goes away with the list.
    m_scaleWatch = std::make_unique<DeviceScaleWatch>(*this, [this] { remakeThumbnails(); });
}

ElementListPanel::~ElementListPanel()
{
    // The base class destroys child windows only after this class's members are gone, so the field
    // is closed here while they still exist.
    closeRenameField();
}

// ---- Rows ----

void ElementListPanel::UpdateElements(wxlunasvg::Document& document)
{
    m_rows = buildElementListRows(document);
    // The row under the pointer may now hold another element or name.
    showToolTipOf(m_toolTipRow);
    // Comes after the new rows, because thumbnails are matched to rows by index.
    makeThumbnails();
    SetItemCount(m_rows.size());
    Refresh();
}

void ElementListPanel::ClearElements()
{
    m_rows.clear();
    // Forgotten so that the next rebuild does not bring up a tooltip for a row that is gone.
    m_toolTipRow = -1;
    UnsetToolTip();
    m_thumbnails.clear();
    m_thumbnailsOwed = false;
    SetItemCount(0);
    Refresh();
}

wxlunasvg::Element ElementListPanel::rowElement(int row) const
{
    // A failed lookup's -1 is accepted and gives a null element, so callers can test isNull
    // instead of the range.
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return wxlunasvg::Element();
    return m_rows[row].element;
}

std::string ElementListPanel::rowName(int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return std::string();
    return m_rows[row].name;
}

void ElementListPanel::setRowName(int row, const std::string& name)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return;
    // Only the list's copy of the name changes, not the element; the next UpdateElements builds
    // the names from the document again.
    m_rows[row].name = name;
    RefreshRow(row);
    // A tooltip open over this row shows the new name at once.
    if (row == m_toolTipRow)
        showToolTipOf(row);
}

// OnMeasureItem and OnPaint must agree on this height: painting places rows by multiplying it, so
// all rows need the same one.
int ElementListPanel::rowHeight() const
{
    return ScreenScale(cpValue(28, 30, 28));
}

wxCoord ElementListPanel::OnMeasureItem(size_t) const
{
    return rowHeight();
}

// ---- Selection ----

std::vector<int> ElementListPanel::selectedRows() const
{
    std::vector<int> rows;
    unsigned long cookie = 0;
    for (int row = GetFirstSelected(cookie); row != wxNOT_FOUND; row = GetNextSelected(cookie))
        rows.push_back(row);
    // Callers rely on ascending order: the first entry is the topmost selected row.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool ElementListPanel::updateSelections(std::vector<int32_t>& indexes, std::vector<wxlunasvg::Element>& elements,
                                        std::vector<EditableSVGPath>& paths) const
{
    return fillSelectionsFromRows(m_rows, selectedRows(), indexes, elements, paths);
}

void ElementListPanel::updateGlobalSelections()
{
    updateSelections(*getSelectedIndexes(), *getSelectedElements(), *getSelectedPaths());
}

void ElementListPanel::NotifySelectionChange()
{
    // Filled before the event goes out, so that its handlers already read the new selection.
    updateGlobalSelections();
    Refresh();
    announce();
}

void ElementListPanel::announce()
{
    wxCommandEvent event(EVT_ELEMENT_SELECTED, GetId());
    event.SetEventObject(this);
    const std::vector<int> rows = selectedRows();
    // Stays -1 with an empty string for no row or several: rows 2 and 5 send -1, row 4 alone sends
    // 4 and its name.
    event.SetInt(-1);
    if (rows.size() == 1) {
        event.SetInt(rows.front());
        event.SetString(wxString::FromUTF8(rowName(rows.front())));
    }
    ProcessWindowEvent(event);
}

void ElementListPanel::makeCurrentAndAnchor(int row)
{
    // Only the list box's click sets its anchor: a Ctrl click flips the row and anchors
    // there, and the row is selected again when the flip took it out.
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    DoHandleItemClick(row, ItemClick_Ctrl);
    if (!IsSelected(row))
        Select(row, true);
    // Put back to its earlier value rather than to false, so that a caller's own quiet stretch is
    // not ended here.
    m_quiet = wasQuiet;
}

void ElementListPanel::clickRow(int row, bool shift, bool control)
{
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    DoHandleItemClick(row, (shift ? ItemClick_Shift : 0) | (control ? ItemClick_Ctrl : 0));
    m_quiet = wasQuiet;
}

void ElementListPanel::selectOrdinals(const std::vector<uint32_t>& ordinals, bool allExcept)
{
    // Read before the loop, which changes the count.
    const bool hadSelection = GetSelectedCount() > 0;
    int first = -1;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].element.isNull())
            continue;
        const bool listed =
            std::find(ordinals.begin(), ordinals.end(), m_rows[i].element.getOrdinal()) != ordinals.end();
        // With allExcept false this skips the rows not listed, with true the listed ones. Rows
        // selected earlier are not cleared either way.
        if (listed == allExcept)
            continue;
        Select(i, true);
        if (first < 0)
            first = static_cast<int>(i);
    }
    // The first in row order counts, not in the order of the ordinals: for ordinals 7 and 3 over
    // rows holding 9, 3 and 7, rows 1 and 2 are selected and row 1 becomes current.
    if (!hadSelection && first >= 0)
        makeCurrentAndAnchor(first);
    updateGlobalSelections();
}

int ElementListPanel::rowOfOrdinal(uint32_t ordinal) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (!m_rows[i].element.isNull() && m_rows[i].element.getOrdinal() == ordinal)
            return static_cast<int>(i);
    return -1;
}

int ElementListPanel::setRowOfOrdinal(uint32_t ordinal, bool toggle)
{
    const int row = rowOfOrdinal(ordinal);
    if (row < 0)
        return -1;
    // When nothing was selected, a toggle can only have selected the row, so makeCurrentAndAnchor,
    // which leaves its row selected, never undoes a deselection.
    const bool hadSelection = GetSelectedCount() > 0;
    Select(row, toggle ? !IsSelected(row) : true);
    if (!hadSelection)
        makeCurrentAndAnchor(row);
    updateGlobalSelections();
    return row;
}

int ElementListPanel::SelectFromOrdinal(uint32_t ordinal)
{
    return setRowOfOrdinal(ordinal, false);
}

int ElementListPanel::ToggleSelectFromOrdinal(uint32_t ordinal)
{
    return setRowOfOrdinal(ordinal, true);
}

void ElementListPanel::UnselectFromOrdinal(uint32_t ordinal)
{
    const int row = rowOfOrdinal(ordinal);
    if (row >= 0)
        Select(row, false);
    // Runs even when no row has the ordinal, unlike setRowOfOrdinal, which returns before touching
    // the lists.
    updateGlobalSelections();
}

void ElementListPanel::SelectFromOrdinals(std::vector<uint32_t> ordinals)
{
    selectOrdinals(ordinals, false);
}

void ElementListPanel::SelectAllExceptOrdinals(std::vector<uint32_t> ordinals)
{
    selectOrdinals(ordinals, true);
}

void ElementListPanel::SelectFromElements(const std::vector<wxlunasvg::Element>* elements)
{
    // A null pointer or a list of null elements leaves this empty: no row is added to the
    // selection, but the process-wide lists are still refreshed.
    std::vector<uint32_t> ordinals;
    if (elements)
        for (const wxlunasvg::Element& element : *elements)
            if (!element.isNull())
                ordinals.push_back(element.getOrdinal());
    selectOrdinals(ordinals, false);
}

void ElementListPanel::DeselectCurrent()
{
    // The process-wide lists keep their former content until a caller updates them.
    DeselectAll();
    DoSetCurrent(wxNOT_FOUND);
}

void ElementListPanel::UnselectGroups()
{
    bool changed = false;
    // selectedRows returns a copy, so deselecting inside the loop does not disturb it. Select
    // stands before the || so that it still runs once changed is true. The root is not of kind G
    // and stays selected.
    for (int row : selectedRows())
        if (m_rows[row].element.element() && m_rows[row].element.element()->id() == wxlunasvg::ElementID::G)
            changed = Select(row, false) || changed;
    if (changed)
        NotifySelectionChange();
}

void ElementListPanel::getSelectionsOrdinals(std::vector<uint32_t>& ordinals) const
{
    // Emptied first, whereas getAllElements appends to what the caller passes.
    ordinals.clear();
    for (int row : selectedRows())
        if (!m_rows[row].element.isNull())
            ordinals.push_back(m_rows[row].element.getOrdinal());
}

wxlunasvg::Element ElementListPanel::getFirstSelectedElement(bool groupsAndRoot) const
{
    for (int row : selectedRows())
        if (!m_rows[row].element.isNull() && (groupsAndRoot || !isGroupOrRoot(m_rows[row].element)))
            return m_rows[row].element;
    return wxlunasvg::Element();
}

void ElementListPanel::getAllElements(std::vector<wxlunasvg::Element>& elements, bool groupsAndRoot) const
{
    for (const ElementListRow& row : m_rows)
        if (!row.element.isNull() && (groupsAndRoot || !isGroupOrRoot(row.element)))
            elements.push_back(row.element);
}

void ElementListPanel::selectAnchorPointsFromRect(floatBox box, bool toggle)
{
    selectAnchorPointsInBox(m_rows, box, toggle);
}

// ---- Eye ----

void ElementListPanel::ToggleVisibility(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size() || m_rows[row].element.isNull())
        return;
    wxlunasvg::Document* tree = shownTree();
    if (!tree)
        return;
    // The row's state, not the element's attribute: a group hands its visibility to its
    // children and keeps none of its own.
    const bool hidden = !m_rows[row].visible;
    // A shown row passes false and a hidden one true. Nothing of the row is read after this call,
    // since running a command can rebuild m_rows.
    m_undoManager.executeCommand(std::make_unique<ChangeVisibilityCommand>(*tree, m_rows[row].element, hidden));
}

wxlunasvg::Document* ElementListPanel::shownTree() const
{
    // Looked up at each call instead of being kept, so a command gets the tree of the document
    // shown at that moment.
    EditorHost* host = getEditorHost();
    qbSvgDocument* document = host ? host->getDocument() : nullptr;
    return document ? document->getLunaDocument() : nullptr;
}
