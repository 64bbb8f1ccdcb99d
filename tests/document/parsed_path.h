// The editable path model read from path data, for the path editing tests.
#pragma once

#include "PathEditor.h"

#include <wx/log.h>

#include <string>

// The model of `data` (UTF-8) read from the origin, with the reader's log messages silenced.
inline EditableSVGPath parsed(const std::string& data)
{
    wxLogNull quiet;
    EditableSVGPath path;
    path.parseSVGPathData(wxString::FromUTF8(data), floatPoint{0, 0});
    return path;
}
