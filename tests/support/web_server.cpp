/*
 * Serves prepared replies over HTTPS on the loopback address, for tests of the engine's web
 * requests. One thread accepts connections and starts another for each, which reads a request,
 * takes the reply for its path and writes it. Serve and Requests reach the same maps from the
 * test's thread, so a mutex guards them. The constructor also changes settings of the whole
 * process: the trusted certificate, the simulated network, the proxy exception and the handling of
 * SIGPIPE.
 */
#include "tests/support/web_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <thread>

#include "engine/net/network.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "tests/support/scene_test.h"

namespace test {
namespace {

/// Signs a fresh certificate for 127.0.0.1, and returns the file that holds its public half.
std::string Certify(SSL_CTX* tls) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_set_version(certificate, X509_VERSION_3);
    // Valid from an hour ago until an hour from now, in seconds.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    // Subject and issuer are the same name, so the certificate is self-signed and can itself be
    // the one to trust.
    X509_set_issuer_name(certificate, name);
    // Clients match an address against this extension, not against the common name.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, address, -1);
    X509_sign(certificate, key, EVP_sha256());
    SSL_CTX_use_certificate(tls, certificate);
    SSL_CTX_use_PrivateKey(tls, key);

    std::filesystem::create_directories(engine::Folders::Data());
    const std::string file = engine::Folders::Data() / "server.pem";
    BIO* out = BIO_new_file(file.c_str(), "w");
    PEM_write_bio_X509(out, certificate);
    BIO_free(out);
    X509_EXTENSION_free(address);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return file;
}

}  // namespace

struct WebServer::State {
    SSL_CTX* tls = SSL_CTX_new(TLS_server_method());
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> requests;
    // Neither this nor `answerers` needs the mutex: the accepting thread alone fills them, and the
    // destructor joins it before touching them.
    std::vector<int> lines;
    std::vector<std::jthread> answerers;
    std::jthread acceptor;

    void Accept() {
        // Ends when accept fails, which the destructor brings about by shutting the listener down.
        for (int line; (line = accept(listener, nullptr, nullptr)) >= 0;) {
            lines.push_back(line);
            answerers.emplace_back(&State::Answer, this, line);
        }
    }

    Reply Take(const std::string& path) {
        const std::scoped_lock lock(mutex);
        ++requests[path];
        if (!replies.contains(path)) return {"no such file", 404};
        // Copied before the count drops, so with `cuts` at 1 the first reply is cut and the next
        // is whole. Requests are counted even for a path without a reply.
        const Reply reply = replies[path];
        --replies[path].cuts;
        return reply;
    }

    void Answer(int line) {
        const std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(tls), SSL_free);
        SSL_set_fd(ssl.get(), line);
        std::string request(4096, '\0');
        if (SSL_accept(ssl.get()) <= 0 || SSL_read(ssl.get(), request.data(), 4096) <= 0) return;
        // The path is kept without its leading slash: `GET /a/b HTTP/1.1` gives `a/b`. Serve and
        // Requests must be given it in that form.
        const std::size_t start = request.find('/') + 1;
        const Reply reply = Take(request.substr(start, request.find(' ', start) - start));
        // Nothing is sent and the socket stays open until the server is destroyed, so the client
        // is left waiting.
        if (reply.hangs) return;
        if (reply.endless) {
            const std::string head = fmt::format("HTTP/1.1 {} -\r\n\r\n", reply.status);
            SSL_write(ssl.get(), head.data(), static_cast<int>(head.size()));
            // Runs until a write fails, because the client has gone or the destructor has shut the
            // connection down.
            while (SSL_write(ssl.get(), reply.body.data(), static_cast<int>(reply.body.size())) > 0) {
            }
            return;
        }
        // The length always tells of the whole body, even when half is sent: a cut body of 10
        // bytes announces 10 and delivers 5.
        const std::string answer =
            fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\n\r\n{}", reply.status, reply.body.size(),
                        reply.body.substr(0, reply.body.size() / (reply.cuts > 0 ? 2 : 1)));
        SSL_write(ssl.get(), answer.data(), static_cast<int>(answer.size()));
        SSL_shutdown(ssl.get());
    }
};

WebServer::WebServer() : _state(std::make_unique<State>()) {
    // Otherwise, writing to a client that has hung up would kill the process instead of returning
    // an error.
    std::signal(SIGPIPE, SIG_IGN);
    setenv("no_proxy", "127.0.0.1", 1);
    engine::WebRequest::trustedCertificates = Certify(_state->tls);
    engine::Network::simulated = engine::NetworkReachability::LocalNetwork;

    // The port is left at 0, so the system picks a free one, which getsockname reads back below.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_state->listener, generic, size) != 0 || listen(_state->listener, 16) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    getsockname(_state->listener, generic, &size);
    _state->port = ntohs(address.sin_port);
    _state->acceptor = std::jthread(&State::Accept, _state.get());
}

WebServer::~WebServer() {
    // The order matters. Once the acceptor has been joined, no more connections can be added;
    // shutting them down wakes blocked answerers, and clear() joins those. Only then are the
    // descriptors closed, since a closed number could be given out again while a thread still used
    // it.
    shutdown(_state->listener, SHUT_RDWR);
    _state->acceptor.join();
    for (const int line : _state->lines) shutdown(line, SHUT_RDWR);
    _state->answerers.clear();
    for (const int line : _state->lines) close(line);
    close(_state->listener);
    SSL_CTX_free(_state->tls);
}

std::string WebServer::Root() const {
    return fmt::format("https://127.0.0.1:{}/", _state->port);
}

void WebServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_state->mutex);
    _state->replies[path] = std::move(reply);
}

int WebServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests[path];
}

// `seconds` counts game time, one frame per round. The short sleep gives the server's threads real
// time to work between frames.
bool RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float waited = 0.f; !condition() && waited < seconds; waited += kFrameSeconds) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

}  // namespace test
