#include "ControlBarHtmlColor.h"

#include "ControlBarColorMenuItems.h"
#include "SvgTextUtils.h"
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
    const wxString text = normalizedHtmlColorEntry(typed);
    if (!ValidateHtmlColor(text))
        return false;
    // The check above and the toolkit's reader are two readers: whatever the first lets
    // through, only a colour the second actually read may go on.
    wxColour read;
    if (!read.Set(text) || !read.IsOk())
        return false;
    colour = wxColour(read.Red(), read.Green(), read.Blue(), wxALPHA_OPAQUE);
    return true;
}
