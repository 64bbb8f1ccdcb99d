#include "DialogSourceCode.h"

#include "CodeTextReplacement.h"

#include "QbCustomTabArt.h"
#include "QbMessageBox.h"
#include "SourceCodePages.h"
#include "SourceCodeStyles.h"
#include "UtilsClipboard.h"
#include "UtilsFonts.h"
#include "UtilsInterface.h"

#include <wx/accel.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stc/stc.h>

bool bIdent = true;

// clang-format off
wxBEGIN_EVENT_TABLE(SourceCodeDialog, wxDialog)
    EVT_CHECKBOX(kSourceCodeIndentId, SourceCodeDialog::OnCheckIndent)
    EVT_BUTTON(kSourceCodeCopyId, SourceCodeDialog::OnCopy)
    EVT_BUTTON(kSourceCodeCloseId, SourceCodeDialog::OnClose)
    EVT_MENU(wxID_CANCEL, SourceCodeDialog::OnClose)
    EVT_AUINOTEBOOK_PAGE_CHANGED(kSourceCodeNotebookId, SourceCodeDialog::OnPageChanged)
    EVT_CLOSE(SourceCodeDialog::OnCloseWindow)
    EVT_TIMER(wxID_ANY, SourceCodeDialog::OnRefillPause)
wxEND_EVENT_TABLE()
    // clang-format on

    SourceCodeDialog::SourceCodeDialog(wxWindow* parent, std::function<void()> onClose)
    : wxDialog(parent, wxID_ANY, _("Source Code"), wxDefaultPosition, wxSize(ScreenScale(700), ScreenScale(450)),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_onClose(std::move(onClose)), m_refillTimer(this)
{
    const bool dark = isUIDarkMode();
    notebook = new wxAuiNotebook(this, kSourceCodeNotebookId, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_NB_TOP | wxAUI_NB_SCROLL_BUTTONS);
    notebook->SetAutoLayout(true);
    notebook->SetArtProvider(new qbCustomTabArt);
    notebook->SetBackgroundColour(dark ? wxColour(30, 30, 30) : wxColour(250, 250, 250));
    SetBackgroundColour(dark ? wxColour(40, 40, 40) : wxColour(230, 230, 230));

    for (int index = 0; index < kSourceCodePageCount; ++index) {
        m_pages[size_t(index)] = CreateCodePage(notebook);
        notebook->AddPage(m_pages[size_t(index)], sourceCodePageCaption(index), false);
    }
    svgPage = m_pages[kPageSvg];
    minifiedSvgPage = m_pages[kPageMinifiedSvg];
    xamlPage = m_pages[kPageXaml];
    svgSymbolPage = m_pages[kPageSvgSymbol];
    vueTsPage = m_pages[kPageVueTs];
    reactTsPage = m_pages[kPageReactTs];
    cppPage = m_pages[kPageCpp];

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->AddSpacer(5);
    indentCheckBox = new wxCheckBox(this, kSourceCodeIndentId, _("Indent Code"));
    indentCheckBox->SetValue(bIdent);
    bottom->Add(indentCheckBox, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    bottom->AddStretchSpacer(1);
    byteCountText = new wxStaticText(this, wxID_ANY, _("0 bytes"));
    bottom->Add(byteCountText, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 20);
    bottom->Add(new wxButton(this, kSourceCodeCopyId, _("Copy")), 0, wxALL, 10);
    bottom->Add(new wxButton(this, kSourceCodeCloseId, _("Close")), 0, wxALL, 10);
    bottom->AddSpacer(5);
    if (dark) {
        // The toolkit's own label colour follows the system, which may be light.
        indentCheckBox->SetForegroundColour(wxColour(190, 190, 190));
        byteCountText->SetForegroundColour(wxColour(190, 190, 190));
    }

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(notebook, 1, wxEXPAND | wxALL, 10);
    top->Add(bottom, 0, wxEXPAND, 0);
    SetSizer(top);
    Layout();

    // F3 opens the window from the main window, so the same key closes it here.
    wxAcceleratorEntry keys[] = {{wxACCEL_NORMAL, WXK_ESCAPE, wxID_CANCEL}, {wxACCEL_NORMAL, WXK_F3, wxID_CANCEL}};
    SetAcceleratorTable(wxAcceleratorTable(2, keys));

    notebook->SetSelection(kPageSvg);
    UpdateCurrentPageText();
}

SourceCodeDialog::~SourceCodeDialog() = default;

wxStyledTextCtrl* SourceCodeDialog::CreateCodePage(wxWindow* parent)
{
    auto* page = new wxStyledTextCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    page->SetLexer(wxSTC_LEX_XML);
    page->SetWrapMode(wxSTC_WRAP_WORD);
    for (int margin : {0, 1}) {
        page->SetMarginType(margin, wxSTC_MARGIN_BACK);
        page->SetMarginWidth(margin, ScreenScale(2));
    }
    page->SetReadOnly(true);
    // The page is filled by the program only: no undo history keeping every replaced text, and
    // no notice of each change carrying the changed text along.
    page->SetUndoCollection(false);
    page->SetModEventMask(0);
    // A change to a long line lays the whole line out again; lines that did not change keep
    // their layout wherever they are on the page, and the measures of short runs of text that
    // recur in code (names, numbers, punctuation) are kept for the next layout.
    page->SetLayoutCache(wxSTC_CACHE_PAGE);
    page->SetPositionCacheSize(16384);
    page->StyleSetFont(wxSTC_STYLE_DEFAULT, CreateFixedFont(cpValue(10, 14, 10)));
    page->StyleClearAll();
    // A wrapped row is laid out to the page's edge by measures that can fall a little short of
    // the drawn glyphs, and the scroll bar may lie over that edge: a character's width kept free
    // there leaves the last character of each row whole.
    page->SetMarginRight(page->TextWidth(wxSTC_STYLE_DEFAULT, "W") + ScreenScale(4));
    for (const CodeStyleColour& colour : sourceCodeStyleColours(isUIDarkMode())) {
        if (colour.foreground)
            page->StyleSetForeground(colour.style, *colour.foreground);
        if (colour.background)
            page->StyleSetBackground(colour.style, *colour.background);
    }
    if (const std::optional<wxColour> selection = sourceCodeSelectionBackground(isUIDarkMode()))
        page->SetSelBackground(true, *selection);
    return page;
}

int SourceCodeDialog::selectedPage() const
{
    return notebook != nullptr ? notebook->GetSelection() : wxNOT_FOUND;
}

void SourceCodeDialog::setDocument(const qbSvgDocument* document)
{
    m_document = document;
    texts.markStale();
    const int index = selectedPage();
    if (index >= 0 && index < kSourceCodePageCount) {
        wxStyledTextCtrl* shown = m_pages[size_t(index)];
        const std::string_view shownText(shown->GetCharacterPointer(), size_t(shown->GetLength()));
        if (sourceCodeRefillAfterChange(shownText) == SourceCodeRefill::afterPause) {
            m_refillTimer.StartOnce(kSourceCodeRefillPauseMs);
            return;
        }
    }
    UpdateCurrentPageText();
}

void SourceCodeDialog::forgetOwner()
{
    m_onClose = nullptr;
    m_document = nullptr;
    m_refillTimer.Stop();
}

void SourceCodeDialog::UpdateCurrentPageText()
{
    m_refillTimer.Stop();
    const int index = selectedPage();
    if (index < 0 || index >= kSourceCodePageCount)
        return;
    const bool indent = indentCheckBox != nullptr && indentCheckBox->GetValue();
    texts.update(m_document, index, indent);
    const wxScopedCharBuffer wanted = texts.text(index, indent).utf8_str();
    showText(m_pages[size_t(index)], std::string_view(wanted.data(), wanted.length()));
    UpdateByteCount();
}

void SourceCodeDialog::showText(wxStyledTextCtrl* control, std::string_view wanted)
{
    // The control holds the shown text as UTF-8; only the part that differs is replaced, so
    // the rest keeps its layout, its colours, the caret and the scroll position.
    const CodeTextReplacement change =
        codeTextReplacement(std::string_view(control->GetCharacterPointer(), size_t(control->GetLength())), wanted);
    if (change.changesNothing())
        return;
    control->SetReadOnly(false);
    control->SetTargetRange(int(change.start), int(change.start + change.removed));
    control->ReplaceTargetRaw(wanted.data() + change.start, int(change.inserted));
    control->SetReadOnly(true);
}

void SourceCodeDialog::UpdateByteCount()
{
    const int index = selectedPage();
    if (byteCountText == nullptr || index < 0 || index >= kSourceCodePageCount)
        return;
    // The control holds the shown text in UTF-8.
    const wxString label = sourceCodeByteCountOf(size_t(m_pages[size_t(index)]->GetLength()));
    if (label == byteCountText->GetLabel())
        return;
    byteCountText->SetLabel(label);
    Layout();
}

void SourceCodeDialog::OnCheckIndent(wxCommandEvent&)
{
    bIdent = indentCheckBox->GetValue();
    UpdateCurrentPageText();
}

void SourceCodeDialog::OnCopy(wxCommandEvent&)
{
    const int index = selectedPage();
    if (index < 0 || index >= kSourceCodePageCount)
        return;
    // A change still waiting for the pause is taken in: the copy is the document as it is.
    if (isRefillWaiting())
        UpdateCurrentPageText();
    const wxString text = m_pages[size_t(index)]->GetText();
    if (text.empty())
        return;
    // A copy that did not happen is no silent success: the user would paste something else.
    if (!copyToClipboard(text))
        qbMessageBox(_("The code could not be copied: the clipboard is not available."), wxOK | wxICON_ERROR, _("Copy"),
                     wxString(), this);
}

void SourceCodeDialog::OnClose(wxCommandEvent&)
{
    closeWindow();
}

void SourceCodeDialog::OnPageChanged(wxAuiNotebookEvent&)
{
    UpdateCurrentPageText();
}

void SourceCodeDialog::OnRefillPause(wxTimerEvent&)
{
    // As a refresh would: a document that is gone or no longer loaded leaves what is shown.
    if (sourceCodeRefreshes(m_document))
        UpdateCurrentPageText();
}

void SourceCodeDialog::OnCloseWindow(wxCloseEvent&)
{
    // Never vetoed.
    closeWindow();
}

void SourceCodeDialog::closeWindow()
{
    if (IsBeingDeleted())
        return;
    if (m_onClose) {
        // The owner destroys the window; keep nothing of this object alive past the call.
        const std::function<void()> onClose = m_onClose;
        onClose();
    } else
        Destroy();
}
