/*
 * Joins a text field, two painted arrows and a QbNumberValue into one field. The arrows and the Up
 * and Down keys go through step, Enter and the loss of focus through takeTypedText; both change
 * the number first, then rewrite the text with showValue and report with sendValue. SetValue,
 * SetRange and SetDigits rewrite the text without an event. What is being typed does not count
 * until it is taken, so GetTextValue and GetValue can differ meanwhile.
 */
#include "QbControlsSpinCtrlDouble.h"

#include "QbControlsPaintedButton.h"
#include "UtilsInterface.h"

#include <wx/dcmemory.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace {

// An up or down arrow in the theme's colours, 10 × 6 pixels scaled for the display.
wxBitmap arrowBitmap(bool up)
{
    const bool dark = isUIDarkMode();
    const int width = ScreenScale(10), height = ScreenScale(6);
    wxBitmap bitmap(width, height, 32);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(dark ? wxColour(40, 40, 40) : wxColour(225, 225, 225)));
    dc.Clear();
    dc.SetPen(wxPen(dark ? wxColour(225, 225, 225) : wxColour(50, 50, 50), 2));
    // In a 10 by 6 bitmap the up arrow runs from (1, 5) to its tip at (5, 1) and down to (9, 5).
    if (up) {
        dc.DrawLine(1, height - 1, width / 2, 1);
        dc.DrawLine(width / 2, 1, width - 1, height - 1);
    } else {
        dc.DrawLine(1, 1, width / 2, height - 1);
        dc.DrawLine(width / 2, height - 1, width - 1, 1);
    }
    // The bitmap has to leave the memory context before it is drawn elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// One of the field's arrows: 12 × 8 pixels scaled, the arrow centred on its own background.
class ArrowButton : public qbPaintedButton {
public:
    ArrowButton(wxWindow* parent, bool up)
        : qbPaintedButton(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(ScreenScale(12), ScreenScale(8)), 0,
                          wxDefaultValidator, up ? "up" : "down"),
          m_arrow(arrowBitmap(up))
    {
        // An arrow takes no focus, so the text field stays the part that receives the keys.
        SetCanFocus(false);
    }

protected:
    void paintFace(wxDC& dc) override
    {
        dc.SetBackground(wxBrush(isUIDarkMode() ? wxColour(40, 40, 40) : wxColour(225, 225, 225)));
        dc.Clear();
        const wxSize size = GetClientSize();
        dc.DrawBitmap(m_arrow, (size.x - m_arrow.GetWidth()) / 2, (size.y - m_arrow.GetHeight()) / 2, true);
    }

private:
    wxBitmap m_arrow;
};

bool isEnter(int key)
{
    return key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
}

}  // namespace

wxQbSpinCtrlDouble_beta::wxQbSpinCtrlDouble_beta(wxWindow* parent, wxWindowID id, const wxString& value,
                                                 const wxPoint& pos, const wxSize& size, long style, double minimum,
                                                 double maximum, double initial, double increment, const wxString& name)
    : qbFramedField(parent, id, pos, size, name, wxColour(160, 160, 160), 2),
      m_number(minimum, maximum, initial, increment)
{
    // The number still has 0 decimals here: a text of 2.7 is kept as 2.7 but shown as 3 until
    // SetDigits allows more.
    if (!value.empty())
        m_number.setFromText(value);
    // The toolkit's own spin field here cannot hide its buttons, so the text is a plain field
    // and the number is kept by this control.
    m_text = new wxTextCtrl(this, wxID_ANY, m_number.text(), wxDefaultPosition, wxDefaultSize,
                            style | wxBORDER_NONE | wxTE_PROCESS_ENTER, wxDefaultValidator, name);
    // Made after the text so that they lie over its right end.
    m_up = new ArrowButton(this, true);
    m_down = new ArrowButton(this, false);
    m_up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { step(+1); });
    m_down->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { step(-1); });
    m_text->Bind(wxEVT_TEXT_ENTER, &wxQbSpinCtrlDouble_beta::OnTextEnter, this);
    m_text->Bind(wxEVT_KEY_DOWN, &wxQbSpinCtrlDouble_beta::OnTextKeyDown, this);
    m_text->Bind(wxEVT_KILL_FOCUS, &wxQbSpinCtrlDouble_beta::OnTextKillFocus, this);
    Bind(wxEVT_KEY_DOWN, &wxQbSpinCtrlDouble_beta::OnKeyDown, this);
    // Comes last because arrangeOverInner, called after each layout of the text, moves both arrows
    // and needs them to exist.
    placeInner(m_text, true);
}

wxWindow* wxQbSpinCtrlDouble_beta::GetUpButton() const
{
    return m_up;
}

wxWindow* wxQbSpinCtrlDouble_beta::GetDownButton() const
{
    return m_down;
}

void wxQbSpinCtrlDouble_beta::SetValue(double value)
{
    if (m_number.setValue(value))
        showValue();
}

void wxQbSpinCtrlDouble_beta::SetRange(double minimum, double maximum)
{
    if (m_number.setRange(minimum, maximum))
        showValue();
}

void wxQbSpinCtrlDouble_beta::SetIncrement(double increment)
{
    m_number.setIncrement(increment);
}

void wxQbSpinCtrlDouble_beta::SetDigits(unsigned digits)
{
    m_number.setDigits(digits);
    showValue();
}

wxString wxQbSpinCtrlDouble_beta::GetTextValue() const
{
    return m_text->GetValue();
}

void wxQbSpinCtrlDouble_beta::SetSelection(long from, long to)
{
    m_text->SetSelection(from, to);
}

void wxQbSpinCtrlDouble_beta::focusInner()
{
    m_text->SetFocus();
    // With all of the text selected, the next digit typed replaces the old number.
    m_text->SelectAll();
}

void wxQbSpinCtrlDouble_beta::arrangeOverInner()
{
    const wxRect field = m_text->GetRect();
    // The arrow ends one pixel short of the text's right edge: a field at x 4, 100 wide, with an
    // arrow 12 wide puts it at 91.
    const int x = field.x + field.width - ScreenScale(12) - 1;
    m_up->Move(x, field.y);
    m_down->Move(x, field.y + ScreenScale(8) + ScreenScale(2));
}

// The event carries the value the field holds after the step, so the parent is never told a
// number outside the range.
void wxQbSpinCtrlDouble_beta::step(int direction)
{
    // The step starts from what the user sees: with 3 stored and 7 typed, Up gives 8, and the
    // parent hears of 7 and then of 8.
    takeTypedText();
    m_number.setValue(m_number.stepped(direction));
    showValue();
    sendValue();
}

void wxQbSpinCtrlDouble_beta::takeTypedText()
{
    const wxString typed = m_text->GetValue();
    // Compared as text, not as numbers: 2.7 shown as 3 must not turn into 3 just because the focus
    // leaves the field.
    if (typed == m_number.text())
        return;
    const double before = m_number.value();
    m_number.setFromText(typed);
    showValue();
    // Text that leads back to the same number sends nothing: 500 typed at a maximum of 100, with
    // 100 stored, only has its text put right.
    if (m_number.value() != before)
        sendValue();
}

void wxQbSpinCtrlDouble_beta::showValue()
{
    const wxString shown = m_number.text();
    // Unchanged text is left alone, which spares the caret and the selection. ChangeValue, unlike
    // the text control's SetValue, sends no text event.
    if (m_text->GetValue() != shown)
        m_text->ChangeValue(shown);
}

void wxQbSpinCtrlDouble_beta::sendValue()
{
    wxSpinDoubleEvent changed(wxEVT_SPINCTRLDOUBLE, GetId(), m_number.value());
    changed.SetEventObject(this);
    HandleWindowEvent(changed);
}

// Enter takes the typed text and goes no further: a dialog's default button is not pressed.
void wxQbSpinCtrlDouble_beta::OnTextEnter(wxCommandEvent&)
{
    takeTypedText();
}

void wxQbSpinCtrlDouble_beta::OnTextKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if ((key == WXK_UP || key == WXK_DOWN || key == WXK_NUMPAD_UP || key == WXK_NUMPAD_DOWN) &&
        !event.HasAnyModifiers()) {
        step(key == WXK_UP || key == WXK_NUMPAD_UP ? +1 : -1);
        // The key is not skipped, or the text field would act on it as well.
        return;
    }
    event.Skip();
}

void wxQbSpinCtrlDouble_beta::OnTextKillFocus(wxFocusEvent& event)
{
    takeTypedText();
    // The native text control has to see the focus loss too.
    event.Skip();
}

void wxQbSpinCtrlDouble_beta::OnKeyDown(wxKeyEvent& event)
{
    // Key events do not travel up from the text field, so this concerns Enter pressed while the
    // control itself has the focus.
    if (!isEnter(event.GetKeyCode()))
        event.Skip();
}
