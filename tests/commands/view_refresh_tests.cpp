// The one refresh after a change: per kind of change, the views a managed step reaches, in
// order, and one layout of the document per step (execute, undo and redo alike).
#include "command_harness.h"
#include "message_capture.h"

#include "ColorAdjustment.h"
#include "CommandsBoolean.h"
#include "CommandsCanvas.h"
#include "CommandsColorize.h"
#include "CommandsDelete.h"
#include "CommandsGroup.h"
#include "CommandsMatrix.h"
#include "CommandsMove.h"
#include "CommandsPaste.h"
#include "CommandsReflect.h"
#include "CommandsRemovePathPoints.h"
#include "CommandsRename.h"
#include "CommandsResize.h"
#include "CommandsRotate.h"
#include "CommandsStyle.h"
#include "CommandsVisibility.h"
#include "PathEditor.h"
#include "Selection.h"
#include "SelectionResizeBox.h"
#include "SvgSanitizer.h"
#include "UndoManager.h"
#include "ViewRefresh.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Elements = std::vector<wxlunasvg::Element>;

// What the manager adds after every step's own refresh.
const std::vector<std::string> kAfterStep = {"UpdateTitle", "updateSvgCodeInDialog", "updateSelectedElementsInfo"};

// Only names are kept, in call order and with repeats, so a view reached twice or too early fails
// a comparison while the arguments of a call play no part.
std::vector<std::string> namesOf(const std::vector<HostCall>& calls)
{
    std::vector<std::string> names;
    for (const HostCall& call : calls)
        names.push_back(call.name);
    return names;
}

// Takes the list by value: the case's own list stays as it is and serves for execute, undo and
// redo in turn. The three visibility names, for example, become six. Where a step already calls
// updateSelectedElementsInfo itself, the name rightly appears twice in the result.
std::vector<std::string> withManagerSteps(std::vector<std::string> names)
{
    names.insert(names.end(), kAfterStep.begin(), kAfterStep.end());
    return names;
}

// One row of the table: a command, the document it works on and the calls it must cause. The
// manager's own calls are left out here and added by withManagerSteps when the lists are compared.
struct RefreshCase {
    const char* kind;
    const char* fixture;
    // Runs only after the fixture is loaded, because it looks its elements up in that host. The
    // command is tied to the host's tree, so every host needs a command of its own.
    std::function<std::unique_ptr<Command>(RecordingHost&)> make;
    std::vector<std::string> views;  // the step's own refresh, execute and undo alike
};

// The list is brought up to date first and the old selection cleared before a new one is made,
// since ordinals from before the change may name other elements. The status bar is left out on
// purpose: a case may have to put updateSelectedElementsInfo before it.
const std::vector<std::string> kStructureViews = {
    "listUpdateElements",         "canvasClearSelection", "listDeselectCurrent",       "listSelectFromOrdinals",
    "listUpdateGlobalSelections", "listRefresh",          "canvasSetSelectedElements", "canvasRepaint"};

// A geometry change that gives the selection another box: the style bar shows it.
const std::vector<std::string> kBoxViews = {"listUpdateElements", "canvasRepaint", "listUpdateGlobalSelections",
                                            "updateSelectedElementsInfo", "updateStatusBar"};

// Appends to a copy, so the shared constant is not altered. The grouping case turns the eight
// structure names into nine, and withManagerSteps makes them twelve.
std::vector<std::string> plus(std::vector<std::string> names, std::initializer_list<const char*> more)
{
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// Building the table touches no document; the work is in the factories, which run later with a
// loaded host. Most cases hand their elements straight to the command, while the two anchor point
// cases must make a selection first.
std::vector<RefreshCase> refreshCases()
{
    return {
        {"geometry",
         "commands/kinds.svg",
         [](RecordingHost& h) {
             const Elements elements{h.element("rect")};
             // The snapshots are taken before the step runs, so they hold the attributes as the
             // fixture has them. A shift leaves width and height alone, which is why
             // updateSelectedElementsInfo is not among this step's own views and comes once, from
             // the manager.
             return std::make_unique<MoveCommand>(elements, snapshotsOf(elements), 1.f, 2.f);
         },
         {"listUpdateElements", "canvasRepaint", "listUpdateGlobalSelections", "updateStatusBar"}},
        {"geometry and what the style bar shows",
         "commands/kinds.svg",
         [](RecordingHost& h) {
             const Elements elements{h.element("circle")};
             // With a single element in the list, its own box and the box of the whole selection
             // are the same four numbers.
             return std::make_unique<ResizeCommand>(
                 elements, snapshotsOf(elements), std::vector<floatBox>{{7.625f, 7.5f, 12.625f, 12.5f}},
                 floatBox{7.625f, 7.5f, 12.625f, 12.5f}, floatBox{0, 0, 10, 10}, false);
         },
         {"listUpdateElements", "canvasRepaint", "listUpdateGlobalSelections", "updateSelectedElementsInfo",
          "updateStatusBar"}},
        // Turned, mirrored or mapped, the selection's box changes as in a resize.
        {"rotation", "commands/kinds.svg",
         [](RecordingHost& h) {
             const Elements elements{h.element("rect")};
             return std::make_unique<RotateCommand>(elements, snapshotsOf(elements), exactBoxesOf(elements), 30.0);
         },
         kBoxViews},
        {"reflection", "commands/kinds.svg",
         [](RecordingHost& h) {
             const Elements elements{h.element("rect")};
             return std::make_unique<ReflectCommand>(elements, snapshotsOf(elements), exactBoxesOf(elements), 0);
         },
         kBoxViews},
        {"matrix", "commands/kinds.svg",
         [](RecordingHost& h) {
             const Elements elements{h.element("rect")};
             // The six numbers are a, b, c, d, e and f in SVG's order: x is doubled, y is kept and
             // nothing is shifted, so the point 3,5 goes to 6,5 and the box gets wider.
             return std::make_unique<MatrixTransformCommand>(elements, snapshotsOf(elements), exactBoxesOf(elements), 2,
                                                             0, 0, 1, 0, 0);
         },
         kBoxViews},
        {"style",
         "commands/kinds.svg",
         [](RecordingHost& h) {
             const Elements elements{h.element("circle")};
             // A new fill moves nothing, so listUpdateGlobalSelections is not expected, but the
             // style bar shows the colour and has to follow.
             return std::make_unique<SetFillColorCommand>(h.tree(), elements, snapshotsOf(elements), wxColour(1, 2, 3));
         },
         {"listUpdateElements", "canvasRepaint", "updateSelectedElementsInfo", "updateStatusBar"}},
        {"visibility",
         "commands/kinds.svg",
         [](RecordingHost& h) {
             // Neither the selection nor the style bar depends on this change, so the step's own
             // refresh is short; updateSelectedElementsInfo still arrives once through the
             // manager.
             return std::make_unique<ChangeVisibilityCommand>(h.tree(), h.element("circle"), false);
         },
         {"listUpdateElements", "canvasRepaint", "updateStatusBar"}},
        {"colours in place",
         "commands/kinds.svg",
         [](RecordingHost& h) { return std::make_unique<ColorizeIconCommand>(h.tree(), kColorAdjustInvert, 0, 0); },
         {"listUpdateElements", "canvasRepaint", "updateSelectedElementsInfo", "updateStatusBar"}},
        {"canvas size",
         "commands/kinds.svg",
         [](RecordingHost& h) { return std::make_unique<ResizeCanvasCommand>(h.tree(), 48.f, 40.f); },
         {"canvasFitAndCentre", "canvasRepaint", "updateStatusBar"}},
        {"structure", "commands/kinds.svg",
         [](RecordingHost& h) {
             // Both elements get a new parent, which changes the rows and calls for the full
             // structure list. Unlike the deletion below, the step itself does not refresh the
             // style bar.
             return std::make_unique<GroupCommand>(h.tree(), Elements{h.element("rect"), h.element("circle")});
         },
         plus(kStructureViews, {"updateStatusBar"})},
        {"structure and what the style bar shows", "commands/kinds.svg",
         [](RecordingHost& h) { return std::make_unique<DeleteCommand>(h.tree(), Elements{h.element("circle")}); },
         plus(kStructureViews, {"updateSelectedElementsInfo", "updateStatusBar"})},
        {"anchor points removed",
         "commands/paths.svg",
         [](RecordingHost& h) {
             // Has to come first: getSelectedPaths and getSelectedElements are dereferenced below
             // and read the selection made here.
             h.selectIds({"closed"});
             // A selected point is a pair of the path's ordinal and the node's id. The ordinal is
             // read before the command exists, while it still fits the tree.
             const int32_t ordinal = static_cast<int32_t>(h.element("closed").getOrdinal());
             std::vector<SelectedPoint> points;
             // The test for an empty list lets only the first anchor through: once it is stored,
             // the later ones are passed over. The path thus keeps its other anchors and stays in
             // the tree, so no listDeselectCurrent is expected.
             for (const PathNode& node : getSelectedPaths()->front().nodes)
                 if (node.isAnchor() && points.empty())
                     points.push_back({ordinal, node.id});
             return std::make_unique<RemovePathPointsCommand>(
                 *getSelectedElements(), snapshotsOf(*getSelectedElements()), *getSelectedPaths(), std::move(points));
         },
         {"listUpdateElements", "canvasRepaint", "listSelectFromOrdinals", "listUpdateGlobalSelections",
          "updateSelectedElementsInfo", "updateStatusBar"}},
        // Every anchor of a path: the path leaves the tree, so the row numbers the list keeps
        // name other elements and are dropped first.
        {"anchor points removed with their path",
         "commands/paths.svg",
         [](RecordingHost& h) {
             h.selectIds({"open"});
             const int32_t ordinal = static_cast<int32_t>(h.element("open").getOrdinal());
             std::vector<SelectedPoint> points;
             // No test for an empty list here, so every anchor is collected; nodes that are not
             // anchors are still skipped.
             for (const PathNode& node : getSelectedPaths()->front().nodes)
                 if (node.isAnchor())
                     points.push_back({ordinal, node.id});
             return std::make_unique<RemovePathPointsCommand>(
                 *getSelectedElements(), snapshotsOf(*getSelectedElements()), *getSelectedPaths(), std::move(points));
         },
         {"listUpdateElements", "canvasRepaint", "listDeselectCurrent", "listSelectFromOrdinals",
          "listUpdateGlobalSelections", "updateSelectedElementsInfo", "updateStatusBar"}},
    };
}

// Runs one managed step and returns its calls; `layouts` receives how often the document was
// laid out meanwhile.
template <typename Step>
std::vector<HostCall> stepCalls(RecordingHost& host, Step step, unsigned long& layouts)
{
    // Building a command may already have reached the host, for instance through selectIds; those
    // calls must not count as part of the step.
    host.clearCalls();
    // The tree's counter runs on for as long as the tree lives, so only the difference says what
    // this step cost: 3 before and 4 after gives 1.
    const unsigned long before = host.tree().layoutCount();
    step();
    layouts = host.tree().layoutCount() - before;
    // Returned as a copy, so the clearing at the start of the next step leaves an earlier result
    // intact.
    return host.calls();
}

// Execute, undo and redo run in this order on one manager and are held to the same list, so a step
// that refreshes differently on the way back shows up here.
TEST(ViewRefresh, EachKindOfChangeReachesItsViewsWithOneLayoutPerStep)
{
    for (const RefreshCase& c : refreshCases()) {
        SCOPED_TRACE(c.kind);
        // A document and an undo history for each case, so that no case starts from what another
        // one left behind.
        RecordingHost host;
        ASSERT_TRUE(host.loadSanitised(readFixture(c.fixture)));
        UndoManager manager;
        unsigned long layouts = 0;
        // Built outside stepCalls, so that looking up and selecting elements adds neither calls
        // nor layouts to the measured step.
        std::unique_ptr<Command> command = c.make(host);
        const std::vector<HostCall> executed = stepCalls(
            host, [&] { manager.executeCommand(std::move(command)); }, layouts);
        // Each stepCalls overwrites the layout count, so the count has to be checked before the
        // next step runs.
        EXPECT_EQ(namesOf(executed), withManagerSteps(c.views));
        EXPECT_EQ(layouts, 1u) << "execute";
        EXPECT_EQ(namesOf(stepCalls(
                      host, [&] { manager.undo(); }, layouts)),
                  withManagerSteps(c.views));
        EXPECT_EQ(layouts, 1u) << "undo";
        EXPECT_EQ(namesOf(stepCalls(
                      host, [&] { manager.redo(); }, layouts)),
                  withManagerSteps(c.views));
        EXPECT_EQ(layouts, 1u) << "redo";
    }
}

// A new name changes no row's place and no shape, so neither listUpdateElements nor canvasRepaint
// is expected; the layout still happens once.
TEST(ViewRefresh, ARenameRepaintsOnlyTheRows)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(readFixture("commands/kinds.svg")));
    UndoManager manager;
    unsigned long layouts = 0;
    const std::vector<HostCall> calls = stepCalls(
        host, [&] { manager.executeCommand(std::make_unique<RenameCommand>(host.tree(), 1, "renamed", "rect")); },
        layouts);
    EXPECT_EQ(namesOf(calls), withManagerSteps({"listSetRowName", "listRefresh"}));
    EXPECT_EQ(layouts, 1u);
}

// Pasting selects the first element placed; its first run lays the document out once more to
// measure what it fits into the canvas, every later run (redo) only for the refresh.
TEST(ViewRefresh, APasteSelectsTheFirstPlacedElement)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(readFixture("commands/kinds.svg")));
    UndoManager manager;
    unsigned long layouts = 0;
    const SanitizeResult clean = SanitizeSVGData(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect x=\"1\" y=\"1\" width=\"2\" "
        "height=\"2\"/><rect x=\"4\" y=\"4\" width=\"2\" height=\"2\"/></svg>");
    // An assertion that ends the test, because svg() is read below and is of use only after a
    // successful result.
    ASSERT_TRUE(clean.ok());
    // The singular listSelectFromOrdinal is meant: two rects are pasted, but only one becomes the
    // selection.
    const std::vector<std::string> views = {
        "listUpdateElements",    "canvasClearSelection",       "listDeselectCurrent",
        "listSelectFromOrdinal", "listUpdateGlobalSelections", "canvasSetSelectedElements",
        "canvasRepaint",         "updateSelectedElementsInfo", "updateStatusBar"};
    std::unique_ptr<Command> paste = std::make_unique<PasteCommand>(host.tree(), clean.svg(), wxlunasvg::Element());
    EXPECT_EQ(namesOf(stepCalls(
                  host, [&] { manager.executeCommand(std::move(paste)); }, layouts)),
              withManagerSteps(views));
    // One layout for measuring and one for the refresh, not one for each of the two rects.
    EXPECT_EQ(layouts, 2u);
    // After undo nothing is placed, so nothing is selected.
    EXPECT_EQ(namesOf(stepCalls(
                  host, [&] { manager.undo(); }, layouts)),
              withManagerSteps({"listUpdateElements", "canvasClearSelection", "canvasRepaint",
                                "updateSelectedElementsInfo", "updateStatusBar"}));
    // Undo takes the placed elements out without measuring, so only the refresh's layout remains.
    EXPECT_EQ(layouts, 1u);
    EXPECT_EQ(namesOf(stepCalls(
                  host, [&] { manager.redo(); }, layouts)),
              withManagerSteps(views));
    EXPECT_EQ(layouts, 1u);
}

// Without an editor host nothing shows the document: the refresh does nothing, not even the
// layout.
TEST(ViewRefresh, WithoutAHostNothingIsRefreshed)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(readFixture("commands/kinds.svg")));
    const unsigned long before = host.tree().layoutCount();
    // The call returns the host registered until now, which is kept for putting it back. The
    // recording host itself lives on and would still note a call that reached it.
    EditorHost* registered = setEditorHost(nullptr);
    // Two kinds of change are joined, so with a host this would reach several views; the empty
    // call list therefore comes from the missing host and not from an empty change.
    refreshViews(Change::geometry | Change::style);
    // Put back before the checks, so that whatever runs afterwards finds the registration as it
    // was.
    setEditorHost(registered);
    EXPECT_EQ(host.tree().layoutCount(), before);
    EXPECT_TRUE(host.calls().empty());
}

// A refused union changes nothing, and says why; the step is kept and counted as every
// command's contract asks, which the undo manager decides in one place.
TEST(UnchangedSteps, ARefusedUnionIsKeptAsAStepAndTheUserIsTold)
{
    // Everything below counts on unchanged steps being kept. With the constant set to false the
    // test ends here instead of failing at each count.
    ASSERT_TRUE(UndoManager::kKeepUnchangedSteps);
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(readFixture("commands/booleans.svg")));
    // A lone moveto without coordinates describes no shape, so the union has nothing to work with
    // for this operand.
    host.element("far").setAttribute("d", "M");
    host.document().updateElements();
    // Taken after the path was spoilt, so the comparison below covers only what the command does.
    const std::string text0 = documentText(host.document());

    MessageCapture capture;
    UndoManager manager;
    auto command = std::make_unique<PathUnionCommand>(host.tree(), Elements{host.element("a"), host.element("far")});
    // Ownership passes to the manager below; the plain pointer is kept only to compare addresses.
    const Command* step = command.get();
    const Result<Effect> outcome = manager.executeCommand(std::move(command));
    // Must hold before failure() is read. The same refusal is checked twice, in the returned
    // result and in the message the user gets.
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.failure().caption, "Union Paths");
    EXPECT_EQ(documentText(host.document()), text0);
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages.front().caption, "Union Paths");
    EXPECT_EQ(manager.lastStep(), step);
    // The counter goes up although the text is the same, because the kept step counts like any
    // other, and the document is reported as modified.
    EXPECT_EQ(host.document().getChangeCounter(), 1);
    EXPECT_TRUE(host.document().isModified());

    manager.undo();
    // Undo takes back exactly the one count, and with the only step undone nothing is left to
    // undo.
    EXPECT_EQ(host.document().getChangeCounter(), 0);
    EXPECT_FALSE(manager.canUndo());
}

TEST(UnchangedSteps, AStepThatChangedTheDocumentSaysSo)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(readFixture("commands/booleans.svg")));
    UndoManager manager;
    const Result<Effect> combined = manager.executeCommand(
        std::make_unique<PathUnionCommand>(host.tree(), Elements{host.element("a"), host.element("b")}));
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined.value(), Effect::changed);
    // Element and snapshot lists that differ in length change nothing, and that is no failure.
    const Result<Effect> unfitting = manager.executeCommand(
        std::make_unique<MoveCommand>(Elements{host.element("a")}, std::vector<ElementAttributes>(), 1.f, 1.f));
    ASSERT_TRUE(unfitting);
    EXPECT_EQ(unfitting.value(), Effect::unchanged);
    // The union and the move are both on the stack: the move came with one element and no
    // snapshot, changed nothing and still counts.
    EXPECT_EQ(manager.undoDepth(), 2u);
    EXPECT_EQ(host.document().getChangeCounter(), 2);
}

}  // namespace
