#pragma once
// Which gradient definition a command paints with: an equal one the document already defines,
// or a new one under an id nothing in the document carries yet. The commands that paint with
// a gradient, add shapes with one, or bring gradients in by paste or insert share this choice.
#include "GradientData.h"

#include <wx/string.h>

#include <vector>

namespace wxlunasvg {
class Document;
}

struct GradientChoice {
    wxString id;          // the id to reference with "url(#id)"
    bool reused = false;  // true: a saved definition with this id paints the same
};

// `savedTexts` are the document's gradient definitions as the command saved them before its
// change. Reuses the id of the first saved definition that the gradient model reads, that
// carries an id, and that paints the same as `gradient` as its own text reads back
// (GradientData::isSameAs, stop opacities included). Otherwise a new id, freeGradientId.
GradientChoice chooseGradient(wxlunasvg::Document& document, const std::vector<wxString>& savedTexts,
                              const GradientData& gradient);

// "SVGID_n_" with the smallest n from 1 on that is neither the id of a saved text (read from its
// first tag, so also of a text the gradient model cannot read) nor the id of any element of the
// document. There is always one: the counting does not stop at some limit.
wxString freeGradientId(wxlunasvg::Document& document, const std::vector<wxString>& savedTexts);
