#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace engine {

/// An HTTPS GET that runs in the background, with the server's certificate verified. Its results change only between
/// frames. Dropping the last pointer to it aborts it.
class WebRequest {
public:
    static constexpr int kDefaultTimeout = 30;
    static constexpr std::size_t kLargestBody = 512u << 20;

    /// Any scheme but https fails, also in a redirect. A time-out of 0 seconds means none. A body that would grow past
    /// `largestBody` bytes ends the transfer, which fails.
    static std::shared_ptr<WebRequest> Get(const std::string& url, int timeoutSeconds = kDefaultTimeout,
                                           const std::string& userAgent = "", std::size_t largestBody = kLargestBody);
    /// A file of certificates to trust in place of the system's, for a server of one's own.
    static inline std::string trustedCertificates;

    explicit WebRequest(std::string url);
    ~WebRequest();

    const std::string& Url() const { return _url; }
    bool IsDone() const { return _transfer == nullptr; }
    /// Done, whole, and with a status below 400.
    bool Succeeded() const { return IsDone() && _error.empty(); }
    const std::string& Error() const { return _error; }
    /// The server closed the line before it had sent all that it announced.
    bool WasCutShort() const { return _cutShort; }
    /// The answer was, or would have been, larger than the request allowed.
    bool WasTooLarge() const { return _tooLarge; }
    /// 0 when no server answered.
    int ResponseCode() const { return _responseCode; }
    const std::string& Body() const { return _body; }
    /// From the header of that name; 0 while unknown.
    std::int64_t ContentLength() const { return _contentLength; }
    /// From 0 to 1. When the length is unknown it still creeps upwards with every byte.
    float Progress() const;

    Event<> completed;

    /// The frame step that moves all requests on.
    static void PollAll();

private:
    struct Transfer;

    void Send(int timeoutSeconds, const std::string& userAgent);
    void Poll();
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* request);

    std::string _url;
    std::unique_ptr<Transfer> _transfer;
    std::string _body;
    std::string _error;
    std::size_t _largestBody = kLargestBody;
    bool _cutShort = false;
    bool _tooLarge = false;
    int _responseCode = 0;
    std::int64_t _contentLength = 0;
};

}  // namespace engine
