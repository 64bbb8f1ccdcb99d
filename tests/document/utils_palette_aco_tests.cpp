// Adobe colour swatch files built in the tests: both versions, every colour space, names in
// UTF-16, and files that end early or lie about their counts.
#include <gtest/gtest.h>

#include "UtilsByteSource.h"
#include "UtilsPalettes.h"
#include "temp_folder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Swatch {
    uint16_t space, w1, w2, w3, w4;
    std::u16string name;
};

void putWord(std::string& out, uint16_t value)
{
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value & 0xFF);
}

// One block; version 2 blocks carry each name as a zero, a length with the terminator and
// the code units with their terminating zero.
std::string block(uint16_t version, const std::vector<Swatch>& swatches, size_t count = SIZE_MAX)
{
    std::string out;
    putWord(out, version);
    putWord(out, static_cast<uint16_t>(count == SIZE_MAX ? swatches.size() : count));
    for (const Swatch& s : swatches) {
        for (uint16_t w : {s.space, s.w1, s.w2, s.w3, s.w4})
            putWord(out, w);
        if (version == 2) {
            putWord(out, 0);
            putWord(out, static_cast<uint16_t>(s.name.size() + 1));
            for (char16_t unit : s.name)
                putWord(out, unit);
            putWord(out, 0);
        }
    }
    return out;
}

std::string bothBlocks(const std::vector<Swatch>& swatches)
{
    return block(1, swatches) + block(2, swatches);
}

struct Read {
    bool ok = false;
    qbAcoPalette palette;
};

// Read from an allocation of exactly the file's size, so that a read past its end is caught
// by the address sanitiser.
Read readAco(const std::string& bytes)
{
    const std::vector<unsigned char> exact(bytes.begin(), bytes.end());
    MemoryByteSource source(exact.data(), exact.size());
    Read read;
    read.ok = read.palette.ReadPaletteACO(source);
    return read;
}

std::string rgbText(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + (colour.Alpha() == 255 ? "" : " translucent");
}

const std::vector<Swatch> kThree = {
    {0, 0xFFFF, 0, 0, 0, u"Red"}, {0, 0, 0xFFFF, 0, 0, u"Green"}, {0, 0, 0, 0xFFFF, 0, u"Blue"}};

TEST(PaletteAco, ColourSpacesGiveTheirColours)
{
    const struct {
        const char* name;
        Swatch swatch;
        const char* colour;
    } cases[] = {
        {"RGB takes the high bytes", {0, 65535, 32768, 0, 0, u""}, "#FF8000"},
        {"CMYK with no ink but black is black", {2, 65535, 65535, 65535, 0, u""}, "#000000"},
        {"CMYK with no ink at all is white", {2, 65535, 65535, 65535, 65535, u""}, "#FFFFFF"},
        {"CMYK full cyan", {2, 0, 65535, 65535, 65535, u""}, "#00FFFF"},
        {"grey 0 is white", {8, 0, 0, 0, 0, u""}, "#FFFFFF"},
        {"grey 10000 is black", {8, 10000, 0, 0, 0, u""}, "#000000"},
        {"grey beyond 10000 stays black", {8, 12000, 0, 0, 0, u""}, "#000000"},
        {"grey 5000", {8, 5000, 0, 0, 0, u""}, "#7F7F7F"},
        {"HSB red", {1, 0, 65535, 65535, 0, u""}, "#FF0000"},
        {"HSB full-turn hue is red", {1, 65535, 65535, 65535, 0, u""}, "#FF0000"},
        {"HSB cyan at half brightness", {1, 32768, 65535, 32768, 0, u""}, "#007F7F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Read read = readAco(block(1, {c.swatch}));
        ASSERT_TRUE(read.ok);
        ASSERT_EQ(read.palette.colours.size(), 1u);
        EXPECT_EQ(rgbText(read.palette.colours[0]), c.colour);
    }
}

TEST(PaletteAco, UnreadableFiles)
{
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"colour space 7", block(1, {kThree[0], {7, 1, 2, 3, 4, u""}})},
        {"count 0", block(1, {})},
        {"version 3", block(3, kThree)},
        {"version 2 block with count 0", block(1, kThree) + block(2, {})},
        {"version 2 block with colour space 7", block(1, kThree) + block(2, {{7, 0, 0, 0, 0, u"x"}})},
        {"empty file", ""},
        {"header only", block(1, {}, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(readAco(c.bytes).ok);
    }
}

TEST(PaletteAco, VersionOneNamesAndVersionTwoNames)
{
    const Read one = readAco(block(1, kThree));
    ASSERT_TRUE(one.ok);
    EXPECT_EQ(one.palette.names, (std::vector<wxString>{"Color 1", "Color 2", "Color 3"}));
    EXPECT_EQ(rgbText(one.palette.colours[1]), "#00FF00");

    const Read both = readAco(bothBlocks(kThree));
    ASSERT_TRUE(both.ok);
    EXPECT_EQ(both.palette.names, (std::vector<wxString>{"Red", "Green", "Blue"}));
    ASSERT_EQ(both.palette.colours.size(), 3u);
    EXPECT_EQ(rgbText(both.palette.colours[2]), "#0000FF");

    // A first block that says version 2 carries the names itself.
    const Read second = readAco(block(2, kThree));
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.palette.names[0], "Red");
}

// Names beyond U+FFFF come in surrogate pairs; a surrogate without its partner becomes U+FFFD.
TEST(PaletteAco, NamesAreDecodedAsUtf16)
{
    const std::u16string palette = u"Palette \U0001F3A8";
    const std::u16string lone = {u'a', 0xD800, u'b', 0xDC00};
    const Read read = readAco(bothBlocks({{0, 0, 0, 0, 0, palette}, {0, 0, 0, 0, 0, lone}}));
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.palette.names.size(), 2u);
    EXPECT_EQ(read.palette.names[0].utf8_string(), "Palette \xF0\x9F\x8E\xA8");
    EXPECT_EQ(read.palette.names[1].utf8_string(), "a\xEF\xBF\xBD"
                                                   "b\xEF\xBF\xBD");
}

// A long name is cut to what a menu shows, and the entry after it starts where it should.
TEST(PaletteAco, LongNameIsCutAndReadPast)
{
    const std::u16string longName(300, u'x');
    const Read read = readAco(bothBlocks({{0, 0, 0, 0, 0, longName}, {0, 0x1100, 0x2200, 0x3300, 0, u"next"}}));
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.palette.names.size(), 2u);
    EXPECT_EQ(read.palette.names[0], wxString(kMaxSwatchNameLength, 'x'));
    EXPECT_EQ(read.palette.names[1], "next");
    EXPECT_EQ(rgbText(read.palette.colours[1]), "#112233");
}

TEST(PaletteAco, ShortFilesKeepTheirCompleteEntriesOnly)
{
    // Twenty bytes that promise 65535 entries hold one whole entry and part of another.
    std::string twenty = block(1, {kThree[0], kThree[1]}, 65535).substr(0, 20);
    const Read read = readAco(twenty);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.palette.names, std::vector<wxString>{"Color 1"});

    // One byte after a version 1 block is no version 2 block: half a number is never read.
    const Read trailing = readAco(block(1, kThree) + '\x02');
    ASSERT_TRUE(trailing.ok);
    EXPECT_EQ(trailing.palette.names.size(), 3u);
    EXPECT_EQ(trailing.palette.names[0], "Color 1");
}

// The file cut after every byte: never a read past the cut, never an entry that was not
// whole, and a result only when at least one entry was.
TEST(PaletteAco, CutAtEveryLength)
{
    const std::string whole = bothBlocks(kThree);
    const Read full = readAco(whole);
    const Read versionOne = readAco(block(1, kThree));
    ASSERT_TRUE(full.ok);
    for (size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        const Read cut = readAco(whole.substr(0, length));
        const size_t count = cut.palette.colours.size();
        EXPECT_EQ(cut.ok, count > 0);
        ASSERT_EQ(cut.palette.names.size(), count);
        ASSERT_LE(count, 3u);
        // Either the whole version 1 block (the version 2 block was cut before its first
        // entry) or the complete entries of the version 2 block.
        const qbAcoPalette& expected =
            length < whole.size() && count > 0 && cut.palette.names[0] == "Color 1" ? versionOne.palette : full.palette;
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(cut.palette.names[i], expected.names[i]);
            EXPECT_EQ(rgbText(cut.palette.colours[i]), rgbText(expected.colours[i]));
        }
    }
}

class PaletteAcoFile : public TempFolderTest {};

TEST_F(PaletteAcoFile, NamedAfterTheFile)
{
    const wxString file = path("Warm Tones.aco");
    writeFile(file, block(1, kThree));
    qbAcoPalette palette;
    ASSERT_TRUE(palette.LoadPaletteACO(file));
    EXPECT_EQ(palette.name, "Warm Tones");
    EXPECT_EQ(palette.colours.size(), 3u);
    qbAcoPalette missing;
    EXPECT_FALSE(missing.LoadPaletteACO(path("none.aco")));
    EXPECT_FALSE(missing.LoadPaletteACO(dir_));
}

}  // namespace
