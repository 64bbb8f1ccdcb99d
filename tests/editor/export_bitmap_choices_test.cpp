// The single-bitmap export's decisions without a window: the proposal from the remembered
// percent, the percent remembered after OK, and how the size fields follow one another.
#include <gtest/gtest.h>

#include "ExportBitmapChoices.h"

#include <cmath>
#include <limits>

namespace {

TEST(ExportBitmapChoices, ProposalsFollowTheRememberedPercent)
{
    ExportBitmapMemory& memory = exportBitmapMemory();
    memory.reset();
    EXPECT_EQ(memory.percent, 100.0f);
    EXPECT_EQ(memory.format, 0);

    struct Step {
        float ownWidth, ownHeight;
        double proposedWidth, proposedHeight, proposedPercent;
        double confirmedWidth;  // the width confirmed after the proposal
    } steps[] = {
        {32, 32, 32, 32, 100, 64},   // first export: the own size at 100 %
        {32, 32, 64, 64, 200, 96},   // after width 64: 200 %
        {48, 32, 144, 96, 300, 96},  // a 48 x 32 icon now, confirmed at width 96
        {48, 32, 96, 64, 200, 96},   // 200 % of both own sides, not 96 x 96
    };
    for (const Step& s : steps) {
        const ExportSizeFields proposal = proposedExportFields(s.ownWidth, s.ownHeight, memory.percent);
        EXPECT_DOUBLE_EQ(proposal.width, s.proposedWidth);
        EXPECT_DOUBLE_EQ(proposal.height, s.proposedHeight);
        EXPECT_NEAR(proposal.percent, s.proposedPercent, 1e-4);
        memory.percent = exportPercentFor(s.confirmedWidth, s.ownWidth);
    }
    memory.reset();
}

TEST(ExportBitmapChoices, SizeFieldsFollowOneAnother)
{
    struct Case {
        const char* name;
        float ownWidth, ownHeight;
        ExportSizeFields typed;  // the fields with the user's change in them
        ExportSizeField changed;
        bool keep;
        ExportSizeFields after;
    } cases[] = {
        {"width, ticked, keeps the icon's proportions",
         48,
         32,
         {96, 32, 100},
         ExportSizeField::width,
         true,
         {96, 64, 200}},
        {"height, ticked", 48, 32, {48, 16, 100}, ExportSizeField::height, true, {24, 16, 50}},
        {"width, unticked: nothing else", 48, 32, {96, 32, 100}, ExportSizeField::width, false, {96, 32, 100}},
        {"height, unticked", 32, 32, {32, 40, 100}, ExportSizeField::height, false, {32, 40, 100}},
        {"percent 150 on 32 x 32", 32, 32, {32, 32, 150}, ExportSizeField::percent, false, {48, 48, 150}},
        {"percent 500 on 1000 x 1000 stops at 4096",
         1000,
         1000,
         {1000, 1000, 500},
         ExportSizeField::percent,
         true,
         {4096, 4096, 500}},
        {"other side held within its bounds",
         1,
         2000,
         {4000, 100, 100},
         ExportSizeField::width,
         true,
         {4000, 4096, 400000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExportSizeFields after = followExportSizeChange(c.typed, c.changed, c.keep, c.ownWidth, c.ownHeight);
        EXPECT_DOUBLE_EQ(after.width, c.after.width);
        EXPECT_DOUBLE_EQ(after.height, c.after.height);
        EXPECT_NEAR(after.percent, c.after.percent, 1e-3);
    }
}

TEST(ExportBitmapChoices, OnlyAFiniteNonZeroSizeIsExportable)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(isExportableIntrinsicSize(32, 0.5f));
    EXPECT_FALSE(isExportableIntrinsicSize(0, 32));
    EXPECT_FALSE(isExportableIntrinsicSize(32, -1));
    EXPECT_FALSE(isExportableIntrinsicSize(nan, 32));
    EXPECT_FALSE(isExportableIntrinsicSize(32, inf));
    // A size that is no number leaves the fields as they were rather than filling them with NaN.
    const ExportSizeFields typed{64, 64, 100};
    const ExportSizeFields after = followExportSizeChange(typed, ExportSizeField::percent, true, nan, 32);
    EXPECT_EQ(after.width, 64);
    EXPECT_EQ(exportPixelSide(std::nan("")), 1);
    EXPECT_EQ(exportPixelSide(96.9), 96);
}

TEST(ExportBitmapChoices, FileDialogTitleAndName)
{
    EXPECT_EQ(exportBitmapFileDialogTitle("PNG"), "Export to PNG Bitmap Image...");
    EXPECT_EQ(exportDefaultFileName("icon.final.svg"), "icon.final");
    EXPECT_EQ(exportDefaultFileName("Icon 1"), "Icon 1");
}

}  // namespace
