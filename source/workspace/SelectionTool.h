#pragma once
// The canvas's default tool, which works on whole elements: a click near an outline picks the
// topmost element there, a drag on empty canvas draws a marquee that selects what it touches
// (Shift adds to or toggles the selection), a drag on a selected element moves the selection
// (Alt duplicates it first), and the eight handles of the selection's box resize it (Shift
// keeps the aspect, Alt keeps the centre, Ctrl scales stroke widths) while four invisible
// handles outside its corners rotate it (Shift snaps to 15 degrees).
//
// While the mouse is dragged the tool runs a command of its own as a live preview, outside the
// history; the release hands one command built from the snapshot taken at the press to the
// canvas's undo manager. An Alt-duplicate and the conversion of basic shapes to paths before a
// rotation are undo steps of their own, made at the first motion. Every change goes through
// that one history; nothing is run beside it.
//
// The arithmetic lives in the window-free files SelectionHandles, SelectionResizeBox,
// SelectionRotationAngle and SelectionToolMessages.
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>
#include <string>
#include <vector>

#include "ElementAttributes.h"
#include "SelectionHandles.h"
#include "Tool.h"
#include "Utils.h"
#include "document.h"

class Command;

class SelectionTool : public Tool {
public:
    explicit SelectionTool(ToolContext* context);

    void OnMouseDown(wxMouseEvent& event) override;
    void OnMouseMove(wxMouseEvent& event) override;
    void OnMouseUp(wxMouseEvent& event) override;
    // The marquee while one is drawn.
    void OnDraw(wxGraphicsContext* gc) override;
    // The canvas handles the arrow keys itself.
    void OnKeyDown(wxKeyEvent*) override {}

    // Sets the pointer that tells what a press at `position` (window units) would do.
    void UpdateCursor(const wxPoint& position);

private:
    // Snapshots of `elements` in their order, replacing the saved ones.
    void getAttributesFromElements(const std::vector<wxlunasvg::Element>& elements);

    // ---- Press ----
    // A press on a resize or rotation handle of the selection; false when none is hit.
    bool pressOnHandle();
    void pressOnElements(bool shift);

    // ---- Motion steps ----
    void moveStep(floatPoint pointer);
    void resizeStep(const wxMouseEvent& event, floatPoint pointer);
    void rotationStep(const wxMouseEvent& event, floatPoint pointer);

    // ---- Release ----
    void finishMarquee(bool shift);

    // Runs a finished gesture as one undo step.
    void record(std::unique_ptr<Command> command);
    // Runs a step's live preview, which changes only the selected elements (none for the
    // marquee), and lays the document out: the canvas renders again only where they were and
    // where they are now.
    void runPreview(Command* preview);

    bool m_dragging = false;  // the left button moved since the press
    bool m_pressed = false;   // the press landed on a handle or an element
    bool m_resizing = false;
    bool m_rotating = false;
    bool m_shift = false;                        // at the press; refreshed on every resize motion
    bool m_strokeScaling = false;                // Ctrl on the last resize motion
    bool m_alt = false;                          // of the last motion
    bool m_firstMove = false;                    // no move or rotation motion handled since the press
    bool m_marquee = false;                      // the press landed on empty canvas
    ResizeHandle m_anchor = ResizeHandle::none;  // the resize handle pressed
    floatPoint m_start;                          // press position, document units, unsnapped
    float m_dx = 0.0f;
    float m_dy = 0.0f;
    double m_angle = 0.0;  // degrees, within -180 to 180 after each motion
    floatBox m_fromBox;    // the selection's box at the press
    floatBox m_toBox;      // the target box of a resize
    floatBox m_marqueeRect;
    std::vector<ElementAttributes> m_savedAttributes;  // one per selected element, in order
    std::vector<floatBox> m_elementBoxes;              // for resizing and rotating only
};
