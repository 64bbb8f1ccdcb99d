#pragma once
// The gradient editor: a modal dialog that edits a copy of one gradient (its type, the angle
// of a linear one, the centre and radius of a radial one, and its stops on the stop bar) and
// offers the recently used gradients as swatches, a click on one loading it whole.
#include "Dialogs.h"
#include "GradientData.h"

class GradientStopBarPanel;
class wxBoxSizer;
class wxRadioButton;
class wxSpinCtrlDouble;
class wxSpinDoubleEvent;
class wxStaticText;

// Edits `data` in the gradient editor. An empty title becomes "Set Gradient"; without a parent
// the toolkit's active window is the parent. On OK the edited gradient replaces `data` whole
// (identifier and end points included) and the answer is true; otherwise `data` is untouched.
// The recently used gradients are only read.
bool gradientEditorDialog(GradientData& data, const wxString& title, wxWindow* parent);

class GradientEditorDialog : public ParameterDialog {
public:
    GradientEditorDialog(wxWindow* parent, const GradientData& gradient, const wxString& title);

    const GradientData& gradient() const { return m_gradient; }

    // The controls, for the caller's tests.
    GradientStopBarPanel* stopBar() const { return m_stopBar; }
    wxRadioButton* linearButton() const { return m_linear; }
    wxRadioButton* radialButton() const { return m_radial; }
    wxSpinCtrlDouble* angleField() const { return m_angle; }
    wxSpinCtrlDouble* centreXField() const { return m_centreX; }
    wxSpinCtrlDouble* centreYField() const { return m_centreY; }
    wxSpinCtrlDouble* radiusField() const { return m_radius; }
    // Row 0 holds the swatches of the ten newest, row 1 the rest; null when not shown.
    wxBoxSizer* recentRow(int row) const { return row == 0 ? m_recent1 : m_recent2; }
    // "None yet" under the "Recently Used" heading when no gradient was used; null otherwise.
    wxStaticText* recentNote() const { return m_recentNote; }

private:
    wxStaticText* makeLabel(const wxString& text);
    wxStaticText* makeHeading(const wxString& text);
    wxBoxSizer* buildTypeRow();
    wxBoxSizer* buildParameterRow();
    void buildRecentSwatches(wxBoxSizer* top);
    // Shows the angle group for a linear gradient, the centre and radius groups for a radial
    // one, and lays the row out again; the dialog keeps its size.
    void showGroupsForType();

    void OnTypeChosen(wxCommandEvent& event);
    void OnAngleChanged(wxSpinDoubleEvent& event);
    void OnRadialChanged(wxSpinDoubleEvent& event);
    void OnRecentGradientClicked(wxCommandEvent& event);

    GradientData m_gradient;
    GradientStopBarPanel* m_stopBar = nullptr;
    wxRadioButton* m_linear = nullptr;
    wxRadioButton* m_radial = nullptr;
    wxSpinCtrlDouble* m_angle = nullptr;
    wxSpinCtrlDouble* m_centreX = nullptr;
    wxSpinCtrlDouble* m_centreY = nullptr;
    wxSpinCtrlDouble* m_radius = nullptr;
    std::vector<wxWindow*> m_angleGroup;
    std::vector<wxWindow*> m_radialGroup;
    wxBoxSizer* m_parameters = nullptr;
    wxBoxSizer* m_recent1 = nullptr;
    wxBoxSizer* m_recent2 = nullptr;
    wxStaticText* m_recentNote = nullptr;
};
