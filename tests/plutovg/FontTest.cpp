/*
 * Tests font loading, measuring and text drawing with one installed font, against known
 * proportions of its letters. Tests that need the font skip themselves when it is absent; refusal
 * of bad data and the behaviour without a font are checked regardless. Memory given to a face is
 * tracked by a destroy callback that counts its calls, so that both a leak and a double release
 * would show.
 */
#include "PathTestHelpers.h"
#include "RasterTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The last test looks for this exact spelling in the library's default font list, so the two must
// agree.
const char* kLiberationSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

struct FaceDeleter {
    void operator()(plutovg_font_face_t* f) const { plutovg_font_face_destroy(f); }
};
using FacePtr = std::unique_ptr<plutovg_font_face_t, FaceDeleter>;

// The pointer is empty when the font cannot be loaded, so callers test it before use.
FacePtr liberationSans()
{
    return FacePtr(plutovg_font_face_load_from_file(kLiberationSans, 0));
}

TEST(PlutovgFont, HelloAdvanceLikeArial)
{
    FacePtr face = liberationSans();
    if (!face)
        GTEST_SKIP() << "Liberation Sans is not installed";
    // The letters of Hello are about 2.28 times the size wide together, which gives some 36 pixels
    // at size 16.
    float advance = plutovg_font_face_text_extents(face.get(), 16, "Hello", -1, PLUTOVG_TEXT_ENCODING_UTF8, nullptr);
    EXPECT_GE(advance, 35);
    EXPECT_LE(advance, 40);

    float ascent, descent, gap;
    plutovg_rect_t box;
    plutovg_font_face_get_metrics(face.get(), 16, &ascent, &descent, &gap, &box);
    EXPECT_NEAR(ascent, 16 * 0.905, 0.1);
    // The descent is negative, measured upwards from the baseline, whereas the box has y growing
    // downwards, so its top edge is negative.
    EXPECT_NEAR(descent, -16 * 0.212, 0.1);
    EXPECT_GT(box.w, 0);
    EXPECT_LT(box.y, 0);

    // Size 0 or less measures nothing.
    EXPECT_EQ(plutovg_font_face_text_extents(face.get(), 0, "Hello", -1, PLUTOVG_TEXT_ENCODING_UTF8, nullptr), 0);
    EXPECT_EQ(plutovg_font_face_text_extents(face.get(), -4, "Hello", -1, PLUTOVG_TEXT_ENCODING_UTF8, nullptr), 0);
}

TEST(PlutovgFont, GlyphOutlinesAreClosedCubicPaths)
{
    FacePtr face = liberationSans();
    if (!face)
        GTEST_SKIP() << "Liberation Sans is not installed";
    auto path = makePath();
    float advance = plutovg_font_face_get_glyph_path(face.get(), 100, 10, 100, 'O', path.get());
    EXPECT_GT(advance, 70);
    auto cmds = commandsOf(path.get());
    ASSERT_FALSE(cmds.empty());
    int moves = 0, closes = 0, cubics = 0;
    for (const auto& c : cmds) {
        moves += c.command == PLUTOVG_PATH_COMMAND_MOVE_TO;
        closes += c.command == PLUTOVG_PATH_COMMAND_CLOSE;
        cubics += c.command == PLUTOVG_PATH_COMMAND_CUBIC_TO;
    }
    EXPECT_EQ(moves, 2);  // outer and inner contour
    EXPECT_EQ(closes, 2);
    // TrueType outlines are made of quadratic curves, so cubics here show that they were
    // converted.
    EXPECT_GT(cubics, 4);
    plutovg_rect_t box;
    plutovg_path_extents(path.get(), &box, true);
    // A round letter dips slightly below the baseline, hence a margin of 2 on either side of 100
    // rather than an exact value.
    EXPECT_LT(box.y + box.h, 102);  // sits on the baseline at y = 100, growing upwards
    EXPECT_GT(box.y + box.h, 98);
    EXPECT_GT(box.x, 10);
}

TEST(PlutovgFont, CanvasFillsAndStrokesText)
{
    FacePtr face = liberationSans();
    if (!face)
        GTEST_SKIP() << "Liberation Sans is not installed";
    Drawing d(64, 32);
    plutovg_canvas_set_font(d.c(), face.get(), 16);
    // One reference is held by the test and one by the canvas.
    EXPECT_EQ(plutovg_font_face_get_reference_count(face.get()), 2);
    float advance = plutovg_canvas_fill_text(d.c(), "Hello", -1, PLUTOVG_TEXT_ENCODING_UTF8, 2, 20);
    EXPECT_GT(advance, 35);
    const int filled = countAlphaAbove(d.s(), 0);
    EXPECT_GT(filled, 40);
    // Nothing lands above the ascent or far below the baseline.
    for (int x = 0; x < 64; ++x) {
        // With the baseline at 20, the ascent of about 14.5 ends near row 5 and the descent of
        // about 3.4 near row 23, so rows 2 and 26 must stay empty.
        EXPECT_EQ(pixelAt(d.s(), x, 2).a, 0);
        EXPECT_EQ(pixelAt(d.s(), x, 26).a, 0);
    }
    plutovg_canvas_set_line_width(d.c(), 1);
    plutovg_canvas_stroke_text(d.c(), U"Hello", -1, PLUTOVG_TEXT_ENCODING_UTF32, 2, 20);
    // The outline is stroked over the same text at the same place and reaches half a pixel beyond
    // the letters, so the count can only grow if it is drawn.
    EXPECT_GT(countAlphaAbove(d.s(), 0), filled);
}

TEST(PlutovgFont, MissingFontMeasuresZeroAndDrawsNothing)
{
    EXPECT_EQ(plutovg_font_face_load_from_file("/nonexistent/font.ttf", 0), nullptr);
    Drawing d(16, 16);
    EXPECT_EQ(plutovg_canvas_fill_text(d.c(), "Hi", -1, PLUTOVG_TEXT_ENCODING_UTF8, 0, 12), 0);
    EXPECT_EQ(plutovg_canvas_text_extents(d.c(), "Hi", -1, PLUTOVG_TEXT_ENCODING_UTF8, nullptr), 0);
    EXPECT_EQ(countAlphaAbove(d.s(), 0), 0);
    // Starts at 1 so that the 0 below must have been written by the call.
    float ascent = 1;
    plutovg_canvas_font_metrics(d.c(), &ascent, nullptr, nullptr, nullptr);
    EXPECT_EQ(ascent, 0);
}

int destroyed = 0;
// The closure is the font buffer itself and is freed here, so a load may call this only once.
void countDestroy(void* closure)
{
    ++destroyed;
    std::free(closure);
}

TEST(PlutovgFont, BadFontDataIsRefusedAndReleased)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The length is given because the bytes contain zeros, at which a plain literal would end.
    std::string truncatedDirectory("\0\1\0\0\0\x20\0\0\0\0\0\0", 12);  // claims 32 tables, has none
    // One table record that puts its data at offset 16 with a length of 0x7f000000, far beyond
    // these 28 bytes.
    std::string badTable("\0\1\0\0\0\1\0\0\0\0\0\0"
                         "cmap\0\0\0\0\0\0\0\x10\x7f\0\0\0",
                         28);  // table past the end
    const Case cases[] = {{"empty", ""},
                          {"text", "hello, not a font"},
                          {"directory", truncatedDirectory},
                          {"table", badTable},
                          {"collection", std::string("ttcf\0\1\0\0\0\0\0\x05", 12)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        destroyed = 0;
        // The extra byte keeps the empty case from asking malloc for 0 bytes, which may return
        // null.
        void* copy = std::malloc(c.bytes.size() + 1);
        std::memcpy(copy, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(plutovg_font_face_load_from_data(copy, (unsigned)c.bytes.size(), 0, countDestroy, copy), nullptr);
        // A refused load still takes over the buffer, so it must release it before returning null.
        EXPECT_EQ(destroyed, 1);
    }
}

TEST(PlutovgFont, LoadsFromMemoryAndListsDefaultFiles)
{
    const plutovg_font_file_t* files;
    int n = plutovg_get_default_font_files(&files);
    ASSERT_GE(n, 8);
    EXPECT_STREQ(files[0].filename, "/Library/Fonts/Arial.ttf");
    bool hasLiberation = false;
    for (int i = 0; i < n; ++i)
        hasLiberation |= std::string(files[i].filename) == kLiberationSans;
    // Checked before the file is opened, because the list must name the font whether or not it is
    // installed.
    EXPECT_TRUE(hasLiberation);

    FILE* fp = std::fopen(kLiberationSans, "rb");
    if (!fp)
        GTEST_SKIP() << "Liberation Sans is not installed";
    std::fseek(fp, 0, SEEK_END);
    long size = std::ftell(fp);
    std::fseek(fp, 0, SEEK_SET);
    void* data = std::malloc(size);
    ASSERT_EQ(std::fread(data, 1, size, fp), (size_t)size);
    std::fclose(fp);
    destroyed = 0;
    plutovg_font_face_t* face = plutovg_font_face_load_from_data(data, (unsigned)size, 0, countDestroy, data);
    ASSERT_NE(face, nullptr);
    float advance;
    plutovg_font_face_get_glyph_metrics(face, 16, 'H', &advance, nullptr, nullptr);
    // The letter H is 0.722 of the size wide: about 11.55 pixels at size 16.
    EXPECT_NEAR(advance, 16 * 0.722, 0.05);
    plutovg_font_face_destroy(face);
    // The face reads from the buffer while it lives, so the release comes with its last reference.
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
