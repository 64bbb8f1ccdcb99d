// The Path menu in the real program, typed as a new user types: two squares united with Ctrl+U
// and saved in place with Ctrl+S; and a run of edits from several menus, undone key by key,
// saving the very bytes a run without them saves.
#include "real_program.h"

#include "outline_distance.h"
#include "path_area.h"
#include "temp_folder.h"

#include <algorithm>
#include <chrono>
#include <cmath>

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

namespace {

// Pixels of a drawing covered at least half (alpha, or any darkness where there is none).
outline_distance::Mask coverageMask(const wxImage& image)
{
    outline_distance::Mask mask{image.GetWidth(), image.GetHeight(),
                                std::vector<uint8_t>(std::size_t(image.GetWidth()) * image.GetHeight())};
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            mask.inside[std::size_t(y) * image.GetWidth() + x] =
                image.HasAlpha() ? image.GetAlpha(x, y) >= 128 : image.GetRed(x, y) < 128;
    return mask;
}

}  // namespace

// A 16-unit icon of a paper plane and a round badge with a check mark cut out: Ctrl+A, Ctrl+U,
// Ctrl+S. Drawn at 2,048 px, the saved outline lies within 2 px (0.1 % of the side) of the
// original's, beside the measure's one-pixel grain: the badge stays round.
TEST(RealProgramPath, UnionOfARoundIconKeepsItsOutlineAtExportSize)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    Session session(home, "send-check-fill.svg");
    ASSERT_NE(session.window.id, 0u) << "no window with the launch file's title";
    ASSERT_TRUE(typeKeys("ctrl+a ctrl+u"));
    EXPECT_NE(findWindow(session.title + "*").id, 0u) << "the union changed nothing";
    const std::string saved = session.saveAndClose();
    ASSERT_EQ(pathData(saved).size(), 1u) << saved;

    const wxImage before =
        drawnByRsvg(fs::path(TRELLISFORM_FIXTURES "/app/send-check-fill.svg"), home / "before.png", 2048);
    const wxImage after = drawnByRsvg(session.file, home / "after.png", 2048);
    ASSERT_TRUE(before.IsOk() && after.IsOk());
    EXPECT_LE(outline_distance::largestOutlineDistance(coverageMask(before), coverageMask(after)), 2.0 + 1.0)
        << pathData(saved).front();
}

namespace {

// Where the icon lies on the display: the scale and the display position of the document's
// origin, measured in the window's picture on the left, right and top edges of the path drawn
// in #00aa00 (18 to 28).
struct IconPlacement {
    double left = 0, top = 0, scale = 0;

    std::string at(double x, double y) const
    {
        return std::to_string(int(std::lround(left + x * scale))) + " " +
               std::to_string(int(std::lround(top + y * scale)));
    }
};

IconPlacement placementOfLeaf(const Window& shown, const wxImage& window)
{
    int minX = window.GetWidth(), minY = window.GetHeight(), maxX = -1, maxY = -1;
    // The canvas: the left two thirds; the Layers pane's thumbnails are green too.
    for (int y = 0; y < window.GetHeight(); ++y)
        for (int x = 0; x < window.GetWidth() * 2 / 3; ++x)
            if (window.GetRed(x, y) == 0 && window.GetGreen(x, y) == 0xaa && window.GetBlue(x, y) == 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    IconPlacement placement;
    if (maxX <= minX || maxY <= minY)
        return placement;
    placement.scale = (maxX + 1 - minX) / 10.0;
    placement.left = shown.rect.x + minX - 18 * placement.scale;
    placement.top = shown.rect.y + minY - 18 * placement.scale;
    return placement;
}

// The tool buttons' column of the window placed by Session, as the display shows it now.
std::string toolColumn(const Window& window, const fs::path& scratch)
{
    std::string output;
    runCommand("import -window root -crop 30x200+" + std::to_string(window.rect.x) + "+" +
                   std::to_string(window.rect.y + 115) + " " + shellQuoted("rgb:" + scratch.string()),
               output, true);
    return readFile(wxString::FromUTF8(scratch.string()));
}

// Ctrl held while `key` is pressed, and released only once the tool bar shows the path-edition
// tool that the command switches to at its end: the path operations ask whether Ctrl is down
// while they run, so a quick release could leave their outline step out.
bool withCtrlUntilToolChanges(const Window& window, const std::string& key, const fs::path& scratch)
{
    const std::string before = toolColumn(window, scratch);
    std::string output;
    if (runCommand("xdotool keydown ctrl key " + key, output, true) != 0)
        return false;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool changed = false;
    while (!changed && std::chrono::steady_clock::now() < limit)
        changed = toolColumn(window, scratch) != before;
    return runCommand("xdotool keyup ctrl", output, true) == 0 && changed;
}

}  // namespace

// Two runs on copies of one icon (a rectangle, a path, a gradient fill), both starting with the
// same step (Save needs a change): Ctrl+A and Ctrl+G. Run one saves at once; run two makes a
// dozen edits with keys of the Edit, Element, Icon and Path menus, clicking the element each
// works on, undoes each of their steps with Ctrl+Z and saves: the very same bytes.
TEST(RealProgramPath, UndoingEveryEditSavesTheSameBytes)
{
    TempFolder folder("trellisform-real-");
    const fs::path homeOne = folder.path() / "one", homeTwo = folder.path() / "two";
    std::string savedOne;
    {
        Session one(homeOne, "undo-bytes.svg");
        ASSERT_NE(one.window.id, 0u);
        ASSERT_TRUE(typeKeys("ctrl+a ctrl+g"));
        savedOne = one.saveAndClose();
    }
    ASSERT_NE(savedOne, readFile(TRELLISFORM_FIXTURES "/app/undo-bytes.svg")) << "run one saved nothing";

    Session two(homeTwo, "undo-bytes.svg");
    ASSERT_NE(two.window.id, 0u);
    // One step out and centred, the whole icon is in view.
    ASSERT_TRUE(typeKeys("KP_Subtract alt+c"));
    const IconPlacement icon = placementOfLeaf(two.window, grabWindow(two.window, "real_program_path_before_edits"));
    ASSERT_GT(icon.scale, 4.0) << "the icon's path is not on the canvas";
    ASSERT_TRUE(typeKeys("ctrl+a ctrl+g"));
    // The rectangle "card" spans 3..15 by 3..13 and the path "leaf" 18..28 by 18..28. A click
    // picks the topmost element whose outline passes near it; one at (30, 1), where nothing is,
    // first empties the selection. Each edit with the steps the menu tables give it.
    const struct {
        const char* what;
        std::vector<std::pair<double, double>> clicks;  // the first alone, the others with Shift
        const char* keys;                               // "ctrl+b" and "ctrl+u" wait for the path-edition tool
        int steps;
    } edits[] = {
        {"Duplicate the card", {{3, 8}}, "ctrl+d", 1},
        {"nudge the copy right by 1", {}, "shift+Right", 1},
        {"Bring Up the card, above its copy", {{3, 8}}, "ctrl+Up", 1},
        {"Invert every colour", {}, "shift+ctrl+v", 1},
        {"Center the card horizontally, to 10..22", {}, "ctrl+slash", 1},
        {"Ungroup", {}, "ctrl+a shift+ctrl+g", 1},
        {"Convert the card To Path, then the selection tool again", {{10, 8}}, "ctrl+b", 1},
        {"Union of the card and the leaf: outline, union", {{10, 8}, {28, 23}}, "ctrl+u", 2},
        {"Cut the copy", {{4, 8}}, "ctrl+x", 1},
        {"Paste it back", {}, "ctrl+v", 1},
        {"Delete the pasted copy", {}, "Delete", 1},
    };
    int steps = 0;
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.what);
        std::string clicks;
        for (size_t i = 0; i < edit.clicks.size(); ++i)
            clicks += std::string(i ? " keydown shift" : " mousemove " + icon.at(30, 1) + " click 1") + " mousemove " +
                      icon.at(edit.clicks[i].first, edit.clicks[i].second) + " click 1" + (i ? " keyup shift" : "");
        std::string output;
        if (!clicks.empty()) {
            ASSERT_EQ(runCommand("xdotool" + clicks, output, true), 0) << output;
        }
        const std::string keys = edit.keys;
        if (keys == "ctrl+b" || keys == "ctrl+u") {
            // V: the selection tool again, for the next clicks.
            ASSERT_TRUE(withCtrlUntilToolChanges(two.window, keys.substr(5), homeTwo / "tools.rgb"));
            ASSERT_TRUE(typeKeys("v"));
        } else
            ASSERT_TRUE(typeKeys(keys));
        steps += edit.steps;
    }
    grabWindow(two.window, "real_program_path_edited");
    // Undo reads no key state: the presses need no pause between them.
    std::string undo, output;
    for (int i = 0; i < steps; ++i)
        undo += " ctrl+z";
    ASSERT_EQ(runCommand("xdotool key --delay 40" + undo, output, true), 0) << output;
    EXPECT_NE(findWindow(two.title + "*").id, 0u) << "the first step was undone too";
    EXPECT_EQ(two.saveAndClose(), savedOne);
}

// A flag of a white field and a red disc in a group with an invisible 1-point stroke: Ctrl+A,
// Shift+Ctrl+G and Ctrl+S, then Ctrl+A and Shift+Ctrl+U. Ctrl is held, so the intersection
// first outlines the strokes, and the four areas have nothing in common: one message says so,
// and the outlines go with the failed intersection. The title keeps no "*", and saving again
// writes the very bytes saved before.
TEST(RealProgramPath, AnEmptyIntersectionLeavesTheFileAsItWas)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    Session session(home, "disc-flag.svg");
    ASSERT_NE(session.window.id, 0u) << "no window with the launch file's title";
    ASSERT_TRUE(typeKeys("ctrl+a shift+ctrl+g"));
    ASSERT_NE(findWindow(session.title + "*").id, 0u) << "the ungrouping changed nothing";
    ASSERT_TRUE(typeKeys("ctrl+s"));
    ASSERT_NE(findWindow(session.title).id, 0u) << "the save left the \"*\"";
    const std::string ungrouped = readFile(wxString::FromUTF8(session.file.string()));
    ASSERT_EQ(ungrouped.find("<g"), std::string::npos) << ungrouped;

    std::string output;
    ASSERT_TRUE(typeKeys("ctrl+a"));
    // Held until the message shows: the operation asks whether Ctrl is down as it runs.
    ASSERT_EQ(runCommand("xdotool keydown ctrl+shift key u", output, true), 0);
    const Window message = findWindow("Intersect Paths");
    runCommand("xdotool keyup shift keyup ctrl", output, true);
    ASSERT_NE(message.id, 0u) << "no message about the empty result";
    EXPECT_TRUE(grabWindow(message, "real_program_path_empty_intersection").IsOk());
    ASSERT_TRUE(typeKeys("Return"));
    std::istringstream again(probe("find " + shellQuoted("Intersect Paths") + " 1500"));
    unsigned long second = 0;
    again >> second;
    EXPECT_EQ(second, 0u) << "the message came twice";
    EXPECT_NE(findWindow(session.title).id, 0u) << "the title shows a change";
    EXPECT_TRUE(grabWindow(session.window, "real_program_path_empty_intersection_window").IsOk());

    const std::string saved = session.saveAndClose();
    EXPECT_EQ(saved, ungrouped);
}

namespace {

// The id of a window titled `title` other than `other`, shown within `ms`; 0 when none is.
unsigned long otherWindowTitled(const std::string& title, unsigned long other, int ms)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        std::istringstream found(probe("find " + shellQuoted(title) + " 500"));
        unsigned long id = 0;
        found >> id;
        if (id != 0 && id != other)
            return id;
    } while (std::chrono::steady_clock::now() < limit);
    return 0;
}

}  // namespace

// A square and a dot 0.6 wide: Ctrl+A, Ctrl+K, -1 and Return. The dot would vanish and stays,
// and a notice says so; Return closes it. Ctrl+Z, then Shift+Ctrl+Z: the offset comes back
// without the notice, and the next Ctrl+Z reaches the main window, which undoes it again.
TEST(RealProgramPath, ARedoOfAnOffsetTellsNothingAgain)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    Session session(home, "offset-dot.svg");
    ASSERT_NE(session.window.id, 0u) << "no window with the launch file's title";
    ASSERT_TRUE(typeKeys("ctrl+a ctrl+k"));
    const Window dialog = findWindow("Offset Path");
    ASSERT_NE(dialog.id, 0u) << "Ctrl+K opened no dialog";
    ASSERT_TRUE(typeKeys("ctrl+a minus 1 Return"));
    // The notice bears the dialog's title: it is the other window of that title.
    const unsigned long notice = otherWindowTitled("Offset Path", dialog.id, 20000);
    ASSERT_NE(notice, 0u) << "no notice of the dot left unchanged";
    grabWindow(Window{notice, placeOf(notice)}, "real_program_path_offset_notice");
    ASSERT_TRUE(typeKeys("Return"));
    ASSERT_NE(findWindow(session.title + "*").id, 0u) << "the offset changed nothing";

    ASSERT_TRUE(typeKeys("ctrl+z"));
    ASSERT_NE(findWindow(session.title).id, 0u) << "Ctrl+Z did not undo the offset";
    ASSERT_TRUE(typeKeys("shift+ctrl+z"));
    EXPECT_EQ(otherWindowTitled("Offset Path", 0, 1500), 0u) << "the redo told the notice again";
    EXPECT_NE(findWindow(session.title + "*").id, 0u) << "Shift+Ctrl+Z did not redo the offset";
    grabWindow(session.window, "real_program_path_offset_redone");
    ASSERT_TRUE(typeKeys("ctrl+z"));
    EXPECT_NE(findWindow(session.title).id, 0u) << "the key after the redo did not reach the main window";
    EXPECT_EQ(session.close(), 0) << "the program did not end: a dialog or question is open";
}

namespace {

// The points of path data written with absolute commands, in order, and how many sub-paths.
struct WrittenPoints {
    std::vector<std::pair<double, double>> points;
    int subPaths = 0;
};

// A click of the left button at the display point `at` with the `keys` held; whether xdotool ran.
bool clickWith(const std::vector<std::string>& keys, const std::string& at)
{
    std::string command = "xdotool mousemove " + at;
    for (const std::string& key : keys)
        command += " keydown " + key;
    command += " click 1";
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        command += " keyup " + *key;
    std::string output;
    return runCommand(command, output, true) == 0;
}

WrittenPoints writtenPoints(const std::string& data)
{
    static const std::regex number(R"(-?[0-9]*\.?[0-9]+)");
    WrittenPoints written;
    written.subPaths = int(std::count(data.begin(), data.end(), 'M'));
    std::vector<double> numbers;
    for (std::sregex_iterator it(data.begin(), data.end(), number), end; it != end; ++it)
        numbers.push_back(std::stod(it->str()));
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        written.points.emplace_back(numbers[i], numbers[i + 1]);
    return written;
}

}  // namespace

// On a display whose window manager takes Alt+drag to move windows, as openbox does out of the
// box: a path of five anchors (2,14) (8,4) (14,2) (20,4) (26,14) in the path-edition tool. An
// Alt+click on the middle anchor never reaches the program; a Shift+Ctrl+click there removes
// it, and one on the middle of the segment then left from (8,4) to (20,4) removes the segment:
// the saved path is two pieces, (2,14)-(8,4) and (20,4)-(26,14).
TEST(RealProgramPathEditionKeys, ShiftCtrlClickRemovesWhereTheWindowManagerTakesAltClick)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    Session session(home, "edit-nodes.svg");
    ASSERT_NE(session.window.id, 0u) << "no window with the launch file's title";
    // One step out and centred, the whole icon is in view.
    ASSERT_TRUE(typeKeys("KP_Subtract alt+c"));
    const IconPlacement icon = placementOfLeaf(session.window, grabWindow(session.window, "real_program_edit_nodes"));
    ASSERT_GT(icon.scale, 4.0) << "the icon's marker is not on the canvas";
    ASSERT_TRUE(typeKeys("a"));
    // The first click on the path selects it.
    ASSERT_TRUE(clickWith({}, icon.at(5, 9)));
    settle(400);

    ASSERT_TRUE(clickWith({"alt"}, icon.at(14, 2)));
    EXPECT_EQ(otherWindowTitled(session.title + "*", 0, 1500), 0u)
        << "Alt+click reached the program: the window manager here leaves it alone";

    ASSERT_TRUE(clickWith({"shift", "ctrl"}, icon.at(14, 2)));
    ASSERT_NE(findWindow(session.title + "*").id, 0u) << "Shift+Ctrl+click removed no anchor";
    grabWindow(session.window, "real_program_edit_nodes_anchor_removed");
    ASSERT_TRUE(clickWith({"shift", "ctrl"}, icon.at(14, 4)));
    settle(400);
    grabWindow(session.window, "real_program_edit_nodes_segment_removed");

    const std::vector<std::string> paths = pathData(session.saveAndClose());
    ASSERT_EQ(paths.size(), 1u);
    const WrittenPoints written = writtenPoints(paths.front());
    EXPECT_EQ(written.subPaths, 2) << paths.front();
    const std::vector<std::pair<double, double>> expected = {{2, 14}, {8, 4}, {20, 4}, {26, 14}};
    EXPECT_EQ(written.points, expected) << paths.front();
}
