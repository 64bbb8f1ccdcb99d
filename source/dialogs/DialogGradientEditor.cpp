/*
 * Edits a gradient in a modal dialog that works on its own copy, so the caller's data changes only
 * after OK. The copy, m_gradient, is the state shared by all controls: the stop bar gets its
 * address, and the handlers for type, angle, centre and radius write into it and then refresh the
 * bar. The type decides which of two field groups is visible. A click on a recent swatch goes the
 * other way, replacing the whole copy and then bringing the controls in line with it.
 */
#include "DialogGradientEditor.h"

#include "DialogGradientPanels.h"
#include "DialogsRecentNote.h"
#include "Globals.h"
#include "UtilsAppearance.h"
#include "UtilsFonts.h"
#include "UtilsInterface.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// Swatch i gets the id kFirstRecentId + i, so 20 swatches take 6300 to 6319. The range is bound
// with both ends included; a swatch numbered above kLastRecentId would show but its clicks would
// reach no handler.
constexpr int kFirstRecentId = 6300;
constexpr int kLastRecentId = 6320;
constexpr size_t kRecentShown = 20;
constexpr size_t kRecentPerRow = 10;

// Describes a whole-number field from 0 to `upper` in steps of 1. No caption is set here, because
// the labels are made separately and join the group that is shown or hidden with the field.
NumberRow fieldSpec(double upper, double initial, int width)
{
    NumberRow row;
    row.min = 0.0;
    row.max = upper;
    row.initial = initial;
    row.increment = 1.0;
    row.digits = 0;
    row.fieldWidth = width;
    return row;
}

// Sizers leave hidden windows out of CalcMin and Layout. Both the measuring in buildParameterRow
// and the switch in showGroupsForType rely on this.
void showAll(const std::vector<wxWindow*>& windows, bool show)
{
    for (wxWindow* window : windows)
        window->Show(show);
}

}  // namespace

// Returns false and leaves `data` untouched unless the dialog ends with OK. An empty `title`
// selects the default one.
bool gradientEditorDialog(GradientData& data, const wxString& title, wxWindow* parent)
{
    GradientEditorDialog dialog(parent, data, title.empty() ? wxString(wxTRANSLATE("Set Gradient")) : title);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    data = dialog.gradient();
    return true;
}

GradientEditorDialog::GradientEditorDialog(wxWindow* parent, const GradientData& gradient, const wxString& title)
    : ParameterDialog(parent, title), m_gradient(gradient)
{
    wxBoxSizer* top = topSizer();
    top->Add(makeHeading(_("Stop Colors")), 0, wxLEFT, ScreenScale(15));
    top->AddSpacer(ScreenScale(5));
    // The bar points at the dialog's own copy, so m_gradient must be assigned in place and must
    // outlive the bar's use of it.
    m_stopBar = new GradientStopBarPanel(this, &m_gradient);
    // The bar takes the dialog's width: the longer the strip, the finer a stop can be placed.
    top->Add(m_stopBar, 0, wxEXPAND | wxLEFT | wxRIGHT, ScreenScale(15));
    top->AddSpacer(ScreenScale(10));
    top->Add(makeHeading(_("Gradient")), 0, wxLEFT, ScreenScale(15));
    top->AddSpacer(ScreenScale(10));
    top->Add(buildTypeRow(), 0, wxLEFT, ScreenScale(20));
    top->AddSpacer(ScreenScale(15));
    top->Add(buildParameterRow(), 0, wxLEFT, ScreenScale(20));
    top->AddSpacer(ScreenScale(10));
    top->Add(makeHeading(_("Recently Used")), 0, wxLEFT, ScreenScale(15));
    top->AddSpacer(ScreenScale(5));
    buildRecentSwatches(top);
    addButtonRow();

    // Needs m_parameters and both groups, so it has to come after buildParameterRow, which leaves
    // both groups visible.
    showGroupsForType();
    // The fields' typed texts are checked before OK like any parameter dialog's, but none of
    // them takes the focus when the dialog opens: they are watched only after the layout.
    finishLayout();
    watchNumberField(m_angle, _("Angle:"));
    watchNumberField(m_centreX, "CX:");
    watchNumberField(m_centreY, "CY:");
    watchNumberField(m_radius, "R:");

    m_linear->Bind(wxEVT_RADIOBUTTON, &GradientEditorDialog::OnTypeChosen, this);
    m_radial->Bind(wxEVT_RADIOBUTTON, &GradientEditorDialog::OnTypeChosen, this);
    m_angle->Bind(wxEVT_SPINCTRLDOUBLE, &GradientEditorDialog::OnAngleChanged, this);
    for (wxSpinCtrlDouble* field : {m_centreX, m_centreY, m_radius})
        field->Bind(wxEVT_SPINCTRLDOUBLE, &GradientEditorDialog::OnRadialChanged, this);
    // One handler serves all swatches and works out the list index from the event's id.
    Bind(wxEVT_BUTTON, &GradientEditorDialog::OnRecentGradientClicked, this, kFirstRecentId, kLastRecentId);
}

wxStaticText* GradientEditorDialog::makeLabel(const wxString& text)
{
    auto* label = new wxStaticText(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0);
    SetTextDarkTheme(label);
    return label;
}

wxStaticText* GradientEditorDialog::makeHeading(const wxString& text)
{
    wxStaticText* heading = makeLabel(text);
    // Without a usable bold font the heading keeps the plain label font.
    if (gBoldFont.IsOk())
        heading->SetFont(gBoldFont);
    return heading;
}

wxBoxSizer* GradientEditorDialog::buildTypeRow()
{
    const wxColour text = isUIDarkMode() ? wxColour(255, 255, 255) : wxColour(20, 20, 20);
    // wxRB_GROUP starts the group and the next button, without the flag, joins it. Exactly one of
    // the two is therefore on, and OnTypeChosen need only ask m_linear.
    m_linear = new wxRadioButton(this, wxID_ANY, _("Linear"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_radial = new wxRadioButton(this, wxID_ANY, _("Radial"), wxDefaultPosition, wxDefaultSize, 0);
    m_linear->SetForegroundColour(text);
    m_radial->SetForegroundColour(text);
    (m_gradient.type == GradientData::Radial ? m_radial : m_linear)->SetValue(true);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(makeLabel(_("Type:")), 0, wxLEFT | wxRIGHT | wxALIGN_CENTER_VERTICAL, ScreenScale(5));
    row->AddSpacer(ScreenScale(10));
    row->Add(m_linear, 0, wxRIGHT, ScreenScale(15));
    row->Add(m_radial, 0, 0, 0);
    return row;
}

// GTK draws number fields taller than the labels, so the labels are centred beside them.
wxBoxSizer* GradientEditorDialog::buildParameterRow()
{
    m_parameters = new wxBoxSizer(wxHORIZONTAL);
    const int labelFlags = wxTOP | wxALIGN_CENTER_VERTICAL;
    const int fieldFlags = wxLEFT | wxRIGHT | wxALIGN_CENTER_VERTICAL;
    // Every label and field must be pushed into its group; one left out would stay visible for
    // both types.
    const auto addLabel = [&](const wxString& text, std::vector<wxWindow*>& group) {
        wxStaticText* label = makeLabel(text);
        m_parameters->Add(label, 0, labelFlags, ScreenScale(2));
        group.push_back(label);
    };
    const auto addField = [&](double upper, double initial, int width, std::vector<wxWindow*>& group) {
        wxSpinCtrlDouble* field = makeNumberField(fieldSpec(upper, initial, width));
        m_parameters->Add(field, 0, fieldFlags, ScreenScale(5));
        group.push_back(field);
        return field;
    };

    m_parameters->AddSpacer(ScreenScale(5));
    addLabel(_("Angle:"), m_angleGroup);
    m_angle = addField(360, m_gradient.angle, 60, m_angleGroup);
    addLabel(_("degrees"), m_angleGroup);
    addLabel("CX:", m_radialGroup);
    // Centre and radius go in unscaled: the gradient holds them as percentages from 0 to 100, not
    // as fractions.
    m_centreX = addField(100, m_gradient.cx, 55, m_radialGroup);
    addLabel("%", m_radialGroup);
    m_parameters->AddSpacer(ScreenScale(15));
    addLabel("CY:", m_radialGroup);
    m_centreY = addField(100, m_gradient.cy, 55, m_radialGroup);
    addLabel("%", m_radialGroup);
    m_parameters->AddSpacer(ScreenScale(15));
    addLabel("R:", m_radialGroup);
    m_radius = addField(100, m_gradient.r, 55, m_radialGroup);
    addLabel("%", m_radialGroup);

    // Room for the wider of the two groups, so that switching the type never cuts a field off;
    // they are never shown together.
    showAll(m_radialGroup, false);
    const wxSize linear = m_parameters->CalcMin();
    showAll(m_angleGroup, false);
    showAll(m_radialGroup, true);
    const wxSize radial = m_parameters->CalcMin();
    showAll(m_angleGroup, true);
    // The largest measure wins in each direction. With an unscaled 320, a linear width of 180 and
    // a radial width of 340 reserve 340, while a radial width of 300 would leave the floor of 320.
    m_parameters->SetMinSize(
        wxSize(std::max({ScreenScale(320), linear.x, radial.x}), std::max({ScreenScale(30), linear.y, radial.y})));
    return m_parameters;
}

void GradientEditorDialog::buildRecentSwatches(wxBoxSizer* top)
{
    m_recent1 = new wxBoxSizer(wxHORIZONTAL);
    m_recent2 = new wxBoxSizer(wxHORIZONTAL);
    // The list may be longer than what is shown or empty. With 13 entries, indexes 0 to 9 fill the
    // first row and 10 to 12 the second, under the ids 6310 to 6312.
    const size_t count = std::min(gRecentGradients.size(), kRecentShown);
    for (size_t i = 0; i < count; ++i) {
        auto* swatch = new GradientSwatch(this, kFirstRecentId + int(i), gRecentGradients[i]);
        (i < kRecentPerRow ? m_recent1 : m_recent2)->Add(swatch, 0, wxRIGHT, ScreenScale(2));
    }
    // The note stands beside the swatch rows, which stay empty.
    m_recentNote = addNothingRecentNote(this, top, count, wxLEFT, ScreenScale(20));
    top->Add(m_recent1, 0, wxLEFT, ScreenScale(20));
    top->AddSpacer(ScreenScale(2));
    // With ten entries or fewer the second row is empty. It has not been added to `top`, so no
    // sizer owns it yet and it must be deleted here; the first row is added even when empty.
    if (m_recent2->IsEmpty()) {
        delete m_recent2;
        m_recent2 = nullptr;
    } else {
        top->Add(m_recent2, 0, wxLEFT, ScreenScale(20));
    }
    top->AddSpacer(ScreenScale(15));
}

// Follows m_gradient.type, not the radio buttons, so callers set the type first. Laying out this
// row alone is enough, because its minimum size already has room for either group.
void GradientEditorDialog::showGroupsForType()
{
    const bool radial = m_gradient.type == GradientData::Radial;
    showAll(m_angleGroup, !radial);
    showAll(m_radialGroup, radial);
    m_parameters->Layout();
}

void GradientEditorDialog::OnTypeChosen(wxCommandEvent&)
{
    // Only the type changes. Angle, centre and radius keep their values while hidden, so switching
    // back brings them up again.
    m_gradient.type = m_linear->GetValue() ? GradientData::Linear : GradientData::Radial;
    m_stopBar->Refresh();
    showGroupsForType();
}

void GradientEditorDialog::OnAngleChanged(wxSpinDoubleEvent& event)
{
    m_gradient.angle = event.GetValue();
    m_stopBar->Refresh();
}

// All three from their fields, so that the members always match what the fields show.
void GradientEditorDialog::OnRadialChanged(wxSpinDoubleEvent&)
{
    m_gradient.cx = m_centreX->GetValue();
    m_gradient.cy = m_centreY->GetValue();
    m_gradient.r = m_radius->GetValue();
    m_stopBar->Refresh();
}

// The whole entry is loaded, identifier and end points too; the controls are set without
// sending change events, so nothing of the entry is overwritten by its own fields.
void GradientEditorDialog::OnRecentGradientClicked(wxCommandEvent& event)
{
    // Id 6303 gives index 3. The check against the current list is needed because the bound range
    // reaches one id past the last possible swatch, and the list may hold fewer entries than the
    // range.
    const int index = event.GetId() - kFirstRecentId;
    if (index < 0 || size_t(index) >= gRecentGradients.size())
        return;
    m_gradient = gRecentGradients[size_t(index)];
    // Setting a radio button from code sends no event, so OnTypeChosen does not run and the groups
    // have to be switched here.
    showGroupsForType();
    (m_gradient.type == GradientData::Radial ? m_radial : m_linear)->SetValue(true);
    m_stopBar->Refresh();
    // The fields of the hidden group are set as well, so that a later change of type shows this
    // entry's values and not those of the gradient before it.
    m_angle->SetValue(m_gradient.angle);
    m_centreX->SetValue(m_gradient.cx);
    m_centreY->SetValue(m_gradient.cy);
    m_radius->SetValue(m_gradient.r);
}
