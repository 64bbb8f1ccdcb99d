// The module that holds the web view (see DialogsWebPageView.h): the only code linked against
// the toolkit's web view, and through it WebKitGTK. It calls nothing of the program's own, so
// nothing of the program is built into it twice.
#include "DialogsWebPageView.h"

#include <wx/intl.h>
#include <wx/webview.h>

#include <glib-object.h>

#include <memory>
#include <type_traits>

namespace {

const char* const kBlankPage = "about:blank";

// WebKitGTK's "web-process-terminated" handler: the process that drew the page ended (it
// crashed, or ran out of the memory it may use). The view keeps its last picture, if it ever
// had one, but answers nothing any more.
void onWebProcessEnded(GObject*, int, gpointer data)
{
    const auto* failed = static_cast<const std::function<void(const wxString&)>*>(data);
    (*failed)(_("The process that draws the page ended unexpectedly."));
}

void deleteFailed(gpointer data, GClosure*)
{
    delete static_cast<std::function<void(const wxString&)>*>(data);
}

void watchPage(wxWebView* view, const WebPageWatch& watch)
{
    // Once the page is shown, a link followed from it that fails to load is no failure of the
    // page (the view keeps showing it).
    auto shown = std::make_shared<bool>(false);
    view->Bind(wxEVT_WEBVIEW_LOADED, [shown, loaded = watch.loaded](wxWebViewEvent& event) {
        event.Skip();
        // The view's own empty page comes first; the prepared page loads under its base.
        if (event.GetURL() == kBlankPage || *shown)
            return;
        *shown = true;
        if (loaded)
            loaded();
    });
    if (!watch.failed)
        return;
    view->Bind(wxEVT_WEBVIEW_ERROR, [shown, failed = watch.failed](wxWebViewEvent& event) {
        event.Skip();
        // The empty first page is cut short by the prepared one: no failure.
        if (*shown || event.GetInt() == wxWEBVIEW_NAV_ERR_USER_CANCELLED || event.GetURL() == kBlankPage)
            return;
        failed(event.GetString());
    });
    auto* object = static_cast<GObject*>(view->GetNativeBackend());
    if (object == nullptr)
        return;
    const gulong handler =
        g_signal_connect_data(object, "web-process-terminated", G_CALLBACK(onWebProcessEnded),
                              new std::function<void(const wxString&)>(watch.failed), deleteFailed, GConnectFlags(0));
    // Taking the view down may end its process too: by then nobody is to be told.
    view->Bind(wxEVT_DESTROY, [object, handler](wxWindowDestroyEvent& event) {
        event.Skip();
        if (g_signal_handler_is_connected(object, handler))
            g_signal_handler_disconnect(object, handler);
    });
}

}  // namespace

extern "C" __attribute__((visibility("default"))) wxWindow*
trellisformCreateWebPageView(wxWindow* parent, const wxSize& size, const wxString& page, const wxString& baseUrl,
                             const WebPageWatch& watch)
{
    // WebKitGTK takes no bare file path as an address: the view starts empty and the page comes
    // with its base.
    wxWebView* view = wxWebView::New(parent, wxID_ANY, wxString(), wxDefaultPosition, size, wxWebViewBackendDefault, 0);
    if (view == nullptr)
        return nullptr;
    watchPage(view, watch);
    if (!page.empty())
        view->SetPage(page, baseUrl);
    return view;
}

// The entry point has the type the loader expects.
static_assert(std::is_same_v<decltype(&trellisformCreateWebPageView), WebPageViewEntry>);
