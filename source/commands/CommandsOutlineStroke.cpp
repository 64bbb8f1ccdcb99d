/*
 * Turns the strokes of path elements into separate filled paths. The first execute builds the
 * outlines and places each one as soon as it is made; undo takes them out of the tree but keeps
 * them, and a later execute places the same nodes again. Ownership of an outline moves between its
 * record and the tree, while a raw pointer in the record finds it in either state. The source is
 * either detached or stripped of its stroke, and undo reverses whichever was done.
 */
#include "CommandsOutlineStroke.h"

#include "ElementIds.h"
#include "Selection.h"
#include "SvgDocument.h"
#include "Utils.h"
#include "VectorHelpersLivarot.h"

#include "svgelement.h"
#include "svggeometryelement.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include <set>
#include <string>
#include <utility>

using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;

namespace {

// What the outline takes over from its source unchanged.
const char* const kCopiedAttributes[] = {"opacity", "visibility", "color"};

// Text made only of whitespace gives an empty string; " none " gives "none", so padded attribute
// values still match.
std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The stroke width the outline is made with: 1 when none is given, otherwise its leading
// number ("2px" gives 2); 0 when it has none.
float strokeWidthOf(const std::string& text)
{
    if (text.empty())
        return 1.0f;
    double width = 0.0;
    if (readLeadingNumber(text, width) == 0)
        return 0.0f;
    return static_cast<float>(width);
}

}  // namespace

OutlineStrokeCommand::OutlineStrokeCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements)
    : TreeCommand(document, std::move(elements))
{}

OutlineStrokeCommand::~OutlineStrokeCommand() = default;

Result<> OutlineStrokeCommand::makeOutlines()
{
    bool refused = false;
    std::set<const SVGElement*> seen;  // an element listed twice is outlined once
    for (const wxlunasvg::Element& element : m_elements) {
        SVGElement* source = element.element();
        // The insert into the set comes last in the condition, so only path elements with a parent
        // are recorded as seen.
        if (source == nullptr || source->parentElement() == nullptr || source->id() != ElementID::Path ||
            !seen.insert(source).second)
            continue;
        const std::string stroke = source->getAttribute("stroke");
        const std::string strokeWidthText = source->getAttribute("stroke-width");
        // A source with a stroke width but no stroke passes this test and gets a black outline
        // below.
        if (trimmed(stroke) == "none" || (stroke.empty() && strokeWidthText.empty()))
            continue;
        const float width = strokeWidthOf(strokeWidthText);
        // Written as a negation so that NaN is skipped along with zero and negative widths.
        if (!(width > 0.0f))
            continue;  // a stroke without width paints nothing
        // The dashes as the renderer draws them (lengths resolved by the last layout).
        const wxlunasvg::StrokeData& drawn = static_cast<const wxlunasvg::SVGGeometryElement*>(source)->strokeData();
        const Result<std::string> data =
            generateStrokeOutlinePath(source->getAttribute("d"), width, source->getAttribute("stroke-linecap"),
                                      source->getAttribute("stroke-linejoin"),
                                      source->getAttribute("stroke-miterlimit"), drawn.dashArray, drawn.dashOffset);
        // A refusal does not end the loop; the remaining paths are still outlined and the failure
        // is returned at the end.
        if (!data) {
            refused = true;
            continue;
        }
        if (data.value().empty())
            continue;  // a stroke without length paints nothing either

        std::unique_ptr<SVGElement> made = SVGElement::create(&m_document, ElementID::Path);
        if (!made)
            continue;
        made->setAttribute("d", data.value());
        made->setAttribute("fill-rule", "evenodd");
        // The stroke's paint and opacity become the fill's, because the new path shows the old
        // stroke as a filled area.
        made->setAttribute("fill", stroke.empty() ? std::string("#000000") : stroke);
        const std::string& strokeOpacity = source->getAttribute("stroke-opacity");
        if (!strokeOpacity.empty())
            made->setAttribute("fill-opacity", strokeOpacity);
        for (const char* name : kCopiedAttributes)
            if (!source->getAttribute(name).empty())
                made->setAttribute(name, source->getAttribute(name));
        const std::string& id = source->getAttribute("id");
        if (!id.empty())
            made->setAttribute("id", unusedElementId(source->rootElement(), id + "-stroke"));

        Outline outline;
        // The raw pointer has to be taken before the next line moves ownership out of made.
        outline.node = made.get();
        outline.held = std::move(made);
        outline.source = source;
        outline.replacesSource = trimmed(source->getAttribute("fill")) == "none";
        // The source must be recorded before place runs, since place may clear the very stroke
        // attributes that undo needs.
        outline.sourceBefore.getAttributesFromElement(source);
        m_outlines.push_back(std::move(outline));
        place(m_outlines.back());
    }
    if (refused)
        return fail(_("The stroke of some paths could not be outlined.\nThey are left unchanged."),
                    _("Outline Stroke"));
    return {};
}

void OutlineStrokeCommand::place(Outline& outline)
{
    SVGElement* parent = outline.source->parentElement();
    if (!outline.held || parent == nullptr)
        return;
    // From here the parent owns the node and held is empty, which is how undo recognises an
    // outline that stands in the tree.
    parent->insertChildAfter(outline.source, std::move(outline.held));
    // Found by its id like the elements the document was loaded with.
    const std::string& id = outline.node->getAttribute("id");
    if (wxlunasvg::SVGRootElement* root = outline.node->rootElement(); root && !id.empty())
        root->addElementById(id, outline.node);
    if (outline.replacesSource) {
        // The source can leave only now, after the insertion above used it as the reference for
        // the outline's position.
        m_removedSources.detach(outline.source);
    } else {
        outline.source->setAttribute("stroke", std::string());
        outline.source->setAttribute("stroke-width", std::string());
    }
}

void OutlineStrokeCommand::selectListElements()
{
    for (const wxlunasvg::Element& element : m_elements)
        if (!element.isNull())
            m_ordinalsToSelect.push_back(element.getOrdinal());
}

Result<Effect> OutlineStrokeCommand::execute()
{
    if (m_elements.empty())
        return Effect::unchanged;
    m_ordinalsToSelect.clear();
    selectListElements();
    Result<> made;
    if (!m_made) {
        made = makeOutlines();
        // When nothing was outlined this stays false, so undo does nothing and a later execute
        // tries again.
        m_made = !m_outlines.empty();
    } else {
        for (Outline& outline : m_outlines)
            place(outline);
    }
    for (const Outline& outline : m_outlines)
        m_ordinalsToSelect.push_back(outline.node->ordinal());
    // On a redo made keeps its initial value, so a refusal is reported only by a run that builds
    // outlines.
    if (!made)
        return made.failure();
    return m_outlines.empty() ? Effect::unchanged : Effect::changed;
}

void OutlineStrokeCommand::undo()
{
    if (m_elements.empty() || !m_made)
        return;
    // For each source, detaching was the last step of place, so it is undone first. The outlines
    // then go in reverse order of their making.
    m_removedSources.putBackAll();
    for (auto outline = m_outlines.rbegin(); outline != m_outlines.rend(); ++outline) {
        if (!outline->replacesSource)
            outline->sourceBefore.restoreToElement(outline->source);
        SVGElement* parent = outline->node->parentElement();
        // An outline that is already held, or has no parent, has nothing to be taken out of.
        if (outline->held || !parent)
            continue;
        // The id entry points at the node, so it is removed while the node is still in the tree,
        // mirroring the registration in place.
        if (wxlunasvg::SVGRootElement* root = outline->node->rootElement())
            root->removeElementById(outline->node->getAttribute("id"), outline->node);
        // Taking ownership back keeps the node alive, so the raw pointer stays valid and redo can
        // insert it again.
        outline->held = parent->removeChild(outline->node);
    }
    m_ordinalsToSelect.clear();
    selectListElements();
    clearSelectedElements();
}
