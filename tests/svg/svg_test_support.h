// What the svg tests share: documents loaded with a check, fixtures, whole documents made of a
// body, and the SVG icons of the installed Adwaita theme.
#pragma once

#include "document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace svg_test {

// The document of `text`; a failed check names the text when it does not load.
inline std::unique_ptr<wxlunasvg::Document> loadChecked(const std::string& text)
{
    auto document = wxlunasvg::Document::loadFromData(text);
    EXPECT_TRUE(document) << text;
    return document;
}

// The whole content of a file; empty when it cannot be read.
inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder of the writers' fixtures, with its trailing slash.
inline const std::string kWriterFixtures = std::string(TRELLISFORM_FIXTURES) + "/writers/";

// A document in the SVG namespace made of `body`.
inline std::string svgOf(const std::string& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\">" + body + "</svg>";
}

inline const std::filesystem::path kIconTheme = "/usr/share/icons/Adwaita";

// Every regular .svg file below the icon theme, sorted; empty when the theme is not installed.
inline std::vector<std::filesystem::path> iconThemeSvgFiles()
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code error;
    if (!fs::is_directory(kIconTheme, error))
        return files;
    for (auto it = fs::recursive_directory_iterator(kIconTheme, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".svg")
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace svg_test
