#pragma once
// Test fixtures reach the document, the canvas, paste and place exactly as written, past the
// import door, so that the tests can check those on input the sanitiser would have changed
// (transforms it bakes, text it refuses). The program itself has no such way in.
#include "SvgSanitizerDoor.h"

#include <string>

SanitizedSvg testSvgAsWritten(const wxString& text);

inline SanitizedSvg testSvgAsWritten(const std::string& utf8)
{
    return testSvgAsWritten(wxString::FromUTF8(utf8.data(), utf8.size()));
}

inline SanitizedSvg testSvgAsWritten(const char* utf8)
{
    return testSvgAsWritten(wxString::FromUTF8(utf8));
}
