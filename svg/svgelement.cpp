/*
 * Translates names to ids and builds, edits, clones and lays out the element tree. An attribute
 * travels from its name through sorted tables to an id, is kept as text in the element's list, and
 * is parsed into the property registered under that id, so text and property have to change
 * together. A parent owns its children, while the root's id map holds plain pointers that a back
 * pointer and a counter in each element keep valid. References to markers, clips, masks and paints
 * go through that map, so an id must be registered before it can be found. Layout runs from parent
 * to child, each level deriving its state from the one above.
 */
#include "svgelement.h"
#include "document.h"
#include "svgclippingelement.h"
#include "svggeometryelement.h"
#include "svglayoutstate.h"
#include "svgpaintelement.h"
#include "svgtextelement.h"
#include "svguseelement.h"

#include <algorithm>
#include <iterator>

namespace wxlunasvg {

// The ordinal the next constructed node receives. Nodes of all documents draw from this one
// counter, and clones take new numbers too because they are constructed like any other node.
uint32_t g_ordinal = 1;

// Affects only nodes constructed afterwards. Going back to a number already handed out makes
// ordinals repeat, and an OrdinalFilter holding such a number then matches several nodes.
void setLunaSvgGlobalOrdinal(uint32_t ordinal)
{
    g_ordinal = ordinal;
}

namespace {

// One row of a lookup table. The view refers to a string literal, so the tables own no memory and
// can be constexpr.
template <typename Id>
struct NameEntry {
    std::string_view name;
    Id id;
};

// Sorted by byte value for binary search.
constexpr NameEntry<ElementID> kElementNames[] = {
    {"a", ElementID::G},
    {"circle", ElementID::Circle},
    {"clipPath", ElementID::ClipPath},
    {"defs", ElementID::Defs},
    {"ellipse", ElementID::Ellipse},
    {"g", ElementID::G},
    {"image", ElementID::Image},
    {"line", ElementID::Line},
    {"linearGradient", ElementID::LinearGradient},
    {"marker", ElementID::Marker},
    {"mask", ElementID::Mask},
    {"path", ElementID::Path},
    {"pattern", ElementID::Pattern},
    {"polygon", ElementID::Polygon},
    {"polyline", ElementID::Polyline},
    {"radialGradient", ElementID::RadialGradient},
    {"rect", ElementID::Rect},
    {"stop", ElementID::Stop},
    {"style", ElementID::Style},
    {"svg", ElementID::Svg},
    {"symbol", ElementID::Symbol},
    {"text", ElementID::Text},
    {"tspan", ElementID::Tspan},
    {"use", ElementID::Use},
};

// Needs the same byte order as the element table, in which capitals sort before small letters.
// Both href and xlink:href lead to one id, so an element stores a single attribute for the two,
// and xml:space shares its id with the CSS white-space.
constexpr NameEntry<PropertyID> kAttributeNames[] = {
    {"class", PropertyID::Class},
    {"clipPathUnits", PropertyID::ClipPathUnits},
    {"cx", PropertyID::Cx},
    {"cy", PropertyID::Cy},
    {"d", PropertyID::D},
    {"dx", PropertyID::Dx},
    {"dy", PropertyID::Dy},
    {"fx", PropertyID::Fx},
    {"fy", PropertyID::Fy},
    {"gradientTransform", PropertyID::GradientTransform},
    {"gradientUnits", PropertyID::GradientUnits},
    {"height", PropertyID::Height},
    {"href", PropertyID::Href},
    {"id", PropertyID::Id},
    {"markerHeight", PropertyID::MarkerHeight},
    {"markerUnits", PropertyID::MarkerUnits},
    {"markerWidth", PropertyID::MarkerWidth},
    {"maskContentUnits", PropertyID::MaskContentUnits},
    {"maskUnits", PropertyID::MaskUnits},
    {"offset", PropertyID::Offset},
    {"orient", PropertyID::Orient},
    {"patternContentUnits", PropertyID::PatternContentUnits},
    {"patternTransform", PropertyID::PatternTransform},
    {"patternUnits", PropertyID::PatternUnits},
    {"points", PropertyID::Points},
    {"preserveAspectRatio", PropertyID::PreserveAspectRatio},
    {"r", PropertyID::R},
    {"refX", PropertyID::RefX},
    {"refY", PropertyID::RefY},
    {"rotate", PropertyID::Rotate},
    {"rx", PropertyID::Rx},
    {"ry", PropertyID::Ry},
    {"spreadMethod", PropertyID::SpreadMethod},
    {"style", PropertyID::Style},
    {"transform", PropertyID::Transform},
    {"viewBox", PropertyID::ViewBox},
    {"width", PropertyID::Width},
    {"x", PropertyID::X},
    {"x1", PropertyID::X1},
    {"x2", PropertyID::X2},
    {"xlink:href", PropertyID::Href},
    {"xml:space", PropertyID::White_Space},
    {"y", PropertyID::Y},
    {"y1", PropertyID::Y1},
    {"y2", PropertyID::Y2},
};

// Also searched by bisection, so a new name must go in its sorted place. A name precedes its own
// extensions, as fill does fill-opacity.
constexpr NameEntry<PropertyID> kCssPropertyNames[] = {
    {"clip-path", PropertyID::Clip_Path},
    {"clip-rule", PropertyID::Clip_Rule},
    {"color", PropertyID::Color},
    {"direction", PropertyID::Direction},
    {"display", PropertyID::Display},
    {"fill", PropertyID::Fill},
    {"fill-opacity", PropertyID::Fill_Opacity},
    {"fill-rule", PropertyID::Fill_Rule},
    {"font-family", PropertyID::Font_Family},
    {"font-size", PropertyID::Font_Size},
    {"font-style", PropertyID::Font_Style},
    {"font-weight", PropertyID::Font_Weight},
    {"marker-end", PropertyID::Marker_End},
    {"marker-mid", PropertyID::Marker_Mid},
    {"marker-start", PropertyID::Marker_Start},
    {"mask", PropertyID::Mask},
    {"mask-type", PropertyID::Mask_Type},
    {"opacity", PropertyID::Opacity},
    {"overflow", PropertyID::Overflow},
    {"stop-color", PropertyID::Stop_Color},
    {"stop-opacity", PropertyID::Stop_Opacity},
    {"stroke", PropertyID::Stroke},
    {"stroke-dasharray", PropertyID::Stroke_Dasharray},
    {"stroke-dashoffset", PropertyID::Stroke_Dashoffset},
    {"stroke-linecap", PropertyID::Stroke_Linecap},
    {"stroke-linejoin", PropertyID::Stroke_Linejoin},
    {"stroke-miterlimit", PropertyID::Stroke_Miterlimit},
    {"stroke-opacity", PropertyID::Stroke_Opacity},
    {"stroke-width", PropertyID::Stroke_Width},
    {"text-anchor", PropertyID::Text_Anchor},
    {"visibility", PropertyID::Visibility},
    {"white-space", PropertyID::White_Space},
};

// Finds the first entry not less than the name, then checks that it is really equal. For example,
// "fill-mode" lands on "fill-opacity", differs from it and yields Id(0), as does a name past the
// end of the table.
template <typename Id, size_t N>
Id lookup(const NameEntry<Id> (&table)[N], std::string_view name)
{
    auto it = std::lower_bound(std::begin(table), std::end(table), name,
                               [](const NameEntry<Id>& entry, std::string_view key) { return entry.name < key; });
    if (it != std::end(table) && it->name == name)
        return it->id;
    return Id(0);
}

}  // namespace

ElementID elementid(std::string_view name)
{
    return lookup(kElementNames, name);
}

// Attribute names are tried first, then CSS names. The two tables share no name, so the order does
// not change the result; a name added to both would resolve to its attribute id.
PropertyID propertyid(std::string_view name)
{
    const PropertyID id = lookup(kAttributeNames, name);
    if (id != PropertyID::Unknown)
        return id;
    return lookup(kCssPropertyNames, name);
}

// Accepts the CSS names alone: "width" or "transform" is known to propertyid but gives Id(0) here.
PropertyID csspropertyid(std::string_view name)
{
    return lookup(kCssPropertyNames, name);
}

SVGNode::SVGNode(Document* document) : m_document(document), m_ordinal(g_ordinal++) {}

// Null for a node without a document, so callers have to test the result before looking up ids.
SVGRootElement* SVGNode::rootElement() const
{
    return m_document ? m_document->rootElement() : nullptr;
}

// Gives the node and its whole subtree, text nodes included, the new document. The visiting order
// is of no importance because each node is updated independently. Entries in a root's id map are
// not moved here; addElementById does that when the ids are registered again.
void reassignDocument(SVGNode* node, Document* document)
{
    if (node == nullptr)
        return;
    // Iterative so that a deep subtree cannot exhaust the stack.
    std::vector<SVGNode*> pending{node};
    while (!pending.empty()) {
        SVGNode* current = pending.back();
        pending.pop_back();
        current->setDocument(document);
        if (current->isElement()) {
            for (const auto& child : static_cast<SVGElement*>(current)->children()) {
                pending.push_back(child.get());
            }
        }
    }
}

SVGTextNode::SVGTextNode(Document* document) : SVGNode(document) {}

// Text has no children, so a deep and a shallow copy are the same and the flag is ignored.
std::unique_ptr<SVGNode> SVGTextNode::clone(bool) const
{
    auto node = std::make_unique<SVGTextNode>(document());
    node->setData(m_data);
    return node;
}

// Returns null for Unknown and Star, so a caller with an id from outside must check the result.
// Polygon and polyline share a class and therefore pass their id on. The switch has no default
// label, which lets a compiler warn about an ElementID that is not handled.
std::unique_ptr<SVGElement> SVGElement::create(Document* document, ElementID id)
{
    switch (id) {
    case ElementID::Svg: return std::make_unique<SVGSVGElement>(document);
    case ElementID::Path: return std::make_unique<SVGPathElement>(document);
    case ElementID::G: return std::make_unique<SVGGElement>(document);
    case ElementID::Rect: return std::make_unique<SVGRectElement>(document);
    case ElementID::Circle:
    case ElementID::Ellipse: return std::make_unique<SVGEllipseElement>(document);
    case ElementID::Line: return std::make_unique<SVGLineElement>(document);
    case ElementID::Defs: return std::make_unique<SVGDefsElement>(document);
    case ElementID::Polygon:
    case ElementID::Polyline: return std::make_unique<SVGPolyElement>(document, id);
    case ElementID::Stop: return std::make_unique<SVGStopElement>(document);
    case ElementID::LinearGradient: return std::make_unique<SVGLinearGradientElement>(document);
    case ElementID::RadialGradient: return std::make_unique<SVGRadialGradientElement>(document);
    case ElementID::Symbol: return std::make_unique<SVGSymbolElement>(document);
    case ElementID::Use: return std::make_unique<SVGUseElement>(document);
    case ElementID::Pattern: return std::make_unique<SVGPatternElement>(document);
    case ElementID::Mask: return std::make_unique<SVGMaskElement>(document);
    case ElementID::ClipPath: return std::make_unique<SVGClipPathElement>(document);
    case ElementID::Marker: return std::make_unique<SVGMarkerElement>(document);
    case ElementID::Image: return std::make_unique<SVGImageElement>(document);
    case ElementID::Style: return std::make_unique<SVGStyleElement>(document);
    case ElementID::Text: return std::make_unique<SVGTextElement>(document);
    case ElementID::Tspan: return std::make_unique<SVGTSpanElement>(document);
    case ElementID::Unknown:
    case ElementID::Star: break;
    }
    return nullptr;
}

SVGElement::SVGElement(Document* document, ElementID id) : SVGNode(document), m_id(id) {}

// A set m_idRoot means that the root's map still points at this element. Those entries must go
// before the memory does, or getElementById would return a dangling pointer.
SVGElement::~SVGElement()
{
    if (m_idRoot)
        m_idRoot->removeElement(this);
}

bool SVGElement::hasAttribute(std::string_view name) const
{
    const PropertyID id = propertyid(name);
    return id != PropertyID::Unknown && hasAttribute(id);
}

bool SVGElement::hasAttribute(PropertyID id) const
{
    return findAttribute(id) != nullptr;
}

// An unknown name, a missing attribute and an empty one all give an empty text; hasAttribute tells
// a missing one from an empty one. A reference to a stored value ends with its attribute, so copy
// the text before removing it.
const std::string& SVGElement::getAttribute(std::string_view name) const
{
    const PropertyID id = propertyid(name);
    if (id == PropertyID::Unknown)
        return emptyString;
    return getAttribute(id);
}

const std::string& SVGElement::getAttribute(PropertyID id) const
{
    if (const Attribute* attribute = findAttribute(id))
        return attribute->value();
    return emptyString;
}

// The first match is enough, since setAttribute and replaceAttribute both update an existing entry
// instead of adding a second one with the same id.
const Attribute* SVGElement::findAttribute(PropertyID id) const
{
    for (const Attribute& attribute : m_attributes) {
        if (attribute.id() == id)
            return &attribute;
    }
    return nullptr;
}

// Stores the value unless the present one has a higher specificity. With 10 stored, a call with 5
// returns false and changes nothing, while 10 or 20 replaces both text and specificity; among
// equals the later call wins.
bool SVGElement::setAttribute(int specificity, PropertyID id, const std::string& value)
{
    for (Attribute& attribute : m_attributes) {
        if (attribute.id() != id)
            continue;
        if (attribute.specificity() > specificity)
            return false;
        parseAttribute(id, value);
        attribute.m_specificity = specificity;
        attribute.m_value = value;
        return true;
    }

    // First attribute with this id, so there is nothing to compete with. It goes to the front,
    // which leaves the list in reverse order of setting.
    parseAttribute(id, value);
    m_attributes.emplace_front(specificity, id, value);
    return true;
}

// The form for edits by name. It stores with kSpecificityImportant, so it replaces any value whose
// specificity is not higher than that. False means that the name is unknown.
bool SVGElement::setAttribute(std::string_view name, const std::string& value)
{
    const PropertyID id = propertyid(name);
    if (id == PropertyID::Unknown)
        return false;
    // The editing code writes an empty text for "no such attribute" (an undo giving back one
    // the element never had); kept as an empty attribute it would still count as present.
    if (value.empty()) {
        // The result is ignored on purpose of the contract: clearing an attribute that was not
        // there also counts as success.
        removeAttribute(id);
        return true;
    }
    return setAttribute(kSpecificityImportant, id, value);
}

// Keeps the attribute's own specificity, so a value copied by clone competes with later ones just
// as the original does.
bool SVGElement::setAttribute(const Attribute& attribute)
{
    return setAttribute(attribute.specificity(), attribute.id(), attribute.value());
}

// Drops the text and its specificity, after which a value of any specificity can be set again.
// Returns false when there was no such attribute.
bool SVGElement::removeAttribute(PropertyID id)
{
    auto before = m_attributes.before_begin();
    // A singly linked list can only erase the entry after a given one, so the loop trails an
    // iterator one step behind, starting before the first entry.
    for (auto it = m_attributes.begin(); it != m_attributes.end(); before = it++) {
        if (it->id() != id)
            continue;
        m_attributes.erase_after(before);
        // The property has no link to the list; this empty text is how it learns that its
        // attribute is gone.
        parseAttribute(id, std::string_view());
        return true;
    }
    return false;
}

// Overwrites without comparing specificities: an entry stored with 100 gives way to one with 1,
// and the new specificity is kept along with the text. Use setAttribute where the cascade should
// decide.
void SVGElement::replaceAttribute(const Attribute& attribute)
{
    for (Attribute& stored : m_attributes) {
        if (stored.id() != attribute.id())
            continue;
        parseAttribute(attribute.id(), attribute.value());
        stored = attribute;
        return;
    }
    parseAttribute(attribute.id(), attribute.value());
    m_attributes.push_front(attribute);
}

// Each entry goes through the specificity check on its own, so some may be refused while others
// are stored; the caller is not told which.
void SVGElement::setAttributes(const AttributeList& attributes)
{
    for (const Attribute& attribute : attributes) {
        setAttribute(attribute);
    }
}

// An id without a registered property is no error. Its value then lives only as text in the
// attribute list, where findAttribute can still read it.
void SVGElement::parseAttribute(PropertyID id, std::string_view value)
{
    if (SVGProperty* property = getProperty(id))
        property->parse(value);
}

// Keeps a pointer and takes no ownership. The property has to be a member of the same object, or
// live at least as long, and must not move in memory.
void SVGElement::addProperty(SVGProperty& value)
{
    m_properties.push_front(&value);
}

SVGProperty* SVGElement::getProperty(PropertyID id) const
{
    for (SVGProperty* property : m_properties) {
        if (property->id() == id)
            return property;
    }
    return nullptr;
}

// Takes ownership and returns a plain pointer for further use. The child must not be null, and its
// id is not registered here. The pointer stays valid when siblings are added, since the list holds
// only the owning pointers.
SVGNode* SVGElement::addChild(std::unique_ptr<SVGNode> child)
{
    child->setParentElement(this);
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

void SVGElement::prependChild(std::unique_ptr<SVGNode> child)
{
    child->setParentElement(this);
    m_children.push_front(std::move(child));
}

namespace {

// Returns the end for null and for a node that is not a direct child. The callers give that result
// different meanings: append, insert in front, or nothing to remove.
SVGNodeList::iterator findChild(SVGNodeList& children, const SVGNode* node)
{
    if (node == nullptr)
        return children.end();
    return std::find_if(children.begin(), children.end(),
                        [node](const std::unique_ptr<SVGNode>& child) { return child.get() == node; });
}

}  // namespace

// With children A and B, inserting X after A gives A, X, B. A null or foreign reference leaves the
// iterator at the end, so X is appended.
SVGNode* SVGElement::insertChildAfter(SVGNode* reference, std::unique_ptr<SVGNode> child)
{
    auto it = findChild(m_children, reference);
    if (it != m_children.end())
        ++it;
    child->setParentElement(this);
    return m_children.insert(it, std::move(child))->get();
}

// With children A and B, inserting X before B gives A, X, B. A null or foreign reference puts X in
// front, unlike the DOM's insertBefore, which appends for null.
SVGNode* SVGElement::insertChildBefore(SVGNode* reference, std::unique_ptr<SVGNode> child)
{
    auto it = findChild(m_children, reference);
    if (it == m_children.end())
        it = m_children.begin();
    child->setParentElement(this);
    return m_children.insert(it, std::move(child))->get();
}

// Hands ownership to the caller, or returns null when the node is not a child. The node's parent
// pointer and its entries in the id map stay as they were, so code that meets a detached node
// cannot take its parent pointer as proof of membership.
std::unique_ptr<SVGNode> SVGElement::removeChild(SVGNode* child)
{
    auto it = findChild(m_children, child);
    if (it == m_children.end())
        return nullptr;
    // The pointer is moved out before the erase, which would otherwise destroy the node together
    // with its list entry.
    std::unique_ptr<SVGNode> node = std::move(*it);
    m_children.erase(it);
    return node;
}

SVGNode* SVGElement::firstChild() const
{
    return m_children.empty() ? nullptr : m_children.front().get();
}

SVGNode* SVGElement::lastChild() const
{
    return m_children.empty() ? nullptr : m_children.back().get();
}

// Walks the siblings from the front and remembers the last element passed, so text nodes are
// skipped. The first element child gets null, and the cost grows with the position.
SVGElement* SVGElement::previousElement() const
{
    SVGElement* parent = parentElement();
    if (parent == nullptr)
        return nullptr;
    SVGElement* previous = nullptr;
    for (const auto& child : parent->children()) {
        if (child.get() == this)
            return previous;
        if (child->isElement())
            previous = static_cast<SVGElement*>(child.get());
    }
    // Detached: the former parent no longer holds this element.
    return nullptr;
}

// Has to find this element in the parent's list first, because a node does not know its own
// position. Text nodes after it are skipped; null means it is the last element, has no parent or
// is detached.
SVGElement* SVGElement::nextElement() const
{
    SVGElement* parent = parentElement();
    if (parent == nullptr)
        return nullptr;
    const auto& children = parent->children();
    auto it = std::find_if(children.begin(), children.end(),
                           [this](const std::unique_ptr<SVGNode>& child) { return child.get() == this; });
    if (it == children.end())
        return nullptr;
    for (++it; it != children.end(); ++it) {
        if ((*it)->isElement())
            return static_cast<SVGElement*>(it->get());
    }
    return nullptr;
}

// Sets every attribute anew with its specificity, which also parses it into the copy's properties.
// Since each goes to the front, the copy lists them in reverse order, with no effect on lookups by
// id. The copy is not entered in the id map, so its id still finds the original there.
std::unique_ptr<SVGNode> SVGElement::clone(bool deep) const
{
    std::unique_ptr<SVGElement> element = create(document(), m_id);
    for (const Attribute& attribute : m_attributes) {
        element->setAttribute(attribute);
    }
    if (deep)
        cloneChildren(element.get());
    return element;
}

// Always copies deeply: each child is cloned with its own subtree and appended, so document order
// is kept.
void SVGElement::cloneChildren(SVGElement* parentElement) const
{
    for (const auto& child : m_children) {
        parentElement->addChild(child->clone(true));
    }
}

Rect SVGElement::exactBoundingBox() const
{
    // Both boxes are given in the parent's coordinates, so that callers can compare boxes of
    // paths and of other shapes.
    const Attribute* d = findAttribute(PropertyID::D);
    // The path is parsed again from the attribute's text. A missing or empty d, or one that fails
    // to parse, falls through to the fill box.
    if (d && !d->value().empty()) {
        Path path;
        if (path.parse(d->value().data(), d->value().size()))
            return localTransform().mapRect(path.exactBoundingBox());
    }
    return localTransform().mapRect(fillBoundingBox());
}

namespace {

// Null without a root, for an unregistered id and for an element of the wrong kind. The cast at
// the end is unchecked, so the predicate must accept only elements that really are of the
// requested type.
template <typename Type>
Type* findReference(const SVGElement* from, std::string_view id, bool (*matches)(const SVGElement*))
{
    const SVGRootElement* root = from->rootElement();
    if (root == nullptr)
        return nullptr;
    SVGElement* element = root->getElementById(id);
    if (element == nullptr || !matches(element))
        return nullptr;
    return static_cast<Type*>(element);
}

}  // namespace

SVGMarkerElement* SVGElement::getMarker(std::string_view id) const
{
    return findReference<SVGMarkerElement>(this, id, [](const SVGElement* e) { return e->id() == ElementID::Marker; });
}

SVGClipPathElement* SVGElement::getClipper(std::string_view id) const
{
    return findReference<SVGClipPathElement>(this, id,
                                             [](const SVGElement* e) { return e->id() == ElementID::ClipPath; });
}

SVGMaskElement* SVGElement::getMasker(std::string_view id) const
{
    return findReference<SVGMaskElement>(this, id, [](const SVGElement* e) { return e->id() == ElementID::Mask; });
}

// Accepts every kind of paint element, not a single id as the lookups above do, so the caller has
// to find out which kind it got.
SVGPaintElement* SVGElement::getPainter(std::string_view id) const
{
    return findReference<SVGPaintElement>(this, id, [](const SVGElement* e) { return e->isPaintElement(); });
}

// The nearest svg ancestor decides. Its viewBox comes first: inside viewBox "0 0 200 100" the
// result is 200 by 100, whatever width and height say. Without a valid viewBox its width and
// height are resolved to user units.
Size SVGElement::currentViewportSize() const
{
    const SVGElement* topmost = this;
    for (const SVGElement* ancestor = parentElement(); ancestor; ancestor = ancestor->parentElement()) {
        topmost = ancestor;
        if (ancestor->id() != ElementID::Svg)
            continue;
        const auto* svg = static_cast<const SVGSVGElement*>(ancestor);
        const Rect& viewBox = svg->viewBox().value();
        if (viewBox.isValid())
            return Size(viewBox.w, viewBox.h);
        const LengthContext lengthContext(svg);
        return Size(lengthContext.valueForLength(svg->width().value(), LengthDirection::Horizontal),
                    lengthContext.valueForLength(svg->height().value(), LengthDirection::Vertical));
    }
    // The loop returns at any svg ancestor, so an svg found here is this element itself, without a
    // parent. It measures against its own viewBox, and everything else without an svg around it
    // gets 300 by 150.
    if (topmost->id() == ElementID::Svg) {
        const Rect& viewBox = static_cast<const SVGSVGElement*>(topmost)->viewBox().value();
        if (viewBox.isValid())
            return Size(viewBox.w, viewBox.h);
    }
    return Size(300, 150);
}

void SVGElement::build()
{
    for (const auto& child : m_children) {
        if (child->isElement())
            static_cast<SVGElement*>(child.get())->build();
    }
}

// The derived state is passed down by reference and lives on this stack frame until all children
// are done. The element's own layoutElement comes first, so children see a state that already
// belongs to their parent.
void SVGElement::layout(SVGLayoutState& state)
{
    SVGLayoutState newState(state, this);
    // Cleared on every pass so that a box from an earlier layout does not survive a change of the
    // content.
    m_paintBoundingBox = Rect::Invalid;
    layoutElement(newState);
    for (const auto& child : m_children) {
        if (child->isElement())
            static_cast<SVGElement*>(child.get())->layout(newState);
    }
}

SVGStyleElement::SVGStyleElement(Document* document) : SVGElement(document, ElementID::Style) {}

SVGGraphicsElement::SVGGraphicsElement(Document* document, ElementID id)
    : SVGElement(document, id), m_transform(PropertyID::Transform)
{
    addProperty(m_transform);
}

// Writes into the element's property list while the whole object is still being built. A class
// must therefore name its SVGElement base before this one; the same holds for the other two
// helpers below that take an element.
SVGFitToViewBox::SVGFitToViewBox(SVGElement* element)
    : m_viewBox(PropertyID::ViewBox, Rect::Invalid), m_preserveAspectRatio(PropertyID::PreserveAspectRatio)
{
    element->addProperty(m_viewBox);
    element->addProperty(m_preserveAspectRatio);
}

// Without a usable viewBox or with a viewport of no area there is nothing to scale by, so content
// keeps the viewport's units.
Transform SVGFitToViewBox::viewBoxToViewTransform(const Size& viewportSize) const
{
    const Rect& viewBoxRect = m_viewBox.value();
    if (viewBoxRect.isEmpty() || viewportSize.w <= 0.f || viewportSize.h <= 0.f)
        return Transform::Identity;
    return m_preserveAspectRatio.getTransform(viewBoxRect, viewportSize);
}

// The test must match the one in viewBoxToViewTransform: where that gives the identity, content
// and viewport share one coordinate system and the viewport itself, from (0, 0), is the clip.
Rect SVGFitToViewBox::getClipRect(const Size& viewportSize) const
{
    const Rect& viewBoxRect = m_viewBox.value();
    if (viewBoxRect.isEmpty() || viewportSize.w <= 0.f || viewportSize.h <= 0.f)
        return Rect(0, 0, viewportSize.w, viewportSize.h);
    return m_preserveAspectRatio.getClipRect(viewBoxRect, viewportSize);
}

SVGURIReference::SVGURIReference(SVGElement* element) : m_href(PropertyID::Href)
{
    element->addProperty(m_href);
}

// Resolves only references within the document: "#star" looks up "star", while "icons.svg#star"
// gives null. The kind of the target is not checked, so a caller must do so before casting.
SVGElement* SVGURIReference::getTargetElement(const Document* document) const
{
    const std::string& value = m_href.value();
    if (document == nullptr || value.empty() || value.front() != '#')
        return nullptr;
    const SVGRootElement* root = document->rootElement();
    if (root == nullptr)
        return nullptr;
    return root->getElementById(std::string_view(value).substr(1));
}

// One origin serves x and y, one size serves width and height. Positions may be negative, sizes
// may not. A mask passes -10% and 120%: on a fill box 200 wide it starts 20 left of the box and is
// 240 wide, leaving 20 on either side.
SVGBoxLengths::SVGBoxLengths(SVGElement* element, float origin, LengthUnits originUnits, float size,
                             LengthUnits sizeUnits)
    : m_x(PropertyID::X, LengthDirection::Horizontal, LengthNegativeMode::Allow, origin, originUnits),
      m_y(PropertyID::Y, LengthDirection::Vertical, LengthNegativeMode::Allow, origin, originUnits),
      m_width(PropertyID::Width, LengthDirection::Horizontal, LengthNegativeMode::Forbid, size, sizeUnits),
      m_height(PropertyID::Height, LengthDirection::Vertical, LengthNegativeMode::Forbid, size, sizeUnits)
{
    element->addProperty(m_x);
    element->addProperty(m_y);
    element->addProperty(m_width);
    element->addProperty(m_height);
}

// Each length is resolved along its own axis, so equal percentages can differ: in a user-space
// viewport of 300 by 150, 50% is a width of 150 but a height of 75.
Rect SVGBoxLengths::resolvedBox(const LengthContext& context) const
{
    return Rect(context.valueForLength(m_x.value(), LengthDirection::Horizontal),
                context.valueForLength(m_y.value(), LengthDirection::Vertical),
                context.valueForLength(m_width.value(), LengthDirection::Horizontal),
                context.valueForLength(m_height.value(), LengthDirection::Vertical));
}

SVGSVGElement::SVGSVGElement(Document* document)
    : SVGGraphicsElement(document, ElementID::Svg), SVGFitToViewBox(this), SVGBoxLengths(this)
{}

// An svg without a parent applies only its viewBox; its x, y and transform are left out. For a
// nested one the rightmost factor acts first: with x = 10 and a viewBox scale of 2, a point at 5
// goes to 10, then to 20, and then through the transform attribute.
Transform SVGSVGElement::localTransform() const
{
    const Rect box = resolvedBox(LengthContext(this));
    const Transform viewTransform = viewBoxToViewTransform(Size(box.w, box.h));
    if (parentElement() == nullptr)
        return viewTransform;
    return SVGGraphicsElement::localTransform() * Transform::translated(box.x, box.y) * viewTransform;
}

SVGRootElement::SVGRootElement(Document* document) : SVGSVGElement(document) {}

SVGRootElement::~SVGRootElement()
{
    // Elements that outlive the document (detached and owned by a command) must not reach
    // this map any more.
    for (auto& entry : m_idCache) {
        // The children are destroyed after this body, in the SVGElement part, when the map no
        // longer exists. With the pointer still set, each destructor would call removeElement on
        // it.
        entry.second->m_idRoot = nullptr;
        entry.second->m_idRegistrations = 0;
    }
    m_idCache.clear();
    m_idRoot = nullptr;
    m_idRegistrations = 0;
}

// The first element registered under an id keeps it. A second one with the same id is ignored and
// not counted, and it does not move up when the first is removed; it has to be registered again.
void SVGRootElement::addElementById(const std::string& id, SVGElement* element)
{
    if (element == nullptr)
        return;
    // An element belongs to one tree: registering it here forgets another root's entries.
    if (element->m_idRoot && element->m_idRoot != this)
        element->m_idRoot->removeElement(element);
    auto [it, inserted] = m_idCache.emplace(id, element);
    if (!inserted)
        return;
    element->m_idRoot = this;
    // Counts the map entries that point at this element, which may be several under different ids.
    // m_idRoot stays set as long as the count is above 0.
    ++element->m_idRegistrations;
}

void SVGRootElement::removeElementById(std::string_view id, const SVGElement* element)
{
    auto it = m_idCache.find(id);
    if (it == m_idCache.end())
        return;
    // With duplicate ids the entry may belong to another element, which must not lose it. A null
    // element means removing the entry whoever holds it.
    if (element && it->second != element)
        return;
    // Saved first, because erasing the entry invalidates the iterator.
    SVGElement* named = it->second;
    m_idCache.erase(it);
    if (named->m_idRegistrations > 0 && --named->m_idRegistrations == 0)
        named->m_idRoot = nullptr;
}

SVGElement* SVGRootElement::getElementById(std::string_view id) const
{
    auto it = m_idCache.find(id);
    if (it == m_idCache.end())
        return nullptr;
    return it->second;
}

// Removes every entry of the element, under whatever id. It is also called from ~SVGElement, where
// the attributes read below still exist because members are destroyed only after the destructor's
// body.
void SVGRootElement::removeElement(const SVGElement* element)
{
    // Usually the element is registered once, under its own id: find that entry directly.
    if (element->m_idRegistrations == 1) {
        auto it = m_idCache.find(std::string_view(element->getAttribute(PropertyID::Id)));
        // The id attribute may have changed since registration, or the entry may belong to a
        // duplicate. In both cases the full scan below finds the entry by pointer instead.
        if (it != m_idCache.end() && it->second == element) {
            it->second->m_idRegistrations = 0;
            it->second->m_idRoot = nullptr;
            m_idCache.erase(it);
            return;
        }
    }
    for (auto it = m_idCache.begin(); it != m_idCache.end();) {
        if (it->second == element) {
            it->second->m_idRegistrations = 0;
            it->second->m_idRoot = nullptr;
            // erase returns the following entry, so the loop advances only in the other branch.
            it = m_idCache.erase(it);
        } else {
            ++it;
        }
    }
}

SVGGElement::SVGGElement(Document* document) : SVGGraphicsElement(document, ElementID::G) {}

SVGDefsElement::SVGDefsElement(Document* document) : SVGGraphicsElement(document, ElementID::Defs) {}

// Registers viewBox and preserveAspectRatio through the helper, but no x, y, width or height,
// unlike an svg element.
SVGSymbolElement::SVGSymbolElement(Document* document)
    : SVGGraphicsElement(document, ElementID::Symbol), SVGFitToViewBox(this)
{}

}  // namespace wxlunasvg
