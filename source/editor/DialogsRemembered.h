#pragma once
// What the parameter dialogs of File > New, Icon > Resize, the Element and Path menus, the
// badge actions and the colour adjustments start from and give back, decided without a
// window: the values each handler remembers for the run, the proposal of a new icon, the range
// of a size field, Scale's target box, Rotate's sign, the badge's first size and the colour
// command's arguments.
//
// Each handler's remembered values are one struct; the program keeps one instance of each for
// the run (the g… globals below), changed only after OK. Tests assign a fresh struct to reset.
#include "TransformParser.h"
#include "Utils.h"
#include "document.h"

#include <wx/string.h>

// ---- New Icon ----

struct NewIconRemembered {
    int width = -1;  // -1 until the first New of the run, which takes the default size
    int height = -1;
};

// A new icon's name and size: what the New dialog proposes and, after OK, what it gives.
struct NewIconChoice {
    wxString name;
    int width = 0;
    int height = 0;
};

// The proposal of one File > New: the translated "Icon", a blank and `nameNumber`, which is
// used up (incremented) at every call whether or not the icon is then made; the size last
// confirmed, or at the first call of the run the default size (gDefaultDocWidth,
// gDefaultDocHeight), which is then remembered. The name number is the main window's count
// of new icons, which documents recovered without a file of their own use up as well.
NewIconChoice proposeNewIcon(NewIconRemembered& remembered, int& nameNumber);

// After OK: the size is remembered, and with "Set As Default" it becomes the default size too.
void rememberNewIcon(NewIconRemembered& remembered, const NewIconChoice& choice, bool setAsDefault);

// ---- Size fields (New Icon, Resize Canvas, Resize Icon) ----

// A size field's range and first value. The usual range is 8 to 512, widened to hold the
// size proposed, so that confirming at once keeps the size (and the ratio of the two fields)
// whatever the document's size; never below 1 nor above the largest document side the import
// accepts.
struct SizeField {
    double min = 8.0;
    double max = 512.0;
    int initial = 8;
};

// The field for a size in whole units.
SizeField sizeFieldFor(int size);

// A size as a whole number of units: truncated toward zero after it was held to 1 … the
// largest side, so that no value can make the conversion undefined (not a number gives 8).
// Used for a document's side (31.6 is proposed as 31) and for a confirmed field value.
int wholeSize(double value);

// The size Resize Canvas and Resize Icon hand their commands: whole units, single precision.
struct IconSize {
    float width = 0.0f;
    float height = 0.0f;
};

// ---- Move ----

// The offsets that Move hands its command (nothing is remembered: every Move opens at 0, 0).
struct MoveOffsets {
    float dx = 0.0f;
    float dy = 0.0f;
};

// ---- Scale ----

struct ScaleRemembered {
    double widthScale = 100.0;  // percent
    double heightScale = 100.0;
    bool aspectRatioLocked = true;
    bool scaleStrokes = false;
};

// What Scale hands its command: the selection's box, the box it is mapped onto, and whether
// stroke widths scale with it.
struct ScaleArguments {
    floatBox from;
    floatBox to;
    bool scaleStrokes = false;
};

// The selection's box mapped about its centre: the half sizes become width × widthScale / 100 / 2
// and height × heightScale / 100 / 2. Computed in double precision, stored in single.
ScaleArguments scaleArguments(const wxlunasvg::Box& selection, const ScaleRemembered& scale);

// ---- Rotate ----

struct RotateRemembered {
    double rotationAngle = 0.0;  // degrees, as the user typed it
};

// The angle the rotate command takes: the dialog's angle with its sign reversed, as the
// command turns the other way round.
double rotateCommandAngle(double dialogAngle);

// ---- Reflect ----

struct ReflectRemembered {
    int reflectMode = 0;  // 0 horizontally, 1 vertically
};

// ---- Matrix ----

// The coefficients, kept in single precision; a point (x, y) goes to (a·x + c·y + e,
// b·x + d·y + f).
struct MatrixRemembered {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, e = 0.0f, f = 0.0f;
};

// The coefficients as the matrix command takes them.
qbMatrix matrixOf(const MatrixRemembered& coefficients);

// ---- Simplify Path, Offset Path ----

struct SimplifyRemembered {
    double threshold = 0.1;
};

struct OffsetRemembered {
    double offset = 1.0;  // px; negative shrinks
};

// Whether Simplify Path and Offset Path may open their dialogs: something is selected, a path
// among it, and no group.
bool canAskPathNumber();

// ---- Badge overlay cutout and shadow ----

struct BadgeActionRemembered {
    double offset = 0.0;  // px; 0 means "take the default from the document's size"
};

// The size a badge action proposes when nothing else is remembered: min(1, s / 24) rounded
// half away from zero, s being the smaller side of the document; 1 for icons at least 12
// units on each side, else 0 (also for sides that are not finite numbers).
double defaultBadgeOffset(double width, double height);

// Before each opening: a remembered size of exactly 0 becomes the default again.
void prepareBadgeOffset(BadgeActionRemembered& remembered, double width, double height);

// ---- Colour adjustments (Brightness/Contrast, Hue/Saturation, Levels) ----

// The two whole numbers one colour dialog remembers, in the order it shows them.
struct ColorAdjustRemembered {
    int first = 0;
    int second = 0;
};

// What a colour dialog hands ColorizeIconCommand: the mode (ColorAdjustment.h) and its two
// parameters.
struct ColorAdjustArguments {
    int mode = 0;
    int first = 0;
    int second = 0;
};

// A confirmed field value as a whole number, truncated toward zero (12.9 is 12, -12.9 is -12);
// not a number gives 0.
int wholeColorValue(double value);

// After OK: the two values truncated, remembered, and returned with the mode.
ColorAdjustArguments rememberColorAdjust(ColorAdjustRemembered& remembered, int mode, double first, double second);

// ---- The program's remembered values, for the run ----

extern NewIconRemembered gNewIconRemembered;
extern ScaleRemembered gScaleRemembered;
extern RotateRemembered gRotateRemembered;
extern ReflectRemembered gReflectRemembered;
extern MatrixRemembered gMatrixRemembered;
extern SimplifyRemembered gSimplifyRemembered;
extern OffsetRemembered gOffsetRemembered;
extern BadgeActionRemembered gCutoutRemembered;
extern BadgeActionRemembered gShadowRemembered;
extern ColorAdjustRemembered gBrightnessContrastRemembered;
extern ColorAdjustRemembered gHueSaturationRemembered;
extern ColorAdjustRemembered gColorLevelsRemembered;  // shadow 0, highlight 255
