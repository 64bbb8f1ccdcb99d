/*
 * Points the fill or stroke of the listed elements at one gradient definition and rearranges the
 * document's definitions to suit. The first run saves the definitions and settles on an id; each
 * run then paints, adds the definition if it is new, and arranges. Undo takes the rearrangement
 * back and rewrites the old paint texts from the snapshots.
 */
#include "CommandsGradientPaint.h"

#include "GradientChoice.h"

#include "svgelement.h"

#include <utility>

using wxlunasvg::ElementID;

namespace {

// Used by execute and undo alike, so undo writes to the same elements that were painted.
bool isPaintable(const wxlunasvg::Element& element)
{
    return element.element() && element.element()->id() != ElementID::G;
}

}  // namespace

// `attribute` and `snapshotText` must stand for the same paint: execute writes the attribute, and
// undo refills it from that field of each snapshot. The document is held by reference and must
// outlive the command.
GradientPaintCommand::GradientPaintCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements,
                                           std::vector<ElementAttributes> snapshots, const GradientData& gradient,
                                           const char* attribute, std::string ElementAttributes::*snapshotText)
    : StyleCommand(std::move(elements), std::move(snapshots)), m_document(document), m_gradient(gradient),
      m_attribute(attribute), m_snapshotText(snapshotText)
{}

Result<Effect> GradientPaintCommand::execute()
{
    if (m_elements.size() != m_snapshots.size())
        return effect();
    wxlunasvg::Document& document = m_document;
    if (!m_saved) {
        // Chosen once: a later run (redo, or a repeated run) finds the document holding the
        // definition the first run added, whose id is then taken.
        m_savedGradients = definitionsNow(document);
        m_choice = chooseGradient(document, m_savedGradients.texts, m_gradient);
        m_saved = true;
    }
    const GradientChoice& choice = m_choice;

    const std::string reference = "url(#" + std::string(choice.id.utf8_str()) + ")";
    // Stays false when the list is empty or holds nothing but groups.
    bool painted = false;
    for (wxlunasvg::Element& element : m_elements)
        if (isPaintable(element)) {
            element.setAttribute(m_attribute, reference);
            painted = true;
        }

    std::vector<wxString> added;
    // A definition that nothing would reference is not added.
    if (!choice.reused && painted) {
        // The id goes in before ToSvg, so the definition's text carries the id the elements now
        // refer to.
        m_gradient.id = choice.id;
        added.push_back(m_gradient.ToSvg());
    }
    // Follows the painting because definitions are kept by reference: a reused one may have had no
    // user until now.
    m_moves.arrange(document, m_savedGradients, added, DefinitionMoves::Keep::referenced);
    return effect();
}

void GradientPaintCommand::undo()
{
    if (m_elements.size() != m_snapshots.size())
        return;
    m_moves.takeBack(m_document);
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        if (isPaintable(m_elements[i]))
            m_elements[i].setAttribute(m_attribute, m_snapshots[i].*m_snapshotText);
}

SetFillGradientCommand::SetFillGradientCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements,
                                               std::vector<ElementAttributes> snapshots, const GradientData& gradient)
    : GradientPaintCommand(document, std::move(elements), std::move(snapshots), gradient, "fill",
                           &ElementAttributes::fill)
{}

SetStrokeGradientCommand::SetStrokeGradientCommand(wxlunasvg::Document& document,
                                                   std::vector<wxlunasvg::Element> elements,
                                                   std::vector<ElementAttributes> snapshots,
                                                   const GradientData& gradient)
    : GradientPaintCommand(document, std::move(elements), std::move(snapshots), gradient, "stroke",
                           &ElementAttributes::stroke)
{}
