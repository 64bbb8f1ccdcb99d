#pragma once
// The SVG text that Cut, Copy and Copy Minified put on the clipboard for some elements of the
// open document: the writer's text of those elements, cut down to the gradients they use when
// gradients come along, then indented for reading or squeezed onto one line.
#include "Result.h"

#include <wx/string.h>

#include <vector>

class qbSvgDocument;

struct ClipboardTextForm {
    // One line, numbers shortened (Copy Minified); otherwise the readable form.
    bool minified = false;
    // Whether the readable form is re-indented, with this many spaces per level; otherwise
    // the writer's layout stays.
    bool indent = false;
    int indentSpaces = 2;

    // The form the options ask for (indentation on or off, its width).
    static ClipboardTextForm fromOptions(bool minified);
};

// The text of the listed elements (ordinals, in selection order). Without gradients the
// readable form starts with the XML declaration and the creator comment. With a linear or
// radial gradient in the text, it is read back into a scratch document, every gradient that
// none of its elements uses is dropped, and the scratch document is written again with 2
// decimals (no declaration, no comment). The minified form then loses every line break and
// every ".00" that ends a number ("2.00" becomes "2"; "1.005" stays).
// Fails when there is no document or the text does not read back as SVG.
Result<wxString> clipboardSvgText(const qbSvgDocument& document, const std::vector<unsigned int>& ordinals,
                                  ClipboardTextForm form);

// SVG text read into a scratch document, every gradient none of its elements uses dropped,
// written again with 2 decimals (no declaration, no comment). Fails when it does not read
// as SVG.
Result<wxString> svgTextWithUsedGradientsOnly(const wxString& text);

// Every ".00" directly followed by something that is not a digit, or by the end, removed.
wxString removeWholeFractions(const wxString& text);
