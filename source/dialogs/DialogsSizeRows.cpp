/*
 * Builds a row for a whole number of pixels: sizeFieldFor supplies the range and the start value
 * for the proposed size, while the step, digits, unit and widths are fixed here.
 */
#include "DialogsSizeRows.h"

#include "DialogsRemembered.h"

NumberRow sizeRow(const wxString& caption, int captionWidth, int leadingSpace, int size, int borderSides)
{
    const SizeField field = sizeFieldFor(size);
    NumberRow row;
    row.caption = caption;
    row.captionWidth = captionWidth;
    row.min = field.min;
    row.max = field.max;
    row.initial = field.initial;
    row.increment = 1.0;
    row.digits = 0;
    row.fieldWidth = 70;
    row.unit = "px";
    row.unitWidth = 40;
    row.leadingSpace = leadingSpace;
    row.borderSides = borderSides;
    return row;
}
