// Outline Stroke keeps the drawing: run as the Path menu runs it, the stroke's area becomes
// filled paths and a compound path's fill keeps its holes, with or without a stroke.
#include <gtest/gtest.h>

#include "CommandEnabling.h"
#include "MainCommandIds.h"
#include "PathMenuPlan.h"
#include "Selection.h"
#include "UndoManager.h"
#include "commands/command_harness.h"

#include "document.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr int kSide = 512;

// The pixels whose colour or coverage differs by more than a quarter of the scale between two
// drawings of the same size; anti-aliasing along an outline stays below that.
double changedShare(const wxlunasvg::Bitmap& before, const wxlunasvg::Bitmap& after)
{
    long changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        const uint8_t* a = before.data() + y * before.stride();
        const uint8_t* b = after.data() + y * after.stride();
        for (int x = 0; x < 4 * before.width(); x += 4) {
            int largest = 0;
            for (int channel = 0; channel < 4; ++channel)
                largest = std::max(largest, std::abs(int(a[x + channel]) - int(b[x + channel])));
            changed += largest > 64;
        }
    }
    return double(changed) / (double(before.width()) * before.height());
}

std::string icon(const std::string& path)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">" + path +
           "</svg>";
}

// A ring with a letter-like island in its hole: the outer outline, the hole and the island.
const char* const kEvenOddRing = "M16,2A14,14 0 1 1 16,30A14,14 0 1 1 16,2Z"
                                 "M16,8A8,8 0 1 1 16,24A8,8 0 1 1 16,8Z"
                                 "M13,12H19V14H15V18H19V20H13Z";
// The same under the nonzero rule: the hole runs the other way round.
const char* const kNonZeroRing = "M16,2A14,14 0 1 1 16,30A14,14 0 1 1 16,2Z"
                                 "M16,8A8,8 0 1 0 16,24A8,8 0 1 0 16,8Z"
                                 "M13,12H19V14H15V18H19V20H13Z";

}  // namespace

TEST(OutlineStrokeDrawing, ACompoundPathKeepsItsHoles)
{
    const struct {
        const char* name;
        std::string path;
        bool outlined;  // whether an outline of the stroke comes out
    } cases[] = {
        {"evenodd, no stroke",
         std::string("<path id=\"cc\" fill=\"#000\" fill-rule=\"evenodd\" d=\"") + kEvenOddRing + "\"/>", false},
        {"nonzero, no stroke", std::string("<path id=\"cc\" fill=\"#000\" d=\"") + kNonZeroRing + "\"/>", false},
        {"evenodd with a stroke",
         std::string("<path id=\"cc\" fill=\"#080\" fill-rule=\"evenodd\" stroke=\"#00f\" stroke-width=\"1\" d=\"") +
             kEvenOddRing + "\"/>",
         true},
        {"nonzero with a stroke",
         std::string("<path id=\"cc\" fill=\"#080\" stroke=\"#00f\" stroke-width=\"1\" d=\"") + kNonZeroRing + "\"/>",
         true},
        {"stroke only",
         std::string("<path id=\"cc\" fill=\"none\" stroke=\"#00f\" stroke-width=\"1\" d=\"") + kEvenOddRing + "\"/>",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        ASSERT_TRUE(host.loadSanitised(icon(c.path)));
        host.tree().updateLayout();
        const wxlunasvg::Bitmap before = host.tree().renderToBitmap(kSide, kSide, 0);
        const std::string textBefore = documentText(host.document());

        host.selectIds({"cc"});
        const std::optional<PathMenuPlan> plan =
            planPathCommand(kCmdOutlineStroke, currentSelectionFacts(), true, false);
        ASSERT_TRUE(plan.has_value());
        UndoManager history;
        for (const PathStep step : plan->steps)
            ASSERT_TRUE(history.executeCommand(makePathStepCommand(step, host.tree(), 0.0f)));

        host.tree().updateLayout();
        const std::string textAfter = documentText(host.document());
        EXPECT_EQ(textAfter.find("cc-stroke") != std::string::npos, c.outlined);
        if (!c.outlined)
            EXPECT_EQ(textAfter, textBefore);
        EXPECT_LT(changedShare(before, host.tree().renderToBitmap(kSide, kSide, 0)), 0.002);
    }
}
