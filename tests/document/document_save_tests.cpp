// Saving the open document: the written file, failures that keep the old file as it was,
// and non-ASCII text under a non-UTF-8 locale.
#include "temp_folder.h"

#include "Globals.h"
#include "SvgDocument.h"

#include "document.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <clocale>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class DocumentSaveTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        previous_ = setDocumentMessageHandler(
            [this](const wxString& message, const wxString& caption, long) { messages += caption + ": " + message; });
    }
    void TearDown() override
    {
        setDocumentMessageHandler(previous_);
        TempFolderTest::TearDown();
    }

    DocumentMessageHandler previous_;
    wxString messages;
    qbSvgDocument doc;
};

TEST_F(DocumentSaveTest, SaveAsWritesTheDocumentAndAdoptsThePath)
{
    ASSERT_TRUE(doc.LoadFromData("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                                 "<rect width='4' height='4' fill='#FF0000'/></svg>",
                                 ""));
    doc.addChanges(2);
    const wxString target = path("icon.svg");
    ASSERT_TRUE(doc.SaveAs(target));
    EXPECT_EQ(doc.getFilePath(), target);
    EXPECT_EQ(doc.getFileName(), "icon.svg");
    EXPECT_EQ(doc.getChangeCounter(), 0);
    const std::string written = readFile(target);
    EXPECT_EQ(written.rfind("<?xml", 0), 0u);
    EXPECT_NE(written.find("<!-- Created with: "), std::string::npos);
    EXPECT_NE(written.find("#FF0000"), std::string::npos);
    EXPECT_EQ(entries().size(), 1u);  // no temporary file left behind

    // Saving again over it (Save reuses the path) replaces it and keeps its permissions.
    ASSERT_EQ(::chmod(target.fn_str(), 0640), 0);
    ASSERT_TRUE(doc.Save());
    struct stat info;
    ASSERT_EQ(::stat(target.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocumentSaveTest, FailedSaveKeepsOldFileAndState)
{
    ASSERT_TRUE(doc.New("Icon", 16, 16));
    doc.addChanges(1);
    const std::string old = "old content, must survive\n";
    const wxString readOnly = path("readonly.svg");
    writeFile(readOnly, old);
    ASSERT_EQ(::chmod(readOnly.fn_str(), 0444), 0);

    for (const wxString& target : {readOnly, path("missing/folder/icon.svg"), dir_}) {
        SCOPED_TRACE(std::string(target.utf8_str()));
        messages.clear();
        EXPECT_FALSE(doc.SaveAs(target));
        EXPECT_FALSE(messages.empty());
        EXPECT_EQ(doc.getChangeCounter(), 1);
        EXPECT_EQ(doc.getFilePath(), "");
    }
    EXPECT_EQ(readFile(readOnly), old);
    EXPECT_EQ(entries().size(), 1u);
}

TEST_F(DocumentSaveTest, SavingThroughALinkKeepsTheLink)
{
    ASSERT_TRUE(doc.New("Icon", 16, 16));
    const wxString real = path("real.svg");
    writeFile(real, "old");
    const wxString link = path("link.svg");
    ASSERT_EQ(::symlink(real.fn_str(), link.fn_str()), 0);
    ASSERT_TRUE(doc.SaveAs(link));
    struct stat info;
    ASSERT_EQ(::lstat(link.fn_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_NE(readFile(real).find("<svg"), std::string::npos);
}

TEST_F(DocumentSaveTest, NonAsciiTextSurvivesUnderTheCLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    const wxString name = wxString::FromUTF8("Grün-图标-✓");
    ASSERT_TRUE(doc.New(name, 16, 16));
    const wxString target = dir_ + "/" + wxString::FromUTF8("ikon-ü.svg");
    EXPECT_TRUE(doc.SaveAs(target));
    EXPECT_NE(readFile(target).find("Grün-图标-✓"), std::string::npos);

    qbSvgDocument loaded;
    EXPECT_TRUE(loaded.Load(target));
    ASSERT_TRUE(loaded.isLoaded());
    EXPECT_EQ(loaded.getLunaDocument()->documentElement().getAttribute("id"), "Grün-图标-✓");
    EXPECT_EQ(loaded.getFileName(), wxString::FromUTF8("ikon-ü.svg"));
    std::setlocale(LC_ALL, previous.c_str());
}

TEST_F(DocumentSaveTest, LoadReportsMissingAndBrokenFiles)
{
    const wxString broken = path("broken.svg");
    writeFile(broken, "<svg xmlns='http://www.w3.org/2000/svg'");
    for (const wxString& target : {path("absent.svg"), broken}) {
        messages.clear();
        EXPECT_FALSE(doc.Load(target));
        EXPECT_FALSE(doc.isLoaded());
        EXPECT_FALSE(messages.empty());
    }
}

}  // namespace

namespace {

TEST_F(DocumentSaveTest, LoadPassesTheFileThroughTheImportSanitiser)
{
    const wxString file = path("hostile.svg");
    writeFile(file, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>"
                    "<script>alert(1)</script>"
                    "<g transform='translate(2,3)'><rect width='4' height='5' onclick='x()'/></g></svg>");
    ASSERT_TRUE(doc.Load(file));
    const std::string text = std::string(doc.getSVG(nullptr, false).utf8_str());
    EXPECT_EQ(text.find("script"), std::string::npos) << text;
    EXPECT_EQ(text.find("onclick"), std::string::npos) << text;
    // Transforms are baked into the geometry on the way in.
    EXPECT_EQ(text.find("transform"), std::string::npos) << text;
    EXPECT_TRUE(messages.empty());
}

}  // namespace
