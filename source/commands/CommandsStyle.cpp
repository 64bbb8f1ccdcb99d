/*
 * Changes paint and stroke attributes on a list of elements and takes the change back from the
 * snapshots. An execute checks the lists with fits and writes through writeAll or a loop of its
 * own; undo makes the same check and hands restoreAll the attributes that its execute may have
 * touched. Nothing is read back from the elements, so execute can run again with the same result.
 * The fill command also moves gradient definitions, which ties its steps to a fixed order.
 */
#include "CommandsStyle.h"

#include "Globals.h"
#include "Utils.h"
#include "ViewRefresh.h"

#include "svgelement.h"

#include <cmath>
#include <utility>

using wxlunasvg::ElementID;

namespace {

bool isGroup(const wxlunasvg::Element& element)
{
    // False also for an element without a node, so the callers test element() as well.
    return element.element() && element.element()->id() == ElementID::G;
}

}  // namespace

StyleCommand::StyleCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots)
    : m_elements(std::move(elements)), m_snapshots(std::move(snapshots))
{}

bool StyleCommand::fits(bool needsElements) const
{
    // Elements and snapshots are paired by index; with unequal lengths restoreAll could read past
    // the end of the snapshots.
    return m_elements.size() == m_snapshots.size() && !(needsElements && m_elements.empty());
}

void StyleCommand::writeAll(const char* name, const std::string& value)
{
    for (wxlunasvg::Element& element : m_elements)
        if (element.element() && !isGroup(element))
            element.setAttribute(name, value);
}

// Each pair joins an attribute name to the snapshot member with its old text: {"fill",
// &ElementAttributes::fill} writes m_snapshots[i].fill into element i. The caller must have
// checked fits first.
void StyleCommand::restoreAll(
    std::initializer_list<std::pair<const char*, std::string ElementAttributes::*>> attributes)
{
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        if (!m_elements[i].element() || isGroup(m_elements[i]))
            continue;
        for (const auto& [name, member] : attributes)
            m_elements[i].setAttribute(name, m_snapshots[i].*member);
    }
}

void StyleCommand::updateUI()
{
    refreshViews(Change::style | Change::selection);
}

// ---- Fill ----

SetFillColorCommand::SetFillColorCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements,
                                         std::vector<ElementAttributes> snapshots, const wxColour& colour)
    : StyleCommand(std::move(elements), std::move(snapshots)), m_document(document), m_colour(colour)
{}

Result<Effect> SetFillColorCommand::execute()
{
    // Empty lists go on from here, because dropping unused definitions needs no element.
    if (!fits(false))
        return effect();
    // Taken once and before the fill is written: DefinitionMoves reads this record in its first
    // arrange only, and a redo replays the moves made then.
    if (!m_saved) {
        m_savedGradients = definitionsNow(m_document);
        m_saved = true;
    }
    // Has to precede arrange, which looks for the references left in the document. If the only
    // user of gradient g changes from url(#g) to #FF0000, g counts as unused only after this
    // write.
    writeAll("fill", colorToAttributeText(m_colour));
    // Without definitions there is nothing to drop; installing an empty list would take the
    // root's first defs element away with whatever else it holds.
    m_moves.arrange(m_document, m_savedGradients, {}, DefinitionMoves::Keep::referenced);
    return effect();
}

void SetFillColorCommand::undo()
{
    if (!fits(false))
        return;
    // The definitions return before the old fill texts, so a restored url(#g) names a gradient
    // that is in the tree again.
    m_moves.takeBack(m_document);
    restoreAll({{"fill", &ElementAttributes::fill}});
}

// ---- Stroke ----

SetStrokeColorCommand::SetStrokeColorCommand(std::vector<wxlunasvg::Element> elements,
                                             std::vector<ElementAttributes> snapshots, const wxColour& colour)
    : StyleCommand(std::move(elements), std::move(snapshots)), m_colour(colour)
{}

Result<Effect> SetStrokeColorCommand::execute()
{
    if (!fits())
        return effect();
    if (isNoneColorMarker(m_colour)) {
        writeAll("stroke", std::string());
        writeAll("stroke-width", std::string());
        return effect();
    }
    writeAll("stroke", colorToAttributeText(m_colour));
    return effect();
}

void SetStrokeColorCommand::undo()
{
    // The width is restored along with the stroke because the none marker empties both; after any
    // other colour, writing the width back just repeats the snapshot's text.
    if (fits())
        restoreAll({{"stroke", &ElementAttributes::stroke}, {"stroke-width", &ElementAttributes::strokeWidth}});
}

// ---- Stroke width ----

SetStrokeWidthCommand::SetStrokeWidthCommand(std::vector<wxlunasvg::Element> elements,
                                             std::vector<ElementAttributes> snapshots, float width)
    : StyleCommand(std::move(elements), std::move(snapshots)), m_width(width)
{}

Result<Effect> SetStrokeWidthCommand::execute()
{
    // The style bar's field can hand over anything a user types; such a width is no change.
    if (!fits() || !std::isfinite(m_width) || m_width < 0.0f)
        return effect();
    // Negative zero arrives here too, since -0.0f < 0.0f is false.
    if (m_width == 0.0f) {
        writeAll("stroke", std::string());
        writeAll("stroke-width", std::string());
        return effect();
    }
    // Formatted once, outside the loop, so the elements share one text at the current precision.
    const std::string width = floatToStringClean(m_width, gDecimalPrecision);
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        wxlunasvg::Element& element = m_elements[i];
        if (!element.element() || isGroup(element))
            continue;
        // Taken from the snapshot, not the element, so that repeated runs give the same text.
        const std::string& stroke = m_snapshots[i].stroke;
        // With an empty snapshot stroke and width 2 the element gets "#000000" and "2"; a snapshot
        // stroke of "#FF0000" is left as it is and only the width is written.
        if (stroke.empty() || stroke == "none")
            element.setAttribute("stroke", "#000000");
        element.setAttribute("stroke-width", width);
    }
    return effect();
}

void SetStrokeWidthCommand::undo()
{
    // Both attributes go back, because width 0 empties the stroke and any other width may have
    // added a black one.
    if (fits())
        restoreAll({{"stroke", &ElementAttributes::stroke}, {"stroke-width", &ElementAttributes::strokeWidth}});
}

// ---- Line cap and join ----

SetLineCapCommand::SetLineCapCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                                     LineCap cap)
    : StyleCommand(std::move(elements), std::move(snapshots)), m_cap(cap)
{}

// The number is converted before delegating, so execute deals only with enum values: 1 becomes
// round, while 7 falls back to butt.
SetLineCapCommand::SetLineCapCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                                     int cap)
    : SetLineCapCommand(std::move(elements), std::move(snapshots), lineCapFromInt(cap).value_or(LineCap::butt))
{}

Result<Effect> SetLineCapCommand::execute()
{
    if (fits())
        writeAll("stroke-linecap", lineCapAttributeFromType(m_cap).ToStdString());
    return effect();
}

void SetLineCapCommand::undo()
{
    if (fits())
        restoreAll({{"stroke-linecap", &ElementAttributes::strokeLinecap}});
}

SetLineJoinCommand::SetLineJoinCommand(std::vector<wxlunasvg::Element> elements,
                                       std::vector<ElementAttributes> snapshots, LineJoin join)
    : StyleCommand(std::move(elements), std::move(snapshots)), m_join(join)
{}

// Converted like the cap: 2 becomes bevel, and -1 falls back to miter.
SetLineJoinCommand::SetLineJoinCommand(std::vector<wxlunasvg::Element> elements,
                                       std::vector<ElementAttributes> snapshots, int join)
    : SetLineJoinCommand(std::move(elements), std::move(snapshots), lineJoinFromInt(join).value_or(LineJoin::miter))
{}

Result<Effect> SetLineJoinCommand::execute()
{
    if (fits())
        writeAll("stroke-linejoin", lineJoinAttributeFromType(m_join).ToStdString());
    return effect();
}

void SetLineJoinCommand::undo()
{
    if (fits())
        restoreAll({{"stroke-linejoin", &ElementAttributes::strokeLinejoin}});
}

// ---- Opacity ----

SetOpacityCommand::SetOpacityCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                                     int percent)
    : StyleCommand(std::move(elements), std::move(snapshots)), m_percent(percent)
{}

Result<Effect> SetOpacityCommand::execute()
{
    // The percentage is not checked here, since intToOpacity bounds it: 130 gives an empty text
    // and -5 gives 0.
    if (fits())
        writeAll("opacity", intToOpacity(m_percent));
    return effect();
}

void SetOpacityCommand::undo()
{
    // The stored text goes back, not a number, so an opacity written as "0.50" does not return as
    // ".5".
    if (fits())
        restoreAll({{"opacity", &ElementAttributes::opacity}});
}
