#pragma once
// What every canvas tool does with the canvas's input. The canvas owns exactly one current
// tool and hands it the mouse gestures on a loaded document, its key presses and a chance to
// draw an overlay; the main window creates the tools and replaces the current one. Tools
// see the canvas only through its ToolContext and change the document only through commands
// handed to the undo manager.
#include "ToolContext.h"
#include "ToolKind.h"

#include <memory>

class wxGraphicsContext;
class wxKeyEvent;
class wxMouseEvent;

class Tool {
public:
    explicit Tool(ToolContext* context) : context(*context) {}
    virtual ~Tool() = default;
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    // Left button pressed, the pointer moved (with or without a button), left button released.
    virtual void OnMouseDown(wxMouseEvent& event) = 0;
    virtual void OnMouseMove(wxMouseEvent& event) = 0;
    virtual void OnMouseUp(wxMouseEvent& event) = 0;
    // Draws the tool's overlay into the canvas's graphics context.
    virtual void OnDraw(wxGraphicsContext* gc) = 0;
    // A key pressed (and, while elements are selected, released) on the canvas.
    virtual void OnKeyDown(wxKeyEvent* event) = 0;
    // Around each paint of a loaded document: a tool may show a preview in the document itself
    // while the canvas renders it, and must take it back at the end, so that nothing but the
    // screen ever sees it (saving, copying and exporting read the committed document).
    virtual void OnPaintBegin() {}
    virtual void OnPaintEnd() {}

protected:
    // The canvas the tool works on; not owned (the canvas owns its current tool).
    ToolContext& context;
};

// A fresh tool of `kind` working on `context` (the canvas).
std::unique_ptr<Tool> makeTool(ToolKind kind, ToolContext* context);
