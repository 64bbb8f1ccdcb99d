#include "CommandsInsertSvgFile.h"

#include "CommandsFitting.h"
#include "Selection.h"
#include "SvgTextUtils.h"
#include "UtilsStrings.h"
#include "ViewRefresh.h"

#include "svgelement.h"

#include <memory>
#include <utility>

using wxlunasvg::SVGElement;
using wxlunasvg::SVGNode;

namespace {

constexpr double kMargin = 1.0;  // the area left free along every edge of the icon or quarter

// A badge goes into the lower right quarter, unless its name says it overlays the whole icon.
FitArea areaFor(double w, double h, bool badgeInQuarter)
{
    if (badgeInQuarter)
        return {w / 2 + kMargin, h / 2 + kMargin, w / 2 - 2 * kMargin, h / 2 - 2 * kMargin};
    return {kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin};
}

}  // namespace

InsertSvgFileCommand::InsertSvgFileCommand(wxlunasvg::Document& document, const SanitizedSvg& svg,
                                           const wxString& groupName, bool asBadge)
    : m_document(document), m_groupName(groupName), m_svg(svg), m_asBadge(asBadge)
{}

InsertSvgFileCommand::~InsertSvgFileCommand() = default;

Result<Effect> InsertSvgFileCommand::execute()
{
    if (!m_document.rootElement() || !containsSVGTags(m_svg.text()) || m_incoming.inTree())
        return Effect::changed;
    const bool firstRun = !m_incoming.hasCopies();
    if (!m_incoming.make(m_document, WrapSvgElementsInGroup(m_svg.text(), m_groupName)) || !m_incoming.hasContent())
        return Effect::changed;
    SVGElement* root = m_document.rootElement();
    const std::vector<SVGElement*>& inserted =
        m_incoming.insert(m_document, [root](std::unique_ptr<SVGNode> copy) { root->addChild(std::move(copy)); });
    m_ordinalsToSelect.clear();
    for (const SVGElement* copy : inserted)
        m_ordinalsToSelect.push_back(copy->ordinal());
    // The copies keep what fitting gave them while they are out of the tree, so redo puts
    // back exactly the first run's result. Fitting measures the copies, which needs a layout
    // of its own before the one of the refresh.
    if (firstRun) {
        m_document.updateLayout();
        const bool overlay = m_groupName.Lower().Contains("overlay");
        const FitArea area = areaFor(m_document.width(), m_document.height(), m_asBadge && !overlay);
        fitElementsIntoArea(inserted, area, FitOptions{m_asBadge, !m_asBadge});
    }
    return Effect::changed;
}

void InsertSvgFileCommand::undo()
{
    if (!m_incoming.inTree())
        return;
    m_incoming.takeBack(m_document);
    clearSelectedElements();
    m_ordinalsToSelect.clear();
}

void InsertSvgFileCommand::updateUI()
{
    refreshViews({Change::structure | Change::selection, SelectAfter::placedWithContents, m_ordinalsToSelect});
}
