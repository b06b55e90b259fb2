#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/Bitmap.h"
#include "engine/data/PngCodec.h"

namespace Engine {

using WebRequestId = uint64_t;  // 0 is never a request

struct WebResult {
    bool ok = false;
    long httpStatus = 0;  // 0 for file:// and when no response arrived
    std::string error;    // network error, or the status line of an HTTP error ("HTTP/1.1 404 Not Found")
    std::vector<uint8_t> body;

    std::string Text() const { return std::string(body.begin(), body.end()); }
};

struct WebImageResult : WebResult {
    Bitmap bitmap;  // RGBA; empty unless ok
};

struct WebOptions {
    long connectTimeoutMs = 10000;
    // A transfer slower than this many bytes per second for lowSpeedTimeSeconds is dropped.
    long lowSpeedLimitBytes = 32;
    long lowSpeedTimeSeconds = 20;
    // Overall limit of one request: a server trickling just above the low-speed limit would
    // otherwise hold it (and whoever waits for it) for ever. 0 means none.
    long totalTimeoutMs = 30000;
    size_t maxBodyBytes = size_t(32) << 20;
    long maxRedirects = 5;
    PngLimits imageLimits;
};

// GET requests on libcurl's multi interface. Nothing blocks: Poll() (once a frame, from the
// frame loop) moves every transfer on and runs the callbacks of finished ones, on the main
// thread. While results are locked to frames (FrameLock: headless runs, tests) a request's
// callback runs FrameLock::kDeliveryFrames frames after it was made or later, never earlier,
// callbacks of one frame in the order the requests were made; that frame waits for a file://
// read that is late (answers of the network come when a server sends them). Only http, https and file URLs are fetched; redirects may only lead to http(s).
class WebRequests {
public:
    using TextCallback = std::function<void(const WebResult&)>;
    using ImageCallback = std::function<void(const WebImageResult&)>;

    static WebRequestId GetText(const std::string& url, TextCallback callback);
    // The body is decoded as PNG; a body that is not an image is an error.
    static WebRequestId GetImage(const std::string& url, ImageCallback callback);

    // Drops the request; its callback never runs. False when it is unknown or already reported.
    static bool Cancel(WebRequestId id);
    static bool IsActive(WebRequestId id);
    static size_t ActiveCount();

    static void Poll();
    // Waits up to maxMs for network activity (curl's own wait). For tests and tools, never
    // for the frame loop.
    static void WaitForActivity(int maxMs);

    // Applies to requests started afterwards.
    static void SetOptions(const WebOptions& options);
    static const WebOptions& Options();

    // Drops every request without calling back and releases libcurl's state.
    static void Shutdown();
};

}  // namespace Engine
