#include "CommandsPaste.h"

#include "CommandsFitting.h"
#include "CommandsTreePlace.h"
#include "Selection.h"
#include "UtilsStrings.h"
#include "ViewRefresh.h"

#include "svgelement.h"

#include <memory>
#include <utility>

using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;
using wxlunasvg::SVGNode;

namespace {

constexpr double kMargin = 1.0;  // the area left free along every edge of the icon

bool takesChildren(const SVGElement* target)
{
    return target->id() == ElementID::G || target->id() == ElementID::Svg;
}

}  // namespace

PasteCommand::PasteCommand(wxlunasvg::Document& document, const SanitizedSvg& svg, wxlunasvg::Element target)
    : m_document(document), m_target(target), m_svg(svg)
{}

PasteCommand::~PasteCommand() = default;

bool PasteCommand::targetFits() const
{
    const SVGElement* target = m_target.element();
    if (!target)
        return true;
    return target == m_document.rootElement() || standsInTree(target);
}

Result<Effect> PasteCommand::execute()
{
    if (!m_document.rootElement() || !containsSVGTags(m_svg.text()) || m_incoming.inTree() || !targetFits())
        return Effect::changed;
    const bool firstRun = !m_incoming.hasCopies();
    if (!m_incoming.make(m_document, m_svg.text()) || !m_incoming.hasContent())
        return Effect::changed;
    SVGElement* target = m_target.element();
    SVGElement* parent = !target ? m_document.rootElement() : takesChildren(target) ? target : target->parentElement();
    SVGElement* after = target && !takesChildren(target) ? target : nullptr;
    const std::vector<SVGElement*>& inserted = m_incoming.insert(m_document, [&](std::unique_ptr<SVGNode> copy) {
        SVGNode* node = copy.get();
        if (after)
            parent->insertChildAfter(after, std::move(copy));
        else
            parent->addChild(std::move(copy));
        // The next copy follows this one, so they keep their order after the target.
        if (after)
            after = static_cast<SVGElement*>(node);
    });
    m_ordinalsToSelect.clear();
    for (const SVGElement* copy : inserted)
        m_ordinalsToSelect.push_back(copy->ordinal());
    // The copies keep what fitting gave them while they are out of the tree, so redo puts
    // back exactly the first run's result. Fitting measures the copies, which needs a layout
    // of its own before the one of the refresh.
    if (firstRun) {
        m_document.updateLayout();
        const double w = m_document.width(), h = m_document.height();
        fitElementsIntoArea(inserted, {kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin}, FitOptions{false, true});
    }
    return Effect::changed;
}

void PasteCommand::undo()
{
    if (!m_incoming.inTree())
        return;
    m_incoming.takeBack(m_document);
    clearSelectedElements();
    m_ordinalsToSelect.clear();
    if (m_target.element())
        m_ordinalsToSelect.push_back(m_target.getOrdinal());
}

void PasteCommand::updateUI()
{
    refreshViews({Change::structure | Change::selection, SelectAfter::firstPlaced, m_ordinalsToSelect});
}
