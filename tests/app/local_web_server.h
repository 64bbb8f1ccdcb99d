// Servers for the web-request tests, on 127.0.0.1 and a port the system picks: a web server
// (plain or TLS) that answers from a script and records what it received, and a forward proxy
// that tunnels CONNECT to a local port or answers plain requests itself. Each runs on its own
// thread and serves one connection at a time.
#pragma once

#include <openssl/types.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ScriptedReply {
    int status = 200;
    std::string body;
    std::string extraHeaders;  // whole lines, each ending in "\r\n"
    int delayMs = 0;           // wait this long before answering
    bool stall = false;        // never answer; hold the connection until the client leaves
    int bodyPieces = 1;        // the body is sent in this many pieces ...
    int pieceDelayMs = 0;      // ... with this pause before each
    bool withLength = true;    // false: no Content-Length; the body ends with the connection
};

struct RecordedRequest {
    bool tls = false;  // the connection began with a TLS handshake
    std::string head;  // request line and headers; empty when nothing readable came
};

// A key and a self-signed certificate for the address 127.0.0.1, as PEM files.
struct TestCertificate {
    std::string certFile;
    std::string keyFile;
};
// Makes one in `folder` under the file names `name`.crt and `name`.key; false on failure.
bool makeTestCertificate(const std::string& folder, const std::string& name, TestCertificate& out);

class LocalListener {
public:
    LocalListener();
    virtual ~LocalListener();
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;

    bool listening() const { return m_fd >= 0; }
    int port() const { return m_port; }
    // "127.0.0.1:port"
    std::string host() const;

protected:
    // Starts the thread; derived constructors call it last.
    void startServing();
    // Stops the thread; derived destructors call it first.
    void stopServing();
    virtual void serve(int connection) = 0;
    bool stopping() const { return m_stop; }

private:
    void run();

    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

class LocalWebServer : public LocalListener {
public:
    // Connection n gets reply n; the last reply serves every later connection. With a
    // certificate the server speaks TLS only.
    explicit LocalWebServer(std::vector<ScriptedReply> replies, const TestCertificate* certificate = nullptr);
    ~LocalWebServer() override;

    std::vector<RecordedRequest> requests() const;

private:
    void serve(int connection) override;

    std::vector<ScriptedReply> m_replies;
    SSL_CTX* m_tls = nullptr;
    mutable std::mutex m_mutex;
    std::vector<RecordedRequest> m_requests;
};

class LocalProxy : public LocalListener {
public:
    // A reply with status 200 lets CONNECT through to the named port of 127.0.0.1 and answers
    // plain requests with its body; any other status is the answer to everything.
    explicit LocalProxy(ScriptedReply reply);
    ~LocalProxy() override;

    // "http://127.0.0.1:port", as the proxy variables take it.
    std::string url() const { return "http://" + host(); }
    std::vector<std::string> heads() const;

private:
    void serve(int connection) override;

    ScriptedReply m_reply;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_heads;
};

// Whether the request head holds the header line `name: value` (name compared ignoring case).
bool hasHeader(const std::string& head, const std::string& name, const std::string& value);
// Whether the head holds a header of that name at all.
bool hasHeaderNamed(const std::string& head, const std::string& name);
