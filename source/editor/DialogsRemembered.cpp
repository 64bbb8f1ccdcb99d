#include "DialogsRemembered.h"

#include "Globals.h"
#include "SvgSanitizer.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>

NewIconRemembered gNewIconRemembered;
ScaleRemembered gScaleRemembered;
RotateRemembered gRotateRemembered;
ReflectRemembered gReflectRemembered;
MatrixRemembered gMatrixRemembered;

namespace {

constexpr int kUsualMin = 8;
constexpr int kUsualMax = 512;
constexpr double kLargestSide = kSanitizerMaxDimension;

}  // namespace

NewIconChoice proposeNewIcon(NewIconRemembered& remembered, int& nameNumber)
{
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
    remembered.width = choice.width;
    remembered.height = choice.height;
    if (setAsDefault) {
        gDefaultDocWidth = choice.width;
        gDefaultDocHeight = choice.height;
    }
}

int wholeSize(double value)
{
    if (std::isnan(value))
        return kUsualMin;
    return static_cast<int>(std::trunc(std::clamp(value, 1.0, kLargestSide)));
}

SizeField sizeFieldFor(int size)
{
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
