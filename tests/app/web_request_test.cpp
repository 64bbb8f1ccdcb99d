// The web-request helper against servers the tests start on 127.0.0.1: HTTPS with a
// certificate made here, plain HTTP, a forward proxy, stalls, and calls made during a wait.
#include <gtest/gtest.h>

#include "DialogsProgress.h"
#include "Globals.h"
#include "HttpFetch.h"
#include "QbControlsProgressBar.h"
#include "modal_run.h"
#include "WebRequestState.h"
#include "WebTransfer.h"
#include "local_web_server.h"
#include "temp_folder.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/timer.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

// SetUp and TearDown both walk this one array, so a name missing here would neither be cleared
// before a test nor put back after it. Both spellings are listed because programs differ in which
// one they read.
const char* const kProxyVariables[] = {"http_proxy", "https_proxy", "all_proxy", "no_proxy",
                                       "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY"};

// The folder for the certificates and the files that need no folder of their own. Only an unset
// HOME leads to /tmp; a HOME that is set but empty is returned as it is.
std::string testFolder()
{
    const char* home = std::getenv("HOME");
    return home ? home : "/tmp";
}

// One certificate the requests trust and one they do not, made once for the binary.
const TestCertificate& trustedCertificate()
{
    // Both statics are filled on the first call and live until the program ends, so callers may
    // keep the reference. The expectation below runs on each call: a certificate that could not be
    // made is reported in every test that asks for it, not just in the first.
    static TestCertificate certificate;
    static const bool made = makeTestCertificate(testFolder(), "trusted", certificate);
    EXPECT_TRUE(made);
    return certificate;
}

// No server here presents this certificate. Its file is only set as the one the requests trust, so
// that the certificate a server does present fails to verify.
const TestCertificate& otherCertificate()
{
    static TestCertificate certificate;
    static const bool made = makeTestCertificate(testFolder(), "other", certificate);
    EXPECT_TRUE(made);
    return certificate;
}

ScriptedReply reply(int status, const std::string& body)
{
    ScriptedReply r;
    r.status = status;
    r.body = body;
    return r;
}

ScriptedReply stalled()
{
    ScriptedReply r;
    r.stall = true;
    return r;
}

// The requests depend on state of the whole process: the environment, the transport settings, the
// proxy globals and the closing flag. SetUp brings all of it to a known start. TearDown restores
// the environment and the transport settings to what they were, but sets the proxy globals and the
// flag to empty and false, whatever they held before.
class WebRequests : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : kProxyVariables) {
            // The value is copied into the map before unsetenv, after which the pointer from
            // getenv may no longer be valid. A variable that was not set gets no entry, so
            // TearDown leaves it unset instead of setting it to an empty text.
            if (const char* value = std::getenv(name))
                m_savedEnvironment[name] = value;
            unsetenv(name);
        }
        // Copied by value before the reference below changes the live settings; taken later, the
        // copy would hold the tests' values and TearDown would restore those.
        m_savedSettings = webTransportSettings();
        WebTransportSettings& settings = webTransportSettings();
        settings.loopbackOnly = true;
        settings.caFile = trustedCertificate().certFile;
        // Short limits keep a failing test from hanging for long. Tests about stalls lower them
        // further, to 300 ms for a text and 1 s for a download.
        settings.connectTimeoutMs = 2000;
        settings.textTimeoutMs = 5000;
        settings.downloadStallSeconds = 5;
        gProxyWithAuthentication = false;
        gProxyAuthenticationUsername.clear();
        gProxyAuthenticationPassword.clear();
        setApplicationClosing(false);
    }
    void TearDown() override
    {
        webTransportSettings() = m_savedSettings;
        // All names are unset first, since useProxy may have set variables that did not exist
        // before the test; the saved ones are then set again.
        for (const char* name : kProxyVariables)
            unsetenv(name);
        for (const auto& [name, value] : m_savedEnvironment)
            setenv(name.c_str(), value.c_str(), 1);
        gProxyWithAuthentication = false;
        gProxyAuthenticationUsername.clear();
        gProxyAuthenticationPassword.clear();
        setApplicationClosing(false);
    }
    // Only the lower-case names are set: SetUp has removed the upper-case ones, so none of them
    // can name another proxy. TearDown undoes the change.
    static void useProxy(const LocalProxy& proxy)
    {
        setenv("http_proxy", proxy.url().c_str(), 1);
        setenv("https_proxy", proxy.url().c_str(), 1);
        setenv("no_proxy", "", 1);
    }
    static void authenticate(const wxString& user, const wxString& password)
    {
        gProxyWithAuthentication = true;
        gProxyAuthenticationUsername = user;
        gProxyAuthenticationPassword = password;
    }

private:
    WebTransportSettings m_savedSettings;
    std::map<std::string, std::string> m_savedEnvironment;
};

TEST_F(WebRequests, BodyComesBackOverVerifiedHttps)
{
    LocalWebServer server({reply(200, "1;5")}, &trustedCertificate());
    ASSERT_TRUE(server.listening());
    EXPECT_EQ(qbGetHttpUrlString(server.host(), "/version.txt", true), "1;5");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].tls);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the head
    // begins with this request line.
    EXPECT_EQ(requests[0].head.rfind("GET /version.txt HTTP/1.1\r\n", 0), 0u) << requests[0].head;
}

TEST_F(WebRequests, UntrustedCertificateFailsTwiceOverTlsAndNeverFallsBackToPlainHttp)
{
    // Replaces the file SetUp chose: the requests now trust only the other certificate while the
    // server presents the trusted one, so each handshake has to fail.
    webTransportSettings().caFile = otherCertificate().certFile;
    LocalWebServer server({reply(200, "1;5")}, &trustedCertificate());
    ASSERT_TRUE(server.listening());
    EXPECT_EQ(qbGetHttpUrlString(server.host(), "/version.txt", true), "");
    const auto requests = server.requests();
    // Two records are the first attempt and its repeat. A fallback to plain HTTP would show here
    // as a record without TLS or as one too many.
    ASSERT_EQ(requests.size(), 2u);
    for (const RecordedRequest& request : requests) {
        EXPECT_TRUE(request.tls);
        EXPECT_EQ(request.head, "");  // the handshake failed before any request
    }
}

TEST_F(WebRequests, AnswersOutside2xxAndOversizedBodiesGiveTheEmptyText)
{
    // Each answer gets a server of its own, so the count of two requests holds for each case
    // alone. The oversized body is one byte longer than the limit, the smallest that must be
    // refused; the limit is read after SetUp has run.
    const struct {
        const char* name;
        ScriptedReply answer;
    } cases[] = {
        {"404", reply(404, "missing")},
        {"500", reply(500, "broken")},
        {"401", reply(401, "who are you")},
        {"redirect, not followed",
         [&] {
             // Were the redirect followed, a request for /elsewhere.txt would be among the
             // recorded heads and the check of the request line in the loop below would fail.
             ScriptedReply r = reply(301, "moved");
             r.extraHeaders = "Location: /elsewhere.txt\r\n";
             return r;
         }()},
        {"body over the limit", reply(200, std::string(webTransportSettings().textBodyMaxBytes + 1, 'x'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalWebServer server({c.answer});
        ASSERT_TRUE(server.listening());
        EXPECT_EQ(qbGetHttpUrlString(server.host(), "/version.txt", false), "");
        const auto requests = server.requests();
        EXPECT_EQ(requests.size(), 2u);
        for (const RecordedRequest& request : requests)
            EXPECT_EQ(request.head.rfind("GET /version.txt ", 0), 0u) << request.head;
    }
}

TEST_F(WebRequests, AFailedRequestSaysWhyWhereTheUpdateCheckShowsIt)
{
    std::string refusedHost;
    {
        // Started only to obtain a port that refuses connections afterwards. The host text is
        // copied out of the block because the server is gone at its end.
        LocalWebServer gone({reply(200, "unused")});
        ASSERT_TRUE(gone.listening());
        refusedHost = gone.host();
    }  // nothing listens on that port any more
    LocalWebServer missing({reply(404, "missing")});
    LocalWebServer empty({reply(200, "")});
    ASSERT_TRUE(missing.listening() && empty.listening());
    // The reasons are parts of the expected text. "onnect" leaves out the first letter so that
    // both "Connect" and "connect" match.
    const struct {
        const char* name;
        std::string host;
        const char* reason;
    } cases[] = {
        {"refused port", refusedHost, "onnect"},  // the transport's "Failed to connect …"
        {"404", missing.host(), "HTTP status 404"},
        {"empty body", empty.host(), "empty reply"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<wxString> fetched = fetchHttpText(c.host, "/version.txt", false);
        ASSERT_FALSE(fetched);
        EXPECT_NE(fetched.reason().find(c.reason), wxString::npos) << fetched.reason();
        // The message is checked at both ends: the fixed sentence has to open it and the
        // transport's reason has to close it, whatever stands between them.
        const wxString message = UpdateCheckFailureMessage(fetched.reason());
        EXPECT_TRUE(message.StartsWith("Can't access application information file on server.")) << message;
        EXPECT_TRUE(message.EndsWith(fetched.reason())) << message;
    }
}

TEST_F(WebRequests, PlainRequestWithAnEmptyBodyIsMadeExactlyTwice)
{
    LocalWebServer server({reply(200, "")});
    ASSERT_TRUE(server.listening());
    EXPECT_EQ(qbGetHttpUrlString(server.host(), "/version.txt", false), "");
    const auto requests = server.requests();
    // A 200 with an empty body counts as a failed attempt, so a second request follows, and no
    // third one.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[0].tls);
    EXPECT_FALSE(requests[1].tls);
}

TEST_F(WebRequests, SecondAttemptGivesTheBodyAfterAnEmptyFirst)
{
    LocalWebServer server({reply(200, ""), reply(200, "caf\xC3\xA9")}, &trustedCertificate());
    ASSERT_TRUE(server.listening());
    // The replies are used in order, so the text can only come from the second attempt. Its five
    // bytes are four characters, C3 A9 being one, which shows that the body is read as UTF-8.
    EXPECT_EQ(qbGetHttpUrlString(server.host(), "/v", true), wxString::FromUTF8("caf\xC3\xA9"));
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(WebRequests, WithoutAProxyTheCredentialsGoNowhere)
{
    authenticate("user", "pass");
    LocalWebServer server({reply(200, "1;5")});
    ASSERT_TRUE(server.listening());
    EXPECT_EQ(qbGetHttpUrlString(server.host(), "/version.txt", false), "1;5");
    ASSERT_EQ(server.requests().size(), 1u);
    // Both header names are checked: without a proxy the origin must receive the credentials
    // neither as a proxy's nor as its own.
    EXPECT_FALSE(hasHeaderNamed(server.requests()[0].head, "Proxy-Authorization")) << server.requests()[0].head;
    EXPECT_FALSE(hasHeaderNamed(server.requests()[0].head, "Authorization")) << server.requests()[0].head;
}

TEST_F(WebRequests, ProxyAloneReceivesTheCredentialsOfATunnel)
{
    LocalWebServer origin({reply(200, "1;5")}, &trustedCertificate());
    LocalProxy proxy(reply(200, ""));
    ASSERT_TRUE(origin.listening());
    ASSERT_TRUE(proxy.listening());
    useProxy(proxy);
    authenticate("user", "pass");
    EXPECT_EQ(qbGetHttpUrlString(origin.host(), "/version.txt", true), "1;5");
    const auto heads = proxy.heads();
    // A single CONNECT means that the credentials went out with the first one, without a refusal
    // by the proxy beforehand. The origin's record further down is the request inside the tunnel,
    // where the proxy's header must not appear.
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].rfind("CONNECT " + origin.host() + " ", 0), 0u) << heads[0];
    EXPECT_TRUE(hasHeader(heads[0], "Proxy-Authorization", "Basic dXNlcjpwYXNz")) << heads[0];
    const auto requests = origin.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].tls);
    EXPECT_FALSE(hasHeaderNamed(requests[0].head, "Proxy-Authorization")) << requests[0].head;
}

TEST_F(WebRequests, ProxyCredentialsTravelAsUtf8)
{
    LocalProxy proxy(reply(200, "from the proxy"));
    ASSERT_TRUE(proxy.listening());
    useProxy(proxy);
    authenticate(wxString::FromUTF8("\xC3\xA9"), "x");
    // The proxy answers plain requests itself: nothing listens at the origin's port.
    EXPECT_EQ(qbGetHttpUrlString("127.0.0.1:9", "/version.txt", false), "from the proxy");
    const auto heads = proxy.heads();
    ASSERT_EQ(heads.size(), 1u);
    // A proxy is sent the whole URL in the request line of a plain request, where an origin gets
    // the path alone, so this also shows which way the request went.
    EXPECT_EQ(heads[0].rfind("GET http://127.0.0.1:9/version.txt ", 0), 0u) << heads[0];
    // "é:x" in UTF-8 (C3 A9 3A 78), not in ISO 8859-1.
    EXPECT_TRUE(hasHeader(heads[0], "Proxy-Authorization", "Basic w6k6eA==")) << heads[0];
}

TEST_F(WebRequests, ProxyRefusingTheCredentialsGivesTheEmptyText)
{
    for (const bool secure : {false, true}) {
        SCOPED_TRACE(secure ? "tunnel" : "plain");
        LocalWebServer origin({reply(200, "1;5")}, secure ? &trustedCertificate() : nullptr);
        LocalProxy proxy(reply(407, "no"));
        ASSERT_TRUE(proxy.listening());
        useProxy(proxy);
        authenticate("user", "wrong");
        EXPECT_EQ(qbGetHttpUrlString(origin.host(), "/version.txt", secure), "");
        // The refusal is repeated once like other failures: the 407 answers a GET in the plain
        // case and a CONNECT in the tunnel case. The origin sees nothing, so there is no direct
        // attempt around the proxy.
        EXPECT_EQ(proxy.heads().size(), 2u);
        EXPECT_TRUE(origin.requests().empty());
    }
}

TEST_F(WebRequests, LoopbackOnlySwitchRefusesOtherAddresses)
{
    // 192.0.2.1 is a documentation address; with the switch on no socket is even opened for it,
    // directly or through a proxy named by the environment.
    for (const bool throughProxy : {false, true}) {
        SCOPED_TRACE(throughProxy ? "proxy" : "direct");
        // Set in the second pass only, so the direct case runs without a proxy in the environment;
        // the order false, true matters.
        if (throughProxy)
            setenv("http_proxy", "http://192.0.2.1:3128", 1);
        // The transfer is used directly because its outcome holds the error text. In the proxy
        // case the URL itself is on the loopback interface and only the proxy is not, so the
        // switch has to judge the address that is really connected to.
        const std::unique_ptr<WebTransfer> transfer =
            WebTransfer::forText(throughProxy ? "http://127.0.0.1:9/v" : "http://192.0.2.1/v");
        ASSERT_NE(transfer, nullptr);
        // The outcome is read once poll returns true. The loop has no limit of its own: it relies
        // on the transfer coming to an end.
        while (!transfer->poll(10)) {}
        EXPECT_EQ(transfer->outcome().state, WebRequestState::Failed);
        EXPECT_EQ(transfer->outcome().error, "refused to connect outside the loopback interface");
    }
}

TEST_F(WebRequests, StalledServerEndsWithinTheLimitWhileTimersRun)
{
    webTransportSettings().textTimeoutMs = 300;
    LocalWebServer server({stalled()});
    ASSERT_TRUE(server.listening());
    Ticker ticker(20, [] {});
    EXPECT_EQ(qbGetHttpUrlString(server.host(), "/version.txt", false), "");
    // Ticks during the call show that the wait lets timer events run. Two requests show that the
    // limit ended the first attempt and still left room for the second.
    EXPECT_GT(ticker.ticks(), 0);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(WebRequests, CallsDuringAWaitAreRefusedAtOnce)
{
    // The reply comes after 400 ms and the ticker fires every 30 ms, which leaves time for about
    // 13 ticks inside the wait.
    ScriptedReply slow = reply(200, "1;5");
    slow.delayMs = 400;
    LocalWebServer server({slow});
    ASSERT_TRUE(server.listening());
    int refused = 0;
    Ticker ticker(30, [&] {
        if (qbGetHttpUrlString(server.host(), "/second.txt", false).empty())
            ++refused;
        if (!qbGetHttpUrlFile(server.host(), "/second.bin", wxString(testFolder() + "/second.bin"), "", "", false))
            ++refused;
    });
    EXPECT_EQ(qbGetHttpUrlString(server.host(), "/version.txt", false), "1;5");
    EXPECT_GT(refused, 0);
    // Each tick makes one text call and one file call and both have to be refused, so 13 ticks
    // give 26. The server's single request shows that none of them reached it, and the outer call
    // still gets its body.
    EXPECT_EQ(refused, 2 * ticker.ticks());
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(WebRequests, ClosingApplicationEndsTheWaitWithoutAnotherAttempt)
{
    LocalWebServer server({stalled()});
    ASSERT_TRUE(server.listening());
    // The flag is set after 50 ms, long before the text limit of 5,000 ms, so it is the flag that
    // ends the wait. One request, where the stalled server above counts two, shows that it also
    // prevents the repeat.
    Ticker ticker(50, [] { setApplicationClosing(true); });
    EXPECT_EQ(qbGetHttpUrlString(server.host(), "/version.txt", false), "");
    EXPECT_EQ(server.requests().size(), 1u);
}

class WebDownloads : public WebRequests {
protected:
    void SetUp() override
    {
        // The override hides the base's SetUp, which has to be called for the downloads to get the
        // trusted certificate, the short limits and an environment without proxies.
        WebRequests::SetUp();
        m_folder = std::make_unique<TempFolder>("trellisform-download-");
        ASSERT_FALSE(m_folder->path().empty());
        // An existing file with known text lets the tests tell a replaced destination from an
        // untouched one. It is also the folder's only entry, so any second name is a file a
        // download left.
        m_destination = wxString(m_folder->write("app.dmg", "old version").string());
    }
    std::vector<std::string> entries() const
    {
        // The order of a directory iterator is not specified: compare the result with a single
        // name or by its size, or sort it first.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder->path()))
            names.push_back(entry.path().filename().string());
        return names;
    }
    std::unique_ptr<TempFolder> m_folder;
    wxString m_destination;
};

TEST_F(WebDownloads, CompleteBodyReplacesTheDestination)
{
    const std::string body(100000, 'n');
    LocalWebServer server({reply(200, body)}, &trustedCertificate());
    ASSERT_TRUE(server.listening());
    EXPECT_TRUE(qbGetHttpUrlFile(server.host(), "/app.dmg", m_destination, "", "", true));
    EXPECT_EQ(readFile(m_destination), body);
    EXPECT_EQ(entries(), std::vector<std::string>{"app.dmg"});  // no temporary file left
}

// A body of 200 000 bytes in ten pieces 100 ms apart, so that the progress window sees it grow.
ScriptedReply pacedBody(bool withLength)
{
    ScriptedReply r = reply(200, std::string(200000, 'p'));
    // Each piece has 20,000 bytes and the whole body takes about a second, so a look every 20 ms
    // sees the window some five times per piece.
    r.bodyPieces = 10;
    r.pieceDelayMs = 100;
    r.withLength = withLength;
    return r;
}

// The download's progress window while one is open: shown, and not yet on its way out.
qbProgressDialog* openProgressWindow()
{
    // In wxWidgets a destroyed top-level window stays in this list until idle time deletes it.
    // Without the look at wxPendingDelete, a window already finished with would count as open.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* progress = dynamic_cast<qbProgressDialog*>(window))
            if (progress->IsShown() && !wxPendingDelete.Member(progress))
                return progress;
    return nullptr;
}

// What a titled download's progress window went through, seen every 20 ms; `act` runs at
// each look while the window is there.
struct ProgressSeen {
    bool shown = false;
    // Start values that no check accepts: if the window was never seen, lowest stays 1000 and
    // highest -1, and the tests' comparisons with 0 fail.
    int lowest = 1000, highest = -1;
    bool stillCancelledAfterAnswer = false;
};

Result<> downloadWatched(const wxString& host, const wxString& destination, ProgressSeen& seen,
                         const std::function<void(qbProgressDialog&)>& act)
{
    // The ticker lives as long as this function, and its looks happen while the fetch below waits.
    // The bar's value is recorded before `act` runs, so a look that presses Cancel still counts.
    Ticker look(20, [&] {
        qbProgressDialog* window = openProgressWindow();
        if (!window)
            return;
        seen.shown = seen.shown || window->IsShown();
        seen.lowest = std::min(seen.lowest, window->progressBar->GetValue());
        seen.highest = std::max(seen.highest, window->progressBar->GetValue());
        act(*window);
    });
    return fetchHttpFile(host, "/app.dmg", destination, "Downloading", "Downloading the update...", false);
}

// Cancel as the button sends it, once.
void pressCancelOnce(qbProgressDialog& window, bool& pressed)
{
    if (pressed)
        return;
    // Set before the event is sent, so that a look that comes while the press is still being
    // handled does not press again.
    pressed = true;
    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    click.SetEventObject(window.buttonCancel);
    window.buttonCancel->ProcessWindowEvent(click);
}

bool progressWindowLeft()
{
    // Idle processing deletes the windows waiting for it. Any progress window found after that,
    // hidden or not, was never destroyed, which openProgressWindow would not notice.
    wxTheApp->ProcessIdle();
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<qbProgressDialog*>(window))
            return true;
    return false;
}

TEST_F(WebDownloads, ProgressWindowFollowsTheBody)
{
    for (const bool withLength : {true, false}) {
        SCOPED_TRACE(withLength ? "with a length" : "without a length");
        LocalWebServer server({pacedBody(withLength)});
        ASSERT_TRUE(server.listening());
        ProgressSeen seen;
        EXPECT_TRUE(downloadWatched(server.host(), m_destination, seen, [](qbProgressDialog&) {}));
        EXPECT_EQ(readFile(m_destination), std::string(200000, 'p'));
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.lowest, 0);
        if (withLength) {
            EXPECT_GT(seen.highest, 0);  // the bar moved
        } else {
            EXPECT_EQ(seen.highest, 0);  // nothing to divide by: the bar stays empty
        }
        EXPECT_EQ(openProgressWindow(), nullptr);
        EXPECT_FALSE(progressWindowLeft());
    }
}

// Answers the question with `answer` and notes that it was asked, with what text.
class AnswerQuestion : public ExpectMessageBox {
public:
    AnswerQuestion(int answer, wxString* asked) : ExpectMessageBox(asked, answer) {}
};

TEST_F(WebDownloads, CancelAsksBeforeStopping)
{
    struct Case {
        const char* name;
        int answer;
        bool finished;
    } cases[] = {{"No: the download goes on", wxID_NO, true}, {"Yes: the download stops", wxID_YES, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalWebServer server({pacedBody(true)});
        ASSERT_TRUE(server.listening());
        // A name that does not exist yet, so that a stopped download shows as a missing file;
        // app.dmg from SetUp stays beside it.
        const wxString destination = wxString((m_folder->path() / "new.dmg").string());
        ProgressSeen seen;
        bool pressed = false;
        wxString asked;
        // Starts as a failure because the value is assigned inside the macro: if the download did
        // not run, the No case could not pass.
        Result<> fetched = fail("not run");
        // The hook answers the question while the download runs. The first look finds `asked`
        // empty, skips the check of the mark and presses Cancel; only looks after the answer test
        // whether the mark is still set.
        wxTEST_DIALOG(fetched = downloadWatched(server.host(), destination, seen,
                                                [&](qbProgressDialog& window) {
                                                    // After No the window's mark is cleared.
                                                    if (!asked.empty() && window.cancelled)
                                                        seen.stillCancelledAfterAnswer = true;
                                                    pressCancelOnce(window, pressed);
                                                }),
                      AnswerQuestion(c.answer, &asked));
        EXPECT_EQ(asked, "Do you really want to cancel download?");
        EXPECT_EQ(bool(fetched), c.finished);
        // Checked after No only: after Yes the download is meant to stop, and a look may still
        // find the mark set.
        if (c.finished) {
            EXPECT_FALSE(seen.stillCancelledAfterAnswer);
        }
        EXPECT_EQ(wxFileName::FileExists(destination), c.finished);
        // app.dmg is always there, so a finished download makes two entries and a stopped one
        // leaves one.
        EXPECT_EQ(entries().size(), c.finished ? 2u : 1u);  // no temporary file left
        EXPECT_EQ(openProgressWindow(), nullptr);
        EXPECT_FALSE(progressWindowLeft());
        if (c.finished) {
            // Removed so that the next case starts without the file; otherwise its check for a
            // missing destination would find this one.
            wxRemoveFile(destination);
        }
    }
}

TEST_F(WebDownloads, FailedDownloadLeavesTheDestinationAlone)
{
    for (const ScriptedReply& answer : {reply(404, "missing"), stalled()}) {
        SCOPED_TRACE(answer.stall ? "stalled" : "404");
        // Overrides the 5 s of SetUp: the stalled case waits out the limit in both of its
        // attempts.
        webTransportSettings().downloadStallSeconds = 1;
        LocalWebServer server({answer});
        ASSERT_TRUE(server.listening());
        const Result<> fetched = fetchHttpFile(server.host(), "/app.dmg", m_destination, "", "", false);
        EXPECT_FALSE(fetched);
        if (!answer.stall) {
            EXPECT_NE(fetched.reason().find("HTTP status 404"), wxString::npos) << fetched.reason();
        }
        EXPECT_EQ(readFile(m_destination), "old version");
        EXPECT_EQ(entries(), std::vector<std::string>{"app.dmg"});
        EXPECT_EQ(server.requests().size(), 2u);
    }
}

TEST(WebRequestState, HandlerRecordsEachEnd)
{
    WebRequestOutcome completed;
    completed.state = WebRequestState::Completed;
    completed.body = "1;5";
    // The state is left at its default, which the handler has to report as a failure with this
    // error.
    WebRequestOutcome failed;
    failed.error = "refused";
    WebRequestOutcome cancelled;
    cancelled.state = WebRequestState::Cancelled;
    // A completed outcome in all but the file, which does not exist, so only moving it into place
    // can fail.
    WebRequestOutcome lostDownload = completed;
    lostDownload.downloadedFile = wxString(testFolder() + "/no-such-download");
    const struct {
        const char* name;
        WebRequestRecord::Kind kind;
        const WebRequestOutcome& outcome;
        const char* reason;  // empty: completed
        const char* text;
    } cases[] = {
        {"completed text", WebRequestRecord::Kind::text, completed, "", "1;5"},
        {"failed", WebRequestRecord::Kind::text, failed, "The web request failed: refused.", ""},
        {"cancelled", WebRequestRecord::Kind::text, cancelled, "The web request was cancelled.", "before"},
        {"download that cannot be moved", WebRequestRecord::Kind::file, lostDownload, "could not be moved", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebRequestRecord record;
        record.kind = c.kind;
        // A text to recognise: a cancelled request leaves it as it was, while a failed one and a
        // download that cannot be moved clear it.
        record.text = "before";
        record.destination = wxString(testFolder() + "/placed");
        const Result<> recorded = handleWebRequestState(c.outcome, record);
        EXPECT_EQ(recorded.ok(), *c.reason == '\0');
        // For the completed case the expected reason is empty, and an empty text is found in any
        // string; there the comparison with ok() above does the checking.
        EXPECT_NE(recorded.reason().find(c.reason), wxString::npos) << recorded.reason();
        // Expected after each of the four ends, the failures and the cancellation included.
        EXPECT_TRUE(record.done);
        EXPECT_EQ(record.text, c.text);
    }
}

}  // namespace
