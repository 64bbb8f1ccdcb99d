#include "DialogsWhatsNew.h"

#include "DialogsWebPageView.h"
#include "Globals.h"
#include "InterfaceColors.h"
#include "Resources.h"
#include "UtilsBitmapBundles.h"
#include "UtilsFonts.h"
#include "UtilsInterface.h"
#include "UtilsWebPages.h"
#include "WhatsNewPage.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

qbWhatsNewDialog::qbWhatsNewDialog(wxWindow* parent, const wxString& pagePath, const wxString& baseFolder,
                                   const wxString& localeName, const wxString& moduleFolder)
    : wxDialog(parent, wxID_ANY, gsFullAppName + _(" - What's New?"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    const wxFont& titleFont = QbLightTitleFont(GetFont());

    // The prepared text comes with the data folder as its base. The view's answers come while
    // the window shows, through the toolkit's event loop, after every member is in place.
    const wxString page = readWhatsNewPage(pagePath);
    const wxSize viewSize(ScreenScale(700), ScreenScale(500));
    WebPageWatch watch;
    watch.loaded = [this] { showPage(); };
    watch.failed = [this](const wxString& reason) { showUnavailable(reason); };
    const Result<wxWindow*> view = createWebPageView(
        moduleFolder, this, viewSize, page.empty() ? wxString() : prepareWhatsNewPage(page, localeName, isUIDarkMode()),
        wxFileName::FileNameToURL(wxFileName::DirName(baseFolder)), watch);
    if (view)
        pageView = view.value();

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(1, ScreenScale(20));
    left->Add(new wxStaticBitmap(this, wxID_ANY, BitmapBundleFromSvg(resSvgIconInfo, 90, 90), wxPoint(10, 10),
                                 wxSize(ScreenScale(90), ScreenScale(90))),
              0, wxLEFT | wxRIGHT, ScreenScale(20));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->SetMinSize(ScreenScale(350), ScreenScale(200));
    right->Add(1, ScreenScale(15));
    heading = new wxStaticText(this, wxID_ANY, _("What's New in") + " " + gsAppName);
    heading->SetFont(titleFont);
    heading->SetForegroundColour(gPaneCaptionTextColor);
    heading->SetMinSize(wxSize(std::max(ScreenScale(450), heading->GetBestSize().x),
                               std::max(ScreenScale(35), heading->GetBestSize().y)));
    right->Add(heading, 0, wxLEFT | wxBOTTOM, ScreenScale(5));
    right->Add(1, ScreenScale(4));
    auto* webRow = new wxBoxSizer(wxHORIZONTAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The body keeps the view's size whatever stands in it, so that OK stays where it was.
    if (pageView != nullptr)
        column->SetMinSize(viewSize);
    if (pageView != nullptr && !page.empty()) {
        // Until the page has loaded, the view is an empty box: the window says the notes are
        // coming instead, in the place the view takes.
        loading = new wxStaticText(this, wxID_ANY, _("Loading the release notes..."));
        column->Add(loading, 0);
        pageView->Hide();
    }
    if (pageView != nullptr)
        column->Add(pageView, 0);
    // Where the view could not be loaded, or fails later, the window says why and offers the
    // web browser.
    unavailable = new wxStaticText(this, wxID_ANY,
                                   _("The release notes cannot be shown in this window.") + "\n" +
                                       (view ? wxString() : view.reason()));
    unavailable->Wrap(ScreenScale(450));
    column->Add(unavailable, 0, wxBOTTOM, ScreenScale(10));
    openInBrowser = new wxButton(this, wxID_ANY, QbAddBtnSpaces(_("Open in Web Browser"), 3));
    openInBrowser->Enable(!page.empty());
    openInBrowser->Bind(wxEVT_BUTTON, [this, pagePath](wxCommandEvent&) {
        if (!qbOpenWebPage(wxFileName::FileNameToURL(wxFileName(pagePath))))
            unavailable->SetLabel(_("The release notes could not be opened in the web browser:") + "\n" + pagePath);
    });
    column->Add(openInBrowser, 0);
    if (pageView != nullptr) {
        unavailable->Hide();
        openInBrowser->Hide();
    }
    webRow->Add(column, 0, wxRIGHT, ScreenScale(20));
    right->Add(webRow, 0, wxEXPAND | wxLEFT | wxRIGHT, ScreenScale(5));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(1, 1, 1, wxEXPAND);
    auto* ok = new wxButton(this, wxID_OK, QbAddBtnSpaces(_("Ok"), 3));
    buttons->Add(ok, 0, wxALL, ScreenScale(5));
    buttons->Add(ScreenScale(10), 1);
    right->Add(buttons, 0, wxEXPAND | wxALL, ScreenScale(10));

    top->Add(left, 0, wxALL | wxEXPAND, ScreenScale(1));
    top->Add(right, 0, wxALL | wxEXPAND, ScreenScale(1));
    SetSizer(top);
    top->SetSizeHints(this);
    Fit();
    // There is no Cancel to stand for Escape (the toolkit would then leave Escape unanswered):
    // Escape is a click on OK, as in the About box.
    SetEscapeId(wxID_OK);
    SetAffirmativeId(wxID_OK);
    if (pageView != nullptr && pageView->IsShown())
        pageView->SetFocus();
    else
        ok->SetFocus();
}

void qbWhatsNewDialog::showPage()
{
    if (loading == nullptr || !loading->IsShown())
        return;
    loading->Hide();
    pageView->Show();
    Layout();
    pageView->SetFocus();
}

void qbWhatsNewDialog::showUnavailable(const wxString& reason)
{
    if (unavailable == nullptr)
        return;
    if (loading != nullptr)
        loading->Hide();
    pageView->Hide();
    unavailable->SetLabel(_("The release notes cannot be shown in this window.") + "\n" + reason);
    unavailable->Wrap(ScreenScale(450));
    unavailable->Show();
    openInBrowser->Show();
    Layout();
    if (openInBrowser->IsEnabled())
        openInBrowser->SetFocus();
}

wxString whatsNewPagePath(const wxString& resourcesFolder)
{
    return resourcesFolder + wxFileName::GetPathSeparator() + "whatsnew.html";
}

void showWhatsNew(wxWindow* parent, const wxString& pagePath, const wxString& baseFolder, const wxString& localeName,
                  const wxString& moduleFolder)
{
    qbWhatsNewDialog dialog(parent, pagePath, baseFolder, localeName, moduleFolder);
    dialog.CentreOnParent(wxBOTH);
    dialog.ShowModal();
}
