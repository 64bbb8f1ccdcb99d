#include "UtilsAnimationStrip.h"

#include "SvgTextUtils.h"
#include "UtilsBitmapSizes.h"
#include "document.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The strip is rendered at three times the frame height, the largest display scale, so that
// every scaled copy is made by shrinking.
constexpr double kRenderScale = 3.0;
// A waiting strip of twelve frames at 84 pixels renders 3024 × 252 pixels; far larger renders
// come only from absurd drawings, which get no frames rather than gigabytes of pixels.
constexpr double kLargestRenderPixels = 1 << 25;

// Whole frames of a strip image: the squares of side height that fit its width.
int wholeFrames(const wxImage& strip)
{
    return strip.GetHeight() > 0 ? strip.GetWidth() / strip.GetHeight() : 0;
}

}  // namespace

AnimationStrip sliceAnimationStrip(const wxString& svg, int frameHeight)
{
    if (frameHeight < 1)
        return {};
    // UTF-8 whatever the locale, as every other interface drawing is read.
    const wxScopedCharBuffer utf8 = svg.utf8_str();
    const std::unique_ptr<wxlunasvg::Document> document = wxlunasvg::Document::loadFromData(utf8.data(), utf8.length());
    if (!document)
        return {};
    const float drawingWidth = document->width();
    const float drawingHeight = document->height();
    if (!(std::isfinite(drawingWidth) && std::isfinite(drawingHeight) && drawingWidth > 0 && drawingHeight > 0))
        return {};
    // The size check runs in double precision before anything is rounded to an integer.
    const double exactWidth = double(drawingWidth) * (double(frameHeight) / double(drawingHeight));
    const double renderHeight = frameHeight * kRenderScale;
    if (!std::isfinite(exactWidth) || exactWidth * kRenderScale * renderHeight > kLargestRenderPixels)
        return {};
    const float frameH = float(frameHeight);
    const long stripWidth = std::lround(drawingWidth * (frameH / drawingHeight));
    if (stripWidth < frameHeight)
        return {};

    const wxImage render = ConvertLunaSVGARGBBitmapToWxImage(
        document->renderToBitmap(int(stripWidth * kRenderScale), int(renderHeight), 0));
    if (!render.IsOk())
        return {};

    AnimationStrip result;
    int frames = wholeFrames(render);
    for (const double factor : bundleScaleFactors()) {
        const int width = int(std::lround(factor * stripWidth));
        const int height = int(std::lround(factor * frameHeight));
        wxImage strip = render.Scale(width, height, wxIMAGE_QUALITY_HIGH);
        if (!strip.IsOk())
            return {};
        // Rounding each scale separately may leave a strip a pixel short of its last frame.
        frames = std::min(frames, wholeFrames(strip));
        result.strips.push_back(std::move(strip));
    }
    if (frames < 1)
        return {};
    result.frameCount = frames;
    return result;
}
