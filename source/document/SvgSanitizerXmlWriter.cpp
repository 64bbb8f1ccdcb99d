// The door's XML writer: the cleaned tree as UTF-8 text in one growing buffer, converted to the
// caller's string once at the end. The toolkit's writer converts every piece through the
// system's character converters and a string stream, which made writing the largest part of
// the door's time on big files.
#include "SvgSanitizer.h"
#include "WideText.h"

#include "xmlescape.h"

#include <wx/log.h>
#include <wx/xml/xml.h>

#include <string>

namespace {

void writeNode(std::string& out, const wxXmlNode* node)
{
    switch (node->GetType()) {
    case wxXML_ELEMENT_NODE: {
        const wxScopedCharBuffer name = node->GetName().utf8_str();
        out += '<';
        out.append(name.data(), name.length());
        std::string attrName, value;
        for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
            attrName.clear();
            value.clear();
            appendUtf8(attrName, a->GetName());
            appendUtf8(value, a->GetValue());
            wxlunasvg::appendXmlAttribute(out, attrName, value);
        }
        if (!node->GetChildren()) {
            out += "/>";
            break;
        }
        out += '>';
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            writeNode(out, child);
        out += "</";
        out.append(name.data(), name.length());
        out += '>';
        break;
    }
    case wxXML_CDATA_SECTION_NODE: {
        const wxScopedCharBuffer text = node->GetContent().utf8_str();
        const std::string_view content(text.data(), text.length());
        // A section cannot hold its own end marker; such text is written as plain text.
        if (content.find("]]>") != std::string_view::npos) {
            wxlunasvg::appendXmlEscaped(out, content);
        } else {
            out += "<![CDATA[";
            out += content;
            out += "]]>";
        }
        break;
    }
    case wxXML_TEXT_NODE: {
        const wxScopedCharBuffer text = node->GetContent().utf8_str();
        wxlunasvg::appendXmlEscaped(out, {text.data(), text.length()});
        break;
    }
    case wxXML_COMMENT_NODE:
        out += "<!--";
        appendUtf8(out, node->GetContent());
        out += "-->";
        break;
    case wxXML_PI_NODE:
        out += "<?";
        appendUtf8(out, node->GetName());
        if (!node->GetContent().empty()) {
            out += ' ';
            appendUtf8(out, node->GetContent());
        }
        out += "?>";
        break;
    default: break;
    }
}

}  // namespace

wxString SerializeXmlDocumentToString(const wxXmlDocument& document)
{
    const wxXmlNode* top = document.GetDocumentNode();
    if (!top || !document.GetRoot()) {
        wxLogError("Failed to serialize XML document");
        return wxString();
    }
    // Always XML 1.0 in UTF-8, whatever the input declared.
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    for (const wxXmlNode* node = top->GetChildren(); node; node = node->GetNext())
        writeNode(out, node);
    out += '\n';
    return wideFromUtf8(out);
}
