// Style sheets: reading the CSS subset, selector matching, and how sheet declarations rank
// against markup attributes, `style` attributes and "!important".
#include "document.h"
#include "svgelement.h"
#include "svgstylesheet.h"
#include "svg_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace wxlunasvg;
using svg_test::loadChecked;

namespace {

// A missing id is only recorded as a non-fatal failure and null is still returned, so a caller
// that goes on to use the element in several checks asserts on it first.
const SVGElement* byId(const Document& document, const std::string& id)
{
    const SVGElement* element = document.getElementById(id).element();
    EXPECT_NE(element, nullptr) << id;
    return element;
}

// TRELLISFORM_FIXTURES has to be defined by the build as the fixture folder's path, without a
// trailing slash since one is added here.
std::string readFixture(const std::string& name)
{
    return svg_test::readFile(std::string(TRELLISFORM_FIXTURES) + "/" + name);
}

// The ids of the elements of "<svg id='root'>body</svg>" that the sheet "<selector>{stroke:red}"
// selects. The sheet is applied directly so that no style element joins the siblings.
std::set<std::string> selected(const std::string& body, const std::string& selector)
{
    // The wrapper has an id of its own, so a selector that also matches the svg element puts
    // "root" into the result.
    auto document = Document::loadFromData("<svg id='root'>" + body + "</svg>");
    // No expected set holds this text, so a body that does not load shows up as a mismatch in the
    // caller's row instead of a null dereference here.
    if (!document)
        return {"<load failed>"};
    StyleSheet sheet;
    // The result is not checked: a selector that yields no rule and one that matches nothing both
    // come back as an empty set. Tests that must tell the two apart call parseSheet themselves.
    sheet.parseSheet(selector + "{stroke:red}");
    sheet.sortRules();
    applyStyleSheetToTree(sheet, document->rootElement());
    // A set makes the order of the walk below irrelevant. An element whose id is empty is reported
    // as "", which the attribute selector test relies on.
    std::set<std::string> ids;
    // The tree is walked with an explicit stack that starts at the root itself, so the root is
    // tested like its descendants.
    std::vector<const SVGElement*> pending{document->rootElement()};
    while (!pending.empty()) {
        const SVGElement* element = pending.back();
        pending.pop_back();
        // None of the bodies passed in sets a stroke, so red can only come from the sheet. The
        // value is read per element, not inherited: ":root" is expected to give "root" alone,
        // without the children.
        if (element->getAttribute(PropertyID::Stroke) == "red")
            ids.insert(element->getAttribute(PropertyID::Id));
        for (const auto& child : element->children()) {
            // Text nodes are children too, and the cast below is valid only for elements.
            if (child->isElement())
                pending.push_back(static_cast<const SVGElement*>(child.get()));
        }
    }
    return ids;
}

}  // namespace

// The fixture holds one element per case; its id names the case.
TEST(CssPrecedence, SheetMarkupStyleAttributeAndImportantRankAsSpecified)
{
    auto document = loadChecked(readFixture("css_precedence.svg"));
    ASSERT_NE(document, nullptr);
    // Each row names an element by id, the fill that must win on it, and the reason, which is
    // printed when the check fails.
    const struct {
        const char* id;
        const char* fill;
        const char* why;
    } cases[] = {
        {"markup", "red", "a type rule beats the markup attribute"},
        {"class", "green", "a class rule beats a type rule written after it"},
        {"id", "navy", "an id beats any number of classes"},
        {"style", "purple", "a style attribute beats every ordinary sheet rule"},
        {"important", "orange", "!important in a type rule beats the style attribute"},
        {"later", "lime", "of two equal selectors the later rule wins"},
        {"attr", "teal", "an attribute selector ranks like a class, after the type rule"},
        {"untouched", "blue", "no rule matches: the markup value stays"},
    };
    for (const auto& c : cases) {
        const SVGElement* element = byId(*document, c.id);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->getAttribute(PropertyID::Fill), c.fill) << c.id << ": " << c.why;
    }
    // Attribute-only names are not CSS properties: a sheet cannot move an element.
    EXPECT_FALSE(byId(*document, "markup")->hasAttribute(PropertyID::Transform));
}

// Checks the rank stored with each attribute, which decides whether a later declaration may
// replace it. The three properties come from three sources: an ordinary sheet declaration, an
// important one, and a style attribute.
TEST(CssPrecedence, DeclarationsStoreSheetAndImportantSpecificities)
{
    auto document = loadChecked("<svg><style>rect{fill:red;stroke:blue !important;opacity:.5}</style>"
                                "<rect id='r' style='opacity:1'/></svg>");
    const SVGElement* rect = byId(*document, "r");
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->findAttribute(PropertyID::Fill)->specificity(), kSpecificityStyleSheet);
    EXPECT_EQ(rect->findAttribute(PropertyID::Stroke)->specificity(), kSpecificityImportant);
    // Opacity is set twice, .5 by the sheet and 1 by the style attribute. The style attribute
    // outranks the ordinary sheet rule, so both its rank and its value remain.
    EXPECT_EQ(rect->findAttribute(PropertyID::Opacity)->specificity(), kSpecificityStyleAttribute);
    EXPECT_EQ(rect->getAttribute(PropertyID::Opacity), "1");
}

TEST(CssSelectors, StructuralPseudoClassesAndCombinators)
{
    // The root has four children: g1 with r1, c1 and r2; g2 with only p1; the empty g3; and the
    // text t1. Changing this tree changes the expected sets of many rows. For example, g3 is the
    // last g but not the last child, because t1 follows it.
    const std::string body = "<g id='g1'><rect id='r1'/><circle id='c1' r='1'/><rect id='r2' class='b a c'/></g>"
                             "<g id='g2'><path id='p1'/></g>"
                             "<g id='g3'/>"
                             "<text id='t1'>hi</text>";
    using Ids = std::set<std::string>;
    // The root counts as both a first and a last child. The rows for ":hover" and an unknown
    // element name expect no match, though such rules are still accepted by the parser, as the
    // sheet tests below show.
    const struct {
        const char* selector;
        Ids ids;
    } cases[] = {
        {":empty", {"r1", "c1", "r2", "p1", "g3"}},  // the text node keeps t1 from being empty
        {":root", {"root"}},
        {":not(.a)", {"root", "g1", "r1", "c1", "g2", "p1", "g3", "t1"}},
        {":not(rect, g)", {"root", "c1", "p1", "t1"}},
        {"rect:not(:first-child)", {"r2"}},
        {"g > :first-child", {"r1", "p1"}},
        {"g :last-child", {"r2", "p1"}},
        {"g :only-child", {"p1"}},
        {":first-child", {"root", "g1", "r1", "p1"}},
        {":last-child", {"root", "r2", "p1", "t1"}},
        {"rect:first-of-type", {"r1"}},
        {"rect:last-of-type", {"r2"}},
        {"g:first-of-type", {"g1"}},
        {"g:last-of-type", {"g3"}},
        {"g:only-of-type", {}},
        {"circle:only-of-type", {"c1"}},
        {"circle", {"c1"}},
        {"ellipse", {}},
        {"path:only-of-type", {"p1"}},
        {"g rect", {"r1", "r2"}},
        {"svg > rect", {}},
        {"svg > g > rect.a", {"r2"}},
        {"rect + circle", {"c1"}},
        {"rect + rect", {}},
        {"rect ~ rect", {"r2"}},
        {"g + g", {"g2", "g3"}},
        {"g ~ text", {"t1"}},
        {"svg text", {"t1"}},
        {"*", {"root", "g1", "r1", "c1", "r2", "g2", "p1", "g3", "t1"}},
        {"", {"root", "g1", "r1", "c1", "r2", "g2", "p1", "g3", "t1"}},  // nothing before the block
        {"rect:hover", {}},
        {"unknownkind", {}},
        {"#r1, #p1", {"r1", "p1"}},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the selector in
    // the message tells which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(selected(body, c.selector), c.ids) << "selector '" << c.selector << "'";
}

TEST(CssSelectors, AttributeSelectorsWithEveryMatchType)
{
    // The second rect has an empty id, so a match on it appears as "" in the result. The root has
    // an id but no class, which supplies the case of an absent attribute.
    const std::string body = "<rect id='x' class='icon-big red'/><rect id='' class='plain'/>";
    using Ids = std::set<std::string>;
    const Ids hit{"x"};
    const Ids none{};
    // The operators differ in what part of "icon-big red" they compare: = needs the whole value,
    // ~= one word between spaces, and |= the whole value or a start followed by a hyphen. So
    // |=icon matches, while |=ico does not, as the next character is "n". An empty operand matches
    // only with *=.
    const struct {
        const char* selector;
        Ids ids;
    } cases[] = {
        {"[class]", {"x", ""}},
        {"[id]", {"x", "root"}},  // an empty id reads as absent
        {"[fill]", none},
        {"[unknown]", none},
        {"[class='icon-big red']", hit},
        {"[class=icon]", none},
        {"[class*=big]", hit},
        {"[class*='']", {"x", "", "root"}},  // even an absent class
        {"[class~=red]", hit},
        {"[class~=ed]", none},
        {"[class~='']", none},
        {".red.icon-big", hit},
        {".ico", none},
        {"[class^=icon]", hit},
        {"[class^='']", none},
        {"[class$=red]", hit},
        {"[class$=\"\"]", none},
        {"[class|=icon]", hit},
        {"[class|='icon-big red']", hit},
        {"[class|=ico]", none},
        {"[class|='']", none},
        {"[ class = \"plain\" ]", none},  // the operator must follow the name
        {"[ class=\"plain\" ]", {""}},
        {"[CLASS=plain]", none},  // names are case-sensitive
        {"[class=Plain]", none},  // so are values
    };
    for (const auto& c : cases)
        EXPECT_EQ(selected(body, c.selector), c.ids) << "selector '" << c.selector << "'";
}

// Circles become ellipse elements when parsed; type selectors still tell them apart, and the
// of-type tests see one kind.
TEST(CssSelectors, CircleAndEllipseTypeSelectors)
{
    // The order circle, ellipse, circle matters: only d follows the ellipse, so "ellipse ~ circle"
    // must leave c out.
    const std::string body = "<circle id='c' r='2'/><ellipse id='e' rx='1' ry='2'/><circle id='d' r='1'/>";
    using Ids = std::set<std::string>;
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces; the sets of one id need none.
    EXPECT_EQ(selected(body, "circle"), (Ids{"c", "d"}));
    EXPECT_EQ(selected(body, "ellipse"), Ids{"e"});
    EXPECT_EQ(selected(body, "circle + ellipse"), Ids{"e"});
    EXPECT_EQ(selected(body, "ellipse ~ circle"), Ids{"d"});
    EXPECT_EQ(selected(body, "circle:first-of-type"), Ids{"c"});
    // The circle c comes before e and counts as the same kind here, so e is not the first of its
    // type although it is the only element written as an ellipse.
    EXPECT_EQ(selected(body, "ellipse:first-of-type"), Ids{});
}

TEST(CssSelectors, MatchingWalksWithoutBacktracking)
{
    // Matching starts at r and goes outward: its parent is inner, a g without a class, and inner's
    // parent is outer, which has class k. That is why ".k > rect" finds nothing while ".k > g >
    // rect" does.
    const std::string body = "<g id='outer' class='k'><g id='inner'><rect id='r'/></g></g>";
    using Ids = std::set<std::string>;
    EXPECT_EQ(selected(body, ".k > g > rect"), Ids{"r"});
    EXPECT_EQ(selected(body, ".k rect"), Ids{"r"});
    EXPECT_EQ(selected(body, ".k > rect"), Ids{});
    EXPECT_EQ(selected(body, "g.k > g rect"), Ids{"r"});
    // With one more level the descendant compound takes the nearest g; its parent is not .k, and
    // the walk does not go back to try the next g up. This keeps matching linear in the depth.
    const std::string deeper = "<g class='k'><g id='mid'><g id='inner'><rect id='r'/></g></g></g>";
    // From r, the descendant step settles on inner. Its parent mid has no class k, so the match
    // ends there, although mid itself would have satisfied the rest of the selector.
    EXPECT_EQ(selected(deeper, "g.k > g rect"), Ids{});
    // With child steps alone each compound has just one candidate, so the missing backtracking
    // makes no difference.
    EXPECT_EQ(selected(deeper, "g.k > g > g > rect"), Ids{"r"});
}

// Pins how a sheet is broken into rules: one rule for each selector in a comma list, so the five
// blocks below give six rules.
TEST(CssSheet, RulesSelectorsPositionsAndSpecificities)
{
    StyleSheet sheet;
    EXPECT_TRUE(sheet.parseSheet("rect, .a {fill:red}\n"
                                 "#i{fill:blue}\n"
                                 "g rect.a[id] > ellipse:first-child {stroke:red}\n"
                                 "[id=x]{fill:red}\n"
                                 "unknown{fill:red}\n"));
    const auto& rules = sheet.rules();
    ASSERT_EQ(rules.size(), 6u);
    // The position numbers the block, not the rule, so both selectors of the first block have
    // position 0.
    EXPECT_EQ(rules[0].position(), 0u);
    EXPECT_EQ(rules[1].position(), 0u);
    EXPECT_EQ(rules[0].specificity(), 1u);
    EXPECT_EQ(rules[1].specificity(), 0x100u);
    EXPECT_EQ(rules[2].specificity(), 0x10000u);
    // Three element names give 3, the class gives 0x100 and [id] gives 0x10000; :first-child adds
    // nothing to the sum.
    EXPECT_EQ(rules[3].specificity(), 3u + 0x100u + 0x10000u);
    // An attribute selector on id weighs as much as "#x", not as much as a class.
    EXPECT_EQ(rules[4].specificity(), 0x10000u);
    EXPECT_EQ(rules[5].specificity(), 1u);
    // This is the sixth rule but comes from the fifth block, hence 4.
    EXPECT_EQ(rules[5].position(), 4u);
    // Both selectors of the first rule see the same declarations.
    EXPECT_EQ(&rules[0].declarations(), &rules[1].declarations());

    sheet.sortRules();
    // Pairs compare by specificity first and position second, which is the order wanted of
    // sortRules. Here it gives (1,0), (1,4), (0x100,0), (0x10000,1), (0x10000,3), (0x10103,2): the
    // strongest rule comes last, and equal ones stay in sheet order.
    std::vector<std::pair<uint64_t, uint64_t>> order;
    for (const auto& rule : sheet.rules())
        order.emplace_back(rule.specificity(), rule.position());
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST(CssSheet, DeclarationBlocks)
{
    // The last two columns run in parallel and must be equally long. A block that fails keeps the
    // declarations read before the failure: "{fill:red;;stroke:blue}" returns false but leaves
    // fill in the list. Names that are not CSS properties, such as d and x, are dropped without an
    // error.
    const struct {
        const char* text;
        bool ok;
        std::vector<std::pair<PropertyID, std::string>> declarations;
        std::vector<int> specificities;
    } cases[] = {
        {"{fill:red}", true, {{PropertyID::Fill, "red"}}, {0x10}},
        {"{ fill : red ; }", true, {{PropertyID::Fill, "red"}}, {0x10}},
        {"{fill:url(#a) blue  ;stroke:none}",
         true,
         {{PropertyID::Fill, "url(#a) blue"}, {PropertyID::Stroke, "none"}},
         {0x10, 0x10}},
        {"{fill:red ! important}", true, {{PropertyID::Fill, "red"}}, {0x1000}},
        {"{fill:red!important;stroke:blue}",
         true,
         {{PropertyID::Fill, "red"}, {PropertyID::Stroke, "blue"}},
         {0x1000, 0x10}},
        {"{transform:scale(2);d:none;x:1;fill:red}", true, {{PropertyID::Fill, "red"}}, {0x10}},
        {"{white-space:pre}", true, {{PropertyID::White_Space, "pre"}}, {0x10}},
        {"{fill:}", true, {{PropertyID::Fill, ""}}, {0x10}},
        {"{}", false, {}, {}},
        {"{fill:red;;stroke:blue}", false, {{PropertyID::Fill, "red"}}, {0x10}},
        {"{fill red}", false, {}, {}},
        {"{fill:red !importent}", false, {}, {}},
        {"{fill:red", false, {{PropertyID::Fill, "red"}}, {0x10}},
        {"fill:red}", false, {}, {}},
    };
    for (const auto& c : cases) {
        std::string_view input = c.text;
        DeclarationList declarations;
        EXPECT_EQ(StyleSheet::parseDeclarations(input, declarations), c.ok) << c.text;
        // Must stop the test on a mismatch, because the loop below uses the same index for the
        // parsed list and both expected columns.
        ASSERT_EQ(declarations.size(), c.declarations.size()) << c.text;
        for (size_t n = 0; n < declarations.size(); ++n) {
            EXPECT_EQ(declarations[n].id, c.declarations[n].first) << c.text;
            EXPECT_EQ(declarations[n].value, c.declarations[n].second) << c.text;
            EXPECT_EQ(declarations[n].specificity, c.specificities[n]) << c.text;
        }
    }
}

// Where the sheet stops and what is kept, as files in the wild rely on it.
TEST(CssSheet, FailuresEndTheSheetAndAtRulesAreSkipped)
{
    // A false result does not discard what came before it: in "rect{fill:red} .a{} g{fill:red}"
    // the empty block ends the sheet, so the rect rule is kept, g is never reached and the count
    // is 1. An at-rule cut off by the end of the text is no failure.
    const struct {
        const char* text;
        bool ok;
        size_t rules;
    } cases[] = {
        {"", true, 0},
        {"  \n\t", true, 0},
        {"@import url(a.css); rect{fill:red}", true, 1},
        {"@media screen { rect { fill: blue } g { x: {} } } rect{fill:red}", true, 1},
        {"@font-face { font-family: x", true, 0},  // ends inside the at-rule
        {"@charset 'x'", true, 0},
        {"rect{fill:red} .a{} g{fill:red}", false, 1},
        {"rect{fill:red} :nth-child(2){fill:red} g{fill:red}", false, 1},
        {"rect{fill:red} a:hover{fill:blue} g{fill:red}", true, 3},
        {"rect::before{fill:red} g{fill:red}", false, 0},
        {"rect{fill:red} > g{fill:red}", false, 1},
        {"rect{fill:red} #{fill:red}", false, 1},
        {"rect{fill:red} .{fill:red}", false, 1},
        {"[fill=red{fill:red}", false, 0},
        {"[fill='red]{fill:red}", false, 0},
        {"rect:not(.a{fill:red}", false, 0},
        {"rect:not .a{fill:red}", false, 0},
        {"rect{fill:red} }", false, 1},
        {"a, , b{fill:red}", false, 0},
        {"rect, {fill:red}", false, 0},
        {"rect:not(){fill:red}", false, 0},
        {" {fill:red} rect{fill:blue}", true, 2},
    };
    for (const auto& c : cases) {
        // A fresh sheet for each row, so that the count holds only that row's rules.
        StyleSheet sheet;
        EXPECT_EQ(sheet.parseSheet(c.text), c.ok) << c.text;
        EXPECT_EQ(sheet.rules().size(), c.rules) << c.text;
    }
}

TEST(CssSheet, HostileSheetsStayBounded)
{
    // Deep :not nesting fails instead of recursing without limit.
    std::string deep;
    for (int n = 0; n < 100000; ++n)
        deep += ":not(";
    StyleSheet nested;
    // The closing parentheses equal the opening ones in number, so the nesting depth is the only
    // reason left to refuse the selector.
    EXPECT_FALSE(nested.parseSheet(deep + "rect" + std::string(100000, ')') + "{fill:red}"));
    EXPECT_TRUE(nested.rules().empty());

    // A moderate nesting still works.
    std::string shallow = "rect";
    // Each round adds two levels, sixteen in all, and the double negation leaves the meaning at
    // plain rect.
    for (int n = 0; n < 8; ++n)
        shallow = ":not(:not(" + shallow + "))";
    StyleSheet ok;
    EXPECT_TRUE(ok.parseSheet(shallow + "{fill:red}"));
    EXPECT_EQ(ok.rules().size(), 1u);

    // An at-rule made of a million opening braces ends the sheet without harm.
    StyleSheet braces;
    // The braces are never closed, so the at-rule runs to the end of the text, which counts as
    // success like the unfinished @font-face above.
    EXPECT_TRUE(braces.parseSheet("@x" + std::string(1000000, '{')));
    EXPECT_TRUE(braces.rules().empty());

    // Many selectors in front of many declarations share one declaration list.
    std::string selectors;
    // Each class ends with a comma, so "rect" added below completes the list and brings the rules
    // to 20001.
    for (int n = 0; n < 20000; ++n)
        selectors += ".c" + std::to_string(n) + ",";
    std::string block = "{";
    // A separate copy of these declarations for each rule would come to about 400 million entries,
    // so sharing the list is what keeps this sheet small.
    for (int n = 0; n < 20000; ++n)
        block += "fill:red;";
    StyleSheet wide;
    EXPECT_TRUE(wide.parseSheet(selectors + "rect" + block + "}"));
    // ASSERT, because front() and back() below need a rule to exist.
    ASSERT_EQ(wide.rules().size(), 20001u);
    EXPECT_EQ(&wide.rules().front().declarations(), &wide.rules().back().declarations());
}

TEST(CssApply, EmptyOrBrokenSheetsLeaveTheTreeAlone)
{
    // The first style element holds only blanks and the second an empty block, which
    // parseDeclarations rejects. The document must load all the same, with the markup fill
    // unchanged.
    auto document = loadChecked("<svg><style>  </style><style>rect{}</style><rect id='r' fill='blue'/></svg>");
    EXPECT_EQ(byId(*document, "r")->getAttribute(PropertyID::Fill), "blue");
}

// What the parser gathers from style elements reaches the sheet as one text.
TEST(CssApply, StyleElementTextFromTheDocument)
{
    // The markup fill is blue, so blue means that no sheet rule reached the rect. In the first row
    // both rules have equal weight, and green wins because its style element comes later. The rows
    // also show that text inside an XML comment still counts as CSS, that an unclosed CSS comment
    // drops only what follows it, and that entities are decoded before parsing.
    const struct {
        const char* styles;
        const char* fill;
    } cases[] = {
        {"<style>rect{fill:red}</style><style><![CDATA[ rect { fill : green } ]]></style>", "green"},
        {"<style><!-- rect{fill:red} --></style>", "red"},
        {"<style>/* rect{fill:green} */ rect{fill:red}</style>", "red"},
        {"<style>rect{fill:/* green */red}</style>", "red"},
        {"<style>rect{fill:red} /* never closed</style>", "red"},
        {"<style>rect{fill:url(&quot;#g&quot;) red}</style>", "url(\"#g\") red"},
        {"<unknown><style>rect{fill:red}</style></unknown>", "blue"},
    };
    for (const auto& c : cases) {
        auto document = loadChecked(std::string("<svg>") + c.styles + "<rect id='r' fill='blue'/></svg>");
        ASSERT_NE(document, nullptr) << c.styles;
        EXPECT_EQ(byId(*document, "r")->getAttribute(PropertyID::Fill), c.fill) << c.styles;
    }
}

// Checks that the optional limit on matching work stops the pass, and that the default limit is
// enough for the same document.
TEST(CssApply, MatchingWorkIsBounded)
{
    std::string body;
    // The rect at index n has n siblings before it, so the sibling rule needs 0 + 1 + ... + 1999 =
    // 1,999,000 visits in all, far above the limit of 100000 used below.
    for (int n = 0; n < 2000; ++n)
        body += "<rect id='r" + std::to_string(n) + "'/>";
    StyleSheet sheet;
    // Every rect walks back over all its preceding siblings looking for the missing id.
    ASSERT_TRUE(sheet.parseSheet("[id=none] ~ rect{fill:red} rect{stroke:blue}"));
    sheet.sortRules();

    auto cut = loadChecked("<svg>" + body + "</svg>");
    // Running out of the limit returns false but keeps what was already applied. The first rect
    // has its stroke and the last has none, so the work is spent element by element in document
    // order.
    EXPECT_FALSE(applyStyleSheetToTree(sheet, cut->rootElement(), 100000));
    EXPECT_EQ(byId(*cut, "r0")->getAttribute(PropertyID::Stroke), "blue");
    EXPECT_EQ(byId(*cut, "r1999")->getAttribute(PropertyID::Stroke), "");

    // Loaded again because the first document is already partly styled, and its strokes could hide
    // a rule that was not applied.
    auto whole = loadChecked("<svg>" + body + "</svg>");
    EXPECT_TRUE(applyStyleSheetToTree(sheet, whole->rootElement()));
    EXPECT_EQ(byId(*whole, "r1999")->getAttribute(PropertyID::Stroke), "blue");
    // No element has the id "none", so the costly rule must match nothing even when the pass runs
    // to its end.
    EXPECT_EQ(byId(*whole, "r1999")->getAttribute(PropertyID::Fill), "");
}
