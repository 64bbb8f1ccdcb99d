#pragma once
// Has the toolkit's spin field read typed text as the program reads numbers (readTypedNumber):
// every character typed stays in the field as typed, instead of the toolkit dropping the ones
// it does not expect (which made "2,5" into 25 and "1e999" into 1999), and what the field
// takes from its text is decided by the program, not by the toolkit (which read a text that is
// no number as 0). A number the field takes is shown in the field's own format as soon as the
// keyboard leaves the field, whether or not its window holds the desktop's keyboard.
class wxSpinCtrlDouble;

// What becomes of a text that is not one number within the field's range.
enum class RefusedTypedText {
    // Stays as typed and the value stays as it was, so that the dialog's check on OK finds the
    // text and names the field (a dialog's fields).
    kept,
    // The value stays as it was and the field shows it again; a number beyond the range is
    // brought into it (the style bar's fields, which change the document at once).
    replaced,
};

void readTypedNumbers(wxSpinCtrlDouble* field, RefusedTypedText refused);

// Has the field read its typed text now, as it does when the keyboard leaves it: the value it
// takes is set (with the toolkit's change event when it differs from the one it held) and
// shown in the field's own format; a text refused in the replaced way gives way to the value.
void readTypedNumberNow(wxSpinCtrlDouble* field);
