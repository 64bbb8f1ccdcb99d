// Whole files written through the safe writer: text goes out as UTF-8 whatever the C library's
// locale, and a failure is one message naming the path, with the older file kept.
#include "export_test_support.h"

#include "UtilsWholeFile.h"

#include <clocale>
#include <string>

using namespace exporttest;

namespace {

TEST_F(ExportFolderTest, TextIsWrittenAsUtf8UnderTheCLocale)
{
    const std::string utf8 = "<Canvas x:Name=\"caf\xC3\xA9\"/>\n\xE2\x9C\x93";
    const wxString file = path(wxString::FromUTF8("caf\xC3\xA9.xaml"));
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    const Result<> written = WriteUtf8TextFile(file, wxString::FromUTF8(utf8.c_str()));
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(written) << written.reason();
    EXPECT_EQ(readFile(file), utf8);
}

TEST_F(ExportFolderTest, ATextThatCannotBeWrittenSaysWhereAndKeepsTheOldFile)
{
    writeFile(path("plain"), "x");
    const Result<> through = WriteUtf8TextFile(path("plain/icon.xaml"), "text");
    ASSERT_FALSE(through);
    EXPECT_TRUE(through.reason().Contains(" failed to open file for writing:\n" + path("plain/icon.xaml")))
        << through.reason();
    EXPECT_EQ(readFile(path("plain")), "x");
    EXPECT_EQ(entries(), std::vector<wxString>{"plain"});
}

}  // namespace
