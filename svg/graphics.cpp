/*
 * Wraps plutovg fonts, surfaces and canvases in owning objects. FontFaceCache picks a face by
 * family and style, and a Font joins a face with a size for measuring and drawing text. A Canvas
 * draws on a bitmap's surface or on a layer of its own, with m_x and m_y placing its first pixel
 * in the common coordinate space. Callers set a paint first and then fill or stroke;
 * beginDrawing() rebuilds the matrix for each such call, whereas clips last until restore().
 * Finished layers are combined by blendCanvas(), and convertToLuminanceMask() can turn one into
 * coverage beforehand.
 */
#include "graphics.h"
#include "document.h"
#include "svglayoutstate.h"

#include <plutovg.h>

#include <cmath>
#include <limits>

namespace wxlunasvg {

namespace {

// Largest layer side accepted before the surface is even tried; the rasteriser's own limit is
// lower, and a surface it refuses leaves a null canvas that draws nothing.
constexpr float kMaxLayerSide = 16777216.f;

// The six values keep their order a to f; both sides map x to a*x + c*y + e.
plutovg_matrix_t toPlutovg(const Transform& transform)
{
    plutovg_matrix_t matrix;
    plutovg_matrix_init(&matrix, transform.a, transform.b, transform.c, transform.d, transform.e, transform.f);
    return matrix;
}

int textLength(const std::u32string& text)
{
    // The rasteriser counts in int; longer texts are cut rather than wrapped around.
    constexpr size_t limit = size_t(std::numeric_limits<int>::max());
    return int(text.size() < limit ? text.size() : limit);
}

// Copies the stops into plutovg's own structure in the order given. The result must outlive the
// plutovg call that receives its data pointer, which is why callers keep it in a local variable.
std::vector<plutovg_gradient_stop_t> toPlutovg(const GradientStops& stops)
{
    std::vector<plutovg_gradient_stop_t> result(stops.size());
    for (size_t i = 0; i < stops.size(); ++i) {
        result[i].offset = stops[i].offset;
        plutovg_color_init_rgba(&result[i].color, stops[i].r, stops[i].g, stops[i].b, stops[i].a);
    }
    return result;
}

// A list too long for an int is reported as having no stops, since a plain cast could turn
// negative.
int stopCount(const std::vector<plutovg_gradient_stop_t>& stops)
{
    return int(stops.size() < size_t(std::numeric_limits<int>::max()) ? stops.size() : 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Fonts

FontFace::FontFace(const std::string& filename) : m_face(plutovg_font_face_load_from_file(filename.c_str(), 0)) {}

// Wraps font data held by the caller. destroy(closure) is how that memory is given back, so the
// data must stay alive until it is called.
FontFace::FontFace(const void* data, size_t length, void (*destroy)(void*), void* closure)
{
    // plutovg takes an unsigned int length, and a cast would silently shorten the data. Ownership
    // has already passed to this object, so the refused data is released here and the face stays
    // null.
    if (length > size_t(std::numeric_limits<unsigned int>::max())) {
        if (destroy)
            destroy(closure);
        return;
    }
    m_face = plutovg_font_face_load_from_data(data, static_cast<unsigned int>(length), 0, destroy, closure);
}

FontFace::FontFace(const FontFace& face) : m_face(face.m_face ? plutovg_font_face_reference(face.m_face) : nullptr) {}

FontFace::FontFace(FontFace&& face) noexcept : m_face(face.release()) {}

FontFace& FontFace::operator=(const FontFace& face)
{
    // The temporary takes a reference to the new face, the swap moves the old one into it, and its
    // destructor drops the old reference. Assigning a face to itself just adds and drops one.
    FontFace(face).swap(*this);
    return *this;
}

FontFace& FontFace::operator=(FontFace&& face) noexcept
{
    // The source ends up null. Moving a face onto itself keeps it, because the temporary holds the
    // pointer until the swap returns it.
    FontFace(std::move(face)).swap(*this);
    return *this;
}

FontFace::~FontFace()
{
    if (m_face)
        plutovg_font_face_destroy(m_face);
}

void FontFace::swap(FontFace& face) noexcept
{
    std::swap(m_face, face.m_face);
}

// Passes the reference on without changing the count; the receiver becomes responsible for
// destroying it.
plutovg_font_face* FontFace::release()
{
    plutovg_font_face* face = m_face;
    m_face = nullptr;
    return face;
}

float Font::ascent() const
{
    if (isNull())
        return 0.f;
    float ascent = 0.f;
    plutovg_font_face_get_metrics(m_face.get(), m_size, &ascent, nullptr, nullptr, nullptr);
    return ascent;
}

float Font::descent() const
{
    if (isNull())
        return 0.f;
    float descent = 0.f;
    plutovg_font_face_get_metrics(m_face.get(), m_size, nullptr, &descent, nullptr, nullptr);
    return descent;
}

float Font::height() const
{
    return ascent() + descent();
}

// Returns the advance width, which can differ from the width of the inked area that glyphBox()
// reports. A null font measures 0.
float Font::measureText(const std::u32string& text) const
{
    if (isNull())
        return 0.f;
    return plutovg_font_face_text_extents(m_face.get(), m_size, text.data(), textLength(text),
                                          PLUTOVG_TEXT_ENCODING_UTF32, nullptr);
}

Rect Font::glyphBox(const std::u32string& text) const
{
    if (isNull())
        return Rect::Empty;
    plutovg_rect_t box{0.f, 0.f, 0.f, 0.f};
    plutovg_font_face_text_extents(m_face.get(), m_size, text.data(), textLength(text), PLUTOVG_TEXT_ENCODING_UTF32,
                                   &box);
    // Text without ink, such as spaces, has no area and gives Rect::Empty, so its position is
    // dropped. The negated tests catch NaN as well.
    if (!(box.w > 0.f) || !(box.h > 0.f))
        return Rect::Empty;
    return Rect(box.x, box.y, box.w, box.h);
}

// Null faces are refused, so a font that failed to load cannot win a lookup later. Adding the same
// style twice keeps both entries, and getFontFace() prefers the newer one.
bool FontFaceCache::addFontFace(const std::string& family, bool bold, bool italic, const FontFace& face)
{
    if (face.isNull())
        return false;
    m_table[family].push_back(Entry{bold, italic, face});
    return true;
}

// Picks the closest style within one family. A family without entries gives a null face; choosing
// another family is left to the caller.
FontFace FontFaceCache::getFontFace(const std::string& family, bool bold, bool italic) const
{
    auto it = m_table.find(family);
    if (it == m_table.end())
        return FontFace();
    const Entry* best = nullptr;
    // Starts below the lowest possible score of 0, so a family with any entry yields a face even
    // if neither style flag fits.
    int bestScore = -1;
    for (const Entry& entry : it->second) {
        // One point for each matching flag. Asked for bold upright, a regular face scores 1, a
        // bold one 2 and a bold italic one 1, so bold wins.
        const int score = (entry.bold == bold) + (entry.italic == italic);
        // With >= the later of two equal entries wins; addSystemFonts() depends on this when it
        // chooses its order.
        if (score >= bestScore) {
            best = &entry;
            bestScore = score;
        }
    }
    return best ? best->face : FontFace();
}

void FontFaceCache::addSystemFonts()
{
    // Among equally good matches the later entry wins, so the list (most wanted first) is added
    // backwards: a real Arial, where one is installed, beats its metric-compatible stand-ins.
    const plutovg_font_file_t* files = nullptr;
    // Counts down from the last file; a count of 0 starts at -1 and skips the loop. Files that do
    // not load become null faces, which addFontFace() drops.
    for (int i = plutovg_get_default_font_files(&files) - 1; i >= 0; --i) {
        addFontFace(std::string(), files[i].bold, files[i].italic,
                    FontFace(plutovg_font_face_load_from_file(files[i].filename, 0)));
    }
}

// Each thread owns a cache, so no locking is needed, but the first call on a thread loads the
// system fonts again and a face added on one thread is unknown to the others. The pointer is valid
// until its thread ends.
FontFaceCache* fontFaceCache()
{
    thread_local std::unique_ptr<FontFaceCache> cache;
    if (cache == nullptr) {
        cache = std::make_unique<FontFaceCache>();
        cache->addSystemFonts();
    }
    return cache.get();
}

// ---------------------------------------------------------------------------------------------
// Canvas

CanvasPtr Canvas::create(const Bitmap& bitmap)
{
    return std::make_shared<Canvas>(bitmap);
}

CanvasPtr Canvas::create(float x, float y, float width, float height)
{
    // Written so that NaN lands in the fallback as well.
    const bool usable = width > 0.f && height > 0.f && width <= kMaxLayerSide && height <= kMaxLayerSide &&
                        std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= kMaxLayerSide &&
                        std::fabs(y) <= kMaxLayerSide;
    // Unusable extents give a 1 by 1 layer instead of a null pointer, so callers can draw on the
    // result without a test.
    if (!usable)
        return std::make_shared<Canvas>(0, 0, 1, 1);
    // The edges are rounded outwards so that partly covered pixels are kept: x = 10.5 with width
    // 20 gives left 10 and right 31, a layer 21 pixels wide. Rounding the width alone would give
    // 20 and cut the last one.
    const float left = std::floor(x);
    const float top = std::floor(y);
    const float right = std::ceil(x + width);
    const float bottom = std::ceil(y + height);
    return std::make_shared<Canvas>(int(left), int(top), int(right - left), int(bottom - top));
}

CanvasPtr Canvas::create(const Rect& extents)
{
    return create(extents.x, extents.y, extents.w, extents.h);
}

// Shares the bitmap's surface by reference, so drawing changes the bitmap itself. m_canvas is made
// from m_surface, which therefore has to be declared before it in the class.
Canvas::Canvas(const Bitmap& bitmap)
    : m_surface(bitmap.surface() ? plutovg_surface_reference(bitmap.surface()) : nullptr),
      m_canvas(m_surface ? plutovg_canvas_create(m_surface) : nullptr)
{}

// The position is kept apart from the pixels and applied by beginDrawing(). If the surface cannot
// be made, m_canvas is null too and the drawing methods return early.
Canvas::Canvas(int x, int y, int width, int height)
    : m_surface(plutovg_surface_create(width, height)),
      m_canvas(m_surface ? plutovg_canvas_create(m_surface) : nullptr), m_x(x), m_y(y)
{}

Canvas::~Canvas()
{
    if (m_canvas)
        plutovg_canvas_destroy(m_canvas);
    if (m_surface)
        plutovg_surface_destroy(m_surface);
}

// Scales the 0 to 255 channels to the 0 to 1 range plutovg expects; 255 becomes exactly 1.
void Canvas::setColor(const Color& color)
{
    setColor(color.red() / 255.f, color.green() / 255.f, color.blue() / 255.f, color.alpha() / 255.f);
}

void Canvas::setColor(float r, float g, float b, float a)
{
    if (m_canvas)
        plutovg_canvas_set_rgba(m_canvas, r, g, b, a);
}

void Canvas::setLinearGradient(float x1, float y1, float x2, float y2, SpreadMethod spread, const GradientStops& stops,
                               const Transform& transform)
{
    if (m_canvas == nullptr)
        return;
    const auto plutovgStops = toPlutovg(stops);
    const plutovg_matrix_t matrix = toPlutovg(transform);
    // The spread method is cast by number, so the values of SpreadMethod must stay equal to
    // plutovg's. The gradient matrix is separate from the drawing transform given later to the
    // fill or stroke.
    plutovg_canvas_set_linear_gradient(m_canvas, x1, y1, x2, y2, static_cast<plutovg_spread_method_t>(spread),
                                       plutovgStops.data(), stopCount(plutovgStops), &matrix);
}

void Canvas::setRadialGradient(float cx, float cy, float r, float fx, float fy, SpreadMethod spread,
                               const GradientStops& stops, const Transform& transform)
{
    if (m_canvas == nullptr)
        return;
    const auto plutovgStops = toPlutovg(stops);
    const plutovg_matrix_t matrix = toPlutovg(transform);
    // The 0 is the focal radius: the gradient starts from the single point (fx, fy).
    plutovg_canvas_set_radial_gradient(m_canvas, cx, cy, r, fx, fy, 0.f, static_cast<plutovg_spread_method_t>(spread),
                                       plutovgStops.data(), stopCount(plutovgStops), &matrix);
}

// The source's own m_x and m_y are not applied here, so any offset has to be part of transform.
// TextureType is cast by number and must match plutovg's values.
void Canvas::setTexture(const Canvas& source, TextureType type, float opacity, const Transform& transform)
{
    if (m_canvas == nullptr)
        return;
    if (source.m_surface == nullptr) {
        // Nothing to paint with: a transparent paint keeps the drawing invisible.
        plutovg_canvas_set_rgba(m_canvas, 0, 0, 0, 0);
        return;
    }
    const plutovg_matrix_t matrix = toPlutovg(transform);
    plutovg_canvas_set_texture(m_canvas, source.m_surface, static_cast<plutovg_texture_type_t>(type), opacity, &matrix);
}

// Sets up the state each drawing or clipping call starts from. m_canvas must not be null; callers
// test it first.
void Canvas::beginDrawing(const Transform& transform)
{
    plutovg_canvas_reset_matrix(m_canvas);
    // The layer offset is set before the transform, so it acts last on a point. On a layer with
    // m_x = 100, a transform that moves by 110 takes x = 5 to 115 and then to pixel 15.
    plutovg_canvas_translate(m_canvas, float(-m_x), float(-m_y));
    const plutovg_matrix_t matrix = toPlutovg(transform);
    plutovg_canvas_transform(m_canvas, &matrix);
    // Fills and strokes thus do not depend on an operator that was set earlier.
    plutovg_canvas_set_operator(m_canvas, PLUTOVG_OPERATOR_SRC_OVER);
}

// Paints with whatever colour, gradient or texture was set last. A path that was never built draws
// nothing.
void Canvas::fillPath(const Path& path, FillRule fillRule, const Transform& transform)
{
    if (m_canvas == nullptr || path.isNull())
        return;
    beginDrawing(transform);
    plutovg_canvas_set_fill_rule(m_canvas, static_cast<plutovg_fill_rule_t>(fillRule));
    plutovg_canvas_fill_path(m_canvas, path.data());
}

void Canvas::strokePath(const Path& path, const StrokeData& strokeData, const Transform& transform)
{
    if (m_canvas == nullptr || path.isNull())
        return;
    beginDrawing(transform);
    plutovg_canvas_set_line_width(m_canvas, strokeData.lineWidth);
    plutovg_canvas_set_miter_limit(m_canvas, strokeData.miterLimit);
    plutovg_canvas_set_line_cap(m_canvas, static_cast<plutovg_line_cap_t>(strokeData.lineCap));
    plutovg_canvas_set_line_join(m_canvas, static_cast<plutovg_line_join_t>(strokeData.lineJoin));
    // A dash list too long for an int is treated as no dashes, which gives a solid line.
    const int dashCount =
        strokeData.dashArray.size() < size_t(std::numeric_limits<int>::max()) ? int(strokeData.dashArray.size()) : 0;
    plutovg_canvas_set_dash(m_canvas, strokeData.dashOffset, strokeData.dashArray.data(), dashCount);
    plutovg_canvas_stroke_path(m_canvas, path.data());
}

// Draws from origin, the start of the baseline, and returns the advance, so a caller can place the
// next run at origin.x plus the result. Without a canvas or a font it returns 0.
float Canvas::fillText(const std::u32string& text, const Font& font, const Point& origin, const Transform& transform)
{
    if (m_canvas == nullptr || font.isNull())
        return 0.f;
    beginDrawing(transform);
    plutovg_canvas_set_fill_rule(m_canvas, PLUTOVG_FILL_RULE_NON_ZERO);
    plutovg_canvas_set_font(m_canvas, font.face().get(), font.size());
    return plutovg_canvas_fill_text(m_canvas, text.data(), textLength(text), PLUTOVG_TEXT_ENCODING_UTF32, origin.x,
                                    origin.y);
}

float Canvas::strokeText(const std::u32string& text, float strokeWidth, const Font& font, const Point& origin,
                         const Transform& transform)
{
    if (m_canvas == nullptr || font.isNull())
        return 0.f;
    beginDrawing(transform);
    plutovg_canvas_set_line_width(m_canvas, strokeWidth);
    // Only the width is a parameter. The other stroke settings are written out because an earlier
    // strokePath() may have left its own caps, joins or dashes in the canvas state.
    plutovg_canvas_set_miter_limit(m_canvas, 4.f);
    plutovg_canvas_set_line_cap(m_canvas, PLUTOVG_LINE_CAP_BUTT);
    plutovg_canvas_set_line_join(m_canvas, PLUTOVG_LINE_JOIN_MITER);
    plutovg_canvas_set_dash(m_canvas, 0.f, nullptr, 0);
    plutovg_canvas_set_font(m_canvas, font.face().get(), font.size());
    return plutovg_canvas_stroke_text(m_canvas, text.data(), textLength(text), PLUTOVG_TEXT_ENCODING_UTF32, origin.x,
                                      origin.y);
}

// Narrows the current clip; it can be widened again only by restore(), so put save() before it.
// The transform applies to this clip path and not to later drawings.
void Canvas::clipPath(const Path& path, FillRule clipRule, const Transform& transform)
{
    if (m_canvas == nullptr)
        return;
    beginDrawing(transform);
    plutovg_canvas_set_fill_rule(m_canvas, static_cast<plutovg_fill_rule_t>(clipRule));
    if (path.isNull()) {
        // Clipping to nothing leaves nothing visible.
        plutovg_canvas_clip_rect(m_canvas, 0, 0, 0, 0);
        return;
    }
    plutovg_canvas_clip_path(m_canvas, path.data());
}

// An empty rectangle is passed on and not skipped, as skipping it would leave everything visible.
void Canvas::clipRect(const Rect& rect, FillRule clipRule, const Transform& transform)
{
    if (m_canvas == nullptr)
        return;
    beginDrawing(transform);
    plutovg_canvas_set_fill_rule(m_canvas, static_cast<plutovg_fill_rule_t>(clipRule));
    plutovg_canvas_clip_rect(m_canvas, rect.x, rect.y, rect.w, rect.h);
}

void Canvas::drawImage(const Bitmap& image, const Rect& dstRect, const Rect& srcRect, const Transform& transform)
{
    // The emptiness tests also guard the divisions by srcRect.w and srcRect.h below.
    if (m_canvas == nullptr || image.isNull() || srcRect.isEmpty() || dstRect.isEmpty())
        return;
    beginDrawing(transform);
    // Makes the corner of dstRect the local origin, so the texture matrix and the filled rectangle
    // can both be given relative to it.
    plutovg_canvas_translate(m_canvas, dstRect.x, dstRect.y);
    const float xScale = dstRect.w / srcRect.w;
    const float yScale = dstRect.h / srcRect.h;
    plutovg_matrix_t matrix;
    // Maps srcRect onto the destination size. With srcRect.x = 10, srcRect.w = 20 and dstRect.w =
    // 40 the scale is 2 and the offset -20, so source x = 10 lands at 0 and x = 30 at 40.
    plutovg_matrix_init(&matrix, xScale, 0, 0, yScale, -srcRect.x * xScale, -srcRect.y * yScale);
    // This replaces the current paint, so a colour or gradient set before the call is no longer in
    // effect after it.
    plutovg_canvas_set_texture(m_canvas, image.surface(), PLUTOVG_TEXTURE_TYPE_PLAIN, 1.f, &matrix);
    plutovg_canvas_fill_rect(m_canvas, 0, 0, dstRect.w, dstRect.h);
}

// Draws another layer on this one at its own position, in whole pixels and without any user
// transform. The current clip still limits it.
void Canvas::blendCanvas(const Canvas& canvas, BlendMode blendMode, float opacity)
{
    if (m_canvas == nullptr)
        return;
    if (canvas.m_surface == nullptr) {
        // A layer that could not be made holds nothing: drawn over, it adds nothing; as a
        // coverage, it leaves nothing.
        if (blendMode == BlendMode::DstIn) {
            plutovg_canvas_save(m_canvas);
            // DstIn keeps the destination only where the source covers it. No source means no
            // coverage, so the area is cleared.
            plutovg_canvas_set_operator(m_canvas, PLUTOVG_OPERATOR_CLEAR);
            plutovg_canvas_paint(m_canvas);
            plutovg_canvas_restore(m_canvas);
        }
        return;
    }
    // The operator and paint are this call's own; the next drawing starts over as usual.
    plutovg_canvas_save(m_canvas);
    plutovg_canvas_reset_matrix(m_canvas);
    plutovg_canvas_translate(m_canvas, float(-m_x), float(-m_y));
    // BlendMode is cast by number, so its values must stay equal to plutovg's operators.
    plutovg_canvas_set_operator(m_canvas, static_cast<plutovg_operator_t>(blendMode));
    plutovg_matrix_t matrix;
    // Places the layer in the common space, from which the translation above subtracts this
    // canvas's offset: a layer at 130 on a canvas at 100 starts at pixel 30.
    plutovg_matrix_init_translate(&matrix, float(canvas.m_x), float(canvas.m_y));
    plutovg_canvas_set_texture(m_canvas, canvas.m_surface, PLUTOVG_TEXTURE_TYPE_PLAIN, opacity, &matrix);
    plutovg_canvas_paint(m_canvas);
    plutovg_canvas_restore(m_canvas);
}

// Pair each call with a restore(). The saved state includes the clip and the paint, not the
// pixels.
void Canvas::save()
{
    if (m_canvas)
        plutovg_canvas_save(m_canvas);
}

void Canvas::restore()
{
    if (m_canvas)
        plutovg_canvas_restore(m_canvas);
}

// Replaces each pixel by its brightness, stored as alpha with the colour bits cleared, ready for
// use as a DstIn layer. The old alpha needs no separate factor because plutovg stores colours
// already multiplied by it.
void Canvas::convertToLuminanceMask()
{
    if (m_surface == nullptr)
        return;
    const int width = plutovg_surface_get_width(m_surface);
    const int height = plutovg_surface_get_height(m_surface);
    const int stride = plutovg_surface_get_stride(m_surface);
    unsigned char* data = plutovg_surface_get_data(m_surface);
    for (int y = 0; y < height; ++y) {
        // Rows are found through the stride, which is a byte count and may be larger than width *
        // 4.
        uint32_t* pixels = reinterpret_cast<uint32_t*>(data + size_t(stride) * size_t(y));
        int x = 0;
        // Four at a time: independent pixels let the compiler keep the multiplies in flight.
        for (; x + 4 <= width; x += 4) {
            uint32_t out[4];
            for (int i = 0; i < 4; ++i) {
                const uint32_t pixel = pixels[x + i];
                const uint32_t r = (pixel >> 16) & 0xFF;
                const uint32_t g = (pixel >> 8) & 0xFF;
                const uint32_t b = pixel & 0xFF;
                // Integer weights of 2, 3 and 1 sixths: white gives 255, pure red 85, pure green
                // 127 and pure blue 42. The sum is at most 1530, so the result fits the top byte.
                out[i] = ((2 * r + 3 * g + b) / 6) << 24;
            }
            pixels[x] = out[0];
            pixels[x + 1] = out[1];
            pixels[x + 2] = out[2];
            pixels[x + 3] = out[3];
        }
        // Handles the last 0 to 3 pixels of a row. The formula must stay the same as in the block
        // above, or the right edge would differ in brightness.
        for (; x < width; ++x) {
            const uint32_t pixel = pixels[x];
            const uint32_t r = (pixel >> 16) & 0xFF;
            const uint32_t g = (pixel >> 8) & 0xFF;
            const uint32_t b = pixel & 0xFF;
            pixels[x] = ((2 * r + 3 * g + b) / 6) << 24;
        }
    }
}

int Canvas::width() const
{
    return m_surface ? plutovg_surface_get_width(m_surface) : 0;
}

int Canvas::height() const
{
    return m_surface ? plutovg_surface_get_height(m_surface) : 0;
}

// The area the layer covers in the common coordinate space. Without a surface the size is 0 by 0,
// but the position is kept.
Rect Canvas::extents() const
{
    return Rect(float(m_x), float(m_y), float(width()), float(height()));
}

}  // namespace wxlunasvg
