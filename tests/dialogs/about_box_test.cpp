// The About box on the display: Return, Escape and OK close it; the product line takes the
// interface's colour and the full application name; the version and the link are the
// program's own; a link activation opens only the vendor's fixed address, and a build that
// names no site shows no link.
#include <gtest/gtest.h>

#include "AppVersion.h"
#include "DialogsAbout.h"
#include "Globals.h"
#include "UtilsAppearance.h"
#include "UtilsInterface.h"
#include "image_pixels.h"
#include "interface_mode.h"
#include "modal_run.h"
#include "web_addresses_for.h"
#include "window_picture.h"

#include <wx/hyperlink.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

class FullAppNameFor {
public:
    explicit FullAppNameFor(const wxString& name) : m_previous(gsFullAppName) { gsFullAppName = name; }
    ~FullAppNameFor() { gsFullAppName = m_previous; }

private:
    wxString m_previous;
};

TEST(AboutBox, ReturnEscapeAndOkCloseIt)
{
    enum class Act {
        key,
        click
    };
    struct Case {
        const char* name;
        Act act;
        int key;
    } cases[] = {{"Return", Act::key, WXK_RETURN}, {"Escape", Act::key, WXK_ESCAPE}, {"OK", Act::click, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qbAboutDialog dialog(nullptr);
        const int result = showModalDriven(dialog, [&] {
            if (c.act == Act::key)
                pressKey(c.key);
            else
                clickOn(dialog.FindWindow(wxID_OK));
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        EXPECT_EQ(result, wxID_OK);
    }
}

TEST(AboutBox, ShowsTheNameVersionAndLinkInTheInterfaceColour)
{
    FullAppNameFor name("Acme Iconic");
    WebAddressesFor build(exampleWebAddresses());
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        SCOPED_TRACE(mode == InterfaceColorMode::dark ? "dark" : "light");
        InterfaceModeFor interfaceMode(mode);
        qbSetApplicationAppearance(mode == InterfaceColorMode::dark);
        qbAboutDialog dialog(nullptr);
        EXPECT_EQ(dialog.GetTitle(), "About Acme Iconic");
        EXPECT_EQ(dialog.productLine->GetLabel(), "Acme Iconic for Linux");
        EXPECT_TRUE(dialog.versionLine->GetLabel().Contains("1.00")) << dialog.versionLine->GetLabel();
        ASSERT_NE(dialog.webLink, nullptr);
        EXPECT_EQ(dialog.webLink->GetLabel(), "www.example.com");
        EXPECT_EQ(dialog.webLink->GetURL(), "https://www.example.com");
        showModalDriven(dialog, [&] {
            const wxColour expected =
                mode == InterfaceColorMode::dark ? wxColour(220, 120, 240) : wxColour(160, 30, 180);
            const wxImage line = readClientPixels(dialog.productLine);
            // The light weight is thin: its strokes' cores, not whole areas, carry the colour.
            int nearest = 255;
            for (int y = 0; y < line.GetHeight(); ++y)
                for (int x = 0; x < line.GetWidth(); ++x) {
                    const Rgba p = rgbaAt(line, x, y);
                    nearest =
                        std::min(nearest, std::max({std::abs(p.r - expected.Red()), std::abs(p.g - expected.Green()),
                                                    std::abs(p.b - expected.Blue())}));
                }
            EXPECT_LE(nearest, 20);
            for (wxWindow* child : dialog.GetChildren())
                EXPECT_GE(child->GetSize().y, child->GetBestSize().y) << child->GetClassInfo()->GetClassName();
            grabFromDisplay(&dialog, mode == InterfaceColorMode::dark ? "about-box-dark" : "about-box-light");
            pressKey(WXK_ESCAPE);
            pumpUntil([&] { return !dialog.IsModal(); });
        });
    }
    qbSetApplicationAppearance(false);
}

// OK sits in the bottom right corner of the box, its border's width from both edges, with and
// without the link above it.
TEST(AboutBox, OkSitsInTheBottomRightCorner)
{
    FullAppNameFor name("Acme Iconic");
    for (const bool site : {true, false}) {
        SCOPED_TRACE(site ? "with a site" : "without a site");
        WebAddressesFor build(site ? exampleWebAddresses() : WebAddresses{});
        qbAboutDialog dialog(nullptr);
        showModalDriven(dialog, [&] {
            const wxRect ok = dialog.FindWindow(wxID_OK)->GetRect();
            const wxSize client = dialog.GetClientSize();
            // The button's own border and the column's.
            const int edge = 15 + ScreenScale(1);
            EXPECT_EQ(client.x - (ok.GetRight() + 1), edge);
            EXPECT_EQ(client.y - (ok.GetBottom() + 1), edge);
            grabFromDisplay(&dialog, site ? "about-box-ok-corner" : "about-box-ok-corner-without-site");
            pressKey(WXK_ESCAPE);
            pumpUntil([&] { return !dialog.IsModal(); });
        });
    }
}

TEST(AboutBox, ABuildWithoutASiteShowsNoLink)
{
    FullAppNameFor name("Acme Iconic");
    WebAddressesFor build(WebAddresses{});
    qbAboutDialog dialog(nullptr);
    EXPECT_EQ(dialog.webLink, nullptr);
    for (wxWindow* child : dialog.GetChildren())
        EXPECT_EQ(dynamic_cast<wxHyperlinkCtrl*>(child), nullptr);
    showModalDriven(dialog, [&] {
        grabFromDisplay(&dialog, "about-box-without-site");
        pressKey(WXK_ESCAPE);
        pumpUntil([&] { return !dialog.IsModal(); });
    });
}

TEST(AboutBox, LinkOpensOnlyTheVendorAddress)
{
    WebAddressesFor build(exampleWebAddresses());
    std::vector<wxString> opened;
    const auto previous = qbAboutDialog::browserLauncher;
    qbAboutDialog::browserLauncher = [&](const wxString& url) { opened.push_back(url); };
    {
        qbAboutDialog dialog(nullptr);
        // An activation carrying some other address still opens the program's own.
        wxHyperlinkEvent activation(dialog.webLink, dialog.webLink->GetId(), "https://elsewhere.invalid/");
        dialog.webLink->GetEventHandler()->ProcessEvent(activation);
    }
    qbAboutDialog::browserLauncher = previous;
    EXPECT_EQ(opened, std::vector<wxString>{vendorWebUrl()});
}

}  // namespace
