#include "ToolKind.h"

#include "WorkspaceCommandIds.h"

std::optional<ToolKind> toolKindOf(int commandId)
{
    switch (commandId) {
    case kToolSelection: return ToolKind::selection;
    case kToolDirectSelection: return ToolKind::pathEdition;
    case kToolPen: return ToolKind::pen;
    case kToolRectangle: return ToolKind::rectangle;
    case kToolEllipse: return ToolKind::ellipse;
    case kToolLine: return ToolKind::line;
    default: return std::nullopt;
    }
}

int toolCommandIdOf(ToolKind kind)
{
    switch (kind) {
    case ToolKind::selection: return kToolSelection;
    case ToolKind::pathEdition: return kToolDirectSelection;
    case ToolKind::pen: return kToolPen;
    case ToolKind::rectangle: return kToolRectangle;
    case ToolKind::ellipse: return kToolEllipse;
    case ToolKind::line: return kToolLine;
    }
    return 0;
}

std::optional<ToolKind> toolToChoose(int commandId, bool documentLoaded)
{
    if (!documentLoaded)
        return std::nullopt;
    return toolKindOf(commandId);
}
