// References to what the door dropped: once an element is left out, nothing the editor writes
// may still point at it. A clip path, mask, filter or marker that is gone takes its property
// with it, a paint that is gone falls back as SVG draws it, and a link that names nothing goes;
// in attributes, style attributes and style sheets alike. Checked on chosen cases, and on every
// installed Adwaita icon and every fixture and fuzz seed of the tests as the door hands them
// on and as the document writes them (plain and minified).
#include <gtest/gtest.h>

#include "SvgDocument.h"
#include "SvgSanitizer.h"

#include <wx/log.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every "url(#x)" and every href="#x" in the text whose x names no element's id there; read with
// plain patterns, independently of the door's own reader.
std::vector<std::string> danglingReferences(const std::string& text)
{
    std::set<std::string> ids;
    static const std::regex id(R"re(\sid\s*=\s*("([^"]*)"|'([^']*)'))re");
    for (std::sregex_iterator it(text.begin(), text.end(), id), end; it != end; ++it)
        ids.insert((*it)[2].matched ? (*it)[2].str() : (*it)[3].str());
    std::vector<std::string> dangling;
    static const std::regex url(R"re([uU][rR][lL]\(\s*['"]?#([^'")\s]+))re");
    static const std::regex href(R"re(href\s*=\s*["']#([^"']*)["'])re");
    for (const std::regex* pattern : {&url, &href})
        for (std::sregex_iterator it(text.begin(), text.end(), *pattern), end; it != end; ++it)
            if (!ids.count((*it)[1].str()))
                dangling.push_back((*it)[0].str());
    return dangling;
}

std::string utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

std::string doorText(const std::string& body)
{
    wxLogNull quiet;
    return utf8(
        SanitizeSVGData(
            wxString::FromUTF8("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                               "width=\"16\" height=\"16\">" +
                               body + "</svg>"))
            .svg()
            .text());
}

struct ReferenceCase {
    const char* what;
    const char* body;
    std::vector<const char*> present;  // in the door's text
    std::vector<const char*> absent;
};

TEST(SvgSanitizerReferences, ReferencesToDroppedElementsGo)
{
    const ReferenceCase cases[] = {
        {"a clip path the door drops",
         "<clipPath id=\"c\"/><path clip-path=\"url(#c)\" d=\"M0 0H8V8z\"/>",
         {"<path d=\"M0 0H8V8z\""},
         {"clip-path", "url("}},
        {"mask, filter and markers",
         "<mask id=\"m\"/><filter id=\"f\"/><marker id=\"k\"/>"
         "<path mask=\"url(#m)\" filter=\"url('#f')\" marker-start=\"url(#k)\" marker-mid=\"url(#k)\" "
         "marker-end=\"url( #k )\" d=\"M0 0H8\"/>",
         {"<path d=\"M0 0H8\""},
         {"mask", "marker", "url("}},
        {"a paint with a fallback keeps the fallback",
         "<pattern id=\"p\"/><path fill=\"url(#p) #ff0000\" d=\"M0 0H8V8z\"/>",
         {"fill=\"#ff0000\""},
         {"url("}},
        {"a bare paint that names nothing paints none",
         "<pattern id=\"p\"/><path fill=\"url(#p)\" stroke=\"url(#nowhere)\" d=\"M0 0H8V8z\"/>",
         {"fill=\"none\"", "stroke=\"none\""},
         {"url("}},
        {"a paint in another file", "<path fill=\"url(other.svg#g)\" d=\"M0 0H8V8z\"/>", {"fill=\"none\""}, {"url("}},
        {"kept targets stay named",
         "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/></linearGradient>"
         "<path fill=\"url(#g)\" d=\"M0 0H8V8z\"/>",
         {"fill=\"url(#g)\""},
         {}},
        {"style attribute declarations",
         "<clipPath id=\"c\"/><pattern id=\"p\"/>"
         "<path style=\"opacity:0.5; clip-path:url(#c);fill:url(#p) blue;stroke:url(#p) !important\" d=\"M0 0H8V8z\"/>",
         {"opacity:0.5", "fill:blue", "stroke:none !important"},
         {"clip-path", "url("}},
        {"a style sheet",
         "<style>.a{fill:url(#p) green;mask:url(#m)} .b { clip-path: url(#c); opacity: 1 }</style>"
         "<clipPath id=\"c\"/><path class=\"a b\" d=\"M0 0H8V8z\"/>",
         {".a{fill:green}", ".b { opacity: 1 }"},
         {"url(", "mask", "clip-path"}},
        {"a use whose target is gone",
         "<use href=\"#nothing\" x=\"1\"/><use xlink:href=\"#gone\"/>",
         {"<use"},
         {"href"}},
        {"a gradient linked to a dropped one",
         "<pattern id=\"q\"/><linearGradient id=\"h\" href=\"#q\"><stop offset=\"1\"/></linearGradient>"
         "<path fill=\"url(#h)\" d=\"M0 0H8V8z\"/>",
         {"fill=\"url(#h)\"", "id=\"h\""},
         {"href"}},
    };
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string out = doorText(c.body);
        ASSERT_FALSE(out.empty());
        for (const char* text : c.present)
            EXPECT_NE(out.find(text), std::string::npos) << text << " in " << out;
        for (const char* text : c.absent)
            EXPECT_EQ(out.find(text), std::string::npos) << text << " in " << out;
        EXPECT_TRUE(danglingReferences(out).empty()) << out;
    }
}

std::vector<fs::path> inputsOfTheTests()
{
    std::vector<fs::path> files;
    for (const fs::path& root : {fs::path("/usr/share/icons/Adwaita"), fs::path(TRELLISFORM_FIXTURES),
                                 fs::path(TRELLISFORM_FUZZ_CORPUS) / "sanitizer_seeds",
                                 fs::path(TRELLISFORM_FUZZ_CORPUS) / "sanitizer_findings"}) {
        if (!fs::is_directory(root))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file() && (entry.path().extension() == ".svg" || root.filename() != "Adwaita"))
                files.push_back(entry.path());
    }
    return files;
}

TEST(SvgSanitizerReferences, NothingWrittenPointsAtWhatTheDoorDropped)
{
    const std::vector<fs::path> files = inputsOfTheTests();
    if (!fs::is_directory("/usr/share/icons/Adwaita"))
        GTEST_SKIP() << "Adwaita icon theme not installed";
    int passed = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        wxLogNull quiet;
        const SanitizeResult clean = LoadAndSanitizeSVG(file.string());
        if (!clean.ok())
            continue;
        ++passed;
        EXPECT_EQ(danglingReferences(utf8(clean.svg().text())), std::vector<std::string>());
        qbSvgDocument document;
        if (!document.LoadFromData(clean.svg(), ""))
            continue;
        EXPECT_EQ(danglingReferences(utf8(document.getSVG(nullptr, true))), std::vector<std::string>());
        EXPECT_EQ(danglingReferences(utf8(document.getMinifiedSVG(nullptr))), std::vector<std::string>());
    }
    EXPECT_GT(passed, 500);
}

}  // namespace
