#pragma once
// The system clipboard as text. Each call opens and closes the clipboard itself; a clipboard
// that cannot be opened gives no text and takes none, without a message.
#include <wx/string.h>

// Puts the text on the clipboard as text (not flushed, so it lasts while the program runs);
// false when the clipboard could not be opened or took no data.
bool copyToClipboard(const wxString& text);

// The clipboard's text (Unicode text when offered, else plain text); empty when it offers no
// text, cannot be opened, or reading fails.
wxString getClipboardText();

// Whether the clipboard offers plain or Unicode text; asked without opening it.
bool hasClipboardText();
