#pragma once
// Bringing the gradient definitions of incoming SVG (pasted text, a placed file) into the open
// document. An incoming gradient that paints exactly like one the document has is dropped and
// its users take the document's; every other one is added as its own text, under a new
// "SVGID_n_" id when its id is taken in the document. All ids are chosen first and the
// references rewritten afterwards in one pass, so renames never chain.
#include "DefinitionMoves.h"

#include <wx/string.h>

#include <vector>

namespace wxlunasvg {
class Document;
}

struct GradientMerge {
    DefinitionsBefore documentDefinitions;  // the document's definitions before the merge
    std::vector<wxString> addedTexts;       // the incoming ones the document gains, in order
    bool incomingHasGradients = false;      // without, the document's definitions stay as they are
};

// Renames the references (and the renamed gradients' ids) inside `incoming` and gives the
// definitions the document should gain. Neither document's definitions are moved; the caller
// adds addedTexts after the document's own (DefinitionMoves, keeping all) when it inserts the
// elements.
//
// Ids taken: every id of an element of either document. A gradient is reused only when both
// texts are read by the gradient model, paint the same (GradientData::isSameAs, the end points
// of linear gradients too), and agree in what the model does not read (units, spread method,
// transform, focus, href); a text the model cannot read is never reused and is kept as it is.
GradientMerge mergeIncomingGradients(wxlunasvg::Document& document, wxlunasvg::Document& incoming);
