#include "UserFolders.h"

#include "Globals.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/textfile.h>
#include <wx/utils.h>

#include <climits>
#include <unistd.h>

namespace {

// The toolkit's paths in the XDG layout, as an object of our own: the shared one would need an
// application object, and its layout is a process-wide switch.
class XdgPaths : public wxStandardPaths {
public:
    XdgPaths() { SetFileLayout(FileLayout_XDG); }
};

wxString homeFolder()
{
    wxString home = wxFileName::GetHomeDir();
    while (home.length() > 1 && home.EndsWith("/"))
        home.RemoveLast();
    return home;
}

bool isAbsolute(const wxString& path)
{
    return path.StartsWith("/");
}

// An XDG variable when it holds an absolute path, else the home folder with `fallback`.
wxString xdgFolder(const char* variable, const char* fallback)
{
    wxString value;
    if (wxGetEnv(variable, &value) && isAbsolute(value))
        return value;
    return homeFolder() + fallback;
}

// XDG_DOCUMENTS_DIR from user-dirs.dirs: a line XDG_DOCUMENTS_DIR="$HOME/..." or an absolute
// path in quotes. Empty when the file or the line is missing or malformed.
wxString documentsFromUserDirs()
{
    const wxString file = qbUserConfigFolder() + "/user-dirs.dirs";
    if (!wxFileName::FileExists(file))
        return wxString();
    wxTextFile lines;
    if (!lines.Open(file))
        return wxString();
    const wxString prefix = "XDG_DOCUMENTS_DIR=\"";
    for (wxString line = lines.GetFirstLine(); !lines.Eof(); line = lines.GetNextLine()) {
        line.Trim(false).Trim(true);
        if (!line.StartsWith(prefix) || !line.EndsWith("\"") || line.length() <= prefix.length())
            continue;
        wxString value = line.Mid(prefix.length(), line.length() - prefix.length() - 1);
        if (value.StartsWith("$HOME"))
            value = homeFolder() + value.Mid(5);
        if (!isAbsolute(value) || value.Contains("/../") || value.EndsWith("/.."))
            return wxString();
        while (value.length() > 1 && value.EndsWith("/"))
            value.RemoveLast();
        return value;
    }
    return wxString();
}

}  // namespace

wxString qbUserConfigFolder()
{
    // The toolkit gives $XDG_CONFIG_HOME as it stands; a relative value is refused here.
    const wxString folder = XdgPaths().GetUserConfigDir();
    if (isAbsolute(folder))
        return folder;
    return homeFolder() + "/.config";
}

wxString qbConfigFilePath()
{
    return qbUserConfigFolder() + "/" + gsAppName + ".ini";
}

wxString qbSystemConfigFilePath()
{
    wxString dirs;
    wxString first;
    if (wxGetEnv("XDG_CONFIG_DIRS", &dirs))
        first = dirs.BeforeFirst(':');
    if (!isAbsolute(first))
        first = "/etc/xdg";
    return first + "/" + gsAppName + ".ini";
}

wxString qbUserDataFolder()
{
    return xdgFolder("XDG_DATA_HOME", "/.local/share") + "/" + gsVendorName + "/" + gsAppName;
}

wxString qbDocumentsFolder()
{
    const wxString home = homeFolder();
    const wxString fromUserDirs = documentsFromUserDirs();
    // A documents folder outside the home folder (or the home folder itself) is not taken:
    // the program creates folders in it.
    if (fromUserDirs.StartsWith(home + "/"))
        return fromUserDirs;
    return home + "/Documents";
}

wxString qbIconsFolder()
{
    wxString documents = qbDocumentsFolder();
    if (!documents.EndsWith("/"))
        documents += "/";
    return documents + gsAppName + " Icons/";
}

wxString qbResourcesFolder()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return wxString();
    buffer[length] = '\0';
    return wxFileName(wxString(buffer, *wxConvFileName)).GetPath();
}
