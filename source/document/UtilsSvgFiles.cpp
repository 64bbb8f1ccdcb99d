#include "UtilsSvgFiles.h"

#include "RegularFile.h"
#include "SvgSanitizer.h"
#include "svgnumber.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include <climits>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// A recovery header holds one path; no first line worth reading is longer.
constexpr std::size_t kFirstLineMaxBytes = 64 * 1024;

bool isBlank(wxUniChar ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v';
}

wxString firstLine(const std::string& bytes)
{
    std::string_view line(bytes);
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return wxString::FromUTF8(line.data(), line.size());
}

// The value truncated to an int; -1 when it is not finite or beyond the int range.
int truncatedSide(double value)
{
    if (!std::isfinite(value) || value >= static_cast<double>(INT_MAX) + 1.0 ||
        value <= static_cast<double>(INT_MIN) - 1.0)
        return -1;
    return static_cast<int>(value);
}

// The number that begins a size attribute ("32px" is 32); -1 when it does not begin with a
// digit or the number is out of range.
int leadingSide(const wxString& text)
{
    const std::string narrow(text.utf8_str());
    if (narrow.empty() || narrow[0] < '0' || narrow[0] > '9')
        return -1;
    std::string_view rest(narrow);
    double value = 0.0;
    if (!wxlunasvg::readNumber(rest, value))
        return -1;
    return truncatedSide(value);
}

// The third and fourth numbers of a view box written as four runs of digits and points
// separated by white space only; false for anything else (commas, signs, exponents).
bool viewBoxSize(const wxString& viewBox, int& width, int& height)
{
    wxStringTokenizer tokens(viewBox, " \t\r\n\f\v", wxTOKEN_STRTOK);
    if (tokens.CountTokens() != 4)
        return false;
    double values[4] = {0.0, 0.0, 0.0, 0.0};
    for (double& value : values) {
        const wxString token = tokens.GetNextToken();
        if (token.find_first_not_of("0123456789.") != wxString::npos)
            return false;
        value = -1.0;
        wxlunasvg::readWholeNumber(std::string(token.utf8_str()), value);
    }
    if (values[2] < 0.0 || values[3] < 0.0)
        return false;
    width = truncatedSide(values[2]);
    height = truncatedSide(values[3]);
    return true;
}

}  // namespace

wxString ReadSvgFirstComment(const wxString& path)
{
    const Result<std::string> head = readRegularFileHead(path, kFirstLineMaxBytes);
    if (!head)
        return wxString();
    const wxString line = firstLine(head.value());
    size_t at = 0;
    while (at < line.length() && isBlank(line[at]))
        ++at;
    if (line.compare(at, 4, "<!--") != 0)
        return wxString();
    const size_t textStart = at + 4;
    const size_t close = line.find("-->", textStart);
    if (close == wxString::npos)
        return wxString();
    wxString text = line.substr(textStart, close - textStart);
    size_t begin = 0;
    size_t end = text.length();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

wxSize GetSvgDimensions(const wxString& path)
{
    const wxSize invalid(-1, -1);
    const Result<std::string> read = readRegularFile(path, kSanitizerMaxInputBytes);
    if (!read || read.value().empty())
        return invalid;
    const std::string& bytes = read.value();
    // The same bounds as for an imported file: no entity expansion or nesting beyond them.
    wxString reason;
    if (!CheckMarkupLimits(bytes.data(), bytes.size(), reason))
        return invalid;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxXmlDocument document;
    wxLogNull quiet;
    if (!document.Load(stream) || !document.IsOk())
        return invalid;
    const wxXmlNode* root = document.GetRoot();
    if (root == nullptr || root->GetName() != "svg")
        return invalid;
    int width = leadingSide(root->GetAttribute("width"));
    int height = leadingSide(root->GetAttribute("height"));
    if (width <= 0 || height <= 0) {
        const wxString viewBox = root->GetAttribute("viewBox");
        if (!viewBox.empty())
            viewBoxSize(viewBox, width, height);
    }
    if (width <= 0 || height <= 0)
        return invalid;
    return wxSize(width, height);
}
