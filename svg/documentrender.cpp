// Bitmaps and the entry points of the render pass: drawing a document or one element into a
// bitmap, and rendering either to a new bitmap of a chosen size.
#include "document.h"
#include "graphics.h"
#include "svgelement.h"
#include "svgrenderstate.h"

#include <plutovg.h>

#include <cmath>
#include <utility>

namespace wxlunasvg {

namespace {

// Picture sizes of the bitmap helpers: an explicit size wins, a missing one follows the
// aspect ratio of the content. False when no bitmap can be made (empty content, NaN, sizes
// beyond what a surface can hold).
bool pictureSize(int& width, int& height, float contentWidth, float contentHeight)
{
    if(!std::isfinite(contentWidth) || !std::isfinite(contentHeight))
        return false;
    double w = width;
    double h = height;
    if(width <= 0 && height <= 0) {
        w = std::ceil(double(contentWidth));
        h = std::ceil(double(contentHeight));
    } else if(height <= 0) {
        h = std::ceil(w * contentHeight / contentWidth);
    } else if(width <= 0) {
        w = std::ceil(h * contentWidth / contentHeight);
    }
    if(!(w >= 1.0 && w <= PLUTOVG_MAX_SURFACE_SIZE) || !(h >= 1.0 && h <= PLUTOVG_MAX_SURFACE_SIZE))
        return false;
    width = int(w);
    height = int(h);
    return true;
}

Bitmap createClearedBitmap(int width, int height, uint32_t backgroundColor)
{
    Bitmap bitmap(width, height);
    if(bitmap)
        bitmap.clear(backgroundColor);
    return bitmap;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Bitmap

Bitmap::Bitmap(int width, int height)
    : m_surface(plutovg_surface_create(width, height))
{
}

Bitmap::Bitmap(uint8_t* data, int width, int height, int stride)
    : m_surface(plutovg_surface_create_for_data(data, width, height, stride))
{
}

Bitmap::Bitmap(const Bitmap& bitmap)
    : m_surface(bitmap.m_surface ? plutovg_surface_reference(bitmap.m_surface) : nullptr)
{
}

Bitmap::Bitmap(Bitmap&& bitmap) noexcept
    : m_surface(bitmap.release())
{
}

Bitmap& Bitmap::operator=(const Bitmap& bitmap)
{
    Bitmap(bitmap).swap(*this);
    return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& bitmap) noexcept
{
    Bitmap(std::move(bitmap)).swap(*this);
    return *this;
}

Bitmap::~Bitmap()
{
    if(m_surface)
        plutovg_surface_destroy(m_surface);
}

void Bitmap::swap(Bitmap& bitmap) noexcept
{
    std::swap(m_surface, bitmap.m_surface);
}

plutovg_surface* Bitmap::release()
{
    return std::exchange(m_surface, nullptr);
}

uint8_t* Bitmap::data() const
{
    return m_surface ? plutovg_surface_get_data(m_surface) : nullptr;
}

int Bitmap::width() const
{
    return m_surface ? plutovg_surface_get_width(m_surface) : 0;
}

int Bitmap::height() const
{
    return m_surface ? plutovg_surface_get_height(m_surface) : 0;
}

int Bitmap::stride() const
{
    return m_surface ? plutovg_surface_get_stride(m_surface) : 0;
}

void Bitmap::clear(uint32_t color)
{
    if(m_surface == nullptr)
        return;
    plutovg_color_t value;
    plutovg_color_init_rgba32(&value, color);
    plutovg_surface_clear(m_surface, &value);
}

void Bitmap::convertToRGBA()
{
    if(m_surface == nullptr)
        return;
    unsigned char* data = plutovg_surface_get_data(m_surface);
    plutovg_convert_argb_to_rgba(data, data, width(), height(), stride());
}

bool Bitmap::writeToPng(const std::string& filename) const
{
    return m_surface && plutovg_surface_write_to_png(m_surface, filename.c_str());
}

bool Bitmap::writeToPng(WriteFunc callback, void* closure) const
{
    return m_surface && callback && plutovg_surface_write_to_png_stream(m_surface, callback, closure);
}

// ---------------------------------------------------------------------------------------------
// Rendering

void Element::render(Bitmap& bitmap, const Matrix& matrix) const
{
    if(bitmap.isNull() || m_node == nullptr)
        return;
    const SVGRenderState state(Transform(matrix), SVGRenderMode::Painting, Canvas::create(bitmap));
    element()->render(state);
}

Bitmap Element::renderToBitmap(int width, int height, uint32_t backgroundColor) const
{
    if(m_node == nullptr)
        return Bitmap();
    const Rect box = element()->localTransform().mapRect(element()->paintBoundingBox());
    if(!(box.w > 0.f) || !(box.h > 0.f))
        return Bitmap();
    if(!pictureSize(width, height, box.w, box.h))
        return Bitmap();
    Bitmap bitmap = createClearedBitmap(width, height, backgroundColor);
    if(bitmap.isNull())
        return bitmap;
    const float xScale = width / box.w;
    const float yScale = height / box.h;
    render(bitmap, Matrix(xScale, 0, 0, yScale, -box.x * xScale, -box.y * yScale));
    return bitmap;
}

void Document::render(Bitmap& bitmap, const Matrix& matrix) const
{
    if(bitmap.isNull() || m_rootElement == nullptr)
        return;
    const SVGRenderState state(Transform(matrix), SVGRenderMode::Painting, Canvas::create(bitmap));
    m_rootElement->render(state);
}

Bitmap Document::renderToBitmap(int width, int height, uint32_t backgroundColor) const
{
    const float intrinsicWidth = this->width();
    const float intrinsicHeight = this->height();
    if(intrinsicWidth == 0.f || intrinsicHeight == 0.f)
        return Bitmap();
    if(!pictureSize(width, height, intrinsicWidth, intrinsicHeight))
        return Bitmap();
    Bitmap bitmap = createClearedBitmap(width, height, backgroundColor);
    if(bitmap.isNull())
        return bitmap;
    render(bitmap, Matrix(width / intrinsicWidth, 0, 0, height / intrinsicHeight, 0, 0));
    return bitmap;
}

} // namespace wxlunasvg
