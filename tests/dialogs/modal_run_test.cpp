// The driven modal run cannot leave the test binary waiting: a dialog nobody ends is ended
// after the limit, and a message box nobody expected is answered; both fail the test.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "modal_run.h"

#include <string>
#include <vector>

namespace {

// Runs `body` and returns the messages of the failures it reported, kept from the real test.
template <class Body>
std::vector<std::string> failuresOf(Body body)
{
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        body();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < failures.size(); ++i)
        messages.emplace_back(failures.GetTestPartResult(i).message());
    return messages;
}

bool mentions(const std::vector<std::string>& failures, const std::string& text)
{
    for (const std::string& message : failures)
        if (message.find(text) != std::string::npos)
            return true;
    return false;
}

TEST(ModalRun, ADialogNobodyEndsIsEndedAfterTheLimit)
{
    wxDialog dialog(nullptr, wxID_ANY, "Left open");
    int result = 0;
    const auto failures = failuresOf([&] {
        result = showModalDriven(
            dialog, [] {}, 500);
    });
    EXPECT_EQ(result, wxID_ABORT);
    EXPECT_TRUE(mentions(failures, "still open")) << failures.size();
}

TEST(ModalRun, AnUnexpectedMessageBoxIsAnswered)
{
    wxDialog dialog(nullptr, wxID_ANY, "Asks");
    int answer = 0;
    const auto failures = failuresOf([&] {
        showModalDriven(dialog, [&] {
            answer = wxMessageBox("Nobody waits for this.", "Question", wxYES_NO, &dialog);
            dialog.EndModal(wxID_OK);
        });
    });
    EXPECT_EQ(answer, wxCANCEL);
    EXPECT_TRUE(mentions(failures, "Nobody waits for this.")) << failures.size();
}

TEST(ModalRun, AnExpectedMessageBoxIsCaughtByTheTest)
{
    wxDialog dialog(nullptr, wxID_ANY, "Tells");
    wxString shown;
    int answer = 0;
    showModalDriven(dialog, [&] {
        wxTEST_DIALOG(answer = wxMessageBox("Expected.", "Note", wxOK, &dialog), ExpectMessageBox(&shown));
        dialog.EndModal(wxID_OK);
    });
    EXPECT_EQ(shown, "Expected.");
    EXPECT_EQ(answer, wxOK);
}

}  // namespace
