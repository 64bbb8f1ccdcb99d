// The undo manager: its steps and their order, the change counter and the saved state, the
// destruction of commands, long histories, and steps without a document.
#include "command_harness.h"
#include "test_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
                          "<rect id=\"r\" x=\"10.125\" y=\"2\" width=\"8\" height=\"8\" fill=\"#FF0000\"/>"
                          "<ellipse id=\"e\" cx=\"20\" cy=\"20\" rx=\"4\" ry=\"3\"/>"
                          "</svg>";

// Each test starts with kIcon loaded and its serialised text kept in text0, the reference for
// "nothing changed". The host records its calls as "name@counter", where the number is the change
// counter at the moment of the call, so a list of calls also shows when the counter moved.
class UndoManagerTest : public ::testing::Test {
protected:
    // Some tests call this again halfway to reload the icon into the same host. They clear the
    // manager first, because its commands hold elements of the document that is about to be
    // replaced.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(host.loadSanitised(kIcon, &error)) << error;
        text0 = text();
    }

    std::string text() { return documentText(host.document()); }

    // A command that writes `name`="value" on the element with this id.
    std::unique_ptr<Command> write(const char* id, const std::string& name, const std::string& value,
                                   const std::string& label = std::string())
    {
        // The snapshot is taken when the command is built, not when it runs, so a command has to
        // be made after the steps before it have run.
        std::vector<wxlunasvg::Element> elements{host.element(id)};
        return std::make_unique<SetAttributeTestCommand>(elements, snapshotsOf(elements), name, value, &destroyed,
                                                         label);
    }

    // Declared before the manager so that commands destroyed with it can still write here.
    std::vector<std::string> destroyed;
    // Members are destroyed in reverse order, so the manager and its commands go while the host
    // and its document still exist.
    RecordingHost host;
    UndoManager manager;
    std::string text0;
};

// Runs each sequence from a fresh document and compares, after every single step, the counter,
// both stacks, the star in the title and the exact list of host calls.
TEST_F(UndoManagerTest, SequencesKeepCounterStacksTitleAndCallOrder)
{
    // The calls of a step that takes the counter from 0 to 1: the command repaints while it is
    // still 0, and the window is refreshed once it is 1. A redo from 0 to 1 makes the same calls,
    // so the table uses this list for both.
    const std::vector<std::string> executed{"canvasRepaint@0", "UpdateTitle@1", "updateSvgCodeInDialog@1",
                                            "updateSelectedElementsInfo@1"};
    // The operation, followed by the state expected after it.
    struct Step {
        char op;  // E execute, U undo, R redo, S save (the document resets its counter), C clear
        // Counts steps from the saved state: 0 means saved, and undoing past a save makes it
        // negative.
        int32_t counter;
        bool canUndo, canRedo, star;
        std::vector<std::string> calls;
    };
    struct Sequence {
        const char* name;
        std::vector<Step> steps;
    };
    // In "save, undo, new edit" the counter runs 1, 0, -1, 2, 1, 2. Adding one to -1 would give 0
    // and show a changed document as saved, so the new edit has to land on 2, and undoing it stops
    // at 1. In the sequences with a clear, the clear empties both stacks but neither moves the
    // counter nor calls the host.
    const Sequence sequences[] = {
        {"execute, undo, redo",
         {{'E', 1, true, false, true, executed},
          {'U',
           0,
           false,
           true,
           false,
           {"canvasRepaint@1", "UpdateTitle@0", "updateSvgCodeInDialog@0", "updateSelectedElementsInfo@0"}},
          {'R', 1, true, false, true, executed}}},
        {"undo and redo on empty stacks call nothing",
         {{'U', 0, false, false, false, {}},
          {'R', 0, false, false, false, {}},
          {'E', 1, true, false, true, executed},
          {'R', 1, true, false, true, {}}}},
        {"undo past the save and redo back to it",
         {{'E', 1, true, false, true, executed},
          {'E',
           2,
           true,
           false,
           true,
           {"canvasRepaint@1", "UpdateTitle@2", "updateSvgCodeInDialog@2", "updateSelectedElementsInfo@2"}},
          {'S', 0, true, false, false, {"UpdateTitle@0"}},
          {'U',
           -1,
           true,
           true,
           true,
           {"canvasRepaint@0", "UpdateTitle@-1", "updateSvgCodeInDialog@-1", "updateSelectedElementsInfo@-1"}},
          {'R',
           0,
           true,
           false,
           false,
           {"canvasRepaint@-1", "UpdateTitle@0", "updateSvgCodeInDialog@0", "updateSelectedElementsInfo@0"}}}},
        // The saved state was on the redo stack that the new edit destroys: the document
        // differs from the file for good, so the counter never comes back to 0.
        {"save, undo, new edit",
         {{'E', 1, true, false, true, executed},
          {'S', 0, true, false, false, {"UpdateTitle@0"}},
          {'U',
           -1,
           false,
           true,
           true,
           {"canvasRepaint@0", "UpdateTitle@-1", "updateSvgCodeInDialog@-1", "updateSelectedElementsInfo@-1"}},
          {'E',
           2,
           true,
           false,
           true,
           {"canvasRepaint@-1", "UpdateTitle@2", "updateSvgCodeInDialog@2", "updateSelectedElementsInfo@2"}},
          {'U',
           1,
           false,
           true,
           true,
           {"canvasRepaint@2", "UpdateTitle@1", "updateSvgCodeInDialog@1", "updateSelectedElementsInfo@1"}},
          {'R',
           2,
           true,
           false,
           true,
           {"canvasRepaint@1", "UpdateTitle@2", "updateSvgCodeInDialog@2", "updateSelectedElementsInfo@2"}}}},
        {"clear keeps the counter",
         {{'E', 1, true, false, true, executed},
          {'E',
           2,
           true,
           false,
           true,
           {"canvasRepaint@1", "UpdateTitle@2", "updateSvgCodeInDialog@2", "updateSelectedElementsInfo@2"}},
          {'U',
           1,
           true,
           true,
           true,
           {"canvasRepaint@2", "UpdateTitle@1", "updateSvgCodeInDialog@1", "updateSelectedElementsInfo@1"}},
          {'C', 1, false, false, true, {}},
          {'U', 1, false, false, true, {}},
          {'E',
           2,
           true,
           false,
           true,
           {"canvasRepaint@1", "UpdateTitle@2", "updateSvgCodeInDialog@2", "updateSelectedElementsInfo@2"}},
          {'U',
           1,
           false,
           true,
           true,
           {"canvasRepaint@2", "UpdateTitle@1", "updateSvgCodeInDialog@1", "updateSelectedElementsInfo@1"}}}},
        {"clear at the saved state keeps it saved",
         {{'E', 1, true, false, true, executed},
          {'S', 0, true, false, false, {"UpdateTitle@0"}},
          {'C', 0, false, false, false, {}},
          {'E', 1, true, false, true, executed},
          {'U',
           0,
           false,
           true,
           false,
           {"canvasRepaint@1", "UpdateTitle@0", "updateSvgCodeInDialog@0", "updateSelectedElementsInfo@0"}}}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        manager.clear();
        SetUp();  // a fresh document and history for each sequence
        // Gives each execute of a sequence its own colour, #000001, #000002 and so on. The single
        // digit allows nine executes; a tenth would make the colour seven digits long.
        int serial = 0;
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            const Step& step = sequence.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1) + " " + step.op);
            // Drops the calls of earlier steps, so that the comparison below covers this step
            // alone.
            host.clearCalls();
            switch (step.op) {
            case 'E': manager.executeCommand(write("r", "fill", "#00000" + std::to_string(++serial))); break;
            case 'U': manager.undo(); break;
            case 'R': manager.redo(); break;
            case 'S':  // what a successful SaveAs and the main window do
                // The counter is reset before the title is updated; the expected call is therefore
                // UpdateTitle@0, and the star disappears.
                host.document().setChangeCounter(0);
                host.UpdateTitle();
                break;
            case 'C': manager.clear(); break;
            }
            EXPECT_EQ(host.document().getChangeCounter(), step.counter);
            EXPECT_EQ(manager.canUndo(), step.canUndo);
            EXPECT_EQ(manager.canRedo(), step.canRedo);
            // An empty title counts as having no star, and testing for it first keeps back() from
            // being called on an empty string.
            EXPECT_EQ(!host.title().empty() && host.title().back() == '*', step.star) << host.title();
            // Compares whole lists, so an extra, missing or reordered call fails as well.
            EXPECT_EQ(host.callTexts(), step.calls);
        }
    }
}

// Each command adds its label to the destroyed list when it goes, which makes both the moment and
// the order of destruction visible.
TEST_F(UndoManagerTest, NewStepDestroysUndoneStepsMostRecentFirstAndClearDestroysTheRest)
{
    manager.executeCommand(write("r", "fill", "#0000AA", "A"));
    manager.executeCommand(write("r", "fill", "#0000BB", "B"));
    manager.executeCommand(write("r", "fill", "#0000CC", "C"));
    manager.undo();
    manager.undo();
    // Undone commands are kept alive for a redo; undoing alone destroys none.
    EXPECT_TRUE(destroyed.empty());
    manager.executeCommand(write("r", "fill", "#0000DD", "D"));
    // C was undone first and B after it, so B lies on top of the redo stack and goes first.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"B", "C"}));
    EXPECT_FALSE(manager.canRedo());

    manager.undo();  // D waits on the redo stack, A stays on the undo stack
    const int32_t counter = host.document().getChangeCounter();
    manager.clear();
    // The list keeps growing through the test: B and C are from the step above, then the clear
    // adds A from the undo stack and D from the redo stack.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"B", "C", "A", "D"}));
    EXPECT_EQ(host.document().getChangeCounter(), counter);
    EXPECT_FALSE(manager.canUndo());
    EXPECT_FALSE(manager.canRedo());
}

TEST_F(UndoManagerTest, DestroyingTheManagerDestroysEveryCommandOnce)
{
    {
        // A manager of its own in an inner scope, so that its destructor has run before the list
        // is checked.
        UndoManager local;
        local.executeCommand(write("r", "fill", "#0000AA", "A"));
        local.executeCommand(write("r", "fill", "#0000BB", "B"));
        local.undo();
    }
    // A was still on the undo stack and B on the redo stack. Each label appears once, in the same
    // order as after a clear.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"A", "B"}));
}

// Two elements with only one snapshot: the command writes to neither of them, not even to the one
// that has a snapshot, yet the manager treats it as a step like any other. The counter goes to 1
// and back to 0 while the text stays the same.
TEST_F(UndoManagerTest, MismatchedListsArePushedAndCountedAndChangeNothing)
{
    std::vector<wxlunasvg::Element> elements{host.element("r"), host.element("e")};
    std::vector<ElementAttributes> oneSnapshot = snapshotsOf({host.element("r")});
    manager.executeCommand(std::make_unique<SetAttributeTestCommand>(elements, oneSnapshot, "fill", "#123456"));
    EXPECT_TRUE(manager.canUndo());
    EXPECT_EQ(host.document().getChangeCounter(), 1);
    EXPECT_EQ(text(), text0);
    manager.undo();
    EXPECT_EQ(host.document().getChangeCounter(), 0);
    EXPECT_EQ(text(), text0);
}

// The x values run from 0.125 to 999.125, and each differs from the one before, so every step
// really changes the text.
TEST_F(UndoManagerTest, AThousandStepsAllUndoBackToTheFirstText)
{
    constexpr int kSteps = 1000;
    for (int i = 0; i < kSteps; ++i)
        manager.executeCommand(write("r", "x", std::to_string(i) + ".125"));
    // Kept before the undos, so that the redos can be compared with the state they have to
    // restore.
    const std::string last = text();
    EXPECT_EQ(host.document().getChangeCounter(), kSteps);
    for (int i = 0; i < kSteps; ++i)
        manager.undo();
    EXPECT_FALSE(manager.canUndo());
    EXPECT_EQ(host.document().getChangeCounter(), 0);
    EXPECT_EQ(text(), text0);
    for (int i = 0; i < kSteps; ++i)
        manager.redo();
    EXPECT_EQ(text(), last);
}

// A null command leaves no trace: no step to undo, no change of the counter and no call to the
// host.
TEST_F(UndoManagerTest, NullCommandIsIgnored)
{
    manager.executeCommand(nullptr);
    EXPECT_FALSE(manager.canUndo());
    EXPECT_EQ(host.document().getChangeCounter(), 0);
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(UndoManagerTest, DepthsAndTheLastStepFollowTheStacks)
{
    EXPECT_EQ(manager.lastStep(), nullptr);
    auto first = write("r", "fill", "#00FF00");
    // The address is taken before the move, which leaves the unique_ptr empty. It serves only for
    // comparison, since the manager owns the command from then on.
    const Command* firstStep = first.get();
    manager.executeCommand(std::move(first));
    auto second = write("e", "fill", "#0000FF");
    const Command* secondStep = second.get();
    manager.executeCommand(std::move(second));
    EXPECT_EQ(manager.lastStep(), secondStep);
    manager.undo();
    // The undone step has moved to the redo stack, so the last step is now the one beneath it.
    EXPECT_EQ(manager.lastStep(), firstStep);
    EXPECT_EQ(manager.undoDepth(), 1u);
    EXPECT_EQ(manager.redoDepth(), 1u);
    manager.undo();
    // With every step undone there is no last step, although two wait to be redone.
    EXPECT_EQ(manager.lastStep(), nullptr);
    EXPECT_EQ(manager.redoDepth(), 2u);
}

// Commands have to write, undo and redo even when the manager cannot reach an open document
// through a host and its canvas; only the counting falls away.
TEST_F(UndoManagerTest, StepsWithoutAnOpenDocumentRunWithoutTouchingACounter)
{
    const struct {
        const char* name;
        bool registered;
        bool canvas;
    } cases[] = {
        {"no host", false, true},
        {"no canvas", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager.clear();
        SetUp();
        // Only the "no host" case takes the host out of its registration, and it keeps the old one
        // to put back below. The fixture's own host object still exists, so write() and text() go
        // on working on its document.
        EditorHost* previous = c.registered ? nullptr : setEditorHost(nullptr);
        host.hasCanvas = c.canvas;
        manager.executeCommand(write("r", "x", "7"));
        // Shows that the command really ran; without this, the check after the undo would also
        // pass if nothing had happened.
        EXPECT_NE(text(), text0);
        manager.undo();
        EXPECT_EQ(text(), text0);
        manager.redo();
        // The counter has stayed at 0 through execute, undo and redo, although the text changed.
        EXPECT_EQ(host.document().getChangeCounter(), 0);
        // Registration and canvas are both restored before the next case, which expects to start
        // with a working host.
        if (!c.registered)
            setEditorHost(previous);
        host.hasCanvas = true;
    }

    // A closed document: a step still runs (its command finds nothing to act on) and no
    // counter moves.
    manager.clear();
    SetUp();
    host.document().unLoad();
    // The lists are empty because a closed document has no elements to name.
    manager.executeCommand(std::make_unique<SetAttributeTestCommand>(std::vector<wxlunasvg::Element>(),
                                                                     std::vector<ElementAttributes>(), "x", "1"));
    // The step is kept and can be undone even though it changed nothing.
    EXPECT_TRUE(manager.canUndo());
    manager.undo();
    manager.redo();
    EXPECT_EQ(host.document().getChangeCounter(), 0);
}

}  // namespace
