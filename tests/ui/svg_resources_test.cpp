// The embedded drawings: each parses, has its size, fills its frame, differs from every other,
// is valid XML to an outside reader and renders there as here; the texts keep to what the
// recolouring and greying rely on; cursors are opaque at their hot spots; the waiting strip
// turns 30 degrees a frame.
#include <gtest/gtest.h>

#include "SvgTextUtils.h"
#include "UtilsDarkIcons.h"
#include "UtilsSvgRender.h"
#include "interface_mode.h"
#include "svg_resource_table.h"
#include "temp_folder.h"

#include <wx/image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string ascii(const wxString& text)
{
    return std::string(text.utf8_str());
}

int occurrences(const std::string& text, const std::string& what)
{
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// Premultiplied pixels, four bytes each in the order blue, green, red, alpha, row after row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bytes;
    const unsigned char* at(int x, int y) const { return &bytes[4 * (size_t(y) * width + x)]; }
    int alpha(int x, int y) const { return at(x, y)[3]; }
};

Picture render(const wxString& svg, wxSize size)
{
    const wxlunasvg::Bitmap bitmap = RenderSvgResource(svg, size.x, size.y, 0);
    Picture picture;
    if (bitmap.isNull() || bitmap.data() == nullptr)
        return picture;
    picture.width = int(bitmap.width());
    picture.height = int(bitmap.height());
    for (int y = 0; y < picture.height; ++y) {
        const unsigned char* row = bitmap.data() + size_t(y) * bitmap.stride();
        picture.bytes.insert(picture.bytes.end(), row, row + 4 * picture.width);
    }
    return picture;
}

int maxAlpha(const Picture& picture)
{
    int most = 0;
    for (size_t i = 3; i < picture.bytes.size(); i += 4)
        most = std::max<int>(most, picture.bytes[i]);
    return most;
}

// Share of the pixels that carry any ink, and the share of each side that the ink spans.
struct Ink {
    double covered = 0;
    double spanX = 0;
    double spanY = 0;
};

Ink inkOf(const Picture& picture)
{
    int painted = 0, left = picture.width, right = -1, top = picture.height, bottom = -1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.alpha(x, y) > 0) {
                ++painted;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    Ink ink;
    if (painted == 0)
        return ink;
    ink.covered = double(painted) / (picture.width * picture.height);
    ink.spanX = double(right - left + 1) / picture.width;
    ink.spanY = double(bottom - top + 1) / picture.height;
    return ink;
}

// Pixels of two same-sized pictures whose premultiplied channels differ by more than `level`.
double differingShare(const Picture& a, const Picture& b, int level)
{
    if (a.width != b.width || a.height != b.height || a.bytes.empty())
        return 1.0;
    int differing = 0;
    for (size_t i = 0; i < a.bytes.size(); i += 4)
        for (size_t c = 0; c < 4; ++c)
            if (std::abs(int(a.bytes[i + c]) - int(b.bytes[i + c])) > level) {
                ++differing;
                break;
            }
    return double(differing) / (a.width * a.height);
}

// A PNG from the outside renderer as premultiplied pixels in the same byte order as ours.
Picture readPng(const std::string& path)
{
    Picture picture;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    if (!image.LoadFile(path, wxBITMAP_TYPE_PNG))
        return picture;
    picture.width = image.GetWidth();
    picture.height = image.GetHeight();
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const int a = image.HasAlpha() ? image.GetAlpha(x, y) : 255;
            const auto pre = [a](int c) { return static_cast<unsigned char>((c * a + 127) / 255); };
            picture.bytes.insert(picture.bytes.end(), {pre(image.GetBlue(x, y)), pre(image.GetGreen(x, y)),
                                                       pre(image.GetRed(x, y)), static_cast<unsigned char>(a)});
        }
    return picture;
}

bool haveProgram(const char* name)
{
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Paths here are made by the test in its own temporary folder, so quoting them is enough.
bool run(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// As in the fidelity tests: a pixel differs when a premultiplied channel is off by more than 16,
// and two pictures agree when at most 1 % of the pixels differ.
constexpr int kNearLevel = 16;
constexpr double kNearShare = 0.01;

TEST(SvgResources, EachParsesFillsItsFrameAndIsUnlikeTheOthers)
{
    std::vector<Picture> thumbnails;
    for (const SvgResource& resource : svgResources()) {
        SCOPED_TRACE(resource.name);
        const std::string text = ascii(*resource.svg);
        const auto document = wxlunasvg::Document::loadFromData(text);
        ASSERT_NE(document, nullptr);
        EXPECT_FLOAT_EQ(document->width(), resource.drawing.x);
        EXPECT_FLOAT_EQ(document->height(), resource.drawing.y);

        const Picture shown = render(*resource.svg, resource.shown);
        ASSERT_EQ(shown.width, resource.shown.x);
        const Ink ink = inkOf(shown);
        // Ink across at least half of the frame each way, and on a tenth of its pixels.
        const double span = 0.5;
        EXPECT_GE(ink.spanX, span);
        EXPECT_GE(ink.spanY, span);
        EXPECT_GE(ink.covered, 0.1);
        thumbnails.push_back(render(*resource.svg, wxSize(32, 32)));
    }
    const auto& table = svgResources();
    for (size_t i = 0; i < thumbnails.size(); ++i)
        for (size_t j = i + 1; j < thumbnails.size(); ++j)
            EXPECT_GT(differingShare(thumbnails[i], thumbnails[j], kNearLevel), 0.02)
                << table[i].name << " looks like " << table[j].name;
}

TEST(SvgResources, OutsideReadersAcceptThemAndRenderThemAlike)
{
    if (!haveProgram("xmllint") || !haveProgram("rsvg-convert"))
        GTEST_SKIP() << "xmllint or rsvg-convert is not installed";
    TempFolder folder("trellisform-resources-");
    ASSERT_FALSE(folder.path().empty());
    for (const SvgResource& resource : svgResources()) {
        SCOPED_TRACE(resource.name);
        const std::string svg = (folder.path() / (std::string(resource.name) + ".svg")).string();
        const std::string png = (folder.path() / (std::string(resource.name) + ".png")).string();
        std::ofstream(svg, std::ios::binary) << ascii(*resource.svg);
        EXPECT_TRUE(run("xmllint --noout '" + svg + "'"));
        // Small pictures are mostly edge pixels; compare at a size where shapes dominate.
        const int scale = resource.shown.x < 48 ? 3 : 1;
        const wxSize size(resource.shown.x * scale, resource.shown.y * scale);
        ASSERT_TRUE(run("rsvg-convert -w " + std::to_string(size.x) + " -h " + std::to_string(size.y) + " -f png -o '" +
                        png + "' '" + svg + "'"));
        EXPECT_LE(differingShare(render(*resource.svg, size), readPng(png), kNearLevel), kNearShare);
    }
}

bool isHex(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Every "#000" or "#FFF" in the text is the whole colour "#000", "#000000", "#FFF" or "#FFFFFF".
std::string strayRecolouredPrefix(const std::string& text)
{
    for (const char* prefix : {"#000", "#FFF"}) {
        for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
            size_t end = at + 1;
            while (end < text.size() && isHex(text[end]))
                ++end;
            if (end - at != 4 && end - at != 7)
                return text.substr(at, end - at);
            if (end - at == 7 && text.compare(at, 7, std::string(prefix) + (prefix[1] == '0' ? "000" : "FFF")) != 0)
                return text.substr(at, end - at);
        }
    }
    return std::string();
}

TEST(SvgResources, TextsKeepToWhatRecolouringAndGreyingRelyOn)
{
    for (const SvgResource& resource : svgResources()) {
        SCOPED_TRACE(resource.name);
        const std::string text = ascii(*resource.svg);
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return (unsigned char)c < 0x80; }));
        for (const char* banned : {"<text", "<tspan", "<filter", "filter=", "<image", "href", "url(", "<use",
                                   "fill-opacity=\"1\"", "stroke-opacity=\"1\"", "@import"})
            EXPECT_EQ(text.find(banned), std::string::npos) << banned;
        for (const ColourText& colour : resource.colours) {
            if (colour.count > 0)
                EXPECT_EQ(occurrences(text, colour.text), colour.count) << colour.text;
            else
                EXPECT_GT(occurrences(text, colour.text), 0) << colour.text;
        }
        EXPECT_EQ(strayRecolouredPrefix(text), "");
        EXPECT_EQ(text.find("opacity=\"1\"") != std::string::npos, resource.greyable);

        if (resource.greyable) {
            wxString greyed = *resource.svg;
            disableSvgIcons(greyed);
            EXPECT_EQ(maxAlpha(render(*resource.svg, resource.shown)), 255);
            EXPECT_NEAR(maxAlpha(render(greyed, resource.shown)), 0.3 * 255, 3);
        }

        InterfaceModeFor dark(InterfaceColorMode::dark);
        wxString recoloured = *resource.svg;
        colorizeSvgIconsDarkMode(recoloured);
        const std::string after = ascii(recoloured);
        for (const char* inserted : {"#E0E0E0", "none"})
            for (size_t at = after.find(inserted); at != std::string::npos; at = after.find(inserted, at + 1)) {
                const size_t next = at + std::string(inserted).size();
                EXPECT_FALSE(next < after.size() && isHex(after[next])) << after.substr(at, 12);
            }
    }
}

TEST(SvgResources, CursorsAreOpaqueAtTheirHotSpot)
{
    for (const SvgResource& resource : svgResources()) {
        if (resource.role != ResourceRole::Cursor)
            continue;
        SCOPED_TRACE(resource.name);
        const Picture picture = render(*resource.svg, resource.shown);
        ASSERT_FALSE(picture.bytes.empty());
        EXPECT_EQ(picture.alpha(resource.hotSpot.x, resource.hotSpot.y), 255);
    }
    // The rotation cursor marks its centre: the hot spot is on its dark dot, not on an outline.
    const SvgResource& rotation = *std::find_if(svgResources().begin(), svgResources().end(), [](const SvgResource& r) {
        return std::string(r.name) == "CursorRotation";
    });
    const Picture picture = render(*rotation.svg, rotation.shown);
    EXPECT_LT(picture.at(rotation.hotSpot.x, rotation.hotSpot.y)[2], 96);
}

TEST(SvgResources, WaitingStripTurnsThirtyDegreesAFrame)
{
    const Picture strip = render(resSvgAnimWaitingCircle, wxSize(960, 80));
    ASSERT_EQ(strip.width, 960);
    std::vector<double> angles;
    for (int frame = 0; frame < 12; ++frame) {
        double sumX = 0, sumY = 0, weight = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                const unsigned char* p = strip.at(frame * 80 + x, y);
                // The arc is blue (#238bcb); the grey ring has no more blue than red.
                const double blue = std::max(0, int(p[0]) - int(p[2]));
                sumX += blue * (x + 0.5 - 40);
                sumY += blue * (y + 0.5 - 40);
                weight += blue;
            }
        ASSERT_GT(weight, 0) << "frame " << frame;
        angles.push_back(std::atan2(sumY, sumX) * 180 / M_PI);
    }
    for (int frame = 1; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        const double turn = std::remainder(angles[frame] - angles[frame - 1], 360.0);
        EXPECT_NEAR(turn, 30.0, 3.0);
    }
}

}  // namespace
