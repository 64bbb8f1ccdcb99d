// A runner never returns a number the user did not type: a text that is empty, not a number,
// not finite or out of range is refused at OK with a message naming the field, the dialog
// stays open, and what is typed next is what the runner returns.
#include <gtest/gtest.h>

#include "DialogsMatrix.h"
#include "DialogsResize.h"
#include "runner_steps.h"

#include <wx/spinctrl.h>

#include <optional>

namespace {

struct Refusal {
    const char* typed;
    Finish confirm;
};

const Refusal kRefusals[] = {
    {"", Finish::returnKey},
    {"abc", Finish::okClick},
    {"1e999", Finish::returnKey},
    {"2000", Finish::okClick},
};

// Types the refused text, confirms, expects the warning naming `field` and the dialog still
// open, then types `good` and confirms with Return.
void refuseThenAccept(wxDialog& dialog, const Refusal& refusal, const char* field, const char* good)
{
    typeOver(refusal.typed);
    wxString message;
    wxTEST_DIALOG(
        {
            if (refusal.confirm == Finish::returnKey)
                pressKey(WXK_RETURN);
            else
                clickOn(dialog.FindWindow(wxID_OK));
            pumpUntil([&] { return !message.empty() || !dialog.IsModal(); });
            settle(100);
        },
        ExpectMessageBox(&message));
    EXPECT_NE(message.Find(wxString::Format("\"%s\"", field)), wxNOT_FOUND) << message;
    EXPECT_TRUE(dialog.IsModal());
    typeOver(good);
    finishDialog(dialog, Finish::returnKey);
}

TEST(ParameterDialogRunnerRefusals, MatrixAndResizeIcon)
{
    RunnerParent parent;
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(std::string("typed \"") + refusal.typed + "\", " + finishName(refusal.confirm));
        MatrixRemembered remembered;
        const auto matrix = callModalDriven([&] { return runMatrixDialog(parent.get(), remembered); },
                                            [&](wxDialog& dialog) { refuseThenAccept(dialog, refusal, "A", "3"); });
        ASSERT_TRUE(matrix.has_value());
        EXPECT_EQ(matrix->a, 3.0);
        EXPECT_EQ(remembered.a, 3.0f);

        const auto size = callModalDriven([&] { return runResizeIconDialog(parent.get(), 48, 48); },
                                          [&](wxDialog& dialog) { refuseThenAccept(dialog, refusal, "Width", "100"); });
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, 100.0f);
        EXPECT_EQ(size->height, 100.0f);
    }
}

}  // namespace
