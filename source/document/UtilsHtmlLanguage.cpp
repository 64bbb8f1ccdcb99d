/*
 * Walks the page once from left to right, copying the text between blocks and the content of the
 * blocks tagged with the wanted language. The position marks how far the page has been dealt with;
 * an incomplete block sets it back to its opening comment, so the final append keeps the rest
 * unchanged.
 */
#include "UtilsHtmlLanguage.h"

wxString qbSelectLanguageInHtml(const wxString& page, const wxString& language)
{
    static const wxString kOpening = "<!-- START:";
    static const wxString kCommentEnd = "-->";
    wxString result;
    size_t position = 0;
    while (position < page.length()) {
        const size_t opening = page.find(kOpening, position);
        if (opening == wxString::npos)
            break;
        result += page.substr(position, opening - position);
        const size_t tagStart = opening + kOpening.length();
        const size_t tagEnd = page.find(kCommentEnd, tagStart);
        if (tagEnd == wxString::npos) {
            position = opening;
            break;
        }
        const wxString tag = page.substr(tagStart, tagEnd - tagStart).Trim(true);
        const size_t contentStart = tagEnd + kCommentEnd.length();
        // The closing comment is matched literally, with one blank before "-->" however the
        // opening one was spaced.
        const wxString closing = "<!-- END:" + tag + " -->";
        const size_t closingAt = page.find(closing, contentStart);
        if (closingAt == wxString::npos) {
            position = opening;
            break;
        }
        if (tag == language)
            result += page.substr(contentStart, closingAt - contentStart);
        position = closingAt + closing.length();
    }
    if (position < page.length())
        result += page.substr(position);
    return result;
}
