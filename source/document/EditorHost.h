#pragma once
// The things the window-free code (document, commands) asks of the editor window: the open
// document, the refreshes of the main window, the canvas and the element list, and the pen
// tool. The main window implements this interface and registers itself with setEditorHost;
// tests register a fake. While no host is registered the document code behaves as if there
// were no canvas, and commands change the tree without refreshing anything.
//
// Every call but the first two has a default that does nothing, so a host (or a fake) only
// implements what it shows; `refresh`, the one refresh after a change, is built on them.
#include <wx/string.h>

#include "Utils.h"
#include "ViewRefresh.h"

#include <cstdint>
#include <string>
#include <vector>

class EditableSVGPath;
class SanitizedSvg;
class qbSvgDocument;

namespace wxlunasvg {
class Document;
class Element;
}

// Writes a document message to the toolkit's log (standard error): where messages go when no
// window shows them.
void logDocumentMessage(const wxString& message, const wxString& caption, long style);

class EditorHost {
public:
    virtual ~EditorHost() = default;

    // Whether the canvas exists and its snap-to-grid switch is on.
    virtual bool isSnapToGridOn() const = 0;

    // The element list selects the rows of these elements (matched by ordinal) and rebuilds
    // the selected elements, rows and paths from its rows.
    virtual void selectFromElements(const std::vector<wxlunasvg::Element>& elements) = 0;

    // ---- The open document ----
    // The document the canvas shows (loaded or not); null while there is no canvas.
    virtual qbSvgDocument* getDocument() { return nullptr; }

    // ---- The one refresh after a change (ViewRefresh.h) ----
    // Lays the shown document out once, then refreshes the views that show what changed,
    // through the calls below. Not virtual: commands, tools and dialogs all end a change
    // here, so the order of the refreshes is decided in one place (ViewRefresh.cpp).
    void refresh(const ViewRefresh& what);

    // ---- Main window ----
    // The window title: application name, the document's file name, "*" while modified.
    virtual void UpdateTitle() {}
    // Refills the source-code window from the document when that window is open.
    virtual void updateSvgCodeInDialog() {}
    // Pushes the selection's kind, colours, stroke and box into the style bar.
    virtual void updateSelectedElementsInfo() {}
    virtual void updateStatusBar() {}
    // Whether the source-code window is open (the style bar's Code tool shows it checked).
    virtual bool isSourceCodeWindowOpen() const { return false; }

    // ---- Messages ----
    // Shows the user a warning or error the document layer reports (reportDocumentMessage);
    // the main window shows a message box. Hosts without windows leave it to the log.
    virtual void showMessage(const wxString& message, const wxString& caption, long style)
    {
        logDocumentMessage(message, caption, style);
    }

    // ---- Canvas ----
    virtual void canvasRepaint() {}
    // After the selection lists were emptied: refreshes the selection information and
    // repaints.
    virtual void canvasClearSelection() {}
    // After the selection lists changed: the same refresh and repaint.
    virtual void canvasSetSelectedElements() {}
    // Fits the zoom to the document and centres it, with the canvas frozen meanwhile.
    virtual void canvasFitAndCentre() {}
    // Centres the document in the canvas at the zoom it has.
    virtual void canvasCentre() {}
    // The canvas's document is replaced by SVG text that passed the import door (read from
    // `path`, which may be empty), with the margin and the zoom that fits it; false when the
    // text was refused, and then no document is open.
    virtual bool canvasLoadSvg(const SanitizedSvg& svg, const wxString& path)
    {
        (void)svg;
        (void)path;
        return false;
    }
    // The canvas shows `text` in its information popup at the top (it stores the text with the
    // time and shows the popup at once; hiding it later is the canvas's own business). Hosts
    // without a canvas ignore it.
    virtual void showInfoMessage(const wxString& /*text*/) {}

    // ---- Element list ----
    // Rebuilds every row from the tree of `document`; the selected row numbers stay.
    virtual void listUpdateElements(wxlunasvg::Document& document) { (void)document; }
    // Empties the list (no document is open).
    virtual void listClearElements() {}
    // Clears the row selection without telling anyone.
    virtual void listDeselectCurrent() {}
    // Adds the row(s) of the element(s) with these ordinals to the selection, then rebuilds
    // the selection lists (listUpdateGlobalSelections).
    virtual void listSelectFromOrdinal(uint32_t ordinal) { (void)ordinal; }
    virtual void listSelectFromOrdinals(const std::vector<uint32_t>& ordinals) { (void)ordinals; }
    // Takes the row of the element with this ordinal out of the selection (toggles it), then
    // rebuilds the selection lists.
    virtual void listUnselectFromOrdinal(uint32_t ordinal) { (void)ordinal; }
    virtual void listToggleSelectFromOrdinal(uint32_t ordinal) { (void)ordinal; }
    // The anchor points inside `rect` (document units) become the anchor-point selection, or
    // are toggled in it with `toggle`.
    virtual void listSelectAnchorPointsFromRect(const floatBox& rect, bool toggle)
    {
        (void)rect;
        (void)toggle;
    }
    // Rebuilds the selected rows, elements and path models from the selected rows.
    virtual void listUpdateGlobalSelections() {}
    virtual void listRefresh() {}
    // The element and the shown name of a row; null and empty for a row that does not exist.
    virtual wxlunasvg::Element listRowElement(int row) const;
    virtual std::string listRowName(int row) const
    {
        (void)row;
        return std::string();
    }
    virtual void listSetRowName(int row, const std::string& name)
    {
        (void)row;
        (void)name;
    }

    // ---- Tools, menu commands and keys ----
    // The id of the canvas's current tool (6001 to 6006), 0 before the first was chosen.
    virtual int currentToolId() const { return 0; }
    // Runs the main window's menu command `id` at once, not queued (the canvas's zoom wheel
    // and shortcut keys); false when nothing handled it.
    virtual bool processMenuCommand(int id)
    {
        (void)id;
        return false;
    }
    // Which part of the workspace the main window hands key presses to.
    enum class KeyTarget {
        none,
        canvas,
        elementList
    };
    // Key presses reaching the main window go to `target` from now on (the canvas or the
    // element list set it when clicked or focused).
    virtual void setKeyTarget(KeyTarget target) { (void)target; }
    // Whether a menu item or the main window's accelerator table answers to `keyCode` held
    // with `modifiers` (the toolkit's key code and wxMOD_ALT, wxMOD_CONTROL, wxMOD_SHIFT); the
    // canvas sees keys before the menus and lets such keys go on to them.
    virtual bool isMenuShortcut(int keyCode, int modifiers) const
    {
        (void)keyCode;
        (void)modifiers;
        return false;
    }

    // ---- Pen tool ----
    virtual bool isPenToolCurrent() const { return false; }
    // The pen tool continues from `path` (stops drawing when it has no nodes).
    virtual void penUndoDrawing(const EditableSVGPath& path) { (void)path; }
};

// The registered host, or null.
EditorHost* getEditorHost();
// Registers `host` (null to unregister); returns the previous one.
EditorHost* setEditorHost(EditorHost* host);
