// The streaming pre-pass over raw markup. It does not validate XML; it only makes sure that
// the tree the XML reader would build stays small and shallow, and that entities cannot
// multiply the text (each reference costs the length of its replacement text).
#include "SvgSanitizer.h"

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// Counts distinct names, since a repeated declaration adds nothing to the map whose size is
// compared with it.
constexpr std::size_t kMaxEntityDeclarations = 1000;

// Every byte from 0x80 up counts as a name byte, so a multi-byte UTF-8 character never splits a
// name. The parameter must be unsigned: where plain char is signed, such bytes would be negative
// and fail the test.
bool isNameStart(unsigned char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_' || ch == ':' || ch >= 0x80;
}

bool isNameChar(unsigned char ch)
{
    return isNameStart(ch) || (ch >= '0' && ch <= '9') || ch == '-' || ch == '.';
}

bool isSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// A single forward pass with one cursor. Each helper that takes `pos` by reference gets it at the
// start of its construct and leaves it further on, which is what makes the loops end. The counters
// are never reset, so an instance serves one run, and it must not outlive the text and the reason
// string it refers to.
class Scanner {
public:
    Scanner(std::string_view text, wxString& reason) : m_text(text), m_reason(reason) {}

    bool run()
    {
        // Searched over the whole text before the scan, so a NUL inside a comment or a quoted
        // value is refused too.
        if (m_text.find('\0') != std::string_view::npos)
            return fail("The file contains a NUL character");
        std::size_t pos = 0;
        while (pos < m_text.size()) {
            const char ch = m_text[pos];
            if (ch == '&') {
                if (!reference(pos))
                    return false;
                continue;
            }
            if (ch != '<') {
                ++pos;
                continue;
            }
            // Comments, CDATA sections and processing instructions are jumped over whole, so a "<"
            // or "&" inside them counts neither as an element nor as a reference. The search
            // starts after the opening mark, so the dashes of "<!-->" do not close their own
            // comment.
            if (startsWith(pos, "<!--")) {
                pos = skipPast(pos + 4, "-->");
            } else if (startsWith(pos, "<![CDATA[")) {
                pos = skipPast(pos + 9, "]]>");
            } else if (startsWith(pos, "<?")) {
                pos = skipPast(pos + 2, "?>");
            } else if (startsWith(pos, "<!DOCTYPE")) {
                if (!doctype(pos))
                    return false;
            } else if (startsWith(pos, "</")) {
                // Stops at zero: a negative depth from surplus end tags would let later elements
                // nest deeper than the limit.
                if (m_depth > 0)
                    --m_depth;
                pos = skipPast(pos + 2, ">");
            } else if (pos + 1 < m_text.size() && isNameStart(static_cast<unsigned char>(m_text[pos + 1]))) {
                if (!element(pos))
                    return false;
            } else {
                ++pos;
            }
        }
        return true;
    }

private:
    bool fail(const char* why)
    {
        m_reason = why;
        return false;
    }

    bool startsWith(std::size_t pos, const char* prefix) const
    {
        return m_text.compare(pos, std::strlen(prefix), prefix) == 0;
    }

    // An unterminated construct takes the rest of the text, which ends the scan without a refusal
    // and without searching the same stretch again.
    std::size_t skipPast(std::size_t pos, const char* end) const
    {
        const std::size_t found = m_text.find(end, pos);
        return found == std::string_view::npos ? m_text.size() : found + std::strlen(end);
    }

    // "&name;" costs the replacement text of a declared entity; character references and the
    // predefined entities cost nothing worth counting.
    bool reference(std::size_t& pos)
    {
        std::size_t end = pos + 1;
        while (end < m_text.size() && isNameChar(static_cast<unsigned char>(m_text[end])))
            ++end;
        if (end < m_text.size() && m_text[end] == ';' && end > pos + 1) {
            auto it = m_entities.find(std::string(m_text.substr(pos + 1, end - pos - 1)));
            if (it != m_entities.end()) {
                // The extra 1 gives even an empty entity a cost. With a 1000-byte value each
                // reference costs 1001, so 1047 references (1,048,047) stay within the limit of
                // 1,048,576 and the next one is refused.
                m_expansion += it->second + 1;
                if (m_expansion > kSanitizerMaxEntityBytes)
                    return fail("The file's entities expand to too much text");
            }
        }
        // Moves to the character that ended the name, not past it: in "&amp" without a semicolon
        // that may be the closing quote, which element() still has to see. A bare "&" or "&#"
        // moves on by one.
        pos = end > pos + 1 ? end : pos + 1;
        return true;
    }

    // An element's name and attributes: the names, and the value of `id`, are held to
    // kSanitizerMaxNameLength before any tree holds them.
    bool element(std::size_t& pos)
    {
        if (++m_elements > kSanitizerMaxElements)
            return fail("The file has too many elements");
        std::size_t p = pos + 1;
        char quote = 0;
        bool isId = false;       // the name just read is `id`
        bool valueIsId = false;  // the quoted value being read belongs to `id`
        std::size_t valueStart = 0;
        std::size_t expansionAtValue = 0;
        // Quotes are tracked so that a ">" or a name inside a value neither ends the tag nor
        // counts as a name.
        while (p < m_text.size()) {
            const char ch = m_text[p];
            if (quote) {
                if (ch == quote) {
                    quote = 0;
                    // The raw length still includes the "&name;" bytes, and their expansion is
                    // added on top, so an id with entities is measured as longer than it ends up,
                    // never shorter.
                    if (valueIsId && !withinNameLength(valueStart, p, m_expansion - expansionAtValue))
                        return failLength("an id");
                } else if (ch == '&') {
                    if (!reference(p))
                        return false;
                    // reference() has already moved `p`; falling through to the increment could
                    // step over the closing quote.
                    continue;
                }
            } else if (ch == '"' || ch == '\'') {
                quote = ch;
                valueIsId = isId;
                valueStart = p + 1;
                expansionAtValue = m_expansion;
            } else if (ch == '>') {
                break;
            } else if (isNameStart(static_cast<unsigned char>(ch))) {
                const std::size_t start = p;
                while (p < m_text.size() && isNameChar(static_cast<unsigned char>(m_text[p])))
                    ++p;
                if (!withinNameLength(start, p, 0))
                    return failLength("an element or attribute name");
                // Compares the whole name, so "data-id" and "xml:id" do not count as `id`.
                isId = m_text.compare(start, p - start, "id") == 0;
                continue;
            }
            ++p;
        }
        // A self-closing element opens no level, since no end tag will come to lower the depth
        // again. A tag cut off by the end of the text counts as open.
        const bool selfClosing = p < m_text.size() && m_text[p - 1] == '/';
        pos = p < m_text.size() ? p + 1 : p;
        if (!selfClosing && ++m_depth > kSanitizerMaxDepth)
            return fail("The file nests its elements too deeply");
        return true;
    }

    // Whether the text from `start` to `end`, with `expanded` more characters from entities,
    // holds at most kSanitizerMaxNameLength characters (UTF-8 continuation bytes not counted).
    bool withinNameLength(std::size_t start, std::size_t end, std::size_t expanded) const
    {
        // The byte count is never below the character count, so most names pass without being
        // walked. 600 two-byte characters are 1200 bytes and miss this shortcut, but the count
        // below finds 600 and accepts them.
        if (end - start + expanded <= kSanitizerMaxNameLength)
            return true;
        std::size_t characters = expanded;
        for (std::size_t i = start; i < end; ++i)
            characters += (static_cast<unsigned char>(m_text[i]) & 0xC0) != 0x80;
        return characters <= kSanitizerMaxNameLength;
    }

    bool failLength(const char* what)
    {
        m_reason = wxString::Format("The file has %s of more than %zu characters, more than an icon needs", what,
                                    kSanitizerMaxNameLength);
        return false;
    }

    // The document type with its internal subset. Only general entities whose value is a
    // quoted text without markup or further references are accepted.
    bool doctype(std::size_t& pos)
    {
        std::size_t p = pos + 9;
        char quote = 0;
        // Quoted identifiers are skipped so that a "[" or ">" inside one neither opens the subset
        // nor ends the declaration.
        while (p < m_text.size()) {
            const char ch = m_text[p];
            if (quote) {
                if (ch == quote)
                    quote = 0;
                ++p;
            } else if (ch == '"' || ch == '\'') {
                quote = ch;
                ++p;
            } else if (ch == '[') {
                if (!subset(p))
                    return false;
            } else if (ch == '>') {
                ++p;
                break;
            } else {
                ++p;
            }
        }
        pos = p;
        return true;
    }

    // Starts at the "[" and ends past the matching "]". Comments and quoted strings are skipped
    // whole, so a "]" or "%" inside them has no effect; a "%" elsewhere means a parameter entity
    // and is refused.
    bool subset(std::size_t& pos)
    {
        std::size_t p = pos + 1;
        while (p < m_text.size() && m_text[p] != ']') {
            if (startsWith(p, "<!--")) {
                p = skipPast(p + 4, "-->");
            } else if (startsWith(p, "<!ENTITY")) {
                if (!entity(p))
                    return false;
            } else if (m_text[p] == '%') {
                return fail("The file uses parameter entities");
            } else if (m_text[p] == '"' || m_text[p] == '\'') {
                const std::size_t close = m_text.find(m_text[p], p + 1);
                p = close == std::string_view::npos ? m_text.size() : close + 1;
            } else {
                ++p;
            }
        }
        pos = p < m_text.size() ? p + 1 : p;
        return true;
    }

    bool entity(std::size_t& pos)
    {
        if (m_entities.size() >= kMaxEntityDeclarations)
            return fail("The file declares too many entities");
        std::size_t p = pos + 8;
        while (p < m_text.size() && isSpace(m_text[p]))
            ++p;
        if (p < m_text.size() && m_text[p] == '%')
            return fail("The file uses parameter entities");
        const std::size_t nameStart = p;
        while (p < m_text.size() && isNameChar(static_cast<unsigned char>(m_text[p])))
            ++p;
        const std::string name(m_text.substr(nameStart, p - nameStart));
        while (p < m_text.size() && isSpace(m_text[p]))
            ++p;
        // An internal entity has its quoted value right after the name. SYSTEM, PUBLIC or anything
        // else there is refused as external, as is a missing name.
        if (name.empty() || p >= m_text.size() || (m_text[p] != '"' && m_text[p] != '\''))
            return fail("The file uses external entities");
        const char quote = m_text[p];
        const std::size_t close = m_text.find(quote, p + 1);
        if (close == std::string_view::npos) {
            pos = m_text.size();
            return true;
        }
        const std::string_view value = m_text.substr(p + 1, close - p - 1);
        // With no "&" in the value, nothing in it can expand further, so its byte length is the
        // full cost of one reference. Character references such as "&#38;" are refused by the same
        // test.
        if (value.find_first_of("&<%") != std::string_view::npos)
            return fail("The file's entities hold markup or other entities");
        // emplace keeps the first declaration of a name, as XML does, so a shorter second one
        // cannot lower the cost charged for each reference.
        m_entities.emplace(name, value.size());
        pos = skipPast(close + 1, ">");
        return true;
    }

    std::string_view m_text;
    wxString& m_reason;
    // Entity name to the byte length of its replacement text; the text itself is not needed. It is
    // filled by the document type, which comes before the content that refers to it.
    std::unordered_map<std::string, std::size_t> m_entities;
    std::size_t m_elements = 0;
    // Running total for the whole document, shared by references in text and in attribute values.
    std::size_t m_expansion = 0;
    int m_depth = 0;
};

}  // namespace

// Null data passes as having no markup. The size is tested before the scan, so exactly 16 MiB is
// still read and one byte more is refused unread. `reason` is written only on refusal.
bool CheckMarkupLimits(const char* data, std::size_t size, wxString& reason)
{
    if (!data)
        return true;
    if (size > kSanitizerMaxInputBytes) {
        reason = "The file is too large";
        return false;
    }
    return Scanner(std::string_view(data, size), reason).run();
}
