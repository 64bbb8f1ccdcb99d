#include "UtilsFiles.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The path in the file system's own encoding; false when the text has no such form.
bool toNativePath(const wxString& path, fs::path& native)
{
    if (path.empty())
        return false;
    const wxCharBuffer bytes = path.fn_str();
    if (!bytes.data() || bytes.length() == 0)
        return false;
    native = fs::path(std::string(bytes.data(), bytes.length()));
    return true;
}

wxString toDisplayPath(const fs::path& path)
{
    return wxString(path.c_str(), *wxConvFileName);
}

// Whether `inner` is `outer` itself or lies somewhere below it.
bool isSameOrInside(const fs::path& inner, const fs::path& outer)
{
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty())  // the empty last element of a path ending in a separator
            continue;
        if (i == inner.end() || *i != *o)
            return false;
    }
    return true;
}

// Makes room at `target` for a file or link: true when the copy should go ahead.
// `skip` is set when an existing entry stays because overwriting was not asked for.
bool clearTarget(const fs::path& target, bool overwrite, bool& skip)
{
    std::error_code ec;
    const fs::file_status existing = fs::symlink_status(target, ec);
    skip = false;
    if (!fs::exists(existing))
        return true;
    if (!overwrite) {
        skip = true;
        return true;
    }
    // A real folder is never replaced by a file; a link is replaced rather than written through.
    if (fs::is_directory(existing))
        return false;
    return fs::remove(target, ec) && !ec;
}

bool copyEntry(const fs::directory_entry& entry, const fs::path& target, bool overwrite);

bool copyTree(const fs::path& from, const fs::path& to, bool overwrite)
{
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) {
        if (!fs::is_directory(to, ec))
            return false;
    } else if (!fs::create_directories(to, ec) || ec) {
        return false;
    }
    fs::directory_iterator entries(from, ec);
    if (ec)
        return false;
    for (const fs::directory_entry& entry : entries) {
        if (!copyEntry(entry, to / entry.path().filename(), overwrite))
            return false;
    }
    return true;
}

bool copyEntry(const fs::directory_entry& entry, const fs::path& target, bool overwrite)
{
    std::error_code ec;
    const fs::file_status status = entry.symlink_status(ec);
    if (ec)
        return false;
    if (fs::is_directory(status)) {
        // A link standing where the folder goes would take the copy somewhere else.
        if (fs::is_symlink(fs::symlink_status(target, ec)))
            return false;
        return copyTree(entry.path(), target, overwrite);
    }
    bool skip = false;
    if (fs::is_symlink(status)) {
        const fs::path linkTarget = fs::read_symlink(entry.path(), ec);
        if (ec || !clearTarget(target, overwrite, skip))
            return false;
        if (!skip)
            fs::create_symlink(linkTarget, target, ec);
        return !ec;
    }
    if (fs::is_regular_file(status)) {
        if (!clearTarget(target, overwrite, skip))
            return false;
        if (!skip)
            fs::copy_file(entry.path(), target, ec);
        return !ec;
    }
    // Devices, pipes and sockets: reading a pipe could wait forever.
    return false;
}

// Removes what the folder holds, then the folder; links are removed as links.
bool removeTree(const fs::path& folder)
{
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    for (const fs::directory_entry& entry : entries) {
        std::error_code entryError;
        if (fs::is_directory(entry.symlink_status(entryError))) {
            // A sub-folder that stays shows when this folder cannot go either.
            removeTree(entry.path());
            continue;
        }
        if (!fs::remove(entry.path(), entryError) || entryError)
            wxLogError("Could not remove file \"%s\"", toDisplayPath(entry.path()));
    }
    ec.clear();
    if (!fs::remove(folder, ec) || ec) {
        wxLogError("Could not remove directory %s", toDisplayPath(folder));
        return false;
    }
    return true;
}

}  // namespace

bool QbFileExists(const wxString& path)
{
    return !path.empty() && wxFileName::FileExists(path);
}

bool QbFolderExists(const wxString& path)
{
    return !path.empty() && wxFileName::DirExists(path);
}

bool QbEnsureFolderExists(const wxString& path)
{
    fs::path target;
    if (!toNativePath(path, target))
        return false;
    // Look along the way first, so that a file in the path leaves nothing half created.
    fs::path prefix;
    for (const fs::path& part : target) {
        prefix /= part;
        if (part.empty())
            continue;
        std::error_code ec;
        const fs::file_status status = fs::status(prefix, ec);
        if (status.type() == fs::file_type::not_found)
            break;
        if (ec || !fs::is_directory(status))
            return false;
    }
    std::error_code ec;
    fs::create_directories(target, ec);
    return !ec && fs::is_directory(target, ec);
}

bool qbCopyFolder(const wxString& from, const wxString& to, bool overwrite)
{
    fs::path source;
    fs::path target;
    if (!toNativePath(from, source) || !toNativePath(to, target))
        return false;
    std::error_code ec;
    if (!fs::is_directory(source, ec))
        return false;
    // A copy into its own tree would go on copying what it has just made.
    const fs::path realSource = fs::canonical(source, ec);
    if (ec)
        return false;
    const fs::path realTarget = fs::weakly_canonical(target, ec);
    if (ec || isSameOrInside(realTarget, realSource))
        return false;
    return copyTree(source, target, overwrite);
}

bool qbRemoveFolder(const wxString& path)
{
    // Short paths are roots and drive names ("/", "C:/"): never removed.
    if (path.length() <= 3)
        return false;
    fs::path folder;
    if (!toNativePath(path, folder))
        return false;
    // "dir/" would make the link test below look through a link.
    while (folder.has_relative_path() && !folder.has_filename())
        folder = folder.parent_path();
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(folder, ec);
    if (ec || real == real.root_path() || !real.has_relative_path())
        return false;
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (ec || !fs::is_directory(status))
        return false;
    return removeTree(folder);
}
