// The colour menu's window-free decisions: the id ranges and their caps, the lists rebuilt at
// each opening, palette entries with their breaks, the labels, names from users' files made fit
// for a menu, and what an entry typed into the HTML colour dialog gives.
#include <gtest/gtest.h>

#include "ControlBarColorMenuItems.h"
#include "ControlBarHtmlColor.h"
#include "Globals.h"
#include "GradientData.h"
#include "UtilsPalettes.h"

#include <string>
#include <vector>

namespace {

// The grey levels repeat after 256 entries, so lists up to that length hold distinct colours.
std::vector<wxColour> greys(size_t count)
{
    std::vector<wxColour> colours;
    for (size_t i = 0; i < count; ++i)
        colours.emplace_back(i % 256, i % 256, i % 256);
    return colours;
}

// Names and colours are filled to the same length because menu entries pair them by index. The
// names are not empty, since an empty one stands for a break.
qbAcoPalette paletteOf(size_t entries)
{
    qbAcoPalette palette("Greys");
    palette.colours = greys(entries);
    for (size_t j = 0; j < entries; ++j)
        palette.names.push_back(wxString::Format("Grey %zu", j));
    return palette;
}

// The ids of the items of `entries`, separators as 0.
std::vector<int> idsOf(const std::vector<ColorMenuEntry>& entries)
{
    std::vector<int> ids;
    for (const ColorMenuEntry& entry : entries)
        ids.push_back(entry.separator ? 0 : entry.id);
    return ids;
}

// Builds the expected ids of an unbroken run: idRun(10007, 10) ends at 10016.
std::vector<int> idRun(int first, int count)
{
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(first + i);
    return ids;
}

// Recent colours take ids from 10007 and stop after ten, at 10016; the icon's colours take ids
// from 10022 and stop after fifty, at 10071. A list that holds something is closed by a separator,
// and an empty one adds nothing, not even that.
TEST(ControlBarColorMenuItems, DynamicBlockListsTenRecentAndFiftyIconColoursWithinTheirRanges)
{
    struct Case {
        const char* name;
        size_t recent;
        size_t inUse;
        std::vector<int> expected;
    };
    std::vector<int> twelveRecent = idRun(10007, 10);
    twelveRecent.push_back(0);
    std::vector<int> sixtyInUse = idRun(10022, 50);
    sixtyInUse.push_back(0);
    std::vector<int> both = {10007, 10008, 0, 10022, 0};
    const Case cases[] = {
        {"nothing", 0, 0, {}},
        {"12 recent colours", 12, 0, twelveRecent},
        {"60 colours in use", 0, 60, sixtyInUse},
        {"two of each", 2, 1, both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ColorMenuEntry> block = colorMenuDynamicBlock(greys(c.recent), greys(c.inUse));
        EXPECT_EQ(idsOf(block), c.expected);
    }
    // Index 1 of this block is the separator between the two lists, so the icon's colour is at
    // index 2. The channels 1, 2 and 3 show that single digits are padded to two.
    const std::vector<ColorMenuEntry> block = colorMenuDynamicBlock({wxColour(0x12, 0xAB, 0x34)}, {wxColour(1, 2, 3)});
    EXPECT_EQ(block[0].label, "Recent: #12AB34");
    EXPECT_EQ(block[0].colour, wxColour(0x12, 0xAB, 0x34));
    EXPECT_EQ(block[2].label, "Icon: #010203");
}

TEST(ControlBarColorMenuItems, TheIconsListHoldsColoursOnlyAndTheMenuNeverEndsOnASeparator)
{
    // A gradient fill has no colour to pick: no item that would read "Icon:" alone.
    const std::vector<ColorMenuEntry> block =
        colorMenuDynamicBlock({}, {wxColour(1, 2, 3), gColorMarkerGradient, wxColour(), wxColour(4, 5, 6)});
    // Skipped colours use up no id: the fourth colour of the list gets 10023, right after the
    // first. This differs from palette breaks, which do take one.
    EXPECT_EQ(idsOf(block), (std::vector<int>{10022, 10023, 0}));
    EXPECT_EQ(block[1].label, "Icon: #040506");

    struct Case {
        const char* name;
        std::vector<ColorMenuEntry> block;
        bool palettesFollow;
        std::vector<int> expected;
    };
    // The lines open with a separator that sets them off from the items above. The block's own
    // closing separator stays when palettes follow and is dropped otherwise. With nothing listed,
    // one separator is enough before the palettes and none is needed without them.
    const Case cases[] = {
        {"empty lists, no palettes", {}, false, {}},
        {"empty lists, palettes", {}, true, {0}},
        {"colours, no palettes", block, false, {0, 10022, 10023}},
        {"colours, palettes", block, true, {0, 10022, 10023, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(idsOf(colorMenuListLines(c.block, c.palettesFollow)), c.expected);
    }
}

// One channel far from the background is enough to do without a frame: yellow matches white in red
// and green but not in blue, and #000080 is dark yet its blue stands out from #333333. Markers and
// invalid colours get no frame in either menu.
TEST(ControlBarColorMenuItems, SwatchesCloseToTheMenusBackgroundGetAFrame)
{
    // Light menu: white and near white; dark menu: black and the dark colours near #333333.
    const struct {
        wxColour colour;
        bool light, dark;
    } cases[] = {
        {wxColour(255, 255, 255), true, false},
        {wxColour(240, 245, 250), true, false},
        {wxColour(255, 255, 0), false, false},
        {wxColour(0, 0, 0), false, true},
        {wxColour(0x29, 0x2F, 0x33), false, true},
        {wxColour(0x33, 0x33, 0x33), false, true},
        {wxColour(0x50, 0x50, 0x50), false, true},
        {wxColour(0x00, 0x00, 0x80), false, false},
        {wxColour(0x3E, 0x9A, 0x00), false, false},
        {gColorMarkerNone, false, false},
        {gColorMarkerCurrentColor, false, false},
        {gColorMarkerGradient, false, false},
        {wxColour(), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour.IsOk() ? c.colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string() : "invalid");
        EXPECT_EQ(swatchNeedsFrame(c.colour, false), c.light);
        EXPECT_EQ(swatchNeedsFrame(c.colour, true), c.dark);
    }
}

TEST(ControlBarColorMenuItems, PalettesAreCutToTheirIdsAndBreaksUseUpAnId)
{
    // 120 entries: the first 100, ids 8000 + 100 k + j.
    const std::vector<ColorMenuEntry> long120 = paletteMenuEntries(paletteOf(120), 2);
    // Fatal, because front() and back() on an empty list would be undefined.
    ASSERT_EQ(long120.size(), 100u);
    EXPECT_EQ(long120.front().id, 8200);
    EXPECT_EQ(long120.back().id, 8299);
    // A 21st palette has no ids left; the 20th ends the range.
    EXPECT_TRUE(paletteMenuEntries(paletteOf(3), 20).empty());
    // Palette 19 starts at 8000 + 1900 = 9900, so its hundredth entry is 9999, the last id of the
    // range.
    EXPECT_EQ(paletteMenuEntries(paletteOf(100), 19).back().id, 9999);

    qbAcoPalette withBreak = paletteOf(5);
    // An empty name marks a break. It shows as a separator but still counts as position 2, so
    // "Grey 3" keeps id 8003 and an id leads back to its colour by plain subtraction.
    withBreak.names[2].clear();
    const std::vector<ColorMenuEntry> entries = paletteMenuEntries(withBreak, 0);
    EXPECT_EQ(idsOf(entries), (std::vector<int>{8000, 8001, 0, 8003, 8004}));
    EXPECT_EQ(entries[3].label, "Grey 3");
    // Names and colours of unequal length give only the entries both hold.
    qbAcoPalette uneven = paletteOf(4);
    uneven.names.resize(2);
    EXPECT_EQ(paletteMenuEntries(uneven, 0).size(), 2u);
}

// An id goes back to its palette and entry by division: 8100 is 100 past the start, so palette 1,
// entry 0. Ids just outside the range, and those of the icon's colours, must be refused.
TEST(ControlBarColorMenuItems, IdsMapBackOnlyWithinTheirRanges)
{
    struct Case {
        int id;
        bool palette;
        size_t paletteIndex;
        size_t entry;
    };
    const Case cases[] = {
        {8000, true, 0, 0},  {8099, true, 0, 99},  {8100, true, 1, 0},   {9999, true, 19, 99},
        {7999, false, 0, 0}, {10000, false, 0, 0}, {10071, false, 0, 0}, {-1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // 77 is neither a palette nor an entry expected below, so a call that reports success
        // without setting its outputs is caught.
        size_t palette = 77;
        size_t entry = 77;
        ASSERT_EQ(paletteEntryFromId(c.id, palette, entry), c.palette);
        if (c.palette) {
            EXPECT_EQ(palette, c.paletteIndex);
            EXPECT_EQ(entry, c.entry);
            EXPECT_EQ(paletteEntryId(palette, entry), c.id);
        }
    }
    EXPECT_EQ(paletteEntryId(20, 0), -1);
    // Entry 100 has to be refused, as 8000 + 100 would be the id of the first entry of the next
    // palette.
    EXPECT_EQ(paletteEntryId(0, 100), -1);
    // The index counts from the first id of the range: 10016 - 10007 = 9, the tenth recent colour.
    // Both ends belong to the range, and an id outside gives -1.
    EXPECT_EQ(indexInIdRange(10016, kRecentColorFirstId, kRecentColorLastId), 9);
    EXPECT_EQ(indexInIdRange(10022, kRecentColorFirstId, kRecentColorLastId), -1);
    EXPECT_EQ(indexInIdRange(10071, kIconColorFirstId, kIconColorLastId), 49);
    EXPECT_EQ(indexInIdRange(10072, kIconColorFirstId, kIconColorLastId), -1);
}

TEST(ControlBarColorMenuItems, GradientLabelsShowTheirFirstAndLastStop)
{
    GradientData blackToWhite;
    // A default GradientData already runs from black to white, so it has two stops to name.
    EXPECT_EQ(recentGradientLabel(blackToWhite), "Recent: #000000 - #FFFFFF");
    GradientData threeStops;
    // The middle stop does not appear in the label, and the 0.5 of the last stop leaves its text
    // unchanged.
    threeStops.stops = {{0, 1, wxColour(0x12, 0xAB, 0x34)}, {0.5, 1, wxColour(1, 1, 1)}, {1, 0.5, wxColour(255, 0, 0)}};
    EXPECT_EQ(recentGradientLabel(threeStops), "Recent: #12AB34 - #FF0000");
    // With fewer than two stops there is no first and last to show, so the label is the bare
    // prefix. An empty list must be handled as well as a list of one.
    GradientData oneStop;
    oneStop.stops.resize(1);
    EXPECT_EQ(recentGradientLabel(oneStop), "Recent: ");
    oneStop.stops.clear();
    EXPECT_EQ(recentGradientLabel(oneStop), "Recent: ");
    // Alpha is not shown; an invalid colour shows nothing.
    EXPECT_EQ(htmlColorText(wxColour(0x12, 0xAB, 0x34, 0x80)), "#12AB34");
    EXPECT_EQ(htmlColorText(wxColour()), "");
}

// The order of the steps matters: control characters go first, then the name is cut to
// kMaxMenuNameLength, and ampersands are doubled last. Doubling before the cut could split a pair
// and leave a lone ampersand, which the menu would take as a mnemonic. The label may therefore be
// longer than the limit, up to twice its length plus the ellipsis.
TEST(ControlBarColorMenuItems, NamesFromFilesBecomeSafeLabels)
{
    const wxString ellipsis = wxString::FromUTF8("\xE2\x80\xA6");
    struct Case {
        const char* name;
        wxString input;
        wxString expected;
    };
    const Case cases[] = {
        {"plain", "Sky Blue", "Sky Blue"},
        {"ampersand shown, not a mnemonic", "Salt & Pepper", "Salt && Pepper"},
        {"tab would start accelerator text", "Red\tCtrl+Q", "RedCtrl+Q"},
        {"line breaks and other controls", wxString("A\nB\rC\x01") + wxUniChar(0x85) + wxUniChar(0x2028) + "D", "ABCD"},
        {"non-ASCII kept", wxString::FromUTF8("Gr\xC3\xBCn \xE7\xB7\x91"),
         wxString::FromUTF8("Gr\xC3\xBCn \xE7\xB7\x91")},
        {"exactly the limit", wxString('x', kMaxMenuNameLength), wxString('x', kMaxMenuNameLength)},
        {"one more", wxString('x', kMaxMenuNameLength + 1), wxString('x', kMaxMenuNameLength) + ellipsis},
        {"cut before the ampersands are doubled", wxString('&', 300), wxString('&', 2 * kMaxMenuNameLength) + ellipsis},
        {"controls only", "\t\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(menuLabelFromName(c.input), c.expected);
    }

    // Nothing left of a name: the entry shows its colour, the palette its number.
    qbAcoPalette palette("\t");
    palette.colours = {wxColour(0x12, 0xAB, 0x34)};
    // This name is not empty, so it is no break; it becomes empty when the control characters are
    // removed. The entry must then stay selectable and show its colour instead.
    palette.names = {"\x01\x02"};
    EXPECT_EQ(paletteMenuEntries(palette, 0).at(0).label, "#12AB34");
    // The number shown counts from 1, so palette index 2 reads "Palette 3".
    EXPECT_EQ(paletteMenuLabel(palette, 2), "Palette 3");
    palette.name = "Mine & Yours";
    EXPECT_EQ(paletteMenuLabel(palette, 2), "Mine && Yours");
}

// The dialog takes three or six ASCII hexadecimal digits with an optional hash. Colour names and
// digits of other scripts are refused, and so are eight digits, which leaves no way to type an
// alpha value.
TEST(ControlBarHtmlColor, EntriesGiveAnOpaqueColourOrAreRefused)
{
    struct Case {
        const char* name;
        wxString typed;
        bool accepted;
        wxColour expected;
    };
    const Case cases[] = {
        {"three digits without hash", "f0a", true, wxColour(255, 0, 170, 255)},
        {"six digits with white space", " #ABCDEF ", true, wxColour(0xAB, 0xCD, 0xEF, 255)},
        {"lower case", "#12ab34", true, wxColour(0x12, 0xAB, 0x34, 255)},
        {"five digits", "#12345", false, {}},
        {"empty", "", false, {}},
        {"hash only", "#", false, {}},
        {"not hexadecimal", "#ggg", false, {}},
        {"eight digits", "#12345678", false, {}},
        {"colour name", "red", false, {}},
        {"Arabic-Indic digits", wxString::FromUTF8("#\xD9\xA1\xD9\xA2\xD9\xA3"), false, {}},
        {"full-width digits", wxString::FromUTF8("#\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93"), false, {}},
        {"two hashes", "##abc", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The colour starts at a value that none of the entries give, so the check after a refusal
        // shows that the caller's colour was left alone.
        wxColour colour(9, 9, 9);
        EXPECT_EQ(colorFromHtmlEntry(c.typed, colour), c.accepted);
        if (c.accepted)
            EXPECT_TRUE(colour == c.expected) << colour.GetAsString(wxC2S_CSS_SYNTAX);
        else
            EXPECT_TRUE(colour == wxColour(9, 9, 9));
    }
    // This step trims the text and adds a missing hash. It keeps the case and does not widen three
    // digits to six.
    EXPECT_EQ(normalizedHtmlColorEntry("  f0a\t"), "#f0a");
    EXPECT_EQ(normalizedHtmlColorEntry("#abc"), "#abc");
}

// Markers are wxColour values that stand for something other than a plain colour, so their
// channels must not reach the text field; black is shown instead. A translucent colour keeps its
// RGB and loses its alpha.
TEST(ControlBarHtmlColor, StartTextIsTheColourOrBlackForAMarker)
{
    struct Case {
        const char* name;
        wxColour current;
        const char* expected;
    };
    const Case cases[] = {
        {"plain colour", wxColour(0x12, 0xAB, 0x34), "#12AB34"},
        {"translucent colour", wxColour(0x12, 0xAB, 0x34, 10), "#12AB34"},
        {"none", gColorMarkerNone, "#000000"},
        {"currentColor", gColorMarkerCurrentColor, "#000000"},
        {"gradient", gColorMarkerGradient, "#000000"},
        {"invalid", wxColour(), "#000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(htmlColorStartText(c.current), c.expected);
    }
}

}  // namespace
