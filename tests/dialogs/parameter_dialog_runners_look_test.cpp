// Each dialog that a runner opens, in the light and the dark interface: every control lies
// whole inside the dialog at GTK's sizes, the captions carry the label colour where the dialog
// gives them one and every other text, field and check box the toolkit's; a picture of each
// is left in the build folder. The badge dialogs' picture follows the interface without
// changing the shared drawing.
#include <gtest/gtest.h>

#include "DialogsBadgeAction.h"
#include "DialogsColorAdjust.h"
#include "DialogsMatrix.h"
#include "DialogsMove.h"
#include "DialogsNewDocument.h"
#include "DialogsReflect.h"
#include "DialogsResize.h"
#include "DialogsRotate.h"
#include "DialogsScale.h"
#include "DialogsSimplifyOffset.h"
#include "Resources.h"
#include "Selection.h"
#include "SvgDocument.h"
#include "interface_look.h"
#include "runner_steps.h"
#include "test_svg_as_written.h"
#include "window_picture.h"

#include <wx/checkbox.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

namespace {

// The interface colour mode and GTK's light or dark theme, put back afterwards.
class LookFor {
public:
    // The mode is set by the member initialiser, before the body runs. The pause then lets the
    // change take effect before a dialog is opened under it.
    explicit LookFor(InterfaceColorMode mode) : m_look(mode) { settle(100); }

private:
    // Its lifetime is that of the mode: at the end of a loop pass it is destroyed, before the next
    // pass sets the other mode.
    InterfaceLookFor m_look;
};

// One row of the table of dialogs. The captions are compared as a whole set, so an empty set means
// that the dialog may colour no text at all.
struct Opened {
    const char* name;
    std::function<void(wxWindow*)> run;  // calls the runner, whose result plays no part here
    std::set<wxString> captions;         // the static texts with the label colour
};

// Opens every row of the table once per mode and inspects the dialog's direct children while it is
// modal. Controls nested deeper would not be visited by this loop.
TEST(ParameterDialogRunnersLook, WholeAndColouredInBothInterfaces)
{
    // These records are shared by the light and the dark pass, and the lambdas below hold them by
    // reference, so they must outlive the table.
    MatrixRemembered matrix;
    ScaleRemembered scale;
    RotateRemembered rotate;
    ReflectRemembered reflect;
    NewIconRemembered newIcon;
    SimplifyRemembered simplify;
    OffsetRemembered offset;
    BadgeActionRemembered badge;
    ColorAdjustRemembered color;
    // Simplify and Offset open only over a selected path.
    qbSvgDocument document;
    ASSERT_TRUE(
        document.LoadFromData(testSvgAsWritten("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
                                               "<path id=\"p\" d=\"M0,0h8v8z\"/></svg>"),
                              ""));
    // Emptied first, so that the path is the whole selection whatever an earlier test left there.
    // The element comes from the local document, which has to live as long as the selection refers
    // to it.
    clearSelectedElements();
    getSelectedElements()->push_back(document.getLunaDocument()->getElementById("p"));
    const Opened dialogs[] = {
        {"new-icon",
         [&](wxWindow* parent) {
             runNewDocumentDialog(parent, NewIconChoice{"Icon 1", 32, 32}, newIcon);
         },
         {"Name:", "Width:", "Height:"}},
        {"resize-canvas", [](wxWindow* parent) { runResizeCanvasDialog(parent, 48, 48); }, {"Width:", "Height:"}},
        {"resize-icon", [](wxWindow* parent) { runResizeIconDialog(parent, 1000, 600); }, {"Width:", "Height:"}},
        {"move", [](wxWindow* parent) { runMoveDialog(parent); }, {"Horizontal:", "Vertical:"}},
        {"scale",
         [&](wxWindow* parent) { runScaleDialog(parent, scale, wxlunasvg::Box(0, 0, 10, 10)); },
         {"Width:", "Height:"}},
        {"rotate", [&](wxWindow* parent) { runRotateDialog(parent, rotate); }, {"Rotation Angle:"}},
        {"reflect", [&](wxWindow* parent) { runReflectDialog(parent, reflect); }, {}},
        {"matrix", [&](wxWindow* parent) { runMatrixDialog(parent, matrix); }, {"A:", "B:", "C:", "D:", "E:", "F:"}},
        {"simplify-path", [&](wxWindow* parent) { runSimplifyPathDialog(parent, simplify); }, {"Threshold:"}},
        {"offset-path", [&](wxWindow* parent) { runOffsetPathDialog(parent, offset); }, {"Offset:"}},
        {"badge-cutout", [&](wxWindow* parent) { runActionCutoutDialog(parent, badge, 32, 32); }, {}},
        {"badge-shadow", [&](wxWindow* parent) { runActionShadowDialog(parent, badge, 32, 32); }, {}},
        {"brightness-contrast", [&](wxWindow* parent) { runBrightnessContrastDialog(parent, color); }, {}},
        {"hue-saturation", [&](wxWindow* parent) { runHueSaturationDialog(parent, color); }, {}},
        {"color-levels", [&](wxWindow* parent) { runColorLevelsDialog(parent, color); }, {}},
    };
    RunnerParent parent;
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        LookFor look(mode);
        // The expected caption colour is written out here and not read from the dialog: light grey
        // for the dark interface, near black for the light one.
        const wxColour labelColour = mode == InterfaceColorMode::dark ? wxColour(210, 210, 210) : wxColour(20, 20, 20);
        for (const Opened& opened : dialogs) {
            const std::string name = std::string(opened.name) + (mode == InterfaceColorMode::dark ? "-dark" : "-light");
            SCOPED_TRACE(name);
            callModalDriven(
                [&] {
                    // The stored function returns nothing, so the 0 merely gives the driven call a
                    // value to hand back.
                    opened.run(parent.get());
                    return 0;
                },
                [&](wxDialog& dialog) {
                    // Child positions are relative to the client area, so the rectangle starts at
                    // 0, 0 and not at the dialog's place on the screen.
                    const wxRect client(wxPoint(0, 0), dialog.GetClientSize());
                    std::set<wxString> coloured;
                    for (wxWindow* child : dialog.GetChildren()) {
                        const wxRect place(child->GetPosition(), child->GetSize());
                        // Contains asks for the whole rectangle: in a client area 300 wide, a
                        // child at x 290 fits with width 10 but not with width 11.
                        EXPECT_TRUE(client.Contains(place)) << child->GetLabel().utf8_string();
                        // No text is cut: each label is at least as large as its text.
                        if (auto* text = dynamic_cast<wxStaticText*>(child)) {
                            EXPECT_GE(place.width, text->GetBestSize().x) << text->GetLabel().utf8_string();
                            EXPECT_GE(place.height, text->GetBestSize().y) << text->GetLabel().utf8_string();
                        }
                        // UseForegroundColour tells whether a colour was set on the control.
                        // Comparing colours alone could not tell a set colour from a theme colour
                        // that happens to be equal.
                        if (auto* text = dynamic_cast<wxStaticText*>(child); text && text->UseForegroundColour()) {
                            EXPECT_EQ(text->GetForegroundColour(), labelColour) << text->GetLabel().utf8_string();
                            coloured.insert(text->GetLabel());
                        }
                        if (dynamic_cast<wxCheckBox*>(child) || dynamic_cast<wxSpinCtrlDouble*>(child)) {
                            EXPECT_FALSE(child->UseForegroundColour());
                        }
                    }
                    // Equality works in both directions: a caption left without the colour fails,
                    // and so does a unit label that received it.
                    EXPECT_EQ(coloured, opened.captions);
                    // Gives the dialog time to paint before it is grabbed from the display.
                    settle(200);
                    EXPECT_TRUE(grabFromDisplay(&dialog, "runner-" + name).IsOk());
                    finishDialog(dialog, Finish::escape);
                });
        }
    }
    // The document is destroyed when the test returns, so the selection must not keep its element
    // for later tests.
    clearSelectedElements();
}

// The share of the picture's drawn pixels near `colour`.
double shareNear(const wxImage& image, const wxColour& colour)
{
    int drawn = 0, near = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            // Mostly transparent pixels, such as the empty surroundings and soft edges of a
            // drawing, would dilute the share. An image without an alpha channel has every pixel
            // counted.
            if (image.HasAlpha() && image.GetAlpha(x, y) < 200)
                continue;
            ++drawn;
            // Adds 1 when the three channel differences sum to less than 30. Against 224, 224, 224
            // a pixel of 215 in each channel differs by 27 and counts, while one of 214 differs by
            // 30 and does not.
            near += std::abs(image.GetRed(x, y) - colour.Red()) + std::abs(image.GetGreen(x, y) - colour.Green()) +
                        std::abs(image.GetBlue(x, y) - colour.Blue()) <
                    30;
        }
    // A picture with nothing drawn gives 0 instead of a division by zero, and so fails a minimum
    // share.
    return drawn == 0 ? 0.0 : double(near) / drawn;
}

TEST(ParameterDialogRunnersLook, BadgePictureFollowsTheInterfaceAndTheDrawingStays)
{
    // A copy taken before any dialog opens, against which the shared text is compared after every
    // opening.
    const wxString drawing = resSvgIconDocAction;
    RunnerParent parent;
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        LookFor look(mode);
        // The second opening shows whether the first left anything behind that changes the colour,
        // and the dark pass starts after two light openings.
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(std::string(mode == InterfaceColorMode::dark ? "dark" : "light") + ", opening " +
                         std::to_string(opening + 1));
            BadgeActionRemembered badge;
            // Stays 0 when the dialog has no static bitmap, so a missing picture fails the check
            // below.
            double share = 0.0;
            callModalDriven([&] { return runActionShadowDialog(parent.get(), badge, 32, 32); },
                            [&](wxDialog& dialog) {
                                for (wxWindow* child : dialog.GetChildren())
                                    if (auto* picture = dynamic_cast<wxStaticBitmap*>(child))
                                        share = shareNear(picture->GetBitmap().ConvertToImage(),
                                                          mode == InterfaceColorMode::dark ? wxColour(0xE0, 0xE0, 0xE0)
                                                                                           : *wxBLACK);
                                finishDialog(dialog, Finish::escape);
                            });
            EXPECT_GT(share, 0.8);
            EXPECT_EQ(resSvgIconDocAction, drawing);
        }
    }
}

}  // namespace
