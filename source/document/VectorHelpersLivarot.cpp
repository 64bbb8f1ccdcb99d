// Path data into the geometry engine, the fill, stroke and boolean pipelines, the text-to-text
// operations and the plutovg path writer.
//
// Path data is read by the shared path-data reader (svgpathdata.h), which follows the SVG
// grammar: real files carry "+1", exponents without a sign, ".5.5" and arc flags written without
// separators, and a number that overflows a float never reaches the engine (flattening infinite
// coordinates never ends).

#include "VectorHelpersLivarot.h"

#include "Globals.h"
#include "Utils.h"

#include "Path.h"
#include "Shape.h"
#include "StrokeStyle.h"

#include "plutovg.h"
#include "svgpathdata.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

const char* const kLivarotPathConversionFailure = "Failed to convert SVG path data to Livarot Path.";
const char* const kLivarotShapeConversionFailure = "Failed to Livarot Path to Livarot Shape.";
const char* const kLivarotInputRefused = "The path geometry engine cannot use this input.";
const char* const kLivarotResultNotClosed = "The result does not close into outlines.";

namespace {

// The reason for one of the engine's result codes other than ShapeDone.
Failure refusedBy(int status)
{
    return fail(status == ShapeEulerError ? kLivarotResultNotClosed : kLivarotInputRefused);
}

Failure inputRefused()
{
    return fail(kLivarotInputRefused);
}

// Appends the segments of the data to the path. The engine turns a drawing command without an
// open sub-path into a move to its end, so after a close the sub-path is reopened at its start
// here, as SVG does.
void appendPathData(Path& path, std::string_view text, Geom::Point start)
{
    wxlunasvg::PathDataReader reader(text, start[Geom::X], start[Geom::Y]);
    wxlunasvg::PathSegment s;
    Geom::Point current = start;
    bool open = false;
    auto ensureSubPath = [&] {
        if (!open)
            path.MoveTo(current);
        open = true;
    };
    while (reader.next(s)) {
        const Geom::Point end(s.x, s.y);
        const Geom::Point c1(s.x1, s.y1);
        switch (s.kind) {
        case 'M':
            path.MoveTo(end);
            open = true;
            break;
        case 'L':
            ensureSubPath();
            path.LineTo(end);
            break;
        case 'C':
            ensureSubPath();
            path.CubicTo(end, 3.0 * (c1 - current), 3.0 * (end - Geom::Point(s.x2, s.y2)));
            break;
        case 'Q':
            // The exact cubic of a quadratic: control points two thirds of the way to its control.
            ensureSubPath();
            path.CubicTo(end, 2.0 * (c1 - current), 2.0 * (end - c1));
            break;
        case 'A':
            if (end == current)
                break;  // an arc to its own start draws nothing
            ensureSubPath();
            if (s.rx == 0.0 || s.ry == 0.0)
                path.LineTo(end);  // a flat ellipse is a straight line
            else
                path.ArcTo(end, std::fabs(s.rx), std::fabs(s.ry), s.angle, s.large_arc, !s.sweep);
            break;
        default:  // 'Z'
            if (open)
                path.Close();
            open = false;
            break;
        }
        current = end;
    }
}

std::string toLower8(const wxString& text)
{
    return text.Lower().ToStdString(wxConvLibc);
}

std::string toNarrow(const wxString& text)
{
    return text.ToStdString(wxConvLibc);
}

wxString toWide(const std::string& text)
{
    return wxString(text.c_str(), wxConvLibc);
}

// The engine cuts a miter at an absolute distance from the corner; SVG's stroke-miterlimit is
// the ratio of the miter's length to the stroke width, which is the same ratio between that
// distance and half the width. Empty, unreadable and invalid (below 1) limits are SVG's 4.
double miterDistance(const std::string& limitText, double halfWidth)
{
    double ratio = 4.0;
    double value = 0.0;
    if (readLeadingNumber(limitText, value) != 0 && value >= 1.0)
        ratio = value;
    return ratio * halfWidth;
}

bool usablePositive(double v)
{
    return std::isfinite(v) && v > 0.0;
}

// Curve fitting costs more than linear time in the number of points, and even lines of a fixed
// length over a drawing thousands of units wide give hundreds of thousands of them: such paths
// are cut into longer lines, never more than this many.
constexpr double kMaxEvenLinePoints = 20000.0;

void convertEvenLinesBounded(Path& path, double length)
{
    path.Convert(1.0);
    const double total = path.Length();
    if (!(total / length <= kMaxEvenLinePoints))
        length = std::isfinite(total) ? total / kMaxEvenLinePoints : DBL_MAX;
    path.ConvertEvenLines(length);
}

std::unique_ptr<Path> readPath(const std::string& data)
{
    auto path = std::make_unique<Path>();
    parsePathDataFrom_Livarot(path.get(), data, 0.0, 0.0);
    return path;
}

// Contours of a shape into a fresh path as polygons, even lines and fitted curves.
std::string polygonsAsFittedPathData(Shape* shape, double evenLength, double simplifyThreshold)
{
    Path result;
    result.SetBackData(false);
    result.Reset();
    shape->ConvertToForme(&result);
    if (result.commands.empty())
        return std::string();
    convertEvenLinesBounded(result, evenLength);
    result.Simplify(simplifyThreshold);
    return result.svg_dump_path();
}

}  // namespace

// ---- Reading path data ----

void parsePathDataFrom_Livarot(Path* path, std::string_view data, double startX, double startY)
{
    if (path == nullptr)
        return;
    Geom::Point start(startX, startY);
    if (!std::isfinite(startX) || !std::isfinite(startY))
        start = Geom::Point(0, 0);
    appendPathData(*path, data, start);
}

void parsePathData_Livarot(Path* path, const char* data)
{
    if (data == nullptr)
        return;
    parsePathDataFrom_Livarot(path, std::string_view(data), 0.0, 0.0);
}

std::unique_ptr<Path> newPathFromSvgPath_Livarot(const wxString& pathData)
{
    auto path = std::make_unique<Path>();
    parsePathDataFrom_Livarot(path.get(), toNarrow(pathData), 0.0, 0.0);
    return path;
}

// ---- Shapes ----

FillRule fillRuleFromAttribute_Livarot(const wxString& fillRule)
{
    return fillRule.Strip(wxString::both).Lower() == "evenodd" ? FillOddEven : FillNonZero;
}

std::unique_ptr<Shape> newFilledShapeFromPath_Livarot(Path* path, float tolerance, float strokeWidth,
                                                      const wxString& lineCap, const wxString& lineJoin,
                                                      const wxString& miterLimit, const wxString& fillRule)
{
    if (path == nullptr || path->commands.empty())
        return nullptr;
    if (!usablePositive(tolerance) || !std::isfinite(strokeWidth))
        return nullptr;
    path->Convert(tolerance);
    if (path->points.empty())
        return nullptr;

    auto raw = std::make_unique<Shape>();
    FillRule rule = fillRuleFromAttribute_Livarot(fillRule);
    if (strokeWidth > 0.001f) {
        const double halfWidth = strokeWidth * 0.5;
        // Sub-paths that end on their start are joined there by the stroke itself; open ones get
        // caps even when another sub-path of the same path is closed.
        path->Stroke(raw.get(), false, halfWidth, joinTypeFromLineJoin(toLower8(lineJoin)),
                     buttTypeFromLineCap(toLower8(lineCap)), miterDistance(toNarrow(miterLimit), halfWidth), false);
        rule = FillNonZero;  // the stroke band is painted whatever the fill rule
    } else {
        path->Fill(raw.get(), -1, false, true, false);
    }
    // A refused outline (coordinates beyond the engine's range) comes back empty, which the
    // boolean operations would take for an area that is not there.
    auto clean = std::make_unique<Shape>();
    if (clean->ConvertToShape(raw.get(), rule, false) != ShapeDone)
        return nullptr;
    return clean;
}

Result<std::unique_ptr<Shape>> newFilledShapeFromPathData_Livarot(const wxString& pathData, float tolerance,
                                                                  const wxString& fillRule)
{
    std::unique_ptr<Path> path = newPathFromSvgPath_Livarot(pathData);
    if (path->commands.empty())
        return fail(kLivarotPathConversionFailure);
    std::unique_ptr<Shape> shape =
        newFilledShapeFromPath_Livarot(path.get(), tolerance, 0.0f, wxString(), wxString(), wxString(), fillRule);
    if (shape == nullptr)
        return fail(kLivarotShapeConversionFailure);
    return shape;
}

Result<std::unique_ptr<Shape>> binaryOperationShape_Livarot(Shape* first, Shape* second, int operation)
{
    BooleanOp op = BooleanUnion;
    if (operation == BooleanIntersection || operation == BooleanDifference || operation == BooleanExclusion)
        op = static_cast<BooleanOp>(operation);
    // The engine refuses a missing operand; an empty one stands in for it.
    Shape emptyFirst, emptySecond;
    // It also refuses one shape as both operands, but combines two equal ones soundly (the
    // same outline twice unites and intersects to itself, and cancels in a difference).
    Shape secondCopy;
    if (second != nullptr && second == first) {
        secondCopy.Copy(second);
        second = &secondCopy;
    }
    auto shape = std::make_unique<Shape>();
    const int status = shape->Booleen(first ? first : &emptyFirst, second ? second : &emptySecond, op, -1);
    if (status != ShapeDone)
        return refusedBy(status);
    return shape;
}

wxString createSvgPathStringFromShape_Livarot(Shape* shape, float simplifyThreshold)
{
    if (shape == nullptr || !usablePositive(simplifyThreshold))
        return wxString();
    return toWide(polygonsAsFittedPathData(shape, 0.05, simplifyThreshold));
}

// ---- Text to text ----

namespace {

// Flattening tolerance of a path about to be dashed: the dashes are outlined as lines.
constexpr double kDashFlattening = 0.01;
// More dashes than an icon can show (a pattern far finer than a pixel on a long path) would
// only make an outline too large to edit; such a stroke is refused.
constexpr std::size_t kMaxDashes = 20000;

// The switch abscissas of one period of the pattern (the end of every dash and every gap but
// the last) and the period; false when the pattern draws a plain line.
bool dashPattern(std::vector<float> dashes, std::vector<float>& switches, float& period)
{
    if (dashes.empty())
        return false;
    if (dashes.size() % 2 != 0)
        dashes.insert(dashes.end(), dashes.begin(), dashes.end());
    double sum = 0.0;
    for (float dash : dashes) {
        if (!std::isfinite(dash) || dash < 0.0f)
            return false;
        sum += dash;
    }
    if (!(sum > 0.0) || !std::isfinite(static_cast<float>(sum)))
        return false;
    switches.clear();
    double at = 0.0;
    for (std::size_t i = 0; i + 1 < dashes.size(); ++i) {
        at += dashes[i];
        switches.push_back(static_cast<float>(at));
    }
    period = static_cast<float>(sum);
    return true;
}

// The path cut into its dashes: each dash a sub-path of lines. Null when there would be more
// than kMaxDashes.
std::unique_ptr<Path> dashedPath(Path& source, const std::vector<float>& switches, float period, float offset)
{
    source.Convert(kDashFlattening);
    source.DashPolyline(0.0f, 0.0f, period, static_cast<int>(switches.size()), switches.data(), true,
                        std::isfinite(offset) ? offset : 0.0f);
    auto dashed = std::make_unique<Path>();
    std::size_t count = 0;
    for (const Path::path_lineto& point : source.points) {
        if (point.kind == polyline_moveto) {
            if (++count > kMaxDashes)
                return nullptr;
            dashed->MoveTo(point.position);
        } else {
            dashed->LineTo(point.position);
        }
    }
    return dashed;
}

}  // namespace

Result<std::string> generateStrokeOutlinePath(const std::string& pathData, float strokeWidth,
                                              const std::string& lineCap, const std::string& lineJoin,
                                              const std::string& miterLimit, const std::vector<float>& dashes,
                                              float dashOffset)
{
    if (!usablePositive(strokeWidth))
        return inputRefused();
    std::unique_ptr<Path> source = readPath(pathData);
    if (source->commands.empty())
        return inputRefused();
    std::vector<float> switches;
    float period = 0.0f;
    if (dashPattern(dashes, switches, period)) {
        source = dashedPath(*source, switches, period, dashOffset);
        if (!source)
            return inputRefused();
        if (source->commands.empty())
            return std::string();  // every dash fell into a gap: nothing is painted
    }
    const double halfWidth = strokeWidth * 0.5;

    auto outline = std::make_unique<Path>();
    outline->SetBackData(false);
    source->Outline(outline.get(), halfWidth, joinTypeFromLineJoin(lineJoin), buttTypeFromLineCap(lineCap),
                    miterDistance(miterLimit, halfWidth));
    if (outline->commands.empty())
        return std::string();  // a stroke without length paints nothing
    outline->ConvertWithBackData(1.0, false);

    Shape raw, clean;
    outline->Fill(&raw, 0, false, true, false);
    if (const int status = clean.ConvertToShape(&raw, FillPositive, false); status != ShapeDone)
        return refusedBy(status);

    // Rebuilt from the outline's back data, so its lines and curves come back rather than the
    // flattened polygon.
    Path rebuilt;
    rebuilt.SetBackData(false);
    Path* sources[1] = {outline.get()};
    clean.ConvertToForme(&rebuilt, 1, sources, false);
    return rebuilt.svg_dump_path();
}

Result<wxString> offsetSVGPath_Livarot(const wxString& pathData, double distance, int /*joinType*/, double miterRatio,
                                       const wxString& fillRule)
{
    if (!std::isfinite(distance) || !std::isfinite(miterRatio))
        return inputRefused();
    std::unique_ptr<Path> source = readPath(toNarrow(pathData));
    if (source->commands.empty())
        return inputRefused();
    source->ConvertWithBackData(0.03, false);

    Shape first, second;
    source->Fill(&first, 0, false, true, false);
    if (const int status = second.ConvertToShape(&first, fillRuleFromAttribute_Livarot(fillRule), false);
        status != ShapeDone)
        return refusedBy(status);
    if (distance != 0.0) {
        // The miter limit scales with the distance so that a square stays a square whatever
        // the offset.
        const double miter = std::max(miterRatio, 1.0) * std::fabs(distance);
        // The engine refuses to offset a fill without area (an open line) as unusable input.
        if (const int status = first.MakeOffset(&second, distance, JoinMiter, miter, false, 0.0, 0.0, 0.0, nullptr);
            status != ShapeDone)
            return refusedBy(status);
        if (const int status = second.ConvertToShape(&first, FillPositive, false); status != ShapeDone)
            return refusedBy(status);
    }
    return toWide(polygonsAsFittedPathData(&second, 0.1, 0.1));
}

Result<std::string> offsetPath(const std::string& pathData, float distance, bool /*unused*/,
                               const std::string& fillRule)
{
    const Result<wxString> wide = offsetSVGPath_Livarot(toWide(pathData), distance, JoinMiter, 4.0, toWide(fillRule));
    if (!wide)
        return wide.failure();
    return toNarrow(wide.value());
}

wxString simplifySVGPath_Livarot(const wxString& pathData, float tolerance)
{
    return toWide(simplifyPath(toNarrow(pathData), tolerance));
}

std::string simplifyPath(const std::string& pathData, float tolerance)
{
    if (!usablePositive(tolerance))
        return std::string();
    std::unique_ptr<Path> path = readPath(pathData);
    if (path->commands.empty())
        return std::string();
    convertEvenLinesBounded(*path, 0.05);
    path->Simplify(tolerance);
    return path->svg_dump_path();
}

// ---- plutovg paths ----

std::string serializePlutoVGPath(const plutovg_path_t* path)
{
    std::string out;
    if (path == nullptr)
        return out;
    // Appended piece by piece: this runs over every point of every imported path.
    const auto number = [&out](const char* before, float v) {
        out += before;
        out += floatToStringClean(v, gDecimalPrecision);
    };
    plutovg_path_iterator_t it;
    plutovg_path_iterator_init(&it, path);
    plutovg_point_t pts[3];
    while (plutovg_path_iterator_has_next(&it)) {
        switch (plutovg_path_iterator_next(&it, pts)) {
        case PLUTOVG_PATH_COMMAND_MOVE_TO:
            number("M", pts[0].x);
            number(",", pts[0].y);
            break;
        case PLUTOVG_PATH_COMMAND_LINE_TO:
            number("L", pts[0].x);
            number(",", pts[0].y);
            break;
        case PLUTOVG_PATH_COMMAND_CUBIC_TO:
            number("C", pts[0].x);
            number(",", pts[0].y);
            number(",", pts[1].x);
            number(" ", pts[1].y);
            number(", ", pts[2].x);
            number(" ", pts[2].y);
            out += ' ';
            break;
        case PLUTOVG_PATH_COMMAND_CLOSE: out += "z"; break;
        }
    }
    return out;
}
