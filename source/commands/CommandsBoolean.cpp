/*
 * Reads the "d" of each operand into a Livarot path, fills it as a shape, folds the shapes one by
 * one into the base's shape and turns the final outline back into path data. execute saves the
 * base's data and writes the new one, combine does the geometry, and failureFor words the outcomes
 * that give no path. combine already detaches operands while it runs, so execute has to put them
 * back on every outcome but Combined. undo works from the saved data and the detached elements of
 * the last execute.
 */
#include "CommandsBoolean.h"

#include "Selection.h"
#include "SvgDocument.h"
#include "VectorHelpersLivarot.h"

#include "Path.h"
#include "Shape.h"
#include "svgelement.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;

namespace {

bool isPathElement(const wxlunasvg::Element& element)
{
    return element.element() != nullptr && element.element()->id() == ElementID::Path;
}

}  // namespace

// Marked for the catalogue but returned untranslated, so failureFor passes it through
// wxGetTranslation. A code that is none of the three named cases reads as union.
const char* pathBooleanCaption(int operation)
{
    // The menu items' verbs, so that a refusal and a result of one command read as one name.
    switch (operation) {
    case BooleanIntersection: return wxTRANSLATE("Intersect Paths");
    case BooleanDifference: return wxTRANSLATE("Substract Paths");
    case BooleanExclusion: return wxTRANSLATE("Exclude Paths");
    default: return wxTRANSLATE("Union Paths");
    }
}

PathBooleanCommand::PathBooleanCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements,
                                       int operation)
    : TreeCommand(document, std::move(elements)), m_operation(operation)
{}

std::size_t PathBooleanCommand::baseIndex() const
{
    // An empty list would wrap the subtraction around, so execute and undo check the size before
    // they ask for the index.
    return m_operation == BooleanDifference ? m_elements.size() - 1 : 0;
}

PathBooleanCommand::Outcome PathBooleanCommand::combine(std::string& result)
{
    // The operands in the order they combine: the base first, an element listed twice once.
    const std::size_t base = baseIndex();
    // For a difference of A, B, C the base index is 2 and the order becomes 2, 0, 1: C minus A,
    // then minus B.
    std::vector<std::size_t> order{base};
    // The base starts out as seen, so the loop neither adds it a second time nor, later, detaches
    // it as an operand of itself.
    std::set<const SVGElement*> seen{m_elements[base].element()};
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        if (isPathElement(m_elements[i]) && seen.insert(m_elements[i].element()).second)
            order.push_back(i);

    // Every operand's path stays beside its shape, so that the result is written with the
    // operands' own lines and curves; they are flattened as finely as their size asks.
    std::vector<std::unique_ptr<Path>> paths;
    for (std::size_t i : order) {
        paths.push_back(newPathFromSvgPath_Livarot(wxString::FromUTF8(m_elements[i].getAttribute("d"))));
        if (paths.back()->commands.empty())
            return Outcome::Unreadable;
    }
    // Borrowed pointers, valid as long as paths lives. One tolerance comes from all operands
    // together, so every shape is flattened equally finely.
    std::vector<const Path*> measured;
    for (const auto& path : paths)
        measured.push_back(path.get());
    const double tolerance = flatteningToleranceFor_Livarot(measured);
    auto filledShape = [&](std::size_t k) {
        // k is the position in order, paths and sources alike, and tags the shape's edges with the
        // path they came from. The list index is order[k], which is why the fill rule is read
        // through it.
        return newFilledShapeKeepingCurves_Livarot(paths[k].get(), static_cast<int>(k), tolerance,
                                                   wxString::FromUTF8(m_elements[order[k]].getAttribute("fill-rule")));
    };

    std::unique_ptr<Shape> accumulated = filledShape(0);
    if (!accumulated)
        return Outcome::Unreadable;
    for (std::size_t k = 1; k < order.size(); ++k) {
        const std::unique_ptr<Shape> other = filledShape(k);
        if (!other)
            return Outcome::Unreadable;
        // The accumulated shape stays the first operand: swapping the two would reverse a
        // difference.
        Result<std::unique_ptr<Shape>> step = binaryOperationShape_Livarot(accumulated.get(), other.get(), m_operation);
        if (!step)
            return Outcome::Refused;
        // An empty step is an empty area: what follows combines with nothing, so that
        // disjoint A and B intersected with C stay empty rather than giving A with C.
        accumulated = std::move(step).value();
        // Detached only once its step has succeeded. A later step may still fail, so an early
        // return can leave some operands out of the tree.
        m_detached.detach(m_elements[order[k]].element());
    }
    if (!accumulated->hasEdges())
        return Outcome::Empty;
    // Same order as the numbers given to filledShape, otherwise curves would be taken from the
    // wrong path.
    std::vector<Path*> sources;
    for (const auto& path : paths)
        sources.push_back(path.get());
    result = pathDataWithSourceCurves_Livarot(accumulated.get(), sources);
    // Empty text counts as an empty result too, so the base's outline is never overwritten with
    // nothing.
    return result.empty() ? Outcome::Empty : Outcome::Combined;
}

Failure PathBooleanCommand::failureFor(Outcome outcome) const
{
    wxString message;
    Severity severity = Severity::error;
    switch (outcome) {
    case Outcome::Combined: break;
    case Outcome::Unreadable:
        message = _("The data of a path cannot be read as a filled shape.\nThe paths are left unchanged.");
        break;
    case Outcome::Refused: message = _("The paths could not be combined.\nThe paths are left unchanged."); break;
    case Outcome::Empty:
        message = _("The result is empty.\nThe paths are left unchanged.");
        severity = Severity::warning;
        break;
    }
    return fail(message, wxGetTranslation(pathBooleanCaption(m_operation)), severity);
}

Result<Effect> PathBooleanCommand::execute()
{
    if (m_elements.size() < 2)
        return Effect::unchanged;
    m_detached.clear();
    m_ordinalsToSelect.clear();
    m_wroteBase = false;
    wxlunasvg::Element base = m_elements[baseIndex()];
    if (base.isNull())
        return Effect::unchanged;
    m_ordinalsToSelect.push_back(base.getOrdinal());
    // Read before combine, and needed by undo once the base's "d" has been replaced.
    m_savedPathData = base.getAttribute("d");

    std::string combined;
    const Outcome outcome = combine(combined);
    if (outcome != Outcome::Combined) {
        // Nothing may be lost half-way: the elements already taken out go back, the base
        // keeps its data, and the selection stays on every element of the list.
        m_detached.putBackAll();
        m_ordinalsToSelect.clear();
        for (const wxlunasvg::Element& element : m_elements)
            if (!element.isNull())
                m_ordinalsToSelect.push_back(element.getOrdinal());
        return failureFor(outcome);
    }
    base.setAttribute("d", combined);
    m_wroteBase = true;
    return Effect::changed;
}

void PathBooleanCommand::undo()
{
    // After an execute that failed, nothing was written and the operands are back, so there is
    // nothing to undo and the selection is left alone.
    if (m_elements.empty() || (!m_wroteBase && m_detached.empty()))
        return;
    m_ordinalsToSelect.clear();
    wxlunasvg::Element base = m_elements[baseIndex()];
    if (!base.isNull()) {
        if (m_wroteBase)
            base.setAttribute("d", m_savedPathData);
        m_ordinalsToSelect.push_back(base.getOrdinal());
    }
    // Together with the emptied list of detached elements this makes a second undo in a row do
    // nothing.
    m_wroteBase = false;
    m_detached.putBackAll(&m_ordinalsToSelect);
    clearSelectedElements();
}

// The four subclasses differ only in the code they pass, which decides the base, the geometry step
// and the caption.
PathUnionCommand::PathUnionCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements)
    : PathBooleanCommand(document, std::move(elements), BooleanUnion)
{}

PathIntersectionCommand::PathIntersectionCommand(wxlunasvg::Document& document,
                                                 std::vector<wxlunasvg::Element> elements)
    : PathBooleanCommand(document, std::move(elements), BooleanIntersection)
{}

PathDifferenceCommand::PathDifferenceCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements)
    : PathBooleanCommand(document, std::move(elements), BooleanDifference)
{}

PathExclusionCommand::PathExclusionCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements)
    : PathBooleanCommand(document, std::move(elements), BooleanExclusion)
{}
