// A home folder of one test's own: HOME and the XDG variables point into a fresh temporary
// folder for the life of the object and are restored after it. No session bus is named and the
// runtime folder is empty, so nothing a test does reaches the user's files, configuration or
// secret store. Also the guard that every per-user folder the program computes lies inside it.
#pragma once

#include <gtest/gtest.h>

#include "temp_folder.h"
#include "UserFolders.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

class PrivateHome {
public:
    PrivateHome() : folder_("trellisform-home-")
    {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved_[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        }
        const std::filesystem::path& home = folder_.path();
        std::filesystem::create_directories(home / "run");
        ::chmod((home / "run").c_str(), 0700);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (home / "etc-xdg").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    ~PrivateHome()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }
    std::string config() const { return (folder_.path() / ".config" / "Trellisform.ini").string(); }

private:
    static constexpr const char* kVariables[] = {
        "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"};
    TempFolder folder_;
    std::map<std::string, std::optional<std::string>> saved_;
};

// Whether `path` is `home` or lies inside it.
inline bool liesUnder(const wxString& path, const std::filesystem::path& home)
{
    const std::string text(path.fn_str());
    const std::string root = home.string();
    return !text.empty() && (text == root || text.rfind(root + "/", 0) == 0);
}

// Fails the test when any per-user folder of the program lies outside `home`.
inline void ExpectUserFoldersUnder(const std::filesystem::path& home)
{
    const std::pair<const char*, wxString> folders[] = {
        {"configuration folder", qbUserConfigFolder()},
        {"configuration file", qbConfigFilePath()},
        {"system configuration file", qbSystemConfigFilePath()},
        {"user data folder", qbUserDataFolder()},
        {"documents folder", qbDocumentsFolder()},
        {"icons folder", qbIconsFolder()},
    };
    for (const auto& [what, folder] : folders)
        EXPECT_TRUE(liesUnder(folder, home)) << what << " " << folder.utf8_string() << " is outside " << home;
}
