#include "QbMessageBox.h"

#include "Globals.h"
#include "InterfaceColors.h"
#include "Resources.h"
#include "UtilsBitmapBundles.h"
#include "UtilsFonts.h"
#include "UtilsInterface.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/stockitem.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

constexpr int kCheckBoxId = 1000;

constexpr int kIconSize = 50;

// The icon bundles are rendered once per run, on first use.
const wxBitmapBundle& iconFor(int style)
{
    enum {
        Warning,
        Error,
        Question,
        Success,
        Information,
        Count
    };
    static const wxString* const drawings[Count] = {&resSvgIconWarning, &resSvgIconCancel, &resSvgIconQuestion,
                                                    &resSvgIconOk, &resSvgIconInfo};
    static wxBitmapBundle bundles[Count];
    int which = Information;
    if (style & wxICON_WARNING)
        which = Warning;
    else if (style & wxICON_ERROR)
        which = Error;
    else if (style & wxICON_QUESTION)
        which = Question;
    else if (style & qbMB_ICON_SUCCESS)
        which = Success;
    if (!bundles[which].IsOk())
        bundles[which] = BitmapBundleFromSvg(*drawings[which], kIconSize, kIconSize);
    return bundles[which];
}

// The heading font: the dialog's font in the interface face, 24 pixels high and light; made
// once per run from the first dialog's font.
const wxFont& headingFont(const wxWindow* dialog)
{
    static wxFont font;
    if (!font.IsOk()) {
        font = dialog->GetFont();
        QbSetFontFaceName(font);
        font.SetPixelSize(wxSize(0, dialog->FromDIP(24)));
        font.SetWeight(wxFONTWEIGHT_LIGHT);
    }
    return font;
}

// A message given without a heading still gets one: the word for its kind, as its icon shows it.
wxString headingFor(const wxString& caption, int style)
{
    if (!caption.empty())
        return caption;
    if (style & wxICON_WARNING)
        return _("Warning");
    if (style & wxICON_ERROR)
        return _("Error");
    if (style & wxICON_QUESTION)
        return _("Question");
    if (style & qbMB_ICON_SUCCESS)
        return _("Done");
    return _("Information");
}

// Longer lines are wrapped at this width (in logical pixels), so that a long reason or path
// does not make the box as wide as the screen.
constexpr int kMessageWrapWidth = 600;

// Labels get a little air on both sides so that short ones ("OK", "No") make usable buttons.
constexpr int kLabelSpaces = 3;

}  // namespace

int qbMessageBox(const wxString& message, int style, const wxString& caption, const wxString& title, wxWindow* parent,
                 bool* dontShowAgain)
{
    qbMessageBoxDialog dialog(message, title.empty() ? caption : title, caption, style, parent);
    dialog.Centre(wxBOTH);
    const int result = dialog.ShowModal();
    if (dontShowAgain != nullptr)
        *dontShowAgain = dialog.isDontShowAgainChecked();
    // Ended by the toolkit rather than by a button's answer (a modal hook, an ended modal
    // loop), the dialog gives a button's id: it counts as that button's answer.
    switch (result) {
    case wxID_OK: return wxOK;
    case wxID_YES: return wxYES;
    case wxID_NO: return wxNO;
    case wxID_CANCEL: return wxCANCEL;
    default: return result;
    }
}

qbMessageBoxDialog::qbMessageBoxDialog(const wxString& message, const wxString& title, const wxString& caption,
                                       int style, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, title.empty() ? gsFullAppName : title), m_message(message),
      m_caption(headingFor(caption, style)), m_style(style)
{
    const bool dark = isUIDarkMode();
    auto* main = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* right = new wxBoxSizer(wxVERTICAL);
    main->Add(left, 0, wxEXPAND | wxALL, 1);
    main->Add(right, 1, wxEXPAND | wxALL, 1);

    const bool hasCheckBox = (style & qbMB_DONT_SHOW_AGAIN) != 0;
    left->AddSpacer(FromDIP(20));
    auto* icon = new wxStaticBitmap(this, wxID_ANY, iconFor(style));
    icon->SetMinSize(FromDIP(wxSize(kIconSize, kIconSize)));
    left->Add(icon, 0, wxLEFT | wxRIGHT, FromDIP(20));

    right->SetMinSize(FromDIP(wxSize(360, 100)));
    right->AddSpacer(FromDIP(15));
    auto* heading = new wxStaticText(this, wxID_ANY, m_caption);
    heading->SetFont(headingFont(this));
    heading->SetForegroundColour(dark ? wxColour(255, 255, 255) : wxColour(0, 0, 0));
    right->Add(heading, 0, wxRIGHT, FromDIP(20));
    right->AddSpacer(FromDIP(5));
    auto* text = new wxStaticText(this, wxID_ANY, m_message);
    text->Wrap(FromDIP(kMessageWrapWidth));
    text->SetForegroundColour(dialogLabelColour());
    right->Add(text, 0, wxRIGHT, FromDIP(20));
    // The heading spans the message, and a heading longer than the message keeps all its room.
    heading->SetMinSize(wxSize(std::max(text->GetBestSize().x, heading->GetBestSize().x), FromDIP(30)));
    right->AddSpacer(FromDIP(12));
    if (hasCheckBox) {
        m_checkBox = new wxCheckBox(this, kCheckBoxId, _("&Don't show this message again"));
        right->Add(m_checkBox, 0, wxRIGHT, FromDIP(20));
        right->AddSpacer(FromDIP(10));
    } else {
        right->AddSpacer(FromDIP(5));
    }

    m_buttons = new wxStdDialogButtonSizer();
    right->Add(m_buttons, 0, wxEXPAND | wxALL, FromDIP(8));
    // A later button takes focus, Escape and Enter over an earlier one, so Yes/No/Cancel
    // gives Enter to Yes and Escape to Cancel.
    if (style & wxOK)
        addButton(wxID_OK, true, true, true);
    if (style & wxYES)
        addButton(wxID_YES, true, false, true);
    if (style & wxNO)
        addButton(wxID_NO, false, true, false);
    if (style & wxCANCEL)
        addButton(wxID_CANCEL, false, true, false);
    // A style without any button still gets one: the dialog must be answerable. Close takes
    // Cancel's place in the row, so a style with both keeps Cancel.
    if (((style & wxCLOSE) && !(style & wxCANCEL)) || m_buttonCount == 0)
        addButton(wxID_CLOSE, true, true, true);
    m_buttons->Realize();

    Bind(wxEVT_CHAR_HOOK, &qbMessageBoxDialog::OnChar, this);
    SetSizerAndFit(main);
    if (style & (wxICON_WARNING | wxICON_ERROR))
        wxBell();
}

void qbMessageBoxDialog::addButton(int id, bool focus, bool escape, bool enter)
{
    // The toolkit's own label for the id, with its mnemonic: Alt+Y, Alt+N and so on answer.
    auto* button = new wxButton(this, id, QbAddBtnSpaces(wxGetStockLabel(id, wxSTOCK_WITH_MNEMONIC), kLabelSpaces));
    m_buttons->AddButton(button);
    ++m_buttonCount;
    int code = wxOK;
    switch (id) {
    case wxID_YES: code = wxYES; break;
    case wxID_NO: code = wxNO; break;
    case wxID_CANCEL: code = wxCANCEL; break;
    default: break;
    }
    button->Bind(wxEVT_BUTTON, [this, code](wxCommandEvent&) { answer(code); });
    if (focus)
        button->SetFocus();
    if (escape)
        SetEscapeId(id);
    if (enter) {
        SetAffirmativeId(id);
        button->SetDefault();
    }
}

void qbMessageBoxDialog::answer(int code)
{
    if (m_checkBox != nullptr)
        m_dontShowAgain = m_checkBox->GetValue();
    if (IsModal())
        EndModal(code);
    else {
        SetReturnCode(code);
        Hide();
    }
}

void qbMessageBoxDialog::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (!event.HasAnyModifiers()) {
        if ((key == 'Y' || key == 'y') && (m_style & wxYES)) {
            answer(wxYES);
            return;
        }
        if ((key == 'N' || key == 'n') && (m_style & wxNO)) {
            answer(wxNO);
            return;
        }
    }
    event.Skip();
}
