#include "Tool.h"

#include "DirectSelectionTool.h"
#include "EllipseTool.h"
#include "LineTool.h"
#include "PenTool.h"
#include "RectangleTool.h"
#include "SelectionTool.h"

std::unique_ptr<Tool> makeTool(ToolKind kind, SvgCanvas* canvas)
{
    switch (kind) {
    case ToolKind::selection: return std::make_unique<SelectionTool>(canvas);
    case ToolKind::pathEdition: return std::make_unique<DirectSelectionTool>(canvas);
    case ToolKind::pen: return std::make_unique<PenTool>(canvas);
    case ToolKind::rectangle: return std::make_unique<RectangleTool>(canvas);
    case ToolKind::ellipse: return std::make_unique<EllipseTool>(canvas);
    case ToolKind::line: return std::make_unique<LineTool>(canvas);
    }
    return nullptr;
}
