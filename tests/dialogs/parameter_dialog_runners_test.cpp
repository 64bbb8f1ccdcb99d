// The runners of the New Icon, resize and transform dialogs, called as a menu handler will
// call them: the presets read from the controls, real typing, tabbing and ending, then what
// the runner returns and what it remembers for the next run. Rows of one table run in order,
// so each row starts from what the rows before it left.
#include <gtest/gtest.h>

#include "DialogsMatrix.h"
#include "DialogsMove.h"
#include "DialogsNewDocument.h"
#include "DialogsReflect.h"
#include "DialogsResize.h"
#include "DialogsRotate.h"
#include "DialogsScale.h"
#include "Globals.h"
#include "runner_steps.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <functional>
#include <optional>

namespace {

// The default size of new icons, put back after the test.
class DefaultSizeFor {
public:
    // The initialisers save both globals before the body overwrites them.
    DefaultSizeFor(int width, int height) : m_width(gDefaultDocWidth), m_height(gDefaultDocHeight)
    {
        gDefaultDocWidth = width;
        gDefaultDocHeight = height;
    }
    // Runs on every way out of the test, also when a failed ASSERT returns early, so later tests
    // do not inherit the changed size.
    ~DefaultSizeFor()
    {
        gDefaultDocWidth = m_width;
        gDefaultDocHeight = m_height;
    }

private:
    // The sizes found at construction, held for the destructor.
    int m_width, m_height;
};

// Casting to a reference throws std::bad_cast when the runner opened another dialog class, so the
// callers need no null check.
template <class Dialog>
Dialog& as(wxDialog& dialog)
{
    return dynamic_cast<Dialog&>(dialog);
}

// State passes from row to row through the remembered record, the name counter and the two default
// size globals. A row moved or removed therefore changes what the later ones should expect.
TEST(ParameterDialogRunners, NewIcon)
{
    struct Row {
        const char* name;
        NewIconChoice proposal;  // expected
        // Runs while the dialog is modal, with the focus on the width field, so a bare typeOver
        // replaces the width.
        std::function<void(NewDocumentDialog&)> fill;
        Finish finish;
        bool goOn;  // the answer to the question about unsaved changes
        // Empty when the runner should return nothing: after Escape, the close box, or a No to the
        // question.
        std::optional<NewIconChoice> result;
        // The state after the row, checked for cancelled rows too. The remembered size follows
        // each accepted icon, whereas the default moves only in the row that ticks Set As Default.
        int rememberedWidth, rememberedHeight, defaultWidth, defaultHeight;
    };
    // In the first row 32 by 16 has the ratio 2 to 1, so typing 64 as the width yields 64 by 32.
    // That size is what the next row is offered, while the default stays 32 by 16.
    const Row rows[] = {
        {"the first New shows the default size; 64 keeps the ratio",
         {"Icon 1", 32, 16},
         [](NewDocumentDialog&) { typeOver("64"); },
         Finish::returnKey,
         true,
         NewIconChoice{"Icon 1", 64, 32},
         64,
         32,
         32,
         16},
        {"Cancel keeps the size but uses up the name",
         {"Icon 2", 64, 32},
         [](NewDocumentDialog&) { typeOver("100"); },
         Finish::escape,
         true,
         std::nullopt,
         64,
         32,
         32,
         16},
        {"a No to the question about unsaved changes keeps everything",
         {"Icon 3", 64, 32},
         [](NewDocumentDialog&) { typeOver("16"); },
         Finish::okClick,
         false,
         std::nullopt,
         64,
         32,
         32,
         16},
        {"a name, 48 by 48 and Set As Default",
         {"Icon 4", 64, 32},
         [](NewDocumentDialog& dialog) {
             // Unticked first: with the ratio kept, 48 then 48 would give 96 by 48.
             clickOn(dialog.checkKeepAspectRatio);
             // The click left the focus on the check box. Shift+Tab walks back from there through
             // the height and the width to the name, so the fields are filled in reverse order.
             tabOn(wxMOD_SHIFT);
             typeOver("48");
             tabOn(wxMOD_SHIFT);
             typeOver("48");
             tabOn(wxMOD_SHIFT);
             typeOver("badge");
             // Ticked last, since a click moves the focus and would upset the count of Shift+Tab
             // steps above.
             clickOn(dialog.checkSetAsDefault);
         },
         Finish::okClick,
         true,
         NewIconChoice{"badge", 48, 48},
         48,
         48,
         48,
         48},
        {"the close box",
         {"Icon 5", 48, 48},
         [](NewDocumentDialog&) {
             // One step back from the width, where the focus starts, is the name field.
             tabOn(wxMOD_SHIFT);
             typeOver("");
         },
         Finish::closeBox,
         true,
         std::nullopt,
         48,
         48,
         48,
         48},
        {"an empty name is accepted",
         {"Icon 6", 48, 48},
         [](NewDocumentDialog&) {
             // The same keys as in the row before, but confirmed: the empty name comes back as
             // typed and is not replaced by the proposed Icon 6.
             tabOn(wxMOD_SHIFT);
             typeOver("");
         },
         Finish::returnKey,
         true,
         NewIconChoice{"", 48, 48},
         48,
         48,
         48,
         48},
    };
    // Must precede the first proposal, which takes its 32 by 16 from these globals because nothing
    // is remembered yet.
    DefaultSizeFor defaults(32, 16);
    RunnerParent parent;
    NewIconRemembered remembered;
    // The test does not advance this itself. The expected names run from Icon 1 to Icon 6, so
    // proposeNewIcon has to count up, also for rows that end without an icon.
    int nameNumber = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const NewIconChoice proposal = proposeNewIcon(remembered, nameNumber);
        EXPECT_EQ(proposal.name, row.proposal.name);
        wxString presetName;
        double presetWidth = 0, presetHeight = 0;
        // The starting values are the opposite of what is expected, so a callback that did not run
        // cannot pass the checks below.
        bool keepTicked = false, defaultTicked = true, centred = false;
        wxWindow* focus = nullptr;
        // The last argument stands in for the question about unsaved changes and answers with the
        // row's goOn. With false, even a click on OK has to give an empty result.
        const auto result = callModalDriven(
            [&] { return runNewDocumentDialog(parent.get(), proposal, remembered, [&] { return row.goOn; }); },
            [&](wxDialog& shown) {
                auto& dialog = as<NewDocumentDialog>(shown);
                // The presets have to be read before fill runs, because fill changes these same
                // controls.
                presetName = dialog.textName->GetValue();
                presetWidth = dialog.spinWidth->GetValue();
                presetHeight = dialog.spinHeight->GetValue();
                keepTicked = dialog.checkKeepAspectRatio->GetValue();
                defaultTicked = dialog.checkSetAsDefault->GetValue();
                // Taken before fill moves the focus by tabbing or clicking.
                focus = wxWindow::FindFocus();
                centred = parent.centres(dialog);
                row.fill(dialog);
                EXPECT_EQ(focus, dialog.spinWidth);
                finishDialog(dialog, row.finish);
            });
        EXPECT_EQ(presetName, row.proposal.name);
        EXPECT_EQ(presetWidth, row.proposal.width);
        EXPECT_EQ(presetHeight, row.proposal.height);
        EXPECT_TRUE(keepTicked);
        EXPECT_FALSE(defaultTicked);
        EXPECT_TRUE(centred);
        // An ASSERT because the lines below dereference both optionals once the result has a
        // value. A mismatch ends the test here.
        ASSERT_EQ(result.has_value(), row.result.has_value());
        if (result) {
            EXPECT_EQ(result->name, row.result->name);
            EXPECT_EQ(result->width, row.result->width);
            EXPECT_EQ(result->height, row.result->height);
        }
        // Not inside the if: a cancelled row must leave the remembered size and the defaults as
        // the row before left them.
        EXPECT_EQ(remembered.width, row.rememberedWidth);
        EXPECT_EQ(remembered.height, row.rememberedHeight);
        EXPECT_EQ(gDefaultDocWidth, row.defaultWidth);
        EXPECT_EQ(gDefaultDocHeight, row.defaultHeight);
    }
}

// The two runners share one signature, so a single table covers both. No record is passed between
// runs, which makes these rows independent of each other.
TEST(ParameterDialogRunners, ResizeCanvasAndIcon)
{
    using Runner = std::optional<IconSize> (*)(wxWindow*, float, float);
    struct Row {
        const char* name;
        Runner run;
        // Fractions are allowed here, though the fields show whole numbers: 31.6 appears as 31 and
        // 4.5 as 4, cut off and not rounded.
        float width, height;               // the document's size
        double presetWidth, presetHeight;  // as the fields show it
        std::function<void()> fill;
        Finish finish;
        // What comes back is the size as shown, so a document 31.6 wide that is confirmed
        // untouched returns 31.
        std::optional<IconSize> result;
    };
    const auto nothing = [] {};
    // With the ratio kept, 64 by 32 and a typed width of 100 give a height of 100 * 32 / 64 = 50.
    const Row rows[] = {
        {"48 by 48 confirmed at once", runResizeCanvasDialog, 48, 48, 48, 48, nothing, Finish::returnKey,
         IconSize{48, 48}},
        {"31.6 is proposed as 31", runResizeIconDialog, 31.6f, 20, 31, 20, nothing, Finish::okClick, IconSize{31, 20}},
        {"1000 by 600 comes back unchanged", runResizeIconDialog, 1000, 600, 1000, 600, nothing, Finish::returnKey,
         IconSize{1000, 600}},
        {"4 by 2 comes back unchanged", runResizeCanvasDialog, 4.5f, 2, 4, 2, nothing, Finish::okClick, IconSize{4, 2}},
        {"a 64 by 32 icon set to width 100 keeps its ratio", runResizeCanvasDialog, 64, 32, 64, 32,
         [] { typeOver("100"); }, Finish::returnKey, IconSize{100, 50}},
        {"the height set by Tab and typing", runResizeIconDialog, 64, 32, 64, 32,
         [] {
             // Tab leads from the width to the height. The ratio works in this direction as well:
             // a height of 16 gives a width of 16 * 64 / 32 = 32.
             tabOn();
             typeOver("16");
         },
         Finish::okClick, IconSize{32, 16}},
        {"Escape", runResizeCanvasDialog, 64, 32, 64, 32, [] { typeOver("100"); }, Finish::escape, std::nullopt},
        {"Cancel", runResizeIconDialog, 64, 32, 64, 32, [] { typeOver("100"); }, Finish::cancelClick, std::nullopt},
        {"the close box", runResizeIconDialog, 64, 32, 64, 32, nothing, Finish::closeBox, std::nullopt},
    };
    RunnerParent parent;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        double presetWidth = 0, presetHeight = 0;
        bool keepTicked = false, centred = false;
        const auto result = callModalDriven([&] { return row.run(parent.get(), row.width, row.height); },
                                            [&](wxDialog& shown) {
                                                auto& dialog = as<ResizeDialog>(shown);
                                                // Both fields are read before fill types into them.
                                                presetWidth = dialog.spinWidth->GetValue();
                                                presetHeight = dialog.spinHeight->GetValue();
                                                keepTicked = dialog.checkKeepAspectRatio->GetValue();
                                                centred = parent.centres(dialog);
                                                row.fill();
                                                finishDialog(dialog, row.finish);
                                            });
        // Exact comparison of doubles is sound here, since the expected presets are whole numbers.
        EXPECT_EQ(presetWidth, row.presetWidth);
        EXPECT_EQ(presetHeight, row.presetHeight);
        EXPECT_TRUE(keepTicked);
        EXPECT_TRUE(centred);
        // Guards the dereferences that follow, for a runner that returns a size after a cancel or
        // none after OK.
        ASSERT_EQ(result.has_value(), row.result.has_value());
        if (result) {
            EXPECT_EQ(result->width, row.result->width);
            EXPECT_EQ(result->height, row.result->height);
        }
    }
}

// runMoveDialog is given no record to remember in, so the rows after the first prove that the
// offsets 5 and -2.5 do not reappear.
TEST(ParameterDialogRunners, MoveAlwaysOpensAtZero)
{
    struct Row {
        const char* name;
        std::function<void()> fill;
        Finish finish;
        // Confirming 0 and 0 is still a result, distinct from the empty optional of a cancelled
        // dialog.
        std::optional<MoveOffsets> result;
    };
    const Row rows[] = {
        {"offsets typed",
         [] {
             // Typing starts in the horizontal field, and one Tab leads to the vertical one, which
             // has to take a negative fraction.
             typeOver("5");
             tabOn();
             typeOver("-2.5");
         },
         Finish::returnKey, MoveOffsets{5.0f, -2.5f}},
        {"0 and 0 confirmed", [] {}, Finish::okClick, MoveOffsets{0.0f, 0.0f}},
        {"Escape", [] { typeOver("7"); }, Finish::escape, std::nullopt},
    };
    RunnerParent parent;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // -1 differs from the expected 0, so presets that were not read fail the test.
        double presetH = -1, presetV = -1;
        bool centred = false;
        const auto result = callModalDriven([&] { return runMoveDialog(parent.get()); },
                                            [&](wxDialog& shown) {
                                                auto& dialog = as<MoveDialog>(shown);
                                                presetH = dialog.spinHorizontal->GetValue();
                                                presetV = dialog.spinVertical->GetValue();
                                                centred = parent.centres(dialog);
                                                row.fill();
                                                finishDialog(dialog, row.finish);
                                            });
        EXPECT_EQ(presetH, 0.0);
        EXPECT_EQ(presetV, 0.0);
        EXPECT_TRUE(centred);
        ASSERT_EQ(result.has_value(), row.result.has_value());
        if (result) {
            // 5 and -2.5 are exact as floats, so no tolerance is needed.
            EXPECT_EQ(result->dx, row.result->dx);
            EXPECT_EQ(result->dy, row.result->dy);
        }
    }
}

// Checks both the box that the percentages produce and the four values kept for the next run. One
// remembered record passes through all rows.
TEST(ParameterDialogRunners, ScaleRemembersAllFour)
{
    struct Row {
        const char* name;
        ScaleRemembered preset;  // expected in the controls
        std::function<void(ScaleDialog&)> fill;
        Finish finish;
        // The target box by its edges x1, y1, x2, y2, not by position and size.
        std::optional<floatBox> to;
        ScaleRemembered after;
    };
    // The selection is 20 by 40 around the centre 20, 30, which stays in place. At 150 percent it
    // becomes 30 by 60, thus 5 to 35 and 0 to 60. At 200 by 50 percent it becomes 40 by 20, thus 0
    // to 40 and 20 to 40.
    const Row rows[] = {
        {"150 copies into the height",
         {100, 100, true, false},
         [](ScaleDialog&) { typeOver("150"); },
         Finish::returnKey,
         floatBox{5, 0, 35, 60},
         {150, 150, true, false}},
        {"unlocked, the height alone, strokes scaled",
         {150, 150, true, false},
         [](ScaleDialog& dialog) {
             // Unlocked before typing, or the 50 for the height would be copied into the width and
             // replace the 200.
             clickOn(dialog.checkKeepAspectRatio);
             clickOn(dialog.checkScaleStrokes);
             // The last click left the focus on the strokes check box. Three steps back pass the
             // ratio check box and the height and end on the width.
             for (int i = 0; i < 3; ++i)
                 tabOn(wxMOD_SHIFT);
             typeOver("200");
             tabOn();
             typeOver("50");
         },
         Finish::okClick,
         floatBox{0, 20, 40, 40},
         {200, 50, false, true}},
        {"Cancel keeps every value",
         {200, 50, false, true},
         [](ScaleDialog&) { typeOver("300"); },
         Finish::cancelClick,
         std::nullopt,
         {200, 50, false, true}},
        {"the close box keeps every value",
         {200, 50, false, true},
         [](ScaleDialog&) {},
         Finish::closeBox,
         std::nullopt,
         {200, 50, false, true}},
    };
    RunnerParent parent;
    ScaleRemembered remembered;
    // Given as x, y, width and height, so its far edges are x 30 and y 50.
    const wxlunasvg::Box selection(10, 10, 20, 40);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScaleRemembered shown;
        const auto result =
            callModalDriven([&] { return runScaleDialog(parent.get(), remembered, selection); },
                            [&](wxDialog& opened) {
                                auto& dialog = as<ScaleDialog>(opened);
                                // Filled by position: the order must match the fields of
                                // ScaleRemembered, as in the preset and after columns.
                                shown = {dialog.spinWidth->GetValue(), dialog.spinHeight->GetValue(),
                                         dialog.checkKeepAspectRatio->GetValue(), dialog.checkScaleStrokes->GetValue()};
                                row.fill(dialog);
                                finishDialog(dialog, row.finish);
                            });
        EXPECT_EQ(shown.widthScale, row.preset.widthScale);
        EXPECT_EQ(shown.heightScale, row.preset.heightScale);
        EXPECT_EQ(shown.aspectRatioLocked, row.preset.aspectRatioLocked);
        EXPECT_EQ(shown.scaleStrokes, row.preset.scaleStrokes);
        ASSERT_EQ(result.has_value(), row.to.has_value());
        if (result) {
            // The original box is handed back beside the new one. Its y2 is 10 + 40 = 50.
            EXPECT_EQ(result->from.x1, 10);
            EXPECT_EQ(result->from.y2, 50);
            EXPECT_EQ(result->to.x1, row.to->x1);
            EXPECT_EQ(result->to.y1, row.to->y1);
            EXPECT_EQ(result->to.x2, row.to->x2);
            EXPECT_EQ(result->to.y2, row.to->y2);
            // A confirmed row remembers what it returns, so the after column serves for both
            // checks.
            EXPECT_EQ(result->scaleStrokes, row.after.scaleStrokes);
        }
        // In the cancelled rows preset and after are equal, so the typed 300 must leave no trace.
        EXPECT_EQ(remembered.widthScale, row.after.widthScale);
        EXPECT_EQ(remembered.heightScale, row.after.heightScale);
        EXPECT_EQ(remembered.aspectRatioLocked, row.after.aspectRatioLocked);
        EXPECT_EQ(remembered.scaleStrokes, row.after.scaleStrokes);
    }
}

// The returned angle has the opposite sign of the typed one, while the record keeps the angle as
// typed. The next opening therefore shows the user's own number.
TEST(ParameterDialogRunners, RotateReversesTheSignAndRemembers)
{
    struct Row {
        const char* name;
        double preset;
        const char* typed;
        Finish finish;
        std::optional<double> result;
        double after;
    };
    // Typing -90.5 returns 90.5 and remembers -90.5. The 45 of the Escape row reaches neither the
    // result nor the record, so the third row still opens at 30.
    const Row rows[] = {
        {"30 is handed on as -30", 0, "30", Finish::returnKey, -30.0, 30},
        {"the next Rotate opens at 30; Escape keeps it", 30, "45", Finish::escape, std::nullopt, 30},
        {"a negative angle", 30, "-90.5", Finish::okClick, 90.5, -90.5},
    };
    RunnerParent parent;
    RotateRemembered remembered;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A value that no row expects, so a preset that was not read shows up as a failure.
        double shown = 1e9;
        const auto result = callModalDriven([&] { return runRotateDialog(parent.get(), remembered); },
                                            [&](wxDialog& opened) {
                                                auto& dialog = as<RotateDialog>(opened);
                                                shown = dialog.spinAngle->GetValue();
                                                typeOver(row.typed);
                                                finishDialog(dialog, row.finish);
                                            });
        EXPECT_EQ(shown, row.preset);
        // Compares the optionals themselves: two empty ones are equal, and an empty one differs
        // from any value, so no ASSERT is needed first.
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(remembered.rotationAngle, row.after);
    }
}

// The mode is 0 for horizontal and 1 for vertical. It goes from the radio buttons to the result
// and, when confirmed, into the record that the next row opens with.
TEST(ParameterDialogRunners, ReflectRemembersItsMode)
{
    struct Row {
        const char* name;
        int preset;
        bool pickVertical;
        Finish finish;
        std::optional<int> result;
        int after;
    };
    // Horizontal is not picked again after the second row, so the last two rows open at 1 and show
    // that neither the close box nor Escape resets it.
    const Row rows[] = {
        {"horizontally at first", 0, false, Finish::returnKey, 0, 0},
        {"vertically picked", 0, true, Finish::okClick, 1, 1},
        {"opens vertically; the close box keeps it", 1, false, Finish::closeBox, std::nullopt, 1},
        {"Escape keeps it", 1, false, Finish::escape, std::nullopt, 1},
    };
    RunnerParent parent;
    ReflectRemembered remembered;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Neither of the two modes, so a callback that did not run fails the preset check.
        int shown = -1;
        const auto result = callModalDriven([&] { return runReflectDialog(parent.get(), remembered); },
                                            [&](wxDialog& opened) {
                                                auto& dialog = as<ReflectDialog>(opened);
                                                shown = dialog.GetReflectionMode();
                                                // Ties the reported mode to what the user sees: the
                                                // vertical button is ticked exactly when the mode is
                                                // 1.
                                                EXPECT_EQ(dialog.radioVertical->GetValue(), shown == 1);
                                                if (row.pickVertical)
                                                    clickOn(dialog.radioVertical);
                                                finishDialog(dialog, row.finish);
                                            });
        EXPECT_EQ(shown, row.preset);
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(remembered.reflectMode, row.after);
    }
}

// Result and record are compared separately, because the result is a qbMatrix of doubles while the
// record holds floats.
TEST(ParameterDialogRunners, MatrixRemembersItsCoefficients)
{
    struct Row {
        const char* name;
        MatrixRemembered preset;
        std::function<void()> fill;
        Finish finish;
        std::optional<qbMatrix> result;
        MatrixRemembered after;
    };
    // Default constructed, so the first row also requires a new record to be the identity,
    // matching a default qbMatrix.
    const MatrixRemembered identity;
    // Listed from a to f. All six values are exact in binary, so they pass between float and
    // double unchanged and can be compared for equality; 0.1, for example, could not.
    const MatrixRemembered typed{2.0f, -0.5f, 0.25f, 1.5f, 10.0f, -3.0f};
    const Row rows[] = {
        {"the identity at first", identity, [] {}, Finish::returnKey, qbMatrix{}, identity},
        {"all six typed, in the order A C E B D F", identity,
         [] {
             // Tab order differs from the order a to f: 2, 0.25 and 10 go to A, C and E, then
             // -0.5, 1.5 and -3 to B, D and F. A field bound to the wrong coefficient would thus
             // show up, since the six values all differ.
             for (const char* text : {"2", "0.25", "10", "-0.5", "1.5", "-3"}) {
                 typeOver(text);
                 tabOn();
             }
         },
         Finish::okClick, qbMatrix{2.0, -0.5, 0.25, 1.5, 10.0, -3.0}, typed},
        {"shown again; Cancel keeps them", typed, [] { typeOver("7"); }, Finish::cancelClick, std::nullopt, typed},
    };
    RunnerParent parent;
    MatrixRemembered remembered;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        double shown[6] = {};
        const auto result =
            callModalDriven([&] { return runMatrixDialog(parent.get(), remembered); },
                            [&](wxDialog& opened) {
                                auto& dialog = as<MatrixDialog>(opened);
                                // In coefficient order and not in tab order, so that shown[i]
                                // lines up with the vector built from the preset below.
                                const wxSpinCtrlDouble* fields[] = {dialog.spinA, dialog.spinB, dialog.spinC,
                                                                    dialog.spinD, dialog.spinE, dialog.spinF};
                                for (int i = 0; i < 6; ++i)
                                    shown[i] = fields[i]->GetValue();
                                // The typing in fill relies on this starting point, so it is
                                // checked first.
                                EXPECT_EQ(wxWindow::FindFocus(), dialog.spinA);
                                row.fill();
                                finishDialog(dialog, row.finish);
                            });
        const MatrixRemembered& p = row.preset;
        // Comparing whole vectors reports all six values in a failure, not just the first that
        // differs.
        EXPECT_EQ((std::vector<double>(shown, shown + 6)), (std::vector<double>{p.a, p.b, p.c, p.d, p.e, p.f}));
        ASSERT_EQ(result.has_value(), row.result.has_value());
        if (result) {
            const qbMatrix& m = *result;
            const qbMatrix& w = *row.result;
            EXPECT_EQ((std::vector<double>{m.a, m.b, m.c, m.d, m.e, m.f}),
                      (std::vector<double>{w.a, w.b, w.c, w.d, w.e, w.f}));
        }
        // After the Cancel row the record must still equal the typed matrix, without the 7 that
        // was entered in A.
        const MatrixRemembered& r = remembered;
        const MatrixRemembered& a = row.after;
        EXPECT_EQ((std::vector<float>{r.a, r.b, r.c, r.d, r.e, r.f}),
                  (std::vector<float>{a.a, a.b, a.c, a.d, a.e, a.f}));
    }
}

}  // namespace
