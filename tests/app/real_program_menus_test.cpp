// Preferences, the recent-file list and the Element and Icon menus in the real program, used as a
// new user uses them: real keys and clicks only, each suite on a display of its own in a fresh
// home; what the program stores is read back by independent readers (Python's configparser for
// the configuration, xmllint and Python's xml for the saved icon).
#include "real_program.h"

#include "temp_folder.h"

#include <algorithm>
#include <fstream>
#include <map>

using namespace real_program;

namespace {

fs::path iniOf(const fs::path& home)
{
    return home / ".config" / "Trellisform.ini";
}

std::string iniValue(const fs::path& home, const std::string& section, const std::string& key)
{
    const std::vector<IniEntry> entries = readIni(iniOf(home).string());
    const IniEntry* entry = findEntry(entries, section, key);
    return entry != nullptr ? entry->value : "(absent)";
}

// A click on the window's own canvas, on a spot left empty by every icon here: the keys then
// go to the canvas.
void clickEmptyCanvas(const std::string& id)
{
    probe("click " + id + " 100 660");
    settle(500);
}

// The box of the pixels of exactly this colour in `area` of the picture, in its coordinates.
wxRect boundsOf(const wxImage& picture, const wxColour& colour, const wxRect& area)
{
    int left = area.GetRight() + 1, top = area.GetBottom() + 1, right = -1, bottom = -1;
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x)
            if (picture.GetRed(x, y) == colour.Red() && picture.GetGreen(x, y) == colour.Green() &&
                picture.GetBlue(x, y) == colour.Blue()) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

// A point on the top edge of the topmost ticked check box in the sheet's picture (the theme's
// accent fills a ticked box): the leftmost accent pixel of the topmost row holding one;
// wxDefaultPosition when no box is ticked.
wxPoint firstTicked(const wxImage& sheet)
{
    const wxColour accent(53, 132, 228);
    if (!sheet.IsOk())
        return wxDefaultPosition;
    const wxRect box = boundsOf(sheet, accent, wxRect(0, 0, sheet.GetWidth(), sheet.GetHeight()));
    if (box.IsEmpty())
        return wxDefaultPosition;
    for (int x = 0; x < sheet.GetWidth(); ++x)
        if (sheet.GetRed(x, box.y) == accent.Red() && sheet.GetGreen(x, box.y) == accent.Green() &&
            sheet.GetBlue(x, box.y) == accent.Blue())
            return wxPoint(x, box.y);
    return wxDefaultPosition;
}

}  // namespace

// "Automatically Create a New Document at Startup", the sheet's first check box, unticked with a
// click in the sheet F2 opens, then Return: the configuration keeps 0, the next start without a
// file shows no icon, and there the sheet shows the box unticked; Escape keeps it so.
TEST(RealProgramPreferences, AnOptionUntickedIsStoredAndShownAtTheNextStart)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    int untickedTop = -1;
    {
        Session session(home, "red-square.svg");
        ASSERT_NE(session.window.id, 0u) << "no window with the launch file's title";
        ASSERT_TRUE(typeKeys("F2"));
        const Window sheet = findWindow("Preferences");
        ASSERT_NE(sheet.id, 0u) << "F2 opened no Preferences sheet";
        const wxPoint box = firstTicked(grabWindow(sheet, "real_program_preferences_opened"));
        ASSERT_NE(box, wxDefaultPosition) << "the sheet shows no ticked box";
        probe("click " + std::to_string(sheet.id) + " " + std::to_string(box.x + 6) + " " + std::to_string(box.y + 6));
        settle(500);
        untickedTop = firstTicked(grabWindow(sheet, "real_program_preferences_unticked")).y;
        ASSERT_GT(untickedTop, box.y + 10) << "the click left the first box ticked";
        ASSERT_TRUE(typeKeys("Return"));
        EXPECT_EQ(session.close(), 0) << "the program did not end: the sheet is still open";
    }
    EXPECT_EQ(iniValue(home, "Options", "NewDocumentAtStartup"), "0");
    // The other options were written as they stood.
    EXPECT_EQ(iniValue(home, "Options", "ShowCanvasHelpMessage"), "1");

    RealProgram program(home);
    const Window window = startPlaced(program, {}, fs::path(), "Quorbel Trellisform");
    ASSERT_NE(window.id, 0u) << "the start without a file made a new icon all the same";
    const std::string id = std::to_string(window.id);
    EXPECT_TRUE(grabWindow(window, "real_program_preferences_no_new_icon").IsOk());
    clickEmptyCanvas(id);
    ASSERT_TRUE(typeKeys("F2"));
    const Window again = findWindow("Preferences");
    ASSERT_NE(again.id, 0u) << "F2 opened no sheet at the second start";
    EXPECT_EQ(firstTicked(grabWindow(again, "real_program_preferences_reopened")).y, untickedTop)
        << "the sheet does not show the stored value";
    ASSERT_TRUE(typeKeys("Escape"));
    probe("close " + id);
    EXPECT_EQ(program.waitForExit(15000), 0) << "the program did not end: the sheet is still open";
    EXPECT_EQ(iniValue(home, "Options", "NewDocumentAtStartup"), "0");
}

// Numbers edited by hand in the configuration beyond what the Preferences fields offer: the
// program takes them held to the fields' ranges, and that is what it writes back at exit.
TEST(RealProgramPreferences, StoredNumbersBeyondTheFieldsAreHeldToTheirRanges)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    fs::create_directories(iniOf(home).parent_path());
    std::ofstream(iniOf(home)) << "[Options]\nAutoSaveIntervalSec=3600\nDecimalPrecision=8\nSvgCodeIndentSpaces=0\n";
    {
        Session session(home, "red-square.svg");
        ASSERT_NE(session.window.id, 0u) << "no window with the launch file's title";
        EXPECT_EQ(session.close(), 0) << "the program did not end";
    }
    EXPECT_EQ(iniValue(home, "Options", "AutoSaveIntervalSec"), "600");
    EXPECT_EQ(iniValue(home, "Options", "DecimalPrecision"), "5");
    EXPECT_EQ(iniValue(home, "Options", "SvgCodeIndentSpaces"), "1");
}

// A started on A and closed, then on B: the next start without a file lists B, then A. Ctrl+R
// pops the list up and its entry "2" opens A; File > Open Recent Files then holds A first and B
// second, and its entry "2" opens B. The configuration keeps the list in that order.
TEST(RealProgramRecentFiles, TheListSurvivesRestartsAndOpensItsFilesWithKeys)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const std::string a = "red-square.svg", b = "two-squares.svg";
    fs::path pathA, pathB;
    for (const std::string& icon : {a, b}) {
        Session session(home, icon);
        ASSERT_NE(session.window.id, 0u) << "no window with the title of " << icon;
        (icon == a ? pathA : pathB) = session.file;
        EXPECT_EQ(session.close(), 0);
    }
    EXPECT_EQ(iniValue(home, "RecentFiles", "file1"), pathB.string());
    EXPECT_EQ(iniValue(home, "RecentFiles", "file2"), pathA.string());

    RealProgram program(home);
    const Window window = startPlaced(program, {}, fs::path(), "Quorbel Trellisform - Icon 1");
    ASSERT_NE(window.id, 0u) << "no new icon at the start without a file";
    const std::string id = std::to_string(window.id);
    clickEmptyCanvas(id);
    ASSERT_TRUE(typeKeys("ctrl+r"));
    EXPECT_TRUE(grabWindow(window, "real_program_recent_popup").IsOk());
    ASSERT_TRUE(typeKeys("2"));
    ASSERT_NE(findWindow("Quorbel Trellisform - " + a).id, 0u) << "the pop-up's second entry did not open " << a;

    clickEmptyCanvas(id);
    ASSERT_TRUE(typeKeys("alt+f r"));
    EXPECT_TRUE(grabWindow(window, "real_program_recent_menu").IsOk());
    ASSERT_TRUE(typeKeys("2"));
    ASSERT_NE(findWindow("Quorbel Trellisform - " + b).id, 0u) << "the sub-menu's second entry did not open " << b;
    probe("close " + id);
    EXPECT_EQ(program.waitForExit(15000), 0);
    EXPECT_EQ(iniValue(home, "RecentFiles", "file1"), pathB.string());
    EXPECT_EQ(iniValue(home, "RecentFiles", "file2"), pathA.string());
    // The list's other numbered keys are written empty.
    EXPECT_EQ(iniValue(home, "RecentFiles", "file3"), "");
}

// Started as `trellisform icons/./red-square.svg` in the home folder and closed, then started
// without a file in another folder: the list holds the file's one absolute path, and Ctrl+R's
// entry "1" opens it from there.
TEST(RealProgramRecentFiles, AFileOpenedByARelativePathReopensFromAnotherFolder)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    const std::string icon = "red-square.svg";
    const fs::path path = iconInHome(home, icon);
    {
        RealProgram program(home);
        const Window window = startPlaced(program, {"icons/./" + icon}, fs::path(), "Quorbel Trellisform - " + icon);
        ASSERT_NE(window.id, 0u) << "no window for the relative path";
        probe("close " + std::to_string(window.id));
        EXPECT_EQ(program.waitForExit(15000), 0);
    }
    EXPECT_EQ(iniValue(home, "RecentFiles", "file1"), path.string());

    const fs::path elsewhere = home / "elsewhere";
    fs::create_directories(elsewhere);
    RealProgram program(home);
    program.setWorkingFolder(elsewhere);
    const Window window = startPlaced(program, {}, fs::path(), "Quorbel Trellisform - Icon 1");
    ASSERT_NE(window.id, 0u) << "no new icon at the start without a file";
    const std::string id = std::to_string(window.id);
    clickEmptyCanvas(id);
    ASSERT_TRUE(typeKeys("ctrl+r"));
    ASSERT_TRUE(typeKeys("1"));
    ASSERT_NE(findWindow("Quorbel Trellisform - " + icon).id, 0u) << "the list's entry did not open " << icon;
    probe("close " + id);
    EXPECT_EQ(program.waitForExit(15000), 0);
    // Opened again under the same spelling: still one entry.
    EXPECT_EQ(iniValue(home, "RecentFiles", "file1"), path.string());
    EXPECT_EQ(iniValue(home, "RecentFiles", "file2"), "");
}

// Two rectangles, red at x 2 and blue at x 10 (each 6 wide), picked with a click and a
// Shift+click on their outlines on the canvas; Ctrl+/ centres them (the pair moves by 7), Shift+Ctrl+V inverts
// the icon's colours, Ctrl+G groups the pair, Ctrl+S saves.
TEST(RealProgramElementIcon, CentredInvertedAndGroupedWithKeysThenSaved)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    Session session(home, "two-apart.svg");
    ASSERT_NE(session.window.id, 0u) << "no window with the launch file's title";
    // The canvas only: the Layers pane's thumbnails at the right show the same colours.
    const wxRect canvas(0, 100, 700, 580);
    const wxImage before = grabWindow(session.window, "real_program_element_icon_before");
    ASSERT_TRUE(before.IsOk());
    const wxRect red = boundsOf(before, wxColour(255, 0, 0), canvas);
    const wxRect blue = boundsOf(before, wxColour(0, 0, 255), canvas);
    ASSERT_FALSE(red.IsEmpty() || blue.IsEmpty()) << "the canvas does not show both rectangles";
    std::string output;
    // The selection tool picks a shape near its outline: a click just inside each left edge.
    const auto at = [&](const wxRect& box) { return screenAt(session.window, box.x + 1, box.y + box.height / 2); };
    ASSERT_EQ(runCommand("xdotool mousemove " + at(red) + " click 1 sleep 0.3 keydown shift mousemove " + at(blue) +
                             " click 1 keyup shift",
                         output, true),
              0)
        << output;
    settle(500);
    ASSERT_TRUE(typeKeys("ctrl+slash"));
    EXPECT_NE(findWindow(session.title + "*").id, 0u) << "Ctrl+/ changed nothing";
    ASSERT_TRUE(typeKeys("ctrl+shift+v ctrl+g"));
    const wxImage after = grabWindow(session.window, "real_program_element_icon_after");
    ASSERT_TRUE(after.IsOk());
    // On the canvas: the pair moved right, in the inverted colours.
    const wxRect cyan = boundsOf(after, wxColour(0, 255, 255), canvas);
    const wxRect yellow = boundsOf(after, wxColour(255, 255, 0), canvas);
    EXPECT_GT(cyan.x, red.x) << "no cyan rectangle right of the red one";
    EXPECT_GT(yellow.x, blue.x) << "no yellow rectangle right of the blue one";

    session.saveAndClose();
    // Python's reader: every group, and each rectangle's place, colour and parent.
    const std::string reader = R"(
import sys, xml.etree.ElementTree as ET
svg = '{http://www.w3.org/2000/svg}'
root = ET.parse(sys.argv[1]).getroot()
parent = {child: up for up in root.iter() for child in up}
print('groups', len(list(root.iter(svg + 'g'))))
for rect in root.iter(svg + 'rect'):
    print('rect', rect.get('id'), rect.get('x'), rect.get('fill', '').lower(), parent[rect].tag[len(svg):])
)";
    ASSERT_EQ(runCommand("python3 -c " + shellQuoted(reader) + " " + shellQuoted(session.file.string()), output, true),
              0)
        << output;
    std::istringstream lines(output);
    std::map<std::string, std::vector<std::string>> rects;
    int groups = -1;
    for (std::string word; lines >> word;) {
        if (word == "groups")
            lines >> groups;
        else if (word == "rect") {
            std::string name, x, fill, up;
            lines >> name >> x >> fill >> up;
            rects[name] = {x, fill, up};
        }
    }
    EXPECT_EQ(groups, 1) << output;
    const std::map<std::string, std::vector<std::string>> expected = {
        {"left", {"9", "#00ffff", "g"}},
        {"right", {"17", "#ffff00", "g"}},
    };
    EXPECT_EQ(rects, expected) << output;
}
