// Reading SVG path data into the node list of an EditableSVGPath, and the conversion of
// elliptical arcs into cubic pieces.
//
// Numbers follow the SVG grammar only (sign, digits, point, exponent): no "inf", "nan" or
// hexadecimal forms, and a value that is not finite as a float stops the parse. Every pass
// of the main loop consumes input or ends the parse, so malformed data ends quickly.

#include "PathEditor.h"

#include <charconv>
#include <cmath>
#include <string>

#include <wx/log.h>

namespace {

constexpr double kPi = 3.14159265358979323846;

bool isSeparator(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\f' || c == L'\v' ||
           c == L',';
}

bool isAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool startsNumber(wchar_t c) { return isDigit(c) || c == L'.' || c == L'-' || c == L'+'; }

bool isFinitePoint(floatPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Cursor over the wide text of the path data.
class PathDataReader {
public:
    explicit PathDataReader(const wxString& text) : m_text(text.wc_str()), m_size(text.length()) {}

    bool atEnd() const { return m_pos >= m_size; }
    wchar_t peek() const { return m_text[m_pos]; }
    void advance() { ++m_pos; }

    void skipSeparators() {
        while (m_pos < m_size && isSeparator(m_text[m_pos]))
            ++m_pos;
    }

    // Reads one number after separators. False, with nothing consumed, when no number in
    // the SVG grammar starts here or its value is not a finite float.
    bool readNumber(float& out) {
        skipSeparators();
        size_t p = m_pos;
        m_digits.clear();
        if (p < m_size && (m_text[p] == L'+' || m_text[p] == L'-')) {
            if (m_text[p] == L'-')
                m_digits.push_back('-');
            ++p;
        }
        size_t mantissaDigits = 0;
        while (p < m_size && isDigit(m_text[p])) {
            m_digits.push_back(char(m_text[p++]));
            ++mantissaDigits;
        }
        if (p < m_size && m_text[p] == L'.') {
            m_digits.push_back('.');
            ++p;
            while (p < m_size && isDigit(m_text[p])) {
                m_digits.push_back(char(m_text[p++]));
                ++mantissaDigits;
            }
        }
        if (mantissaDigits == 0)
            return false;
        // An exponent counts only when digits follow it, so "1e" is the number 1 and a letter.
        if (p < m_size && (m_text[p] == L'e' || m_text[p] == L'E')) {
            size_t q = p + 1;
            std::string exponent = "e";
            if (q < m_size && (m_text[q] == L'+' || m_text[q] == L'-'))
                exponent.push_back(char(m_text[q++]));
            if (q < m_size && isDigit(m_text[q])) {
                while (q < m_size && isDigit(m_text[q]))
                    exponent.push_back(char(m_text[q++]));
                m_digits += exponent;
                p = q;
            }
        }
        double value = 0;
        const char* first = m_digits.data();
        const char* last = first + m_digits.size();
        auto result = std::from_chars(first, last, value, std::chars_format::general);
        if (result.ec != std::errc() || result.ptr != last)
            return false;
        const float f = float(value);
        if (!std::isfinite(value) || !std::isfinite(f))
            return false;
        out = f;
        m_pos = p;
        return true;
    }

    // `count` numbers in a row into out[0..count); false at the first that is missing.
    bool readNumbers(float* out, int count) {
        for (int i = 0; i < count; ++i)
            if (!readNumber(out[i]))
                return false;
        return true;
    }

    // An arc flag is the single character 0 or 1, possibly followed directly by a number.
    bool readFlag(bool& out) {
        skipSeparators();
        if (m_pos < m_size && (m_text[m_pos] == L'0' || m_text[m_pos] == L'1')) {
            out = m_text[m_pos] == L'1';
            ++m_pos;
            return true;
        }
        return false;
    }

private:
    const wchar_t* m_text;
    size_t m_size;
    size_t m_pos = 0;
    std::string m_digits;
};

floatPoint reflect(floatPoint control, floatPoint through) {
    return floatPoint{2 * through.x - control.x, 2 * through.y - control.y};
}

}  // namespace

std::vector<CubicSegment> arcToCubic(floatPoint start, float rx, float ry, float xAxisRotation,
                                     bool largeArc, bool sweep, floatPoint end) {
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

floatPoint EditableSVGPath::parseSVGPathData(const wxString& data, floatPoint startPoint) {
    nodes.clear();
    PathDataReader in(data);
    floatPoint current = startPoint;
    floatPoint subPathStart{0, 0};
    wchar_t previous = 0;      // the command of the last group read, as written
    wchar_t repeat = 0;        // the command that bare numbers repeat
    floatPoint lastCubicControl{0, 0};
    floatPoint lastQuadControl{0, 0};

    auto addNode = [this](floatPoint p, PathNodeType t) { nodes.emplace_back(p, t); };

    in.skipSeparators();
    while (!in.atEnd()) {
        const wchar_t c = in.peek();
        wchar_t command;
        if (isAsciiLetter(c)) {
            command = c;
            in.advance();
        } else if (startsNumber(c)) {
            if (repeat == 0) {
                wxLogWarning("No command found at beginning of path data.");
                break;
            }
            command = repeat;
        } else {
            wxLogWarning("Unsupported character in SVG path data: U+%04X", unsigned(c));
            break;
        }

        const bool relative = command >= L'a' && command <= L'z';
        const wchar_t upper = relative ? wchar_t(command - L'a' + L'A') : command;
        const floatPoint base = relative ? current : floatPoint{0, 0};
        auto at = [&base](float x, float y) { return floatPoint{base.x + x, base.y + y}; };
        bool ok = true;
        float n[7] = {0, 0, 0, 0, 0, 0, 0};

        switch (upper) {
        case L'M':
        case L'L': {
            ok = in.readNumbers(n, 2);
            const floatPoint p = at(n[0], n[1]);
            if (!ok || !isFinitePoint(p)) {
                ok = false;
                break;
            }
            addNode(p, PathNodeType::Anchor);
            current = p;
            if (upper == L'M') {
                subPathStart = p;
                // Further pairs after a move are line segments.
                repeat = relative ? L'l' : L'L';
            } else {
                repeat = command;
            }
            break;
        }
        case L'H':
        case L'V': {
            ok = in.readNumber(n[0]);
            floatPoint p = current;
            if (upper == L'H')
                p.x = base.x + n[0];
            else
                p.y = base.y + n[0];
            if (!ok || !isFinitePoint(p)) {
                ok = false;
                break;
            }
            addNode(p, PathNodeType::Anchor);
            current = p;
            repeat = command;
            break;
        }
        case L'C':
        case L'S': {
            floatPoint c1, c2, p;
            if (upper == L'C') {
                ok = in.readNumbers(n, 6);
                c1 = at(n[0], n[1]);
                c2 = at(n[2], n[3]);
                p = at(n[4], n[5]);
            } else {
                ok = in.readNumbers(n, 4);
                const wchar_t pu = previous & ~0x20;
                c1 = (pu == L'C' || pu == L'S') ? reflect(lastCubicControl, current) : current;
                c2 = at(n[0], n[1]);
                p = at(n[2], n[3]);
            }
            if (!ok || !isFinitePoint(c1) || !isFinitePoint(c2) || !isFinitePoint(p)) {
                ok = false;
                break;
            }
            addNode(c1, PathNodeType::ControlPoint);
            addNode(c2, PathNodeType::ControlPoint);
            addNode(p, PathNodeType::Anchor);
            lastCubicControl = c2;
            current = p;
            repeat = command;
            break;
        }
        case L'Q':
        case L'T': {
            floatPoint q, p;
            if (upper == L'Q') {
                ok = in.readNumbers(n, 4);
                q = at(n[0], n[1]);
                p = at(n[2], n[3]);
            } else {
                ok = in.readNumbers(n, 2);
                const wchar_t pu = previous & ~0x20;
                q = (pu == L'Q' || pu == L'T') ? reflect(lastQuadControl, current) : current;
                p = at(n[0], n[1]);
            }
            if (!ok || !isFinitePoint(q) || !isFinitePoint(p)) {
                ok = false;
                break;
            }
            addNode(q, PathNodeType::ControlPoint);
            addNode(p, PathNodeType::Anchor);
            lastQuadControl = q;
            current = p;
            repeat = command;
            break;
        }
        case L'A': {
            bool largeArc = false, sweep = false;
            ok = in.readNumbers(n, 3) && in.readFlag(largeArc) && in.readFlag(sweep) &&
                 in.readNumbers(n + 3, 2);
            const floatPoint p = at(n[3], n[4]);
            if (!ok || !isFinitePoint(p)) {
                ok = false;
                break;
            }
            if (n[0] == 0 || n[1] == 0) {
                addNode(p, PathNodeType::Anchor);
                current = p;
            } else {
                for (const CubicSegment& seg : arcToCubic(current, n[0], n[1], n[2], largeArc, sweep, p)) {
                    addNode(seg.control1, PathNodeType::ControlPoint);
                    addNode(seg.control2, PathNodeType::ControlPoint);
                    addNode(seg.end, PathNodeType::Anchor);
                    current = seg.end;
                }
            }
            repeat = command;
            break;
        }
        case L'Z':
            closed = true;
            current = subPathStart;
            // Numbers cannot follow a close: there is nothing for them to repeat.
            repeat = 0;
            break;
        default:
            wxLogWarning("Unsupported SVG path command: %c", command);
            ok = false;
            break;
        }
        if (!ok) {
            if (upper == L'M' || upper == L'L' || upper == L'H' || upper == L'V' || upper == L'C' ||
                upper == L'S' || upper == L'Q' || upper == L'T' || upper == L'A')
                wxLogWarning("Malformed numbers in SVG path data after command: %c", command);
            break;
        }
        previous = command;
        in.skipSeparators();
        if (!in.atEnd() && repeat == 0 && startsNumber(in.peek())) {
            wxLogWarning("Numbers after a close command in SVG path data.");
            break;
        }
    }

    const wchar_t pu = previous & ~0x20;
    endsWithCurve = pu == L'C' || pu == L'S' || pu == L'T';
    pathData = data;
    initializePoints(0);
    return current;
}
