// Shared by the configuration tests: the written file read back by an independent reader
// (Python's configparser), commands run with their output, and the option globals put back to
// their start-up values after a test changed them.
#pragma once

#include <gtest/gtest.h>

#include "App.h"
#include "AppConfig.h"
#include "Globals.h"
#include "private_home.h"

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

struct IniEntry {
    std::string section;
    std::string key;
    std::string value;
};

// Runs a shell command; its standard output (and standard error with `withErrors`) goes to
// `output`. The exit status, or -1 when it did not exit normally.
inline int runCommand(const std::string& command, std::string& output, bool withErrors = false)
{
    output.clear();
    FILE* pipe = ::popen((command + (withErrors ? " 2>&1" : "")).c_str(), "r");
    if (pipe == nullptr)
        return -1;
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        output.append(buffer, count);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Every entry of each INI file in file order, as configparser reads them (one start of the
// reader for all). Fails the test when the reader refuses a file.
inline std::vector<std::vector<IniEntry>> readIniFiles(const std::vector<std::string>& paths)
{
    std::string command = "python3 " + shellQuoted(TRELLISFORM_READ_INI);
    for (const std::string& path : paths)
        command += " " + shellQuoted(path);
    std::string output;
    const int status = runCommand(command, output, true);
    EXPECT_EQ(status, 0) << output;
    std::vector<std::vector<IniEntry>> files(paths.size());
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        const std::string line = output.substr(start, end - start);
        start = end + 1;
        std::vector<std::string> fields;
        size_t from = 0;
        for (int i = 0; i < 3; ++i) {
            const size_t tab = line.find('\t', from);
            if (tab == std::string::npos)
                break;
            fields.push_back(line.substr(from, tab - from));
            from = tab + 1;
        }
        if (fields.size() != 3)
            continue;
        const size_t index = std::stoul(fields[0]);
        if (index < files.size())
            files[index].push_back({fields[1], fields[2], line.substr(from)});
    }
    return files;
}

inline std::vector<IniEntry> readIni(const std::string& path)
{
    return readIniFiles({path})[0];
}

inline const IniEntry* findEntry(const std::vector<IniEntry>& entries, const std::string& section,
                                 const std::string& key)
{
    for (const IniEntry& entry : entries)
        if (entry.section == section && entry.key == key)
            return &entry;
    return nullptr;
}
// The entry points into the list, so the list must outlive it.
const IniEntry* findEntry(std::vector<IniEntry>&& entries, const std::string& section, const std::string& key) = delete;

// The keys of one section, in file order.
inline std::vector<std::string> keysOf(const std::vector<IniEntry>& entries, const std::string& section)
{
    std::vector<std::string> keys;
    for (const IniEntry& entry : entries)
        if (entry.section == section)
            keys.push_back(entry.key);
    return keys;
}

// Puts every option global back to its start-up value: an empty configuration in a home of
// its own is read, which assigns every default. The gradients and the language keep no
// default of the table's kind and are set directly.
inline void restoreOptionDefaults()
{
    const int language = gApplicationLanguage;
    {
        PrivateHome empty;
        OpenAppConfig();
        MyApp::LoadAppConfig();
        CloseAppConfig();
    }
    gGlobalFillGradient = GradientData();
    gGlobalStrokeGradient = GradientData();
    gApplicationLanguage = language;
}

// One test's own home, checked to hold every per-user folder; the options are put back after.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override { ExpectUserFoldersUnder(home_.path()); }
    void TearDown() override
    {
        CloseAppConfig();
        restoreOptionDefaults();
    }
    void writeConfig(const std::string& text) const
    {
        std::filesystem::create_directories(home_.path() / ".config");
        writeFile(wxString(home_.config().c_str(), *wxConvFileName), text);
    }
    std::string configBytes() const { return readFile(wxString(home_.config().c_str(), *wxConvFileName)); }
    // Moves the configuration folder to a fresh one inside the home, for one case of a table;
    // returns the path of its file, holding `text` unless that is empty.
    std::string freshConfig(const std::string& text)
    {
        const std::filesystem::path folder = home_.path() / ("case" + std::to_string(++cases_)) / ".config";
        std::filesystem::create_directories(folder);
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        const std::string path = (folder / "Trellisform.ini").string();
        if (!text.empty())
            writeFile(wxString(path.c_str(), *wxConvFileName), text);
        return path;
    }

    PrivateHome home_;
    int cases_ = 0;
};
