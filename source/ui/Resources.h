#pragma once
// The interface's pictures as SVG text, drawn for this program and embedded at build time from
// source/ui/resources/<Name>.svg as resSvg<Name>. The texts are constant: the dark recolouring
// (colorizeSvgIconsDarkMode) and the greyed variant (disableSvgIcons) work on copies.
//
// What code relies on, besides the drawing size:
// - tool-bar and view-button icons (view box 24) draw in "#000000" (Snap and Suggest in "#000")
//   and carry opacity="1" on one group holding every shape, except Snap, Suggest;
// - the path-operation icons show their result as one "#FCD0F9" area; PathSelectTool has one
//   "#FFFFFF" fill;
// - message-box icons (48) put "#FFFFFF" symbols on coloured discs, the warning has none;
// - cursors (view box 32) are black with "#FFFFFF" outlines, the direct-selection variants with
//   a "#FCD0F9" mark, and have their tip where the tool's hot spot falls;
// - no colour text begins with "#000" or "#FFF" other than these, so that the dark recolouring,
//   which rewrites text, cannot turn another colour into nonsense.
#include <wx/string.h>

// Application logo, view box 360 (colours in a style sheet), and its one-colour form
// (width and height 360, one "#000000" fill).
extern const wxString resSvgLogo;
extern const wxString resSvgLogoBW;
// Page with a cog (view box 32, two "#000" fills): badge-overlay dialogs.
extern const wxString resSvgIconDocAction;

// Style bar (view box 24).
extern const wxString resSvgIconCode;
extern const wxString resSvgIconGrid;
extern const wxString resSvgIconSnap;
extern const wxString resSvgIconSuggest;
extern const wxString resSvgIconZoominTool;
extern const wxString resSvgIconZoomoutTool;
extern const wxString resSvgIconCenterCanvasTool;

// Tool bar (view box 24).
extern const wxString resSvgIconSelectTool;
extern const wxString resSvgIconPathSelectTool;
extern const wxString resSvgIconPenTool;
extern const wxString resSvgIconRectangleTool;
extern const wxString resSvgIconEllipseTool;
extern const wxString resSvgIconLineTool;
extern const wxString resSvgIconUndo;
extern const wxString resSvgIconRedo;
extern const wxString resSvgIconMakeCompoundPathTool;
extern const wxString resSvgIconReleaseCompoundPathTool;
extern const wxString resSvgIconUnionPathTool;
extern const wxString resSvgIconDifferencePathTool;
extern const wxString resSvgIconIntersectionPathTool;
extern const wxString resSvgIconExclusionPathTool;

// Message box (48 x 48).
extern const wxString resSvgIconCancel;
extern const wxString resSvgIconOk;
extern const wxString resSvgIconInfo;
extern const wxString resSvgIconQuestion;
extern const wxString resSvgIconWarning;

// Others: a globe (64, "#FFFFFF" stroke, no user yet); the currentColor swatch (24, two
// "#000000" strokes); the export's hourglass (view box 64, lower-case "#fff"); the popup's tick
// (view box 24, "#52b250" disc, "#fff" tick).
extern const wxString resSvgIconInternetUpdate;
extern const wxString resSvgIconCurrentColor;
extern const wxString resSvgIconHourglass;
extern const wxString resSvgIconOkCircle;
// The disk of the folder tree's root "/" (view box 16, its lines on half units so that they
// fall on whole pixels at every whole scale).
extern const wxString resSvgIconDrive;

// Cursors (view box 32). Hot spots in pixels: selection, direct selection (4, 2) and rotation
// (11, 11) at 18; the direct-selection variants (2, 2), Add (2, 1), at 18; pen (5, 1) and pen
// point (3, 0) at 20.
extern const wxString resSvgCursorSelectionTool;
extern const wxString resSvgCursorRotation;
extern const wxString resSvgCursorDirectSelectionTool;
extern const wxString resSvgCursorDirectSelectionToolPoint;
extern const wxString resSvgCursorDirectSelectionToolAdd;
extern const wxString resSvgCursorDirectSelectionToolSmooth;
extern const wxString resSvgCursorDirectSelectionToolAngle;
extern const wxString resSvgCursorDirectSelectionToolRemove;
extern const wxString resSvgCursorPen;
extern const wxString resSvgCursorPenPoint;

// Waiting animation: 960 x 80, twelve 80 x 80 frames left to right, each a "#000000" ring at
// opacity .15 and a "#238bcb" arc turned 30 degrees further than in the frame before.
extern const wxString resSvgAnimWaitingCircle;
