// Reading and applying style sheets. Every scanner here moves forward only and every
// recursion (the argument lists of :not) is bounded, so hostile sheets cost time linear in
// their length while they are read.
#include "svgstylesheet.h"

#include "document.h"
#include "svgtextscan.h"

#include <algorithm>
#include <utility>

namespace wxlunasvg {

namespace {

// Deeper :not(:not(...)) nesting than this makes the selector fail.
constexpr int kMaxSelectorNesting = 32;

bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
// A hyphen may start a name but a digit may not, so "-a1" reads whole while "1a" is refused.
bool isNameStart(char c)
{
    return isAlpha(c) || c == '_' || c == '-';
}
bool isNameChar(char c)
{
    return isNameStart(c) || isDigit(c);
}

// Takes the longest name at the front of `input` and moves past it. On failure `input` is
// unchanged, which lets callers try something else at the same place. `name` is a view into the
// sheet's text and stays valid after `input` moves on.
bool readName(std::string_view& input, std::string_view& name)
{
    if (input.empty() || !isNameStart(input.front()))
        return false;
    size_t n = 1;
    while (n < input.size() && isNameChar(input[n]))
        ++n;
    name = input.substr(0, n);
    input.remove_prefix(n);
    return true;
}

// The caller must make sure `input` is not empty and starts with the quote character. The same
// character ends the value, so a double-quoted value may hold single quotes; without a closing
// quote it fails and `input` stays put.
bool readQuoted(std::string_view& input, std::string_view& value)
{
    const char quote = input.front();
    const size_t end = input.find(quote, 1);
    if (end == std::string_view::npos)
        return false;
    value = input.substr(1, end - 1);
    input.remove_prefix(end + 1);
    return true;
}

// Skips an at-rule: through the first ";" outside braces, or through the "}" closing the
// first "{". Returns false when the text ends inside it.
bool skipAtRule(std::string_view& input)
{
    // Depth counts open braces. In "@media x { a { } } b" it runs 1, 2, 1, 0, and reading resumes
    // at " b". A semicolon within braces does not end the rule, and a closing brace before any
    // opening one is passed over.
    size_t depth = 0;
    for (size_t n = 0; n < input.size(); ++n) {
        const char c = input[n];
        if (c == ';' && depth == 0) {
            input.remove_prefix(n + 1);
            return true;
        }
        if (c == '{') {
            ++depth;
        } else if (c == '}' && depth > 0) {
            if (--depth == 0) {
                input.remove_prefix(n + 1);
                return true;
            }
        }
    }
    // Emptying the input tells the caller's loop that nothing is left to read.
    input = {};
    return false;
}

using PseudoType = PseudoClassSelector::Type;

PseudoType pseudoClassType(std::string_view name)
{
    static const std::pair<std::string_view, PseudoType> table[] = {
        {"empty", PseudoType::Empty},
        {"root", PseudoType::Root},
        {"not", PseudoType::Not},
        {"first-child", PseudoType::FirstChild},
        {"last-child", PseudoType::LastChild},
        {"only-child", PseudoType::OnlyChild},
        {"first-of-type", PseudoType::FirstOfType},
        {"last-of-type", PseudoType::LastOfType},
        {"only-of-type", PseudoType::OnlyOfType},
    };
    for (const auto& entry : table) {
        if (entry.first == name)
            return entry.second;
    }
    // An unlisted name is not a syntax error. The selector still parses, and
    // matchPseudoClassSelector() answers false for it, so the rules after it are kept.
    return PseudoType::Unknown;
}

// Declared ahead because the parsers call each other in a ring: a selector list holds compounds, a
// compound may hold :not, and :not holds a selector list.
bool parseSelectorsAt(std::string_view& input, SelectorList& selectors, int depth);

// The attribute test after "[": name, optional operator and value, "]".
bool parseAttributeSelector(std::string_view& input, AttributeSelector& selector)
{
    using MatchType = AttributeSelector::MatchType;
    skipSvgSpaces(input);
    std::string_view name;
    if (!readName(input, name))
        return false;
    selector.id = propertyid(name);
    // None stays in place when no operator follows the name, as in "[id]"; the test then asks for
    // the attribute alone and reads no value.
    selector.type = MatchType::None;

    static const std::pair<std::string_view, MatchType> operators[] = {
        {"=", MatchType::Equals},      {"*=", MatchType::Contains}, {"~=", MatchType::Includes},
        {"^=", MatchType::StartsWith}, {"$=", MatchType::EndsWith}, {"|=", MatchType::DashEquals},
    };
    // No operator is the beginning of another, so the order of the table does not affect the
    // result.
    for (const auto& op : operators) {
        if (input.substr(0, op.first.size()) == op.first) {
            input.remove_prefix(op.first.size());
            selector.type = op.second;
            break;
        }
    }

    if (selector.type != MatchType::None) {
        skipSvgSpaces(input);
        std::string_view value;
        if (input.empty())
            return false;
        // The check for empty input above is needed because both front() and readQuoted() read the
        // first character. An unquoted value has to be a name, so one starting with a digit must
        // be quoted.
        if (input.front() == '"' || input.front() == '\'') {
            if (!readQuoted(input, value))
                return false;
        } else if (!readName(input, value)) {
            return false;
        }
        selector.value.assign(value);
    }

    skipSvgSpaces(input);
    return skipSvgDelimiter(input, ']');
}

// Only :not takes arguments; every other name ends here, and a "(" after it is left for the
// caller, which has no rule for it and fails.
bool parsePseudoClassSelector(std::string_view& input, PseudoClassSelector& selector, int depth)
{
    std::string_view name;
    if (!readName(input, name))
        return false;
    selector.type = pseudoClassType(name);
    if (selector.type != PseudoType::Not)
        return true;
    // The outermost selector has depth 0 and each :not adds one, so 32 nested levels are read and
    // the 33rd fails. This bounds the recursion and with it the use of the stack.
    if (depth >= kMaxSelectorNesting)
        return false;
    skipSvgSpaces(input);
    if (!skipSvgDelimiter(input, '('))
        return false;
    skipSvgSpaces(input);
    if (!parseSelectorsAt(input, selector.subSelectors, depth + 1))
        return false;
    skipSvgSpaces(input);
    return skipSvgDelimiter(input, ')');
}

// Reads one compound, such as "rect.a[id]:root", and the combinator after it. The type name comes
// first if there is one; the tests after it are collected in any order and number, and all of them
// must hold later.
bool parseSimpleSelectorAt(std::string_view& input, SimpleSelector& selector, int depth)
{
    using MatchType = AttributeSelector::MatchType;
    const size_t startSize = input.size();
    std::string_view name;
    // With neither a star nor a name, as in ".a", the id keeps the value the selector was created
    // with.
    if (skipSvgDelimiter(input, '*')) {
        selector.id = ElementID::Star;
    } else if (readName(input, name)) {
        selector.id = elementid(name);
    }

    while (!input.empty()) {
        const char c = input.front();
        if (c == '#' || c == '.') {
            input.remove_prefix(1);
            std::string_view value;
            if (!readName(input, value))
                return false;
            AttributeSelector attribute;
            // "#a" and ".a" are stored as attribute tests on id and class, so matching needs no
            // separate case for them. A class uses Includes because the attribute may list several
            // words.
            attribute.type = c == '#' ? MatchType::Equals : MatchType::Includes;
            attribute.id = c == '#' ? PropertyID::Id : PropertyID::Class;
            attribute.value.assign(value);
            selector.attributeSelectors.push_back(std::move(attribute));
        } else if (c == '[') {
            input.remove_prefix(1);
            AttributeSelector attribute;
            if (!parseAttributeSelector(input, attribute))
                return false;
            selector.attributeSelectors.push_back(std::move(attribute));
        } else if (c == ':') {
            input.remove_prefix(1);
            PseudoClassSelector pseudo;
            if (!parsePseudoClassSelector(input, pseudo, depth))
                return false;
            selector.pseudoClassSelectors.push_back(std::move(pseudo));
        } else {
            break;
        }
    }

    // A compound that reads nothing cannot be a selector (and must not stall the caller).
    if (input.size() == startSize)
        return false;

    // The combinator is stored with the compound on its left: in "a > b" it is `a` that holds
    // Child. RuleData::match() relies on this as it walks from right to left.
    skipSvgSpaces(input);
    using Combinator = SimpleSelector::Combinator;
    // Descendant is assumed before looking for a sign, so it also ends up on the last compound of
    // a selector, where nothing reads it.
    selector.combinator = Combinator::Descendant;
    if (skipSvgDelimiter(input, '>'))
        selector.combinator = Combinator::Child;
    else if (skipSvgDelimiter(input, '~'))
        selector.combinator = Combinator::InDirectAdjacent;
    else if (skipSvgDelimiter(input, '+'))
        selector.combinator = Combinator::DirectAdjacent;
    return true;
}

// A selector ends at the end of the text, at "," and "{", and at the ")" that closes the
// argument list of :not.
bool parseSelectorAt(std::string_view& input, Selector& selector, int depth)
{
    skipSvgSpaces(input);
    while (!input.empty()) {
        const char c = input.front();
        if (c == ',' || c == '{' || c == ')')
            break;
        SimpleSelector simple;
        if (!parseSimpleSelectorAt(input, simple, depth))
            return false;
        selector.push_back(std::move(simple));
        skipSvgSpaces(input);
    }
    return true;
}

bool parseSelectorsAt(std::string_view& input, SelectorList& selectors, int depth)
{
    Selector selector;
    if (!parseSelectorAt(input, selector, depth))
        return false;
    selectors.push_back(std::move(selector));
    while (skipSvgDelimiter(input, ',')) {
        skipSvgSpaces(input);
        Selector next;
        if (!parseSelectorAt(input, next, depth))
            return false;
        selectors.push_back(std::move(next));
    }
    // Only a rule whose block follows directly may have a selector made of nothing (it selects
    // every element); an empty member of a list, or an empty argument of :not, is an error.
    if (depth > 0 || selectors.size() > 1) {
        for (const auto& member : selectors) {
            if (member.empty())
                return false;
        }
    }
    return true;
}

// Compares whole words separated by white space: "big red" includes "red" but not "re". An empty
// word matches nothing.
bool includesWord(std::string_view text, std::string_view word)
{
    if (word.empty())
        return false;
    size_t n = 0;
    while (n < text.size()) {
        while (n < text.size() && isSvgSpace(text[n]))
            ++n;
        const size_t start = n;
        while (n < text.size() && !isSvgSpace(text[n]))
            ++n;
        if (text.substr(start, n - start) == word)
            return true;
    }
    return false;
}

// The elements of the subtree of `root` in document order, without recursion so that deep trees
// cannot exhaust the stack.
std::vector<SVGElement*> elementsInDocumentOrder(SVGElement* root)
{
    std::vector<SVGElement*> order;
    std::vector<SVGElement*> pending{root};
    // The last element pushed is the first taken, so children go in from last to first to come out
    // in document order. Each element is followed by its whole subtree before its next sibling.
    while (!pending.empty()) {
        SVGElement* element = pending.back();
        pending.pop_back();
        order.push_back(element);
        const auto& children = element->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            // Children that are not elements, such as text, are left out, which also makes the
            // cast valid.
            if ((*it)->isElement())
                pending.push_back(static_cast<SVGElement*>(it->get()));
        }
    }
    return order;
}

// Circles are parsed into ellipse elements that keep their `r`, and neither style sheets nor
// `style` attributes can set `r`; while a document loads that entry tells the two apart, so
// that type selectors select what the file's author wrote.
bool matchElementKind(ElementID kind, const SVGElement* element)
{
    if (kind == ElementID::Star)
        return true;
    if (element->id() == ElementID::Ellipse && (kind == ElementID::Circle || kind == ElementID::Ellipse))
        return element->hasAttribute(PropertyID::R) == (kind == ElementID::Circle);
    return kind == element->id();
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

RuleData::RuleData(Selector selector, std::shared_ptr<const DeclarationList> declarations, uint64_t specificity,
                   uint64_t position)
    : m_selector(std::move(selector)), m_declarations(std::move(declarations)), m_specificity(specificity),
      m_position(position)
{}

bool RuleData::match(const SVGElement* element) const
{
    MatchContext context;
    return match(element, context);
}

// Compares from right to left. For "svg > g rect" the element must be a rect, then its ancestors
// are searched for a g, and that g's parent must be svg. The first compound that cannot be placed
// ends the attempt.
bool RuleData::match(const SVGElement* element, MatchContext& context) const
{
    // A selector made of nothing (the block follows directly) selects every element.
    if (m_selector.empty())
        return true;

    auto it = m_selector.rbegin();
    if (!matchSimpleSelector(*it, element, context))
        return false;

    using Combinator = SimpleSelector::Combinator;
    for (++it; it != m_selector.rend(); ++it) {
        // The walk moves on from the last matched element and never backtracks.
        const SimpleSelector& compound = *it;
        for (;;) {
            // Each move counts as a step, so long searches through ancestors or siblings use up
            // the limit that applyStyleSheetToTree() checks.
            context.addStep();
            switch (compound.combinator) {
            case Combinator::Descendant:
            // Child and Descendant move in the same way; the difference lies below, where Child
            // gives up after one failed try and Descendant goes on.
            case Combinator::Child: element = element->parentElement(); break;
            case Combinator::DirectAdjacent:
            case Combinator::InDirectAdjacent: element = context.previousElement(element); break;
            }
            // Running past the root or the first sibling means that no element can take this
            // compound.
            if (element == nullptr)
                return false;
            if (matchSimpleSelector(compound, element, context))
                break;
            if (compound.combinator == Combinator::Child || compound.combinator == Combinator::DirectAdjacent)
                return false;
        }
    }
    return true;
}

bool RuleData::matchSimpleSelector(const SimpleSelector& selector, const SVGElement* element)
{
    MatchContext context;
    return matchSimpleSelector(selector, element, context);
}

bool RuleData::matchSimpleSelector(const SimpleSelector& selector, const SVGElement* element, MatchContext& context)
{
    // Counted before any test, so a compound that fails at once still costs a step. The cheapest
    // test, the element kind, comes first.
    context.addStep();
    if (!matchElementKind(selector.id, element))
        return false;
    for (const auto& attribute : selector.attributeSelectors) {
        if (!matchAttributeSelector(attribute, element))
            return false;
    }
    for (const auto& pseudo : selector.pseudoClassSelectors) {
        if (!matchPseudoClassSelector(pseudo, element, context))
            return false;
    }
    return true;
}

bool RuleData::matchAttributeSelector(const AttributeSelector& selector, const SVGElement* element)
{
    using MatchType = AttributeSelector::MatchType;
    const std::string_view text = element->getAttribute(selector.id);
    const std::string_view value = selector.value;
    switch (selector.type) {
    case MatchType::None: return !text.empty();
    case MatchType::Equals: return text == value;
    case MatchType::Contains: return text.find(value) != std::string_view::npos;
    case MatchType::Includes: return includesWord(text, value);
    // An empty value would be a prefix and suffix of every text, so it is ruled out before the
    // comparison.
    case MatchType::StartsWith: return !value.empty() && startsWith(text, value);
    case MatchType::EndsWith: return !value.empty() && endsWith(text, value);
    case MatchType::DashEquals:
        if (value.empty() || !startsWith(text, value))
            return false;
        // The value "en" accepts "en" and "en-US" but not "english". The size is compared first,
        // so the character after the value is read only when there is one.
        return text.size() == value.size() || text[value.size()] == '-';
    }
    return false;
}

bool RuleData::matchPseudoClassSelector(const PseudoClassSelector& selector, const SVGElement* element)
{
    MatchContext context;
    return matchPseudoClassSelector(selector, element, context);
}

bool RuleData::matchPseudoClassSelector(const PseudoClassSelector& selector, const SVGElement* element,
                                        MatchContext& context)
{
    switch (selector.type) {
    // Children of any kind count here, text included, unlike the sibling tests below, which see
    // only elements.
    case PseudoType::Empty: return element->children().empty();
    case PseudoType::Root: return element->parentElement() == nullptr;
    case PseudoType::Not:
        for (const auto& sub : selector.subSelectors) {
            for (const auto& compound : sub) {
                if (matchSimpleSelector(compound, element, context))
                    return false;
            }
        }
        return true;
    case PseudoType::FirstChild: return context.previousElement(element) == nullptr;
    case PseudoType::LastChild: return context.nextElement(element) == nullptr;
    case PseudoType::OnlyChild:
        return context.previousElement(element) == nullptr && context.nextElement(element) == nullptr;
    case PseudoType::FirstOfType:
    case PseudoType::LastOfType:
    case PseudoType::OnlyOfType: {
        // First-of-type looks only backwards, last-of-type only forwards and only-of-type both
        // ways. Each sibling visited adds a step, as this scan can cover a whole row of children
        // for every element tested.
        const bool checkBefore = selector.type != PseudoType::LastOfType;
        const bool checkAfter = selector.type != PseudoType::FirstOfType;
        if (checkBefore) {
            for (auto* sibling = context.previousElement(element); sibling;
                 sibling = context.previousElement(sibling)) {
                context.addStep();
                if (sibling->id() == element->id())
                    return false;
            }
        }
        if (checkAfter) {
            for (auto* sibling = context.nextElement(element); sibling; sibling = context.nextElement(sibling)) {
                context.addStep();
                if (sibling->id() == element->id())
                    return false;
            }
        }
        return true;
    }
    case PseudoType::Unknown:
    case PseudoType::Is: break;
    }
    return false;
}

// Records the neighbours of every element below `root` in one pass, so that a sibling lookup need
// not search the parent's children. The links are a snapshot: adding, moving or removing elements
// while the context is in use would leave them stale.
MatchContext::MatchContext(const SVGElement* root) : m_indexed(true)
{
    std::vector<const SVGElement*> pending;
    if (root)
        pending.push_back(root);
    while (!pending.empty()) {
        const SVGElement* parent = pending.back();
        pending.pop_back();
        const SVGElement* previous = nullptr;
        for (const auto& child : parent->children()) {
            if (!child->isElement())
                continue;
            const auto* element = static_cast<const SVGElement*>(child.get());
            // Each element gets its previous link at once, and its next link when the following
            // sibling is reached. The last one in a row keeps a null next link.
            m_links[element].previous = previous;
            if (previous)
                m_links[previous].next = element;
            previous = element;
            pending.push_back(element);
        }
    }
}

const SVGElement* MatchContext::previousElement(const SVGElement* element) const
{
    // A context made without a root holds no links and asks the element itself; the overloads of
    // match() without a context work that way.
    if (!m_indexed)
        return element->previousElement();
    const auto it = m_links.find(element);
    // The root is never entered in the links, so it reports no sibling, just like a first child.
    return it == m_links.end() ? nullptr : it->second.previous;
}

const SVGElement* MatchContext::nextElement(const SVGElement* element) const
{
    if (!m_indexed)
        return element->nextElement();
    const auto it = m_links.find(element);
    return it == m_links.end() ? nullptr : it->second.next;
}

// Packs three counts into one number: ids from 0x10000, other attribute tests from 0x100, type
// names from 1. "g#a.b" gives 0x10101. The counts share one sum, so 256 classes would weigh as
// much as one id.
uint64_t StyleSheet::selectorSpecificity(const Selector& selector)
{
    uint64_t specificity = 0;
    for (const auto& compound : selector) {
        if (compound.id != ElementID::Star)
            specificity += 1;
        for (const auto& attribute : compound.attributeSelectors)
            specificity += attribute.id == PropertyID::Id ? 0x10000 : 0x100;
    }
    return specificity;
}

// Adds the rules of `text` to those already held. At the first rule that cannot be read it returns
// false, but the rules before it stay in place.
bool StyleSheet::parseSheet(std::string_view text)
{
    for (;;) {
        skipSvgSpaces(text);
        if (text.empty())
            return true;
        if (text.front() == '@') {
            // An at-rule that runs to the end of the text just ends the sheet; it is not reported
            // as a failure.
            if (!skipAtRule(text))
                return true;
            continue;
        }
        Rule rule;
        if (!parseRule(text, rule))
            return false;
        // All selectors of a rule share one declaration list. Each selector becomes its own entry,
        // because "a, #b" needs two different specificities.
        auto declarations = std::make_shared<const DeclarationList>(std::move(rule.declarations));
        for (auto& selector : rule.selectors) {
            const uint64_t specificity = selectorSpecificity(selector);
            m_rules.emplace_back(std::move(selector), declarations, specificity, m_position);
        }
        // The count goes up per rule, not per selector, and carries over between calls, so rules
        // of a sheet read later come after those of earlier ones.
        ++m_position;
    }
}

void StyleSheet::sortRules()
{
    // Weakest first: declarations are applied in this order, so the strongest selector is applied
    // last, and among equals the one written later. Selectors of the same rule with equal weight
    // keep their order, as the sort is stable.
    std::stable_sort(m_rules.begin(), m_rules.end(), [](const RuleData& a, const RuleData& b) {
        if (a.specificity() != b.specificity())
            return a.specificity() < b.specificity();
        return a.position() < b.position();
    });
}

bool StyleSheet::parseRule(std::string_view& input, Rule& rule)
{
    if (!parseSelectors(input, rule.selectors))
        return false;
    return parseDeclarations(input, rule.declarations);
}

bool StyleSheet::parseSelectors(std::string_view& input, SelectorList& selectors)
{
    return parseSelectorsAt(input, selectors, 0);
}

bool StyleSheet::parseSelector(std::string_view& input, Selector& selector)
{
    return parseSelectorAt(input, selector, 0);
}

bool StyleSheet::parseSimpleSelector(std::string_view& input, SimpleSelector& selector)
{
    return parseSimpleSelectorAt(input, selector, 0);
}

bool StyleSheet::parseDeclarations(std::string_view& input, DeclarationList& declarations)
{
    if (!skipSvgDelimiter(input, '{'))
        return false;
    skipSvgSpaces(input);
    for (;;) {
        std::string_view name;
        if (!readName(input, name))
            return false;
        skipSvgSpaces(input);
        if (!skipSvgDelimiter(input, ':'))
            return false;
        skipSvgSpaces(input);
        size_t end = 0;
        // The value runs up to "!", ";" or "}". For "fill: red !important;" this leaves "red " to
        // be trimmed, and the mark is read separately.
        while (end < input.size() && input[end] != '!' && input[end] != ';' && input[end] != '}')
            ++end;
        Declaration declaration;
        declaration.value.assign(trimSvgSpaces(input.substr(0, end)));
        input.remove_prefix(end);
        declaration.specificity = kSpecificityStyleSheet;
        if (skipSvgDelimiter(input, '!')) {
            skipSvgSpaces(input);
            constexpr std::string_view important = "important";
            if (!startsWith(input, important))
                return false;
            // Importance is kept on the single declaration, so one block can mix important and
            // ordinary ones.
            input.remove_prefix(important.size());
            declaration.specificity = kSpecificityImportant;
        }
        // An unknown property is dropped only after its value has been read, so the declarations
        // after it are still found.
        declaration.id = csspropertyid(name);
        if (declaration.id != PropertyID::Unknown)
            declarations.push_back(std::move(declaration));

        skipSvgSpaces(input);
        // The semicolon is optional because the last declaration of a block may go without it.
        // Text that ends before the closing brace makes the whole rule fail.
        skipSvgDelimiter(input, ';');
        skipSvgSpaces(input);
        if (input.empty())
            return false;
        if (skipSvgDelimiter(input, '}'))
            return true;
    }
}

// Tries every rule on every element, in the order given, so the sheet must have been sorted.
// Returns false when the step limit is passed; elements handled by then keep the attributes they
// were given.
bool applyStyleSheetToTree(const StyleSheet& sheet, SVGElement* root, uint64_t maxSteps)
{
    if (root == nullptr || sheet.isEmpty())
        return true;
    MatchContext context(root);
    for (SVGElement* element : elementsInDocumentOrder(root)) {
        for (const auto& rule : sheet.rules()) {
            // Tested before each rule, not within one, so a single match can run past the limit
            // before the work stops.
            if (context.steps() > maxSteps)
                return false;
            if (!rule.match(element, context))
                continue;
            for (const auto& declaration : rule.declarations())
                element->setAttribute(declaration.specificity, declaration.id, declaration.value);
        }
    }
    return true;
}

void Document::applyStyleSheet(const std::string& content)
{
    StyleSheet sheet;
    // The result is not needed: if reading stopped early, the rules read up to that point are
    // still sorted and applied.
    sheet.parseSheet(content);
    if (sheet.isEmpty())
        return;
    sheet.sortRules();
    applyStyleSheetToTree(sheet, rootElement());
}

}  // namespace wxlunasvg
