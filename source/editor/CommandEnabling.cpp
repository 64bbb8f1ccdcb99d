#include "CommandEnabling.h"

#include "MainCommandIds.h"
#include "Selection.h"

SelectionFacts currentSelectionFacts()
{
    SelectionFacts facts;
    facts.count = countSelectedElements();
    if (facts.count == 0)
        return facts;
    facts.groups = hasGroupsInSelectedElements();
    facts.paths = hasPathsInSelectedElements();
    facts.basicShapes = hasBasicElementsInSelectedElements();
    facts.compoundPaths = facts.paths && hasCompoundPathsInSelectedElements();
    return facts;
}

const SelectionFacts& SelectionFactsCache::facts(uint64_t historyGeneration)
{
    const std::vector<wxlunasvg::Element>& selected = *getSelectedElements();
    if (!m_valid || m_generation != historyGeneration || m_elements != selected) {
        m_facts = currentSelectionFacts();
        m_elements = selected;
        m_generation = historyGeneration;
        m_valid = true;
    }
    return m_facts;
}

std::optional<bool> commandEnabled(int id, const CommandState& state)
{
    const SelectionFacts& selection = state.selection;
    const bool some = selection.count > 0;
    const bool severalWithoutGroup = selection.count >= 2 && !selection.groups;
    switch (id) {
    case kCmdToolSelect:
    case kCmdToolSelectDirect:
    case kCmdToolPen:
    case kCmdToolRectangle:
    case kCmdToolEllipse:
    case kCmdToolLine:
    case kCmdZoomIn:
    case kCmdZoomOut:
    case kCmdCenterCanvas:
    case kCmdSaveAs:
    case kCmdClose:
    case kCmdPlaceFiles:
    case kCmdExportMinified:
    case kCmdExportXaml:
    case kCmdExportBitmap:
    case kCmdExportMultipleBitmaps:
    case kCmdResizeIcon:
    case kCmdResizeCanvas:
    case kCmdBrightnessContrast:
    case kCmdHueSaturation:
    case kCmdLevels:
    case kCmdDesaturate:
    case kCmdInvert:
    case kCmdMakeHot:
    case kCmdMakeDisabled:
    case kCmdMakeDark:
    case kCmdAddBadgeOverlay:
    case kCmdBadgeOverlayCutout:
    case kCmdBadgeOverlayShadow:
    case kCmdGrid:
    case kCmdSnapGrid:
    case kCmdSourceCode: return state.document;
    case kCmdSave: return state.document && state.modified;
    case kCmdUndo: return state.canUndo;
    case kCmdRedo: return state.canRedo;
    case kCmdDuplicate:
    case kCmdClear:
    case kCmdCut:
    case kCmdCopy:
    case kCmdCopyMinified:
    case kCmdRename:
    case kCmdElementMove:
    case kCmdElementScale:
    case kCmdElementRotate:
    case kCmdElementReflect:
    case kCmdElementMatrix:
    case kCmdBringToTop:
    case kCmdBringUp:
    case kCmdSendDown:
    case kCmdSendToBottom:
    case kCmdGroup:
    case kCmdCenterVertically:
    case kCmdCenterHorizontally: return some;
    case kCmdPaste: return state.clipboardText;
    case kCmdUngroup: return selection.groups;
    case kCmdConvertToPath: return selection.basicShapes;
    case kCmdMakeCompoundPath: return severalWithoutGroup;
    case kCmdReleaseCompoundPath: return selection.compoundPaths;
    case kCmdOutlineStroke: return some && !selection.groups;
    case kCmdSimplifyPath:
    case kCmdOffsetPath: return some && selection.paths && !selection.groups;
    case kCmdUnion:
    case kCmdDifference:
    case kCmdIntersection:
    case kCmdExclusion: return severalWithoutGroup;
    // The web links and the new-version notice have a rule that leaves them enabled.
    case kCmdFindIcons:
    case kCmdBuyIcons:
    case kCmdNewVersionAvailable: return true;
    default: return std::nullopt;
    }
}

std::optional<bool> commandChecked(int id, const CommandState& state)
{
    switch (id) {
    case kCmdGrid: return state.gridShown;
    // Snapping only counts while the grid it snaps to is shown.
    case kCmdSnapGrid: return state.gridShown && state.snapOn;
    case kCmdSourceCode: return state.sourceCodeShown;
    default: return std::nullopt;
    }
}
