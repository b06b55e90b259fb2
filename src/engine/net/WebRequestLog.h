#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// One request of this run as the web layer saw it.
struct WebRequestRecord {
    uint64_t id = 0;
    double startedAt = 0;  // run time in seconds (unscaled game time) when it was started
    std::string scheme;    // "https", "http", "file"
    std::string host;      // empty for file URLs
    std::string path;      // without the query, which can be long and says nothing to a reader
    bool image = false;
    bool finished = false;
    std::string outcome;  // "200", an error text, or "cancelled"; empty while running
};

// The record of every request the web layer started in this run, in start order, kept so a
// person can see what the program really sends. Written by WebRequests only; bounded so a
// long run does not grow it without end (the oldest go first).
class WebRequestLog {
public:
    static constexpr size_t kMaxRecords = 500;

    static void Started(uint64_t id, const std::string& url, bool image);
    static void Finished(uint64_t id, const std::string& outcome);

    static const std::vector<WebRequestRecord>& Records();
    // Requests started since the run began, including those that fell out of the record.
    static uint64_t TotalStarted();
    // Between tests.
    static void Clear();

    // Scheme, host and path of a URL; the query and fragment are left out.
    static void SplitUrl(const std::string& url, WebRequestRecord& into);
};

}  // namespace Engine
