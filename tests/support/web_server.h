#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace test {

/// An HTTPS server on loopback with a certificate of its own, which the game is told to trust.
class WebServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        /// So many answers are cut off half way before one is whole.
        int cuts = 0;
        /// Keeps the line open and never answers.
        bool hangs = false;
        /// Announces no length and sends the body over and over, until the line is closed.
        bool endless = false;
    };

    WebServer();
    ~WebServer();

    /// "https://127.0.0.1:PORT/".
    std::string Root() const;
    /// Any other path is answered with 404.
    void Serve(const std::string& path, Reply reply);
    int Requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Runs frames, slowly enough for a network to keep up, until the condition holds. False if it never does.
bool RunUntil(const std::function<bool()>& condition, float seconds = 60.f);

}  // namespace test
