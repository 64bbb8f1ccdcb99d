// Numbers typed into the real program's dialogs, as a new user types them without a window
// manager: the dialog opened by its shortcut, the number typed, Tab, Return, and Ctrl+S right
// after, which must reach the main window again. What is saved is read back by independent
// readers (rsvg-convert for the drawing, Python's xml for the icon's size).
#include "real_program.h"

#include "temp_folder.h"

#include <algorithm>

using namespace real_program;

namespace {

// The box of the pixels drawn at least half opaque, in pixels of the picture.
wxRect inkOf(const wxImage& picture)
{
    int left = picture.GetWidth(), top = picture.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            if (!picture.HasAlpha() || picture.GetAlpha(x, y) >= 128) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

// The saved icon drawn by rsvg-convert, ten pixels to the unit.
wxImage drawnTenTimes(const fs::path& svg, const fs::path& png)
{
    std::string output;
    if (runCommand("rsvg-convert -w 240 -h 240 -o " + shellQuoted(png.string()) + " " + shellQuoted(svg.string()),
                   output, true) != 0)
        return wxImage();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return wxImage(wxString::FromUTF8(png.string()), wxBITMAP_TYPE_PNG);
}

// The white inner areas of the picture's text fields (of more than `minimumArea` pixels), top
// to bottom: each a box of white pixels joined side by side, the text's glyphs inside it.
std::vector<wxRect> textAreasOf(const wxImage& picture, int minimumArea)
{
    const int width = picture.GetWidth(), height = picture.GetHeight();
    const auto white = [&](int x, int y) {
        return picture.GetRed(x, y) == 255 && picture.GetGreen(x, y) == 255 && picture.GetBlue(x, y) == 255;
    };
    std::vector<bool> seen(size_t(width) * size_t(height), false);
    std::vector<wxRect> areas;
    for (int y0 = 0; y0 < height; ++y0)
        for (int x0 = 0; x0 < width; ++x0) {
            if (seen[size_t(y0) * width + x0] || !white(x0, y0))
                continue;
            int area = 0;
            wxRect box(x0, y0, 1, 1);
            std::vector<wxPoint> open{{x0, y0}};
            seen[size_t(y0) * width + x0] = true;
            while (!open.empty()) {
                const wxPoint p = open.back();
                open.pop_back();
                ++area;
                box = box.Union(wxRect(p, wxSize(1, 1)));
                for (const wxPoint next :
                     {wxPoint(p.x + 1, p.y), wxPoint(p.x - 1, p.y), wxPoint(p.x, p.y + 1), wxPoint(p.x, p.y - 1)})
                    if (next.x >= 0 && next.y >= 0 && next.x < width && next.y < height &&
                        !seen[size_t(next.y) * width + next.x] && white(next.x, next.y)) {
                        seen[size_t(next.y) * width + next.x] = true;
                        open.push_back(next);
                    }
            }
            if (area > minimumArea)
                areas.push_back(box);
        }
    std::sort(areas.begin(), areas.end(), [](const wxRect& a, const wxRect& b) { return a.y < b.y; });
    return areas;
}

// True when the two boxes of the picture hold the same pixels.
bool samePixels(const wxImage& picture, const wxRect& a, const wxRect& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    const wxImage first = picture.GetSubImage(a), second = picture.GetSubImage(b);
    const size_t bytes = size_t(a.width) * size_t(a.height) * 3;
    return std::equal(first.GetData(), first.GetData() + bytes, second.GetData());
}

}  // namespace

// An iron (ink 2,6 to 22,18 in 24 units): Ctrl+A, Ctrl+E, 50 typed into Width, Tab, End, Tab, Return,
// Ctrl+S. With "Keep Aspect Ratio" ticked the height follows the typed width, so the iron
// keeps its shape at half its size around its centre: ink 7,9 to 17,15. Once both fields are
// left, the width shows the typed number in the fields' format, as the height does: the two
// fields look the same to the pixel.
TEST(RealProgramDialogs, ScaleTypedWithTheRatioKeptThenSaved)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    Session session(home, "iron.svg");
    ASSERT_NE(session.window.id, 0u) << "no window with the launch file's title";
    ASSERT_TRUE(typeKeys("ctrl+a ctrl+e"));
    const Window dialog = findWindow("Scale Elements");
    ASSERT_NE(dialog.id, 0u) << "Ctrl+E opened no Scale dialog";
    ASSERT_TRUE(typeKeys("5 0 Tab"));
    EXPECT_TRUE(grabWindow(dialog, "real_program_scale_typed").IsOk());
    // The height's text, selected as Tab reached it, is let go before the field is left.
    ASSERT_TRUE(typeKeys("End Tab"));
    const wxImage left = grabWindow(dialog, "real_program_scale_left");
    ASSERT_TRUE(left.IsOk());
    const std::vector<wxRect> fields = textAreasOf(left, left.GetWidth() * left.GetHeight() / 60);
    ASSERT_EQ(fields.size(), 2u) << "the width and the height field were not found in the picture";
    EXPECT_TRUE(samePixels(left, fields[0], fields[1]))
        << "the width field does not show the typed number as the height field shows the followed one";
    ASSERT_TRUE(typeKeys("Return"));
    EXPECT_NE(findWindow(session.title + "*").id, 0u) << "the scale changed nothing";
    // Ctrl+S right after the dialog: the title loses its "*" only when the key reached the window.
    session.saveAndClose();
    const wxImage drawn = drawnTenTimes(session.file, home / "scaled.png");
    ASSERT_TRUE(drawn.IsOk());
    const wxRect ink = inkOf(drawn);
    EXPECT_NEAR(ink.GetLeft(), 70, 1);
    EXPECT_NEAR(ink.GetRight() + 1, 170, 1);
    EXPECT_NEAR(ink.GetTop(), 90, 1);
    EXPECT_NEAR(ink.GetBottom() + 1, 150, 1);
}

// The 24-unit iron: Ctrl+Y, 48 typed into Width, Tab, Return, Ctrl+S: the icon is saved 48 by
// 48.
TEST(RealProgramDialogs, ResizeIconTypedWithTheRatioKeptThenSaved)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    Session session(home, "iron.svg");
    ASSERT_NE(session.window.id, 0u) << "no window with the launch file's title";
    ASSERT_TRUE(typeKeys("ctrl+y"));
    const Window dialog = findWindow("Resize Icon");
    ASSERT_NE(dialog.id, 0u) << "Ctrl+Y opened no Resize Icon dialog";
    ASSERT_TRUE(typeKeys("4 8 Tab Return"));
    EXPECT_NE(findWindow(session.title + "*").id, 0u) << "the resize changed nothing";
    session.saveAndClose();
    const std::string reader = R"(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
size = lambda name: (root.get(name) or '').removesuffix('px')
print(root.get('viewBox'), '|', size('width'), '|', size('height'))
)";
    std::string output;
    ASSERT_EQ(runCommand("python3 -c " + shellQuoted(reader) + " " + shellQuoted(session.file.string()), output, true),
              0)
        << output;
    EXPECT_EQ(output.substr(0, output.find_last_not_of("\n") + 1), "0 0 48 48 | 48 | 48");
}

// The pointer off the window, as a user's often is while typing: the window keeps the keyboard
// it was given at its start; the dialog takes it while open, and hands it back as it closes,
// so Ctrl+S right after Return saves.
TEST(RealProgramDialogs, AKeyRightAfterOkReachesTheWindow)
{
    TempFolder folder("trellisform-real-");
    const fs::path home = folder.path();
    Session session(home, "iron.svg");
    ASSERT_NE(session.window.id, 0u) << "no window with the launch file's title";
    std::string output;
    ASSERT_EQ(runCommand("xdotool mousemove 1200 900", output, true), 0) << output;
    settle(300);
    ASSERT_TRUE(typeKeys("ctrl+a ctrl+e"));
    ASSERT_NE(findWindow("Scale Elements").id, 0u) << "Ctrl+E opened no Scale dialog";
    ASSERT_TRUE(typeKeys("5 0 Tab Return"));
    ASSERT_NE(findWindow(session.title + "*").id, 0u) << "the scale changed nothing";
    session.saveAndClose();
}
