/*
 * Keeps the first handler bound to a command and lists both the refused bindings and the table's
 * rows left without one.
 */
#include "ActionHandlers.h"

#include <wx/log.h>

const ActionHandlers::Handler* ActionHandlers::find(int id) const
{
    const auto found = m_handlers.find(id);
    return found == m_handlers.end() ? nullptr : &found->second;
}

std::vector<MainCommandId> ActionHandlers::unbound() const
{
    std::vector<MainCommandId> ids;
    for (const Action& action : mainActions())
        if (find(action.id) == nullptr)
            ids.push_back(action.id);
    return ids;
}

void ActionHandlers::add(MainCommandId id, Handler handler)
{
    // The row is checked first, so an id without one never enters the map; emplace leaves a
    // handler already there untouched.
    if (findAction(id) == nullptr || !m_handlers.emplace(id, std::move(handler)).second) {
        wxLogDebug("The command %s is bound twice or has no row; the binding is refused.", mainCommandIdName(id));
        m_refused.push_back(id);
    }
}
