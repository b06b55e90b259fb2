/*
 * Checks the game's real sound tables against the packaged assets instead of synthetic tones. One
 * test asks a live sound manager for the length of each clip the events name; the other loads each
 * scene's music by its path and compares the scene names with the build list. A wrong clip or
 * scene name in a table therefore fails here.
 */
#include <gtest/gtest.h>

#include <set>

#include "audio/SoundManager.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "scenes/SceneBuilders.h"
#include "support/EngineFixture.h"
#include "tables/SoundTables.h"

using namespace TuvoCore;

using namespace Engine;

namespace {

class SoundTablesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Resources::SetRoot("");  // the packaged assets
        Log::ClearCaptured();
    }
    void TearDown() override { EngineFixture::TearDown(); }
};

TEST_F(SoundTablesTest, EveryVariantOfEveryEventIsAPackagedClip) {
    Runtime::Boot({SceneEntry{"Tables", [](Scene&) {}}});
    auto* go = GameObject::Create("SoundManager");
    go->AddComponent<AudioSource>()->playOnAwake = false;
    auto* sound = go->AddComponent<TuvoCore::SoundManager>();
    // Clips are registered in this first frame; without it each length below would be 0.
    Runtime::Step();
    const auto events = SoundTables::AudioEvents();
    EXPECT_GT(events.Count(), 0u);
    for (const auto& [name, event] : events) {
        ASSERT_TRUE(event) << name;
        EXPECT_FALSE(event->simultaneousConfigs.empty()) << name;
        for (const auto& layer : event->simultaneousConfigs)
            for (const auto& variant : layer.stepConfigs)
                EXPECT_GT(sound->GetSoundLength(variant.audioClipId), 0.f) << name << ": " << variant.audioClipId;
    }
    // Catches errors logged along the way that the length checks do not show, such as a duplicate
    // clip name during registration.
    for (const auto& line : Log::Captured()) EXPECT_NE(line.level, LogLevel::Error) << line.message;
}

TEST_F(SoundTablesTest, EveryMusicEntryNamesABuiltSceneAndHasItsClip) {
    // "Languages" is accepted as a scene name in addition to those in the build list.
    std::set<std::string> scenes{"Languages"};
    for (const auto& entry : SceneBuilders::BuildList()) scenes.insert(entry.name);
    const auto musics = SoundTables::BackgroundMusics();
    EXPECT_GT(musics.Count(), 0u);
    // Holds distinct clips, so two scenes sharing one would leave it smaller than the table.
    std::set<const AudioClip*> clips;
    for (const auto& [scene, config] : musics) {
        EXPECT_TRUE(scenes.count(scene)) << scene;
        ASSERT_TRUE(config) << scene;
        EXPECT_FALSE(config->audioClip) << scene << ": read when its scene first plays it";
        const auto clip = Resources::LoadAudio(config->clipPath);
        ASSERT_TRUE(clip) << scene << ": " << config->clipPath;
        EXPECT_GT(clip->length(), 0.f) << scene;
        clips.insert(clip.get());
    }
    EXPECT_EQ(clips.size(), musics.Count()) << "each scene has a loop of its own";
    EXPECT_FALSE(musics.Find("CompanySplash")) << "the splash plays its own logo music";
}

}  // namespace
