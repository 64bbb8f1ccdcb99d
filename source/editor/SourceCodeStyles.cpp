/*
 * Builds the list of style settings for the code pages. The light colours always go in first, and
 * the dark interface appends its own entries behind them instead of starting a new list. A later
 * entry for the same style therefore has to win, which makes the order of the calls significant.
 */
#include "SourceCodeStyles.h"

namespace {

void setForeground(std::vector<CodeStyleColour>& out, int style, const wxColour& colour)
{
    // Leaving the background absent lets foreground and background entries for one style add up
    // instead of undoing each other.
    out.push_back({style, colour, std::nullopt});
}

void setBackground(std::vector<CodeStyleColour>& out, int first, int last, const wxColour& colour)
{
    for (int style = first; style <= last; ++style)
        out.push_back({style, std::nullopt, colour});
}

}  // namespace

std::vector<CodeStyleColour> sourceCodeStyleColours(bool dark)
{
    std::vector<CodeStyleColour> out;
    const wxColour tag(150, 0, 0);
    const wxColour value(30, 30, 255);
    setForeground(out, kCodeStyleText, wxColour(60, 60, 60));
    setForeground(out, kCodeStyleTag, tag);
    setForeground(out, 11, tag);  // tag end
    setForeground(out, kCodeStyleComment, wxColour(0, 160, 50));
    for (int style : {5, 6, 7})  // number, double- and single-quoted string
        setForeground(out, style, value);
    setForeground(out, kCodeStyleAttribute, wxColour(255, 30, 30));
    // Every foreground set so far is set again below for the dark interface.
    if (!dark)
        return out;

    const wxColour background(30, 30, 30);
    // The default style is 32, outside both ranges that follow, so it needs its own entry.
    setBackground(out, kCodeStyleDefault, kCodeStyleDefault, background);
    setBackground(out, 0, 19, background);
    setBackground(out, 40, 63, background);
    const wxColour text(190, 190, 190);
    for (int style = 40; style <= 63; ++style)
        setForeground(out, style, text);
    // Style 19 (an unquoted attribute value) is among them too: left at the default style's
    // black it would vanish on the dark background.
    for (int style : {kCodeStyleDefault, 0, 2, 4, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})
        setForeground(out, style, text);
    // The loop above leaves out styles 1, 3, 5, 6, 7 and 9, which get their own colours here;
    // unlike in the light interface, numbers and strings differ.
    setForeground(out, kCodeStyleTag, wxColour(86, 156, 214));
    setForeground(out, kCodeStyleComment, wxColour(72, 191, 170));
    setForeground(out, kCodeStyleAttribute, wxColour(156, 220, 254));
    setForeground(out, 5, wxColour(156, 220, 254));
    setForeground(out, 6, wxColour(206, 145, 120));
    setForeground(out, 7, wxColour(206, 145, 120));
    return out;
}

std::optional<wxColour> sourceCodeSelectionBackground(bool dark)
{
    if (dark)
        return wxColour(70, 70, 70);
    return std::nullopt;
}
