// The component name of the open document: root id, else file name, else "icon", read as
// UTF-8 whatever the C library's locale.
#include "SourceCodeName.h"
#include "SvgDocument.h"
#include "test_svg_as_written.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Holds LC_CTYPE at "C" (no multibyte characters) for the life of the object.
class PlainCharacterLocale {
public:
    PlainCharacterLocale() : m_previous(std::setlocale(LC_CTYPE, nullptr)) { std::setlocale(LC_CTYPE, "C"); }
    ~PlainCharacterLocale() { std::setlocale(LC_CTYPE, m_previous.c_str()); }

private:
    std::string m_previous;
};

struct NameCase {
    const char* what;
    const char* svg;   // null: no document loaded
    const char* path;  // the file the text came from
    const char* name;
};

TEST(SourceCodeName, FromRootIdFileNameOrIcon)
{
    const PlainCharacterLocale plain;
    const NameCase cases[] = {
        {"root id", "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"star\" width=\"8\" height=\"8\"/>",
         "/tmp/folder/file.svg", "star"},
        {"non-ASCII root id", "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"caf\xC3\xA9\" width=\"8\" height=\"8\"/>",
         "", "caf\xC3\xA9"},
        {"file name with its extension", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>",
         "/tmp/folder/my icon.svg", "my icon.svg"},
        {"non-ASCII file name", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>",
         "/tmp/caf\xC3\xA9.svg", "caf\xC3\xA9.svg"},
        {"neither", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>", "", "icon"},
        {"no document", nullptr, "", "icon"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        qbSvgDocument document;
        if (c.svg) {
            ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(wxString::FromUTF8(c.svg)), wxString::FromUTF8(c.path)));
        }
        EXPECT_EQ(std::string(sourceCodeComponentName(document).utf8_str()), c.name);
    }
}

TEST(SourceCodeName, NewDocumentIsNamedAsCreated)
{
    const PlainCharacterLocale plain;
    qbSvgDocument document;
    ASSERT_TRUE(document.New(wxString::FromUTF8("Ic\xC3\xB4ne 1"), 32, 32));
    EXPECT_EQ(std::string(sourceCodeComponentName(document).utf8_str()), "Ic\xC3\xB4ne 1");
}

}  // namespace
