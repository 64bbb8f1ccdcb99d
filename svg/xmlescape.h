// Escaping of text written into XML markup by the writers. The tree holds decoded text,
// so every value has to be escaped again on the way out or a quote or "<" in an id would
// change the structure of the written file.
#pragma once

#include <string>
#include <string_view>

namespace wxlunasvg {

// Appends `text` escaped for a double-quoted attribute value or for character data:
// & < > " become entity references; tab, line feed and carriage return become character
// references (so a re-parse keeps them instead of normalising them to blanks); other
// control characters, which XML cannot carry at all, are dropped.
void appendXmlEscaped(std::string& out, std::string_view text);

std::string xmlEscaped(std::string_view text);

// Appends ` name="value"` with the value escaped as above.
void appendXmlAttribute(std::string& out, std::string_view name, std::string_view value);

}  // namespace wxlunasvg
