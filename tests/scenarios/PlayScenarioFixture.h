#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "play/stage/GamePlayManager.h"
#include "play/strip/ThumbnailItem.h"
#include "scenes/SceneBuilders.h"
#include "support/HeadlessApp.h"
#include "support/TempHome.h"
#include "tables/GameIdentity.h"

using namespace TuvoCore;

// The play screen booted headless with the game's own scenes, the sound service running and
// every played clip name recorded. Pointer helpers take world positions (origin bottom left).
class PlayScenario : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        soundToken_ = TuvoCore::SoundManager::playCalled().Add(
            [this](const std::string& clip, float, float, int32_t, bool) { sounds.push_back(clip); });
    }
    void TearDown() override {
        TuvoCore::SoundManager::playCalled().Remove(soundToken_);
        Engine::AppPaths::SetIdentity("", "");
    }

    // The game's build list with a start scene that only brings up the sound service.
    static std::vector<Engine::SceneEntry> BuildList() {
        std::vector<Engine::SceneEntry> list = SceneBuilders::BuildList();
        list[0].build = [](Engine::Scene&) {
            Engine::GameObject::Create("SoundManager")->AddComponent<TuvoCore::SoundManager>();
        };
        return list;
    }

    // Opens the play scene directly, as the selection screen would. Half the phone size by
    // default: the layout is the same, the software renderer draws a quarter of the pixels.
    void OpenPlay(int width = 540, int height = 960) {
        ASSERT_TRUE(app.Boot(BuildList(), width, height));
        app.Step();
        Engine::SceneManager::LoadScene("Play");
        app.Step(2);
        ASSERT_NE(manager(), nullptr);
        sounds.clear();
    }

    GamePlayManager* manager() const { return GamePlayManager::instance().get(); }
    Engine::GameObject* thumb(int i) const { return manager()->itemsContent->gameObject()->GetChild(i); }
    ThumbnailItem* thumbItem(int i) const { return thumb(i)->GetComponent<ThumbnailItem>(); }
    Engine::Vector2 thumbCentre(int i) const { return thumb(i)->transform()->position(); }

    void Press(Engine::Vector2 p) { app.Press(p.x, app.height() - p.y); }
    void Move(Engine::Vector2 p) { app.Move(p.x, app.height() - p.y); }
    void Release(Engine::Vector2 p) { app.Release(p.x, app.height() - p.y); }
    // Seconds of game time at the fixed step, rounded up to whole frames.
    void Wait(double seconds) { app.Step(static_cast<int>(seconds * 60.0 + 0.999)); }

    bool Played(const std::string& clip) const {
        for (const std::string& s : sounds)
            if (s == clip) return true;
        return false;
    }
    int StageChildCount() const { return manager()->gameObject()->childCount(); }

    TestSupport::TempHome home;
    TestSupport::HeadlessApp app;
    std::vector<std::string> sounds;

private:
    Engine::EventToken soundToken_ = 0;
};
