/*
 * Sends requests to a small local server and checks what counts as success, how much memory an
 * answer may hold, and when no request may go out at all. The tests poll until a request is done,
 * then read its result. A last test gives the bundle cache awkward names and checks that a file
 * beside them is untouched.
 */
#include "engine/net/web_request.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/net/bundle_request.h"
#include "engine/storage/files.h"
#include "tests/support/web_server.h"

using namespace engine;

namespace {

std::shared_ptr<WebRequest> Fetch(const std::string& url, int timeout = 30) {
    const auto request = WebRequest::Get(url, timeout);
    // A non-fatal check, because GoogleTest's fatal ones cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(test::RunUntil([&] { return request->IsDone(); }, 600.f));
    return request;
}

}  // namespace

TEST(WebRequest, TellsAWholeAnswerFromEveryKindOfFailure) {
    test::WebServer server;
    const std::string large(3'000'000, 'x');
    server.Serve("large", {large});
    server.Serve("cut", {.body = large, .cuts = 1});
    server.Serve("silent", {.hangs = true});

    const auto whole = Fetch(server.Root() + "large");
    EXPECT_TRUE(whole->Succeeded()) << whole->Error();
    // EXPECT_EQ would print both 3 MB strings on a mismatch.
    EXPECT_TRUE(whole->Body() == large);
    const auto cut = Fetch(server.Root() + "cut");
    EXPECT_FALSE(cut->Succeeded());
    // The server breaks off halfway, and progress stays where the data stopped.
    EXPECT_EQ(cut->Progress(), 0.5f);
    const auto missing = Fetch(server.Root() + "missing");
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_EQ(missing->ResponseCode(), 404);
    // A server that accepts but never answers is ended by the request's own timeout.
    EXPECT_FALSE(Fetch(server.Root() + "silent", 1)->Succeeded());
}

TEST(WebRequest, AnAnswerOverItsLimitFailsAndHoldsNoMoreThanTheLimit) {
    test::WebServer server;
    server.Serve("announced", {std::string(3'000'000, 'x')});
    server.Serve("endless", {.body = std::string(100'000, 'x'), .endless = true});
    constexpr std::size_t kLimit = 1'000'000;
    // One body is 3 MB and the other has no end, so the limit must also be kept while data is
    // still arriving.
    for (const char* path : {"announced", "endless"}) {
        const auto request = WebRequest::Get(server.Root() + path, 30, "", kLimit);
        ASSERT_TRUE(test::RunUntil([&] { return request->IsDone(); })) << path;
        EXPECT_FALSE(request->Succeeded()) << path;
        EXPECT_TRUE(request->WasTooLarge()) << path;
        // Capacity, not size: a buffer that grew by doubling could hold far more than the bytes it
        // kept.
        EXPECT_LE(request->Body().capacity(), kLimit) << path;
    }
}

TEST(WebRequest, SpeaksOnlyToAServerItCanVerify) {
    test::WebServer server;
    server.Serve("page", {"hello"});
    EXPECT_FALSE(Fetch("file://" + WebRequest::trustedCertificates)->Succeeded());
    // The same server under another name: its certificate is not for localhost, so the name check
    // must fail.
    EXPECT_FALSE(Fetch(ReplaceAll(server.Root(), "127.0.0.1", "localhost") + "page")->Succeeded());
    // Cleared last, since with no certificates the check above would fail for the wrong reason.
    WebRequest::trustedCertificates.clear();
    EXPECT_FALSE(Fetch(server.Root() + "page")->Succeeded());
    // Refusal has to come before the request is sent, not after the answer.
    EXPECT_EQ(server.Requests("page"), 0);
}

TEST(BundleCache, NoNameReachesOutsideItsFolder) {
    const auto neighbour = Folders::Cache() / "bundles/other/file";
    Files::Write(neighbour, "kept");
    // The last part of a location names the folder. These would mean the parent, the cache folder
    // itself, or, with a backslash on Windows, a path that climbs out.
    for (const char* location : {"https://host/..", "https://host/.", "https://host/", "https://host/..\\x"}) {
        BundleCache::Store(location, {}, "bytes");
        EXPECT_FALSE(BundleCache::IsCached(location, {})) << location;
        // Clearing is the risky half: a name such as ".." would delete the neighbour's folder as
        // well.
        BundleCache::ClearAllVersions(location);
    }
    EXPECT_TRUE(Files::Exists(neighbour));
}
