// XML palettes, and the palette folder read into the list of the colour menus.
#include <gtest/gtest.h>

#include "UtilsPalettes.h"
#include "peak_memory.h"
#include "temp_folder.h"

#include <wx/filename.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Checks how palette files become lists of names and colours, first from XML held in memory, then
// from files in a temporary folder. Small helpers build the palette texts, and the folder tests
// write them out before calling the reader. Names and colours are parallel lists, so a break takes
// a place in both. The last test goes through the global folder setting and the global palette
// list, which is filled once per run; the folder must therefore be set before the first
// LoadPalettes call.
std::string xmlPalette(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<QuorbelPalette>" + body + "</QuorbelPalette>\n";
}

// Both texts go in unescaped, so callers must pass text that is valid inside an XML element.
std::string swatch(const std::string& name, const std::string& colour)
{
    return "<Swatch><Name>" + name + "</Name><Color>" + colour + "</Color></Swatch>";
}

// An unset colour becomes a word of its own, so a failed comparison shows it as readable text.
std::string colourText(const wxColour& colour)
{
    return colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() : "invalid";
}

TEST(PaletteQbpal, EntriesNamesAndBreaks)
{
    qbAcoPalette palette;
    // The later Name replaces the first one, blanks around the rgb text are ignored, and the
    // Swatch inside Other adds nothing because it is not a direct child of the root.
    ASSERT_TRUE(palette.ReadPaletteQBPAL(
        xmlPalette("<Name>First</Name>" + swatch("Sky", "#3366CC") + "<Break/>" + swatch("Rose", " rgb(255, 0, 128) ") +
                   swatch("Short", "#abc") + swatch("Named", "red") + "<Other><Swatch/></Other><Name>Brand</Name>")));
    EXPECT_EQ(palette.name, "Brand");
    EXPECT_EQ(palette.names, (std::vector<wxString>{"Sky", "", "Rose", "Short", "Named"}));
    std::vector<std::string> colours;
    for (const wxColour& colour : palette.colours)
        colours.push_back(colourText(colour));
    // The break is stored as an empty name with black. The short form doubles each digit, so #abc
    // becomes #AABBCC, and 128 in the rgb form is hexadecimal 80.
    EXPECT_EQ(colours, (std::vector<std::string>{"#3366CC", "#000000", "#FF0080", "#AABBCC", "#FF0000"}));
}

// A swatch that the menu could not colour is left out; an empty name still makes a separator.
TEST(PaletteQbpal, SwatchWithoutReadableColourIsDropped)
{
    qbAcoPalette palette;
    // One swatch has an unreadable colour and one has no Color element; both go, name and colour
    // together, so the two lists stay aligned.
    ASSERT_TRUE(
        palette.ReadPaletteQBPAL(xmlPalette(swatch("Bad", "not a colour") + "<Swatch><Name>None</Name></Swatch>" +
                                            swatch("", "#00FF00") + swatch("Kept", "#0000FF"))));
    EXPECT_EQ(palette.names, (std::vector<wxString>{"", "Kept"}));
    for (const wxColour& colour : palette.colours)
        EXPECT_TRUE(colour.IsOk());
}

TEST(PaletteQbpal, RootDecides)
{
    // Success does not promise entries: an empty root is accepted with none. The wrong root holds
    // a good swatch, yet nothing of it may reach the palette.
    const struct {
        const char* name;
        std::string bytes;
        bool ok;
    } cases[] = {
        {"empty root is an empty palette", "<QuorbelPalette/>", true},
        {"another root", "<Palette>" + swatch("A", "#000000") + "</Palette>", false},
        {"not well-formed", "<QuorbelPalette><Swatch></QuorbelPalette>", false},
        {"empty file", "", false},
        {"not XML", "GIMP Palette\nName: x\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qbAcoPalette palette;
        EXPECT_EQ(palette.ReadPaletteQBPAL(c.bytes), c.ok);
        EXPECT_TRUE(palette.colours.empty());
        EXPECT_TRUE(palette.name.empty());
    }
}

// Entities that would multiply into gigabytes are refused before any text is expanded.
TEST(PaletteQbpal, NestedEntitiesAreRefusedWithoutGrowth)
{
    // Each entity holds ten of the one before: 10^12 copies of the first in the last.
    std::string bytes = "<!DOCTYPE QuorbelPalette [<!ENTITY e0 \"colour\">";
    // The file stays under a kilobyte, while e12 would expand to 10^12 times the six letters of
    // the first entity, about 6 terabytes.
    for (int i = 1; i <= 12; ++i) {
        bytes += "<!ENTITY e" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            bytes += "&e" + std::to_string(i - 1) + ";";
        bytes += "\">";
    }
    bytes += "]><QuorbelPalette><Name>&e12;</Name></QuorbelPalette>";
    const long before = peakResidentKilobytes();
    qbAcoPalette palette;
    EXPECT_FALSE(palette.ReadPaletteQBPAL(bytes));
    // Both figures are in kilobytes, so the peak may grow by less than 64 MiB.
    EXPECT_LT(peakResidentKilobytes() - before, 64 * 1024);
    EXPECT_TRUE(palette.name.empty());
}

// Names count up from c0, so the last name kept tells where a long list was cut.
std::string manyEntries(int count)
{
    std::string body = "<Name>Many</Name>";
    for (int i = 0; i < count; ++i)
        body += swatch("c" + std::to_string(i), "#102030");
    return xmlPalette(body);
}

// A swatch file of three RGB entries in version 1.
std::string smallAco()
{
    // Lengths are explicit because the pieces contain zero bytes, the very first byte included.
    // The header takes 4 bytes and each entry 10, which makes 34 in all.
    return std::string("\0\1\0\3", 4) + std::string("\0\0\xFF\xFF\0\0\0\0\0\0", 10) +
           std::string("\0\0\0\0\xFF\xFF\0\0\0\0", 10) + std::string("\0\0\0\0\0\0\xFF\xFF\0\0", 10);
}

// Each test starts with an empty palette folder of its own and fills it through put before reading
// it.
class PaletteFolder : public ::testing::Test {
protected:
    // The data folder lies under a folder whose name holds ".aco", as a home folder such as
    // "j.acosta" would: only the files' own names choose their reader.
    void SetUp() override
    {
        ASSERT_FALSE(root_.path().empty());
        folder_ = wxString::FromUTF8((root_.path() / "Color Palettes").string());
        ASSERT_TRUE(wxFileName::Mkdir(folder_));
    }
    void put(const std::string& name, const std::string& bytes) const
    {
        writeFile(folder_ + "/" + wxString::FromUTF8(name), bytes);
    }
    TempFolder root_{"j.acosta-"};
    wxString folder_;
};

TEST_F(PaletteFolder, DefaultFirstThenTheFolder)
{
    // Of these eight files four must load. The text file, the hidden file, the damaged swatch file
    // and the XML with another root are passed over without stopping the rest.
    put("zz.qbpal", xmlPalette("<Name>Own</Name>" + swatch("One", "#010203")));
    put("Brights.aco", smallAco());
    put("_default.qbpal", xmlPalette("<Name>Default</Name>" + swatch("Black", "#000000")));
    put("Many.qbpal", manyEntries(150));
    put("notes.txt", "not a palette");
    put(".hidden.qbpal", xmlPalette("<Name>Hidden</Name>"));
    put("broken.aco", "ACO?");
    put("wrong.qbpal", "<Palette/>");

    const std::vector<qbAcoPalette> palettes = ReadPaletteFolder(folder_);
    ASSERT_EQ(palettes.size(), 4u);
    EXPECT_EQ(palettes[0].name, "Default");
    // Only the default palette has a promised place, at the front although it is written third.
    // The others may come in whatever order the folder lists them, so their names are sorted
    // before the comparison.
    std::vector<wxString> rest;
    for (size_t i = 1; i < palettes.size(); ++i) {
        rest.push_back(palettes[i].name);
        EXPECT_EQ(palettes[i].colours.size(), palettes[i].names.size());
        if (palettes[i].name == "Many") {
            // Of the 150 entries the first 100 stay, c0 to c99, and the palette itself is kept.
            EXPECT_EQ(palettes[i].colours.size(), kMaxPaletteEntries);
            EXPECT_EQ(palettes[i].names.back(), "c99");
        }
        // The swatch data carries no palette name, so this one comes from the file name.
        if (palettes[i].name == "Brights") {
            EXPECT_EQ(palettes[i].names.size(), 3u);
        }
    }
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, (std::vector<wxString>{"Brights", "Many", "Own"}));
}

TEST_F(PaletteFolder, AtMostTwentyPalettes)
{
    // Even numbers give 13 swatch files and odd ones 12 XML files. Each is readable on its own, so
    // the limit alone brings the count down from 25, across both kinds.
    for (int i = 0; i < 25; ++i)
        put("p" + std::to_string(i) + (i % 2 ? ".qbpal" : ".aco"),
            i % 2 ? xmlPalette(swatch("s", "#FFFFFF")) : smallAco());
    EXPECT_EQ(ReadPaletteFolder(folder_).size(), kMaxPalettes);
    // A folder that does not exist and an empty path both give an empty list.
    EXPECT_TRUE(ReadPaletteFolder(folder_ + "/missing").empty());
    EXPECT_TRUE(ReadPaletteFolder(wxString()).empty());
}

// A palette file is refused by its size before it is read.
TEST_F(PaletteFolder, FarLargerThanAnyPaletteIsRefusedUnread)
{
    const std::string head = "<QuorbelPalette><!--";
    const std::string tail = "-->" + swatch("s", "#FFFFFF") + "</QuorbelPalette>";
    // The blanks sit inside an XML comment and bring this file to exactly the limit, which is
    // still accepted. The next file exceeds it by the length of head and tail; it is equally
    // well-formed, so its size is the one reason to refuse it.
    put("fits.qbpal", head + std::string(kMaxPaletteXmlBytes - head.size() - tail.size(), ' ') + tail);
    put("large.qbpal", head + std::string(kMaxPaletteXmlBytes, ' ') + tail);
    qbAcoPalette fits, large;
    EXPECT_TRUE(fits.LoadPaletteQBPAL(folder_ + "/fits.qbpal"));
    EXPECT_EQ(fits.colours.size(), 1u);
    EXPECT_FALSE(large.LoadPaletteQBPAL(folder_ + "/large.qbpal"));
}

// The list is read once per run: a later call leaves it as it was, whatever the folder holds.
TEST_F(PaletteFolder, LoadPalettesReadsOnce)
{
    put("_default.qbpal", xmlPalette("<Name>Default</Name>" + swatch("Black", "#000000")));
    put("Brights.aco", smallAco());
    // LoadPalettes takes no argument and reads the folder named here, so this must come first.
    gsColorPalettesDir = folder_;
    LoadPalettes();
    ASSERT_EQ(acoPalettes.size(), 2u);
    EXPECT_EQ(acoPalettes[0].name, "Default");
    EXPECT_EQ(acoPalettes[1].name, "Brights");

    // A second read would find this file and give three palettes.
    put("Later.qbpal", xmlPalette("<Name>Later</Name>"));
    LoadPalettes();
    ASSERT_EQ(acoPalettes.size(), 2u);
    // The entries are intact too: version 1 swatches carry no names, so they are numbered from 1.
    EXPECT_EQ(acoPalettes[1].names, (std::vector<wxString>{"Color 1", "Color 2", "Color 3"}));
}

}  // namespace
