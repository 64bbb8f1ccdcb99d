#pragma once
// What the style bar's colour menu holds, decided without a window: the item ids and what
// each id stands for, the labels of the generated items and the items of its lists (recent
// colours, the icon's colours, recent gradients, palette entries). The window side only turns
// these entries into menu items.
//
// Every list has its own id range, and a list longer than its range is cut to it: an id past
// the end of one range would belong to the next range (or to a fixed item), and a pick would
// then do something else than what the user clicked.
#include <wx/colour.h>
#include <wx/string.h>

#include <cstddef>
#include <vector>

class GradientData;
class qbAcoPalette;

// The fixed items.
constexpr int kChooseColorMenuId = 10000;   // "&Choose Color..."
constexpr int kSetGradientMenuId = 10001;   // "Set &Gradient..." (gradient submenu)
constexpr int kSetHtmlColorMenuId = 10002;  // "Set &HTML Color..."
constexpr int kNoneColorMenuId = 10003;     // "&None"
constexpr int kCurrentColorMenuId = 10004;  // "current&Color"
constexpr int kBlackColorMenuId = 10005;    // "&Black"
constexpr int kWhiteColorMenuId = 10006;    // "&White"

// The ranges of the generated items, first and last id.
constexpr int kRecentColorFirstId = 10007;
constexpr int kRecentColorLastId = 10021;
constexpr int kIconColorFirstId = 10022;
constexpr int kIconColorLastId = 10071;
constexpr int kRecentGradientFirstId = 10072;
constexpr int kRecentGradientLastId = 10091;
constexpr int kPaletteEntryFirstId = 8000;
constexpr int kPaletteEntryLastId = 9999;

// How many of each list the menu shows at most. Recent colours: only the newest ten, though
// the range has room for fifteen.
constexpr size_t kListedRecentColors = 10;
constexpr size_t kListedIconColors = size_t(kIconColorLastId - kIconColorFirstId + 1);                 // 50
constexpr size_t kListedRecentGradients = size_t(kRecentGradientLastId - kRecentGradientFirstId + 1);  // 20
constexpr size_t kListedPaletteEntries = 100;  // breaks count: each uses up an id
constexpr size_t kListedPalettes =
    size_t(kPaletteEntryLastId - kPaletteEntryFirstId + 1) / kListedPaletteEntries;  // 20

// The position of `id` in the range first..last, or -1 when it lies outside.
int indexInIdRange(int id, int first, int last);
// The id of entry `entry` of palette `palette` (8000 + 100 * palette + entry); -1 beyond the
// listed palettes or entries.
int paletteEntryId(size_t palette, size_t entry);
// The palette and entry an id of the palette range stands for; false for any other id.
bool paletteEntryFromId(int id, size_t& palette, size_t& entry);

// One line of a generated list: an item with its id, label and swatch colour, or a separator.
struct ColorMenuEntry {
    bool separator = false;
    int id = 0;
    wxString label;
    wxColour colour;
};

// The part of the menu rebuilt at each opening: the newest ten recent colours, a separator
// when there was one, the icon's colours (at most fifty), a separator when there was one. The
// icon's list holds colours only: a gradient paint (the gradient marker) or an unreadable
// colour has no colour value to pick, so it is not listed.
std::vector<ColorMenuEntry> colorMenuDynamicBlock(const std::vector<wxColour>& recentColors,
                                                  const std::vector<wxColour>& iconColors);
// The lines the menu shows below the gradient submenu and above the palette submenus: a
// separator, then `block`. A menu never ends on a separator: without palettes after them, the
// trailing separators are left out (all of them, the first one too when the block is empty).
std::vector<ColorMenuEntry> colorMenuListLines(const std::vector<ColorMenuEntry>& block, bool palettesFollow);
// The items of palette number `index`: one item per named entry (its name as label), a
// separator for each unnamed one (a row break); the first hundred entries. None beyond the
// listed palettes.
std::vector<ColorMenuEntry> paletteMenuEntries(const qbAcoPalette& palette, size_t index);
// The label of palette number `index`'s submenu: its name made fit for a menu, or "Palette"
// and its number when nothing of the name is left.
wxString paletteMenuLabel(const qbAcoPalette& palette, size_t index);

// "#RRGGBB" with upper-case digits, alpha left out; empty for an invalid colour.
wxString htmlColorText(const wxColour& colour);
// Whether a swatch of `colour` needs a frame to be seen on the menu: on the light interface's
// menu white and the colours close to it, on the dark interface's menu (#333333) black and the
// dark colours close to the menu's own. Markers and transparent colours draw no swatch to frame.
bool swatchNeedsFrame(const wxColour& colour, bool darkMenu);
// "Recent: #12AB34", "Icon: #12AB34".
wxString recentColorLabel(const wxColour& colour);
wxString iconColorLabel(const wxColour& colour);
// "Recent: #000000 - #FFFFFF" (first and last stop); "Recent: " with fewer than two stops.
wxString recentGradientLabel(const GradientData& gradient);

// A name from a user's file as a menu label: control characters (tabs and line breaks
// included: a tab starts accelerator text) dropped, cut to kMaxMenuNameLength characters with
// an ellipsis, and "&" doubled so that it shows instead of marking a mnemonic. May be empty.
constexpr size_t kMaxMenuNameLength = 48;
wxString menuLabelFromName(const wxString& name);
