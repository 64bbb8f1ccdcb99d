// The import door's answer: one value with the clean text and the size, or the reason; the
// sanitiser's entry points and the recovery-file reader are its only makers, and the open
// document takes nothing else.
#include "SvgDocument.h"
#include "SvgSanitizer.h"
#include "UserFolders.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <string>
#include <type_traits>

namespace {

// Plain text of any kind is no door text, and there is no empty one to fill in later.
static_assert(!std::is_constructible_v<SanitizedSvg, wxString>);
// These checks run at compile time and judge from outside the class, so a private constructor does
// not break them, while a public one taking text stops the build.
static_assert(!std::is_constructible_v<SanitizedSvg, const char*>);
static_assert(!std::is_constructible_v<SanitizedSvg, std::string>);
static_assert(!std::is_convertible_v<wxString, SanitizedSvg>);
static_assert(!std::is_default_constructible_v<SanitizedSvg>);
static_assert(!std::is_constructible_v<SanitizeResult, wxString>);
static_assert(!std::is_default_constructible_v<SanitizeResult>);
// The document loads door text and nothing else.
static_assert(
    std::is_invocable_v<decltype(&qbSvgDocument::LoadFromData), qbSvgDocument&, const SanitizedSvg&, wxString>);
// Taking the member's address like this works only while LoadFromData has a single overload; a
// second one would make it ambiguous and break the build here. The trait also counts implicit
// conversions, so a converting constructor on SanitizedSvg would show up too.
static_assert(!std::is_invocable_v<decltype(&qbSvgDocument::LoadFromData), qbSvgDocument&, wxString, wxString>);
static_assert(!std::is_invocable_v<decltype(&qbSvgDocument::LoadFromData), qbSvgDocument&, const char*, wxString>);

// The translate is there to be removed: an accepted answer must no longer hold the word transform.
const char* const kIcon = "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='16'>"
                          "<g transform='translate(2,0)'><rect width='4' height='4'/></g></svg>";

TEST(SvgSanitizerDoor, OneAnswerCarriesTheTextOrTheReason)
{
    const struct {
        const char* what;
        const char* input;
        const char* reason;  // nullptr: accepted
        // Stays -1 by -1 when no usable size was found, even where measured is true: the SVG
        // without dimensions counts as measured, the input without an SVG root does not.
        wxSize size;
        bool measured;
    } cases[] = {
        {"an icon", kIcon, nullptr, wxSize(24, 16), true},
        {"empty text", "", "SVG data string is empty", wxSize(-1, -1), false},
        {"not XML", "<svg <<", "", wxSize(-1, -1), false},
        {"no SVG root", "<html/>", "valid SVG root element", wxSize(-1, -1), false},
        {"no dimensions", "<svg xmlns='http://www.w3.org/2000/svg'/>", "valid dimensions", wxSize(-1, -1), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wxLogNull quiet;
        const SanitizeResult result = SanitizeSVGData(c.input);
        EXPECT_EQ(result.ok(), c.reason == nullptr);
        EXPECT_EQ(result.size(), c.size);
        EXPECT_EQ(result.measured(), c.measured);
        if (c.reason) {
            EXPECT_TRUE(result.svg().empty());
            EXPECT_FALSE(result.reason().empty());
            EXPECT_NE(result.reason().Find(c.reason), wxNOT_FOUND) << result.reason();
        } else {
            EXPECT_TRUE(result.reason().empty()) << result.reason();
            EXPECT_EQ(result.svg().text().Find("transform"), wxNOT_FOUND) << result.svg().text();
        }

        // The plain form: the same text, the size written only once measured.
        wxSize size(7, 7);
        EXPECT_EQ(SanitizeSVGData(c.input, size), result.svg().text());
        // Starting from 7 by 7, which no case yields, tells an untouched size from one written as
        // unknown: the SVG without dimensions turns it into -1 by -1, the input without an SVG
        // root leaves it alone.
        EXPECT_EQ(size, c.measured ? c.size : wxSize(7, 7));
    }
}

TEST(SvgSanitizerDoor, TheDocumentLoadsWhatPassed)
{
    qbSvgDocument doc;
    const SanitizeResult clean = SanitizeSVGData(kIcon);
    ASSERT_TRUE(clean.ok());
    ASSERT_TRUE(doc.LoadFromData(clean.svg(), "/icons/a.svg"));
    EXPECT_EQ(doc.getFileName(), "a.svg");

    wxLogNull quiet;
    // A refused result still hands out a SanitizedSvg, an empty one, and the document has to turn
    // that down itself. The failed load also does away with the icon loaded above, so the document
    // ends up not loaded rather than holding old content.
    EXPECT_FALSE(doc.LoadFromData(SanitizeSVGData("not svg").svg(), ""));
    EXPECT_FALSE(doc.isLoaded());
}

class SvgSanitizerDoorFiles : public TempFolderTest {};

TEST_F(SvgSanitizerDoorFiles, FilesPassTheSanitiserAndSayWhyNot)
{
    wxLogNull quiet;
    // Nothing has been written under this name yet, so the load must fail, and the reason has to
    // name the file.
    const SanitizeResult placed = LoadAndSanitizeSVG(path("icon.svg"));
    EXPECT_FALSE(placed.ok());
    EXPECT_NE(placed.reason().Find("icon.svg"), wxNOT_FOUND) << placed.reason();

    writeFile(path("icon.svg"), kIcon);
    const SanitizeResult read = LoadAndSanitizeSVG(path("icon.svg"));
    ASSERT_TRUE(read.ok()) << read.reason();
    EXPECT_EQ(read.size(), wxSize(24, 16));
    // Reading from disk must change nothing: the file and the same text in memory give equal
    // results.
    EXPECT_EQ(read.svg().text(), SanitizeSVGData(kIcon).svg().text());

    const struct {
        wxString path;
        const char* reason;
    } refused[] = {
        {dir_, "not a regular file"},
        {"", "SVG file path is empty"},
    };
    for (const auto& c : refused) {
        const SanitizeResult result = LoadAndSanitizeSVG(c.path);
        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.reason().Find(c.reason), wxNOT_FOUND) << result.reason();
    }
    writeFile(path("empty.svg"), "");
    EXPECT_NE(LoadAndSanitizeSVG(path("empty.svg")).reason().Find("empty"), wxNOT_FOUND);
}

TEST_F(SvgSanitizerDoorFiles, ARecoveryFileComesBackExactlyAsWritten)
{
    // What the sanitiser would change (a transform, an element outside its kept set) stays:
    // the program wrote this file itself.
    const std::string recovery = "<!--/icons/a.svg-->\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" "
                                 "height=\"900\"><text>kept</text><rect transform=\"scale(2)\" width=\"1\" "
                                 "height=\"1\"/></svg>";
    const wxString data = qbUserDataFolder();
    ASSERT_TRUE(wxFileName::Mkdir(data, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const wxString own = data + "/AutoSave_1.svg";
    writeFile(own, recovery);
    // The extra ./ spells the path differently from the one written to, so this passes only if
    // paths are brought to one form before they are compared.
    const SanitizeResult read = LoadRecoveryFileSVG(data + "/./AutoSave_1.svg");
    ASSERT_TRUE(read.ok()) << read.reason();
    EXPECT_EQ(std::string(read.svg().text().utf8_str()), recovery);
    EXPECT_FALSE(read.measured()) << "a recovery file is not measured, so never asked about as large";
    EXPECT_EQ(read.size(), wxSize(-1, -1));
    qbSvgDocument doc;
    EXPECT_TRUE(doc.LoadFromData(read.svg(), ""));

    // Only the program's own recovery files pass unchanged: a file elsewhere, or of another
    // name, goes through the sanitiser whatever its name holds.
    wxLogNull quiet;
    // The same content goes to the wrong folder and under wrong names, so that these refusals come
    // from the path and not from a missing file.
    writeFile(path("AutoSave_1.svg"), recovery);
    writeFile(data + "/AutoSave_.svg", recovery);
    writeFile(data + "/MyAutoSave_1.svg", recovery);
    // A name needs something between AutoSave_ and .svg, with nothing before or after.
    // AutoSave_2.svg meets this and lies in the right folder but was not written, so it gets past
    // the path check and fails on loading, with another reason.
    const struct {
        wxString path;
        const char* reason;
    } refused[] = {
        {path("AutoSave_1.svg"), "Not a recovery file"},
        {data + "/AutoSave_.svg", "Not a recovery file"},
        {data + "/MyAutoSave_1.svg", "Not a recovery file"},
        {data + "/AutoSave_1.svg.bak", "Not a recovery file"},
        {"", "Not a recovery file"},
        {data + "/AutoSave_2.svg", "Failed to load SVG file"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path.utf8_string());
        const SanitizeResult result = LoadRecoveryFileSVG(c.path);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.svg().empty());
        EXPECT_NE(result.reason().Find(c.reason), wxNOT_FOUND) << result.reason();
    }
}

}  // namespace
