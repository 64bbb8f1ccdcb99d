// The headings of the colour picker and the gradient editor and a parameter dialog's captions
// are readable in the light and the dark interface, whatever the desktop's own theme: the
// program asks the toolkit for the variant of its interface, so the dialog's background
// follows the interface and each text stands out from it on the screen grab (a contrast of at
// least 4.5, as the web's accessibility guidelines measure it, between the darkest and the
// lightest pixel of the text's rectangle). The suite runs again under a light and a dark
// GTK_THEME (tests/CMakeLists.txt); pictures are left in the build folder.
#include <gtest/gtest.h>

#include "DialogColorPicker.h"
#include "DialogGradientEditor.h"
#include "DialogsMove.h"
#include "interface_look.h"
#include "runner_steps.h"
#include "window_picture.h"

#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const wxImage& image, int x, int y)
{
    return 0.2126 * channel(image.GetRed(x, y)) + 0.7152 * channel(image.GetGreen(x, y)) +
           0.0722 * channel(image.GetBlue(x, y));
}

// The contrast between the darkest and the lightest pixel of `area` (1 for an empty area).
double contrastIn(const wxImage& image, const wxRect& area)
{
    const wxRect inside = area.Intersect(wxRect(image.GetSize()));
    double darkest = 1.0, lightest = 0.0;
    for (int y = inside.y; y < inside.GetBottom() + 1; ++y)
        for (int x = inside.x; x < inside.GetRight() + 1; ++x) {
            const double l = luminance(image, x, y);
            darkest = std::min(darkest, l);
            lightest = std::max(lightest, l);
        }
    return inside.IsEmpty() ? 1.0 : (lightest + 0.05) / (darkest + 0.05);
}

// The window of `top` (itself or a descendant) whose label is `label`; null when none.
wxWindow* findByLabel(wxWindow* top, const wxString& label)
{
    if ((dynamic_cast<wxStaticText*>(top) || dynamic_cast<wxRadioButton*>(top)) && top->GetLabel() == label)
        return top;
    for (wxWindow* child : top->GetChildren())
        if (wxWindow* found = findByLabel(child, label))
            return found;
    return nullptr;
}

// Where the text of `window` lies in a grab of `dialog`, in the grab's device pixels. A radio
// button's indicator is left out: only its caption, at its right end, counts.
wxRect textArea(wxWindow& dialog, wxWindow* window)
{
    wxRect area = placeInClientPicture(&dialog, window);
    if (dynamic_cast<wxRadioButton*>(window)) {
        const int textWidth = std::min(area.width, window->GetTextExtent(window->GetLabel()).x + 2);
        area = wxRect(area.GetRight() + 1 - textWidth, area.y, textWidth, area.height);
    }
    const double scale = dialog.GetContentScaleFactor();
    return wxRect(int(area.x * scale), int(area.y * scale), int(area.width * scale), int(area.height * scale));
}

struct Measured {
    wxString label;
    double contrast = 1.0;
};

// Grabs the dialog until its background follows the interface and every text stands out, or
// a few seconds passed; the texts' contrasts and whether the background followed.
std::vector<Measured> measure(wxDialog& dialog, const std::vector<wxString>& labels, bool dark,
                              const std::string& picture, bool& backgroundFollows)
{
    std::vector<Measured> measured;
    backgroundFollows = false;
    pumpUntil(
        [&] {
            const wxImage grab = grabClientFromDisplay(&dialog, picture);
            if (!grab.IsOk())
                return false;
            measured.clear();
            for (const wxString& label : labels) {
                wxWindow* window = findByLabel(&dialog, label);
                measured.push_back({label, window ? contrastIn(grab, textArea(dialog, window)) : 1.0});
            }
            // The dialog's own background, at its top left corner.
            backgroundFollows = (luminance(grab, 2, 2) < 0.2) == dark;
            return backgroundFollows &&
                   std::all_of(measured.begin(), measured.end(), [](const Measured& m) { return m.contrast >= 4.5; });
        },
        4000);
    return measured;
}

struct Case {
    const char* name;
    std::function<void(wxWindow* parent, const std::function<void(wxDialog&)>& look)> open;
    std::vector<wxString> labels;
};

TEST(ThemeVariantContrast, HeadingsAndCaptionsStandOutInBothInterfaces)
{
    const Case cases[] = {
        {"color-picker",
         [](wxWindow* parent, const std::function<void(wxDialog&)>& look) {
             ColorPickerDialog dialog(parent, wxColour(64, 106, 128), "Fill Color");
             showModalDriven(dialog, [&] { look(dialog); });
         },
         {"Select Color", "Preview", "Recently Used", "HTML:"}},
        {"gradient-editor",
         [](wxWindow* parent, const std::function<void(wxDialog&)>& look) {
             GradientEditorDialog dialog(parent, GradientData(), "Fill Gradient");
             showModalDriven(dialog, [&] { look(dialog); });
         },
         {"Stop Colors", "Gradient", "Recently Used", "Linear", "Radial", "Type:"}},
        {"move",
         [](wxWindow* parent, const std::function<void(wxDialog&)>& look) {
             callModalDriven([&] { return runMoveDialog(parent); }, look);
         },
         {"Horizontal:", "Vertical:"}},
    };
    RunnerParent parent;
    std::string theme = std::getenv("GTK_THEME") ? std::getenv("GTK_THEME") : "desktop";
    std::replace(theme.begin(), theme.end(), ':', '-');
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        InterfaceLookFor look(mode);
        for (const Case& c : cases) {
            const std::string picture = std::string("contrast-") + c.name +
                                        (mode == InterfaceColorMode::dark ? "-dark" : "-light") + "-on-" + theme;
            SCOPED_TRACE(picture);
            c.open(parent.get(), [&](wxDialog& dialog) {
                bool backgroundFollows = false;
                for (const Measured& m :
                     measure(dialog, c.labels, mode == InterfaceColorMode::dark, picture, backgroundFollows))
                    EXPECT_GE(m.contrast, 4.5) << m.label.utf8_string();
                EXPECT_TRUE(backgroundFollows);
                dialog.EndModal(wxID_CANCEL);
            });
        }
    }
}

}  // namespace
