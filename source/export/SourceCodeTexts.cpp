#include "SourceCodeTexts.h"

#include "SourceCodeGenerators.h"
#include "SourceCodeName.h"
#include "SvgDocument.h"
#include "SvgTextUtils.h"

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

std::optional<SourceCodeTexts> sourceCodeTextsOf(const qbSvgDocument& document, int indentStep)
{
    const wxlunasvg::Document* luna = document.getLunaDocument();
    if (luna == nullptr || !luna->documentElement())
        return std::nullopt;
    const wxString name = sourceCodeComponentName(document);
    SourceCodeTexts texts;
    texts.svg = withoutFinalLineFeed(document.getSVG(nullptr, false));
    texts.svgIndented = indentedCode(texts.svg, indentStep);
    texts.minifiedSvg = document.getMinifiedSVG(nullptr);
    texts.minifiedSvg.Replace("\r\n", "");
    texts.minifiedSvg.Replace("\n", "");
    texts.xaml = withoutFinalLineFeed(document.getXAML(nullptr, false));
    texts.xamlIndented = indentedCode(texts.xaml, indentStep);
    texts.svgSymbol = SvgToSymbol(texts.minifiedSvg, name);
    texts.vueTs = SvgToVueTS(texts.minifiedSvg, name);
    texts.reactTs = SvgToReactTS(texts.minifiedSvg, name);
    texts.cpp = SvgToCpp(texts.minifiedSvg, name);
    return texts;
}
