// Histories that destroy commands while they hold nodes they detached, cloned or made: a new
// execute empties the redo stack, clear empties both. Each must free those nodes exactly once,
// leave the live tree whole and come back to the texts it passed through; the sanitizer build
// (make test-asan) runs them with the leak check.
#include "command_harness.h"
#include "tree_integrity.h"

#include "CommandsAddElement.h"
#include "CommandsConvertToPath.h"
#include "CommandsDelete.h"
#include "CommandsGroup.h"
#include "CommandsOffsetSimplify.h"
#include "CommandsOutlineStroke.h"
#include "CommandsPaste.h"
#include "CommandsReleaseCompoundPath.h"
#include "CommandsRotate.h"
#include "CommandsStyle.h"
#include "Selection.h"
#include "transform_test_support.h"
#include "test_svg_as_written.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Elements = std::vector<wxlunasvg::Element>;

// An icon loaded into a fake window with a history, checked after every step.
class History {
public:
    // The text just after loading is entry 0 of m_texts and belongs to depth 0, so undoAll ends up
    // measured against it.
    explicit History(const std::string& fixture)
    {
        EXPECT_TRUE(m_host.loadSanitised(readFixture(fixture)));
        m_host.document().updateElements();
        m_texts.push_back(text());
    }

    RecordingHost& host() { return m_host; }
    wxlunasvg::Document& tree() { return m_host.tree(); }
    // Returns a copy, so a list taken here stays as it was when a command changes the selection.
    Elements selected() const { return *getSelectedElements(); }

    // The command is made from the document as it stands now.
    void execute(const std::function<std::unique_ptr<Command>(History&)>& make)
    {
        m_manager.executeCommand(make(*this));
        // Drops the texts of undone steps, which can no longer be redone. With entries 0 to 2 and
        // depth 1 after an undo, the resize keeps 0 and 1, the new text becomes entry 2 and the
        // depth 2.
        m_texts.resize(m_depth + 1);
        m_texts.push_back(text());
        ++m_depth;
        check("execute");
    }
    // Needs a step to undo: m_depth is unsigned, so going below 0 would wrap and index far outside
    // m_texts.
    void undo()
    {
        m_manager.undo();
        --m_depth;
        check("undo");
    }
    void redo()
    {
        m_manager.redo();
        ++m_depth;
        check("redo");
    }
    void undoAll()
    {
        while (m_manager.canUndo())
            undo();
    }
    void redoAll()
    {
        while (m_manager.canRedo())
            redo();
    }
    void clear()
    {
        m_manager.clear();
        // m_depth stays as it is, because clearing the history must leave the document at the text
        // it had.
        check("clear");
    }
    bool canRedo() const { return m_manager.canRedo(); }

private:
    std::string text() { return documentText(m_host.document()); }
    // Right after execute the expected text is the one just recorded, so there the tree check
    // carries the weight; after undo, redo and clear the document is held against a text from an
    // earlier step.
    void check(const char* step)
    {
        EXPECT_EQ(treeIntegrityProblems(m_host), "") << "after " << step;
        EXPECT_TRUE(sameTextButEmptyDefs(m_texts[m_depth], text()))
            << "after " << step << ": " << describeTextDifference(m_texts[m_depth], text());
    }

    RecordingHost m_host;
    // Declared after m_host and so destroyed before it: commands still in the history go while the
    // tree they were made from exists.
    UndoManager m_manager;
    // Entry m_depth is the text the document must show now; entries above it belong to steps that
    // can be redone.
    std::vector<std::string> m_texts;
    std::size_t m_depth = 0;
};

TEST(OwnershipRegressions, ConvertThenRotateUndoneAndRedoneTwice)
{
    History history("commands/conversion.svg");
    history.host().selectIds({"rect", "ellipse", "path"});
    history.execute([](History& h) { return std::make_unique<ConvertToPathCommand>(h.tree(), h.selected()); });
    // The rotation gets its elements once, from what the conversion left selected, so a redone
    // conversion has to bring back elements that the redone rotation can still turn.
    history.execute([](History& h) {
        const Elements elements = h.selected();
        return std::make_unique<RotateCommand>(elements, snapshotsOf(elements), exactBoxesOf(elements), 30.0);
    });
    history.undo();
    history.undo();
    history.redo();
    history.redo();
}

TEST(OwnershipRegressions, DeletedGroupUndoneThenCleared)
{
    History history("commands/structure.svg");
    history.host().selectIds({"grp"});
    history.execute([](History& h) { return std::make_unique<DeleteCommand>(h.tree(), h.selected()); });
    history.undo();
    // The undo put the group back into the tree while the delete command waits on the redo stack;
    // clear destroys that command, which must not take the group with it.
    history.clear();
}

TEST(OwnershipRegressions, PasteThenGroupUndoneAndRedoneWholly)
{
    History history("commands/structure.svg");
    history.execute([](History& h) {
        return std::make_unique<PasteCommand>(h.tree(), testSvgAsWritten(readFixture("commands/compound.svg")),
                                              wxlunasvg::Element());
    });
    ASSERT_FALSE(history.selected().empty());
    history.execute([](History& h) { return std::make_unique<GroupCommand>(h.tree(), h.selected()); });
    history.undoAll();
    history.redoAll();
}

// The released parts get a stroke first, so that the outline has something to outline.
TEST(OwnershipRegressions, ReleaseOutlineOffsetUndoneAndRedoneWholly)
{
    History history("commands/offset.svg");
    history.host().selectIds({"ring"});
    history.execute([](History& h) { return std::make_unique<ReleaseCompoundPathCommand>(h.tree(), h.selected()); });
    ASSERT_EQ(history.selected().size(), 2u);
    history.execute([](History& h) {
        const Elements elements = h.selected();
        return std::make_unique<SetStrokeColorCommand>(elements, snapshotsOf(elements), wxColour(0, 0, 255));
    });
    history.execute([](History& h) { return std::make_unique<OutlineStrokeCommand>(h.tree(), h.selected()); });
    history.execute([](History& h) {
        const Elements elements = h.selected();
        return std::make_unique<OffsetPathCommand>(elements, snapshotsOf(elements), 0.5f);
    });
    history.undoAll();
    history.redoAll();
}

TEST(OwnershipRegressions, AddUndoneThenANewStepFreesTheHeldNode)
{
    History history("commands/structure.svg");
    history.execute([](History& h) {
        ElementAttributes snapshot;
        snapshot.x = 2, snapshot.y = 3, snapshot.width = 4, snapshot.height = 5;
        return std::make_unique<AddElementCommand>(h.tree(), wxlunasvg::ElementID::Rect, snapshot,
                                                   wxlunasvg::Element());
    });
    history.undo();
    ASSERT_TRUE(history.canRedo());
    history.host().selectIds({"used"});
    // The undone add command is destroyed by this execute while its rect is out of the tree.
    // canRedo, true before and false after, shows that the redo stack was emptied.
    history.execute([](History& h) { return std::make_unique<DeleteCommand>(h.tree(), h.selected()); });
    EXPECT_FALSE(history.canRedo());
}

}  // namespace
