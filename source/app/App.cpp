#include "App.h"
#include "Globals.h"
#include "IconPreviewPanel.h"
#include "QbMessageBox.h"
#include "SvgDocument.h"
#include "WebRequestGlobals.h"

#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <clocale>

// The toolkit's log stays off for the whole run: failures reach the user through the program's
// own messages, and a second, technical window for the same failure would only confuse.
wxLogNull logNo;

bool MyApp::OnInit()
{
    SetAppName(gsAppName);
    SetVendorName(gsVendorName);
    wxInitAllImageHandlers();
    // Every number the program reads or writes uses the C locale.
    std::setlocale(LC_NUMERIC, "C");
    // The document layer has no windows of its own; its warnings and errors reach the user here.
    setDocumentMessageHandler([](const wxString& message, const wxString& caption, long style) {
        qbMessageBox(message, int(style), caption, wxEmptyString, nullptr, nullptr);
    });
    if (argc > 1)
        launchFile = argv[1];

    auto* frame = new wxFrame(nullptr, wxID_ANY, gsAppName, wxDefaultPosition, wxSize(800, 600));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(frame, wxID_ANY, _("The Trellisform editor is being built.")), 0,
               wxALL | wxALIGN_CENTER, 20);
    if (!launchFile.empty()) {
        auto* preview = new IconPreviewPanel(frame);
        sizer->Add(preview, 1, wxEXPAND);
        wxString caption;
        const wxString failure = preview->OpenFile(launchFile, caption);
        if (failure.empty())
            frame->SetTitle(wxFileNameFromPath(launchFile) + " - " + gsAppName);
        else
            // Shown once the window is up, so that the message has something to stand in front of.
            CallAfter([failure, caption] { qbMessageBox(failure, wxOK | wxICON_WARNING, caption); });
    }
    // A web request waiting inside a handler ends at once when the window goes.
    frame->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
        gbApplicationClosing = true;
        event.Skip();
    });
    frame->SetSizer(sizer);
    frame->Show();
    frame->Raise();
    return true;
}
