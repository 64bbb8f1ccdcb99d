#include "ActionHandlers.h"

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
    m_handlers[id] = std::move(handler);
}
