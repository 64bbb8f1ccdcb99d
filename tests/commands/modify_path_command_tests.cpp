// ModifyPathCommand: edited path models written into the elements' data, undone exactly.
#include "CommandsModifyPath.h"
#include "command_harness.h"

#include "PathEditor.h"
#include "Selection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Edits path models taken from the selection, hands them to ModifyPathCommand and checks the d
// attributes it writes and what undo puts back. The order matters: a document must be loaded and
// elements selected before getSelectedElements and getSelectedPaths give a command anything to
// work on. The selection is shared state read through free functions, so the helpers below depend
// on the latest selectIds call. Tests of the written text go through the harness; those that look
// at the selection or the pen's model load a document and call execute and undo themselves.
std::string fixture()
{
    return readFixture("commands/paths.svg");
}

// Elements and snapshots come from the same selection, so the two lists have equal length; a test
// of lists that do not fit has to build the command itself.
std::unique_ptr<Command> modifySelection(const std::vector<EditableSVGPath>& paths)
{
    return std::make_unique<ModifyPathCommand>(*getSelectedElements(), snapshotsOf(*getSelectedElements()), paths);
}

// Moves the first anchor of each model by (dx, dy).
std::vector<EditableSVGPath> movedFirstAnchors(float dx, float dy)
{
    // This is a copy, so the edits stay out of the selection's own models and reach the document
    // only through the command.
    std::vector<EditableSVGPath> paths = *getSelectedPaths();
    for (EditableSVGPath& path : paths) {
        for (unsigned i = 0; i < path.nodes.size(); ++i) {
            // Handles are passed over, and the break below ends the search, so one anchor per
            // model moves. A model without an anchor is returned as it was.
            if (!path.nodes[i].isAnchor())
                continue;
            // Copied before moveNode changes the node it is read from.
            const floatPoint p = path.nodes[i].point;
            path.moveNode(i, floatPoint{p.x + dx, p.y + dy});
            break;
        }
    }
    return paths;
}

// Reads the attribute from the document on each call, so a check sees what was written and not
// what a model holds.
std::string dOf(RecordingHost& host, const char* id)
{
    return host.element(id).getAttribute("d");
}

TEST(ModifyPathCommand, MovedAnchorIsWrittenAndUndoneExactly)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(host, fixture(), [](RecordingHost& h) {
        h.selectIds({"open"});
        return modifySelection(movedFirstAnchors(1.5f, 0.25f));
    });
    EXPECT_TRUE(harnessPassed(result));
    // The path starts at 2,2, so the move by 1.5 and 0.25 gives 3.5,2.25; the later points stay.
    EXPECT_NE(result.text1.find("d=\"M3.5,2.25L10,2L10,10\""), std::string::npos) << result.text1;
}

TEST(ModifyPathCommand, SubPathsOfOneElementAreWrittenOneAfterTheOther)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(host, fixture(), [](RecordingHost& h) {
        h.selectIds({"compound"});
        // One element gives two models here, one per sub-path, and the command has to write both
        // into a single d.
        EXPECT_EQ(getSelectedPaths()->size(), 2u);
        return modifySelection(movedFirstAnchors(1, 1));
    });
    EXPECT_TRUE(harnessPassed(result));
    // Both first anchors move by (1, 1), from 2,12 to 3,13 and from 4,22 to 5,23, so a sub-path
    // that was lost or left unedited would show.
    EXPECT_NE(result.text1.find("d=\"M3,13L10,12L10,20zM5,23L12,22L12,30L4,30z\""), std::string::npos) << result.text1;
}

// A selected path for which the caller hands no model keeps its data.
TEST(ModifyPathCommand, ElementWithoutModelIsUnchanged)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(host, fixture(), [](RecordingHost& h) {
        h.selectIds({"open", "closed"});
        std::vector<EditableSVGPath> paths = movedFirstAnchors(1, 0);
        // The ordinal tells which element a model belongs to. Both models were moved, so the
        // closed path would start at 13,2 instead of 12,2 if its model were used.
        const int32_t closedOrdinal = static_cast<int32_t>(h.element("closed").getOrdinal());
        std::vector<EditableSVGPath> onlyOpen;
        for (const EditableSVGPath& path : paths)
            if (path.ordinal != closedOrdinal)
                onlyOpen.push_back(path);
        return modifySelection(onlyOpen);
    });
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_NE(result.text1.find("d=\"M3,2L10,2L10,10\""), std::string::npos) << result.text1;
    EXPECT_NE(result.text1.find("d=\"M12,2C14,0,18,0,20,2L20,10L12,10z\""), std::string::npos) << result.text1;
}

// Mismatched lists and an empty list leave the document alone, in both directions.
TEST(ModifyPathCommand, ListsThatDoNotFitChangeNothing)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(fixture()));
    host.selectIds({"open"});
    const std::string before = dOf(host, "open");
    const std::vector<EditableSVGPath> paths = movedFirstAnchors(1, 1);
    // One element but no snapshot: execute must write nothing, and undo has nothing to restore
    // from.
    ModifyPathCommand mismatched(*getSelectedElements(), {}, paths);
    (void)mismatched.execute();
    EXPECT_EQ(dOf(host, "open"), before);
    mismatched.undo();
    EXPECT_EQ(dOf(host, "open"), before);
    // No elements at all, though a model is still handed over.
    ModifyPathCommand empty({}, {}, paths);
    (void)empty.execute();
    EXPECT_EQ(dOf(host, "open"), before);
}

// Undo hands the pen tool the restored path, but only while the pen is the current tool.
TEST(ModifyPathCommand, UndoStepsThePenBackOnlyWhileItIsCurrent)
{
    for (const bool pen : {false, true}) {
        SCOPED_TRACE(pen ? "pen current" : "other tool");
        RecordingHost host;
        ASSERT_TRUE(host.loadSanitised(fixture()));
        host.penToolCurrent = pen;
        host.selectIds({"open"});
        ModifyPathCommand command(*getSelectedElements(), snapshotsOf(*getSelectedElements()), movedFirstAnchors(4, 4));
        (void)command.execute();
        command.undo();
        EXPECT_EQ(dOf(host, "open"), "M2,2L10,2L10,10");
        // Undo empties the selection whichever tool is current; only the hand-over to the pen
        // depends on the tool.
        EXPECT_TRUE(getSelectedElements()->empty());
        if (!pen) {
            EXPECT_EQ(host.lastPenModel(), nullptr);
            continue;
        }
        ASSERT_NE(host.lastPenModel(), nullptr);
        EXPECT_EQ(host.lastPenModel()->ordinal, static_cast<int32_t>(host.element("open").getOrdinal()));
        // The model holds the restored data, not the edited path, whose first point lay at 6,6.
        EXPECT_EQ(std::string(host.lastPenModel()->toSVGPathData().utf8_str()), "M2,2L10,2L10,10");
    }
}

// The pen's first point: undo restores data without nodes, and that model stops the pen.
TEST(ModifyPathCommand, UndoOfThePensFirstPointHandsAModelWithoutNodes)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadUnsanitised("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
                                     "<path id=\"drawn\" d=\"\"/></svg>"));
    host.penToolCurrent = true;
    host.selectIds({"drawn"});
    // Built by hand, because the drawn path's empty data has no anchor that movedFirstAnchors
    // could move.
    EditableSVGPath model;
    model.parseSVGPathData("M4,4L8,8", floatPoint{0, 0});
    // A model parsed from text belongs to no element until its ordinal names one.
    model.ordinal = static_cast<int32_t>(host.element("drawn").getOrdinal());
    model.initializePoints(0);
    ModifyPathCommand command(*getSelectedElements(), snapshotsOf(*getSelectedElements()), {model});
    (void)command.execute();
    EXPECT_EQ(dOf(host, "drawn"), "M4,4L8,8");
    command.undo();
    EXPECT_EQ(dOf(host, "drawn"), "");
    // A model without nodes differs from no model: the null pointer seen when another tool is
    // current means that nothing was handed over.
    ASSERT_NE(host.lastPenModel(), nullptr);
    EXPECT_TRUE(host.lastPenModel()->nodes.empty());
}

}  // namespace
