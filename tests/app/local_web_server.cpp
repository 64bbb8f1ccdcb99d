/*
 * Runs small loopback servers on background threads so that a test can script the answers a client
 * gets and then read what the client sent. The base listener opens the socket, and its loop
 * accepts one connection, hands it to the derived class's serve() and closes it before taking the
 * next. Polls and pauses run in short slices, with the stop flag checked between them, so that a
 * destructor can join the thread soon. Recorded requests and heads are shared with the test's
 * thread under a mutex. A certificate must be written to disk before a TLS server is built from
 * it.
 */
#include "local_web_server.h"

#include <algorithm>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

// The longest a single poll or sleep lasts before the stop flag is looked at again.
constexpr int kSliceMs = 20;
// Nothing in these tests takes longer; a client that sends nothing for this long is gone.
constexpr int kQuietLimitMs = 10000;

const char* reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Content-Length counts the whole body even when it is sent in pieces. extraHeaders must end in
// "\r\n" itself, since only the blank line is added after it.
std::string replyHead(const ScriptedReply& reply)
{
    char line[160];
    std::snprintf(line, sizeof line, "HTTP/1.1 %d %s\r\n", reply.status, reasonOf(reply.status));
    std::string head = line;
    if (reply.withLength)
        head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    return head + "Connection: close\r\n" + reply.extraHeaders + "\r\n";
}

std::string replyText(const ScriptedReply& reply)
{
    return replyHead(reply) + reply.body;
}

// Waits until the socket has something to read; false when the stop flag rose or the client
// stayed quiet too long.
bool waitReadable(int fd, const std::function<bool()>& stopping)
{
    // Time is counted in slices, so the limit is 10000 / 20 = 500 polls. A hang-up also makes poll
    // return above 0, so true can mean that the next read reports the end.
    for (int waited = 0; waited < kQuietLimitMs; waited += kSliceMs) {
        if (stopping())
            return false;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kSliceMs) > 0)
            return true;
    }
    return false;
}

// Reads up to the blank line that ends a request head through `read` (recv or SSL_read).
std::string readHead(int fd, const std::function<bool()>& stopping, const std::function<int(char*, int)>& read)
{
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 64 * 1024) {
        if (!waitReadable(fd, stopping))
            break;
        const int got = read(buffer, int(sizeof buffer));
        if (got <= 0)
            break;
        head.append(buffer, size_t(got));
    }
    // Keeps the "\r\n" of the last header line and drops the blank line with anything after it. A
    // head cut short by a close, the quiet limit or the size limit is returned as far as it came.
    const size_t end = head.find("\r\n\r\n");
    return end == std::string::npos ? head : head.substr(0, end + 2);
}

// False when the peer went away before all was sent.
bool sendAll(int fd, const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a signal.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += size_t(n);
    }
    return true;
}

// Holds the connection until the client closes it (or the server stops).
void holdUntilClosed(int fd, const std::function<bool()>& stopping)
{
    char buffer[512];
    // What arrives is thrown away, read straight from the socket even under TLS, as only the close
    // matters. A client quiet for kQuietLimitMs ends the hold too.
    while (waitReadable(fd, stopping)) {
        if (::recv(fd, buffer, sizeof buffer, 0) <= 0)
            return;
    }
}

void sleepWatching(int ms, const std::function<bool()>& stopping)
{
    // Sleeps in whole slices, so the pause is rounded up: 50 ms takes three slices, at least 60
    // ms.
    for (int slept = 0; slept < ms && !stopping(); slept += kSliceMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(kSliceMs));
}

// Returns a connected socket that the caller must close, or -1 with nothing left open.
int connectLocal(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// Copies bytes both ways until one side closes.
void relay(int a, int b, const std::function<bool()>& stopping)
{
    char buffer[4096];
    while (!stopping()) {
        pollfd p[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
        if (::poll(p, 2, kSliceMs) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            // Hang-up and error count as readable, so that recv below reports the end and the
            // relay stops.
            if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t got = ::recv(p[i].fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                return;
            sendAll(i == 0 ? b : a, std::string(buffer, size_t(got)));
        }
    }
}

}  // namespace

bool makeTestCertificate(const std::string& folder, const std::string& name, TestCertificate& out)
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!key || !cert)
        return false;
    // The version field counts from zero, so 2 means X.509 v3, which the extensions below need.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Valid from an hour ago until a day from now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* subject = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name.c_str()), -1,
                               -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate requires.
    X509_set_issuer_name(cert.get(), subject);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
    // Clients that connect by address match it against the IP alternative name, not the common
    // name. CA:TRUE lets a client load this same certificate as its trusted root.
    for (const auto& [nid, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        if (!extension)
            return false;
        // X509_add_ext stores a copy, so the extension is still ours to free.
        X509_add_ext(cert.get(), extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Signing comes last because the signature covers all the fields and extensions set above.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0)
        return false;
    out.certFile = folder + "/" + name + ".crt";
    out.keyFile = folder + "/" + name + ".key";
    FILE* certFile = std::fopen(out.certFile.c_str(), "wb");
    FILE* keyFile = std::fopen(out.keyFile.c_str(), "wb");
    bool written = certFile && keyFile && PEM_write_X509(certFile, cert.get()) == 1 &&
                   PEM_write_PrivateKey(keyFile, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // fclose stands first in the condition so that it runs even after a failed write. Its own
    // failure counts, since buffered bytes may reach the disk only here.
    if (certFile)
        written = std::fclose(certFile) == 0 && written;
    if (keyFile)
        written = std::fclose(keyFile) == 0 && written;
    return written;
}

LocalListener::LocalListener()
{
    // A client that leaves early must not end the test binary.
    std::signal(SIGPIPE, SIG_IGN);
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then reads back which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_fd, 16) != 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (m_fd >= 0)
            ::close(m_fd);
        // -1 makes listening() false and keeps startServing() from starting a thread.
        m_fd = -1;
        return;
    }
    m_port = ntohs(address.sin_port);
}

LocalListener::~LocalListener()
{
    // Does nothing if the derived destructor has already joined the thread. That earlier call is
    // needed because serve() uses derived members, which are gone by now.
    stopServing();
    if (m_fd >= 0)
        ::close(m_fd);
}

std::string LocalListener::host() const
{
    return "127.0.0.1:" + std::to_string(m_port);
}

void LocalListener::startServing()
{
    if (m_fd >= 0)
        m_thread = std::thread([this] { run(); });
}

void LocalListener::stopServing()
{
    // The flag is never lowered again, so a stopped listener cannot be restarted.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void LocalListener::run()
{
    while (!m_stop) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, kSliceMs) <= 0)
            continue;
        const int connection = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        serve(connection);
        ::close(connection);
    }
}

LocalWebServer::LocalWebServer(std::vector<ScriptedReply> replies, const TestCertificate* certificate)
    : m_replies(std::move(replies))
{
    if (certificate) {
        m_tls = SSL_CTX_new(TLS_server_method());
        if (!m_tls || SSL_CTX_use_certificate_file(m_tls, certificate->certFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_use_PrivateKey_file(m_tls, certificate->keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
            return;  // never serves: the tests see no answer
    }
    // Comes after m_tls is set up, because the new thread may enter serve() at once.
    startServing();
}

LocalWebServer::~LocalWebServer()
{
    // The thread must have ended before the TLS context it uses is freed.
    stopServing();
    if (m_tls)
        SSL_CTX_free(m_tls);
}

std::vector<RecordedRequest> LocalWebServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void LocalWebServer::serve(int connection)
{
    const auto stop = [this] { return stopping(); };
    RecordedRequest request;
    size_t index = 0;
    {
        // The entry is added before anything is read, so a connection that sends nothing still
        // counts and uses up a reply.
        std::lock_guard<std::mutex> lock(m_mutex);
        index = m_requests.size();
        m_requests.push_back(request);
    }
    // With two replies, connections 0, 1 and 2 get replies 0, 1 and 1. Without any replies, a
    // default 200 with an empty body is used.
    const ScriptedReply& reply = m_replies.empty() ? ScriptedReply() : m_replies[std::min(index, m_replies.size() - 1)];
    unsigned char first = 0;
    // MSG_PEEK leaves the byte in the socket, so the handshake or the head reader still sees it.
    if (!waitReadable(connection, stop) || ::recv(connection, &first, 1, MSG_PEEK) != 1)
        return;
    request.tls = first == 0x16;  // the record type of a TLS handshake
    {
        // Recorded before the handshake: a client that refuses the certificate may be done
        // (and the test reading the record) before the server's side of it returns.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests[index] = request;
    }
    std::unique_ptr<SSL, decltype(&SSL_free)> tls(nullptr, SSL_free);
    if (request.tls && m_tls) {
        tls.reset(SSL_new(m_tls));
        SSL_set_fd(tls.get(), connection);
        if (SSL_accept(tls.get()) != 1)
            return;
        request.head = readHead(connection, stop, [&](char* b, int n) { return SSL_read(tls.get(), b, n); });
    } else {
        request.head =
            readHead(connection, stop, [&](char* b, int n) { return int(::recv(connection, b, size_t(n), 0)); });
    }
    {
        // Stored before the reply goes out, so a test that has its answer also finds the head in
        // requests().
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests[index] = request;
    }
    // A plain request to a TLS server gets no answer and is held like a stalled one.
    if (reply.stall || (m_tls && !request.tls)) {
        holdUntilClosed(connection, stop);
        return;
    }
    sleepWatching(reply.delayMs, stop);
    const auto send = [&](const std::string& text) {
        // SSL_write takes no MSG_NOSIGNAL, so it depends on SIGPIPE being ignored since the
        // listener's constructor.
        if (tls)
            return SSL_write(tls.get(), text.data(), int(text.size())) > 0;
        return sendAll(connection, text);
    };
    // A paced body goes out piece by piece after the head, so that a client sees it grow.
    const size_t pieces = size_t(std::max(1, reply.bodyPieces));
    bool sent = send(replyHead(reply));
    for (size_t i = 0; sent && i < pieces && !stopping(); ++i) {
        if (reply.pieceDelayMs > 0)
            sleepWatching(reply.pieceDelayMs, stop);
        // Multiplying before dividing spreads the remainder: 10 bytes in 3 pieces go out as 0-3,
        // 3-6 and 6-10. With more pieces than bytes some are empty; they are not sent, but their
        // pause still happens.
        const size_t from = reply.body.size() * i / pieces;
        const size_t to = reply.body.size() * (i + 1) / pieces;
        if (to > from)
            sent = send(reply.body.substr(from, to - from));
    }
    // Tells the client that the stream ended on purpose, which matters when no Content-Length
    // marks the end of the body.
    if (tls)
        SSL_shutdown(tls.get());
}

LocalProxy::LocalProxy(ScriptedReply reply) : m_reply(std::move(reply))
{
    startServing();
}

LocalProxy::~LocalProxy()
{
    stopServing();
}

std::vector<std::string> LocalProxy::heads() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_heads;
}

void LocalProxy::serve(int connection)
{
    const auto stop = [this] { return stopping(); };
    const std::string head =
        readHead(connection, stop, [&](char* b, int n) { return int(::recv(connection, b, size_t(n), 0)); });
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_heads.push_back(head);
    }
    const std::string connect = "CONNECT 127.0.0.1:";
    // A CONNECT to any other host also gets the scripted reply. That reply goes out whole and at
    // once, as the delay, stall and piece settings are not used here.
    if (m_reply.status != 200 || head.compare(0, connect.size(), connect) != 0) {
        sendAll(connection, replyText(m_reply));
        return;
    }
    const int origin = connectLocal(std::atoi(head.c_str() + connect.size()));
    if (origin < 0) {
        ScriptedReply refused;
        refused.status = 502;
        sendAll(connection, replyText(refused));
        return;
    }
    sendAll(connection, "HTTP/1.1 200 Connection established\r\n\r\n");
    relay(connection, origin, stop);
    ::close(origin);
}

namespace {

// The value of every header line of that name (compared ignoring case), in order.
std::vector<std::string> headerValues(const std::string& head, const std::string& name)
{
    std::vector<std::string> values;
    // Starting at the first line end skips the request line.
    size_t start = head.find("\r\n");
    while (start != std::string::npos) {
        start += 2;
        const size_t end = head.find("\r\n", start);
        const std::string line = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const size_t colon = line.find(':');
        // The colon must sit right after a name of the same length, so "Host" does not match
        // "Hostname: a". One space after the colon is dropped: "Host: a" gives "a".
        if (colon == name.size() && strncasecmp(line.c_str(), name.c_str(), name.size()) == 0)
            values.push_back(line.substr(colon + 1 + (line.size() > colon + 1 && line[colon + 1] == ' ')));
        start = end;
    }
    return values;
}

}  // namespace

bool hasHeaderNamed(const std::string& head, const std::string& name)
{
    return !headerValues(head, name).empty();
}

bool hasHeader(const std::string& head, const std::string& name, const std::string& value)
{
    // The value must match exactly, including case, but any one of several headers of that name is
    // enough.
    for (const std::string& found : headerValues(head, name))
        if (found == value)
            return true;
    return false;
}
