// The bound on the geometry one element may bring through the door, counted in points: every
// two numbers of path data or of a point list make one, and a command letter followed by no
// number (a close, or a bare repeated command) still costs one, so that data written with a
// letter before every point ("L1 2L3 4", as the editor writes its own paths) counts the same
// as data without ("L1 2 3 4"). Counting runs of digits overcounts exponents, which only makes
// the bound stricter by a little, and costs one look at each byte with no number conversion.
#include "SvgSanitizer.h"

#include <wx/xml/xml.h>

#include <vector>

namespace {

bool tooManyPoints(const wxString& value)
{
    std::size_t points = 0;
    std::size_t numbers = 0;  // since the last letter
    bool inDigits = false;
    const auto closeCommand = [&] {
        points += numbers == 0 ? 1 : (numbers + 1) / 2;
        numbers = 0;
    };
    bool sawLetter = false;
    for (wxUniChar ch : value) {
        const bool digit = ch >= '0' && ch <= '9';
        if (digit && !inDigits) {
            ++numbers;
        } else if ((ch >= 'A' && ch <= 'Z' && ch != 'E') || (ch >= 'a' && ch <= 'z' && ch != 'e')) {
            if (sawLetter)
                closeCommand();
            else
                points += numbers / 2;  // numbers before any command: a point list
            numbers = 0;
            sawLetter = true;
        }
        inDigits = digit || (inDigits && ch == '.');
        if (points + numbers / 2 > kSanitizerMaxPathPoints)
            return true;
    }
    if (sawLetter)
        closeCommand();
    else
        points += numbers / 2;
    return points > kSanitizerMaxPathPoints;
}

}  // namespace

bool CheckPathLimits(const wxXmlNode* root, wxString& reason)
{
    std::vector<const wxXmlNode*> pending;
    if (root)
        pending.push_back(root);
    while (!pending.empty()) {
        const wxXmlNode* node = pending.back();
        pending.pop_back();
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString name = node->GetName().Lower();
        const char* attribute = name == "path" ? "d" : name == "polyline" || name == "polygon" ? "points" : nullptr;
        // The value is read where it is, not copied.
        for (const wxXmlAttribute* a = attribute ? node->GetAttributes() : nullptr; a; a = a->GetNext()) {
            if (a->GetName() == attribute && tooManyPoints(a->GetValue())) {
                reason = wxString::Format("The file has a shape of more than %zu points, more than an icon needs",
                                          kSanitizerMaxPathPoints);
                return false;
            }
        }
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            pending.push_back(child);
    }
    return true;
}
