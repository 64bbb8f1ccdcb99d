// The one path-data reader: tokens in the SVG path grammar, segments with absolute points, and
// where and why reading stops.
#include "plutovg-readers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// %g keeps six significant digits and drops trailing zeros, so 10.0 prints as "10" and 3e38 as
// "3e+38". The expected strings below rely on this form.
std::string number(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

std::string point(double x, double y)
{
    return number(x) + "," + number(y);
}

const char* errorName(plutovg_path_data_error_t error)
{
    // There is no default label, so compilers that check enum switches can point out an enumerator
    // added later. The "?" only appears for a value not listed here.
    switch (error) {
    case PLUTOVG_PATH_DATA_OK: return "ok";
    case PLUTOVG_PATH_DATA_NO_COMMAND: return "no-command";
    case PLUTOVG_PATH_DATA_NOT_A_MOVE: return "not-a-move";
    case PLUTOVG_PATH_DATA_AFTER_CLOSE: return "after-close";
    case PLUTOVG_PATH_DATA_UNKNOWN_COMMAND: return "unknown-command";
    case PLUTOVG_PATH_DATA_BAD_CHARACTER: return "bad-character";
    case PLUTOVG_PATH_DATA_BAD_ARGUMENT: return "bad-argument";
    case PLUTOVG_PATH_DATA_OUT_OF_RANGE: return "out-of-range";
    }
    return "?";
}

// "M0,0 L10,0 C1,1 2,2 3,3 | bad-argument@12": every segment with its letter as written and its
// absolute points, then why and where reading stopped.
std::string read(const char* data, plutovg_path_data_dialect_t dialect = PLUTOVG_PATH_DATA_SVG, double x = 0,
                 double y = 0)
{
    plutovg_path_reader_t reader;
    plutovg_path_reader_init(&reader, data, std::strlen(data), dialect, x, y);
    plutovg_path_segment_t s;
    std::string out;
    while (plutovg_path_reader_next(&reader, &s)) {
        out += s.command;
        // The kind tells which fields are filled, while the command keeps the letter as written. A
        // smooth S therefore prints two control points like C, and T prints one like Q, with the
        // reflected point already worked out.
        switch (s.kind) {
        case 'C': out += point(s.x1, s.y1) + " " + point(s.x2, s.y2) + " "; break;
        case 'Q': out += point(s.x1, s.y1) + " "; break;
        case 'A':
            out += number(s.rx) + "," + number(s.ry) + "," + number(s.angle) + "," + (s.large_arc ? "1" : "0") + "," +
                   (s.sweep ? "1" : "0") + " ";
            break;
        default: break;
        }
        // Every segment has an absolute end point, even H, V and Z; for a close it is the start of
        // the sub-path.
        out += point(s.x, s.y) + " ";
    }
    // The error position is a pointer into the text, so subtracting its start gives an offset. On
    // success that offset equals the text's length.
    return out + "| " + errorName(reader.error) + "@" + std::to_string(reader.error_at - data);
}

struct Case {
    const char* data;
    const char* read;
};

TEST(PathDataReader, SegmentsWithAbsolutePoints)
{
    // In the Q, T, t case, T reflects (2, 2) about (4, 0) to get (6, -2), and t reflects that
    // about (8, 0) to get (10, 2). An error offset marks where the argument or command was
    // expected: in "L1e 0" the number ends after the 1, so the "e" at offset 7 is reported. A
    // segment with a missing or bad argument is not returned at all.
    const Case cases[] = {
        {"", "| ok@0"},
        {"  \n", "| ok@3"},
        // Pairs after a move are lines; relative points add up; a close goes back to the start.
        {"M1 2 3 4", "M1,2 L3,4 | ok@8"},
        {"m1 2 3 4 z l1 1", "m1,2 l4,6 z1,2 l2,3 | ok@15"},
        {"M0 0H10V5h-2v-1", "M0,0 H10,0 V10,5 h8,5 v8,4 | ok@15"},
        // Smooth curves reflect the previous control point only after their own kind.
        {"M0 0C1 1 2 2 3 3S5 5 6 6", "M0,0 C1,1 2,2 3,3 S4,4 5,5 6,6 | ok@24"},
        {"M0 0L3 3S5 5 6 6", "M0,0 L3,3 S3,3 5,5 6,6 | ok@16"},
        {"M0 0Q2 2 4 0T8 0t4 0", "M0,0 Q2,2 4,0 T6,-2 8,0 t10,2 12,0 | ok@20"},
        {"M0 0C1 1 2 2 3 3T5 5", "M0,0 C1,1 2,2 3,3 T3,3 5,5 | ok@20"},
        // Numbers in the SVG grammar; compact arc flags.
        {"M+1-2.5e1", "M1,-25 | ok@9"},
        {"M.5.5L10-5", "M0.5,0.5 L10,-5 | ok@10"},
        {"M0 0a5 5 30 0110 10", "M0,0 a5,5,30,0,1 10,10 | ok@19"},
        {"M0 0A5,5 0 1,0 -10,0", "M0,0 A5,5,0,1,0 -10,0 | ok@20"},
        // One comma between tokens, also after a command letter and at the end.
        {"M1.00,2.00,L,3.00,4.00,", "M1,2 L3,4 | ok@23"},
        {"M0 0 L1 1 ,, 2 2", "M0,0 L1,1 | bad-character@11"},
        // Where reading stops, and why; what was read before stays.
        {"10 10", "| no-command@0"},
        {"L10 10", "| not-a-move@0"},
        {"M0 0 Z 5 5", "M0,0 Z0,0 | after-close@7"},
        {"M0 0 X5", "M0,0 | unknown-command@5"},
        {"M0 0 L1 1 #", "M0,0 L1,1 | bad-character@10"},
        {"M0 0 L10", "M0,0 | bad-argument@8"},
        {"M0 0 L", "M0,0 | bad-argument@6"},
        {"M0 0 L5 x", "M0,0 | bad-argument@8"},
        {"M0 0 L1e 0", "M0,0 | bad-argument@7"},
        {"M0 0 Linf 0", "M0,0 | bad-argument@6"},
        {"M0 0 L0x10 0", "M0,0 | bad-argument@7"},
        {"M0 0 A5 5 0 2 0 1 1", "M0,0 | bad-argument@12"},
        {"M0 0 L1e39 0", "M0,0 | out-of-range@6"},
        {"M0 0 L1e999 0", "M0,0 | out-of-range@6"},
        {"M3e38 0 l3e38 0", "M3e+38,0 | out-of-range@8"},  // each number fits, their sum does not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(read(c.data), c.read);
    }
}

TEST(PathDataReader, LenientDialectAndStartPoint)
{
    // Runs of commas are skipped here, where the SVG dialect stops with an error. The start point
    // passed below is (10, 20), so "l5 5 10 0" reaches (15, 25) and then (25, 25). Numbers without
    // a command letter are still refused.
    const Case cases[] = {
        {"M0 0 L1 1 ,, 2 2", "M0,0 L1,1 L2,2 | ok@16"},
        {",,M1,,2", "M1,2 | ok@7"},
        {"l5 5 10 0", "l15,25 l25,25 | ok@9"},  // any first command, from the start point
        {"10 10", "| no-command@0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(read(c.data, PLUTOVG_PATH_DATA_LENIENT, 10, 20), c.read);
    }
    // The start point also counts in the SVG dialect, where a relative first move adds to it: (10
    // + 1, 20 + 1).
    EXPECT_EQ(read("m1 1", PLUTOVG_PATH_DATA_SVG, 10, 20), "m11,21 | ok@4");
}

TEST(PathDataScanner, TokensKeepTheirTextAndNumbersBeyondTheFloatRange)
{
    // After the three numbers of the arc, the scanner expects two flags of one character each.
    // That splits "01.5.5" into 0, 1, .5 and .5 instead of reading 01.5 as one number.
    const char* data = "M1e39-2A1 1 0 01.5.5";
    plutovg_path_scanner_t scanner;
    plutovg_path_scanner_init(&scanner, data, std::strlen(data), PLUTOVG_PATH_DATA_SVG);
    std::string tokens;
    plutovg_path_token_t token;
    for (;;) {
        const plutovg_path_token_type_t type = plutovg_path_scanner_next(&scanner, &token);
        if (type == PLUTOVG_PATH_TOKEN_END || type == PLUTOVG_PATH_TOKEN_ERROR)
            break;
        const char* kind = type == PLUTOVG_PATH_TOKEN_COMMAND ? "cmd"
                           : type == PLUTOVG_PATH_TOKEN_FLAG  ? "flag"
                                                              : "num";
        // Begin and end point into the input, with end just past the token. The "!" marks a number
        // such as 1e39 that is well formed but too large for a float; the scanner still delivers
        // it, whereas the segment reader stops with out-of-range.
        tokens += std::string(kind) + ":" + std::string(token.begin, token.end) + (token.in_range ? "" : "!") + " ";
    }
    EXPECT_EQ(tokens, "cmd:M num:1e39! num:-2 cmd:A num:1 num:1 num:0 flag:0 flag:1 num:.5 num:.5 ");
    // The last call fills in the token as well, so its type tells a normal end from an error after
    // the loop has exited.
    EXPECT_EQ(token.type, PLUTOVG_PATH_TOKEN_END);
    // Once stopped, the scanner stays stopped.
    EXPECT_EQ(plutovg_path_scanner_next(&scanner, &token), PLUTOVG_PATH_TOKEN_END);
}

TEST(NumberReader, GrammarAndFloatRange)
{
    // The length covers the longest valid number at the start of the text: "1e" counts 1 because
    // an exponent needs digits. It is judged apart from the range, so "1e39" has length 4 yet
    // gives no float.
    const struct {
        const char* text;
        size_t length;
        bool isFloat;
        float value;
    } cases[] = {
        {"1.5px", 3, true, 1.5f}, {"-.25", 4, true, -0.25f}, {"1e", 1, true, 1.0f},   {"2E-1x", 4, true, 0.2f},
        {"1e39", 4, false, 0.0f}, {".", 0, false, 0.0f},     {"+-1", 0, false, 0.0f}, {"nan", 0, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const char* end = c.text + std::strlen(c.text);
        EXPECT_EQ(plutovg_number_length(c.text, end), c.length);
        const char* it = c.text;
        // No case expects -7, so finding it afterwards proves that a failed read left the value
        // untouched.
        float value = -7.0f;
        EXPECT_EQ(plutovg_parse_number(&it, end, &value), c.isFloat);
        EXPECT_EQ(value, c.isFloat ? c.value : -7.0f);
        // The cursor moves past the number only on success; after a failure the caller can still
        // look at the same text.
        EXPECT_EQ(it, c.isFloat ? c.text + c.length : c.text);
    }
}

}  // namespace
