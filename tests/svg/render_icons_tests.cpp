// Real icons: a handful compared with golden pictures, and every installed Adwaita icon drawn
// without a fault (run it under the sanitiser build).
#include "document.h"
#include "render_probe.h"
#include "svg_test_support.h"

#include <plutovg.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace wxlunasvg;
using namespace render_probe;

namespace {

namespace fs = std::filesystem;

constexpr int kGoldenSize = 64;

TEST(Icons, MatchTheGoldenPictures)
{
    const fs::path icons = fixture("icons");
    const fs::path golden = fixture("golden");
    // Regenerating the pictures is a deliberate act: they are then checked by eye.
    const bool update = std::getenv("TRELLISFORM_UPDATE_GOLDEN") != nullptr;
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(icons)) {
        if (entry.path().extension() != ".svg")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        auto document = Document::loadFromFile(entry.path().string());
        ASSERT_TRUE(document);
        const Bitmap picture = document->renderToBitmap(kGoldenSize, kGoldenSize);
        ASSERT_FALSE(picture.isNull());
        const fs::path png = golden / (entry.path().stem().string() + ".png");
        if (update) {
            ASSERT_TRUE(picture.writeToPng(png.string()));
            continue;
        }
        const Bitmap expected(plutovg_surface_load_from_image_file(png.string().c_str()));
        ASSERT_FALSE(expected.isNull()) << png;
        ASSERT_EQ(expected.width(), kGoldenSize);
        ASSERT_EQ(expected.height(), kGoldenSize);
        // Anti-aliasing may move a little between rasteriser versions; shapes may not.
        int differing = 0;
        for (int y = 0; y < kGoldenSize; ++y) {
            for (int x = 0; x < kGoldenSize; ++x) {
                const uint32_t a = pixel(picture, x, y), b = pixel(expected, x, y);
                const int worst = std::max({std::abs(alpha(a) - alpha(b)), std::abs(red(a) - red(b)),
                                            std::abs(green(a) - green(b)), std::abs(blue(a) - blue(b))});
                differing += worst > 24;
            }
        }
        EXPECT_LE(differing, kGoldenSize / 2);
        ++compared;
    }
    if (!update) {
        EXPECT_GE(compared, 5);
    }
}

TEST(Icons, EveryInstalledAdwaitaIconRenders)
{
    const std::vector<fs::path> files = svg_test::iconThemeSvgFiles();
    if (files.empty())
        GTEST_SKIP() << "Adwaita icon theme not installed";
    int rendered = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        auto document = Document::loadFromFile(file.string());
        if (!document)
            continue;  // the loader's own tests cover refusals
        for (int size : {16, 64}) {
            const Bitmap picture = document->renderToBitmap(size, size);
            EXPECT_EQ(picture.isNull(), document->width() == 0 || document->height() == 0);
        }
        const Box box = document->boundingBox();
        EXPECT_GE(box.w, 0.f);
        ++rendered;
    }
    EXPECT_GT(rendered, 100);
}

// The rasteriser's work bound is for hostile drawings: no real icon comes near it, even drawn
// large.
TEST(Icons, NoInstalledIconPassesTheWorkBound)
{
    const std::vector<fs::path> files = svg_test::iconThemeSvgFiles();
    if (files.empty())
        GTEST_SKIP() << "Adwaita icon theme not installed";
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        auto document = Document::loadFromFile(file.string());
        if (!document || document->width() <= 0 || document->height() <= 0)
            continue;
        plutovg_work_budget_t budget;
        plutovg_work_budget_init(&budget);
        plutovg_work_budget_t* previous = plutovg_work_budget_swap(&budget);
        document->renderToBitmap(1024, 1024);
        plutovg_work_budget_swap(previous);
        EXPECT_FALSE(budget.thinned);
    }
}

}  // namespace
