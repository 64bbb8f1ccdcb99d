#include "UtilsInterface.h"

#include "EditorHost.h"
#include "Globals.h"

#include <wx/translation.h>

#include <cmath>
#include <limits>

namespace {

// The factor to apply, or none (false) when sizes stay as they are: at scales up to 1 and
// for a scale that is not a number.
bool displayScale(double& scale)
{
    scale = gDisplayScale;
    return scale > 1.0 && std::isfinite(scale);
}

// value × scale truncated toward zero, held within Whole's range.
template <typename Whole>
Whole scaleWhole(Whole value)
{
    double scale = 1.0;
    if (!displayScale(scale))
        return value;
    const double scaled = std::trunc(static_cast<double>(value) * scale);
    constexpr double lowest = static_cast<double>(std::numeric_limits<Whole>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<Whole>::max());
    if (scaled <= lowest)
        return std::numeric_limits<Whole>::min();
    if (scaled >= highest)
        return std::numeric_limits<Whole>::max();
    return static_cast<Whole>(scaled);
}

}  // namespace

int ScreenScale(int value)
{
    return scaleWhole(value);
}

unsigned ScreenScale(unsigned value)
{
    return scaleWhole(value);
}

float ScreenScale(float value)
{
    double scale = 1.0;
    if (!displayScale(scale))
        return value;
    return static_cast<float>(static_cast<double>(value) * scale);
}

double ScreenScale(double value)
{
    double scale = 1.0;
    if (!displayScale(scale))
        return value;
    return value * scale;
}

int cpValue(int /*a*/, int b, int /*c*/)
{
    return b;
}

bool isUIDarkMode()
{
    return gInterfaceColorMode == InterfaceColorMode::dark;
}

wxString QbAddBtnSpaces(const wxString& label, int count)
{
    const wxString blanks(' ', static_cast<size_t>(count > 0 ? count : 0));
    return blanks + label + blanks;
}

wxString QbGetTranslatedString(const wxString& text)
{
    return wxGetTranslation(text);
}

void setInfoMessage(const wxString& text)
{
    if (EditorHost* host = getEditorHost())
        host->showInfoMessage(text);
}

void DebugLog(const wxString& /*text*/) {}
