#pragma once
// The modal "Preferences" sheet: five pages (General, Icon Editor, SVG Code, Auto-Update,
// Internet) in a notebook, OK and Cancel. It shows the option globals when it is built and
// writes them back only when the user accepts; it never touches the configuration itself.
//
// Accepting (the OK button, Return or numpad Enter anywhere in the sheet) ends the modal loop
// with kPreferencesAccepted, not wxID_OK; Cancel, Escape and the close box end it with
// wxID_CANCEL. Before any option changes, the texts typed into the number fields are checked:
// one that is empty, not a number or out of range is named in a message, and the sheet stays
// open with that field focused.
#include "DialogsNumberFieldCheck.h"

#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/propdlg.h>

class wxBitmapButton;
class wxCheckBox;
class wxCloseEvent;
class wxCommandEvent;
class wxKeyEvent;
class wxListBox;
class wxPanel;
class wxRadioButton;
class wxSpinCtrlDouble;
class wxStaticText;
class wxTextCtrl;

// The result of an accepted sheet (the toolkit's wxOK value); callers test for it.
constexpr int kPreferencesAccepted = 4;

// The interface languages the sheet offers: one name per row and the toolkit's language id of
// each row, in the same order.
struct LanguageRows {
    wxArrayString names;
    wxArrayLong ids;
};

class PreferencesPropertySheet : public wxPropertySheetDialog {
public:
    // Builds the whole sheet over `parent`; the caller runs ShowModal.
    PreferencesPropertySheet(wxWindow* parent, const LanguageRows& languages);
    ~PreferencesPropertySheet() override;

    // Set by an accepted sheet when the interface language or the requested colour theme
    // changed (both apply only at the next start).
    bool m_languageChanged = false;
    bool m_interfaceChanged = false;

    // The controls, for tests that drive the sheet.
    wxCheckBox* m_checkNewDocument = nullptr;
    wxCheckBox* m_checkColorPicker = nullptr;
    wxSpinCtrlDouble* m_spinAutoSave = nullptr;
    wxListBox* m_listLanguages = nullptr;
    wxRadioButton* m_radioSystemTheme = nullptr;
    wxRadioButton* m_radioLightTheme = nullptr;
    wxRadioButton* m_radioDarkTheme = nullptr;
    wxSpinCtrlDouble* m_spinDecimals = nullptr;
    wxSpinCtrlDouble* m_spinMinifiedDecimals = nullptr;
    wxCheckBox* m_checkResponsive = nullptr;
    wxCheckBox* m_checkIndent = nullptr;
    wxSpinCtrlDouble* m_spinIndentSpaces = nullptr;
    wxCheckBox* m_checkNewAsPaths = nullptr;
    wxCheckBox* m_checkGridInBack = nullptr;
    wxCheckBox* m_checkCheckerboard = nullptr;
    wxCheckBox* m_checkMouseTooltip = nullptr;
    wxCheckBox* m_checkHelpTooltip = nullptr;
    wxBitmapButton* m_buttonSelectionColor = nullptr;
    wxBitmapButton* m_buttonPathEditionColor = nullptr;
    wxBitmapButton* m_buttonHelpTooltipsColor = nullptr;
    wxCheckBox* m_checkAutoUpdate = nullptr;
    wxCheckBox* m_checkProxy = nullptr;
    wxTextCtrl* m_textPassword = nullptr;
    wxTextCtrl* m_textUsername = nullptr;
    wxStaticText* m_labelUsername = nullptr;
    wxStaticText* m_labelPassword = nullptr;

    // The working copies of the three drawing-helper colours, changed by the colour buttons.
    const wxColour& selectionColor() const { return m_selectionColor; }
    const wxColour& pathEditionColor() const { return m_pathEditionColor; }
    const wxColour& helpTooltipsColor() const { return m_helpTooltipsColor; }

    // Fixed ids of the controls that have handlers of their own.
    enum ControlId {
        idProxy = 1001,
        idSelectionColor = 1003,
        idPathEditionColor = 1004,
        idHelpTooltipsColor = 1005,
        idIndent = 1006,
    };

protected:
    wxBookCtrlBase* CreateBookCtrl() override;

private:
    wxPanel* CreateGeneralPage(wxWindow* parent);
    wxPanel* CreateEditorPage(wxWindow* parent);
    wxPanel* CreateSvgCodePage(wxWindow* parent);
    wxPanel* CreateUpdatePage(wxWindow* parent);
    wxPanel* CreateInternetPage(wxWindow* parent);

    // The user-name and password fields follow the proxy box, the indentation field the
    // indentation box; disabled fields keep their contents.
    void UpdateProxyControlState();
    void fitPagesToTabRow();

    void OnOK(wxCommandEvent& event);
    void OnClickOptions(wxCommandEvent& event);
    void OnClickElementSelectionColorBtn(wxCommandEvent& event);
    void OnClickPathEditionColorBtn(wxCommandEvent& event);
    void OnClickHelpToolkitColorBtn(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    // Checks the typed numbers, then writes the options and ends the modal loop with
    // kPreferencesAccepted; a refused number leaves everything as it was.
    void accept();
    void storeOptions();
    // The deferred steps of the keys and the close box.
    void confirmOk();
    void confirmCancel();
    void chooseColor(wxBitmapButton* button, wxColour& colour, const wxString& title);

    wxArrayLong m_languageIds;
    wxColour m_selectionColor;
    wxColour m_pathEditionColor;
    wxColour m_helpTooltipsColor;
    NumberFieldCheck m_numbers{this};

    wxDECLARE_EVENT_TABLE();
    wxDECLARE_CLASS(PreferencesPropertySheet);
};
