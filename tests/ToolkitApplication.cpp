// One toolkit application for the whole window-test binary: windows (dialogs, controls) need
// a GUI application object and an initialised toolkit, not only the library's initialiser.
// Suites that create their own wxInitializer nest inside this one.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

class ToolkitApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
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

} // namespace
