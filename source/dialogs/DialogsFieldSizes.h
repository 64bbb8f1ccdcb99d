#pragma once
// Sizes of labels and fields in the dialogs. GTK's fonts and entries are larger than the sizes
// the dialogs were laid out for, and a label narrower than its text wraps it out of sight,
// while an entry or spin button below its natural size cuts off its buttons: the given sizes
// are floors, the control's own size wins.
class wxStaticText;
class wxWindow;

// Makes the label at least as large as its text (its present size is a floor).
void keepWholeLabelText(wxStaticText* label);
// Gives a field created with the default size `width` logical pixels and the dialogs' field
// height (both scaled), or the field's native size where the platform needs more.
void sizeDialogField(wxWindow* field, int width);
