// DuplicateCommand: where the copies stand, what the offset moves, their ids, and undo and redo
// with the very same copies.
#include "structure_test_support.h"
#include "style_test_support.h"

#include "CommandsDuplicate.h"
#include "Selection.h"

#include "svgelement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The ids are captured by value because the harness calls the maker only after this function has
// returned, once its host has a document. DuplicateCommand gets its sources from the shared
// selection, so the lambda must select first and read getSelectedElements() after.
CommandMaker duplicating(const std::vector<std::string>& ids, float dx, float dy)
{
    return [ids, dx, dy](RecordingHost& host) -> std::unique_ptr<Command> {
        host.selectFromElements(elementsOf(host, ids));
        return std::make_unique<DuplicateCommand>(*getSelectedElements(), dx, dy);
    };
}

// The ids of the element children of the element (the root for ""), in document order.
std::vector<std::string> childIds(RecordingHost& host, const std::string& id)
{
    const wxlunasvg::Element parent = id.empty() ? host.tree().documentElement() : host.element(id);
    std::vector<std::string> ids;
    // Text between the tags is skipped. An element without an id still gives an entry, an empty
    // string, so the lists expected for the root below begin with "".
    for (const wxlunasvg::Node& child : parent.children())
        if (child.isElement())
            ids.push_back(child.toElement().getAttribute("id"));
    return ids;
}

std::vector<std::string> selectedIds()
{
    std::vector<std::string> ids;
    for (const wxlunasvg::Element& element : *getSelectedElements())
        ids.push_back(element.getAttribute("id"));
    return ids;
}

TEST(DuplicateCommand, CopiesStandRightAboveTheTopmostSourceInTheirOrder)
{
    RecordingHost host;
    const HarnessResult result =
        runCommandHarness(host, structureFixture(), duplicating({"g0", "g1", "g2"}, 0, 0), noPreview());
    // Undo takes exactly the copies out, redo puts the same nodes back (ordinals compared).
    EXPECT_TRUE(harnessPassed(result));
    // All the copies stand together above g2, the topmost source, and not each one next to its own
    // source.
    EXPECT_EQ(childIds(host, "grp"), (std::vector<std::string>{"g0", "g1", "g2", "g0-2", "g1-2", "g2-2"}));
    EXPECT_EQ(result.list1.size(), result.list0.size() + 3);
    // The copies are the selection, topmost row first; the sources are unchanged.
    EXPECT_EQ(selectedIds(), (std::vector<std::string>{"g2-2", "g1-2", "g0-2"}));
    EXPECT_EQ(attributeOf(result.text1, "g1-2", "x"), "8");
    EXPECT_EQ(attributeOf(result.text1, "g1-2", "fill"), attributeOf(result.text1, "g1", "fill"));
    // Nothing is selected after undo.
    for (const HostCall& call : result.undoCalls)
        EXPECT_TRUE(call.name != "listSelectFromOrdinals" || call.argument.empty()) << call.toString();
}

// Alt+arrow: the copies move, the sources stay.
TEST(DuplicateCommand, AnOffsetMovesTheCopiesOnly)
{
    // With the offset 1, -2 an x grows by 1 and a y falls by 2: the y2 of 3 expected for a2 stands
    // for 5 in its source. The cases differ in the attribute that holds the position: path data, a
    // plain x, a point list and a line end.
    const struct {
        const char* id;
        const char* attribute;
        const char* moved;
    } cases[] = {
        {"a3", "d", "M21,18L27,24"},
        {"a0", "x", "2"},
        {"a1", "points", "9,-1 13,-1 11,3"},
        {"a2", "y2", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        RecordingHost host;
        const HarnessResult result =
            runCommandHarness(host, structureFixture(), duplicating({c.id}, 1, -2), noPreview());
        EXPECT_TRUE(harnessPassed(result));
        const std::string copy = std::string(c.id) + "-2";
        EXPECT_EQ(attributeOf(result.text1, copy, c.attribute), c.moved);
        EXPECT_EQ(attributeOf(result.text1, c.id, c.attribute), attributeOf(result.text0, c.id, c.attribute));
    }
}

// The offset here is 1, 1, yet the copy of g1 must keep the x of 8 that it also has after a copy
// without offset. The children get new ids as well, since keeping theirs would put each id into
// the document twice.
TEST(DuplicateCommand, AGroupIsCopiedWithFreshIdsButNotMoved)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(host, structureFixture(), duplicating({"grp"}, 1, 1), noPreview());
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(childIds(host, ""), (std::vector<std::string>{"", "a0", "a1", "a2", "grp", "grp-2", "a3"}));
    EXPECT_EQ(childIds(host, "grp-2"), (std::vector<std::string>{"g0-2", "g1-2", "g2-2"}));
    EXPECT_EQ(attributeOf(result.text1, "g1-2", "x"), "8");
    // Found by id like the loaded elements.
    EXPECT_EQ(host.tree().getElementById("g1-2").element(), host.element("g1-2").element());
}

// The first source, a3, is a child of the root, so its copy follows it there. The copy of g1 stays
// in grp but goes behind g2, the last child, and not right behind g1.
TEST(DuplicateCommand, ACopyOutsideTheFirstSourcesParentGoesLastInItsOwn)
{
    RecordingHost host;
    const HarnessResult result =
        runCommandHarness(host, structureFixture(), duplicating({"a3", "g1"}, 0, 0), noPreview());
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(childIds(host, ""), (std::vector<std::string>{"", "a0", "a1", "a2", "grp", "a3", "a3-2"}));
    EXPECT_EQ(childIds(host, "grp"), (std::vector<std::string>{"g0", "g1", "g2", "g1-2"}));
}

TEST(DuplicateCommand, TheRootOrAnEmptyListChangesNothing)
{
    for (const bool root : {true, false}) {
        SCOPED_TRACE(root ? "root" : "empty list");
        RecordingHost host;
        const HarnessResult result = runCommandHarness(
            host, structureFixture(),
            [root](RecordingHost& h) {
                std::vector<wxlunasvg::Element> elements;
                // a0 could be copied on its own. Listed beside the root it must stay uncopied too:
                // the root in the list stops the whole command, not just its own copy.
                if (root)
                    elements = {h.tree().documentElement(), h.element("a0")};
                return std::make_unique<DuplicateCommand>(elements, 0.f, 0.f);
            },
            noPreview());
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(result.text1, result.text0);
    }
}

}  // namespace
