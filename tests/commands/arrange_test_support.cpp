/*
 * Renders an element tree as text and walks it for broken links, only reading the document;
 * without a root element both functions return an empty string.
 */
#include "arrange_test_support.h"

#include "svgelement.h"

#include <set>
#include <vector>

using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;

namespace {

void appendShape(const SVGElement* element, std::string& out)
{
    out += element->parentElement() ? element->getAttribute("id") : std::string("svg");
    std::string inner;
    for (const auto& child : element->children()) {
        if (!child->isElement())
            continue;
        const auto* childElement = static_cast<const SVGElement*>(child.get());
        // Skipped before the comma is added, so a defs element leaves no stray separator and its
        // whole subtree stays out.
        if (childElement->id() == ElementID::Defs)
            continue;
        if (!inner.empty())
            inner += ",";
        // The child appends itself to the shared list: after c, the child d turns "c" into "c,d",
        // wrapped below as "(c,d)".
        appendShape(childElement, inner);
    }
    if (!inner.empty())
        out += "(" + inner + ")";
}

}  // namespace

std::string treeShape(const wxlunasvg::Document& document)
{
    std::string out;
    if (const SVGElement* root = document.rootElement())
        appendShape(root, out);
    return out;
}

std::string treeConsistencyProblem(const wxlunasvg::Document& document)
{
    std::set<const SVGElement*> seen;
    std::vector<const SVGElement*> pending;
    if (document.rootElement())
        pending.push_back(document.rootElement());
    while (!pending.empty()) {
        const SVGElement* element = pending.back();
        pending.pop_back();
        // Stopping at the first repeat also ends the walk when the links form a cycle.
        if (!seen.insert(element).second)
            return "an element is reached twice: " + element->getAttribute("id");
        for (const auto& child : element->children()) {
            // Tested before the element check, so text nodes must name their parent too.
            if (child->parentElement() != element)
                return "a child of " + element->getAttribute("id") + " names another parent";
            if (child->isElement())
                pending.push_back(static_cast<const SVGElement*>(child.get()));
        }
    }
    return std::string();
}
