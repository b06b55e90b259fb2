/*
 * Keeps the back-key handlers of the current run in a list, oldest first, held by the session.
 * Push appends a handler and returns the handle that owns its place, Release removes that place by
 * id, and Offer asks the last entry alone. Handles refer to the list weakly, so they never keep it
 * alive.
 */
#include "windows/BackKeyHandlers.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/GameSession.h"

namespace TuvoCore {

struct BackKeyHandlers::Chain {
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> entries;  // oldest first
    int lastId = 0;
};

namespace {
using Chain = BackKeyHandlers::Chain;
// Creates the list on first use, so callers can rely on a non-null chain.
std::shared_ptr<Chain>& C() {
    std::shared_ptr<Chain>& chain = GameSession::Get<std::shared_ptr<Chain>>();
    if (!chain) chain = std::make_shared<Chain>();
    return chain;
}
}  // namespace

BackKeyHandlers::Handle::Handle(Handle&& other) noexcept
    : chain_(std::move(other.chain_)), id_(std::exchange(other.id_, 0)) {}

BackKeyHandlers::Handle& BackKeyHandlers::Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        // The handler held so far must leave its chain before the new id overwrites the only
        // record of it.
        Release();
        chain_ = std::move(other.chain_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

// Both fields are cleared first, which makes a second call harmless. Removal goes by id and not by
// position, because other entries may have come or gone since the push.
void BackKeyHandlers::Handle::Release() {
    const int id = std::exchange(id_, 0);
    // A handle kept past its run has nothing left to take away.
    const std::shared_ptr<Chain> chain = std::exchange(chain_, {}).lock();
    if (!chain) return;
    auto& entries = chain->entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Chain::Entry& e) { return e.id == id; }),
                  entries.end());
}

BackKeyHandlers::Handle BackKeyHandlers::Push(Handler handler) {
    const std::shared_ptr<Chain>& chain = C();
    // Ids start at 1 and are not reused within a chain, leaving 0 for an empty handle.
    const int id = ++chain->lastId;
    chain->entries.push_back({id, std::move(handler)});
    return Handle(chain, id);
}

// If A was pushed before B and B declines, the answer is false and A is not asked.
bool BackKeyHandlers::Offer() {
    const auto& entries = C()->entries;
    if (entries.empty() || !entries.back().handler) return false;
    // A copy: the handler may push or release handlers while it runs.
    Handler newest = entries.back().handler;
    return newest();
}

}  // namespace TuvoCore
