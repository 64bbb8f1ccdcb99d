/*
 * Moves the program's options between the configuration file and the global variables.
 * OpenAppConfig comes first, because loading and saving do nothing while gAppConfig is null;
 * CloseAppConfig flushes the file and drops the object. The proxy password takes a path of its
 * own: it goes to the secret store, and stays in the file only when the store does not take it.
 * Two variables shared by the loading and the saving side remember whether the store has it, which
 * lets an unchanged password skip the store at exit.
 */
#include "AppConfig.h"

#include "App.h"
#include "ConfigValues.h"
#include "ExportSettings.h"
#include "Globals.h"
#include "PathEditorDrawing.h"
#include "SecretStore.h"
#include "UserFolders.h"
#include "UtilsLanguages.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <charconv>
#include <climits>
#include <cstdio>
#include <sys/stat.h>

// The same string is the key in the file and in the secret store, so changing it would leave a
// password kept under the old one unfound.
const char* const kProxyPasswordKey = "Options/ProxyAuthenticationPassword";

namespace {

// Reading and writing for the owner alone; the folder's mode adds the search bit, without which
// the owner could not reach the files inside.
constexpr int kPrivateFile = 0600;
constexpr int kPrivateFolder = 0700;

// The object behind gAppConfig while this module opened it.
wxFileConfig* gFileConfig = nullptr;

// Where the proxy password was found at start-up, so that an unchanged password is not
// written to the secret store again at exit (a locked store would ask the user each time).
bool gPasswordInStore = false;
// The password as last loaded or stored. The comparison with it counts only while gPasswordInStore
// is true.
wxString gPasswordAsKept;

// Skips a file that does not exist yet, which is why it is called before opening and again after a
// flush that may have created the file.
void makePrivate(const wxString& path)
{
    if (wxFileName::FileExists(path))
        ::chmod(path.fn_str(), kPrivateFile);
}

// Typed reads. Each first gives the global its default; a missing key or a value that is not a
// number of the kind leaves that default, and a number outside its range is held to it.

void readBool(const char* key, bool& global, bool fallback)
{
    // Only 0 and 1 are taken; a 2 in the file leaves the fallback, whether that is true or false.
    global = fallback;
    long value = 0;
    if (gAppConfig->Read(key, &value) && (value == 0 || value == 1))
        global = value == 1;
}

// The number stays a long until it has been held to the range, so a huge value is not cut down to
// an unrelated int first.
void readInt(const IntOption& option, int& global)
{
    global = option.fallback;
    long value = 0;
    if (gAppConfig->Read(option.key, &value))
        global = int(HoldToRange(value, option.range));
}

// A choice from a list (an enumeration's numbers, or the language ids).
template <class Choice>
void readChoice(const char* key, Choice& global, Choice fallback, ConfigRange choices)
{
    // The numbers of a choice are labels, not amounts, so the fallback goes along to
    // ChoiceOrDefault instead of the value being held to the nearest limit.
    global = fallback;
    long value = 0;
    if (gAppConfig->Read(key, &value))
        global = Choice(ChoiceOrDefault(value, choices, long(fallback)));
}

template <class Choice>
void readChoice(const IntOption& option, Choice& global)
{
    readChoice(option.key, global, Choice(option.fallback), option.range);
}

void readDouble(const DoubleOption& option, double& global)
{
    global = option.fallback;
    double value = 0.0;
    if (gAppConfig->Read(option.key, &value))
        global = HoldToRange(value, option.min, option.max, option.fallback);
}

void readText(const char* key, wxString& global, const wxString& fallback)
{
    global = fallback;
    // Read leaves the string alone when the key is missing, so the fallback assigned above stands.
    gAppConfig->Read(key, &global);
}

void readRgb(const char* key, wxColour& global, const wxColour& fallback)
{
    global = fallback;
    long value = 0;
    if (!gAppConfig->Read(key, &value))
        return;
    // A number the conversion cannot turn into a colour gives an invalid one, which is dropped in
    // favour of the fallback.
    const wxColour colour = RgbValueToColor(value);
    if (colour.IsOk())
        global = colour;
}

void readRgba(const char* key, wxColour& global, const wxColour& fallback)
{
    global = fallback;
    long value = 0;
    if (!gAppConfig->Read(key, &value))
        return;
    const wxColour colour = RgbaValueToColor(value);
    if (colour.IsOk())
        global = colour;
}

// Parsed only when the key exists; a text that is no gradient leaves the global unchanged.
void readGradient(const char* key, GradientData& global)
{
    wxString text;
    if (gAppConfig->Read(key, &text))
        GradientData::FromSvg(text, global);
}

void readRecentColors()
{
    // An empty, missing or unreadable entry still takes its place as an invalid colour, so the
    // others keep their positions. With a count of 3 and an empty Color2, the list has three
    // entries and the second is not IsOk(); SaveAppConfig writes it back as empty text.
    gRecentColors.clear();
    int count = 0;
    readInt(kOptions.recentColorCount, count);
    for (int n = 1; n <= count; ++n) {
        wxColour colour;
        wxString text;
        if (gAppConfig->Read(wxString::Format("Persistent_Options/RecentColors/Color%d", n), &text) && !text.empty() &&
            !colour.Set(text))
            colour = wxColour();
        gRecentColors.push_back(colour);
    }
}

void readRecentGradients()
{
    // Unlike the colours, a missing key is skipped and the list closes up: with a count of 3 and
    // no Gradient2, two gradients remain, and the next save numbers them 1 and 2. A text that is
    // no gradient still adds a default one.
    gRecentGradients.clear();
    int count = 0;
    readInt(kOptions.recentGradientCount, count);
    for (int n = 1; n <= count; ++n) {
        wxString text;
        if (!gAppConfig->Read(wxString::Format("Persistent_Options/RecentGradients/Gradient%d", n), &text))
            continue;
        GradientData gradient;
        GradientData::FromSvg(text, gradient);
        gRecentGradients.push_back(gradient);
    }
}

wxString passwordLabel()
{
    return gsAppName + " proxy password";
}

// The password from the secret store, or from the file where the store was not reachable when
// it was last written; a password found in the file moves into the store when it answers.
void readProxyPassword()
{
    gProxyAuthenticationPassword.clear();
    gPasswordInStore = false;
    wxString inFile;
    if (gAppConfig->Read(kProxyPasswordKey, &inFile)) {
        // The file holds the newest password: it is written there only when the store failed.
        gProxyAuthenticationPassword = inFile;
        // The entry leaves the file only after the store reports success. On any other outcome it
        // stays, gPasswordInStore remains false, and KeepProxyPassword tries the store again.
        if (qbStoreSecret(kProxyPasswordKey, inFile, passwordLabel()).outcome == SecretOutcome::stored) {
            // The false keeps the group even if this was its last entry.
            gAppConfig->DeleteEntry(kProxyPasswordKey, false);
            // Out of the plain file at once, not only at exit.
            if (gFileConfig != nullptr && gFileConfig->Flush())
                makePrivate(qbConfigFilePath());
            // Holds even if the flush failed, since the store already has the password; the
            // removal then waits for the next flush.
            gPasswordInStore = true;
        }
    } else {
        const SecretResult stored = qbLookupSecret(kProxyPasswordKey);
        if (stored.outcome == SecretOutcome::found) {
            gProxyAuthenticationPassword = stored.value;
            gPasswordInStore = true;
        }
    }
    gPasswordAsKept = gProxyAuthenticationPassword;
}

// wxConfig stores a bool as the number 0 or 1, the two values readBool accepts.
void writeBool(const char* key, bool value)
{
    gAppConfig->Write(key, value);
}

void writeLong(const char* key, long value)
{
    gAppConfig->Write(key, value);
}

// The shortest text that reads back as the same double, with a point whatever the locale.
void writeDouble(const char* key, double value)
{
    char buffer[64];
    // to_chars writes no terminating null, so the length comes from the end pointer: 1.5 gives
    // three characters. The shortest form of a double takes at most 24 characters, well within the
    // buffer.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    gAppConfig->Write(key, error == std::errc() ? wxString(buffer, end - buffer) : wxString("1"));
}

}  // namespace

void OpenAppConfig()
{
    // Opening again discards changes not yet flushed: with auto-save on, the destructor would
    // write them over the file that is about to be read.
    if (gFileConfig != nullptr) {
        gFileConfig->DisableAutoSave();
        delete gFileConfig;
        gFileConfig = nullptr;
    }
    const wxString folder = qbUserConfigFolder();
    // Missing parent folders are created too; a folder that already exists keeps its mode.
    if (!wxFileName::DirExists(folder))
        wxFileName::Mkdir(folder, kPrivateFolder, wxPATH_MKDIR_FULL);
    const wxString path = qbConfigFilePath();
    // An existing file is closed to others before it is read. The umask set below covers the other
    // case, a file created later: 0666 without the bits of 0077 is 0600.
    makePrivate(path);
    // Where both files hold a key the user's file wins; the system's file supplies the keys it
    // lacks.
    gFileConfig = new wxFileConfig(gsAppName, wxEmptyString, path, qbSystemConfigFilePath(),
                                   wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE | wxCONFIG_USE_RELATIVE_PATH);
    // A file the toolkit creates is private from the start.
    gFileConfig->SetUmask(0077);
    // The rest of the program reads through gAppConfig, while gFileConfig remains the owning
    // pointer that CloseAppConfig deletes.
    gAppConfig = gFileConfig;
}

// False means the flush failed. With nothing open it returns true, so a second call does nothing.
// The object is deleted whether or not the flush succeeded.
bool CloseAppConfig()
{
    if (gFileConfig == nullptr)
        return true;
    const wxString path = qbConfigFilePath();
    const bool written = gFileConfig->Flush();
    if (written) {
        makePrivate(path);
    } else {
        // The buffers from utf8_str() are temporaries that live until the end of this statement,
        // so their pointers must not be kept beyond it.
        std::fprintf(stderr, "%s: the settings could not be written to %s; the previous file is kept.\n",
                     static_cast<const char*>(gsAppName.utf8_str()), static_cast<const char*>(path.utf8_str()));
        // Otherwise the destructor below would try the failed write once more.
        gFileConfig->DisableAutoSave();
    }
    // An object that other code has put into gAppConfig is left in place, because only gFileConfig
    // is owned here.
    if (gAppConfig == gFileConfig)
        gAppConfig = nullptr;
    delete gFileConfig;
    gFileConfig = nullptr;
    return written;
}

// Uses gAppConfig without a check, so the configuration must be open. Changes to the entry reach
// the disk with the next flush.
void KeepProxyPassword()
{
    // Both conditions are needed: an equal password that is not in the store must still be offered
    // to it, and a changed one must replace the stored one.
    if (gPasswordInStore && gProxyAuthenticationPassword == gPasswordAsKept) {
        gAppConfig->DeleteEntry(kProxyPasswordKey, false);
        return;
    }
    const SecretResult result = qbStoreSecret(kProxyPasswordKey, gProxyAuthenticationPassword, passwordLabel());
    if (result.outcome == SecretOutcome::stored) {
        gAppConfig->DeleteEntry(kProxyPasswordKey, false);
        gPasswordInStore = true;
        gPasswordAsKept = gProxyAuthenticationPassword;
        return;
    }
    // No store: the file keeps it, readable by the user alone.
    gAppConfig->Write(kProxyPasswordKey, gProxyAuthenticationPassword);
    // Makes the next call try the store again even if the password has not changed.
    gPasswordInStore = false;
}

// Each global gets its default before its key is read, except the two gradients, which keep their
// present value when the key is missing.
void MyApp::LoadAppConfig()
{
    if (gAppConfig == nullptr)
        return;
    // The range admits any int, so a language id is not limited here; without the key, the system
    // language's base decides.
    readChoice("Options/ApplicationLanguage", gApplicationLanguage, GetBaseLanguage(wxLocale::GetSystemLanguage()),
               ConfigRange{INT_MIN, INT_MAX});
    readChoice(kOptions.colorMode, gInterfaceColorModeRequested);
    readRecentColors();
    readRecentGradients();
    readBool("Options/NewDocumentAtStartup", gNewDocumentAtStartup, true);
    readBool("Options/UseQuorbelColorPicker", gUseQuorbelColorPicker, true);
    readInt(kOptions.autoSaveSeconds, gAutoSaveIntervalSec);
    readBool("Options/UpdateAutoApplication", gUpdateAutoApplication, true);
    readBool("Options/ShowCursorMessage", gShowCursorMessage, true);
    readBool("Options/ShowCanvasHelpMessage", gShowCanvasHelpMessage, true);
    readBool("Options/NewDrawingAsPath", gNewDrawingAsPath, true);
    readBool("Options/DrawGridInBack", gDrawGridInBack, false);
    readBool("Options/DrawCheckerBoard", gDrawCheckerBoard, true);
    readInt(kOptions.documentWidth, gDefaultDocWidth);
    readInt(kOptions.documentHeight, gDefaultDocHeight);
    readInt(kOptions.bitmapPpi, gDefaultSaveBitmapPPI);
    readInt(kOptions.alphaThreshold, gBmp24bppThreshold);
    readBool("Options/Image/BmpSaveHeaderV4", gBmpSaveHeaderV4, false);
    readRgb("Options/Image/JpgBackgroundColor", gExportBackgroundColor, wxColour(255, 255, 255));
    readRgb("Options/Image/Bmp24bppMatteColor", gBmp24bppMatteColor, wxColour(225, 225, 225));
    readRgb("Options/Image/Bmp24bppTransparencyColor", gBmp24bppTransparencyColor, wxColour(255, 0, 255));
    readRgb("Options/DrawingHelperTooltipsColor", gDrawingHelperTooltipsColor, wxColour(205, 80, 230));
    readRgb("Options/DrawingHelperSelectColor", gDrawingHelperSelectColor, wxColour(205, 80, 230));
    readRgb("Options/DrawingHelperDirectSelectColor", gDrawingHelperDirectSelectColor, wxColour(70, 255, 50));
    readRgba("Options/GlobalFillColor", gGlobalFillColor, wxColour(255, 255, 255, 255));
    readRgba("Options/GlobalStrokeColor", gGlobalStrokeColor, wxColour(0, 0, 0, 255));
    readGradient("Options/GlobalFillGradient", gGlobalFillGradient);
    readGradient("Options/GlobalStrokeGradient", gGlobalStrokeGradient);
    readInt(kOptions.decimals, gDecimalPrecision);
    readInt(kOptions.minifiedDecimals, gDecimalPrecisionMinify);
    readBool("Options/SvgCodeResponsive", gSvgCodeResponsive, true);
    readBool("Options/SvgCodeIndent", gSvgCodeIndent, true);
    readInt(kOptions.indentSpaces, gSvgCodeIndentSpaces);
    readDouble(kOptions.strokeWidth, gGlobalStrokeWidth);
    readChoice(kOptions.lineCap, gGlobalLineCap);
    readChoice(kOptions.lineJoin, gGlobalLineJoin);
    readBool("Options/ProxyWithAuthentication", gProxyWithAuthentication, false);
    readText("Options/ProxyAuthenticationUsername", gProxyAuthenticationUsername, wxEmptyString);
    // This read can also write: a password found in the file moves to the store, and the file is
    // flushed at once.
    readProxyPassword();
    readBool("Options/FileDimensionsMessageNotAgain", gFileDimensionsMessageNotAgain, false);
}

// Fills the open configuration object; the disk changes when that object is flushed, as
// CloseAppConfig does.
void MyApp::SaveAppConfig()
{
    if (gAppConfig == nullptr)
        return;
    // The language, the requested appearance and the automatic update check are written by
    // the preferences alone.
    writeBool("Options/NewDocumentAtStartup", gNewDocumentAtStartup);
    // Keys spelled out as text appear here and in LoadAppConfig and must change together; those
    // taken from kOptions are shared by both.
    writeBool("Options/UseQuorbelColorPicker", gUseQuorbelColorPicker);
    writeLong(kOptions.autoSaveSeconds.key, gAutoSaveIntervalSec);
    writeBool("Options/ShowCursorMessage", gShowCursorMessage);
    writeBool("Options/ShowCanvasHelpMessage", gShowCanvasHelpMessage);
    writeBool("Options/NewDrawingAsPath", gNewDrawingAsPath);
    writeBool("Options/DrawGridInBack", gDrawGridInBack);
    writeBool("Options/DrawCheckerBoard", gDrawCheckerBoard);
    writeLong(kOptions.decimals.key, gDecimalPrecision);
    writeLong(kOptions.minifiedDecimals.key, gDecimalPrecisionMinify);
    writeBool("Options/SvgCodeResponsive", gSvgCodeResponsive);
    writeBool("Options/SvgCodeIndent", gSvgCodeIndent);
    writeLong(kOptions.indentSpaces.key, gSvgCodeIndentSpaces);
    writeLong(kOptions.documentWidth.key, gDefaultDocWidth);
    writeLong(kOptions.documentHeight.key, gDefaultDocHeight);
    writeLong(kOptions.bitmapPpi.key, gDefaultSaveBitmapPPI);
    writeLong(kOptions.alphaThreshold.key, gBmp24bppThreshold);
    writeBool("Options/Image/BmpSaveHeaderV4", gBmpSaveHeaderV4);
    writeLong("Options/Image/JpgBackgroundColor", ColorToRgbValue(gExportBackgroundColor));
    writeLong("Options/Image/Bmp24bppMatteColor", ColorToRgbValue(gBmp24bppMatteColor));
    writeLong("Options/Image/Bmp24bppTransparencyColor", ColorToRgbValue(gBmp24bppTransparencyColor));
    writeLong("Options/DrawingHelperTooltipsColor", ColorToRgbValue(gDrawingHelperTooltipsColor));
    writeLong("Options/DrawingHelperSelectColor", ColorToRgbValue(gDrawingHelperSelectColor));
    writeLong("Options/DrawingHelperDirectSelectColor", ColorToRgbValue(gDrawingHelperDirectSelectColor));
    writeBool("Options/ProxyWithAuthentication", gProxyWithAuthentication);
    gAppConfig->Write("Options/ProxyAuthenticationUsername", gProxyAuthenticationUsername);
    KeepProxyPassword();
    // Fill and stroke use the RGBA conversion because readRgba loads them; the colours above pair
    // with readRgb in the same way.
    writeLong("Options/GlobalFillColor", ColorToRgbaValue(gGlobalFillColor));
    writeLong("Options/GlobalStrokeColor", ColorToRgbaValue(gGlobalStrokeColor));
    gAppConfig->Write("Options/GlobalFillGradient", gGlobalFillGradient.ToSvg());
    gAppConfig->Write("Options/GlobalStrokeGradient", gGlobalStrokeGradient.ToSvg());
    writeDouble(kOptions.strokeWidth.key, gGlobalStrokeWidth);
    writeLong(kOptions.lineCap.key, long(gGlobalLineCap));
    writeLong(kOptions.lineJoin.key, long(gGlobalLineJoin));
    // The loader stops at this count, so entries left in the file from a longer list are not read.
    writeLong(kOptions.recentColorCount.key, long(gRecentColors.size()));
    for (size_t n = 0; n < gRecentColors.size(); ++n) {
        const wxColour& colour = gRecentColors[n];
        // Keys count from 1, as in the loader: index 0 becomes Color1. An invalid colour is
        // written as empty text to hold its place.
        gAppConfig->Write(wxString::Format("Persistent_Options/RecentColors/Color%zu", n + 1),
                          colour.IsOk() ? colour.GetAsString(wxC2S_CSS_SYNTAX) : wxString());
    }
    writeLong(kOptions.recentGradientCount.key, long(gRecentGradients.size()));
    for (size_t n = 0; n < gRecentGradients.size(); ++n)
        gAppConfig->Write(wxString::Format("Persistent_Options/RecentGradients/Gradient%zu", n + 1),
                          gRecentGradients[n].ToSvg());
    writeBool("Options/FileDimensionsMessageNotAgain", gFileDimensionsMessageNotAgain);
}
