#pragma once
// The nine texts of the source-code window, made from the open document in one go or one at a
// time: the SVG and XAML texts as written and indented, the minified SVG and the four generated
// texts.
#include <wx/string.h>

#include <optional>

class qbSvgDocument;

struct SourceCodeTexts {
    wxString svg;           // the writer's text, without the creator comment and final line feed
    wxString svgIndented;   // svg re-indented; empty when svg is empty
    wxString minifiedSvg;   // one line
    wxString xaml;          // as svg, for the XAML writer
    wxString xamlIndented;  // xaml re-indented; empty when xaml is empty
    wxString svgSymbol;
    wxString vueTs;
    wxString reactTs;
    wxString cpp;
};

// One of the texts, named after its member.
enum class SourceCodeText {
    svg,
    svgIndented,
    minifiedSvg,
    xaml,
    xamlIndented,
    svgSymbol,
    vueTs,
    reactTs,
    cpp
};
constexpr int kSourceCodeTextCount = 9;

// The member of `texts` that holds `which`.
const wxString& sourceCodeTextIn(const SourceCodeTexts& texts, SourceCodeText which);
wxString& sourceCodeTextIn(SourceCodeTexts& texts, SourceCodeText which);

// Whether `document` gives texts: it is loaded and has a root element.
bool sourceCodeHasTexts(const qbSvgDocument& document);

// The texts of `document` with `indentStep` blanks per level in the indented forms; nothing
// when no document is loaded or it has no root element (an open window then keeps what it
// showed).
std::optional<SourceCodeTexts> sourceCodeTextsOf(const qbSvgDocument& document, int indentStep);
// Only the text `which` of `document`, the same as sourceCodeTextsOf gives for it, made without
// the others (a generated text still needs the minified SVG); nothing as for sourceCodeTextsOf.
std::optional<wxString> sourceCodeTextOf(const qbSvgDocument& document, SourceCodeText which, int indentStep);

// The text with its one final line feed removed, when it ends in one.
wxString withoutFinalLineFeed(wxString text);
// The indented form of writer text: empty for the empty text.
wxString indentedCode(const wxString& text, int indentStep);
