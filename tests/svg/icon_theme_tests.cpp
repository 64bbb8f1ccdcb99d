// Real-world input: every SVG of the installed Adwaita icon theme must load. Runs under the
// sanitizer build as well, where any out-of-bounds read or leak in the parser shows up.
#include "document.h"
#include "svgelement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace wxlunasvg;

namespace {

constexpr const char* kIconTheme = "/usr/share/icons/Adwaita";

std::vector<std::filesystem::path> themeSvgFiles()
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for(std::filesystem::recursive_directory_iterator it(kIconTheme, error), end; !error && it != end;
        it.increment(error)) {
        if(it->is_regular_file() && it->path().extension() == ".svg")
            files.push_back(it->path());
    }
    return files;
}

TEST(IconTheme, EveryIconLoads)
{
    const auto files = themeSvgFiles();
    if(files.empty())
        GTEST_SKIP() << kIconTheme << " has no SVG files (package adwaita-icon-theme not installed)";

    size_t elements = 0;
    for(const auto& file : files) {
        auto document = Document::loadFromFile(file.string());
        ASSERT_NE(document, nullptr) << file;
        ASSERT_NE(document->rootElement(), nullptr) << file;
        elements += document->rootElement()->childCount();

        // Every prefix of the text is bad input too: it must fail or load, never crash.
        std::ifstream in(file, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        for(size_t cut = 0; cut < text.size(); cut += 97)
            Document::loadFromData(text.data(), cut);
    }
    EXPECT_GT(elements, files.size());
}

} // namespace
