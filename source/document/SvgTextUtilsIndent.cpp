// Re-indenting XML text in one pass: expat reads the whole text in one call and every event is
// written straight to one growing UTF-8 buffer, so the work stays linear in the text however
// long one attribute or text run is. The layout is the one the toolkit's XML writer gives a
// document read without its whitespace-only text: one element, comment or instruction per
// line, text kept inside its element's line, an element without children closed as "<a/>".
#include "SvgTextUtils.h"

#include "ConfigValues.h"
#include "Utils.h"

#include <expat.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool isXmlSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

bool isWhiteOnly(std::string_view text)
{
    for (const char ch : text)
        if (!isXmlSpace(ch))
            return false;
    return true;
}

class Indenter {
public:
    explicit Indenter(int step) : m_step(step) {}

    // False when the text is not well-formed XML with one root element.
    bool run(std::string_view text)
    {
        if (text.size() > static_cast<std::size_t>(INT_MAX))
            return false;
        m_body.reserve(text.size() + text.size() / 8);
        XML_Parser parser = XML_ParserCreate("UTF-8");
        if (!parser)
            return false;
        XML_SetUserData(parser, this);
        XML_SetXmlDeclHandler(parser, &Indenter::onDeclaration);
        XML_SetDoctypeDeclHandler(parser, &Indenter::onDoctype, nullptr);
        XML_SetElementHandler(parser, &Indenter::onStart, &Indenter::onEnd);
        XML_SetCharacterDataHandler(parser, &Indenter::onText);
        XML_SetCommentHandler(parser, &Indenter::onComment);
        XML_SetCdataSectionHandler(parser, &Indenter::onCdataStart, &Indenter::onCdataEnd);
        XML_SetProcessingInstructionHandler(parser, &Indenter::onInstruction);
        const bool ok =
            XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK && m_sawRoot;
        XML_ParserFree(parser);
        return ok;
    }

    std::string result() const
    {
        std::string out = "<?xml version=\"" + m_version + "\" encoding=\"" + m_encoding + "\"?>\n";
        if (!m_doctype.empty())
            out += m_doctype + '\n';
        return out + m_body;
    }

private:
    enum class Pending {
        None,
        Text,
        Cdata
    };

    struct Open {
        std::size_t nameStart;  // where the element's name sits in m_body
        std::size_t nameLength;
        bool hasChildren = false;
        bool lastChildIsText = false;
    };

    static Indenter& self(void* data) { return *static_cast<Indenter*>(data); }

    int depth() const { return static_cast<int>(m_open.size()); }

    void newLine(int level)
    {
        m_body += '\n';
        m_body.append(static_cast<std::size_t>(level) * static_cast<std::size_t>(m_step), ' ');
    }

    // Called before every child node: ends the parent's start tag at its first child and
    // starts a new line for any child but text.
    void beginChild(bool isText)
    {
        if (m_open.empty())
            return;
        Open& parent = m_open.back();
        if (!parent.hasChildren) {
            m_body += '>';
            parent.hasChildren = true;
        }
        parent.lastChildIsText = isText;
        if (!isText)
            newLine(depth());
    }

    // Nodes outside the root element each end their own line.
    void endTopLevelNode()
    {
        if (m_open.empty())
            m_body += '\n';
    }

    // Runs without a character to escape are copied whole.
    void appendEscaped(std::string_view text, bool attribute)
    {
        const char* const special = attribute ? "<>&\r\"\t\n" : "<>&\r";
        std::size_t from = 0;
        for (std::size_t at = text.find_first_of(special); at != std::string_view::npos;
             at = text.find_first_of(special, from)) {
            m_body.append(text, from, at - from);
            switch (text[at]) {
            case '<': m_body += "&lt;"; break;
            case '>': m_body += "&gt;"; break;
            case '&': m_body += "&amp;"; break;
            case '\r': m_body += "&#xD;"; break;
            case '"': m_body += "&quot;"; break;
            case '\t': m_body += "&#x9;"; break;
            default: m_body += "&#xA;"; break;
            }
            from = at + 1;
        }
        m_body.append(text, from, std::string_view::npos);
    }

    // Text is gathered until the next markup: a run that starts with white space alone (as
    // the reader reports it, one line at a time) carries nothing and is left out, as the
    // toolkit's reader leaves it out; a CDATA section is kept whole.
    void flushText()
    {
        if (m_pending == Pending::Text && !m_text.empty() && !m_open.empty()) {
            beginChild(true);
            appendEscaped(m_text, false);
        }
        m_text.clear();
        m_pending = Pending::None;
    }

    static void XMLCALL onDeclaration(void* data, const XML_Char* version, const XML_Char* encoding, int)
    {
        Indenter& indenter = self(data);
        if (version && *version)
            indenter.m_version = version;
        if (encoding && *encoding)
            indenter.m_encoding = encoding;
    }

    static void XMLCALL onDoctype(void* data, const XML_Char* name, const XML_Char* systemId, const XML_Char* publicId,
                                  int)
    {
        Indenter& indenter = self(data);
        std::string& doctype = indenter.m_doctype;
        doctype = std::string("<!DOCTYPE ") + name;
        if (publicId && *publicId)
            doctype += std::string(" PUBLIC \"") + publicId + "\" \"" + (systemId ? systemId : "") + '"';
        else if (systemId && *systemId)
            doctype += std::string(" SYSTEM \"") + systemId + '"';
        doctype += '>';
    }

    static void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        Indenter& indenter = self(data);
        indenter.flushText();
        indenter.beginChild(false);
        indenter.m_sawRoot = true;
        std::string& body = indenter.m_body;
        body += '<';
        const std::size_t nameStart = body.size();
        body += name;
        indenter.m_open.push_back({nameStart, body.size() - nameStart});
        for (const XML_Char** a = attributes; a[0]; a += 2) {
            body += ' ';
            body += a[0];
            body += "=\"";
            indenter.appendEscaped(a[1], true);
            body += '"';
        }
    }

    static void XMLCALL onEnd(void* data, const XML_Char*)
    {
        Indenter& indenter = self(data);
        indenter.flushText();
        const Open open = indenter.m_open.back();
        indenter.m_open.pop_back();
        std::string& body = indenter.m_body;
        if (!open.hasChildren) {
            body += "/>";
        } else {
            if (!open.lastChildIsText)
                indenter.newLine(indenter.depth());
            body += "</";
            body.append(body, open.nameStart, open.nameLength);
            body += '>';
        }
        indenter.endTopLevelNode();
    }

    static void XMLCALL onText(void* data, const XML_Char* text, int length)
    {
        Indenter& indenter = self(data);
        const std::string_view piece(text, static_cast<std::size_t>(length));
        if (indenter.m_pending == Pending::None) {
            if (isWhiteOnly(piece))
                return;
            indenter.m_pending = Pending::Text;
        }
        indenter.m_text.append(piece);
    }

    static void XMLCALL onComment(void* data, const XML_Char* text)
    {
        Indenter& indenter = self(data);
        indenter.flushText();
        indenter.beginChild(false);
        indenter.m_body += "<!--";
        indenter.m_body += text;
        indenter.m_body += "-->";
        indenter.endTopLevelNode();
    }

    static void XMLCALL onCdataStart(void* data)
    {
        Indenter& indenter = self(data);
        indenter.flushText();
        indenter.m_pending = Pending::Cdata;
    }

    static void XMLCALL onCdataEnd(void* data)
    {
        Indenter& indenter = self(data);
        if (!indenter.m_open.empty()) {
            indenter.beginChild(false);
            indenter.m_body += "<![CDATA[";
            indenter.m_body += indenter.m_text;
            indenter.m_body += "]]>";
        }
        indenter.m_text.clear();
        indenter.m_pending = Pending::None;
    }

    static void XMLCALL onInstruction(void* data, const XML_Char* target, const XML_Char* text)
    {
        Indenter& indenter = self(data);
        indenter.flushText();
        indenter.beginChild(false);
        indenter.m_body += "<?";
        indenter.m_body += target;
        indenter.m_body += ' ';
        indenter.m_body += text;
        indenter.m_body += "?>";
        indenter.endTopLevelNode();
    }

    int m_step;
    std::string m_version = "1.0";
    std::string m_encoding = "UTF-8";
    std::string m_doctype;
    std::string m_body;
    std::vector<Open> m_open;
    std::string m_text;
    Pending m_pending = Pending::None;
    bool m_sawRoot = false;
};

}  // namespace

// The widest step written; a caller may ask for none at all.
constexpr ConfigRange kIndentStepLimit{0, 16};

wxString IndentXmlString(const wxString& xml, int indentStep)
{
    // The step comes from a hand-editable option and is paid for on every line of every save
    // and every refresh of the code pages: held to the range the option may take.
    const int step = int(HoldToRange(indentStep, kIndentStepLimit));
    const wxScopedCharBuffer utf8 = xml.utf8_str();
    Indenter indenter(step);
    // Text that is not XML is simply handed back.
    if (!indenter.run(std::string_view(utf8.data(), utf8.length())))
        return xml;
    const std::string out = indenter.result();
    return wxString::FromUTF8(out.data(), out.size());
}
