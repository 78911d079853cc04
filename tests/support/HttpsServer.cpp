/*
 * Answers HTTPS requests from a table of canned replies and records each request it could read.
 * One thread accepts connections and gives each its own thread, which does the handshake, reads a
 * single request, looks up the reply and sends it. `_mutex` guards the replies and the recorded
 * requests, which the test's thread and the conversations share. Stopping runs the other way: the
 * flag and the socket shutdown end the acceptor, which then ends and joins every conversation.
 */
#include "tests/support/HttpsServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <csignal>

namespace Testing
{
namespace
{

using namespace std::chrono_literals;

// Makes a key and a certificate signed with that same key, so the issuer is the subject itself. It
// is valid from an hour ago until a day ahead. The PEM file is what a client has to be given to
// trust the server.
void Certify(SSL_CTX* tls, const std::string& address, const std::filesystem::path& file)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24L * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Loopback"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    // The address goes in as an IP entry of the subject alternative names, which is where clients
    // look when a URL holds an address.
    X509_EXTENSION* addresses = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
    X509_add_ext(certificate, addresses, -1);
    X509_sign(certificate, key, EVP_sha256());

    SSL_CTX_use_certificate(tls, certificate);
    SSL_CTX_use_PrivateKey(tls, key);
    BIO* pem = BIO_new_file(file.c_str(), "w");
    PEM_write_bio_X509(pem, certificate);

    // The context holds its own references to the certificate and the key, so these can be let go.
    BIO_free(pem);
    X509_EXTENSION_free(addresses);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

// Collects blocks until the head and the announced body are both there, since one read may bring
// only a part. Gives nothing when the connection ends or fails first.
std::optional<HttpsServer::Request> Receive(SSL* tls)
{
    std::string text;
    char block[4096];
    for (int count = 0; (count = SSL_read(tls, block, sizeof block)) > 0;)
    {
        text.append(block, static_cast<std::size_t>(count));
        const std::size_t headEnd = text.find("\r\n\r\n");
        if (headEnd == std::string::npos)
            continue;

        const std::string body = text.substr(headEnd + 4);
        constexpr std::string_view Length = "Content-Length:";
        // With `Content-Length: 5` and only 2 body bytes so far, 2 < 5 reads on. Without the
        // header `at` is `npos`, which is not below `headEnd`, so the request counts as complete.
        if (const std::size_t at = text.find(Length);
            at < headEnd && body.size() < std::stoul(text.substr(at + Length.size())))
            continue;
        // For `GET /a?b=1 HTTP/1.1` the first space is at 3, so `target` is 4, the method is `GET`
        // and the target runs to the space at 10: `/a?b=1`.
        const std::size_t target = text.find(' ') + 1;
        return HttpsServer::Request{text.substr(0, target - 1), text.substr(target, text.find(' ', target) - target),
                                    body};
    }
    return std::nullopt;
}

} // namespace

HttpsServer::HttpsServer(const std::string& certifiedAddress) : _tls(SSL_CTX_new(TLS_server_method()), SSL_CTX_free)
{
    setenv("no_proxy", "127.0.0.1", 1);
    // A client that hangs up during a reply would otherwise end the whole test process with
    // SIGPIPE; ignored, the write just fails.
    std::signal(SIGPIPE, SIG_IGN);
    Certify(_tls.get(), certifiedAddress, CertificateFile());

    _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port is left at 0, so the system picks a free one, and `getsockname` writes it back into
    // `address`.
    if (bind(_socket, generic, size) != 0 || listen(_socket, 16) != 0 || getsockname(_socket, generic, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    _port = ntohs(address.sin_port);
    _acceptor = std::thread([this] { AcceptConnections(); });
}

HttpsServer::~HttpsServer()
{
    // The flag comes first, because the acceptor joins the conversations and a stalled one leaves
    // its loop only when it sees the flag. The socket is closed after the join, so that its number
    // cannot be reused while `accept` may still run on it.
    _isStopping = true;
    shutdown(_socket, SHUT_RDWR);
    _acceptor.join();
    close(_socket);
}

std::string HttpsServer::Url(const std::string& path) const
{
    return fmt::format("https://127.0.0.1:{}{}", _port, path);
}

std::string HttpsServer::Serve(const std::string& path, Reply reply)
{
    const std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
    return Url(path);
}

std::vector<HttpsServer::Request> HttpsServer::Requests() const
{
    const std::lock_guard lock(_mutex);
    return _requests;
}

void HttpsServer::AcceptConnections()
{
    std::map<int, std::thread> conversations;
    // `Converse` shuts its connection down but does not close it. The descriptor thus stays taken,
    // and no later connection can get the same key and overwrite a thread that is still to be
    // joined.
    for (int connection = 0; (connection = accept(_socket, nullptr, nullptr)) >= 0;)
        conversations[connection] = std::thread([this, connection] { Converse(connection); });

    for (auto& [connection, thread] : conversations)
    {
        // Wakes a conversation that is blocked in reading or writing, so the join can finish.
        shutdown(connection, SHUT_RDWR);
        thread.join();
        close(connection);
    }
}

void HttpsServer::Converse(int connection)
{
    SSL* tls = SSL_new(_tls.get());
    SSL_set_fd(tls, connection);
    if (SSL_accept(tls) == 1)
        if (const std::optional<Request> request = Receive(tls))
        {
            Send(tls, Answer(*request));
            SSL_shutdown(tls);
        }
    SSL_free(tls);
    shutdown(connection, SHUT_RDWR);
}

HttpsServer::Reply HttpsServer::Answer(const Request& request)
{
    const std::lock_guard lock(_mutex);
    _requests.push_back(request);
    // The query is cut off for the lookup, while the recorded request keeps it. The reply is
    // returned as a copy, so sending it needs no lock.
    const auto reply = _replies.find(request.target.substr(0, request.target.find('?')));
    return reply == _replies.end() ? Reply{.status = 404} : reply->second;
}

void HttpsServer::Send(SSL* tls, const Reply& reply) const
{
    // A stalled reply holds back even its status line until the server is stopping.
    while (reply.manner == Manner::Stall && !_isStopping)
        std::this_thread::sleep_for(5ms);

    std::string text = fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\n", reply.status);
    if (!reply.location.empty())
        text += fmt::format("Location: {}\r\n", reply.location);
    // A reply cut short promises 100 bytes more than it sends: a body of 20 is announced as 120.
    // An endless one announces no length.
    if (reply.manner != Manner::Endless)
        text += fmt::format("Content-Length: {}\r\n", reply.body.size() + (reply.manner == Manner::CutShort ? 100 : 0));
    text += "\r\n" + reply.body;

    // An endless reply goes on with blocks of spaces until a write fails, because the client left
    // or the connection was shut down.
    while (SSL_write(tls, text.data(), static_cast<int>(text.size())) > 0 && reply.manner == Manner::Endless)
        text.assign(16384, ' ');
}

} // namespace Testing
