#include "DialogsAbout.h"

#include "AboutTexts.h"
#include "AppVersion.h"
#include "Globals.h"
#include "Resources.h"
#include "UtilsAppearance.h"
#include "UtilsBitmapBundles.h"
#include "UtilsFonts.h"
#include "UtilsInterface.h"
#include "UtilsWebPages.h"
#include "WebAddresses.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/utils.h>

std::function<void(const wxString&)> qbAboutDialog::browserLauncher = [](const wxString& url) { qbOpenWebPage(url); };

qbAboutDialog::qbAboutDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, aboutBoxTitle(gsFullAppName), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    const wxFont& titleFont = QbLightTitleFont(GetFont());
    static wxFont boldFont;
    if (!boldFont.IsOk()) {
        boldFont = GetFont();
        boldFont.SetPixelSize(wxSize(0, ScreenScale(16)));
        boldFont.SetNumericWeight(700);
    }

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* logo = new wxStaticBitmap(this, wxID_ANY, BitmapBundleFromSvg(resSvgLogo, 128, 128), wxPoint(10, 10),
                                    wxSize(ScreenScale(128), ScreenScale(128)));
    left->Add(logo, 0, wxLEFT | wxRIGHT | wxTOP, ScreenScale(20));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->SetMinSize(ScreenScale(350), ScreenScale(200));
    right->Add(1, ScreenScale(18));
    // The Part's sizes are for smaller fonts than GTK's: the labels take at least their own
    // best height so that nothing is cut.
    productLine = new wxStaticText(this, wxID_ANY, aboutProductLine(gsFullAppName));
    productLine->SetFont(titleFont);
    productLine->SetForegroundColour(aboutProductLineColour(isUIDarkMode()));
    productLine->SetMinSize(wxSize(std::max(ScreenScale(350), productLine->GetBestSize().x),
                                   std::max(ScreenScale(26), productLine->GetBestSize().y)));
    right->Add(productLine, 0, wxLEFT | wxBOTTOM, 5);
    versionLine = new wxStaticText(this, wxID_ANY, aboutVersionLine());
    versionLine->SetFont(boldFont);
    right->Add(versionLine, 0, wxLEFT, 5);
    right->Add(1, ScreenScale(3));
    // A build that names no vendor site shows no link.
    if (!webAddresses().vendor.empty()) {
        webLink = new wxHyperlinkCtrl(this, wxID_ANY, webAddresses().vendor, vendorWebUrl(), wxDefaultPosition,
                                      wxDefaultSize, wxHL_ALIGN_LEFT | wxHL_CONTEXTMENU | wxBORDER_NONE);
        right->Add(webLink, 0, wxLEFT, 5);
        webLink->Bind(wxEVT_HYPERLINK, &qbAboutDialog::OnLink, this);
    }
    right->Add(1, ScreenScale(10));
    // The column is as tall as the logo's or its own least height, whichever is more: OK takes
    // the bottom right corner of the box, wherever the texts above it end.
    right->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, wxString());
    QbSetDarkModeIfNecessary(ok);
    right->Add(ok, 0, wxALL | wxALIGN_RIGHT, 15);

    top->Add(left, 0, wxALL | wxEXPAND, ScreenScale(1));
    top->Add(right, 0, wxALL | wxEXPAND, ScreenScale(1));
    SetSizer(top);
    top->SetSizeHints(this);
    Fit();

    SetEscapeId(wxID_OK);
    ok->SetDefault();
    ok->SetFocus();
}

void qbAboutDialog::OnLink(wxHyperlinkEvent&)
{
    // Only the program's own fixed address, never the control's (changeable) text.
    if (browserLauncher)
        browserLauncher(vendorWebUrl());
}

void showAboutBox(wxWindow* parent)
{
    qbAboutDialog dialog(parent);
    dialog.CentreOnParent(wxBOTH);
    dialog.ShowModal();
}
