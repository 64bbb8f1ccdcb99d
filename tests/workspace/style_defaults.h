#pragma once
// The defaults for new shapes, the recent lists, the palettes and the interface appearance as a
// test found them, put back by restore() so that a test's changes do not reach the next one.
#include "Globals.h"
#include "GradientData.h"
#include "InterfaceColors.h"
#include "UtilsPalettes.h"

#include <vector>

struct StyleDefaults {
    wxColour fill = gGlobalFillColor;
    wxColour stroke = gGlobalStrokeColor;
    GradientData fillGradient = gGlobalFillGradient;
    GradientData strokeGradient = gGlobalStrokeGradient;
    double width = gGlobalStrokeWidth;
    int opacity = gGlobalOpacityValue;
    LineCap cap = gGlobalLineCap;
    LineJoin join = gGlobalLineJoin;
    std::vector<wxColour> recentColors = gRecentColors;
    std::vector<GradientData> recentGradients = gRecentGradients;
    std::vector<qbAcoPalette> palettes = acoPalettes;
    InterfaceColorMode colorMode = gInterfaceColorMode;

    void restore() const
    {
        gGlobalFillColor = fill;
        gGlobalStrokeColor = stroke;
        gGlobalFillGradient = fillGradient;
        gGlobalStrokeGradient = strokeGradient;
        gGlobalStrokeWidth = width;
        gGlobalOpacityValue = opacity;
        gGlobalLineCap = cap;
        gGlobalLineJoin = join;
        gRecentColors = recentColors;
        gRecentGradients = recentGradients;
        acoPalettes = palettes;
        gInterfaceColorMode = colorMode;
        setInterfaceColors(colorMode);
    }
};
