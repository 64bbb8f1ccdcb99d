// Real-world input: every SVG of the installed Adwaita icon theme must load. Runs under the
// sanitizer build as well, where any out-of-bounds read or leak in the parser shows up.
#include "document.h"
#include "svgelement.h"
#include "svg_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace wxlunasvg;
using namespace svg_test;

namespace {

TEST(IconTheme, EveryIconLoads)
{
    const auto files = iconThemeSvgFiles();
    if (files.empty())
        GTEST_SKIP() << kIconTheme << " has no SVG files (package adwaita-icon-theme not installed)";

    size_t elements = 0;
    for (const auto& file : files) {
        auto document = Document::loadFromFile(file.string());
        ASSERT_NE(document, nullptr) << file;
        ASSERT_NE(document->rootElement(), nullptr) << file;
        elements += document->rootElement()->childCount();

        // Every prefix of the text is bad input too: it must fail or load, never crash.
        const std::string text = readFile(file.string());
        for (size_t cut = 0; cut < text.size(); cut += 97)
            Document::loadFromData(text.data(), cut);
    }
    EXPECT_GT(elements, files.size());
}

}  // namespace
