#pragma once
// What paste and insert-file bring into the open document: copies of the top-level elements of
// SVG text, made once on the first run, with the text's gradient definitions merged into the
// document's (CommandsGradientMerge.h). A copy whose id the document already has gets a free
// one, so that no id names two elements; in the tree, the copies are found by their ids. The
// copies then move between the tree and this holder and keep their ordinals; inserting puts
// the merged definitions in, taking back gives the document its own again, the same nodes.
#include "CommandsGradientMerge.h"

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace wxlunasvg {
class Document;
class SVGElement;
class SVGNode;
}

class IncomingElements {
public:
    IncomingElements() = default;
    IncomingElements(const IncomingElements&) = delete;
    IncomingElements& operator=(const IncomingElements&) = delete;
    ~IncomingElements();

    // First run: parses the text into a temporary document, merges its gradients, and copies
    // every element child of its root but defs into `document`. False, with nothing made, when
    // the text is not SVG or has no root; true with no copies for a root without elements.
    bool make(wxlunasvg::Document& document, const wxString& text);
    // Whether copies exist, in the tree or held.
    bool hasCopies() const { return !m_copies.empty(); }
    // Whether the copies hold anything besides groups (a placed file arrives wrapped in one
    // group, which alone is no content).
    bool hasContent() const { return m_hasContent; }
    bool inTree() const { return !m_inserted.empty(); }

    // Hands each held copy, in order, to `insert`, which puts it into the tree; then the
    // document's definitions become the merged ones when the text brought gradients. Returns
    // the copies as inserted. Nothing when they are in the tree already.
    const std::vector<wxlunasvg::SVGElement*>&
    insert(wxlunasvg::Document& document, const std::function<void(std::unique_ptr<wxlunasvg::SVGNode>)>& insert);
    // Takes the inserted copies out again (kept for redo) and gives the document its own
    // definitions back when the text brought gradients.
    void takeBack(wxlunasvg::Document& document);

private:
    // Gives each copy whose id an element of the document (or a merged gradient, or an earlier
    // copy) carries the first free id-2, id-3, ...
    void giveFreshIds(wxlunasvg::Document& document);

    GradientMerge m_merge;
    DefinitionMoves m_moves;                                    // the merged definitions in and out
    std::vector<std::unique_ptr<wxlunasvg::SVGNode>> m_copies;  // null entries while in the tree
    std::vector<wxlunasvg::SVGElement*> m_inserted;
    bool m_hasContent = false;
};
