// DeleteCommand: the elements leave with their gradients and come back to their places as the
// very same nodes; what is selected after each step.
#include "structure_test_support.h"
#include "style_test_support.h"

#include "CommandsDelete.h"
#include "Selection.h"

#include "svgelement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kRootId = "(root)";

std::string idOf(const wxlunasvg::Element& element)
{
    return element.element()->parentElement() ? element.getAttribute("id") : kRootId;
}

// Selects the rows of these elements (the root by kRootId) and deletes the selection as it then
// stands, in row order.
CommandMaker deleting(const std::vector<std::string>& ids)
{
    return [ids](RecordingHost& host) -> std::unique_ptr<Command> {
        std::vector<wxlunasvg::Element> elements;
        for (const std::string& id : ids)
            elements.push_back(id == kRootId ? host.tree().documentElement() : host.element(id));
        host.selectFromElements(elements);
        return std::make_unique<DeleteCommand>(host.tree(), *getSelectedElements());
    };
}

std::set<std::string> selectedIds()
{
    std::set<std::string> ids;
    for (const wxlunasvg::Element& element : *getSelectedElements())
        ids.insert(idOf(element));
    return ids;
}

std::set<std::string> idsOfOrdinals(const std::vector<TreeEntry>& list, const std::string& ordinals)
{
    std::set<std::string> ids;
    for (const TreeEntry& entry : list)
        for (std::size_t at = 0; at < ordinals.size();) {
            const std::size_t comma = std::min(ordinals.find(',', at), ordinals.size());
            if (std::to_string(entry.ordinal) == ordinals.substr(at, comma - at))
                ids.insert(entry.kind == "svg" ? kRootId : entry.id);
            at = comma + 1;
        }
    return ids;
}

// The fixture's elements as parent -> children, for an independent account of a delete.
struct Model {
    std::map<std::string, std::vector<std::string>> children{{kRootId, {"a0", "a1", "a2", "grp", "a3"}},
                                                             {"grp", {"g0", "g1", "g2"}}};
    std::map<std::string, std::string> parent{{"a0", kRootId}, {"a1", kRootId}, {"a2", kRootId}, {"grp", kRootId},
                                              {"a3", kRootId}, {"g0", "grp"},   {"g1", "grp"},   {"g2", "grp"}};
    std::set<std::string> removed;

    // The element before `id` in its parent as the delete reaches it; empty when first.
    std::string remove(const std::string& id)
    {
        std::vector<std::string>& siblings = children[parent[id]];
        const auto at = std::find(siblings.begin(), siblings.end(), id);
        const std::string before = at == siblings.begin() ? std::string() : *(at - 1);
        siblings.erase(at);
        removed.insert(id);
        return before;
    }
    bool exists(const std::string& id) const
    {
        for (std::string at = id; at != kRootId; at = parent.at(at))
            if (removed.count(at))
                return false;
        return true;
    }
};

// Random subsets of the fixture's rows, the root and first children included, deleted in row
// order: undo and redo give the texts and the elements with their ordinals (the harness), the
// delete selects the elements that stood right before the deleted ones and still exist, undo
// the restored elements.
TEST(DeleteCommand, RandomSelectionsComeBackExactly)
{
    const std::vector<std::string> all{kRootId, "a0", "a1", "a2", "grp", "g0", "g1", "g2", "a3"};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        std::vector<std::string> chosen;
        for (const std::string& id : all)
            if (random() % 2)
                chosen.push_back(id);
        if (chosen.empty())
            chosen.push_back("g0");
        RecordingHost host;
        std::vector<std::string> rowOrder;
        const HarnessResult result = runCommandHarness(
            host, structureFixture(),
            [&](RecordingHost& h) {
                std::unique_ptr<Command> command = deleting(chosen)(h);
                for (const wxlunasvg::Element& element : *getSelectedElements())
                    rowOrder.push_back(idOf(element));
                return command;
            },
            noPreview());
        EXPECT_TRUE(harnessPassed(result));

        Model model;
        std::set<std::string> before, restored;
        for (const std::string& id : rowOrder) {
            if (id == kRootId)
                continue;
            const std::string previous = model.remove(id);
            if (!previous.empty())
                before.insert(previous);
            restored.insert(id);
        }
        std::set<std::string> expectedAfterDelete;
        for (const std::string& id : before)
            if (model.exists(id))
                expectedAfterDelete.insert(id);
        std::set<std::string> left;
        for (const TreeEntry& entry : result.list1)
            if (entry.kind != "svg")
                left.insert(entry.id);
        for (const std::string& id : all)
            EXPECT_TRUE(id == kRootId || (left.count(id) == 1) == model.exists(id)) << id;
        // The harness ends redone.
        EXPECT_EQ(selectedIds(), expectedAfterDelete);
        EXPECT_EQ(idsOfOrdinals(result.list0, argumentOf(result.undoCalls, "listSelectFromOrdinals")), restored);
    }
}

TEST(DeleteCommand, GradientsOnlyTheDeletedUsedLeaveAndComeBack)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(host, structureFixture(), deleting({"a0"}), noPreview());
    // Undo gives text0 byte for byte: "used" and also "spare", which nothing referenced.
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(result.textAfterUndo, result.text0);
    EXPECT_EQ(result.text1.find("id=\"used\""), std::string::npos) << result.text1;
    EXPECT_NE(result.text0.find("id=\"used\""), std::string::npos);
    EXPECT_NE(result.text0.find("id=\"spare\""), std::string::npos);
}

TEST(DeleteCommand, SelectsWhatStoodBeforeAndSkipsTheRoot)
{
    const struct {
        std::vector<std::string> ids;
        std::set<std::string> selectedAfter;
    } cases[] = {
        {{"a1", "a2"}, {"a0"}},
        {{"g0"}, {}},
        {{kRootId, "g1"}, {"g0"}},
        {{kRootId}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ids.back());
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, structureFixture(), deleting(c.ids), noPreview());
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(selectedIds(), c.selectedAfter);
        ASSERT_FALSE(result.list1.empty());
        EXPECT_EQ(result.list1.front(), result.list0.front());  // the root stays
    }
}

// Taking "right" out leaves "semi" with one child, into which the document's rebuilding of
// its lists then multiplies the group's opacity; undo must give both their own back, or
// "right" would come back without the group's opacity.
TEST(DeleteCommand, AGroupLeftWithOneChildGetsItsOpacityBack)
{
    RecordingHost host;
    const HarnessResult result =
        runCommandHarness(host, readFixture("commands/lone_child.svg"), deleting({"right"}), noPreview());
    EXPECT_TRUE(harnessPassed(result));
}

// The definitions stand after another element; deleting the one element that paints with them
// drops them with the defs element, and undo must put a defs element back there, not first in
// the root.
TEST(DeleteCommand, DefinitionsComeBackWhereTheyStood)
{
    RecordingHost host;
    const HarnessResult result =
        runCommandHarness(host, readFixture("commands/defs_after.svg"), deleting({"painted"}), noPreview());
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(result.text1.find("<defs"), std::string::npos) << result.text1;
}

}  // namespace

// Out of the tree, a deleted element is no longer found by its id (references to it then
// name nothing rather than a node the history holds); the harness checks that undo finds it
// again.
TEST(DeleteCommand, DeletedElementsAreNotFoundByTheirIds)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(host, structureFixture(), deleting({"a1", "grp"}), noPreview());
    EXPECT_TRUE(harnessPassed(result));
    for (const char* id : {"a1", "grp", "g0", "g2"})
        EXPECT_TRUE(host.tree().getElementById(id).isNull()) << id;
    EXPECT_FALSE(host.tree().getElementById("a2").isNull());
}
