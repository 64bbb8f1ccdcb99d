#include "SourceCodePages.h"

#include "Globals.h"

#include <wx/intl.h>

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
    return page == kPageSvg || page == kPageXaml;
}

const wxString& sourceCodePageText(const SourceCodeTexts& texts, int page, bool indent)
{
    static const wxString kNone;
    switch (page) {
    case kPageSvg: return indent ? texts.svgIndented : texts.svg;
    case kPageMinifiedSvg: return texts.minifiedSvg;
    case kPageXaml: return indent ? texts.xamlIndented : texts.xaml;
    case kPageSvgSymbol: return texts.svgSymbol;
    case kPageVueTs: return texts.vueTs;
    case kPageReactTs: return texts.reactTs;
    case kPageCpp: return texts.cpp;
    default: return kNone;
    }
}

wxString sourceCodeByteCount(const wxString& shown)
{
    return wxString::Format("%zu bytes", shown.utf8_str().length());
}

std::optional<SourceCodeTexts> sourceCodeRefresh(const qbSvgDocument* document)
{
    if (document == nullptr)
        return std::nullopt;
    return sourceCodeTextsOf(*document, gSvgCodeIndentSpaces);
}

wxPoint sourceCodeWindowPosition(const wxRect& workArea, const wxSize& window, const wxPoint& remembered)
{
    if (remembered != kNoRememberedPosition)
        return remembered;
    return wxPoint(workArea.x + workArea.width - window.x - 1, workArea.y + workArea.height - window.y - 1);
}
