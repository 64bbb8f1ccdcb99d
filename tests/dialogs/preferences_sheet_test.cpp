// The Preferences sheet on the display, driven with real clicks and keys through its runner:
// OK puts every option into its global and writes the option keys in their fixed order into a
// real configuration file, Cancel and Escape change nothing, the restart messages follow the
// language and theme changes, the enable rule holds, and typed numbers are checked before any
// option changes.
#include <gtest/gtest.h>

#include "ConfigValues.h"
#include "DialogColorPicker.h"
#include "Globals.h"
#include "PathEditorDrawing.h"
#include "PreferencesRunner.h"
#include "UtilsAppearance.h"
#include "interface_mode.h"
#include "modal_run.h"
#include "private_home.h"
#include "runner_steps.h"
#include "window_picture.h"

#include <wx/aui/auibook.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/fileconf.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every option the sheet shows, taken at construction and put back at destruction.
struct OptionValues {
    // The default member initialisers read the globals, so `OptionValues()` is a snapshot of the
    // moment it is built, and two of them taken at different times can be compared. A new option
    // needs its line here, in `restore` and in `operator==`.
    bool newDocument = gNewDocumentAtStartup, colorPicker = gUseQuorbelColorPicker;
    int autoSave = gAutoSaveIntervalSec, language = gApplicationLanguage;
    InterfaceColorMode theme = gInterfaceColorModeRequested;
    bool asPath = gNewDrawingAsPath, gridInBack = gDrawGridInBack, checkerboard = gDrawCheckerBoard;
    bool cursorMessage = gShowCursorMessage, helpMessage = gShowCanvasHelpMessage;
    wxColour select = gDrawingHelperSelectColor, directSelect = gDrawingHelperDirectSelectColor;
    wxColour tooltips = gDrawingHelperTooltipsColor;
    int decimals = gDecimalPrecision, minifyDecimals = gDecimalPrecisionMinify;
    bool responsive = gSvgCodeResponsive, indent = gSvgCodeIndent;
    int indentSpaces = gSvgCodeIndentSpaces;
    bool autoUpdate = gUpdateAutoApplication, proxy = gProxyWithAuthentication;
    wxString user = gProxyAuthenticationUsername, password = gProxyAuthenticationPassword;

    // Writes the globals back and leaves the configuration file alone, so it can run after the
    // configuration object is gone, as `TearDown` does.
    void restore() const
    {
        gNewDocumentAtStartup = newDocument, gUseQuorbelColorPicker = colorPicker;
        gAutoSaveIntervalSec = autoSave, gApplicationLanguage = language, gInterfaceColorModeRequested = theme;
        gNewDrawingAsPath = asPath, gDrawGridInBack = gridInBack, gDrawCheckerBoard = checkerboard;
        gShowCursorMessage = cursorMessage, gShowCanvasHelpMessage = helpMessage;
        gDrawingHelperSelectColor = select, gDrawingHelperDirectSelectColor = directSelect;
        gDrawingHelperTooltipsColor = tooltips;
        gDecimalPrecision = decimals, gDecimalPrecisionMinify = minifyDecimals;
        gSvgCodeResponsive = responsive, gSvgCodeIndent = indent, gSvgCodeIndentSpaces = indentSpaces;
        gUpdateAutoApplication = autoUpdate, gProxyWithAuthentication = proxy;
        gProxyAuthenticationUsername = user, gProxyAuthenticationPassword = password;
    }
    // The tests that expect no change compare a fresh snapshot with an earlier one through this
    // operator. An option left out here could change during Cancel or a refused OK without a test
    // noticing.
    bool operator==(const OptionValues& other) const
    {
        return newDocument == other.newDocument && colorPicker == other.colorPicker && autoSave == other.autoSave &&
               language == other.language && theme == other.theme && asPath == other.asPath &&
               gridInBack == other.gridInBack && checkerboard == other.checkerboard &&
               cursorMessage == other.cursorMessage && helpMessage == other.helpMessage && select == other.select &&
               directSelect == other.directSelect && tooltips == other.tooltips && decimals == other.decimals &&
               minifyDecimals == other.minifyDecimals && responsive == other.responsive && indent == other.indent &&
               indentSpaces == other.indentSpaces && autoUpdate == other.autoUpdate && proxy == other.proxy &&
               user == other.user && password == other.password;
    }
};

// Compared as a whole with the keys found in the file, so a missing, additional or moved key fails
// the test. The autosave interval and the two indentation options have no entry, so the comparison
// also fails if they turn up in this section.
const char* const kKeyOrder[] = {
    "UpdateAutoApplication",
    "ShowCursorMessage",
    "ShowCanvasHelpMessage",
    "NewDrawingAsPath",
    "DrawGridInBack",
    "DrawCheckerBoard",
    "DecimalPrecision",
    "DecimalPrecisionMinify",
    "SvgCodeResponsive",
    "DrawingHelperTooltipsColor",
    "DrawingHelperSelectColor",
    "DrawingHelperDirectSelectColor",
    "ProxyWithAuthentication",
    "ProxyAuthenticationUsername",
    "ProxyAuthenticationPassword",
    "InterfaceColorRequestedMode",
    "ApplicationLanguage",
    "NewDocumentAtStartup",
    "UseQuorbelColorPicker",
};

// The entries of the file's [Options] section, in file order.
std::vector<std::pair<std::string, std::string>> optionsSection(const std::string& path)
{
    // A file that does not exist gives an empty result, because the first `getline` fails at once.
    // The caller sees the same result as for a file without an [Options] section.
    std::ifstream file(path);
    std::vector<std::pair<std::string, std::string>> entries;
    std::string line;
    bool inOptions = false;
    while (std::getline(file, line)) {
        if (!line.empty() && line[0] == '[') {
            // The flag is set anew at every header, so entries of a section that follows [Options]
            // are left out. The header has to match in full; a name such as [Options/Sub] does not
            // count.
            inOptions = line == "[Options]";
            continue;
        }
        // The split is at the first equals sign, so a value may contain further ones:
        // "DecimalPrecision=4" gives the pair "DecimalPrecision" and "4". Blank lines and others
        // without the sign are skipped.
        const size_t equals = line.find('=');
        if (inOptions && equals != std::string::npos)
            entries.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return entries;
}

// Serves as the failure message where the file was expected to hold no options. It returns an
// empty string when the file cannot be opened.
std::string fileText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The sheet's test fixture: a home of its own with a real configuration file as gAppConfig,
// the option globals put back afterwards, and three languages to choose from.
class PreferencesSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // By now `saved_` has been filled by the fixture's constructor, so the language and theme
        // set below are undone by `TearDown` along with whatever the test changes.
        path_ = (home_.path() / "Trellisform.ini").string();
        openConfig();
        // A known starting point for the restart messages: English is row 0 of the list below, so
        // choosing row 1 or 2 is a change and choosing row 0 is not.
        gApplicationLanguage = wxLANGUAGE_ENGLISH;
        gInterfaceColorModeRequested = InterfaceColorMode::system;
        for (const char* name : {"English (default)", "French", "German"})
            setup_.languages.names.Add(name);
        // The ids run parallel to the names: row 1 shows "French" and stands for
        // wxLANGUAGE_FRENCH. The two lists must keep the same length and order.
        for (const int id : {wxLANGUAGE_ENGLISH, wxLANGUAGE_FRENCH, wxLANGUAGE_GERMAN})
            setup_.languages.ids.Add(long(id));
        // No secret store in this layer: the password goes into the file as the fallback does.
        setup_.keepProxyPassword = [] {
            // `gAppConfig` is looked up when the callback runs, not when it is set, so it follows
            // a configuration that was closed and reopened. The place of the password key in
            // `kKeyOrder` also fixes when the callback has to run: after the user name is written
            // and before the theme.
            gAppConfig->Write("Options/ProxyAuthenticationPassword", gProxyAuthenticationPassword);
        };
    }
    void TearDown() override
    {
        // What a test left unwritten is dropped instead of being saved, and the configuration is
        // closed before the globals go back to their earlier values.
        closeConfig(false);
        saved_.restore();
    }
    void openConfig()
    {
        // Building the object in the `optional` destroys one that is still there, so the global
        // pointer has to be set again afterwards. The path comes from the fixture's own home, and
        // no global file is named.
        config_.emplace(wxEmptyString, wxEmptyString, path_, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        gAppConfig = &*config_;
    }
    // With `flush` the entries reach the disk, which a test needs before it reads the file with
    // `optionsSection`. Without it, automatic saving is switched off, since the destructor of
    // wxFileConfig would otherwise write pending changes. A second call does nothing, so a test
    // may close the configuration itself before `TearDown` does.
    void closeConfig(bool flush)
    {
        if (!config_)
            return;
        if (flush)
            config_->Flush();
        else
            config_->DisableAutoSave();
        // The global is cleared before the object it points to is destroyed, so it is not left
        // dangling.
        gAppConfig = nullptr;
        config_.reset();
    }
    // Runs the sheet through its runner; `drive` fills it from inside its modal loop.
    bool run(const std::function<void(PreferencesPropertySheet&)>& drive)
    {
        // The cast is unchecked: it relies on the dialog handed to the driver being the sheet that
        // `runPreferences` opens. Tests that need the dialog's return code instead of a bool build
        // the sheet themselves and use `showModalDriven`.
        return callModalDriven([&] { return runPreferences(nullptr, setup_); },
                               [&](wxDialog& dialog) { drive(static_cast<PreferencesPropertySheet&>(dialog)); });
    }

    // The declaration order matters. The snapshot comes first, before another member or `SetUp`
    // can touch an option, and `home_` stands before `config_` so that the configuration object is
    // destroyed while the home still exists.
    OptionValues saved_;
    PrivateHome home_;
    std::string path_;
    std::optional<wxFileConfig> config_;
    PreferencesSetup setup_;
};

void showPage(PreferencesPropertySheet& sheet, int page)
{
    // The page is switched by call and not by a click on its tab. The numbers used in the tests
    // are 0 General, 1 Icon Editor, 2 SVG Code, 3 Auto-Update and 4 Internet.
    sheet.GetBookCtrl()->SetSelection(size_t(page));
    settle(150);
}

// Clicks the list's row; rows are found by hit-testing down the list.
void clickRow(wxListBox* list, int row)
{
    const wxSize size = list->GetClientSize();
    // The scan goes down the middle of the list one pixel at a time, so the first hit is the top
    // edge of the row. Only rows in the visible part can be found this way.
    for (int y = 1; y < size.y; ++y)
        if (list->HitTest(wxPoint(size.x / 2, y)) == row) {
            // The click goes three pixels below the first hit, which takes it off the border
            // between two rows.
            modal_run_detail::movePointer(list->ClientToScreen(wxPoint(size.x / 2, y + 3)), 50);
            clickHere(150);
            return;
        }
    // This marks the test as failed but does not stop it, so the caller goes on without the
    // selection it asked for.
    ADD_FAILURE() << "row " << row << " not found";
}

// Gives the field the focus with its whole text selected, then types `text` over it.
void typeInto(wxWindow* field, const std::string& text)
{
    // Typed keys go to the window that has the focus, and a toolkit may grant the focus later than
    // the call, hence the wait before the text is selected.
    field->SetFocus();
    pumpUntil([&] { return wxWindow::FindFocus() != nullptr; }, 500);
    // wxSpinCtrlDouble is not a wxTextCtrl and has no `SelectAll`, so its text is selected with
    // the range -1, -1, which means everything. Without the selection the new digits would join
    // the old ones: 120 typed into a field showing 60 could give 12060.
    if (auto* spin = dynamic_cast<wxSpinCtrlDouble*>(field))
        spin->SetSelection(-1, -1);
    else if (auto* entry = dynamic_cast<wxTextCtrl*>(field))
        entry->SelectAll();
    settle(50);
    typeOver(text);
}

// The nested colour picker answered with `html` typed into its HTML field and confirmed.
class PickerTypes : public wxExpectModalBase<ColorPickerDialog, PickerTypes> {
public:
    // The title is returned through the caller's string, which has to outlive the expectation,
    // while the colour text is copied.
    PickerTypes(wxString* title, const wxString& html) : m_title(title), m_html(html) {}

protected:
    int OnInvoked(ColorPickerDialog* picker) const override
    {
        *m_title = picker->GetTitle();
        // `SetValue` sends a text event, as typing does, whereas `ChangeValue` would not, so a
        // handler bound to the field gets to see the new colour.
        picker->htmlField()->SetValue(m_html);
        // The modal hook passes this value on as the result of `ShowModal`, and the picker itself
        // does not appear on the display.
        return wxID_OK;
    }

private:
    wxString* m_title;
    wxString m_html;
};

TEST_F(PreferencesSheetTest, OkWritesEveryOptionAndTheKeysInOrder)
{
    // Chooses the program's own picker, the class `PickerTypes` expects. It also gives the box on
    // the General page a known state, so that one click turns the option off.
    gUseQuorbelColorPicker = true;
    wxString pickerTitle, languageMessage, themeMessage;
    // The hook keeps references to these expectations, so they are declared ahead of it and
    // outlive it.
    ExpectMessageBox languageRestart(&languageMessage), themeRestart(&themeMessage);
    // Built inside the driver but kept out here, because a hook local to the lambda would be gone
    // once the lambda returns, while the messages belong to what follows OK.
    std::optional<wxTestingModalHook> restartHook;
    const bool accepted = run([&](PreferencesPropertySheet& sheet) {
        restartHook.emplace(__FILE__, __LINE__);
        // Expectations are met in the order they are added, so this also checks that the language
        // message comes before the theme message. The picker opened further down has a hook of its
        // own, registered later and asked first, so it does not use up one of these.
        restartHook->AddExpectation(languageRestart);
        restartHook->AddExpectation(themeRestart);
        // General: every control changed.
        clickOn(sheet.m_checkNewDocument);
        clickOn(sheet.m_checkColorPicker);
        typeInto(sheet.m_spinAutoSave, "120");
        clickRow(sheet.m_listLanguages, 1);
        clickOn(sheet.m_radioDarkTheme);
        // Icon Editor: the five boxes and the selection colour.
        showPage(sheet, 1);
        for (wxCheckBox* box : {sheet.m_checkNewAsPaths, sheet.m_checkGridInBack, sheet.m_checkCheckerboard,
                                sheet.m_checkMouseTooltip, sheet.m_checkHelpTooltip})
            clickOn(box);
        // The picker is the program's own until OK, whatever the box above now shows.
        wxTEST_DIALOG(clickOn(sheet.m_buttonSelectionColor), PickerTypes(&pickerTitle, "#010203"));
        // SVG Code.
        showPage(sheet, 2);
        typeInto(sheet.m_spinDecimals, "4");
        // Typed before the indent box is clicked, since unticking that box disables this field.
        typeInto(sheet.m_spinIndentSpaces, "5");
        clickOn(sheet.m_checkIndent);
        clickOn(sheet.m_checkResponsive);
        typeInto(sheet.m_spinMinifiedDecimals, "3");
        // Auto-Update and Internet.
        showPage(sheet, 3);
        clickOn(sheet.m_checkAutoUpdate);
        showPage(sheet, 4);
        // Here the box comes first: the user name and password fields accept typing only while the
        // proxy option is ticked.
        clickOn(sheet.m_checkProxy);
        typeInto(sheet.m_textUsername, "proxyuser");
        typeInto(sheet.m_textPassword, "pw");
        clickOn(sheet.FindWindow(wxID_OK));
        pumpUntil([&] { return !sheet.IsModal(); });
    });
    // A refused or cancelled sheet would make the checks below fail one after another, so the test
    // stops here.
    ASSERT_TRUE(accepted);
    // Fails the test if one of the two restart messages did not appear. The hook is then removed,
    // so that it takes no part in the second run.
    restartHook->CheckUnmetExpectations();
    restartHook.reset();
    EXPECT_EQ(pickerTitle, "Choose Selection Color");

    // One click flips a box, so a fixed expected value relies on the starting one: this option
    // begins as true and the proxy option further down as false.
    EXPECT_FALSE(gNewDocumentAtStartup);
    EXPECT_FALSE(gUseQuorbelColorPicker);
    EXPECT_EQ(gAutoSaveIntervalSec, 120);
    EXPECT_EQ(gApplicationLanguage, wxLANGUAGE_FRENCH);
    EXPECT_EQ(gInterfaceColorModeRequested, InterfaceColorMode::dark);
    // `SetUp` does not touch this option or the ones compared in the same way below, so the
    // snapshot still holds the value the sheet opened with, and one click must have inverted it.
    EXPECT_EQ(gNewDrawingAsPath, !saved_.asPath);
    EXPECT_EQ(gDrawGridInBack, !saved_.gridInBack);
    EXPECT_EQ(gDrawCheckerBoard, !saved_.checkerboard);
    EXPECT_EQ(gShowCursorMessage, !saved_.cursorMessage);
    EXPECT_EQ(gShowCanvasHelpMessage, !saved_.helpMessage);
    EXPECT_EQ(gDrawingHelperSelectColor, wxColour(1, 2, 3));
    EXPECT_EQ(gDecimalPrecision, 4);
    EXPECT_EQ(gDecimalPrecisionMinify, 3);
    EXPECT_EQ(gSvgCodeIndent, !saved_.indent);
    EXPECT_EQ(gSvgCodeIndentSpaces, 5);
    EXPECT_EQ(gSvgCodeResponsive, !saved_.responsive);
    EXPECT_EQ(gUpdateAutoApplication, !saved_.autoUpdate);
    EXPECT_TRUE(gProxyWithAuthentication);
    EXPECT_EQ(gProxyAuthenticationUsername, "proxyuser");
    EXPECT_EQ(gProxyAuthenticationPassword, "pw");

    // The entries are still in memory up to here and have to be flushed before the file is read.
    closeConfig(true);
    const auto entries = optionsSection(path_);
    std::vector<std::string> keys;
    for (const auto& entry : entries)
        keys.push_back(entry.first);
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(kKeyOrder), std::end(kKeyOrder)));
    // Returns "absent" for a missing key, which differs from the expected values below, so a
    // missing entry shows up clearly in the failure text.
    const auto value = [&](const std::string& key) {
        for (const auto& entry : entries)
            if (entry.first == key)
                return entry.second;
        return std::string("absent");
    };
    // The colour is stored as one number with red in the lowest byte: for (1, 2, 3) that is 1 + 2
    // * 256 + 3 * 65536 = 197121.
    EXPECT_EQ(value("DrawingHelperSelectColor"), "197121");
    EXPECT_EQ(value("NewDocumentAtStartup"), "0");
    EXPECT_EQ(value("ProxyWithAuthentication"), "1");
    EXPECT_EQ(value("DecimalPrecision"), "4");
    EXPECT_EQ(value("InterfaceColorRequestedMode"), "2");
    EXPECT_EQ(value("ApplicationLanguage"), std::to_string(int(wxLANGUAGE_FRENCH)));
    EXPECT_EQ(value("NewDrawingAsPath"), saved_.asPath ? "0" : "1");

    // A second opening shows what the first one stored.
    openConfig();
    // The globals still hold what the first run stored, as nothing resets them in between, so this
    // checks the way from the options into the controls. Leaving with Escape must give false.
    const bool again = run([&](PreferencesPropertySheet& sheet) {
        EXPECT_FALSE(sheet.m_checkNewDocument->GetValue());
        EXPECT_EQ(sheet.m_spinAutoSave->GetValue(), 120);
        EXPECT_EQ(sheet.m_listLanguages->GetSelection(), 1);
        EXPECT_TRUE(sheet.m_radioDarkTheme->GetValue());
        EXPECT_EQ(sheet.selectionColor(), wxColour(1, 2, 3));
        EXPECT_EQ(sheet.m_spinDecimals->GetValue(), 4);
        EXPECT_EQ(sheet.m_spinIndentSpaces->GetValue(), 5);
        EXPECT_EQ(sheet.m_textUsername->GetValue(), "proxyuser");
        EXPECT_TRUE(sheet.m_textUsername->IsEnabled());
        pressKey(WXK_ESCAPE);
        pumpUntil([&] { return !sheet.IsModal(); });
    });
    EXPECT_FALSE(again);
}

TEST_F(PreferencesSheetTest, CancelAfterAPickedColourChangesNothing)
{
    gUseQuorbelColorPicker = true;
    // Taken after the picker option is set above, so that the test's own change does not count as
    // a difference.
    const OptionValues before;
    wxString pickerTitle;
    wxColour working;
    const bool accepted = run([&](PreferencesPropertySheet& sheet) {
        showPage(sheet, 1);
        wxTEST_DIALOG(clickOn(sheet.m_buttonSelectionColor), PickerTypes(&pickerTitle, "#102030"));
        // Read while the sheet is still open, because the runner's sheet is out of reach once
        // `run` returns. It proves that the picked colour had reached the sheet, so Cancel really
        // had something to discard.
        working = sheet.selectionColor();
        clickOn(sheet.m_checkGridInBack);
        finishDialog(sheet, Finish::cancelClick);
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(working, wxColour(0x10, 0x20, 0x30));
    EXPECT_TRUE(OptionValues() == before);
    // Flushed on purpose, so that an entry written by mistake would reach the file and be found by
    // the next check.
    closeConfig(true);
    EXPECT_TRUE(optionsSection(path_).empty()) << fileText(path_);
}

TEST_F(PreferencesSheetTest, RestartMessagesFollowLanguageAndTheme)
{
    // The messages give both the number of boxes expected and their order. An empty list means
    // that accepting the sheet must stay silent.
    struct Case {
        const char* name;
        int row;    // the language row clicked
        bool dark;  // the dark theme chosen
        std::vector<wxString> messages;
    } cases[] = {
        {"language alone", 2, false, {"Please restart the application to apply the language settings."}},
        {"language and theme",
         1,
         true,
         {"Please restart the application to apply the language settings.",
          "Please restart the application to apply the interface settings."}},
        {"the current language again", 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case stores its choices in the globals, so both are reset here. After the first
        // case the language is German, and without the reset row 0 in the last case would be a
        // change.
        gApplicationLanguage = wxLANGUAGE_ENGLISH;
        gInterfaceColorModeRequested = InterfaceColorMode::system;
        // Sized before the addresses of its elements are handed out. If the vector grew
        // afterwards, the expectations would write through stale pointers.
        std::vector<wxString> shown(c.messages.size());
        std::vector<wxString> titles(c.messages.size());
        // The hook refers to the expectations by address, and holding them by pointer keeps those
        // addresses fixed while the vector grows.
        std::vector<std::unique_ptr<ExpectMessageBox>> expectations;
        for (size_t i = 0; i < shown.size(); ++i)
            expectations.push_back(std::make_unique<ExpectMessageBox>(&shown[i], wxID_OK, &titles[i]));
        // Registered from inside the sheet's loop, so that it is asked before the net for
        // unexpected messages.
        std::optional<wxTestingModalHook> hook;
        const bool accepted = run([&](PreferencesPropertySheet& sheet) {
            hook.emplace(__FILE__, __LINE__);
            for (const auto& expectation : expectations)
                hook->AddExpectation(*expectation);
            clickRow(sheet.m_listLanguages, c.row);
            if (c.dark)
                clickOn(sheet.m_radioDarkTheme);
            finishDialog(sheet, Finish::okClick);
        });
        EXPECT_TRUE(accepted);
        // This catches a message that did not come. One too many is reported by the hook when the
        // box opens, which is what checks the case with no messages.
        hook->CheckUnmetExpectations();
        hook.reset();
        EXPECT_EQ(shown, c.messages);
        // Each notice has a title of its own rather than an empty one.
        EXPECT_EQ(titles, std::vector<wxString>(c.messages.size(), "Restart Required"));
        EXPECT_EQ(gApplicationLanguage, long(setup_.languages.ids[size_t(c.row)]));
    }
}

TEST_F(PreferencesSheetTest, ReturnInTheUserNameAcceptsAndEscapeOrCloseCancel)
{
    const bool accepted = run([&](PreferencesPropertySheet& sheet) {
        showPage(sheet, 4);
        // The proxy option starts switched off, so the click ticks it and enables the user name
        // field.
        clickOn(sheet.m_checkProxy);
        typeInto(sheet.m_textUsername, "returned");
        pressKey(WXK_RETURN);
        pumpUntil([&] { return !sheet.IsModal(); });
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(gProxyAuthenticationUsername, "returned");
    wxString stored;
    // Read from the open configuration object, so no flush is needed.
    EXPECT_TRUE(gAppConfig->Read("Options/ProxyAuthenticationUsername", &stored));
    EXPECT_EQ(stored, "returned");

    for (const Finish how : {Finish::escape, Finish::closeBox, Finish::cancelClick}) {
        SCOPED_TRACE(finishName(how));
        int result = 0;
        // Shown directly and not through the runner, so that the dialog's own return code can be
        // checked.
        PreferencesPropertySheet sheet(nullptr, setup_.languages);
        result = showModalDriven(sheet, [&] {
            clickOn(sheet.m_checkNewDocument);
            finishDialog(sheet, how);
        });
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_EQ(gNewDocumentAtStartup, saved_.newDocument);
    }
    // numpad Enter accepts with the same result.
    PreferencesPropertySheet sheet(nullptr, setup_.languages);
    EXPECT_EQ(showModalDriven(sheet, [&] { pressKey(WXK_NUMPAD_ENTER); }), kPreferencesAccepted);
}

TEST_F(PreferencesSheetTest, UntickedBoxesDisableTheirFieldsWhoseTextsAreStillWritten)
{
    // Both boxes have to start ticked, so that the fields accept text first and the single click
    // below unticks them.
    gProxyWithAuthentication = true;
    gSvgCodeIndent = true;
    // These start as true, so the checks after the run fail if the driver does not get as far as
    // reading the real states.
    bool userEnabled = true, passwordEnabled = true, indentEnabled = true;
    const bool accepted = run([&](PreferencesPropertySheet& sheet) {
        showPage(sheet, 4);
        EXPECT_TRUE(sheet.m_textUsername->IsEnabled());
        // Typed while the field is still enabled. The last checks show that disabling it does not
        // stop its text from being stored.
        typeInto(sheet.m_textUsername, "kept");
        clickOn(sheet.m_checkProxy);
        userEnabled = sheet.m_textUsername->IsEnabled();
        passwordEnabled = sheet.m_textPassword->IsEnabled();
        EXPECT_TRUE(sheet.m_labelUsername->IsEnabled());
        showPage(sheet, 2);
        typeInto(sheet.m_spinIndentSpaces, "7");
        clickOn(sheet.m_checkIndent);
        indentEnabled = sheet.m_spinIndentSpaces->IsEnabled();
        finishDialog(sheet, Finish::okClick);
    });
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(userEnabled);
    EXPECT_FALSE(passwordEnabled);
    EXPECT_FALSE(indentEnabled);
    EXPECT_FALSE(gProxyWithAuthentication);
    EXPECT_EQ(gProxyAuthenticationUsername, "kept");
    EXPECT_FALSE(gSvgCodeIndent);
    EXPECT_EQ(gSvgCodeIndentSpaces, 7);
}

TEST_F(PreferencesSheetTest, ARefusedNumberKeepsTheSheetOpenAndEveryOption)
{
    struct Case {
        const char* name;
        int page;
        // A pointer to member lets the table name a field before a sheet exists; `sheet.*c.field`
        // picks it from the sheet built for each case.
        wxSpinCtrlDouble* PreferencesPropertySheet::*field;
        std::string typed;
        Finish how;
        const char* named;
    } cases[] = {
        {"emptied decimals, OK clicked", 2, &PreferencesPropertySheet::m_spinDecimals, "", Finish::okClick,
         "\"Decimals\""},
        {"700 seconds, Return", 0, &PreferencesPropertySheet::m_spinAutoSave, "700", Finish::returnKey,
         "\"Automatically Save Recovery Every\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OptionValues before;
        wxString message;
        bool stillOpen = false;
        int result = 0;
        PreferencesPropertySheet sheet(nullptr, setup_.languages);
        result = showModalDriven(sheet, [&] {
            showPage(sheet, c.page);
            clickOn(sheet.m_checkNewDocument);
            typeInto(sheet.*c.field, c.typed);
            if (c.how == Finish::okClick) {
                // The pause belongs inside the macro, because its hook lives only as long as the
                // statement and the message has to appear while it is registered.
                wxTEST_DIALOG(clickOn(sheet.FindWindow(wxID_OK)); settle(200), ExpectMessageBox(&message));
            } else {
                wxTEST_DIALOG(pressKey(WXK_RETURN); settle(200), ExpectMessageBox(&message));
            }
            stillOpen = sheet.IsModal();
            // Checked while the sheet is still open, right after the refusal, and once more after
            // it closes, so a change made at either point is noticed.
            EXPECT_TRUE(OptionValues() == before);
            // The refusal has to put the user back into the field at fault.
            EXPECT_EQ(wxWindow::FindFocus(), sheet.*c.field);
            finishDialog(sheet, Finish::escape);
        });
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_NE(message.Find(c.named), wxNOT_FOUND) << message;
        EXPECT_TRUE(OptionValues() == before);
    }
}

// Leaving a field keeps what was typed: a number out of range followed by Tab stays as typed
// (the field does not turn it into its bound), and OK, clicked or by Return, refuses it with
// the message naming the field.
TEST_F(PreferencesSheetTest, ANumberLeftWithTabIsKeptAndRefused)
{
    struct Case {
        const char* name;
        int page;
        wxSpinCtrlDouble* PreferencesPropertySheet::*field;
        std::string typed;
        Finish how;
        const char* named;
    } cases[] = {
        {"decimals 9, OK clicked", 2, &PreferencesPropertySheet::m_spinDecimals, "9", Finish::okClick, "\"Decimals\""},
        {"decimals 9999, Return", 2, &PreferencesPropertySheet::m_spinDecimals, "9999", Finish::returnKey,
         "\"Decimals\""},
        {"700 seconds, OK clicked", 0, &PreferencesPropertySheet::m_spinAutoSave, "700", Finish::okClick,
         "\"Automatically Save Recovery Every\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OptionValues before;
        wxString message, afterTab;
        bool stillOpen = false;
        PreferencesPropertySheet sheet(nullptr, setup_.languages);
        const int result = showModalDriven(sheet, [&] {
            showPage(sheet, c.page);
            typeInto(sheet.*c.field, c.typed);
            // Moves the focus away, which is the moment a spin control may correct its own text to
            // a bound. The pause lets such a correction happen before the text is read.
            tabOn();
            settle(200);
            // The raw text is compared, since `GetValue` returns a number and could hide what the
            // field really shows.
            afterTab = (sheet.*c.field)->GetTextValue();
            if (c.how == Finish::okClick) {
                wxTEST_DIALOG(clickOn(sheet.FindWindow(wxID_OK)); settle(200), ExpectMessageBox(&message));
            } else {
                // Return is pressed from wherever Tab moved the focus, not from the number field,
                // unlike in the test before.
                wxTEST_DIALOG(pressKey(WXK_RETURN); settle(200), ExpectMessageBox(&message));
            }
            stillOpen = sheet.IsModal();
            finishDialog(sheet, Finish::escape);
        });
        EXPECT_EQ(afterTab, wxString(c.typed));
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_NE(message.Find(c.named), wxNOT_FOUND) << message;
        EXPECT_TRUE(OptionValues() == before);
    }
}

TEST_F(PreferencesSheetTest, LanguageRowsAndThemeButtons)
{
    // Japanese is not among the three languages of the fixture, so it stands for a stored language
    // the list cannot show.
    struct Case {
        int language;
        int selected;
    } languages[] = {{wxLANGUAGE_GERMAN, 2}, {wxLANGUAGE_JAPANESE, wxNOT_FOUND}};
    for (const Case& c : languages) {
        gApplicationLanguage = c.language;
        // The sheet is not shown here: the constructor alone has to fill the list and select the
        // row.
        PreferencesPropertySheet sheet(nullptr, setup_.languages);
        EXPECT_EQ(sheet.m_listLanguages->GetCount(), 3u);
        EXPECT_EQ(sheet.m_listLanguages->GetSelection(), c.selected);
    }
    // Without a selected row OK keeps the language.
    const bool accepted = run([&](PreferencesPropertySheet& sheet) { finishDialog(sheet, Finish::returnKey); });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(gApplicationLanguage, wxLANGUAGE_JAPANESE);

    // The order makes every step a change, starting from the system theme set in `SetUp`: system
    // to dark, dark to light, light to system. Each pass therefore has to bring its own restart
    // message, and repeating a theme would leave that expectation unmet.
    for (const InterfaceColorMode theme :
         {InterfaceColorMode::dark, InterfaceColorMode::light, InterfaceColorMode::system}) {
        SCOPED_TRACE(testing::PrintToString(theme));
        std::optional<wxTestingModalHook> hook;
        wxString shown;
        ExpectMessageBox restart(&shown);
        run([&](PreferencesPropertySheet& sheet) {
            hook.emplace(__FILE__, __LINE__);
            hook->AddExpectation(restart);
            clickOn(theme == InterfaceColorMode::system  ? sheet.m_radioSystemTheme
                    : theme == InterfaceColorMode::light ? sheet.m_radioLightTheme
                                                         : sheet.m_radioDarkTheme);
            finishDialog(sheet, Finish::okClick);
        });
        hook->CheckUnmetExpectations();
        EXPECT_EQ(gInterfaceColorModeRequested, theme);
    }
}

// The number fields offer exactly the ranges the configuration holds their options to, so a
// value read from the file is one the field shows as it is, and one the field accepts is read
// back unchanged at the next start.
TEST_F(PreferencesSheetTest, NumberFieldsOfferTheRangesOfTheConfiguration)
{
    // Set before the sheet is built, since its constructor fills the fields. The interval is the
    // upper bound of its range, so a field with a narrower range would show a different value.
    gAutoSaveIntervalSec = 600;
    gDecimalPrecision = 0;
    gSvgCodeIndentSpaces = 8;
    PreferencesPropertySheet sheet(nullptr, setup_.languages);
    const struct {
        const char* name;
        wxSpinCtrlDouble* field;
        IntOption option;
    } fields[] = {
        {"recovery interval", sheet.m_spinAutoSave, kOptions.autoSaveSeconds},
        {"decimals", sheet.m_spinDecimals, kOptions.decimals},
        {"minified decimals", sheet.m_spinMinifiedDecimals, kOptions.minifiedDecimals},
        {"indentation", sheet.m_spinIndentSpaces, kOptions.indentSpaces},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.field->GetMin(), f.option.range.min);
        EXPECT_EQ(f.field->GetMax(), f.option.range.max);
    }
    // Fixed numbers next to the comparison above, which would still hold if the field and the
    // configuration moved to a wrong range together.
    EXPECT_EQ(kOptions.autoSaveSeconds.range.min, 10);
    EXPECT_EQ(kOptions.autoSaveSeconds.range.max, 600);
    EXPECT_EQ(sheet.m_spinAutoSave->GetValue(), 600);
    EXPECT_EQ(sheet.m_spinDecimals->GetValue(), 0);
    EXPECT_EQ(sheet.m_spinIndentSpaces->GetValue(), 8);
}

TEST_F(PreferencesSheetTest, EveryPageLightAndDark)
{
    const char* const pages[] = {"general", "icon-editor", "svg-code", "auto-update", "internet"};
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        SCOPED_TRACE(testing::PrintToString(mode));
        InterfaceModeFor interfaceMode(mode);
        // The application appearance is not part of `OptionValues`, so the test has to remember it
        // and put it back itself at the end of each pass.
        const bool wasDark = qbApplicationAppearanceIsDark();
        // Set before the sheet is built, so that the controls are created under the appearance
        // being pictured.
        qbSetApplicationAppearance(mode == InterfaceColorMode::dark);
        PreferencesPropertySheet sheet(nullptr, setup_.languages);
        showModalDriven(sheet, [&] {
            // The page numbers index `pages` too, so the names there must follow the sheet's page
            // order. Page 2 in dark mode gives the picture "preferences-svg-code-dark".
            for (int page = 0; page < 5; ++page) {
                showPage(sheet, page);
                settle(150);
                const std::string name =
                    std::string("preferences-") + pages[page] + (mode == InterfaceColorMode::dark ? "-dark" : "-light");
                EXPECT_TRUE(grabFromDisplay(&sheet, name).IsOk());
                // Every control of the page lies inside the page, none cut off at its edge.
                wxWindow* shown = sheet.GetBookCtrl()->GetPage(size_t(page));
                // A child's rectangle is relative to its parent, so the page area starts at 0, 0.
                // In a page 400 pixels wide, a control at x = 380 with a width of 30 would end at
                // 409 and fail.
                const wxRect area(wxPoint(0, 0), shown->GetClientSize());
                for (wxWindow* child : shown->GetChildren())
                    EXPECT_TRUE(area.Contains(child->GetRect()))
                        << pages[page] << ": " << child->GetClassInfo()->GetClassName() << " "
                        << child->GetLabel().utf8_string();
            }
            finishDialog(sheet, Finish::escape);
        });
        qbSetApplicationAppearance(wasDark);
    }
}

}  // namespace
