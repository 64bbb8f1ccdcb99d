// Encodings at the door: what a file is written in decides how its bytes are read, and what
// comes out is always well-formed UTF-8 XML 1.0, or nothing with a reason.
#include "SvgSanitizer.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <string>
#include <vector>

namespace {

// The accented letter is the probe: it is C3 A9 in UTF-8, the single byte E9 in ISO-8859-1 and
// windows-1252, and the unit 00E9 in UTF-16, so text read in the wrong encoding no longer matches.
const char kIcon[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                     "<title>caf\xC3\xA9</title><path d=\"M0 0L8 8\"/></svg>";

// Pairs each byte with a zero high byte, which is right for ASCII alone: < becomes 3C 00 in
// little-endian and 00 3C in big-endian order.
std::string utf16(const std::string& ascii, bool bigEndian, bool mark)
{
    std::string out;
    if (mark)
        out += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char ch : ascii) {
        out += bigEndian ? '\0' : ch;
        out += bigEndian ? ch : '\0';
    }
    return out;
}

// The icon above with its one non-ASCII character (U+00E9) in sixteen-bit units.
std::string iconUtf16(bool bigEndian, bool mark, const std::string& declaration = "")
{
    std::string ascii = declaration + kIcon;
    const std::size_t at = ascii.find("\xC3\xA9");
    std::string out = utf16(ascii.substr(0, at), bigEndian, mark);
    // The length is given because a string built from the bare literal would end at its NUL byte.
    // The second half is then added without a mark, which belongs at the start of the text only.
    out += bigEndian ? std::string("\0\xE9", 2) : std::string("\xE9\0", 2);
    return out + utf16(ascii.substr(at + 2), bigEndian, false);
}

std::string latin1Icon(const std::string& encoding)
{
    // The name goes in unescaped, so one that holds a quote yields a broken declaration, as one of
    // the cases needs.
    std::string text = "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>" + kIcon;
    text.replace(text.find("\xC3\xA9"), 2, "\xE9");
    return text;
}

// Read back with the toolkit's own reader, which knows nothing of ours.
bool wellFormed(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    // The stream reads from the buffer without copying it, so the buffer has to live until loading
    // is done.
    wxMemoryInputStream stream(bytes.data(), bytes.length());
    wxLogNull quiet;
    wxXmlDocument document;
    return document.Load(stream) && document.GetRoot() && document.GetVersion() == "1.0";
}

struct EncodingCase {
    const char* what;
    std::string bytes;
    const char* kept;    // UTF-8 text the result holds; nullptr: the file is refused
    const char* reason;  // part of the reason for a refusal
};

TEST(SvgSanitizerEncoding, BytesAreReadInTheirEncodingOrRefusedWithAReason)
{
    // Some rows depend on single bytes. Cutting at 41 leaves the two-byte mark and 39 bytes, an
    // odd number. ED A0 80 would decode to U+D800, a surrogate, which UTF-8 does not allow. The
    // bytes 00 DC are the low surrogate DC00 with no high one before it. The UTF-32 mark FF FE 00
    // 00 begins with the UTF-16 one, so the longer mark has to be recognised for the reason to
    // name UTF-32.
    const std::vector<EncodingCase> cases = {
        {"UTF-8 without declaration", kIcon, "caf\xC3\xA9", nullptr},
        {"UTF-8 with a byte-order mark", std::string("\xEF\xBB\xBF") + kIcon, "caf\xC3\xA9", nullptr},
        {"UTF-16 little-endian with a byte-order mark", iconUtf16(false, true), "caf\xC3\xA9", nullptr},
        {"UTF-16 big-endian with a byte-order mark and a declaration",
         iconUtf16(true, true, "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"), "caf\xC3\xA9", nullptr},
        {"UTF-16 without a mark, told by its declaration's first units",
         iconUtf16(false, false, "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"), "caf\xC3\xA9", nullptr},
        {"ISO-8859-1", latin1Icon("ISO-8859-1"), "caf\xC3\xA9", nullptr},
        {"windows-1252, through the system's converters", latin1Icon("windows-1252"), "caf\xC3\xA9", nullptr},
        {"declaration written with blanks around its equals signs",
         std::string("<?xml version= \"1.0\" encoding = 'UTF-8' ?>") + kIcon, "caf\xC3\xA9", nullptr},
        {"an encoding nobody knows", latin1Icon("UTF-9"), nullptr, "UTF-9"},
        {"an encoding name that is no name", latin1Icon("x\"y"), nullptr, "encoding"},
        {"invalid UTF-8 bytes in an attribute",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" id=\"\xD1\xCD\xCF\"/>", nullptr,
         "UTF-8"},
        {"an encoded surrogate", "<svg width=\"16\" height=\"16\"><title>\xED\xA0\x80</title></svg>", nullptr, "UTF-8"},
        {"UTF-16 cut in the middle of a unit", iconUtf16(false, true).substr(0, 41), nullptr, "UTF-16"},
        {"UTF-16 with a lone low surrogate", utf16("<svg/>", false, true) + std::string("\x00\xDC", 2), nullptr,
         "UTF-16"},
        {"UTF-32", std::string("\xFF\xFE\0\0<\0\0\0", 8), nullptr, "UTF-32"},
        {"a NUL character in UTF-8 text", std::string("<svg width=\"8\" height=\"8\">\0</svg>", 30), nullptr, "NUL"},
        {"markup that is not well-formed", "<svg width=\"8\" height=\"8\"><g></svg>", nullptr, "well-formed"},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.what);
        wxLogNull quiet;
        // The bytes go in with their length, so a NUL inside the input reaches the sanitiser
        // instead of ending the text early.
        const SanitizeResult result = SanitizeSVGBytes(c.bytes);
        const wxString& out = result.svg().text();
        const wxString& reason = result.reason();
        const wxSize size = result.size();
        if (c.kept) {
            EXPECT_TRUE(reason.empty()) << reason;
            EXPECT_NE(std::string(out.utf8_str()).find(c.kept), std::string::npos) << out;
            EXPECT_TRUE(wellFormed(out)) << out;
            EXPECT_EQ(size, wxSize(16, 16));
        } else {
            EXPECT_TRUE(out.empty()) << out;
            EXPECT_NE(reason.Find(c.reason), wxNOT_FOUND) << reason;
        }
    }
}

// Pasted text is already characters: the encoding its declaration names no longer applies.
TEST(SvgSanitizerEncoding, PastedTextIgnoresTheDeclaredEncoding)
{
    const wxString pasted =
        wxString::FromUTF8((std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") + kIcon).c_str());
    wxLogNull quiet;
    const SanitizeResult result = SanitizeSVGData(pasted);
    const wxString& out = result.svg().text();
    // Obeying the declaration would turn the UTF-8 bytes C3 A9 into two characters, and the word
    // would no longer match. The result must also be readable again although the pasted
    // declaration named ISO-8859-1.
    EXPECT_NE(std::string(out.utf8_str()).find("caf\xC3\xA9"), std::string::npos) << result.reason();
    EXPECT_TRUE(wellFormed(out));
}

}  // namespace
