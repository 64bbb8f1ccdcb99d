/*
 * Replaces the data of path elements with results computed from their snapshots, either an offset
 * or a simplified curve. The base class runs the shared loop: it picks the paths, asks the
 * subclass for a measure and a rewrite, keeps each result for later runs, and gathers refused and
 * empty results into one message. The subclasses supply the check of the value, the engine call
 * and the wording. Elements, snapshots and kept results are matched by index, so the three lists
 * must stay the same length and order.
 */
#include "CommandsOffsetSimplify.h"

#include "PathDataWriting.h"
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
    // A viewBox counts only when both its sides are above 0; one of 24 by 16 gives a side of 24.
    const wxlunasvg::Rect& viewBox = root->viewBox().value();
    double side = 0.0;
    if (viewBox.w > 0.0f && viewBox.h > 0.0f) {
        side = std::max(viewBox.w, viewBox.h);
    } else {
        const wxlunasvg::Rect box = root->resolvedBox(wxlunasvg::LengthContext(root));
        side = std::max(box.w, box.h);
    }
    wxlunasvg::Transform toRoot = node->localTransform();
    // The walk goes from the element outwards and stops below the root, so the root's own
    // transform is not included.
    for (const wxlunasvg::SVGElement* parent = node->parentElement(); parent != nullptr && parent != root;
         parent = parent->parentElement())
        toRoot.postMultiply(parent->localTransform());
    // The largest stretch of the linear part, its larger singular value.
    const double a = toRoot.a, b = toRoot.b, c = toRoot.c, d = toRoot.d;
    // For a scale of 2 by 3, sum is 13 and determinant is 6, so the inner root is sqrt(169 - 144)
    // = 5 and the stretch is sqrt(0.5 * 18) = 3. The max with 0 keeps rounding from putting a
    // negative number under the root.
    const double sum = a * a + b * b + c * c + d * d, determinant = a * d - b * c;
    const double stretch =
        std::sqrt(0.5 * (sum + std::sqrt(std::max(0.0, sum * sum - 4.0 * determinant * determinant))));
    // An icon side of 24 under a stretch of 3 is 8 user units. A transform that collapses
    // everything has stretch 0, and the infinity or NaN from the division becomes 0 on the next
    // line.
    const double inUserUnits = side / stretch;
    return std::isfinite(inUserUnits) && inUserUnits > 0.0 ? inUserUnits : 0.0;
}

// Why `count` of the `total` paths tried kept their data: the engine could not use it.
wxString leftUnchangedMessage(int count, int total)
{
    if (total == 1)
        return _("The data of the path cannot be used.\nIt is left unchanged.");
    return wxString::Format(wxPLURAL("The data of %d of %d paths cannot be used.\nIt is left unchanged.",
                                     "The data of %d of %d paths cannot be used.\nThey are left unchanged.", count),
                            count, total);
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
    int tried = 0, refused = 0, emptied = 0;
    // The element list keeps its length, so on a later run this changes nothing and the kept
    // results survive.
    m_rewritten.resize(m_elements.size());
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        wxlunasvg::Element& element = m_elements[i];
        // These are skipped before being counted, so the totals in the message cover only paths
        // that were really tried. An element without a parent is skipped as well.
        if (!isPathElement(element) || element.element()->parentElement() == nullptr || m_snapshots[i].d.empty())
            continue;
        ++tried;
        const double measure = measureOf(element);
        std::optional<Rewritten>& kept = m_rewritten[i];
        // The result is computed again only when the measure differs, for instance after a
        // transform around the path changed. Refusals are kept too, so a redo reports them without
        // asking the engine again.
        if (!kept || kept->measure != measure)
            kept = Rewritten{measure, rewrite(m_snapshots[i], measure)};
        const Result<std::string>& result = kept->data;
        if (!result) {
            ++refused;
            continue;
        }
        // This conversion runs each time, as only the engine's result is kept. Emptiness is judged
        // after it, because writing an empty "d" would erase the path.
        const std::string data = pathDataInDocumentForm(result.value());
        if (data.empty())
            ++emptied;
        else
            element.setAttribute("d", data);
    }
    if (refused == 0 && emptied == 0)
        return Effect::changed;
    wxString reason;
    if (refused > 0)
        reason = leftUnchangedMessage(refused, tried);
    if (emptied > 0)
        reason += (reason.empty() ? wxString() : wxString("\n\n")) + emptyResultMessage(emptied, tried);
    // One refusal is enough to make the whole message an error, even when the other paths only
    // came out empty.
    Failure told = fail(reason, caption(), refused > 0 ? Severity::error : Severity::warning);
    // A path counts as refused or as emptied but not both, so the sum reaches tried only when no
    // path took a result: 2 refused and 1 empty out of 3 is a failure, out of 4 a change with a
    // notice.
    if (refused + emptied == tried)
        return told;
    // The paths that took their results stand: the step is a change, with what stayed told.
    return Result<Effect>(Effect::changed, std::move(told));
}

// A constant measure means that a subclass which does not override this computes each path once
// and reuses the result on every later run.
double PathDataRewriteCommand::measureOf(const wxlunasvg::Element& /*element*/) const
{
    return 0.0;
}

void PathDataRewriteCommand::undo()
{
    if (!listsFit())
        return;
    // The kept results are left in place here, which lets the next execute reuse them.
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        if (isPathElement(m_elements[i]))
            m_snapshots[i].restoreGeometryToElement(m_elements[i].element());
}

wxString PathDataRewriteCommand::emptyResultMessage(int count, int total) const
{
    if (total == 1)
        return _("The result of the path is empty.\nIt is left unchanged.");
    return wxString::Format(wxPLURAL("The result of %d of %d paths is empty.\nIt is left unchanged.",
                                     "The result of %d of %d paths is empty.\nThey are left unchanged.", count),
                            count, total);
}

void PathDataRewriteCommand::updateUI()
{
    refreshViews(Change::geometry);
}

OffsetPathCommand::OffsetPathCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                                     float distance)
    : PathDataRewriteCommand(std::move(elements), std::move(snapshots), distance)
{}

// Zero and negative distances pass, since a negative one shrinks the path.
bool OffsetPathCommand::usableValue() const
{
    return std::isfinite(value());
}

double OffsetPathCommand::measureOf(const wxlunasvg::Element& element) const
{
    return iconSideInUserUnits(element);
}

Result<std::string> OffsetPathCommand::rewrite(const ElementAttributes& snapshot, double side) const
{
    return offsetPath(snapshot.d, value(), false, snapshot.fillRule, side);
}

wxString OffsetPathCommand::caption() const
{
    return _("Offset Path");
}

wxString OffsetPathCommand::emptyResultMessage(int count, int total) const
{
    if (total == 1)
        return _("The offset leaves nothing of the path.\nIt is left unchanged.");
    return wxString::Format(wxPLURAL("The offset leaves nothing of %d of %d paths.\nIt is left unchanged.",
                                     "The offset leaves nothing of %d of %d paths.\nThey are left unchanged.", count),
                            count, total);
}

SimplifyPathCommand::SimplifyPathCommand(std::vector<wxlunasvg::Element> elements,
                                         std::vector<ElementAttributes> snapshots, float tolerance)
    : PathDataRewriteCommand(std::move(elements), std::move(snapshots), tolerance)
{}

bool SimplifyPathCommand::usableValue() const
{
    return std::isfinite(value()) && value() > 0.0f;
}

Result<std::string> SimplifyPathCommand::rewrite(const ElementAttributes& snapshot, double /*measure*/) const
{
    // The engine never refuses a refit: no text means the data held nothing it could read.
    std::string simplified = simplifyPath(snapshot.d, value());
    // Turning empty text into a failure makes the base class count the path as refused, so it is
    // reported as an error and not as an empty result.
    if (simplified.empty())
        return fail(kLivarotInputRefused);
    return simplified;
}

wxString SimplifyPathCommand::caption() const
{
    return _("Simplify Path");
}
