#include "CommandsOffsetSimplify.h"

#include "SvgDocument.h"
#include "ViewRefresh.h"

#include "svgelement.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include <algorithm>
#include <cmath>
#include <utility>

using wxlunasvg::ElementID;

namespace {

bool isPathElement(const wxlunasvg::Element& element)
{
    return element.element() != nullptr && element.element()->id() == ElementID::Path;
}

// The icon's larger side (the root's viewBox, or its width and height without one) in the
// element's own user units: through the transforms between the element and the root, a length
// taken at its most stretched, so that the icon's share in these units is never coarser than
// the icon's own. 0 when there is no usable measure.
double iconSideInUserUnits(const wxlunasvg::Element& element)
{
    const wxlunasvg::SVGElement* node = element.element();
    const wxlunasvg::Document* document = node != nullptr ? node->document() : nullptr;
    const wxlunasvg::SVGRootElement* root = document != nullptr ? document->rootElement() : nullptr;
    if (root == nullptr)
        return 0.0;
    const wxlunasvg::Rect& viewBox = root->viewBox().value();
    double side = 0.0;
    if (viewBox.w > 0.0f && viewBox.h > 0.0f) {
        side = std::max(viewBox.w, viewBox.h);
    } else {
        const wxlunasvg::Rect box = root->resolvedBox(wxlunasvg::LengthContext(root));
        side = std::max(box.w, box.h);
    }
    wxlunasvg::Transform toRoot = node->localTransform();
    for (const wxlunasvg::SVGElement* parent = node->parentElement(); parent != nullptr && parent != root;
         parent = parent->parentElement())
        toRoot.postMultiply(parent->localTransform());
    // The largest stretch of the linear part, its larger singular value.
    const double a = toRoot.a, b = toRoot.b, c = toRoot.c, d = toRoot.d;
    const double sum = a * a + b * b + c * c + d * d, determinant = a * d - b * c;
    const double stretch =
        std::sqrt(0.5 * (sum + std::sqrt(std::max(0.0, sum * sum - 4.0 * determinant * determinant))));
    const double inUserUnits = side / stretch;
    return std::isfinite(inUserUnits) && inUserUnits > 0.0 ? inUserUnits : 0.0;
}

}  // namespace

PathDataRewriteCommand::PathDataRewriteCommand(std::vector<wxlunasvg::Element> elements,
                                               std::vector<ElementAttributes> snapshots, float value)
    : m_elements(std::move(elements)), m_snapshots(std::move(snapshots)), m_value(value)
{}

bool PathDataRewriteCommand::listsFit() const
{
    return !m_elements.empty() && m_elements.size() == m_snapshots.size();
}

Result<Effect> PathDataRewriteCommand::execute()
{
    if (!listsFit() || !usableValue())
        return Effect::changed;
    bool refused = false, emptied = false;
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        wxlunasvg::Element& element = m_elements[i];
        if (!isPathElement(element) || element.element()->parentElement() == nullptr || m_snapshots[i].d.empty())
            continue;
        const Result<std::string> result = rewrite(element, m_snapshots[i]);
        if (!result)
            refused = true;
        else if (result.value().empty())
            emptied = true;
        else
            element.setAttribute("d", result.value());
    }
    if (refused)
        return fail(_("The data of some paths cannot be used.\nThey are left unchanged."), caption());
    if (emptied)
        return fail(emptyResultMessage(), caption(), Severity::warning);
    return Effect::changed;
}

void PathDataRewriteCommand::undo()
{
    if (!listsFit())
        return;
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        if (isPathElement(m_elements[i]))
            m_snapshots[i].restoreGeometryToElement(m_elements[i].element());
}

wxString PathDataRewriteCommand::emptyResultMessage() const
{
    return _("The result of some paths is empty.\nThey are left unchanged.");
}

void PathDataRewriteCommand::updateUI()
{
    refreshViews(Change::geometry);
}

OffsetPathCommand::OffsetPathCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                                     float distance)
    : PathDataRewriteCommand(std::move(elements), std::move(snapshots), distance)
{}

bool OffsetPathCommand::usableValue() const
{
    return std::isfinite(value());
}

Result<std::string> OffsetPathCommand::rewrite(const wxlunasvg::Element& element,
                                               const ElementAttributes& snapshot) const
{
    return offsetPath(snapshot.d, value(), false, snapshot.fillRule, iconSideInUserUnits(element));
}

wxString OffsetPathCommand::caption() const
{
    return _("Offset Path");
}

wxString OffsetPathCommand::emptyResultMessage() const
{
    return _("The offset leaves nothing of some paths.\nThey are left unchanged.");
}

SimplifyPathCommand::SimplifyPathCommand(std::vector<wxlunasvg::Element> elements,
                                         std::vector<ElementAttributes> snapshots, float tolerance)
    : PathDataRewriteCommand(std::move(elements), std::move(snapshots), tolerance)
{}

bool SimplifyPathCommand::usableValue() const
{
    return std::isfinite(value()) && value() > 0.0f;
}

Result<std::string> SimplifyPathCommand::rewrite(const wxlunasvg::Element& /*element*/,
                                                 const ElementAttributes& snapshot) const
{
    // The engine never refuses a refit: no text means the data held nothing it could read.
    std::string simplified = simplifyPath(snapshot.d, value());
    if (simplified.empty())
        return fail(kLivarotInputRefused);
    return simplified;
}

wxString SimplifyPathCommand::caption() const
{
    return _("Simplify Path");
}
