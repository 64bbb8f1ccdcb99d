// Inlining of `use` elements: the object model would clone their targets at load time, but
// the editor writes no `use`, so a kept one would vanish on save and lose the transforms
// pushed down to it. Copying the target in place lets the rest of the pipeline bake it like
// any other content. Copies are counted, so nested uses cannot grow the tree without bound.
#include "SvgSanitizer.h"

#include "SvgSanitizerTransforms.h"
#include "Utils.h"

#include <wx/xml/xml.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Bounds the chain of targets being expanded at once, and so the recursion between expand and
// inlineOne. A use met when 32 targets are already open is removed instead of copied.
constexpr int kMaxUseNesting = 32;

// The node's name is lowered before the comparison, so lowerName must itself be in lower case to
// match. Null and nodes other than elements give false.
bool isElement(const wxXmlNode* node, const char* lowerName)
{
    return node && node->GetType() == wxXML_ELEMENT_NODE && node->GetName().Lower() == lowerName;
}

// The plain href wins whenever it is present, even if empty; xlink:href is read only without it.
// Only references within the document count: " #a " gives "a", while "file.svg#a" gives the empty
// string, which m_ids never holds because empty ids are not registered.
wxString referenceOf(const wxXmlNode* use)
{
    wxString href;
    if (!use->GetAttribute("href", &href))
        use->GetAttribute("xlink:href", &href);
    href.Trim(true).Trim(false);
    return href.StartsWith("#") ? href.Mid(1) : wxString();
}

// Counting stops as soon as the limit is passed, so the result is at most limit + 1. That is
// enough to tell that a target is too large without walking the rest of it.
std::size_t subtreeSize(const wxXmlNode* node, std::size_t limit)
{
    std::size_t count = 0;
    std::vector<const wxXmlNode*> pending{node};
    while (!pending.empty() && count <= limit) {
        const wxXmlNode* n = pending.back();
        pending.pop_back();
        ++count;
        for (const wxXmlNode* c = n->GetChildren(); c; c = c->GetNext())
            pending.push_back(c);
    }
    return count;
}

// A node without children has depth 1, a group holding one path depth 2. The stack is explicit, so
// a deep tree does not use up the call stack.
int subtreeDepth(const wxXmlNode* node)
{
    int deepest = 0;
    std::vector<std::pair<const wxXmlNode*, int>> pending{{node, 1}};
    while (!pending.empty()) {
        auto [n, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        for (const wxXmlNode* c = n->GetChildren(); c; c = c->GetNext())
            pending.emplace_back(c, depth + 1);
    }
    return deepest;
}

// Counts the node itself and each ancestor up to the one without a parent.
int depthOf(const wxXmlNode* node)
{
    int depth = 0;
    for (; node; node = node->GetParent())
        ++depth;
    return depth;
}

// A copy without ids (they would clash with the original's), children linked directly so
// that wide targets copy in linear time.
wxXmlNode* copyWithoutIds(const wxXmlNode* source)
{
    auto* copy = new wxXmlNode(source->GetType(), source->GetName(), source->GetContent());
    wxXmlAttribute* lastAttr = nullptr;
    for (const wxXmlAttribute* a = source->GetAttributes(); a; a = a->GetNext()) {
        if (a->GetName() == "id")
            continue;
        auto* attr = new wxXmlAttribute(a->GetName(), a->GetValue());
        lastAttr ? lastAttr->SetNext(attr) : copy->SetAttributes(attr);
        lastAttr = attr;
    }
    wxXmlNode* lastChild = nullptr;
    for (const wxXmlNode* c = source->GetChildren(); c; c = c->GetNext()) {
        wxXmlNode* child = copyWithoutIds(c);
        // Linking the child directly leaves its parent unset, and both depthOf and the cycle check
        // in inlineOne climb by parents.
        child->SetParent(copy);
        lastChild ? lastChild->SetNext(child) : copy->SetChildren(child);
        lastChild = child;
    }
    return copy;
}

// Puts `replacement` where `old` stands in its parent's child list and destroys `old`.
void replaceNode(wxXmlNode* old, wxXmlNode* replacement)
{
    wxXmlNode* parent = old->GetParent();
    replacement->SetParent(parent);
    replacement->SetNext(old->GetNext());
    if (parent->GetChildren() == old) {
        parent->SetChildren(replacement);
    } else {
        wxXmlNode* prev = parent->GetChildren();
        while (prev->GetNext() != old)
            prev = prev->GetNext();
        prev->SetNext(replacement);
    }
    old->SetNext(nullptr);
    old->SetParent(nullptr);
    delete old;
}

// Like replaceNode, this needs a node that has a parent and stands in that parent's child list;
// the pointer is dead afterwards.
void unlinkAndDelete(wxXmlNode* node)
{
    wxXmlNode* parent = node->GetParent();
    if (parent->GetChildren() == node) {
        parent->SetChildren(node->GetNext());
    } else {
        wxXmlNode* prev = parent->GetChildren();
        while (prev->GetNext() != node)
            prev = prev->GetNext();
        prev->SetNext(node->GetNext());
    }
    node->SetNext(nullptr);
    node->SetParent(nullptr);
    delete node;
}

// The constructor records the elements by id, then expand walks the tree and hands each use to
// inlineOne, which puts a group with a copy in its place and calls expand on that group. The chain
// passed along holds the targets whose copies are being expanded at that moment. Since uses are
// destroyed on the way, m_ids has to be updated before each deletion.
class UseInliner {
public:
    explicit UseInliner(wxXmlNode* root)
    {
        std::vector<wxXmlNode*> pending{root};
        while (!pending.empty()) {
            wxXmlNode* n = pending.back();
            pending.pop_back();
            wxString id;
            if (n->GetType() == wxXML_ELEMENT_NODE && n->GetAttribute("id", &id) && !id.empty())
                m_ids.emplace(key(id), n);  // the first element with an id wins
            for (wxXmlNode* c = n->GetChildren(); c; c = c->GetNext())
                pending.push_back(c);
        }
    }

    // False means that a copy would pass a size or depth limit, and it ends the whole walk at
    // once.
    bool expand(wxXmlNode* node, std::vector<const wxXmlNode*>& chain)
    {
        wxXmlNode* child = node->GetChildren();
        while (child) {
            // Taken first because inlineOne may destroy the child. The new group is expanded
            // inside inlineOne, so going on from the old sibling misses nothing.
            wxXmlNode* next = child->GetNext();
            if (isElement(child, "use")) {
                if (!inlineOne(child, chain))
                    return false;
            } else if (child->GetType() == wxXML_ELEMENT_NODE && !expand(child, chain)) {
                return false;
            }
            child = next;
        }
        return true;
    }

private:
    static std::string key(const wxString& id) { return std::string(id.utf8_str()); }

    // Drops the entries of a subtree that is about to be destroyed.
    void forget(const wxXmlNode* node)
    {
        std::vector<const wxXmlNode*> pending{node};
        while (!pending.empty()) {
            const wxXmlNode* n = pending.back();
            pending.pop_back();
            wxString id;
            if (n->GetAttribute("id", &id)) {
                auto it = m_ids.find(key(id));
                // With duplicate ids the entry may belong to another element, which stays alive
                // and must remain findable.
                if (it != m_ids.end() && it->second == n)
                    m_ids.erase(it);
            }
            for (const wxXmlNode* c = n->GetChildren(); c; c = c->GetNext())
                pending.push_back(c);
        }
    }

    bool inlineOne(wxXmlNode* use, std::vector<const wxXmlNode*>& chain)
    {
        auto it = m_ids.find(key(referenceOf(use)));
        if (it == m_ids.end())
            return true;  // nothing to copy; the element stays as it is
        const wxXmlNode* target = it->second;
        // Two checks are needed. The ancestor walk finds a use inside its own target, or one
        // naming itself. Within a copy the ancestors are copies and never equal the original, so
        // there the chain decides: if a uses b and b uses a, the chain is a, b when a comes up
        // again.
        bool cyclic = std::find(chain.begin(), chain.end(), target) != chain.end();
        for (const wxXmlNode* a = use; a && !cyclic; a = a->GetParent())
            cyclic = a == target;
        if (cyclic || int(chain.size()) >= kMaxUseNesting) {
            forget(use);
            unlinkAndDelete(use);
            return true;
        }
        // Both limits are tested before anything is allocated, and copyWithoutIds, which recurses
        // per level, then runs only on targets of bounded depth.
        const std::size_t size = subtreeSize(target, kSanitizerMaxCopiedNodes);
        if (m_copied + size > kSanitizerMaxCopiedNodes)
            return false;
        // A use at depth 3 with a target two levels deep is measured as 3 + 1 + 2 = 6.
        if (depthOf(use) + 1 + subtreeDepth(target) > kSanitizerMaxDepth)
            return false;
        m_copied += size;

        auto* group = new wxXmlNode(wxXML_ELEMENT_NODE, "g");
        // These are either turned into the group's transform or dropped. Everything else, such as
        // fill or the id, moves to the group, so the copy can still inherit the presentation of
        // the use.
        static const char* const kPlacement[] = {"x", "y", "width", "height", "href", "xlink:href", "transform"};
        wxXmlAttribute* lastAttr = nullptr;
        for (const wxXmlAttribute* a = use->GetAttributes(); a; a = a->GetNext()) {
            bool placement = false;
            for (const char* name : kPlacement)
                placement = placement || a->GetName() == name;
            if (placement)
                continue;
            auto* attr = new wxXmlAttribute(a->GetName(), a->GetValue());
            lastAttr ? lastAttr->SetNext(attr) : group->SetAttributes(attr);
            lastAttr = attr;
        }
        double x = 0.0, y = 0.0;
        readLeadingNumber(std::string(use->GetAttribute("x").utf8_str()), x);
        readLeadingNumber(std::string(use->GetAttribute("y").utf8_str()), y);
        wxString transform = use->GetAttribute("transform").Strip(wxString::both);
        // The offset goes after the use's own transform and so acts first on the content: with
        // scale(2) and x = 10, a point at 0 moves to 10 and ends at 20.
        if (x != 0.0 || y != 0.0) {
            if (!transform.empty())
                transform += " ";
            transform +=
                wxString::FromUTF8(("translate(" + doubleToString(x, 6) + "," + doubleToString(y, 6) + ")").c_str());
        }
        if (!transform.empty())
            SetXmlNodeAttribute(group, "transform", transform);

        wxXmlNode* copy = copyWithoutIds(target);
        const wxString kind = copy->GetName().Lower();
        if (kind == "symbol" || kind == "svg") {
            // A symbol or nested svg draws its content as a group would.
            copy->SetName("g");
            for (const char* name : {"viewBox", "x", "y", "width", "height", "preserveAspectRatio"})
                copy->DeleteAttribute(name);
        }
        copy->SetParent(group);
        group->SetChildren(copy);
        // Must precede replaceNode, which destroys the use; otherwise m_ids would keep pointers to
        // freed nodes.
        forget(use);
        // The group has inherited the id of the use, so later references to that id find the
        // expanded group.
        wxString ownId;
        if (group->GetAttribute("id", &ownId) && !ownId.empty())
            m_ids.emplace(key(ownId), group);
        // The group has to be in the tree before expand runs, because the cycle and depth checks
        // for nested uses climb through its real ancestors.
        replaceNode(use, group);

        chain.push_back(target);
        const bool ok = expand(group, chain);
        chain.pop_back();
        return ok;
    }

    // Keys are ids in UTF-8; the nodes belong to the tree, not to the map.
    std::unordered_map<std::string, const wxXmlNode*> m_ids;
    // Nodes copied over the whole run, not per use; the wrapping groups are not counted.
    std::size_t m_copied = 0;
};

}  // namespace

// Only descendants of the root are replaced, so each use handled has a parent. On false the tree
// may already be partly expanded. A null root counts as success.
bool InlineUseElements(wxXmlNode* root)
{
    if (!root)
        return true;
    UseInliner inliner(root);
    std::vector<const wxXmlNode*> chain;
    return inliner.expand(root, chain);
}
