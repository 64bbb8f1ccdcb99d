#pragma once
// What the source-code window shows, decided without a window: its seven pages (captions,
// which text each shows, which follow "Indent Code"), the byte count under them, what a
// refresh takes from the document, and where the window opens.
#include "SourceCodeTexts.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <optional>

class qbSvgDocument;

enum SourceCodePage : int {
    kPageSvg,
    kPageMinifiedSvg,
    kPageXaml,
    kPageSvgSymbol,
    kPageVueTs,
    kPageReactTs,
    kPageCpp,
    kSourceCodePageCount
};

// The page's tab caption, two blanks at its end; only "Minified SVG" and "SVG Symbol" are
// translated. Empty for a page that does not exist.
wxString sourceCodePageCaption(int page);
// Whether "Indent Code" changes what the page shows (the SVG and XAML pages).
bool sourceCodePageIndents(int page);
// The text the page shows with "Indent Code" ticked or not; the empty text for a page that
// does not exist.
const wxString& sourceCodePageText(const SourceCodeTexts& texts, int page, bool indent);
// "N bytes": the size of the shown text in UTF-8, untranslated, also for 1.
wxString sourceCodeByteCount(const wxString& shown);

// What a refresh puts into an open window: the texts of the document with the configured
// indentation step, or nothing (the window keeps what it shows) while no document is loaded
// or there is none.
std::optional<SourceCodeTexts> sourceCodeRefresh(const qbSvgDocument* document);

// Where the window opens: at `remembered` once a window has been closed; before that, with
// its lower right corner one pixel inside the lower right corner of the work area.
inline const wxPoint kNoRememberedPosition{-1, -1};
wxPoint sourceCodeWindowPosition(const wxRect& workArea, const wxSize& window, const wxPoint& remembered);
