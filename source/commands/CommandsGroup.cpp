#include "CommandsGroup.h"

#include "CommandsTreePlace.h"
#include "ElementIds.h"
#include "Selection.h"
#include "SvgDocument.h"
#include "VectorHelpers.h"

#include "svgclippingelement.h"
#include "svgelement.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include <set>
#include <utility>

using wxlunasvg::Element;
using wxlunasvg::ElementID;
using wxlunasvg::PropertyID;
using wxlunasvg::SVGElement;
using wxlunasvg::SVGNode;

// ---- GroupCommand ----

GroupCommand::GroupCommand(wxlunasvg::Document& document, std::vector<Element> members)
    : TreeCommand(document, std::move(members))
{}

GroupCommand::~GroupCommand() = default;

bool GroupCommand::membersFit() const
{
    if (m_elements.empty())
        return false;
    const SVGElement* parent = m_elements.front().element() ? m_elements.front().element()->parentElement() : nullptr;
    std::set<const SVGElement*> seen;
    for (const Element& member : m_elements) {
        const SVGElement* node = member.element();
        if (!standsInTree(node) || node->parentElement() != parent || !seen.insert(node).second)
            return false;
    }
    return true;
}

Result<Effect> GroupCommand::execute()
{
    if (m_executed)
        return Effect::changed;
    if (!membersFit())
        return Effect::unchanged;
    if (!m_ownedGroup && !m_group) {
        m_ownedGroup = SVGElement::create(&m_document, ElementID::G);
        m_group = static_cast<SVGElement*>(m_ownedGroup.get());
    }
    if (!m_ownedGroup)
        return Effect::unchanged;
    SVGElement* first = m_elements.front().element();
    m_opacities.recordParentOf(first);
    first->parentElement()->insertChildAfter(first, std::move(m_ownedGroup));
    m_ordinalsToSelect.clear();
    m_places.clear();
    for (auto member = m_elements.rbegin(); member != m_elements.rend(); ++member) {
        SVGElement* node = member->element();
        const TreePlace place = placeOf(node);
        std::unique_ptr<SVGNode> taken = takeOut(node);
        if (!taken)
            break;
        m_places.push_back(place);
        m_ordinalsToSelect.push_back(node->ordinal());
        m_group->addChild(std::move(taken));
    }
    m_executed = true;
    return Effect::changed;
}

void GroupCommand::undo()
{
    if (!m_executed)
        return;
    m_ordinalsToSelect.clear();
    // First to last, the reverse of execute; m_places was filled last to first.
    const std::size_t handled = m_places.size();
    for (std::size_t k = handled; k-- > 0;) {
        SVGElement* node = m_elements[m_elements.size() - 1 - k].element();
        std::unique_ptr<SVGNode> taken = node->parentElement() == m_group ? takeOut(node) : nullptr;
        if (!taken)
            break;
        m_ordinalsToSelect.push_back(node->ordinal());
        putAt(m_places[k], taken);
    }
    m_places.clear();
    if (standsInTree(m_group))
        m_ownedGroup = takeOut(m_group);
    // The parent may have been left with the group alone, whose opacity then went into it:
    // the group goes back to none for redo, the parent and the members to their own.
    if (m_ownedGroup && !m_group->getAttribute(wxlunasvg::PropertyID::Opacity).empty())
        m_group->setAttribute("opacity", std::string());
    m_opacities.restore();
    m_executed = false;
    clearSelectedElements();
}

// ---- UngroupCommand ----

namespace {

// Whether the group's clip-path (or mask) drawn on each child alone looks as it does on the
// whole group. A reference to nothing clips nothing wherever it stands. A clip path in user
// space clips each child as it clips the group, unless the child moves its user space or has
// a clip of its own; one sized by the bounding box would follow each child's box instead. A
// mask multiplies the group's picture as one, which differs where children overlap, and its
// region follows the bounding box too.
bool carriesToChildren(const SVGElement* group, PropertyID id, const std::vector<SVGElement*>& children)
{
    if (!group->findAttribute(id))
        return true;
    for (const SVGElement* child : children)
        if (child->hasAttribute(id))
            return false;
    if (id == PropertyID::Mask)
        return group->masker() == nullptr;
    const wxlunasvg::SVGClipPathElement* clipper = group->clipper();
    if (!clipper)
        return true;
    if (clipper->clipPathUnits().value() != wxlunasvg::Units::UserSpaceOnUse)
        return false;
    for (const SVGElement* child : children)
        if (child->hasAttribute(PropertyID::Transform))
            return false;
    return true;
}

void carryInto(SVGElement* child, const wxlunasvg::Attribute& attribute)
{
    child->setAttribute(attribute.specificity(), attribute.id(), attribute.value());
}

}  // namespace

UngroupCommand::UngroupCommand(wxlunasvg::Document& document, std::vector<Element> elements)
    : TreeCommand(document, std::move(elements))
{}

UngroupCommand::~UngroupCommand() = default;

Result<Effect> UngroupCommand::execute()
{
    if (!m_dissolved.empty())
        return Effect::changed;
    for (const Element& element : m_elements)
        if (!standsInTree(element.element()))
            return Effect::unchanged;
    m_ordinalsToSelect.clear();
    bool refused = false;
    for (const Element& element : m_elements) {
        SVGElement* group = element.element();
        // A group listed twice, or already dissolved with an outer group listed before it
        // (then it stands in the outer group's parent and is dissolved there).
        if (group->id() != ElementID::G || !standsInTree(group))
            continue;
        Dissolved dissolved;
        dissolved.group = group;
        dissolved.place = placeOf(group);
        for (const auto& child : group->children())
            if (child->isElement())
                dissolved.children.push_back(static_cast<SVGElement*>(child.get()));
        if (!carriesToChildren(group, PropertyID::Clip_Path, dissolved.children) ||
            !carriesToChildren(group, PropertyID::Mask, dissolved.children)) {
            refused = true;
            continue;
        }
        const wxlunasvg::Attribute* opacity = group->findAttribute(PropertyID::Opacity);
        const wxlunasvg::Attribute* clip = group->findAttribute(PropertyID::Clip_Path);
        const wxlunasvg::Attribute* mask = group->findAttribute(PropertyID::Mask);
        dissolved.clipCarried = clip != nullptr;
        dissolved.maskCarried = mask != nullptr;
        for (SVGElement* child : dissolved.children) {
            dissolved.opacities.push_back(child->getAttribute(PropertyID::Opacity));
            if (opacity)
                multiplyOpacityInto(child, opacity->value(), opacity->specificity());
            if (clip)
                carryInto(child, *clip);
            if (mask)
                carryInto(child, *mask);
        }
        for (auto child = dissolved.children.rbegin(); child != dissolved.children.rend(); ++child) {
            std::unique_ptr<SVGNode> taken = takeOut(*child);
            m_ordinalsToSelect.push_back((*child)->ordinal());
            putAt(dissolved.place, taken);
        }
        dissolved.owned = takeOut(group);
        // Its id names nothing now (or the next element that carries it), as after reopening.
        updateIdLookupFor(group->rootElement(), group);
        m_dissolved.push_back(std::move(dissolved));
    }
    if (refused && !m_refusalShown) {
        m_refusalShown = true;
        return fail(_("Some groups were left as they are: their clipping or mask would not look the same on their "
                      "elements."),
                    _("Ungroup"), Severity::warning);
    }
    return m_dissolved.empty() ? Effect::unchanged : Effect::changed;
}

void UngroupCommand::undo()
{
    if (m_dissolved.empty())
        return;
    m_ordinalsToSelect.clear();
    for (auto dissolved = m_dissolved.rbegin(); dissolved != m_dissolved.rend(); ++dissolved) {
        putAt(dissolved->place, dissolved->owned);
        m_ordinalsToSelect.push_back(dissolved->group->ordinal());
        for (std::size_t k = 0; k < dissolved->children.size(); ++k) {
            SVGElement* child = dissolved->children[k];
            std::unique_ptr<SVGNode> taken = takeOut(child);
            if (!taken)
                continue;
            m_ordinalsToSelect.push_back(child->ordinal());
            child->setAttribute("opacity", dissolved->opacities[k]);
            if (dissolved->clipCarried)
                child->removeAttribute(PropertyID::Clip_Path);
            if (dissolved->maskCarried)
                child->removeAttribute(PropertyID::Mask);
            dissolved->group->addChild(std::move(taken));
        }
    }
    m_dissolved.clear();
    clearSelectedElements();
}
