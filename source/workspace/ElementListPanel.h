#pragma once
// The element list docked beside the canvas: one owner-drawn row per drawable element of the
// open document, topmost first, each with a visibility eye, a thumbnail of the element alone
// and its name (or a placeholder for its kind). Its selected rows are the program's element
// selection: every change is pushed into the process-wide selection lists (Selection.h), and
// a change the user makes is announced with EVT_ELEMENT_SELECTED. Rows are dragged to
// rearrange (Alt copies), renamed in place and hidden with the eye, one undo step each.
//
// The decisions live in the window-free ElementListPanel… files beside this one; this class
// turns events into those calls and draws the result.
#include <wx/event.h>
#include <wx/vlbox.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ElementListPanelRename.h"
#include "ElementListRows.h"
#include "Utils.h"

class DeviceScaleWatch;
class EditableSVGPath;
class UndoManager;
class wxTextCtrl;

// A user's change of the list's selection. GetInt: the selected row when exactly one is
// selected, else -1; GetString: that row's name (possibly empty), else empty. A command event:
// it reaches the list's parents too.
wxDECLARE_EVENT(EVT_ELEMENT_SELECTED, wxCommandEvent);

class ElementListPanel : public wxVListBox {
public:
    // Rearranging, renaming and the eye hand their commands to `undoManager`, which must
    // outlive the list.
    ElementListPanel(wxWindow* parent, UndoManager& undoManager);
    ~ElementListPanel() override;

    // ---- Rows ----
    // Rebuilds every row (with its thumbnail, unless held) from the tree; the selected row
    // numbers stay.
    // An open name field stays open; its commit checks that its row still holds its element.
    void UpdateElements(wxlunasvg::Document& document);
    void ClearElements();
    const std::vector<ElementListRow>& rows() const { return m_rows; }
    // The element and the name of a row; null and empty outside the rows.
    wxlunasvg::Element rowElement(int row) const;
    std::string rowName(int row) const;
    void setRowName(int row, const std::string& name);
    // The height of every row, in pixels.
    int rowHeight() const;

    // ---- Thumbnails (ElementListPanelThumbnails.cpp) ----
    // While one of these lives, rebuilding the rows leaves their thumbnails unmade; when the
    // last one goes, the rows of the latest rebuild get theirs, once. A chain of commands, each
    // rebuilding the list, so pays for one set of thumbnails instead of one per step.
    class ThumbnailHold {
    public:
        explicit ThumbnailHold(ElementListPanel& list);
        ~ThumbnailHold();
        ThumbnailHold(const ThumbnailHold&) = delete;
        ThumbnailHold& operator=(const ThumbnailHold&) = delete;

    private:
        ElementListPanel& m_list;
    };
    bool thumbnailsHeld() const { return m_thumbnailHolds > 0; }
    // How many thumbnails were rendered since the list was made, for the tests and benchmarks.
    long thumbnailRenderings() const { return m_thumbnailRenderings; }
    // The rows' thumbnails made again, for a screen of another scale.
    void remakeThumbnails();

    // ---- Selection (rows matched by element ordinal) ----
    // Empties the three lists, then fills them from the selected rows in ascending order;
    // whether any row is selected. Anchor points are left alone.
    bool updateSelections(std::vector<int32_t>& indexes, std::vector<wxlunasvg::Element>& elements,
                          std::vector<EditableSVGPath>& paths) const;
    // updateSelections on the process-wide lists; no event, no repaint.
    void updateGlobalSelections();
    // updateGlobalSelections, a repaint and EVT_ELEMENT_SELECTED.
    void NotifySelectionChange();
    // Selects the first row with the ordinal, keeping the others (it becomes the current and
    // anchor row when nothing was selected before), then updateGlobalSelections; the row, or
    // -1 without any change.
    int SelectFromOrdinal(uint32_t ordinal);
    int ToggleSelectFromOrdinal(uint32_t ordinal);
    void UnselectFromOrdinal(uint32_t ordinal);
    void SelectFromOrdinals(std::vector<uint32_t> ordinals);
    void SelectAllExceptOrdinals(std::vector<uint32_t> ordinals);
    void SelectFromElements(const std::vector<wxlunasvg::Element>* elements);
    // Clears the selection, the current row and the anchor; no push, no event.
    void DeselectCurrent();
    // Deselects every selected group; NotifySelectionChange when anything changed.
    void UnselectGroups();
    void getSelectionsOrdinals(std::vector<uint32_t>& ordinals) const;
    // The first selected row's element; without `groupsAndRoot` the first that is neither a
    // group nor the root. Null when none.
    wxlunasvg::Element getFirstSelectedElement(bool groupsAndRoot) const;
    // Appends every row's element in row order; without `groupsAndRoot` groups and the root
    // are skipped.
    void getAllElements(std::vector<wxlunasvg::Element>& elements, bool groupsAndRoot) const;
    // The direct selection tool's marquee (ElementListPanelMarquee.h).
    void selectAnchorPointsFromRect(floatBox box, bool toggle);

    // ---- Eye and renaming ----
    // Hides a shown row's element or shows a hidden one: one undo step. Nothing outside the
    // rows.
    void ToggleVisibility(int row);
    // Opens the name field over the row (-1: the first selected row; none: nothing).
    void StartRenaming(int row);
    // Closes the field without changing anything.
    void CancelRenaming();
    bool isRenaming() const { return m_renameField != nullptr; }
    wxTextCtrl* renameField() const { return m_renameField; }

    // ---- Drag state, for the window tests ----
    int insertionRow() const { return m_insertionRow; }

    // The arrow keys pressed on the list go to this window's handler (the canvas), which
    // acts on the selection as its own keys do. Null: they move in the list.
    void setArrowKeyTarget(wxWindow* window) { m_arrowKeyTarget = window; }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    // The rows draw their own background.
    void OnDrawBackground(wxDC&, const wxRect&, size_t) const override {}

private:
    // Painting (ElementListPanelDraw.cpp).
    void OnPaint(wxPaintEvent& event);
    // Input (ElementListPanelInput.cpp).
    void OnMouseDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnSelectionChanged(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnMouseDownRight(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void dropPressedRow(bool alt);
    void endDrag();
    void showContextMenu(wxPoint client);
    // Renaming (ElementListPanelRenaming.cpp).
    void OnRenameCommit(wxCommandEvent& event);
    void closeRenameField();

    // The whole name of the row under the pointer as the list's tooltip; none outside the rows.
    void showToolTipOf(int row);
    // The row under a window y, or -1.
    int rowAtWindowY(int y) const;
    std::vector<int> selectedRows() const;
    // The standard list-box click on `row` (plain, Shift: range from the anchor, Ctrl: the row
    // flips), made current and anchor, without the list box's own announcement.
    void clickRow(int row, bool shift, bool control);
    // Selects the row and makes it the current and anchor row, quietly.
    void makeCurrentAndAnchor(int row);
    // The first row with the ordinal, or -1.
    int rowOfOrdinal(uint32_t ordinal) const;
    // Selects (or flips) that row, making it current and anchor when nothing was selected,
    // then updateGlobalSelections; the row, or -1 without any change.
    int setRowOfOrdinal(uint32_t ordinal, bool toggle);
    // Selects the rows of the ordinals (or all others), the first becoming current and anchor
    // when nothing was selected before.
    void selectOrdinals(const std::vector<uint32_t>& ordinals, bool allExcept);
    void announce();
    // The tree of the document the editor shows, which the list's commands change; null
    // while none is loaded.
    wxlunasvg::Document* shownTree() const;
    // One thumbnail per row at the window's device scale, unless held.
    void makeThumbnails();

    UndoManager& m_undoManager;
    std::vector<ElementListRow> m_rows;
    std::vector<wxBitmap> m_thumbnails;  // parallel to m_rows; invalid when rendering failed
    int m_thumbnailHolds = 0;
    bool m_thumbnailsOwed = false;  // rows rebuilt while held, still without thumbnails
    long m_thumbnailRenderings = 0;
    std::unique_ptr<DeviceScaleWatch> m_scaleWatch;  // thumbnails and eye made again on a new scale
    wxWindow* m_arrowKeyTarget = nullptr;
    int m_toolTipRow = -1;  // the row whose name the tooltip shows, -1 when none

    // Drag: the pressed row (-1 when none), whether the pointer moved since, the insertion
    // index (-1 when none), and whether the press already announced a selection change.
    int m_pressedRow = -1;
    bool m_dragMoved = false;
    int m_insertionRow = -1;
    bool m_pressAnnounced = false;
    // While set, the list box's own selection announcements are swallowed.
    bool m_quiet = false;

    wxTextCtrl* m_renameField = nullptr;  // child window while open
    ElementListRenaming m_renaming;
    class ClickWatcher;
    ClickWatcher* m_clickWatcher = nullptr;  // owned; installed while the field is open

    wxDECLARE_EVENT_TABLE();
};
