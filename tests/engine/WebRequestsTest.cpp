/*
 * Runs web requests against a local HTTP server, file URLs and protocols that must be refused,
 * stepping frames by hand. A test sets up routes, starts a request with a callback and then runs
 * frames until the result has come, since callbacks are made from Poll. Fetch wraps these steps
 * for a single text request, while tests of images, cancelling and callback timing start their
 * requests themselves. Options and pending requests are static state of WebRequests, so the
 * fixture sets the options before each test and shuts the requests down after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/data/PngCodec.h"
#include "engine/net/WebRequests.h"
#include "engine/os/FrameLock.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/TempHome.h"

using Engine::WebImageResult;
using Engine::WebOptions;
using Engine::WebRequests;
using Engine::WebResult;
using TestSupport::LocalHttpServer;
using TestSupport::TempHome;

namespace {

class WebRequestsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WebOptions options;
        options.lowSpeedTimeSeconds = 1;  // the stall case ends after one second of curl's own clock
        // 65536 bytes, small enough for a test to go one byte over it cheaply.
        options.maxBodyBytes = 64 * 1024;
        WebRequests::SetOptions(options);
        LocalHttpServer::Response hello;
        hello.body = "hello world";
        server.Route("/hello", hello);
    }
    // Requests are shut down first, while the server member still exists and before the engine is
    // torn down; then the default options return for other tests.
    void TearDown() override {
        WebRequests::Shutdown();
        WebRequests::SetOptions(WebOptions{});
        EngineFixture::TearDown();
    }

    // What a frame does with the requests: counts itself (results keep to frames), then polls.
    static void Frame() {
        Engine::FrameLock::BeginFrame();
        WebRequests::Poll();
    }

    // Frames until `done`, with curl's own wait between them; bounded so a fault fails, not hangs.
    static bool RunUntil(const std::function<bool()>& done) {
        // The condition is tried before each turn, so one that already holds costs no frame.
        for (int frame = 0; frame < 5000 && !done(); ++frame) {
            WebRequests::WaitForActivity(20);
            Frame();
        }
        // Asked once more, so that a result from the last allowed frame still counts.
        return done();
    }

    // Turns a request into a blocking call. If no result came within the frame limit, the check
    // fails and a default WebResult is returned, so the caller never reads an empty optional.
    static WebResult Fetch(const std::string& url) {
        std::optional<WebResult> result;
        WebRequests::GetText(url, [&](const WebResult& r) { result = r; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); })) << url;
        return result.value_or(WebResult{});
    }

    LocalHttpServer server;
};

TEST_F(WebRequestsTest, GetsText) {
    WebResult r = Fetch(server.Url("/hello"));
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.httpStatus, 200);
    EXPECT_EQ(r.Text(), "hello world");
    EXPECT_EQ(r.error, "");
    // A request stops counting as active once its result has been delivered.
    EXPECT_EQ(WebRequests::ActiveCount(), 0u);
}

// An answer with an error status is not ok, but keeps its status number, and its error is the
// server's whole status line, such as "HTTP/1.1 404 Not Found". A failure without any answer has
// status 0 instead.
TEST_F(WebRequestsTest, HttpErrorsComeBackAsStatusLines) {
    struct Case {
        int status;
        const char* reason;
    };
    const Case cases[] = {{404, "Not Found"},
                          {500, "Internal Server Error"},
                          {401, "Unauthorized"},
                          {403, "Forbidden"},
                          {503, "Service Unavailable"}};
    for (const auto& c : cases) {
        LocalHttpServer::Response response;
        response.status = c.status;
        response.reason = c.reason;
        response.body = "error page";
        server.Route("/e" + std::to_string(c.status), response);
        WebResult r = Fetch(server.Url("/e" + std::to_string(c.status)));
        EXPECT_FALSE(r.ok) << c.status;
        EXPECT_EQ(r.httpStatus, c.status);
        EXPECT_EQ(r.error, "HTTP/1.1 " + std::to_string(c.status) + " " + c.reason);
    }
    // No route was set for this path, so the 404 is the server's own answer.
    WebResult missing = Fetch(server.Url("/unrouted"));
    EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found");
}

TEST_F(WebRequestsTest, ConnectionRefusedIsANetworkError) {
    WebResult r = Fetch("http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/x");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.httpStatus, 0);
    // Leaves out the first letter so that both "Connect" and "connect" match.
    EXPECT_NE(r.error.find("onnect"), std::string::npos) << r.error;
}

// The body is 65537 bytes, one over the limit. With a length the size is announced ahead; without
// one it shows only as the bytes arrive. Either way the result must hold no part of the body.
TEST_F(WebRequestsTest, BodyOverTheLimitIsRefusedWithOrWithoutALength) {
    for (bool sendLength : {true, false}) {
        LocalHttpServer::Response big;
        big.body = std::string(64 * 1024 + 1, 'x');
        big.sendLength = sendLength;
        server.Route("/big", big);
        WebResult r = Fetch(server.Url("/big"));
        EXPECT_FALSE(r.ok) << sendLength;
        EXPECT_NE(r.error.find("limit"), std::string::npos) << r.error;
        EXPECT_TRUE(r.body.empty());
    }
    // Exactly 65536 bytes pass, so the limit itself is still allowed. No length is sent, which
    // leaves the counting of received bytes to decide.
    LocalHttpServer::Response exact;
    exact.body = std::string(64 * 1024, 'y');
    exact.sendLength = false;
    server.Route("/exact", exact);
    EXPECT_TRUE(Fetch(server.Url("/exact")).ok);
}

// Relies on the one second set in SetUp; the server never finishes its answer, so the status stays
// 0.
TEST_F(WebRequestsTest, StalledServerEndsByTheLowSpeedRule) {
    LocalHttpServer::Response stall;
    stall.stall = true;
    server.Route("/stall", stall);
    WebResult r = Fetch(server.Url("/stall"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.httpStatus, 0);
    EXPECT_NE(r.error.find("slow"), std::string::npos) << r.error;
}

TEST_F(WebRequestsTest, FileUrlsAreRead) {
    TempHome home;
    TempHome::WriteFile(home.Path("content/portfolio.json"), R"({"games":[]})");
    WebResult r = Fetch("file://" + home.Path("content/portfolio.json"));
    EXPECT_TRUE(r.ok) << r.error;
    // A file has no HTTP status, so it is 0 even on success. Callers have to go by `ok`, not by a
    // status of 200.
    EXPECT_EQ(r.httpStatus, 0);
    EXPECT_EQ(r.Text(), R"({"games":[]})");
    WebResult missing = Fetch("file://" + home.Path("content/none.json"));
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());
}

TEST_F(WebRequestsTest, OtherProtocolsAndFileRedirectsAreRefused) {
    LocalHttpServer::Response toFile;
    toFile.status = 302;
    toFile.reason = "Found";
    toFile.headers = {"Location: file:///etc/hostname"};
    server.Route("/to-file", toFile);
    // The copy keeps the 302 status and its reason; only the target differs.
    LocalHttpServer::Response toHello = toFile;
    toHello.headers = {"Location: /hello"};
    server.Route("/to-hello", toHello);

    // Covers protocols other than HTTP and file, a string that is no URL, and an empty one. Each
    // must come back through the callback with an error text.
    for (const std::string url : {"ftp://127.0.0.1/x", "gopher://127.0.0.1/", "dict://127.0.0.1/", "not a url", ""}) {
        WebResult r = Fetch(url);
        EXPECT_FALSE(r.ok) << url;
        EXPECT_FALSE(r.error.empty()) << url;
    }
    WebResult refused = Fetch(server.Url("/to-file"));
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.body.empty());
    // Shows that redirects as such are followed, so the refusal above is due to the file target.
    WebResult followed = Fetch(server.Url("/to-hello"));
    EXPECT_TRUE(followed.ok) << followed.error;
    EXPECT_EQ(followed.Text(), "hello world");
}

TEST_F(WebRequestsTest, GetsAndDecodesImages) {
    Engine::Bitmap b;
    b.width = 3;
    b.height = 2;
    // 3 x 2 pixels of four channels make 24 bytes. PNG is lossless, so the decoded pixels can be
    // compared byte for byte.
    b.pixels.assign(24, 200);
    const auto png = Engine::PngCodec::Encode(b).bytes;
    LocalHttpServer::Response image;
    image.body.assign(png.begin(), png.end());
    image.contentType = "image/png";
    server.Route("/a.png", image);

    std::optional<WebImageResult> good;
    std::optional<WebImageResult> notImage;
    WebRequests::GetImage(server.Url("/a.png"), [&](const WebImageResult& r) { good = r; });
    // This download succeeds, but "hello world" is no picture: the result keeps status 200, is not
    // ok and has an empty bitmap.
    WebRequests::GetImage(server.Url("/hello"), [&](const WebImageResult& r) { notImage = r; });
    // Both requests run side by side. The assertion ends the test if either result is missing,
    // before the optionals are read.
    ASSERT_TRUE(RunUntil([&] { return good && notImage; }));
    EXPECT_TRUE(good->ok) << good->error;
    EXPECT_EQ(good->bitmap.width, 3);
    EXPECT_EQ(good->bitmap.pixels, b.pixels);
    EXPECT_FALSE(notImage->ok);
    EXPECT_EQ(notImage->httpStatus, 200);
    EXPECT_NE(notImage->error.find("decode"), std::string::npos) << notImage->error;
    EXPECT_TRUE(notImage->bitmap.empty());
}

// Neither request can succeed, yet the failures are not reported from within GetText. Both stay
// active until Poll delivers them, so a caller can finish its own setup after starting a request.
TEST_F(WebRequestsTest, CallbacksRunOnlyInsidePoll) {
    bool called = false;
    WebRequests::GetText("file:///nonexistent-file", [&](const WebResult&) { called = true; });
    WebRequests::GetText("ftp://x/", [&](const WebResult&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(WebRequests::ActiveCount(), 2u);
    EXPECT_TRUE(RunUntil([&] { return WebRequests::ActiveCount() == 0; }));
    EXPECT_TRUE(called);
}

TEST_F(WebRequestsTest, CancelledRequestsNeverCallBack) {
    LocalHttpServer::Response stall;
    stall.stall = true;
    server.Route("/stall", stall);
    int calls = 0;
    const auto stalled = WebRequests::GetText(server.Url("/stall"), [&](const WebResult&) { ++calls; });
    // The first finished request cancels the second, which finished in the same frame.
    Engine::WebRequestId second = 0;
    // Captures `second` by reference, as its id is known only after the next call. That works
    // because no callback runs before the first Poll.
    const auto first = WebRequests::GetText("ftp://x/", [&](const WebResult&) { WebRequests::Cancel(second); });
    second = WebRequests::GetText("ftp://y/", [&](const WebResult&) { ++calls; });
    EXPECT_TRUE(WebRequests::IsActive(stalled));
    EXPECT_TRUE(RunUntil([&] { return !WebRequests::IsActive(first); }));
    // Cancelling has to drop a result that is already waiting for delivery, not just a transfer
    // still under way.
    EXPECT_FALSE(WebRequests::IsActive(second));
    EXPECT_TRUE(WebRequests::Cancel(stalled));
    // Cancel reports whether there was something to cancel, so a repeated call gives false and
    // does no harm.
    EXPECT_FALSE(WebRequests::Cancel(stalled));
    EXPECT_EQ(WebRequests::ActiveCount(), 0u);
    // Gives a callback wrongly kept a chance to run before the calls are counted.
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_EQ(calls, 0);
}

}  // namespace
