/*
 * Checks the element tree on which the parser and the editing code rest, using bare nodes created
 * with a null document where that is enough and small parsed documents where ids or cloning
 * matter. Name lookups turn text into identifiers, the factory turns an identifier into a typed
 * element, and attribute writes go both to a stored list and to the typed property, with an origin
 * rank deciding whether a write is accepted. The mutation tests then pass ownership in and out of
 * parents through unique_ptr, so the raw pointers they keep are valid only while some owner holds
 * the node. The id tests follow the map kept by the root element, whose entries outlive a removal
 * but not the destruction of the element.
 */
#include "document.h"
#include "svgelement.h"
#include "svggeometryelement.h"
#include "svgpaintelement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace wxlunasvg;

namespace {

// The lookup must match the whole name and its case. "sv" and "svgx" catch a comparison that
// accepts a prefix in either direction, and a prefixed name such as "svg:rect" is not reduced to
// its local part.
TEST(NameTables, ElementKinds)
{
    // "a" shares the kind of "g", so code that switches on the kind cannot tell a link from a
    // group.
    const struct {
        const char* name;
        ElementID id;
    } cases[] = {
        {"a", ElementID::G},
        {"g", ElementID::G},
        {"circle", ElementID::Circle},
        {"Circle", ElementID::Unknown},
        {"", ElementID::Unknown},
        {"svg", ElementID::Svg},
        {"svgx", ElementID::Unknown},
        {"sv", ElementID::Unknown},
        {"linearGradient", ElementID::LinearGradient},
        {"lineargradient", ElementID::Unknown},
        {"use", ElementID::Use},
        {"tspan", ElementID::Tspan},
        {"*", ElementID::Unknown},
        {"svg:rect", ElementID::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(elementid(c.name), c.id) << c.name;
    }
}

// Two lookups are compared on the same names: propertyid knows attributes and CSS properties
// alike, while csspropertyid gives Unknown for names that are attributes only. A declaration such
// as "transform:scale(2)" inside a style attribute therefore finds no property.
TEST(NameTables, PropertyIdentifiers)
{
    // Several spellings may lead to one identifier: "href" and "xlink:href" both give Href, and
    // "xml:space" gives White_Space although only "white-space" is a CSS name.
    const struct {
        const char* name;
        PropertyID any;
        PropertyID css;
    } cases[] = {
        {"href", PropertyID::Href, PropertyID::Unknown},
        {"xlink:href", PropertyID::Href, PropertyID::Unknown},
        {"xml:space", PropertyID::White_Space, PropertyID::Unknown},
        {"white-space", PropertyID::White_Space, PropertyID::White_Space},
        {"transform", PropertyID::Transform, PropertyID::Unknown},
        {"fill", PropertyID::Fill, PropertyID::Fill},
        {"stroke-width", PropertyID::Stroke_Width, PropertyID::Stroke_Width},
        {"viewBox", PropertyID::ViewBox, PropertyID::Unknown},
        {"viewbox", PropertyID::Unknown, PropertyID::Unknown},
        {"version", PropertyID::Unknown, PropertyID::Unknown},
        {"xmlns", PropertyID::Unknown, PropertyID::Unknown},
        {"data-x", PropertyID::Unknown, PropertyID::Unknown},
        {"y2", PropertyID::Y2, PropertyID::Unknown},
        {"class", PropertyID::Class, PropertyID::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(propertyid(c.name), c.any) << c.name;
        EXPECT_EQ(csspropertyid(c.name), c.css) << c.name;
    }
}

TEST(ElementFactory, KindsAndClasses)
{
    // The loop runs past both ends of the valid codes: 0, 1 and 25 to 30 must yield null, 2 to 24
    // an element. A new element kind shifts these bounds, so the two limits below have to follow
    // the enumeration.
    for (int code = 0; code <= 30; ++code) {
        auto element = SVGElement::create(nullptr, ElementID(code));
        if (code <= 1 || code > 24) {
            EXPECT_EQ(element, nullptr) << code;
            continue;
        }
        ASSERT_NE(element, nullptr) << code;
        // A circle is built as an ellipse element and reports that kind from then on, so Circle
        // exists as a request to the factory but not as the id of a finished element.
        const ElementID expected = code == int(ElementID::Circle) ? ElementID::Ellipse : ElementID(code);
        EXPECT_EQ(element->id(), expected) << code;
        EXPECT_EQ(element->parentElement(), nullptr);
        EXPECT_TRUE(element->attributes().empty());
        EXPECT_EQ(element->childCount(), 0u);
    }
    auto circle = SVGElement::create(nullptr, ElementID::Circle);
    EXPECT_TRUE(circle->setAttribute("r", "4"));
    // The cast is valid because the factory builds the ellipse class for Circle; the radius
    // written by name as "r" is then read back through the typed property.
    auto* ellipse = static_cast<SVGEllipseElement*>(circle.get());
    EXPECT_FLOAT_EQ(ellipse->r().value().value(), 4);
    EXPECT_TRUE(circle->isGeometryElement());
    EXPECT_TRUE(SVGElement::create(nullptr, ElementID::RadialGradient)->isPaintElement());
    EXPECT_TRUE(SVGElement::create(nullptr, ElementID::Tspan)->isTextPositioningElement());
    // A stop is an element but draws nothing itself, whereas a clip path does count as a graphics
    // element.
    EXPECT_FALSE(SVGElement::create(nullptr, ElementID::Stop)->isGraphicsElement());
    EXPECT_TRUE(SVGElement::create(nullptr, ElementID::ClipPath)->isGraphicsElement());
}

// Ordinals come from one global counter shared by elements and text nodes. The exact differences
// of 1 hold only because nothing else creates a node between these three constructions.
TEST(Ordinals, EveryNodeTakesTheNextValue)
{
    auto first = SVGElement::create(nullptr, ElementID::G);
    auto second = SVGElement::create(nullptr, ElementID::Rect);
    SVGTextNode text(nullptr);
    EXPECT_EQ(second->ordinal(), first->ordinal() + 1);
    EXPECT_EQ(text.ordinal(), second->ordinal() + 1);
    // A failed parse still consumes ordinals.
    const uint32_t before = g_ordinal;
    // The end tag of svg meets an open rect, so the load fails after nodes were already built. The
    // counter is not wound back, hence the check for growth rather than for a fixed value.
    EXPECT_EQ(Document::loadFromData("<svg><g><rect></svg>"), nullptr);
    EXPECT_GT(g_ordinal, before);
}

// `stored` is written first and `incoming` second to the same property; `accepted` is the result
// expected of the second write.
struct SpecificityCase {
    int stored;
    int incoming;
    bool accepted;
};

// A write is accepted when its specificity is at least that of the stored entry. Equality has to
// pass, or a repeated declaration of the same origin could not override the earlier one.
TEST(Attributes, SpecificityRule)
{
    const SpecificityCase cases[] = {
        {kSpecificityStyleAttribute, kSpecificityMarkup, false},
        {kSpecificityStyleAttribute, kSpecificityStyleAttribute, true},
        {kSpecificityStyleAttribute, kSpecificityImportant, true},
        {kSpecificityStyleSheet, kSpecificityMarkup, false},
        {kSpecificityMarkup, kSpecificityStyleSheet, true},
        {kSpecificityImportant, kSpecificityStyleAttribute, false},
    };
    for (const auto& c : cases) {
        auto rect = SVGElement::create(nullptr, ElementID::Rect);
        // The first write finds no entry to compete with, so it succeeds at any of the ranks;
        // without it the second result would mean nothing.
        ASSERT_TRUE(rect->setAttribute(c.stored, PropertyID::Fill, "red"));
        EXPECT_EQ(rect->setAttribute(c.incoming, PropertyID::Fill, "blue"), c.accepted)
            << c.stored << " then " << c.incoming;
        // A refused write must leave both halves of the entry alone. If the value stayed but the
        // rank changed, later writes would be judged against the wrong origin.
        EXPECT_EQ(rect->getAttribute(PropertyID::Fill), c.accepted ? "blue" : "red");
        EXPECT_EQ(rect->findAttribute(PropertyID::Fill)->specificity(), c.accepted ? c.incoming : c.stored);
    }
}

TEST(Attributes, ListOrderLookupsAndUnparsableValues)
{
    auto rect = SVGElement::create(nullptr, ElementID::Rect);
    EXPECT_FALSE(rect->setAttribute("nonsense", "1"));
    EXPECT_FALSE(rect->hasAttribute("nonsense"));
    // The addresses are compared, not the texts: a failed lookup returns a reference to the one
    // shared emptyString, so the reference does not dangle.
    EXPECT_EQ(&rect->getAttribute("nonsense"), &emptyString);
    EXPECT_EQ(&rect->getAttribute(PropertyID::X), &emptyString);
    EXPECT_EQ(rect->findAttribute(PropertyID::X), nullptr);

    // Each new property goes to the front, so the list grows from X to Y, X and then to Width, Y,
    // X.
    rect->setAttribute(kSpecificityMarkup, PropertyID::X, "1");
    rect->setAttribute(kSpecificityMarkup, PropertyID::Y, "2");
    rect->setAttribute(kSpecificityMarkup, PropertyID::Width, "3");
    // Replacing keeps the entry's place; the list is newest first.
    rect->setAttribute(kSpecificityMarkup, PropertyID::Y, "5");
    std::vector<PropertyID> order;
    for (const Attribute& a : rect->attributes())
        order.push_back(a.id());
    // Appending or moving the rewritten Y would give another order here; it has to stay in the
    // middle.
    EXPECT_EQ(order, (std::vector<PropertyID>{PropertyID::Width, PropertyID::Y, PropertyID::X}));

    // A value that does not parse is stored as text; the property keeps its previous value.
    auto* typed = static_cast<SVGRectElement*>(rect.get());
    EXPECT_FLOAT_EQ(typed->width().value().value(), 3);
    // The result says that the text was stored, not that it parsed. After this line the attribute
    // reads "wide" while the typed width is still 3, so the two may disagree.
    EXPECT_TRUE(rect->setAttribute("width", "wide"));
    EXPECT_EQ(rect->getAttribute("width"), "wide");
    EXPECT_FLOAT_EQ(typed->width().value().value(), 3);
    // Negative sizes are refused by the property as well.
    rect->setAttribute("width", "-4");
    EXPECT_FLOAT_EQ(typed->width().value().value(), 3);

    // By name, an empty value takes the attribute away (the editing code's "absent"); with an
    // origin given it is stored, present though empty.
    rect->setAttribute("fill", "red");
    // Taking the attribute away by an empty value also counts as success, so true does not imply
    // that the attribute is now present.
    EXPECT_TRUE(rect->setAttribute("fill", ""));
    EXPECT_FALSE(rect->hasAttribute("fill"));
    rect->setAttribute(kSpecificityMarkup, PropertyID::Fill, "");
    EXPECT_TRUE(rect->hasAttribute("fill"));
    EXPECT_TRUE(rect->hasAttribute(PropertyID::Fill));
}

// Covers what an undo step needs: save an entry with its origin, overwrite it, then restore value,
// rank and place in the list together.
TEST(Attributes, RemovedAndPutBackExactlyAsTheyWere)
{
    auto rect = SVGElement::create(nullptr, ElementID::Rect);
    rect->setAttribute(kSpecificityMarkup, PropertyID::Fill, "red");
    rect->setAttribute(kSpecificityStyleAttribute, PropertyID::Stroke, "blue");
    rect->setAttribute(kSpecificityMarkup, PropertyID::X, "2");
    // A copy, not a pointer into the list, because the entry itself is overwritten below.
    const Attribute savedFill = *rect->findAttribute(PropertyID::Fill);

    // A temporary value of a stronger origin, then the saved entry back in its place.
    rect->setAttribute("fill", "green");
    // Opacity had no entry before, so undoing it means removal instead of replacement.
    rect->setAttribute("opacity", "100%");
    // replaceAttribute ignores the specificity rule. Through setAttribute the markup entry would
    // be refused by the stronger one now in its place.
    rect->replaceAttribute(savedFill);
    EXPECT_TRUE(rect->removeAttribute(PropertyID::Opacity));
    // The second removal finds nothing and says so, which lets a caller tell a change from a
    // no-op.
    EXPECT_FALSE(rect->removeAttribute(PropertyID::Opacity));
    EXPECT_FALSE(rect->hasAttribute("opacity"));
    std::vector<std::string> list;
    for (const Attribute& a : rect->attributes())
        list.push_back(std::to_string(a.specificity()) + ":" + a.value());
    // Each string is rank:value. Newest first, these are x at markup rank 1, stroke at style
    // attribute rank 256 and fill back at rank 1 in the last place.
    EXPECT_EQ(list, (std::vector<std::string>{"1:2", "256:blue", "1:red"}));
    // The markup origin is back: a style sheet may replace it again.
    EXPECT_TRUE(rect->setAttribute(kSpecificityStyleSheet, PropertyID::Fill, "black"));

    // Put back after removal, the entry returns at the front.
    EXPECT_TRUE(rect->removeAttribute(PropertyID::X));
    // With no entry left to overwrite, replaceAttribute inserts one at the front, as a new
    // attribute would be.
    rect->replaceAttribute(Attribute(kSpecificityMarkup, PropertyID::X, "7"));
    EXPECT_EQ(rect->attributes().front().value(), "7");
    // Restoring an entry also parses it into the typed property, so the geometry follows without a
    // separate setAttribute.
    EXPECT_FLOAT_EQ(static_cast<SVGRectElement*>(rect.get())->x().value().value(), 7);

    // The handle only refers to the element, and rect remains its owner. An unknown name and a
    // null handle both answer false instead of failing.
    Element handle(rect.get());
    EXPECT_TRUE(handle.removeAttribute("stroke"));
    EXPECT_FALSE(handle.hasAttribute("stroke"));
    EXPECT_FALSE(handle.removeAttribute("nonsense"));
    EXPECT_FALSE(Element().removeAttribute("fill"));
}

// Builds g > [text, a, text, b, c] and returns the group.
std::unique_ptr<SVGElement> makeGroup(SVGElement*& a, SVGElement*& b, SVGElement*& c)
{
    // addChild takes ownership and returns the raw pointer, so a, b and c stay valid only as long
    // as the returned group or a later owner holds them. The children sit at index 0 text, 1 a, 2
    // text, 3 b, 4 c, and the tests count on these positions.
    auto group = SVGElement::create(nullptr, ElementID::G);
    group->addChild(std::make_unique<SVGTextNode>(nullptr));
    a = static_cast<SVGElement*>(group->addChild(SVGElement::create(nullptr, ElementID::Rect)));
    group->addChild(std::make_unique<SVGTextNode>(nullptr));
    b = static_cast<SVGElement*>(group->addChild(SVGElement::create(nullptr, ElementID::Path)));
    c = static_cast<SVGElement*>(group->addChild(SVGElement::create(nullptr, ElementID::Line)));
    return group;
}

// Copies the child pointers into a vector so that a test can address children by position. The
// result owns nothing and goes stale with the next insertion or removal.
std::vector<SVGNode*> childList(const SVGElement* element)
{
    std::vector<SVGNode*> nodes;
    for (const auto& child : element->children())
        nodes.push_back(child.get());
    return nodes;
}

// A reference that is null or belongs to another parent is not an error: inserting after it
// appends, inserting before it prepends.
TEST(TreeMutation, InsertFallbacks)
{
    SVGElement *a, *b, *c;
    auto group = makeGroup(a, b, c);
    auto other = SVGElement::create(nullptr, ElementID::G);
    // A real child, but of another parent. `other` must live through the loop, since it owns this
    // node.
    SVGElement* foreign = static_cast<SVGElement*>(other->addChild(SVGElement::create(nullptr, ElementID::Rect)));

    struct Case {
        const char* name;
        bool after;
        SVGNode* reference;
        size_t expectedIndex;
    };
    // Indexes count in the list after insertion. a is at 1, so "after a" gives 2; b is at 3 and
    // the new node takes its place, so "before b" gives 3; appending to five children gives 5.
    const Case cases[] = {
        {"after a child", true, a, 2},
        {"after null appends", true, nullptr, 5},
        {"after a foreign node appends", true, foreign, 5},
        {"before a child", false, b, 3},
        {"before null prepends", false, nullptr, 0},
        {"before a foreign node prepends", false, foreign, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto node = SVGElement::create(nullptr, ElementID::Ellipse);
        // The raw pointer is taken before the move, because node is empty afterwards.
        SVGNode* raw = node.get();
        SVGNode* inserted = k.after ? group->insertChildAfter(k.reference, std::move(node))
                                    : group->insertChildBefore(k.reference, std::move(node));
        EXPECT_EQ(inserted, raw);
        EXPECT_EQ(raw->parentElement(), group.get());
        auto nodes = childList(group.get());
        ASSERT_EQ(nodes.size(), 6u);
        EXPECT_EQ(group->childCount(), 6u);
        EXPECT_EQ(nodes[k.expectedIndex], raw);
        // Restores the five children for the next case. The returned owner is dropped at once,
        // which destroys the node, so raw must not be used after this line.
        group->removeChild(raw);
    }

    auto first = SVGElement::create(nullptr, ElementID::Ellipse);
    SVGNode* firstRaw = first.get();
    group->prependChild(std::move(first));
    EXPECT_EQ(group->firstChild(), firstRaw);
    EXPECT_EQ(group->lastChild(), c);
}

TEST(TreeMutation, RemoveKeepsParentAndRefusesGrandchildren)
{
    SVGElement *a, *b, *c;
    auto group = makeGroup(a, b, c);
    auto outer = SVGElement::create(nullptr, ElementID::G);
    // group is empty after the move; groupRaw is the way to reach the element that outer now owns.
    SVGElement* groupRaw = static_cast<SVGElement*>(outer->addChild(std::move(group)));

    // b is a grandchild of outer. removeChild looks at direct children only and returns null,
    // leaving the tree untouched.
    EXPECT_EQ(outer->removeChild(b), nullptr);
    EXPECT_EQ(outer->removeChild(nullptr), nullptr);
    EXPECT_EQ(groupRaw->childCount(), 5u);

    std::unique_ptr<SVGNode> removed = groupRaw->removeChild(b);
    ASSERT_EQ(removed.get(), b);
    // The detached node still names its former parent, so a parent pointer does not prove that the
    // node is in that parent's child list.
    EXPECT_EQ(removed->parentElement(), groupRaw);
    EXPECT_EQ(groupRaw->childCount(), 4u);
    // Undo puts it back after the element that preceded it.
    groupRaw->insertChildAfter(a, std::move(removed));
    // The list is now text, a, b, text, c: b stands directly after a, ahead of the text node that
    // used to separate them.
    EXPECT_EQ(a->nextElement(), b);
}

TEST(TreeMutation, SiblingElementsSkipTextNodes)
{
    SVGElement *a, *b, *c;
    auto group = makeGroup(a, b, c);
    // A text node does precede a, but only elements count, so the answer is null and not the text
    // node.
    EXPECT_EQ(a->previousElement(), nullptr);
    EXPECT_EQ(a->nextElement(), b);
    EXPECT_EQ(b->previousElement(), a);
    EXPECT_EQ(c->nextElement(), nullptr);
    // Without a parent there are no siblings to search, and both directions give null.
    EXPECT_EQ(group->previousElement(), nullptr);
    EXPECT_EQ(group->nextElement(), nullptr);
}

// A clone shares the source's document pointer but has no parent and no entry in the id map, so it
// can be placed anywhere or thrown away.
TEST(TreeMutation, DeepCloneReversesAttributesAndTakesFreshOrdinals)
{
    auto document =
        Document::loadFromData("<svg><g id='g' fill='red' stroke='blue' opacity='.5'><rect id='r' width='3'/>"
                               "<text>hi</text></g></svg>");
    ASSERT_TRUE(document);
    SVGElement* source = document->getElementById("g").element();
    ASSERT_NE(source, nullptr);

    std::unique_ptr<SVGNode> node = source->clone(true);
    auto* copy = static_cast<SVGElement*>(node.get());
    EXPECT_EQ(copy->parentElement(), nullptr);
    EXPECT_EQ(copy->document(), document.get());

    std::vector<std::string> sourceValues, copyValues;
    for (const Attribute& a : source->attributes())
        sourceValues.push_back(a.value());
    for (const Attribute& a : copy->attributes())
        copyValues.push_back(a.value());
    // The copy's list runs backwards: a source list p, q, r becomes r, q, p. Code that compares a
    // clone with its source must not rely on equal order.
    EXPECT_EQ(copyValues, std::vector<std::string>(sourceValues.rbegin(), sourceValues.rend()));

    // Fresh ordinals on every copied node, in document order, and nothing registered.
    ASSERT_EQ(copy->childCount(), 2u);
    const SVGNode* rectCopy = copy->firstChild();
    const auto* textCopy = static_cast<const SVGElement*>(copy->lastChild());
    EXPECT_GT(copy->ordinal(), source->ordinal());
    // The parent takes its ordinal before its first child, which gives copy + 1 for the rect.
    EXPECT_EQ(rectCopy->ordinal(), copy->ordinal() + 1);
    EXPECT_EQ(rectCopy->parentElement(), copy);
    ASSERT_EQ(textCopy->childCount(), 1u);
    EXPECT_EQ(static_cast<const SVGTextNode*>(textCopy->firstChild())->data(), "hi");
    // The copies carry the same id attributes, yet lookups still lead to the originals.
    // Registering the copies would make the result depend on cloning.
    EXPECT_EQ(document->getElementById("g").element(), source);
    EXPECT_EQ(document->getElementById("r").element(), source->firstChild());

    // The typed properties of the clone hold the parsed values.
    EXPECT_FLOAT_EQ(static_cast<const SVGRectElement*>(rectCopy)->width().value().value(), 3);

    // A shallow clone leaves the children out.
    std::unique_ptr<SVGNode> shallow = source->clone(false);
    EXPECT_EQ(static_cast<SVGElement*>(shallow.get())->childCount(), 0u);

    auto target = SVGElement::create(document.get(), ElementID::G);
    // The children are copied below target while source keeps its own, so no ownership moves.
    source->cloneChildren(target.get());
    EXPECT_EQ(target->childCount(), 2u);
}

// Two elements may carry one id, and the map holds a single element for it: the one registered
// first.
TEST(IdMap, FirstRegisteredWinsAndRemovalNamesTheElement)
{
    auto document = Document::loadFromData("<svg><rect id='x'/><path id='x'/></svg>");
    ASSERT_TRUE(document);
    SVGRootElement* root = document->rootElement();
    auto* first = static_cast<SVGElement*>(root->firstChild());
    auto* second = static_cast<SVGElement*>(root->lastChild());
    EXPECT_EQ(root->getElementById("x"), first);

    // Given an element, removal takes effect only if the entry names that element. Here "x"
    // belongs to first, so dropping second must not disturb it.
    root->removeElementById("x", second);
    EXPECT_EQ(root->getElementById("x"), first);
    root->removeElementById("absent", nullptr);
    // Null removes the entry whoever holds it. The other element with the same id does not move
    // up, so the lookup then fails.
    root->removeElementById("x", nullptr);
    EXPECT_EQ(root->getElementById("x"), nullptr);

    root->addElementById("x", second);
    root->addElementById("x", first);
    // After the map was emptied, second was added first and therefore wins, though it comes later
    // in the document.
    EXPECT_EQ(root->getElementById("x"), second);
    EXPECT_EQ(document->getElementById("x").element(), second);
}

TEST(IdMap, DestroyingADetachedElementForgetsItsIds)
{
    // Removal keeps the entries (undo puts the same node back); destruction must drop them,
    // or a later url(#id) lookup reads freed memory (AddressSanitizer reports it).
    auto document = Document::loadFromData(
        "<svg><defs><linearGradient id='grad'/></defs><g id='group'><rect id='inner'/></g></svg>");
    ASSERT_TRUE(document);
    SVGRootElement* root = document->rootElement();
    SVGElement* group = document->getElementById("group").element();
    SVGElement* gradient = document->getElementById("grad").element();

    // root gives up ownership but its map still answers for the detached group and for the rect
    // inside it.
    std::unique_ptr<SVGNode> detached = root->removeChild(group);
    ASSERT_TRUE(detached);
    EXPECT_EQ(root->getElementById("group"), group);
    EXPECT_NE(root->getElementById("inner"), nullptr);

    // Destroys the whole detached subtree, so the entry of the nested rect has to go along with
    // that of the group.
    detached.reset();
    EXPECT_EQ(root->getElementById("group"), nullptr);
    EXPECT_EQ(root->getElementById("inner"), nullptr);
    EXPECT_EQ(root->getPainter("group"), nullptr);
    // The gradient was not part of the destroyed subtree and must still resolve.
    EXPECT_EQ(static_cast<const void*>(root->getPainter("grad")), static_cast<const void*>(gradient));

    // An element registered under two ids (a repeated id attribute) drops both; so does one
    // whose id attribute changed after it was registered.
    auto twice = Document::loadFromData("<svg><rect id='a' id='b'/><path id='c'/></svg>");
    ASSERT_TRUE(twice);
    SVGRootElement* twiceRoot = twice->rootElement();
    SVGNode* rect = twiceRoot->firstChild();
    auto* path = static_cast<SVGElement*>(twiceRoot->lastChild());
    // The map still knows the path as "c" while its attribute now says "renamed". Cleaning up by
    // the current attribute would miss the old entry.
    path->setAttribute("id", "renamed");
    twiceRoot->removeChild(rect).reset();
    twiceRoot->removeChild(path).reset();
    EXPECT_EQ(twiceRoot->getElementById("a"), nullptr);
    EXPECT_EQ(twiceRoot->getElementById("b"), nullptr);
    EXPECT_EQ(twiceRoot->getElementById("c"), nullptr);

    // A detached element that outlives its document is destroyed safely afterwards.
    auto defs = static_cast<SVGElement*>(root->firstChild());
    // This subtree holds the gradient, whose id is still registered in the root when the document
    // goes.
    std::unique_ptr<SVGNode> keptDefs = root->removeChild(defs);
    // The map dies with the document, so the destructors run by the next line must not reach for
    // it.
    document.reset();
    keptDefs.reset();
}

// Each typed lookup returns null when the id exists but names another kind. A caller can thus use
// a non-null result as that type without checking again.
TEST(IdMap, ReferencesCheckTheKind)
{
    auto document = Document::loadFromData("<svg><marker id='m'/><clipPath id='c'/><mask id='k'/><pattern id='p'/>"
                                           "<radialGradient id='r'/><rect id='x'/></svg>");
    ASSERT_TRUE(document);
    SVGRootElement* root = document->rootElement();
    EXPECT_NE(root->getMarker("m"), nullptr);
    EXPECT_EQ(root->getMarker("c"), nullptr);
    EXPECT_NE(root->getClipper("c"), nullptr);
    EXPECT_EQ(root->getClipper("k"), nullptr);
    EXPECT_NE(root->getMasker("k"), nullptr);
    EXPECT_EQ(root->getMasker("m"), nullptr);
    // Patterns and gradients both count as painters; a plain shape such as the rect does not.
    EXPECT_NE(root->getPainter("p"), nullptr);
    EXPECT_NE(root->getPainter("r"), nullptr);
    EXPECT_EQ(root->getPainter("x"), nullptr);
    EXPECT_EQ(root->getPainter("missing"), nullptr);
}

// A shape whose boxes are known without layout.
class FixedBoxElement : public SVGElement {
public:
    // With no document and fixed answers from the two overrides, the result of exactBoundingBox
    // depends only on them and on the d attribute.
    FixedBoxElement(const Rect& box, const Transform& transform)
        : SVGElement(nullptr, ElementID::Rect), m_box(box), m_transform(transform)
    {}
    Rect fillBoundingBox() const override { return m_box; }
    Transform localTransform() const override { return m_transform; }

private:
    Rect m_box;
    Transform m_transform;
};

// Both sources of the box, path data and fill box, must come out with the local transform applied,
// or a shape would jump when its path data is missing.
TEST(ExactBoundingBox, PathDataAndFillBoxShareOneSpace)
{
    const Transform shift = Transform::translated(10, 0);
    struct Case {
        const char* name;
        const char* d;  // null: no d attribute
        Rect expected;
    };
    // The curve's y is lowest at t = 0.5: 0.75 times -10 gives -7.5, not the -10 of its control
    // points. The shift of 10 then moves x from 0 to 10. The fill box 1, 2, 3, 4 becomes 11, 2, 3,
    // 4 in the same way. "M0 0 L" shows that a partly readable path is not used for its good
    // beginning.
    const Case cases[] = {
        {"path data bulge", "M0,0 C0,-10 10,-10 10,0", Rect(10, -7.5f, 10, 7.5f)},
        {"no d uses the fill box", nullptr, Rect(11, 2, 3, 4)},
        {"empty d uses the fill box", "", Rect(11, 2, 3, 4)},
        {"unparsable d uses the fill box", "M0 0 L", Rect(11, 2, 3, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedBoxElement element(Rect(1, 2, 3, 4), shift);
        if (c.d)
            element.setAttribute("d", c.d);
        const Rect box = element.exactBoundingBox();
        EXPECT_NEAR(box.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(box.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(box.w, c.expected.w, 1e-4f);
        EXPECT_NEAR(box.h, c.expected.h, 1e-4f);
    }
}

// A clone keeps the document of its source, so moving it to another document needs its nodes
// rewritten as well as a new parent.
TEST(Documents, ReassignDocumentRewritesTheSubtree)
{
    auto source = Document::loadFromData("<svg><g><rect/><text>t</text></g></svg>");
    auto target = Document::loadFromData("<svg/>");
    ASSERT_TRUE(source && target);
    std::unique_ptr<SVGNode> copy = source->rootElement()->firstChild()->clone(true);
    // Done before the subtree is attached, so that target does not hold nodes pointing to source.
    reassignDocument(copy.get(), target.get());
    EXPECT_EQ(copy->document(), target.get());
    auto* group = static_cast<SVGElement*>(copy.get());
    for (const auto& child : group->children())
        EXPECT_EQ(child->document(), target.get());
    target->rootElement()->addChild(std::move(copy));
    // A null node is accepted and does nothing.
    reassignDocument(nullptr, target.get());
}

}  // namespace
