/*
 * Ties each page and indentation choice to one stored text and makes that text again only when it
 * is stale. sourceCodePageSource is the single mapping behind the stale check, the update and the
 * lookup, so all three work on the same entry. After markStale, update has to run for a page
 * before its text reflects the document again.
 */
#include "SourceCodePages.h"

#include "ScreenPlacement.h"

#include "Globals.h"

#include <wx/intl.h>

#include <algorithm>

wxString sourceCodePageCaption(int page)
{
    switch (page) {
    case kPageSvg: return "SVG  ";
    case kPageMinifiedSvg: return _("Minified SVG") + "  ";
    case kPageXaml: return "XAML  ";
    case kPageSvgSymbol: return _("SVG Symbol") + "  ";
    case kPageVueTs: return "VueTS  ";
    case kPageReactTs: return "ReactTS  ";
    case kPageCpp: return "C++  ";
    default: return wxString();
    }
}

bool sourceCodePageIndents(int page)
{
    // Must agree with sourceCodePageSource: these are the pages that have two variants there.
    return page == kPageSvg || page == kPageXaml;
}

std::optional<SourceCodeText> sourceCodePageSource(int page, bool indent)
{
    switch (page) {
    case kPageSvg: return indent ? SourceCodeText::svgIndented : SourceCodeText::svg;
    case kPageMinifiedSvg: return SourceCodeText::minifiedSvg;
    case kPageXaml: return indent ? SourceCodeText::xamlIndented : SourceCodeText::xaml;
    case kPageSvgSymbol: return SourceCodeText::svgSymbol;
    case kPageVueTs: return SourceCodeText::vueTs;
    case kPageReactTs: return SourceCodeText::reactTs;
    case kPageCpp: return SourceCodeText::cpp;
    default: return std::nullopt;
    }
}

const wxString& sourceCodePageText(const SourceCodeTexts& texts, int page, bool indent)
{
    // Static, because the function returns a reference that has to outlive the call.
    static const wxString kNone;
    const std::optional<SourceCodeText> source = sourceCodePageSource(page, indent);
    return source ? sourceCodeTextIn(texts, *source) : kNone;
}

wxString sourceCodeByteCount(const wxString& shown)
{
    // Counts encoded bytes rather than characters, so a single "é" adds 2.
    return sourceCodeByteCountOf(shown.utf8_str().length());
}

wxString sourceCodeByteCountOf(size_t utf8Size)
{
    return wxString::Format("%zu bytes", utf8Size);
}

bool sourceCodeRefreshes(const qbSvgDocument* document)
{
    return document != nullptr && sourceCodeHasTexts(*document);
}

size_t longestLineLength(std::string_view text)
{
    size_t longest = 0;
    while (true) {
        const size_t end = text.find('\n');
        // The last line has no line end, so what remains is measured whole; an empty text gives 0.
        longest = std::max(longest, end == std::string_view::npos ? text.size() : end);
        if (end == std::string_view::npos)
            return longest;
        text.remove_prefix(end + 1);
    }
}

SourceCodeRefill sourceCodeRefillAfterChange(std::string_view shown)
{
    // The limit is inclusive: a longest line of 16384 bytes waits, one of 16383 does not.
    return longestLineLength(shown) >= kSourceCodeLongLine ? SourceCodeRefill::afterPause : SourceCodeRefill::now;
}

bool SourceCodePageTexts::isStale(int page, bool indent) const
{
    const std::optional<SourceCodeText> source = sourceCodePageSource(page, indent);
    return source && m_stale[size_t(*source)];
}

void SourceCodePageTexts::update(const qbSvgDocument* document, int page, bool indent)
{
    const std::optional<SourceCodeText> source = sourceCodePageSource(page, indent);
    // The indented and plain variants have separate flags, so switching the indentation makes a
    // text only if that variant is still stale.
    if (!source || !m_stale[size_t(*source)])
        return;
    std::optional<wxString> made;
    if (document != nullptr)
        made = sourceCodeTextOf(*document, *source, gSvgCodeIndentSpaces);
    sourceCodeTextIn(m_texts, *source) = made ? std::move(*made) : wxString();
    // Moving the string out leaves the optional engaged, so this test still tells whether a text
    // was made.
    m_stale[size_t(*source)] = !made;
}

wxRect sourceCodeWindowRect(const wxRect& workArea, const wxSize& window, const std::optional<wxRect>& remembered)
{
    // In a 1920x1080 work area at the origin, an 800x600 window starts at (1119, 479), and its
    // last pixel column is 1918, one before the edge.
    const wxPoint corner(workArea.x + workArea.width - window.x - 1, workArea.y + workArea.height - window.y - 1);
    return fitIntoWorkArea(remembered ? *remembered : wxRect(corner, window), workArea);
}
