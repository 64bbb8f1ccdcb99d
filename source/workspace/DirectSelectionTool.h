#pragma once
// The path-edition tool: works on the anchors and handles of the selected paths. A click
// selects anchor points (Shift toggles), a drag moves anchors or handles (their twins follow
// by the rules of DirectSelectionToolDrag.h) or whole elements, a drag on empty canvas draws a
// marquee that selects the anchor points inside it. Alt-click (or Shift+Ctrl-click, which window
// managers leave alone) removes a node or a segment, a Command-click turns an anchor smooth or
// corner, and a click on a selected outline adds an anchor there (DirectSelectionToolKeys.h).
// Every change is one undo step.
//
// The editable paths are those of the selection, which the element list rebuilds after every
// command: the tool never keeps a node pointer across a command.
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "DirectSelectionToolKeys.h"
#include "ElementAttributes.h"
#include "PathEditor.h"
#include "Tool.h"
#include "Utils.h"

#include <vector>

// DirectSelectionTool is the path-edition tool's inherited name.
class DirectSelectionTool : public Tool {
public:
    explicit DirectSelectionTool(ToolContext* context);

    void OnMouseDown(wxMouseEvent& event) override;
    void OnMouseMove(wxMouseEvent& event) override;
    void OnMouseUp(wxMouseEvent& event) override;
    void OnDraw(wxGraphicsContext* gc) override;
    void OnKeyDown(wxKeyEvent* event) override;

    // Replaces the saved attributes with a snapshot of each element, in order.
    void getAttributesFromElements(const std::vector<wxlunasvg::Element>* elements);
    // Sets the cursor for the pointer at `position` (window pixels; (0, 0) keeps the last
    // position) with the given modifier keys.
    void UpdateCursor(const wxPoint& position, ClickKeys keys);

private:
    float tolerance() const;
    floatPoint documentPoint(const wxPoint& position) const;
    void setCursorKind(int kind);
    void pressNode(PathNode* node, bool shift);
    void pressOutsideNodes(bool shift);
    // The drag of the pressed node (with the other selected anchors) by the offset.
    void dragPressedNode(bool alt, bool command);
    // The node operations (DirectSelectionToolNodeOps.cpp).
    void removeOrTurnNode(PathNode* node, bool remove);
    void clickOnOutline(bool remove);
    // Renumbers `path` with its own sub-path index, then records the selected paths in one
    // step; the step's own refresh lays the document out and rebuilds the element list.
    void writeBack(EditableSVGPath* path, int subPathIndex);
    void runModifyPath();

    bool dragging = false;
    bool elementPressed = false;
    bool nodePressed = false;
    bool marquee = false;
    bool selectionChanged = false;
    bool nodeOperation = false;
    floatPoint startPoint{0, 0};
    float dx = 0, dy = 0;
    floatBox fromBox{0, 0, 0, 0};
    floatBox marqueeRect{0, 0, 0, 0};
    std::vector<ElementAttributes> savedAttributes;
    EditableSVGPath* pressedPath = nullptr;
    PathNode* pressedNode = nullptr;
    // The last pointer position in document units, for cursor updates from the keyboard.
    floatPoint logicalPos{0, 0};
};
