#pragma once
// The editor host over the workspace: the canvas, the element list and the style bar. The
// window holding the workspace derives from it, builds the three parts and hands them over
// with attachWorkspace. Everything the workspace can answer is answered here and closed
// (final), so that the main window and the workspace tests answer the editor alike; a window
// overrides only what needs the window itself:
//   - UpdateTitle and updateStatusBar (EditorHost's defaults do nothing: a window without a
//     title of its own or a status bar),
//   - showMessage (the default writes to the log),
//   - processMenuCommand (the default hands the command to the window's own event handling).
//
// Registered as the editor host from its construction until detachWorkspace or its end.
#include "DialogSourceCodeOwner.h"
#include "EditorHost.h"

#include <wx/accel.h>

#include <vector>

class ControlBar;
class ElementListPanel;
class SvgCanvas;
class wxMenuBar;
class wxWindow;

class WorkspaceHost : public EditorHost {
public:
    // `window` (not null; the window deriving from this) holds the workspace: the parent of
    // the source-code window and the receiver of the menu commands. The selection starts empty.
    explicit WorkspaceHost(wxWindow* window);
    // Gives the previous host back when this one is still registered; the parts are not
    // touched (they may be gone).
    ~WorkspaceHost() override;
    WorkspaceHost(const WorkspaceHost&) = delete;
    WorkspaceHost& operator=(const WorkspaceHost&) = delete;

    // The parts, once built: the list's arrow keys go on to the canvas, the canvas reaches the
    // style bar.
    void attachWorkspace(SvgCanvas& canvas, ElementListPanel& list, ControlBar& bar);
    // Before the parts go: nothing may reach them through the host, the selection or the
    // canvas's link to the style bar any more. The previous host comes back and the selection
    // (handles into the tree) is emptied.
    void detachWorkspace();

    // The tool the tool commands gave the canvas (6001 to 6006).
    void setCurrentToolId(int id) { m_currentToolId = id; }
    // The part that last asked for the window's key presses (setKeyTarget).
    KeyTarget keyTarget() const { return m_keyTarget; }
    // The keys isMenuShortcut answers to: those of the menu bar's items and the accelerators.
    void useMenuShortcuts(const wxMenuBar& bar, const std::vector<wxAcceleratorEntry>& accelerators);
    // The source-code window; opening or closing it updates the style bar's Code tool.
    SourceCodeWindowOwner& sourceCode() { return m_sourceCode; }

    // ---- EditorHost, answered by the workspace ----
    bool isSnapToGridOn() const final;
    void selectFromElements(const std::vector<wxlunasvg::Element>& elements) final;
    qbSvgDocument* getDocument() final;
    void updateSvgCodeInDialog() final;
    void updateSelectedElementsInfo() final;
    bool isSourceCodeWindowOpen() const final { return m_sourceCode.isOpen(); }
    void canvasRepaint() final;
    void canvasClearSelection() final;
    void canvasSetSelectedElements() final;
    void canvasFitAndCentre() final;
    void canvasCentre() final;
    bool canvasLoadSvg(const SanitizedSvg& svg, const wxString& path) final;
    void showInfoMessage(const wxString& text) final;
    void listUpdateElements(wxlunasvg::Document& document) final;
    void listClearElements() final;
    void listDeselectCurrent() final;
    void listSelectFromOrdinal(uint32_t ordinal) final;
    void listSelectFromOrdinals(const std::vector<uint32_t>& ordinals) final;
    void listUnselectFromOrdinal(uint32_t ordinal) final;
    void listToggleSelectFromOrdinal(uint32_t ordinal) final;
    void listSelectAnchorPointsFromRect(const floatBox& rect, bool toggle) final;
    void listUpdateGlobalSelections() final;
    void listRefresh() final;
    wxlunasvg::Element listRowElement(int row) const final;
    std::string listRowName(int row) const final;
    void listSetRowName(int row, const std::string& name) final;
    int currentToolId() const final { return m_currentToolId; }
    void setKeyTarget(KeyTarget target) final { m_keyTarget = target; }
    bool isMenuShortcut(int keyCode, int modifiers) const final;
    bool isPenToolCurrent() const final;
    void penUndoDrawing(const EditableSVGPath& path) final;

    // ---- EditorHost, left to the window ----
    // Processes the command event `id` through the window, at once; whether a handler took it.
    bool processMenuCommand(int id) override;

private:
    wxWindow& m_window;
    SvgCanvas* m_canvas = nullptr;       // child window of m_window
    ElementListPanel* m_list = nullptr;  // child window of m_window
    ControlBar* m_controlBar = nullptr;  // child window of m_window
    EditorHost* m_previousHost = nullptr;
    KeyTarget m_keyTarget = KeyTarget::none;
    int m_currentToolId = 0;
    std::vector<wxAcceleratorEntry> m_menuShortcuts;
    SourceCodeWindowOwner m_sourceCode;
};
