/*
 * Plans a path menu command as a list of steps, then builds the command object for one step.
 * planPathCommand decides from the facts it is given and changes no document: it returns nothing
 * for a command that is not available, a plan with only a refusal for elements in different
 * groups, or the steps in the order they are to run. makePathStepCommand works on the elements
 * selected at the time of its call.
 */
#include "PathMenuPlan.h"

#include "CommandsBoolean.h"
#include "CommandsConvertToPath.h"
#include "CommandsMakeCompoundPath.h"
#include "CommandsOffsetSimplify.h"
#include "CommandsOutlineStroke.h"
#include "CommandsReleaseCompoundPath.h"
#include "ElementAttributes.h"
#include "LivarotDefs.h"
#include "Selection.h"

#include <wx/intl.h>

namespace {

struct Operation {
    int id;
    PathStep step;
    int code;  // the geometry engine's, which names the command in its messages
    // Only marked for the translation catalogue here; refused() looks the translation up when the
    // message is needed, because this table is filled before a language can be chosen.
    const char* message;
};

// The four operations and their refusals when the elements lie in different groups.
const Operation kOperations[] = {
    {kCmdUnion, PathStep::pathUnion, BooleanUnion,
     wxTRANSLATE("Can't make union of path elements that are from different groups.")},
    {kCmdDifference, PathStep::pathDifference, BooleanDifference,
     wxTRANSLATE("Can't substract path elements that are from different groups.")},
    {kCmdIntersection, PathStep::pathIntersection, BooleanIntersection,
     wxTRANSLATE("Can't intersect path elements that are from different groups.")},
    {kCmdExclusion, PathStep::pathExclusion, BooleanExclusion,
     wxTRANSLATE("Can't exclude path elements that are from different groups.")},
};

// The plan carries no steps, so a caller has to look at the refusal before taking the plan as work
// to do.
PathMenuPlan refused(const char* message, const char* caption)
{
    PathMenuPlan plan;
    plan.refusal = wxGetTranslation(message);
    plan.refusalCaption = wxGetTranslation(caption);
    return plan;
}

}  // namespace

std::optional<PathMenuPlan> planPathCommand(int id, const SelectionFacts& selection, bool siblings, bool commandKeyDown)
{
    CommandState state;
    state.document = true;
    state.selection = selection;
    // The same rule that enables the command is asked again here, and an id it has no answer for
    // counts as disabled.
    if (!commandEnabled(id, state).value_or(false))
        return std::nullopt;

    PathMenuPlan plan;
    switch (id) {
    case kCmdConvertToPath:
        plan.steps = {PathStep::convertToPath};
        plan.switchesToPathEdition = true;
        return plan;
    case kCmdMakeCompoundPath:
        if (!siblings)
            return refused(wxTRANSLATE("Can't make compound path of elements that are from different groups."),
                           wxTRANSLATE("Compound Path"));
        // Conversion goes in front of the joining step, so that basic shapes are already paths
        // when they are joined.
        if (selection.basicShapes)
            plan.steps.push_back(PathStep::convertToPath);
        plan.steps.push_back(PathStep::makeCompoundPath);
        plan.switchesToPathEdition = true;
        return plan;
    case kCmdReleaseCompoundPath: plan.steps = {PathStep::releaseCompoundPath}; return plan;
    case kCmdOutlineStroke:
        plan.stopsPen = true;
        // A compound path is outlined whole: released first, its holes would be filled.
        if (selection.basicShapes)
            plan.steps.push_back(PathStep::convertToPath);
        plan.steps.push_back(PathStep::outlineStroke);
        return plan;
    case kCmdSimplifyPath:
    case kCmdOffsetPath:
        // Shapes that are not paths go to the command as they are.
        plan.stopsPen = true;
        plan.asksNumber = true;
        plan.steps = {id == kCmdSimplifyPath ? PathStep::simplify : PathStep::offset};
        return plan;
    default: break;
    }
    for (const Operation& operation : kOperations) {
        if (operation.id != id)
            continue;
        if (!siblings)
            return refused(operation.message, pathBooleanCaption(operation.code));
        if (selection.basicShapes)
            plan.steps.push_back(PathStep::convertToPath);
        // With basic shapes selected and the key held, Union becomes convertToPath, outlineStroke,
        // pathUnion; with paths alone and no key it is pathUnion only.
        if (commandKeyDown)
            plan.steps.push_back(PathStep::outlineStroke);
        plan.steps.push_back(operation.step);
        plan.switchesToPathEdition = true;
        return plan;
    }
    // Reached by a command that is enabled but is not one of the path commands above.
    return std::nullopt;
}

std::unique_ptr<Command> makePathStepCommand(PathStep step, wxlunasvg::Document& document, float number)
{
    // A copy of the selection as it is now. When an earlier step of the plan changes the
    // selection, the next step's command must be made after that one has run, or it would hold the
    // old elements.
    const std::vector<wxlunasvg::Element> selected = *getSelectedElements();
    std::vector<ElementAttributes> snapshots;
    // Simplify and offset also take each element's attributes as they are before the command, one
    // snapshot per element in the order of `selected`; the other steps leave this list empty.
    if (step == PathStep::simplify || step == PathStep::offset) {
        for (const wxlunasvg::Element& element : selected) {
            snapshots.emplace_back();
            snapshots.back().getAttributesFromElement(element.element());
        }
    }
    switch (step) {
    case PathStep::convertToPath: return std::make_unique<ConvertToPathCommand>(document, selected);
    case PathStep::releaseCompoundPath: return std::make_unique<ReleaseCompoundPathCommand>(document, selected);
    case PathStep::outlineStroke: return std::make_unique<OutlineStrokeCommand>(document, selected);
    case PathStep::makeCompoundPath: return std::make_unique<MakeCompoundPathCommand>(document, selected);
    // `number` matters only to this step and to offset; the other steps ignore it.
    case PathStep::simplify: return std::make_unique<SimplifyPathCommand>(selected, std::move(snapshots), number);
    case PathStep::offset: return std::make_unique<OffsetPathCommand>(selected, std::move(snapshots), number);
    case PathStep::pathUnion: return std::make_unique<PathUnionCommand>(document, selected);
    case PathStep::pathDifference: return std::make_unique<PathDifferenceCommand>(document, selected);
    case PathStep::pathIntersection: return std::make_unique<PathIntersectionCommand>(document, selected);
    case PathStep::pathExclusion: return std::make_unique<PathExclusionCommand>(document, selected);
    }
    // Each step returns in the switch, so this is left for a value outside the enumeration.
    return nullptr;
}
