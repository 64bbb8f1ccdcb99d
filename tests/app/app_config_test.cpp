// The configuration file through a real INI in a private home: every option read into its
// global and written back in its order and encoding, values held to their ranges, the file
// private to its owner, and a failed write that keeps the previous file.
#include <gtest/gtest.h>

#include "App.h"
#include "AppConfig.h"
#include "ConfigValues.h"
#include "ExportSettings.h"
#include "Globals.h"
#include "SecretStore.h"
#include "UserFolders.h"
#include "config_test_support.h"
#include "interface_mode.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

GradientData radialGradient()
{
    GradientData gradient;
    gradient.type = GradientData::Radial;
    gradient.cx = 30;
    gradient.cy = 40;
    gradient.r = 60;
    gradient.stops = {{0.0, 1.0, wxColour(255, 0, 0)}, {1.0, 0.5, wxColour(0, 0, 255)}};
    return gradient;
}

// Loads the configuration, checks the globals, and writes it back as the exit does.
void loadAndSave(const std::function<void()>& check = {})
{
    // Loading fills the globals, the check looks at them before anything is written, and saving
    // writes from the same globals. The result of CloseAppConfig tells whether the file was
    // written, so it is tested too.
    OpenAppConfig();
    MyApp::LoadAppConfig();
    if (check)
        check();
    MyApp::SaveAppConfig();
    EXPECT_TRUE(CloseAppConfig());
}

using AppConfigTest = ConfigTest;

// Each case is first loaded and saved in a fresh configuration; then all the written files are
// read and compared with the text they started from. Each stored text must therefore already be in
// the form the writer uses.
TEST_F(AppConfigTest, ValuesRoundTripThroughTheFile)
{
    const std::string gradientText(radialGradient().ToSvg().utf8_str());
    struct Case {
        const char* name;
        std::string section, key, stored;
        std::string extra;  // further lines of the same section
        std::function<void()> check;
    };
    // The numeric colours hold red in the lowest byte: 16711680 is 0xFF0000, so blue is 255, and
    // JpgBackgroundColor, stored without alpha, loads as opaque. The three markers are matched
    // through GetRGBA, which includes the alpha byte. The recent colour tests rounding both ways:
    // 0.502 times 255 is 128.01, read as 128, and 128 / 255 is 0.50196, written as 0.502 again.
    const Case cases[] = {
        {"none as the default fill", "Options", "GlobalFillColor", "0", "",
         [] { EXPECT_EQ(gGlobalFillColor.GetRGBA(), gColorMarkerNone.GetRGBA()); }},
        {"currentColor as the default stroke", "Options", "GlobalStrokeColor", "65537", "",
         [] { EXPECT_EQ(gGlobalStrokeColor.GetRGBA(), gColorMarkerCurrentColor.GetRGBA()); }},
        {"the gradient marker", "Options", "GlobalFillColor", "257", "",
         [] { EXPECT_EQ(gGlobalFillColor.GetRGBA(), gColorMarkerGradient.GetRGBA()); }},
        {"a colour without alpha", "Options/Image", "JpgBackgroundColor", "16711680", "",
         [] { EXPECT_EQ(gExportBackgroundColor.GetRGBA(), wxColour(0, 0, 255, 255).GetRGBA()); }},
        {"a recent colour as CSS text", "Persistent_Options/RecentColors", "Color1", "rgba(255, 0, 0, 0.502)",
         "Count=1\n",
         [] {
             // ASSERT_EQ leaves only this lambda, before element 0 of an empty list could be read;
             // loadAndSave still goes on to save and close.
             ASSERT_EQ(gRecentColors.size(), 1u);
             EXPECT_EQ(gRecentColors[0].GetRGBA(), wxColour(255, 0, 0, 128).GetRGBA());
         }},
        {"a recent gradient", "Persistent_Options/RecentGradients", "Gradient1", gradientText, "Count=1\n",
         [] {
             ASSERT_EQ(gRecentGradients.size(), 1u);
             EXPECT_TRUE(gRecentGradients[0].isSameAs(radialGradient()));
         }},
        {"the default stroke gradient", "Options", "GlobalStrokeGradient", gradientText, "",
         [] { EXPECT_TRUE(gGlobalStrokeGradient.isSameAs(radialGradient())); }},
        {"a stroke width", "Options", "GlobalStrokeWidth", "2.75", "", [] { EXPECT_EQ(gGlobalStrokeWidth, 2.75); }},
        {"a user name", "Options", "ProxyAuthenticationUsername", "proxy user", "",
         [] { EXPECT_EQ(gProxyAuthenticationUsername, "proxy user"); }},
    };
    std::vector<std::string> files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files.push_back(freshConfig("[" + c.section + "]\n" + c.extra + c.key + "=" + c.stored + "\n"));
        loadAndSave(c.check);
        // The options are globals, so a value loaded here would otherwise still be set in the next
        // case, whose file does not mention it.
        restoreOptionDefaults();
    }
    const std::vector<std::vector<IniEntry>> written = readIniFiles(files);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const IniEntry* entry = findEntry(written[i], cases[i].section, cases[i].key);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->value, cases[i].stored);
    }
}

// Holds colours to 44 entries and gradients to 20, whatever Count claims, and shows that the two
// lists treat gaps differently: a colour slot without a usable value stays as an invalid colour, a
// missing gradient is left out.
TEST_F(AppConfigTest, RecentListsTakeTheirCountUpToALimit)
{
    std::string manyColors, manyGradients;
    for (int n = 1; n <= 50; ++n)
        manyColors += "Color" + std::to_string(n) + "=rgb(" + std::to_string(n) + ", 0, 0)\n";
    const std::string gradient(radialGradient().ToSvg().utf8_str());
    for (int n = 1; n <= 25; ++n)
        manyGradients += "Gradient" + std::to_string(n) + "=" + gradient + "\n";
    struct Case {
        const char* name;
        std::string colors, gradients;  // the two sections' lines
        size_t colorCount, validColors, gradientCount;
    };
    // Count=3 with only Color1 gives three colours of which one is valid, but Count=3 with only
    // Gradient2 gives one gradient. 2147483647, the largest signed 32-bit value, is cut to the
    // limit; a longer number that overflows, a negative one and a word all give an empty list.
    const Case cases[] = {
        {"three counted, one present", "Count=3\nColor1=rgb(1, 2, 3)\n", "", 3, 1, 0},
        {"the largest count", "Count=2147483647\n" + manyColors, "Count=2147483647\n" + manyGradients, 44, 44, 20},
        {"a count beyond any number", "Count=99999999999999999999999\nColor1=rgb(1, 2, 3)\n", "", 0, 0, 0},
        {"a negative count", "Count=-5\nColor1=rgb(1, 2, 3)\n", "Count=-5\n", 0, 0, 0},
        {"a count that is no number", "Count=three\nColor1=rgb(1, 2, 3)\n", "", 0, 0, 0},
        {"text that is no colour", "Count=2\nColor1=no colour\nColor2=\n", "", 2, 0, 0},
        {"gradients only where present", "", "Count=3\nGradient2=" + gradient + "\n", 0, 0, 1},
    };
    std::vector<std::string> files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files.push_back(freshConfig("[Persistent_Options/RecentColors]\n" + c.colors +
                                    "[Persistent_Options/RecentGradients]\n" + c.gradients));
        loadAndSave([&] {
            EXPECT_EQ(gRecentColors.size(), c.colorCount);
            size_t valid = 0;
            for (const wxColour& colour : gRecentColors)
                valid += colour.IsOk() ? 1 : 0;
            EXPECT_EQ(valid, c.validColors);
            EXPECT_EQ(gRecentGradients.size(), c.gradientCount);
        });
        restoreOptionDefaults();
    }
    const std::vector<std::vector<IniEntry>> writtenFiles = readIniFiles(files);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::vector<IniEntry>& written = writtenFiles[i];
        const IniEntry* count = findEntry(written, "Persistent_Options/RecentColors", "Count");
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->value, std::to_string(c.colorCount));
        // Only the first case expects three colours. Its input has no Color2, yet the key must be
        // written, so the numbering stays complete up to Count.
        if (c.colorCount == 3) {
            // An invalid colour is written as the empty text.
            const IniEntry* second = findEntry(written, "Persistent_Options/RecentColors", "Color2");
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->value, "");
        }
    }
}

TEST_F(AppConfigTest, NumbersAreHeldToTheirRangesAndKeptInside)
{
    struct Case {
        std::string section, key, stored, written;
    };
    // Sizes, counts and intervals outside a range move to its nearer end: an interval of 3600
    // becomes 600 and 0 becomes 10. Text that is no whole number falls back instead, as 12abc
    // gives a document width of 32. 999999999999 fits 64 bits and is held to 600, while
    // 99999999999999999999 does not and gives 32. A line cap of 3 becomes 0, not the nearest
    // choice 2. A stroke width of nan or inf becomes 1, though 1e300 is held to 1000. 16777216 is
    // one more than 24 bits hold and gives 15093965, not 16777215.
    const Case cases[] = {
        {"Options", "AutoSaveIntervalSec", "0", "10"},
        {"Options", "AutoSaveIntervalSec", "-7", "10"},
        {"Options", "AutoSaveIntervalSec", "999999999999", "600"},
        {"Options", "AutoSaveIntervalSec", "3600", "600"},
        {"Options", "AutoSaveIntervalSec", "10", "10"},
        {"Options", "AutoSaveIntervalSec", "45", "45"},
        {"Options", "DecimalPrecision", "9", "5"},
        {"Options", "DecimalPrecision", "6", "5"},
        {"Options", "DecimalPrecision", "5", "5"},
        {"Options", "DecimalPrecisionMinify", "-1", "0"},
        {"Options", "SvgCodeIndentSpaces", "17", "8"},
        {"Options", "SvgCodeIndentSpaces", "0", "1"},
        {"Options", "SvgCodeIndentSpaces", "4", "4"},
        {"Options", "DefaultDocWidth", "0", "1"},
        {"Options", "DefaultDocWidth", "5000", "4096"},
        {"Options", "DefaultDocWidth", "64", "64"},
        {"Options", "DefaultDocWidth", "12abc", "32"},
        {"Options", "DefaultDocHeight", "99999999999999999999", "32"},
        {"Options", "DefaultDocHeight", "", "32"},
        {"Options", "GlobalLineCap", "3", "0"},
        {"Options", "GlobalLineCap", "2", "2"},
        {"Options", "GlobalLineJoin", "-1", "0"},
        {"Options", "GlobalLineJoin", "1", "1"},
        {"Options", "GlobalStrokeWidth", "nan", "1"},
        {"Options", "GlobalStrokeWidth", "inf", "1"},
        {"Options", "GlobalStrokeWidth", "-2", "0"},
        {"Options", "GlobalStrokeWidth", "1e300", "1000"},
        {"Options", "GlobalStrokeWidth", "0.1", "0.1"},
        {"Options", "DrawCheckerBoard", "2", "1"},
        {"Options", "DrawGridInBack", "yes", "0"},
        {"Options", "DrawGridInBack", "1", "1"},
        {"Options", "GlobalFillColor", "-1", "4294967295"},
        {"Options", "GlobalFillColor", "4294967296", "4294967295"},
        {"Options", "DrawingHelperSelectColor", "16777216", "15093965"},
        {"Options/Image", "DefaultSaveBitmapPPI", "0", "1"},
        {"Options/Image", "DefaultSaveBitmapPPI", "300", "300"},
        {"Options/Image", "Bmp24bppThreshold", "300", "255"},
    };
    std::vector<std::string> files;
    for (const Case& c : cases) {
        files.push_back(freshConfig("[" + c.section + "]\n" + c.key + "=" + c.stored + "\n"));
        loadAndSave();
        restoreOptionDefaults();
    }
    const std::vector<std::vector<IniEntry>> written = readIniFiles(files);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.key + "=" + c.stored);
        const IniEntry* entry = findEntry(written[i], c.section, c.key);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->value, c.written);
    }
    // The requested appearance is not written at exit; a value outside its list is the default.
    freshConfig("[Options]\nInterfaceColorRequestedMode=3\n");
    // The mode is set to dark before loading so that system afterwards can only come from the
    // load: a load that ignored the stored 3 would leave dark standing.
    OpenAppConfig();
    gInterfaceColorModeRequested = InterfaceColorMode::dark;
    MyApp::LoadAppConfig();
    EXPECT_EQ(gInterfaceColorModeRequested, InterfaceColorMode::system);
}

// Comparing whole files also covers the options that the few checks in between do not name: one
// that is lost in loading is written with its default the second time, and the bytes differ.
TEST_F(AppConfigTest, AFileReadAndWrittenAgainIsByteIdentical)
{
    // Every option away from its default and inside its range.
    gNewDocumentAtStartup = false;
    gAutoSaveIntervalSec = 300;
    gDecimalPrecision = 4;
    gSvgCodeIndentSpaces = 8;
    gDefaultDocWidth = 48;
    gDefaultDocHeight = 24;
    gDefaultSaveBitmapPPI = 144;
    gBmp24bppThreshold = 10;
    gExportBackgroundColor = wxColour(10, 20, 30);
    gGlobalFillColor = gColorMarkerGradient;
    gGlobalStrokeColor = wxColour(1, 2, 3, 4);
    gGlobalFillGradient = radialGradient();
    gGlobalStrokeWidth = 0.35;
    gGlobalLineCap = LineCap::round;
    gGlobalLineJoin = LineJoin::bevel;
    gProxyWithAuthentication = true;
    gProxyAuthenticationUsername = "someone";
    // The last colour is invalid and the second gradient is a default-constructed one. Both have
    // to survive as entries, so the lists must load again with three and two.
    gRecentColors = {wxColour(1, 2, 3), wxColour(4, 5, 6, 7), wxColour()};
    gRecentGradients = {radialGradient(), GradientData()};
    gFileDimensionsMessageNotAgain = true;
    OpenAppConfig();
    MyApp::SaveAppConfig();
    ASSERT_TRUE(CloseAppConfig());
    const std::string first = configBytes();
    ASSERT_FALSE(first.empty());

    // Without this step the globals would still hold the right values, and a load that read
    // nothing would pass.
    restoreOptionDefaults();
    loadAndSave([] {
        EXPECT_EQ(gAutoSaveIntervalSec, 300);
        EXPECT_EQ(gGlobalStrokeColor.GetRGBA(), wxColour(1, 2, 3, 4).GetRGBA());
        EXPECT_EQ(gRecentColors.size(), 3u);
        EXPECT_EQ(gRecentGradients.size(), 2u);
    });
    EXPECT_EQ(configBytes(), first);
}

// Compares complete key lists in file order, so a missing, added, repeated or moved key fails. The
// lists have to be changed together with the options the save writes.
TEST_F(AppConfigTest, WritesInTheOrderOfTheOptionsList)
{
    gRecentColors = {wxColour(1, 2, 3), wxColour(9, 8, 7)};
    gRecentGradients = {radialGradient()};
    gProxyAuthenticationPassword = "pw";
    OpenAppConfig();
    MyApp::SaveAppConfig();
    ASSERT_TRUE(CloseAppConfig());
    const std::vector<IniEntry> written = readIni(home_.config());

    // Without a session bus the password stays in the file, in its place in the order.
    const std::vector<std::string> options = {
        "NewDocumentAtStartup",
        "UseQuorbelColorPicker",
        "AutoSaveIntervalSec",
        "ShowCursorMessage",
        "ShowCanvasHelpMessage",
        "NewDrawingAsPath",
        "DrawGridInBack",
        "DrawCheckerBoard",
        "DecimalPrecision",
        "DecimalPrecisionMinify",
        "SvgCodeResponsive",
        "SvgCodeIndent",
        "SvgCodeIndentSpaces",
        "DefaultDocWidth",
        "DefaultDocHeight",
        "DrawingHelperTooltipsColor",
        "DrawingHelperSelectColor",
        "DrawingHelperDirectSelectColor",
        "ProxyWithAuthentication",
        "ProxyAuthenticationUsername",
        "ProxyAuthenticationPassword",
        "GlobalFillColor",
        "GlobalStrokeColor",
        "GlobalFillGradient",
        "GlobalStrokeGradient",
        "GlobalStrokeWidth",
        "GlobalLineCap",
        "GlobalLineJoin",
        "FileDimensionsMessageNotAgain",
    };
    EXPECT_EQ(keysOf(written, "Options"), options);
    const std::vector<std::string> image = {"DefaultSaveBitmapPPI", "Bmp24bppThreshold",  "BmpSaveHeaderV4",
                                            "JpgBackgroundColor",   "Bmp24bppMatteColor", "Bmp24bppTransparencyColor"};
    EXPECT_EQ(keysOf(written, "Options/Image"), image);
    EXPECT_EQ(keysOf(written, "Persistent_Options/RecentColors"),
              (std::vector<std::string>{"Count", "Color1", "Color2"}));
    EXPECT_EQ(keysOf(written, "Persistent_Options/RecentGradients"), (std::vector<std::string>{"Count", "Gradient1"}));
    // The language, the requested appearance and the automatic update check are the
    // preferences' to write.
    for (const char* key : {"ApplicationLanguage", "InterfaceColorRequestedMode", "UpdateAutoApplication"})
        EXPECT_EQ(findEntry(written, "Options", key), nullptr) << key;
    // The same for the defaults: each key once, in the encodings of the list.
    const std::pair<const char*, const char*> values[] = {
        {"AutoSaveIntervalSec", "30"},     {"DrawGridInBack", "0"},
        {"DrawCheckerBoard", "1"},         {"DrawingHelperDirectSelectColor", "3342150"},
        {"GlobalFillColor", "4294967295"}, {"GlobalStrokeColor", "4278190080"},
        {"GlobalStrokeWidth", "1"},        {"ProxyAuthenticationPassword", "pw"},
    };
    // The colours show two encodings. 4278190080 is 0xFF000000, black with its alpha of 255 in the
    // top byte; 3342150 is 0x32FF46, only blue, green and red without alpha.
    for (const auto& [key, value] : values) {
        const IniEntry* entry = findEntry(written, "Options", key);
        ASSERT_NE(entry, nullptr) << key;
        EXPECT_EQ(entry->value, value) << key;
    }
    const IniEntry* color = findEntry(written, "Persistent_Options/RecentColors", "Color2");
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->value, "rgb(9, 8, 7)");
}

TEST_F(AppConfigTest, TheFileIsPrivateToItsOwner)
{
    struct Case {
        const char* name;
        bool existing;  // a file the user's tools left readable by everyone
    };
    for (const Case c : {Case{"new file", false}, Case{"readable file", true}}) {
        SCOPED_TRACE(c.name);
        PrivateHome home;
        if (c.existing) {
            // The folder is made here only for the existing file. For a new file the save has to
            // create it, which the check of the folder's mode relies on.
            std::filesystem::create_directories(home.path() / ".config");
            writeFile(wxString(home.config().c_str(), *wxConvFileName), "[Options]\nDecimalPrecision=3\n");
            ::chmod(home.config().c_str(), 0644);
        }
        gProxyAuthenticationPassword = "secret";
        OpenAppConfig();
        MyApp::SaveAppConfig();
        ASSERT_TRUE(CloseAppConfig());
        struct stat info;
        ASSERT_EQ(::stat(home.config().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        if (!c.existing) {
            // Checked only where the save made the folder; in the other case create_directories
            // made it, with a mode that depends on the umask.
            ASSERT_EQ(::stat((home.path() / ".config").c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0700u);
        }
        restoreOptionDefaults();
    }
}

TEST_F(AppConfigTest, WithoutASessionBusThePasswordStaysInThePrivateFile)
{
    // No bus named and none in the runtime folder: the store is not even asked.
    ASSERT_FALSE(qbSessionBusAvailable());
    EXPECT_EQ(qbLookupSecret(kProxyPasswordKey).outcome, SecretOutcome::noBus);
    EXPECT_EQ(qbStoreSecret(kProxyPasswordKey, "x", "label").outcome, SecretOutcome::noBus);

    // The text holds characters with a meaning in INI files: colon, semicolon, hash, equals sign
    // and backslash. The C++ literal stands for one backslash, which becomes two in the file and
    // one again after loading.
    const std::string password = "p@ss w0rd:;#=\\end";
    gProxyAuthenticationPassword = wxString::FromUTF8(password);
    OpenAppConfig();
    MyApp::SaveAppConfig();
    ASSERT_TRUE(CloseAppConfig());
    const std::vector<IniEntry> written = readIni(home_.config());
    const IniEntry* entry = findEntry(written, "Options", "ProxyAuthenticationPassword");
    ASSERT_NE(entry, nullptr);
    // The toolkit escapes the backslash; the reader sees the file as it is.
    EXPECT_EQ(entry->value, "p@ss w0rd:;#=\\\\end");

    gProxyAuthenticationPassword.clear();
    OpenAppConfig();
    MyApp::LoadAppConfig();
    EXPECT_EQ(std::string(gProxyAuthenticationPassword.utf8_str()), password);
}

// Three writes, followed by inode: the first creates the file, the second replaces it, and the
// third, made to fail in a child process, must leave the second untouched.
TEST_F(AppConfigTest, AFailedWriteKeepsThePreviousFile)
{
    OpenAppConfig();
    MyApp::SaveAppConfig();
    ASSERT_TRUE(CloseAppConfig());
    struct stat first;
    ASSERT_EQ(::stat(home_.config().c_str(), &first), 0);

    // A successful write replaces the file by a new one (a temporary file renamed over it).
    gDecimalPrecision = 5;
    OpenAppConfig();
    MyApp::SaveAppConfig();
    ASSERT_TRUE(CloseAppConfig());
    struct stat second;
    ASSERT_EQ(::stat(home_.config().c_str(), &second), 0);
    // The temporary file exists beside the old one until the rename, so the two cannot share an
    // inode number and a replacement shows.
    EXPECT_NE(second.st_ino, first.st_ino);
    const std::string before = configBytes();
    // The file must be larger than the child's limit of 100 bytes, or the write would succeed and
    // the test would show nothing.
    ASSERT_GT(before.size(), 200u);

    // A write that the file-size limit stops halfway. Standard error goes through a pipe, which
    // the limit does not cut.
    int errors[2];
    ASSERT_EQ(::pipe(errors), 0);
    // The limit and the ignored signal hold for a whole process, so they are set in a child and
    // the test process keeps its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(errors[0]);
        // Exit code 3 means the setup failed, apart from 0 and 1 for the write. _Exit runs no exit
        // handlers or static destructors, so the child does not go on with the parent's tests.
        if (::dup2(errors[1], STDERR_FILENO) < 0)
            std::_Exit(3);
        // By default SIGXFSZ ends the process. When ignored, a write beyond the limit returns an
        // error instead, and the save can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        gDecimalPrecision = 6;
        gProxyAuthenticationUsername = "a longer name than before, so that the file changes";
        OpenAppConfig();
        MyApp::SaveAppConfig();
        const bool written = CloseAppConfig();
        // _Exit need not flush the standard streams, so a message still buffered could be lost.
        std::fflush(stderr);
        // The code is turned round: a failed write, the result wanted here, exits with 0.
        std::_Exit(written ? 1 : 0);
    }
    ::close(errors[1]);
    std::string said;
    char buffer[1024];
    // Reading to the end comes before waiting: a child blocked on a full pipe would never exit.
    // The end is seen only because the parent has closed its own copy of the write end.
    for (ssize_t count; (count = ::read(errors[0], buffer, sizeof(buffer))) > 0;)
        said.append(buffer, size_t(count));
    ::close(errors[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was reported as done";
    EXPECT_EQ(configBytes(), before);
    struct stat third;
    ASSERT_EQ(::stat(home_.config().c_str(), &third), 0);
    // The same bytes alone could also be a rewritten copy; the same inode shows that the old file
    // was not replaced.
    EXPECT_EQ(third.st_ino, second.st_ino);
    EXPECT_NE(said.find("could not be written to " + home_.config()), std::string::npos) << said;
    // No half-written temporary file is left beside it.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(home_.path() / ".config"))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"Trellisform.ini"});
}

}  // namespace
