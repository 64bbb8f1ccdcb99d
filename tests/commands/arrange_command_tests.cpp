// Arrange: against a reference model of each parent's child list, with random topmost-first
// sibling selections; the edge cases of each mode; and a drop into the dragged elements' own
// subtree, which is refused.
#include "CommandsArrange.h"
#include "arrange_test_support.h"
#include "command_harness.h"
#include "definitions_rebuild.h"
#include "structure_test_support.h"

#include "Selection.h"

#include "svgelement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

std::string fixture()
{
    return readFixture("commands/arrange.svg");
}

// The reference model: labelled nodes with child lists, changed the way the mode table says.
struct ModelNode {
    std::string id;
    ModelNode* parent = nullptr;
    std::vector<ModelNode*> children;
};

class Model {
public:
    explicit Model(const wxlunasvg::SVGElement* root) { m_root = add(root, nullptr); }

    ModelNode* find(const std::string& id)
    {
        for (const auto& node : m_nodes)
            if (node->id == id)
                return node.get();
        return nullptr;
    }
    ModelNode* root() { return m_root; }

    // Modes 1 to 6 as the table gives them; the ids of the nodes placed (the copies when
    // copying).
    std::vector<std::string> arrange(std::vector<ModelNode*> list, int mode, ModelNode* target, bool copy)
    {
        std::vector<std::string> placed;
        if (mode == 1 || mode == 3 || mode == 6)
            std::reverse(list.begin(), list.end());
        for (ModelNode* element : list) {
            ModelNode* parent = element->parent;
            const std::size_t at = indexOf(element);
            ModelNode* next = at + 1 < parent->children.size() ? parent->children[at + 1] : nullptr;
            ModelNode* previous = at > 0 ? parent->children[at - 1] : nullptr;
            ModelNode* node = copy ? cloneOf(element) : element;
            if (!copy)
                parent->children.erase(parent->children.begin() + static_cast<long>(at));

            switch (mode) {
            case 1: insert(parent, parent->children.size(), node); break;
            case 2: insert(parent, next ? indexOf(next) + 1 : parent->children.size(), node); break;
            case 3: insert(parent, previous ? indexOf(previous) : 0, node); break;
            case 4: insert(parent, 0, node); break;
            case 5:
                if (target->parent)
                    insert(target->parent, indexOf(target) + 1, node);
                else
                    insert(target, target->children.size(), node);
                break;
            case 6: insert(target->parent, indexOf(target), node); break;
            }
            if (copy)
                giveFreshIds(node);
            placed.push_back(node->id);
        }
        return placed;
    }

    std::string shape() const { return shapeOf(m_root); }

private:
    ModelNode* add(const wxlunasvg::SVGElement* element, ModelNode* parent)
    {
        m_nodes.push_back(std::make_unique<ModelNode>());
        ModelNode* node = m_nodes.back().get();
        node->id = parent ? element->getAttribute("id") : "svg";
        node->parent = parent;
        for (const auto& child : element->children())
            if (child->isElement())
                node->children.push_back(add(static_cast<const wxlunasvg::SVGElement*>(child.get()), node));
        return node;
    }
    ModelNode* cloneOf(const ModelNode* node)
    {
        m_nodes.push_back(std::make_unique<ModelNode>());
        ModelNode* copy = m_nodes.back().get();
        copy->id = node->id;
        for (const ModelNode* child : node->children) {
            ModelNode* childCopy = cloneOf(child);
            childCopy->parent = copy;
            copy->children.push_back(childCopy);
        }
        return copy;
    }
    // A copy standing in the tree: it and its descendants, in document order, take the first
    // of id-2, id-3, ... that no node of the tree carries.
    void giveFreshIds(ModelNode* copy)
    {
        std::set<std::string> used;
        collectIds(m_root, used);
        renameFrom(copy, used);
    }
    static void collectIds(const ModelNode* node, std::set<std::string>& used)
    {
        used.insert(node->id);
        for (const ModelNode* child : node->children)
            collectIds(child, used);
    }
    static void renameFrom(ModelNode* node, std::set<std::string>& used)
    {
        if (used.count(node->id)) {
            int n = 2;
            while (used.count(node->id + "-" + std::to_string(n)))
                ++n;
            node->id += "-" + std::to_string(n);
        }
        used.insert(node->id);
        for (ModelNode* child : node->children)
            renameFrom(child, used);
    }
    static std::size_t indexOf(const ModelNode* node)
    {
        const auto& siblings = node->parent->children;
        return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), node) - siblings.begin());
    }
    static void insert(ModelNode* parent, std::size_t at, ModelNode* node)
    {
        node->parent = parent;
        parent->children.insert(parent->children.begin() + static_cast<long>(at), node);
    }
    static std::string shapeOf(const ModelNode* node)
    {
        std::string out = node->id;
        if (node->children.empty())
            return out;
        out += "(";
        for (std::size_t i = 0; i < node->children.size(); ++i)
            out += (i ? "," : "") + shapeOf(node->children[i]);
        return out + ")";
    }

    std::vector<std::unique_ptr<ModelNode>> m_nodes;
    ModelNode* m_root = nullptr;
};

bool isInside(const ModelNode* node, const ModelNode* ancestor)
{
    for (; node; node = node->parent)
        if (node == ancestor)
            return true;
    return false;
}

std::vector<std::string> selectedIds()
{
    std::vector<std::string> ids;
    for (const wxlunasvg::Element& element : *getSelectedElements())
        ids.push_back(element.getAttribute("id"));
    return ids;
}

// A random set of siblings of one parent, topmost first, a mode, a target and copy; the
// tree after execute equals the model's, copies under fresh ids the lookup finds; undo and
// redo are the harness's checks.
TEST(ArrangeCommand, MatchesTheReferenceModel)
{
    const std::vector<std::string> containers = {"", "g1", "g2"};  // "" is the root
    const std::vector<std::string> everyId = {"a", "b", "g1", "c", "d", "g2", "e", "f", "h", "i", "j"};
    int refused = 0, copied = 0;
    for (unsigned seed = 1; seed <= 120; ++seed) {
        std::mt19937 random(seed);
        RecordingHost host;
        ASSERT_TRUE(host.loadSanitised(fixture()));
        Model model(host.tree().rootElement());

        auto pick = [&random](std::size_t count) {
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
        };
        const std::string& container = containers[pick(containers.size())];
        ModelNode* parent = container.empty() ? model.root() : model.find(container);
        std::vector<ModelNode*> siblings = parent->children;
        std::vector<ModelNode*> chosen;
        for (ModelNode* sibling : siblings)
            if (random() % 2)
                chosen.push_back(sibling);
        if (chosen.empty())
            chosen.push_back(siblings[pick(siblings.size())]);
        std::reverse(chosen.begin(), chosen.end());  // the element list's row order
        const int mode = static_cast<int>(1 + pick(6));
        const bool copy = random() % 2;
        ModelNode* target = nullptr;
        if (mode == 5 || mode == 6) {
            const std::size_t at = pick(everyId.size() + (mode == 5 ? 1 : 0));
            target = at < everyId.size() ? model.find(everyId[at]) : model.root();
        }
        const bool selfDrop = target && !copy && std::any_of(chosen.begin(), chosen.end(), [target](ModelNode* n) {
                                  return isInside(target, n);
                              });
        std::string trace = "seed " + std::to_string(seed) + " mode " + std::to_string(mode) + (copy ? " copy" : "") +
                            " target " + (target ? target->id : "-") + " list";
        for (const ModelNode* node : chosen)
            trace += " " + node->id;
        SCOPED_TRACE(trace);
        refused += selfDrop;
        copied += copy;
        std::vector<std::string> placedIds;
        if (!selfDrop)
            placedIds = model.arrange(chosen, mode, target, copy);

        std::vector<std::string> listIds;
        for (const ModelNode* node : chosen)
            listIds.push_back(node->id);
        const std::string targetId = target ? target->id : std::string();
        const HarnessResult result = runCommandHarness(
            host, fixture(),
            [&](RecordingHost& h) -> std::unique_ptr<Command> {
                std::vector<wxlunasvg::Element> elements;
                for (const std::string& id : listIds)
                    elements.push_back(h.element(id));
                uint32_t ordinal = 0;
                if (targetId == "svg")
                    ordinal = h.tree().documentElement().getOrdinal();
                else if (!targetId.empty())
                    ordinal = h.element(targetId).getOrdinal();
                return std::make_unique<ArrangeCommand>(h.tree(), elements, mode, ordinal, copy);
            },
            noPreview());
        EXPECT_TRUE(harnessPassed(result));
        // The harness ends redone: the tree is the one after execute.
        EXPECT_EQ(treeShape(host.tree()), model.shape());
        EXPECT_EQ(treeConsistencyProblem(host.tree()), "");
        EXPECT_EQ(idLookupProblems(host.tree()), "");
        if (selfDrop) {
            EXPECT_EQ(result.text1, result.text0);
        }
        // The moved elements or the copies are selected, in handling order.
        std::vector<std::string> ids = selectedIds();
        std::sort(ids.begin(), ids.end());
        std::sort(placedIds.begin(), placedIds.end());
        if (!selfDrop) {
            EXPECT_EQ(ids, placedIds);
        }
    }
    // The seeds cover both kinds of run and the refused drop.
    EXPECT_GT(refused, 0);
    EXPECT_GT(copied, 0);
}

struct ArrangeCase {
    const char* name;
    std::vector<const char*> list;  // topmost first
    int mode;
    const char* target;  // "svg" for the root; null for none
    bool copy;
    const char* shape;  // after execute
};

void runCases(const std::vector<ArrangeCase>& cases)
{
    for (const ArrangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        const HarnessResult result = runCommandHarness(
            host, fixture(),
            [&](RecordingHost& h) -> std::unique_ptr<Command> {
                std::vector<wxlunasvg::Element> elements;
                for (const char* id : c.list)
                    elements.push_back(std::string(id) == "svg" ? h.tree().documentElement() : h.element(id));
                uint32_t ordinal = 0;
                if (c.target)
                    ordinal = std::string(c.target) == "svg" ? h.tree().documentElement().getOrdinal()
                                                             : h.element(c.target).getOrdinal();
                return std::make_unique<ArrangeCommand>(h.tree(), elements, c.mode, ordinal, c.copy);
            },
            noPreview());
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(treeShape(host.tree()), c.shape);
        EXPECT_EQ(treeConsistencyProblem(host.tree()), "");
        EXPECT_EQ(idLookupProblems(host.tree()), "");
    }
}

const char* const kStart = "svg(a,b,g1(c,d,g2(e,f),h),i,j)";

TEST(ArrangeCommand, EachModeOnOneAndOnSeveralSiblings)
{
    runCases({
        {"bring to top, non-adjacent", {"i", "b"}, 1, nullptr, false, "svg(a,g1(c,d,g2(e,f),h),j,b,i)"},
        {"bring up, adjacent pair passes its neighbour",
         {"b", "a"},
         2,
         nullptr,
         false,
         "svg(g1(c,d,g2(e,f),h),a,b,i,j)"},
        {"bring up the topmost: stays", {"j"}, 2, nullptr, false, kStart},
        {"send down the bottommost: stays first", {"a"}, 3, nullptr, false, kStart},
        {"send down, non-adjacent", {"j", "g1"}, 3, nullptr, false, "svg(a,g1(c,d,g2(e,f),h),b,j,i)"},
        {"send to bottom, non-adjacent", {"h", "d"}, 4, nullptr, false, "svg(a,b,g1(d,h,c,g2(e,f)),i,j)"},
        {"after a target in another group", {"j", "a"}, 5, "e", false, "svg(b,g1(c,d,g2(e,a,j,f),h),i)"},
        {"after the root: its last children", {"c"}, 5, "svg", false, "svg(a,b,g1(d,g2(e,f),h),i,j,c)"},
        {"before the last row's element", {"b", "a"}, 6, "j", false, "svg(g1(c,d,g2(e,f),h),i,a,b,j)"},
        {"copies after a target in another group", {"j", "i"}, 5, "f", true, "svg(a,b,g1(c,d,g2(e,f,i-2,j-2),h),i,j)"},
        {"copy of a group into itself", {"g2"}, 5, "e", true, "svg(a,b,g1(c,d,g2(e,g2-2(e-2,f-2),f),h),i,j)"},
    });
}

// A drop into the subtree of a dragged element would put it inside itself; before the root
// there is no place; the root, a missing target and a mode outside the table do nothing.
TEST(ArrangeCommand, RefusedRunsChangeNothing)
{
    runCases({
        {"group and a sibling onto a row inside the group", {"i", "g1"}, 5, "e", false, kStart},
        {"before a row inside the dragged group", {"g1"}, 6, "d", false, kStart},
        {"onto one of the dragged elements", {"j", "a"}, 5, "j", false, kStart},
        {"before the root", {"a"}, 6, "svg", false, kStart},
        {"the root in the list", {"svg"}, 1, nullptr, false, kStart},
        {"a target that does not exist", {"a"}, 5, nullptr, false, kStart},
        {"mode 7", {"a"}, 7, nullptr, false, kStart},
    });
}

// The moved element stood right after the defs element, which a later fill change destroys
// and makes anew; undo puts it back after the new one.
TEST(ArrangeCommand, UndoFindsThePlaceAfterRebuiltDefinitions)
{
    EXPECT_TRUE(undoesAcrossRebuiltDefinitions(kTwoSquares, [](RecordingHost& h) {
        return std::make_unique<ArrangeCommand>(h.tree(), std::vector<wxlunasvg::Element>{h.element("a")},
                                                ArrangeCommand::BringToTop, 0, false);
    }));
}

// Taking "right" out leaves "semi" with one child, into which the document's rebuilding of
// its lists then multiplies the group's opacity; undo must give both their own back, or
// "right" would come back without the group's opacity.
TEST(ArrangeCommand, AGroupLeftWithOneChildGetsItsOpacityBack)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(
        host, readFixture("commands/lone_child.svg"),
        [](RecordingHost& h) {
            return std::make_unique<ArrangeCommand>(h.tree(), std::vector<wxlunasvg::Element>{h.element("right")},
                                                    ArrangeCommand::AfterTarget, h.tree().rootElement()->ordinal(),
                                                    false);
        },
        noPreview());
    EXPECT_TRUE(harnessPassed(result));
}

}  // namespace
