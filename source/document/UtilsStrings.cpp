#include "UtilsStrings.h"

namespace {

// Splits at the last `separator`; without one, `after` gets the whole text and `before` stays.
void splitAtLast(const wxString& text, wxUniChar separator, wxString& before, wxString& after) {
    const size_t at = text.rfind(separator);
    if (at == wxString::npos) {
        after = text;
        return;
    }
    before = text.substr(0, at);
    after = text.substr(at + 1);
}

}  // namespace

void SplitString(const wxString& text, wxUniChar separator, wxString& left, wxString& right) {
    const size_t at = text.find(separator);
    if (at == wxString::npos) {
        left = text;
        right.clear();
        return;
    }
    left = text.substr(0, at);
    right = text.substr(at + 1);
}

std::vector<wxString> QbSplitString(const wxString& text, wxUniChar separator) {
    std::vector<wxString> pieces;
    size_t start = 0;
    while (start < text.length()) {
        const size_t at = text.find(separator, start);
        if (at == wxString::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return pieces;
}

wxString GetStringAtColumn(const wxString& text, int column, wxUniChar separator) {
    if (column < 0)
        return wxString();
    const std::vector<wxString> fields = QbSplitString(text, separator);
    if (static_cast<size_t>(column) >= fields.size())
        return wxString();
    return fields[static_cast<size_t>(column)];
}

void QbSplitPathName(const wxString& path, wxString& folder, wxString& name) {
    splitAtLast(path, '/', folder, name);
}

wxString QbGetDir(const wxString& path) {
    wxString folder;
    wxString name;
    QbSplitPathName(path, folder, name);
    return folder;
}

wxString QbRedirectRelativePathname(const wxString& path, const wxString& oldBase, const wxString& newBase) {
    if (oldBase.length() >= path.length())
        return newBase;
    return newBase + path.substr(oldBase.length());
}

void QbSplitLabelLink(const wxString& text, wxString& label, wxString& link) {
    splitAtLast(text, '|', label, link);
}

bool containsSVGTags(const wxString& text) {
    const wxString lower = text.Lower();
    return lower.find("<svg") != wxString::npos && lower.find("</svg>") != wxString::npos;
}
