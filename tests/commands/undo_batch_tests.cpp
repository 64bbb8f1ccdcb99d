// A batch of the undo manager: the steps of a chain stay steps of their own, but the window is
// refreshed once, when the outermost batch ends, and the first failure among them is told
// once, after that refresh. Outside a batch every step ends with its own refresh and failure.
// A chain stands or falls as one: once a step fails, every step it ran is taken back.
#include "command_harness.h"
#include "test_commands.h"

#include "CommandEnabling.h"
#include "PathMenuPlan.h"
#include "Selection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
                          "<rect id=\"r\" x=\"10\" y=\"2\" width=\"8\" height=\"8\" fill=\"#FF0000\"/>"
                          "<ellipse id=\"e\" cx=\"20\" cy=\"20\" rx=\"4\" ry=\"3\"/>"
                          "</svg>";

// Writes its attribute like SetAttributeTestCommand, then says it failed (as an outline the
// engine refused leaves some paths as they are after making the others).
class FailingTestCommand : public SetAttributeTestCommand {
public:
    FailingTestCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                       std::string value, wxString reason, Severity severity)
        : SetAttributeTestCommand(std::move(elements), std::move(snapshots), "fill", std::move(value)),
          m_reason(std::move(reason)), m_severity(severity)
    {}
    Result<Effect> execute() override
    {
        (void)SetAttributeTestCommand::execute();
        return fail(m_reason, "Test Step", m_severity);
    }

private:
    wxString m_reason;
    Severity m_severity;
};

// Writes its attribute and says that part of the work was left out: a change with a notice.
class NoticeTestCommand : public SetAttributeTestCommand {
public:
    NoticeTestCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                      std::string value, wxString notice)
        : SetAttributeTestCommand(std::move(elements), std::move(snapshots), "fill", std::move(value)),
          m_notice(std::move(notice))
    {}
    Result<Effect> execute() override
    {
        (void)SetAttributeTestCommand::execute();
        return Result<Effect>(Effect::changed, fail(m_notice, "Test Step", Severity::warning));
    }

private:
    wxString m_notice;
};

// Notes, with each message, how many host calls came before it.
class BatchHost : public RecordingHost {
public:
    void showMessage(const wxString& text, const wxString& caption, long style) override
    {
        RecordingHost::showMessage(text, caption, style);
        callsBeforeMessage.push_back(calls().size());
    }
    std::vector<std::size_t> callsBeforeMessage;
};

class UndoBatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(host.loadSanitised(kIcon, &error)) << error;
    }

    std::unique_ptr<Command> write(const std::string& value)
    {
        std::vector<wxlunasvg::Element> elements{host.element("r")};
        return std::make_unique<SetAttributeTestCommand>(elements, snapshotsOf(elements), "fill", value);
    }
    std::unique_ptr<Command> noticing(const std::string& value, const wxString& notice)
    {
        std::vector<wxlunasvg::Element> elements{host.element("r")};
        return std::make_unique<NoticeTestCommand>(elements, snapshotsOf(elements), value, notice);
    }
    std::unique_ptr<Command> failing(const std::string& value, const wxString& reason,
                                     Severity severity = Severity::error)
    {
        std::vector<wxlunasvg::Element> elements{host.element("r")};
        return std::make_unique<FailingTestCommand>(elements, snapshotsOf(elements), value, reason, severity);
    }

    // The refresh a batch ends with, at change counter `counter`.
    static std::vector<std::string> batchEnd(int counter)
    {
        const std::string at = "@" + std::to_string(counter);
        return {"canvasRepaint" + at, "listRefresh" + at,           "updateStatusBar" + at,
                "UpdateTitle" + at,   "updateSvgCodeInDialog" + at, "updateSelectedElementsInfo" + at};
    }

    BatchHost host;
    UndoManager manager;
};

TEST_F(UndoBatchTest, StepsRefreshOnceAtTheEndAndTheFirstFailureIsToldAfterIt)
{
    {
        UndoManager::Batch batch(manager);
        EXPECT_TRUE(manager.executeCommand(write("#00FF00")));
        const Result<Effect> failed = manager.executeCommand(failing("#0000FF", "The first step failed."));
        ASSERT_FALSE(failed);
        EXPECT_EQ(failed.reason(), "The first step failed.");
        // The chain would stop here; a step run all the same is a step, and its failure is
        // not the one told.
        EXPECT_FALSE(manager.executeCommand(failing("#FFFF00", "The second step failed.", Severity::warning)));
        EXPECT_TRUE(manager.executeCommand(write("#00FFFF")));

        // Each step ran its own updateUI (a repaint in these commands), nothing of the window's.
        EXPECT_EQ(host.callTexts(), (std::vector<std::string>{"canvasRepaint@0", "canvasRepaint@1", "canvasRepaint@2",
                                                              "canvasRepaint@3"}));
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(host.title(), "");
        host.clearCalls();
    }
    EXPECT_EQ(host.callTexts(), batchEnd(4));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "The first step failed.");
    EXPECT_EQ(host.messages[0].caption, "Test Step");
    EXPECT_EQ(host.messages[0].style, long(wxOK | wxICON_ERROR));
    EXPECT_EQ(host.callsBeforeMessage, std::vector<std::size_t>{batchEnd(4).size()});

    // Each command is a step of its own.
    EXPECT_EQ(manager.undoDepth(), 4u);
    EXPECT_EQ(host.document().getChangeCounter(), 4);
    EXPECT_EQ(host.element("r").getAttribute("fill"), "#00FFFF");
    manager.undo();
    EXPECT_EQ(host.element("r").getAttribute("fill"), "#FFFF00");
}

TEST_F(UndoBatchTest, NestedBatchesRefreshOnceWhenTheOutermostEnds)
{
    {
        UndoManager::Batch outer(manager);
        EXPECT_TRUE(manager.executeCommand(write("#00FF00")));
        {
            UndoManager::Batch inner(manager);
            EXPECT_FALSE(manager.executeCommand(failing("#0000FF", "Inside.", Severity::warning)));
        }
        // The inner end refreshed nothing and told nothing.
        EXPECT_EQ(host.callTexts(), (std::vector<std::string>{"canvasRepaint@0", "canvasRepaint@1"}));
        EXPECT_TRUE(host.messages.empty());
        EXPECT_FALSE(manager.executeCommand(failing("#FFFF00", "Outside.")));
        host.clearCalls();
    }
    EXPECT_EQ(host.callTexts(), batchEnd(3));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Inside.");
    EXPECT_EQ(host.messages[0].style, long(wxOK | wxICON_WARNING));

    // The next batch starts without the failure of the last one.
    {
        UndoManager::Batch again(manager);
        EXPECT_TRUE(manager.executeCommand(write("#000000")));
    }
    EXPECT_EQ(host.messages.size(), 1u);
}

// A chain that ran no step (a centring that found nothing to move) still shows the selection
// as it stands; undo and redo inside a batch leave their refresh to it as well.
TEST_F(UndoBatchTest, ABatchRefreshesOnceWhateverRanInIt)
{
    {
        UndoManager::Batch empty(manager);
    }
    EXPECT_EQ(host.callTexts(), batchEnd(0));

    EXPECT_TRUE(manager.executeCommand(write("#00FF00")));
    host.clearCalls();
    {
        UndoManager::Batch batch(manager);
        manager.undo();
        EXPECT_EQ(host.callTexts(), std::vector<std::string>{"canvasRepaint@1"});
        host.clearCalls();
    }
    EXPECT_EQ(host.callTexts(), batchEnd(0));
    EXPECT_EQ(host.title().find('*'), std::string::npos);
}

// Without a batch a step ends with the window's refresh, and its failure is told after it.
TEST_F(UndoBatchTest, AStepAloneTellsItsFailureAfterItsOwnRefresh)
{
    const Result<Effect> failed = manager.executeCommand(failing("#0000FF", "Alone.", Severity::warning));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.failure().caption, "Test Step");
    EXPECT_EQ(host.callTexts(), (std::vector<std::string>{"canvasRepaint@0", "UpdateTitle@1", "updateSvgCodeInDialog@1",
                                                          "updateSelectedElementsInfo@1"}));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Alone.");
    EXPECT_EQ(host.callsBeforeMessage, std::vector<std::size_t>{4u});

    // Undo cannot fail; redo runs execute again and tells nothing: the user was told when the
    // step first ran.
    manager.undo();
    EXPECT_EQ(host.messages.size(), 1u);
    manager.redo();
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.element("r").getAttribute("fill"), "#0000FF");

    // A null command is no step and changes nothing.
    const Result<Effect> nothing = manager.executeCommand(nullptr);
    ASSERT_TRUE(nothing);
    EXPECT_EQ(nothing.value(), Effect::unchanged);
}

// A step that stands with a notice is no failure: a chain keeps it and goes on, and the notice
// is told once, at the end, unless a later failure took the step back; alone, it is told after
// the step's refresh, and not again on redo.
TEST_F(UndoBatchTest, AStepWithANoticeStandsAndTellsIt)
{
    {
        UndoManager::Chain chain(manager);
        const Result<Effect>& outcome = chain.run(noticing("#00FF00", "Part was left out."));
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome.value(), Effect::changed);
        ASSERT_TRUE(outcome.notice());
        EXPECT_TRUE(chain.run(write("#0000FF")));
        EXPECT_FALSE(chain.failed());
        EXPECT_TRUE(host.messages.empty());
    }
    EXPECT_EQ(manager.undoDepth(), 2u);
    EXPECT_EQ(host.element("r").getAttribute("fill"), "#0000FF");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Part was left out.");
    EXPECT_EQ(host.messages[0].caption, "Test Step");
    EXPECT_EQ(host.messages[0].style, long(wxOK | wxICON_WARNING));

    // A later failure takes the step back: only the failure is told.
    host.messages.clear();
    {
        UndoManager::Chain chain(manager);
        EXPECT_TRUE(chain.run(noticing("#00FFFF", "Part was left out.")));
        EXPECT_FALSE(chain.run(failing("#FFFF00", "The chain failed.")));
    }
    EXPECT_EQ(manager.undoDepth(), 2u);
    EXPECT_EQ(host.element("r").getAttribute("fill"), "#0000FF");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "The chain failed.");

    host.messages.clear();
    host.clearCalls();
    EXPECT_TRUE(manager.executeCommand(noticing("#FFFFFF", "Alone.")));
    EXPECT_EQ(host.callTexts(), (std::vector<std::string>{"canvasRepaint@2", "UpdateTitle@3", "updateSvgCodeInDialog@3",
                                                          "updateSelectedElementsInfo@3"}));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Alone.");
    manager.undo();
    EXPECT_EQ(host.messages.size(), 1u);
    manager.redo();
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.element("r").getAttribute("fill"), "#FFFFFF");
    // Nor on the redo of a step of a chain, whose batch tells what its steps kept for it.
    host.messages.clear();
    {
        UndoManager::Batch batch(manager);
        manager.undo();
        manager.undo();
    }
    {
        UndoManager::Batch batch(manager);
        manager.redo();
        manager.redo();
    }
    EXPECT_TRUE(host.messages.empty());
}

// A failed chain leaves the document and the history exactly as it found them, whatever the
// history held: the steps it ran are gone (undo cannot reach them, redo finds what it found
// before), the counter and the title are as before, and the failure is told once.
TEST(UndoChain, AFailedChainTakesBackEveryStepItRan)
{
    const struct {
        const char* name;
        std::vector<bool> fails;  // per step
    } chains[] = {
        {"the only step fails", {true}},
        {"the second step fails", {false, true}},
        {"the third step fails", {false, false, true}},
    };
    const struct {
        const char* name;
        bool undoneStep;  // a step stands on the redo stack
        bool savedAhead;  // the saved state is that step's
    } histories[] = {
        {"a fresh document", false, false},
        {"a step undone before", true, false},
        {"the saved state on the redo stack", true, true},
    };
    for (const auto& chain : chains)
        for (const auto& history : histories) {
            SCOPED_TRACE(std::string(chain.name) + " on " + history.name);
            BatchHost host;
            std::string error;
            ASSERT_TRUE(host.loadSanitised(kIcon, &error)) << error;
            UndoManager manager;
            const auto make = [&host](const std::string& value, bool fails) -> std::unique_ptr<Command> {
                const std::vector<wxlunasvg::Element> elements{host.element("r")};
                if (fails)
                    return std::make_unique<FailingTestCommand>(elements, snapshotsOf(elements), value,
                                                                "The chain failed.", Severity::warning);
                return std::make_unique<SetAttributeTestCommand>(elements, snapshotsOf(elements), "fill", value);
            };
            if (history.undoneStep) {
                (void)manager.executeCommand(make("#111111", false));
                if (history.savedAhead)
                    host.document().setChangeCounter(0);  // saved
                manager.undo();
            }
            const std::string text = documentText(host.document());
            const int32_t counter = host.document().getChangeCounter();
            const std::size_t redoDepth = manager.redoDepth();
            const uint64_t generation = manager.generation();
            host.clearCalls();
            {
                UndoManager::Chain steps(manager);
                for (std::size_t i = 0; i < chain.fails.size(); ++i) {
                    const Result<Effect>& outcome = steps.run(make("#00" + std::to_string(i) + "0FF", chain.fails[i]));
                    EXPECT_EQ(bool(outcome), !chain.fails[i]) << "step " << i;
                }
                EXPECT_TRUE(steps.failed());
                // Nothing runs after the failure.
                const Result<Effect>& after = steps.run(make("#999999", false));
                ASSERT_FALSE(after);
                EXPECT_EQ(after.reason(), "The chain failed.");
                EXPECT_EQ(describeTextDifference(text, documentText(host.document())), "");
                EXPECT_TRUE(host.messages.empty()) << "told once, when the chain ends";
            }
            EXPECT_EQ(describeTextDifference(text, documentText(host.document())), "");
            EXPECT_EQ(manager.undoDepth(), 0u);
            EXPECT_EQ(manager.redoDepth(), redoDepth);
            EXPECT_EQ(host.document().getChangeCounter(), counter);
            EXPECT_EQ(host.title().find('*') != std::string::npos, counter != 0);
            EXPECT_NE(manager.generation(), generation);
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, "The chain failed.");
            EXPECT_EQ(host.messages[0].style, long(wxOK | wxICON_WARNING));
            // The refresh of the window came once, at the end, before the message.
            EXPECT_EQ(host.callsBeforeMessage.back(), host.calls().size());

            // The history goes on from where it was.
            manager.redo();
            EXPECT_EQ(host.element("r").getAttribute("fill"), history.undoneStep ? "#111111" : "#FF0000");
            EXPECT_EQ(host.document().getChangeCounter(), history.savedAhead ? 0 : (history.undoneStep ? 1 : 0));
        }
}

// A chain that ends without a failure keeps its steps, each undoable on its own; the redo
// stack it found is gone once a step ran, and stays when none did.
TEST(UndoChain, AChainThatSucceedsKeepsItsSteps)
{
    BatchHost host;
    std::string error;
    ASSERT_TRUE(host.loadSanitised(kIcon, &error)) << error;
    UndoManager manager;
    const auto write = [&host](const std::string& value) -> std::unique_ptr<Command> {
        const std::vector<wxlunasvg::Element> elements{host.element("r")};
        return std::make_unique<SetAttributeTestCommand>(elements, snapshotsOf(elements), "fill", value);
    };
    (void)manager.executeCommand(write("#111111"));
    manager.undo();
    {
        UndoManager::Chain nothing(manager);
    }
    EXPECT_EQ(manager.redoDepth(), 1u);
    {
        UndoManager::Chain steps(manager);
        EXPECT_TRUE(steps.run(write("#222222")));
        EXPECT_TRUE(steps.run(write("#333333")));
        EXPECT_FALSE(steps.failed());
    }
    EXPECT_EQ(manager.undoDepth(), 2u);
    EXPECT_EQ(manager.redoDepth(), 0u);
    EXPECT_EQ(host.document().getChangeCounter(), 2);
    EXPECT_TRUE(host.messages.empty());
    manager.undo();
    EXPECT_EQ(host.element("r").getAttribute("fill"), "#222222");
}

// Intersection by its key on a flag whose two shapes carry an invisible 1-point stroke: the
// chain converts the circle, outlines the strokes and then finds the intersection empty. The
// conversion and the outlines are taken back with it: the text is the original byte for byte,
// the history holds no step, and the one message tells why.
TEST(UndoChain, AnEmptyIntersectionTakesBackTheOutlinesBeforeIt)
{
    const char* const flag = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 48\">"
                             "<path id=\"field\" fill=\"#fff\" fill-rule=\"evenodd\" stroke-width=\"1pt\" "
                             "d=\"M-4 0h72v48h-72z\"/>"
                             "<circle id=\"sun\" cx=\"32\" cy=\"24\" r=\"14\" fill=\"#bc002d\" "
                             "fill-rule=\"evenodd\" stroke-width=\"1pt\"/></svg>";
    BatchHost host;
    std::string error;
    ASSERT_TRUE(host.loadSanitised(flag, &error)) << error;
    host.document().updateElements();
    const std::string original = documentText(host.document());
    host.selectIds({"field", "sun"});
    const std::optional<PathMenuPlan> plan = planPathCommand(kCmdIntersection, currentSelectionFacts(), true, true);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->steps,
              (std::vector<PathStep>{PathStep::convertToPath, PathStep::outlineStroke, PathStep::pathIntersection}));
    UndoManager manager;
    std::size_t ran = 0;
    {
        UndoManager::Chain chain(manager);
        for (const PathStep step : plan->steps) {
            ++ran;
            if (!chain.run(makePathStepCommand(step, host.tree(), 0.0f)))
                break;
            if (step == PathStep::outlineStroke) {
                EXPECT_EQ(getSelectedElements()->size(), 4u) << "the outlines join the selection";
            }
        }
    }
    EXPECT_EQ(ran, 3u);
    EXPECT_EQ(describeTextDifference(original, documentText(host.document())), "");
    EXPECT_EQ(manager.undoDepth(), 0u);
    EXPECT_EQ(host.document().getChangeCounter(), 0);
    EXPECT_EQ(host.title().find('*'), std::string::npos);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "The result is empty.\nThe paths are left unchanged.");
    EXPECT_EQ(host.messages[0].caption, "Intersect Paths");
}

}  // namespace
