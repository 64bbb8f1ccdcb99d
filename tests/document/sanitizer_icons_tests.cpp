// Every installed Adwaita icon through the sanitiser: it must come out, and it should draw
// nearly as the original does (both drawn by our renderer). Elements outside the kept set
// (masks, clip paths, images, filters) account for the icons that differ.
#include "SvgSanitizer.h"

#include "bitmap_compare.h"
#include "document.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;

bool drawsAlike(const wxlunasvg::Bitmap& a, const wxlunasvg::Bitmap& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return bitmap_compare::differingPixels(a, b, 32) <= a.width() * a.height() / 100;
}

TEST(SvgSanitizerIcons, AdwaitaIconsSanitiseAndDrawAlike)
{
    const fs::path theme = "/usr/share/icons/Adwaita";
    if (!fs::is_directory(theme))
        GTEST_SKIP() << "Adwaita icon theme not installed";
    int total = 0, alike = 0;
    for (const auto& entry : fs::recursive_directory_iterator(theme)) {
        if (entry.path().extension() != ".svg")
            continue;
        SCOPED_TRACE(entry.path().string());
        auto original = wxlunasvg::Document::loadFromFile(entry.path().string());
        if (!original)
            continue;
        ++total;
        wxLogNull quiet;
        wxSize size;
        const wxString clean = LoadAndSanitizeSVG(entry.path().string(), size);
        ASSERT_FALSE(clean.empty());
        EXPECT_GT(size.x, 0);
        auto sanitised = wxlunasvg::Document::loadFromData(std::string(clean.utf8_str()));
        ASSERT_TRUE(sanitised);
        alike += drawsAlike(original->renderToBitmap(48, 48), sanitised->renderToBitmap(48, 48));
    }
    ASSERT_GT(total, 100);
    const double share = double(alike) / total;
    std::cout << "[ sanitised Adwaita icons drawing alike: " << alike << " of " << total << " ("
              << int(share * 1000) / 10.0 << "%) ]\n";
    RecordProperty("share_alike", std::to_string(share));
    EXPECT_GE(share, 0.95);
}

}  // namespace
