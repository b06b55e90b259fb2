/*
 * Checks how the sound manager registers clips, plays them on numbered channels, runs layered
 * events and delayed plays, and applies the effects volume. The fixture writes short sine tones
 * into the core and game sound folders, creates the manager and steps one frame, because clips are
 * registered in that frame. Results are read from three places: the voices and levels of a
 * channel's player, the Play calls caught by a recorder, and the captured log. Tests that need
 * other files, or a manager before its first frame, boot for themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "AudioTestSupport.h"
#include "core/Constants.h"
#include "core/ParentsSettings.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"

using namespace Engine;
using namespace AudioTest;
using TuvoCore::AudioConfig;
using TuvoCore::AudioSimultaneousConfigCollection;
using TuvoCore::AudioStepConfigCollection;
using TuvoCore::SoundEventTable;
using TuvoCore::SoundManager;

namespace {

// One core clip and seven game clips, eight in all. The lengths of "short" and "long" differ so
// that overlap tests can tell which one has ended.
const SoundFolders kFolders = {
    {"TuvoCore/Sound", {{"core_tone", 0.2}}},
    {"Sound",
     {{"x", 0.3}, {"short", 0.2}, {"long", 0.5}, {"first", 0.1}, {"second", 0.1}, {"third", 0.1}, {"drum", 0.1}}},
};

// Rounds up to whole frames. The small subtraction keeps rounding error from adding a frame: a
// quotient of 10.0000001 would otherwise become 11 instead of 10.
int FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds / Runtime::kFixedStep - 1e-6)); }

// The outer list holds layers that sound together, the inner lists the variants a layer takes in
// turn. An empty inner list makes a layer without variants, an empty outer list an event without
// layers.
std::shared_ptr<AudioSimultaneousConfigCollection> Event(const std::vector<std::vector<std::string>>& layers) {
    auto event = std::make_shared<AudioSimultaneousConfigCollection>();
    for (const auto& variants : layers) {
        AudioStepConfigCollection layer;
        for (const auto& clip : variants) layer.stepConfigs.push_back({clip, 1.f, 1.f});
        event->simultaneousConfigs.push_back(layer);
    }
    return event;
}

class SoundManagerTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // The sound files must be on disk before the manager's first frame, which is when the
        // folders are listed.
        Boot(kFolders);
        sound = CreateSoundManager();
        Runtime::Step();  // first frame: clips registered
    }
    SoundManager* sound = nullptr;
};

// Listed at the first frame, each clip read from its file only when first wanted.
TEST_F(SoundManagerTest, RegistersTheClipsOfBothFoldersAtItsFirstFrame) {
    EXPECT_EQ(sound->clipCount(), 8u);
    EXPECT_EQ(sound->loadedClipCount(), 0u) << "no sound file is read at start-up";
    EXPECT_NEAR(sound->GetSoundLength("core_tone"), 0.2, 0.002);
    EXPECT_NEAR(sound->GetSoundLength("x"), 0.3, 0.002);
    sound->Play("short");
    sound->Play("x");
    // Three, not four: asking for a length already read "core_tone" and "x", and playing "x" again
    // reuses what was read. Only "short" was new.
    EXPECT_EQ(sound->loadedClipCount(), 3u);
    EXPECT_EQ(SoundManager::instance().get(), sound);
}

// A clip whose file does not read is reported as not found when first played, and its file
// is not read again.
TEST_F(AudioFixture, AClipThatDoesNotReadIsNotFoundAndNotReadAgain) {
    Boot({{"TuvoCore/Sound", {{"core", 0.1}}}, {"Sound", {{"fine", 0.1}}}});
    // Written after Boot, which creates the folder, and before the first step, which lists it. The
    // name alone gets the file listed, so the count starts at 3 and drops to 2 once the read
    // fails.
    TestSupport::TempHome::WriteFile(home.Path("assets/Sound/broken.wav"), "RIFF but not a sound");
    auto* sound = CreateSoundManager();
    Runtime::Step();
    EXPECT_EQ(sound->clipCount(), 3u);
    for (int play = 0; play < 2; ++play) {
        Log::ClearCaptured();
        sound->Play("broken");
        EXPECT_TRUE(Log::Contains("The clipName [broken] was not found!", LogLevel::Error)) << play;
        EXPECT_EQ(sound->clipCount(), 2u) << "dropped from the list: its file is not read again";
    }
    sound->Play("fine");
    EXPECT_TRUE(sound->IsPlaying(0));
}

// The fixture has already stepped its manager, so the engine is restarted to get one whose clips
// are not registered yet. The same Play call fails before the step and works after it.
TEST_F(SoundManagerTest, NothingIsFoundBeforeTheFirstFrame) {
    RestartEngine();
    Boot(kFolders);
    auto* fresh = CreateSoundManager();
    fresh->Play("x");
    EXPECT_TRUE(Log::Contains("The clipName [x] was not found!", LogLevel::Error));
    Runtime::Step();
    Log::ClearCaptured();
    fresh->Play("x");
    EXPECT_TRUE(fresh->IsPlaying(0));
    EXPECT_TRUE(Log::Captured().empty());
}

// The Ref is taken before the step, since the second manager and its object are gone afterwards.
TEST_F(SoundManagerTest, ASecondCopyDestroysItsOwnObject) {
    auto* second = CreateSoundManager();
    Ref<GameObject> secondObject = second->gameObject();
    Runtime::Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(SoundManager::instance().get(), sound);
    EXPECT_TRUE(sound->gameObject()->IsAlive());
}

// Every failure is an error line with the name between the brackets and leaves no channel.
struct FailureCase {
    const char* label;
    std::function<void(SoundManager&)> act;
    const char* message;
    // A channel that must still not exist after the call. Asking for a length involves no channel,
    // so that row names one that no row uses.
    int32_t channelNotCreated;
};

TEST_F(SoundManagerTest, FailuresLogTheirMessageWordForWord) {
    const FailureCase cases[] = {
        {"unknown clip on channel 7", [](SoundManager& s) { s.Play("Nope", 1, 1, 7, false); },
         "The clipName [Nope] was not found!", 7},
        {"names are case-sensitive", [](SoundManager& s) { s.Play("X", 1, 1, 2, true); },
         "The clipName [X] was not found!", 2},
        {"length of an unknown clip", [](SoundManager& s) { EXPECT_EQ(s.GetSoundLength("gone"), 0.f); },
         "The clipName [gone] was not found!", 1},
        {"unknown event", [](SoundManager& s) { s.PlayEvent("Party", 4); }, "The eventName [Party] was not found!", 4},
        {"stop on a channel never used", [](SoundManager& s) { s.Stop(5); }, "The channel [5] does not exist!", 5},
        {"stop on a negative channel", [](SoundManager& s) { s.Stop(-3); }, "The channel [-3] does not exist!", -3},
    };
    for (const auto& c : cases) {
        // Cleared for each row so that exactly one line must come from the call itself; a second
        // message for the same failure would fail the test.
        Log::ClearCaptured();
        c.act(*sound);
        ASSERT_EQ(Log::Captured().size(), 1u) << c.label;
        EXPECT_EQ(Log::Captured()[0].level, LogLevel::Error) << c.label;
        EXPECT_EQ(Log::Captured()[0].message, c.message) << c.label;
        EXPECT_FALSE(sound->HasChannel(c.channelNotCreated)) << c.label;
        EXPECT_FALSE(sound->IsPlaying(0)) << c.label;
    }
}

// Unlike Stop, which logs an error for an unknown channel, asking is silent, and it must not
// create the channel either.
TEST_F(SoundManagerTest, IsPlayingOnAChannelNeverUsedIsFalseWithoutAMessage) {
    EXPECT_FALSE(sound->IsPlaying(9));
    EXPECT_TRUE(Log::Captured().empty());
    EXPECT_FALSE(sound->HasChannel(9));
}

// The player count is taken first, so two plays on channel 3 must add exactly one player. Both
// sounds are one-shots, so that player ends up with two voices.
TEST_F(SoundManagerTest, AChannelIsCreatedOnFirstUseAndReused) {
    const size_t players = sound->gameObject()->GetComponents<AudioSource>().size();
    sound->Play("x", 1, 1, 3, false);
    AudioSource* three = sound->Channel(3);
    ASSERT_NE(three, nullptr);
    EXPECT_NE(three, sound->Channel(0));
    EXPECT_FALSE(three->playOnAwake);
    sound->Play("short", 1, 1, 3, false);
    EXPECT_EQ(sound->Channel(3), three);
    EXPECT_EQ(sound->gameObject()->GetComponents<AudioSource>().size(), players + 1);
    EXPECT_EQ(AudioSystem::voiceCount(three), 2);
}

// The first wait passes the 0.2 s of "short"; the second brings the total past the 0.5 s of
// "long". The extra frame in each keeps the check off the exact end.
TEST_F(SoundManagerTest, OneShotsOverlapUntilTheLastEnds) {
    sound->Play("short");
    sound->Play("long");
    EXPECT_EQ(AudioSystem::voiceCount(sound->Channel(0)), 2);
    Runtime::StepFrames(FramesFor(0.2) + 1);
    EXPECT_TRUE(sound->IsPlaying(0)) << "the longer one still sounds";
    EXPECT_EQ(AudioSystem::voiceCount(sound->Channel(0)), 1);
    Runtime::StepFrames(FramesFor(0.3) + 1);
    EXPECT_FALSE(sound->IsPlaying(0));
}

TEST_F(SoundManagerTest, StopSilencesEveryOneShotOfTheChannel) {
    sound->Play("short");
    sound->Play("long");
    sound->Play("x", 1, 1, 1, false);
    sound->Stop(0);
    EXPECT_FALSE(sound->IsPlaying(0));
    EXPECT_EQ(AudioSystem::voiceCount(sound->Channel(0)), 0);
    EXPECT_TRUE(sound->IsPlaying(1)) << "other channels go on";
}

struct LevelCase {
    float volume;
    bool loop;
    float heard;
};

// A one-shot's volume counts twice, once on the channel and once on the shot itself: 0.8 * 0.8 =
// 0.64. A loop has just the channel's volume, so 0.5 stays 0.5.
TEST_F(SoundManagerTest, AOneShotIsHeardAtTheSquareOfItsVolumeALoopAtItsVolume) {
    const LevelCase cases[] = {{0.5f, false, 0.25f}, {0.5f, true, 0.5f}, {1.f, false, 1.f}, {0.8f, false, 0.64f}};
    for (const auto& c : cases) {
        // Ends the sound of the row before; otherwise its voice would still be there and the count
        // of one below would fail.
        sound->Stop(0);
        sound->Play("x", c.volume, 1, 0, c.loop);
        auto voices = AudioSystem::Voices(sound->Channel(0));
        ASSERT_EQ(voices.size(), 1u) << c.volume << " loop " << c.loop;
        EXPECT_NEAR(voices[0].level, c.heard, 1.f / 128)
            << c.volume << " loop " << c.loop;  // the mixer keeps 128 steps
        EXPECT_EQ(voices[0].loop, c.loop);
    }
}

// The second Play sets the channel to 0.5. The first shot, started at 1, drops to 1 * 0.5 = 0.5,
// and the new one is heard at 0.5 * 0.5 = 0.25. Sounds that need steady levels must not share a
// channel with plays at other volumes.
TEST_F(SoundManagerTest, ANewPlayChangesTheVolumeOfWhatTheChannelPlays) {
    sound->Play("long", 1, 1, 0, false);
    sound->Play("short", 0.5f, 1, 0, false);
    auto voices = AudioSystem::Voices(sound->Channel(0));
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_NEAR(voices[0].level, 0.5f, 1e-4) << "the earlier one-shot now plays at the channel's new volume";
    EXPECT_NEAR(voices[1].level, 0.25f, 1e-4);
}

// Three clip lengths pass to show that it repeats. A second loop takes the first one's place,
// where one-shots would overlap, and the frames after Stop show that it does not come back.
TEST_F(SoundManagerTest, ALoopRunsUntilStoppedAndASecondLoopReplacesIt) {
    sound->Play("short", 1, 1, 2, true);
    Runtime::StepFrames(FramesFor(0.2) * 3);
    EXPECT_TRUE(sound->IsPlaying(2));
    sound->Play("x", 1, 1, 2, true);
    auto voices = AudioSystem::Voices(sound->Channel(2));
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip->name(), "x");
    sound->Stop(2);
    EXPECT_FALSE(sound->IsPlaying(2));
    Runtime::StepFrames(3);
    EXPECT_FALSE(sound->IsPlaying(2));
}

// The start is random, so it is read from the first call and the rest is predicted from it:
// starting at "second", the calls give second, third, first, second and so on. The one-variant
// layer repeats "drum" every time.
TEST_F(SoundManagerTest, EventLayersWalkTheirVariantsInTurnFromARandomStart) {
    SoundEventTable table;
    table.Add("Tap", Event({{"first", "second", "third"}, {"drum"}}));
    sound->AddAudioEvents(table);
    PlayRecorder recorder;
    const std::vector<std::string> order = {"first", "second", "third"};
    size_t start = 0;
    for (int call = 0; call < 7; ++call) {
        recorder.calls.clear();
        sound->PlayEvent("Tap", 3);
        ASSERT_EQ(recorder.calls.size(), 2u);
        EXPECT_EQ(recorder.calls[1].clip, "drum");
        for (const auto& c : recorder.calls) {
            EXPECT_EQ(c.channel, 3);
            EXPECT_FALSE(c.loop);
        }
        if (call == 0) start = std::find(order.begin(), order.end(), recorder.calls[0].clip) - order.begin();
        // If the first clip is not a known variant, the search yields 3, and the test stops here
        // instead of comparing against a meaningless start.
        ASSERT_LT(start, order.size());
        EXPECT_EQ(recorder.calls[0].clip, order[(start + call) % 3]) << "call " << call;
    }
    // Seven calls of two layers each, with no frame stepped in between, so none of the 14 voices
    // has ended.
    EXPECT_EQ(AudioSystem::voiceCount(sound->Channel(3)), 14);
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(SoundManagerTest, TheStartVariantIsDrawnFromEveryPosition) {
    // Each event name gets its own random start; over many names every variant starts somewhere.
    SoundEventTable table;
    for (int i = 0; i < 60; ++i) table.Add("E" + std::to_string(i), Event({{"first", "second", "third"}}));
    sound->AddAudioEvents(table);
    PlayRecorder recorder;
    for (int i = 0; i < 60; ++i) sound->PlayEvent("E" + std::to_string(i));
    // Each event has one layer and is played once, so the recorded clips are exactly the sixty
    // start variants.
    std::map<std::string, int> starts;
    for (const auto& c : recorder.calls) ++starts[c.clip];
    EXPECT_EQ(starts.size(), 3u);  // fails by chance with probability about 3 * (2/3)^60
}

// "Hollow" has a layer without variants, which logs on each play but does not hold back the drum
// layer after it. "Silent" has no layers, so there is nothing to play or report.
TEST_F(SoundManagerTest, AnEmptyLayerLogsOnEveryPlayAndTheOtherLayersStillPlay) {
    SoundEventTable table;
    table.Add("Hollow", Event({{}, {"drum"}}));
    table.Add("Silent", Event({}));
    sound->AddAudioEvents(table);
    PlayRecorder recorder;
    sound->PlayEvent("Hollow");
    sound->PlayEvent("Hollow");
    EXPECT_EQ(CountLog("configs list is empty for eventName [Hollow]"), 2);
    EXPECT_EQ(recorder.Clips(), (std::vector<std::string>{"drum", "drum"}));
    Log::ClearCaptured();
    recorder.calls.clear();
    sound->PlayEvent("Silent");
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_TRUE(Log::Captured().empty()) << "an event without layers is quiet";
}

// In the second table B enters, A collides and C is never reached. Both recorded clips are "x": A
// keeps its first event, since a replaced one would have played "short".
TEST_F(SoundManagerTest, EventsArriveOnlyThroughAddAudioEventsAndADuplicateStopsTheAdding) {
    SoundEventTable first;
    first.Add("A", Event({{"x"}}));
    sound->AddAudioEvents(first);
    SoundEventTable second;
    second.Add("B", Event({{"x"}}));
    second.Add("A", Event({{"short"}}));
    second.Add("C", Event({{"x"}}));
    sound->AddAudioEvents(second);
    EXPECT_TRUE(Log::Contains("An item with the same key has already been added. Key: A", LogLevel::Error))
        << "the table's duplicate-key error names the key";
    PlayRecorder recorder;
    Log::ClearCaptured();
    sound->PlayEvent("A");
    sound->PlayEvent("B");
    sound->PlayEvent("C");
    EXPECT_EQ(recorder.Clips(), (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(CountLog("The eventName [C] was not found!"), 1);
}

// The manager holds the same event object as the table, so an edit made after adding changes what
// is played.
TEST_F(SoundManagerTest, EventCollectionsAreSharedWithTheTable) {
    SoundEventTable table;
    auto event = Event({{"x"}});
    table.Add("Shared", event);
    sound->AddAudioEvents(table);
    event->simultaneousConfigs[0].stepConfigs[0].audioClipId = "drum";
    PlayRecorder recorder;
    sound->PlayEvent("Shared");
    EXPECT_EQ(recorder.Clips(), (std::vector<std::string>{"drum"}));
}

// Asking the player directly shows the sound still running, while the manager's own IsPlaying
// answers false once quitting has begun. Stop returns before its channel lookup, so channel 12
// brings no error.
TEST_F(SoundManagerTest, AfterQuittingBeganIsPlayingIsFalseAndStopDoesNothing) {
    sound->Play("long");
    Application::NotifyQuit();
    EXPECT_TRUE(sound->Channel(0)->isPlaying()) << "the sound itself goes on";
    EXPECT_FALSE(sound->IsPlaying(0));
    Log::ClearCaptured();
    sound->Stop(0);
    sound->Stop(12);
    EXPECT_TRUE(sound->Channel(0)->isPlaying());
    EXPECT_TRUE(Log::Captured().empty()) << "not even the unknown channel is reported";
    sound->Play("short", 1, 1, 6, false);
    EXPECT_TRUE(sound->HasChannel(6)) << "Play is not guarded";
}

TEST_F(SoundManagerTest, ADelayedPlaySurvivesASceneChange) {
    PlayRecorder recorder;
    const int64_t called = Time::frameCount();
    sound->PlayDelayed("x", 2.f, 0.5f, 1.f, 4, false);
    // Index 1 is "Second" in the build list. The waiting play belongs to the manager, which
    // outlives the load, so the change of scene must not cancel it.
    SceneManager::LoadScene(1);
    // Stops two frames short of the delay, where nothing may have played yet; the three frames
    // after that must bring exactly one call.
    Runtime::StepFrames(FramesFor(2.0) - 2);
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), "Second");
    EXPECT_TRUE(recorder.calls.empty());
    Runtime::StepFrames(3);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_NEAR((recorder.calls[0].frame - called) * Runtime::kFixedStep, 2.0, 2 * Runtime::kFixedStep);
    EXPECT_EQ(recorder.calls[0].channel, 4);
    EXPECT_FLOAT_EQ(recorder.calls[0].volume, 0.5f);
    EXPECT_TRUE(sound->IsPlaying(4));
}

// The name is looked up when the delay runs out, so a wrong one goes unnoticed at the call and is
// logged half a second later.
TEST_F(SoundManagerTest, ADelayedPlayOfAnUnknownClipReportsWhenItFires) {
    sound->PlayDelayed("ghost", 0.5f);
    EXPECT_FALSE(Log::Contains("ghost"));
    Runtime::StepFrames(FramesFor(0.5) + 1);
    EXPECT_EQ(CountLog("The clipName [ghost] was not found!"), 1);
}

// A clip name met twice stops the registration there; what was entered before stays.
TEST_F(AudioFixture, ADuplicateClipNameStopsTheRegistrationAtThatClip) {
    Boot({{"TuvoCore/Sound", {{"a_core", 0.1}, {"dup", 0.1}, {"z_core", 0.1}}},
          {"Sound", {{"dup", 0.1}, {"game", 0.1}}}});
    auto* sound = CreateSoundManager();
    Runtime::Step();
    EXPECT_TRUE(Log::Contains("An item with the same key has already been added. Key: dup", LogLevel::Error));
    // The game's "dup" and "game" enter first, then "a_core"; the core folder's "dup" collides and
    // ends the registration before "z_core".
    EXPECT_EQ(sound->clipCount(), 3u);
    EXPECT_GT(sound->GetSoundLength("game"), 0.f) << "the game's folder is entered first";
    EXPECT_GT(sound->GetSoundLength("a_core"), 0.f);
    Log::ClearCaptured();
    EXPECT_EQ(sound->GetSoundLength("z_core"), 0.f) << "entered after the duplicate: never registered";
}

}  // namespace

// Loops are used because their level is simply volume times effects volume: 0.5 * 0.5 = 0.25 and 1
// * 0.5 = 0.5. Channel 7 is created after the change and must start with the same factor.
TEST_F(SoundManagerTest, TheEffectsVolumeScalesEveryChannelAtOnceAndChannelsMadeLater) {
    sound->Play("long", 0.5f, 1, 0, true);
    sound->Play("long", 1, 1, 2, true);
    TuvoCore::ParentsSettings::PreviewEffectsVolume(0.5f);
    Runtime::Step();
    EXPECT_NEAR(AudioSystem::Voices(sound->Channel(0))[0].level, 0.25f, 1.f / 128) << "heard in the same frame";
    EXPECT_NEAR(AudioSystem::Voices(sound->Channel(2))[0].level, 0.5f, 1.f / 128);
    sound->Play("long", 1, 1, 7, true);
    EXPECT_NEAR(AudioSystem::Voices(sound->Channel(7))[0].level, 0.5f, 1.f / 128);
    EXPECT_FALSE(PlayerPrefs::HasKey(TuvoCore::Constants::PreferenceKeys::kEffectsVolume))
        << "a preview stores nothing";
}

// Stored values are held to the range 0 to 1 when read: 4 becomes 1, -2 becomes 0 and 0.3 stays.
// Each row restarts the engine because the manager takes the value at creation, and saves first so
// that the value outlives the restart.
TEST_F(SoundManagerTest, AStoredEffectsVolumeIsTakenAtCreationAndABadOneReadsAsItsNearestEnd) {
    const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {4.f, 1.f}, {-2.f, 0.f}};
    for (const auto& [stored, used] : cases) {
        PlayerPrefs::SetFloat(TuvoCore::Constants::PreferenceKeys::kEffectsVolume, stored);
        PlayerPrefs::Save();
        RestartEngine();
        Boot(kFolders);
        SoundManager* fresh = CreateSoundManager();
        Runtime::Step();
        EXPECT_FLOAT_EQ(fresh->Channel(0)->gain, used) << stored;
    }
}
