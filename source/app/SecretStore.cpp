/*
 * Looks up, stores and clears secrets through libsecret, turning its asynchronous calls into
 * blocking ones with a time limit. Lookups and stores both go through runCall, which checks for a
 * session bus, connects to it, starts the libsecret call and iterates a private main context until
 * a callback marks the Call done or time runs out. A time-out sets gStoreUnresponsive, which makes
 * later calls return timedOut at once until the flag is reset.
 */
#include "SecretStore.h"

#include "Globals.h"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <wx/utils.h>

namespace {

// Set once a call timed out: a store that did not answer once is not waited for again.
bool gStoreUnresponsive = false;

const SecretSchema* schema()
{
    static SecretSchema value = [] {
        // Zeroed first, because libsecret takes the first attribute without a name as the end of
        // the list; here that is the third.
        SecretSchema s{};
        s.name = "com.quorbel.Trellisform.Setting";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "application";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        s.attributes[1].name = "setting";
        s.attributes[1].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return &value;
}

// The context on which the store's replies arrive; only iterated inside the calls below.
GMainContext* storeContext()
{
    // Created once and never released, so the callback of an abandoned call can still be
    // dispatched when a later call iterates the context.
    static GMainContext* context = g_main_context_new();
    return context;
}

// One asynchronous call. Shared by the waiting code and the completion callback; whichever
// lets go last frees it, so a call abandoned after its time limit can still complete later.
struct Call {
    // One reference for runCall, one for the completion callback; each must call release exactly
    // once.
    int references = 2;
    bool done = false;
    GError* error = nullptr;
    gchar* password = nullptr;  // lookup
    gboolean result = FALSE;    // store, clear
    GDBusConnection* bus = nullptr;

    // In the normal order the callback takes the count from 2 to 1 and runCall frees at 0. After a
    // time-out runCall may let go first, and the late callback frees the call and whatever reply
    // it brought.
    void release()
    {
        if (--references > 0)
            return;
        if (error != nullptr)
            g_error_free(error);
        if (password != nullptr)
            secret_password_free(password);
        if (bus != nullptr)
            g_object_unref(bus);
        delete this;
    }
};

struct Timer {
    bool expired = false;
};

gboolean onTimer(gpointer data)
{
    static_cast<Timer*>(data)->expired = true;
    return G_SOURCE_REMOVE;
}

// Iterates the store's context until the call completes or `milliseconds` pass; false when the
// time ran out.
bool waitFor(Call* call, guint milliseconds)
{
    Timer timer;
    GSource* source = g_timeout_source_new(milliseconds);
    g_source_set_callback(source, onTimer, &timer, nullptr);
    g_source_attach(source, storeContext());
    // The iteration blocks until some source is ready; the timer is what wakes it when no reply
    // comes.
    while (!call->done && !timer.expired)
        g_main_context_iteration(storeContext(), TRUE);
    // The source points at the timer on this stack frame, so it has to leave the context before
    // the function returns. The unref then drops the reference held since its creation.
    g_source_destroy(source);
    g_source_unref(source);
    // Tests the call, not the timer: a reply that arrives together with the expiry still counts.
    return call->done;
}

// Runs `start` (which begins one asynchronous call completing into `call`) within the time
// limit; on time-out cancels it and waits a moment for the cancellation.
bool runWithLimit(Call* call, GCancellable* cancellable, gint64 deadline)
{
    // The monotonic clock counts microseconds: 2500000 left gives a wait of 2500 ms. Under one
    // millisecond, or past the deadline, the call is cancelled without waiting, which also keeps a
    // negative number out of the unsigned cast.
    const gint64 remaining = (deadline - g_get_monotonic_time()) / 1000;
    if (remaining > 0 && waitFor(call, guint(remaining)))
        return true;
    g_cancellable_cancel(cancellable);
    // Gives the cancelled callback a chance to run and drop its reference. The result is ignored:
    // a reply within these 200 ms is still reported as a time-out.
    waitFor(call, 200);
    return false;
}

void onBus(GObject*, GAsyncResult* result, gpointer data)
{
    auto* call = static_cast<Call*>(data);
    call->bus = g_bus_get_finish(result, &call->error);
    // Set before release, which may delete the call; the other callbacks keep the same order.
    call->done = true;
    call->release();
}

void onLookup(GObject*, GAsyncResult* result, gpointer data)
{
    auto* call = static_cast<Call*>(data);
    call->password = secret_password_lookup_finish(result, &call->error);
    call->done = true;
    call->release();
}

void onStore(GObject*, GAsyncResult* result, gpointer data)
{
    auto* call = static_cast<Call*>(data);
    call->result = secret_password_store_finish(result, &call->error);
    call->done = true;
    call->release();
}

void onClear(GObject*, GAsyncResult* result, gpointer data)
{
    auto* call = static_cast<Call*>(data);
    call->result = secret_password_clear_finish(result, &call->error);
    call->done = true;
    call->release();
}

SecretResult failure(SecretOutcome outcome, const wxString& reason)
{
    SecretResult result;
    result.outcome = outcome;
    result.reason = reason;
    return result;
}

wxString errorText(const GError* error)
{
    return error != nullptr && error->message != nullptr ? wxString::FromUTF8(error->message)
                                                         : wxString("unknown error");
}

enum class Kind {
    lookup,
    store,
    clear
};

SecretResult runCall(Kind kind, const wxString& setting, const wxString& secret, const wxString& label)
{
    // Asked before the time-out flag, so a missing bus is reported as noBus even after an earlier
    // time-out.
    if (!qbSessionBusAvailable())
        return failure(SecretOutcome::noBus, "no session bus");
    if (gStoreUnresponsive)
        return failure(SecretOutcome::timedOut, "the secret store did not answer earlier in this run");

    // One deadline covers both the bus connection and the store: if the bus takes 1000 of the 3000
    // ms, 2000 remain for the secret.
    const gint64 deadline = g_get_monotonic_time() + gint64(kSecretStoreTimeLimitMs) * 1000;
    // GLib delivers a callback on the context that was the thread's default when the call started.
    // Without this push before g_bus_get the replies would go to a context waitFor doesn't
    // iterate. The early returns stand above it, so every push meets its pop at the end.
    g_main_context_push_thread_default(storeContext());
    GCancellable* cancellable = g_cancellable_new();
    SecretResult result;

    // The bus first, on our own: the shared connection would end the whole process when the
    // bus goes away, which a settings store has no business doing.
    auto* busCall = new Call;
    g_bus_get(G_BUS_TYPE_SESSION, cancellable, onBus, busCall);
    if (!runWithLimit(busCall, cancellable, deadline)) {
        gStoreUnresponsive = true;
        result = failure(SecretOutcome::timedOut, "the session bus did not answer");
    } else if (busCall->bus == nullptr) {
        result = failure(SecretOutcome::failed, errorText(busCall->error));
    } else {
        g_dbus_connection_set_exit_on_close(busCall->bus, FALSE);
        const wxScopedCharBuffer application = gsAppName.utf8_str();
        const wxScopedCharBuffer key = setting.utf8_str();
        auto* call = new Call;
        // All three operations identify the secret by the same two attributes, application and
        // setting; each attribute list must end with a null pointer.
        switch (kind) {
        case Kind::lookup:
            secret_password_lookup(schema(), cancellable, onLookup, call, "application", application.data(), "setting",
                                   key.data(), nullptr);
            break;
        case Kind::store:
            secret_password_store(schema(), SECRET_COLLECTION_DEFAULT, label.utf8_str(), secret.utf8_str(), cancellable,
                                  onStore, call, "application", application.data(), "setting", key.data(), nullptr);
            break;
        case Kind::clear:
            secret_password_clear(schema(), cancellable, onClear, call, "application", application.data(), "setting",
                                  key.data(), nullptr);
            break;
        }
        if (!runWithLimit(call, cancellable, deadline)) {
            gStoreUnresponsive = true;
            result = failure(SecretOutcome::timedOut, "the secret store did not answer");
        } else if (call->error != nullptr) {
            // Errors are sorted out first, so that a null password below can only mean that the
            // store holds no such secret.
            result = failure(SecretOutcome::failed, errorText(call->error));
        } else if (kind == Kind::lookup) {
            result.outcome = call->password != nullptr ? SecretOutcome::found : SecretOutcome::notFound;
            if (call->password != nullptr)
                result.value = wxString::FromUTF8(call->password);
        } else if (kind == Kind::store && !call->result) {
            result = failure(SecretOutcome::failed, "the secret store refused the secret");
        } else {
            // Reached by a successful store and by any clear without an error. A clear that
            // removed nothing returns FALSE, which is deliberately not looked at.
            result.outcome = SecretOutcome::stored;
        }
        call->release();
    }
    busCall->release();
    g_object_unref(cancellable);
    g_main_context_pop_thread_default(storeContext());
    return result;
}

}  // namespace

bool qbSessionBusAvailable()
{
    // A non-empty address is accepted without connecting, so a dead bus shows up only later, as a
    // failed or timed-out call.
    wxString address;
    if (wxGetEnv("DBUS_SESSION_BUS_ADDRESS", &address) && !address.empty())
        return true;
    wxString runtime;
    if (!wxGetEnv("XDG_RUNTIME_DIR", &runtime) || runtime.empty())
        return false;
    struct stat info;
    const wxString socket = runtime + "/bus";
    return ::stat(socket.fn_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

SecretResult qbLookupSecret(const wxString& setting)
{
    return runCall(Kind::lookup, setting, wxString(), wxString());
}

SecretResult qbStoreSecret(const wxString& setting, const wxString& secret, const wxString& label)
{
    return runCall(secret.empty() ? Kind::clear : Kind::store, setting, secret, label);
}

void qbResetSecretStoreState()
{
    gStoreUnresponsive = false;
}
