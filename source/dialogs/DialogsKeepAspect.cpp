#include "DialogsKeepAspect.h"

#include "DialogsNumberFieldCheck.h"

#include <wx/checkbox.h>
#include <wx/spinctrl.h>

KeepAspectPair::KeepAspectPair(wxSpinCtrlDouble* width, wxSpinCtrlDouble* height, wxCheckBox* keep, AspectPairMode mode)
    : m_width(width), m_height(height), m_keep(keep), m_mode(mode)
{
    m_width->Bind(wxEVT_SPINCTRLDOUBLE, &KeepAspectPair::onWidthChanged, this);
    m_height->Bind(wxEVT_SPINCTRLDOUBLE, &KeepAspectPair::onHeightChanged, this);
    m_width->Bind(wxEVT_TEXT, &KeepAspectPair::onWidthTyped, this);
    m_height->Bind(wxEVT_TEXT, &KeepAspectPair::onHeightTyped, this);
    m_keep->Bind(wxEVT_CHECKBOX, &KeepAspectPair::onKeepTicked, this);
    takeRatio();
}

// The controls outlive the pair (they go with the dialog's window), so their handlers must
// not call into it afterwards.
KeepAspectPair::~KeepAspectPair()
{
    m_width->Unbind(wxEVT_SPINCTRLDOUBLE, &KeepAspectPair::onWidthChanged, this);
    m_height->Unbind(wxEVT_SPINCTRLDOUBLE, &KeepAspectPair::onHeightChanged, this);
    m_width->Unbind(wxEVT_TEXT, &KeepAspectPair::onWidthTyped, this);
    m_height->Unbind(wxEVT_TEXT, &KeepAspectPair::onHeightTyped, this);
    m_keep->Unbind(wxEVT_CHECKBOX, &KeepAspectPair::onKeepTicked, this);
}

void KeepAspectPair::takeRatio()
{
    m_heightOverWidth = aspectRatioOf(m_height->GetValue(), m_width->GetValue()).value_or(0.0);
}

double KeepAspectPair::widthOverHeight() const
{
    return m_heightOverWidth > 0.0 ? 1.0 / m_heightOverWidth : 0.0;
}

void KeepAspectPair::onWidthChanged(wxSpinDoubleEvent& event)
{
    event.Skip();
    follow(m_width->GetValue(), m_height, m_heightOverWidth);
}

void KeepAspectPair::onHeightChanged(wxSpinDoubleEvent& event)
{
    event.Skip();
    follow(m_height->GetValue(), m_width, widthOverHeight());
}

// Each keystroke that leaves a number the field takes moves the other field at once: the
// field itself reads its text only when it loses the keyboard, and a window the desktop has
// not given the keyboard never hears of that.
void KeepAspectPair::onWidthTyped(wxCommandEvent& event)
{
    event.Skip();
    if (const auto typed = typedNumberOf(m_width))
        follow(*typed, m_height, m_heightOverWidth);
}

void KeepAspectPair::onHeightTyped(wxCommandEvent& event)
{
    event.Skip();
    if (const auto typed = typedNumberOf(m_height))
        follow(*typed, m_width, widthOverHeight());
}

void KeepAspectPair::onKeepTicked(wxCommandEvent& event)
{
    event.Skip();
    if (m_keep->GetValue())
        takeRatio();
}

void KeepAspectPair::follow(double changed, wxSpinCtrlDouble* other, double otherOverChanged)
{
    if (m_following || !m_keep->GetValue())
        return;
    // The value set here must not start the pair again from the other field.
    m_following = true;
    if (const auto value = pairedAspectValue(m_mode, changed, otherOverChanged, other->GetMin(), other->GetMax()))
        other->SetValue(*value);
    m_following = false;
}
