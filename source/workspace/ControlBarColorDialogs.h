#pragma once
// The dialogs the style bar's colour menu opens: the colour picker, the gradient editor and
// the HTML colour dialog. The menu reaches them only through this set, so that each can be
// replaced (tests give scripted answers) without the menu knowing.
#include <wx/colour.h>
#include <wx/string.h>

#include <functional>

class GradientData;
class wxWindow;

struct ColorMenuDialogs {
    // Each asks the user modally, with `title`, over `parent`. True when the user confirmed,
    // the answer then left in the first argument; false, with it untouched, otherwise.
    using ChooseColor = std::function<bool(wxColour& colour, const wxString& title, wxWindow* parent)>;
    using EditGradient = std::function<bool(GradientData& gradient, const wxString& title, wxWindow* parent)>;
    // `text` holds the starting text and, after OK, what the user entered (unchecked).
    using EnterHtmlColor = std::function<bool(wxString& text, const wxString& title, wxWindow* parent)>;

    ChooseColor chooseColor;
    EditGradient editGradient;
    EnterHtmlColor enterHtmlColor;
};

// The program's own dialogs.
ColorMenuDialogs programColorMenuDialogs();
