// The drawing canvas every element draws on (a plutovg surface plus its canvas, placed at a
// device offset so that layers of any size can be made, drawn into with device transforms and
// composited back), and the font side: shared font faces, fonts with metrics and the per-thread
// font cache.
#pragma once

#include "geometry.h"
#include "svgproperty.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct plutovg_surface;
struct plutovg_canvas;
struct plutovg_font_face;
struct plutovg_gradient_stop;

namespace wxlunasvg {

class Bitmap;
class Color;
enum class FillRule : uint8_t;
enum class LineCap : uint8_t;
enum class LineJoin : uint8_t;

// Stroke geometry of one shape, in its user space.
struct StrokeData {
    float lineWidth{1.f};
    float miterLimit{4.f};
    float dashOffset{0.f};
    LineCap lineCap{};    // butt
    LineJoin lineJoin{};  // miter
    std::vector<float> dashArray;
};

enum class TextureType : uint8_t {
    Plain = 0,
    Tiled = 1
};

// plutovg compositing operators, passed through unchanged.
enum class BlendMode : uint8_t {
    SrcOver = 3,
    DstIn = 6
};

struct GradientStop {
    float offset{0.f};
    float r{0.f};
    float g{0.f};
    float b{0.f};
    float a{0.f};
};

using GradientStops = std::vector<GradientStop>;

class FontFace {
public:
    FontFace() = default;
    // Takes over the caller's reference.
    explicit FontFace(plutovg_font_face* face) : m_face(face) {}
    // The first face of the file or data; a null face when it cannot be read.
    explicit FontFace(const std::string& filename);
    FontFace(const void* data, size_t length, void (*destroy)(void*), void* closure);

    FontFace(const FontFace& face);
    FontFace(FontFace&& face) noexcept;
    FontFace& operator=(const FontFace& face);
    FontFace& operator=(FontFace&& face) noexcept;
    ~FontFace();

    void swap(FontFace& face) noexcept;
    plutovg_font_face* release();

    plutovg_font_face* get() const { return m_face; }
    bool isNull() const { return m_face == nullptr; }

private:
    plutovg_font_face* m_face{nullptr};
};

class Font {
public:
    Font() = default;
    Font(FontFace face, float size) : m_face(std::move(face)), m_size(size) {}

    const FontFace& face() const { return m_face; }
    float size() const { return m_size; }
    bool isNull() const { return m_face.isNull() || !(m_size > 0.f); }

    // Face metrics at the size; 0 for a null face or a size of 0 or less.
    float ascent() const;
    float descent() const;
    float height() const;
    float measureText(const std::u32string& text) const;
    // The union of the boxes the face gives the text's glyphs, drawn from an origin at (0, 0)
    // on the baseline, y growing downwards; empty for a null font or a text without outlines.
    Rect glyphBox(const std::u32string& text) const;

private:
    FontFace m_face;
    float m_size{0.f};
};

// Faces by family name; a family without entries gives a null face.
class FontFaceCache {
public:
    // False (and nothing stored) for a null face.
    bool addFontFace(const std::string& family, bool bold, bool italic, const FontFace& face);
    // The entry matching the most flags; among equals the later one.
    FontFace getFontFace(const std::string& family, bool bold, bool italic) const;

    // Loads the system's sans-serif faces under the empty family name.
    void addSystemFonts();

private:
    struct Entry {
        bool bold;
        bool italic;
        FontFace face;
    };
    std::map<std::string, std::vector<Entry>, std::less<>> m_table;
};

// The cache of the calling thread, filled with the system faces on first use.
FontFaceCache* fontFaceCache();

class Canvas;
using CanvasPtr = std::shared_ptr<Canvas>;

class Canvas {
public:
    // Draws into the bitmap's pixels at offset (0, 0).
    static CanvasPtr create(const Bitmap& bitmap);
    // A transparent layer covering the device rectangle, whole pixels outward. An empty or
    // absurd rectangle gives a 1 by 1 layer at (0, 0).
    static CanvasPtr create(float x, float y, float width, float height);
    static CanvasPtr create(const Rect& extents);

    explicit Canvas(const Bitmap& bitmap);
    Canvas(int x, int y, int width, int height);
    ~Canvas();

    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // A canvas whose surface could not be made (size beyond the rasteriser's limit, memory)
    // draws nothing and composites as nothing.
    bool isNull() const { return m_canvas == nullptr; }

    void setColor(const Color& color);
    void setColor(float r, float g, float b, float a);
    void setLinearGradient(float x1, float y1, float x2, float y2, SpreadMethod spread, const GradientStops& stops,
                           const Transform& transform);
    void setRadialGradient(float cx, float cy, float r, float fx, float fy, SpreadMethod spread,
                           const GradientStops& stops, const Transform& transform);
    void setTexture(const Canvas& source, TextureType type, float opacity, const Transform& transform);

    // Transforms are given in device space.
    void fillPath(const Path& path, FillRule fillRule, const Transform& transform);
    void strokePath(const Path& path, const StrokeData& strokeData, const Transform& transform);
    float fillText(const std::u32string& text, const Font& font, const Point& origin, const Transform& transform);
    float strokeText(const std::u32string& text, float strokeWidth, const Font& font, const Point& origin,
                     const Transform& transform);
    void clipPath(const Path& path, FillRule clipRule, const Transform& transform);
    void clipRect(const Rect& rect, FillRule clipRule, const Transform& transform);
    void drawImage(const Bitmap& image, const Rect& dstRect, const Rect& srcRect, const Transform& transform);
    // Composites the other canvas at its own offset over the whole clip region.
    void blendCanvas(const Canvas& canvas, BlendMode blendMode, float opacity);

    void save();
    void restore();

    // Every pixel becomes an alpha value of its luminance: (2R + 3G + B) / 6.
    void convertToLuminanceMask();

    int x() const { return m_x; }
    int y() const { return m_y; }
    int width() const;
    int height() const;
    // The device rectangle the canvas covers.
    Rect extents() const;

    plutovg_surface* surface() const { return m_surface; }
    plutovg_canvas* canvas() const { return m_canvas; }

private:
    void beginDrawing(const Transform& transform);

    plutovg_surface* m_surface{nullptr};
    plutovg_canvas* m_canvas{nullptr};
    int m_x{0};
    int m_y{0};
};

}  // namespace wxlunasvg
