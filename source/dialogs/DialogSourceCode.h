#pragma once
// The source-code window: seven read-only code pages of the open document (SVG, minified
// SVG, XAML, SVG symbol, Vue and React components, a C++ sample), "Indent Code" for the SVG
// and XAML pages, the byte count of the shown page, Copy and Close. Modeless; at most one
// lives, held by a SourceCodeWindowOwner, which fills it and closes it.
#include "SourceCodePages.h"

#include <wx/dialog.h>
#include <wx/timer.h>

#include <array>
#include <functional>
#include <string_view>

class wxAuiNotebook;
class wxAuiNotebookEvent;
class wxCheckBox;
class wxStaticText;
class wxStyledTextCtrl;
class qbSvgDocument;

// Whether "Indent Code" is ticked: the last choice of the run, ticked at first; a window made
// later starts with it.
extern bool bIdent;

// Control ids of the window.
constexpr int kSourceCodeNotebookId = 6701;
constexpr int kSourceCodeIndentId = 6705;
constexpr int kSourceCodeCopyId = 6706;
constexpr int kSourceCodeCloseId = 6707;

class SourceCodeDialog : public wxDialog {
public:
    // Built hidden, the first page selected and empty. `onClose` runs when the user closes the
    // window (Close, Escape, F3, the close box) and must destroy it; without one the window
    // destroys itself.
    SourceCodeDialog(wxWindow* parent, std::function<void()> onClose);
    ~SourceCodeDialog() override;

    // The document changed: every text becomes stale and the selected page is made again from
    // `document`, at once or, for a page of long lines, once commands pause (each change
    // restarts the pause); the others when selected. The document must outlive the window or
    // be forgotten with the owner.
    void setDocument(const qbSvgDocument* document);
    // The owner is gone: a close only destroys the window, and no text is made any more.
    void forgetOwner();

    // Makes the selected page's text when it is stale, brings its control to that text (an
    // unchanged text leaves the control alone), then updates the byte count. A refill waiting
    // for the pause is then done.
    void UpdateCurrentPageText();
    // Whether a change waits for the pause in commands before the page shown takes it in.
    bool isRefillWaiting() const { return m_refillTimer.IsRunning(); }
    // Shows the UTF-8 size of the selected page's text, as its control holds it.
    void UpdateByteCount();
    // The page control at `index` (kPageSvg ... kPageCpp).
    wxStyledTextCtrl* page(int index) const { return m_pages.at(size_t(index)); }

    wxAuiNotebook* notebook = nullptr;
    wxStyledTextCtrl* svgPage = nullptr;
    wxStyledTextCtrl* minifiedSvgPage = nullptr;
    wxStyledTextCtrl* xamlPage = nullptr;
    wxStyledTextCtrl* svgSymbolPage = nullptr;
    wxStyledTextCtrl* vueTsPage = nullptr;
    wxStyledTextCtrl* reactTsPage = nullptr;
    wxStyledTextCtrl* cppPage = nullptr;
    wxCheckBox* indentCheckBox = nullptr;
    wxStaticText* byteCountText = nullptr;
    SourceCodePageTexts texts;

private:
    wxStyledTextCtrl* CreateCodePage(wxWindow* parent);
    // Makes `control` show `wanted` (UTF-8), replacing only what differs from what it shows.
    static void showText(wxStyledTextCtrl* control, std::string_view wanted);
    int selectedPage() const;
    void closeWindow();

    void OnCheckIndent(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnRefillPause(wxTimerEvent& event);

    std::array<wxStyledTextCtrl*, 7> m_pages{};
    std::function<void()> m_onClose;
    const qbSvgDocument* m_document = nullptr;
    // One-shot; restarted by every change that waits for the pause.
    wxTimer m_refillTimer;

    wxDECLARE_EVENT_TABLE();
};
