/*
 * Keeps the dialogs' remembered values and turns them into proposals, field ranges and command
 * arguments. The functions that remember something change the struct passed to them, not the
 * globals defined here; the default document size is the one global they write. wholeSize and
 * wholeColorValue hold a number to a range before converting it to int.
 */
#include "DialogsRemembered.h"

#include "Globals.h"
#include "Selection.h"
#include "SvgSanitizer.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>

NewIconRemembered gNewIconRemembered;
ScaleRemembered gScaleRemembered;
RotateRemembered gRotateRemembered;
ReflectRemembered gReflectRemembered;
MatrixRemembered gMatrixRemembered;
SimplifyRemembered gSimplifyRemembered;
OffsetRemembered gOffsetRemembered;
BadgeActionRemembered gCutoutRemembered;
BadgeActionRemembered gShadowRemembered;
ColorAdjustRemembered gBrightnessContrastRemembered;
ColorAdjustRemembered gHueSaturationRemembered;
ColorAdjustRemembered gColorLevelsRemembered{0, 255};

namespace {

constexpr int kUsualMin = 8;
constexpr int kUsualMax = 512;
constexpr double kLargestSide = kSanitizerMaxDimension;

}  // namespace

NewIconChoice proposeNewIcon(NewIconRemembered& remembered, int& nameNumber)
{
    // The default is stored as well as proposed, so a later change of gDefaultDocWidth alone no
    // longer alters the proposal.
    if (remembered.width == -1)
        remembered.width = gDefaultDocWidth;
    if (remembered.height == -1)
        remembered.height = gDefaultDocHeight;
    NewIconChoice proposal;
    proposal.name = wxString::Format("%s %d", _("Icon"), nameNumber++);
    proposal.width = remembered.width;
    proposal.height = remembered.height;
    return proposal;
}

void rememberNewIcon(NewIconRemembered& remembered, const NewIconChoice& choice, bool setAsDefault)
{
    // Updated with or without setAsDefault, because proposeNewIcon looks at the defaults only
    // while a side is still -1.
    remembered.width = choice.width;
    remembered.height = choice.height;
    if (setAsDefault) {
        gDefaultDocWidth = choice.width;
        gDefaultDocHeight = choice.height;
    }
}

int wholeSize(double value)
{
    // std::clamp would hand NaN on, and converting NaN to int is undefined.
    if (std::isnan(value))
        return kUsualMin;
    return static_cast<int>(std::trunc(std::clamp(value, 1.0, kLargestSide)));
}

SizeField sizeFieldFor(int size)
{
    // A size of 5 gives the range 5 to 512 starting at 5; a size of 0 is first raised to 1.
    const int held = wholeSize(size);
    return SizeField{static_cast<double>(std::min(kUsualMin, held)), static_cast<double>(std::max(kUsualMax, held)),
                     held};
}

ScaleArguments scaleArguments(const wxlunasvg::Box& selection, const ScaleRemembered& scale)
{
    const float x = selection.x;
    const float y = selection.y;
    ScaleArguments arguments;
    arguments.from = floatBox{x, y, x + selection.w, y + selection.h};
    arguments.scaleStrokes = scale.scaleStrokes;
    // The sizes as the corners give them (in single precision), so that both boxes share
    // their centre to the last bit.
    const double w = arguments.from.x2 - arguments.from.x1;
    const double h = arguments.from.y2 - arguments.from.y1;
    const double cx = x + w * 0.5;
    const double cy = y + h * 0.5;
    // With x = 10, w = 20 and widthScale = 50, the centre is 20 and the half width 5, so the
    // target runs from 15 to 25.
    const double halfWidth = w * scale.widthScale / 100.0 / 2.0;
    const double halfHeight = h * scale.heightScale / 100.0 / 2.0;
    arguments.to = floatBox{static_cast<float>(cx - halfWidth), static_cast<float>(cy - halfHeight),
                            static_cast<float>(cx + halfWidth), static_cast<float>(cy + halfHeight)};
    return arguments;
}

double rotateCommandAngle(double dialogAngle)
{
    // 0 - angle rather than -angle: 0 stays 0, not -0.
    return 0.0 - dialogAngle;
}

qbMatrix matrixOf(const MatrixRemembered& coefficients)
{
    return qbMatrix{coefficients.a, coefficients.b, coefficients.c, coefficients.d, coefficients.e, coefficients.f};
}

bool canAskPathNumber()
{
    return hasSelectedElements() && hasPathsInSelectedElements() && !hasGroupsInSelectedElements();
}

double defaultBadgeOffset(double width, double height)
{
    const double side = std::min(width, height);
    if (!std::isfinite(side) || side <= 0.0)
        return 0.0;
    // A smaller side of 12 gives 0.5, which rounds to 1; a side of 11 gives about 0.46, which
    // rounds to 0.
    return std::round(std::min(1.0, side / 24.0));
}

void prepareBadgeOffset(BadgeActionRemembered& remembered, double width, double height)
{
    // A small document's default is itself 0, so the test succeeds again at the next opening and a
    // larger document can then get 1.
    if (remembered.offset == 0.0)
        remembered.offset = defaultBadgeOffset(width, height);
}

int wholeColorValue(double value)
{
    // NaN passes through std::clamp unchanged, so it needs its own answer before the conversion.
    if (std::isnan(value))
        return 0;
    // The dialogs' ranges lie well inside ±1000; held there, the conversion is always defined.
    return static_cast<int>(std::trunc(std::clamp(value, -1000.0, 1000.0)));
}

ColorAdjustArguments rememberColorAdjust(ColorAdjustRemembered& remembered, int mode, double first, double second)
{
    // The truncated numbers are what is stored, so the next opening starts from exactly what the
    // command received.
    remembered.first = wholeColorValue(first);
    remembered.second = wholeColorValue(second);
    return ColorAdjustArguments{mode, remembered.first, remembered.second};
}
