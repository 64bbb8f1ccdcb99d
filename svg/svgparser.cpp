// One forward pass over SVG text into the element tree: a small, permissive reader of the
// XML syntax SVG files use (no namespaces, encodings, entity declarations or validation).
#include "svgparser.h"
#include "document.h"
#include "svgelement.h"
#include "svgtextscan.h"

#include <cstring>

namespace wxlunasvg {

namespace {

bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Names are ASCII: a byte of 0x80 or above matches none of the ranges, whether `char` is signed or
// not. The colon is an ordinary name character, so `xlink:href` is read as one name.
bool isNameStart(char c)
{
    return isAlpha(c) || c == '_' || c == ':';
}

bool isNameChar(char c)
{
    return isNameStart(c) || isDigit(c) || c == '-' || c == '.';
}

// Appends the code point as UTF-8; values that are not Unicode scalar values (0, the
// surrogate range, above U+10FFFF) would make invalid text and add nothing.
void appendCodepoint(std::string& output, uint32_t cp)
{
    if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return;
    // The lead byte carries the top bits and each following byte six more: U+00E9 becomes C3 A9
    // and U+20AC becomes E2 82 AC.
    if (cp < 0x80) {
        output += char(cp);
    } else if (cp < 0x800) {
        output += char(0xC0 | (cp >> 6));
        output += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        output += char(0xE0 | (cp >> 12));
        output += char(0x80 | ((cp >> 6) & 0x3F));
        output += char(0x80 | (cp & 0x3F));
    } else {
        output += char(0xF0 | (cp >> 18));
        output += char(0x80 | ((cp >> 12) & 0x3F));
        output += char(0x80 | ((cp >> 6) & 0x3F));
        output += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace

// Reads digits from the front of `input` and moves it past them. The work is done on a copy, so on
// failure (no digit, or a value above 32 bits) `input` and `integer` keep their values. Reading
// stops at the first character that is no digit in `base`; judging that character is up to the
// caller.
bool parseInteger(std::string_view& input, uint32_t& integer, int base)
{
    std::string_view in = input;
    if (!in.empty() && in.front() == '+')
        in.remove_prefix(1);

    uint64_t value = 0;
    size_t count = 0;
    while (!in.empty()) {
        const char c = in.front();
        int digit;
        if (isDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'Z')
            digit = c - 'A' + 10;
        else
            break;
        if (digit >= base)
            break;
        // The value fits 32 bits before this step, so the 64-bit product cannot wrap and the test
        // below sees the true result: 4294967295 passes, 4294967296 fails.
        value = value * uint64_t(base) + uint64_t(digit);
        if (value > 0xFFFFFFFFull)
            return false;
        in.remove_prefix(1);
        ++count;
    }
    if (count == 0)
        return false;
    integer = uint32_t(value);
    input = in;
    return true;
}

// Returns false at the first reference it cannot read, and `output` then holds the text decoded up
// to there. `input` must not be a view of `output`, which is cleared before anything is read.
bool decodeText(std::string_view input, std::string& output)
{
    output.clear();
    output.reserve(input.size());
    while (!input.empty()) {
        const size_t amp = input.find('&');
        if (amp == std::string_view::npos) {
            output.append(input);
            return true;
        }
        output.append(input.substr(0, amp));
        input.remove_prefix(amp + 1);

        if (!input.empty() && input.front() == '#') {
            input.remove_prefix(1);
            int base = 10;
            if (!input.empty() && input.front() == 'x') {
                input.remove_prefix(1);
                base = 16;
            }
            uint32_t cp = 0;
            if (!parseInteger(input, cp, base) || input.empty() || input.front() != ';')
                return false;
            input.remove_prefix(1);
            appendCodepoint(output, cp);
            continue;
        }

        static constexpr struct {
            std::string_view name;
            char value;
        } kEntities[] = {{"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}};
        bool found = false;
        for (const auto& entity : kEntities) {
            // The names include their semicolon, so `&ampere;` does not match `amp;`. `substr`
            // clips at the end of the input, so a reference cut short simply fails the comparison.
            if (input.substr(0, entity.name.size()) == entity.name) {
                output += entity.value;
                input.remove_prefix(entity.name.size());
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

void removeStyleComments(std::string& value)
{
    // One pass (erasing comment by comment is quadratic on hostile input). Removing a comment
    // can join a "/" before it and a "*" after it into a new opening; that join is the only place
    // where a new comment can start, so it is checked before searching on.
    std::string output;
    output.reserve(value.size());
    size_t pos = 0;
    for (;;) {
        if (!output.empty() && output.back() == '/' && pos < value.size() && value[pos] == '*') {
            output.pop_back();
            const size_t end = value.find("*/", pos + 1);
            if (end == std::string::npos)
                break;
            pos = end + 2;
            continue;
        }
        const size_t start = value.find("/*", pos);
        if (start == std::string::npos) {
            output.append(value, pos, std::string::npos);
            break;
        }
        output.append(value, pos, start - pos);
        const size_t end = value.find("*/", start + 2);
        // An unclosed comment runs to the end of the text, so the rest is dropped.
        if (end == std::string::npos)
            break;
        pos = end + 2;
    }
    value.swap(output);
}

// Sets an attribute for each `name: value` declaration with a known name. The first malformed
// declaration ends the reading, while those before it stay set. Comments are not recognised here,
// so `storeAttribute()` strips them first.
void parseInlineStyle(std::string_view input, SVGElement* element)
{
    auto skipSpaces = [&input] {
        while (!input.empty() && isSvgSpace(input.front()))
            input.remove_prefix(1);
    };

    skipSpaces();
    while (!input.empty()) {
        const char first = input.front();
        if (!(isAlpha(first) || first == '_' || first == '-'))
            return;
        size_t length = 1;
        while (length < input.size() &&
               (isAlpha(input[length]) || isDigit(input[length]) || input[length] == '-' || input[length] == '_'))
            ++length;
        const std::string_view name = input.substr(0, length);
        input.remove_prefix(length);

        skipSpaces();
        if (input.empty() || input.front() != ':')
            return;
        input.remove_prefix(1);

        // Without a `;`, `find` gives `npos` and the minimum turns that into the rest of the
        // input. The value is handed on with its surrounding spaces.
        const size_t end = std::min(input.find(';'), input.size());
        const std::string_view value = input.substr(0, end);
        input.remove_prefix(end);

        const PropertyID id = csspropertyid(name);
        if (id != PropertyID::Unknown)
            element->setAttribute(kSpecificityStyleAttribute, id, std::string(value));

        skipSpaces();
        if (!input.empty() && input.front() == ';')
            input.remove_prefix(1);
        skipSpaces();
    }
}

namespace {

// A cursor over the caller's bytes plus the state of the tree being built. It writes the root
// straight into the caller's pointer and does not copy the data, which must stay alive during
// `run()`. The style sheet text is complete once `run()` has returned true.
class Parser {
public:
    Parser(Document* document, std::unique_ptr<SVGRootElement>& root, const char* data, size_t length)
        : m_document(document), m_root(root), m_it(data), m_end(data + length)
    {}

    bool run();
    const std::string& styleSheet() const { return m_styleSheet; }

private:
    bool atEnd() const { return m_it >= m_end; }
    size_t remaining() const { return size_t(m_end - m_it); }
    bool startsWith(std::string_view text) const
    {
        return remaining() >= text.size() && std::memcmp(m_it, text.data(), text.size()) == 0;
    }
    const char* find(std::string_view text, const char* from) const;
    void skipSpaces()
    {
        while (m_it < m_end && isSvgSpace(*m_it))
            ++m_it;
    }
    bool readName(std::string_view& name);

    bool parseMarkup();
    bool parseComment();
    bool parseCData();
    bool parseDoctype();
    bool parseInstruction();
    bool parseStartTag();
    bool parseEndTag();
    void handleText(std::string_view text, bool cdata);
    void storeAttribute(SVGElement* element, PropertyID id, std::string_view rawValue);

    Document* m_document;
    std::unique_ptr<SVGRootElement>& m_root;
    // Must not pass `m_end`. Jumps of several bytes follow a `startsWith()` match or a terminator
    // that was found.
    const char* m_it;
    const char* m_end;
    // The innermost open element; null before the root opens and again after it closes.
    SVGElement* m_current{nullptr};
    int m_depth{0};
    // How many elements are open from an unknown one downwards, 0 outside such a subtree. While it
    // is positive, tags are counted but nothing joins the tree.
    int64_t m_ignoring{0};
    // Reused for each decoded text, so whatever is kept from it has to be copied before the next
    // decode.
    std::string m_buffer;
    std::string m_styleSheet;
};

// Returns the first match at or after `from`, or null. `last` is the latest place a match can
// start: with 10 bytes left and 3 to find, that is offset 7, so `memcmp` does not read past the
// end.
const char* Parser::find(std::string_view text, const char* from) const
{
    if (size_t(m_end - from) < text.size())
        return nullptr;
    const char* last = m_end - text.size();
    for (const char* p = from; p <= last;) {
        p = static_cast<const char*>(std::memchr(p, text.front(), size_t(last - p) + 1));
        if (p == nullptr)
            return nullptr;
        if (std::memcmp(p, text.data(), text.size()) == 0)
            return p;
        ++p;
    }
    return nullptr;
}

bool Parser::readName(std::string_view& name)
{
    if (atEnd() || !isNameStart(*m_it))
        return false;
    const char* start = m_it++;
    while (m_it < m_end && isNameChar(*m_it))
        ++m_it;
    name = std::string_view(start, size_t(m_it - start));
    return true;
}

// Alternates between text and markup. Outside the root, just white space may stand between tags;
// inside it, the text up to the next `<` goes to `handleText()`. Success needs a root and no
// unknown element still open.
bool Parser::run()
{
    if (atEnd())
        return false;

    while (!atEnd()) {
        if (m_current == nullptr) {
            skipSpaces();
            if (atEnd())
                break;
            if (*m_it != '<')
                return false;
        } else {
            const char* lt = static_cast<const char*>(std::memchr(m_it, '<', remaining()));
            if (lt == nullptr)
                return false;
            handleText(std::string_view(m_it, size_t(lt - m_it)), false);
            m_it = lt;
        }
        if (!parseMarkup())
            return false;
    }

    return m_root != nullptr && m_ignoring <= 0;
}

bool Parser::parseMarkup()
{
    // At a "<".
    ++m_it;
    if (atEnd())
        return false;
    // The cursor now stands on the character after `<`, and the handlers' fixed skips count that
    // character: `!--` is 3 long, `![CDATA[` and `!DOCTYPE` are 8.
    if (*m_it == '!') {
        if (startsWith("!--"))
            return parseComment();
        if (startsWith("![CDATA["))
            return parseCData();
        if (startsWith("!DOCTYPE"))
            return parseDoctype();
        return false;
    }
    if (*m_it == '?')
        return parseInstruction();
    if (*m_it == '/')
        return parseEndTag();
    if (isNameStart(*m_it))
        return parseStartTag();
    return false;
}

bool Parser::parseComment()
{
    m_it += 3;
    const char* end = find("-->", m_it);
    if (end == nullptr)
        return false;
    // Comments never become text nodes; only a style sheet keeps what a comment wraps, as old
    // files hide their rules from ancient browsers that way.
    if (m_ignoring == 0 && m_current && m_current->id() == ElementID::Style)
        handleText(std::string_view(m_it, size_t(end - m_it)), false);
    m_it = end + 3;
    return true;
}

bool Parser::parseCData()
{
    m_it += 8;
    const char* end = find("]]>", m_it);
    if (end == nullptr)
        return false;
    handleText(std::string_view(m_it, size_t(end - m_it)), true);
    m_it = end + 3;
    return true;
}

bool Parser::parseDoctype()
{
    m_it += 8;
    // Declarations in the internal subset have their own `>`, so brackets are counted and the
    // DOCTYPE ends at a `>` outside them. The content is skipped unread, which leaves entities
    // declared there unknown to `decodeText()`.
    int brackets = 0;
    while (!atEnd()) {
        const char c = *m_it++;
        if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            if (brackets > 0)
                --brackets;
        } else if (c == '>' && brackets == 0) {
            return true;
        }
    }
    return false;
}

bool Parser::parseInstruction()
{
    ++m_it;
    std::string_view name;
    if (!readName(name))
        return false;
    const char* end = find("?>", m_it);
    if (end == nullptr)
        return false;
    m_it = end + 2;
    return true;
}

// Opens an element, or just counts it inside an ignored subtree. `element` stays null for an
// ignored tag, whose attributes must still be well formed but are not stored.
bool Parser::parseStartTag()
{
    std::string_view name;
    if (!readName(name))
        return false;

    SVGElement* element = nullptr;
    if (m_ignoring > 0) {
        ++m_ignoring;
    } else {
        ElementID id = elementid(name);
        // An unknown element hides its whole subtree: known elements inside it are counted as well
        // and do not reach the tree.
        if (id == ElementID::Unknown) {
            m_ignoring = 1;
        } else if (m_root == nullptr) {
            if (id != ElementID::Svg)
                return false;
            m_root = std::make_unique<SVGRootElement>(m_document);
            element = m_root.get();
        } else if (m_current == nullptr) {
            // A second top-level element.
            return false;
        } else {
            // The limit bounds the nesting of the tree, and so the stack that a recursive walk
            // over it needs.
            if (m_depth + 1 > kMaxElementDepth)
                return false;
            auto child = SVGElement::create(m_document, id);
            element = static_cast<SVGElement*>(m_current->addChild(std::move(child)));
        }
    }

    skipSpaces();
    for (;;) {
        if (atEnd())
            return false;
        if (*m_it == '>') {
            ++m_it;
            // The new element becomes the parent of what follows only here, at `>`. A self-closed
            // one returns below and leaves `m_current` and `m_depth` alone.
            if (element) {
                m_current = element;
                ++m_depth;
            }
            return true;
        }
        if (*m_it == '/') {
            ++m_it;
            if (atEnd() || *m_it != '>')
                return false;
            ++m_it;
            if (m_ignoring > 0)
                --m_ignoring;
            return true;
        }

        std::string_view attributeName;
        if (!readName(attributeName))
            return false;
        skipSpaces();
        if (atEnd() || *m_it != '=')
            return false;
        ++m_it;
        skipSpaces();
        if (atEnd() || (*m_it != '"' && *m_it != '\''))
            return false;
        const char quote = *m_it++;
        const char* close = static_cast<const char*>(std::memchr(m_it, quote, remaining()));
        if (close == nullptr)
            return false;
        const std::string_view rawValue(m_it, size_t(close - m_it));
        m_it = close + 1;
        skipSpaces();

        if (element) {
            const PropertyID id = propertyid(attributeName);
            if (id != PropertyID::Unknown)
                storeAttribute(element, id, rawValue);
        }
    }
}

// Plain attributes and declarations from `style` are passed on with different specificities, so
// `setAttribute()` can tell them apart whatever their order in the tag. `m_root` is set by now
// even for the root's own attributes.
void Parser::storeAttribute(SVGElement* element, PropertyID id, std::string_view rawValue)
{
    decodeText(rawValue, m_buffer);
    if (id == PropertyID::Id) {
        m_root->addElementById(m_buffer, element);
        element->setAttribute(kSpecificityMarkup, id, m_buffer);
    } else if (id == PropertyID::Style) {
        removeStyleComments(m_buffer);
        parseInlineStyle(m_buffer, element);
    } else {
        element->setAttribute(kSpecificityMarkup, id, m_buffer);
    }
}

bool Parser::parseEndTag()
{
    ++m_it;
    if (m_current == nullptr && m_ignoring <= 0)
        return false;
    std::string_view name;
    if (!readName(name))
        return false;
    // Inside an ignored subtree end tags are counted without comparing names.
    if (m_ignoring > 0) {
        --m_ignoring;
    } else {
        ElementID id = elementid(name);
        // An open circle is expected to carry the ellipse id, so without this mapping its end tag
        // would fail the comparison below.
        if (id == ElementID::Circle)
            id = ElementID::Ellipse;
        if (id != m_current->id())
            return false;
        m_current = m_current->parentElement();
        --m_depth;
    }
    skipSpaces();
    if (atEnd() || *m_it != '>')
        return false;
    ++m_it;
    return true;
}

// Text counts in three kinds of element and is dropped elsewhere. Each call adds its own node, so
// text split by a comment or a CDATA section becomes several nodes.
void Parser::handleText(std::string_view text, bool cdata)
{
    if (text.empty() || m_current == nullptr || m_ignoring > 0)
        return;
    const ElementID id = m_current->id();
    if (id != ElementID::Style && id != ElementID::Text && id != ElementID::Tspan)
        return;

    // CDATA is taken as written: `&amp;` stays five characters there.
    if (cdata)
        m_buffer.assign(text);
    else
        decodeText(text, m_buffer);

    if (id == ElementID::Style) {
        removeStyleComments(m_buffer);
        // Pieces from several style elements join into one sheet, in document order.
        m_styleSheet += m_buffer;
        return;
    }

    auto node = std::make_unique<SVGTextNode>(m_document);
    node->setData(m_buffer);
    m_current->addChild(std::move(node));
}

}  // namespace

// A document with a root already in place refuses to parse again. Null data also fails, and empty
// input is turned down by `run()`.
bool Document::parse(const char* data, size_t length)
{
    if (m_rootElement || data == nullptr)
        return false;
    Parser parser(this, m_rootElement, data, length);
    if (!parser.run())
        return false;
    // The rules are applied after the whole pass, because a style element may stand before or
    // after the elements they select. `build()` comes last, when the tree is complete and the
    // sheet has been applied.
    applyStyleSheet(parser.styleSheet());
    m_rootElement->build();
    return true;
}

}  // namespace wxlunasvg
