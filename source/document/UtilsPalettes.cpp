#include "UtilsPalettes.h"

#include <wx/dir.h>
#include <wx/log.h>

std::vector<qbAcoPalette> acoPalettes;
wxString gsColorPalettesDir;

namespace {

const char* const kDefaultPaletteName = "_default.qbpal";

// The reader is chosen by the file's own name, never by the folders above it: a home folder
// such as "j.acosta" must not turn every palette into a swatch file.
bool readPaletteFile(const wxString& folder, const wxString& fileName, qbAcoPalette& palette)
{
    const wxString path = folder + "/" + fileName;
    if (fileName.Contains(".aco"))
        return palette.LoadPaletteACO(path);
    if (fileName.Contains(".qbpal"))
        return palette.LoadPaletteQBPAL(path);
    return false;
}

void appendPalette(qbAcoPalette& palette, std::vector<qbAcoPalette>& palettes)
{
    if (palette.colours.size() > kMaxPaletteEntries) {
        palette.colours.resize(kMaxPaletteEntries);
        palette.names.resize(kMaxPaletteEntries);
    }
    palettes.push_back(std::move(palette));
}

}  // namespace

std::vector<qbAcoPalette> ReadPaletteFolder(const wxString& folder)
{
    std::vector<qbAcoPalette> palettes;
    // No folder set is no palettes, not the file system's root.
    if (folder.empty())
        return palettes;
    qbAcoPalette standard;
    if (standard.LoadPaletteQBPAL(folder + "/" + kDefaultPaletteName))
        appendPalette(standard, palettes);

    wxLogNull quiet;  // a missing folder simply has no palettes
    wxDir dir(folder);
    if (!dir.IsOpened())
        return palettes;
    wxString fileName;
    for (bool more = dir.GetFirst(&fileName, "*.*", wxDIR_FILES); more && palettes.size() < kMaxPalettes;
         more = dir.GetNext(&fileName)) {
        if (fileName == kDefaultPaletteName)
            continue;
        qbAcoPalette palette;
        if (readPaletteFile(folder, fileName, palette))
            appendPalette(palette, palettes);
    }
    return palettes;
}

void LoadPalettes()
{
    // Set before anything is read, so that a folder that fails is not tried again this run.
    static bool gbPalettesLoaded = false;
    if (gbPalettesLoaded)
        return;
    gbPalettesLoaded = true;
    acoPalettes = ReadPaletteFolder(gsColorPalettesDir);
}
