/*
 * Checks a saved docking layout entry by entry, and gives the frame's first-run rectangle.
 * isUsableLayout cuts the text at unescaped bars, requires the leading version word, then sends
 * each entry to the dock size check or the pane check. The pane checks share one set of names,
 * whose size at the end tells whether the panes are complete. The first failed check refuses the
 * whole text; nothing is repaired.
 */
#include "MainWindowLayout.h"

#include "UtilsInterface.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

// The docking manager's state bit of a hidden pane (wxAuiPaneInfo::optionHidden).
constexpr long kPaneHiddenBit = 1L << 1;
// Dock directions as the docking manager numbers them: top 1, right 2, bottom 3, left 4,
// centre 5.
constexpr long kDockTop = 1;
constexpr long kDockBottom = 3;
constexpr long kDockCentre = 5;
// Layers, rows and positions of four panes stay small; anything larger is not a layout we wrote.
constexpr long kMaxPlace = 100;

// Splits at `separator` where it is not escaped with a backslash (names and captions escape
// "|" and ";" that way).
std::vector<wxString> splitUnescaped(const wxString& text, wxUniChar separator)
{
    std::vector<wxString> parts;
    wxString part;
    for (size_t i = 0; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        // The backslash stays in the part together with the character it protects, so "a\;b" cut
        // at ";" remains one part. A lone backslash at the very end is kept as an ordinary
        // character.
        if (c == '\\' && i + 1 < text.length()) {
            part += c;
            part += text[++i];
        } else if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part is added even when blank, so an empty text gives one empty part, which
    // isUsableLayout then refuses for not being the version word.
    parts.push_back(part);
    return parts;
}

bool readWhole(const wxString& text, long& value)
{
    return !text.empty() && text.ToCLong(&value);
}

bool within(long value, long low, long high)
{
    return value >= low && value <= high;
}

// "dock_size(direction,layer,row)=size"
bool isUsableDockSize(const wxString& entry, wxSize screen)
{
    const wxString inside = entry.AfterFirst('(').BeforeFirst(')');
    const wxString sizeText = entry.AfterFirst('=');
    const wxArrayString place = wxStringTokenize(inside, ",", wxTOKEN_RET_EMPTY_ALL);
    long direction = 0, layer = 0, row = 0, size = 0;
    if (place.size() != 3 || !readWhole(place[0], direction) || !readWhole(place[1], layer) ||
        !readWhole(place[2], row) || !readWhole(sizeText, size))
        return false;
    if (!within(direction, 0, kDockCentre) || !within(layer, 0, kMaxPlace) || !within(row, 0, kMaxPlace))
        return false;
    // Top and bottom docks take their size from the screen's height, the others from its width: on
    // 1920 by 1080, direction 1 allows up to 540 and direction 4 up to 960.
    const bool acrossHeight = direction == kDockTop || direction == kDockBottom;
    const long half = (acrossHeight ? screen.y : screen.x) / 2;
    return within(size, 0, half);
}

bool isUsablePane(const wxString& entry, wxSize screen, std::set<wxString>& seen)
{
    wxString name;
    for (const wxString& field : splitUnescaped(entry, ';')) {
        const wxString key = field.BeforeFirst('=');
        const wxString text = field.AfterFirst('=');
        if (key == "name") {
            name = text;
            continue;
        }
        if (key == "caption")
            continue;
        long value = 0;
        // Fields with any other key, known or not, must hold a whole number; one without "=" has
        // an empty text and fails here.
        if (!readWhole(text, value))
            return false;
        if (key == "state" && (value & kPaneHiddenBit) != 0)
            return false;
        if (key == "dir" && !within(value, 0, kDockCentre))
            return false;
        if ((key == "layer" || key == "row" || key == "pos") && !within(value, 0, kMaxPlace))
            return false;
        // The docking manager writes -1 for a size that is not set, so the range starts there.
        if ((key == "bestw" || key == "minw" || key == "maxw" || key == "floatw") && !within(value, -1, screen.x))
            return false;
        if ((key == "besth" || key == "minh" || key == "maxh" || key == "floath") && !within(value, -1, screen.y))
            return false;
        if (key == "floatx" && !within(value, -screen.x, screen.x))
            return false;
        if (key == "floaty" && !within(value, -screen.y, screen.y))
            return false;
    }
    const bool ours = std::find_if(kMainWindowPanes.begin(), kMainWindowPanes.end(),
                                   [&](const char* pane) { return name == pane; }) != kMainWindowPanes.end();
    // insert reports false for a name already in the set, which refuses a pane described twice.
    return ours && seen.insert(name).second;
}

}  // namespace

bool isUsableLayout(const wxString& perspective, wxSize screen)
{
    if (screen.x <= 0 || screen.y <= 0)
        return false;
    const std::vector<wxString> entries = splitUnescaped(perspective, '|');
    if (entries.empty() || entries.front() != "layout2")
        return false;
    std::set<wxString> seen;
    for (size_t i = 1; i < entries.size(); ++i) {
        const wxString& entry = entries[i];
        // The docking manager ends its entries with a bar, which leaves an empty part at the end.
        if (entry.empty())
            continue;
        const bool usable =
            entry.StartsWith("dock_size(") ? isUsableDockSize(entry, screen) : isUsablePane(entry, screen, seen);
        if (!usable)
            return false;
    }
    // The set holds only our own names, each once, so equal counts mean that no pane is missing.
    return seen.size() == kMainWindowPanes.size();
}

wxRect firstRunFrameRect(wxSize screen)
{
    return wxRect(ScreenScale(30), ScreenScale(20), screen.x - ScreenScale(60), screen.y - ScreenScale(80));
}
