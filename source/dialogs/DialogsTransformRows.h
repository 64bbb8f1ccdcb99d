#pragma once
// The number rows of the Move, Scale, Rotate, Simplify Path and Offset Path dialogs: a leading
// space of 10 and the border on the right, top and bottom.
#include "Dialogs.h"

NumberRow transformRow(const wxString& caption, int captionWidth, const wxString& unit, int unitWidth, double min,
                       double max, double increment, unsigned digits, int fieldWidth);
