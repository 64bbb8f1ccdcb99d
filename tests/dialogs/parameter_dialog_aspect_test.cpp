// The keep-aspect pair on a real dialog, with the numbers typed: pixel sizes keep the ratio
// they had when the box was ticked (or when the dialog opened), percentages are copied, an
// unticked box leaves the fields alone, and values preset by the program start nothing.
#include <gtest/gtest.h>

#include "modal_run.h"
#include "sample_dialog.h"

namespace {

// Gives `field` the focus with its text selected, types `text` and leaves it with Tab.
void typeInto(wxSpinCtrlDouble* field, const std::string& text)
{
    field->SetFocus();
    pumpUntil([&] { return wxWindow::FindFocus() == field; }, 1000);
    field->SetSelection(-1, -1);
    typeText(text);
    pressKey(WXK_TAB);
}

struct Sizes {
    double width, height;
};

TEST(ParameterDialogAspect, TypedChangesMoveTheOtherField)
{
    struct Step {
        bool inWidth;
        const char* typed;
        Sizes after;
    };
    struct Case {
        const char* name;
        AspectPairMode mode;
        bool ticked;
        Step steps[2];
    } cases[] = {
        {"ratio, width 100 then height 8",
         AspectPairMode::keepRatio,
         true,
         {{true, "100", {100, 50}}, {false, "8", {16, 8}}}},
        {"ratio, held at the bounds",
         AspectPairMode::keepRatio,
         true,
         {{true, "10", {10, 8}}, {false, "400", {512, 400}}}},
        {"copy", AspectPairMode::copyValue, true, {{true, "100", {100, 100}}, {false, "40", {40, 40}}}},
        {"unticked", AspectPairMode::keepRatio, false, {{true, "100", {100, 32}}, {false, "8", {100, 8}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleDialog dialog(c.mode);
        // Presetting never starts the copy, even with the box ticked.
        dialog.keep->SetValue(c.ticked);
        dialog.width->SetValue(64);
        dialog.height->SetValue(32);
        EXPECT_EQ(dialog.height->GetValue(), 32);
        Sizes seen[2] = {};
        const int result = showModalDriven(dialog, [&] {
            for (int i = 0; i < 2; ++i) {
                const Step& step = c.steps[i];
                typeInto(step.inWidth ? dialog.width : dialog.height, step.typed);
                seen[i] = {dialog.width->GetValue(), dialog.height->GetValue()};
            }
            pressKey(WXK_RETURN);
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        EXPECT_EQ(result, wxID_OK);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(seen[i].width, c.steps[i].after.width);
            EXPECT_EQ(seen[i].height, c.steps[i].after.height);
        }
    }
}

// Return while the changed field still holds its text: the pair follows before the dialog ends.
TEST(ParameterDialogAspect, ReturnRightAfterTypingCarriesTheChange)
{
    SampleDialog dialog;
    dialog.keep->SetValue(true);
    const int result = showModalDriven(dialog, [&] {
        typeText("100");
        pressKey(WXK_RETURN);
        pumpUntil([&] { return !dialog.IsModal(); });
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.width->GetValue(), 100);
    EXPECT_EQ(dialog.height->GetValue(), 50);
}

// The ratio is the one of the fields when the box was last ticked.
TEST(ParameterDialogAspect, TickingTakesTheRatioOfTheFieldsThen)
{
    SampleDialog dialog;
    Sizes untickedChange{}, afterTick{};
    const int result = showModalDriven(dialog, [&] {
        typeInto(dialog.width, "100");
        untickedChange = {dialog.width->GetValue(), dialog.height->GetValue()};
        clickOn(dialog.keep);
        pumpUntil([&] { return dialog.keep->GetValue(); }, 1000);
        typeInto(dialog.width, "50");
        afterTick = {dialog.width->GetValue(), dialog.height->GetValue()};
        pressKey(WXK_ESCAPE);
        pumpUntil([&] { return !dialog.IsModal(); });
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(untickedChange.height, 32);
    EXPECT_EQ(afterTick.width, 50);
    EXPECT_EQ(afterTick.height, 16);
}

}  // namespace
