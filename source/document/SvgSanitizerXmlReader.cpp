// The door's XML reader: expat over the whole text in one call, building the toolkit's XML
// tree directly. The toolkit's own loader feeds expat in small blocks, and expat scans an
// unfinished token again from its start with every block, so one long attribute or path made
// loading grow with the square of its length; handed the whole text at once, expat reads
// every byte once. Children and text are appended at remembered ends, never by walking a
// list, so the tree is built in time linear in the input as well.
#include "SvgSanitizer.h"
#include "WideText.h"

#include <wx/xml/xml.h>

#include <expat.h>

#include <climits>
#include <new>
#include <string>
#include <vector>

namespace {

class TreeBuilder {
public:
    TreeBuilder() : m_document(new wxXmlNode(wxXML_DOCUMENT_NODE, wxString()))
    {
        m_open.push_back({m_document, nullptr});
    }
    ~TreeBuilder() { delete m_document; }

    // The finished document node; the caller owns it.
    wxXmlNode* release()
    {
        wxXmlNode* document = m_document;
        m_document = nullptr;
        return document;
    }

    bool read(const std::string& text, wxString& reason)
    {
        XML_Parser parser = XML_ParserCreate("UTF-8");
        if (!parser) {
            reason = "Not enough memory to read the file";
            return false;
        }
        m_parser = parser;
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &TreeBuilder::onStart, &TreeBuilder::onEnd);
        XML_SetCharacterDataHandler(parser, &TreeBuilder::onText);
        XML_SetCommentHandler(parser, &TreeBuilder::onComment);
        XML_SetCdataSectionHandler(parser, &TreeBuilder::onCdataStart, &TreeBuilder::onCdataEnd);
        XML_SetProcessingInstructionHandler(parser, &TreeBuilder::onInstruction);
        bool ok = text.size() <= static_cast<std::size_t>(INT_MAX) &&
                  XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK;
        if (m_outOfMemory) {
            reason = "Not enough memory to read the file";
            ok = false;
        } else if (!ok) {
            reason = wxString::Format("The file is not well-formed XML (%s, line %lu)",
                                      XML_ErrorString(XML_GetErrorCode(parser)),
                                      static_cast<unsigned long>(XML_GetCurrentLineNumber(parser)));
        }
        XML_ParserFree(parser);
        m_parser = nullptr;
        return ok;
    }

private:
    struct Open {
        wxXmlNode* node;
        wxXmlNode* lastChild;
    };

    static TreeBuilder& self(void* data) { return *static_cast<TreeBuilder*>(data); }

    // Expat hands on well-formed UTF-8 only.
    static wxString wide(const char* text, std::size_t length) { return wideFromUtf8({text, length}); }
    static wxString wide(const char* text) { return wideFromUtf8(text); }

    void append(wxXmlNode* child)
    {
        Open& parent = m_open.back();
        child->SetParent(parent.node);
        parent.lastChild ? parent.lastChild->SetNext(child) : parent.node->SetChildren(child);
        parent.lastChild = child;
    }

    // Whitespace-only text between elements carries nothing for SVG and is left out, as the
    // toolkit's loader does; any other run is kept as written.
    void flushText()
    {
        if (m_text.empty())
            return;
        if (m_text.find_first_not_of(" \t\r\n") != std::string::npos)
            append(new wxXmlNode(wxXML_TEXT_NODE, "text", wide(m_text.data(), m_text.size())));
        m_text.clear();
    }

    // Every handler runs inside expat's C code, so nothing may be thrown through it.
    template <typename Step>
    void guarded(Step step)
    {
        if (m_outOfMemory)
            return;
        try {
            step();
        } catch (const std::bad_alloc&) {
            m_outOfMemory = true;
            XML_StopParser(m_parser, XML_FALSE);
        }
    }

    static void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        TreeBuilder& builder = self(data);
        builder.guarded([&] {
            builder.flushText();
            wxXmlNode* element = new wxXmlNode(wxXML_ELEMENT_NODE, wide(name));
            builder.append(element);
            wxXmlAttribute* first = nullptr;
            wxXmlAttribute* last = nullptr;
            for (const XML_Char** a = attributes; a[0]; a += 2) {
                // The value is converted straight into its place rather than copied: the
                // toolkit's strings have no moves, and one value may run to megabytes.
                wxXmlAttribute* attribute = new wxXmlAttribute(wide(a[0]), wxString());
                assignFromUtf8(const_cast<wxString&>(attribute->GetValue()), a[1]);
                last ? last->SetNext(attribute) : (void)(first = attribute);
                last = attribute;
            }
            element->SetAttributes(first);
            builder.m_open.push_back({element, nullptr});
        });
    }

    static void XMLCALL onEnd(void* data, const XML_Char*)
    {
        TreeBuilder& builder = self(data);
        builder.guarded([&] {
            builder.flushText();
            if (builder.m_open.size() > 1)
                builder.m_open.pop_back();
        });
    }

    static void XMLCALL onText(void* data, const XML_Char* text, int length)
    {
        TreeBuilder& builder = self(data);
        builder.guarded([&] { builder.m_text.append(text, static_cast<std::size_t>(length)); });
    }

    static void XMLCALL onComment(void* data, const XML_Char* text)
    {
        TreeBuilder& builder = self(data);
        builder.guarded([&] {
            builder.flushText();
            builder.append(new wxXmlNode(wxXML_COMMENT_NODE, "comment", wide(text)));
        });
    }

    static void XMLCALL onCdataStart(void* data)
    {
        TreeBuilder& builder = self(data);
        builder.guarded([&] { builder.flushText(); });
    }

    // A CDATA section stays one node, whitespace-only or not, as the toolkit keeps it.
    static void XMLCALL onCdataEnd(void* data)
    {
        TreeBuilder& builder = self(data);
        builder.guarded([&] {
            builder.append(
                new wxXmlNode(wxXML_CDATA_SECTION_NODE, "cdata", wide(builder.m_text.data(), builder.m_text.size())));
            builder.m_text.clear();
        });
    }

    static void XMLCALL onInstruction(void* data, const XML_Char* target, const XML_Char* text)
    {
        TreeBuilder& builder = self(data);
        builder.guarded([&] {
            builder.flushText();
            builder.append(new wxXmlNode(wxXML_PI_NODE, wide(target), wide(text)));
        });
    }

    wxXmlNode* m_document;
    std::vector<Open> m_open;  // the document node, then every element not yet closed
    std::string m_text;        // character data since the last node, not yet a text node
    XML_Parser m_parser = nullptr;
    bool m_outOfMemory = false;
};

}  // namespace

bool ReadXmlTree(const std::string& utf8, wxXmlDocument& document, wxString& reason)
{
    TreeBuilder builder;
    if (!builder.read(utf8, reason))
        return false;
    document.SetDocumentNode(builder.release());
    // What is written back is always XML 1.0 in UTF-8, whatever the input declared.
    document.SetVersion("1.0");
    document.SetFileEncoding("UTF-8");
    if (!document.GetRoot()) {
        reason = "The file has no root element";
        return false;
    }
    return true;
}
