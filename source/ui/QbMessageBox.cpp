#include "QbMessageBox.h"

#include "Globals.h"
#include "UtilsInterface.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

constexpr int kCheckBoxId = 1000;

wxArtID iconFor(int style)
{
    if(style & wxICON_WARNING)
        return wxART_WARNING;
    if(style & wxICON_ERROR)
        return wxART_ERROR;
    if(style & wxICON_QUESTION)
        return wxART_QUESTION;
    return wxART_INFORMATION;
}

// Labels get a little air on both sides so that short ones ("Ok", "No") make usable buttons.
constexpr int kLabelSpaces = 3;

} // namespace

int qbMessageBox(const wxString& message, int style, const wxString& caption, const wxString& title,
                 wxWindow* parent, bool* dontShowAgain)
{
    if(dontShowAgain == nullptr)
        return wxMessageBox(message, caption, style, parent);
    qbMessageBoxDialog dialog(message, title, caption, style, parent);
    dialog.Centre(wxBOTH);
    const int result = dialog.ShowModal();
    *dontShowAgain = dialog.isDontShowAgainChecked();
    return result;
}

qbMessageBoxDialog::qbMessageBoxDialog(const wxString& message, const wxString& title, const wxString& caption,
                                       int style, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, title.empty() ? gsFullAppName : title)
    , m_message(message)
    , m_caption(caption)
    , m_style(style)
{
    const bool dark = isUIDarkMode();
    auto* main = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* right = new wxBoxSizer(wxVERTICAL);
    main->Add(left, 0, wxEXPAND | wxALL, 1);
    main->Add(right, 1, wxEXPAND | wxALL, 1);

    left->AddSpacer(FromDIP(m_caption.empty() ? 15 : 20));
    left->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(iconFor(style), wxART_MESSAGE_BOX)), 0,
              wxLEFT | wxRIGHT, FromDIP(20));

    right->SetMinSize(FromDIP(wxSize(360, 100)));
    right->AddSpacer(FromDIP(15));
    if(!m_caption.empty()) {
        auto* heading = new wxStaticText(this, wxID_ANY, m_caption);
        wxFont font = GetFont();
        font.SetPixelSize(wxSize(0, FromDIP(24)));
        font.SetWeight(wxFONTWEIGHT_LIGHT);
        heading->SetFont(font);
        heading->SetForegroundColour(dark ? wxColour(255, 255, 255) : wxColour(0, 0, 0));
        right->Add(heading, 0, wxRIGHT, FromDIP(20));
    }
    right->AddSpacer(FromDIP(5));
    auto* text = new wxStaticText(this, wxID_ANY, m_message);
    text->SetForegroundColour(dark ? wxColour(210, 210, 210) : wxColour(20, 20, 20));
    right->Add(text, 0, wxRIGHT, FromDIP(20));
    right->AddSpacer(FromDIP(12));
    if(style & qbMB_DONT_SHOW_AGAIN) {
        m_checkBox = new wxCheckBox(this, kCheckBoxId, _("&Don't show this message again"));
        right->Add(m_checkBox, 0, wxRIGHT, FromDIP(20));
        right->AddSpacer(FromDIP(10));
    } else {
        right->AddSpacer(FromDIP(5));
    }

    m_buttons = new wxBoxSizer(wxHORIZONTAL);
    m_buttons->AddStretchSpacer();
    right->Add(m_buttons, 0, wxEXPAND | wxALL, FromDIP(8));
    // A later button takes focus, Escape and Enter over an earlier one, so Yes/No/Cancel
    // gives Enter to Yes and Escape to Cancel.
    if(style & wxOK)
        addButton(wxID_OK, _("Ok"), true, true, true);
    if(style & wxYES)
        addButton(wxID_YES, _("Yes"), true, false, true);
    if(style & wxNO)
        addButton(wxID_NO, _("No"), false, true, false);
    if(style & wxCANCEL)
        addButton(wxID_CANCEL, _("Cancel"), false, true, false);
    // A style without any button still gets one: the dialog must be answerable.
    if((style & wxCLOSE) || m_buttons->GetItemCount() == 1)
        addButton(wxID_CLOSE, _("Close"), true, true, true);

    Bind(wxEVT_CHAR_HOOK, &qbMessageBoxDialog::OnChar, this);
    SetSizerAndFit(main);
    if(style & (wxICON_WARNING | wxICON_ERROR))
        wxBell();
}

void qbMessageBoxDialog::addButton(int id, const wxString& label, bool focus, bool escape, bool enter)
{
    auto* button = new wxButton(this, id, QbAddBtnSpaces(label, kLabelSpaces));
    m_buttons->Add(button, 0, wxALL, FromDIP(10));
    int code = wxOK;
    switch(id) {
    case wxID_YES: code = wxYES; break;
    case wxID_NO: code = wxNO; break;
    case wxID_CANCEL: code = wxCANCEL; break;
    default: break;
    }
    button->Bind(wxEVT_BUTTON, [this, code](wxCommandEvent&) { answer(code); });
    if(focus)
        button->SetFocus();
    if(escape)
        SetEscapeId(id);
    if(enter) {
        SetAffirmativeId(id);
        button->SetDefault();
    }
}

void qbMessageBoxDialog::answer(int code)
{
    if(m_checkBox != nullptr)
        m_dontShowAgain = m_checkBox->GetValue();
    if(IsModal())
        EndModal(code);
    else {
        SetReturnCode(code);
        Hide();
    }
}

void qbMessageBoxDialog::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if(!event.HasAnyModifiers()) {
        if((key == 'Y' || key == 'y') && (m_style & wxYES)) {
            answer(wxYES);
            return;
        }
        if((key == 'N' || key == 'n') && (m_style & wxNO)) {
            answer(wxNO);
            return;
        }
    }
    event.Skip();
}
