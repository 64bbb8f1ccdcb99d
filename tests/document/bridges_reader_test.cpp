// Reading SVG path data into engine paths, writing engine paths back, and writing plutovg paths.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Globals.h"
#include "Path.h"
#include "VectorHelpersLivarot.h"
#include "plutovg.h"

namespace {

std::string readAndWrite(const char* data)
{
    Path path;
    parsePathData_Livarot(&path, data);
    return path.svg_dump_path();
}

struct ReadCase {
    const char* data;
    const char* written;
};

TEST(PathDataReader, ReadsCommandsAndWritesTheEngineForm)
{
    const ReadCase cases[] = {
        // The writer's own form, and the form of plutovg paths, read back unchanged.
        {"M 0 0 L 1 0 L 1 1 L 0 1 z ", "M 0 0 L 1 0 L 1 1 L 0 1 z "},
        {"M0,0L10,0C10,5,5 10, 0 10 z", "M 0 0 L 10 0 C 10 5 5 10 0 10 z "},
        {"M1.00,2.00,L,3.00,4.00", "M 1 2 L 3 4 "},
        // Pairs after a move are lines; every sub-path is read and closed.
        {"M0 0 10 0 10 10", "M 0 0 L 10 0 L 10 10 "},
        {"m1,1 2,2", "M 1 1 L 3 3 "},
        {"M0,0L10,0L10,10Z M20,20 L30,20", "M 0 0 L 10 0 L 10 10 z M 20 20 L 30 20 "},
        {"M10,10 l5,0 l0,5 z m5,5 l1,0", "M 10 10 L 15 10 L 15 15 z M 15 15 L 16 15 "},
        {"M0 0 H10 V10 h-5 v-5", "M 0 0 L 10 0 L 10 10 L 5 10 L 5 5 "},
        // Smooth cubics mirror the previous second control point, or start at the current point.
        {"M0 0 C1 1 2 2 3 3 S5 5 6 6", "M 0 0 C 1 1 2 2 3 3 C 4 4 5 5 6 6 "},
        {"M0 0 S5 5 6 6", "M 0 0 C 0 0 5 5 6 6 "},
        // Quadratics become their exact cubics, T mirrors the quadratic control.
        {"M0,0 Q5,5 10,0", "M 0 0 C 3.333 3.333 6.667 3.333 10 0 "},
        {"M0 0 Q2 2 4 0 T8 0", "M 0 0 C 1.333 1.333 2.667 1.333 4 0 C 5.333 -1.333 6.667 -1.333 8 0 "},
        // Arcs: the sweep flag comes back as written; compact flags; flat ellipses are lines.
        {"M0,0 A5,5 0 0 1 10,0", "M 0 0 A 5 5 0 0 1 10 0 "},
        {"M0,0 a5 5 30 1 0 10 0", "M 0 0 A 5 5 30 1 0 10 0 "},
        {"M0,0 A5,5 0 0110,0", "M 0 0 A 5 5 0 0 1 10 0 "},
        {"M0,0 A0,5 0 0 1 10,0", "M 0 0 L 10 0 "},
        {"M0,0 A-5,-5 0 0 1 10,0", "M 0 0 A 5 5 0 0 1 10 0 "},
        // Numbers in the SVG grammar.
        {"M+1,+1", "M 1 1 "},
        {"M1e2,1E+1", "M 100 10 "},
        {"M0,0 L1.5.5", "M 0 0 L 1.5 0.5 "},
        {"M10-5", "M 10 -5 "},
        {"M-.5-.25", "M -0.5 -0.25 "},
        // After a close a drawing command starts again at the sub-path's start.
        {"M0,0 L10,0 z L5,5", "M 0 0 L 10 0 z M 0 0 L 5 5 "},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(readAndWrite(c.data), c.written) << c.data;
}

TEST(PathDataReader, StopsQuietlyAtWhatItCannotRead)
{
    const ReadCase cases[] = {
        {"", ""},
        {"  \n\t ", ""},
        {"L10,10 L20,20", ""},   // data must start with a move
        {"M0,0 L10", "M 0 0 "},  // truncated: the unfinished line is dropped
        {"M0,0 C1,1 2,2", "M 0 0 "},
        {"M0,0 A5,5 0 0", "M 0 0 "},
        {"M0,0 A5,5 0 2 0 10,0", "M 0 0 "},     // a flag is 0 or 1
        {"M0,0 L1,1 z 5,5", "M 0 0 L 1 1 z "},  // numbers cannot follow a close
        {"M0,0 L1,1 ,, 2,2", "M 0 0 L 1 1 "},   // at most one comma between numbers
        {"M0,0 L5,x", "M 0 0 "},
        {"M0,0 L10,0)L5,5", "M 0 0 L 10 0 "},
        {"M0,0 L10,0 X5,5", "M 0 0 L 10 0 "},
        {"M--1,0", ""},
        {"M1e999,0", ""},            // not finite: refused
        {"M0,0 L1e39,0", "M 0 0 "},  // finite as a double, not as a float
        {"M0,0 Lnan,0 Linf,0", "M 0 0 "},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(readAndWrite(c.data), c.written) << c.data;
}

TEST(PathDataReader, NullArgumentsAndStartPoint)
{
    Path path;
    parsePathData_Livarot(&path, nullptr);
    parsePathData_Livarot(nullptr, "M0,0 L1,1");
    EXPECT_TRUE(path.commands.empty());

    // A sub-path cut out of a longer path continues from where the previous one ended.
    parsePathDataFrom_Livarot(&path, "m0,10 l10,0", 10.0, 0.0);
    EXPECT_EQ(path.svg_dump_path(), "M 10 10 L 20 10 ");
}

TEST(PathDataReader, WideTextGivesAPathEvenWhenEmpty)
{
    std::unique_ptr<Path> empty(newPathFromSvgPath_Livarot(wxString()));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->commands.empty());
    std::unique_ptr<Path> square(newPathFromSvgPath_Livarot(wxString(L"M0,0 L1,0 L1,1 L0,1 Z")));
    EXPECT_EQ(square->svg_dump_path(), "M 0 0 L 1 0 L 1 1 L 0 1 z ");
}

TEST(PlutoVGPathWriter, WritesCommandsWithCleanNumbers)
{
    EXPECT_EQ(serializePlutoVGPath(nullptr), "");

    const int savedPrecision = gDecimalPrecision;
    gDecimalPrecision = 2;
    plutovg_path_t* path = plutovg_path_create();
    EXPECT_EQ(serializePlutoVGPath(path), "");
    plutovg_path_move_to(path, 0, 0);
    plutovg_path_line_to(path, 10, 0);
    plutovg_path_cubic_to(path, 10, 5, 5, 10, 0, 10);
    plutovg_path_close(path);
    plutovg_path_move_to(path, 0.5f, -1.25f);
    plutovg_path_line_to(path, 1.0f / 3.0f, 2);
    const std::string text = serializePlutoVGPath(path);
    EXPECT_EQ(text, "M0,0L10,0C10,5,5 10, 0 10 zM.5,-1.25L.33,2");

    // What it writes reads back into the same geometry.
    EXPECT_EQ(readAndWrite(text.c_str()), "M 0 0 L 10 0 C 10 5 5 10 0 10 z M 0.5 -1.25 L 0.33 2 ");
    plutovg_path_destroy(path);
    gDecimalPrecision = savedPrecision;
}

}  // namespace
