// Adobe colour swatch files: a version 1 block (version, count, then per entry a colour space
// and four 16-bit numbers), optionally followed by a version 2 block that repeats the entries
// with a UTF-16 name each. All numbers are 16-bit big-endian.
#include "UtilsPalettes.h"

#include "UtilsByteOrder.h"
#include "UtilsByteSource.h"
#include "UtilsColorConversions.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <cmath>

namespace {

enum class EntryRead {
    Complete,
    Ended,
    BadColourSpace
};

struct Entry {
    wxColour colour;
    wxString name;
};

bool readWord(ByteSource& source, uint16_t& value)
{
    unsigned char bytes[2];
    if (!source.read(bytes, sizeof bytes))
        return false;
    value = decodeBigEndian16(bytes);
    return true;
}

// A fraction of full intensity as a channel, cut towards zero and held to 0..255 whatever the
// numbers of the file were.
unsigned char channel(double fraction)
{
    const double value = std::trunc(255.0 * fraction);
    return static_cast<unsigned char>(value > 0.0 ? std::min(value, 255.0) : 0.0);
}

double ink(uint16_t number)
{
    return std::clamp(1.0 - number / 65535.0, 0.0, 1.0);
}

bool convertColour(const uint16_t numbers[5], wxColour& colour)
{
    const double w1 = numbers[1], w2 = numbers[2], w3 = numbers[3];
    switch (numbers[0]) {
    case 0:  // RGB: the high byte of each number
        colour.Set(numbers[1] >> 8, numbers[2] >> 8, numbers[3] >> 8, 255);
        return true;
    case 1: {  // HSB
        double r, g, b;
        HsvToRgb(w1 / 65535.0, w2 / 65535.0, w3 / 65535.0, r, g, b);
        colour.Set(channel(r), channel(g), channel(b), 255);
        return true;
    }
    case 2: {  // CMYK, stored as the complement of each ink
        const double k = ink(numbers[4]);
        auto mix = [k](double inkAmount) { return channel(1.0 - (inkAmount * (1.0 - k) + k)); };
        colour.Set(mix(ink(numbers[1])), mix(ink(numbers[2])), mix(ink(numbers[3])), 255);
        return true;
    }
    case 8: {  // grey: 0 is white, 10000 black; larger numbers stay black
        const unsigned char grey = channel(1.0 - w1 / 10000.0);
        colour.Set(grey, grey, grey, 255);
        return true;
    }
    default: return false;
    }
}

// UTF-16 code units up to the first zero as text of at most kMaxSwatchNameLength characters.
// Pairs of surrogates make one character; a lone surrogate becomes U+FFFD, so no name turns
// into invalid text.
wxString decodeName(const std::vector<uint16_t>& units)
{
    wxString name;
    size_t characters = 0;
    for (size_t i = 0; i < units.size() && units[i] != 0 && characters < kMaxSwatchNameLength; ++i, ++characters) {
        const uint32_t unit = units[i];
        uint32_t codePoint = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            codePoint = 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            codePoint = 0xFFFD;
        }
        name << wxUniChar(codePoint);
    }
    return name;
}

// The name of a version 2 entry: a 16-bit zero, the length in code units, the code units.
bool readName(ByteSource& source, wxString& name)
{
    uint16_t zero = 0, length = 0;
    if (!readWord(source, zero) || !readWord(source, length) || source.remaining() < 2u * length)
        return false;
    // A name long enough to fill kMaxSwatchNameLength characters with surrogate pairs, and its
    // terminator; what lies beyond is read past.
    const size_t kept = std::min<size_t>(length, 2 * kMaxSwatchNameLength + 1);
    std::vector<unsigned char> bytes(2 * kept);
    if (!source.read(bytes.data(), bytes.size()) || !source.skip(2u * (length - kept)))
        return false;
    std::vector<uint16_t> units(kept);
    for (size_t i = 0; i < kept; ++i)
        units[i] = decodeBigEndian16(&bytes[2 * i]);
    name = decodeName(units);
    return true;
}

EntryRead readEntry(ByteSource& source, bool withName, size_t index, Entry& entry)
{
    unsigned char bytes[10];
    if (!source.read(bytes, sizeof bytes))
        return EntryRead::Ended;
    uint16_t numbers[5];
    for (size_t i = 0; i < 5; ++i)
        numbers[i] = decodeBigEndian16(&bytes[2 * i]);
    if (!convertColour(numbers, entry.colour))
        return EntryRead::BadColourSpace;
    if (!withName) {
        entry.name = wxString::Format(_("Color %d"), static_cast<int>(index + 1));
        return EntryRead::Complete;
    }
    return readName(source, entry.name) ? EntryRead::Complete : EntryRead::Ended;
}

// The complete entries of one block, up to `count` of them. False for a colour space that no
// conversion knows.
bool readBlock(ByteSource& source, uint16_t count, bool withNames, std::vector<Entry>& entries)
{
    for (size_t i = 0; i < count; ++i) {
        Entry entry;
        const EntryRead read = readEntry(source, withNames, i, entry);
        if (read == EntryRead::BadColourSpace)
            return false;
        if (read == EntryRead::Ended)
            break;
        entries.push_back(entry);
    }
    return true;
}

enum class Block {
    Absent,
    Read,
    Refused
};

// The version 2 block, when one follows a version 1 block of `count` entries. It counts as
// absent when its header is not whole or the file ends before its first entry is: the version
// 1 block before it is complete.
Block readVersion2Block(ByteSource& source, uint64_t start, uint16_t count, std::vector<Entry>& entries)
{
    uint16_t version = 0, count2 = 0;
    if (!source.seek(start + 4 + 10u * count) || !readWord(source, version) || version != 2 ||
        !readWord(source, count2))
        return Block::Absent;
    if (count2 == 0 || !readBlock(source, count2, true, entries))
        return Block::Refused;
    return entries.empty() ? Block::Absent : Block::Read;
}

}  // namespace

bool qbAcoPalette::ReadPaletteACO(ByteSource& source)
{
    const uint64_t start = source.position();
    uint16_t version = 0, count = 0;
    if (!readWord(source, version) || !readWord(source, count) || count == 0)
        return false;
    std::vector<Entry> entries;
    switch (readVersion2Block(source, start, count, entries)) {
    case Block::Refused: return false;
    case Block::Absent:
        entries.clear();
        // A first block that says version 2 carries names itself.
        if ((version != 1 && version != 2) || !source.seek(start + 4) ||
            !readBlock(source, count, version == 2, entries))
            return false;
        break;
    case Block::Read: break;
    }
    if (entries.empty())
        return false;
    for (const Entry& entry : entries) {
        colours.push_back(entry.colour);
        names.push_back(entry.name);
    }
    return true;
}

bool qbAcoPalette::LoadPaletteACO(const wxString& path)
{
    FileByteSource source;
    if (!source.open(path))
        return false;
    name = wxFileName(path).GetName();
    return ReadPaletteACO(source);
}
