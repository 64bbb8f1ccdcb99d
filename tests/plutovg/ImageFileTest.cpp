// Image and font files are read only when they are regular files: anything else is refused at once.
#include <gtest/gtest.h>

#include "plutovg.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

TEST(PlutovgImageFile, RefusesWhatIsNotARegularFile)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(std::getenv("HOME")) / "image-files";
    fs::create_directories(dir);
    const fs::path fifo = dir / "pipe.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    // A FIFO with no writer would block a plain open forever.
    EXPECT_EQ(plutovg_surface_load_from_image_file(fifo.c_str()), nullptr);
    EXPECT_EQ(plutovg_surface_load_from_image_file(dir.c_str()), nullptr);
    EXPECT_EQ(plutovg_surface_load_from_image_file("/dev/zero"), nullptr);
    EXPECT_EQ(plutovg_surface_load_from_image_file((dir / "missing.png").c_str()), nullptr);
}

TEST(PlutovgFontFile, RefusesWhatIsNotARegularFile)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(std::getenv("HOME")) / "font-files";
    fs::create_directories(dir);
    const fs::path fifo = dir / "pipe.ttf";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    for (const fs::path& path : {fifo, dir, fs::path("/dev/zero"), dir / "missing.ttf"})
        EXPECT_EQ(plutovg_font_face_load_from_file(path.c_str(), 0), nullptr) << path;
}

}  // namespace
