/*
 * Downloads over HTTPS into memory with libcurl, without threads and without blocking. `Get` sets
 * up a transfer and lists it in `Running`; each `PollAll` gives every listed request a slice of
 * work, during which curl hands bytes to `Receive`. When the transfer ends, `Poll` records the
 * outcome, frees the curl handles and calls `completed`. The list holds weak pointers, so a
 * request that nobody else holds is abandoned.
 */
#include "engine/net/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "engine/scene/application.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 8;
constexpr int kFirstErrorStatus = 400;
/// With no length announced, this many bytes count as half way.
constexpr float kHalfWayBytes = 1 << 20;
/// A transfer takes one buffer a turn; one turn a frame would starve a fast line.
constexpr int kMostTurnsPerFrame = 64;

std::vector<std::weak_ptr<WebRequest>>& Running() {
    static std::vector<std::weak_ptr<WebRequest>> requests;
    return requests;
}

}  // namespace

struct WebRequest::Transfer {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();

    ~Transfer() {
        // The easy handle has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }
};

WebRequest::WebRequest(std::string url) : _url(std::move(url)) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, int timeoutSeconds, const std::string& userAgent,
                                            std::size_t largestBody) {
    const auto request = std::make_shared<WebRequest>(url);
    request->_largestBody = largestBody;
    request->Send(timeoutSeconds, userAgent);
    Running().push_back(request);
    return request;
}

void WebRequest::Send(int timeoutSeconds, const std::string& userAgent) {
    _transfer = std::make_unique<Transfer>();
    CURL* easy = _transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    if (!userAgent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    // Redirects are limited as well, so a server cannot pass the download on to plain HTTP.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // Curl takes 0 as no time limit, so a negative timeout also means none.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(std::max(timeoutSeconds, 0)));
    // This lets curl refuse by the announced length; `Receive` counts what really arrives, for
    // answers that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_largestBody));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    // Curl keeps this raw pointer. It stays valid because the request owns the transfer and is
    // never moved once `Get` has created it.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (!trustedCertificates.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, trustedCertificates.c_str());
    curl_multi_add_handle(_transfer->multi, easy);
}

std::size_t WebRequest::Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& request = *static_cast<WebRequest*>(target);
    std::string& body = request._body;
    if (body.size() + count > request._largestBody) {
        request._tooLarge = true;
        // Taking fewer bytes than offered makes curl end the transfer with a write error;
        // `_tooLarge` remembers the real reason for `Poll`.
        return 0;
    }
    // Left to itself the string doubles, and can come to hold twice the largest body; and each time it grows, it holds
    // the old body beside its copy. Going straight to the limit once half of it is wanted keeps the most held at once
    // to the limit. A new string takes exactly the room it is given.
    if (body.size() + count > body.capacity()) {
        const std::size_t doubled = std::max(body.capacity() * 2, body.size() + count);
        std::string grown;
        // With a limit of 100, a body outgrowing a capacity of 20 gets 40; outgrowing 40, it gets
        // 100 at once, as 80 is past half.
        grown.reserve(doubled >= request._largestBody / 2 ? request._largestBody : doubled);
        body = std::move(grown.append(body));
    }
    body.append(bytes, count);
    return count;
}

float WebRequest::Progress() const {
    if (Succeeded()) return 1.f;
    const auto received = static_cast<float>(_body.size());
    // With no length, 1 MiB gives 0.5 and 3 MiB gives 0.75; the value nears 1 but leaves reaching
    // it to success.
    return _contentLength > 0 ? received / static_cast<float>(_contentLength) : received / (received + kHalfWayBytes);
}

void WebRequest::Poll() {
    if (IsDone()) return;
    int running = 0;
    for (int turn = 0; turn < kMostTurnsPerFrame; ++turn) {
        const std::size_t before = _body.size();
        curl_multi_perform(_transfer->multi, &running);
        // A turn that brought no bytes ends the loop, so an idle connection costs a single turn a
        // frame.
        if (_body.size() == before) break;
    }
    long status = 0;
    curl_off_t length = 0;
    curl_easy_getinfo(_transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    _responseCode = static_cast<int>(status);
    // Curl reports -1 for an unknown length; 0 makes `Progress` use its estimate.
    _contentLength = std::max<std::int64_t>(length, 0);
    if (running > 0) return;

    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(_transfer->multi, &unread);
    // Ending without a message counts as a failure, and not as a success with an empty body.
    const CURLcode result = outcome ? outcome->data.result : CURLE_FAILED_INIT;
    _cutShort = result == CURLE_PARTIAL_FILE && _responseCode < kFirstErrorStatus;
    _tooLarge = _tooLarge || result == CURLE_FILESIZE_EXCEEDED;
    // Tested first, because curl's own result would only speak of a failed write.
    if (_tooLarge) {
        _error = fmt::format("the answer is larger than {} bytes", _largestBody);
    } else if (result != CURLE_OK) {
        _error = curl_easy_strerror(result);
    } else if (_responseCode >= kFirstErrorStatus) {
        _error = fmt::format("HTTP {}", _responseCode);
    }
    // The handles go before the handlers run; the body, status and error stay in the request for
    // them to read.
    _transfer.reset();
    completed();
}

void WebRequest::PollAll() {
    // Works on the old list while `Running` starts out empty, so a handler may call `Get` without
    // disturbing the loop. Such a new request gets its first turn at the next `PollAll`.
    for (const auto& entry : std::exchange(Running(), {})) {
        // The lock also keeps the request alive through `Poll`, even if a handler lets go of its
        // last other owner.
        const auto request = entry.lock();
        if (!request) continue;
        request->Poll();
        if (!request->IsDone()) Running().push_back(request);
    }
}

}  // namespace engine

ENGINE_FRAME_STEP(Input, engine::WebRequest::PollAll);
