// The recovery file: its names, its header (any path survives the comment it stands in), its
// UTF-8 text whatever the C library's locale, a write that fails leaving the previous file, and
// a run that never touches a file it did not write.
#include <gtest/gtest.h>

#include "RecoveryFile.h"
#include "SvgDocument.h"
#include "SvgSanitizer.h"
#include "UtilsSvgFiles.h"
#include "file_size_limit.h"
#include "temp_folder.h"

#include <wx/ffile.h>
#include <wx/filefn.h>

#include <unistd.h>

#include <clocale>
#include <fstream>
#include <string>

namespace {

std::string fileBytes(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class RecoveryFileTest : public ::testing::Test {
protected:
    wxString folder() const { return wxString::FromUTF8(temp_.path().string()) + "/"; }
    // A modified document whose root id is `name`.
    void makeModified(qbSvgDocument& document, const wxString& name) const
    {
        ASSERT_TRUE(document.New(name, 16, 16));
        document.setChangeCounter(1);
    }

    TempFolder temp_{"trellisform-recovery-"};
};

}  // namespace

TEST(RecoveryFileName, OnlyAPositiveIdWithAnOptionalCountIsRecognised)
{
    const struct {
        const char* name;
        long pid;  // 0: not a recovery file
    } cases[] = {
        {"AutoSave_4711.svg", 4711}, {"AutoSave_4711_2.svg", 4711}, {"AutoSave_abc.svg", 0},
        {"AutoSave_0.svg", 0},       {"AutoSave_-5.svg", 0},        {"AutoSave_.svg", 0},
        {"AutoSave_12_.svg", 0},     {"AutoSave_12_x.svg", 0},      {"AutoSave_+12.svg", 0},
        {"AutoSave_12.svg.bak", 0},  {"autosave_12.svg", 0},        {"AutoSave_99999999999999999999999.svg", 0},
        {"MyAutoSave_12.svg", 0},
    };
    for (const auto& c : cases) {
        const std::optional<long> pid = recoveryFileProcessId(c.name);
        EXPECT_EQ(pid.value_or(0), c.pid) << c.name;
    }
    EXPECT_EQ(recoveryFileName(4711), "AutoSave_4711.svg");
    EXPECT_EQ(recoveryFileProcessId(recoveryFileName(4711, 3)).value_or(0), 4711);
}

TEST_F(RecoveryFileTest, AnyPathComesBackFromTheHeaderAndPlainPathsStayAsTheyAre)
{
    const wxString plain[] = {"/home/ann/icons/a-b c.svg", "Icon 2", "/tmp/-x-/y.svg"};
    for (const wxString& path : plain)
        EXPECT_EQ(encodeRecoveryHeader(path), path);
    const wxString awkward[] = {
        wxString::FromUTF8("a--b-->c.svg"),
        "/tmp/line\nfeed.svg",
        "/tmp/cr\rx.svg",
        "/tmp/100%41.svg",
        "/tmp/ends-",
        " /tmp/blank ",
        wxString::FromUTF8("/tmp/caf\xC3\xA9---.svg"),
    };
    const wxString file = folder() + "header.svg";
    for (const wxString& path : awkward) {
        SCOPED_TRACE(path.utf8_string());
        const wxString header = encodeRecoveryHeader(path);
        EXPECT_EQ(header.Find("--"), wxNOT_FOUND);
        EXPECT_EQ(header.find_first_of("\r\n"), wxString::npos);
        EXPECT_FALSE(header.EndsWith("-"));
        std::ofstream(file.fn_str(), std::ios::binary) << recoveryFileBytes(path, "<svg/>");
        EXPECT_EQ(decodeRecoveryHeader(ReadSvgFirstComment(file)), path);
    }
    EXPECT_EQ(decodeRecoveryHeader("50%"), "50%");
    EXPECT_EQ(decodeRecoveryHeader("%zz"), "%zz");
}

TEST_F(RecoveryFileTest, AnUnchangedDocumentWritesNothingAndAChangedOneIsWrittenInUtf8UnderTheCLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    RecoveryFile recovery(folder(), 4711);
    EXPECT_EQ(recovery.path(), folder() + "AutoSave_4711.svg");
    qbSvgDocument document;
    ASSERT_TRUE(document.New(wxString::FromUTF8("caf\xC3\xA9"), 16, 16));
    ASSERT_TRUE(recovery.follow(document));
    EXPECT_FALSE(wxFileExists(recovery.path()));

    document.setChangeCounter(1);
    ASSERT_TRUE(recovery.follow(document));
    const std::string bytes = fileBytes(recovery.path());
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(bytes.rfind(std::string("<!--caf\xC3\xA9-->\n<?xml"), 0), 0u) << bytes;
    EXPECT_NE(bytes.find("id=\"caf\xC3\xA9\""), std::string::npos) << bytes;

    document.setChangeCounter(0);
    ASSERT_TRUE(recovery.follow(document));
    EXPECT_FALSE(wxFileExists(recovery.path()));
}

TEST_F(RecoveryFileTest, AFailedWriteKeepsThePreviousFileWhole)
{
    RecoveryFile recovery(folder(), 4711);
    qbSvgDocument document;
    makeModified(document, "first");
    ASSERT_TRUE(recovery.follow(document));
    const std::string before = fileBytes(recovery.path());
    makeModified(document, wxString('x', 20000));
    {
        FileSizeLimit full(4096);
        const Result<> written = recovery.follow(document);
        EXPECT_FALSE(written);
        EXPECT_FALSE(written.reason().empty());
    }
    EXPECT_EQ(fileBytes(recovery.path()), before);
    EXPECT_TRUE(recovery.written());
}

TEST_F(RecoveryFileTest, ARunTakesAFreeNameAndRemovesOnlyWhatItWrote)
{
    const wxString left = folder() + "AutoSave_4711.svg";
    std::ofstream(left.fn_str()) << "<!--/a.svg-->\n<svg/>";
    std::ofstream((folder() + "AutoSave_4711_2.svg").fn_str()) << "<!--/b.svg-->\n<svg/>";
    RecoveryFile recovery(folder(), 4711);
    EXPECT_EQ(recovery.path(), folder() + "AutoSave_4711_3.svg");

    // The run's own id counts as left behind before it wrote anything; a running one does not.
    EXPECT_EQ(findOrphanRecoveryFile(folder(), 4711, [](long) { return true; }), left);
    EXPECT_EQ(findOrphanRecoveryFile(folder(), 1, [](long) { return true; }), wxString());
    EXPECT_EQ(findOrphanRecoveryFile(folder() + "missing", 1, [](long) { return false; }), wxString());

    qbSvgDocument document;
    makeModified(document, "mine");
    ASSERT_TRUE(recovery.follow(document));
    recovery.remove();
    EXPECT_FALSE(wxFileExists(recovery.path()));
    EXPECT_EQ(fileBytes(left), "<!--/a.svg-->\n<svg/>");
    RecoveryFile never(folder(), 4711);
    never.remove();
    EXPECT_TRUE(wxFileExists(left));
}

TEST_F(RecoveryFileTest, SameExistingFileFollowsLinksAndDots)
{
    const wxString file = folder() + "a.svg";
    std::ofstream(file.fn_str()) << "x";
    ASSERT_EQ(::symlink(file.fn_str(), (folder() + "link.svg").fn_str()), 0);
    EXPECT_TRUE(isSameExistingFile(file, folder() + "./link.svg"));
    EXPECT_FALSE(isSameExistingFile(file, folder() + "b.svg"));
    EXPECT_FALSE(isSameExistingFile(file, wxString()));
}
