// The module that holds the web view (see DialogsWebPageView.h): the only code linked against
// the toolkit's web view, and through it WebKitGTK. It calls nothing of the program's own, so
// nothing of the program is built into it twice.
#include "DialogsWebPageView.h"

#include <wx/webview.h>

#include <type_traits>

extern "C" __attribute__((visibility("default"))) wxWindow*
trellisformCreateWebPageView(wxWindow* parent, const wxSize& size, const wxString& page, const wxString& baseUrl)
{
    // WebKitGTK takes no bare file path as an address: the view starts empty and the page comes
    // with its base.
    wxWebView* view = wxWebView::New(parent, wxID_ANY, wxString(), wxDefaultPosition, size, wxWebViewBackendDefault, 0);
    if (view != nullptr && !page.empty())
        view->SetPage(page, baseUrl);
    return view;
}

// The entry point has the type the loader expects.
static_assert(std::is_same_v<decltype(&trellisformCreateWebPageView), WebPageViewEntry>);
