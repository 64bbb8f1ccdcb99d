#include "CommandsAddElement.h"

#include "CommandsTreePlace.h"
#include "EditorHost.h"
#include "Globals.h"
#include "GradientChoice.h"
#include "GradientDefinitions.h"
#include "PathEditor.h"
#include "Selection.h"
#include "Utils.h"
#include "VectorHelpers.h"
#include "ViewRefresh.h"

#include <cmath>
#include <string>
#include <utility>

using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;

namespace {

std::string urlReference(const wxString& id)
{
    return "url(#" + std::string(id.utf8_str()) + ")";
}

bool isUnset(const std::string& text)
{
    return text.empty() || text == "none";
}

// A line has no fill to show, so it must keep a visible stroke even when the defaults for new
// shapes have none: black, and a width of 1 where the default width is none at all.
void giveLineItsStroke(SVGElement* line, const ElementAttributes& snapshot)
{
    // Butt and miter are the defaults of SVG and are not written.
    const std::string cap = lineCapAttributeFromType(gGlobalLineCap).ToStdString();
    if (snapshot.strokeLinecap.empty() && !cap.empty())
        line->setAttribute("stroke-linecap", cap);
    const std::string join = lineJoinAttributeFromType(gGlobalLineJoin).ToStdString();
    if (snapshot.strokeLinejoin.empty() && !join.empty())
        line->setAttribute("stroke-linejoin", join);
    if (isUnset(snapshot.strokeWidth)) {
        const double width = std::isfinite(gGlobalStrokeWidth) && gGlobalStrokeWidth > 0 ? gGlobalStrokeWidth : 1.0;
        line->setAttribute("stroke-width", floatToStringClean(static_cast<float>(width), gDecimalPrecision));
    }
    if (isUnset(snapshot.stroke)) {
        const wxColour colour = isNoneColorMarker(gGlobalStrokeColor) ? wxColour(0, 0, 0) : gGlobalStrokeColor;
        line->setAttribute("stroke", colorToAttributeText(colour));
    }
    line->setAttribute("fill", "none");
}

// A tool that computed a position from a broken state must not write "nan" into the file.
bool hasFiniteGeometry(const ElementAttributes& s)
{
    for (const float value : {s.x, s.y, s.width, s.height, s.cx, s.cy, s.r, s.rx, s.ry, s.x1, s.y1, s.x2, s.y2})
        if (!std::isfinite(value))
            return false;
    return true;
}

}  // namespace

AddElementCommand::AddElementCommand(wxlunasvg::Document& document, ElementID kind, const ElementAttributes& snapshot,
                                     wxlunasvg::Element target)
    : m_document(document), m_kind(kind), m_snapshot(snapshot), m_target(target)
{}

AddElementCommand::~AddElementCommand() = default;

bool AddElementCommand::makeElement()
{
    if (!hasFiniteGeometry(m_snapshot))
        return false;
    std::unique_ptr<SVGElement> element = SVGElement::create(&m_document, m_kind);
    if (!element)
        return false;
    m_snapshot.setAttributesToElement(element.get());
    if (element->id() == ElementID::Line)
        giveLineItsStroke(element.get(), m_snapshot);
    if (gNewDrawingAsPath && element->id() != ElementID::Path) {
        // Without a path form the shape goes in as it was drawn.
        if (std::unique_ptr<SVGElement> path = createPathElementFromBasicElement(&m_document, element.get())) {
            ElementAttributes style;
            style.getStyleAttributesFromElement(element.get());
            style.setStyleAttributesToElement(path.get());
            element = std::move(path);
        }
    }
    m_node = element.get();
    m_held = std::move(element);
    return true;
}

// The fill and stroke references and the definitions they need, decided once.
void AddElementCommand::choosePaint()
{
    std::vector<wxString> taken = m_savedGradients.texts;
    const struct {
        const wxColour& colour;
        const GradientData& gradient;
        const char* attribute;
    } paints[] = {{gGlobalFillColor, gGlobalFillGradient, "fill"},
                  {gGlobalStrokeColor, gGlobalStrokeGradient, "stroke"}};
    for (const auto& paint : paints) {
        if (!isGradientColorMarker(paint.colour))
            continue;
        m_paintsWithGradient = true;
        // The fill's new definition counts as taken for the stroke: its id is not given twice,
        // and a stroke equal to it paints with it.
        const GradientChoice choice = chooseGradient(m_document, taken, paint.gradient);
        m_node->setAttribute(paint.attribute, urlReference(choice.id));
        if (!choice.reused) {
            GradientData added = paint.gradient;
            added.id = choice.id;
            m_addedGradients.push_back(added.ToSvg());
            taken.push_back(m_addedGradients.back());
        }
    }
}

bool AddElementCommand::insert()
{
    SVGElement* root = m_document.rootElement();
    SVGElement* target = m_target.element();
    if (target == nullptr || target == root)
        root->addChild(std::move(m_held));
    else if (!standsInTree(target) || target->rootElement() != root)
        return false;
    else if (target->id() == ElementID::G)
        target->addChild(std::move(m_held));
    else
        target->parentElement()->insertChildAfter(target, std::move(m_held));
    return true;
}

Result<Effect> AddElementCommand::execute()
{
    if (!m_document.rootElement() || (m_made && !m_held))
        return Effect::changed;
    SVGElement* target = m_target.element();
    if (target && target != m_document.rootElement() && !standsInTree(target))
        return Effect::changed;
    if (!m_made) {
        m_savedGradients = definitionsNow(m_document);
        if (!makeElement())
            return Effect::changed;
        choosePaint();
        m_made = true;
    }
    if (!insert())
        return Effect::changed;
    if (m_paintsWithGradient)
        m_moves.arrange(m_document, m_savedGradients, m_addedGradients, DefinitionMoves::Keep::referenced);
    m_ordinalToSelect = m_node->ordinal();
    return Effect::changed;
}

void AddElementCommand::undo()
{
    if (!m_made || m_held || !standsInTree(m_node))
        return;
    // Exactly what the document held before: a definition nothing used comes back too.
    m_moves.takeBack(m_document);
    m_held = takeOut(m_node);
    clearSelectedElements();
    SVGElement* target = m_target.element();
    m_ordinalToSelect = target && (target == m_document.rootElement() || standsInTree(target)) ? target->ordinal() : 0;
    EditorHost* host = getEditorHost();
    if (host && host->isPenToolCurrent())
        host->penUndoDrawing(EditableSVGPath());
}

void AddElementCommand::updateUI()
{
    refreshViews({Change::structure | Change::selection, SelectAfter::exactly,
                  m_ordinalToSelect ? std::vector<uint32_t>{m_ordinalToSelect} : std::vector<uint32_t>()});
}
