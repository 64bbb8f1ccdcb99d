#pragma once
// The width and height rows that New Icon, Resize Canvas and Resize Icon share: a whole number
// of pixels, 8 to 512 or wider where the size proposed lies outside (see sizeFieldFor).
#include "Dialogs.h"

NumberRow sizeRow(const wxString& caption, int captionWidth, int leadingSpace, int size, int borderSides);
