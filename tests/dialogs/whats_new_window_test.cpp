// The What's New window on the display: the real web view, loaded from its module beside the
// test program as the program loads it from beside itself, shows the prepared page (only the
// interface language's section) once it has loaded, OK closes it, and a missing page leaves it
// blank without a message. Without the module, or when the process that draws the page ends,
// the window says why and opens the notes in the web browser.
#include <gtest/gtest.h>

#include "DialogsWebPageView.h"
#include "DialogsWhatsNew.h"
#include "interface_look.h"
#include "modal_run.h"
#include "UserFolders.h"
#include "UtilsWebPages.h"
#include "temp_folder.h"
#include "window_picture.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/webview.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

namespace {

const char* const kPage = "<html><body><p>Common notes</p><!-- START:EN --><p>English notes</p><!-- END:EN -->"
                          "<!-- START:FR --><p>Notes en fran\xC3\xA7"
                          "ais</p><!-- END:FR --></body></html>";

class WhatsNewFolder {
public:
    WhatsNewFolder() : folder("trellisform whats new ")  // blanks in the path on purpose
    {
        std::ofstream(folder.path() / "whatsnew.html", std::ios::binary) << kPage;
    }
    wxString path() const { return wxString::FromUTF8(folder.path().string()); }

    TempFolder folder;
};

// Ends WebKitGTK's page-drawing processes that this test process started; how many.
int endWebProcesses()
{
    int ended = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state;
        long parent = 0;
        if (!(stat >> pid >> name >> state >> parent) || parent != ::getpid())
            continue;
        if (name.find("WebKitWebProc") != std::string::npos && ::kill(std::stol(pid), SIGKILL) == 0)
            ++ended;
    }
    return ended;
}

TEST(WhatsNewWindow, ShowsOnlyTheLanguageSection)
{
    WhatsNewFolder resources;
    ASSERT_FALSE(resources.folder.path().empty());
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        SCOPED_TRACE(mode == InterfaceColorMode::dark ? "dark" : "light");
        InterfaceLookFor look(mode);
        qbWhatsNewDialog dialog(nullptr, whatsNewPagePath(resources.path()), resources.path(), "fr_FR",
                                qbResourcesFolder());
        auto* webView = wxDynamicCast(dialog.pageView, wxWebView);
        ASSERT_NE(webView, nullptr);
        EXPECT_FALSE(dialog.unavailable->IsShown());
        int loads = 0;
        wxString lastUrl;
        webView->Bind(wxEVT_WEBVIEW_LOADED, [&](wxWebViewEvent& event) {
            ++loads;
            lastUrl = event.GetURL();
            event.Skip();
        });
        const int result = showModalDriven(dialog, [&] {
            // First about:blank, then the page with the data folder as its base; until then the
            // window says the notes are loading, in the view's place.
            EXPECT_TRUE(dialog.pageView->IsShown() || (dialog.loading != nullptr && dialog.loading->IsShown()));
            EXPECT_TRUE(pumpUntil([&] { return lastUrl.StartsWith("file://"); }, 60000)) << loads;
            EXPECT_TRUE(pumpUntil([&] { return dialog.pageView->IsShown(); }));
            EXPECT_FALSE(dialog.loading->IsShown());
            EXPECT_FALSE(dialog.unavailable->IsShown());
            wxString text;
            EXPECT_TRUE(webView->RunScript("document.body.innerText", &text));
            EXPECT_TRUE(text.Contains(wxString::FromUTF8("Notes en fran\xC3\xA7"
                                                         "ais")))
                << text;
            EXPECT_TRUE(text.Contains("Common notes")) << text;
            EXPECT_FALSE(text.Contains("English")) << text;
            // WebKitGTK paints in a process of its own, some time after the page loaded.
            settle(1500);
            grabFromDisplay(&dialog, mode == InterfaceColorMode::dark ? "whats-new-dark" : "whats-new-light");
            clickOn(dialog.FindWindow(wxID_OK));
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        EXPECT_EQ(result, wxID_OK);
    }
}

// Escape closes the window as OK does, with the keyboard in the web view as it opens, and on
// the OK button where the web view could not be loaded.
TEST(WhatsNewWindow, EscapeClosesIt)
{
    WhatsNewFolder resources;
    ASSERT_FALSE(resources.folder.path().empty());
    const struct {
        const char* what;
        wxString moduleFolder;
    } cases[] = {{"web view", qbResourcesFolder()}, {"no web view", resources.path()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qbWhatsNewDialog dialog(nullptr, whatsNewPagePath(resources.path()), resources.path(), "", c.moduleFolder);
        bool closed = false;
        const int result = showModalDriven(dialog, [&] {
            settle(500);
            pressKey(WXK_ESCAPE);
            closed = pumpUntil([&] { return !dialog.IsModal(); });
            if (!closed)
                clickOn(dialog.FindWindow(wxID_OK));
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(result, wxID_OK);
    }
}

// The page's drawing process ends (it crashed, or the system ended it): the view answers
// nothing any more, and the window says so and offers the web browser instead.
TEST(WhatsNewWindow, SaysSoWhenThePageCannotBeDrawn)
{
    WhatsNewFolder resources;
    ASSERT_FALSE(resources.folder.path().empty());
    qbWhatsNewDialog dialog(nullptr, whatsNewPagePath(resources.path()), resources.path(), "", qbResourcesFolder());
    ASSERT_NE(dialog.pageView, nullptr);
    ASSERT_NE(dialog.unavailable, nullptr);
    const int result = showModalDriven(dialog, [&] {
        EXPECT_TRUE(pumpUntil([&] { return dialog.pageView->IsShown(); }, 60000));
        EXPECT_GT(endWebProcesses(), 0);
        EXPECT_TRUE(pumpUntil([&] { return dialog.unavailable->IsShown(); }, 10000));
        EXPECT_FALSE(dialog.pageView->IsShown());
        EXPECT_TRUE(dialog.unavailable->GetLabel().Contains("cannot be shown")) << dialog.unavailable->GetLabel();
        EXPECT_TRUE(dialog.unavailable->GetLabel().Contains("ended")) << dialog.unavailable->GetLabel();
        EXPECT_TRUE(dialog.openInBrowser->IsShown() && dialog.openInBrowser->IsEnabled());
        settle(200);
        grabFromDisplay(&dialog, "whats-new-page-process-ended");
        pressKey(WXK_ESCAPE);
        if (!pumpUntil([&] { return !dialog.IsModal(); }))
            clickOn(dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
}

TEST(WhatsNewWindow, MissingPageIsBlank)
{
    TempFolder empty("trellisform-no-page-");
    const wxString folder = wxString::FromUTF8(empty.path().string());
    qbWhatsNewDialog dialog(nullptr, whatsNewPagePath(folder), folder, "", qbResourcesFolder());
    auto* webView = wxDynamicCast(dialog.pageView, wxWebView);
    ASSERT_NE(webView, nullptr);
    const int result = showModalDriven(dialog, [&] {
        settle(300);
        wxString text;
        webView->RunScript("document.body ? document.body.innerText : ''", &text);
        EXPECT_TRUE(text.Trim().empty()) << text;
        clickOn(dialog.FindWindow(wxID_OK));
        pumpUntil([&] { return !dialog.IsModal(); });
    });
    EXPECT_EQ(result, wxID_OK);
}

// A folder without the module (a hand installation that left it out): the window says that the
// notes cannot be shown here, with the reason naming the missing file, and its button opens the
// notes' file in the web browser.
TEST(WhatsNewWindow, WithoutTheWebViewModuleOffersTheWebBrowser)
{
    WhatsNewFolder resources;
    ASSERT_FALSE(resources.folder.path().empty());
    std::vector<wxString> opened;
    const WebPageOpener savedOpener = webPageOpener();
    webPageOpener() = [&](const wxString& url) {
        opened.push_back(url);
        return true;
    };
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        SCOPED_TRACE(mode == InterfaceColorMode::dark ? "dark" : "light");
        InterfaceLookFor look(mode);
        opened.clear();
        qbWhatsNewDialog dialog(nullptr, whatsNewPagePath(resources.path()), resources.path(), "fr_FR",
                                resources.path());
        EXPECT_EQ(dialog.pageView, nullptr);
        ASSERT_NE(dialog.unavailable, nullptr);
        ASSERT_NE(dialog.openInBrowser, nullptr);
        EXPECT_TRUE(dialog.unavailable->GetLabel().Contains("cannot be shown")) << dialog.unavailable->GetLabel();
        EXPECT_TRUE(dialog.unavailable->GetLabel().Contains(kWebPageViewModuleName)) << dialog.unavailable->GetLabel();
        const int result = showModalDriven(dialog, [&] {
            settle(200);
            grabFromDisplay(&dialog, mode == InterfaceColorMode::dark ? "whats-new-no-module-dark"
                                                                      : "whats-new-no-module-light");
            clickOn(dialog.openInBrowser);
            pumpUntil([&] { return !opened.empty(); });
            clickOn(dialog.FindWindow(wxID_OK));
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        EXPECT_EQ(result, wxID_OK);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], wxFileName::FileNameToURL(wxFileName(whatsNewPagePath(resources.path()))));
    }
    webPageOpener() = savedOpener;
}

}  // namespace
