/*
 * Records web requests in a slot-held state that all the functions here share. Starting a request
 * splits its URL and appends an unfinished record; finishing it looks that record up by id and
 * fills in the outcome. A running total is counted apart from the list, so trimming the list
 * leaves it alone.
 */
#include "engine/net/WebRequestLog.h"

#include "engine/base/StateSlot.h"
#include "engine/base/Time.h"
#include "engine/net/NetStates.h"

namespace Engine {
namespace {

struct State {
    std::vector<WebRequestRecord> records;
    uint64_t total = 0;
};

StateSlot<State> slot{"WebRequestLog"};

State& S() { return slot.Get(); }

}  // namespace

std::unique_ptr<OwnedState> NetStates::NewWebRequestLog() { return slot.Fill(); }

void WebRequestLog::SplitUrl(const std::string& url, WebRequestRecord& into) {
    const size_t schemeEnd = url.find("://");
    std::string rest = url;
    if (schemeEnd != std::string::npos) {
        into.scheme = url.substr(0, schemeEnd);
        rest = url.substr(schemeEnd + 3);
    }
    // The query goes first, so a slash or @ inside it cannot be taken for the path or for user
    // details.
    rest = rest.substr(0, rest.find_first_of("?#"));
    const size_t slash = rest.find('/');
    into.host = rest.substr(0, slash);
    // User names and passwords never belong on a page a person reads aloud.
    const size_t at = into.host.rfind('@');
    if (at != std::string::npos) into.host = into.host.substr(at + 1);
    into.path = slash == std::string::npos ? "/" : rest.substr(slash);
}

void WebRequestLog::Started(uint64_t id, const std::string& url, bool image) {
    State& s = S();
    WebRequestRecord record;
    record.id = id;
    record.startedAt = Time::unscaledTime();
    record.image = image;
    SplitUrl(url, record);
    if (s.records.size() >= kMaxRecords) s.records.erase(s.records.begin());
    s.records.push_back(std::move(record));
    ++s.total;
}

void WebRequestLog::Finished(uint64_t id, const std::string& outcome) {
    for (WebRequestRecord& record : S().records) {
        // The first outcome stands; an id already trimmed from the list matches nothing and is
        // ignored.
        if (record.id != id || record.finished) continue;
        record.finished = true;
        record.outcome = outcome;
        return;
    }
}

// The reference is to the live list, so a later Started can move or drop the records behind it.
const std::vector<WebRequestRecord>& WebRequestLog::Records() { return S().records; }

uint64_t WebRequestLog::TotalStarted() { return S().total; }

void WebRequestLog::Clear() { S() = State{}; }

}  // namespace Engine
