// Arbitrary bytes as path data: the shared reader in both of its dialects, the object model's
// path built from it, and the door's rewrite of path data (read, written back with absolute
// commands). Promises: every segment the reader hands out has finite coordinates and a known
// kind, reading stops inside the text with a reason or ends clean, and the door's rewrite is a
// fixed point: rewriting its own output changes nothing.
#include "fuzz_targets.h"

#include "VectorHelpersLivarot.h"
#include "geometry.h"
#include "svgpathdata.h"

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool finite(double value)
{
    return std::isfinite(value) && std::fabs(value) <= 3.4e38;
}

void readAll(std::string_view data, plutovg_path_data_dialect_t dialect)
{
    wxlunasvg::PathDataReader reader(data, 0.0, 0.0, dialect);
    wxlunasvg::PathSegment segment;
    while (reader.next(segment)) {
        if (!std::strchr("MLCQAZ", segment.kind) || segment.kind == 0)
            return fuzzFailure("a segment of unknown kind");
        if (!finite(segment.x) || !finite(segment.y) || !finite(segment.x1) || !finite(segment.y1) ||
            !finite(segment.x2) || !finite(segment.y2))
            return fuzzFailure("a segment with a coordinate that is not a finite float");
    }
    if (reader.error() != PLUTOVG_PATH_DATA_OK && reader.errorOffset() > data.size())
        return fuzzFailure("reading stopped outside the text");
}

std::string rewritten(const std::string& data)
{
    wxlunasvg::Path path;
    path.parse(data.data(), data.size());
    return serializePlutoVGPath(path.data());
}

}  // namespace

void fuzzPathData(const uint8_t* bytes, size_t size)
{
    const std::string data(reinterpret_cast<const char*>(bytes), size);
    readAll(data, PLUTOVG_PATH_DATA_SVG);
    readAll(data, PLUTOVG_PATH_DATA_LENIENT);
    const std::string once = rewritten(data);
    if (rewritten(once) != once)
        fuzzFailure("rewriting the rewritten path data changed it");
}
