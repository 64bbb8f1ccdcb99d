/*
 * Gathers SVG paths and reads files for the rendering benchmarks. The fixture icons come first,
 * sorted, then the sampled theme icons. Directory errors land in an error code instead of
 * throwing, so without the theme the list is just the fixtures.
 */
#pragma once

// The set of real icons the rendering benchmarks draw: the committed Adwaita icons, and every
// n-th icon of the installed theme where it exists.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

constexpr std::size_t kThemeStep = 16;

inline std::string benchReadFile(const std::filesystem::path& path)
{
    // A file that can't be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::filesystem::path> benchIconFiles()
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(TRELLISFORM_FIXTURES "/render/icons", error)) {
        if (entry.path().extension() == ".svg")
            files.push_back(entry.path());
    }
    std::vector<std::filesystem::path> theme;
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/icons/Adwaita", error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() == ".svg" && it->is_regular_file(error))
            theme.push_back(it->path());
    }
    // Directory order is unspecified; sorting first keeps the sample the same between runs. Of 40
    // theme icons, indexes 0, 16 and 32 are taken.
    std::sort(files.begin(), files.end());
    std::sort(theme.begin(), theme.end());
    for (std::size_t i = 0; i < theme.size(); i += kThemeStep)
        files.push_back(theme[i]);
    return files;
}
