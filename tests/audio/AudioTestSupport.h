#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "support/EngineFixture.h"
#include "support/TempHome.h"
#include "support/WavSynth.h"

namespace AudioTest {

// One Play call as the sound manager received it, with the frame it happened in.
struct PlayCall {
    std::string clip;
    float volume;
    float pitch;
    int32_t channel;
    bool loop;
    int64_t frame;
};

// Records every Play call while it lives.
class PlayRecorder {
public:
    PlayRecorder() {
        token_ = TuvoCore::SoundManager::playCalled().Add(
            [this](const std::string& clip, float v, float p, int32_t c, bool l) {
                calls.push_back({clip, v, p, c, l, Engine::Time::frameCount()});
            });
    }
    ~PlayRecorder() { TuvoCore::SoundManager::playCalled().Remove(token_); }
    std::vector<std::string> Clips() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.clip);
        return out;
    }
    std::vector<PlayCall> calls;

private:
    Engine::EventToken token_ = 0;
};

// A packaged asset tree made of sine tones: folder -> {clip name -> seconds}.
using SoundFolders = std::map<std::string, std::map<std::string, double>>;

inline void WriteSoundFolders(const std::string& root, const SoundFolders& folders) {
    for (const auto& [folder, clips] : folders) {
        std::filesystem::create_directories(root + "/" + folder);
        for (const auto& [name, seconds] : clips)
            TestSupport::WriteBytes(root + "/" + folder + "/" + name + ".wav", TestSupport::SineWav(seconds));
    }
}

// The service object as its template makes it: an audio player (channel 0) and the manager.
inline TuvoCore::SoundManager* CreateSoundManager() {
    auto* go = Engine::GameObject::Create("SoundManager");
    go->AddComponent<Engine::AudioSource>()->playOnAwake = false;
    return go->AddComponent<TuvoCore::SoundManager>();
}

inline int CountLog(const std::string& message) {
    int n = 0;
    for (const auto& e : Engine::Log::Captured())
        if (e.message == message) ++n;
    return n;
}

// An engine with a fresh asset root; the build list holds two empty scenes.
class AudioFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The services read the parents' volumes from the stored preferences of this home.
        Engine::AppPaths::SetIdentity("Tuvo Test", "Audio Test");
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::DeleteAll();
        EngineStarted();
        Engine::Log::ClearCaptured();
        Engine::Log::SetQuiet(true);
    }
    void EngineStarted() override {
        Engine::AudioSystem::EnsureOpen();
        Engine::Resources::SetRoot(home.Path("assets"));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Log::SetQuiet(false);
        Engine::AppPaths::SetIdentity("", "");
    }
    void Boot(const SoundFolders& folders) {
        WriteSoundFolders(home.Path("assets"), folders);
        Engine::Runtime::Boot(
            {Engine::SceneEntry{"First", [](Engine::Scene&) {}}, Engine::SceneEntry{"Second", [](Engine::Scene&) {}}});
    }
    TestSupport::TempHome home;
};

}  // namespace AudioTest
