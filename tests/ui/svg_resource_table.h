/*
 * Builds one constant table on the first call of svgResources() and hands out a reference to it,
 * so its users can loop over the same rows and check each drawing against its description. Rows do
 * not copy the drawings but point to the strings from Resources.h. The sizes, colour texts and
 * empty hot spot that recur are named once ahead of the table.
 */
#pragma once
// Every embedded drawing with what the code expects of it: drawing size, the size it is shown
// at, the colour texts its users replace, and whether it has a greyed variant or is recoloured
// for the dark interface.
#include "Resources.h"

#include <wx/gdicmn.h>

#include <string>
#include <vector>

// In the table the role goes with fixed sizes for two kinds: every Button is drawn at 24 and shown
// at 20, every Message is drawn at 48 and shown at 50. Cursors are drawn at 32 and shown at 18 or
// 20, and Other rows each bring their own sizes.
enum class ResourceRole { Button, Message, Cursor, Other };

// A text the drawing must hold: exactly `count` times, or at least once when `count` is 0.
struct ColourText {
    // Quotes or an attribute name in the text narrow what it matches: "#000" in quotes does not
    // match the longer #000000, whereas the bare characters #000 are also the start of it.
    const char* text;
    int count;
};

struct SvgResource {
    const char* name;
    // Points to the resource string itself. Building the table only takes its address; the text is
    // read when a user follows the pointer.
    const wxString* svg;
    wxSize drawing;       // the document's own width and height
    // Can be smaller or larger than the drawing: a button goes from 24 down to 20, a message icon
    // from 48 up to 50.
    wxSize shown;         // the size it is rendered at where it is used
    ResourceRole role;
    std::vector<ColourText> colours;
    bool greyable;        // carries opacity="1" for its greyed variant
    bool darkRecoloured;  // goes through the dark recolouring
    // Counted in pixels of `shown`, not of the drawing. CursorPen has (5, 1) at 20 by 20, which is
    // about (8, 1.6) in its 32 by 32 drawing. Rows that are not cursors hold (-1, -1).
    wxPoint hotSpot;      // cursors: the pixel the tool's hot spot falls on at the shown size
};

// Being inline, the function shares its one table among all source files that include this header.
inline const std::vector<SvgResource>& svgResources()
{
    const wxSize icon(24, 24), button(20, 20), message(48, 48), messageShown(50, 50), cursor(32, 32);
    const wxPoint none(-1, -1);
    // A count of 0 asks for at least one occurrence, so a drawing may gain or lose black shapes
    // without a change here.
    const ColourText black{"#000000", 0};
    // Exactly one filled area in this pink, unlike `pink` below, which accepts the colour in any
    // attribute and any number of times.
    const ColourText pinkArea{"fill=\"#FCD0F9\"", 1};
    const ColourText white{"#FFFFFF", 0};
    const ColourText pink{"#FCD0F9", 0};
    using R = ResourceRole;
    // Filled once, on the first call. The values are matched to the members of SvgResource by
    // position, and the two flags near the end are both bool, so swapping them would compile
    // without complaint: the first is `greyable`, the second `darkRecoloured`. IconSnap and
    // IconSuggest are the buttons with false and true there, being recoloured but having no greyed
    // variant. An empty colour list, as for IconWarning, asks for no particular text.
    static const std::vector<SvgResource> table = {
        {"Logo", &resSvgLogo, {360, 360}, {128, 128}, R::Other, {{"<style>", 1}}, false, false, none},
        {"LogoBW", &resSvgLogoBW, {360, 360}, {128, 128}, R::Other, {{"fill=\"#000000\"", 1}, {"#000", 1}}, false,
         false, none},
        {"IconDocAction", &resSvgIconDocAction, {32, 32}, {80, 80}, R::Other, {{"fill=\"#000\"", 2}, {"#000", 2}},
         false, true, none},
        {"IconCode", &resSvgIconCode, icon, button, R::Button, {black}, true, true, none},
        {"IconGrid", &resSvgIconGrid, icon, button, R::Button, {black}, true, true, none},
        {"IconSnap", &resSvgIconSnap, icon, button, R::Button, {{"\"#000\"", 0}}, false, true, none},
        {"IconSuggest", &resSvgIconSuggest, icon, button, R::Button, {{"\"#000\"", 0}}, false, true, none},
        {"IconSelectTool", &resSvgIconSelectTool, icon, button, R::Button, {black}, true, true, none},
        {"IconPathSelectTool", &resSvgIconPathSelectTool, icon, button, R::Button,
         {black, {"fill=\"#FFFFFF\"", 1}}, true, true, none},
        {"IconPenTool", &resSvgIconPenTool, icon, button, R::Button, {black}, true, true, none},
        {"IconRectangleTool", &resSvgIconRectangleTool, icon, button, R::Button, {black}, true, true, none},
        {"IconEllipseTool", &resSvgIconEllipseTool, icon, button, R::Button, {black}, true, true, none},
        {"IconLineTool", &resSvgIconLineTool, icon, button, R::Button, {black}, true, true, none},
        {"IconUndo", &resSvgIconUndo, icon, button, R::Button, {black}, true, true, none},
        {"IconRedo", &resSvgIconRedo, icon, button, R::Button, {black}, true, true, none},
        {"IconZoominTool", &resSvgIconZoominTool, icon, button, R::Button, {{"stroke=\"#000000\"", 0}}, true, true,
         none},
        {"IconZoomoutTool", &resSvgIconZoomoutTool, icon, button, R::Button, {{"stroke=\"#000000\"", 0}}, true,
         true, none},
        {"IconCenterCanvasTool", &resSvgIconCenterCanvasTool, icon, button, R::Button, {black}, true, true, none},
        {"IconMakeCompoundPathTool", &resSvgIconMakeCompoundPathTool, icon, button, R::Button, {black, pinkArea},
         true, true, none},
        {"IconReleaseCompoundPathTool", &resSvgIconReleaseCompoundPathTool, icon, button, R::Button,
         {black, pinkArea}, true, true, none},
        {"IconUnionPathTool", &resSvgIconUnionPathTool, icon, button, R::Button, {black, pinkArea}, true, true,
         none},
        {"IconDifferencePathTool", &resSvgIconDifferencePathTool, icon, button, R::Button, {black, pinkArea}, true,
         true, none},
        {"IconIntersectionPathTool", &resSvgIconIntersectionPathTool, icon, button, R::Button, {black, pinkArea},
         true, true, none},
        {"IconExclusionPathTool", &resSvgIconExclusionPathTool, icon, button, R::Button, {black, pinkArea}, true,
         true, none},
        {"IconCancel", &resSvgIconCancel, message, messageShown, R::Message, {white}, false, false, none},
        {"IconOk", &resSvgIconOk, message, messageShown, R::Message, {white}, false, false, none},
        {"IconInfo", &resSvgIconInfo, message, messageShown, R::Message, {white}, false, false, none},
        {"IconQuestion", &resSvgIconQuestion, message, messageShown, R::Message, {white}, false, false, none},
        {"IconWarning", &resSvgIconWarning, message, messageShown, R::Message, {}, false, false, none},
        {"IconInternetUpdate", &resSvgIconInternetUpdate, {64, 64}, {128, 128}, R::Other,
         {{"stroke=\"#FFFFFF\"", 0}}, false, false, none},
        {"IconCurrentColor", &resSvgIconCurrentColor, icon, {16, 16}, R::Other, {{"stroke=\"#000000\"", 2}}, false,
         true, none},
        {"IconHourglass", &resSvgIconHourglass, {64, 64}, {56, 56}, R::Other, {{"fill=\"#fff\"", 0}}, false, false,
         none},
        {"IconOkCircle", &resSvgIconOkCircle, icon, {16, 16}, R::Other,
         {{"fill=\"#52b250\"", 1}, {"stroke=\"#fff\"", 1}}, false, false, none},
        {"CursorSelectionTool", &resSvgCursorSelectionTool, cursor, {18, 18}, R::Cursor, {white}, false, false,
         {4, 2}},
        {"CursorRotation", &resSvgCursorRotation, cursor, {18, 18}, R::Cursor, {white}, false, false, {11, 11}},
        {"CursorDirectSelectionTool", &resSvgCursorDirectSelectionTool, cursor, {18, 18}, R::Cursor, {white}, false,
         false, {4, 2}},
        {"CursorDirectSelectionToolPoint", &resSvgCursorDirectSelectionToolPoint, cursor, {18, 18}, R::Cursor,
         {white, pink}, false, false, {2, 2}},
        {"CursorDirectSelectionToolAdd", &resSvgCursorDirectSelectionToolAdd, cursor, {18, 18}, R::Cursor,
         {white, pink}, false, false, {2, 1}},
        {"CursorDirectSelectionToolSmooth", &resSvgCursorDirectSelectionToolSmooth, cursor, {18, 18}, R::Cursor,
         {white, pink}, false, false, {2, 2}},
        {"CursorDirectSelectionToolAngle", &resSvgCursorDirectSelectionToolAngle, cursor, {18, 18}, R::Cursor,
         {white, pink}, false, false, {2, 2}},
        {"CursorDirectSelectionToolRemove", &resSvgCursorDirectSelectionToolRemove, cursor, {18, 18}, R::Cursor,
         {white, pink}, false, false, {2, 2}},
        {"CursorPen", &resSvgCursorPen, cursor, {20, 20}, R::Cursor, {white}, false, false, {5, 1}},
        {"CursorPenPoint", &resSvgCursorPenPoint, cursor, {20, 20}, R::Cursor, {white}, false, false, {3, 0}},
        {"AnimWaitingCircle", &resSvgAnimWaitingCircle, {960, 80}, {960, 80}, R::Other,
         {{"fill=\"#000000\" opacity=\".15\"", 12}, {"fill=\"#238bcb\"", 12}}, false, true, none},
    };
    // The table is static, so the reference and the pointers in its rows can be kept after the
    // call.
    return table;
}
