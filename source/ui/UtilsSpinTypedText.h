#pragma once
// Keeps what the user typed into a GTK spin field when the field cannot take it. Left alone,
// the field reads its text whenever it loses the keyboard (or Enter is pressed, or its value
// is asked for) and rewrites it: 9 in 0..5 becomes 5, an emptied field its old value or its
// lower bound, with no word to the user. With this, a text that is not one number within the
// field's range stays as typed and the value stays as it was, so the dialog's check on OK
// finds the text and names the field. A number the field takes is read as the program reads
// numbers (the locale's decimal separator or a point) and shown in the field's own format as
// soon as the keyboard leaves the field, whether or not its window holds the desktop's
// keyboard.
class wxSpinCtrlDouble;

void keepTypedTextOnLeave(wxSpinCtrlDouble* field);
