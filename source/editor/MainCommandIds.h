/*
 * Keeps the command ids in one macro list and expands it wherever an id or its name is needed:
 * here into the enumerators, and in mainCommandIdName into one switch case per id. An id and its
 * name therefore come from the same line and cannot drift apart. The enum is unscoped and based on
 * int, so its values pass straight into functions that take a plain int, such as findAction and
 * mainCommandIdName, and the latter also accepts numbers outside the list. There is no state and
 * no order of calls to keep.
 */
#pragma once
// Every command id of the main window, one enum for the menus, the tool bar, the context menus,
// the keys the workspace raises itself (EditorHost::processMenuCommand) and the start-up
// action. The values are fixed: the current tool is kept as its id and tools compare against
// them. Nothing depends on their order: each id is bound on its own (MainActions.h holds what
// each one does). Dialogs number their own controls from 6001 upward too; those events never
// reach the main window.
//
// The ids are one list, so that each id's name can be told (mainCommandIdName): a test or a
// log names the command "kCmdCopy", not 6028. A new command is one more line of the list.

#include <string>

#define TRELLISFORM_MAIN_COMMAND_IDS(X)                                                                                \
    X(kCmdExit, 5006) /* the toolkit's standard exit id */                                                             \
    X(kCmdRecentFileFirst, 5051)                                                                                       \
    X(kCmdRecentFileLast, 5070)                                                                                        \
    X(kCmdToolSelect, 6001)                                                                                            \
    X(kCmdToolSelectDirect, 6002)                                                                                      \
    X(kCmdToolPen, 6003)                                                                                               \
    X(kCmdToolRectangle, 6004)                                                                                         \
    X(kCmdToolEllipse, 6005)                                                                                           \
    X(kCmdToolLine, 6006)                                                                                              \
    X(kCmdZoomIn, 6007)                                                                                                \
    X(kCmdZoomOut, 6008)                                                                                               \
    X(kCmdCenterCanvas, 6009)                                                                                          \
    X(kCmdNew, 6010)                                                                                                   \
    X(kCmdOpen, 6011)                                                                                                  \
    X(kCmdOpenNewWindow, 6012)                                                                                         \
    X(kCmdShowRecents, 6013)                                                                                           \
    X(kCmdSave, 6014)                                                                                                  \
    X(kCmdSaveAs, 6015)                                                                                                \
    X(kCmdClose, 6016)                                                                                                 \
    X(kCmdPlaceFiles, 6017)                                                                                            \
    X(kCmdExportMinified, 6018)                                                                                        \
    X(kCmdExportXaml, 6019)                                                                                            \
    X(kCmdExportBitmap, 6020)                                                                                          \
    X(kCmdExportMultipleBitmaps, 6021)                                                                                 \
    X(kCmdRestoreAutosave, 6022)                                                                                       \
    X(kCmdUndo, 6023)                                                                                                  \
    X(kCmdRedo, 6024)                                                                                                  \
    X(kCmdDuplicate, 6025)                                                                                             \
    X(kCmdClear, 6026)                                                                                                 \
    X(kCmdCut, 6027)                                                                                                   \
    X(kCmdCopy, 6028)                                                                                                  \
    X(kCmdCopyMinified, 6029)                                                                                          \
    X(kCmdPaste, 6030)                                                                                                 \
    X(kCmdRename, 6031)                                                                                                \
    X(kCmdSelectAll, 6032)                                                                                             \
    X(kCmdPreferences, 6033)                                                                                           \
    X(kCmdResizeIcon, 6034)                                                                                            \
    X(kCmdResizeCanvas, 6035)                                                                                          \
    X(kCmdBrightnessContrast, 6036)                                                                                    \
    X(kCmdHueSaturation, 6037)                                                                                         \
    X(kCmdLevels, 6038)                                                                                                \
    X(kCmdDesaturate, 6039)                                                                                            \
    X(kCmdInvert, 6040)                                                                                                \
    X(kCmdMakeHot, 6041)                                                                                               \
    X(kCmdMakeDisabled, 6042)                                                                                          \
    X(kCmdMakeDark, 6043)                                                                                              \
    X(kCmdAddBadgeOverlay, 6044)                                                                                       \
    X(kCmdBadgeOverlayCutout, 6045)                                                                                    \
    X(kCmdBadgeOverlayShadow, 6046)                                                                                    \
    X(kCmdFindIcons, 6047)                                                                                             \
    X(kCmdBuyIcons, 6048)                                                                                              \
    X(kCmdElementMove, 6049)                                                                                           \
    X(kCmdElementScale, 6050)                                                                                          \
    X(kCmdElementRotate, 6051)                                                                                         \
    X(kCmdElementReflect, 6052)                                                                                        \
    X(kCmdElementMatrix, 6053)                                                                                         \
    X(kCmdBringToTop, 6054)                                                                                            \
    X(kCmdBringUp, 6055)                                                                                               \
    X(kCmdSendDown, 6056)                                                                                              \
    X(kCmdSendToBottom, 6057)                                                                                          \
    X(kCmdGroup, 6058)                                                                                                 \
    X(kCmdCenterVertically, 6059)                                                                                      \
    X(kCmdCenterHorizontally, 6060)                                                                                    \
    X(kCmdUngroup, 6061)                                                                                               \
    X(kCmdConvertToPath, 6062)                                                                                         \
    X(kCmdMakeCompoundPath, 6063)                                                                                      \
    X(kCmdReleaseCompoundPath, 6064)                                                                                   \
    X(kCmdOutlineStroke, 6065)                                                                                         \
    X(kCmdSimplifyPath, 6066)                                                                                          \
    X(kCmdOffsetPath, 6067)                                                                                            \
    X(kCmdUnion, 6068)                                                                                                 \
    X(kCmdDifference, 6069)                                                                                            \
    X(kCmdIntersection, 6070)                                                                                          \
    X(kCmdExclusion, 6071)                                                                                             \
    X(kCmdNewWindow, 6072)                                                                                             \
    X(kCmdGrid, 6073)                                                                                                  \
    X(kCmdSnapGrid, 6074)                                                                                              \
    X(kCmdSourceCode, 6075)                                                                                            \
    X(kCmdRestoreUI, 6076)                                                                                             \
    X(kCmdAbout, 6077)                                                                                                 \
    X(kCmdHelp, 6078)                                                                                                  \
    X(kCmdCheckForUpdates, 6079)                                                                                       \
    X(kCmdSuggestFeature, 6080)                                                                                        \
    X(kCmdUpdateNow, 6081)                                                                                             \
    X(kCmdWhatsNew, 6083)                                                                                              \
    X(kCmdNewVersionAvailable, 6086)                                                                                   \
    X(kCmdPreliminaryTasks, 6092)

// The fixed underlying type int lets any int be cast to MainCommandId with a defined result,
// including the numbers between kCmdRecentFileFirst and kCmdRecentFileLast, a span of 20 ids (5051
// to 5070) of which the two ends have names. For 5060, for example, mainCommandIdName returns
// "5060". Going from the enum to int needs no cast; going back does. The enumerators are
// constants, so they serve as case labels and in the constexpr entries of the menu lists. Their
// names land in the enclosing scope without a prefix, so no other global may use one of them.
enum MainCommandId : int {
// Turns one list entry into one enumerator: X(kCmdCopy, 6028) becomes "kCmdCopy = 6028,". The
// comma left after the last entry is allowed in an enum. Writing every value out keeps it
// independent of its neighbours, so inserting or moving a line leaves the other ids as they were,
// and the gaps, such as 6082 between kCmdUpdateNow and kCmdWhatsNew, stay gaps. The macro is
// undefined again right after the enum, so it does not leak into the files that include this
// header.
#define TRELLISFORM_MAIN_COMMAND_ID(name, value) name = value,
    // The helper is passed by its bare name; without a parenthesis after it, it is not expanded
    // until the list puts it in place of X. It therefore has to be defined before this line, while
    // the list itself may stand earlier. The whole list expands into a single line, so a compiler
    // message about a bad entry, such as a repeated name, may point here rather than at the entry.
    TRELLISFORM_MAIN_COMMAND_IDS(TRELLISFORM_MAIN_COMMAND_ID)
#undef TRELLISFORM_MAIN_COMMAND_ID
};

// The id's name as the list writes it ("kCmdCopy"); for a number that is no id, the number.
std::string mainCommandIdName(int id);
