// The import sanitiser on small inputs: one table of edge cases (input -> fragments that must
// and must not appear, size), then reading files.
#include "SvgSanitizer.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One row of the table. When width is 0 only the emptiness of the result is checked, so height and
// both fragment lists go unread.
struct SanitizeCase {
    const char* what;
    const char* input;
    std::vector<const char*> present;
    std::vector<const char*> absent;
    int width;  // 0: the result must be empty
    int height;
};

// Passes the caller's size through, so a test can see both what is written to it and whether it is
// written at all.
std::string sanitize(const std::string& input, wxSize& size)
{
    wxLogNull quiet;
    return std::string(SanitizeSVGData(wxString::FromUTF8(input.c_str()), size).utf8_str());
}

// Runs each row through the string-input sanitiser and compares fragments rather than whole
// documents, so a row pins down only the behaviour it names.
TEST(SvgSanitizer, EdgeCases)
{
    // Baked coordinates can be worked out by hand. A viewBox origin of -4 -4 shifts shapes by +4,
    // so the 2 by 2 rect at 0,0 becomes M4,4L6,4L6,6L4,6z. For the copied use, the group's 5 and
    // its own x of 1 add up to 6, and y is 1, so the same rect spans 6,1 to 8,3.
    const std::vector<SanitizeCase> cases = {
        {"capital root passes the root test but has no dimensions",
         R"~(<SVG width="24" height="24" viewBox="0 0 24 24"><path d="M0 0L1 1"/></SVG>)~",
         {},
         {},
         0,
         0},
        {"width and height that disagree with the viewBox are dropped",
         R"~(<svg width="48" height="48" viewBox="0 0 24 24"><path d="M0 0L1 1"/></svg>)~",
         {"viewBox=\"0 0 24 24\""},
         {"width=", "height="},
         24,
         24},
        {"units matching the viewBox are kept as whole numbers",
         R"~(<svg width="32px" height="32px" viewBox="0 0 32 32"/>)~",
         {"width=\"32\"", "height=\"32\""},
         {"px"},
         32,
         32},
        {"plain width and height gain a viewBox",
         R"~(<svg width="24" height="24"/>)~",
         {"viewBox=\"0 0 24 24\""},
         {},
         24,
         24},
        {"a width with a unit gains no viewBox but the size reads its digits",
         R"~(<svg width="24px" height="24px"/>)~",
         {},
         {"viewBox"},
         24,
         24},
        {"a viewBox origin becomes a translation baked into the shapes",
         R"~(<svg viewBox="-4 -4 32 32"><rect x="0" y="0" width="2" height="2"/></svg>)~",
         {"viewBox=\"0 0 32 32\"", "d=\"M4,4L6,4L6,6L4,6z\""},
         {"transform", "<rect"},
         32,
         32},
        {"fractional viewBox numbers are truncated",
         R"~(<svg viewBox="0 0 24.5 24.5"/>)~",
         {"viewBox=\"0 0 24 24\""},
         {},
         24,
         24},
        {"a viewBox with commas is left alone and gives no dimensions",
         R"~(<svg viewBox="0,0,24,24"/>)~",
         {},
         {},
         0,
         0},
        {"absurd rect sizes are cut, others kept as written",
         R"~(<svg width="8" height="8"><rect width="20000" height="2.5"/><rect width="10px" height="3.7"/></svg>)~",
         {"width=\"10000\"", "height=\"2.5\"", "width=\"10px\"", "height=\"3.7\""},
         {"20000"},
         8,
         8},
        {"rect event handlers are removed",
         R"~(<svg width="8" height="8"><rect onclick="x()" onmouseover="y()" onmouseout="z()" width="1" height="1"/></svg>)~",
         {"<rect"},
         {"onclick", "onmouseover", "onmouseout"},
         8,
         8},
        {"an animated circle style goes, other elements keep theirs",
         R"~(<svg width="8" height="8"><circle r="1" style="animation: spin 1s"/><ellipse rx="1" style="animation: x"/></svg>)~",
         {"<ellipse rx=\"1\" style=\"animation: x\""},
         {"<circle r=\"1\" style"},
         8,
         8},
        {"group presentation attributes move to leaves that do not override them",
         R"~(<svg width="8" height="8"><g fill="red"><path id="a" d="M0 0"/><path id="b" fill="blue" d="M0 0"/></g></svg>)~",
         {"id=\"a\" d=\"M0 0\" fill=\"red\"", "fill=\"blue\"", "<g>"},
         {"<g fill"},
         8,
         8},
        {"elements outside the kept set go with their content",
         R"~(<svg xmlns:svg="http://www.w3.org/2000/svg" xmlns:sodipodi="x" width="8" height="8">)~"
         R"~(<text>hi</text><image href="a.png"/><symbol id="s"><path d="M1 1"/></symbol><clipPath><rect/></clipPath>)~"
         R"~(<mask/><pattern/><marker/><a><path d="M2 2"/></a><switch/><sodipodi:namedview/><svg:path d="M3 3"/>)~"
         R"~(<path d="M4 4"/></svg>)~",
         {"<path d=\"M4 4\"/>"},
         {"text", "image", "symbol", "clipPath", "mask", "pattern", "marker", "<a", "switch", "namedview", "svg:path",
          "M1 1", "M2 2", "M3 3", "hi"},
         8,
         8},
        {"a RECT in capitals is kept and baked, but its attribute rules do not apply",
         R"~(<svg width="8" height="8"><RECT width="20000" height="1" transform="translate(1,0)"/><RECT width="20000" height="1"/></svg>)~",
         {"<path", "<RECT width=\"20000\""},
         {},
         8,
         8},
        {"text of title, desc and style is kept verbatim",
         R"~(<svg width="8" height="8"><title>A &amp; B</title><desc>d  e</desc><style>.a{fill:red}</style></svg>)~",
         {"<title>A &amp; B</title>", "<desc>d  e</desc>", "<style>.a{fill:red}</style>"},
         {},
         8,
         8},
        {"a nested svg keeps only its viewBox change",
         R"~(<svg width="8" height="8"><svg viewBox="2 2 4 4"><path d="M0 0L1 1"/></svg></svg>)~",
         {"viewBox=\"0 0 4 4\"", "d=\"M0 0L1 1\""},
         {"transform"},
         8,
         8},
        {"a use copies its target in place, placed by x, y and the pushed-down transform",
         R"~(<svg width="16" height="16"><defs><rect id="r" width="2" height="2"/></defs>)~"
         R"~(<g transform="translate(5,0)"><use href="#r" x="1" y="1" fill="red"/></g></svg>)~",
         {"d=\"M6,1L8,1L8,3L6,3z\"", "fill=\"red\""},
         {"<use", "transform"},
         16,
         16},
        {"a use of a symbol draws the symbol's content",
         R"~(<svg width="16" height="16"><symbol id="s"><circle r="1"/></symbol><use xlink:href="#s" xmlns:xlink="http://www.w3.org/1999/xlink"/></svg>)~",
         {"<g", "<circle r=\"1\"/>"},
         {"symbol"},
         16,
         16},
        {"a use without target stays without its link; one inside its own target goes",
         R"~(<svg width="16" height="16"><use href="#nothing"/><g id="loop"><use href="#loop"/></g></svg>)~",
         {"<use/>", "<g id=\"loop\"/>"},
         {"#loop", "#nothing"},
         16,
         16},
        {"non-finite and hexadecimal sizes give no dimensions", R"~(<svg width="nan" height="inf"/>)~", {}, {}, 0, 0},
        {"hexadecimal sizes read only their leading digit", R"~(<svg width="0x20" height="0x20"/>)~", {}, {}, 0, 0},
        {"huge sizes are clamped before any integer conversion",
         R"~(<svg width="1e300" height="1e300" viewBox="0 0 1e300 1e300"/>)~",
         {"viewBox=\"0 0 1000000 1000000\""},
         {"width="},
         1000000,
         1000000},
        {"malformed XML", R"~(<svg width="8" height="8"><g></svg>)~", {}, {}, 0, 0},
        {"a root that is not svg", R"~(<html width="8" height="8"/>)~", {}, {}, 0, 0},
        {"comments stay", R"~(<svg width="8" height="8"><!-- note --></svg>)~", {"<!-- note -->"}, {}, 8, 8},
    };
    for (const SanitizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A starting value that no row expects, so a run that leaves size unwritten fails the
        // comparison below.
        wxSize size(-7, -7);
        const std::string out = sanitize(c.input, size);
        if (c.width == 0) {
            EXPECT_EQ(out, "");
            continue;
        }
        // Has to come before the absent fragments, which an empty result would satisfy without
        // proving anything. Being an ASSERT, it also ends the whole test, and later rows do not
        // run.
        ASSERT_NE(out, "");
        EXPECT_EQ(size, wxSize(c.width, c.height));
        for (const char* fragment : c.present)
            EXPECT_NE(out.find(fragment), std::string::npos) << fragment << "\n" << out;
        for (const char* fragment : c.absent)
            EXPECT_EQ(out.find(fragment), std::string::npos) << fragment << "\n" << out;
    }
}

// Two kinds of empty result differ in what happens to size: input that cannot be parsed leaves it
// alone, while a parsed root without dimensions overwrites it. The order of the calls matters,
// because the last one destroys the 3, 4 the earlier check relies on.
TEST(SvgSanitizer, SizeStaysUntouchedWhenLoadingFails)
{
    wxSize size(3, 4);
    EXPECT_EQ(sanitize("", size), "");
    EXPECT_EQ(sanitize("not xml", size), "");
    EXPECT_EQ(size, wxSize(3, 4));
    EXPECT_EQ(sanitize("<svg/>", size), "");
    // The document loaded but gave no dimensions, which is reported as -1 for both.
    EXPECT_EQ(size, wxSize(-1, -1));
}

// Pins the number reader on its own: it takes the leading decimal number, ignores whatever
// follows, and answers -1 when there is no number.
TEST(SvgSanitizer, ParseDimensionValue)
{
    // An exponent is not part of the number, so "1e2" reads as 1, and "12.px" shows that a point
    // without digits after it is accepted. Signs are kept, so callers have to deal with negative
    // results themselves.
    const std::vector<std::pair<const char*, double>> cases = {
        {"32px", 32}, {"12.5%", 12.5}, {"-3", -3}, {".5em", 0.5}, {"12.px", 12}, {"px", -1}, {"", -1}, {"1e2", 1}};
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(ParseDimensionValue(text), expected) << text;
}

// Gives each test an empty place for real files. GoogleTest builds a new fixture object per test
// and calls SetUp and TearDown around it, so files from one test are gone before the next in the
// same run.
class SvgSanitizerFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // HOME must be set, since the path is built directly from it. The directory name is fixed
        // and TearDown deletes the whole tree, so nothing else should be kept there.
        dir = fs::path(std::getenv("HOME")) / "sanitizer-files";
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so a failed clean-up does not turn into
        // a test failure.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    wxString load(const fs::path& path, wxSize& size)
    {
        wxLogNull quiet;
        return LoadAndSanitizeSVG(wxString(path.string()), size);
    }
    fs::path dir;
};

// One good file first shows that loading works at all; the refusals after it would mean little
// otherwise.
TEST_F(SvgSanitizerFiles, ReadsRegularFilesOnly)
{
    const fs::path file = dir / "icon.svg";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(file) << R"~(<svg width="16" height="16"><rect width="1" height="1"/></svg>)~";
    wxSize size;
    EXPECT_NE(load(file, size), "");
    EXPECT_EQ(size, wxSize(16, 16));

    const fs::path fifo = dir / "pipe.svg";
    // A pipe with the .svg extension and no writer: an ordinary blocking open for reading would
    // wait forever, so a regression here shows up as a hanging test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(load(fifo, size), "");  // must not block
    EXPECT_EQ(load(dir, size), "");
    EXPECT_EQ(load(dir / "missing.svg", size), "");
    // This device never reaches an end, so reading until end of file would not finish.
    EXPECT_EQ(load("/dev/zero", size), "");
    EXPECT_EQ(load("", size), "");

    // Well-formed apart from its length: the padding alone equals the limit and the two tags add
    // 32 bytes, so size is the only reason to refuse it.
    const fs::path big = dir / "big.svg";
    {
        // The inner block closes the stream, so the whole file is on disk before load() looks at
        // it.
        std::ofstream out(big);
        out << "<svg width=\"1\" height=\"1\">";
        out << std::string(kSanitizerMaxInputBytes, ' ');
        out << "</svg>";
    }
    EXPECT_EQ(load(big, size), "");
}

// File loading has to decode by the XML declaration, whereas the string entry point receives text
// that is already decoded.
TEST_F(SvgSanitizerFiles, ReadsTheEncodingTheFileDeclares)
{
    const fs::path file = dir / "latin1.svg";
    // Byte E9 is é in ISO-8859-1, but followed by '<' it is not valid UTF-8, so a reader that
    // ignored the declaration could not produce the expected title. Binary mode keeps the bytes
    // exactly as written.
    std::ofstream(file, std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><svg width=\"4\" height=\"4\"><title>caf\xE9</title></svg>";
    wxSize size;
    const wxString out = load(file, size);
    // The same letter is C3 A9 in UTF-8; the declaration checked next must name the new encoding,
    // or the text would be misread when loaded again.
    EXPECT_NE(out.Find(wxString::FromUTF8("caf\xC3\xA9")), wxNOT_FOUND);
    EXPECT_NE(out.Find("encoding=\"UTF-8\""), wxNOT_FOUND);
}

}  // namespace
