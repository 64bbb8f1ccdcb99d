// The program's XML palettes: root "QuorbelPalette" holding "Name", "Swatch" (with "Name" and
// "Color") and "Break" elements. They pass the import door's encoding, markup limits and XML
// reader, so a file built to multiply entities or nest without end is refused before any
// tree grows.
#include "UtilsPalettes.h"

#include "RegularFile.h"
#include "SvgSanitizer.h"

#include <wx/xml/xml.h>

namespace {

// An entry that could not be shown or chosen (no colour, or none the toolkit can read) is
// left out rather than passed on to the menu as an invalid colour.
bool readSwatch(const wxXmlNode* swatch, wxColour& colour, wxString& name)
{
    bool hasColour = false;
    for (const wxXmlNode* child = swatch->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == "Name") {
            name = child->GetNodeContent();
        } else if (child->GetName() == "Color") {
            wxString text = child->GetNodeContent();
            text.Trim(true).Trim(false);
            hasColour = colour.Set(text) && colour.IsOk();
        }
    }
    return hasColour;
}

}  // namespace

bool qbAcoPalette::ReadPaletteQBPAL(const std::string& bytes)
{
    std::string text;
    wxString reason;
    wxXmlDocument document;
    if (!DecodeMarkupToUtf8(bytes, text, reason) || !CheckMarkupLimits(text.data(), text.size(), reason) ||
        !ReadXmlTree(text, document, reason))
        return false;
    const wxXmlNode* root = document.GetRoot();
    if (!root || root->GetName() != "QuorbelPalette")
        return false;
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == "Name") {
            name = child->GetNodeContent();
        } else if (child->GetName() == "Break") {
            colours.push_back(wxColour(0, 0, 0, 255));
            names.push_back(wxString());
        } else if (child->GetName() == "Swatch") {
            wxColour colour;
            wxString entryName;
            if (readSwatch(child, colour, entryName)) {
                colours.push_back(colour);
                names.push_back(entryName);
            }
        }
    }
    return true;
}

bool qbAcoPalette::LoadPaletteQBPAL(const wxString& path)
{
    const Result<std::string> bytes = readRegularFile(path, kMaxPaletteXmlBytes);
    return bytes && ReadPaletteQBPAL(bytes.value());
}
