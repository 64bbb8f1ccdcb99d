// Path data into the geometry engine, the fill, stroke and boolean pipelines, the stroke outline
// and Simplify, and the plutovg path writer. Offset has files of its own
// (VectorHelpersLivarotOffset*.cpp); what the files share is in VectorHelpersLivarotInternal.h.
//
// Path data is read by the shared path-data reader (svgpathdata.h), which follows the SVG
// grammar: real files carry "+1", exponents without a sign, ".5.5" and arc flags written without
// separators, and a number that overflows a float never reaches the engine (flattening infinite
// coordinates never ends).

#include "VectorHelpersLivarot.h"
#include "VectorHelpersLivarotInternal.h"

#include "Globals.h"
#include "PathEditor.h"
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

Failure refusedBy(int status)
{
    return fail(status == ShapeEulerError ? kLivarotResultNotClosed : kLivarotInputRefused);
}

Failure inputRefused()
{
    return fail(kLivarotInputRefused);
}

std::string toNarrow(const wxString& text)
{
    return text.ToStdString(wxConvLibc);
}

wxString toWide(const std::string& text)
{
    return wxString(text.c_str(), wxConvLibc);
}

std::unique_ptr<Path> readPath(const std::string& data)
{
    auto path = std::make_unique<Path>();
    parsePathDataFrom_Livarot(path.get(), data, 0.0, 0.0);
    return path;
}

double largerSide(const Path& path)
{
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    path.FastBBox(left, top, right, bottom);
    const double side = std::max(right - left, bottom - top);
    return std::isfinite(side) ? side : 0.0;
}

double shareOf(double side, double share)
{
    return (side > 0.0 ? side : 1.0) * share;
}

void arcsAsCubics(Path& path)
{
    const bool hasArc = std::any_of(path.commands.begin(), path.commands.end(),
                                    [](const auto& command) { return command->type == descr_arcto; });
    if (!hasArc)
        return;
    Path rebuilt;
    Geom::Point current(0, 0);
    for (std::size_t i = 0; i < path.commands.size(); ++i) {
        const PathDescr* command = path.commands[i].get();
        switch (command->type) {
        case descr_moveto: rebuilt.MoveTo(static_cast<const PathDescrMoveTo*>(command)->position); break;
        case descr_lineto: rebuilt.LineTo(static_cast<const PathDescrLineTo*>(command)->position); break;
        case descr_cubicto: {
            const auto* cubic = static_cast<const PathDescrCubicTo*>(command);
            rebuilt.CubicTo(cubic->position, cubic->startTangent, cubic->endTangent);
            break;
        }
        case descr_arcto: {
            const auto* arc = static_cast<const PathDescrArcTo*>(command);
            Geom::Point start = current;
            for (const CubicSegment& piece :
                 arcToCubic(floatPoint{float(start[Geom::X]), float(start[Geom::Y])}, float(arc->rx), float(arc->ry),
                            float(arc->angle), arc->largeArc, !arc->clockwise,
                            floatPoint{float(arc->position[Geom::X]), float(arc->position[Geom::Y])})) {
                const Geom::Point c1(piece.control1.x, piece.control1.y), c2(piece.control2.x, piece.control2.y);
                const Geom::Point end(piece.end.x, piece.end.y);
                rebuilt.CubicTo(end, 3.0 * (c1 - start), 3.0 * (end - c2));
                start = end;
            }
            // The last piece ends exactly where the arc did.
            if (!rebuilt.commands.empty() && rebuilt.commands.back()->type == descr_cubicto)
                static_cast<PathDescrCubicTo*>(rebuilt.commands.back().get())->position = arc->position;
            break;
        }
        case descr_close: rebuilt.Close(); break;
        case descr_forced: rebuilt.ForcePoint(); break;
        default: break;
        }
        current = path.PrevPoint(static_cast<int>(i));
    }
    path = std::move(rebuilt);
}

namespace {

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

// The tolerances of the path operations are shares of the larger side of what they work on (an
// offset: or of the icon, when that is larger), so that a 16-unit icon keeps what a 512-unit one
// keeps: exported at 2,048 px, 0.1 % of the side is 2 px. Curves are flattened within
// kFlatteningShare; a polygon made anew (an offset) is cut into even lines of kEvenLineShare and
// refitted within kRefitShare.
constexpr double kFlatteningShare = 0.0003;
constexpr double kEvenLineShare = 0.01;
constexpr double kRefitShare = 0.0005;

// A stroke outline keeps its own lines and curves and is flattened only to find where it crosses
// itself: a crossing found within 0.1 % of the side moves a corner of the outline along its
// exact curves by no more than that.
constexpr double kCrossingFlatteningShare = 0.001;

// Joins of two fitted curves that turn by less than this (radians) are made smooth: the fit
// leaves small kinks on a round outline, corners of the polygon turn far more.
constexpr double kSmoothJoinAngle = 0.35;

// Aligns the two handles at every join of two cubics that turns by less than kSmoothJoinAngle,
// each keeping its length, along the mean of the two directions; the closing join of a closed
// sub-path too.
void smoothFittedJoins(Path& path)
{
    auto cubicAt = [&path](std::size_t i) -> PathDescrCubicTo* {
        if (i >= path.commands.size() || path.commands[i]->type != descr_cubicto)
            return nullptr;
        return static_cast<PathDescrCubicTo*>(path.commands[i].get());
    };
    auto align = [](Geom::Point& incoming, Geom::Point& outgoing) {
        const double a = Geom::L2(incoming), b = Geom::L2(outgoing);
        if (!(a > 0.0) || !(b > 0.0))
            return;
        const Geom::Point mean = incoming / a + outgoing / b;
        const double m = Geom::L2(mean);
        if (!(m > 0.0) || Geom::angle_between(incoming, outgoing) > kSmoothJoinAngle ||
            Geom::angle_between(incoming, outgoing) < -kSmoothJoinAngle)
            return;
        incoming = mean * (a / m);
        outgoing = mean * (b / m);
    };
    std::size_t first = 0;  // the first drawing command of the current sub-path
    for (std::size_t i = 0; i < path.commands.size(); ++i) {
        const int type = path.commands[i]->type;
        if (type == descr_moveto) {
            first = i + 1;
            continue;
        }
        PathDescrCubicTo* here = cubicAt(i);
        if (here == nullptr)
            continue;
        if (PathDescrCubicTo* next = cubicAt(i + 1))
            align(here->endTangent, next->startTangent);
        else if (i + 1 < path.commands.size() && path.commands[i + 1]->type == descr_close && first > 0 && i != first)
            if (PathDescrCubicTo* start = cubicAt(first);
                start != nullptr && Geom::LInfty(here->position - path.PrevPoint(first - 1)) < 1e-9)
                align(here->endTangent, start->startTangent);
    }
}

// Contours of a shape into a fresh path as polygons, even lines and fitted curves with smooth
// joins, the lengths shares of the larger of the contours' side and `measureSide`.
std::string polygonsAsFittedPathData(Shape* shape, double measureSide = 0.0)
{
    Path result;
    result.SetBackData(false);
    result.Reset();
    shape->ConvertToForme(&result);
    if (result.commands.empty())
        return std::string();
    const double side = std::max(largerSide(result), measureSide);
    convertEvenLinesBounded(result, shareOf(side, kEvenLineShare));
    result.Simplify(shareOf(side, kRefitShare));
    smoothFittedJoins(result);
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

wxString createSvgPathStringFromShape_Livarot(Shape* shape)
{
    if (shape == nullptr)
        return wxString();
    return toWide(polygonsAsFittedPathData(shape));
}

double flatteningToleranceFor_Livarot(const std::vector<const Path*>& paths)
{
    double side = 0.0;
    for (const Path* path : paths)
        if (path != nullptr)
            side = std::max(side, largerSide(*path));
    return shareOf(side, kFlatteningShare);
}

std::unique_ptr<Shape> newFilledShapeKeepingCurves_Livarot(Path* path, int pathId, double tolerance,
                                                           const wxString& fillRule)
{
    if (path == nullptr || path->commands.empty() || !usablePositive(tolerance))
        return nullptr;
    arcsAsCubics(*path);
    path->ConvertWithBackData(tolerance, false);
    if (path->points.empty())
        return nullptr;
    Shape raw;
    path->Fill(&raw, pathId, false, true, false);
    auto clean = std::make_unique<Shape>();
    if (clean->ConvertToShape(&raw, fillRuleFromAttribute_Livarot(fillRule), false) != ShapeDone)
        return nullptr;
    return clean;
}

std::string pathDataWithSourceCurves_Livarot(Shape* shape, const std::vector<Path*>& sources)
{
    if (shape == nullptr)
        return std::string();
    if (!shape->hasBackData)
        return polygonsAsFittedPathData(shape);
    Path result;
    result.SetBackData(false);
    shape->ConvertToForme(&result, static_cast<int>(sources.size()), sources.data(), false);
    return result.svg_dump_path();
}

// ---- Text to text ----

namespace {

// Flattening tolerance of a path about to be dashed, a share of the path's larger side: the
// dashes are outlined as lines, and where each one starts and ends follows the length of the
// flattened path, which falls short of the curve's by a share of the tolerance.
constexpr double kDashFlatteningShare = 0.0001;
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
    source.Convert(shareOf(largerSide(source), kDashFlatteningShare));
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
    // Flattened finely only to find where the outline crosses itself: its own lines and curves
    // come back below.
    outline->ConvertWithBackData(shareOf(largerSide(*outline), kCrossingFlatteningShare), false);

    WorkingShapes shapes;
    Shape& raw = shapes.first();
    Shape& clean = shapes.second();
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
    return path->svg_dump_path(kRewrittenDigits);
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
