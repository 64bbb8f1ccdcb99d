// Hostile input: every case ends quickly in an empty result or in a result of bounded size,
// never in a crash, a hang or runaway memory.
#include "SvgSanitizer.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string repeat(const std::string& piece, std::size_t count)
{
    std::string out;
    out.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        out += piece;
    return out;
}

std::string nestedGroups(std::size_t depth)
{
    // With the svg element the tree is depth + 1 levels deep, which is why the case at the limit
    // asks for kSanitizerMaxDepth - 1 groups.
    return "<svg width=\"8\" height=\"8\">" + repeat("<g>", depth) + repeat("</g>", depth) + "</svg>";
}

std::string billionLaughs()
{
    std::string doc = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY lol \"lol\">";
    std::string previous = "lol";
    for (int i = 1; i <= 9; ++i) {
        const std::string name = "lol" + std::to_string(i);
        // Each entity refers ten times to the one before, so lol9 stands for 10^9 copies of three
        // letters, about 3 GB from a document of less than a kilobyte.
        doc += "<!ENTITY " + name + " \"" + repeat("&" + previous + ";", 10) + "\">";
        previous = name;
    }
    return doc + "]><svg width=\"8\" height=\"8\"><title>&" + previous + ";</title></svg>";
}

// Flat entities multiplied by references in the body rather than by nesting.
std::string quadraticBlowup()
{
    // 10,000 letters referenced 20,000 times would be 200 million characters from about 110 KB of
    // input. No entity refers to another, so a limit on nesting alone would not catch it.
    return "<!DOCTYPE svg [<!ENTITY big \"" + std::string(10000, 'x') + "\">]><svg width=\"8\" height=\"8\"><title>" +
           repeat("&big;", 20000) + "</title></svg>";
}

// Ten levels, each using the previous one ten times: 10^10 copies if unchecked.
std::string nestedUses()
{
    std::string doc = "<svg width=\"8\" height=\"8\"><defs><path id=\"u0\" d=\"M0 0L1 1\"/>";
    for (int level = 1; level <= 10; ++level) {
        // Level n holds ten uses of level n - 1, so u1 draws u0 ten times and u2 a hundred times,
        // while the text grows by just one group a level.
        doc += "<g id=\"u" + std::to_string(level) + "\">";
        for (int i = 0; i < 10; ++i)
            doc += "<use href=\"#u" + std::to_string(level - 1) + "\" x=\"1\"/>";
        doc += "</g>";
    }
    return doc + "</defs><use href=\"#u10\"/></svg>";
}

struct HostileCase {
    const char* what;
    // A function, so that a large input is built when its case runs and freed after it, and the
    // inputs do not pile up in memory.
    std::function<std::string()> make;
    bool empty;             // true: must fail; false: must pass with a bounded result
    // Not looked at when the case must fail, hence the zeros there.
    std::size_t maxGrowth;  // result size at most this multiple of the input size
};

TEST(SvgSanitizerHostile, EndsEmptyOrBounded)
{
    // The rows on depth and element count are built from the sanitiser's own constants, so they
    // follow if those change. A case may pass by leaving content out: half of the siblings are
    // text elements that get dropped. The two uses that refer to each other must pass as well, so
    // their cycle has to be cut, with a result within three times the input.
    const std::vector<HostileCase> cases = {
        {"100,000 nested groups", [] { return nestedGroups(100000); }, true, 0},
        {"nesting just within the limit", [] { return nestedGroups(kSanitizerMaxDepth - 1); }, false, 2},
        {"80,000 siblings, half of them dropped",
         [] { return "<svg width=\"8\" height=\"8\">" + repeat("<text>t</text><path d=\"M0 0\"/>", 40000) + "</svg>"; },
         false, 1},
        {"too many elements",
         [] { return "<svg width=\"8\" height=\"8\">" + repeat("<g/>", kSanitizerMaxElements + 1) + "</svg>"; }, true,
         0},
        {"billion laughs", billionLaughs, true, 0},
        {"flat entity referenced many times", quadraticBlowup, true, 0},
        {"parameter entities",
         [] { return std::string("<!DOCTYPE svg [<!ENTITY % p \"x\">]><svg width=\"8\" height=\"8\"/>"); }, true, 0},
        {"external entities",
         [] {
             return std::string(
                 "<!DOCTYPE svg [<!ENTITY e SYSTEM \"/etc/passwd\">]><svg width=\"8\" height=\"8\"><title>&e;</title></svg>");
         },
         true, 0},
        {"entity with markup",
         [] { return std::string("<!DOCTYPE svg [<!ENTITY e \"<g><g>\">]><svg width=\"8\" height=\"8\">&e;</svg>"); },
         true, 0},
        {"ten levels of ten nested uses", nestedUses, true, 0},
        {"two uses that refer to each other",
         [] {
             return std::string(
                 "<svg width=\"8\" height=\"8\"><g id=\"a\"><use href=\"#b\"/></g><g id=\"b\"><use href=\"#a\"/></g></svg>");
         },
         false, 3},
        {"a megabyte of digits in path data",
         [] {
             return "<svg width=\"8\" height=\"8\"><path transform=\"scale(2)\" d=\"M" + std::string(1 << 20, '7') +
                    "\"/></svg>";
         },
         false, 1},
        {"a megabyte of digits in a size",
         [] {
             return "<svg width=\"" + std::string(1 << 20, '9') + "\" height=\"8\"><rect width=\"" +
                    std::string(1 << 20, '9') + "\"/></svg>";
         },
         true, 0},
        {"non-finite transform and size numbers",
         [] {
             return std::string(
                 "<svg width=\"8\" height=\"8\"><rect width=\"nan\" height=\"inf\" transform=\"scale(nan) translate(inf,1e309)\"/></svg>");
         },
         false, 2},
        {"sixteen-bit text", [] { return std::string("\xFF\xFE<\0s\0v\0g\0/\0>\0", 14); }, true, 0},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string input = c.make();
        wxLogNull quiet;
        const wxString out = SanitizeSVGBytes(input).svg().text();
        if (c.empty) {
            EXPECT_TRUE(out.empty());
        } else {
            EXPECT_FALSE(out.empty());
            // The 200 on top leaves room for fixed additions, which weigh most on short inputs.
            // The inputs that must pass are ASCII, so characters in the result and bytes in the
            // input compare one to one. Nothing here measures time: a hang shows as a run that
            // does not end.
            EXPECT_LE(out.length(), c.maxGrowth * input.size() + 200);
        }
    }
}

// Long single tokens and long shapes, each well inside the input limit. The XML reader once
// scanned a long token again for every block it was fed, and shapes had no bound at all.
std::string lineSegments(std::size_t count)
{
    std::string d = "M0 0";
    d.reserve(count * 8);
    // The move at the start is a point too, so count segments make count + 1 points. The pieces
    // alternate so that neighbouring points differ.
    for (std::size_t i = 0; i < count; ++i)
        d += (i % 2 ? "L1 2" : "L3 4");
    return d;
}

struct LargeCase {
    const char* what;
    std::function<std::string()> make;
    const char* reason;  // nullptr: accepted, with a result no larger than the input and a bit
};

TEST(SvgSanitizerHostile, LargeInputsAreAcceptedOrRefusedWithAReason)
{
    // The makers below hold this and fourMegabytes by reference, so they may run only inside this
    // test, while both are alive.
    const std::string open = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">";
    const std::size_t fourMegabytes = 4u << 20;
    // Points and names are bounded, not sheer size: a style, a text, a style sheet and a comment
    // of 4 MB pass, while an overlong id, element name or attribute name is refused. Closes count
    // towards the points although z has no coordinates. The style repeats a piece of 13 characters
    // and the sheet one of 12, hence the divisors.
    const std::vector<LargeCase> cases = {
        {"one path of 400,000 line segments", [&] { return open + "<path d=\"" + lineSegments(400000) + "\"/></svg>"; },
         "points"},
        {"one path just within the bound, transformed",
         [&] {
             return open + "<path transform=\"scale(2)\" d=\"" + lineSegments(kSanitizerMaxPathPoints / 2 - 1) +
                    "\"/></svg>";
         },
         nullptr},
        {"one path at the bound, a letter before every point as the editor writes its paths",
         [&] {
             // The first move and kSanitizerMaxPathPoints - 1 lines make exactly as many points as
             // the bound, which must still pass.
             std::string d = "M0 0";
             for (std::size_t i = 1; i < kSanitizerMaxPathPoints; ++i)
                 d += (i % 2 ? "L1 2" : "L3 4");
             return open + "<path d=\"" + d + "\"/></svg>";
         },
         nullptr},
        {"a polygon of 300,000 points",
         [&] { return open + "<polygon points=\"" + repeat("1,2 ", 300000) + "\"/></svg>"; }, "points"},
        {"a path of closes only",
         [&] { return open + "<path d=\"M0 0" + std::string(kSanitizerMaxPathPoints + 1, 'z') + "\"/></svg>"; },
         "points"},
        {"an id of 4 MB",
         [&] { return open + "<path id=\"" + std::string(fourMegabytes, 'a') + "\" d=\"M0 0L1 1\"/></svg>"; }, "an id"},
        {"an id just within the bound, in two-byte characters",
         [&] {
             // Twice the bound in bytes but equal to it in characters, so the limit has to count
             // characters.
             return open + "<path id=\"" + repeat("\xC3\xA9", kSanitizerMaxNameLength) + "\" d=\"M0 0L1 1\"/></svg>";
         },
         nullptr},
        {"an id one character over the bound",
         [&] {
             return open + "<path id='" + std::string(kSanitizerMaxNameLength + 1, 'a') + "' d=\"M0 0L1 1\"/></svg>";
         },
         "an id"},
        {"an id made long by entities",
         [&] {
             // As written the id is six characters long; expanded it is 1200, so its length has to
             // be checked after the entities are replaced.
             return "<!DOCTYPE svg [<!ENTITY k \"" + std::string(600, 'k') + "\">]>" + open +
                    "<path id=\"&k;&k;\"/></svg>";
         },
         "an id"},
        {"an element name of 2 KB", [&] { return open + "<" + std::string(2048, 'g') + "/></svg>"; }, "name"},
        {"an attribute name of 2 KB",
         [&] { return open + "<path " + std::string(2048, 'n') + "=\"1\" d=\"M0 0L1 1\"/></svg>"; }, "name"},
        {"a style attribute of 4 MB",
         [&] {
             return open + "<path style=\"" + repeat("fill:#3584e4;", fourMegabytes / 13) + "\" d=\"M0 0L1 1\"/></svg>";
         },
         nullptr},
        {"an embedded bitmap of 4 MB, left out with its element",
         [&] { return open + "<image href=\"data:image/png;base64," + std::string(fourMegabytes, 'A') + "\"/></svg>"; },
         nullptr},
        {"one text node of 4 MB", [&] { return open + "<title>" + std::string(fourMegabytes, 't') + "</title></svg>"; },
         nullptr},
        {"one style sheet of 4 MB",
         [&] { return open + "<style>" + repeat(".a{fill:red}", fourMegabytes / 12) + "</style></svg>"; }, nullptr},
        {"a comment of 4 MB", [&] { return open + "<!--" + std::string(fourMegabytes, ',') + "--></svg>"; }, nullptr},
        {"an unclosed attribute of 4 MB", [&] { return open + "<path d=\"" + std::string(fourMegabytes, '1'); },
         "well-formed"},
    };
    for (const LargeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string input = c.make();
        wxLogNull quiet;
        const SanitizeResult result = SanitizeSVGBytes(input);
        const wxString& out = result.svg().text();
        const wxString& reason = result.reason();
        // The reason is checked too, so a case refused on other grounds does not pass for one
        // stopped by its bound.
        if (c.reason) {
            EXPECT_TRUE(out.empty());
            EXPECT_NE(reason.Find(c.reason), wxNOT_FOUND) << reason;
        } else {
            EXPECT_FALSE(out.empty()) << reason;
            EXPECT_LE(out.length(), input.size() + 200);
        }
    }
}

}  // namespace
