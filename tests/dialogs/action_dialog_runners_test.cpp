// The runners of the Simplify Path, Offset Path, badge action and colour adjustment dialogs,
// called as a menu handler will call them: the presets read from the controls, real typing
// and ending, then what the runner returns and what it remembers for the next run. Rows of
// one table run in order, so each row starts from what the rows before it left.
#include <gtest/gtest.h>

#include "ColorAdjustment.h"
#include "CommandsColorize.h"
#include "DialogsBadgeAction.h"
#include "DialogsColorAdjust.h"
#include "DialogsSimplifyOffset.h"
#include "Selection.h"
#include "SvgDocument.h"
#include "runner_steps.h"
#include "test_svg_as_written.h"
#include "selected_ids.h"

#include <wx/spinctrl.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// The two fills are chosen for the expected results further down. #FF0000 has hue 0, so a hue
// shift is easy to check. #336699 is 51, 102 and 153, which lie on both sides of a level of 100.
// The rect inside the group carries no id, so the tests can reach it only through "pair".
const char* const kIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
                          "<rect id=\"red\" width=\"8\" height=\"8\" fill=\"#FF0000\"/>"
                          "<g id=\"pair\"><rect x=\"10\" width=\"4\" height=\"4\" fill=\"#336699\"/></g>"
                          "<path id=\"blue\" d=\"M18,18h10v10h-10z\" fill=\"#336699\"/>"
                          "</svg>";

// The selection lives outside the fixture, so TearDown empties it while the document is still
// alive. Left alone, it would carry elements of one test into the next.
class ActionDialogRunners : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test works on a document
    // that did not load.
    void SetUp() override { ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(kIcon), "")); }
    void TearDown() override { clearSelectedElements(); }
    void select(std::initializer_list<const char*> ids) { selectIds(document, ids); }
    // Serialises the whole document, so that two states can be compared byte for byte.
    std::string text() const { return std::string(document.getSVG(nullptr, false).utf8_str()); }
    // Reads the fill attribute as it stands on the element. The id has to be one of kIcon's, as
    // the lookup is not checked.
    std::string fillOf(const char* id) const
    {
        return document.getLunaDocument()->getElementById(id).getAttribute("fill");
    }

    qbSvgDocument document;
    RunnerParent parent;
};

// The cast is to a reference, so a runner that opens another kind of dialog throws std::bad_cast
// here, before a field is read from the wrong type.
template <class Dialog>
Dialog& as(wxDialog& dialog)
{
    return dynamic_cast<Dialog&>(dialog);
}

// Both runners go through one table, and both remembered numbers are compared after each row. A
// cancelled run therefore has to leave its own number alone, and a run of one dialog has to leave
// the other's alone too.
TEST_F(ActionDialogRunners, SimplifyAndOffsetRememberTheirNumber)
{
    // Made once, outside the loop, because the number left by one row is what the next row must
    // show.
    SimplifyRemembered simplify;
    OffsetRemembered offset;
    using Field = wxSpinCtrlDouble* (*)(wxDialog&);
    // The lambdas capture nothing, so they convert to the plain function pointer type Field.
    const Field threshold = [](wxDialog& d) { return as<SimplifyPathDialog>(d).spinThreshold; };
    const Field distance = [](wxDialog& d) { return as<OffsetPathDialog>(d).spinOffset; };
    // Row keeps a reference to the function object, so these named objects have to live as long as
    // the table.
    const std::function<std::optional<float>()> runSimplify = [&] {
        return runSimplifyPathDialog(parent.get(), simplify);
    };
    const std::function<std::optional<float>()> runOffset = [&] { return runOffsetPathDialog(parent.get(), offset); };
    struct Row {
        const char* name;
        const std::function<std::optional<float>()>& run;
        Field field;
        // Text is compared instead of the value, so the two decimals are checked as well: 0.5 has
        // to be shown as "0.50".
        const char* shown;  // the field's text
        const char* typed;
        Finish finish;
        std::optional<float> result;
        double simplifyAfter, offsetAfter;
    };
    // The confirmed numbers 0.5, 0.25 and -2.5 are exact in binary, so the float result and the
    // remembered number can be compared with ==. The third row shows the chain: 2 was typed before
    // it and dropped by Escape, so the field opens at 0.50 again, the number confirmed in the
    // first row.
    const Row rows[] = {
        {"Simplify opens at 0.10", runSimplify, threshold, "0.10", "0.5", Finish::returnKey, 0.5f, 0.5, 1.0},
        {"then at the value confirmed; Escape keeps it", runSimplify, threshold, "0.50", "2", Finish::escape,
         std::nullopt, 0.5, 1.0},
        {"Cancel keeps it", runSimplify, threshold, "0.50", "3", Finish::cancelClick, std::nullopt, 0.5, 1.0},
        {"OK clicked", runSimplify, threshold, "0.50", "0.25", Finish::okClick, 0.25f, 0.25, 1.0},
        {"Offset opens at 1.00; -2.5 comes back unchanged", runOffset, distance, "1.00", "-2.5", Finish::returnKey,
         -2.5f, 0.25, -2.5},
        {"the close box keeps it", runOffset, distance, "-2.50", "4", Finish::closeBox, std::nullopt, 0.25, -2.5},
    };
    // The runners need a path in the selection and no group. A rect next to the path does not stop
    // them from opening.
    select({"red", "blue"});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // These start with values that no row accepts, so a dialog that never opens fails the
        // checks after the call.
        wxString shown;
        bool centred = false;
        const auto result = callModalDriven(row.run, [&](wxDialog& dialog) {
            wxSpinCtrlDouble* field = row.field(dialog);
            shown = field->GetTextValue();
            centred = parent.centres(dialog);
            // typeOver is given no field and types wherever the focus is, so the focus has to be
            // in the number field already.
            EXPECT_EQ(wxWindow::FindFocus(), field);
            typeOver(row.typed);
            finishDialog(dialog, row.finish);
        });
        EXPECT_EQ(shown, row.shown);
        EXPECT_TRUE(centred);
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(simplify.threshold, row.simplifyAfter);
        EXPECT_EQ(offset.offset, row.offsetAfter);
    }
}

// Both runners have to return without a value and without opening a window for an empty selection,
// for a rect alone, and for a group even when a path is selected with it.
TEST_F(ActionDialogRunners, SimplifyAndOffsetOpenNothingWithoutAPathOrWithAGroup)
{
    // A dialog opened by mistake is ended, so that the test fails instead of waiting.
    wxTimer rescue;
    // Bound before the first runner is called. A modal dialog runs its own event loop, so the
    // timer can still fire while the runner is blocked in it.
    rescue.Bind(wxEVT_TIMER, [](wxTimerEvent&) { modal_run_detail::endEveryModalDialog(); });
    SimplifyRemembered simplify;
    OffsetRemembered offset;
    // The first list is written with its type, because the braced lists after it give the loop
    // nothing to deduce the element type from.
    for (const auto ids : {std::initializer_list<const char*>{}, {"red"}, {"pair", "blue"}}) {
        select(ids);
        // A new watcher for each selection, made before the runners are called, so that a window
        // it reports belongs to this selection.
        modal_run_detail::ModalOpenWatcher watcher;
        rescue.StartOnce(3000);
        EXPECT_FALSE(runSimplifyPathDialog(parent.get(), simplify).has_value());
        EXPECT_FALSE(runOffsetPathDialog(parent.get(), offset).has_value());
        // Stopped before the next round, so that a timer left over from this selection cannot fire
        // during the next one.
        rescue.Stop();
        EXPECT_EQ(watcher.opened(), nullptr) << ids.size() << " selected";
    }
    // An exact comparison: it holds for 0.1 as a double, while a float 0.1 widened to double would
    // differ.
    EXPECT_EQ(simplify.threshold, 0.1);
    EXPECT_EQ(offset.offset, 1.0);
}

// A remembered size of 0 counts as no size, so the default for the icon shows again, as the second
// row has it after OK at 0.00. The default is remembered even when the dialog is cancelled: in the
// sixth row the shadow goes from 0.0 to 1.0 although the close box ended it and the typed 2 was
// dropped.
TEST_F(ActionDialogRunners, BadgeActionsStartFromTheIconSizeAndNeedASelection)
{
    // Two objects of one type, both compared after each row, so a size stored for the wrong dialog
    // would be noticed.
    BadgeActionRemembered cutout;
    BadgeActionRemembered shadow;
    // Width and height come from the row and not from the document, which stays 32 x 32. The 11 x
    // 20 icon exists only as these two arguments.
    const auto runCutout = [&](double w, double h) { return runActionCutoutDialog(parent.get(), cutout, w, h); };
    const auto runShadow = [&](double w, double h) { return runActionShadowDialog(parent.get(), shadow, w, h); };
    struct Row {
        const char* name;
        bool shadow;
        double width, height;  // the document's
        bool selected;
        const char* shown;
        const char* typed;  // nullptr: nothing typed
        Finish finish;
        std::optional<double> result;
        double cutoutAfter, shadowAfter;
        const char* message;  // the caption of the message shown after OK, or nullptr
    };
    const Row rows[] = {
        {"the first cutout on a 32 x 32 icon shows 1.00; OK at 0.00", false, 32, 32, true, "1.00", "0", Finish::okClick,
         0.0, 0.0, 0.0, nullptr},
        {"after 0.00 the default shows again; -3.5 typed", false, 32, 32, true, "1.00", "-3.5", Finish::returnKey, -3.5,
         -3.5, 0.0, nullptr},
        {"-3.5 is kept; Escape", false, 32, 32, true, "-3.50", "7", Finish::escape, std::nullopt, -3.5, 0.0, nullptr},
        {"nothing selected: the message, and the size stays", false, 32, 32, false, "-3.50", "5", Finish::returnKey,
         std::nullopt, -3.5, 0.0, "Badge Overlay Cutout"},
        {"the first shadow on an 11 x 20 icon shows 0.00", true, 11, 20, true, "0.00", nullptr, Finish::returnKey, 0.0,
         -3.5, 0.0, nullptr},
        {"then on a 32 x 32 icon 1.00; the close box", true, 32, 32, true, "1.00", "2", Finish::closeBox, std::nullopt,
         -3.5, 1.0, nullptr},
        {"nothing selected, shadow", true, 32, 32, false, "1.00", "2.5", Finish::okClick, std::nullopt, -3.5, 1.0,
         "Badge Overlay Shadow"},
        {"selected again, 2.5 kept", true, 32, 32, true, "1.00", "2.5", Finish::okClick, 2.5, -3.5, 2.5, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set anew for each row, so that the selection, unlike the sizes, does not depend on the
        // rows before.
        if (row.selected)
            select({"red", "blue"});
        else
            clearSelectedElements();
        wxString shown;
        // Declared outside the callback because its boxes are read after the runner has returned.
        // A new one is made in each row, so the count below is for this row alone.
        std::unique_ptr<MessageBoxAnswers> messages;
        const auto result = callModalDriven(
            [&] { return row.shadow ? runShadow(row.width, row.height) : runCutout(row.width, row.height); },
            [&](wxDialog& dialog) {
                auto& action = as<BadgeActionDialog>(dialog);
                shown = action.spinSize->GetTextValue();
                EXPECT_EQ(wxWindow::FindFocus(), action.spinSize);
                // Without typing, Return has to accept the default as shown, which is 0.00 on the
                // 11 x 20 icon.
                if (row.typed)
                    typeOver(row.typed);
                // Asked before the net of callModalDriven, which fails every other box.
                messages = std::make_unique<MessageBoxAnswers>([](wxMessageDialog&) { return wxID_OK; });
                finishDialog(dialog, row.finish);
            });
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(cutout.offset, row.cutoutAfter);
        EXPECT_EQ(shadow.offset, row.shadowAfter);
        // Still null if the dialog never opened, and the lines below dereference it.
        ASSERT_TRUE(messages);
        if (row.message) {
            // Fatal on a wrong count, since the first box is read next.
            ASSERT_EQ(messages->boxes.size(), 1u);
            EXPECT_EQ(messages->boxes[0].caption, row.message);
            EXPECT_TRUE(messages->boxes[0].message.StartsWith("You must select the overlay badge elements"));
        } else {
            EXPECT_TRUE(messages->boxes.empty());
        }
    }
}

TEST_F(ActionDialogRunners, ColorAdjustmentsRememberTwoWholeNumbersThatReachTheCommand)
{
    // Brightness and hue start at 0 and 0. Levels needs 0 and 255 to change nothing, so its pair
    // is given here.
    ColorAdjustRemembered brightness;
    ColorAdjustRemembered hue;
    ColorAdjustRemembered levels{0, 255};
    using Run = std::function<std::optional<ColorAdjustArguments>()>;
    const Run runBrightness = [&] { return runBrightnessContrastDialog(parent.get(), brightness); };
    const Run runHue = [&] { return runHueSaturationDialog(parent.get(), hue); };
    const Run runLevels = [&] { return runColorLevelsDialog(parent.get(), levels); };
    struct Row {
        const char* name;
        const Run& run;
        // The same object the row's runner writes to, so the checks after the call read what that
        // runner really stored.
        ColorAdjustRemembered& remembered;
        int shownFirst, shownSecond;
        std::function<void()> fill;
        Finish finish;
        std::optional<ColorAdjustArguments> result;
        ColorAdjustRemembered after;
        // With the result run on the icon: the element and the fill it then has (nullptr: the
        // text is expected unchanged byte for byte).
        const char* element;
        const char* fillAfter;
    };
    const auto nothing = [] {};
    // Returns the typing steps for a row to run later. The pointers are copied, which is enough
    // for string literals. The focus has to be in the first field at the start, and one Tab has to
    // lead to the second.
    const auto both = [](const char* first, const char* second) {
        return [=] {
            typeOver(first);
            tabOn();
            typeOver(second);
        };
    };
    // Hue 120 moves #FF0000 from hue 0 to pure green, #00FF00. With both levels at 100 a channel
    // goes to 0 below it and to 255 above it: #336699 is 51, 102, 153 and becomes 0, 255, 255,
    // which is #00FFFF.
    const Row rows[] = {
        {"Brightness/Contrast opens at 0 and 0, which change nothing",
         runBrightness,
         brightness,
         0,
         0,
         nothing,
         Finish::returnKey,
         ColorAdjustArguments{kColorAdjustBrightnessContrast, 0, 0},
         {0, 0},
         nullptr,
         nullptr},
        {"20 and -10",
         runBrightness,
         brightness,
         0,
         0,
         both("20", "-10"),
         Finish::okClick,
         ColorAdjustArguments{kColorAdjustBrightnessContrast, 20, -10},
         {20, -10},
         "red",
         "#FF3B3B"},
        {"shown again; Escape keeps them",
         runBrightness,
         brightness,
         20,
         -10,
         both("50", "50"),
         Finish::escape,
         std::nullopt,
         {20, -10},
         nullptr,
         nullptr},
        {"Hue 120 turns red into green",
         runHue,
         hue,
         0,
         0,
         [] { typeOver("120"); },
         Finish::returnKey,
         ColorAdjustArguments{kColorAdjustHueSaturation, 120, 0},
         {120, 0},
         "red",
         "#00FF00"},
        {"Cancel keeps the hue",
         runHue,
         hue,
         120,
         0,
         both("-30", "40"),
         Finish::cancelClick,
         std::nullopt,
         {120, 0},
         nullptr,
         nullptr},
        {"Levels opens at 0 and 255, which change nothing",
         runLevels,
         levels,
         0,
         255,
         nothing,
         Finish::okClick,
         ColorAdjustArguments{kColorAdjustLevels, 0, 255},
         {0, 255},
         nullptr,
         nullptr},
        {"Levels 100 and 100 split every channel",
         runLevels,
         levels,
         0,
         255,
         both("100", "100"),
         Finish::returnKey,
         ColorAdjustArguments{kColorAdjustLevels, 100, 100},
         {100, 100},
         "blue",
         "#00FFFF"},
        {"the close box keeps them",
         runLevels,
         levels,
         100,
         100,
         both("3", "4"),
         Finish::closeBox,
         std::nullopt,
         {100, 100},
         nullptr,
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // No row expects such a number, so a dialog that never opens fails the comparison.
        double shownFirst = -1e9, shownSecond = -1e9;
        const auto result = callModalDriven(row.run, [&](wxDialog& dialog) {
            auto& adjust = as<ColorAdjustDialog>(dialog);
            shownFirst = adjust.spinFirst->GetValue();
            shownSecond = adjust.spinSecond->GetValue();
            // Compares the text too, because the fields have to show whole numbers: "20" and not
            // "20.00".
            EXPECT_EQ(adjust.spinFirst->GetTextValue(), wxString::Format("%d", row.shownFirst));
            EXPECT_EQ(wxWindow::FindFocus(), adjust.spinFirst);
            // However wide the captions came out, the fields line up.
            EXPECT_EQ(adjust.spinFirst->GetPosition().x, adjust.spinSecond->GetPosition().x);
            row.fill();
            finishDialog(dialog, row.finish);
        });
        EXPECT_EQ(shownFirst, row.shownFirst);
        EXPECT_EQ(shownSecond, row.shownSecond);
        EXPECT_EQ(row.remembered.first, row.after.first);
        EXPECT_EQ(row.remembered.second, row.after.second);
        // Fatal on a mismatch, so that past the next check both results can be dereferenced. A
        // cancelled row ends there, having no arguments to run.
        ASSERT_EQ(result.has_value(), row.result.has_value());
        if (!result)
            continue;
        EXPECT_EQ(result->mode, row.result->mode);
        EXPECT_EQ(result->first, row.result->first);
        EXPECT_EQ(result->second, row.result->second);
        // The arguments in the command's slots, on a fresh copy of the icon.
        ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(kIcon), ""));
        // Taken after loading, so serialised text is compared with serialised text and the
        // writer's own formatting cannot make a difference.
        const std::string before = text();
        (void)ColorizeIconCommand(*document.getLunaDocument(), result->mode, result->first, result->second).execute();
        if (row.element)
            EXPECT_EQ(fillOf(row.element), row.fillAfter);
        else
            EXPECT_EQ(text(), before);
    }
}

// The frame's check covers every field: an emptied Levels field and 300 typed as a hue are
// refused at OK with a warning, the dialog stays open, and what is typed next comes back.
TEST_F(ActionDialogRunners, ColorFieldsRefuseEmptyAndOutOfRangeTexts)
{
    struct Row {
        const char* name;
        // The remembered pair is a parameter here, because each row starts from a new pair instead
        // of the one left by the row before.
        std::function<std::optional<ColorAdjustArguments>(ColorAdjustRemembered&)> run;
        bool second;  // the refused text goes into the second field
        const char* refused;
        const char* field;
        const char* good;  // typed after the refusal
        // Holds the number typed after the refusal and, for the field left alone, its starting
        // number: 0 and 200 when the highlight is retyped, 200 and 255 when the shadow is.
        ColorAdjustArguments result;
    };
    const Row rows[] = {
        {"Levels, highlight emptied",
         [&](ColorAdjustRemembered& r) { return runColorLevelsDialog(parent.get(), r); },
         true,
         "",
         "Highlight Level",
         "200",
         {kColorAdjustLevels, 0, 200}},
        {"Levels, shadow emptied",
         [&](ColorAdjustRemembered& r) { return runColorLevelsDialog(parent.get(), r); },
         false,
         "",
         "Shadow Level",
         "200",
         {kColorAdjustLevels, 200, 255}},
        {"Hue 300",
         [&](ColorAdjustRemembered& r) { return runHueSaturationDialog(parent.get(), r); },
         false,
         "300",
         "Hue",
         "90",
         {kColorAdjustHueSaturation, 90, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The start depends on the dialog: 0 and 255 for Levels, 0 and 0 for Hue.
        ColorAdjustRemembered remembered{0, row.result.mode == kColorAdjustLevels ? 255 : 0};
        const auto result =
            callModalDriven([&] { return row.run(remembered); },
                            [&](wxDialog& dialog) {
                                // The dialog opens with the focus in the first field, so one Tab
                                // is needed for the second. Typing over with an empty text then
                                // empties the field.
                                if (row.second)
                                    tabOn();
                                typeOver(row.refused);
                                wxString message;
                                // The wait also ends when the dialog closes, so a text accepted
                                // against expectation fails the test instead of holding it up. The
                                // pause after it lets the dialog finish with the message before it
                                // is looked at.
                                wxTEST_DIALOG(
                                    {
                                        pressKey(WXK_RETURN);
                                        pumpUntil([&] { return !message.empty() || !dialog.IsModal(); });
                                        settle(100);
                                    },
                                    ExpectMessageBox(&message));
                                EXPECT_NE(message.Find(wxString::Format("\"%s\"", row.field)), wxNOT_FOUND) << message;
                                EXPECT_TRUE(dialog.IsModal());
                                // Typed without a click or a Tab, so it reaches the refused field
                                // only if the focus has returned there with the dialog still open.
                                typeOver(row.good);
                                finishDialog(dialog, Finish::returnKey);
                            });
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->mode, row.result.mode);
        EXPECT_EQ(result->first, row.result.first);
        EXPECT_EQ(result->second, row.result.second);
        // The remembered pair has to equal the result, so nothing of the refused text was stored.
        EXPECT_EQ(remembered.first, row.result.first);
        EXPECT_EQ(remembered.second, row.result.second);
    }
}

}  // namespace
