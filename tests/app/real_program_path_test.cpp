// The Path menu in the real program, typed as a new user types: two squares united with Ctrl+U
// and saved in place with Ctrl+S; and a run of edits from several menus, undone key by key,
// saving the very bytes a run without them saves.
#include "real_program.h"

#include "path_area.h"
#include "temp_folder.h"

using namespace real_program;

namespace {

// The file drawn by rsvg-convert at `side` pixels square.
wxImage drawnByRsvg(const fs::path& svg, const fs::path& png, int side)
{
    std::string output;
    const std::string size = std::to_string(side);
    if (runCommand("rsvg-convert -w " + size + " -h " + size + " -o " + shellQuoted(png.string()) + " " +
                       shellQuoted(svg.string()),
                   output, true) != 0)
        return wxImage();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return wxImage(wxString::FromUTF8(png.string()), wxBITMAP_TYPE_PNG);
}

// Pixels of two drawings of one size that differ by more than 16 in a channel.
int differingPixels(const wxImage& a, const wxImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x) {
            const int channels[4][2] = {{a.GetRed(x, y), b.GetRed(x, y)},
                                        {a.GetGreen(x, y), b.GetGreen(x, y)},
                                        {a.GetBlue(x, y), b.GetBlue(x, y)},
                                        {a.HasAlpha() ? a.GetAlpha(x, y) : 255, b.HasAlpha() ? b.GetAlpha(x, y) : 255}};
            bool differs = false;
            for (const auto& pair : channels)
                differs = differs || std::abs(pair[0] - pair[1]) > 16;
            differing += differs;
        }
    return differing;
}

}  // namespace

// Squares A (0, 0, side 10) and B (5, 5, side 10), both red: a click on an empty spot of the
// canvas, Ctrl+A, Ctrl+U, Ctrl+S and the close box. No question, exit 0, and the launch file
// holds one path of area 175 that draws as the two squares did.
TEST(RealProgramPath, UnionOfTwoSquaresSavedWithCtrlS)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    Session session(home, "two-squares.svg");
    ASSERT_NE(session.window.id, 0u) << "no window with the launch file's title";
    ASSERT_TRUE(typeKeys("ctrl+a ctrl+u"));
    EXPECT_NE(findWindow(session.title + "*").id, 0u) << "the union changed nothing";
    EXPECT_TRUE(grabWindow(session.window, "real_program_path_union").IsOk());
    const std::string saved = session.saveAndClose();
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- Created with", 0), 0u) << saved;
    const std::vector<std::string> paths = pathData(saved);
    ASSERT_EQ(paths.size(), 1u) << saved;
    EXPECT_NEAR(pathDataArea(paths.front()), 175.0, 0.5) << paths.front();

    // Eight times the icon's size, against the untouched fixture.
    const wxImage before = drawnByRsvg(fs::path(TRELLISFORM_FIXTURES "/app/two-squares.svg"), home / "before.png", 256);
    const wxImage after = drawnByRsvg(session.file, home / "after.png", 256);
    ASSERT_TRUE(before.IsOk() && after.IsOk());
    EXPECT_LE(differingPixels(before, after), 256 * 256 / 100);
}

// Two runs on copies of one icon (a rectangle, a path, a gradient fill), both starting with the
// same step (Save needs a change). Run one saves at once; run two makes a dozen edits with the
// Edit, View and Path keys, undoes each of their steps with Ctrl+Z and saves: the same bytes.
TEST(RealProgramPath, UndoingEveryEditSavesTheSameBytes)
{
    TempFolder folder("trellisform-real-");
    const fs::path homeOne = folder.path() / "one", homeTwo = folder.path() / "two";
    std::string savedOne;
    {
        Session one(homeOne, "undo-bytes.svg");
        ASSERT_NE(one.window.id, 0u);
        ASSERT_TRUE(typeKeys("ctrl+a ctrl+b v ctrl+s"));
        EXPECT_EQ(one.close(), 0);
        savedOne = readFile(wxString::FromUTF8(one.file.string()));
    }
    ASSERT_NE(savedOne, readFile(TRELLISFORM_FIXTURES "/app/undo-bytes.svg")) << "run one saved nothing";

    Session two(homeTwo, "undo-bytes.svg");
    ASSERT_NE(two.window.id, 0u);
    ASSERT_TRUE(typeKeys("ctrl+a ctrl+b v"));
    // Each with the steps it makes: the View keys none; Duplicate, Delete, a nudge, Cut and
    // Paste one each; Ctrl+U an outline and the union (the path-edition tool follows it, V goes
    // back to the selection tool); the union of the two apart shapes is a compound path, which
    // Outline Stroke releases before it outlines.
    const struct {
        const char* keys;
        int steps;
    } edits[] = {
        {"g alt+c", 0},         {"ctrl+a ctrl+d", 1}, {"Delete", 1},
        {"ctrl+a Right", 1},    {"ctrl+a ctrl+x", 1}, {"ctrl+v", 1},
        {"ctrl+a ctrl+u v", 2}, {"ctrl+a ctrl+j", 2}, {"g", 0},
        {"ctrl+a Delete", 1},
    };
    int steps = 0;
    for (const auto& edit : edits) {
        ASSERT_TRUE(typeKeys(edit.keys)) << edit.keys;
        steps += edit.steps;
    }
    grabWindow(two.window, "real_program_path_edited");
    std::string undo;
    for (int i = 0; i < steps; ++i)
        undo += " ctrl+z";
    ASSERT_TRUE(typeKeys(undo));
    EXPECT_NE(findWindow(two.title + "*").id, 0u) << "the first step was undone too";
    ASSERT_TRUE(typeKeys("ctrl+s"));
    EXPECT_NE(findWindow(two.title).id, 0u) << "not saved";
    EXPECT_EQ(two.close(), 0);
    EXPECT_EQ(readFile(wxString::FromUTF8(two.file.string())), savedOne);
}
