#pragma once
// The colours of the code pages' XML lexer styles in the light and the dark interface, as a
// list of settings applied in order after every style was reset to the default style.
#include <wx/colour.h>

#include <optional>
#include <vector>

// One style's foreground and/or background; an absent colour is left as it is.
struct CodeStyleColour {
    int style = 0;
    std::optional<wxColour> foreground;
    std::optional<wxColour> background;
};

// Style numbers of the lexer the pages use.
constexpr int kCodeStyleDefault = 32;  // the style every other one starts from
constexpr int kCodeStyleText = 0;
constexpr int kCodeStyleTag = 1;
constexpr int kCodeStyleAttribute = 3;
constexpr int kCodeStyleComment = 9;

std::vector<CodeStyleColour> sourceCodeStyleColours(bool dark);
// The background of selected text; nothing (the control's own) in the light interface.
std::optional<wxColour> sourceCodeSelectionBackground(bool dark);
