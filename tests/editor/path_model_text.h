#pragma once
// Path models from path data and back, for the tests of the path tools' arithmetic.
#include "PathEditor.h"

#include <string>

// The model of `data`, closed when the data holds a "z", linked and numbered as sub-path 0.
inline EditableSVGPath parsedPath(const char* data)
{
    EditableSVGPath path;
    path.parseSVGPathData(data, floatPoint{0, 0});
    path.closed = std::string(data).find('z') != std::string::npos;
    path.initializePoints(0);
    return path;
}

inline std::string dataOf(const EditableSVGPath& path)
{
    return std::string(path.toSVGPathData().utf8_str());
}
