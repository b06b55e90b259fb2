/*
 * Stores different values under the chosen girl's preference key and checks what Read makes of
 * them. A whole number from 1 to 6 comes back as it is, an absent value gives 1 silently, and
 * anything else gives 1 with a single warning.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameSession.h"
#include "engine/app/EngineContext.h"
#include "engine/base/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "play/girl/ChosenGirl.h"

using namespace TuvoCore;

namespace {

using Engine::PlayerPrefs;

int Warnings() {
    int n = 0;
    for (const Engine::LogEntry& e : Engine::Log::Captured()) n += e.level == Engine::LogLevel::Warning;
    return n;
}

// What the preferences file may hold under the key: the selection screen writes 1 to 6; a
// damaged or foreign file anything.
TEST(ChosenGirl, AStoredValueThatNamesNoGirlGivesGirlOneWithAWarning) {
    Engine::EngineContext context(TuvoCore::GameSession::AddTo);
    struct Case {
        const char* name;
        std::function<void()> store;
        int read;
        bool warned;
    };
    // The last two rows hold values that would be in range as whole numbers; they are refused for
    // their stored type.
    const Case cases[] = {
        {"nothing stored", [] {}, 1, false},
        {"girl 4", [] { ChosenGirl::Choose(4); }, 4, false},
        {"the last girl", [] { ChosenGirl::Choose(6); }, 6, false},
        {"zero", [] { PlayerPrefs::SetInt(ChosenGirl::kKey, 0); }, 1, true},
        {"one past the last", [] { PlayerPrefs::SetInt(ChosenGirl::kKey, 7); }, 1, true},
        {"negative", [] { PlayerPrefs::SetInt(ChosenGirl::kKey, -3); }, 1, true},
        {"a text", [] { PlayerPrefs::SetString(ChosenGirl::kKey, "3"); }, 1, true},
        {"a fraction", [] { PlayerPrefs::SetFloat(ChosenGirl::kKey, 2.f); }, 1, true},
    };
    Engine::Log::SetQuiet(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preferences and captured log outlive a round, so both are emptied before the next value
        // is stored.
        PlayerPrefs::DeleteAll();
        Engine::Log::ClearCaptured();
        c.store();
        EXPECT_EQ(ChosenGirl::Read(6), c.read);
        EXPECT_EQ(Warnings(), c.warned ? 1 : 0);
    }
    Engine::Log::SetQuiet(false);
}

}  // namespace
