/*
 * Builds two modeless wait windows from the same bold message and animated picture, stacked in a
 * vertical sizer. They differ in how they end: the update box destroys itself on a close request,
 * while the progress window refuses to close and waits for its owner to delete it. The owner feeds
 * the progress window through UpdateProgress and learns of a Cancel from the `cancelled` flag.
 */
#include "DialogsProgress.h"

#include "QbControlsAnimatedBitmap.h"
#include "QbControlsProgressBar.h"
#include "Resources.h"
#include "UtilsAppearance.h"
#include "UtilsDarkIcons.h"
#include "UtilsFonts.h"
#include "UtilsInterface.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// wxCLOSE_BOX is left out on purpose; wxDEFAULT_DIALOG_STYLE would bring it in.
constexpr long kNoCloseBoxStyle = wxCAPTION | wxSYSTEM_MENU;

// The bold message under the waiting picture. The Part's height is for smaller fonts than
// GTK's: the label takes at least its own best height.
wxStaticText* makeMessage(wxWindow* parent, const wxString& text)
{
    auto* label = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxSize(ScreenScale(480), ScreenScale(35)),
                                   wxALIGN_CENTRE_HORIZONTAL);
    SetTextDarkTheme(label);
    // The shared bold font may not have been created yet, in which case a bold form of the
    // parent's font stands in.
    label->SetFont(gBoldFont.IsOk() ? gBoldFont : parent->GetFont().Bold());
    // Measured after the font is set, because the best height depends on it. If the scaled 35 is
    // 35 pixels and the text needs 41, the label gets 41; if it needs 20, it keeps 35.
    label->SetMinSize(wxSize(ScreenScale(480), std::max(ScreenScale(35), label->GetBestSize().y)));
    return label;
}

// The shared waiting strip stays untouched: the dark interface recolours a copy.
wxAnimatedBitmapCtrl* makeWaitingPicture(wxWindow* parent)
{
    wxString strip = resSvgAnimWaitingCircle;
    // Recolouring has to come before the control is built, as the control is given the finished
    // text.
    colorizeSvgIconsDarkMode(strip);
    return new wxAnimatedBitmapCtrl(parent, wxID_ANY, strip, wxPoint(10, 10), wxSize(84, 84), 0);
}

}  // namespace

CheckForUpdateProgressDialog::CheckForUpdateProgressDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("Checking for Updates..."), wxDefaultPosition,
               wxSize(ScreenScale(500), ScreenScale(250)), kNoCloseBoxStyle)
{
    messageText = makeMessage(this, _("Checking for Updates, Please Wait..."));
    animation = makeWaitingPicture(this);
    sizer = new wxBoxSizer(wxVERTICAL);
    // This overload of Add makes a spacer, here 1 wide and a scaled 20 high, so it only adds
    // vertical room.
    sizer->Add(1, ScreenScale(20));
    sizer->Add(animation, 0, wxALL | wxALIGN_CENTER, 8);
    sizer->Add(1, ScreenScale(20));
    sizer->Add(messageText, 0, wxALL | wxALIGN_CENTER, 8);
    sizer->Add(1, ScreenScale(20));
    SetSizer(sizer);
    Layout();
    // Shrinks or grows the window to what the sizer needs, replacing the size handed to the base
    // constructor.
    Fit();
    Bind(wxEVT_CLOSE_WINDOW, &CheckForUpdateProgressDialog::OnWinClose, this);
}

void CheckForUpdateProgressDialog::OnWinClose(wxCloseEvent& event)
{
    // The dialog's own handling hides it; it is never shown again, so it goes as well.
    event.Skip();
    // For a top-level window Destroy only queues the deletion until idle time, so the skipped
    // event can still reach the dialog's own handler after this returns.
    Destroy();
}

qbProgressDialog::qbProgressDialog(const wxString& title, const wxString& message_, int range_, wxWindow* parent,
                                   int style_)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxSize(ScreenScale(500), ScreenScale(320)),
               kNoCloseBoxStyle),
      message(message_), range(range_), style(style_)
{
    messageText = makeMessage(this, message);
    animation = makeWaitingPicture(this);
    buttonCancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    const bool dark = isUIDarkMode();
    const wxColour back = dark ? wxColour(50, 50, 50) : wxColour(225, 225, 225);
    const wxColour fill = dark ? wxColour(205, 80, 230) : wxColour(180, 70, 200);
    progressBar = new qbProgressBar(this, wxID_ANY, range, back, fill, fill, fill, wxDefaultPosition,
                                    wxSize(ScreenScale(700), ScreenScale(5)), 0);
    progressBar->SetValue(0);

    sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(1, ScreenScale(20));
    sizer->Add(animation, 0, wxALL | wxALIGN_CENTER, ScreenScale(5));
    sizer->Add(1, ScreenScale(20));
    sizer->Add(messageText, 0, wxALL | wxALIGN_CENTER, ScreenScale(5));
    sizer->Add(1, ScreenScale(10));
    sizer->Add(progressBar, 0, wxEXPAND | wxLEFT | wxRIGHT, ScreenScale(20));
    sizer->Add(1, ScreenScale(20));
    sizer->Add(buttonCancel, 0, wxALL | wxALIGN_CENTER, 8);
    sizer->Add(1, ScreenScale(10));

    // Escape is turned into a press of the Cancel button, so it ends up in OnCancel too.
    SetEscapeId(wxID_CANCEL);
    SetAffirmativeId(wxID_OK);
    SetSizer(sizer);
    Layout();
    Fit();
    cancelled = false;

    // Handlers added with Bind run before the class's own event tables, which lets these two stop
    // the standard dialog behaviour by not skipping the event.
    Bind(wxEVT_BUTTON, &qbProgressDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &qbProgressDialog::OnWinClose, this);
}

void qbProgressDialog::UpdateProgress(int value, const wxString& text)
{
    progressBar->SetValue(value);
    // An empty text means that only the bar moves and the last message stays.
    if (!text.empty()) {
        message = text;
        messageText->SetLabel(text);
    }
}

void qbProgressDialog::OnCancel(wxCommandEvent&)
{
    // Not skipped: the toolkit's Cancel would end the window.
    cancelled = true;
}

// A forced close cannot be vetoed, but as the event is not skipped either, nothing here destroys
// the window.
void qbProgressDialog::OnWinClose(wxCloseEvent& event)
{
    // Consumed and refused: the download's owner deletes the window when it ends.
    if (event.CanVeto())
        event.Veto();
}

// The box deletes itself after Close(), so the caller must not delete it or use the pointer from
// then on.
CheckForUpdateProgressDialog* showUpdateCheckWaitBox(wxWindow* parent)
{
    auto* box = new CheckForUpdateProgressDialog(parent);
    box->CentreOnParent(wxBOTH);
    box->Show();
    return box;
}
