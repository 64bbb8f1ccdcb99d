#pragma once
// Conversions between UTF-8 text and the toolkit's wide strings in one pass each, without the
// toolkit's converters: those measure the text first, convert into a buffer of their own and
// copy that into the string, which on an attribute of megabytes made three passes and two
// wide copies of every conversion.
#include <wx/string.h>

#include <string>
#include <string_view>

// The UTF-8 text as a wide string; false, and `target` left empty, when the text is not
// well-formed UTF-8 (the caller then decides how to read it).
bool assignFromUtf8(wxString& target, std::string_view text);
// The UTF-8 text as a wide string, empty when it is not well-formed.
wxString wideFromUtf8(std::string_view text);
// Appends the text encoded as UTF-8.
void appendUtf8(std::string& out, const wxString& text);
