#include "DialogsKeepAspect.h"

#include <wx/checkbox.h>
#include <wx/spinctrl.h>

KeepAspectPair::KeepAspectPair(wxSpinCtrlDouble* width, wxSpinCtrlDouble* height, wxCheckBox* keep, AspectPairMode mode)
    : m_width(width), m_height(height), m_keep(keep), m_mode(mode)
{
    m_width->Bind(wxEVT_SPINCTRLDOUBLE, &KeepAspectPair::onWidthChanged, this);
    m_height->Bind(wxEVT_SPINCTRLDOUBLE, &KeepAspectPair::onHeightChanged, this);
    m_keep->Bind(wxEVT_CHECKBOX, &KeepAspectPair::onKeepTicked, this);
    takeRatio();
}

// The controls outlive the pair (they go with the dialog's window), so their handlers must
// not call into it afterwards.
KeepAspectPair::~KeepAspectPair()
{
    m_width->Unbind(wxEVT_SPINCTRLDOUBLE, &KeepAspectPair::onWidthChanged, this);
    m_height->Unbind(wxEVT_SPINCTRLDOUBLE, &KeepAspectPair::onHeightChanged, this);
    m_keep->Unbind(wxEVT_CHECKBOX, &KeepAspectPair::onKeepTicked, this);
}

void KeepAspectPair::takeRatio()
{
    m_heightOverWidth = aspectRatioOf(m_height->GetValue(), m_width->GetValue()).value_or(0.0);
}

void KeepAspectPair::onWidthChanged(wxSpinDoubleEvent& event)
{
    event.Skip();
    follow(m_width, m_height, m_heightOverWidth);
}

void KeepAspectPair::onHeightChanged(wxSpinDoubleEvent& event)
{
    event.Skip();
    follow(m_height, m_width, m_heightOverWidth > 0.0 ? 1.0 / m_heightOverWidth : 0.0);
}

void KeepAspectPair::onKeepTicked(wxCommandEvent& event)
{
    event.Skip();
    if (m_keep->GetValue())
        takeRatio();
}

void KeepAspectPair::follow(wxSpinCtrlDouble* changed, wxSpinCtrlDouble* other, double otherOverChanged)
{
    if (!m_keep->GetValue())
        return;
    // SetValue sends no change event, so the other field's handler does not answer back.
    if (const auto value =
            pairedAspectValue(m_mode, changed->GetValue(), otherOverChanged, other->GetMin(), other->GetMax()))
        other->SetValue(*value);
}
