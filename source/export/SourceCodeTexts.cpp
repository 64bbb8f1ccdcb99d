/*
 * Makes the source-code window's texts, all together or one at a time, through the same helpers,
 * so both ways agree. The document writes the SVG, XAML and minified SVG; the indented forms
 * derive from the first two and the generated texts from the minified one. Both entry points
 * return nothing unless sourceCodeHasTexts holds.
 */
#include "SourceCodeTexts.h"

#include "SourceCodeGenerators.h"
#include "SourceCodeName.h"
#include "SvgDocument.h"
#include "SvgTextUtils.h"

// Takes off one line feed at most: "a\n\n" becomes "a\n".
wxString withoutFinalLineFeed(wxString text)
{
    if (!text.empty() && text.Last() == '\n')
        text.RemoveLast();
    return text;
}

wxString indentedCode(const wxString& text, int indentStep)
{
    return text.empty() ? wxString() : IndentXmlString(text, indentStep);
}

namespace {

wxString svgText(const qbSvgDocument& document)
{
    return withoutFinalLineFeed(document.getSVG(nullptr, false));
}

wxString xamlText(const qbSvgDocument& document)
{
    return withoutFinalLineFeed(document.getXAML(nullptr, false));
}

wxString minifiedText(const qbSvgDocument& document)
{
    wxString text = document.getMinifiedSVG(nullptr);
    // The pairs must go first: removing "\n" alone would leave each "\r" behind. Breaks are not
    // replaced by a blank, so "a\nb" becomes "ab".
    text.Replace("\r\n", "");
    text.Replace("\n", "");
    return text;
}

// One of the four texts generated from the minified SVG.
wxString generatedText(SourceCodeText which, const wxString& minified, const wxString& name)
{
    switch (which) {
    case SourceCodeText::svgSymbol: return SvgToSymbol(minified, name);
    case SourceCodeText::vueTs: return SvgToVueTS(minified, name);
    case SourceCodeText::reactTs: return SvgToReactTS(minified, name);
    // Stands for cpp, but any other value lands here too, so callers must handle the SVG and XAML
    // kinds before calling.
    default: return SvgToCpp(minified, name);
    }
}

}  // namespace

bool sourceCodeHasTexts(const qbSvgDocument& document)
{
    const wxlunasvg::Document* luna = document.getLunaDocument();
    return luna != nullptr && luna->documentElement();
}

const wxString& sourceCodeTextIn(const SourceCodeTexts& texts, SourceCodeText which)
{
    // Goes through the non-const overload to keep the switch in one place. That overload only
    // picks a member and writes nothing, and the result is const again.
    return sourceCodeTextIn(const_cast<SourceCodeTexts&>(texts), which);
}

wxString& sourceCodeTextIn(SourceCodeTexts& texts, SourceCodeText which)
{
    switch (which) {
    case SourceCodeText::svg: return texts.svg;
    case SourceCodeText::svgIndented: return texts.svgIndented;
    case SourceCodeText::minifiedSvg: return texts.minifiedSvg;
    case SourceCodeText::xaml: return texts.xaml;
    case SourceCodeText::xamlIndented: return texts.xamlIndented;
    case SourceCodeText::svgSymbol: return texts.svgSymbol;
    case SourceCodeText::vueTs: return texts.vueTs;
    case SourceCodeText::reactTs: return texts.reactTs;
    default: return texts.cpp;
    }
}

std::optional<SourceCodeTexts> sourceCodeTextsOf(const qbSvgDocument& document, int indentStep)
{
    if (!sourceCodeHasTexts(document))
        return std::nullopt;
    const wxString name = sourceCodeComponentName(document);
    SourceCodeTexts texts;
    // The order matters: each indented form reads the plain text stored just before it, and the
    // loop below reads minifiedSvg.
    texts.svg = svgText(document);
    texts.svgIndented = indentedCode(texts.svg, indentStep);
    texts.minifiedSvg = minifiedText(document);
    texts.xaml = xamlText(document);
    texts.xamlIndented = indentedCode(texts.xaml, indentStep);
    // A new generated kind must be listed here as well as in generatedText and sourceCodeTextIn,
    // or its member stays empty.
    for (const SourceCodeText generated :
         {SourceCodeText::svgSymbol, SourceCodeText::vueTs, SourceCodeText::reactTs, SourceCodeText::cpp})
        sourceCodeTextIn(texts, generated) = generatedText(generated, texts.minifiedSvg, name);
    return texts;
}

std::optional<wxString> sourceCodeTextOf(const qbSvgDocument& document, SourceCodeText which, int indentStep)
{
    if (!sourceCodeHasTexts(document))
        return std::nullopt;
    switch (which) {
    case SourceCodeText::svg: return svgText(document);
    case SourceCodeText::svgIndented: return indentedCode(svgText(document), indentStep);
    case SourceCodeText::minifiedSvg: return minifiedText(document);
    case SourceCodeText::xaml: return xamlText(document);
    case SourceCodeText::xamlIndented: return indentedCode(xamlText(document), indentStep);
    // The four generated kinds. The minified SVG is made anew on each call, so fetching several of
    // them this way repeats that work, while sourceCodeTextsOf makes it once.
    default: return generatedText(which, minifiedText(document), sourceCodeComponentName(document));
    }
}
