/*
 * Walks the document's tree from its root, then compares what points into that tree with what the
 * walk reached. The walk fills two sets, one of element addresses and one of ordinals, and the
 * later checks look things up in them, so it has to run first. Problems are gathered as lines of
 * text instead of ending the run, so one call can report several.
 */
#include "tree_integrity.h"

#include "PathEditor.h"
#include "Selection.h"

#include "svgelement.h"

#include <set>
#include <vector>

using wxlunasvg::SVGElement;
using wxlunasvg::SVGNode;

namespace {

// Labels an element in a problem line: "#r" for the id r, or "element@12" when the id is empty and
// the ordinal is 12.
std::string nameOf(const SVGElement* element)
{
    const std::string& id = element->getAttribute("id");
    return id.empty() ? "element@" + std::to_string(element->ordinal()) : "#" + id;
}

class Checker {
public:
    explicit Checker(RecordingHost& host) : m_host(host) {}

    std::string run()
    {
        // Without a loaded document there is nothing to compare, and the empty result reads as
        // consistent.
        if (!m_host.document().isLoaded())
            return std::string();
        walk();
        checkSelection();
        checkRows();
        checkIdMap();
        return m_problems;
    }

private:
    void problem(const std::string& text) { m_problems += text + "\n"; }

    void walk()
    {
        const SVGElement* root = m_host.tree().rootElement();
        if (!root)
            return;
        // The root is not entered here, so a cycle back to it is noticed at the latest when its
        // children come up a second time.
        std::set<const SVGNode*> seen;
        std::vector<const SVGElement*> pending{root};
        while (!pending.empty()) {
            const SVGElement* element = pending.back();
            pending.pop_back();
            m_inTree.insert(element);
            m_ordinals.insert(element->ordinal());
            for (const auto& child : element->children()) {
                // A node met again is reported but not queued, which is what lets the walk end on
                // a cyclic tree.
                if (!seen.insert(child.get()).second) {
                    problem("a node below " + nameOf(element) + " is reached twice");
                    continue;
                }
                if (child->parentElement() != element)
                    problem("a child of " + nameOf(element) + " names another parent");
                if (child->isElement())
                    pending.push_back(static_cast<const SVGElement*>(child.get()));
            }
        }
    }

    void checkSelection()
    {
        for (const wxlunasvg::Element& element : *getSelectedElements())
            if (!m_inTree.count(element.element()))
                problem("a selected element is not in the tree");
        // Path models are matched by ordinal, not by address as elements are.
        for (const EditableSVGPath& path : *getSelectedPaths())
            if (!m_ordinals.count(static_cast<uint32_t>(path.ordinal)))
                problem("a selected path model names ordinal " + std::to_string(path.ordinal) +
                        ", which no element of the tree carries");
    }

    void checkRows()
    {
        for (std::size_t row = 0; row < m_host.rows().size(); ++row)
            if (!m_inTree.count(m_host.rows()[row].element.element()))
                problem("row " + std::to_string(row) + " names an element that is not in the tree");
    }

    void checkIdMap()
    {
        const wxlunasvg::SVGRootElement* root = m_host.tree().rootElement();
        if (!root)
            return;
        // The null test comes first because the calls after it read the element.
        for (const auto& [id, element] : root->idEntries()) {
            // Reading the element is what the sanitizer watches: a freed one fails here.
            if (!element || element->document() != &m_host.tree())
                problem("the id map entry " + id + " names an element of no or another document");
            else if (!m_inTree.count(element) && !isHeldDetached(element))
                problem("the id map entry " + id + " names an element neither in the tree nor detached");
        }
    }

    // A detached element (held by a command) no longer stands in its parent's child list,
    // or stands below such an element.
    bool isHeldDetached(const SVGElement* element) const
    {
        // Climbs until a link is broken. If a group was cut from the tree with r inside it, r
        // still stands in the group's list, but the group is missing from its parent's list, so r
        // counts as detached too.
        for (const SVGElement* at = element; at; at = at->parentElement()) {
            // Reaching the tree over unbroken links means that nothing holds the element detached.
            if (m_inTree.count(at))
                return false;
            const SVGElement* parent = at->parentElement();
            if (!parent)
                return true;
            bool standsInParent = false;
            for (const auto& child : parent->children())
                standsInParent = standsInParent || child.get() == at;
            if (!standsInParent)
                return true;
        }
        return true;
    }

    RecordingHost& m_host;
    std::set<const SVGElement*> m_inTree;
    std::set<uint32_t> m_ordinals;
    std::string m_problems;
};

}  // namespace

std::string treeIntegrityProblems(RecordingHost& host)
{
    return Checker(host).run();
}
