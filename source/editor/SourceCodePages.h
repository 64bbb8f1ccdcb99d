#pragma once
// What the source-code window shows, decided without a window: its seven pages (captions,
// which text each shows, which follow "Indent Code"), the byte count under them, what a
// refresh takes from the document, which texts a change made stale, when the page shown is
// refilled after a change, and where the window opens.
#include "SourceCodeTexts.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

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
// Which text the page shows with "Indent Code" ticked or not; nothing for a page that does not
// exist.
std::optional<SourceCodeText> sourceCodePageSource(int page, bool indent);
// The text the page shows with "Indent Code" ticked or not; the empty text for a page that
// does not exist.
const wxString& sourceCodePageText(const SourceCodeTexts& texts, int page, bool indent);
// "N bytes": the size of the shown text in UTF-8, untranslated, also for 1.
wxString sourceCodeByteCount(const wxString& shown);
// The same for a text of `utf8Size` bytes in UTF-8.
wxString sourceCodeByteCountOf(size_t utf8Size);

// Whether a refresh takes anything from `document` into an open window: not while no document
// is loaded or there is none (the window keeps what it shows); otherwise every text becomes
// stale and the page shown is made again.
bool sourceCodeRefreshes(const qbSvgDocument* document);

// When the page shown takes in a change to the document. The text control lays a changed line
// out again whole, measuring every character of it (about 0.7 ms per KB): on a page whose code
// is one long line (the minified SVG, the symbol, the components and the C++ sample of a large
// document) that costs far more than making the text. Such a page is refilled once commands
// pause, so that a burst of commands lays the line out once and a command itself adds almost
// nothing; a page of short lines is refilled at once. Choosing a page, "Indent Code" and Copy
// always refill the page shown first, so the user never reads or copies an older state after
// the pause.
enum class SourceCodeRefill {
    now,
    afterPause
};
// Lines of this many bytes or more make the page wait for the pause.
constexpr size_t kSourceCodeLongLine = 16 * 1024;
// The pause in commands after which a waiting page is refilled: longer than the gap between
// the commands of a held key or of quick clicks, short enough to read as prompt.
constexpr int kSourceCodeRefillPauseMs = 250;
// The length in bytes of the longest line of `text` (lines end at '\n').
size_t longestLineLength(std::string_view text);
// How a change reaches the page that now shows `shown` (UTF-8): after the pause when a line of
// it is long, otherwise at once. The text shown stands in for the new one, which is not made
// yet: a command seldom turns a page of short lines into one long line or back.
SourceCodeRefill sourceCodeRefillAfterChange(std::string_view shown);

// The texts of an open window as far as they have been made. Every change to the document
// makes all of them stale, and a text is made again only when its page is shown (with the
// indentation then chosen), so a change costs one page rather than all nine texts.
class SourceCodePageTexts {
public:
    // The document changed: every text must be made again before it is shown.
    void markStale() { m_stale.fill(true); }
    bool isStale(int page, bool indent) const;
    // Makes the text the page shows from `document` (with the configured indentation step)
    // when that text is stale. A document that gives no texts (none, or none loaded) cannot
    // make it: the text is emptied rather than show an older state of the document, and stays
    // stale. A page that does not exist changes nothing.
    void update(const qbSvgDocument* document, int page, bool indent);
    // The text the page shows, as last made.
    const wxString& text(int page, bool indent) const { return sourceCodePageText(m_texts, page, indent); }
    const SourceCodeTexts& texts() const { return m_texts; }

private:
    SourceCodeTexts m_texts;
    std::array<bool, kSourceCodeTextCount> m_stale{{true, true, true, true, true, true, true, true, true}};
};

// Where the window opens, and how large, frame included: where and as large as it was when last
// closed (`remembered`, its frame's rectangle then); before that, `window` (its outer size)
// with its lower right corner one pixel inside the lower right corner of the work area. Either
// way the rectangle is then fitted into the work area: a screen smaller than the window, or
// smaller than the one it was closed on, still shows it whole.
wxRect sourceCodeWindowRect(const wxRect& workArea, const wxSize& window, const std::optional<wxRect>& remembered);
