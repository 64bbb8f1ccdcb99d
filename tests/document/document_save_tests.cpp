// Saving the open document: the written file, failures that keep the old file as it was,
// and non-ASCII text under a non-UTF-8 locale.
#include "temp_folder.h"

#include "Globals.h"
#include "EditorHost.h"
#include "SvgDocument.h"

#include "document.h"
#include "test_svg_as_written.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <clocale>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Takes the messages the document reports, as the main window would show them.
class MessageHost : public EditorHost {
public:
    bool isSnapToGridOn() const override { return false; }
    void selectFromElements(const std::vector<wxlunasvg::Element>&) override {}
    // Messages are appended, not replaced, so a test that checks several failures clears the text
    // before each of them. The caption comes first, which lets a test recognise the kind of
    // message by its start.
    void showMessage(const wxString& message, const wxString& caption, long) override
    {
        messages += caption + ": " + message;
    }
    wxString messages;
};

class DocumentSaveTest : public TempFolderTest {
protected:
    // The host is installed after the base class has set up the folder, and TearDown undoes the
    // two in reverse order.
    void SetUp() override
    {
        TempFolderTest::SetUp();
        previous_ = setEditorHost(&host_);
    }
    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture, so the previous host must be
        // back before the fixture is destroyed. Otherwise the next message would go to an object
        // that no longer exists.
        setEditorHost(previous_);
        TempFolderTest::TearDown();
    }

    // Must stay declared before messages: members are initialised in order of declaration, and the
    // reference below binds to a member of this object.
    MessageHost host_;
    EditorHost* previous_ = nullptr;
    wxString& messages = host_.messages;
    qbSvgDocument doc;
};

TEST_F(DocumentSaveTest, SaveAsWritesTheDocumentAndAdoptsThePath)
{
    ASSERT_TRUE(doc.LoadFromData(testSvgAsWritten("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                                                  "<rect width='4' height='4' fill='#FF0000'/></svg>"),
                                 ""));
    // Gives the counter something to reset, so the zero after saving shows that the save did it.
    doc.addChanges(2);
    const wxString target = path("icon.svg");
    ASSERT_TRUE(doc.SaveAs(target));
    // Loading was done with an empty path, so the path and the name can only have come from
    // SaveAs.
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
    // The mask strips the file type bits from st_mode. A file newly created in place of the old
    // one would get its mode from the creating call and the umask, so 0640 remains only if saving
    // carries it over.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocumentSaveTest, FailedSaveKeepsOldFileAndState)
{
    // A new document has no path and a counter of one after the next line, and the loop checks
    // after each failure that both are still so.
    ASSERT_TRUE(doc.New("Icon", 16, 16));
    doc.addChanges(1);
    const std::string old = "old content, must survive\n";
    const wxString readOnly = path("readonly.svg");
    writeFile(readOnly, old);
    ASSERT_EQ(::chmod(readOnly.fn_str(), 0444), 0);

    // Each reason is a fragment of the message, enough to show that the right cause was reported.
    // The targets are an existing file without write permission, a file in a folder that is not
    // there, and a folder itself.
    const struct {
        wxString target;
        const char* reason;
    } cases[] = {
        {readOnly, "is read-only"},
        {path("missing/folder/icon.svg"), "does not exist"},
        {dir_, "is not a file that can be replaced"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target.utf8_str()));
        // Without this, the text of an earlier failure would still be at the front and could
        // satisfy the checks for this one.
        messages.clear();
        EXPECT_FALSE(doc.SaveAs(c.target));
        EXPECT_TRUE(messages.StartsWith("Writing Error: ")) << messages;
        EXPECT_NE(messages.find(c.reason), wxString::npos) << messages;
        EXPECT_EQ(doc.getChangeCounter(), 1);
        EXPECT_EQ(doc.getFilePath(), "");
    }
    // On POSIX systems a rename over a read-only file needs write permission only for the folder,
    // so the file's own mode would not stop such a replacement. The content is therefore checked
    // as well as the message.
    EXPECT_EQ(readFile(readOnly), old);
    // The read-only file is still the only entry: no temporary file was left, and the missing
    // folder was not created.
    EXPECT_EQ(entries().size(), 1u);
}

TEST_F(DocumentSaveTest, SavingThroughALinkKeepsTheLink)
{
    ASSERT_TRUE(doc.New("Icon", 16, 16));
    const wxString real = path("real.svg");
    writeFile(real, "old");
    const wxString link = path("link.svg");
    // Saving by renaming a new file onto the given path would replace the link and leave real.svg
    // with its old content. The link has to be resolved first for both checks below to hold.
    ASSERT_EQ(::symlink(real.fn_str(), link.fn_str()), 0);
    ASSERT_TRUE(doc.SaveAs(link));
    struct stat info;
    // lstat describes the link itself, while stat would follow it and report a regular file.
    ASSERT_EQ(::lstat(link.fn_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_NE(readFile(real).find("<svg"), std::string::npos);
}

TEST_F(DocumentSaveTest, NonAsciiTextSurvivesUnderTheCLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    // FromUTF8 decodes the literal without consulting the locale, so the name is intact before the
    // document sees it.
    const wxString name = wxString::FromUTF8("Grün-图标-✓");
    ASSERT_TRUE(doc.New(name, 16, 16));
    // The file name is non-ASCII too, so the conversion of the path is tested along with that of
    // the content.
    const wxString target = dir_ + "/" + wxString::FromUTF8("ikon-ü.svg");
    EXPECT_TRUE(doc.SaveAs(target));
    EXPECT_NE(readFile(target).find("Grün-图标-✓"), std::string::npos);

    // A second document reads the file back, so the name found there comes from the bytes on disk
    // and not from the tree that wrote them.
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
    // One file is absent, the other exists but ends inside its opening tag. Both must return
    // false, leave nothing loaded and say why.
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
    // Has one thing of each kind that must not survive: a script element, an event handler
    // attribute and a transform. The group's translation can be moved into the rectangle, so no
    // transform needs to remain.
    writeFile(file, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>"
                    "<script>alert(1)</script>"
                    "<g transform='translate(2,3)'><rect width='4' height='5' onclick='x()'/></g></svg>");
    ASSERT_TRUE(doc.Load(file));
    // The written text is searched rather than the tree, so anything that reached the output under
    // another element would be found as well.
    const std::string text = std::string(doc.getSVG(nullptr, false).utf8_str());
    EXPECT_EQ(text.find("script"), std::string::npos) << text;
    EXPECT_EQ(text.find("onclick"), std::string::npos) << text;
    // Transforms are baked into the geometry on the way in.
    EXPECT_EQ(text.find("transform"), std::string::npos) << text;
    // Removing the script and the handler is part of a normal load and is not reported to the
    // user.
    EXPECT_TRUE(messages.empty());
}

}  // namespace

namespace {

// Open, then save: every attribute the import keeps is in the saved file with its value, as
// the object model reads the file back, in a file xmllint accepts.
TEST_F(DocumentSaveTest, SavingKeepsEveryAttributeTheImportKeeps)
{
    // The written form and the expected one differ in the last case, where a property set through
    // style must come out as an attribute of its own.
    const struct {
        const char* written;  // as the opened file has it
        const char* name;     // as the saved file must have it
        const char* value;
    } cases[] = {
        {"class='shape'", "class", "shape"},
        {"clip-path='url(#clip)'", "clip-path", "url(#clip)"},
        {"clip-rule='evenodd'", "clip-rule", "evenodd"},
        {"color='#FF0000'", "color", "#FF0000"},
        {"direction='rtl'", "direction", "rtl"},
        {"display='inline'", "display", "inline"},
        {"fill='#00FF00'", "fill", "#00FF00"},
        {"fill-opacity='0.5'", "fill-opacity", "0.5"},
        {"fill-rule='evenodd'", "fill-rule", "evenodd"},
        {"font-family='Sans'", "font-family", "Sans"},
        {"font-size='12'", "font-size", "12"},
        {"font-style='italic'", "font-style", "italic"},
        {"font-weight='bold'", "font-weight", "bold"},
        {"marker-start='url(#m)'", "marker-start", "url(#m)"},
        {"marker-mid='url(#m)'", "marker-mid", "url(#m)"},
        {"marker-end='url(#m)'", "marker-end", "url(#m)"},
        {"mask='url(#mask)'", "mask", "url(#mask)"},
        {"mask-type='alpha'", "mask-type", "alpha"},
        {"opacity='0.75'", "opacity", "0.75"},
        {"overflow='hidden'", "overflow", "hidden"},
        {"stroke='#0000FF'", "stroke", "#0000FF"},
        {"stroke-dasharray='2 1'", "stroke-dasharray", "2 1"},
        {"stroke-dashoffset='0.5'", "stroke-dashoffset", "0.5"},
        {"stroke-linecap='round'", "stroke-linecap", "round"},
        {"stroke-linejoin='bevel'", "stroke-linejoin", "bevel"},
        {"stroke-miterlimit='8'", "stroke-miterlimit", "8"},
        {"stroke-opacity='0.25'", "stroke-opacity", "0.25"},
        {"stroke-width='3'", "stroke-width", "3"},
        {"text-anchor='middle'", "text-anchor", "middle"},
        {"visibility='hidden'", "visibility", "hidden"},
        {"white-space='pre'", "white-space", "pre"},
        {"style='stroke-miterlimit:6'", "stroke-miterlimit", "6"},
    };
    // The elements the references name are in the file: a reference to nothing would not be kept.
    std::string body = "<defs><g id='clip'/><g id='m'/><g id='mask'/></defs>";
    // Each case has its own path, with the index in its id, so that attributes cannot affect one
    // another and a failure points to one case.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        body += "<path id='p" + std::to_string(i) + "' d='M1,1h4v4h-4z' " + cases[i].written + "/>";
    const wxString opened = path("opened.svg");
    writeFile(opened, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>" + body + "</svg>");
    ASSERT_TRUE(doc.Load(opened));
    const wxString saved = path("saved.svg");
    ASSERT_TRUE(doc.SaveAs(saved));

    // Read with the library directly instead of qbSvgDocument, so that nothing is sanitised,
    // flattened or added between the saved file and the check.
    const std::unique_ptr<wxlunasvg::Document> reread = wxlunasvg::Document::loadFromFile(std::string(saved.fn_str()));
    ASSERT_TRUE(reread);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].written);
        const wxlunasvg::Element element = reread->getElementById("p" + std::to_string(i));
        // Checked before the attribute, so that a path lost altogether is not reported as a wrong
        // value.
        ASSERT_FALSE(element.isNull());
        EXPECT_EQ(element.getAttribute(cases[i].name), cases[i].value);
    }
    // The shell returns zero only if the tool is found. The test comes after the attribute checks,
    // so those have already run when the rest is skipped.
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint is not installed (Debian package libxml2-utils)";
    // The single quotes keep the shell from splitting a path that contains spaces, and --noout
    // limits the output to errors. An exit status of zero means the file is well-formed.
    const std::string command = "xmllint --noout '" + std::string(saved.fn_str()) + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
