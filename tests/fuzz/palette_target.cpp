// Arbitrary bytes as a swatch file and as an XML palette. Promises: a palette comes with as
// many names as colours, every colour valid (and opaque from a swatch file), every name
// whole text of at most the kept length, and a swatch file counts as read exactly when it
// gave an entry.
#include "fuzz_targets.h"

#include "UtilsByteSource.h"
#include "UtilsPalettes.h"

#include <wx/log.h>

#include <string>

namespace {

void checkEntries(const qbAcoPalette& palette, bool opaque)
{
    if (palette.colours.size() != palette.names.size())
        return fuzzFailure("a palette with more colours than names or the other way round");
    for (const wxColour& colour : palette.colours) {
        if (!colour.IsOk())
            return fuzzFailure("a palette entry with an invalid colour");
        if (opaque && colour.Alpha() != 255)
            return fuzzFailure("a swatch entry that is not opaque");
    }
    for (const wxString& name : palette.names) {
        for (wxUniChar ch : name) {
            const wxUint32 code = ch.GetValue();
            if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
                return fuzzFailure("a name that is no valid text");
        }
    }
}

}  // namespace

void fuzzPaletteAco(const uint8_t* data, size_t size)
{
    MemoryByteSource source(data, size);
    qbAcoPalette palette;
    const bool read = palette.ReadPaletteACO(source);
    if (read != !palette.colours.empty())
        return fuzzFailure("a swatch file counted as read without entries, or refused with some");
    for (const wxString& name : palette.names)
        if (name.length() > kMaxSwatchNameLength)
            return fuzzFailure("a swatch name longer than is kept");
    checkEntries(palette, true);
}

void fuzzPaletteQbpal(const uint8_t* data, size_t size)
{
    wxLogNull quiet;
    qbAcoPalette palette;
    if (!palette.ReadPaletteQBPAL(std::string(reinterpret_cast<const char*>(data), size)) && !palette.colours.empty())
        return fuzzFailure("a refused XML palette with entries");
    checkEntries(palette, false);
}
