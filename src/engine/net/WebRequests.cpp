#include "engine/net/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <map>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/StateSlot.h"
#include "engine/net/NetStates.h"
#include "engine/net/WebRequestLog.h"
#include "engine/os/FrameLock.h"

namespace Engine {
namespace {

struct Request {
    WebRequestId id = 0;
    CURL* easy = nullptr;
    bool image = false;
    WebRequests::TextCallback onText;
    WebRequests::ImageCallback onImage;
    std::vector<uint8_t> body;
    size_t maxBody = 0;
    bool overLimit = false;
    bool done = false;
    bool inMulti = false;
    uint64_t dueFrame = 0;  // under the frame lock, reported from this frame on
    bool local = false;     // a file:// read, which the due frame waits for
    bool late = false;      // waited for once in vain: reported when it ends
    CURLcode code = CURLE_OK;
    std::string statusLine;
    std::string earlyError;
    PngLimits imageLimits;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

struct State {
    CURLM* multi = nullptr;
    std::map<WebRequestId, std::unique_ptr<Request>> requests;
    std::vector<WebRequestId> finished;  // in order of completion, not yet reported
    WebRequestId nextId = 1;
    WebOptions options;
    // True while Poll runs callbacks, so that a nested Poll returns at once.
    bool polling = false;
    // A context's transfers end with it, their callbacks unheard.
    ~State();
};

StateSlot<State> slot{"WebRequests"};

State& S() { return slot.Get(); }

// The global set-up happens once per process, but the multi handle is made on demand and again
// after a Shutdown. A null return makes Start queue the request as failed.
CURLM* Multi() {
    State& s = S();
    if (!s.multi) {
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (initialised) s.multi = curl_multi_init();
    }
    return s.multi;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<Request*>(user);
    const size_t bytes = size * count;
    // The size option alone does not stop a body of unknown length; this does.
    if (request->body.size() + bytes > request->maxBody) {
        request->overLimit = true;
        // Returning fewer bytes than were delivered makes curl abort the transfer. The flag lets
        // FillResult name the limit instead of a general write error.
        return 0;
    }
    request->body.insert(request->body.end(), data, data + bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<Request*>(user);
    const size_t bytes = size * count;
    std::string line(data, bytes);
    // Every response (redirects included) starts with a status line; the last one counts.
    if (line.rfind("HTTP/", 0) == 0) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.pop_back();
        request->statusLine = line;
    }
    return bytes;
}

const char* ReasonPhrase(long status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 407: return "Proxy Authentication Required";
        case 408: return "Request Timeout";
        case 410: return "Gone";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "";
    }
}

// "HTTP/1.1 404 Not Found"; HTTP/2 sends no reason phrase, so one is added when known.
std::string HttpErrorText(const std::string& statusLine, long status) {
    const std::string code = std::to_string(status);
    std::string text = statusLine.empty() ? "HTTP/1.1 " + code : statusLine;
    const std::string reason = ReasonPhrase(status);
    // The phrase is added only when the line ends in the code: "HTTP/2 404" becomes "HTTP/2 404
    // Not Found", while "HTTP/1.1 404 Not Found" stays as it is.
    if (!reason.empty() && text.size() >= code.size() &&
        text.compare(text.size() - code.size(), code.size(), code) == 0)
        text += " " + reason;
    return text;
}

void Configure(Request& r, const std::string& url, const WebOptions& o) {
    CURL* e = r.easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // CollectFinished reads this pointer back to get from a curl handle to its request.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &r);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &r);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect to file:// would let a server read local files; only the web is allowed.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, o.maxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, o.lowSpeedLimitBytes);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, o.lowSpeedTimeSeconds);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, o.totalTimeoutMs);
    // Stops a body whose declared size is too large before it is downloaded; OnBody counts the
    // bytes that really arrive.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "TuvoEngine/1.0");
}

WebRequestId Start(const std::string& url, bool image, WebRequests::TextCallback onText,
                   WebRequests::ImageCallback onImage) {
    State& s = S();
    auto request = std::make_unique<Request>();
    request->id = s.nextId++;
    request->image = image;
    request->onText = std::move(onText);
    request->onImage = std::move(onImage);
    request->maxBody = s.options.maxBodyBytes;
    request->imageLimits = s.options.imageLimits;
    request->dueFrame = FrameLock::DueFrame();
    request->local = url.rfind("file://", 0) == 0;
    CURLM* multi = Multi();
    request->easy = multi ? curl_easy_init() : nullptr;
    if (request->easy) {
        Configure(*request, url, s.options);
        request->inMulti = curl_multi_add_handle(multi, request->easy) == CURLM_OK;
    }
    // A request that cannot even start still reports through its callback, on the next Poll.
    if (!request->inMulti) {
        request->done = true;
        request->code = CURLE_FAILED_INIT;
        request->earlyError = "Cannot start the request for " + url;
        s.finished.push_back(request->id);
    }
    const WebRequestId id = request->id;
    WebRequestLog::Started(id, url, image);
    s.requests[id] = std::move(request);
    return id;
}

// The handle leaves the multi handle before it is cleaned up, as curl requires. Clearing both
// fields makes a second call harmless.
void Release(Request& r) {
    if (r.inMulti) curl_multi_remove_handle(S().multi, r.easy);
    r.inMulti = false;
    if (r.easy) curl_easy_cleanup(r.easy);
    r.easy = nullptr;
}

// Must run before Release, because the status is read from the easy handle. It moves the body out
// of the request, so it can fill only one result.
void FillResult(Request& r, WebResult& out) {
    long status = 0;
    if (r.easy) curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
    out.httpStatus = status;
    out.body = std::move(r.body);
    // FAILONERROR can let 401 and 407 through, so the status is checked as well.
    const bool httpError = r.code == CURLE_HTTP_RETURNED_ERROR || status >= 400;
    // The order of the cases decides the message. The limit comes first because the abort from
    // OnBody would otherwise show as a write error; with the default options it names 33554432
    // bytes.
    if (r.overLimit || r.code == CURLE_FILESIZE_EXCEEDED) {
        out.error = "Response body larger than the limit of " + std::to_string(r.maxBody) + " bytes";
        out.body.clear();
    } else if (httpError) {
        out.error = HttpErrorText(r.statusLine, status);
    } else if (!r.earlyError.empty()) {
        out.error = r.earlyError;
    } else if (r.code != CURLE_OK) {
        out.error = r.errorBuffer[0] ? std::string(r.errorBuffer) : std::string(curl_easy_strerror(r.code));
    }
    // Success is simply the absence of an error text, so every failing case above has to set one.
    out.ok = out.error.empty();
}

// What the request log keeps of a result: the status of a good answer, else the error.
std::string Outcome(const WebResult& result) {
    if (!result.ok) return result.error;
    return result.httpStatus > 0 ? std::to_string(result.httpStatus) : std::string("ok");
}

// Poll has already taken the request out of the map. The handle is released and the log completed
// before the callback, so neither depends on what the callback does or throws.
void Report(Request& r) {
    if (!r.image) {
        WebResult result;
        FillResult(r, result);
        Release(r);
        WebRequestLog::Finished(r.id, Outcome(result));
        if (r.onText) r.onText(result);
        return;
    }
    WebImageResult result;
    FillResult(r, result);
    Release(r);
    if (result.ok) {
        // Decoding happens only after a good download. If it fails, the result keeps its HTTP
        // status and body but carries the decoder's error, which also goes into the log.
        PngDecodeResult decoded = PngCodec::Decode(result.body, r.imageLimits);
        if (decoded.ok)
            result.bitmap = std::move(decoded.bitmap);
        else
            result.error = "Cannot decode the image: " + decoded.error;
        result.ok = decoded.ok;
    }
    WebRequestLog::Finished(r.id, Outcome(result));
    if (r.onImage) r.onImage(result);
}

// Only marks and queues. Handles are released later, since removing one from the multi handle
// would invalidate the message being read.
void CollectFinished() {
    State& s = S();
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(s.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Request* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
        if (!request || request->done) continue;
        request->done = true;
        request->code = message->data.result;
        s.finished.push_back(request->id);
    }
}

bool Reportable(const Request& r) { return r.late || FrameLock::IsDue(r.dueFrame); }

bool WaitedFor(const Request& r) { return r.local && !r.done && Reportable(r); }

// Under the frame lock: moves transfers on until every file read due now has finished, for at
// most the late limit; one that has not then is reported when it ends. Answers of the network
// are not waited for: they come when a server sends them, and a stalled one ends on its own
// time limits, which frames must not wait out.
void FinishDueRequests() {
    State& s = S();
    auto dueUnfinished = [&s] {
        return std::any_of(s.requests.begin(), s.requests.end(),
                           [](const auto& entry) { return WaitedFor(*entry.second); });
    };
    const auto deadline = FrameLock::LateDeadline();
    while (dueUnfinished()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            for (auto& [id, request] : s.requests)
                if (WaitedFor(*request)) request->late = true;
            FrameLock::ReportLate("A web request");
            return;
        }
        curl_multi_poll(s.multi, nullptr, 0, static_cast<int>(std::min<int64_t>(left.count(), 100)), nullptr);
        int running = 0;
        curl_multi_perform(s.multi, &running);
        CollectFinished();
    }
}

// The finished requests that may be reported now, in the order to report them; the rest stay.
// Under the frame lock that order is the order they were made in, not the order they ended.
std::vector<WebRequestId> TakeReportable() {
    State& s = S();
    std::vector<WebRequestId> now, later;
    for (WebRequestId id : s.finished) {
        auto it = s.requests.find(id);
        if (it == s.requests.end()) continue;
        (Reportable(*it->second) ? now : later).push_back(id);
    }
    s.finished.swap(later);
    if (FrameLock::locked()) std::sort(now.begin(), now.end());
    return now;
}

}  // namespace

std::unique_ptr<OwnedState> NetStates::NewWebRequests() { return slot.Fill(); }

WebRequestId WebRequests::GetText(const std::string& url, TextCallback callback) {
    return Start(url, false, std::move(callback), nullptr);
}

WebRequestId WebRequests::GetImage(const std::string& url, ImageCallback callback) {
    return Start(url, true, nullptr, std::move(callback));
}

// A request is no longer in the map when its own callback runs, so cancelling it from there
// returns false. An id still waiting in the finished queue needs no clean-up, as Poll skips ids it
// cannot find.
bool WebRequests::Cancel(WebRequestId id) {
    State& s = S();
    auto it = s.requests.find(id);
    if (it == s.requests.end()) return false;
    WebRequestLog::Finished(id, "cancelled");
    Release(*it->second);
    s.requests.erase(it);
    return true;
}

bool WebRequests::IsActive(WebRequestId id) { return S().requests.count(id) > 0; }

size_t WebRequests::ActiveCount() { return S().requests.size(); }

void WebRequests::Poll() {
    State& s = S();
    if (s.polling || s.requests.empty()) return;  // a callback that polls again is ignored
    s.polling = true;
    int running = 0;
    if (s.multi) curl_multi_perform(s.multi, &running);
    CollectFinished();
    if (FrameLock::locked() && s.multi) FinishDueRequests();
    for (WebRequestId id : TakeReportable()) {
        auto it = s.requests.find(id);
        if (it == s.requests.end()) continue;  // cancelled by an earlier callback
        std::unique_ptr<Request> request = std::move(it->second);
        s.requests.erase(it);
        try {
            Report(*request);
        } catch (const std::exception& e) {
            Log::Error(std::string("A web request callback failed: ") + e.what());
        }
    }
    s.polling = false;
}

void WebRequests::WaitForActivity(int maxMs) {
    State& s = S();
    // A request that failed to start causes no network activity, so a non-empty finished queue
    // skips the wait and leaves it to Poll.
    if (s.multi && !s.requests.empty() && s.finished.empty()) curl_multi_poll(s.multi, nullptr, 0, maxMs, nullptr);
}

void WebRequests::SetOptions(const WebOptions& options) { S().options = options; }

const WebOptions& WebRequests::Options() { return S().options; }

State::~State() { WebRequests::Shutdown(); }

// May be called from a callback: the Poll loop then finds none of its remaining ids and skips
// them. Easy handles go before the multi handle that held them. The id counter is kept, so old ids
// are not handed out again.
void WebRequests::Shutdown() {
    State& s = S();
    for (auto& [id, request] : s.requests) {
        WebRequestLog::Finished(id, "cancelled");
        Release(*request);
    }
    s.requests.clear();
    s.finished.clear();
    if (s.multi) curl_multi_cleanup(s.multi);
    s.multi = nullptr;
}

}  // namespace Engine
