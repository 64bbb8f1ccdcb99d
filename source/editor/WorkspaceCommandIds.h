#pragma once
// The main window's menu command ids that the workspace raises itself (through
// EditorHost::processMenuCommand) or answers to.
enum WorkspaceCommandId : int {
    // The six canvas tools, in the order of the tool bar.
    kToolSelection = 6001,
    kToolDirectSelection = 6002,
    kToolPen = 6003,
    kToolRectangle = 6004,
    kToolEllipse = 6005,
    kToolLine = 6006,
    kZoomIn = 6007,
    kZoomOut = 6008,
    kCenterCanvas = 6009,
    kOpen = 6011,
    // Edit and element commands of the context menus.
    kDuplicate = 6025,
    kClear = 6026,
    kCut = 6027,
    kCopy = 6028,
    kCopyMinified = 6029,
    kPaste = 6030,
    kRename = 6031,
    kBringToTop = 6054,
    kBringUp = 6055,
    kSendDown = 6056,
    kSendToBottom = 6057,
    kGroup = 6058,
    kUngroup = 6061,
    kConvertToPath = 6062,
    kMakeCompoundPath = 6063,
    kReleaseCompoundPath = 6064,
    kOutlineStroke = 6065,
    // The style bar's view tools and its Suggest tool.
    kShowGrid = 6073,
    kSnapToGrid = 6074,
    kViewSourceCode = 6075,
    kSuggestFeature = 6080,
};
