// The writers over a real icon set (the Adwaita theme of the system, skipped when it is not
// installed): minified path data keeps its segments, SVG text is stable through a re-parse,
// and every icon's XAML is well-formed XML.
#include "document.h"
#include "svgelement.h"
#include "svgminify.h"
#include "path_points.h"
#include "svg_test_support.h"

#include <plutovg.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace wxlunasvg;
namespace fs = std::filesystem;
using namespace svg_test;

namespace {

void collectPathData(const SVGElement& element, std::vector<std::string>& data)
{
    if (element.id() == ElementID::Path && element.hasAttribute(PropertyID::D))
        data.push_back(element.getAttribute(PropertyID::D));
    for (const auto& child : element.children()) {
        if (child->isElement())
            collectPathData(static_cast<const SVGElement&>(*child), data);
    }
}

struct Segment {
    plutovg_path_command_t command;
    plutovg_point_t points[3];
};

// The segments the renderer's own path reader makes of the data.
std::vector<Segment> segmentsOf(const std::string& data, bool& parsed)
{
    plutovg_path_t* path = plutovg_path_create();
    parsed = plutovg_path_parse(path, data.data(), int(data.size()));
    std::vector<Segment> segments;
    plutovg_path_iterator_t it;
    plutovg_path_iterator_init(&it, path);
    while (plutovg_path_iterator_has_next(&it)) {
        Segment segment{};
        segment.command = plutovg_path_iterator_next(&it, segment.points);
        segments.push_back(segment);
    }
    plutovg_path_destroy(path);
    return segments;
}

// Empty when both texts give the same segments within `tolerance`, else what differs.
std::string compareSegments(const std::string& original, const std::string& minified, float tolerance)
{
    bool originalParsed = false, minifiedParsed = false;
    const std::vector<Segment> a = segmentsOf(original, originalParsed);
    const std::vector<Segment> b = segmentsOf(minified, minifiedParsed);
    if (originalParsed != minifiedParsed)
        return "one of the texts does not parse";
    if (a.size() != b.size())
        return "segment count " + std::to_string(a.size()) + " became " + std::to_string(b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].command != b[i].command)
            return "command of segment " + std::to_string(i) + " changed";
        const int count = a[i].command == PLUTOVG_PATH_COMMAND_CUBIC_TO ? 3 : 1;
        for (int k = 0; k < count; ++k) {
            if (std::fabs(a[i].points[k].x - b[i].points[k].x) > tolerance ||
                std::fabs(a[i].points[k].y - b[i].points[k].y) > tolerance)
                return "point of segment " + std::to_string(i) + " moved";
        }
    }
    return {};
}

TEST(MinifiedPathData, KnownMergingCasesKeepTheirGeometry)
{
    struct Case {
        const char* data;
        int precision;
        float tolerance;
    };
    const Case cases[] = {
        {"M.034.002L1 1", 1, 0.05f},
        {"M0 0A1.98 1.98 0 0015 3", 1, 0.05f},
        {"M1.25e3 0L1.25E3 1.5e-1", 1, 0.05f},
        {"M10-20l-.5.5.25-.25", 2, 0.005f},
        {"M0 0a5 5 0 1110 0 5 5 0 01-10 0z", 1, 0.05f},
    };
    for (const Case& c : cases) {
        const std::string minified = minifyPathData(c.data, c.precision);
        EXPECT_EQ(compareSegments(c.data, minified, c.tolerance), "") << c.data << " -> " << minified;
    }
}

TEST(MinifiedPathData, EveryIconOfARealSetKeepsItsSegments)
{
    const std::vector<fs::path> files = iconThemeSvgFiles();
    if (files.empty())
        GTEST_SKIP() << kIconTheme << " is not installed (Debian package adwaita-icon-theme)";
    size_t paths = 0;
    for (const fs::path& file : files) {
        auto document = Document::loadFromFile(file.string());
        ASSERT_TRUE(document) << file;
        std::vector<std::string> data;
        collectPathData(*document->rootElement(), data);
        for (const std::string& d : data) {
            ++paths;
            // With six decimals every number reads back as the same float, so any difference
            // comes from the tokenizer (merged numbers, misread flags or exponents).
            EXPECT_EQ(compareSegments(d, minifyPathData(d, 6), 1e-3f), "") << file << "\n" << d;
            // At the editor's default precision every point moves by the rounding of one
            // number at most, however many relative steps lead to it, and closed sub-paths
            // stay closed.
            EXPECT_EQ(comparePathPoints(d, minifyPathData(d, 1), 0.05 + 1e-6), "") << file << "\n" << d;
        }
    }
    EXPECT_GT(paths, 0u);
}

TEST(SvgWriter, EveryIconOfARealSetIsStableThroughAReparse)
{
    const std::vector<fs::path> files = iconThemeSvgFiles();
    if (files.empty())
        GTEST_SKIP() << kIconTheme << " is not installed (Debian package adwaita-icon-theme)";
    for (const fs::path& file : files) {
        auto document = Document::loadFromFile(file.string());
        ASSERT_TRUE(document) << file;
        for (bool minify : {false, true}) {
            const std::string once = document->toSVG(nullptr, minify, 1);
            auto reparsed = Document::loadFromData(once);
            ASSERT_TRUE(reparsed) << file << "\n" << once;
            EXPECT_EQ(reparsed->toSVG(nullptr, minify, 1), once) << file;
        }
    }
}

TEST(XamlWriter, EveryIconOfARealSetIsWellFormedXml)
{
    const std::vector<fs::path> files = iconThemeSvgFiles();
    if (files.empty())
        GTEST_SKIP() << kIconTheme << " is not installed (Debian package adwaita-icon-theme)";
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint is not installed (Debian package libxml2-utils)";

    std::string folderTemplate = (fs::temp_directory_path() / "trellisform-xaml-XXXXXX").string();
    ASSERT_NE(mkdtemp(folderTemplate.data()), nullptr);
    const fs::path folder = folderTemplate;
    std::string command = "xmllint --noout";
    for (size_t i = 0; i < files.size(); ++i) {
        auto document = Document::loadFromFile(files[i].string());
        ASSERT_TRUE(document) << files[i];
        // The same frame the open document puts around the writer's text.
        const fs::path out = folder / ("icon" + std::to_string(i) + ".xaml");
        std::ofstream(out) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                           << "<Viewbox xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\" "
                              "xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\" Stretch=\"Uniform\">\n"
                           << "<Canvas Width=\"" << int(document->width()) << "\" Height=\"" << int(document->height())
                           << "\" Canvas.Left=\"0\" Canvas.Top=\"0\">\n"
                           << document->toXAML(nullptr, false, 1) << "</Canvas>\n</Viewbox>\n";
        command += " " + out.string();
    }
    const fs::path log = folder / "xmllint.log";
    const int status = std::system((command + " 2>" + log.string()).c_str());
    std::ifstream logFile(log);
    const std::string messages((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << messages.substr(0, 4000);
    // Namespace errors do not change xmllint's exit status; they still print a message.
    EXPECT_EQ(messages.substr(0, 4000), "");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
