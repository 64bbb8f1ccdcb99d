/*
 * Gathers the ids in use, makes free ones and keeps the root's id lookup matching the tree. Ids
 * are read from the elements' attributes by walking the tree, not from the lookup. The tree has to
 * be changed first and updateIdLookupFor called afterwards, because it registers whatever carriers
 * it finds at that moment.
 */
#include "ElementIds.h"

#include "ElementWalk.h"

#include <string>
#include <unordered_set>
#include <utility>

std::unordered_set<std::string> elementIdsUnder(wxlunasvg::SVGElement* root)
{
    std::unordered_set<std::string> used;
    walkElements(root, [&used](wxlunasvg::SVGElement* element) {
        const std::string& id = element->getAttribute("id");
        if (!id.empty())
            used.insert(id);
        return true;
    });
    return used;
}

std::string unusedId(const std::unordered_set<std::string>& used, const std::string& base)
{
    if (!used.count(base))
        return base;
    // At most used.size() + 1 candidates can be tried before one is free.
    for (std::size_t n = 2;; ++n) {
        // With "a" and "a-2" taken, "a" gives "a-3". A number already in the base is not counted
        // on: a taken "a-2" gives "a-2-2".
        std::string candidate = base + "-" + std::to_string(n);
        if (!used.count(candidate))
            return candidate;
    }
}

std::string unusedElementId(wxlunasvg::SVGElement* root, const std::string& base)
{
    return unusedId(elementIdsUnder(root), base);
}

std::vector<wxlunasvg::SVGElement*> elementsWithIds(wxlunasvg::SVGElement* subtree)
{
    std::vector<wxlunasvg::SVGElement*> withIds;
    walkElements(subtree, [&withIds](wxlunasvg::SVGElement* element) {
        if (!element->getAttribute("id").empty())
            withIds.push_back(element);
        return true;
    });
    return withIds;
}

void giveCopyFreshIds(wxlunasvg::SVGElement* copy)
{
    wxlunasvg::SVGRootElement* root = copy->rootElement();
    if (!root)
        return;
    // The ids are collected again for each element, so one just handed out counts as taken for the
    // next.
    for (wxlunasvg::SVGElement* element : elementsWithIds(copy))
        element->setAttribute("id", unusedElementId(root, element->getAttribute("id")));
}

void updateIdLookupFor(wxlunasvg::SVGRootElement* root, wxlunasvg::SVGElement* subtree)
{
    if (!root)
        return;
    std::unordered_set<std::string> ids;
    for (wxlunasvg::SVGElement* element : elementsWithIds(subtree))
        ids.insert(element->getAttribute("id"));
    updateIdLookupFor(root, std::move(ids));
}

void updateIdLookupFor(wxlunasvg::SVGRootElement* root, std::unordered_set<std::string> ids)
{
    // The walk skips elements without an id, so an empty string left here would never be used up
    // and the walk could not stop early.
    ids.erase(std::string());
    if (!root || ids.empty())
        return;
    // All old entries go before the walk adds any, so an id without a carrier ends up naming
    // nothing.
    for (const std::string& id : ids)
        root->removeElementById(id);
    // The first carrier in document order wins, as when the file is read; once every id has
    // found one, no more children are entered.
    walkElements(root, [&ids, root](wxlunasvg::SVGElement* element) {
        const std::string& id = element->getAttribute("id");
        if (!id.empty() && ids.erase(id) > 0)
            root->addElementById(id, element);
        return !ids.empty();
    });
}
