#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "play/girl/Blink.h"
#include "scenarios/PlayScenarioFixture.h"

using namespace TuvoCore;

namespace {

class BlinkScenario : public PlayScenario {
protected:
    Engine::Image* lids() const { return manager()->character->Find("blink")->GetComponent<Engine::Image>(); }
    // The frames, within `seconds` from now, at which the lids are shown.
    std::vector<int> ClosedFrames(double seconds) {
        std::vector<int> closed;
        const int frames = static_cast<int>(seconds * 60.0);
        for (int f = 0; f < frames; ++f) {
            app.Step();
            if (lids()->enabled()) closed.push_back(f);
        }
        return closed;
    }
    // The play screen opened afresh from `seed`: when its lids show in the first 6.5 s.
    std::vector<int> ClosedFramesAfterSeed(uint64_t seed) {
        Engine::Random::SetSeed(seed);
        Engine::SceneManager::LoadScene("Play");
        app.Step(2);
        return ClosedFrames(6.5);
    }
};

TEST_F(BlinkScenario, SheBlinksEveryThreeToSixSecondsForAMoment) {
    SCOPED_TRACE("replay with Engine::Random::SetSeed(" + std::to_string(Engine::Random::Seed()) + ")");
    OpenPlay();
    ASSERT_TRUE(lids()->sprite) << "her closed lids are drawn";
    constexpr double kSeconds = 13;
    const std::vector<int> closed = ClosedFrames(kSeconds);
    ASSERT_FALSE(closed.empty());
    // Runs of consecutive closed frames: each about 0.15 s, starting 3 to 6 s apart.
    std::vector<std::pair<int, int>> runs;
    for (int f : closed) {
        if (runs.empty() || f != runs.back().second + 1)
            runs.push_back({f, f});
        else
            runs.back().second = f;
    }
    // A blink under way when the watch began or ended is seen only in part.
    if (runs.back().second == static_cast<int>(kSeconds * 60.0) - 1) runs.pop_back();
    if (!runs.empty() && runs.front().first == 0) runs.erase(runs.begin());
    ASSERT_GE(runs.size(), 2u);
    for (size_t i = 0; i < runs.size(); ++i) {
        const int length = runs[i].second - runs[i].first + 1;
        EXPECT_GE(length, 8) << "blink " << i;
        EXPECT_LE(length, 11) << "blink " << i;
        if (i == 0) continue;
        const double apart = (runs[i].first - runs[i - 1].second) / 60.0;
        EXPECT_GE(apart, Blink::kMinInterval - 0.05) << "blink " << i;
        EXPECT_LE(apart, Blink::kMaxInterval + 0.05) << "blink " << i;
    }
}

// The runner's --seed replays a run: her blinks come from the engine's one generator.
TEST_F(BlinkScenario, TheSeedReplaysHerBlinks) {
    OpenPlay();
    const std::vector<int> first = ClosedFramesAfterSeed(11);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(ClosedFramesAfterSeed(11), first) << "the same seed blinks at the same frames";
    EXPECT_NE(ClosedFramesAfterSeed(12), first) << "another seed blinks at other frames";
}

TEST_F(BlinkScenario, NeverWhileAToolIsHeldAtHerFace) {
    OpenPlay();
    const Engine::Vector2 from = thumbCentre(1);  // the first mascara
    Press(from);
    app.Step();
    for (int i = 1; i <= 6; ++i) {
        Move({from.x, from.y + 30.f * i});
        app.Step();
    }
    ASSERT_EQ(manager()->lastZoomMode, ZoomMode::Face);
    EXPECT_TRUE(ClosedFrames(6.5).empty());
    Release({from.x, from.y + 180.f});
    app.Step();
    EXPECT_FALSE(ClosedFrames(6.5).empty()) << "blinks again once the tool is gone";
}

}  // namespace
