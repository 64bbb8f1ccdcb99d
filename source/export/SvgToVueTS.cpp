// The Vue single-file component text.
#include "SourceCodeGenerators.h"

namespace {

// The name inside its single-quoted script string. A "<" is written as an escape too, so that
// a name holding "</script>" cannot end the script block early; a line break could not stand
// in the string at all.
wxString escapedForSingleQuotes(const wxString& name)
{
    wxString out;
    out.reserve(name.length());
    for (const wxUniChar c : name) {
        switch (c.GetValue()) {
        case '\\': out += "\\\\"; break;
        case '\'': out += "\\'"; break;
        case '<': out += "\\x3C"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c; break;
        }
    }
    return out;
}

}  // namespace

wxString SvgToVueTS(wxString svg, wxString name)
{
    name.Replace(" ", "_");
    wxString out;
    out.reserve(svg.length() + name.length() + 96);
    out << "<template>\n"
        << "  " << svg << "</template>\n"
        << "\n"
        << "<script lang=\"ts\">\n"
        << "  export default {\n"
        << "    name: '" << escapedForSingleQuotes(name) << "'\n"
        << "  }\n"
        << "</script>\n";
    return out;
}
