#pragma once
// Rearranging a document's gradient definitions as moves of their nodes, which a command takes
// back on undo and makes again on redo. The nodes that come back are the very ones that left,
// so whatever an earlier step of the history holds of them (a recoloured stop, a place next to
// them, an id) is still reached by that step's undo.
//
// After an arrangement the definitions that stay are the children of the root's first defs
// element (made first in the root when there is none): after whatever else it holds, in
// document order, followed by the new ones. A dropped definition, a new one while it is
// taken back and a defs element while it is out of the tree are held here, and freed with
// the holder.
#include <wx/string.h>

#include <memory>
#include <vector>

namespace wxlunasvg {
class Document;
class SVGElement;
class SVGNode;
}

// A document's outermost gradient definitions as they stood before a change, in document
// order: the nodes (read by the first arrangement only) and their texts.
struct DefinitionsBefore {
    std::vector<wxlunasvg::SVGElement*> nodes;
    std::vector<wxString> texts;
};

DefinitionsBefore definitionsNow(wxlunasvg::Document& document);

class DefinitionMoves {
public:
    enum class Keep {
        all,         // every definition stays
        referenced,  // only those an element uses, directly or through the href of one it uses
    };

    DefinitionMoves() = default;
    DefinitionMoves(const DefinitionMoves&) = delete;
    DefinitionMoves& operator=(const DefinitionMoves&) = delete;
    ~DefinitionMoves();

    // The first call arranges and records the moves: `before` as definitionsNow gave it before
    // the command changed anything (a node may since have left the tree inside an element the
    // command took out: it is moved out of that element), `added` the texts of the new
    // definitions, kept as `keep` says like the old ones. Nothing moves when there is neither
    // an old nor a new definition. A later call after takeBack makes the same moves again with
    // the same nodes, whatever it is given; a call while the arrangement stands does nothing.
    void arrange(wxlunasvg::Document& document, const DefinitionsBefore& before, const std::vector<wxString>& added,
                 Keep keep);
    // Undoes the moves, the last first, on the document as the arrangement left it.
    void takeBack(wxlunasvg::Document& document);

private:
    struct Move {
        wxlunasvg::SVGNode* node = nullptr;
        wxlunasvg::SVGElement* fromParent = nullptr;  // null: it was held
        wxlunasvg::SVGNode* fromNext = nullptr;       // the node that followed it there; null: none
        wxlunasvg::SVGElement* toParent = nullptr;    // null: it is held
        wxlunasvg::SVGNode* toNext = nullptr;
        std::unique_ptr<wxlunasvg::SVGNode> held;  // the node while it is out of any parent
    };

    // Records and makes one move; the node, when held, comes in `held`.
    void move(wxlunasvg::SVGNode* node, wxlunasvg::SVGElement* toParent, wxlunasvg::SVGNode* toNext,
              std::unique_ptr<wxlunasvg::SVGNode> held = nullptr);
    void record(wxlunasvg::Document& document, const DefinitionsBefore& before, const std::vector<wxString>& added,
                Keep keep);
    // Every id carried in the moved nodes names what carries it in the tree now.
    void updateIds(wxlunasvg::Document& document);

    std::vector<Move> m_moves;
    bool m_recorded = false;
    bool m_standing = false;
};
