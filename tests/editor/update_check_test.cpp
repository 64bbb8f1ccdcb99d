// The window-free decisions of the update check and of the tasks after start-up: the reading
// of the version file's reply, what each kind of check shows, the update server the
// environment may name, the web pages and menu labels' addresses, the choice between What's New and the
// automatic check, and the unpacking of sample-icon packages.
#include <gtest/gtest.h>

#include "MainCommandIds.h"
#include "MainMenuTable.h"
#include "PreliminaryTasks.h"
#include "UpdateCheck.h"
#include "WebPages.h"
#include "package_builder.h"
#include "temp_folder.h"
#include "web_addresses_for.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace fs = std::filesystem;

// A reply is a major number, optionally followed by a semicolon and a minor one; "1" alone reads
// as 1;0. Blanks and line ends around the whole reply are dropped, but a blank inside it, a sign,
// a third number or an empty part refuses it. In these cases 999 is still accepted and 1000 is
// not.
TEST(UpdateCheckReply, OnlyShortNumbersAreAVersion)
{
    struct Case {
        const char* reply;
        std::optional<std::pair<int, int>> version;
    };
    const Case cases[] = {
        {"1;0", std::make_pair(1, 0)},
        {"1;1", std::make_pair(1, 1)},
        {"2;0", std::make_pair(2, 0)},
        {"1", std::make_pair(1, 0)},
        {"1;5\r\n", std::make_pair(1, 5)},
        {" 999;999 ", std::make_pair(999, 999)},
        {"abc;def", std::nullopt},
        {"<html><body>Sign in to the network</body></html>", std::nullopt},
        {"", std::nullopt},
        {"99999999999;0", std::nullopt},
        {"1;1000", std::nullopt},
        {"1;", std::nullopt},
        {";1", std::nullopt},
        {"1;2;3", std::nullopt},
        {"-1;5", std::nullopt},
        {"+1;5", std::nullopt},
        {"1 ;5", std::nullopt},
        {"1\\;5", std::nullopt},
        {"\xd9\xa1;0", std::nullopt},  // an Arabic-Indic one is no digit here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Decoding turns the two bytes D9 A1 into one character that Unicode classes as a digit,
        // so a digit test wider than 0 to 9 would let that reply through.
        const std::optional<PublishedVersion> read = readVersionReply(wxString::FromUTF8(c.reply));
        // Stops here on a mismatch, because c.version is dereferenced below whenever read holds a
        // value.
        ASSERT_EQ(read.has_value(), c.version.has_value());
        if (read) {
            EXPECT_EQ(read->major, c.version->first);
            EXPECT_EQ(read->minor, c.version->second);
        }
    }
}

// The results match major * 100 + minor compared with 100: 0;100 and 1;0 both give 100 and are not
// newer, 0;101 gives 101 and is. Comparing major first and minor second would get 0;101 wrong.
TEST(UpdateCheckReply, NewerFromOneOhOneOn)
{
    EXPECT_FALSE(isNewerRelease({1, 0}));
    EXPECT_FALSE(isNewerRelease({0, 100}));
    EXPECT_TRUE(isNewerRelease({1, 1}));
    EXPECT_TRUE(isNewerRelease({0, 101}));
    EXPECT_TRUE(isNewerRelease({2, 0}));
}

TEST(UpdateCheckReply, WhatEachCheckShows)
{
    using S = UpdateCheckStep;
    // The first of the three is an empty optional, the case in which no version could be had.
    const std::optional<PublishedVersion> none, same = PublishedVersion{1, 0}, newer = PublishedVersion{1, 1};
    struct Case {
        std::optional<PublishedVersion> version;
        bool automatic;
        bool option;
        S step;
    };
    // A manual check has an answer for each outcome, even a failed one. An automatic check stays
    // silent unless there is a newer version and the option is on; the option has no influence on
    // a manual check.
    const Case cases[] = {
        {none, false, true, S::connectionMessage}, {none, true, true, S::nothing},
        {same, false, true, S::upToDate},          {same, true, true, S::nothing},
        {newer, false, true, S::askManual},        {newer, false, false, S::askManual},
        {newer, true, true, S::askAutomatic},      {newer, true, false, S::nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(updateCheckStep(c.version, c.automatic, c.option), c.step)
            << c.version.has_value() << c.automatic << c.option;
}

TEST(UpdateCheckReply, Texts)
{
    // The manual question puts "Quorbel " before the name it is given, while the automatic one
    // expects the full name. The minor number is padded to two digits, so {1, 1} reads 1.01.
    EXPECT_EQ(manualUpdateQuestion("Trellisform", {1, 1}),
              "Quorbel Trellisform version 1.01 is available.\n\nDo you want to download it now?");
    EXPECT_EQ(automaticUpdateQuestion("Quorbel Trellisform", {2, 15}),
              "Quorbel Trellisform version 2.15 is available.\n\nDo you want to download it now?");
    EXPECT_EQ(upToDateMessage("Quorbel Trellisform"), "Quorbel Trellisform is up to date.");
}

TEST(UpdateCheckHost, TheEnvironmentNamesOnlyAHost)
{
    // Each value is tried with and without a built-in host, so a refused one must fall back to
    // exactly what was built in, even if that is empty.
    for (const wxString& built : {wxString("updates.example.com"), wxString()}) {
        // A null pointer is what getenv returns for a variable that is not set.
        EXPECT_EQ(updateHostFrom(nullptr, built), built);
        EXPECT_EQ(updateHostFrom("", built), built);
        // Accepted is a host name or IPv4 address, with or without a port from 1 to 65535.
        for (const char* good : {"127.0.0.1:8443", "updates.example.net", "a-b.example:1", "host:65535"})
            EXPECT_EQ(updateHostFrom(good, built), good);
        // Anything more than host and port is refused as a whole, not trimmed to its usable part:
        // a scheme, path, query, fragment or user name. So are ports 0 and 65536, an empty or
        // second port, a leading dash or dot, a bracketed IPv6 address and letters outside ASCII.
        for (const char* bad : {"https://evil.example", "evil.example/path", "evil.example:0", "evil.example:65536",
                                "evil.example:", "user@evil.example", "-x", ".x", "evil.example:80:80", "a b",
                                "evil.example?x", "evil.example#x", "[::1]:443", "h\xc3\xa9st"})
            EXPECT_EQ(updateHostFrom(bad, built), built) << bad;
    }
}

TEST(WebPages, FiveSecureAddressesFromTheBuild)
{
    // webPageAddress takes only a command id, so the addresses have to be in place before the
    // first call.
    WebAddressesFor build(exampleWebAddresses());
    std::set<wxString> seen;
    for (const int id : {kCmdHelp, kCmdSuggestFeature, kCmdFindIcons, kCmdBuyIcons, kCmdNewVersionAvailable}) {
        const wxString url = webPageAddress(id);
        EXPECT_TRUE(url.StartsWith("https://")) << url;
        seen.insert(url);
    }
    // The set drops repeats, so a size of five proves that no two commands share a page.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(webPageAddress(kCmdHelp), "https://www.example.com/trellisform/help/index.html");
    EXPECT_EQ(webPageAddress(kCmdSuggestFeature), "https://www.example.com/trellisform/suggest.html");
    EXPECT_EQ(webPageAddress(kCmdFindIcons), "https://icons.example.com");
    EXPECT_EQ(webPageAddress(kCmdBuyIcons), "https://shop.example.org/icons");
    // A command without a web page gives an empty address, not a default page.
    EXPECT_EQ(webPageAddress(kCmdSave), "");
}

TEST(WebPages, ABuildWithoutAddressesHasNoPagesAndNoPlaceholderLabels)
{
    WebAddressesFor build(WebAddresses{});
    for (const int id : {kCmdHelp, kCmdSuggestFeature, kCmdFindIcons, kCmdBuyIcons, kCmdNewVersionAvailable})
        EXPECT_EQ(webPageAddress(id), "") << id;
    EXPECT_EQ(findIconsLabel(""), "&Find Icons Online...");
    EXPECT_EQ(buyIconsLabel(""), "Bu&y Icons...");
}

// A label names the host alone: "shop.example.org/icons" loses its path. Without an address the
// wording leaves out the "on ..." part.
TEST(WebPages, TheIconMenuNamesTheBuildsHosts)
{
    struct Case {
        const char* address;
        const char* find;
        const char* buy;
    };
    const Case cases[] = {
        {"", "&Find Icons Online...", "Bu&y Icons..."},
        {"icons.example.com", "&Find Icons on icons.example.com...", "Bu&y Icons on icons.example.com..."},
        {"shop.example.org/icons", "&Find Icons on shop.example.org...", "Bu&y Icons on shop.example.org..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findIconsLabel(c.address), c.find);
        EXPECT_EQ(buyIconsLabel(c.address), c.buy);
    }
    for (const WebAddresses& build : {WebAddresses{}, exampleWebAddresses()}) {
        WebAddressesFor set(build);
        std::map<int, wxString> labels;
        // The rows are requested anew for each set of addresses, which shows that the menu follows
        // the current ones. If a row were missing, the lookup below would yield an empty label and
        // fail, since both label functions return text even without an address.
        for (const MenuDescription& menu : mainMenuBarRows("Quorbel Trellisform"))
            for (const MenuRow& row : menu.rows)
                labels[row.id] = row.label;
        EXPECT_EQ(labels[kCmdFindIcons], findIconsLabel(build.iconSearch));
        EXPECT_EQ(labels[kCmdBuyIcons], buyIconsLabel(build.shop));
    }
}

// The first flag wins whatever the other two say; the update check needs both of them.
TEST(PreliminaryTasks, WhatsNewFirstThenTheDueCheck)
{
    EXPECT_EQ(startTaskOf(true, true, true), StartTask::whatsNew);
    EXPECT_EQ(startTaskOf(true, false, false), StartTask::whatsNew);
    EXPECT_EQ(startTaskOf(false, true, true), StartTask::updateCheck);
    EXPECT_EQ(startTaskOf(false, true, false), StartTask::none);
    EXPECT_EQ(startTaskOf(false, false, true), StartTask::none);
}

// Only the last extension is removed, so "a.b.qbp" keeps its inner dot. Hyphens become spaces,
// which is why two different package names can lead to the same folder.
TEST(PreliminaryTasks, PackageFolderNames)
{
    EXPECT_EQ(samplePackageFolderName("Sample-Set-One.qbp"), "Quorbel Sample Set One");
    EXPECT_EQ(samplePackageFolderName("Sample Set One.qbp"), "Quorbel Sample Set One");
    EXPECT_EQ(samplePackageFolderName("a.b.qbp"), "Quorbel a.b");
}

TEST(PreliminaryTasks, PackagesUnpackIntoTheirFoldersAndGo)
{
    using package_builder::package;
    TempFolder root("trellisform-samples-");
    const fs::path data = root.path() / "data", icons = root.path() / "icons";
    fs::create_directories(data);
    // The stream is a temporary, closed at the end of the statement, so the package is completely
    // on disk before the installation reads it.
    std::ofstream(data / "Sample-Set-One.qbp", std::ios::binary) << package({{"a.svg", "<svg/>"}});
    std::ofstream(data / "Sample Set One.qbp", std::ios::binary) << package({{"b.svg", "<svg/>"}});
    std::ofstream(data / ".hidden.qbp", std::ios::binary) << package({{"h.svg", "<svg/>"}});
    std::ofstream(data / "notes.txt") << "not a package";
    fs::copy_file(fs::path(TRELLISFORM_FIXTURES).parent_path() / "fuzz/package_seeds/climbing.qbp",
                  data / "climbing.qbp");

    // The icons folder has not been created at this point; the installation has to do that itself.
    const std::vector<SamplePackageFailure> failures =
        installSamplePackages(wxString::FromUTF8(data.string() + "/"), wxString::FromUTF8(icons.string() + "/"));

    // Only the climbing package may fail. The hidden package and the text file are passed over
    // without being reported, and failures[0] below needs this one entry.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].package.EndsWith("/climbing.qbp"));
    EXPECT_FALSE(failures[0].reason.empty());
    // Both spellings share one folder; the refused package stays and wrote nothing outside.
    std::set<std::string> tree;
    // The walk starts at the common root, not at the icons folder, so a file written beside the
    // two folders would show up as well. A set makes the order of the walk irrelevant.
    for (const auto& entry : fs::recursive_directory_iterator(root.path()))
        tree.insert(fs::relative(entry.path(), root.path()).string());
    // The two installed packages are gone from the data folder, while the refused one leaves an
    // empty folder of its own under icons.
    EXPECT_EQ(tree, (std::set<std::string>{"data", "data/.hidden.qbp", "data/notes.txt", "data/climbing.qbp", "icons",
                                           "icons/Quorbel Sample Set One", "icons/Quorbel Sample Set One/a.svg",
                                           "icons/Quorbel Sample Set One/b.svg", "icons/Quorbel climbing"}));
}

TEST(PreliminaryTasks, AMissingDataFolderIsNoFailure)
{
    TempFolder root("trellisform-samples-");
    EXPECT_TRUE(installSamplePackages(wxString::FromUTF8((root.path() / "none/").string()),
                                      wxString::FromUTF8((root.path() / "icons/").string()))
                    .empty());
    // With nothing to unpack, the target folder is not created either.
    EXPECT_FALSE(fs::exists(root.path() / "icons"));
}
