// Small value types the object model computes with: points, sizes, rectangles, affine
// transforms, and a shared copy-on-write path on top of the plutovg path.
#pragma once

#include <cstdint>
#include <string>

struct plutovg_path;

namespace wxlunasvg {

class Box;
class Matrix;

// The one empty text that every lookup of an absent attribute returns by reference.
extern const std::string emptyString;

class Point {
public:
    Point() = default;
    Point(float x, float y) : x(x), y(y) {}

    float x{0};
    float y{0};
};

class Size {
public:
    Size() = default;
    Size(float w, float h) : w(w), h(h) {}

    float w{0};
    float h{0};
};

// Top-left corner and size. A rectangle is valid when both sizes are 0 or more.
class Rect {
public:
    Rect() = default;
    Rect(float x, float y, float w, float h) : x(x), y(y), w(w), h(h) {}
    Rect(const Size& size) : w(size.w), h(size.h) {}
    Rect(const Box& box);

    float right() const { return x + w; }
    float bottom() const { return y + h; }
    bool isEmpty() const { return w <= 0.f || h <= 0.f; }
    bool isValid() const { return w >= 0.f && h >= 0.f; }

    // Smallest rectangle holding both; an invalid operand is ignored.
    Rect united(const Rect& other) const;
    // Overlap of both; an invalid operand is ignored, and Rect::Empty when they do not meet.
    Rect intersected(const Rect& other) const;

    static const Rect Empty;
    static const Rect Invalid;
    static const Rect Infinite;

    float x{0};
    float y{0};
    float w{0};
    float h{0};
};

// An affine transform: (x, y) maps to (a*x + c*y + e, b*x + d*y + f).
// The product A*B maps by B first and then by A. Angles are in degrees.
class Transform {
public:
    Transform() = default;
    Transform(float a, float b, float c, float d, float e, float f) : a(a), b(b), c(c), d(d), e(e), f(f) {}
    Transform(const Matrix& matrix);

    Transform operator*(const Transform& other) const;
    Transform& operator*=(const Transform& other);

    // this = this * X: X acts first.
    Transform& multiply(const Transform& other);
    Transform& translate(float tx, float ty);
    Transform& scale(float sx, float sy);
    Transform& rotate(float angle, float cx = 0.f, float cy = 0.f);
    Transform& shear(float shx, float shy);

    // this = X * this: X acts last.
    Transform& postMultiply(const Transform& other);
    Transform& postTranslate(float tx, float ty);
    Transform& postScale(float sx, float sy);
    Transform& postRotate(float angle, float cx = 0.f, float cy = 0.f);
    Transform& postShear(float shx, float shy);

    // A singular transform stays unchanged by invert(); inverse() then returns it as is.
    Transform inverse() const;
    Transform& invert();
    void reset();

    Point mapPoint(float x, float y) const;
    Point mapPoint(const Point& point) const;
    // Rect::Invalid for an invalid (or NaN-sized) rectangle, else the upright box of the corners.
    Rect mapRect(const Rect& rect) const;

    float xScale() const;
    float yScale() const;

    // Reads an SVG transform list; false on malformed text.
    bool parse(const char* data, size_t length);

    static Transform translated(float tx, float ty);
    static Transform scaled(float sx, float sy);
    static Transform rotated(float angle, float cx = 0.f, float cy = 0.f);
    static Transform sheared(float shx, float shy);

    static const Transform Identity;

    float a{1};
    float b{0};
    float c{0};
    float d{1};
    float e{0};
    float f{0};
};

// Path commands as the path stores them.
enum class PathCommand : uint8_t {
    MoveTo = 0,
    LineTo = 1,
    CubicTo = 2,
    Close = 3
};

// A reference-counted plutovg path; copies share it until one of them is changed.
class Path {
public:
    Path() = default;
    Path(const Path& path);
    Path(Path&& path) noexcept;
    ~Path();

    Path& operator=(const Path& path);
    Path& operator=(Path&& path) noexcept;

    void moveTo(float x, float y);
    void lineTo(float x, float y);
    void quadTo(float x1, float y1, float x2, float y2);
    void cubicTo(float x1, float y1, float x2, float y2, float x3, float y3);
    void arcTo(float rx, float ry, float xAxisRotation, bool largeArcFlag, bool sweepFlag, float x, float y);
    void close();

    void addEllipse(float cx, float cy, float rx, float ry);
    void addRoundRect(float x, float y, float w, float h, float rx, float ry);
    void addRect(float x, float y, float w, float h);

    void addEllipse(const Point& center, const Size& radii);
    void addRoundRect(const Rect& rect, const Size& radii);
    void addRect(const Rect& rect);

    void reset();

    // Control-point box (not tight); (0, 0, 0, 0) for a path that was never built.
    Rect boundingRect() const;
    // Tight box: end points plus the extremes of every cubic segment.
    Rect exactBoundingBox() const;

    bool isEmpty() const;
    bool isUnique() const;
    bool isNull() const { return m_data == nullptr; }

    // Empties the path and reads SVG path data; on malformed data returns false and keeps
    // the commands read before the fault.
    bool parse(const char* data, size_t length);

    plutovg_path* data() const { return m_data; }

private:
    plutovg_path* release();
    plutovg_path* ensure();

    plutovg_path* m_data{nullptr};
};

// Walks the commands of a path. The iterator shares the path, so it stays valid on its own.
class PathIterator {
public:
    explicit PathIterator(const Path& path);

    // Writes the command's points (three for a cubic, one otherwise) and returns the command.
    PathCommand currentSegment(Point points[3]) const;
    bool isDone() const { return m_index >= m_size; }
    void next();

private:
    Path m_path;
    int m_size{0};
    int m_index{0};
};

}  // namespace wxlunasvg
