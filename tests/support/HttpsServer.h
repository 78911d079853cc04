#pragma once

#include "tests/support/StepUntil.h"
#include "tests/support/TemporaryFolder.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

struct ssl_ctx_st;
struct ssl_st;

namespace Testing
{

/// A real HTTPS server on loopback, with a certificate that it makes for itself.
class HttpsServer
{
public:
    enum class Manner
    {
        Whole,
        Stall,
        CutShort,
        Endless,
    };

    struct Reply
    {
        std::string body;
        int status = 200;
        std::string location;
        Manner manner = Manner::Whole;
    };

    struct Request
    {
        std::string method;
        /// The path and its query.
        std::string target;
        std::string body;
    };

    /// The certificate is for `certifiedAddress`, so any other than the default makes it the wrong one.
    explicit HttpsServer(const std::string& certifiedAddress = "127.0.0.1");
    ~HttpsServer();

    std::string Url(const std::string& path) const;
    std::filesystem::path CertificateFile() const { return _folder.Path() / "certificate.pem"; }

    /// Sets the reply for a path, whatever its query, and returns its address. Any other path gets a 404.
    std::string Serve(const std::string& path, Reply reply);
    std::vector<Request> Requests() const;

private:
    void AcceptConnections();
    void Converse(int connection);
    Reply Answer(const Request& request);
    void Send(ssl_st* tls, const Reply& reply) const;

    TemporaryFolder _folder;
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> _tls;
    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _isStopping = false;
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::vector<Request> _requests;
    std::thread _acceptor;
};

} // namespace Testing
