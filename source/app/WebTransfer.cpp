/*
 * Runs one HTTP GET through libcurl without a thread of its own: a factory prepares the handles,
 * and the owner then calls poll() until it returns true. libcurl calls back into openSocket for
 * each connection and into receive for the body, which goes to memory or to a temporary file.
 * These callbacks only set flags on failure; finish turns the flags, the curl code and the HTTP
 * status into the outcome. Every ending passes through end(), and the destructor releases the
 * handles and any temporary file still in place.
 */
#include "WebTransfer.h"

#include "CurlLibrary.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

// The loaded library; only called once a transfer was prepared, which needs it loaded.
const CurlLibrary& curl()
{
    return *curlLibrary();
}

bool isLoopbackAddress(const sockaddr* address)
{
    if (address->sa_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(address);
        // The address is in network byte order; without ntohl the shift would pick the last byte
        // of the address on a little-endian machine.
        return (ntohl(in->sin_addr.s_addr) >> 24) == 127;
    }
    if (address->sa_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(address);
        return IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr);
    }
    return false;
}

}  // namespace

// Every connection of a transfer (to the server or to the proxy) is opened here, so that the
// loopback-only switch holds whatever address a name or the environment leads to.
curl_socket_t WebTransfer::openSocket(void* self, curlsocktype, curl_sockaddr* target)
{
    auto* transfer = static_cast<WebTransfer*>(self);
    if (transfer->m_loopbackOnly && !isLoopbackAddress(&target->addr)) {
        // libcurl reports a refused socket only as a failed connection; finish uses this flag to
        // name the real reason.
        transfer->m_refusedAddress = true;
        return CURL_SOCKET_BAD;
    }
    // Close-on-exec keeps a program started during the transfer from inheriting the connection.
    return ::socket(target->family, target->socktype | SOCK_CLOEXEC, target->protocol);
}

WebTransportSettings& webTransportSettings()
{
    static WebTransportSettings settings;
    return settings;
}

std::unique_ptr<WebTransfer> WebTransfer::forText(const wxString& url)
{
    std::unique_ptr<WebTransfer> transfer(new WebTransfer);
    // The limit must be set before the first poll: it starts at 0, and receive would refuse the
    // first byte.
    transfer->m_maxBytes = webTransportSettings().textBodyMaxBytes;
    if (!transfer->prepare(url))
        return nullptr;
    curl().easy_setopt(transfer->m_easy, CURLOPT_TIMEOUT_MS, webTransportSettings().textTimeoutMs);
    return transfer;
}

std::unique_ptr<WebTransfer> WebTransfer::forFile(const wxString& url, const wxString& destination)
{
    if (destination.empty())
        return nullptr;
    std::unique_ptr<WebTransfer> transfer(new WebTransfer);
    transfer->m_maxBytes = webTransportSettings().downloadMaxBytes;
    // Prepared before the temporary file is made, so a missing library leaves no file behind.
    if (!transfer->prepare(url))
        return nullptr;
    // Beside the destination, so that the finished file moves into place by a rename.
    const wxFileName target(destination);
    // For /home/a/icon.svg the name starts with /home/a/.icon.svg. and gets a unique ending. The
    // call also opens m_file, and that open file is what makes receive write to disk instead of
    // memory.
    transfer->m_tempPath =
        wxFileName::CreateTempFileName(target.GetPathWithSep() + "." + target.GetFullName() + ".", &transfer->m_file);
    if (transfer->m_tempPath.empty())
        return nullptr;
    // Fails when the rate stays under 1 byte per second for the stall time. There is no limit on
    // the total time, so a slow download that keeps moving may finish.
    curl().easy_setopt(transfer->m_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl().easy_setopt(transfer->m_easy, CURLOPT_LOW_SPEED_TIME, webTransportSettings().downloadStallSeconds);
    return transfer;
}

// On false the object may hold only one of the two handles; the factories then drop it, and the
// destructor frees what was made.
bool WebTransfer::prepare(const wxString& url)
{
    if (curlLibrary() == nullptr)
        return false;
    m_easy = curl().easy_init();
    m_multi = curl().multi_init();
    if (!m_easy || !m_multi)
        return false;
    const WebTransportSettings& settings = webTransportSettings();
    m_loopbackOnly = settings.loopbackOnly;
    const wxScopedCharBuffer address = url.utf8_str();
    // libcurl copies the URL, so the local buffer may go afterwards. It keeps the bare pointers to
    // this object and to m_errorText, so the transfer must stay at one address until the easy
    // handle is cleaned up.
    const bool ok = curl().easy_setopt(m_easy, CURLOPT_URL, address.data()) == CURLE_OK &&
                    curl().easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                    // A redirect could lead a secure request to a plain address; it counts as a failure.
                    curl().easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
                    curl().easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
                    curl().easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
                    curl().easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                    curl().easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs) == CURLE_OK &&
                    curl().easy_setopt(m_easy, CURLOPT_USERAGENT, "Trellisform") == CURLE_OK &&
                    curl().easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_errorText) == CURLE_OK &&
                    curl().easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &WebTransfer::receive) == CURLE_OK &&
                    curl().easy_setopt(m_easy, CURLOPT_WRITEDATA, this) == CURLE_OK &&
                    curl().easy_setopt(m_easy, CURLOPT_OPENSOCKETFUNCTION, &WebTransfer::openSocket) == CURLE_OK &&
                    curl().easy_setopt(m_easy, CURLOPT_OPENSOCKETDATA, this) == CURLE_OK;
    if (!ok)
        return false;
    if (!settings.caFile.empty()) {
        curl().easy_setopt(m_easy, CURLOPT_CAINFO, settings.caFile.c_str());
        // Clears the default certificate directory, which would otherwise be trusted beside the
        // given file.
        curl().easy_setopt(m_easy, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    return true;
}

WebTransfer::~WebTransfer()
{
    // The easy handle has to leave the multi handle before either is cleaned up. An ended transfer
    // has already left it, or never joined.
    if (m_multi && m_easy && m_started && !m_ended)
        curl().multi_remove_handle(m_multi, m_easy);
    if (m_easy)
        curl().easy_cleanup(m_easy);
    if (m_multi)
        curl().multi_cleanup(m_multi);
    m_file.Close();
    // A download that its owner renamed into place is no longer found under this name and so
    // survives.
    if (!m_tempPath.empty() && wxFileExists(m_tempPath))
        wxRemoveFile(m_tempPath);
}

// Call this before the first poll, as libcurl reads its options when the transfer starts. It
// copies both strings, so the temporary buffers suffice.
void WebTransfer::setProxyCredentials(const wxString& user, const wxString& password)
{
    curl().easy_setopt(m_easy, CURLOPT_PROXYUSERNAME, user.utf8_str().data());
    curl().easy_setopt(m_easy, CURLOPT_PROXYPASSWORD, password.utf8_str().data());
}

std::size_t WebTransfer::receive(char* data, std::size_t size, std::size_t count, void* self)
{
    auto* transfer = static_cast<WebTransfer*>(self);
    const std::size_t length = size * count;
    // Compared with the room left, which cannot wrap because m_received never passes m_maxBytes.
    // With a limit of 8192 and 8000 received, 192 more bytes fit and 193 are refused.
    if (length > transfer->m_maxBytes - transfer->m_received) {
        transfer->m_overLimit = true;
        return 0;  // the library ends the transfer with a write error
    }
    if (transfer->m_file.IsOpened()) {
        if (transfer->m_file.Write(data, length) != length) {
            transfer->m_writeFailed = true;
            return 0;
        }
    } else {
        transfer->m_outcome.body.append(data, length);
    }
    transfer->m_received += length;
    return length;
}

// Each call moves the transfer on, waits for the network only if it has not ended, then moves it
// on again with what arrived.
bool WebTransfer::poll(int timeoutMs)
{
    if (m_ended)
        return true;
    if (!m_started) {
        m_started = true;
        if (curl().multi_add_handle(m_multi, m_easy) != CURLM_OK) {
            // The handle never joined the multi handle, so nothing may try to remove it later.
            m_started = false;
            end(WebRequestState::Failed, "the request could not be started");
            return true;
        }
    }
    int running = 0;
    if (curl().multi_perform(m_multi, &running) != CURLM_OK) {
        abandon(WebRequestState::Failed, "the transfer library failed");
        return true;
    }
    if (harvest())
        return true;
    int ready = 0;
    // libcurl rejects a negative wait, so one is taken as no wait.
    curl().multi_poll(m_multi, nullptr, 0, timeoutMs < 0 ? 0 : timeoutMs, &ready);
    if (curl().multi_perform(m_multi, &running) != CURLM_OK) {
        abandon(WebRequestState::Failed, "the transfer library failed");
        return true;
    }
    return harvest();
}

bool WebTransfer::harvest()
{
    int left = 0;
    while (CURLMsg* message = curl().multi_info_read(m_multi, &left)) {
        // The result is passed by value because finish removes the handle, after which the message
        // may no longer be read.
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy)
            finish(message->data.result);
    }
    return m_ended;
}

void WebTransfer::finish(int curlCode)
{
    curl().multi_remove_handle(m_multi, m_easy);
    // Closed before the outcome is set, so that the owner can rename a completed file and a
    // failure that shows only on closing still counts.
    const bool fileClosed = !m_file.IsOpened() || m_file.Close();
    // The flags are asked first: for a refused chunk or socket libcurl knows only a general write
    // or connection error.
    if (curlCode != CURLE_OK) {
        if (m_overLimit)
            end(WebRequestState::Failed, wxString::Format("the reply is larger than %zu bytes", m_maxBytes));
        else if (m_refusedAddress)
            end(WebRequestState::Failed, "refused to connect outside the loopback interface");
        else if (m_writeFailed)
            end(WebRequestState::Failed, "the download could not be written to " + m_tempPath);
        else
            end(WebRequestState::Failed, m_errorText[0] ? wxString::FromUTF8(m_errorText)
                                                        : wxString::FromUTF8(curl().easy_strerror(CURLcode(curlCode))));
        return;
    }
    long status = 0;
    // Removal from the multi handle leaves the easy handle and its transfer information intact. As
    // redirects are not followed, a 302 ends here as "HTTP status 302".
    curl().easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
        end(WebRequestState::Failed, wxString::Format("HTTP status %ld", status));
        return;
    }
    if (!fileClosed) {
        end(WebRequestState::Failed, "the download could not be written to " + m_tempPath);
        return;
    }
    m_outcome.downloadedFile = m_tempPath;
    end(WebRequestState::Completed, wxString());
}

void WebTransfer::end(WebRequestState state, const wxString& error)
{
    m_ended = true;
    m_outcome.state = state;
    m_outcome.error = error;
    // A partial body is dropped, so text in the outcome means a complete reply.
    if (state != WebRequestState::Completed)
        m_outcome.body.clear();
}

void WebTransfer::cancel()
{
    // A transfer that has ended keeps its outcome. One that was never polled can be cancelled too,
    // and a later poll then returns true without starting it.
    if (!m_ended)
        abandon(WebRequestState::Cancelled, wxString());
}

void WebTransfer::abandon(WebRequestState state, const wxString& error)
{
    if (m_started)
        curl().multi_remove_handle(m_multi, m_easy);
    m_file.Close();
    end(state, error);
}

long long WebTransfer::bytesReceived() const
{
    return static_cast<long long>(m_received);
}

long long WebTransfer::bytesExpected() const
{
    // libcurl also stores -1 here when the server announced no length.
    curl_off_t length = -1;
    if (curl().easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK)
        return -1;
    return static_cast<long long>(length);
}
