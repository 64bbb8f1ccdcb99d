#pragma once
// The "Export To Bitmap" dialog of the single-bitmap export: one of ten formats, the pixel size
// by width, height or percentage of the icon's own size, and the three colours the formats
// without alpha use. Built on the parameter frame (keys, close box, refusal of a field whose
// typed text is not a number in range). The caller sets the own size, presets the fields and
// the choice, shows it and reads them back after OK; the sizes follow one another as
// ExportBitmapChoices.h decides.
#include "Dialogs.h"

class wxBitmapButton;
class wxChoice;
class wxCommandEvent;
class wxSpinDoubleEvent;

class ExportBitmapDialog : public ParameterDialog {
public:
    explicit ExportBitmapDialog(wxWindow* parent);

    wxSpinCtrlDouble* widthField = nullptr;
    wxSpinCtrlDouble* heightField = nullptr;
    wxSpinCtrlDouble* percentField = nullptr;
    wxCheckBox* keepAspectBox = nullptr;
    wxChoice* formatChoice = nullptr;
    // The icon's intrinsic size, which the percentage refers to.
    float ownWidth = 0.0f;
    float ownHeight = 0.0f;
    // Each shows its colour and lets the user change it (at once, whatever the dialog's end).
    wxBitmapButton* backgroundButton = nullptr;
    wxBitmapButton* transparencyButton = nullptr;
    wxBitmapButton* matteButton = nullptr;

private:
    wxStaticText* caption(const wxString& text, int width);
    wxStaticText* sectionHeader(const wxString& text);
    wxBitmapButton* colourButton(wxWindowID id, const wxColour& colour);
    void addColourRow(wxStaticText* label, wxBitmapButton* button);

    void OnWidthChanged(wxSpinDoubleEvent& event);
    void OnHeightChanged(wxSpinDoubleEvent& event);
    void OnPercentChanged(wxSpinDoubleEvent& event);
    // The other fields after the user changed the field `changed` (an ExportSizeField) to the
    // number its text shows.
    void follow(int changed);
    void OnClickBackgroundColorBtn(wxCommandEvent& event);
    void OnClickFlatTransparencyColorBtn(wxCommandEvent& event);
    void OnClickMattColorBtn(wxCommandEvent& event);
    // Asks for a new colour; on OK the button shows it.
    void pickColour(wxColour& colour, const wxString& title, wxBitmapButton* button);

    bool m_following = false;
};
