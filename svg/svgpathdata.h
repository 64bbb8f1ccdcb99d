// The one path-data reader of the C++ layers: plutovg's reader on string views. It reads the
// SVG path grammar (command letters, numbers as svgnumber.h reads them, implicit repetition,
// one-character arc flags, arguments separated by white space with at most one comma, or the
// lenient dialect of the editing model) and hands out segments with absolute points; reading stops at the first thing it cannot read,
// and the segments before it stand. Every consumer keeps only what it does with the segments.
#pragma once

#include "plutovg-readers.h"

#include <cstddef>
#include <string_view>

namespace wxlunasvg {

// kind 'M', 'L', 'C', 'Q', 'A' or 'Z'; see plutovg-readers.h for the fields.
using PathSegment = plutovg_path_segment_t;
using PathDataError = plutovg_path_data_error_t;

class PathDataReader {
public:
    // Relative data of the first command starts from (startX, startY). The text must outlive
    // the reader.
    explicit PathDataReader(std::string_view data, double startX = 0.0, double startY = 0.0,
                            plutovg_path_data_dialect_t dialect = PLUTOVG_PATH_DATA_SVG)
        : m_data(data)
    {
        plutovg_path_reader_init(&m_reader, data.data(), data.size(), dialect, startX, startY);
    }

    PathDataReader(const PathDataReader&) = delete;
    PathDataReader& operator=(const PathDataReader&) = delete;

    // The next segment; false at the end or where reading stopped.
    bool next(PathSegment& segment) { return plutovg_path_reader_next(&m_reader, &segment); }

    // After next() returned false: PLUTOVG_PATH_DATA_OK at a clean end, otherwise why reading
    // stopped, at which offset of the text, and the command being read then (0 for none).
    PathDataError error() const { return m_reader.error; }
    std::size_t errorOffset() const { return std::size_t(m_reader.error_at - m_data.data()); }
    char errorCommand() const { return m_reader.error_command; }

private:
    std::string_view m_data;
    plutovg_path_reader_t m_reader;
};

}  // namespace wxlunasvg
