// The splash as the game starts it: its first frame decodes only the pictures it shows, and
// each frame of the cat gives its memory back once the next one shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/raster/DecodeAhead.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "scenes/SceneBuilders.h"
#include "shell/CompanySplashManager.h"
#include "support/HeadlessApp.h"
#include "support/TempHome.h"
#include "tables/ArtCatalog.h"
#include "tables/GameIdentity.h"

using namespace TuvoCore;

namespace {

using TuvoCore::CompanySplashManager;

bool Undecoded(const Engine::SpritePtr& sprite) { return !sprite->texture()->pendingPixels().expired(); }

class SplashMemory : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DecodeAhead::SetEnabled(false);  // every decode then happens where it is needed
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        SceneBuilders::RegisterScenes();
        ASSERT_TRUE(app.Boot(SceneBuilders::BuildList(), 720, 1280));
        ASSERT_TRUE(app.RunUntil([] { return Engine::SceneManager::GetActiveScene()->name() == "CompanySplash"; }, 30));
        atlas = Engine::Resources::LoadAtlas(ArtCatalog::Splash::kAtlas);
        ASSERT_TRUE(atlas);
    }
    void TearDown() override {
        Engine::AppPaths::SetIdentity("", "");
        Engine::DecodeAhead::SetEnabled(true);
    }
    int CountUndecoded() const {
        int n = 0;
        for (const auto& sprite : atlas->sprites()) n += Undecoded(sprite);
        return n;
    }
    Engine::SpritePtr Frame(const char* stem, int i) const {
        return atlas->GetSprite(CompanySplashManager::FrameName(stem, i));
    }

    TestSupport::TempHome home;
    TestSupport::HeadlessApp app;
    Engine::SpriteAtlasPtr atlas;
};

}  // namespace

TEST_F(SplashMemory, TheFirstFrameDecodesOnlyThePicturesItShows) {
    app.Step();  // the splash's first frame on screen
    // The cat's first frame, its paws and the dim and lit letters; nothing of what comes later.
    EXPECT_GE(CountUndecoded(), atlas->spriteCount() - 10) << "of " << atlas->spriteCount();
    EXPECT_FALSE(Undecoded(Frame(CompanySplashManager::kCatPeaking, 1)));
    EXPECT_TRUE(Undecoded(Frame(CompanySplashManager::kCatPeaking, 2)));
}

TEST_F(SplashMemory, EachCatFrameGivesItsMemoryBackOnceTheNextShows) {
    ASSERT_TRUE(app.RunUntil([this] { return !Undecoded(Frame(CompanySplashManager::kCatPeaking, 20)); }, 300));
    for (int i = 2; i < 19; ++i) EXPECT_TRUE(Undecoded(Frame(CompanySplashManager::kCatPeaking, i))) << i;
    EXPECT_FALSE(Undecoded(Frame(CompanySplashManager::kCatPeaking, 1))) << "the pose the cat comes back to stays";
}
