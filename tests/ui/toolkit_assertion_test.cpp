// A failed toolkit assertion fails the running test instead of opening a modal dialog that
// would hang the run on the virtual display.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <wx/cursor.h>
#include <wx/image.h>

#include <string>

namespace {

TEST(ToolkitAssertion, BecomesATestFailure)
{
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // An invalid image handed to a cursor once left a run waiting for a click.
        wxCursor cursor{wxImage()};
    }
    ASSERT_GE(failures.size(), 1);
    for (int i = 0; i < failures.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(failures.GetTestPartResult(i).nonfatally_failed());
        EXPECT_NE(std::string(failures.GetTestPartResult(i).message()).find("toolkit assertion"), std::string::npos);
    }
}

}  // namespace
