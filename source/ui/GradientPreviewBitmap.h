#pragma once
// Gradients drawn through the toolkit's graphics context: the body of
// GradientData::MakePreviewBitmap (declared with the gradient) and the brush colour list that
// every picture of a gradient in the interface uses.
#include "GradientData.h"

#include <wx/bitmap.h>
#include <wx/graphics.h>

// The toolkit's form of gradientPaintStops: padded with the colours of the first and last stop.
wxGraphicsGradientStops previewGradientStops(const GradientData& gradient);
