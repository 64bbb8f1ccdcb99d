/*
 * Tries the sources in turn; an empty id or file name counts as missing, and without a loaded
 * document the id is skipped.
 */
#include "SourceCodeName.h"

#include "SvgDocument.h"

wxString sourceCodeComponentName(const qbSvgDocument& document)
{
    if (const wxlunasvg::Document* luna = document.getLunaDocument()) {
        const wxString id = wxString::FromUTF8(luna->documentElement().getAttribute("id"));
        if (!id.empty())
            return id;
    }
    if (!document.getFileName().empty())
        return document.getFileName();
    return "icon";
}
