// Each of the doors into the open document with text in hand. The build compiles this file as
// it stands, with what came through the sanitiser; the test `import_door_refuses_plain_text`
// compiles it once per door with PLAIN_TEXT_AT naming that door, which then gets plain text,
// and expects the compiler to refuse it for want of the sanitiser's type.
#include "CommandsInsertSvgFile.h"
#include "CommandsPaste.h"
#include "DocumentOpening.h"
#include "EditorHost.h"
#include "SvgDocument.h"
#include "SvgSanitizer.h"
#include "UndoManager.h"

#ifndef PLAIN_TEXT_AT
#define PLAIN_TEXT_AT 0
#endif

void atEveryDoor(qbSvgDocument& document, EditorHost& host, UndoManager& history)
{
    const wxString plain = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>";
    const SanitizeResult clean = SanitizeSVGData(plain);
    (void)plain;
    wxlunasvg::Document& tree = *document.getLunaDocument();
#if PLAIN_TEXT_AT == 1
    document.LoadFromData(plain, wxString());
#else
    document.LoadFromData(clean.svg(), wxString());
#endif
#if PLAIN_TEXT_AT == 2
    PasteCommand paste(tree, plain, wxlunasvg::Element());
#else
    PasteCommand paste(tree, clean.svg(), wxlunasvg::Element());
#endif
#if PLAIN_TEXT_AT == 3
    InsertSvgFileCommand insert(tree, plain, "placed", false);
#else
    InsertSvgFileCommand insert(tree, clean.svg(), "placed", false);
#endif
#if PLAIN_TEXT_AT == 4
    host.canvasLoadSvg(plain, wxString());
#else
    host.canvasLoadSvg(clean.svg(), wxString());
#endif
#if PLAIN_TEXT_AT == 5
    (void)openSvgText(plain, wxString(), history);
#else
    (void)openSvgText(clean, wxString(), history);
#endif
}
