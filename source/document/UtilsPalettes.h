#pragma once
// Colour palettes for the colour menus: Adobe colour swatch files (".aco", versions 1 and 2)
// and the program's own XML palettes (".qbpal", root element "QuorbelPalette"), read once per
// run from the palette folder into acoPalettes. The program writes no palette files.
//
// Palette files come from anywhere, so the readers take nothing on trust: a file shorter than
// its counts gives its complete entries only, names are cut to what a menu can show, numbers
// are held to the colour range, files far larger than any palette are refused before they are
// read, and the list is held to what the menu's item ids can number.
#include <wx/colour.h>
#include <wx/string.h>

#include <cstddef>
#include <string>
#include <vector>

class ByteSource;

// The colour menus number palette entries 8000 + 100 * palette + entry below the next range
// of ids, so no more than this many palettes and entries per palette can be offered.
constexpr size_t kMaxPalettes = 20;
constexpr size_t kMaxPaletteEntries = 100;
// A swatch name keeps at most this many characters; the rest is read past.
constexpr size_t kMaxSwatchNameLength = 259;
// An XML palette larger than this is refused unread; real ones are a few kilobytes.
constexpr size_t kMaxPaletteXmlBytes = 1u << 20;

// One palette, from either kind of file: "Aco" in the name is the Adobe swatch format it was
// first made for, and qb the vendor's (Quorbel's) mark on the program's own classes.
class qbAcoPalette {
public:
    explicit qbAcoPalette(const wxString& name = wxString()) : name(name) {}

    // Appends the entries of the swatch file at `path` and names the palette after the file
    // (its name without folder and extension). False when the file cannot be opened or is no
    // regular file, and as for ReadPaletteACO.
    bool LoadPaletteACO(const wxString& path);
    // Appends the entries of swatch data (version 1, or version 1 followed by version 2, whose
    // entries and names are read then). A file that ends early gives its complete entries; a
    // count of 0, no complete entry, or a colour space other than RGB, HSB, CMYK and grey
    // makes the result false. The name is left as it is.
    bool ReadPaletteACO(ByteSource& source);

    // Appends the entries of the XML palette at `path` and takes its name from it. False when
    // the file cannot be read, is larger than kMaxPaletteXmlBytes, or as for ReadPaletteQBPAL.
    bool LoadPaletteQBPAL(const wxString& path);
    // False when the bytes are not well-formed XML within the markup limits of the import door
    // (no entity expansion beyond them) or the root is not "QuorbelPalette". Otherwise "Name"
    // sets the palette's name (the last one wins), "Swatch" adds its "Name" and "Color" (a
    // swatch whose colour is missing or unreadable is left out), "Break" adds a separator
    // (opaque black, empty name), and true, also for a root without children.
    bool ReadPaletteQBPAL(const std::string& bytes);

    wxString name;
    // One colour and one name per entry; an entry with an empty name is a separator.
    std::vector<wxColour> colours;
    std::vector<wxString> names;
};

// The palettes of the colour menus, filled by LoadPalettes.
extern std::vector<qbAcoPalette> acoPalettes;
// The folder "Color Palettes" in the user data folder; the application sets it at start-up.
extern wxString gsColorPalettesDir;

// Fills acoPalettes from gsColorPalettesDir with ReadPaletteFolder, once per run: later calls,
// also after a failure, change nothing.
void LoadPalettes();
// The palettes of `folder`: "_default.qbpal" first, then, in the order the folder lists them,
// the other files (hidden ones excluded) whose name contains ".aco" (swatch files) or else
// ".qbpal" (XML palettes). Unreadable files are left out; at most kMaxPalettes palettes of at
// most kMaxPaletteEntries entries each. None for the empty folder name.
std::vector<qbAcoPalette> ReadPaletteFolder(const wxString& folder);
