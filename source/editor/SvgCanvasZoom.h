#pragma once
// The canvas's zoom steps and the choice of the step that fits a document into the view.
// No window: the canvas passes its client size in.
#include <wx/gdicmn.h>

#include <array>
#include <optional>

// Device pixels per document unit, smallest first. The zoom commands step through them.
constexpr std::array<float, 32> zoomLevels = {1,  2,  3,  4,  5,  6,  7,  8,   9,   10,  12,  15,  20,  25,  30,  35,
                                              40, 45, 50, 60, 70, 80, 90, 100, 150, 200, 250, 300, 400, 500, 750, 1000};

// Index into zoomLevels of the canvas's zoom. The best fit sets it; the zoom commands step it
// and then hand the factor to the canvas.
extern int currentZoomIndex;

// The border, in document units, around a document before any was loaded or created.
constexpr float canvasMarginSize = 10.0f;

// The index of the step nearest to `target`; on a tie the smaller step. Targets below the
// first step (also negative ones and NaN) give 0, targets above the last give the last.
int nearestZoomIndex(float target);

// The step at which a document of docWidth × docHeight units fits a client area of
// clientWidth × clientHeight pixels with `border` pixels to spare in each direction: the step
// nearest to that size, unless the page would then not lie whole inside the client area, when
// the largest smaller step at which it does. A document without a positive finite size gives 0.
int bestFitZoomIndex(int clientWidth, int clientHeight, float docWidth, float docHeight, int border);

// The view a loaded document is fitted into: the canvas window's `windowSize` less its scroll
// bars (`barThickness`: the vertical bar's width, the horizontal bar's height). A loaded
// document always scrolls in both directions, its margin being wider than any view of it, so
// the bars always take their room; the client area, which the toolkit shrinks only once it
// has laid the bars out, would give the page room that the bars then cover.
wxSize viewWithScrollBars(wxSize windowSize, wxSize barThickness);

// The step `by` steps away from `index`, or unset when that lies beyond either end of the
// table (the zoom commands then do nothing).
std::optional<int> steppedZoomIndex(int index, int by);
