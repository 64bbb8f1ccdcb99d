#pragma once
// The one form a failure takes when it crosses a layer: a Result holds either what the work
// made or a Failure with the reason, in words fit for the user ("There is not enough space on
// the disk to write icon.ico."). The layer that fails words the reason; the window side decides
// where the user reads it. Below the window side nothing shows a message box, throws across a
// layer, returns a value that secretly means failure (a null pointer, an invalid colour, an
// empty text) or logs a failure and forgets it: it returns a Result, and [[nodiscard]] keeps a
// caller from dropping it.
//
// Where an established entry point promises a plain bool or an empty text, it stays as it is
// and a sibling returning a Result carries the reason; the plain one is then a one-line wrapper.
#include <wx/intl.h>
#include <wx/string.h>

#include <optional>
#include <utility>

// How a failure weighs: an error (the work could not be done) or a warning (it was done as far
// as it could be, or came out empty).
enum class Severity {
    error,
    warning,
};

struct Failure {
    wxString reason;
    // The title of the message that tells the user, when the failing layer names the work
    // (empty: the window side picks one).
    wxString caption;
    Severity severity = Severity::error;
};

// `return fail(_("…"));` in a function returning any Result.
inline Failure fail(wxString reason, wxString caption = wxString(), Severity severity = Severity::error)
{
    return Failure{std::move(reason), std::move(caption), severity};
}

namespace result_detail {
// A failure always says something: a reason left empty by mistake still reaches the user.
inline Failure nonEmpty(Failure failure)
{
    if (failure.reason.empty())
        failure.reason = _("The operation failed for an unknown reason.");
    return failure;
}
}  // namespace result_detail

template <typename T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_failure(result_detail::nonEmpty(std::move(failure))) {}
    // Work that was done, as far as it could be, with what the user should still hear about it
    // (some paths left as they were): ok, and the notice travels with the value.
    Result(T value, Failure notice) : m_value(std::move(value)), m_notice(result_detail::nonEmpty(std::move(notice))) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    const T& value() const& { return *m_value; }
    T& value() & { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    // The value, or `fallback` after a failure.
    T valueOr(T fallback) const& { return ok() ? *m_value : std::move(fallback); }

    // Why it failed; empty when ok().
    const wxString& reason() const { return m_failure.reason; }
    // The same failure, to hand on from a function returning another kind of Result.
    const Failure& failure() const { return m_failure; }
    // What an ok result still tells the user; nothing for a failure or plain success.
    const std::optional<Failure>& notice() const { return m_notice; }

private:
    std::optional<T> m_value;
    Failure m_failure;
    std::optional<Failure> m_notice;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_failed(true), m_failure(result_detail::nonEmpty(std::move(failure))) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }

    const wxString& reason() const { return m_failure.reason; }
    const Failure& failure() const { return m_failure; }

private:
    bool m_failed = false;
    Failure m_failure;
};
