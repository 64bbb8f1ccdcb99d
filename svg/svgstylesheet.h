// Style sheets of `style` elements: a small CSS subset (selector lists with type, id, class,
// attribute and structural pseudo-class tests, the four combinators, declaration blocks with
// "!important"; at-rules are skipped). A sheet lives only while a document loads: its rules are
// matched against every element and their declarations become attribute entries of the element,
// so that the ordinary specificity rule of attribute lists decides between markup, sheets and
// `style` attributes.
#ifndef WXLUNASVG_SVGSTYLESHEET_H
#define WXLUNASVG_SVGSTYLESHEET_H

#include "svgelement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wxlunasvg {

struct Declaration {
    int specificity = kSpecificityStyleSheet;
    PropertyID id = PropertyID::Unknown;
    std::string value;
};

using DeclarationList = std::vector<Declaration>;

struct AttributeSelector {
    enum class MatchType : int32_t {
        None = 0,        // [name]: the stored text is not empty
        Equals = 1,      // [name=v] and #v
        Contains = 2,    // [name*=v]
        Includes = 3,    // [name~=v] and .v: one of the whitespace-separated words
        StartsWith = 4,  // [name^=v]
        EndsWith = 5,    // [name$=v]
        DashEquals = 6   // [name|=v]: v, or v followed by "-"
    };

    MatchType type = MatchType::None;
    PropertyID id = PropertyID::Unknown;
    std::string value;
};

struct SimpleSelector;
using Selector = std::vector<SimpleSelector>;
using SelectorList = std::vector<Selector>;

struct PseudoClassSelector {
    enum class Type : int32_t {
        Unknown = 0,
        Empty = 1,
        Root = 2,
        Is = 3,  // kept for the numbering; never produced by the parser
        Not = 4,
        FirstChild = 5,
        LastChild = 6,
        OnlyChild = 7,
        FirstOfType = 8,
        LastOfType = 9,
        OnlyOfType = 10
    };

    Type type = Type::Unknown;
    SelectorList subSelectors;  // the argument list of :not
};

// One compound selector. `combinator` tells how it relates to the compound written after it.
struct SimpleSelector {
    enum class Combinator : int32_t {
        Descendant = 0,
        Child = 1,
        DirectAdjacent = 2,
        InDirectAdjacent = 3
    };

    Combinator combinator = Combinator::Descendant;
    ElementID id = ElementID::Star;
    std::vector<AttributeSelector> attributeSelectors;
    std::vector<PseudoClassSelector> pseudoClassSelectors;
};

struct Rule {
    SelectorList selectors;
    DeclarationList declarations;
};

// Sibling links of one tree, collected once so that every step to a sibling costs constant
// time, and a count of the steps that matching took, by which a caller bounds its work.
class MatchContext {
public:
    // Without a tree: the elements' own sibling lookups are used.
    MatchContext() = default;
    explicit MatchContext(const SVGElement* root);

    const SVGElement* previousElement(const SVGElement* element) const;
    const SVGElement* nextElement(const SVGElement* element) const;

    uint64_t steps() const { return m_steps; }
    void addStep() { ++m_steps; }

private:
    struct Links {
        const SVGElement* previous = nullptr;
        const SVGElement* next = nullptr;
    };
    std::unordered_map<const SVGElement*, Links> m_links;
    bool m_indexed = false;
    uint64_t m_steps = 0;
};

// One selector of a rule together with the rule's declarations. The declarations are shared by
// every selector of the rule rather than copied per selector, so that a long selector list in
// front of a long block cannot multiply into quadratic memory.
class RuleData {
public:
    RuleData(Selector selector, std::shared_ptr<const DeclarationList> declarations, uint64_t specificity,
             uint64_t position);

    const Selector& selector() const { return m_selector; }
    const DeclarationList& declarations() const { return *m_declarations; }
    uint64_t specificity() const { return m_specificity; }
    uint64_t position() const { return m_position; }

    bool match(const SVGElement* element) const;
    bool match(const SVGElement* element, MatchContext& context) const;

    static bool matchSimpleSelector(const SimpleSelector& selector, const SVGElement* element);
    static bool matchSimpleSelector(const SimpleSelector& selector, const SVGElement* element, MatchContext& context);
    static bool matchAttributeSelector(const AttributeSelector& selector, const SVGElement* element);
    static bool matchPseudoClassSelector(const PseudoClassSelector& selector, const SVGElement* element);
    static bool matchPseudoClassSelector(const PseudoClassSelector& selector, const SVGElement* element,
                                         MatchContext& context);

private:
    Selector m_selector;
    std::shared_ptr<const DeclarationList> m_declarations;
    uint64_t m_specificity;
    uint64_t m_position;
};

class StyleSheet {
public:
    // Reads rules until the text ends (true) or a rule cannot be read (false); the rules read
    // before a failure stay.
    bool parseSheet(std::string_view text);
    // Orders the rules by selector specificity, then by position in the sheet.
    void sortRules();

    const std::vector<RuleData>& rules() const { return m_rules; }
    bool isEmpty() const { return m_rules.empty(); }

    // The specificity of one selector: 0x10000 per test of `id`, 0x100 per other attribute
    // test (classes included), 1 per compound that names an element kind.
    static uint64_t selectorSpecificity(const Selector& selector);

    // The readers advance `input` past what they consumed.
    static bool parseRule(std::string_view& input, Rule& rule);
    static bool parseSelectors(std::string_view& input, SelectorList& selectors);
    static bool parseSelector(std::string_view& input, Selector& selector);
    static bool parseSimpleSelector(std::string_view& input, SimpleSelector& selector);
    static bool parseDeclarations(std::string_view& input, DeclarationList& declarations);

private:
    std::vector<RuleData> m_rules;
    uint64_t m_position = 0;
};

// Matching costs (rules x elements) steps and more for sibling combinators; a sheet that would
// take longer than this on its document is cut short instead of stalling the load.
constexpr uint64_t kMaxStyleMatchSteps = uint64_t(1) << 26;

// Stores the declarations of every matching rule on every element of the tree below (and
// including) `root`, in document order, rules in sorted order. When matching exceeds
// `maxSteps`, it stops there (the elements and rules before that point keep what they got)
// and returns false.
bool applyStyleSheetToTree(const StyleSheet& sheet, SVGElement* root, uint64_t maxSteps = kMaxStyleMatchSteps);

}  // namespace wxlunasvg

#endif  // WXLUNASVG_SVGSTYLESHEET_H
