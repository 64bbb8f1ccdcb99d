#pragma once
// The transport under the web-request helper: one HTTP or HTTPS GET over libcurl (loaded with
// the first request, CurlLibrary.h), moved on by
// its owner's calls to poll() on the user-interface thread (no thread of its own). Certificates
// are always verified, redirects are never followed, and the proxy is the one the environment
// names (http_proxy, https_proxy, no_proxy), as libcurl reads it.
#include "WebRequestState.h"

#include <curl/curl.h>
#include <wx/file.h>
#include <wx/string.h>

#include <cstddef>
#include <memory>
#include <string>

struct WebTransportSettings {
    long connectTimeoutMs = 10000;                     // to reach the server (or the proxy)
    long textTimeoutMs = 20000;                        // a whole text request
    long downloadStallSeconds = 20;                    // a download that receives nothing for this long fails
    int pollIntervalMs = 10;                           // longest wait on the network between two yields
    std::size_t textBodyMaxBytes = 8 * 1024;           // the texts asked for are a few bytes
    std::size_t downloadMaxBytes = 512 * 1024 * 1024;  // a full disk is no download
    // Tests only: connections go nowhere but the loopback interface, and the certificates of
    // this file are the only ones trusted (empty: the system's).
    bool loopbackOnly = false;
    std::string caFile;
};

// The settings every new transfer takes; tests shorten the limits.
WebTransportSettings& webTransportSettings();

class WebTransfer {
public:
    // A GET whose body is kept in memory, up to the text limit. Null when the library cannot
    // be loaded or cannot make a request.
    static std::unique_ptr<WebTransfer> forText(const wxString& url);
    // A GET whose body goes into a new temporary file beside `destination`, which the outcome
    // names when the download completed; the file is removed with the transfer unless it was
    // moved away. Null when the library cannot make a request or no such file can be made.
    static std::unique_ptr<WebTransfer> forFile(const wxString& url, const wxString& destination);

    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    // Credentials for the proxy alone, sent in UTF-8; the server never receives them.
    void setProxyCredentials(const wxString& user, const wxString& password);

    // Waits for the network at most `timeoutMs`, then moves the transfer on; the first call
    // starts it. True once it has ended: outcome() then holds how.
    bool poll(int timeoutMs);
    // Ends a running transfer as cancelled.
    void cancel();
    bool ended() const { return m_ended; }
    const WebRequestOutcome& outcome() const { return m_outcome; }

    // Bytes of the body received so far, and the length the server announced (-1: none).
    long long bytesReceived() const;
    long long bytesExpected() const;

private:
    WebTransfer() = default;
    bool prepare(const wxString& url);
    void finish(int curlCode);
    void end(WebRequestState state, const wxString& error);
    // Takes a running transfer out of the library and ends it.
    void abandon(WebRequestState state, const wxString& error);
    bool harvest();
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);
    static curl_socket_t openSocket(void* self, curlsocktype purpose, curl_sockaddr* address);

    CURL* m_easy = nullptr;
    CURLM* m_multi = nullptr;
    bool m_started = false;
    bool m_ended = false;
    bool m_loopbackOnly = false;
    bool m_refusedAddress = false;
    std::size_t m_maxBytes = 0;
    std::size_t m_received = 0;
    bool m_overLimit = false;
    bool m_writeFailed = false;
    wxFile m_file;        // downloads only
    wxString m_tempPath;  // downloads only
    char m_errorText[256] = {};
    WebRequestOutcome m_outcome;
};
