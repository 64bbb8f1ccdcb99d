// The three single-file exports run as the main window will run them, their dialogs answered
// through the toolkit's test hooks: what the bitmap export proposes and remembers, the file
// dialog's title and folder, Cancel in either dialog, one message naming the path for each kind
// of failure with the older file kept, and the minified SVG and XAML files as outside readers
// see them.
#include <gtest/gtest.h>

#include "file_size_limit.h"
#include "modal_run.h"
#include "private_home.h"
#include "temp_folder.h"
#include "test_svg_as_written.h"

#include "DialogsExportBitmap.h"
#include "DialogsSingleExport.h"
#include "EditorHost.h"
#include "message_host.h"
#include "ExportBitmapChoices.h"
#include "ExportSettings.h"
#include "Globals.h"
#include "SvgDocument.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/imagpng.h>
#include <wx/spinctrl.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The format starts at -1, which is no valid selection, so a dialog that never opened can't be
// mistaken for one that proposed format 0.
struct Proposal {
    double width = 0, height = 0, percent = 0;
    int format = -1;
};

// The export dialog answered at once: what it proposed is kept, the answer typed in.
class AnswerExport : public wxExpectModalBase<ExportBitmapDialog, AnswerExport> {
public:
    // `seen` is not owned and must outlive the hook. With wxID_CANCEL as `id` the values are still
    // typed in, but the dialog ends as cancelled.
    AnswerExport(Proposal* seen, double width, double height, int format, int id = wxID_OK)
        : m_seen(seen), m_width(width), m_height(height), m_format(format), m_id(id)
    {}

protected:
    // The proposal is read before anything is typed, or it would only echo the test's own answer.
    // The method is const, so the result leaves through the pointer. The returned id is what the
    // runner gets as the dialog's result.
    int OnInvoked(ExportBitmapDialog* dialog) const override
    {
        *m_seen = {dialog->widthField->GetValue(), dialog->heightField->GetValue(), dialog->percentField->GetValue(),
                   dialog->formatChoice->GetSelection()};
        dialog->widthField->SetValue(m_width);
        dialog->heightField->SetValue(m_height);
        dialog->formatChoice->SetSelection(m_format);
        return m_id;
    }

private:
    Proposal* m_seen;
    double m_width, m_height;
    int m_format, m_id;
};

// The texts are copied out of the file dialog while it exists, so they can be checked after the
// runner has returned.
struct FileDialogSeen {
    wxString title, directory, name, wildcard;
};

// The file dialog answered with `path` (or cancelled); what it showed is kept.
class AnswerFile : public wxExpectModalBase<wxFileDialog, AnswerFile> {
public:
    AnswerFile(FileDialogSeen* seen, const wxString& path, int id = wxID_OK) : m_seen(seen), m_path(path), m_id(id) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        *m_seen = {dialog->GetMessage(), dialog->GetDirectory(), dialog->GetFilename(), dialog->GetWildcard()};
        // The path is set only for OK; a cancelled dialog keeps the one it was opened with.
        if (m_id == wxID_OK)
            dialog->SetPath(m_path);
        return m_id;
    }

private:
    FileDialogSeen* m_seen;
    wxString m_path;
    int m_id;
};

// A message box answered with OK; its caption and text are kept.
class ExpectError : public ExpectMessageBox {
public:
    // The arguments change places here: this constructor takes the caption first, the base class
    // takes the message first and the caption last.
    ExpectError(wxString* caption, wxString* message) : ExpectMessageBox(message, wxID_OK, caption) {}
};

// The id holds a non-ASCII letter as two UTF-8 bytes, so a wrong encoding shows in the written
// files. The half transparent circle gives the comparison of drawings partly covered colours to
// check.
const char* const kSquare = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" id=\"caf\xC3\xA9\">"
                            "<rect id=\"box\" x=\"4\" y=\"4\" width=\"20\" height=\"12\" fill=\"#3366cc\"/>"
                            "<circle id=\"dot\" cx=\"20\" cy=\"22\" r=\"8\" fill=\"#ee8800\" opacity=\"0.5\"/></svg>";
// The sides differ, so a proposal that used one side for both would be noticed.
const char* const kWide = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"32\">"
                          "<rect x=\"0\" y=\"0\" width=\"48\" height=\"32\" fill=\"#00aa00\"/></svg>";

class SingleExportFlowTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        // Image handlers are registered for the whole process and owned by wxImage, so the PNG
        // handler is added only once however many tests run.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        // The remembered choices and both folders are global state. They are set here before each
        // test, and the choices are reset again in TearDown so that they don't reach later tests.
        exportBitmapMemory().reset();
        gsExportFolder = dir_;
        gLastSaveAsDir = dir_;
        load(kSquare);
    }
    void TearDown() override
    {
        exportBitmapMemory().reset();
        TempFolderTest::TearDown();
    }
    // The path only gives the document its name, from which the bitmap export proposes "icon". No
    // file is made there, so tests can expect an empty folder.
    void load(const char* svg) { ASSERT_TRUE(document_.LoadFromData(testSvgAsWritten(svg), path("icon.svg"))); }

    // One bitmap export answered with the size and format; what was proposed comes back.
    Proposal exportBitmap(double width, double height, int format, const wxString& file, FileDialogSeen* seen = nullptr)
    {
        Proposal proposal;
        FileDialogSeen ignored;
        // The hooks are answered in the order given, export dialog first and file dialog second,
        // and wxTEST_DIALOG reports a failure when an expected dialog doesn't appear.
        wxTEST_DIALOG(runExportBitmap(nullptr, &document_), AnswerExport(&proposal, width, height, format),
                      AnswerFile(seen ? seen : &ignored, file));
        return proposal;
    }

    // Members are built in this order and destroyed in reverse, so the private home is in place
    // before the document exists and until after it is gone.
    PrivateHome home_;
    MessageHost host_;
    qbSvgDocument document_;
};

TEST_F(SingleExportFlowTest, ProposalsRememberThePercentAndTheFormat)
{
    FileDialogSeen seen;
    Proposal first = exportBitmap(64, 64, 0, path("icon.png"), &seen);
    EXPECT_EQ(first.width, 32);
    EXPECT_EQ(first.height, 32);
    EXPECT_EQ(first.percent, 100);
    EXPECT_EQ(first.format, 0);
    EXPECT_EQ(seen.title, "Export to PNG Bitmap Image...");
    EXPECT_EQ(seen.name, "icon");
    EXPECT_EQ(seen.wildcard, "PNG files (*.png)|*.png");
    EXPECT_EQ(host_.shown, std::vector<wxString>{"Export Successful"});
    wxImage written(path("icon.png"));
    EXPECT_EQ(written.GetSize(), wxSize(64, 64));

    // The first export made 64 from 32, which is 200 %, so 64 x 64 is now proposed. The format
    // proposed is still 0, the one used before; the 1 typed here counts for the next time.
    const Proposal second = exportBitmap(64, 64, 1, path("icon32.bmp"), &seen);
    EXPECT_EQ(second.width, 64);
    EXPECT_EQ(second.height, 64);
    EXPECT_EQ(second.percent, 200);
    EXPECT_EQ(second.format, 0);
    // `seen` is overwritten by the next export, so the title is copied first. Formats 1 and 2
    // share one title, yet the memory keeps them apart by index.
    const wxString bmpTitle = seen.title;
    exportBitmap(64, 64, 2, path("icon24.bmp"), &seen);
    EXPECT_EQ(seen.title, bmpTitle);
    EXPECT_EQ(seen.title, "Export to BMP Bitmap Image...");
    EXPECT_EQ(exportBitmapMemory().format, 2);

    // A 48 x 32 icon exported at width 96 (and height 96 typed as well): the next proposal
    // applies the remembered 200 % to both of its own sides.
    exportBitmapMemory().reset();
    // The percent follows the width: 96 of 48 is 200 %, while the typed height, 96 of 32, would be
    // 300 %. The next proposal is therefore 48 x 2 = 96 by 32 x 2 = 64.
    load(kWide);
    exportBitmap(96, 96, 0, path("wide.png"));
    const Proposal wide = exportBitmap(96, 64, 0, path("wide.png"));
    EXPECT_EQ(wide.width, 96);
    EXPECT_EQ(wide.height, 64);
    EXPECT_EQ(wide.percent, 200);
}

TEST_F(SingleExportFlowTest, CancelInEitherDialogWritesNothing)
{
    Proposal proposal;
    FileDialogSeen seen;
    // No answer for a file dialog is listed, since Cancel must end the export before one opens.
    // The typed format 3 must not be remembered either.
    wxTEST_DIALOG(runExportBitmap(nullptr, &document_), AnswerExport(&proposal, 64, 64, 3, wxID_CANCEL));
    EXPECT_EQ(exportBitmapMemory().percent, 100);
    EXPECT_EQ(exportBitmapMemory().format, 0);
    wxTEST_DIALOG(runExportBitmap(nullptr, &document_), AnswerExport(&proposal, 64, 64, 3),
                  AnswerFile(&seen, path("x.gif"), wxID_CANCEL));
    // The dialog's answer is remembered; the file dialog's Cancel writes nothing.
    EXPECT_EQ(exportBitmapMemory().format, 3);

    const wxString saveAsDir = gLastSaveAsDir;
    wxTEST_DIALOG(runExportXaml(nullptr, &document_), AnswerFile(&seen, path("x.xaml"), wxID_CANCEL));
    EXPECT_EQ(gLastSaveAsDir, saveAsDir);
    EXPECT_EQ(entries(), std::vector<wxString>{});
    EXPECT_TRUE(host_.shown.empty());
}

TEST_F(SingleExportFlowTest, EachFailureIsOneMessageNamingThePathAndKeepsTheOldFile)
{
    // A regular file takes the place of a folder, so no path below it can be created, whatever the
    // user's rights are.
    writeFile(path("plain"), "x");
    const std::string old(4096, 'o');
    enum Kind {
        throughFile,
        readOnly,
        fullDisk
    };
    struct Case {
        const char* name;
        Kind kind;
        bool bitmap;
    } cases[] = {
        {"bitmap, folder through a file", throughFile, true},
        {"bitmap, read-only", readOnly, true},
        {"bitmap, full disk", fullDisk, true},
        {"XAML, folder through a file", throughFile, false},
        {"XAML, read-only", readOnly, false},
        {"XAML, full disk", fullDisk, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString target = c.kind == throughFile ? path("plain/icon.out") : path("icon.out");
        if (c.kind != throughFile) {
            // The old content is written first, while the file is still writable and before the
            // size limit below is in force.
            writeFile(target, old);
            ::chmod(target.fn_str(), c.kind == readOnly ? 0444 : 0644);
        }
        wxString caption, message;
        FileDialogSeen seen;
        Proposal proposal;
        // Cleared for each case, so the check at the end of the loop proves that this very run
        // stored the folder.
        gLastSaveAsDir.clear();
        {
            // The limit lives only inside this block, so the checks, the clean-up and the next
            // case's files are not affected by it. The pointer stays null for the other kinds.
            std::unique_ptr<FileSizeLimit> limit;
            if (c.kind == fullDisk)
                limit = std::make_unique<FileSizeLimit>(64);
            if (c.bitmap) {
                // The large size matters for the full disk case: the image has to outgrow the
                // limit of 64 for the write to fail.
                wxTEST_DIALOG(runExportBitmap(nullptr, &document_), AnswerExport(&proposal, 512, 512, 8),
                              AnswerFile(&seen, target), ExpectError(&caption, &message));
            } else {
                wxTEST_DIALOG(runExportXaml(nullptr, &document_), AnswerFile(&seen, target),
                              ExpectError(&caption, &message));
            }
        }
        EXPECT_EQ(caption, c.bitmap ? "Unable To Export" : "Writing Error");
        EXPECT_NE(message.Find(target), wxNOT_FOUND) << message;
        if (c.kind == fullDisk) {
            EXPECT_NE(message.Find("not enough space"), wxNOT_FOUND) << message;
        }
        // The failure reaches the user through the message box alone; the host must not have been
        // told of a success.
        EXPECT_TRUE(host_.shown.empty());
        if (c.kind != throughFile) {
            // Reading the target back shows that a failed export neither emptied nor partly
            // overwrote it.
            EXPECT_EQ(readFile(target), old);
            ::chmod(target.fn_str(), 0644);
            wxRemoveFile(target);
        }
        // The target has just been removed, so anything beside "plain" would be a leftover of the
        // failed write.
        EXPECT_EQ(entries(), std::vector<wxString>{"plain"});  // no temporary left
        // The folder chosen for a text is remembered even though the write failed.
        if (!c.bitmap) {
            // For the path through a file this is the path of "plain" itself, which is stored
            // although it is no folder.
            EXPECT_EQ(gLastSaveAsDir, wxPathOnly(target));
        }
    }
}

// Nothing to export stops before any dialog: no document, an unloaded one, and an icon whose
// own size is zero, which says so once.
TEST_F(SingleExportFlowTest, AnIconWithoutSizeStopsBeforeTheDialog)
{
    qbSvgDocument empty;
    EXPECT_FALSE(canExportDocument(nullptr));
    EXPECT_FALSE(canExportDocument(&empty));
    EXPECT_TRUE(canExportDocument(&document_));
    // These two calls have no dialog hooks around them, because neither may open anything.
    runExportBitmap(nullptr, nullptr);
    runExportXaml(nullptr, &empty);

    // Loading may itself refuse a zero width. The runner's own check can't be reached then, so the
    // test is skipped and not failed.
    if (!document_.LoadFromData(
            testSvgAsWritten("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"32\"/>"),
            path("flat.svg")))
        GTEST_SKIP() << "the document refuses an icon of zero width";
    wxString caption, message;
    // Only the message is expected: the export dialog must not open before it, and the remembered
    // percent stays at its default.
    wxTEST_DIALOG(runExportBitmap(nullptr, &document_), ExpectError(&caption, &message));
    EXPECT_EQ(caption, "Unable To Export");
    EXPECT_NE(message.Find("no width or height"), wxNOT_FOUND) << message;
    EXPECT_EQ(exportBitmapMemory().percent, 100);
    EXPECT_EQ(entries(), std::vector<wxString>{});
}

TEST_F(SingleExportFlowTest, TheMinifiedFileIsTheMinifiedTextAndDrawsLikeTheOriginal)
{
    // The outside renderer needs the original as a file, since the document was loaded from
    // memory.
    writeFile(path("original.svg"), kSquare);
    FileDialogSeen seen;
    gLastSaveAsDir = dir_;
    wxTEST_DIALOG(runExportMinified(nullptr, &document_), AnswerFile(&seen, path("min.svg")));
    EXPECT_EQ(seen.title, "Export Minified SVG");
    // Unlike the bitmap export, this one proposes no name, so the user doesn't overwrite the
    // original by simply confirming.
    EXPECT_EQ(seen.name, "");
    EXPECT_EQ(seen.directory, dir_);
    EXPECT_EQ(seen.wildcard, "SVG files (*.svg)|*.svg");
    const std::string written = readFile(path("min.svg"));
    // The comparison is byte for byte in UTF-8, so an added byte order mark or line end would fail
    // it.
    EXPECT_EQ(written, std::string(document_.getMinifiedSVG(nullptr).utf8_str()));
    EXPECT_EQ(written.find('\n'), std::string::npos);
    EXPECT_EQ(host_.shown, std::vector<wxString>{"Export Successful"});

    if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) not installed";
    for (const char* name : {"original", "min"}) {
        // `name` has no extension, so it serves for both the .svg read and the .png written. The
        // single quotes keep spaces in the folder's path from splitting the argument.
        const std::string command = "rsvg-convert -w 64 -h 64 -o '" + std::string(path(name).fn_str()) + ".png' '" +
                                    std::string(path(name).fn_str()) + ".svg'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    wxImage original(path("original.png")), minified(path("min.png"));
    ASSERT_TRUE(original.IsOk());
    ASSERT_TRUE(minified.IsOk());
    ASSERT_EQ(original.GetSize(), minified.GetSize());
    int worst = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Keeps the largest difference of any channel at any pixel. A red of 51 against 53
            // gives 2 and still passes, 54 gives 3 and fails, so small rounding differences are
            // allowed but no visible change.
            worst = std::max({worst, std::abs(original.GetRed(x, y) - minified.GetRed(x, y)),
                              std::abs(original.GetGreen(x, y) - minified.GetGreen(x, y)),
                              std::abs(original.GetBlue(x, y) - minified.GetBlue(x, y)),
                              std::abs(original.GetAlpha(x, y) - minified.GetAlpha(x, y))});
        }
    EXPECT_LE(worst, 2);
}

// Under the C locale the path still goes out as UTF-8 and the file holds exactly the text.
TEST_F(SingleExportFlowTest, TheXamlFileIsWellFormedUtf8WithTheCreatorComment)
{
    const wxString xaml = path(wxString::FromUTF8("caf\xC3\xA9.xaml"));
    // setlocale returns a pointer to storage that a later call may overwrite, so the name is
    // copied before the locale is changed.
    const std::string savedLocale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    FileDialogSeen seen;
    wxTEST_DIALOG(runExportXaml(nullptr, &document_), AnswerFile(&seen, xaml));
    // The locale belongs to the whole process, so it is put back right after the export and before
    // anything is checked.
    std::setlocale(LC_ALL, savedLocale.c_str());
    EXPECT_EQ(seen.title, "Export XAML");
    EXPECT_EQ(seen.wildcard, "XAML files (*.xaml)|*.xaml");
    const std::string written = readFile(xaml);
    EXPECT_EQ(written, std::string(document_.getXAML(nullptr, true).utf8_str()));
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // file begins with the declaration and the comment.
    EXPECT_EQ(written.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- Created with: ", 0), 0u) << written;
    EXPECT_EQ(gLastSaveAsDir, dir_);
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint (libxml2-utils) not installed";
    // The path is passed as UTF-8 bytes, the form in which the export is expected to have named
    // the file.
    const std::string command = "xmllint --noout '" + std::string(xaml.utf8_str()) + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
