#include "ControlBarHtmlColor.h"

#include "ControlBarColorMenuItems.h"
#include "Utils.h"

wxString htmlColorStartText(const wxColour& current)
{
    const bool marker = isNoneColorMarker(current) || isCurrentColorMarker(current) || isGradientColorMarker(current);
    const wxString text = marker ? wxString() : htmlColorText(current);
    return text.empty() ? wxString("#000000") : text;
}

wxString normalizedHtmlColorEntry(const wxString& typed)
{
    wxString text = typed;
    text.Trim(true).Trim(false);
    if (!text.StartsWith("#"))
        text.Prepend("#");
    return text;
}

bool colorFromHtmlEntry(const wxString& typed, wxColour& colour)
{
    // The check and the reading are one: what ValidateHtmlColor accepts is exactly what this
    // reads, so no colour can pass the one and be misread by the other.
    const std::optional<uint32_t> rgba = readHexColor(normalizedHtmlColorEntry(typed), HexColorText::Typed);
    if (!rgba)
        return false;
    colour = uint32ToWxColor(*rgba);
    return true;
}
