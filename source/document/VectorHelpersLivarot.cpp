// The path-data reader feeding the geometry engine, the fill, stroke and boolean pipelines, the
// text-to-text operations and the plutovg path writer.
//
// The reader follows the SVG path grammar rather than a looser one: real files carry "+1",
// exponents without a sign, ".5.5" and arc flags written without separators, and a number that
// overflows a float must never reach the engine (flattening infinite coordinates never ends).

#include "VectorHelpersLivarot.h"

#include "Globals.h"
#include "Utils.h"

#include "Path.h"
#include "Shape.h"
#include "StrokeStyle.h"

#include "plutovg.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>

const char* const kLivarotPathConversionFailure = "Failed to convert SVG path data to Livarot Path.";
const char* const kLivarotShapeConversionFailure = "Failed to Livarot Path to Livarot Shape.";

namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == ',';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsNumber(char c) { return isDigit(c) || c == '.' || c == '-' || c == '+'; }

bool isCommandLetter(char c) { return c != '\0' && std::strchr("MmLlHhVvCcSsQqTtAaZz", c) != nullptr; }

// Cursor over the 8-bit path data.
class PathDataCursor {
public:
    explicit PathDataCursor(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek() const { return m_text[m_pos]; }
    void advance() { ++m_pos; }

    void skipSeparators() {
        while (m_pos < m_text.size() && isSeparator(m_text[m_pos]))
            ++m_pos;
    }

    // One number after separators; false when none starts here or it is not a finite float.
    bool readNumber(double& out) {
        skipSeparators();
        if (atEnd() || !startsNumber(peek()))
            return false;
        double value = 0.0;
        const std::size_t used = readLeadingNumber(m_text.substr(m_pos), value);
        if (used == 0 || !(std::fabs(value) <= FLT_MAX))
            return false;
        m_pos += used;
        out = value;
        return true;
    }

    // An arc flag is one character, so "0110" holds two flags and the start of a number.
    bool readFlag(bool& out) {
        skipSeparators();
        if (atEnd() || (peek() != '0' && peek() != '1'))
            return false;
        out = peek() == '1';
        ++m_pos;
        return true;
    }

    bool readPoint(Geom::Point& p) {
        double x = 0.0, y = 0.0;
        if (!readNumber(x) || !readNumber(y))
            return false;
        p = Geom::Point(x, y);
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Reads the data command by command into the path. The engine turns a drawing command without
// an open sub-path into a move, so after a close the reader reopens the sub-path at its start
// itself, as SVG does.
class PathDataReader {
public:
    PathDataReader(Path& path, std::string_view text, Geom::Point start)
        : m_path(path), m_in(text), m_current(start), m_subPathStart(start) {}

    void read() {
        char command = 0;
        for (;;) {
            m_in.skipSeparators();
            if (m_in.atEnd())
                return;
            const char c = m_in.peek();
            if (isCommandLetter(c)) {
                command = c;
                m_in.advance();
            } else if (startsNumber(c) && command != 0 && command != 'Z' && command != 'z') {
                // Further coordinate pairs after a move are lines.
                if (command == 'M')
                    command = 'L';
                else if (command == 'm')
                    command = 'l';
            } else {
                return;  // ")" and anything else ends the data
            }
            if (!m_started && command != 'M' && command != 'm')
                return;  // path data must begin with a move
            if (!readCommand(command))
                return;
            m_started = true;
            m_previous = command;
        }
    }

private:
    bool relative(char command) const { return command >= 'a' && command <= 'z'; }

    Geom::Point absolute(char command, Geom::Point p) const {
        return relative(command) ? p + m_current : p;
    }

    void ensureSubPath() {
        if (!m_open) {
            m_path.MoveTo(m_subPathStart);
            m_open = true;
        }
    }

    void cubicTo(Geom::Point c1, Geom::Point c2, Geom::Point end) {
        ensureSubPath();
        m_path.CubicTo(end, 3.0 * (c1 - m_current), 3.0 * (end - c2));
        m_lastCubicControl = c2;
        m_current = end;
    }

    void quadTo(Geom::Point control, Geom::Point end) {
        ensureSubPath();
        // The exact cubic of a quadratic: control points two thirds of the way to its control.
        m_path.CubicTo(end, 2.0 * (control - m_current), 2.0 * (end - control));
        m_lastQuadControl = control;
        m_current = end;
    }

    void lineTo(Geom::Point end) {
        ensureSubPath();
        m_path.LineTo(end);
        m_current = end;
    }

    bool readCommand(char command) {
        const bool rel = relative(command);
        Geom::Point p, c1, c2;
        double v = 0.0;
        switch (command) {
        case 'M':
        case 'm':
            if (!m_in.readPoint(p))
                return false;
            p = absolute(command, p);
            m_path.MoveTo(p);
            m_open = true;
            m_current = m_subPathStart = p;
            return true;
        case 'L':
        case 'l':
            if (!m_in.readPoint(p))
                return false;
            lineTo(absolute(command, p));
            return true;
        case 'H':
        case 'h':
            if (!m_in.readNumber(v))
                return false;
            lineTo(Geom::Point(rel ? m_current[Geom::X] + v : v, m_current[Geom::Y]));
            return true;
        case 'V':
        case 'v':
            if (!m_in.readNumber(v))
                return false;
            lineTo(Geom::Point(m_current[Geom::X], rel ? m_current[Geom::Y] + v : v));
            return true;
        case 'C':
        case 'c':
            if (!m_in.readPoint(c1) || !m_in.readPoint(c2) || !m_in.readPoint(p))
                return false;
            cubicTo(absolute(command, c1), absolute(command, c2), absolute(command, p));
            return true;
        case 'S':
        case 's': {
            if (!m_in.readPoint(c2) || !m_in.readPoint(p))
                return false;
            const char pu = char(m_previous & ~0x20);
            const Geom::Point first =
                (pu == 'C' || pu == 'S') ? 2.0 * m_current - m_lastCubicControl : m_current;
            cubicTo(first, absolute(command, c2), absolute(command, p));
            return true;
        }
        case 'Q':
        case 'q':
            if (!m_in.readPoint(c1) || !m_in.readPoint(p))
                return false;
            quadTo(absolute(command, c1), absolute(command, p));
            return true;
        case 'T':
        case 't': {
            if (!m_in.readPoint(p))
                return false;
            const char pu = char(m_previous & ~0x20);
            const Geom::Point control =
                (pu == 'Q' || pu == 'T') ? 2.0 * m_current - m_lastQuadControl : m_current;
            quadTo(control, absolute(command, p));
            return true;
        }
        case 'A':
        case 'a': {
            double rx = 0.0, ry = 0.0, angle = 0.0;
            bool large = false, sweep = false;
            if (!m_in.readNumber(rx) || !m_in.readNumber(ry) || !m_in.readNumber(angle) ||
                !m_in.readFlag(large) || !m_in.readFlag(sweep) || !m_in.readPoint(p))
                return false;
            p = absolute(command, p);
            if (p == m_current)
                return true;  // an arc to its own start draws nothing
            rx = std::fabs(rx);
            ry = std::fabs(ry);
            if (rx == 0.0 || ry == 0.0) {
                lineTo(p);  // a flat ellipse is a straight line
                return true;
            }
            ensureSubPath();
            m_path.ArcTo(p, rx, ry, angle, large, !sweep);
            m_current = p;
            return true;
        }
        case 'Z':
        case 'z':
            if (m_open)
                m_path.Close();
            m_open = false;
            m_current = m_subPathStart;
            return true;
        default:
            return false;
        }
    }

    Path& m_path;
    PathDataCursor m_in;
    Geom::Point m_current;
    Geom::Point m_subPathStart;
    Geom::Point m_lastCubicControl;
    Geom::Point m_lastQuadControl;
    char m_previous = 0;
    bool m_open = false;
    bool m_started = false;
};

std::string toLower8(const wxString& text) { return text.Lower().ToStdString(wxConvLibc); }

std::string toNarrow(const wxString& text) { return text.ToStdString(wxConvLibc); }

wxString toWide(const std::string& text) { return wxString(text.c_str(), wxConvLibc); }

// The engine cuts a miter at an absolute distance from the corner; SVG's stroke-miterlimit is
// the ratio of the miter's length to the stroke width, which is the same ratio between that
// distance and half the width. Empty, unreadable and invalid (below 1) limits are SVG's 4.
double miterDistance(const std::string& limitText, double halfWidth) {
    double ratio = 4.0;
    double value = 0.0;
    if (readLeadingNumber(limitText, value) != 0 && value >= 1.0)
        ratio = value;
    return ratio * halfWidth;
}

bool usablePositive(double v) { return std::isfinite(v) && v > 0.0; }

// Curve fitting costs more than linear time in the number of points, and even lines of a fixed
// length over a drawing thousands of units wide give hundreds of thousands of them: such paths
// are cut into longer lines, never more than this many.
constexpr double kMaxEvenLinePoints = 20000.0;

void convertEvenLinesBounded(Path& path, double length) {
    path.Convert(1.0);
    const double total = path.Length();
    if (!(total / length <= kMaxEvenLinePoints))
        length = std::isfinite(total) ? total / kMaxEvenLinePoints : DBL_MAX;
    path.ConvertEvenLines(length);
}

std::unique_ptr<Path> readPath(const std::string& data) {
    auto path = std::make_unique<Path>();
    parsePathDataFrom_Livarot(path.get(), data, 0.0, 0.0);
    return path;
}

// Contours of a shape into a fresh path as polygons, even lines and fitted curves.
std::string polygonsAsFittedPathData(Shape* shape, double evenLength, double simplifyThreshold) {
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

void parsePathDataFrom_Livarot(Path* path, std::string_view data, double startX, double startY) {
    if (path == nullptr)
        return;
    Geom::Point start(startX, startY);
    if (!std::isfinite(startX) || !std::isfinite(startY))
        start = Geom::Point(0, 0);
    PathDataReader(*path, data, start).read();
}

void parsePathData_Livarot(Path* path, const char* data) {
    if (data == nullptr)
        return;
    parsePathDataFrom_Livarot(path, std::string_view(data), 0.0, 0.0);
}

std::unique_ptr<Path> newPathFromSvgPath_Livarot(const wxString& pathData) {
    auto path = std::make_unique<Path>();
    parsePathDataFrom_Livarot(path.get(), toNarrow(pathData), 0.0, 0.0);
    return path;
}

// ---- Shapes ----

FillRule fillRuleFromAttribute_Livarot(const wxString& fillRule) {
    return fillRule.Strip(wxString::both).Lower() == "evenodd" ? FillOddEven : FillNonZero;
}

std::unique_ptr<Shape> newFilledShapeFromPath_Livarot(Path* path, float tolerance,
                                                      float strokeWidth, const wxString& lineCap,
                                                      const wxString& lineJoin,
                                                      const wxString& miterLimit,
                                                      const wxString& fillRule) {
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
                     buttTypeFromLineCap(toLower8(lineCap)), miterDistance(toNarrow(miterLimit), halfWidth),
                     false);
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

std::unique_ptr<Shape> newFilledShapeFromPathDataOrThrow_Livarot(const wxString& pathData,
                                                                 float tolerance,
                                                                 const wxString& fillRule) {
    std::unique_ptr<Path> path = newPathFromSvgPath_Livarot(pathData);
    if (path->commands.empty())
        throw std::runtime_error(kLivarotPathConversionFailure);
    std::unique_ptr<Shape> shape = newFilledShapeFromPath_Livarot(
        path.get(), tolerance, 0.0f, wxString(), wxString(), wxString(), fillRule);
    if (shape == nullptr)
        throw std::runtime_error(kLivarotShapeConversionFailure);
    return shape;
}

LivarotResult<std::unique_ptr<Shape>> binaryOperationShape_Livarot(Shape* first, Shape* second,
                                                                  int operation) {
    BooleanOp op = BooleanUnion;
    if (operation == BooleanIntersection || operation == BooleanDifference ||
        operation == BooleanExclusion)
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
    LivarotResult<std::unique_ptr<Shape>> result;
    auto shape = std::make_unique<Shape>();
    result.status = shape->Booleen(first ? first : &emptyFirst, second ? second : &emptySecond, op, -1);
    if (result.done())
        result.value = std::move(shape);
    return result;
}

wxString createSvgPathStringFromShape_Livarot(Shape* shape, float simplifyThreshold) {
    if (shape == nullptr || !usablePositive(simplifyThreshold))
        return wxString();
    return toWide(polygonsAsFittedPathData(shape, 0.05, simplifyThreshold));
}

// ---- Text to text ----

LivarotResult<std::string> generateStrokeOutlinePath(const std::string& pathData,
                                                     float strokeWidth, const std::string& lineCap,
                                                     const std::string& lineJoin,
                                                     const std::string& miterLimit) {
    LivarotResult<std::string> result;
    if (!usablePositive(strokeWidth))
        return result;
    std::unique_ptr<Path> source = readPath(pathData);
    if (source->commands.empty())
        return result;
    const double halfWidth = strokeWidth * 0.5;

    auto outline = std::make_unique<Path>();
    outline->SetBackData(false);
    source->Outline(outline.get(), halfWidth, joinTypeFromLineJoin(lineJoin), buttTypeFromLineCap(lineCap),
                    miterDistance(miterLimit, halfWidth));
    result.status = ShapeDone;
    if (outline->commands.empty())
        return result;  // a stroke without length paints nothing
    outline->ConvertWithBackData(1.0, false);

    Shape raw, clean;
    outline->Fill(&raw, 0, false, true, false);
    result.status = clean.ConvertToShape(&raw, FillPositive, false);
    if (!result.done())
        return result;

    // Rebuilt from the outline's back data, so its lines and curves come back rather than the
    // flattened polygon.
    Path rebuilt;
    rebuilt.SetBackData(false);
    Path* sources[1] = {outline.get()};
    clean.ConvertToForme(&rebuilt, 1, sources, false);
    result.value = rebuilt.svg_dump_path();
    return result;
}

LivarotResult<wxString> offsetSVGPath_Livarot(const wxString& pathData, double distance,
                                              int /*joinType*/, double miterRatio,
                                              const wxString& fillRule) {
    LivarotResult<wxString> result;
    if (!std::isfinite(distance) || !std::isfinite(miterRatio))
        return result;
    std::unique_ptr<Path> source = readPath(toNarrow(pathData));
    if (source->commands.empty())
        return result;
    source->ConvertWithBackData(0.03, false);

    Shape first, second;
    source->Fill(&first, 0, false, true, false);
    result.status = second.ConvertToShape(&first, fillRuleFromAttribute_Livarot(fillRule), false);
    if (!result.done())
        return result;
    if (distance != 0.0) {
        // The miter limit scales with the distance so that a square stays a square whatever
        // the offset.
        const double miter = std::max(miterRatio, 1.0) * std::fabs(distance);
        // The engine refuses to offset a fill without area (an open line) as unusable input.
        result.status =
            first.MakeOffset(&second, distance, JoinMiter, miter, false, 0.0, 0.0, 0.0, nullptr);
        if (!result.done())
            return result;
        result.status = second.ConvertToShape(&first, FillPositive, false);
        if (!result.done())
            return result;
    }
    result.value = toWide(polygonsAsFittedPathData(&second, 0.1, 0.1));
    return result;
}

LivarotResult<std::string> offsetPath(const std::string& pathData, float distance,
                                      bool /*unused*/, const std::string& fillRule) {
    LivarotResult<wxString> wide =
        offsetSVGPath_Livarot(toWide(pathData), distance, JoinMiter, 4.0, toWide(fillRule));
    return {toNarrow(wide.value), wide.status};
}

wxString simplifySVGPath_Livarot(const wxString& pathData, float tolerance) {
    return toWide(simplifyPath(toNarrow(pathData), tolerance));
}

std::string simplifyPath(const std::string& pathData, float tolerance) {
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

std::string serializePlutoVGPath(const plutovg_path_t* path) {
    std::string out;
    if (path == nullptr)
        return out;
    auto number = [](float v) { return floatToStringClean(v, gDecimalPrecision); };
    plutovg_path_iterator_t it;
    plutovg_path_iterator_init(&it, path);
    plutovg_point_t pts[3];
    while (plutovg_path_iterator_has_next(&it)) {
        switch (plutovg_path_iterator_next(&it, pts)) {
        case PLUTOVG_PATH_COMMAND_MOVE_TO:
            out += "M" + number(pts[0].x) + "," + number(pts[0].y);
            break;
        case PLUTOVG_PATH_COMMAND_LINE_TO:
            out += "L" + number(pts[0].x) + "," + number(pts[0].y);
            break;
        case PLUTOVG_PATH_COMMAND_CUBIC_TO:
            out += "C" + number(pts[0].x) + "," + number(pts[0].y) + "," + number(pts[1].x) + " " +
                   number(pts[1].y) + ", " + number(pts[2].x) + " " + number(pts[2].y) + " ";
            break;
        case PLUTOVG_PATH_COMMAND_CLOSE:
            out += "z";
            break;
        }
    }
    return out;
}
