// The What's New window on the display: the real web view shows the prepared page (only the
// interface language's section), OK closes it, and a missing page leaves it blank
// without a message.
#include <gtest/gtest.h>

#include "DialogsWhatsNew.h"
#include "UtilsAppearance.h"
#include "interface_mode.h"
#include "modal_run.h"
#include "temp_folder.h"
#include "window_picture.h"

#include <wx/webview.h>

#include <fstream>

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

TEST(WhatsNewWindow, ShowsOnlyTheLanguageSection)
{
    WhatsNewFolder resources;
    ASSERT_FALSE(resources.folder.path().empty());
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode == 2 ? "dark" : "light");
        InterfaceModeFor interfaceMode(mode);
        qbSetApplicationAppearance(mode == 2);
        qbWhatsNewDialog dialog(nullptr, whatsNewPagePath(resources.path()), resources.path(), "fr_FR");
        int loads = 0;
        wxString lastUrl;
        dialog.webView->Bind(wxEVT_WEBVIEW_LOADED, [&](wxWebViewEvent& event) {
            ++loads;
            lastUrl = event.GetURL();
            event.Skip();
        });
        const int result = showModalDriven(dialog, [&] {
            // First about:blank, then the page with the data folder as its base.
            EXPECT_TRUE(pumpUntil([&] { return lastUrl.StartsWith("file://"); }, 60000)) << loads;
            wxString text;
            EXPECT_TRUE(dialog.webView->RunScript("document.body.innerText", &text));
            EXPECT_TRUE(text.Contains(wxString::FromUTF8("Notes en fran\xC3\xA7"
                                                         "ais")))
                << text;
            EXPECT_TRUE(text.Contains("Common notes")) << text;
            EXPECT_FALSE(text.Contains("English")) << text;
            settle(200);
            grabFromDisplay(&dialog, mode == 2 ? "whats-new-dark" : "whats-new-light");
            clickOn(dialog.FindWindow(wxID_OK));
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        EXPECT_EQ(result, wxID_OK);
    }
    qbSetApplicationAppearance(false);
}

TEST(WhatsNewWindow, MissingPageIsBlank)
{
    TempFolder empty("trellisform-no-page-");
    const wxString folder = wxString::FromUTF8(empty.path().string());
    qbWhatsNewDialog dialog(nullptr, whatsNewPagePath(folder), folder, "");
    const int result = showModalDriven(dialog, [&] {
        settle(300);
        wxString text;
        dialog.webView->RunScript("document.body ? document.body.innerText : ''", &text);
        EXPECT_TRUE(text.Trim().empty()) << text;
        clickOn(dialog.FindWindow(wxID_OK));
        pumpUntil([&] { return !dialog.IsModal(); });
    });
    EXPECT_EQ(result, wxID_OK);
}

}  // namespace
