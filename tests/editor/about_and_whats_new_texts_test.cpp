// The window-free decisions of the About box, the What's New window and a download's progress:
// version and product texts, the page as shown, and the percentage the bar takes.
#include <gtest/gtest.h>

#include "AboutTexts.h"
#include "AppVersion.h"
#include "DownloadPercent.h"
#include "WhatsNewPage.h"
#include "temp_folder.h"
#include "web_addresses_for.h"

#include <fstream>
#include <string>

namespace {

// Checks text and number decisions that need no window: version and product lines, the What's New
// page cut to one language and recoloured for dark mode, the decoding of that page from disk, and
// the download percentage. Most tests call a function with plain values and compare the result.
// The vendor address depends on which set of web addresses is in force, so that check runs in
// blocks with an object that supplies one.
TEST(AboutTexts, VersionAndProductFollowTheNames)
{
    // These expectations are tied to the current release: 100 reads as "1.00", and raising the
    // number means updating them too.
    EXPECT_EQ(kAppReleaseNumber, 100);
    EXPECT_EQ(appVersionText(), "1.00");
    EXPECT_TRUE(aboutVersionLine().Contains("1.00"));
    {
        WebAddressesFor build(exampleWebAddresses());
        EXPECT_EQ(vendorWebUrl(), "https://www.example.com");
    }
    {
        // With no addresses configured the result is empty text, not some default link.
        WebAddressesFor build(WebAddresses{});
        EXPECT_EQ(vendorWebUrl(), "");
    }
    EXPECT_EQ(aboutBoxTitle("Acme Iconic"), "About Acme Iconic");
    EXPECT_EQ(aboutProductLine("Acme Iconic"), "Acme Iconic for Linux");
    EXPECT_EQ(aboutProductLineColour(false), wxColour(160, 30, 180));
    EXPECT_EQ(aboutProductLineColour(true), wxColour(220, 120, 240));
}

// The literal is split after the escape because a hex escape takes in every hex digit that
// follows, and the "a" of "ais" is one.
const char* const kPage = "<p>common</p><!-- START:EN -->english<!-- END:EN --><!-- START:FR -->"
                          "fran\xC3\xA7"
                          "ais<!-- END:FR --><p>tail</p>";

TEST(WhatsNewPage, KeepsTheLocaleLanguageAndAdaptsDarkColours)
{
    const wxString page = wxString::FromUTF8(kPage);
    // Markers vanish together with the sections of other languages, but a section without an end
    // marker is left alone, marker included. Dark mode swaps exact text, so a declaration without
    // the blank after its colon is not recognised.
    struct Case {
        const char* name;
        wxString page;
        const char* locale;
        bool dark;
        wxString shown;
    } cases[] = {
        {"French locale", page, "fr_FR", false,
         wxString::FromUTF8("<p>common</p>fran\xC3\xA7"
                            "ais<p>tail</p>")},
        {"English locale", page, "en_US", false, "<p>common</p>english<p>tail</p>"},
        {"empty locale name is English", page, "", false, "<p>common</p>english<p>tail</p>"},
        {"language without a section keeps the common text", page, "de_DE", false, "<p>common</p><p>tail</p>"},
        {"unended section keeps everything from its start marker", "a<!-- START:FR -->b", "en_US", false,
         "a<!-- START:FR -->b"},
        {"dark: declarations as written are swapped", "background: #fafafb; color: #444; color: #3F79B3;", "", true,
         "background: #222; color: #E0E0E0; color: #5F99D3;"},
        {"dark: a declaration written otherwise stays", "background:#fafafb;", "", true, "background:#fafafb;"},
        {"light: nothing swapped", "background: #fafafb;", "", false, "background: #fafafb;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(prepareWhatsNewPage(c.page, c.locale, c.dark), c.shown);
    }
    // The part before the underscore, in capitals, is what the section markers use.
    EXPECT_EQ(whatsNewLanguageCode("pt_BR"), "PT");
    EXPECT_EQ(whatsNewLanguageCode("fr"), "FR");
}

TEST(WhatsNewPage, ReadsTheFileInItsEncoding)
{
    TempFolder folder("trellisform whats new ");  // blanks in the path
    ASSERT_FALSE(folder.path().empty());
    const std::string bom = folder.path().string() + "/bom page.html";
    const std::string latin1 = folder.path().string() + "/latin1.html";
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before it is read.
    std::ofstream(bom, std::ios::binary) << "\xEF\xBB\xBF"
                                            "caf\xC3\xA9";
    // A lone E9 byte is not valid UTF-8, but is é in Latin-1. Both files must give the same text,
    // without the byte order mark.
    std::ofstream(latin1, std::ios::binary) << "caf\xE9";
    EXPECT_EQ(readWhatsNewPage(wxString::FromUTF8(bom)), wxString::FromUTF8("caf\xC3\xA9"));
    EXPECT_EQ(readWhatsNewPage(wxString::FromUTF8(latin1)), wxString::FromUTF8("caf\xC3\xA9"));
    EXPECT_EQ(readWhatsNewPage(wxString::FromUTF8(folder.path().string() + "/missing.html")), "");
    // A folder, like a missing file, gives empty text.
    EXPECT_EQ(readWhatsNewPage(wxString::FromUTF8(folder.path().string())), "");
}

TEST(DownloadPercent, OnlyWithAKnownLength)
{
    // Fractions are cut off: 499 of 1000 is 49. More than expected may exceed 100, up to a ceiling
    // of 1000. In the last row, multiplying by 100 first would overflow 64 bits.
    struct Case {
        long long received, expected;
        std::optional<int> percent;
    } cases[] = {
        {0, 0, std::nullopt}, {500, -1, std::nullopt}, {0, 1000, 0},         {499, 1000, 49},
        {1000, 1000, 100},    {3000, 1000, 300},       {1LL << 62, 1, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.received) + "/" + std::to_string(c.expected));
        // An empty optional differs from 0, so an unknown length cannot pass as "nothing received
        // yet".
        EXPECT_EQ(downloadPercent(c.received, c.expected), c.percent);
    }
}

}  // namespace
