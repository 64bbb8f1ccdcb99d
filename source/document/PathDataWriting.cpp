#include "PathDataWriting.h"

#include "Globals.h"
#include "Utils.h"

#include "geometry.h"

#include <array>

namespace {

// A point as it is written: the texts of its two numbers.
struct WrittenPoint {
    std::string x, y;

    bool operator==(const WrittenPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const WrittenPoint& other) const { return !(*this == other); }
};

WrittenPoint written(const wxlunasvg::Point& point)
{
    return {floatToStringClean(point.x, gDecimalPrecision), floatToStringClean(point.y, gDecimalPrecision)};
}

void append(std::string& out, char command, std::initializer_list<const WrittenPoint*> points)
{
    out += command;
    bool first = true;
    for (const WrittenPoint* point : points) {
        if (!first)
            out += ',';
        first = false;
        out += point->x;
        out += ',';
        out += point->y;
    }
}

// One sub-path as it is written; what it holds goes out only once it has a segment.
class SubPath {
public:
    void start(const WrittenPoint& point)
    {
        m_text.clear();
        m_start = point;
        m_current = point;
        m_lastLineStart = std::string::npos;
        m_segments = 0;
        append(m_text, 'M', {&point});
    }

    void lineTo(const WrittenPoint& end)
    {
        if (end == m_current)
            return;
        m_lastLineStart = m_text.size();
        append(m_text, 'L', {&end});
        m_current = end;
        ++m_segments;
    }

    void cubicTo(const WrittenPoint& first, const WrittenPoint& second, const WrittenPoint& end)
    {
        if (first == m_current && second == end) {
            lineTo(end);
            return;
        }
        m_lastLineStart = std::string::npos;
        append(m_text, 'C', {&first, &second, &end});
        m_current = end;
        ++m_segments;
    }

    // Appends the sub-path to `out`, closed or not, when it has a segment left.
    void finish(std::string& out, bool closed)
    {
        if (closed && m_current == m_start && m_lastLineStart != std::string::npos) {
            // The "z" draws that line itself.
            m_text.erase(m_lastLineStart);
            --m_segments;
        }
        if (m_segments > 0) {
            out += m_text;
            if (closed)
                out += 'z';
        }
        m_text.clear();
        m_segments = 0;
        m_current = m_start;
    }

    bool open() const { return !m_text.empty(); }
    const WrittenPoint& startPoint() const { return m_start; }

private:
    std::string m_text;
    WrittenPoint m_start, m_current;
    std::size_t m_lastLineStart = std::string::npos;  // where the last segment's text begins, if a line
    int m_segments = 0;
};

}  // namespace

std::string pathDataInDocumentForm(std::string_view data)
{
    wxlunasvg::Path path;
    if (!path.parse(data.data(), data.size()))
        return std::string(data);
    std::string out;
    out.reserve(data.size());
    SubPath sub;
    WrittenPoint lastStart{"0", "0"};
    for (wxlunasvg::PathIterator it(path); !it.isDone(); it.next()) {
        std::array<wxlunasvg::Point, 3> points;
        const wxlunasvg::PathCommand command = it.currentSegment(points.data());
        if (command == wxlunasvg::PathCommand::MoveTo) {
            sub.finish(out, false);
            sub.start(written(points[0]));
            lastStart = sub.startPoint();
            continue;
        }
        if (command == wxlunasvg::PathCommand::Close) {
            sub.finish(out, true);
            continue;
        }
        // A segment right after a close goes on from the closed sub-path's start, as SVG draws it.
        if (!sub.open())
            sub.start(lastStart);
        if (command == wxlunasvg::PathCommand::LineTo)
            sub.lineTo(written(points[0]));
        else
            sub.cubicTo(written(points[0]), written(points[1]), written(points[2]));
    }
    sub.finish(out, false);
    return out;
}
