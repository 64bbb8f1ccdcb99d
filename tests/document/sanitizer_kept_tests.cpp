// The kept set of the import sanitiser: event handlers, unknown attributes and links out of
// the document never pass on any element, in any letter case; what the object model draws
// with stays.
#include "SvgSanitizer.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// Runs the string-input sanitiser and hands back its result as UTF-8 bytes, so that the tests can
// search it with plain std::string calls. The size it reports is dropped, since the tests in this
// file look only at the markup.
std::string sanitize(const std::string& input)
{
    // Silences wxWidgets logging until the function returns; the object has to stay a named local,
    // because logging resumes as soon as it is destroyed.
    wxLogNull quiet;
    wxSize size;
    return std::string(SanitizeSVGData(wxString::FromUTF8(input.c_str()), size).utf8_str());
}

// Every element name and every attribute (as element@name=value) of a sanitised text.
struct Walked {
    std::vector<std::string> elements;
    std::vector<std::string> attributes;
};

// Parses the sanitised text afresh, so names and values are compared as an XML reader sees them
// rather than as substrings. Siblings come off the stack last first, so the lists are not in
// document order; callers should only search them.
Walked walk(const std::string& xml)
{
    Walked out;
    wxXmlDocument document;
    // The stream reads straight from the caller's buffer without owning it, so xml has to outlive
    // the load.
    wxMemoryInputStream stream(xml.data(), xml.size());
    wxLogNull quiet;
    // Text that does not parse gives two empty lists. The hostile check would then pass with
    // nothing to look at, but the search for kept elements fails, as each case names at least one.
    if (!document.Load(stream) || !document.GetRoot())
        return out;
    // The pending pointers are borrowed from the document, which owns the nodes; what goes into
    // the result is copied out as strings. An explicit stack avoids recursion on deep nesting.
    std::vector<const wxXmlNode*> pending{document.GetRoot()};
    while (!pending.empty()) {
        const wxXmlNode* node = pending.back();
        pending.pop_back();
        // Text and comment nodes are also children in wxXml, but carry neither an element name nor
        // attributes.
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const std::string element(node->GetName().utf8_str());
        out.elements.push_back(element);
        for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext())
            out.attributes.push_back(element + "@" + std::string(a->GetName().utf8_str()) + "=" +
                                     std::string(a->GetValue().utf8_str()));
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            pending.push_back(child);
    }
    return out;
}

// Judges one "element@name=value" entry from walk(). Splitting at the first '@' and the first '='
// is enough because XML names can contain neither, while a value may hold both. For
// "use@xlink:href=#m" the marks are at 3 and 14, which gives the 10 characters "xlink:href" and
// the value "#m".
bool hostile(const std::string& attribute)
{
    const std::size_t at = attribute.find('@');
    std::string name = attribute.substr(at + 1, attribute.find('=') - at - 1);
    // Lower-casing the name lets ONLOAD and OnMouseOut meet the same tests as onload. The cast to
    // unsigned char is needed because tolower is undefined for negative char values.
    for (char& ch : name)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The value keeps its case and leading blanks, so " JavaScript:alert(1)" starts with a space
    // and fails the '#' test below.
    const std::string value = attribute.substr(attribute.find('=') + 1);
    if (name.rfind("on", 0) == 0)
        return true;
    // A link may only point inside the document. An empty one counts as hostile too, so a dropped
    // link has to lose the whole attribute, not just its value.
    if (name == "href" || name == "xlink:href")
        return value.empty() || value[0] != '#';
    // Searching anywhere in the name, not just at its start, also catches a declaration such as
    // xmlns:sodipodi.
    return name.find("sodipodi") != std::string::npos || name.find("data-") != std::string::npos;
}

struct HostileAttributeCase {
    const char* what;
    const char* body;               // inside <svg width="8" height="8" ...>
    const char* rootAttributes;     // on the root itself
    std::vector<const char*> kept;  // element names that must still be there
};

// Each case has to show two things: no hostile attribute is left, and the elements that carried
// them are still there, so that dropping a whole element cannot pass for cleaning it.
TEST(SvgSanitizerKeptSet, HostileAttributesNeverSurvive)
{
    // The kept names are those of the output, not the input: a rect or circle with a transform
    // comes out as a path, and a use whose target is found comes out as a g.
    const std::vector<HostileAttributeCase> cases = {
        {"on the root", "", R"~(onload="a()" ONCLICK="b()" sodipodi:docname="x" data-x="1")~", {"svg"}},
        {"on a group and a path",
         R"~(<g onmouseover="a()" OnMouseOut="b()"><path onclick="c()" onFocusIn="d()" d="M0 0L1 1"/></g>)~",
         "",
         {"g", "path"}},
        {"on every shape",
         R"~(<rect onclick="a()" width="1" height="1"/><circle ONLOAD="a()" r="1"/><ellipse onclick="a()" rx="1" ry="1"/>)~"
         R"~(<line onclick="a()" x2="1"/><polyline onclick="a()" points="0,0 1,1"/><polygon onclick="a()" points="0,0 1,1 1,0"/>)~",
         "",
         {"rect", "circle", "ellipse", "line", "polyline", "polygon"}},
        {"on shapes whose transform is baked",
         R"~(<rect onclick="a()" width="1" height="1" transform="scale(2)"/><circle onload="a()" r="1" transform="scale(2)"/>)~",
         "",
         {"path"}},
        {"on gradients and stops inside defs",
         R"~(<defs onload="a()"><linearGradient id="l" onclick="a()"><stop offset="0" ONLOAD="b()"/></linearGradient>)~"
         R"~(<radialGradient id="r" onmouseover="a()"/></defs>)~",
         "",
         {"defs", "linearGradient", "stop", "radialGradient"}},
        {"on title, desc and style",
         R"~(<title onclick="a()">t</title><desc onload="a()">d</desc><style onload="a()">.a{}</style>)~",
         "",
         {"title", "desc", "style"}},
        {"on a use without a target and on one that is copied",
         R"~(<use href="#none" onclick="a()"/><path id="p" d="M0 0" onload="a()"/><use href="#p" onmouseover="b()"/>)~",
         "",
         {"use", "g"}},
        {"links out of the document",
         R"~(<use href="javascript:alert(1)"/><use xlink:href=" JavaScript:alert(1)"/>)~"
         R"~(<linearGradient id="a" href="http://example.invalid/g.svg#g"/><radialGradient id="b" xlink:href="file:///etc/passwd"/>)~",
         R"~(xmlns:xlink="http://www.w3.org/1999/xlink")~",
         {"use", "linearGradient", "radialGradient"}},
        {"an image, with or without a link",
         R"~(<image href="javascript:alert(1)" onload="a()"/><image xlink:href="https://example.invalid/a.png"/>)~",
         R"~(xmlns:xlink="http://www.w3.org/1999/xlink")~",
         {"svg"}},
    };
    for (const HostileAttributeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixed width and height matter: a root without usable dimensions gives an empty
        // result, and no case would get as far as its checks.
        const std::string out =
            sanitize(std::string("<svg width=\"8\" height=\"8\" ") + c.rootAttributes + ">" + c.body + "</svg>");
        ASSERT_NE(out, "");
        const Walked walked = walk(out);
        for (const std::string& attribute : walked.attributes)
            EXPECT_FALSE(hostile(attribute)) << attribute << "\n" << out;
        for (const char* element : c.kept)
            EXPECT_NE(std::find(walked.elements.begin(), walked.elements.end(), element), walked.elements.end())
                << element << "\n"
                << out;
        // Checked for every case, though only the last one puts an image in.
        EXPECT_EQ(std::find(walked.elements.begin(), walked.elements.end(), "image"), walked.elements.end());
    }
}

// The counterpart of the test above: a sanitiser that dropped too much would pass that one and
// fail here.
TEST(SvgSanitizerKeptSet, WhatTheObjectModelDrawsWithStays)
{
    // The two gradients link to each other, one by xlink:href and one by plain href, so both links
    // have a target and must stay. The use names nothing, so it is expected to lose its link but
    // keep its place and size.
    const std::string out = sanitize(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="8" height="8" )~"
        R"~(viewBox="0 0 8 8" xml:space="preserve"><defs><linearGradient id="l" x1="0" y1="0" x2="1" y2="0" )~"
        R"~(gradientUnits="userSpaceOnUse" gradientTransform="rotate(10)" spreadMethod="pad" xlink:href="#m">)~"
        R"~(<stop offset="1" stop-color="red" stop-opacity="0.5"/></linearGradient>)~"
        R"~(<radialGradient id="m" cx="1" cy="1" r="2" fx="1" fy="1" href="#l"/></defs>)~"
        R"~(<rect id="r" class="a" style="fill:red" x="1" y="1" width="2" height="2" rx="1" ry="1" fill-rule="evenodd" )~"
        R"~(clip-rule="evenodd" opacity="0.5" fill-opacity="0.5" stroke="blue" stroke-width="2" stroke-dasharray="1 1" )~"
        R"~(stroke-dashoffset="1" stroke-miterlimit="4" stroke-opacity="1" display="inline" visibility="visible" color="red"/>)~"
        R"~(<use href="#none" x="1" y="1" width="2" height="2"/></svg>)~");
    // Fragments with a value demand that it comes through unchanged; those ending in '=' ask only
    // for the attribute name.
    for (const char* fragment : {"xmlns=\"http://www.w3.org/2000/svg\"",
                                 "xmlns:xlink=",
                                 "xml:space=\"preserve\"",
                                 "gradientUnits=\"userSpaceOnUse\"",
                                 "gradientTransform=\"rotate(10)\"",
                                 "spreadMethod=\"pad\"",
                                 "xlink:href=\"#m\"",
                                 "offset=\"1\"",
                                 "stop-color=\"red\"",
                                 "stop-opacity=\"0.5\"",
                                 "fx=\"1\"",
                                 "href=\"#l\"",
                                 "class=\"a\"",
                                 "style=\"fill:red\"",
                                 "rx=\"1\"",
                                 "fill-rule=",
                                 "clip-rule=",
                                 "opacity=",
                                 "stroke-dasharray=",
                                 "stroke-dashoffset=",
                                 "stroke-miterlimit=",
                                 "display=",
                                 "visibility=",
                                 "color=",
                                 "<use x=\"1\" y=\"1\" width=\"2\" height=\"2\"/>"}) {
        EXPECT_NE(out.find(fragment), std::string::npos) << fragment << "\n" << out;
    }
}

}  // namespace
