/*
 * Builds the clipboard text in stages, each working on the string the previous one returned.
 * clipboardSvgText asks the document for the text of the ordinals, passes it through a parsed
 * scratch copy when a gradient name occurs in it, and ends by squeezing or indenting it. A failure
 * in the scratch copy ends the work and goes back to the caller. The open document is only read.
 */
#include "ClipboardSvgText.h"

#include "Globals.h"
#include "GradientDefinitions.h"
#include "SvgDocument.h"
#include "SvgTextUtils.h"

#include "document.h"

#include <wx/intl.h>

#include <memory>
#include <string>

namespace {

// The clean-up writes its numbers with exactly this many decimals, whatever the options say.
constexpr int kCleanupDecimals = 2;
// Shorter text is not worth handing to the XML reader for indentation.
constexpr size_t kShortestIndentedText = 11;

bool isDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

Result<wxString> svgTextWithUsedGradientsOnly(const wxString& text)
{
    // UTF-8 whatever the C library's locale: an id such as "café" must survive the round trip.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::unique_ptr<wxlunasvg::Document> scratch =
        wxlunasvg::Document::loadFromData(std::string(utf8.data(), utf8.length()));
    if (!scratch)
        return fail(_("The selected elements could not be read back as SVG."));
    purgeUnreferencedGradients(*scratch, extractGradientStrings(*scratch), wxString());
    const std::string written = scratch->toSVG(nullptr, false, kCleanupDecimals);
    return wxString::FromUTF8(written.data(), written.size());
}

ClipboardTextForm ClipboardTextForm::fromOptions(bool minified)
{
    ClipboardTextForm form;
    form.minified = minified;
    form.indent = gSvgCodeIndent;
    form.indentSpaces = gSvgCodeIndentSpaces;
    return form;
}

wxString removeWholeFractions(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i) {
        // A digit must stand before the point, so ".00" on its own stays instead of leaving an
        // empty number. "M10.00 5.50" becomes "M10 5.50", and "2.005" stays because a digit
        // follows the zeros.
        const bool wholeFraction = text[i] == '.' && i > 0 && isDigit(text[i - 1]) && i + 2 < length &&
                                   text[i + 1] == '0' && text[i + 2] == '0' &&
                                   (i + 3 == length || !isDigit(text[i + 3]));
        if (wholeFraction) {
            // Skips the two zeros; the loop's own step skips the point.
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

Result<wxString> clipboardSvgText(const qbSvgDocument& document, const std::vector<unsigned int>& ordinals,
                                  ClipboardTextForm form)
{
    if (!document.isLoaded())
        return fail(_("No document is open."));
    wxString text = form.minified ? document.getMinifiedSVG(&ordinals) : document.getSVG(&ordinals, true);
    // A plain text search: a match anywhere, even outside a tag, sends the text through the round
    // trip.
    if (text.Contains("linearGradient") || text.Contains("radialGradient")) {
        Result<wxString> cleaned = svgTextWithUsedGradientsOnly(text);
        if (!cleaned)
            return cleaned.failure();
        text = std::move(cleaned).value();
    }
    if (form.minified) {
        // The pairs go first, since removing "\n" alone would leave each "\r" behind.
        text.Replace("\r\n", "");
        text.Replace("\n", "");
        // Runs last so that it also shortens the decimals written by the gradient clean-up.
        return removeWholeFractions(text);
    }
    if (form.indent && text.length() >= kShortestIndentedText)
        text = IndentXmlString(text, form.indentSpaces);
    return text;
}
