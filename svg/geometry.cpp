/*
 * Implements the geometry that the drawing code computes with: rectangle arithmetic, affine
 * transforms and copy-on-write paths stored by plutovg. Transforms are plain values converted to
 * and from plutovg matrices for inversion and parsing. A Path owns one reference to a plutovg
 * path; the building methods fetch it through ensure(), which creates it on first use and clones
 * it when other copies share it. PathIterator holds its own reference and steps through the stored
 * elements, and exactBoundingBox() uses it to measure curves tightly.
 */
#include "geometry.h"
#include "document.h"

#include <plutovg.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace wxlunasvg {

const std::string emptyString;

// These constants have ordinary constructors, so a static object in another source file that reads
// them during startup may run first and see zeros.
const Rect Rect::Empty(0, 0, 0, 0);
// Negative sizes make isValid() false, which lets united() and intersected() skip this value. It
// is the right start for accumulating a union.
const Rect Rect::Invalid(0, 0, -1, -1);
// Starting at minus half of FLT_MAX keeps right() and bottom() finite: -FLT_MAX / 2 + FLT_MAX is
// FLT_MAX / 2.
const Rect Rect::Infinite(-FLT_MAX / 2.f, -FLT_MAX / 2.f, FLT_MAX, FLT_MAX);

const Transform Transform::Identity(1, 0, 0, 1, 0, 0);

namespace {

// Pi / 180, so 90 degrees becomes about 1.5708.
constexpr float kDegreesToRadians = 0.017453292f;

plutovg_matrix_t toPlutovg(const Transform& t)
{
    return plutovg_matrix_t{t.a, t.b, t.c, t.d, t.e, t.f};
}

Transform fromPlutovg(const plutovg_matrix_t& m)
{
    return Transform(m.a, m.b, m.c, m.d, m.e, m.f);
}

}  // namespace

Rect::Rect(const Box& box) : x(box.x), y(box.y), w(box.w), h(box.h) {}

// A zero-sized rectangle is still valid and takes part: (20, 20, 5, 5) united with Rect::Empty
// gives (0, 0, 25, 25), because the origin is pulled in. Start from Rect::Invalid to avoid that.
Rect Rect::united(const Rect& other) const
{
    if (!other.isValid())
        return *this;
    if (!isValid())
        return other;
    const float l = std::min(x, other.x);
    const float t = std::min(y, other.y);
    const float r = std::max(right(), other.right());
    const float b = std::max(bottom(), other.bottom());
    return Rect(l, t, r - l, b - t);
}

Rect Rect::intersected(const Rect& other) const
{
    if (!other.isValid())
        return *this;
    if (!isValid())
        return other;
    const float l = std::max(x, other.x);
    const float t = std::max(y, other.y);
    const float r = std::min(right(), other.right());
    const float b = std::min(bottom(), other.bottom());
    // Rectangles that merely touch count as not meeting: (0, 0, 10, 10) and (10, 0, 5, 5) give l =
    // r = 10, hence Rect::Empty. The position of the contact is lost.
    if (!(l < r) || !(t < b))
        return Rect::Empty;
    return Rect(l, t, r - l, b - t);
}

Transform::Transform(const Matrix& matrix)
    : a(matrix.a), b(matrix.b), c(matrix.c), d(matrix.d), e(matrix.e), f(matrix.f)
{}

Transform Transform::operator*(const Transform& other) const
{
    // this * other: other acts first.
    return Transform(a * other.a + c * other.b, b * other.a + d * other.b, a * other.c + c * other.d,
                     b * other.c + d * other.d, a * other.e + c * other.f + e, b * other.e + d * other.f + f);
}

Transform& Transform::operator*=(const Transform& other)
{
    return multiply(other);
}

Transform& Transform::multiply(const Transform& other)
{
    // The product is complete before it is assigned, so other may be this same transform.
    return (*this = *this * other);
}

Transform& Transform::translate(float tx, float ty)
{
    return multiply(translated(tx, ty));
}

Transform& Transform::scale(float sx, float sy)
{
    return multiply(scaled(sx, sy));
}

Transform& Transform::rotate(float angle, float cx, float cy)
{
    return multiply(rotated(angle, cx, cy));
}

Transform& Transform::shear(float shx, float shy)
{
    return multiply(sheared(shx, shy));
}

// Compare the two orders on a transform that scales by 2: after postTranslate(10, 0), x = 1 maps
// to 2 and then 12, while after translate(10, 0) it maps to 11 and then 22.
Transform& Transform::postMultiply(const Transform& other)
{
    return (*this = other * *this);
}

Transform& Transform::postTranslate(float tx, float ty)
{
    return postMultiply(translated(tx, ty));
}

Transform& Transform::postScale(float sx, float sy)
{
    return postMultiply(scaled(sx, sy));
}

Transform& Transform::postRotate(float angle, float cx, float cy)
{
    return postMultiply(rotated(angle, cx, cy));
}

Transform& Transform::postShear(float shx, float shy)
{
    return postMultiply(sheared(shx, shy));
}

Transform Transform::inverse() const
{
    plutovg_matrix_t m = toPlutovg(*this);
    // Starts as a copy of m because plutovg leaves the output alone when the matrix is singular;
    // without this, inv would be read uninitialised.
    plutovg_matrix_t inv = m;
    plutovg_matrix_invert(&m, &inv);
    return fromPlutovg(inv);
}

Transform& Transform::invert()
{
    return (*this = inverse());
}

void Transform::reset()
{
    *this = Identity;
}

Point Transform::mapPoint(float x, float y) const
{
    return Point(a * x + c * y + e, b * x + d * y + f);
}

Point Transform::mapPoint(const Point& point) const
{
    return mapPoint(point.x, point.y);
}

Rect Transform::mapRect(const Rect& rect) const
{
    // The negated comparisons also catch NaN sizes.
    if (!(rect.w >= 0.f) || !(rect.h >= 0.f))
        return Rect::Invalid;
    // Rotation or shear can put any corner on any side, so all four are mapped. Turning (0, 0, 10,
    // 20) by 90 degrees gives roughly (-20, 0, 20, 10).
    const Point corners[4] = {mapPoint(rect.x, rect.y), mapPoint(rect.right(), rect.y),
                              mapPoint(rect.right(), rect.bottom()), mapPoint(rect.x, rect.bottom())};
    float l = corners[0].x, t = corners[0].y, r = l, btm = t;
    for (const Point& p : corners) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        btm = std::max(btm, p.y);
    }
    return Rect(l, t, r - l, btm - t);
}

// Length of the mapped unit x vector. It is never negative, so mirroring is not visible here:
// scaled(-2, 1) reports 2.
float Transform::xScale() const
{
    return std::sqrt(a * a + b * b);
}

// Length of the mapped unit y vector, so shear counts as well: sheared(45, 0) has c = 1 and d = 1
// and reports about 1.414.
float Transform::yScale() const
{
    return std::sqrt(c * c + d * d);
}

bool Transform::parse(const char* data, size_t length)
{
    // The parser takes an int length. A longer text is refused before anything is written, so the
    // transform keeps its value in this case.
    if (length > size_t(std::numeric_limits<int>::max()))
        return false;
    plutovg_matrix_t m = toPlutovg(*this);
    // The matrix is stored back whatever the outcome, so after a false result this transform holds
    // what the parser left in m. Keep a copy if the old value still matters.
    const bool ok = plutovg_matrix_parse(&m, data, int(length));
    *this = fromPlutovg(m);
    return ok;
}

Transform Transform::translated(float tx, float ty)
{
    return Transform(1, 0, 0, 1, tx, ty);
}

Transform Transform::scaled(float sx, float sy)
{
    return Transform(sx, 0, 0, sy, 0, 0);
}

Transform Transform::rotated(float angle, float cx, float cy)
{
    const float radians = angle * kDegreesToRadians;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const Transform rotation(cosine, sine, -sine, cosine, 0, 0);
    if (cx == 0.f && cy == 0.f)
        return rotation;
    // Read from right to left: move the centre to the origin, rotate, move back. With 90 degrees
    // around (10, 0), the point (20, 0) goes to (10, 0), then (0, 10), then (10, 10).
    return translated(cx, cy) * rotation * translated(-cx, -cy);
}

// Both angles go into one matrix, which differs from multiplying two separate skews. sheared(45,
// 0) maps (0, 10) to about (10, 10).
Transform Transform::sheared(float shx, float shy)
{
    const float x = std::tan(shx * kDegreesToRadians);
    const float y = std::tan(shy * kDegreesToRadians);
    return Transform(1, y, x, 1, 0, 0);
}

// Takes one more reference and copies no path data; the split happens later, in ensure().
Path::Path(const Path& path) : m_data(path.m_data ? plutovg_path_reference(path.m_data) : nullptr) {}

// The source is left null, which is a usable empty path that ensure() can build up again.
Path::Path(Path&& path) noexcept : m_data(path.release()) {}

Path::~Path()
{
    plutovg_path_destroy(m_data);
}

Path& Path::operator=(const Path& path)
{
    if (this != &path) {
        plutovg_path* data = path.m_data ? plutovg_path_reference(path.m_data) : nullptr;
        plutovg_path_destroy(m_data);
        m_data = data;
    }
    return *this;
}

Path& Path::operator=(Path&& path) noexcept
{
    // Without this test a self-move would drop the reference and then take back the pointer it had
    // just given up.
    if (this != &path) {
        plutovg_path_destroy(m_data);
        m_data = path.release();
    }
    return *this;
}

// Like the other building methods, this writes through ensure(), so copies made earlier keep their
// old shape.
void Path::moveTo(float x, float y)
{
    plutovg_path_move_to(ensure(), x, y);
}

void Path::lineTo(float x, float y)
{
    plutovg_path_line_to(ensure(), x, y);
}

// There is no quadratic command among the stored ones; the curve is kept as a cubic, and iterators
// report CubicTo.
void Path::quadTo(float x1, float y1, float x2, float y2)
{
    plutovg_path_quad_to(ensure(), x1, y1, x2, y2);
}

void Path::cubicTo(float x1, float y1, float x2, float y2, float x3, float y3)
{
    plutovg_path_cubic_to(ensure(), x1, y1, x2, y2, x3, y3);
}

// The x axis rotation arrives in degrees and plutovg wants radians. The arc is stored as cubic
// segments.
void Path::arcTo(float rx, float ry, float xAxisRotation, bool largeArcFlag, bool sweepFlag, float x, float y)
{
    plutovg_path_arc_to(ensure(), rx, ry, xAxisRotation * kDegreesToRadians, largeArcFlag, sweepFlag, x, y);
}

void Path::close()
{
    plutovg_path_close(ensure());
}

void Path::addEllipse(float cx, float cy, float rx, float ry)
{
    plutovg_path_add_ellipse(ensure(), cx, cy, rx, ry);
}

void Path::addRoundRect(float x, float y, float w, float h, float rx, float ry)
{
    plutovg_path_add_round_rect(ensure(), x, y, w, h, rx, ry);
}

void Path::addRect(float x, float y, float w, float h)
{
    plutovg_path_add_rect(ensure(), x, y, w, h);
}

void Path::addEllipse(const Point& center, const Size& radii)
{
    addEllipse(center.x, center.y, radii.w, radii.h);
}

void Path::addRoundRect(const Rect& rect, const Size& radii)
{
    addRoundRect(rect.x, rect.y, rect.w, rect.h, radii.w, radii.h);
}

void Path::addRect(const Rect& rect)
{
    addRect(rect.x, rect.y, rect.w, rect.h);
}

// Gives up this object's reference only; other copies keep the data.
void Path::reset()
{
    plutovg_path_destroy(m_data);
    m_data = nullptr;
}

Rect Path::boundingRect() const
{
    // Every stored point counts, control points included. Walked here rather than through
    // plutovg's extents, which also measures the path length on every call.
    if (m_data == nullptr)
        return Rect::Empty;
    const plutovg_path_element_t* elements = nullptr;
    const int count = plutovg_path_get_elements(m_data, &elements);
    float l = FLT_MAX, t = FLT_MAX, r = -FLT_MAX, b = -FLT_MAX;
    bool any = false;
    // The array mixes headers and points. A header's length counts its own slot plus its points,
    // so points start at j = 1 and the next header lies length slots further on: 2 for a line, 4
    // for a cubic.
    for (int i = 0; i < count; i += elements[i].header.length) {
        for (int j = 1; j < elements[i].header.length; ++j) {
            const plutovg_point_t& p = elements[i + j].point;
            l = std::min(l, p.x);
            t = std::min(t, p.y);
            r = std::max(r, p.x);
            b = std::max(b, p.y);
            any = true;
        }
    }
    if (!any)
        return Rect::Empty;
    return Rect(l, t, r - l, b - t);
}

// Walks the segments and collects end points plus those curve points where x or y turns around. A
// lone MoveTo counts too.
Rect Path::exactBoundingBox() const
{
    if (m_data == nullptr)
        return Rect::Empty;

    Point low(FLT_MAX, FLT_MAX);
    Point high(-FLT_MAX, -FLT_MAX);
    bool any = false;
    auto include = [&](const Point& q) {
        low.x = std::min(low.x, q.x);
        low.y = std::min(low.y, q.y);
        high.x = std::max(high.x, q.x);
        high.y = std::max(high.y, q.y);
        any = true;
    };

    // The derivative of a cubic divided by 3 is a*t^2 + b*t + c; its roots in (0, 1) are the
    // extremes of one coordinate.
    auto cubicRoots = [](float p0, float c1, float c2, float p3, float roots[2]) {
        const float a = -p0 + 3.f * c1 - 3.f * c2 + p3;
        const float b = 2.f * (p0 - 2.f * c1 + c2);
        const float c = c1 - p0;
        int count = 0;
        // With a near zero the quadratic formula would divide by almost nothing, so the linear
        // equation is solved instead. For 0, 10, 10, 0: a = 0, b = -20, c = 10, so t = 0.5, where
        // the curve reaches 7.5 and not the 10 of its control points.
        if (std::fabs(a) >= 0.000001f) {
            const float disc = b * b - 4.f * a * c;
            if (disc >= 0.f) {
                const float root = std::sqrt(disc);
                roots[count++] = (root - b) / (2.f * a);
                roots[count++] = (-b - root) / (2.f * a);
            }
        } else if (std::fabs(b) > 0.000001f) {
            roots[count++] = -c / b;
        }
        return count;
    };

    Point current;
    Point start;
    PathIterator it(*this);
    Point points[3];
    while (!it.isDone()) {
        switch (it.currentSegment(points)) {
        case PathCommand::MoveTo:
            include(points[0]);
            current = start = points[0];
            break;
        case PathCommand::LineTo:
            include(current);
            include(points[0]);
            current = points[0];
            break;
        case PathCommand::CubicTo: {
            const Point p0 = current;
            const Point& c1 = points[0];
            const Point& c2 = points[1];
            const Point& p3 = points[2];
            include(p0);
            include(p3);
            // Room for two roots per axis; the y roots are appended behind the x roots.
            float roots[4];
            int count = cubicRoots(p0.x, c1.x, c2.x, p3.x, roots);
            count += cubicRoots(p0.y, c1.y, c2.y, p3.y, roots + count);
            for (int i = 0; i < count; ++i) {
                const float t = roots[i];
                // Roots at 0 or 1 are end points, which are already included; roots outside lie
                // beyond the segment. The negated form also drops NaN.
                if (!(t > 0.f && t < 1.f))
                    continue;
                const float mt = 1.f - t;
                const float w0 = mt * mt * mt;
                const float w1 = 3.f * mt * mt * t;
                const float w2 = 3.f * mt * t * t;
                const float w3 = t * t * t;
                include(Point(w0 * p0.x + w1 * c1.x + w2 * c2.x + w3 * p3.x,
                              w0 * p0.y + w1 * c1.y + w2 * c2.y + w3 * p3.y));
            }
            current = p3;
            break;
        }
        case PathCommand::Close:
            include(current);
            include(start);
            // A segment that follows a Close without a MoveTo begins at the start of the closed
            // subpath.
            current = start;
            break;
        }
        it.next();
    }

    if (!any)
        return Rect::Empty;
    return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// Differs from isNull(): a path can own a plutovg object without any commands, for example after
// parse() refuses an overlong text.
bool Path::isEmpty() const
{
    if (m_data == nullptr)
        return true;
    const plutovg_path_element_t* elements = nullptr;
    return plutovg_path_get_elements(m_data, &elements) == 0;
}

bool Path::isUnique() const
{
    return m_data == nullptr || plutovg_path_get_reference_count(m_data) == 1;
}

bool Path::parse(const char* data, size_t length)
{
    // The object is emptied in place only when nobody shares it; otherwise the other copies would
    // lose their commands too.
    if (m_data && isUnique())
        plutovg_path_reset(m_data);
    else {
        reset();
        m_data = plutovg_path_create();
    }
    // Checked after the path was emptied, so a refused text leaves an empty path and not the
    // previous one.
    if (length > size_t(std::numeric_limits<int>::max()))
        return false;
    return plutovg_path_parse(m_data, data, int(length));
}

// Hands the reference to the caller without changing the count; the caller must store or destroy
// it.
plutovg_path* Path::release()
{
    plutovg_path* data = m_data;
    m_data = nullptr;
    return data;
}

// The copy-on-write step. Call it before every change and use the returned pointer, since a
// pointer taken earlier from data() may belong to the other copies after a clone.
plutovg_path* Path::ensure()
{
    if (m_data == nullptr) {
        m_data = plutovg_path_create();
    } else if (!isUnique()) {
        plutovg_path* copy = plutovg_path_clone(m_data);
        plutovg_path_destroy(m_data);
        m_data = copy;
    }
    return m_data;
}

PathIterator::PathIterator(const Path& path) : m_path(path)
{
    if (m_path.data()) {
        const plutovg_path_element_t* elements = nullptr;
        // m_size counts array slots, not commands: a MoveTo and a LineTo make 4. It stays right
        // because the reference held in m_path makes any change to the original path clone first.
        m_size = plutovg_path_get_elements(m_path.data(), &elements);
    }
}

// Call it only while isDone() is false, with room for three points. The cast relies on PathCommand
// having the same numbers as plutovg's commands.
PathCommand PathIterator::currentSegment(Point points[3]) const
{
    const plutovg_path_element_t* elements = nullptr;
    plutovg_path_get_elements(m_path.data(), &elements);
    const plutovg_path_element_t* header = elements + m_index;
    const auto command = PathCommand(header->header.command);
    const int count = command == PathCommand::CubicTo ? 3 : 1;
    for (int i = 0; i < count; ++i)
        points[i] = Point(header[i + 1].point.x, header[i + 1].point.y);
    return command;
}

void PathIterator::next()
{
    const plutovg_path_element_t* elements = nullptr;
    plutovg_path_get_elements(m_path.data(), &elements);
    m_index += elements[m_index].header.length;
}

}  // namespace wxlunasvg
