#pragma once
// Painting the selected elements with a gradient: the style bar's fill or stroke set to the
// current gradient. The elements' "fill" (or "stroke") becomes "url(#id)" for a definition in
// the root's first defs element: an equal definition the document already holds is reused
// (GradientChoice.h), otherwise a new one is added. Definitions that no element uses any more
// leave the document. `g` elements in the list are never painted.
//
// The document's definitions are saved on the first run; the choice is made from them once, so
// redo makes exactly the choices of the first run. The definitions are rearranged by moving
// their nodes (DefinitionMoves.h): undo puts exactly those definitions back, the same nodes,
// together with each element's old paint text. Element and snapshot lists of different
// lengths make execute and undo do nothing.
#include "CommandsStyle.h"
#include "DefinitionMoves.h"
#include "ElementAttributes.h"
#include "GradientChoice.h"
#include "GradientData.h"

#include "document.h"

#include <wx/string.h>

#include <string>
#include <vector>

// The refresh is the style commands' one (StyleCommand::updateUI).
class GradientPaintCommand : public StyleCommand {
public:
    Result<Effect> execute() override;
    void undo() override;

    // The gradient as last written, with the id the command chose.
    const GradientData& gradient() const { return m_gradient; }

protected:
    GradientPaintCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements,
                         std::vector<ElementAttributes> snapshots, const GradientData& gradient, const char* attribute,
                         std::string ElementAttributes::*snapshotText);

private:
    wxlunasvg::Document& m_document;     // not owned
    DefinitionsBefore m_savedGradients;  // the definitions before the first run
    DefinitionMoves m_moves;
    GradientChoice m_choice;  // made on the first run
    bool m_saved = false;
    GradientData m_gradient;
    const char* m_attribute;
    std::string ElementAttributes::*m_snapshotText;
};

class SetFillGradientCommand : public GradientPaintCommand {
public:
    SetFillGradientCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements,
                           std::vector<ElementAttributes> snapshots, const GradientData& gradient);
};

class SetStrokeGradientCommand : public GradientPaintCommand {
public:
    SetStrokeGradientCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements,
                             std::vector<ElementAttributes> snapshots, const GradientData& gradient);
};
