/*
 * Checks which clip the background music plays as scenes load, when it restarts and how loud it
 * is. The fixture boots five empty scenes, registers an overlay scene, creates one music service
 * and runs its first frame. A test then hands the service a table from scene name to music, loads
 * scenes and reads the result from the voices of the service's player. The table must be added
 * before the load it should affect. An unchanged end time shows that a clip went on, a later one
 * that it restarted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AudioTestSupport.h"
#include "audio/BackgroundMusic.h"
#include "core/ParentsSettings.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"

using namespace Engine;
using namespace AudioTest;
using TuvoCore::BackgroundMusic;
using TuvoCore::BackgroundMusicConfig;
using TuvoCore::SceneMusicTable;

namespace {

AudioClipPtr Tone(double seconds, const std::string& name) {
    return AudioClip::FromWav(TestSupport::SineWav(seconds), name);
}

// The player goes on the object before the service, so it is already there when the service is
// added.
BackgroundMusic* CreateBackgroundMusic() {
    auto* go = GameObject::Create("BackgroundMusic");
    auto* player = go->AddComponent<AudioSource>();
    player->playOnAwake = false;
    player->loop = false;  // finite voices, so a restart shows in the end time
    return go->AddComponent<BackgroundMusic>();
}

// The clip path stays empty, so passing a null clip gives an entry with neither a clip nor a path.
std::shared_ptr<BackgroundMusicConfig> Music(AudioClipPtr clip, float volume = 1.f, float pitch = 1.f) {
    return std::make_shared<BackgroundMusicConfig>(BackgroundMusicConfig{std::move(clip), volume, pitch, {}});
}

class BackgroundMusicTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        clip1 = Tone(5.0, "clip1");  // clips are made in the context's sound system
        clip2 = Tone(5.0, "clip2");
        clip3 = Tone(5.0, "clip3");
        auto empty = [](Scene&) {};
        Runtime::Boot({{"Start", empty}, {"A", empty}, {"B", empty}, {"C", empty}, {"D", empty}});
        SceneManager::AddNamedScene({"Overlay", empty});
        music = CreateBackgroundMusic();
        Runtime::Step();
    }
    // The ten extra frames move playback on, so a clip restarted by the next load would end
    // visibly later than before.
    void Load(const std::string& scene, LoadSceneMode mode = LoadSceneMode::Single) {
        SceneManager::LoadScene(scene, mode);
        Runtime::Step();
        Runtime::StepFrames(10);
    }
    // A and B share a clip but differ in volume and pitch, C is left out on purpose, and D and
    // Overlay bring other clips.
    void AddStandardTable() {
        SceneMusicTable table;
        table.Add("A", Music(clip1, 0.5f));
        table.Add("B", Music(clip1, 0.9f, 1.5f));
        table.Add("D", Music(clip2, 0.7f));
        table.Add("Overlay", Music(clip3));
        music->AddAudio(table);
    }
    std::vector<AudioVoiceInfo> Voices() const { return AudioSystem::Voices(music->player()); }

    BackgroundMusic* music = nullptr;
    AudioClipPtr clip1, clip2, clip3;
};

// An entry that names its clip by path reads it when its scene first plays it, once; a path
// with no clip behind it is logged and leaves the music as it was.
TEST_F(BackgroundMusicTest, AClipNamedByPathIsReadWhenItsSceneFirstPlaysIt) {
    WriteSoundFolders(home.Path("assets"), {{"Music", {{"loop", 5.0}}}});
    SceneMusicTable table;
    auto byPath = std::make_shared<BackgroundMusicConfig>(BackgroundMusicConfig{nullptr, 0.6f, 1.f, "Music/loop"});
    table.Add("A", byPath);
    // The same config object stands under A and B, so going from one to the other must neither
    // change nor restart the clip.
    table.Add("B", byPath);
    table.Add("C", std::make_shared<BackgroundMusicConfig>(BackgroundMusicConfig{nullptr, 1.f, 1.f, "Music/none"}));
    music->AddAudio(table);
    EXPECT_EQ(Resources::cachedCount(), 0) << "nothing read before the scene plays";
    Load("A");
    ASSERT_EQ(Voices().size(), 1u);
    const AudioClipPtr first = Voices()[0].clip;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "loop");
    Load("B");
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_EQ(Voices()[0].clip, first) << "the same clip goes on";
    Load("C");
    EXPECT_TRUE(Log::Contains("BackgroundMusic: no music clip at [Music/none]", LogLevel::Error));
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_EQ(Voices()[0].clip, first);
}

// B asks for volume 0.9 and pitch 1.5, but its clip is already playing, so the player keeps the
// 0.5 and 1 it took from A.
TEST_F(BackgroundMusicTest, TheSameClipGoesOnWithTheVolumeItStartedWith) {
    AddStandardTable();
    Load("A");
    auto before = Voices();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].clip, clip1);
    Load("B");
    auto after = Voices();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_DOUBLE_EQ(after[0].endTime, before[0].endTime) << "not restarted";
    EXPECT_FLOAT_EQ(music->player()->volume, 0.5f);
    EXPECT_FLOAT_EQ(music->player()->pitch, 1.f);
}

TEST_F(BackgroundMusicTest, ASceneWithoutEntryKeepsTheMusicAndTheNextEntrySwitches) {
    AddStandardTable();
    Load("A");
    const double firstEnd = Voices().at(0).endTime;
    Load("C");
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_EQ(Voices()[0].clip, clip1);
    EXPECT_DOUBLE_EQ(Voices()[0].endTime, firstEnd);
    // Loaded without the helper: its ten extra frames would use up more of the clip than the two
    // fixed steps the check below allows.
    SceneManager::LoadScene("D");
    Runtime::Step();
    auto voices = Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip, clip2);
    EXPECT_NEAR(voices[0].endTime - AudioSystem::audioTime(), clip2->length(), 2 * Runtime::kFixedStep)
        << "from the beginning";
    EXPECT_FLOAT_EQ(music->player()->volume, 0.7f);
}

// The active scene is still A afterwards, so the music follows the scene that was loaded, not the
// active one.
TEST_F(BackgroundMusicTest, AnAdditiveLoadSwitchesTheMusicToo) {
    AddStandardTable();
    Load("A");
    Load("Overlay", LoadSceneMode::Additive);
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_EQ(Voices()[0].clip, clip3);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
}

TEST_F(BackgroundMusicTest, ScenesLoadedBeforeTheTableArrivesGetNoMusic) {
    Load("A");
    EXPECT_TRUE(Voices().empty());
    EXPECT_FALSE(music->player()->isPlaying());
}

// C tries the empty entry on a player that has not played yet, B on one that is playing. An empty
// entry stops the music, whereas a scene with no entry leaves it running.
TEST_F(BackgroundMusicTest, AnEntryWithoutAClipEmptiesThePlayer) {
    SceneMusicTable table;
    table.Add("A", Music(clip1));
    table.Add("B", Music(nullptr));
    table.Add("C", Music(nullptr));
    music->AddAudio(table);
    Load("C");
    EXPECT_EQ(music->player()->clip, nullptr);
    EXPECT_FALSE(music->player()->isPlaying());
    Load("A");
    ASSERT_TRUE(music->player()->isPlaying());
    Load("B");
    EXPECT_EQ(music->player()->clip, nullptr);
    EXPECT_FALSE(music->player()->isPlaying());
}

// Entries go in one by one: C enters, A collides and ends the adding, Start is never reached.
// Loading Start therefore keeps clip1 from A; had its entry gone in, clip3 would play.
TEST_F(BackgroundMusicTest, ADuplicateSceneNameStopsTheAddingAtThatEntry) {
    AddStandardTable();
    SceneMusicTable more;
    more.Add("C", Music(clip2));
    more.Add("A", Music(clip3));
    more.Add("Start", Music(clip3));
    music->AddAudio(more);
    EXPECT_TRUE(Log::Contains("An item with the same key has already been added. Key: A", LogLevel::Error));
    Load("C");
    EXPECT_EQ(Voices().at(0).clip, clip2);
    Load("A");
    EXPECT_EQ(Voices().at(0).clip, clip1) << "the first entry for A stays";
    Load("Start");
    EXPECT_EQ(Voices().at(0).clip, clip1) << "entries after the duplicate were not added";
}

// The Ref is taken before the step because the second copy is gone after it. An equal listener
// count shows that the destroyed copy will not be called on later loads.
TEST_F(BackgroundMusicTest, ASecondCopyDestroysItselfAndLeavesNoListenerBehind) {
    const size_t listeners = SceneManager::sceneLoaded().Count();
    auto* second = CreateBackgroundMusic();
    Ref<GameObject> secondObject = second->gameObject();
    Runtime::Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(BackgroundMusic::instance().get(), music);
    EXPECT_EQ(SceneManager::sceneLoaded().Count(), listeners);
    AddStandardTable();
    Load("A");
    EXPECT_EQ(Voices().size(), 1u);
}

TEST_F(BackgroundMusicTest, TheServiceSurvivesSingleLoads) {
    Ref<BackgroundMusic> held = music;
    Load("A");
    Load("B");
    EXPECT_TRUE(held);
    EXPECT_EQ(BackgroundMusic::instance().get(), music);
}

}  // namespace

// The parents' volume is a separate factor on top of the scene's own: 0.5 * 0.5 = 0.25 in A and
// 0.7 * 0.5 = 0.35 in D.
TEST_F(BackgroundMusicTest, TheMusicVolumeScalesThePlayingMusicAtOnceUnderEachScenesOwnVolume) {
    AddStandardTable();
    Load("A");
    TuvoCore::ParentsSettings::SetMusicVolume(0.5f);
    Runtime::Step();
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_NEAR(Voices()[0].level, 0.25f, 1.f / 128);
    EXPECT_FLOAT_EQ(music->player()->volume, 0.5f) << "the scene's own volume stays";
    Load("D");
    EXPECT_NEAR(Voices()[0].level, 0.35f, 1.f / 128);
    // A new start takes the stored volume.
    RestartEngine();
    // No frame is stepped after this boot, so the gain must already be set when the service is
    // created.
    Runtime::Boot({{"Start", [](Scene&) {}}});
    EXPECT_FLOAT_EQ(CreateBackgroundMusic()->player()->gain, 0.5f);
}
