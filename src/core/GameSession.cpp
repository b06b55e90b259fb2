#include "core/GameSession.h"

namespace TuvoCore {

namespace {
// The session of the innermost live engine context that has one, as the engine finds its own
// states.
Engine::StateSlot<GameSession::Parts> sessionSlot{"GameSession"};
}  // namespace

GameSession::Parts::~Parts() {
    // A part's teardown may still look up the parts made before it.
    while (!ordered.empty()) {
        std::unique_ptr<Part> last = std::move(ordered.back());
        ordered.pop_back();
        for (auto it = byKey.begin(); it != byKey.end(); ++it)
            if (it->second == last.get()) {
                byKey.erase(it);
                break;
            }
    }
}

void GameSession::AddTo(Engine::OwnedStates& states) { states.push_back(sessionSlot.Fill()); }

GameSession::Parts& GameSession::Current() { return sessionSlot.Get(); }

}  // namespace TuvoCore
