// An icon whose one id runs to ten million characters (a 10 MB file), opened from the command
// line as a user opens it: the program refuses it and says why, and the window answers the very
// next keys (Ctrl+N opens New Icon) instead of staying busy with the file.
#include "real_program.h"

#include "temp_folder.h"

#include <fstream>

using namespace real_program;

TEST(RealProgramLargeInput, AHugeIdIsRefusedWithItsReasonAndTheWindowAnswers)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const fs::path icon = home / "icons" / "huge-id.svg";
    fs::create_directories(icon.parent_path());
    {
        std::ofstream out(icon);
        out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
            << "<path id=\"" << std::string(10000000, 'a') << "\" d=\"M2 2L22 22L2 22z\"/></svg>";
    }
    RealProgram program(home);
    ASSERT_TRUE(program.start({icon.string()}, fs::path()));
    const Window refusal = findWindow("Error Opening File");
    ASSERT_NE(refusal.id, 0u) << "the file was not refused";
    settle(500);
    EXPECT_TRUE(grabWindow(refusal, "real_program_huge_id_refused").IsOk());
    ASSERT_TRUE(typeKeys("Return"));
    EXPECT_NE(findWindow("Quorbel Trellisform").id, 0u) << "the main window does not show an empty document";
    ASSERT_TRUE(typeKeys("ctrl+n"));
    const Window newIcon = findWindow("New Icon");
    EXPECT_NE(newIcon.id, 0u) << "the window did not answer Ctrl+N";
    typeKeys("Escape");
}
