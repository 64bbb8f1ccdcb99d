#include "App.h"
#include "Globals.h"
#include "QbMessageBox.h"
#include "SvgDocument.h"

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <clocale>

bool MyApp::OnInit() {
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
    wxString text = _("The Trellisform editor is being built.");
    if (!launchFile.empty())
        text += "\n" + wxString::Format(_("File to open: %s"), launchFile);
    sizer->Add(new wxStaticText(frame, wxID_ANY, text), 1, wxALL | wxALIGN_CENTER, 20);
    frame->SetSizer(sizer);
    frame->Show();
    frame->Raise();
    return true;
}
