/*
 * Copies its arguments into a NumberRow and fixes the start value, leading space and borders; a
 * caller whose range leaves out 0 must set its own start value afterwards.
 */
#include "DialogsTransformRows.h"

NumberRow transformRow(const wxString& caption, int captionWidth, const wxString& unit, int unitWidth, double min,
                       double max, double increment, unsigned digits, int fieldWidth)
{
    NumberRow row;
    row.caption = caption;
    row.captionWidth = captionWidth;
    row.min = min;
    row.max = max;
    row.initial = 0.0;
    row.increment = increment;
    row.digits = digits;
    row.fieldWidth = fieldWidth;
    row.unit = unit;
    row.unitWidth = unitWidth;
    row.leadingSpace = 10;
    row.borderSides = wxRIGHT | wxTOP | wxBOTTOM;
    return row;
}
