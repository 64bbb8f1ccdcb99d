#pragma once
// A private folder for tests that need files, removed with everything in it at the end.
#include <wx/string.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "trellisform-files-XXXXXX").string();
        if(::mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if(!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    // The path of `name` inside the folder.
    wxString path(const std::string& name) const { return wxString::FromUTF8((path_ / name).string()); }
    // Writes `bytes` to `name` and returns its path.
    wxString write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(path_ / name, std::ios::binary);
        out << bytes;
        return path(name);
    }

private:
    std::filesystem::path path_;
};
