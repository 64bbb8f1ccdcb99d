// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes; its path is empty when it could not be made. For tests that write files, also a
// fixture holding one such folder per test and whole-file reads and writes.
#pragma once

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/string.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <stdlib.h>

class TempFolder {
public:
    // The folder is named `prefix` followed by six random characters.
    explicit TempFolder(const std::string& prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
        if (::mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Writes `bytes` to the file `name` inside the folder and returns the file's path.
    std::filesystem::path write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path m_path;
};

inline std::string readFile(const wxString& path)
{
    std::ifstream in(std::string(path.fn_str()), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline void writeFile(const wxString& path, const std::string& bytes)
{
    std::ofstream out(std::string(path.fn_str()), std::ios::binary);
    out << bytes;
}

inline std::filesystem::path TempFolder::write(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path file = m_path / name;
    writeFile(wxString(file.string().c_str(), *wxConvFileName), bytes);
    return file;
}

// One TempFolder per test, as `dir_`.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::make_unique<TempFolder>("trellisform-");
        ASSERT_FALSE(folder_->path().empty());
        dir_ = wxString(folder_->path().string().c_str(), *wxConvFileName);
    }
    void TearDown() override { folder_.reset(); }
    wxString path(const wxString& name) const { return dir_ + "/" + name; }
    // Names of the entries in the folder, hidden ones included.
    std::vector<wxString> entries() const
    {
        std::vector<wxString> names;
        wxString name;
        wxDir dir(dir_);
        for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
             more = dir.GetNext(&name))
            names.push_back(name);
        return names;
    }
    wxString dir_;

private:
    std::unique_ptr<TempFolder> folder_;
};
