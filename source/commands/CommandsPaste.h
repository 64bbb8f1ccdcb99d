#pragma once
// Edit > Paste: the elements of SVG text (already through the import sanitiser) go next to or
// into the target, the first selected element: into it as its last children when it is a
// group or the root, right after it in its parent otherwise, and at the end of the root when
// there is no target. Gradients are merged (CommandsGradientMerge.h); content larger than the
// icon less a one-unit margin is scaled down with its stroke widths (CommandsFitting.h).
#include "Command.h"
#include "CommandsIncomingElements.h"
#include "SvgSanitizerDoor.h"

#include "document.h"

#include <wx/string.h>

#include <cstdint>
#include <vector>

class PasteCommand : public Command {
public:
    // Copies the text (only what passed the import door) and the target (null for none);
    // changes nothing.
    PasteCommand(wxlunasvg::Document& document, const SanitizedSvg& svg, wxlunasvg::Element target);
    ~PasteCommand() override;

    // Does nothing without a root, for text without both svg tags, text the object
    // model rejects, text without elements (empty groups and definitions do not count), and a
    // target no longer in the tree. The first run parses, merges and
    // fits; redo puts the same copies (same ordinals, fitted) back.
    Result<Effect> execute() override;
    // Takes the copies out and gives the document its own gradient definitions back.
    void undo() override;
    // Selects the first pasted element; after undo the target, or nothing.
    void updateUI() override;

private:
    bool targetFits() const;

    wxlunasvg::Document& m_document;  // not owned
    wxlunasvg::Element m_target;
    SanitizedSvg m_svg;
    IncomingElements m_incoming;
    std::vector<uint32_t> m_ordinalsToSelect;
};
