/*
 * Works out what the selection contains and answers from a CommandState whether a command is
 * enabled or checked. The command's id leads to its Action, whose rule picks the expression to
 * evaluate. An unset answer means that no rule applies, which callers must keep apart from false.
 */
#include "CommandEnabling.h"

#include "MainActions.h"
#include "Selection.h"

SelectionFacts currentSelectionFacts()
{
    SelectionFacts facts;
    facts.count = countSelectedElements();
    if (facts.count == 0)
        return facts;
    facts.groups = hasGroupsInSelectedElements();
    facts.paths = hasPathsInSelectedElements();
    facts.basicShapes = hasBasicElementsInSelectedElements();
    // The test order matters for cost: path data is parsed only when the selection has paths at
    // all.
    facts.compoundPaths = facts.paths && hasCompoundPathsInSelectedElements();
    return facts;
}

const SelectionFacts& SelectionFactsCache::facts(uint64_t historyGeneration)
{
    const std::vector<wxlunasvg::Element>& selected = *getSelectedElements();
    // Both keys are needed: an edit can change the data of elements that stay selected, and a new
    // selection need not touch the history. m_valid forces the first computation, since generation
    // 0 with an empty selection would otherwise match the initial members.
    if (!m_valid || m_generation != historyGeneration || m_elements != selected) {
        m_facts = currentSelectionFacts();
        m_elements = selected;
        m_generation = historyGeneration;
        m_valid = true;
    }
    // This refers to the cache's own member, so a later call can change what an earlier caller
    // still holds.
    return m_facts;
}

std::optional<bool> ruleHolds(EnableRule rule, const CommandState& state)
{
    const SelectionFacts& selection = state.selection;
    const bool some = selection.count > 0;
    switch (rule) {
    case EnableRule::unasked: return std::nullopt;
    case EnableRule::always: return true;
    case EnableRule::document: return state.document;
    case EnableRule::modified: return state.document && state.modified;
    case EnableRule::canUndo: return state.canUndo;
    case EnableRule::canRedo: return state.canRedo;
    case EnableRule::clipboardText: return state.clipboardText;
    case EnableRule::selection: return some;
    case EnableRule::groups: return selection.groups;
    case EnableRule::basicShapes: return selection.basicShapes;
    case EnableRule::compoundPaths: return selection.compoundPaths;
    case EnableRule::someWithoutGroup: return some && !selection.groups;
    case EnableRule::pathsWithoutGroup: return some && selection.paths && !selection.groups;
    // Two rectangles satisfy this; a rectangle and a group do not, although the count is 2.
    case EnableRule::severalWithoutGroup: return selection.count >= 2 && !selection.groups;
    }
    return std::nullopt;
}

std::optional<bool> commandEnabled(int id, const CommandState& state)
{
    const Action* action = findAction(id);
    // An unknown id gives the same unset answer as a row marked unasked.
    return action != nullptr ? ruleHolds(action->enabled, state) : std::nullopt;
}

std::optional<bool> commandChecked(int id, const CommandState& state)
{
    const Action* action = findAction(id);
    switch (action != nullptr ? action->checked : CheckRule::none) {
    case CheckRule::none: return std::nullopt;
    case CheckRule::grid: return state.gridShown;
    // Snapping only counts while the grid it snaps to is shown.
    case CheckRule::snap: return state.gridShown && state.snapOn;
    case CheckRule::sourceCode: return state.sourceCodeShown;
    }
    return std::nullopt;
}
