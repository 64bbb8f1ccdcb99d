// Shared test entry point: every test binary runs with a private HOME and XDG folders so
// that nothing a test does can reach the real user's files or configuration. A run in which
// nothing failed but a test skipped ends with kSkippedExitCode, which CTest reads as skipped
// (its SKIP_RETURN_CODE) instead of passed; a failure still ends with 1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
// Also set as SKIP_RETURN_CODE on every test entry in tests/CMakeLists.txt.
constexpr int kSkippedExitCode = 77;

void isolateUserFolders()
{
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "trellisform-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        return;
    const fs::path home = tmpl;
    for (const char* sub : {"config", "data", "cache"})
        fs::create_directories(home / sub);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    setenv("TRELLISFORM_TEST_HOME", home.c_str(), 1);
}
}  // namespace

int main(int argc, char** argv)
{
    isolateUserFolders();
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    if (const char* home = std::getenv("TRELLISFORM_TEST_HOME")) {
        std::error_code ec;
        std::filesystem::remove_all(home, ec);
    }
    if (rc == 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0)
        return kSkippedExitCode;
    return rc;
}
