#pragma once
// Gradient definitions of a document handled as text: each linearGradient or radialGradient
// element (with its stops) is the SVG writer's text for it. Commands save these texts before
// a change, put them back on undo, keep only the referenced ones afterwards, and paste and
// insert rename and move them between documents.
//
// A reference to gradient id is "url(#id)", url("#id") or url('#id') anywhere inside the
// fill, stroke or style attribute of an element.
#include <wx/string.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace wxlunasvg {
class Document;
class Element;
class SVGElement;
class SVGNode;
}

// The text of every gradient definition, in document order.
std::vector<wxString> extractGradientStrings(wxlunasvg::Document& document);

// The text of the definition with this id (the last one in document order when several share
// it); empty when there is none.
wxString getGradientString(wxlunasvg::Document& document, const wxString& id);

// Makes the given texts the document's only gradient definitions, in this order, as the
// children of the root's first defs element (created first in the root when missing). An
// empty list removes every definition, and that defs element too when nothing else is left
// in it; whatever else a defs element holds (paths, styles) stays. A text that does not parse
// installs nothing; when a definition with the same id was in the document, that one is
// kept in its place. False when a text did not parse or no defs element could be made.
bool replaceGradientStrings(wxlunasvg::Document& document, const std::vector<wxString>& texts);

// The outermost gradient definitions of the document (a gradient inside another goes with
// it), in document order.
std::vector<wxlunasvg::SVGElement*> gradientDefinitions(wxlunasvg::Document& document);

// The definition that one gradient text holds, bound to `document` but in no tree; null when
// the text holds no gradient.
std::unique_ptr<wxlunasvg::SVGNode> gradientFromText(wxlunasvg::Document& document, const wxString& text);

// For each text, whether its gradient is referenced by some element, or by the href of a
// gradient that is.
std::vector<bool> referencedGradients(wxlunasvg::Document& document, const std::vector<wxString>& texts);

// Keeps the texts whose gradient is referenced (referencedGradients), appends `extra` when it
// is not empty, installs the result with replaceGradientStrings and returns it. The installed
// definitions are new nodes: for a document with a history, DefinitionMoves.h rearranges the
// very nodes instead.
std::vector<wxString> purgeUnreferencedGradients(wxlunasvg::Document& document, const std::vector<wxString>& texts,
                                                 const wxString& extra);

// Whether some element's fill, stroke or style refers to the id.
bool isGradientReferenced(wxlunasvg::Document& document, const wxString& id);

// Rewrites every reference to `oldId` into the same form of reference to `newId`, in the fill,
// stroke and style attributes of every element and the href of gradients (renameGradientReferences
// with one entry). The gradient's own id is left to the caller.
void replaceGradientIds(wxlunasvg::Document& document, const wxString& oldId, const wxString& newId);

// Removes every defs element and every gradient definition from the tree.
void removeAllGradients(wxlunasvg::Document& document);

// The SVG writer's plain text of one element and its subtree.
std::string elementToString(wxlunasvg::Document& document, const wxlunasvg::Element& element);

// The id attribute of the first tag of a gradient text, read without parsing the rest, so
// that gradients the gradient model cannot read still have their id. Empty when none.
wxString gradientIdFromText(const wxString& text);
