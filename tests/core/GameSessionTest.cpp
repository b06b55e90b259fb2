#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/GameSession.h"
#include "engine/app/EngineContext.h"

namespace {

using TuvoCore::GameSession;

struct Counter {
    int value = 0;
};

TEST(GameSession, ANestedRunHasItsOwnPartsAndTheOuterOnesComeBack) {
    Engine::EngineContext outer(GameSession::AddTo);
    GameSession::Get<Counter>().value = 1;
    {
        Engine::EngineContext inner(GameSession::AddTo);
        EXPECT_EQ(GameSession::Get<Counter>().value, 0);
        GameSession::Get<Counter>().value = 2;
    }
    EXPECT_EQ(GameSession::Get<Counter>().value, 1);
}

// A part's teardown may still reach the parts made before it (a service's end reads the
// settings holder): they go in the reverse order of first use.
std::string ended;
struct Earlier {
    ~Earlier() { ended += "earlier "; }
};
struct Later {
    ~Later() { ended += GameSession::Get<Counter>().value == 7 ? "later-saw-counter " : "later-saw-nothing "; }
};

TEST(GameSession, PartsEndInTheReverseOrderOfFirstUse) {
    ended.clear();
    {
        Engine::EngineContext run(GameSession::AddTo);
        GameSession::Get<Earlier>();
        GameSession::Get<Counter>().value = 7;
        GameSession::Get<Later>();
    }
    EXPECT_EQ(ended, "later-saw-counter earlier ");
}

}  // namespace
