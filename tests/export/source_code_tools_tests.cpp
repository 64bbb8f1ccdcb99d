// The source-code texts through the real tool of each language: the TypeScript compiler for
// React, Vue's single-file-component compiler, g++ for the C++ sample (against a stub of the
// library it names), xmllint for the SVG inside it and for the symbol, and rsvg-convert to draw
// the symbol. The Node.js tools come from tools/ (scripts/install-deps.sh runs `npm ci` there);
// a test whose tool is missing is skipped with the package that brings it.
#include "SourceCodeGenerators.h"
#include "SourceCodeName.h"
#include "SvgDocument.h"
#include "document.h"
#include "temp_folder.h"
#include "xmlescape.h"
#include "test_svg_as_written.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path kTools = fs::path(TRELLISFORM_FIXTURES) / ".." / ".." / "tools";
const fs::path kLunasvgStub = fs::path(TRELLISFORM_FIXTURES) / ".." / "export" / "lunasvg_stub";
constexpr int kSide = 48;

// Runs a shell command (bounded to five minutes) and returns its exit status, with what it
// printed on both streams in `output`. Every path passed in comes from our own temporary
// folder or the source tree, so quoting them in single quotes is enough.
int run(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = ::popen(("timeout 300 " + command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    std::array<char, 4096> buffer;
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

bool haveProgram(const char* name)
{
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

void writeFile(const fs::path& path, const wxString& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text.utf8_str().data();
}

std::string toUtf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

// The texts the tools see: the minified text of documents (one with a gradient rotated by
// gradientTransform and url fills, one through the import sanitiser from a fixture) and texts
// written by hand (a root with an id, a raw-string delimiter in the content, nested svg).
std::vector<wxString> documentTexts()
{
    std::vector<wxString> texts;
    qbSvgDocument rotated;
    if (rotated.LoadFromData(
            testSvgAsWritten(
                "<svg xmlns=\"http://www.w3.org/2000/svg\" xml:space=\"preserve\" width=\"16\" "
                "height=\"16\" viewBox=\"0 0 16 16\"><defs><linearGradient id=\"g1\" "
                "gradientTransform=\"rotate(45)\"><stop offset=\"0\" stop-color=\"#f00\"/><stop offset=\"1\" "
                "stop-color=\"#00f\"/></linearGradient></defs><rect width=\"16\" height=\"16\" "
                "fill=\"url(#g1)\"/></svg>"),
            ""))
        texts.push_back(rotated.getMinifiedSVG(nullptr));
    qbSvgDocument icon;
    if (icon.Load(TRELLISFORM_FIXTURES "/writers/icon.svg"))
        texts.push_back(icon.getMinifiedSVG(nullptr));
    texts.push_back("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 2 2\"><path fill=\"url(#g1)\" "
                    "d=\"M0 0h2v2z\"/></svg>");
    texts.push_back("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                    "id=\"logo\" viewBox=\"0 0 4 4\"><title>)SVG\" and )SVG1\"</title><path d=\"M0 0h4v4z\"/></svg>");
    texts.push_back("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><svg x=\"2\" width=\"4\" "
                    "height=\"4\"><rect width=\"4\" height=\"4\"/></svg ></svg>");
    return texts;
}

const char* const kNames[] = {"icon",      "my icon.svg", "3d-icon",     "caf\xC3\xA9", "it's",
                              "a\"b<c&d>", "a</script>b", "back\\slash", "class",       ""};

class SourceCodeTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_temp.path().empty());
        m_texts = documentTexts();
        ASSERT_EQ(m_texts.size(), 5u) << "a document of the inputs did not load";
    }

    // Writes one file per text and name, named after `stem` and ending in `extension`.
    std::string writeAll(const char* stem, const char* extension, wxString (*generator)(wxString, wxString))
    {
        std::string files;
        int n = 0;
        for (const wxString& text : m_texts) {
            for (const char* name : kNames) {
                const fs::path file = m_temp.path() / (stem + std::to_string(n++) + extension);
                writeFile(file, generator(text, wxString::FromUTF8(name)));
                files += " " + quoted(file);
            }
        }
        return files;
    }

    TempFolder m_temp{"source-code-"};
    std::vector<wxString> m_texts;
};

TEST_F(SourceCodeTools, ReactTextsCompileWithTypeScript)
{
    const fs::path tsc = kTools / "node_modules" / ".bin" / "tsc";
    if (::access(tsc.c_str(), X_OK) != 0 || !haveProgram("node"))
        GTEST_SKIP() << "TypeScript not installed: run scripts/install-deps.sh (npm ci in tools/)";
    const std::string files = writeAll("Icon", ".tsx", &SvgToReactTS);
    std::string output;
    EXPECT_EQ(run(quoted(tsc) +
                      " --noEmit --strict --jsx react-jsx --skipLibCheck --moduleResolution node "
                      "--typeRoots " +
                      quoted(kTools / "node_modules" / "@types") + files,
                  output),
              0)
        << output;
}

TEST_F(SourceCodeTools, VueTextsCompileWithTheSfcCompiler)
{
    if (!fs::exists(kTools / "node_modules" / "@vue" / "compiler-sfc") || !haveProgram("node"))
        GTEST_SKIP() << "@vue/compiler-sfc not installed: run scripts/install-deps.sh (npm ci in tools/)";
    const std::string files = writeAll("Icon", ".vue", &SvgToVueTS);
    std::string output;
    EXPECT_EQ(run("node " + quoted(kTools / "check-vue.js") + files, output), 0) << output;
}

// The SVG of the raw string literal, between its opening and closing lines.
std::string rawStringBody(const std::string& cpp)
{
    const std::size_t open = cpp.find("(\n");
    const std::size_t close = cpp.rfind("\n)", cpp.find("; \n\n/* sample"));
    if (open == std::string::npos || close == std::string::npos || close < open + 2)
        return std::string();
    return cpp.substr(open + 2, close - open - 2);
}

TEST_F(SourceCodeTools, CppTextsCompileAndHoldWellFormedSvg)
{
    if (!haveProgram("g++") || !haveProgram("xmllint"))
        GTEST_SKIP() << "g++ (build-essential) or xmllint (libxml2-utils) not installed";
    std::string sources, bodies;
    int n = 0;
    for (const wxString& text : m_texts) {
        const wxString cpp = SvgToCpp(text, "icon");
        const fs::path source = m_temp.path() / ("sample" + std::to_string(n) + ".cpp");
        const fs::path body = m_temp.path() / ("body" + std::to_string(n++) + ".svg");
        writeFile(source, cpp);
        writeFile(body, wxString::FromUTF8(rawStringBody(toUtf8(cpp))));
        sources += " " + quoted(source);
        bodies += " " + quoted(body);
    }
    std::string output;
    EXPECT_EQ(run("g++ -std=c++17 -fsyntax-only -I" + quoted(kLunasvgStub) + sources, output), 0) << output;
    EXPECT_EQ(run("xmllint --noout" + bodies, output), 0) << output;
}

// The symbol placed in an svg and drawn through <use>, as a page would use it.
wxString symbolInUse(const wxString& svg, const wxString& name, const wxString& id)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kSide) + "\" height=\"" +
           std::to_string(kSide) + "\">" + SvgToSymbol(svg, name) + "<use href=\"#" +
           wxString::FromUTF8(wxlunasvg::xmlEscaped(toUtf8(id))) + "\"/></svg>";
}

TEST_F(SourceCodeTools, SymbolsAreWellFormed)
{
    if (!haveProgram("xmllint"))
        GTEST_SKIP() << "xmllint (libxml2-utils) not installed";
    std::string files;
    int n = 0;
    for (const wxString& text : m_texts) {
        for (const char* name : kNames) {
            const fs::path file = m_temp.path() / ("symbol" + std::to_string(n++) + ".svg");
            writeFile(file, symbolInUse(text, wxString::FromUTF8(name), wxString::FromUTF8(name)));
            files += " " + quoted(file);
        }
    }
    std::string output;
    EXPECT_EQ(run("xmllint --noout" + files, output), 0) << output;
}

// Straight RGBA of the centre pixel of our own drawing of `svg` at kSide pixels.
std::array<int, 4> ourCentrePixel(const wxString& svg)
{
    auto document = wxlunasvg::Document::loadFromData(toUtf8(svg));
    if (!document)
        return {-1, -1, -1, -1};
    document->updateLayout();
    const wxlunasvg::Bitmap bitmap = document->renderToBitmap(kSide, kSide);
    if (bitmap.isNull())
        return {-1, -1, -1, -1};
    const uint8_t* p = bitmap.data() + (kSide / 2) * bitmap.stride() + (kSide / 2) * 4;
    const uint32_t argb = p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
    const int a = argb >> 24;
    auto straight = [a](int c) { return a ? (c * 255 + a / 2) / a : 0; };
    return {straight((argb >> 16) & 0xff), straight((argb >> 8) & 0xff), straight(argb & 0xff), a};
}

std::array<int, 4> pngCentrePixel(const fs::path& png)
{
    wxLogNull quiet;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    if (!image.LoadFile(png.string(), wxBITMAP_TYPE_PNG) || image.GetWidth() != kSide || image.GetHeight() != kSide)
        return {-2, -2, -2, -2};
    const int c = kSide / 2;
    return {image.GetRed(c, c), image.GetGreen(c, c), image.GetBlue(c, c),
            image.HasAlpha() ? image.GetAlpha(c, c) : 255};
}

TEST_F(SourceCodeTools, SymbolDrawsLikeTheDocument)
{
    if (!haveProgram("rsvg-convert"))
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) not installed";
    struct Drawing {
        const char* what;
        const char* svg;
        const char* path;
    };
    // The viewBox does not start at 0, so a symbol that lost it would miss the centre; the
    // gradient is rotated by gradientTransform.
    const Drawing drawings[] = {
        {"a dot in a shifted viewBox",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" viewBox=\"10 10 20 20\">"
         "<rect x=\"18\" y=\"18\" width=\"4\" height=\"4\" fill=\"#2a7\"/></svg>",
         "/tmp/dot.svg"},
        {"a rotated gradient and an id on the root",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"swatch\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">"
         "<defs><linearGradient id=\"g1\" gradientTransform=\"rotate(90)\"><stop offset=\"0\" stop-color=\"#f00\"/>"
         "<stop offset=\".4\" stop-color=\"#f00\"/><stop offset=\".6\" stop-color=\"#00f\"/>"
         "<stop offset=\"1\" stop-color=\"#00f\"/></linearGradient></defs>"
         "<rect x=\"4\" y=\"4\" width=\"8\" height=\"6\" fill=\"url(#g1)\"/></svg>",
         ""},
    };
    int n = 0;
    for (const Drawing& drawing : drawings) {
        SCOPED_TRACE(drawing.what);
        qbSvgDocument document;
        ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(drawing.svg), drawing.path));
        const wxString name = sourceCodeComponentName(document);
        const wxString minified = document.getMinifiedSVG(nullptr);
        const fs::path svg = m_temp.path() / ("use" + std::to_string(n) + ".svg");
        const fs::path png = m_temp.path() / ("use" + std::to_string(n++) + ".png");
        writeFile(svg, symbolInUse(minified, name, name));
        std::string output;
        ASSERT_EQ(run("rsvg-convert -w " + std::to_string(kSide) + " -h " + std::to_string(kSide) + " -o " +
                          quoted(png) + " " + quoted(svg),
                      output),
                  0)
            << output;
        const std::array<int, 4> ours = ourCentrePixel(minified);
        const std::array<int, 4> theirs = pngCentrePixel(png);
        ASSERT_EQ(ours[3], 255) << "the centre of the drawing should be opaque";
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(theirs[channel], ours[channel], 3) << "channel " << channel;
    }
}

}  // namespace
