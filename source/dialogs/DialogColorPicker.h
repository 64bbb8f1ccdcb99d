#pragma once
// The program's colour picker: a saturation-value square, a hue strip, HSB, RGB, CMYK and
// HTML fields, a preview of the new and the initial colour, and the recent colours. Every
// control shows the one colour of the picker's model; a change in any of them goes to the
// model and the others follow. The colour accepted is exactly the one the user gave. A number
// field left with a text that is not a number within its range keeps the text, and OK names
// the field instead of taking the bound.
#include "ColorPickerModel.h"
#include "DialogsNumberFieldCheck.h"

#include <wx/dialog.h>

class HueBar;
class PreviewPanel;
class SatValBox;
class wxBoxSizer;
class wxSpinCtrlDouble;
class wxSpinDoubleEvent;
class wxStaticText;
class wxTextCtrl;

// Asks the user for a colour, in the program's picker or, with gUseQuorbelColorPicker off, in
// the toolkit's colour dialog. On OK `colour` becomes the chosen colour (opaque) and the
// answer is true; otherwise `colour` is left alone. An empty title becomes "Choose color". An
// invalid colour, like the marker for none, opens on black.
bool colorPickerDialog(wxColour& colour, wxString title, wxWindow* parent);

class ColorPickerDialog : public wxDialog {
public:
    // Which controls a change came from; the refresh leaves them as the user left them.
    enum FromSource {
        fromNone = 0,
        fromHSB = 1,
        fromRGB = 2,
        fromCMYK = 3,
        fromHtml = 4
    };

    ColorPickerDialog(wxWindow* parent, const wxColour& colour, const wxString& title);

    wxColour GetCurrentColour() const { return m_model.current(); }
    const wxColour& GetInitialColour() const { return m_model.initial(); }
    bool IsInitialColourShown() const { return m_model.initialShown(); }
    const ColorPickerModel& model() const { return m_model; }
    // Back to the colour the picker was opened with (the preview's lower half).
    void RevertToInitial();

    // The controls, for the caller's tests.
    SatValBox* satValBox() const { return m_satVal; }
    HueBar* hueBar() const { return m_hueBar; }
    PreviewPanel* preview() const { return m_preview; }
    wxTextCtrl* htmlField() const { return m_html; }
    wxSpinCtrlDouble* field(ColorField which) const { return m_fields[int(which)]; }
    wxStaticText* label(ColorField which) const { return m_labels[int(which)]; }
    wxStaticText* htmlLabel() const { return m_htmlLabel; }
    wxBoxSizer* recentSizer() const { return m_recent; }
    // "None yet" under the "Recently Used" heading when no colour was used; null otherwise.
    wxStaticText* recentNote() const { return m_recentNote; }

private:
    wxSpinCtrlDouble* MakeSpin(wxWindow* parent, double lower, double upper, const wxString& label,
                               wxStaticText** labelOut);
    wxStaticText* makeTitle(const wxString& text, int width, bool bold);
    void BuildRecentSwatches();
    void BindEventHandlers();
    // The number the model shows in field `which` (a ColorField).
    double modelValue(int which) const;
    // Shows the model in every control but those of `source`.
    void refresh(FromSource source);
    // Takes the numbers typed into the fields that no field has read yet, or names a field
    // whose text is not a number within its range; then the HTML field's colour.
    bool acceptTypedNumbers();
    bool acceptHtml();
    // Applies the values of `source`'s fields to the model and shows the result.
    void applyFields(FromSource source);
    void confirm(int id);

    void OnSpinHSV(wxSpinDoubleEvent& event);
    void OnSpinRGB(wxSpinDoubleEvent& event);
    void OnSpinCMYK(wxSpinDoubleEvent& event);
    void OnFromSatVal(wxCommandEvent& event);
    void OnFromHue(wxCommandEvent& event);
    void OnRecentClicked(wxCommandEvent& event);
    void OnHtmlEdited(wxCommandEvent& event);
    void OnOkPressed(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    SatValBox* m_satVal = nullptr;
    HueBar* m_hueBar = nullptr;
    PreviewPanel* m_preview = nullptr;
    wxSpinCtrlDouble* m_fields[kColorFieldCount] = {};
    wxTextCtrl* m_html = nullptr;
    wxBoxSizer* m_recent = nullptr;
    wxStaticText* m_labels[kColorFieldCount] = {};
    wxStaticText* m_htmlLabel = nullptr;
    wxStaticText* m_recentNote = nullptr;
    ColorPickerModel m_model;
    NumberFieldCheck m_numbers{this};
    // Field writes of the refresh are never taken as the user's changes.
    bool m_refreshing = false;
};
