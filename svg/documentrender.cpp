// The entry points of the render pass: drawing a document or one element into a
// bitmap, and rendering either to a new bitmap of a chosen size.
#include "document.h"
#include "graphics.h"
#include "svgelement.h"
#include "svgrenderstate.h"

#include <plutovg.h>

#include <cmath>

namespace wxlunasvg {

namespace {

// Picture sizes of the bitmap helpers: an explicit size wins, a missing one follows the
// aspect ratio of the content. False when no bitmap can be made (empty content, NaN, sizes
// beyond what a surface can hold).
bool pictureSize(int& width, int& height, float contentWidth, float contentHeight)
{
    if (!std::isfinite(contentWidth) || !std::isfinite(contentHeight))
        return false;
    double w = width;
    double h = height;
    if (width <= 0 && height <= 0) {
        w = std::ceil(double(contentWidth));
        h = std::ceil(double(contentHeight));
    } else if (height <= 0) {
        h = std::ceil(w * contentHeight / contentWidth);
    } else if (width <= 0) {
        w = std::ceil(h * contentWidth / contentHeight);
    }
    if (!(w >= 1.0 && w <= PLUTOVG_MAX_SURFACE_SIZE) || !(h >= 1.0 && h <= PLUTOVG_MAX_SURFACE_SIZE))
        return false;
    width = int(w);
    height = int(h);
    return true;
}

Bitmap createClearedBitmap(int width, int height, uint32_t backgroundColor)
{
    Bitmap bitmap(width, height);
    if (bitmap)
        bitmap.clear(backgroundColor);
    return bitmap;
}

// One render shares one bound on the rasteriser's work, layers and pattern tiles included, so
// that a hostile drawing of many heavy paths cannot hold the caller for minutes. A bound the
// caller already installed on this thread is used as it is.
class RenderWorkScope {
public:
    RenderWorkScope()
    {
        plutovg_work_budget_init(&m_budget);
        m_previous = plutovg_work_budget_swap(&m_budget);
        if (m_previous)
            plutovg_work_budget_swap(m_previous);
    }
    ~RenderWorkScope() { plutovg_work_budget_swap(m_previous); }
    RenderWorkScope(const RenderWorkScope&) = delete;
    RenderWorkScope& operator=(const RenderWorkScope&) = delete;

private:
    plutovg_work_budget_t m_budget;
    plutovg_work_budget_t* m_previous;
};

// Draws `element` (nothing when null) into the bitmap under `matrix`.
void renderInto(const SVGElement* element, Bitmap& bitmap, const Matrix& matrix)
{
    if (bitmap.isNull() || element == nullptr)
        return;
    const RenderWorkScope work;
    const SVGRenderState state(Transform(matrix), SVGRenderMode::Painting, Canvas::create(bitmap));
    element->render(state);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Rendering

void Element::render(Bitmap& bitmap, const Matrix& matrix) const
{
    renderInto(element(), bitmap, matrix);
}

Bitmap Element::renderToBitmap(int width, int height, uint32_t backgroundColor) const
{
    if (m_node == nullptr)
        return Bitmap();
    const Rect box = element()->localTransform().mapRect(element()->paintBoundingBox());
    if (!(box.w > 0.f) || !(box.h > 0.f))
        return Bitmap();
    if (!pictureSize(width, height, box.w, box.h))
        return Bitmap();
    Bitmap bitmap = createClearedBitmap(width, height, backgroundColor);
    if (bitmap.isNull())
        return bitmap;
    const float xScale = width / box.w;
    const float yScale = height / box.h;
    render(bitmap, Matrix(xScale, 0, 0, yScale, -box.x * xScale, -box.y * yScale));
    return bitmap;
}

void Document::render(Bitmap& bitmap, const Matrix& matrix) const
{
    renderInto(m_rootElement.get(), bitmap, matrix);
}

Bitmap Document::renderToBitmap(int width, int height, uint32_t backgroundColor) const
{
    const float intrinsicWidth = this->width();
    const float intrinsicHeight = this->height();
    if (intrinsicWidth == 0.f || intrinsicHeight == 0.f)
        return Bitmap();
    if (!pictureSize(width, height, intrinsicWidth, intrinsicHeight))
        return Bitmap();
    Bitmap bitmap = createClearedBitmap(width, height, backgroundColor);
    if (bitmap.isNull())
        return bitmap;
    render(bitmap, Matrix(width / intrinsicWidth, 0, 0, height / intrinsicHeight, 0, 0));
    return bitmap;
}

}  // namespace wxlunasvg
