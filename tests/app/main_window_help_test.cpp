// The Help menu and the tasks after start-up in the real main window: the update check against
// a TLS server of the test's own on 127.0.0.1 (trusted through the transport's test switch),
// its boxes answered by a hook, the web pages sent to a recorder, the sample-icon packages of
// the user data folder and the palettes of the colour menu.
#include "main_window_support.h"

#include "ControlBar.h"
#include "DialogsWhatsNew.h"
#include "HttpFetch.h"
#include "MainCommandIds.h"
#include "PreliminaryTasks.h"
#include "SvgDocument.h"
#include "UpdateCheck.h"
#include "UserFolders.h"
#include "UtilsPalettes.h"
#include "UtilsSettings.h"
#include "UtilsWebPages.h"
#include "WebPages.h"
#include "WebTransfer.h"
#include "local_web_server.h"
#include "package_builder.h"
#include "shown_message_box.h"
#include "web_addresses_for.h"

#include <wx/config.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include <map>
#include <optional>

namespace {

namespace fs = std::filesystem;

// SetUp saves and clears these so that a proxy set on the test machine cannot come between the
// program and the servers on 127.0.0.1. Both spellings are listed because environment names are
// case-sensitive.
const char* const kProxyVariables[] = {"http_proxy", "https_proxy", "all_proxy", "no_proxy",
                                       "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY"};

// Fields not set here keep the defaults of ScriptedReply. A stalled server has no parameter here,
// so the tests that need one fill a ScriptedReply themselves.
ScriptedReply reply(int status, const std::string& body, int delayMs = 0)
{
    ScriptedReply r;
    r.status = status;
    r.body = body;
    r.delayMs = delayMs;
    return r;
}

// Local time without a zone, the form the tests seed LastUpdateCheck with. With 25 at 10:00:00 the
// result is normally 09:00:00 of the previous day.
std::string hoursAgo(int hours)
{
    return (wxDateTime::Now() - wxTimeSpan::Hours(hours)).Format("%Y-%m-%dT%H:%M:%S").utf8_string();
}

// What the program logs, line by line: the lines its standard error would show.
class LoggedLines : public wxLog {
public:
    // SetActiveTarget hands back the target it replaces, and the destructor puts that one back.
    // Without this wxLog would go on writing to an object whose scope has ended.
    LoggedLines() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LoggedLines() override { wxLog::SetActiveTarget(m_previous); }
    std::vector<wxString> lines;

protected:
    // wxLog calls this after its own formatting, so an entry is the finished line with any prefix
    // wxLog adds. That is why the tests look for a part of a line and not for the whole.
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { lines.push_back(text); }

private:
    wxLog* m_previous;
};

}  // namespace

// Every test gets a certificate, transport settings limited to this machine and a page opener that
// only records. The settings and the opener are global to the process, so SetUp copies them before
// changing them and TearDown puts the copies back.
class HelpCommandsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        for (const char* name : kProxyVariables) {
            // Only a variable that exists goes into the map, even when its value is empty.
            // TearDown can then tell "was empty" from "was not set" and leaves the latter unset.
            if (const char* value = std::getenv(name))
                savedEnvironment_[name] = value;
            ::unsetenv(name);
        }
        ASSERT_TRUE(makeTestCertificate(home_.path().string(), "server", certificate_));
        // A copy by value, taken before the reference below is written through. Taken later, it
        // would carry the test's own settings into whatever runs next in the process.
        savedSettings_ = webTransportSettings();
        WebTransportSettings& settings = webTransportSettings();
        settings.loopbackOnly = true;
        // The test server presents this same certificate, so naming it as the authority lets the
        // TLS check succeed without touching the machine's own store.
        settings.caFile = certificate_.certFile;
        settings.connectTimeoutMs = 2000;
        settings.textTimeoutMs = 3000;
        savedOpener_ = webPageOpener();
        // Returning true tells the caller that the browser started. One test replaces this with an
        // opener returning false to reach the message for a browser that does not start.
        webPageOpener() = [this](const wxString& url) {
            pages.push_back(url);
            return true;
        };
    }
    void TearDown() override
    {
        // The base goes first, so that anything it sets off while the window goes still meets the
        // recorder and the test transport, not a real browser or the ordinary settings.
        MainWindowTest::TearDown();
        webPageOpener() = savedOpener_;
        webTransportSettings() = savedSettings_;
        ::unsetenv(kUpdateHostVariable);
        for (const auto& [name, value] : savedEnvironment_)
            ::setenv(name.c_str(), value.c_str(), 1);
    }

    // The program starts with this server as its update server and the configuration given.
    void startWith(const LocalWebServer& server, const std::string& config = "")
    {
        ::setenv(kUpdateHostVariable, server.host().c_str(), 1);
        // The host variable and the configuration are both in place before the window is made. To
        // change servers in a running window, the tests set MainWindowProbe::updateHost instead.
        writeConfig(config);
        start();
    }
    // Help > Check For Updates, run to its end as the menu runs it.
    void check(bool automatic = false)
    {
        // Manual and automatic checks run the same command and differ only in this flag, so it is
        // set on each call and nothing is inherited from an earlier check.
        MainWindowProbe::automaticUpdateCheck(*frame) = automatic;
        frame->processMenuCommand(kCmdCheckForUpdates);
    }
    // True only for a time less than 60 seconds old, so a seeded value does not count as written:
    // hoursAgo(1) lies 3600 seconds back and gives false. A missing entry gives false too.
    static bool lastCheckWritten()
    {
        wxDateTime last;
        return ReadDateTime(gAppConfig, kLastUpdateCheckKey, &last) &&
               (wxDateTime::Now() - last).GetSeconds().GetValue() < 60;
    }
    // An empty request list also gives true, so this shows that TLS was used only where the test
    // also knows that a request arrived.
    static bool onlyTls(const LocalWebServer& server)
    {
        for (const RecordedRequest& request : server.requests())
            if (!request.tls)
                return false;
        return true;
    }
    int timesRun(int id) const { return int(std::count(commands.begin(), commands.end(), id)); }
    fs::path dataFolder() const { return home_.path() / ".local/share/Quorbel/Trellisform"; }

    // The tests below run as a build that names every address, unless one says otherwise.
    WebAddressesFor build_{exampleWebAddresses()};
    // The servers are given the address of this member, so it has to outlive them. They are locals
    // of the test bodies and are gone before the fixture is.
    TestCertificate certificate_;
    std::vector<wxString> pages;

private:
    WebTransportSettings savedSettings_;
    WebPageOpener savedOpener_;
    std::map<std::string, std::string> savedEnvironment_;
};

TEST_F(HelpCommandsTest, EachReplyGivesItsMessageManuallyAndNothingAutomatically)
{
    // One reply and what it must lead to. When `asks` is true, `manual` is empty and must not be
    // read, since the question appears in both modes.
    struct Row {
        const char* name;
        ScriptedReply answer;
        std::optional<wxString> manual;  // the manual check's box, none for the question
        bool asks;                       // both checks ask to download
    };
    const wxString upToDate = "Quorbel Trellisform is up to date.";
    const wxString failed = "Can't access application information file on server.";
    // The body holds two numbers split by a semicolon, and "1" alone is accepted as well. The two
    // error rows carry "1;5", which would be a newer version, so only the status can be what
    // refuses them. The row with eleven nines has a number too large for a 32-bit integer and must
    // fail rather than wrap round to some version.
    const Row rows[] = {
        {"1;0", reply(200, "1;0"), upToDate, false},
        {"1;1", reply(200, "1;1"), std::nullopt, true},
        {"2;0", reply(200, "2;0"), std::nullopt, true},
        {"1", reply(200, "1"), upToDate, false},
        {"abc;def", reply(200, "abc;def"), failed, false},
        {"a portal's page", reply(200, "<html><body>Please sign in</body></html>"), failed, false},
        {"empty body", reply(200, ""), failed, false},
        {"99999999999;0", reply(200, "99999999999;0"), failed, false},
        {"404", reply(404, "1;5"), failed, false},
        {"401", reply(401, "1;5"), failed, false},
    };
    // The window starts against a server of its own, so that nothing asked at start-up can use up
    // or be counted with the reply of a row.
    LocalWebServer first({reply(200, "1;0")}, &certificate_);
    startWith(first);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LocalWebServer server({row.answer}, &certificate_);
        ASSERT_TRUE(server.listening());
        MainWindowProbe::updateHost(*frame) = server.host();
        for (const bool automatic : {false, true}) {
            SCOPED_TRACE(automatic ? "automatic" : "manual");
            // The pass before this one wrote the entry moments ago, which lastCheckWritten would
            // accept as fresh. Deleting it makes the expectation below speak for this pass alone,
            // and that holds for failed replies too.
            gAppConfig->DeleteEntry(kLastUpdateCheckKey);
            MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_NO; });
            check(automatic);
            settle(50);
            EXPECT_TRUE(lastCheckWritten());
            if (row.asks) {
                ASSERT_EQ(boxes.boxes.size(), 1u);
                // The second number is shown with two digits: "1;1" must appear as 1.01 and "2;0"
                // as 2.00. The spaces round the number keep it from matching inside a longer one.
                EXPECT_TRUE(boxes.boxes[0].message.Contains(row.answer.body == "1;1" ? " 1.01 " : " 2.00 "))
                    << boxes.boxes[0].message;
                EXPECT_EQ(boxes.boxes[0].caption, "New Version Available");
            } else if (automatic) {
                EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].message;
            } else {
                ASSERT_EQ(boxes.boxes.size(), 1u);
                EXPECT_TRUE(boxes.boxes[0].message.StartsWith(*row.manual)) << boxes.boxes[0].message;
                EXPECT_EQ(boxes.boxes[0].caption,
                          *row.manual == upToDate ? "Check for Updates" : "Update Check Failed");
            }
            // After the automatic pass this shows that the check itself cleared the flag. Left
            // set, it would make the user's next check from the menu keep silent about its result.
            EXPECT_FALSE(MainWindowProbe::automaticUpdateCheck(*frame));
        }
        EXPECT_TRUE(onlyTls(server));
        EXPECT_EQ(timesRun(kCmdUpdateNow), 0);
    }
    // A server that speaks plain HTTP only: two TLS attempts, never a plain request.
    LocalWebServer plain({reply(200, "9;9")});
    MainWindowProbe::updateHost(*frame) = plain.host();
    // "9;9" would be offered as a new version if it were ever read over plain HTTP, so the failure
    // message also shows that the reply was not used.
    MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_OK; });
    check();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.StartsWith(failed));
    const std::vector<RecordedRequest> requests = plain.requests();
    // The count is asserted before onlyTls, which would pass on an empty list.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(onlyTls(plain));
    EXPECT_TRUE(pages.empty());
}

TEST_F(HelpCommandsTest, AStalledServerFailsWhileTicksGoOnAndASecondCheckIsRefused)
{
    // Shorter than the fixture's limit to keep the test quick. Two attempts of about 800 ms leave
    // room for some 16 ticks of 100 ms, of which the test asks for only 5.
    webTransportSettings().textTimeoutMs = 800;
    ScriptedReply stall;
    stall.stall = true;
    LocalWebServer server({stall}, &certificate_);
    startWith(server);
    gAppConfig->DeleteEntry(kLastUpdateCheckKey);
    MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_OK; });
    bool writtenBeforeTheReply = false;
    size_t requestsAtSecondCheck = 0;
    Ticker ticker(100, [&] {
        writtenBeforeTheReply = writtenBeforeTheReply || lastCheckWritten();
        // Waits until the first request has reached the server, so the second command surely falls
        // within a running check. The count is stored before the command is run, and being no
        // longer 0 it keeps later ticks from sending the command again.
        if (requestsAtSecondCheck == 0 && !server.requests().empty()) {
            requestsAtSecondCheck = server.requests().size();
            frame->processMenuCommand(kCmdCheckForUpdates);
        }
    });
    check();
    EXPECT_GE(ticker.ticks(), 5);
    // The ticks run only while check() is waiting, so this shows that the time is stored before
    // the outcome is known and not after it.
    EXPECT_TRUE(writtenBeforeTheReply);
    EXPECT_EQ(requestsAtSecondCheck, 1u);
    // The first check's two attempts only, and its one message.
    EXPECT_EQ(server.requests().size(), 2u);
    // The refused second check is silent: one box for two commands, and no third request.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.StartsWith("Can't access application information file on server."));
}

TEST_F(HelpCommandsTest, CancelAtTheCloseQuestionKeepsTheCheckRunning)
{
    // The reply is held for 1200 ms so that a 200 ms tick can ask for the close while the check is
    // still waiting.
    LocalWebServer server({reply(200, "1;0", 1200)}, &certificate_);
    startWith(server);
    // One counted change makes the document modified, without which closing would ask nothing.
    frame->getDocument()->addChanges(1);
    MessageBoxAnswers boxes(
        [](wxMessageDialog& box) { return box.GetCaption() == "Unsaved Changes" ? wxID_CANCEL : wxID_OK; });
    bool closed = false;
    Ticker ticker(200, [&] {
        if (!closed && !server.requests().empty()) {
            // Set before Close, because the question may let the timer tick again while it is up,
            // and a second tick must not start a second close.
            closed = true;
            frame->Close();
        }
    });
    check();
    ASSERT_TRUE(closed);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    // The order matters: the save question comes during the wait and the result after it, which
    // shows that the check went on to its end once the close was cancelled.
    EXPECT_EQ(boxes.boxes[0].caption, "Unsaved Changes");
    EXPECT_EQ(boxes.boxes[1].message, "Quorbel Trellisform is up to date.");
    settle(200);
    EXPECT_TRUE(alive());
    EXPECT_TRUE(frame->IsShown());
}

TEST_F(HelpCommandsTest, AClosePastTheQuestionEndsTheCheckSilentlyAndTheWindowOutlivesTheHandler)
{
    ScriptedReply stall;
    stall.stall = true;
    LocalWebServer server({stall}, &certificate_);
    startWith(server);
    frame->getDocument()->addChanges(1);
    // No gives up the changes, so the close goes ahead while check() is still on the stack.
    // Destroying the window at that moment would leave the running handler with a dead object.
    MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_NO; });
    bool closed = false;
    Ticker ticker(200, [&] {
        if (!closed && !server.requests().empty()) {
            closed = true;
            frame->Close();
        }
    });
    check();
    // The handler has returned: the window is still there, hidden, and goes afterwards.
    ASSERT_TRUE(closed);
    EXPECT_TRUE(alive());
    EXPECT_FALSE(frame->IsShown());
    // Only the save question came up. The check that was cut short reports no failure, and the
    // single request shows that the second attempt, which a stalled server otherwise gets, was not
    // made.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, "Unsaved Changes");
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(pumpUntil(
        [this] {
            // wxWidgets deletes closed top-level windows during idle processing. Calling it here
            // makes sure that happens, since pumping events need not reach an idle moment by
            // itself.
            wxTheApp->ProcessIdle();
            return !alive();
        },
        3000));
}

TEST_F(HelpCommandsTest, YesLeadsToTheDownloadPageOnlyPastTheSaveQuestion)
{
    LocalWebServer newer({reply(200, "2;0")}, &certificate_);
    startWith(newer);
    frame->getDocument()->addChanges(1);
    {
        // Yes to the question, then Cancel at the save question: no page.
        MessageBoxAnswers boxes(
            [](wxMessageDialog& box) { return box.GetCaption() == "Unsaved Changes" ? wxID_CANCEL : wxID_YES; });
        check();
        // The page would be opened from a later tick and not from the command itself, so the test
        // has to wait before it can say that none was opened.
        settle(500);
        ASSERT_EQ(boxes.boxes.size(), 2u);
        EXPECT_EQ(boxes.boxes[1].caption, "Unsaved Changes");
        // Yes has started the update command, but Cancel stopped it before the step that opens the
        // page.
        EXPECT_EQ(timesRun(kCmdUpdateNow), 1);
        EXPECT_EQ(timesRun(kCmdNewVersionAvailable), 0);
        EXPECT_TRUE(pages.empty());
    }
    // With the counter at 0 the document is unmodified, so the next Yes meets no save question and
    // leads straight on.
    frame->getDocument()->setChangeCounter(0);
    {
        // Yes again, nothing to save: the next tick opens the download page.
        MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_YES; });
        check();
        EXPECT_TRUE(pumpUntil([this] { return !pages.empty(); }, 2000));
        EXPECT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(pages, std::vector<wxString>{webPageAddress(kCmdNewVersionAvailable)});
    }
    {
        // A later check that finds nothing newer leads nowhere.
        LocalWebServer same({reply(200, "1;0")}, &certificate_);
        MainWindowProbe::updateHost(*frame) = same.host();
        MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_OK; });
        check();
        settle(500);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].message, "Quorbel Trellisform is up to date.");
        EXPECT_EQ(pages.size(), 1u);
        // The two runs are those of the two earlier Yes answers. A third would mean that an answer
        // from before was still remembered when this check found nothing newer.
        EXPECT_EQ(timesRun(kCmdUpdateNow), 2);
    }
}

TEST_F(HelpCommandsTest, TheWebLinksAboutAndWhatsNew)
{
    LocalWebServer server({reply(200, "1;0")}, &certificate_);
    startWith(server);
    const int links[] = {kCmdHelp, kCmdSuggestFeature, kCmdFindIcons, kCmdBuyIcons, kCmdNewVersionAvailable};
    for (const int id : links)
        frame->processMenuCommand(id);
    // Asserted because the loop below uses the index of a page to look into `links`, which has
    // five entries.
    ASSERT_EQ(pages.size(), 5u);
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i], webPageAddress(links[i]));
        EXPECT_TRUE(pages[i].StartsWith("https://")) << pages[i];
    }
    // A browser that cannot be started is said, with the address.
    webPageOpener() = [](const wxString&) { return false; };
    {
        MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_OK; });
        frame->processMenuCommand(kCmdHelp);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].message.EndsWith(webPageAddress(kCmdHelp))) << boxes.boxes[0].message;
    }
    callModalDriven([&] { return frame->processMenuCommand(kCmdAbout); },
                    [](wxDialog& dialog) { dialog.EndModal(wxID_OK); });
    // Set by hand so that the expectation after the dialog shows the command clearing it;
    // otherwise the window would still count as due.
    MainWindowProbe::whatsNewDue(*frame) = true;
    callModalDriven([&] { return frame->processMenuCommand(kCmdWhatsNew); },
                    [](wxDialog& dialog) {
                        EXPECT_NE(dynamic_cast<qbWhatsNewDialog*>(&dialog), nullptr);
                        dialog.EndModal(wxID_OK);
                    });
    EXPECT_FALSE(MainWindowProbe::whatsNewDue(*frame));
    EXPECT_TRUE(server.requests().empty());
}

// Ends the What's New window as soon as it would show, noting that it came.
class WhatsNewAnswered : public wxModalDialogHook {
public:
    // wxWidgets keeps a pointer to a registered hook, so the destructor must take it out again
    // before the object goes.
    WhatsNewAnswered() { Register(); }
    ~WhatsNewAnswered() override { Unregister(); }
    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        // wxID_NONE lets the dialog open as usual, so other dialogs are left alone. Any other
        // value makes ShowModal return it at once without showing the dialog.
        if (dynamic_cast<qbWhatsNewDialog*>(dialog) == nullptr)
            return wxID_NONE;
        ++shown;
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

TEST_F(HelpCommandsTest, ABuildWithoutAddressesAsksNothingAndSaysSo)
{
    WebAddressesFor none(WebAddresses{});
    // An empty variable names no server of its own: the build's (none) counts.
    ::setenv(kUpdateHostVariable, "", 1);
    // 25 hours is old enough for a check to be due, as the test of the automatic check relies on
    // too. Only the missing address can then be what holds it back.
    writeConfig("[Persistent_Options]\nLastUpdateCheck=" + hoursAgo(25) + "\n");
    start();
    settle(300);
    // On and due, yet no automatic check: there is nowhere to ask.
    EXPECT_EQ(timesRun(kCmdCheckForUpdates), 0);
    EXPECT_FALSE(lastCheckWritten());
    {
        MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_OK; });
        check();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].message, noUpdateAddressMessage());
        // The time of the last check is written just before a request: none was made.
        EXPECT_FALSE(lastCheckWritten());
    }
    // The links name no placeholder and open nothing; each says the build has no address.
    wxMenuBar& bar = *frame->GetMenuBar();
    // GetItemLabelText leaves out the mnemonic and the shortcut, so the text compared is what the
    // user reads.
    EXPECT_EQ(bar.FindItem(kCmdFindIcons)->GetItemLabelText(), "Find Icons Online...");
    EXPECT_EQ(bar.FindItem(kCmdBuyIcons)->GetItemLabelText(), "Buy Icons...");
    for (const int id : {kCmdHelp, kCmdSuggestFeature, kCmdFindIcons, kCmdBuyIcons, kCmdNewVersionAvailable}) {
        MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_OK; });
        frame->processMenuCommand(id);
        ASSERT_EQ(boxes.boxes.size(), 1u) << id;
        EXPECT_TRUE(boxes.boxes[0].message.Contains("no address")) << boxes.boxes[0].message;
    }
    EXPECT_TRUE(pages.empty());
}

TEST_F(HelpCommandsTest, AFailedCheckLogsOneLineOnlyWhenTheUserAskedOrDebugging)
{
    start();
    // A line is expected when the check is manual or debugging is on, so an automatic check
    // without debugging is the one silent case.
    const struct {
        bool automatic;
        bool debugging;
        size_t lines;
    } rows[] = {{false, false, 1}, {true, false, 0}, {true, true, 1}, {false, true, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.automatic ? "automatic" : "manual") + (row.debugging ? ", debugging" : ""));
        if (row.debugging)
            ::setenv(kWebDebugVariable, "1", 1);
        else
            ::unsetenv(kWebDebugVariable);
        // A closed port of this machine: both attempts fail at once.
        MainWindowProbe::updateHost(*frame) = "127.0.0.1:9";
        // Made anew for each row, so the count starts at zero and lines from other rows cannot add
        // to it.
        LoggedLines log;
        MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_OK; });
        check(row.automatic);
        // wxLog holds back messages logged from other threads until it is flushed, so the lines
        // are counted only after this.
        wxLog::FlushActive();
        // The check tries twice, yet a logged failure gives one line and not one for each attempt.
        ASSERT_EQ(log.lines.size(), row.lines) << (log.lines.empty() ? wxString() : log.lines[0]);
        if (row.lines == 1)
            EXPECT_TRUE(log.lines[0].Contains("127.0.0.1")) << log.lines[0];
        // Debugging changes only the log. The box depends on who asked: one for the user, none for
        // an automatic check.
        EXPECT_EQ(boxes.boxes.size(), row.automatic ? 0u : 1u);
    }
    ::unsetenv(kWebDebugVariable);
}

TEST_F(HelpCommandsTest, TheMarkerGivesOnlyWhatsNewAndGoes)
{
    // A newer version on offer and a check that is due: if the marker did not hold the check back,
    // both the request list and the command count would show it.
    LocalWebServer server({reply(200, "2;0")}, &certificate_);
    fs::create_directories(dataFolder());
    std::ofstream(dataFolder() / kWhatsNewMarkerName) << "<html></html>";
    // Registered before the start, because the window appears soon after it and would otherwise
    // wait for a click that does not come.
    WhatsNewAnswered whatsNew;
    startWith(server, "[Persistent_Options]\nLastUpdateCheck=" + hoursAgo(25) + "\n");
    EXPECT_TRUE(pumpUntil([&] { return whatsNew.shown == 1; }));
    settle(300);
    EXPECT_FALSE(fs::exists(dataFolder() / kWhatsNewMarkerName));
    EXPECT_FALSE(MainWindowProbe::whatsNewDue(*frame));
    EXPECT_EQ(timesRun(kCmdWhatsNew), 1);
    EXPECT_EQ(timesRun(kCmdCheckForUpdates), 0);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HelpCommandsTest, TheAutomaticCheckRunsOnlyWhenOnAndDue)
{
    const struct {
        const char* name;
        std::string config;
        bool checks;
    } rows[] = {
        {"on, 25 h", "[Persistent_Options]\nLastUpdateCheck=" + hoursAgo(25) + "\n", true},
        {"on, 1 h", "[Persistent_Options]\nLastUpdateCheck=" + hoursAgo(1) + "\n", false},
        {"off, 25 h",
         "[Options]\nUpdateAutoApplication=0\n[Persistent_Options]\nLastUpdateCheck=" + hoursAgo(25) + "\n", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LocalWebServer server({reply(200, "1;0")}, &certificate_);
        startWith(server, row.config);
        // Gives a due check time to finish, and in the other two rows time for an unwanted one to
        // show itself.
        settle(300);
        EXPECT_EQ(server.requests().size(), row.checks ? 1u : 0u);
        EXPECT_EQ(timesRun(kCmdCheckForUpdates), row.checks ? 1 : 0);
        EXPECT_EQ(lastCheckWritten(), row.checks);
        EXPECT_FALSE(MainWindowProbe::automaticUpdateCheck(*frame));
        // Each row needs a fresh start, since the decision is taken then. Stopping here also ends
        // the window before the server of this row goes.
        ASSERT_TRUE(stop());
    }
}

TEST_F(HelpCommandsTest, SamplePackagesUnpackIntoTheIconsFolder)
{
    using package_builder::package;
    LocalWebServer server({reply(200, "1;0")}, &certificate_);
    fs::create_directories(dataFolder());
    // The stream is a temporary, closed at the end of the statement, so the package is complete on
    // disk before the program starts and reads it. The two names differ only in hyphens and spaces
    // and must unpack into one folder, the second adding to the first.
    std::ofstream(dataFolder() / "Sample-Set-One.qbp", std::ios::binary) << package({{"one.svg", "<svg/>"}});
    std::ofstream(dataFolder() / "Sample Set One.qbp", std::ios::binary) << package({{"two.svg", "<svg/>"}});
    fs::copy_file(fs::path(TRELLISFORM_FIXTURES).parent_path() / "fuzz/package_seeds/climbing.qbp",
                  dataFolder() / "climbing.qbp");
    // In place before the start, since the packages are unpacked then and the refusal of one opens
    // a box.
    MessageBoxAnswers boxes([](wxMessageDialog&) { return wxID_OK; });
    startWith(server);

    const fs::path icons = home_.path() / "Documents" / "Trellisform Icons";
    EXPECT_TRUE(fs::exists(icons / "Quorbel Sample Set One" / "one.svg"));
    EXPECT_TRUE(fs::exists(icons / "Quorbel Sample Set One" / "two.svg"));
    EXPECT_FALSE(fs::exists(dataFolder() / "Sample-Set-One.qbp"));
    EXPECT_FALSE(fs::exists(dataFolder() / "Sample Set One.qbp"));
    // The refused package stays, is named to the user, and put nothing anywhere.
    EXPECT_TRUE(fs::exists(dataFolder() / "climbing.qbp"));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.Contains("climbing.qbp")) << boxes.boxes[0].message;
    // Searches the whole home folder of the test and not just the icons folder, because a refused
    // entry could have landed in a folder above.
    for (const auto& entry : fs::recursive_directory_iterator(home_.path()))
        EXPECT_NE(entry.path().filename(), "x") << entry.path();
}

// Palettes are read once per process, when a colour menu first opens: this test needs a
// process of its own, which its own test entry gives it.
TEST_F(HelpCommandsTest, PalettesOfTheDataFolderReachTheColourMenu)
{
    // An earlier test in the same process may already have opened a colour menu, and palettes
    // written after that would not be read.
    if (std::getenv("TRELLISFORM_FRESH_PALETTES") == nullptr)
        GTEST_SKIP() << "runs in a process of its own";
    LocalWebServer server({reply(200, "1;0")}, &certificate_);
    startWith(server);
    // A missing folder is made at start-up.
    EXPECT_TRUE(fs::is_directory(dataFolder() / "Color Palettes"));
    ASSERT_TRUE(stop());

    // The length is given because the bytes include zeros. Built from the pointer alone, the
    // string would end at the first of them and be empty.
    const std::string aco = std::string("\0\1\0\1\0\0\xff\x00\x80\x00\x00\x00\x00\x00", 14);
    std::ofstream(dataFolder() / "Color Palettes" / "Warm.aco", std::ios::binary) << aco;
    std::ofstream(dataFolder() / "Color Palettes" / "cool.qbpal")
        << "<QuorbelPalette><Name>Cool</Name><Swatch><Name>Sea</Name><Color>#1060a0</Color></Swatch>"
           "</QuorbelPalette>";
    startWith(server);
    // The first colour menu of this process, so it is here that the two files are read. Both
    // windows before this point must leave the menu unopened.
    const wxMenu& menu = MainWindowProbe::styleBar(*frame).prepareColorMenu(ColorTarget::fill);
    std::map<wxString, wxString> submenus;
    // Empty submenus are passed over because they have no first item to take a label from.
    for (const wxMenuItem* item : menu.GetMenuItems())
        if (item->IsSubMenu() && item->GetSubMenu()->GetMenuItemCount() > 0)
            submenus[item->GetItemLabelText()] = item->GetSubMenu()->FindItemByPosition(0)->GetItemLabelText();
    // A palette that is missing gives an empty label through the map, so the test reports a
    // mismatch instead of failing on a lookup.
    EXPECT_EQ(submenus["Warm"], "Color 1");
    EXPECT_EQ(submenus["Cool"], "Sea");
}

// The Help menu's notices come up as the program's one message box, each with a window title,
// the icon and a heading (pictures left in the build folder), and Return answers them.
TEST_F(HelpCommandsTest, TheNoticesComeUpWithATitleAnIconAndAHeading)
{
    WebAddressesFor none(WebAddresses{});
    ::setenv(kUpdateHostVariable, "", 1);
    start();
    const struct {
        const char* name;
        const char* host;  // the update server, none when empty
        std::function<void()> command;
        wxString message;
    } rows[] = {
        {"notice-update-no-address", "", [this] { check(); }, noUpdateAddressMessage()},
        {"notice-update-failed", "127.0.0.1:9", [this] { check(); },
         "Can't access application information file on server."},
        {"notice-web-page-no-address", "", [this] { frame->processMenuCommand(kCmdFindIcons); },
         "This build of the program has no address for this web page."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Set for every row, so the address of the failing row does not stay for the next one. An
        // empty text stands for no server.
        MainWindowProbe::updateHost(*frame) = row.host;
        MessageBoxLook look;
        {
            NetAside aside(unexpected_);
            // The first function opens the box and blocks until it closes, the second examines it
            // while it is up, and the third answers it. The look is copied out because the box is
            // gone by the time it is compared.
            withShownMessageBox(
                [&] {
                    row.command();
                    return 0;
                },
                [&](wxDialog& box) {
                    expectTheOneLook(box);
                    look = lookOf(box);
                    EXPECT_TRUE(grabFromDisplay(&box, row.name + scaleSuffix(box)).IsOk());
                },
                [](wxDialog&) { wxUIActionSimulator().Char(WXK_RETURN); });
        }
        EXPECT_TRUE(look.message.StartsWith(row.message)) << look.message;
        EXPECT_NE(look.title, "") << "an untitled box";
        EXPECT_NE(look.heading, "");
        settle(100);
    }
    EXPECT_TRUE(pages.empty());
}
