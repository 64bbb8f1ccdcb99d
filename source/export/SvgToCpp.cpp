// The C++ sample text: the SVG in a raw string literal, then a program that renders it with
// the lunasvg library.
#include "SourceCodeGenerators.h"

#include <cstddef>
#include <set>
#include <string>

namespace {

// Each code line of the sample that carries a comment has the comment start at column 65.
constexpr std::size_t kCommentColumn = 65;

std::string withComment(std::string code, const char* comment)
{
    if (code.size() < kCommentColumn - 1)
        code.append(kCommentColumn - 1 - code.size(), ' ');
    return code + comment + "\n";
}

std::string sampleProgram()
{
    std::string out;
    out += "#include <lunasvg.h>\n";
    out += "using namespace lunasvg;\n";
    out += "\n";
    out += "int main()\n";
    out += "{\n";
    out += "    // 1. Parse the SVG straight from the std::string\n";
    out += withComment("    auto doc = Document::loadFromData(kSvg);", "// <-- in-memory API");
    out += withComment("    if (!doc)", "// nullptr -> parse error");
    out += "        return -1;\n";
    out += "\n";
    out += "    // 2. Rasterise to an RGBA bitmap (defaults to the SVG\u2019s own width/height)\n";
    out += "    auto bmp = doc->renderToBitmap();\n";
    out += withComment("    if (bmp.isNull())", "// empty -> render error");
    out += "        return -2;\n";
    out += "\n";
    out += "    // 3. Persist the bitmap as a PNG file (you can also access raw pixels)\n";
    out += "    bmp.writeToPng(\"output.png\");\n";
    out += "\n";
    out += "    return 0;\n";
    out += "}\n";
    return out;
}

bool isXmlBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Every attribute value that is one whole url(...) reference written in double quotes is
// put in single quotes. Only such values: a ")\"" elsewhere (gradientTransform="rotate(45)")
// must keep its quote or the XML breaks, and a value that holds a single quote keeps its
// double quotes for the same reason.
wxString urlValuesInSingleQuotes(wxString svg)
{
    size_t pos = 0;
    while ((pos = svg.find("\"url(", pos)) != wxString::npos) {
        const size_t open = pos;
        pos += 5;
        size_t before = open;
        while (before > 0 && isXmlBlank(svg[before - 1]))
            --before;
        if (before == 0 || svg[before - 1] != '=')
            continue;
        const size_t close = svg.find('"', open + 1);
        if (close == wxString::npos)
            break;
        const wxString value = svg.substr(open + 1, close - open - 1);
        if (value.Last() == ')' && value.find('\'') == wxString::npos) {
            svg[open] = '\'';
            svg[close] = '\'';
        }
        pos = close + 1;
    }
    return svg;
}

// "SVG", or "SVG1", "SVG2"... when the text holds ")SVG\"" and so would end the raw string
// early. The delimiters in the way are gathered in one pass, so a text full of them costs no
// more than one search each.
wxString rawStringDelimiter(const wxString& body)
{
    std::set<wxString> taken;
    for (size_t pos = body.find(")SVG"); pos != wxString::npos; pos = body.find(")SVG", pos + 1)) {
        size_t end = pos + 4;
        while (end < body.length() && body[end] >= '0' && body[end] <= '9')
            ++end;
        if (end < body.length() && body[end] == '"')
            taken.insert(body.substr(pos + 1, end - pos - 1));
    }
    wxString delimiter = "SVG";
    for (unsigned n = 1; taken.count(delimiter) != 0; ++n)
        delimiter = wxString::Format("SVG%u", n);
    return delimiter;
}

}  // namespace

wxString SvgToCpp(wxString svg, wxString /*name*/)
{
    const wxString body = urlValuesInSingleQuotes(std::move(svg));
    const wxString delimiter = rawStringDelimiter(body);
    wxString out;
    out.reserve(body.length() + 1200);
    out << "#include <string>\n"
        << "static const std::string kSvg = R\"" << delimiter << "(\n"
        << body << "\n"
        << ")" << delimiter << "\"; \n\n"
        << "/* sample code to render the SVG to bitmap using lunaSVG https://github.com/sammycage/lunasvg */\n"
        << wxString::FromUTF8(sampleProgram());
    return out;
}
