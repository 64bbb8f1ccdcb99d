// The four source-code texts as golden texts, the component name in each language, and inputs
// that must neither crash nor hang the generators.
#include "SourceCodeGenerators.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Decodes explicitly as UTF-8, so rows with non-ASCII bytes such as "caf\xC3\xA9" don't depend on
// the locale, as wxString's implicit conversion from char would. Bytes that aren't valid UTF-8
// give an empty string.
wxString utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

// Brings results back to bytes, so they compare by content with the literals in the tables and
// print readably when a check fails.
std::string toUtf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

// The fixed tail of the C++ text, the same for a document and for the empty text. CppRawString
// finds the end of the literal by this tail's opening words, so a change to the first line must be
// made there too.
const char* const kSample =
    "/* sample code to render the SVG to bitmap using lunaSVG https://github.com/sammycage/lunasvg */\n"
    "#include <lunasvg.h>\n"
    "using namespace lunasvg;\n"
    "\n"
    "int main()\n"
    "{\n"
    "    // 1. Parse the SVG straight from the std::string\n"
    "    auto doc = Document::loadFromData(kSvg);                    // <-- in-memory API\n"
    "    if (!doc)                                                   // nullptr -> parse error\n"
    "        return -1;\n"
    "\n"
    "    // 2. Rasterise to an RGBA bitmap (defaults to the SVG\u2019s own width/height)\n"
    "    auto bmp = doc->renderToBitmap();\n"
    "    if (bmp.isNull())                                           // empty -> render error\n"
    "        return -2;\n"
    "\n"
    "    // 3. Persist the bitmap as a PNG file (you can also access raw pixels)\n"
    "    bmp.writeToPng(\"output.png\");\n"
    "\n"
    "    return 0;\n"
    "}\n";

struct SymbolCase {
    const char* what;
    const char* svg;
    const char* name;
    // The whole expected result, not a fragment, so a stray blank or a lost line break fails the
    // row.
    const char* symbol;
};

// The rows fix three rules. Without a complete opening svg tag the text comes back unchanged.
// Otherwise xmlns, width, height and xml:space go together with the white space before them, while
// longer names such as stroke-width stay. Last, a root without an id gets the given name as its
// final attribute, so the 32 by 32 row keeps its viewBox and ends in id="my icon.svg".
TEST(SourceCodeGenerators, SymbolTexts)
{
    const SymbolCase cases[] = {
        {"empty text", "", "icon", ""},
        {"no svg tag", "<g><path d=\"M0 0\"/></g>", "icon", "<g><path d=\"M0 0\"/></g>"},
        {"a longer tag name is no svg tag", "<svgx a=\"1\"></svgx>", "icon", "<svgx a=\"1\"></svgx>"},
        {"unterminated opening tag", "<svg viewBox=\"0 0 1 1\"", "icon", "<svg viewBox=\"0 0 1 1\""},
        {"root id kept where it stands",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"star\" viewBox=\"0 0 8 8\"><path d=\"M0 0\"/></svg>", "star",
         "<symbol id=\"star\" viewBox=\"0 0 8 8\"><path d=\"M0 0\"/></symbol>"},
        {"an id in any case counts", "<svg ID = 'a' viewBox=\"0 0 8 8\"></svg>", "other",
         "<symbol ID = 'a' viewBox=\"0 0 8 8\"></symbol>"},
        {"no id: the name at the end, blank kept",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\"></svg>",
         "my icon.svg", "<symbol viewBox=\"0 0 32 32\" id=\"my icon.svg\"></symbol>"},
        {"no id and no name", "<svg viewBox=\"0 0 1 1\"></svg>", "", "<symbol viewBox=\"0 0 1 1\"></symbol>"},
        {"mixed case", "<SVG xmlns='http://www.w3.org/2000/svg' WIDTH='16' Height=\"16\" viewBox=\"0 0 16 16\"></SVG>",
         "icon", "<symbol viewBox=\"0 0 16 16\" id=\"icon\"></symbol>"},
        {"xmlns:xlink and stroke-width stay, both quote styles go",
         "<svg version=\"1.1\" xmlns='http://www.w3.org/2000/svg' xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
         "x=\"0\" width='32px' height = \"32px\" stroke-width=\"2\" xml:space='preserve' style=\"color:red\">"
         "</svg>",
         "icon",
         "<symbol version=\"1.1\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" x=\"0\" stroke-width=\"2\" "
         "style=\"color:red\" id=\"icon\"></symbol>"},
        {"attributes across line breaks", "<svg\n\twidth=\"1\"\n\tviewBox=\"0 0 1 1\"\n></svg>", "icon",
         "<symbol\n\tviewBox=\"0 0 1 1\"\n id=\"icon\"></symbol>"},
        {"a value left open at a line break is not stripped", "<svg width=\"1\n\" x=\"2\"></svg>", "",
         "<symbol width=\"1\n\" x=\"2\"></symbol>"},
        {"every closing tag, only the first opening tag", "<svg viewBox=\"0 0 4 4\"></svg ></svg\n></SVG>", "",
         "<symbol viewBox=\"0 0 4 4\"></symbol></symbol></symbol>"},
        {"a nested svg keeps its tags",
         "<svg viewBox=\"0 0 4 4\"><svg width=\"2\"><rect/></svg ><svg/><SVG></svg></svg\n>", "",
         "<symbol viewBox=\"0 0 4 4\"><svg width=\"2\"><rect/></svg ><svg/><SVG></svg></symbol>"},
        {"text before the tag is kept", "<?xml version=\"1.0\"?>\n<svg viewBox=\"0 0 1 1\"/>", "",
         "<?xml version=\"1.0\"?>\n<symbol viewBox=\"0 0 1 1\"/>"},
        {"self-closing root, the id before the slash", "<svg viewBox=\"0 0 1 1\"/>", "icon",
         "<symbol viewBox=\"0 0 1 1\" id=\"icon\"/>"},
        {"name escaped for the attribute", "<svg viewBox=\"0 0 1 1\"></svg>", "a\"b<c&d>",
         "<symbol viewBox=\"0 0 1 1\" id=\"a&quot;b&lt;c&amp;d&gt;\"></symbol>"},
        {"non-ASCII name and content", "<svg viewBox=\"0 0 1 1\"><title>caf\xC3\xA9</title></svg>", "caf\xC3\xA9",
         "<symbol viewBox=\"0 0 1 1\" id=\"caf\xC3\xA9\"><title>caf\xC3\xA9</title></symbol>"},
    };
    // The expectation doesn't stop the loop, so one run reports each failing row, named by its
    // trace.
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(toUtf8(SvgToSymbol(utf8(c.svg), utf8(c.name))), c.symbol);
    }
}

// Sends one document and one name through three generators. The name has a blank and a dot because
// the languages treat them differently: Vue replaces the blank, React replaces both, and the C++
// text doesn't use the name.
TEST(SourceCodeGenerators, WrappersOfADocument)
{
    const wxString svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 2 2\"><path fill=\"url(#g1)\" "
                         "d=\"M0 0h2v2z\"/></svg>";
    const wxString name = "my icon.svg";
    // The closing template tag follows the svg directly, with no line break added, which the exact
    // comparison depends on.
    EXPECT_EQ(toUtf8(SvgToVueTS(svg, name)),
              "<template>\n"
              "  <svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 2 2\"><path fill=\"url(#g1)\" "
              "d=\"M0 0h2v2z\"/></svg></template>\n"
              "\n"
              "<script lang=\"ts\">\n"
              "  export default {\n"
              "    name: 'my_icon.svg'\n"
              "  }\n"
              "</script>\n");
    EXPECT_EQ(toUtf8(SvgToReactTS(svg, name)),
              "import type { SVGProps } from 'react';\n"
              "\n"
              "export function my_icon_svg(props: SVGProps<SVGSVGElement>) {\n"
              "  return (\n"
              "    <svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 2 2\"><path fill=\"url(#g1)\" "
              "d=\"M0 0h2v2z\"/></svg>\n"
              "  )\n"
              "}\n");
    // The fill value moves to single quotes because all of it is a url, while the path data keeps
    // its double quotes. The blank after the closing semicolon belongs to the text, and
    // CppRawString searches for it.
    EXPECT_EQ(toUtf8(SvgToCpp(svg, name)),
              std::string("#include <string>\n"
                          "static const std::string kSvg = R\"SVG(\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 2 2\"><path fill='url(#g1)' "
                          "d=\"M0 0h2v2z\"/></svg>\n"
                          ")SVG\"; \n"
                          "\n") +
                  kSample);
}

// Unlike the symbol, which stays empty for an empty text, the wrappers still write their full
// frame. The indentation meant for the svg remains: two blanks before the closing template tag and
// four on the otherwise blank React line.
TEST(SourceCodeGenerators, WrappersOfTheEmptyText)
{
    EXPECT_EQ(
        toUtf8(SvgToVueTS("", "icon")),
        "<template>\n  </template>\n\n<script lang=\"ts\">\n  export default {\n    name: 'icon'\n  }\n</script>\n");
    EXPECT_EQ(toUtf8(SvgToReactTS("", "icon")),
              "import type { SVGProps } from 'react';\n\nexport function icon(props: SVGProps<SVGSVGElement>) {\n"
              "  return (\n    \n  )\n}\n");
    EXPECT_EQ(toUtf8(SvgToCpp("", "icon")),
              std::string("#include <string>\nstatic const std::string kSvg = R\"SVG(\n\n)SVG\"; \n\n") + kSample);
}

// vueName is the JavaScript source after escaping, not the name it stands for: it's is expected
// with a backslash before the quote.
struct NameCase {
    const char* name;
    const char* vueName;    // the text between the quotes of `name: '...'`
    const char* reactName;  // the function's name
};

// Vue holds the name in a string, so it escapes what would end the string or the script element
// and turns blanks into underscores. React needs an identifier: in "3d-icon" the hyphen becomes an
// underscore and the leading digit gets one in front, giving _3d_icon. Replacement goes by
// character, not byte, so the two bytes of é give one underscore. Reserved words get a leading
// underscore, but "classy" doesn't, and an empty name becomes icon in React while Vue keeps it
// empty.
TEST(SourceCodeGenerators, ComponentNameInEachLanguage)
{
    const NameCase cases[] = {
        {"icon", "icon", "icon"},
        {"$icon_2", "$icon_2", "$icon_2"},
        {"my icon.svg", "my_icon.svg", "my_icon_svg"},
        {"3d-icon", "3d-icon", "_3d_icon"},
        {"caf\xC3\xA9", "caf\xC3\xA9", "caf_"},
        {"\xE2\x9C\x93 ok", "\xE2\x9C\x93_ok", "__ok"},
        {"it's", "it\\'s", "it_s"},
        {"back\\slash", "back\\\\slash", "back_slash"},
        {"a</script>b", "a\\x3C/script>b", "a__script_b"},
        {"two\nlines", "two\\nlines", "two_lines"},
        {"class", "class", "_class"},
        {"default", "default", "_default"},
        {"classy", "classy", "classy"},
        {"", "", "icon"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string vue = toUtf8(SvgToVueTS("<svg/>", utf8(c.name)));
        // The search includes the line's indentation, closing quote and line break, so a name with
        // extra characters at either end isn't found.
        EXPECT_NE(vue.find(std::string("\n    name: '") + c.vueName + "'\n"), std::string::npos) << vue;
        const std::string react = toUtf8(SvgToReactTS("<svg/>", utf8(c.name)));
        EXPECT_NE(react.find(std::string("\nexport function ") + c.reactName + "(props:"), std::string::npos) << react;
        // Whatever the name, the C++ text must equal the one made for "icon".
        EXPECT_EQ(SvgToCpp("<svg/>", utf8(c.name)), SvgToCpp("<svg/>", "icon"));
    }
}

TEST(SourceCodeGenerators, ReactSpellsNamespacedAttributes)
{
    // The input mixes real namespaced attributes with lookalikes in a comment, in a quoted value
    // and in character data. One real attribute follows a line break instead of a blank.
    const char* const svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                            "xml:space='preserve'><!-- <g xml:space=\"x\"> --><use\nxlink:href=\"#a\" "
                            "title=\"xml:space=\" stroke-width=\"2\"/><text>xml:space=</text></svg>";
    const std::string react = toUtf8(SvgToReactTS(svg, "icon"));
    // The three real attributes become xmlnsXlink, xmlSpace and xlinkHref, and the lookalikes stay
    // as written. The hyphen in stroke-width stays too, so this is no general change to camel
    // case.
    EXPECT_NE(react.find("\n    <svg xmlns=\"http://www.w3.org/2000/svg\" xmlnsXlink=\"http://www.w3.org/1999/xlink\" "
                         "xmlSpace='preserve'><!-- <g xml:space=\"x\"> --><use\nxlinkHref=\"#a\" "
                         "title=\"xml:space=\" stroke-width=\"2\"/><text>xml:space=</text></svg>\n"),
              std::string::npos)
        << react;
    // Vue takes the same svg verbatim, colons included.
    EXPECT_NE(toUtf8(SvgToVueTS(svg, "icon")).find(svg), std::string::npos);
}

struct RawStringCase {
    const char* what;
    const char* svg;
    const char* literal;  // from the delimiter to the end of the literal
};

// A raw string ends at the first closing parenthesis followed by its delimiter and a double quote.
// A text that already holds that sequence for SVG would cut the literal short, so SVG1 is tried
// next, then SVG2. The quote rows show that a url value moves to single quotes unless it contains
// one itself, which would end the attribute early.
TEST(SourceCodeGenerators, CppRawString)
{
    const RawStringCase cases[] = {
        {"url values in double quotes go to single quotes", "<path fill=\"url(#g1)\" stroke = \"url(#g2)\"/>",
         "SVG(\n<path fill='url(#g1)' stroke = 'url(#g2)'/>\n)SVG\""},
        {"other values keep their quotes, rotate included",
         "<linearGradient id=\"g\" gradientTransform=\"rotate(45)\"/><path fill=\"url(#g)\"/>",
         "SVG(\n<linearGradient id=\"g\" gradientTransform=\"rotate(45)\"/><path fill='url(#g)'/>\n)SVG\""},
        {"a url with more after it is no whole url value", "<path fill=\"url(#a) red\" stroke=\"url(#b)\"/>",
         "SVG(\n<path fill=\"url(#a) red\" stroke='url(#b)'/>\n)SVG\""},
        {"a url holding a single quote keeps double quotes", "<path fill=\"url( '#a' )\"/>",
         "SVG(\n<path fill=\"url( '#a' )\"/>\n)SVG\""},
        {"url in character data is left alone", "<title>\"url(x)\"</title>", "SVG(\n<title>\"url(x)\"</title>\n)SVG\""},
        {"an unclosed url value", "<path fill=\"url(#a)", "SVG(\n<path fill=\"url(#a)\n)SVG\""},
        {"a text holding the delimiter gets another one", "<g id=')SVG\"'/>", "SVG1(\n<g id=')SVG\"'/>\n)SVG1\""},
        {"and the next when that one is taken too", "<g id=')SVG\"' class=')SVG1\" )SVG12\"'/>",
         "SVG2(\n<g id=')SVG\"' class=')SVG1\" )SVG12\"'/>\n)SVG2\""},
    };
    for (const RawStringCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = toUtf8(SvgToCpp(utf8(c.svg), "icon"));
        const std::string intro = "#include <string>\nstatic const std::string kSvg = R\"";
        // This and the next assertion stop the test before the substring is taken, as its start
        // and length are valid only when both the intro and the tail were found.
        ASSERT_EQ(text.compare(0, intro.size(), intro), 0) << text;
        const std::size_t end = text.find("; \n\n/* sample code");
        ASSERT_NE(end, std::string::npos) << text;
        EXPECT_EQ(text.substr(intro.size(), end - intro.size()), c.literal);
    }
}

// A text rich in the characters the scanners look for, so that random texts reach their
// branches.
wxString randomText(std::mt19937& random, std::size_t length)
{
    // The 18 pieces must match the bound of 18 below, or the index would run past the array or
    // leave pieces unused. Draws run from 0 to 39, so 18 in 40 add a piece and the rest add one
    // random byte, which may be zero. The length is a minimum, since the last piece can overshoot
    // it, and a length of 0 gives an empty text.
    static const char* const pieces[] = {"<svg",   "<SVG ", "</svg",     " >", ">", "\"",   "'", "=",      " width",
                                         " xmlns", " id",   "xml:space", "\n", " ", "url(", ")", ")SVG\"", "\xC3\xA9"};
    std::uniform_int_distribution<int> pick(0, 39);
    std::string bytes;
    while (bytes.size() < length) {
        const int n = pick(random);
        if (n < 18)
            bytes += pieces[n];
        else
            bytes += static_cast<char>(random());
    }
    // Invalid UTF-8 reads as an empty text; the raw bytes as Latin-1 keep every byte.
    return random() % 2 ? wxString::From8BitData(bytes.data(), bytes.size()) : wxString::FromUTF8(bytes);
}

TEST(SourceCodeGenerators, HostileInputsComeBackWhole)
{
    // A fixed seed repeats the same inputs on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(46);
    for (int round = 0; round < 300; ++round) {
        const wxString svg = randomText(random, 1 + random() % 400);
        const wxString name = randomText(random, random() % 12);
        // These three results are dropped because the generators may rewrite the svg; returning at
        // all is the test. Vue copies the svg unchanged, so its text can be searched for the whole
        // input.
        SvgToSymbol(svg, name);
        SvgToReactTS(svg, name);
        SvgToCpp(svg, name);
        EXPECT_NE(SvgToVueTS(svg, name).find(svg), wxString::npos);
    }

    const std::string big(100 * 1024, 'a');
    // One long value has to survive and the other has to be stripped, which checks both paths on
    // 100 KiB values.
    const wxString bigAttribute = "<svg data-x=\"" + big + "\" width=\"" + big + "\"></svg>";
    EXPECT_EQ(toUtf8(SvgToSymbol(bigAttribute, "icon")), "<symbol data-x=\"" + big + "\" id=\"icon\"></symbol>");
    // With neither a closing quote nor a closing bracket the opening tag never ends, so the text
    // must come back as it was.
    const wxString unterminated = "<svg " + std::string(100 * 1024, ' ') + "width=\"" + big;
    EXPECT_EQ(SvgToSymbol(unterminated, "icon"), unterminated);
    // Values left open at line breaks: each attempt to strip one stops at its line break.
    wxString manyOpenValues = "<svg";
    // Each pass adds 20 characters with two open values, so reaching 100 KiB takes 5120 passes and
    // leaves 10240 of them.
    while (manyOpenValues.length() < 100 * 1024)
        manyOpenValues += " width=\"1\n width='2\n";
    manyOpenValues += ">";
    EXPECT_EQ(SvgToSymbol(manyOpenValues, "").Left(7), "<symbol");
    // None of these inputs holds a namespaced attribute, a url value or a raw-string delimiter, so
    // React and C++ have nothing to rewrite and must contain them verbatim, as Vue does.
    for (const wxString& svg : {bigAttribute, unterminated, manyOpenValues}) {
        EXPECT_NE(SvgToVueTS(svg, "icon").find(svg), wxString::npos);
        EXPECT_NE(SvgToReactTS(svg, "icon").find(svg), wxString::npos);
        EXPECT_NE(SvgToCpp(svg, "icon").find(svg), wxString::npos);
    }
    // Delimiters in the way, many of them: the C++ text still picks a free one.
    wxString delimiters = ")SVG\"";
    // Together with the plain SVG above, this takes the numbers 1 to 19999, so the first free
    // delimiter is SVG20000.
    for (int n = 1; n < 20000; ++n)
        delimiters << ")SVG" << n << "\"";
    EXPECT_NE(SvgToCpp(delimiters, "icon").find(")SVG20000\"; \n"), wxString::npos);
}

}  // namespace
