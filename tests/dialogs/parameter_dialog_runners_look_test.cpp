// Each dialog that a runner opens, in the light and the dark interface: every control lies
// whole inside the dialog at GTK's sizes, the captions carry the label colour and the unit
// labels and check boxes the toolkit's; a picture of each is left in the build folder.
#include <gtest/gtest.h>

#include "DialogsMatrix.h"
#include "DialogsMove.h"
#include "DialogsNewDocument.h"
#include "DialogsReflect.h"
#include "DialogsResize.h"
#include "DialogsRotate.h"
#include "DialogsScale.h"
#include "UtilsAppearance.h"
#include "interface_mode.h"
#include "runner_steps.h"
#include "window_picture.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>

#include <functional>
#include <set>
#include <string>

namespace {

// The interface colour mode and GTK's light or dark theme, put back afterwards.
class LookFor {
public:
    explicit LookFor(int mode) : m_mode(mode), m_wasDark(qbApplicationAppearanceIsDark())
    {
        qbSetApplicationAppearance(mode == 2);
        settle(100);
    }
    ~LookFor() { qbSetApplicationAppearance(m_wasDark); }

private:
    InterfaceModeFor m_mode;
    bool m_wasDark;
};

struct Opened {
    const char* name;
    std::function<void(wxWindow*)> run;  // calls the runner, whose result plays no part here
    std::set<wxString> captions;         // the static texts with the label colour
};

TEST(ParameterDialogRunnersLook, WholeAndColouredInBothInterfaces)
{
    MatrixRemembered matrix;
    ScaleRemembered scale;
    RotateRemembered rotate;
    ReflectRemembered reflect;
    NewIconRemembered newIcon;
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
    };
    RunnerParent parent;
    for (const int mode : {1, 2}) {
        LookFor look(mode);
        const wxColour labelColour = mode == 2 ? wxColour(210, 210, 210) : wxColour(20, 20, 20);
        for (const Opened& opened : dialogs) {
            const std::string name = std::string(opened.name) + (mode == 2 ? "-dark" : "-light");
            SCOPED_TRACE(name);
            callModalDriven(
                [&] {
                    opened.run(parent.get());
                    return 0;
                },
                [&](wxDialog& dialog) {
                    const wxRect client(wxPoint(0, 0), dialog.GetClientSize());
                    std::set<wxString> coloured;
                    for (wxWindow* child : dialog.GetChildren()) {
                        const wxRect place(child->GetPosition(), child->GetSize());
                        EXPECT_TRUE(client.Contains(place)) << child->GetLabel().utf8_string();
                        if (auto* text = wxDynamicCast(child, wxStaticText); text && text->UseForegroundColour()) {
                            EXPECT_EQ(text->GetForegroundColour(), labelColour) << text->GetLabel().utf8_string();
                            coloured.insert(text->GetLabel());
                        }
                        if (wxDynamicCast(child, wxCheckBox)) {
                            EXPECT_FALSE(child->UseForegroundColour());
                        }
                    }
                    EXPECT_EQ(coloured, opened.captions);
                    settle(200);
                    EXPECT_TRUE(grabFromDisplay(&dialog, "runner-" + name).IsOk());
                    finishDialog(dialog, Finish::escape);
                });
        }
    }
}

}  // namespace
