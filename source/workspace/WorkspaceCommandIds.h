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
};
