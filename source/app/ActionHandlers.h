#pragma once
// Which code runs each command of the action table (MainActions.h). Every handler group binds
// its commands' ids here, beside the handlers themselves, once the window stands; the window's
// dispatcher looks the handler up by id after the row's rule has allowed it.
#include "MainActions.h"

#include <wx/event.h>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <unordered_map>
#include <vector>

class ActionHandlers {
public:
    // A handler receives the command's row (its `parameter` tells apart the commands that
    // share one handler) and the event it came with.
    using Handler = std::function<void(const Action&, wxCommandEvent&)>;

    // Binds `handler` to every id given; it may take the row and the event, the event alone,
    // or nothing. An id already bound, or one without a row, is refused: the first handler
    // stays, and the id is among refused().
    template <typename F>
    void on(std::initializer_list<MainCommandId> ids, F handler)
    {
        for (const MainCommandId id : ids)
            add(id, wrap(handler));
    }
    template <typename F>
    void on(MainCommandId id, F handler)
    {
        add(id, wrap(std::move(handler)));
    }

    // The handler bound to `id`; nullptr for none.
    const Handler* find(int id) const;
    // The table's rows that have no handler, in the table's order: each would be an item that
    // does nothing.
    std::vector<MainCommandId> unbound() const;
    // The ids a binding was refused for, in the order they came: two groups that both claim a
    // command, or a handler for an id that is no row and would never run.
    const std::vector<MainCommandId>& refused() const { return m_refused; }

private:
    template <typename F>
    static Handler wrap(F handler)
    {
        if constexpr (std::is_invocable_v<F&, const Action&, wxCommandEvent&>)
            return handler;
        else if constexpr (std::is_invocable_v<F&, wxCommandEvent&>)
            return [handler](const Action&, wxCommandEvent& event) mutable { handler(event); };
        else
            return [handler](const Action&, wxCommandEvent&) mutable { handler(); };
    }
    void add(MainCommandId id, Handler handler);

    std::unordered_map<int, Handler> m_handlers;
    std::vector<MainCommandId> m_refused;
};
