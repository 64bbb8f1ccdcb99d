#pragma once
// The scrolled view in the middle of the main window on which the open icon is shown and
// edited. It owns the open document and the current tool, holds the zoom (device pixels per
// document unit) and the margin (document units of border on every side), maps pointer
// positions to document units, and carries the switches and texts that the tools and the
// main window set. It shows two popups: a confirmation at the top centre that hides itself
// about three seconds later, and the current tool's help text at the bottom centre.
//
// The canvas reaches the main window only through the registered EditorHost, and its tools
// reach it only through the ToolContext it implements. The arithmetic lives in the
// window-free SvgCanvas… files beside this one.
#include <wx/font.h>
#include <wx/scrolwin.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SvgCanvasInfoMessage.h"
#include "SvgCanvasMessageBox.h"
#include "SvgCanvasRenderReuse.h"
#include "SvgCanvasWheel.h"
#include "SvgCanvasZoom.h"
#include "SvgDocument.h"
#include "ToolContext.h"
#include "Utils.h"

class ControlBar;
class HelpMessagePopupWindow;
class InfoMessagePopupWindow;
class SanitizedSvg;
class Tool;
class UndoManager;
class wxCursor;
class wxDC;
class wxGraphicsContext;
class wxMenu;

class SvgCanvas : public wxScrolledWindow, public ToolContext {
public:
    // Every change the canvas and its tools make goes through `history`, the one undo manager
    // of the window, which must outlive the canvas (the element list gets the same one).
    SvgCanvas(wxWindow* parent, UndoManager& history);
    ~SvgCanvas() override;

    // ---- Document ----
    // Loads SVG text that passed the import door (`path` is its file, empty for text without
    // one), sets the margin, the best-fit zoom and the scrollable size; no centring and no
    // repaint (the caller does both). False when the text does not parse, and for a document
    // of zero width or height, which is then unloaded again: nothing counts as loaded after a
    // failure.
    bool LoadSVGFromData(const SanitizedSvg& svg, const wxString& path);
    // The document's SVG text (minified or indented with the creator comment), limited to the
    // listed element ordinals when `ordinals` is not null.
    wxString getSVG(const std::vector<unsigned int>* ordinals, bool minified) const;
    bool isDocumentLoaded() const override { return m_document->isLoaded(); }
    // The open document; never null.
    qbSvgDocument& document() override { return *m_document; }
    const qbSvgDocument& document() const { return *m_document; }

    // Takes the keys typed into the main window (after Return in a style bar field, and on a
    // click), checked against where GTK sends them; the canvas becomes the window's key target.
    void takeKeyboard();

    // ---- View ----
    float zoom() const override { return m_zoom; }
    // The empty border kept on every side of the document, in document units. Loading sets it
    // from the document's width; a new document has it set by the main window.
    float margin() const { return m_margin; }
    void setMargin(float margin) { m_margin = margin; }
    // The scrollable area: the document with its margin at the zoom, or the client size
    // without a document.
    void updateVirtualSize();
    // Picks the zoom step that fits the document into the client area with room to spare,
    // stores it (and its index in currentZoomIndex) and returns it; the scrollable size is
    // left alone.
    float setBestZoomToFit();
    // Changes the zoom keeping the document point at the view's centre in place.
    void SetZoom(float zoom);
    // Scrolls so that document point `p` is in the middle of the view, never past either end
    // of the scrollable area. While the canvas is hidden or has no client area the point is
    // kept (a later request replaces it) and applied once a size, show or paint event finds
    // a client area.
    void centerViewOnPoint(floatPoint p);
    // Best fit first when `fit`, then the scrollable size and the document's centre in the
    // middle of the view; nothing without a document.
    void centerDocumentInView(bool fit);
    bool hasPendingCentring() const { return m_pendingCentre.has_value(); }

    // The document point under a client pixel, and the client pixel nearest a document point.
    floatPoint deviceToDocumentLogicalPosition(const wxPoint& client) const override;
    wxPoint documentToClientPosition(floatPoint point) const;

    // ---- Selection ----
    // After the selection lists changed (or were emptied): the style bar's selection
    // information, then a full repaint. Neither touches the lists.
    void setSelectedElements();
    void clearSelection();
    // Edit > Select All: every row of the element list but the root's becomes the selection;
    // then the style bar's selection information and a full repaint.
    void SelectAll();
    // The selection frame and its handles are drawn while shown.
    bool isSelectionFrameShown() const { return m_showSelectionFrame; }
    void showSelectionFrame(bool show) override { m_showSelectionFrame = show; }

    // ---- Grid ----
    bool showGrid() const { return m_showGrid; }
    void setShowGrid(bool show) { m_showGrid = show; }
    // Pointer positions snap to whole units while on (SnapTo reads it through the host).
    bool snapToGrid() const { return m_snapToGrid; }
    void setSnapToGrid(bool snap) { m_snapToGrid = snap; }

    // ---- Status ----
    // Set once by the main window; runs at the end of a selection or path-edition gesture.
    void setStatusCallback(std::function<void()> callback) { m_statusCallback = std::move(callback); }

    // ---- Tool ----
    // Installs `tool` as the current tool, then destroys the previous one.
    void setTool(std::unique_ptr<Tool> tool);
    Tool* tool() const { return m_tool.get(); }
    // Sets the canvas's pointer shape and records its kind ("cross", "pen", ...), which tests
    // read because cursors themselves cannot be compared.
    void setToolCursor(const wxCursor& cursor, const std::string& kind) override;
    const std::string& toolCursorKind() const override { return m_toolCursorKind; }
    // The tools' cursor message: `text` drawn 8 pixels right of and 35 below document point
    // `at`, whatever the zoom. A box of no size ("0.00 x 0.00") shows nothing.
    void setCursorMessage(const wxString& text, floatPoint at) override;
    const wxString& cursorMessage() const { return m_cursorMessage; }

    // ---- History ----
    // The main window's undo manager, through which the tools run their commands; not owned,
    // never null (the one given at construction).
    UndoManager& history() override { return m_undoManager; }

    // ---- Style bar ----
    // The style bar that shows the pointer's position and the tools' live boxes; not owned,
    // null while there is none.
    void setControlBar(ControlBar* bar) { m_controlBar = bar; }
    ControlBar* controlBar() const { return m_controlBar; }

    // ---- Context menu ----
    // Shows the element menu at a client position; the canvas pops it up by default, tests
    // look at it instead. The menu lives only for the call.
    using ContextMenuPresenter = std::function<void(wxMenu& menu, wxPoint client)>;
    void setContextMenuPresenter(ContextMenuPresenter presenter) { m_presentContextMenu = std::move(presenter); }

    // ---- Tools' texts ----
    // The current tool's help text; the help popup is updated only when the text changes.
    void setHelpMessage(const wxString& text) override;
    const wxString& helpMessage() const { return m_helpMessage; }

    // ---- Popups ----
    // Shows, places and sizes the help popup with m_helpMessage, or hides it while the text
    // is empty or help messages are off. The popup is moved, resized or shown only when its
    // text, size or place changed, so that calling this from the canvas's paint cannot
    // expose the canvas again.
    void UpdateHelpWindowMessage();
    // Takes a new confirmation text with the time (the same text again changes nothing).
    void SetInfoWindowMessage(const wxString& text);
    // Lets the confirmation expire, then shows, places or hides the information popup. The
    // main window's timer calls it every 100 ms.
    void UpdateInfoWindowMessage();
    // The clock the confirmation's time is read from (milliseconds in whole seconds, never
    // going back); tests set their own.
    void setInfoMessageClock(InfoMessageClock clock) { m_clock = std::move(clock); }
    const InfoMessagePopupWindow* infoPopup() const { return m_infoPopup; }
    const HelpMessagePopupWindow* helpPopup() const { return m_helpPopup; }

    // ---- Painting ----
    // Paints the whole canvas into `dc` as the window shows it (at the current scroll
    // position): the window's own paint, and pictures for tests.
    void paint(wxDC& dc);
    // The largest bitmap the last paint drew (the document, rendered or kept from an earlier
    // paint, or the outlines); never more than the client area, whatever the zoom.
    wxSize largestPaintBitmap() const { return m_largestPaintBitmap; }
    // How many times the document was rendered for a paint; a paint after which only the
    // selection, a tool's overlay or a message changed draws the kept rendering instead.
    unsigned long documentRenderings() const { return m_documentRenderings; }
    // How many of those rendered only the places where a tool's preview changed elements,
    // over the rest of the kept rendering.
    unsigned long documentAreaRenderings() const { return m_documentAreaRenderings; }
    // The next paint renders the document afresh (tests compare it with a kept rendering).
    void forgetDocumentRendering() { m_documentReuse.forget(); }
    // A short text in its rounded box whose top centre is `position` (pixels from the
    // document's corner), kept inside the visible part of the canvas (above `bottomAbove`
    // instead when given and there is no room below): the size label under the selection.
    // The box drawn.
    wxRect DrawMessage(wxGraphicsContext* gc, const wxString& text, wxPoint position,
                       std::optional<int> bottomAbove = std::nullopt);
    // The tools' read-out beside the pointer at `pointer` (the same pixels), clear of `avoid`.
    void drawReadOut(wxGraphicsContext* gc, const wxString& text, wxPoint pointer, const wxRect& avoid);

private:
    // ---- What the tools see (ToolContext) beside the public calls above ----
    void repaint() override { Refresh(); }
    void selectionChanged() override { setSelectedElements(); }
    void gestureEnded() override;
    void showLiveBox(const floatBox& box) override;
    void updateStyleBar() override;
    void elementsChangeBegins(const std::vector<wxlunasvg::Element>& elements) override;
    void elementsChangeEnded(const std::vector<wxlunasvg::Element>& elements) override;

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}

    // The parts of a paint (SvgCanvasPaint.cpp). The graphics context's origin is the
    // document's top-left corner and a document unit is m_zoom pixels.
    void drawCanvasBackground(wxGraphicsContext* gc, bool checkerboard);
    void drawGrid(wxGraphicsContext* gc, int alpha);
    void drawCanvasBorder(wxGraphicsContext* gc);
    // The document's pixels in view: kept from the last paint when nothing they show changed,
    // rendered otherwise.
    void drawDocument(wxGraphicsContext* gc);
    DocumentRenderKey documentRenderKey(const wxRect& part) const;
    void drawWireframe(const std::vector<wxlunasvg::Element>& elements, wxGraphicsContext* gc, const wxColour& colour);
    void drawControlPoints(const std::vector<wxlunasvg::Element>& elements, wxGraphicsContext* gc, float zoom,
                           bool showHandles);
    // The frame, its handles and its size label; the label's box (empty without one).
    wxRect drawSelection(wxGraphicsContext* gc, float zoom);
    // The measured text in the box of `geometry`, in the interface's font size.
    void drawMessageBox(wxGraphicsContext* gc, const wxString& text, const MessageBoxGeometry& geometry);
    wxSize measureMessage(wxGraphicsContext* gc, const wxString& text);
    // The canvas's client area in the pixels the paint draws in, from the document's corner.
    wxRect viewInDocumentPixels() const;
    void drawWelcomeScreen(wxDC& dc);
    // The document's top-left corner in the scrollable area, and the document's pixels in view.
    wxPoint documentOriginOffset() const;
    wxRect visiblePartOfDocument() const;
    void noteBitmap(const wxRect& part);

    void OnSize(wxSizeEvent& event);
    void OnShow(wxShowEvent& event);
    void OnMouseWheel(wxMouseEvent& event);

    // Pointer and keyboard input handed to the current tool (SvgCanvasInput.cpp).
    void bindInputEvents();
    void OnMouseDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseUp(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMouseDownRight(wxMouseEvent& event);
    // The arrow keys: moves the selection by `step` or adds copies that far away; with the
    // path-edition tool and selected anchors, moves only those (SvgCanvasNudge.cpp).
    void nudgeSelection(floatPoint step, bool duplicate);
    void nudgeSelectedAnchorPoints(floatPoint step);
    // Shows `point` (document units) as the pointer's position in the style bar; the far-away
    // point of ControlBar hides it.
    void showMousePosition(floatPoint point);

    bool hasClientArea() const;
    // The document with its margin at the zoom, without the lead.
    wxSize documentScrollableSize() const;
    // Queues one application of the pending centre for when the current event is done.
    void queuePendingCentre();
    void placeInfoPopup();
    // The popups' font, made on first need and kept.
    const wxFont& popupFont();

    std::unique_ptr<qbSvgDocument> m_document;  // never null
    float m_zoom = 1.0f;
    float m_margin = canvasMarginSize;
    // Pixels between the scrollable area's origin and the margin's corner, fewer than one
    // scroll unit: what lets a view that starts at whole units centre a point exactly
    // (centredViewStart). The last centring sets it; the scrollable area grows by as much.
    wxPoint m_lead;
    std::function<void()> m_statusCallback;
    floatPoint m_contextMenuPoint;  // document position of the last right click
    floatPoint m_cursorMessagePos;  // the point the cursor message stands beside, document units
    wxString m_cursorMessage;
    bool m_showSelectionFrame = true;
    bool m_showGrid = true;
    bool m_snapToGrid = false;
    wxString m_helpMessage;
    std::unique_ptr<Tool> m_tool;
    ControlBar* m_controlBar = nullptr;
    UndoManager& m_undoManager;  // the window's one history
    std::string m_toolCursorKind;
    std::optional<floatPoint> m_pendingCentre;
    // The client size the view was last laid out for; a resize centres again from it.
    wxSize m_settledClientSize;
    // The point the view was last centred on, with the view start and zoom that gave.
    struct CentredView {
        floatPoint point;
        wxPoint origin;
        float zoom = 0;
    };
    std::optional<CentredView> m_centred;
    bool m_pendingCentreQueued = false;

    WheelSteps m_zoomWheel;
    WheelSteps m_scrollWheel;

    HelpMessagePopupWindow* m_helpPopup = nullptr;  // child window, created on first need
    InfoMessagePopupWindow* m_infoPopup = nullptr;  // child window, created on first need
    InfoMessageTimeline m_infoMessage;
    InfoMessageClock m_clock = monotonicWholeSecondsMs;
    wxFont m_popupFont;
    wxSize m_largestPaintBitmap;
    // The document's pixels in view as the last rendering left them, and what they show.
    wxlunasvg::Bitmap m_documentPixels;
    wxlunasvg::Bitmap m_outlinePixels;
    DocumentRenderReuse m_documentReuse;
    unsigned long m_documentRenderings = 0;
    // Device pixels per window pixel of the paint under way: the document and the outlines are
    // rendered at that many times their size, so that they stay sharp on a scaled screen.
    int m_deviceScale = 1;
    unsigned long m_documentAreaRenderings = 0;
    // At the start of a tool's change of a few elements: the tree's layouts then, and where
    // the elements were drawn (nothing when that cannot be told).
    struct ElementsChange {
        unsigned long layoutCount = 0;
        std::optional<wxRect> area;
    };
    std::optional<ElementsChange> m_elementsChange;
    ContextMenuPresenter m_presentContextMenu;  // null: the canvas pops the menu up
};
