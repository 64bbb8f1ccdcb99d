// The editable path model: reading path data into nodes, linking, optimising and writing
// the data back.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <utility>

#include <wx/log.h>

#include "PathEditor.h"
#include "parsed_path.h"

namespace {

std::string roundTrip(const std::string& data)
{
    wxLogNull quiet;
    return parsed(data).toSVGPathData().ToStdString();
}

std::string kinds(const EditableSVGPath& path)
{
    std::string s;
    for (const PathNode& n : path.nodes)
        s += n.isAnchor() ? 'A' : 'C';
    return s;
}

struct WriteCase {
    const char* input;
    const char* output;
};

// Failure messages show the path data rather than the struct's bytes.
void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << '"' << c.input << '"';
}

class PathDataTable : public ::testing::TestWithParam<WriteCase> {};

TEST_P(PathDataTable, WritesBackAsExpected)
{
    EXPECT_EQ(roundTrip(GetParam().input), GetParam().output) << "input: " << GetParam().input;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PathDataTable,
    ::testing::Values(WriteCase{"M10,10 L20,20", "M10,10L20,20"}, WriteCase{"m1,1 l2,0 2,0 z", "M1,1L3,1L5,1z"},
                      WriteCase{"M1,2 3,4 5,6", "M1,2L3,4L5,6"}, WriteCase{"m1,2 3,4", "M1,2L4,6"},
                      WriteCase{"M1 1 H5 V5 h-2 v-2 Z", "M1,1L5,1L5,5L3,5L3,3z"},
                      // relative commands after a close start from the sub-path start
                      WriteCase{"M0,0 L10,0 z l0,10", "M0,0L10,0L0,10z"},
                      WriteCase{"M5,5 L10,0 z m1,1 l1,0", "M5,5L10,0L6,6L7,6z"},
                      // number syntax: signs and points separate numbers, exponents, no leading zero out
                      WriteCase{"M10-5L.5.5", "M10,-5L.5,.5"}, WriteCase{"M-.5,.5L-0.5e1,1E-1", "M-.5,.5L-5,.1"},
                      WriteCase{"M12.5,3 L-0.5,0.25", "M12.5,3L-.5,.25"}, WriteCase{"M+1,+2", "M1,2"},
                      WriteCase{"  M1,1\n\tL2,2  ", "M1,1L2,2"},
                      // the editing model's lenient reading: runs of commas separate too
                      WriteCase{"M1,,1 L2,2,,3,3", "M1,1L2,2L3,3"},
                      // curves
                      WriteCase{"M0,0 C0,0 10,10 20,10", "M0,0C0,0,10,10,20,10"},
                      WriteCase{"M0,0 c1,1 2,2 3,3 1,1 2,2 3,3", "M0,0C1,1,2,2,3,3C4,4,5,5,6,6"},
                      WriteCase{"M0,0 C0,10 10,10 10,0 S20,-10 20,0", "M0,0C0,10,10,10,10,0C10,-10,20,-10,20,0"},
                      WriteCase{"M0,0 s10,10 20,0", "M0,0C0,0,10,10,20,0"},
                      // quadratics are written as the cubic that traces the same curve
                      WriteCase{"M0,0 Q10,10 20,0", "M0,0C6.67,6.67,13.33,6.67,20,0"},
                      WriteCase{"M0,0 Q5,5 10,0 T20,0", "M0,0C3.33,3.33,6.67,3.33,10,0C13.33,-3.33,16.67,-3.33,20,0"},
                      WriteCase{"M0,0 C1,1 2,2 3,3 T5,5", "M0,0C1,1,2,2,3,3C3,3,3.67,3.67,5,5"},
                      WriteCase{"M0,0 Q5,5 10,0 S20,5 20,0", "M0,0C3.33,3.33,6.67,3.33,10,0C10,0,20,5,20,0"},
                      // degenerate cubics become lines, directly following ones in the same pass
                      WriteCase{"M0,0 C0,0 10,10 10,10 L20,0", "M0,0L10,10L20,0"},
                      WriteCase{"M0,0 C0,0 5,5 5,5 C5,5 10,10 10,10 L20,0", "M0,0L5,5L10,10L20,0"},
                      WriteCase{"M0,0 C0,0 5,5 5,5 C5,5 10,10 10,10 C10,10 0,0 0,0", "M0,0L5,5L10,10L0,0"},
                      // a degenerate last segment of an open path stays a line and the path stays open
                      WriteCase{"M0,0 L10,0 C10,0 0,10 0,10", "M0,0L10,0L0,10"},
                      WriteCase{"M0,0 L10,0 C10,0 0,0 0,0", "M0,0L10,0L0,0"},
                      // ...while a closed path drops a straight closing piece onto its first anchor
                      WriteCase{"M0,0 L10,0 L10,10 C10,10 0,0 0,0 z", "M0,0L10,0L10,10z"},
                      // arcs
                      WriteCase{"M0,0 a5 5 0 0110 10", "M0,0C2.76,-2.76,7.24,-2.76,10,0C12.76,2.76,12.76,7.24,10,10"},
                      WriteCase{"M0,0 A10,10 0 0,1 20,0", "M0,0C0,-5.52,4.48,-10,10,-10C15.52,-10,20,-5.52,20,0"},
                      WriteCase{"M0,0 A10,10 0 0,0 20,0", "M0,0C0,5.52,4.48,10,10,10C15.52,10,20,5.52,20,0"},
                      WriteCase{"M10,0 A10,5 90 1,1 10,20", "M10,0C12.76,0,15,4.48,15,10C15,15.52,12.76,20,10,20"},
                      WriteCase{"M0,0 A0,10 0 0 1 20,0", "M0,0L20,0"}, WriteCase{"M5,5 A10,10 0 0 1 5,5", "M5,5"},
                      // malformed data keeps what was read before the fault
                      WriteCase{"M0,0 L10,0 X5", "M0,0L10,0"}, WriteCase{"M0,0 L10", "M0,0"},
                      WriteCase{"10,10 L5,5", ""}, WriteCase{"M0,0 z 5,5", "M0,0z"}, WriteCase{"M0,0 Linf,5", "M0,0"},
                      WriteCase{"M0,0 Lnan,5", "M0,0"}, WriteCase{"M0,0 L0x10,5", "M0,0"},
                      WriteCase{"M0,0 L1e39,0", "M0,0"}, WriteCase{"M0,0 L1e,0", "M0,0"},
                      WriteCase{"M0,0 L-,5", "M0,0"}, WriteCase{"M0,0 a5 5 0 2 1 10 10", "M0,0"},
                      WriteCase{"M0,0 L5,5 \xC3\xA9", "M0,0L5,5"}, WriteCase{"", ""}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return "case" + std::to_string(info.index); });

// Handles that lie on their anchors only once the numbers are rounded for writing: the first
// clean-up already writes what a second one would, so execute, undo and redo of a command that
// writes such data give the same text.
class OnePassCleanUp : public ::testing::TestWithParam<WriteCase> {};

TEST_P(OnePassCleanUp, SettlesAtOnce)
{
    const std::string once = roundTrip(GetParam().input);
    EXPECT_EQ(once, GetParam().output);
    EXPECT_EQ(roundTrip(once), once);
}

INSTANTIATE_TEST_SUITE_P(
    RoundedHandles, OnePassCleanUp,
    ::testing::Values(WriteCase{"M0,0 C0.001,0.002 9.998,10.004 10,10 L20,0", "M0,0L10,10L20,0"},
                      WriteCase{"M0,0 C-0.004,0 5.003,4.996 5,5 C5.001,5 9.999,10 10,10", "M0,0L5,5L10,10"},
                      WriteCase{"M1.5,2.5 C1.503,2.497 7.5,8 7.501,8 L9,9", "M1.5,2.5L7.5,8L9,9"},
                      // the closing piece onto the first anchor, ending a hair off it
                      WriteCase{"M0,0 L10,0 L10,10 C10.002,10 0.001,0 0.003,-0.001 z", "M0,0L10,0L10,10z"},
                      // a handle that stays off its anchor once rounded keeps the curve
                      WriteCase{"M0,0 C0.006,0 9.998,10 10,10", "M0,0C.01,0,10,10,10,10"}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return "case" + std::to_string(info.index); });

TEST(PathDataParse, CompactArcFlagsAndArcPieces)
{
    // From (0,0): large-arc 0, sweep 1, end (10,10); the radii grow to reach the end.
    EditableSVGPath path = parsed("M0,0 a5 5 0 0110 10");
    ASSERT_EQ(kinds(path), "ACCACCA");
    EXPECT_FLOAT_EQ(path.nodes.back().point.x, 10);
    EXPECT_FLOAT_EQ(path.nodes.back().point.y, 10);

    // A half circle is two quarter pieces through (10,-10) with sweep on.
    path = parsed("M0,0 A10,10 0 0,1 20,0");
    ASSERT_EQ(kinds(path), "ACCACCA");
    EXPECT_NEAR(path.nodes[3].point.x, 10, 1e-4);
    EXPECT_NEAR(path.nodes[3].point.y, -10, 1e-4);
    EXPECT_NEAR(path.nodes[1].point.y, -5.5228, 1e-3);  // 4/3 tan(pi/8) * r
    EXPECT_NEAR(path.nodes[6].point.x, 20, 1e-4);
    EXPECT_NEAR(path.nodes[6].point.y, 0, 1e-4);
    // Sweep off goes the other way round.
    path = parsed("M0,0 A10,10 0 0,0 20,0");
    EXPECT_NEAR(path.nodes[3].point.y, 10, 1e-4);
}

TEST(PathDataParse, ArcToCubicEdgeCases)
{
    EXPECT_TRUE(arcToCubic({3, 3}, 5, 5, 0, false, true, {3, 3}).empty());
    // A full large arc is never more than four pieces, and ends on the end point.
    auto pieces = arcToCubic({0, 0}, 10, 10, 30, true, false, {0.01f, 0});
    EXPECT_EQ(pieces.size(), 4u);
    EXPECT_NEAR(pieces.back().end.x, 0.01, 1e-3);
    // Numbers that overflow the computation give a straight piece, never NaN.
    for (auto seg : {arcToCubic({0, 0}, 1e-30f, 1e-30f, 0, false, true, {3e38f, 3e38f}),
                     arcToCubic({-3e38f, 0}, 1, 1, 0, false, true, {3e38f, 0}),
                     arcToCubic({0, 0}, NAN, 1, 0, false, true, {1, 1})}) {
        ASSERT_FALSE(seg.empty());
        for (const CubicSegment& s : seg)
            for (floatPoint p : {s.control1, s.control2, s.end})
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST(PathDataParse, StartPointAndReturnedCurrentPoint)
{
    EditableSVGPath path;
    floatPoint end = path.parseSVGPathData("m2,2 l1,0 l0,1", floatPoint{10, 20});
    EXPECT_FLOAT_EQ(path.nodes[0].point.x, 12);
    EXPECT_FLOAT_EQ(path.nodes[0].point.y, 22);
    EXPECT_FLOAT_EQ(end.x, 13);
    EXPECT_FLOAT_EQ(end.y, 23);
    // A close returns the current point to the sub-path start.
    end = path.parseSVGPathData("M4,4 L9,9 z", floatPoint{0, 0});
    EXPECT_FLOAT_EQ(end.x, 4);
    EXPECT_FLOAT_EQ(end.y, 4);
    EXPECT_TRUE(path.closed);
    EXPECT_EQ(path.pathData, "M4,4 L9,9 z");
}

TEST(PathModel, EndsWithCurveOnlyForClosingCurveOntoFirstAnchor)
{
    struct Case {
        const char* data;
        bool endsWithCurve;
        bool firstEqualsLast;
    } cases[] = {
        {"M0,0 L10,0 C10,5 5,10 0,0 z", true, true},
        {"M0,0 L10,0 C10,5 5,10 0,10 z", false, false},  // a straight "z" line follows the curve
        {"M0,0 L10,0 L10,10 z", false, false},
        {"M0,0 L10,0 C10,5 5,10 0,10", true, false},  // open: the last command was a curve
    };
    for (const Case& c : cases) {
        EditableSVGPath path = parsed(c.data);
        EXPECT_EQ(path.endsWithCurve, c.endsWithCurve) << c.data;
        EXPECT_EQ(path.firstEqualsLast, c.firstEqualsLast) << c.data;
    }
}

TEST(PathModel, LinksOfOpenAndClosedPaths)
{
    EditableSVGPath path = parsed("M0,0 C0,5 5,10 10,10 C15,10 20,5 20,0");
    ASSERT_EQ(kinds(path), "ACCACCA");
    PathNode* n = path.nodes.data();
    EXPECT_EQ(path.firstAnchor, &n[0]);
    EXPECT_EQ(path.lastAnchor, &n[6]);
    EXPECT_EQ(path.firstAnchorIndex, 0);
    EXPECT_EQ(path.lastAnchorIndex, 6);
    EXPECT_TRUE(n[0].isFirstAnchor);
    EXPECT_EQ(n[0].controlAfter, &n[1]);  // the first anchor keeps its outgoing handle
    EXPECT_EQ(n[0].controlBefore, nullptr);
    EXPECT_TRUE(n[6].isLastAnchor);
    EXPECT_EQ(n[6].controlBefore, &n[5]);
    EXPECT_EQ(n[6].controlAfter, nullptr);
    EXPECT_EQ(n[3].controlBefore, &n[2]);
    EXPECT_EQ(n[3].controlAfter, &n[4]);
    EXPECT_EQ(n[2].twin, &n[4]);
    EXPECT_EQ(n[4].twin, &n[2]);
    EXPECT_EQ(n[1].twin, nullptr);
    EXPECT_EQ(n[5].twin, nullptr);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(n[k].id, k);
        EXPECT_EQ(n[k].path, &path);
    }

    // Closed with a closing curve: the handles on either side of the closing point are twins.
    path = parsed("M0,0 C0,-5 10,-5 10,0 C10,5 0,5 0,0 z");
    n = path.nodes.data();
    EXPECT_TRUE(path.endsWithCurve);
    EXPECT_EQ(n[1].twin, &n[5]);
    EXPECT_EQ(n[5].twin, &n[1]);
    EXPECT_FALSE(n[0].isFirstAnchor);
}

TEST(PathModel, NumberingAndCopies)
{
    EditableSVGPath path = parsed("M0,0 L1,0 L1,1");
    path.initializePoints(2);
    EXPECT_EQ(path.nodes[0].id, 2000);
    EXPECT_EQ(path.nodes[2].id, 2002);
    EditableSVGPath copy(path);
    EXPECT_EQ(copy.nodes[2].id, 2);  // copies renumber from 0
    EXPECT_EQ(copy.nodes[1].path, &copy);
    EXPECT_EQ(copy.firstAnchor, &copy.nodes[0]);
    copy.nodes[1].point = floatPoint{5, 5};
    EXPECT_FLOAT_EQ(path.nodes[1].point.x, 1);  // deep
    EditableSVGPath assigned;
    assigned = path;
    EXPECT_EQ(assigned.lastAnchor, &assigned.nodes[2]);
    // A move keeps the numbers and hands the links over to the new owner.
    EditableSVGPath moved(std::move(path));
    EXPECT_EQ(moved.nodes[2].id, 2002);
    EXPECT_EQ(moved.nodes[1].path, &moved);
    EXPECT_EQ(moved.lastAnchor, &moved.nodes[2]);
    EXPECT_TRUE(path.nodes.empty());
    EXPECT_EQ(path.lastAnchor, nullptr);
    assigned = std::move(moved);
    EXPECT_EQ(assigned.nodes[0].id, 2000);
    EXPECT_EQ(assigned.nodes[0].path, &assigned);
}

TEST(PathModel, ResetMoveAndCount)
{
    EditableSVGPath path = parsed("M0,0 C1,1 2,2 3,3 z");
    EXPECT_EQ(path.countAnchors(), 2);
    path.moveNode(3, floatPoint{4, 4});
    path.moveNode(99, floatPoint{9, 9});
    EXPECT_FLOAT_EQ(path.nodes[3].point.x, 4);
    path.moveControlPoint(0, 1, floatPoint{7, 7});  // node 1 is a control point
    path.moveControlPoint(0, 0, floatPoint{8, 8});  // node 0 is an anchor: nothing
    path.moveControlPoint(0, -1, floatPoint{8, 8});
    path.moveControlPoint(2, 5, floatPoint{8, 8});
    EXPECT_FLOAT_EQ(path.nodes[1].point.x, 7);
    EXPECT_FLOAT_EQ(path.nodes[0].point.x, 0);
    EXPECT_FLOAT_EQ(path.nodes[1].originalPoint.x, 1);
    path.ordinal = 5;
    path.reset();
    EXPECT_TRUE(path.nodes.empty());
    EXPECT_FALSE(path.closed);
    EXPECT_EQ(path.ordinal, 0);
    EXPECT_EQ(path.firstAnchorIndex, -1);
    EXPECT_EQ(path.toSVGPathData(), "");
}

TEST(PathWriter, SkipsStrayControlPointsAndKeepsSingleOnesCurved)
{
    EditableSVGPath path;
    auto add = [&](float x, float y, PathNodeType t) { path.nodes.emplace_back(floatPoint{x, y}, t); };
    const auto A = PathNodeType::Anchor;
    const auto C = PathNodeType::ControlPoint;
    add(9, 9, C);  // before the first anchor
    add(0, 0, A);
    add(3, 3, C);  // single control: a quadratic
    add(6, 0, A);
    add(7, 7, C);  // after the last anchor
    add(8, 8, C);
    path.linkNodes(0);
    EXPECT_EQ(path.toSVGPathData(), "M0,0C2,2,4,2,6,0");
    path.closed = true;
    EXPECT_EQ(path.toSVGPathData(), "M0,0C2,2,4,2,6,0z");
}

// A closed model whose anchors are all gone writes nothing, not a lone "z": compound data
// beginning with "z" is rejected whole by readers. Stray handles do not count as anchors.
TEST(PathWriter, ClosedModelWithoutAnchorsWritesNothing)
{
    EditableSVGPath path;
    path.closed = true;
    EXPECT_EQ(path.toSVGPathData(), "");
    path.nodes.emplace_back(floatPoint{1, 1}, PathNodeType::ControlPoint);
    path.linkNodes(0);
    EXPECT_EQ(path.toSVGPathData(), "");
}

TEST(SplitAtMove, Pieces)
{
    struct Case {
        const char* data;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", {}},
        {"M0,0L1,1", {"M0,0L1,1"}},
        {"M0,0L1,0L1,1zm2,2l1,0l0,1z", {"M0,0L1,0L1,1z", "m2,2l1,0l0,1z"}},
        {"M0 0 M1 1 m2 2", {"M0 0 ", "M1 1 ", "m2 2"}},
        // white space before the first move stays with it: no empty first sub-path
        {" \n M0,0 L1,1", {" \n M0,0 L1,1"}},
        {"  M0,0 M1,1", {"  M0,0 ", "M1,1"}},
    };
    for (const Case& c : cases) {
        std::vector<wxString> got = SplitAtM(c.data);
        ASSERT_EQ(got.size(), c.pieces.size()) << c.data;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i].ToStdString(), c.pieces[i]) << c.data;
    }
}

// Random path data over every command, relative and absolute, with two-decimal numbers.
std::string randomPath(std::mt19937& rng)
{
    std::uniform_int_distribution<int> pick(0, 9);
    std::uniform_int_distribution<int> value(-50000, 50000);
    std::uniform_int_distribution<int> radius(100, 5000);
    std::uniform_int_distribution<int> count(1, 12);
    std::uniform_int_distribution<int> bit(0, 1);
    auto num = [&]() {
        char buf[32];
        snprintf(buf, sizeof buf, "%.2f", value(rng) / 100.0);
        return std::string(buf);
    };
    static const char* letters = "MLHVCSQTAZ";
    std::string out = bit(rng) ? "M" : "m";
    out += num() + "," + num();
    const int commands = count(rng);
    for (int i = 0; i < commands; ++i) {
        const char c = letters[pick(rng)];
        const char l = bit(rng) ? c : char(std::tolower(c));
        out += ' ';
        out += l;
        switch (std::toupper(c)) {
        case 'M':
        case 'L':
        case 'T': out += num() + "," + num(); break;
        case 'H':
        case 'V': out += num(); break;
        case 'C':
            for (int k = 0; k < 3; ++k)
                out += " " + num() + "," + num();
            break;
        case 'S':
        case 'Q':
            for (int k = 0; k < 2; ++k)
                out += " " + num() + "," + num();
            break;
        case 'A':
            out += std::to_string(radius(rng) / 100.0) + " " + std::to_string(radius(rng) / 100.0) + " " +
                   std::to_string(value(rng) % 360) + " " + std::to_string(bit(rng)) + " " + std::to_string(bit(rng)) +
                   " " + num() + "," + num();
            break;
        default: break;
        }
    }
    return out;
}

TEST(PathDataProperty, WritingIsStableAcrossParseAndWrite)
{
    std::mt19937 rng(20261214);
    for (int i = 0; i < 4000; ++i) {
        const std::string data = randomPath(rng);
        const std::string first = roundTrip(data);
        const std::string second = roundTrip(first);
        ASSERT_EQ(first, second) << "input: " << data;
        // Only the editable dialect comes out.
        ASSERT_EQ(first.find_first_not_of("MLCz0123456789.,-"), std::string::npos) << first;
    }
}

TEST(PathDataProperty, QuadraticsStayOnTheirCurve)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> value(-10000, 10000);
    auto v = [&]() { return value(rng) / 100.0f; };
    for (int i = 0; i < 2000; ++i) {
        const floatPoint p0{v(), v()}, q{v(), v()}, p2{v(), v()};
        char buf[160];
        snprintf(buf, sizeof buf, "M%.2f,%.2f Q%.2f,%.2f %.2f,%.2f", p0.x, p0.y, q.x, q.y, p2.x, p2.y);
        EditableSVGPath source = parsed(buf);
        ASSERT_EQ(kinds(source), "ACA");
        EditableSVGPath written = parsed(source.toSVGPathData().ToStdString());
        ASSERT_EQ(kinds(written), "ACCA") << buf;
        const floatPoint a = source.nodes[0].point, c = source.nodes[1].point, b = source.nodes[2].point;
        const floatPoint w0 = written.nodes[0].point, w1 = written.nodes[1].point, w2 = written.nodes[2].point,
                         w3 = written.nodes[3].point;
        for (int j = 0; j <= 10; ++j) {
            const double t = j / 10.0, u = 1 - t;
            const double qx = u * u * a.x + 2 * u * t * c.x + t * t * b.x;
            const double qy = u * u * a.y + 2 * u * t * c.y + t * t * b.y;
            const double cx = u * u * u * w0.x + 3 * u * u * t * w1.x + 3 * u * t * t * w2.x + t * t * t * w3.x;
            const double cy = u * u * u * w0.y + 3 * u * u * t * w1.y + 3 * u * t * t * w2.y + t * t * t * w3.y;
            // Only the two-decimal rounding of the written handles separates the curves.
            ASSERT_NEAR(qx, cx, 0.006) << buf;
            ASSERT_NEAR(qy, cy, 0.006) << buf;
        }
    }
}

TEST(PathDataProperty, MalformedDataEndsWithBoundedNodes)
{
    std::mt19937 rng(99);
    const std::string alphabet = "MmLlHhVvCcSsQqTtAaZzXe.,-+ 0123456789\t\x01\xff"
                                 "infa";
    std::uniform_int_distribution<size_t> pickChar(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 80);
    wxLogNull quiet;
    for (int i = 0; i < 5000; ++i) {
        std::string data;
        if (i % 2) {
            data = randomPath(rng);
            // damage a valid path in a few places
            for (int k = 0; k < 3 && !data.empty(); ++k)
                data[std::uniform_int_distribution<size_t>(0, data.size() - 1)(rng)] = alphabet[pickChar(rng)];
        } else {
            const int len = length(rng);
            for (int k = 0; k < len; ++k)
                data += alphabet[pickChar(rng)];
        }
        EditableSVGPath path;
        path.parseSVGPathData(wxString(data.data(), wxConvISO8859_1, data.size()), floatPoint{0, 0});
        ASSERT_LE(path.nodes.size(), 4 * data.size() + 4) << data;
        for (const PathNode& n : path.nodes)
            ASSERT_TRUE(std::isfinite(n.point.x) && std::isfinite(n.point.y)) << data;
        const std::string written = path.toSVGPathData().ToStdString();
        ASSERT_EQ(roundTrip(written), written) << data;
    }
    // Very long numbers and long runs of separators end too.
    EditableSVGPath path;
    path.parseSVGPathData("M" + wxString(200000, '9') + ",1", floatPoint{0, 0});
    EXPECT_TRUE(path.nodes.empty());
    path.parseSVGPathData("M1,1" + wxString(200000, ',') + "2,2", floatPoint{0, 0});
    EXPECT_EQ(path.nodes.size(), 2u);
}

}  // namespace
