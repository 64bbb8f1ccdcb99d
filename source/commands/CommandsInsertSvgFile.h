#pragma once
// File > Place Files, Icon > Place a Badge Overlay, and files dropped on the canvas: the
// content of an SVG file (already through the import sanitiser) arrives as one g element named
// after the file, appended to the root, with its gradients merged (CommandsGradientMerge.h).
// Content larger than the icon less a one-unit margin is scaled down with its stroke widths.
// A badge is always scaled, up or down, into the lower right quarter (the whole icon when its
// name holds "overlay" in any case), with its stroke widths kept.
#include "Command.h"
#include "CommandsIncomingElements.h"
#include "SvgSanitizerDoor.h"

#include "document.h"

#include <wx/string.h>

#include <cstdint>
#include <vector>

class InsertSvgFileCommand : public Command {
public:
    // Copies the text (only what passed the import door) and the name; changes nothing.
    InsertSvgFileCommand(wxlunasvg::Document& document, const SanitizedSvg& svg, const wxString& groupName,
                         bool asBadge);
    ~InsertSvgFileCommand() override;

    // Does nothing without a root, for text without both svg tags, text the object
    // model rejects, and a file without elements (empty groups and definitions do not count). The group's id is exactly the name, whatever characters it
    // holds. The first run parses, merges and fits; redo puts the same group back.
    Result<Effect> execute() override;
    // Takes the group out and gives the document its own gradient definitions back.
    void undo() override;
    // Selects the group and everything inside it; after undo nothing.
    void updateUI() override;

private:
    wxlunasvg::Document& m_document;  // not owned
    wxString m_groupName;
    SanitizedSvg m_svg;
    bool m_asBadge;
    IncomingElements m_incoming;
    std::vector<uint32_t> m_ordinalsToSelect;
};
