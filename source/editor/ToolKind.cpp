/*
 * Translates between command ids and tools with two switches that must hold the same pairs, or a
 * tool would not survive the trip to an id and back.
 */
#include "ToolKind.h"

#include "MainCommandIds.h"

std::optional<ToolKind> toolKindOf(int commandId)
{
    switch (commandId) {
    case kCmdToolSelect: return ToolKind::selection;
    case kCmdToolSelectDirect: return ToolKind::pathEdition;
    case kCmdToolPen: return ToolKind::pen;
    case kCmdToolRectangle: return ToolKind::rectangle;
    case kCmdToolEllipse: return ToolKind::ellipse;
    case kCmdToolLine: return ToolKind::line;
    default: return std::nullopt;
    }
}

int toolCommandIdOf(ToolKind kind)
{
    switch (kind) {
    case ToolKind::selection: return kCmdToolSelect;
    case ToolKind::pathEdition: return kCmdToolSelectDirect;
    case ToolKind::pen: return kCmdToolPen;
    case ToolKind::rectangle: return kCmdToolRectangle;
    case ToolKind::ellipse: return kCmdToolEllipse;
    case ToolKind::line: return kCmdToolLine;
    }
    // Reached only by a value that is no enumerator; leaving out a default label lets the compiler
    // warn about a tool without a case.
    return 0;
}

std::optional<ToolKind> toolToChoose(int commandId, bool documentLoaded)
{
    if (!documentLoaded)
        return std::nullopt;
    return toolKindOf(commandId);
}
