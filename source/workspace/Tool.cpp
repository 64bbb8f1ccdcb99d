/*
 * Builds a new tool of the requested kind, tied to the canvas through `context` and owned by the
 * caller.
 */
#include "Tool.h"

#include "DirectSelectionTool.h"
#include "EllipseTool.h"
#include "LineTool.h"
#include "PenTool.h"
#include "RectangleTool.h"
#include "SelectionTool.h"

std::unique_ptr<Tool> makeTool(ToolKind kind, ToolContext* context)
{
    switch (kind) {
    case ToolKind::selection: return std::make_unique<SelectionTool>(context);
    case ToolKind::pathEdition: return std::make_unique<DirectSelectionTool>(context);
    case ToolKind::pen: return std::make_unique<PenTool>(context);
    case ToolKind::rectangle: return std::make_unique<RectangleTool>(context);
    case ToolKind::ellipse: return std::make_unique<EllipseTool>(context);
    case ToolKind::line: return std::make_unique<LineTool>(context);
    }
    // Reached only for a value outside the six kinds above, so callers get null instead of a tool.
    return nullptr;
}
