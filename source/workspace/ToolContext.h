#pragma once
// What a canvas tool may see and do of the canvas it works on: the open document at the
// canvas's zoom, the one history every change goes through, the pointer, the texts beside the
// pointer and in the help popup, the style bar's live box, and the repaints. The canvas
// implements it; tools include only this, so that a tool never reaches the canvas's own state
// and a test can hand a tool a context of its own.
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "Utils.h"

#include <string>
#include <vector>

class UndoManager;
class qbSvgDocument;
class wxCursor;
namespace wxlunasvg {
class Element;
}

class ToolContext {
public:
    virtual ~ToolContext() = default;

    // ---- Document and view ----
    // The open document (loaded or not); tools are called only while it is loaded.
    virtual qbSvgDocument& document() = 0;
    virtual bool isDocumentLoaded() const = 0;
    // Device pixels per document unit.
    virtual float zoom() const = 0;
    // The document point under a client pixel.
    virtual floatPoint deviceToDocumentLogicalPosition(const wxPoint& client) const = 0;

    // ---- History ----
    // The window's one undo manager, through which every change of a tool runs.
    virtual UndoManager& history() = 0;

    // ---- Refreshes ----
    // Repaints the whole canvas.
    virtual void repaint() = 0;
    // After the selection lists changed (or were emptied): the style bar's selection
    // information, then a full repaint.
    virtual void selectionChanged() = 0;
    // Shows or hides the selection frame and its handles (hidden while a rotation is dragged).
    virtual void showSelectionFrame(bool show) = 0;
    // At the end of a selection or path-edition gesture: the status bar follows.
    virtual void gestureEnded() = 0;
    // Around a change of the document that shows only where `elements` are drawn, before and
    // after it (a live preview moving them), the document laid out again at its end: the canvas
    // may then render only those places again. Anything else changed in between must not
    // come between the two calls.
    virtual void elementsChangeBegins(const std::vector<wxlunasvg::Element>& /*elements*/) {}
    virtual void elementsChangeEnded(const std::vector<wxlunasvg::Element>& /*elements*/) {}

    // ---- Style bar ----
    // Shows `box` (document units) in the style bar's position and size fields while a
    // gesture goes on.
    virtual void showLiveBox(const floatBox& box) = 0;
    virtual void updateStyleBar() = 0;

    // ---- Texts and pointer ----
    // `text` drawn 8 pixels right of and 35 below document point `at`, whatever the zoom; a box
    // of no size ("0.00 x 0.00") shows nothing.
    virtual void setCursorMessage(const wxString& text, floatPoint at) = 0;
    void clearCursorMessage() { setCursorMessage(wxString(), floatPoint{0, 0}); }
    // The current tool's help text; the help popup follows only when the text changes.
    virtual void setHelpMessage(const wxString& text) = 0;
    // The canvas's pointer shape and its kind ("cross", "pen", ...), the kind being what can be
    // compared.
    virtual void setToolCursor(const wxCursor& cursor, const std::string& kind) = 0;
    virtual const std::string& toolCursorKind() const = 0;
};
