// One toolkit application for the whole window-test binary: windows (dialogs, controls) need
// a GUI application object and an initialised toolkit, not only the library's initialiser.
// Suites that create their own wxInitializer nest inside this one.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>

#include <string>

namespace {

// The toolkit's own assertion handler opens a modal dialog, which would wait forever on the
// virtual display; a failed toolkit assertion fails the running test instead.
void failOnToolkitAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                            const wxString& message)
{
    const std::string where = file.utf8_string();
    ADD_FAILURE_AT(where.c_str(), line) << "toolkit assertion " << condition.utf8_string() << " failed in "
                                        << function.utf8_string() << ": " << message.utf8_string();
}

class ToolkitApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        wxSetAssertHandler(failOnToolkitAssertion);
        wxApp::SetInstance(new wxApp());
        ASSERT_TRUE(wxInitialize());
        // Logged messages go to the terminal: the toolkit's own log window is modal and
        // would wait for a click that never comes.
        delete wxLog::SetActiveTarget(new wxLogStderr);
    }
    void TearDown() override { wxUninitialize(); }
};

[[maybe_unused]] ::testing::Environment* const gToolkitApplication =
    ::testing::AddGlobalTestEnvironment(new ToolkitApplication);

}  // namespace
