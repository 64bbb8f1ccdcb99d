/*
 * Creates the web view through a function looked up at run time in a shared module.
 * createWebPageView builds the module's path, gets the entry point from loadedEntry and calls it;
 * a failure at any of these steps comes back as a reason.
 */
#include "DialogsWebPageView.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <dlfcn.h>

#include <map>

const char* const kWebPageViewModuleName = "trellisform_webpage.so";
const char* const kWebPageViewEntryName = "trellisformCreateWebPageView";

namespace {

// The entry point of the module at `path`, loaded on the first call; a module that loaded is
// never unloaded (WebKitGTK keeps threads and types registered for the life of the process).
Result<WebPageViewEntry> loadedEntry(const wxString& path)
{
    // Holds successful loads only, so a module that was missing or broken is tried again on the
    // next call.
    static std::map<wxString, WebPageViewEntry> entries;
    const auto found = entries.find(path);
    if (found != entries.end())
        return found->second;
    if (!wxFileName::FileExists(path))
        return fail(wxString::Format(_("The file %s is missing."), path));
    ::dlerror();
    // RTLD_NOW resolves the module's functions at once, so a missing library shows up here as a
    // reason and not later in the middle of a call. RTLD_LOCAL keeps its symbols out of later
    // lookups by other libraries.
    void* module = ::dlopen(path.fn_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* error = ::dlerror();
        return fail(wxString::Format(_("The file %s could not be loaded: %s"), path,
                                     error != nullptr ? wxString::FromUTF8(error) : wxString()));
    }
    // dlsym returns an untyped address: module and program must agree on the signature of
    // WebPageViewEntry, because nothing checks it here.
    auto entry = reinterpret_cast<WebPageViewEntry>(::dlsym(module, kWebPageViewEntryName));
    if (entry == nullptr) {
        ::dlclose(module);
        return fail(wxString::Format(_("The file %s is not the program's web view module."), path));
    }
    entries.emplace(path, entry);
    return entry;
}

}  // namespace

Result<wxWindow*> createWebPageView(const wxString& moduleFolder, wxWindow* parent, const wxSize& size,
                                    const wxString& page, const wxString& baseUrl, const WebPageWatch& watch)
{
    const Result<WebPageViewEntry> entry =
        loadedEntry(moduleFolder + wxFileName::GetPathSeparator() + kWebPageViewModuleName);
    if (!entry)
        return entry.failure();
    wxWindow* view = entry.value()(parent, size, page, baseUrl, watch);
    if (view == nullptr)
        return fail(_("The toolkit offers no web view on this system."));
    return view;
}
