/*
 * Builds the colour menu's generated lines as plain data and translates between item ids and list
 * positions. Recent and icon colours go through appendColorList into one block, which
 * colorMenuListLines then frames with separators; palettes get their own entries, with ids
 * computed by paletteEntryId and read back by paletteEntryFromId. An id carries only a position,
 * so whoever resolves a pick must count in the same list, in the same order, as when the menu was
 * built. Names from palettes pass through menuLabelFromName before they become labels.
 */
#include "ControlBarColorMenuItems.h"

#include "GradientData.h"
#include "Utils.h"
#include "UtilsPalettes.h"

#include <wx/intl.h>

#include <algorithm>
#include <iterator>

// 20 palettes of 100 entries make the 2000 ids from 8000 to 9999. kListedPalettes comes from an
// integer division, so a range that is not a multiple of 100 would leave ids over and fail here.
static_assert(kListedPalettes * kListedPaletteEntries == size_t(kPaletteEntryLastId - kPaletteEntryFirstId + 1),
              "the palette entries fill their id range exactly");
static_assert(kListedRecentColors <= size_t(kRecentColorLastId - kRecentColorFirstId + 1),
              "the listed recent colours fit their id range");

namespace {

ColorMenuEntry item(int id, const wxString& label, const wxColour& colour)
{
    ColorMenuEntry entry;
    entry.id = id;
    entry.label = label;
    entry.colour = colour;
    return entry;
}

ColorMenuEntry separator()
{
    ColorMenuEntry entry;
    entry.separator = true;
    return entry;
}

// Characters that must not reach a label: C0 and C1 controls, DEL, and the Unicode line and
// paragraph separators.
bool isControlCharacter(wxUniChar ch)
{
    const wxUint32 code = ch.GetValue();
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

// Appends the first `limit` colours of `colours` with ids from `firstId`, then a separator
// when there was at least one.
void appendColorList(std::vector<ColorMenuEntry>& block, const std::vector<wxColour>& colours, size_t limit,
                     int firstId, wxString (*label)(const wxColour&))
{
    // The limit keeps the ids inside their range: of 60 icon colours 50 are listed, and the last
    // gets 10022 + 49 = 10071.
    const size_t count = std::min(colours.size(), limit);
    for (size_t i = 0; i < count; ++i)
        block.push_back(item(firstId + int(i), label(colours[i]), colours[i]));
    if (count > 0)
        block.push_back(separator());
}

}  // namespace

int indexInIdRange(int id, int first, int last)
{
    return id >= first && id <= last ? id - first : -1;
}

int paletteEntryId(size_t palette, size_t entry)
{
    // Both bounds are needed: entry 100 of palette 0 would otherwise get 8100, the id of palette
    // 1's first entry.
    if (palette >= kListedPalettes || entry >= kListedPaletteEntries)
        return -1;
    return kPaletteEntryFirstId + int(palette * kListedPaletteEntries + entry);
}

bool paletteEntryFromId(int id, size_t& palette, size_t& entry)
{
    const int index = indexInIdRange(id, kPaletteEntryFirstId, kPaletteEntryLastId);
    if (index < 0)
        return false;
    // Undoes paletteEntryId: 8205 has index 205, which is palette 2, entry 5. For an id outside
    // the range both outputs stay as they were.
    palette = size_t(index) / kListedPaletteEntries;
    entry = size_t(index) % kListedPaletteEntries;
    return true;
}

std::vector<ColorMenuEntry> colorMenuDynamicBlock(const std::vector<wxColour>& recentColors,
                                                  const std::vector<wxColour>& iconColors)
{
    std::vector<ColorMenuEntry> block;
    appendColorList(block, recentColors, kListedRecentColors, kRecentColorFirstId, recentColorLabel);
    std::vector<wxColour> plainColors;
    // Filtering comes before the limit, so skipped paints take no place among the fifty. Ids
    // therefore count in the filtered list: with a gradient marker first and red second, red gets
    // 10022, not 10023.
    std::copy_if(iconColors.begin(), iconColors.end(), std::back_inserter(plainColors),
                 [](const wxColour& colour) { return colour.IsOk() && !isGradientColorMarker(colour); });
    appendColorList(block, plainColors, kListedIconColors, kIconColorFirstId, iconColorLabel);
    return block;
}

std::vector<ColorMenuEntry> colorMenuListLines(const std::vector<ColorMenuEntry>& block, bool palettesFollow)
{
    std::vector<ColorMenuEntry> lines{separator()};
    lines.insert(lines.end(), block.begin(), block.end());
    // A block that ends in its own separator loses just that one; an empty block loses the leading
    // separator too, leaving no lines.
    while (!palettesFollow && !lines.empty() && lines.back().separator)
        lines.pop_back();
    return lines;
}

bool swatchNeedsFrame(const wxColour& colour, bool darkMenu)
{
    if (!colour.IsOk() || colour.Alpha() == 0)
        return false;
    const int channels[] = {colour.Red(), colour.Green(), colour.Blue()};
    // As close to the dark menu's #333333 as near-white is to the light menu's white.
    constexpr int kLight = 235;
    constexpr int kDark = 80;
    // All three channels must be near the menu's shade: (0, 0, 255) stands out through its blue
    // and gets no frame, while (60, 60, 80) gets one.
    if (darkMenu)
        return std::all_of(std::begin(channels), std::end(channels), [](int c) { return c <= kDark; });
    return std::all_of(std::begin(channels), std::end(channels), [](int c) { return c >= kLight; });
}

std::vector<ColorMenuEntry> paletteMenuEntries(const qbAcoPalette& palette, size_t index)
{
    std::vector<ColorMenuEntry> entries;
    if (index >= kListedPalettes)
        return entries;
    // Colours and names are separate lists, so the shorter one bounds the loop and neither is read
    // past its end.
    const size_t count = std::min({palette.colours.size(), palette.names.size(), kListedPaletteEntries});
    for (size_t j = 0; j < count; ++j) {
        // A break still advances j, so ids follow the position in the palette: for "Red", "",
        // "Blue" in palette 0 the items get 8000 and 8002.
        if (palette.names[j].empty()) {
            entries.push_back(separator());
            continue;
        }
        wxString label = menuLabelFromName(palette.names[j]);
        // A name of control characters only: the toolkit takes no item without a label.
        if (label.empty())
            label = htmlColorText(palette.colours[j]);
        entries.push_back(item(paletteEntryId(index, j), label, palette.colours[j]));
    }
    return entries;
}

wxString paletteMenuLabel(const qbAcoPalette& palette, size_t index)
{
    const wxString label = menuLabelFromName(palette.name);
    if (!label.empty())
        return label;
    // Numbers shown to the user start at 1, so index 0 reads "Palette 1".
    return wxString::Format("%s %zu", _("Palette"), index + 1);
}

wxString htmlColorText(const wxColour& colour)
{
    if (!colour.IsOk())
        return wxString();
    // The toolkit writes "#RRGGBBAA" for a colour that is not opaque, which the HTML colour
    // dialog would refuse as its own starting text.
    return wxColour(colour.Red(), colour.Green(), colour.Blue()).GetAsString(wxC2S_HTML_SYNTAX);
}

wxString recentColorLabel(const wxColour& colour)
{
    return _("Recent:") + " " + htmlColorText(colour);
}

wxString iconColorLabel(const wxColour& colour)
{
    return _("Icon:") + " " + htmlColorText(colour);
}

wxString recentGradientLabel(const GradientData& gradient)
{
    wxString label = _("Recent:") + " ";
    // With fewer than two stops there is no pair of ends to name, and front and back of an empty
    // list must not be read.
    if (gradient.stops.size() >= 2)
        label += htmlColorText(gradient.stops.front().color) + " - " + htmlColorText(gradient.stops.back().color);
    return label;
}

wxString menuLabelFromName(const wxString& name)
{
    wxString kept;
    size_t length = 0;
    bool cut = false;
    for (wxUniChar ch : name) {
        if (isControlCharacter(ch))
            continue;
        // Tested only when another character would be kept, so a name of exactly 48 gets no
        // ellipsis and the 49th triggers the cut. Dropped control characters do not count, even
        // after the 48th.
        if (length == kMaxMenuNameLength) {
            cut = true;
            break;
        }
        kept += ch;
        ++length;
    }
    // Trimmed before the ellipsis is added, so that no space is left in front of it; a short name
    // of spaces becomes empty, and the callers then use their fallback label.
    kept.Trim(true).Trim(false);
    if (cut)
        kept += wxString::FromUTF8("\xE2\x80\xA6");
    // Doubling comes last, so "&" counts as one character towards the limit and the cut cannot
    // split a pair: "A&B" becomes "A&&B".
    kept.Replace("&", "&&");
    return kept;
}
