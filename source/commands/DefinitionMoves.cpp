/*
 * Rearranges gradient definitions by moving nodes and logs each move, so the change can be taken
 * back and made again with the same nodes. The first arrange lets record decide what stays; later
 * ones replay m_moves in order, and takeBack goes through it from the end. The neighbours stored
 * in a move fit only the tree state in which it was made, so the two must alternate, which
 * m_standing enforces. A node outside the tree is owned by its move's `held`.
 */
#include "DefinitionMoves.h"

#include "CommandsTreePlace.h"
#include "ElementIds.h"
#include "GradientDefinitions.h"

#include "document.h"
#include "svgelement.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;
using wxlunasvg::SVGNode;

namespace {

// Null for the last child, which insertAt reads as "append"; a node that is not among the children
// gives null too.
SVGNode* nextSibling(const SVGElement* parent, const SVGNode* node)
{
    const auto& children = parent->children();
    auto it = std::find_if(children.begin(), children.end(),
                           [node](const std::unique_ptr<SVGNode>& child) { return child.get() == node; });
    // The end is tested before the increment, because an end iterator must not be advanced.
    if (it == children.end() || ++it == children.end())
        return nullptr;
    return it->get();
}

void insertAt(SVGElement* parent, SVGNode* next, std::unique_ptr<SVGNode> node)
{
    if (next)
        parent->insertChildBefore(next, std::move(node));
    else
        parent->addChild(std::move(node));
}

SVGElement* firstDefsOfRoot(SVGElement* root)
{
    for (const auto& child : root->children())
        if (child->isElement() && static_cast<SVGElement*>(child.get())->id() == ElementID::Defs)
            return static_cast<SVGElement*>(child.get());
    return nullptr;
}

// Marks as kept every old definition that a kept one takes stops or coordinates from through
// its href, as it stands in the node (the texts are written with those resolved).
void keepHrefTargets(const std::vector<SVGElement*>& nodes, std::vector<bool>& kept)
{
    // Repeats until a pass adds nothing, since a target can stand before the node that refers to
    // it. With a, b, c where only c is kept, c refers to b and b to a: the first pass keeps b, the
    // second a, the third ends the loop. Entries only turn from false to true, so circular
    // references end as well.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (!kept[i])
                continue;
            const std::string& href = nodes[i]->getAttribute("href");
            // A lone "#" names nothing, and a text without "#" in front is not an id reference.
            if (href.size() < 2 || href[0] != '#')
                continue;
            for (std::size_t j = 0; j < nodes.size(); ++j)
                if (!kept[j] && nodes[j]->getAttribute("id") == std::string_view(href).substr(1)) {
                    kept[j] = true;
                    grew = true;
                }
        }
    }
}

bool holdsAnElement(const SVGElement* element)
{
    const auto& children = element->children();
    return std::any_of(children.begin(), children.end(),
                       [](const std::unique_ptr<SVGNode>& child) { return child->isElement(); });
}

}  // namespace

// Both lists must come from the same state of the document, because record matches nodes and texts
// by index.
DefinitionsBefore definitionsNow(wxlunasvg::Document& document)
{
    DefinitionsBefore before;
    before.nodes = gradientDefinitions(document);
    before.texts = extractGradientStrings(document);
    return before;
}

DefinitionMoves::~DefinitionMoves()
{
    // The most recent first, the reverse of how they were made.
    while (!m_moves.empty())
        m_moves.pop_back();
}

void DefinitionMoves::move(SVGNode* node, SVGElement* toParent, SVGNode* toNext, std::unique_ptr<SVGNode> held)
{
    Move made;
    made.node = node;
    std::unique_ptr<SVGNode> owned = std::move(held);
    // A node handed over in `held` has no earlier place, so no parent is noted and takeBack
    // returns it to `held`.
    if (!owned) {
        made.fromParent = node->parentElement();
        // Looked up before the removal, after which the node has no sibling here.
        made.fromNext = nextSibling(made.fromParent, node);
        owned = made.fromParent->removeChild(node);
    }
    made.toParent = toParent;
    made.toNext = toNext;
    if (toParent)
        insertAt(toParent, toNext, std::move(owned));
    else
        made.held = std::move(owned);
    m_moves.push_back(std::move(made));
}

void DefinitionMoves::record(wxlunasvg::Document& document, const DefinitionsBefore& before,
                             const std::vector<wxString>& added, Keep keep)
{
    SVGElement* root = document.rootElement();
    if (!root || (before.nodes.empty() && added.empty()))
        return;
    // Old texts come first, so kept[i] belongs to before.nodes[i] and added[i] to
    // kept[before.texts.size() + i]: with 3 old and 2 added, added[1] is at kept[4].
    std::vector<wxString> texts = before.texts;
    texts.insert(texts.end(), added.begin(), added.end());
    std::vector<bool> kept =
        keep == Keep::all ? std::vector<bool>(texts.size(), true) : referencedGradients(document, texts);
    const std::size_t oldCount = std::min(before.nodes.size(), before.texts.size());
    // References are followed only when the lists pair up one to one, since keepHrefTargets uses
    // the same index for both.
    if (before.nodes.size() == before.texts.size())
        keepHrefTargets(before.nodes, kept);

    // The old definitions that go leave first; a node that no parent holds any more is no
    // longer the command's to move.
    std::vector<SVGElement*> staying;
    for (std::size_t i = 0; i < oldCount; ++i) {
        SVGElement* node = before.nodes[i];
        if (!standsInTree(node))
            continue;
        if (kept[i])
            staying.push_back(node);
        else
            move(node, nullptr, nullptr);
    }
    std::vector<std::unique_ptr<SVGNode>> made;
    for (std::size_t i = 0; i < added.size(); ++i)
        if (kept[before.texts.size() + i])
            if (std::unique_ptr<SVGNode> node = gradientFromText(document, added[i]))
                made.push_back(std::move(node));

    // Searched after the unused definitions have left, so the test for an emptied defs sees what
    // remains.
    SVGElement* defs = firstDefsOfRoot(root);
    if (staying.empty() && made.empty()) {
        // Nothing to define: a defs element left empty by it goes too.
        if (defs && !holdsAnElement(defs))
            move(defs, nullptr, nullptr);
        return;
    }
    if (!defs) {
        std::unique_ptr<SVGElement> created = SVGElement::create(&document, ElementID::Defs);
        if (!created)
            return;
        defs = created.get();
        // The new defs goes in before its contents are moved, so takeBack removes it only after
        // they have left it again.
        move(defs, root, root->firstChild(), std::move(created));
    }
    // Each goes to the end of defs, which keeps the order of those already there: a, b becomes b,
    // a after the first move and a, b after the second.
    for (SVGElement* node : staying)
        move(node, defs, nullptr);
    for (std::unique_ptr<SVGNode>& node : made) {
        // Read beforehand, because the order in which call arguments are evaluated is not fixed
        // and the move could empty `node` first.
        SVGNode* raw = node.get();
        move(raw, defs, nullptr, std::move(node));
    }
}

void DefinitionMoves::arrange(wxlunasvg::Document& document, const DefinitionsBefore& before,
                              const std::vector<wxString>& added, Keep keep)
{
    if (m_standing)
        return;
    m_standing = true;
    if (!m_recorded) {
        // Set even if record finds nothing to do, so a later arrange replays an empty log and does
        // not decide anew.
        m_recorded = true;
        record(document, before, added, keep);
    } else {
        for (Move& each : m_moves) {
            std::unique_ptr<SVGNode> owned =
                each.fromParent ? each.fromParent->removeChild(each.node) : std::move(each.held);
            if (!owned)
                continue;
            if (each.toParent)
                insertAt(each.toParent, each.toNext, std::move(owned));
            else
                each.held = std::move(owned);
        }
    }
    updateIds(document);
}

void DefinitionMoves::takeBack(wxlunasvg::Document& document)
{
    if (!m_standing)
        return;
    m_standing = false;
    // Backwards, because each stored neighbour is right only once the later moves are undone. In
    // the a, b case of record, b goes back before a and then a before b, giving a, b; forwards it
    // would end as b, a.
    for (auto each = m_moves.rbegin(); each != m_moves.rend(); ++each) {
        std::unique_ptr<SVGNode> owned =
            each->toParent ? each->toParent->removeChild(each->node) : std::move(each->held);
        if (!owned)
            continue;
        if (each->fromParent)
            insertAt(each->fromParent, each->fromNext, std::move(owned));
        else
            each->held = std::move(owned);
    }
    updateIds(document);
}

void DefinitionMoves::updateIds(wxlunasvg::Document& document)
{
    if (m_moves.empty() || !document.rootElement())
        return;
    std::unordered_set<std::string> ids;
    // Covers the nodes held outside the tree too, since the ids they carried may now name another
    // element or none.
    for (const Move& each : m_moves)
        if (each.node->isElement()) {
            const std::unordered_set<std::string> carried = elementIdsUnder(static_cast<SVGElement*>(each.node));
            ids.insert(carried.begin(), carried.end());
        }
    if (!ids.empty())
        updateIdLookupFor(document.rootElement(), std::move(ids));
}
