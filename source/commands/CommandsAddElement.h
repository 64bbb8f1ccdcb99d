#pragma once
// A drawn shape entering the document: the rectangle, ellipse and line tools hand one over
// when a drag ends, the pen tool on the first click of a new path. The shape gets the
// snapshot's geometry and style (the defaults for new shapes), becomes a path when
// gNewDrawingAsPath is on, paints with a gradient definition where the default fill or
// stroke is the gradient marker (an equal definition already in the document is reused), and
// goes in as the last child of the target when that is the root or a group, right after the
// target otherwise, and last in the root without a target.
//
// Everything is decided on the first run: the element, its paint texts, the gradient ids and
// definitions. Redo puts the very same node back with the same definitions, whatever the
// defaults for new shapes became in between; undo takes it out and gives back exactly the
// definitions the document held before.
#include "Command.h"
#include "DefinitionMoves.h"
#include "ElementAttributes.h"

#include "document.h"
#include "svgelement.h"

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <vector>

class AddElementCommand : public Command {
public:
    // Copies the snapshot; changes nothing. `kind` is rect, ellipse, line or path; `target`
    // may be null.
    AddElementCommand(wxlunasvg::Document& document, wxlunasvg::ElementID kind, const ElementAttributes& snapshot,
                      wxlunasvg::Element target);
    ~AddElementCommand() override;

    // Nothing happens without a document root, with a target no longer in the tree, or when
    // the element cannot be made; a run while the element is already in the tree changes
    // nothing either.
    Result<Effect> execute() override;
    // Takes the element out (the command keeps it for redo), puts the definitions back as
    // they were, selects the target, and tells the pen tool to stop drawing.
    void undo() override;
    // Rebuilds the lists and rows and selects the new element after execute, the target (or
    // nothing) after undo.
    void updateUI() override;

private:
    bool makeElement();
    void choosePaint();
    bool insert();

    wxlunasvg::Document& m_document;  // not owned
    wxlunasvg::ElementID m_kind;
    ElementAttributes m_snapshot;
    wxlunasvg::Element m_target;
    bool m_made = false;
    DefinitionsBefore m_savedGradients;      // the definitions before the first run
    std::vector<wxString> m_addedGradients;  // the definitions the first run added, in order
    bool m_paintsWithGradient = false;       // the definitions are purged and restored
    DefinitionMoves m_moves;
    std::unique_ptr<wxlunasvg::SVGNode> m_held;  // the element while it is out of the tree
    wxlunasvg::SVGElement* m_node = nullptr;     // the element; not owned while in the tree
    uint32_t m_ordinalToSelect = 0;
};
