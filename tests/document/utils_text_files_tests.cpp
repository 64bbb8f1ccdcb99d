// Whole text files in the encodings a user's files come in, files that must not be read,
// and names that can stand as a file name without extension.
#include <gtest/gtest.h>

#include "temp_folder.h"

#include "UtilsTextFiles.h"

#include <wx/log.h>

#include <sys/stat.h>

namespace {

// Checks the loading of whole text files and the rule for bare file names. LoadTextFileToString
// and LoadFileContent run on the same files and must return the same text, but on failure the
// first logs one message and the second none. LogCapture makes this visible by standing in as the
// log target for the length of a scope. Encodings are tested by writing raw bytes and comparing
// the result with the same text in UTF-8.
wxString wx(const std::filesystem::path& path)
{
    return wxString::FromUTF8(path.string());
}

// Collects what goes to the toolkit's log while it lives.
class LogCapture : public wxLog {
public:
    // The previous target is kept for the destructor to put back, so nested captures must end in
    // the reverse order of their start.
    LogCapture() : previous_(wxLog::SetActiveTarget(this)) {}
    ~LogCapture() override { wxLog::SetActiveTarget(previous_); }
    wxString messages;

protected:
    // One line end is added to each message, which lets a test count messages by counting line
    // ends.
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { messages += text + "\n"; }

private:
    wxLog* previous_;
};

const char* const kText = "caf\xC3\xA9 \xE2\x82\xAC <svg/>";  // "café € <svg/>"

TEST(LoadTextFileToString, DecodesByByteOrderMarkOrElseUtf8OrLatin1)
{
    TempFolder folder("trellisform-files-");
    ASSERT_FALSE(folder.path().empty());
    struct Case {
        const char* name;
        // UTF-16 text holds zero bytes, at which a C string would end. Those cases therefore state
        // their length: a mark of 2 bytes and 6 characters of 2 bytes make 14.
        std::string bytes;
        const char* expected;
    };
    // Without a mark, UTF-8 is tried before Latin-1. In "caf\xE9 na" the byte E9 announces a
    // longer sequence but a blank follows, so the text is not UTF-8 and is read as Latin-1.
    const Case cases[] = {
        {"UTF-8", kText, kText},
        {"UTF-8 with mark", std::string("\xEF\xBB\xBF") + kText, kText},
        {"UTF-16 little-endian",
         std::string("\xFF\xFE"
                     "c\0a\0f\0\xE9\0 \0\xAC\x20",
                     14),
         "caf\xC3\xA9 \xE2\x82\xAC"},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0c\0a\0f\0\xE9\0 \x20\xAC", 14), "caf\xC3\xA9 \xE2\x82\xAC"},
        {"Latin-1", "caf\xE9 na\xEFve", "caf\xC3\xA9 na\xC3\xAFve"},
        {"line breaks kept", "a\r\nb\n", "a\r\nb\n"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = wx(folder.write("text" + std::to_string(index++) + ".txt", c.bytes));
        LogCapture log;
        EXPECT_EQ(LoadTextFileToString(path), wxString::FromUTF8(c.expected));
        EXPECT_EQ(LoadFileContent(path), wxString::FromUTF8(c.expected));
        EXPECT_EQ(log.messages, "");
    }
}

TEST(LoadTextFileToString, EmptyFileGivesEmptyTextWithoutMessage)
{
    TempFolder folder("trellisform-files-");
    ASSERT_FALSE(folder.path().empty());
    const wxString path = wx(folder.write("empty.svg", ""));
    LogCapture log;
    EXPECT_EQ(LoadTextFileToString(path), "");
    // An empty file is no failure. Since the returned text is empty either way, only the missing
    // message tells the two apart.
    EXPECT_EQ(log.messages, "");
}

TEST(LoadTextFileToString, FilesThatCannotBeReadGiveEmptyTextAndOneMessage)
{
    TempFolder folder("trellisform-files-");
    ASSERT_FALSE(folder.path().empty());
    const wxString fifo = wx(folder.path() / "AutoSave_7.svg");
    ASSERT_EQ(::mkfifo(fifo.fn_str(), 0600), 0);
    // Sparse: no disk space is used for the absurd size.
    const std::filesystem::path huge = folder.write("huge.svg", "");
    // One byte above the limit tests it at its edge.
    std::filesystem::resize_file(huge, kTextFileMaxBytes + 1);
    struct Case {
        const char* name;
        wxString path;
    };
    // The file odd.txt has three bytes after its mark, one and a half UTF-16 units. The whole text
    // is refused, and the a that could be decoded is not returned.
    const Case cases[] = {
        {"missing", wx(folder.path() / "missing.svg")},
        {"empty path", ""},
        // Without a writer, an ordinary open of a FIFO waits for ever.
        {"FIFO", fifo},
        {"folder", wx(folder.path() / "")},
        {"larger than the limit", wx(huge)},
        {"UTF-16 cut in a character", wx(folder.write("odd.txt", std::string("\xFF\xFE"
                                                                             "a\0b",
                                                                             5)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner scope ends this capture before the next begins, so the messages of the two
            // functions stay apart.
            LogCapture log;
            EXPECT_EQ(LoadTextFileToString(c.path), "");
            EXPECT_EQ(log.messages.Freq('\n'), 1) << log.messages;
            EXPECT_TRUE(log.messages.Contains("'" + c.path + "'")) << log.messages;
        }
        LogCapture log;
        EXPECT_EQ(LoadFileContent(c.path), "");
        EXPECT_EQ(log.messages, "");
    }
}

TEST(IsValidRootFileName, RefusesPathAndExtensionCharacters)
{
    struct Case {
        const char* name;
        bool valid;
    };
    // The empty name passes, so a caller that needs a name must check for that itself. A dot is
    // refused because the name is to carry no extension.
    const Case cases[] = {
        {"arrow left", true}, {"", true},      {"caf\xC3\xA9", true}, {"icon.svg", false},
        {"a/b", false},       {"a\\b", false}, {"a*", false},         {"a?", false},
        {"a:b", false},       {"a\"b", false}, {"<a>", false},        {"a|b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isValidRootFileName(wxString::FromUTF8(c.name)), c.valid);
    }
}

}  // namespace
