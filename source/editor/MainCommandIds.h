#pragma once
// Every menu command id of the main window. The values are fixed: the current tool is kept as
// its id, tools and commands compare against them, and the workspace raises some of them
// itself (WorkspaceCommandIds.h, held in step below). Dialogs number their own controls from
// 6001 upward too; those events never reach the main window.
#include "WorkspaceCommandIds.h"

enum MainCommandId : int {
    kCmdExit = 5006,  // the toolkit's standard exit id
    kCmdRecentFileFirst = 5051,
    kCmdRecentFileLast = 5070,
    kCmdToolSelect = 6001,
    kCmdToolSelectDirect = 6002,
    kCmdToolPen = 6003,
    kCmdToolRectangle = 6004,
    kCmdToolEllipse = 6005,
    kCmdToolLine = 6006,
    kCmdZoomIn = 6007,
    kCmdZoomOut = 6008,
    kCmdCenterCanvas = 6009,
    kCmdNew = 6010,
    kCmdOpen = 6011,
    kCmdOpenNewWindow = 6012,
    kCmdShowRecents = 6013,
    kCmdSave = 6014,
    kCmdSaveAs = 6015,
    kCmdClose = 6016,
    kCmdPlaceFiles = 6017,
    kCmdExportMinified = 6018,
    kCmdExportXaml = 6019,
    kCmdExportBitmap = 6020,
    kCmdExportMultipleBitmaps = 6021,
    kCmdRestoreAutosave = 6022,
    kCmdUndo = 6023,
    kCmdRedo = 6024,
    kCmdDuplicate = 6025,
    kCmdClear = 6026,
    kCmdCut = 6027,
    kCmdCopy = 6028,
    kCmdCopyMinified = 6029,
    kCmdPaste = 6030,
    kCmdRename = 6031,
    kCmdSelectAll = 6032,
    kCmdPreferences = 6033,
    kCmdResizeIcon = 6034,
    kCmdResizeCanvas = 6035,
    kCmdBrightnessContrast = 6036,
    kCmdHueSaturation = 6037,
    kCmdLevels = 6038,
    kCmdDesaturate = 6039,
    kCmdInvert = 6040,
    kCmdMakeHot = 6041,
    kCmdMakeDisabled = 6042,
    kCmdMakeDark = 6043,
    kCmdAddBadgeOverlay = 6044,
    kCmdBadgeOverlayCutout = 6045,
    kCmdBadgeOverlayShadow = 6046,
    kCmdFindIcons = 6047,
    kCmdBuyIcons = 6048,
    kCmdElementMove = 6049,
    kCmdElementScale = 6050,
    kCmdElementRotate = 6051,
    kCmdElementReflect = 6052,
    kCmdElementMatrix = 6053,
    kCmdBringToTop = 6054,
    kCmdBringUp = 6055,
    kCmdSendDown = 6056,
    kCmdSendToBottom = 6057,
    kCmdGroup = 6058,
    kCmdCenterVertically = 6059,
    kCmdCenterHorizontally = 6060,
    kCmdUngroup = 6061,
    kCmdConvertToPath = 6062,
    kCmdMakeCompoundPath = 6063,
    kCmdReleaseCompoundPath = 6064,
    kCmdOutlineStroke = 6065,
    kCmdSimplifyPath = 6066,
    kCmdOffsetPath = 6067,
    kCmdUnion = 6068,
    kCmdDifference = 6069,
    kCmdIntersection = 6070,
    kCmdExclusion = 6071,
    kCmdNewWindow = 6072,
    kCmdGrid = 6073,
    kCmdSnapGrid = 6074,
    kCmdSourceCode = 6075,
    kCmdRestoreUI = 6076,
    kCmdAbout = 6077,
    kCmdHelp = 6078,
    kCmdCheckForUpdates = 6079,
    kCmdSuggestFeature = 6080,
    kCmdUpdateNow = 6081,
    kCmdWhatsNew = 6083,
    kCmdNewVersionAvailable = 6086,
    kCmdPreliminaryTasks = 6092,
};

// The workspace's ids are the same commands.
static_assert(int(kToolSelection) == kCmdToolSelect && int(kToolDirectSelection) == kCmdToolSelectDirect &&
              int(kToolPen) == kCmdToolPen && int(kToolRectangle) == kCmdToolRectangle &&
              int(kToolEllipse) == kCmdToolEllipse && int(kToolLine) == kCmdToolLine);
static_assert(int(kZoomIn) == kCmdZoomIn && int(kZoomOut) == kCmdZoomOut && int(kCenterCanvas) == kCmdCenterCanvas &&
              int(kOpen) == kCmdOpen);
static_assert(int(kDuplicate) == kCmdDuplicate && int(kClear) == kCmdClear && int(kCut) == kCmdCut &&
              int(kCopy) == kCmdCopy && int(kCopyMinified) == kCmdCopyMinified && int(kPaste) == kCmdPaste &&
              int(kRename) == kCmdRename);
static_assert(int(kBringToTop) == kCmdBringToTop && int(kBringUp) == kCmdBringUp && int(kSendDown) == kCmdSendDown &&
              int(kSendToBottom) == kCmdSendToBottom && int(kGroup) == kCmdGroup && int(kUngroup) == kCmdUngroup);
static_assert(int(kConvertToPath) == kCmdConvertToPath && int(kMakeCompoundPath) == kCmdMakeCompoundPath &&
              int(kReleaseCompoundPath) == kCmdReleaseCompoundPath && int(kOutlineStroke) == kCmdOutlineStroke);
static_assert(int(kShowGrid) == kCmdGrid && int(kSnapToGrid) == kCmdSnapGrid &&
              int(kViewSourceCode) == kCmdSourceCode && int(kSuggestFeature) == kCmdSuggestFeature);
