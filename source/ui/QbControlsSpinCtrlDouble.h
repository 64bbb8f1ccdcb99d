#pragma once
// The program's number field: a text field in a thin rounded frame with its own small up and
// down arrows. It sends the toolkit's spin-double events, with itself as their object, when
// an arrow or the Up and Down keys step the value and when typed text is taken (Enter or
// leaving the field). Text that is not a number is refused: the field shows its value again.
#include "QbControlsFramedField.h"
#include "QbControlsNumberValue.h"

class qbPaintedButton;
class wxTextCtrl;

// An inherited name: the program's own control, not the toolkit's, despite the wx prefix (Qb is
// the vendor's, Quorbel's, mark); "_beta" says nothing about its state.
class wxQbSpinCtrlDouble_beta : public qbFramedField {
public:
    // `value` is the text shown at first when it reads as a number (else `initial` is shown).
    wxQbSpinCtrlDouble_beta(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& value = wxEmptyString,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                            double minimum = 0, double maximum = 100, double initial = 0, double increment = 1,
                            const wxString& name = "wxSpinCtrlDouble");

    double GetValue() const { return m_number.value(); }
    // Sets the value without an event.
    void SetValue(double value);
    void SetRange(double minimum, double maximum);
    void SetIncrement(double increment);
    void SetDigits(unsigned digits);
    double GetMin() const { return m_number.minimum(); }
    double GetMax() const { return m_number.maximum(); }
    double GetIncrement() const { return m_number.increment(); }
    unsigned GetDigits() const { return m_number.digits(); }
    wxString GetTextValue() const;
    void SetSelection(long from, long to);

    wxTextCtrl* GetTextField() const { return m_text; }
    wxWindow* GetUpButton() const;
    wxWindow* GetDownButton() const;

protected:
    void focusInner() override;
    // The arrows sit over the right end of the text field, the up arrow at its top.
    void arrangeOverInner() override;

private:
    void step(int direction);
    void takeTypedText();
    void showValue();
    void sendValue();
    void OnTextEnter(wxCommandEvent& event);
    void OnTextKeyDown(wxKeyEvent& event);
    void OnTextKillFocus(wxFocusEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    QbNumberValue m_number;
    wxTextCtrl* m_text = nullptr;
    qbPaintedButton* m_up = nullptr;
    qbPaintedButton* m_down = nullptr;
};
