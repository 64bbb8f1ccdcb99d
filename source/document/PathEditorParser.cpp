// Reading SVG path data into the node list of an EditableSVGPath, and the conversion of
// elliptical arcs into cubic pieces.
//
// The data is read by the shared path-data reader (svgpathdata.h) in its lenient dialect: the
// SVG grammar, except that runs of commas separate too and the data may begin with any
// command; no "inf", "nan" or hexadecimal numbers, a value that is not finite as a float stops
// the parse, and the nodes read before whatever stops it stay.

#include "PathEditor.h"

#include "svgpathdata.h"

#include <cmath>
#include <string>

#include <wx/log.h>

namespace {

constexpr double kPi = 3.14159265358979323846;

bool isFinitePoint(floatPoint p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The data as 8-bit text for the shared reader, one byte per character so that an offset into
// it is an index into the data; a character outside ASCII, which path data never holds, becomes
// a byte the reader refuses.
std::string asciiPathData(const wxString& data)
{
    std::string text;
    text.reserve(data.length());
    for (const wxUniChar c : data)
        text += c.IsAscii() ? char(c.GetValue()) : '\x7f';
    return text;
}

// Says in the log why reading stopped before the end of the data.
void logStop(const wxlunasvg::PathDataReader& reader, const wxString& data)
{
    const size_t at = reader.errorOffset();
    const wxUniChar c = at < data.length() ? data[at] : wxUniChar(' ');
    switch (reader.error()) {
    case PLUTOVG_PATH_DATA_OK: break;
    case PLUTOVG_PATH_DATA_NO_COMMAND: wxLogWarning("No command found at beginning of path data."); break;
    case PLUTOVG_PATH_DATA_NOT_A_MOVE: wxLogWarning("SVG path data does not begin with a move command."); break;
    case PLUTOVG_PATH_DATA_AFTER_CLOSE: wxLogWarning("Numbers after a close command in SVG path data."); break;
    case PLUTOVG_PATH_DATA_UNKNOWN_COMMAND: wxLogWarning("Unsupported SVG path command: %c", c); break;
    case PLUTOVG_PATH_DATA_BAD_CHARACTER:
        wxLogWarning("Unsupported character in SVG path data: U+%04X", unsigned(c.GetValue()));
        break;
    case PLUTOVG_PATH_DATA_BAD_ARGUMENT:
    case PLUTOVG_PATH_DATA_OUT_OF_RANGE:
        wxLogWarning("Malformed numbers in SVG path data after command: %c", reader.errorCommand());
        break;
    }
}

}  // namespace

std::vector<CubicSegment> arcToCubic(floatPoint start, float rx, float ry, float xAxisRotation, bool largeArc,
                                     bool sweep, floatPoint end)
{
    std::vector<CubicSegment> pieces;
    if (start.x == end.x && start.y == end.y)
        return pieces;
    const std::vector<CubicSegment> straight{CubicSegment{start, end, end}};
    if (!isFinitePoint(start) || !isFinitePoint(end) || !std::isfinite(rx) || !std::isfinite(ry) ||
        !std::isfinite(xAxisRotation))
        return straight;

    const double phi = double(xAxisRotation) * kPi / 180.0;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const double hx = (double(start.x) - double(end.x)) / 2.0;
    const double hy = (double(start.y) - double(end.y)) / 2.0;
    const double x1p = cosPhi * hx + sinPhi * hy;
    const double y1p = -sinPhi * hx + cosPhi * hy;

    double rxd = std::fabs(double(rx)), ryd = std::fabs(double(ry));
    if (rxd == 0 || ryd == 0)
        return straight;
    const double lambda = (x1p * x1p) / (rxd * rxd) + (y1p * y1p) / (ryd * ryd);
    if (lambda > 1) {
        const double s = std::sqrt(lambda);
        rxd = double(float(rxd * s));
        ryd = double(float(ryd * s));
    }

    const double d = rxd * rxd * y1p * y1p + ryd * ryd * x1p * x1p;
    double factor = 0;
    if (d != 0) {
        factor = std::sqrt(std::max(0.0, (rxd * rxd * ryd * ryd - d) / d));
        if (largeArc == sweep)
            factor = -factor;
    }
    const double cxp = factor * (rxd * y1p / ryd);
    const double cyp = factor * (-ryd * x1p / rxd);
    const double cx = cosPhi * cxp - sinPhi * cyp + (double(start.x) + double(end.x)) / 2.0;
    const double cy = sinPhi * cxp + cosPhi * cyp + (double(start.y) + double(end.y)) / 2.0;

    auto angleOf = [](double ux, double uy, double vx, double vy) {
        const double len = std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy);
        double c = len > 0 ? (ux * vx + uy * vy) / len : 1.0;
        c = std::max(-1.0, std::min(1.0, c));
        const double a = std::acos(c);
        return (ux * vy - uy * vx) < 0 ? -a : a;
    };
    const double ux = (x1p - cxp) / rxd, uy = (y1p - cyp) / ryd;
    const double vx = (-x1p - cxp) / rxd, vy = (-y1p - cyp) / ryd;
    const double theta1 = angleOf(1, 0, ux, uy);
    double delta = angleOf(ux, uy, vx, vy);
    if (!sweep && delta > 0)
        delta -= 2 * kPi;
    else if (sweep && delta < 0)
        delta += 2 * kPi;

    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(theta1) || !std::isfinite(delta))
        return straight;
    // |delta| never exceeds a full turn, so at most four pieces.
    const int count = std::max(1, int(std::ceil(std::fabs(delta) / (kPi / 2) - 1e-9)));
    const double step = delta / count;

    auto pointAt = [&](double t) {
        const double ex = rxd * std::cos(t), ey = ryd * std::sin(t);
        return std::pair<double, double>{cosPhi * ex - sinPhi * ey + cx, sinPhi * ex + cosPhi * ey + cy};
    };
    auto derivativeAt = [&](double t) {
        const double dx = -rxd * std::sin(t), dy = ryd * std::cos(t);
        return std::pair<double, double>{cosPhi * dx - sinPhi * dy, sinPhi * dx + cosPhi * dy};
    };

    double prevX = start.x, prevY = start.y;
    for (int i = 0; i < count; ++i) {
        const double ta = theta1 + step * i;
        const double tb = ta + step;
        const double alpha = 4.0 / 3.0 * std::tan((tb - ta) / 4.0);
        const auto e = pointAt(tb);
        const auto da = derivativeAt(ta);
        const auto db = derivativeAt(tb);
        CubicSegment seg{floatPoint{float(prevX + alpha * da.first), float(prevY + alpha * da.second)},
                         floatPoint{float(e.first - alpha * db.first), float(e.second - alpha * db.second)},
                         floatPoint{float(e.first), float(e.second)}};
        if (!isFinitePoint(seg.control1) || !isFinitePoint(seg.control2) || !isFinitePoint(seg.end))
            return straight;
        pieces.push_back(seg);
        prevX = e.first;
        prevY = e.second;
    }
    // The arc ends exactly where the data says, not a rounding error away from it.
    pieces.back().end = end;
    return pieces;
}

floatPoint EditableSVGPath::parseSVGPathData(const wxString& data, floatPoint startPoint)
{
    nodes.clear();
    const std::string text = asciiPathData(data);
    wxlunasvg::PathDataReader reader(text, startPoint.x, startPoint.y, PLUTOVG_PATH_DATA_LENIENT);
    wxlunasvg::PathSegment s;
    floatPoint current = startPoint;
    char last = 0;  // the letter of the last segment read, in upper case

    auto addNode = [this](floatPoint p, PathNodeType t) { nodes.emplace_back(p, t); };

    while (reader.next(s)) {
        const floatPoint end{float(s.x), float(s.y)};
        const floatPoint c1{float(s.x1), float(s.y1)};
        switch (s.kind) {
        case 'M':
        case 'L': addNode(end, PathNodeType::Anchor); break;
        case 'C':
            addNode(c1, PathNodeType::ControlPoint);
            addNode(floatPoint{float(s.x2), float(s.y2)}, PathNodeType::ControlPoint);
            addNode(end, PathNodeType::Anchor);
            break;
        case 'Q':
            addNode(c1, PathNodeType::ControlPoint);
            addNode(end, PathNodeType::Anchor);
            break;
        case 'A':
            if (s.rx == 0 || s.ry == 0) {
                addNode(end, PathNodeType::Anchor);
                break;
            }
            for (const CubicSegment& seg :
                 arcToCubic(current, float(s.rx), float(s.ry), float(s.angle), s.large_arc, s.sweep, end)) {
                addNode(seg.control1, PathNodeType::ControlPoint);
                addNode(seg.control2, PathNodeType::ControlPoint);
                addNode(seg.end, PathNodeType::Anchor);
            }
            break;
        default:  // 'Z'
            closed = true;
            break;
        }
        current = end;
        last = char(s.command & ~0x20);
    }
    logStop(reader, data);

    endsWithCurve = last == 'C' || last == 'S' || last == 'T';
    pathData = data;
    initializePoints(0);
    return current;
}
