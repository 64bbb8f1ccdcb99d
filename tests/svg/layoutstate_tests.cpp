// Computed style: the readers of every presentation property, inheritance and reset, paints and
// url(#id) references, and currentColor.
#include "document.h"
#include "svgelement.h"
#include "svg_test_support.h"
#include "svglayoutstate.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

using namespace wxlunasvg;
using svg_test::loadChecked;

namespace {

// The layout states from the root down to elements, as layout builds them; every state read
// stays valid while the chain lives.
class StateChain {
public:
    // Builds a new chain for each call and returns a reference into it. The states refer to
    // elements of the document, so tests declare the document before the StateChain and it is
    // destroyed after it.
    const SVGLayoutState& of(const SVGElement* element) { return m_chains.emplace_back(element).state(); }

private:
    // A deque, because appending to it leaves references to existing entries valid; a growing
    // vector would move the chains and break states handed out earlier.
    std::deque<SVGLayoutStateChain> m_chains;
};

// The document "<svg><g parent-attributes><rect id='e' child-attributes/></g></svg>".
std::unique_ptr<Document> parentAndChild(const std::string& parent, const std::string& child)
{
    // The attribute texts are pasted in unchanged, so callers supply the quotes and may pass an
    // empty string for no attributes at all.
    return loadChecked("<svg><g " + parent + "><rect id='e' " + child + "/></g></svg>");
}

// The handle is a temporary, but the pointer it gives is to a node owned by the document and holds
// as long as that node does.
const SVGElement* element(const Document& document, const char* id = "e")
{
    return document.getElementById(id).element();
}

using FloatOf = std::function<float(const SVGLayoutState&)>;
// One reader per property, so that a table row can name the value it checks.
const FloatOf fillOpacity = [](const SVGLayoutState& s) { return s.fillOpacity(); };
const FloatOf strokeOpacity = [](const SVGLayoutState& s) { return s.strokeOpacity(); };
const FloatOf opacity = [](const SVGLayoutState& s) { return s.opacity(); };
const FloatOf stopOpacity = [](const SVGLayoutState& s) { return s.stopOpacity(); };
const FloatOf fontSize = [](const SVGLayoutState& s) { return s.fontSize(); };
const FloatOf miterlimit = [](const SVGLayoutState& s) { return s.strokeMiterlimit(); };

}  // namespace

// Separates three outcomes that are easily mixed up: a value that is read, a value that is refused
// and falls back to the initial one, and a value that is absent and comes from the parent.
TEST(LayoutState, NumberReaders)
{
    // Opacities are clamped to 0..1, so 1.5 and 150% both give 1. A malformed or refused value
    // yields the initial value and not the parent's: font-size -3 under a parent of 10 gives 12. A
    // blank value counts as absent and inherits. Opacity and stop-opacity start at 1 on each
    // element, and opacity does so even with inherit.
    const struct {
        const char* parent;
        const char* child;
        // Font sizes resolve against the parent's size of 10: 2em is 20, 50% is 5, and 3ex is 15
        // because an ex counts as half an em. Absolute units become pixels at 96 to the inch, so
        // 12pt is 12 / 72 * 96 = 16.
        FloatOf value;
        float expected;
    } cases[] = {
        {"", "fill-opacity='50%'", fillOpacity, 0.5f},
        {"", "fill-opacity='1.5'", fillOpacity, 1.f},
        {"", "fill-opacity='.5px'", fillOpacity, 1.f},
        {"", "fill-opacity='-1'", fillOpacity, 0.f},
        {"", "fill-opacity='150%'", fillOpacity, 1.f},
        {"", "fill-opacity=' 0.25 '", fillOpacity, 0.25f},
        {"", "fill-opacity='half'", fillOpacity, 1.f},
        {"", "fill-opacity='50 %'", fillOpacity, 1.f},
        {"fill-opacity='.3'", "", fillOpacity, 0.3f},
        {"fill-opacity='.3'", "fill-opacity='inherit'", fillOpacity, 0.3f},
        {"fill-opacity='.3'", "fill-opacity='  '", fillOpacity, 0.3f},
        {"stroke-opacity='.3'", "", strokeOpacity, 0.3f},
        {"opacity='.3'", "", opacity, 1.f},
        {"opacity='.3'", "opacity='inherit'", opacity, 1.f},
        {"", "opacity='25%'", opacity, 0.25f},
        {"stop-opacity='.3'", "", stopOpacity, 1.f},
        {"font-size='10'", "font-size='2em'", fontSize, 20.f},
        {"font-size='10'", "font-size='-3'", fontSize, 12.f},
        {"font-size='10'", "font-size='50%'", fontSize, 5.f},
        {"font-size='10'", "font-size='3ex'", fontSize, 15.f},
        {"font-size='10'", "font-size='1in'", fontSize, 96.f},
        {"font-size='10'", "font-size='12pt'", fontSize, 16.f},
        {"font-size='10'", "font-size='large'", fontSize, 12.f},
        {"font-size='10'", "font-size='inherit'", fontSize, 10.f},
        {"font-size='10'", "", fontSize, 10.f},
        {"", "", fontSize, 12.f},
        {"font-size='3e38'", "font-size='1e38em'", fontSize, 12.f},  // overflows the float range
        {"", "stroke-miterlimit='10'", miterlimit, 10.f},
        {"", "stroke-miterlimit='10x'", miterlimit, 4.f},
        {"stroke-miterlimit='7'", "", miterlimit, 7.f},
    };
    for (const auto& c : cases) {
        auto document = parentAndChild(c.parent, c.child);
        StateChain chain;
        EXPECT_FLOAT_EQ(c.value(chain.of(element(*document))), c.expected)
            << "parent '" << c.parent << "' child '" << c.child << "'";
    }
}

TEST(LayoutState, StrokeLengths)
{
    // One bad item empties the whole list: a negative length, an unknown word, a leading comma or
    // two commas in a row. A single trailing comma is accepted. Inches are converted to pixels
    // while reading, whereas em and percent keep their unit, as they need a context to resolve.
    const struct {
        const char* child;
        std::vector<std::pair<float, LengthUnits>> dashes;
    } dashCases[] = {
        {"stroke-dasharray='4, 2 1'", {{4, LengthUnits::None}, {2, LengthUnits::None}, {1, LengthUnits::None}}},
        {"stroke-dasharray='4 -2'", {}},
        {"stroke-dasharray='none'", {}},
        {"stroke-dasharray='4,2,'", {{4, LengthUnits::None}, {2, LengthUnits::None}}},
        {"stroke-dasharray='1em , 5%'", {{1, LengthUnits::Em}, {5, LengthUnits::Percent}}},
        {"stroke-dasharray='1in'", {{96, LengthUnits::Px}}},
        {"stroke-dasharray=',4'", {}},
        {"stroke-dasharray='4,,2'", {}},
        {"stroke-dasharray='4 x'", {}},
    };
    for (const auto& c : dashCases) {
        // The parent has a dash list of its own, so an empty result shows that a refused value
        // does not fall back to the inherited one.
        auto document = parentAndChild("stroke-dasharray='9'", c.child);
        StateChain chain;
        const auto& dashes = chain.of(element(*document)).strokeDasharray();
        // Must stop the test on a mismatch, because the loop below indexes the expected list with
        // the length of the actual one.
        ASSERT_EQ(dashes.size(), c.dashes.size()) << c.child;
        for (size_t n = 0; n < dashes.size(); ++n) {
            EXPECT_FLOAT_EQ(dashes[n].value(), c.dashes[n].first) << c.child;
            EXPECT_EQ(dashes[n].units(), c.dashes[n].second) << c.child;
        }
    }

    // Width and offset differ in range: a negative width is refused and becomes the initial 1,
    // while a negative offset is kept. A blank between number and unit spoils the length, so '1
    // px' also ends as the initial 1, told apart from a real 1px by its units of None.
    const struct {
        const char* child;
        float width;
        LengthUnits widthUnits;
        float offset;
    } lengthCases[] = {
        {"", 3, LengthUnits::None, -2},  // both pass to children
        {"stroke-width='2%' stroke-dashoffset='-1'", 2, LengthUnits::Percent, -1},
        {"stroke-width='-2' stroke-dashoffset='x'", 1, LengthUnits::None, 0},
        {"stroke-width='1 px' stroke-dashoffset='1em'", 1, LengthUnits::None, 1},
    };
    for (const auto& c : lengthCases) {
        auto document = parentAndChild("stroke-width='3' stroke-dashoffset='-2'", c.child);
        StateChain chain;
        const auto& state = chain.of(element(*document));
        EXPECT_FLOAT_EQ(state.strokeWidth().value(), c.width) << c.child;
        EXPECT_EQ(state.strokeWidth().units(), c.widthUnits) << c.child;
        EXPECT_FLOAT_EQ(state.strokeDashoffset().value(), c.offset) << c.child;
    }
}

TEST(LayoutState, KeywordReaders)
{
    using CodeOf = std::function<int(const SVGLayoutState&)>;
    // Each reader casts its enum to int so that one table can hold properties of different types.
    // The expected numbers are therefore enumerator values, and reordering an enum means changing
    // the rows.
    const CodeOf cap = [](const SVGLayoutState& s) { return int(s.strokeLinecap()); };
    const CodeOf join = [](const SVGLayoutState& s) { return int(s.strokeLinejoin()); };
    const CodeOf fillRule = [](const SVGLayoutState& s) { return int(s.fillRule()); };
    const CodeOf clipRule = [](const SVGLayoutState& s) { return int(s.clipRule()); };
    const CodeOf weight = [](const SVGLayoutState& s) { return int(s.fontWeight()); };
    const CodeOf style = [](const SVGLayoutState& s) { return int(s.fontStyle()); };
    const CodeOf anchor = [](const SVGLayoutState& s) { return int(s.textAnchor()); };
    const CodeOf space = [](const SVGLayoutState& s) { return int(s.whiteSpace()); };
    const CodeOf direction = [](const SVGLayoutState& s) { return int(s.direction()); };
    const CodeOf display = [](const SVGLayoutState& s) { return int(s.display()); };
    const CodeOf visibility = [](const SVGLayoutState& s) { return int(s.visibility()); };
    const CodeOf overflow = [](const SVGLayoutState& s) { return int(s.overflow()); };
    const CodeOf maskType = [](const SVGLayoutState& s) { return int(s.maskType()); };
    // Keywords must match exactly. An unknown one gives the initial value and not the parent's,
    // which is why 'Round' under square ends as 0 and 'bolder' under bold does too. Weights given
    // as numbers split between 500, which reads as normal, and 600, which reads as bold.
    const struct {
        const char* parent;
        const char* child;
        // Display, overflow and mask-type start afresh on each child. For display even an explicit
        // inherit does not fetch the parent's none, whereas visibility passes down with or without
        // it.
        CodeOf code;
        int expected;
    } cases[] = {
        {"", "stroke-linecap='round'", cap, 1},
        {"", "stroke-linecap='square'", cap, 2},
        {"stroke-linecap='square'", "stroke-linecap='Round'", cap, 0},  // case matters
        {"stroke-linecap='square'", "", cap, 2},
        {"", "stroke-linejoin='bevel'", join, 2},
        {"stroke-linejoin='round'", "", join, 1},
        {"", "fill-rule='evenodd'", fillRule, 1},
        {"fill-rule='evenodd'", "", fillRule, 1},
        {"clip-rule='evenodd'", "", clipRule, 1},
        {"", "font-weight='600'", weight, 1},
        {"", "font-weight='500'", weight, 0},
        {"font-weight='bold'", "", weight, 1},
        {"font-weight='bold'", "font-weight='bolder'", weight, 0},
        {"", "font-style='oblique'", style, 1},
        {"", "text-anchor='middle'", anchor, 1},
        {"text-anchor='end'", "", anchor, 2},
        {"", "style='white-space:pre'", space, 1},
        {"", "style='white-space:pre-line'", space, 0},
        {"xml:space='preserve'", "", space, 1},
        {"", "direction='rtl'", direction, 1},
        {"display='none'", "", display, 0},
        {"display='none'", "display='inherit'", display, 0},
        {"", "display='none'", display, 1},
        {"", "visibility='collapse'", visibility, 2},
        {"visibility='hidden'", "", visibility, 1},
        {"visibility='hidden'", "visibility='inherit'", visibility, 1},
        {"overflow='visible'", "", overflow, 1},  // every child starts hidden
        {"", "overflow='scroll'", overflow, 0},
        {"", "overflow='hidden'", overflow, 1},
        {"mask-type='alpha'", "", maskType, 0},
        {"", "mask-type='alpha'", maskType, 1},
    };
    for (const auto& c : cases) {
        auto document = parentAndChild(c.parent, c.child);
        StateChain chain;
        EXPECT_EQ(c.code(chain.of(element(*document))), c.expected)
            << "parent '" << c.parent << "' child '" << c.child << "'";
    }
}

TEST(LayoutState, DefaultsAndTheRootState)
{
    // A state made without arguments belongs to no element and holds the initial values that the
    // other tests expect after a refused value.
    const SVGLayoutState defaults;
    EXPECT_EQ(defaults.parent(), nullptr);
    EXPECT_EQ(defaults.element(), nullptr);
    EXPECT_EQ(defaults.fill().color(), Color::Black);
    EXPECT_TRUE(defaults.fill().id().empty());
    EXPECT_EQ(defaults.stroke().color(), Color::Transparent);
    EXPECT_EQ(defaults.color(), Color::Black);
    EXPECT_EQ(defaults.stopColor(), Color::Black);
    EXPECT_FLOAT_EQ(defaults.strokeWidth().value(), 1.f);
    EXPECT_FLOAT_EQ(defaults.strokeMiterlimit(), 4.f);
    EXPECT_FLOAT_EQ(defaults.fontSize(), 12.f);
    EXPECT_EQ(defaults.overflow(), Overflow::Visible);

    auto document = loadChecked("<svg id='root'/>");
    StateChain chain;
    const auto& root = chain.of(element(*document, "root"));
    EXPECT_EQ(root.overflow(), Overflow::Visible);  // the root has no parent element
    EXPECT_EQ(root.element(), element(*document, "root"));
    // The chain starts from a default state above the root element, so the root has a parent
    // state, and that state has no element. The check comes first because the next line
    // dereferences the pointer.
    ASSERT_NE(root.parent(), nullptr);
    EXPECT_EQ(root.parent()->element(), nullptr);
}

TEST(LayoutState, WhatPassesToChildren)
{
    // The child carries no attributes, so each value read from it is either inherited or initial.
    // The parent's values differ from the initial ones, so a property that leaks down, or fails
    // to, shows up.
    auto document =
        parentAndChild("fill='red' stroke='blue' color='lime' stop-color='red' opacity='.5' stop-opacity='.5' "
                       "mask='url(#m)' clip-path='url(#c)' mask-type='alpha' display='none' "
                       "marker-start='url(#s)' marker-mid='url(#d)' marker-end='url(#e)' font-family='Arial'",
                       "");
    StateChain chain;
    const auto& child = chain.of(element(*document));
    // Colours are written as ARGB with alpha in the top byte.
    EXPECT_EQ(child.fill().color(), Color(0xFFFF0000));
    EXPECT_EQ(child.stroke().color(), Color(0xFF0000FF));
    EXPECT_EQ(child.color(), Color(0xFF00FF00));
    // Reference properties keep the bare id, without the url( ) wrapper and the hash.
    EXPECT_EQ(child.markerStart(), "s");
    EXPECT_EQ(child.markerMid(), "d");
    EXPECT_EQ(child.markerEnd(), "e");
    EXPECT_EQ(child.fontFamily(), "Arial");
    // Reset for every element.
    EXPECT_EQ(child.stopColor(), Color::Black);
    EXPECT_FLOAT_EQ(child.opacity(), 1.f);
    EXPECT_FLOAT_EQ(child.stopOpacity(), 1.f);
    EXPECT_EQ(child.mask(), "");
    EXPECT_EQ(child.clipPath(), "");
    EXPECT_EQ(child.maskType(), MaskType::Luminance);
    EXPECT_EQ(child.display(), Display::Inline);
}

TEST(LayoutState, UrlReferences)
{
    using TextOf = std::function<std::string(const SVGLayoutState&)>;
    const TextOf clip = [](const SVGLayoutState& s) { return s.clipPath(); };
    const TextOf mask = [](const SVGLayoutState& s) { return s.mask(); };
    const TextOf start = [](const SVGLayoutState& s) { return s.markerStart(); };
    // For these properties the value must be a single reference and nothing else, so 'url(#c) x'
    // is refused. Blanks inside and around the parentheses are dropped, and quotes allow blanks
    // within the id. A missing hash, closing quote or closing parenthesis gives an empty id. An
    // explicit none also gives an empty id and so cancels an inherited marker.
    const struct {
        const char* parent;
        const char* child;
        TextOf text;
        const char* expected;
    } cases[] = {
        {"", "clip-path=\"url( '#c' )\"", clip, "c"},
        {"", "clip-path='url(#c) x'", clip, ""},
        {"", "clip-path='url(#c)'", clip, "c"},
        {"", "clip-path='url(\"#a b\")'", clip, "a b"},
        {"", "clip-path='url(#c )'", clip, "c"},
        {"", "clip-path='url(c)'", clip, ""},
        {"", "clip-path=\"url('#c)\"", clip, ""},
        {"", "clip-path='url(#c'", clip, ""},
        {"", "clip-path='none'", clip, ""},
        {"", "mask='  url(#m)  '", mask, "m"},
        {"marker-start='url(#s)'", "", start, "s"},
        {"marker-start='url(#s)'", "marker-start='none'", start, ""},
        {"marker-start='url(#s)'", "marker-start='inherit'", start, "s"},
    };
    for (const auto& c : cases) {
        auto document = parentAndChild(c.parent, c.child);
        StateChain chain;
        EXPECT_EQ(c.text(chain.of(element(*document))), c.expected)
            << "parent '" << c.parent << "' child '" << c.child << "'";
    }

    // The reader consumes what it reads and leaves the rest.
    std::string_view input = "url(#g) red";
    std::string id;
    // The view is advanced past the closing parenthesis, so a caller can go on to read what
    // follows. The blank before the colour stays in the input.
    EXPECT_TRUE(parseUrlValue(input, id));
    EXPECT_EQ(id, "g");
    EXPECT_EQ(input, " red");
}

TEST(LayoutState, Paints)
{
    const Color red(0xFFFF0000);
    const Color blue(0xFF0000FF);
    // A reference may carry a fallback colour; without one, or with none, the colour is
    // transparent. If the fallback is unreadable the id is kept and the colour becomes the
    // property's initial one, black for fill and transparent for stroke. If the reference itself
    // is broken, as in 'url(#a', the whole value is refused and the id is empty as well.
    const struct {
        const char* attributes;
        // Chooses which of the two paints is checked, as they differ in their initial colour.
        bool stroke;
        const char* id;
        Color color;
    } cases[] = {
        {"fill='url(#a)'", false, "a", Color::Transparent},
        {"fill='url(#a) none'", false, "a", Color::Transparent},
        {"fill='url(#a) currentColor' color='blue'", false, "a", blue},
        {"fill='url(#a) red'", false, "a", red},
        {"fill=\"url('#a')red\"", false, "a", red},
        {"fill='url(#a) bogus'", false, "a", Color::Black},
        {"stroke='url(#a) bogus'", true, "a", Color::Transparent},
        {"fill='none'", false, "", Color::Transparent},
        {"fill='red'", false, "", red},
        {"fill='#0000FF'", false, "", blue},
        {"fill='rgb(255,0,0)'", false, "", red},
        {"fill='transparent'", false, "", Color::Transparent},
        {"fill='bogus'", false, "", Color::Black},
        {"stroke='bogus'", true, "", Color::Transparent},
        {"fill='red x'", false, "", Color::Black},
        {"fill='urlred'", false, "", Color::Black},  // not a reference, and not a colour either
        {"fill='url(#a'", false, "", Color::Black},
        {"fill='currentColor' color='blue'", false, "", blue},
        {"stroke='currentColor'", true, "", Color::Black},
    };
    for (const auto& c : cases) {
        auto document = parentAndChild("", c.attributes);
        StateChain chain;
        const auto& state = chain.of(element(*document));
        const Paint& paint = c.stroke ? state.stroke() : state.fill();
        EXPECT_EQ(paint.id(), c.id) << c.attributes;
        EXPECT_EQ(paint.color(), c.color) << c.attributes << " gave " << std::hex << paint.color().value();
    }
}

TEST(LayoutState, Colors)
{
    const Color lime(0xFF00FF00);
    const Color red(0xFFFF0000);
    // Inside the color property currentColor means the inherited colour, so it gives the parent's
    // lime. In stop-color it means the element's own colour, red in both attribute orders. Text
    // after the keyword, 'none' and a hex colour of five digits are refused and give black.
    const struct {
        const char* parent;
        const char* child;
        // True checks stop-color, false checks color.
        bool stop;
        Color expected;
    } cases[] = {
        {"color='lime'", "color='currentColor'", false, lime},
        {"color='lime'", "", false, lime},
        {"color='lime'", "color='inherit'", false, lime},
        {"color='lime'", "stop-color='currentColor'", true, lime},
        {"color='lime'", "stop-color='currentColor' color='red'", true, red},
        {"color='lime'", "color='red' stop-color='currentColor'", true, red},
        {"color='lime'", "color='currentColor x'", false, Color::Black},
        {"", "color='none'", false, Color::Black},
        {"", "color='transparent'", false, Color::Transparent},
        {"", "color='#ff0000'", false, red},
        {"", "color='#ff000'", false, Color::Black},
        {"stop-color='red'", "", true, Color::Black},
    };
    for (const auto& c : cases) {
        auto document = parentAndChild(c.parent, c.child);
        StateChain chain;
        const auto& state = chain.of(element(*document));
        EXPECT_EQ(c.stop ? state.stopColor() : state.color(), c.expected)
            << "parent '" << c.parent << "' child '" << c.child << "'";
    }
}

// The attribute list holds the newest entry first and a clone holds the entries in reverse, so
// the order in which a state visits them differs between an element and its clone. currentColor
// must still mean the element's own colour in both.
TEST(LayoutState, CurrentColorIsTheElementsOwnColourWhateverTheEntryOrder)
{
    const Color red(0xFFFF0000);
    // Both spellings set the same properties in opposite order, so with the clones each visiting
    // order occurs whichever way the list is stored.
    for (const char* attributes : {"color='red' fill='currentColor' stroke='url(#x) currentColor'",
                                   "fill='currentColor' stroke='url(#x) currentColor' color='red'"}) {
        auto document = loadChecked(std::string("<svg color='blue'><path id='p' ") + attributes + "/></svg>");
        const SVGElement* original = element(*document, "p");
        auto clone = original->clone(true);
        // Confirms the node type before the downcast below, which is unchecked.
        ASSERT_TRUE(clone && clone->isElement());
        const auto* copy = static_cast<const SVGElement*>(clone.get());

        StateChain chain;
        // Both states are built directly on the root's state, so original and copy have the same
        // blue parent. A currentColor resolved before the element's own color is read would show
        // up as blue where red is expected.
        const SVGLayoutState& rootState = chain.of(document->rootElement());
        const SVGLayoutState originalState(rootState, original);
        const SVGLayoutState copyState(rootState, copy);
        for (const SVGLayoutState* state : {&originalState, &copyState}) {
            EXPECT_EQ(state->color(), red) << attributes;
            EXPECT_EQ(state->fill().color(), red) << attributes;
            EXPECT_EQ(state->stroke().color(), red) << attributes;
            // The fallback colour is resolved late, but that must not lose the id read along with
            // it.
            EXPECT_EQ(state->stroke().id(), "x") << attributes;
        }
    }
}

TEST(LayoutState, FontFamilies)
{
    // Blanks are trimmed outside and inside the quotes, and empty items between commas are
    // dropped. An unclosed quote runs to the end of the text. Only the same kind of quote closes a
    // name, so in the mixed case the double quote becomes part of it.
    const struct {
        const char* text;
        std::vector<std::string> families;
    } cases[] = {
        {"'Helvetica Neue', Arial", {"Helvetica Neue", "Arial"}},
        {" \"Times New Roman\" ,serif ", {"Times New Roman", "serif"}},
        {"' Spaced '", {"Spaced"}},
        {"'Unclosed", {"Unclosed"}},
        {"'Mixed\"", {"Mixed\""}},
        {",, ,", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseFontFamilies(c.text), c.families) << c.text;
}

// A long inherited value must not be copied into every descendant's state: a hostile file with
// one huge value on the root and many elements would otherwise cost their product.
TEST(LayoutState, InheritedTextsAndListsAreShared)
{
    const std::string huge(100000, 'x');
    std::string dashes;
    // Each round adds one number, which makes a list of 10000 dashes; the blank at the end adds no
    // item.
    for (int n = 0; n < 10000; ++n)
        dashes += "1 ";
    auto document = parentAndChild("font-family='" + huge + "' stroke-dasharray='" + dashes + "' fill='url(#" + huge +
                                       ")' marker-end='url(#" + huge + ")'",
                                   "");
    StateChain chain;
    const SVGLayoutState& child = chain.of(element(*document));
    // The state of the g element, where the huge values were set; the rect has none of its own.
    const SVGLayoutState& parent = *child.parent();
    // The sizes come first because two empty values could share an address as well, and the checks
    // below would then prove nothing.
    EXPECT_EQ(child.fontFamily().size(), huge.size());
    EXPECT_EQ(child.strokeDasharray().size(), 10000u);
    // Addresses are compared, not contents: an equal copy in the child's state would pass a
    // comparison of values but has to fail here. The getters must therefore return references to
    // the stored object.
    EXPECT_EQ(&child.fontFamily(), &parent.fontFamily());
    EXPECT_EQ(&child.strokeDasharray(), &parent.strokeDasharray());
    EXPECT_EQ(&child.fill().id(), &parent.fill().id());
    EXPECT_EQ(&child.markerEnd(), &parent.markerEnd());
}
