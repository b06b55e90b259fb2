/*
 * Opens the play screen for different stored girls and checks the sprites, hands and lips offset
 * she is dressed with. The stored index is written before the screen opens and everything is read
 * once it is open. A separate test checks that the character has the children, tags and colliders
 * that the items are dropped on.
 */
#include "engine/ui/Collider2D.h"
#include "engine/ui/Image.h"
#include "play/girl/Blink.h"
#include "scenarios/PlayScenarioFixture.h"
#include "support/CaseName.h"

using namespace TuvoCore;

struct CharacterCase {
    int stored;  // 0 = nothing stored; outside 1 to 6: a damaged or foreign file
    int shown;
    const char* hair;
    float lipsY;  // local y of the lips layer after the girl's offset
};

class StageDressing : public PlayScenario, public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(StageDressing, ShowsTheStoredGirlWithHerDefaults) {
    const CharacterCase& c = GetParam();
    // With 0 nothing is written, so that case tests a missing key, not a stored zero.
    if (c.stored) Engine::PlayerPrefs::SetInt("character index", c.stored);
    OpenPlay();
    GamePlayManager* m = manager();
    const std::string n = std::to_string(c.shown);
    ASSERT_TRUE(m->characterImage->sprite);
    EXPECT_EQ(m->characterImage->sprite->name(), "girl" + n);
    ASSERT_TRUE(m->hairImage->sprite);
    EXPECT_EQ(m->hairImage->sprite->name(), c.hair);
    ASSERT_TRUE(m->defaultEyelashesImage->sprite);
    EXPECT_EQ(m->defaultEyelashesImage->sprite->name(), "eye_lashes_" + n);
    ASSERT_TRUE(m->characterHandsImage->sprite);
    EXPECT_EQ(m->characterHandsImage->sprite->name(), "girl" + n + "_hand2");
    // The number goes with the sprite checked above: 2 is the "_hand2" picture, the state that
    // later tops are compared with.
    EXPECT_EQ(m->lastHands, 2);
    EXPECT_FLOAT_EQ(m->lipsImage->transform()->localPosition().y, c.lipsY);
    auto* blink = m->character->GetComponentInChildren<Blink>(true);
    ASSERT_TRUE(blink);
    auto* lids = blink->GetComponent<Engine::Image>();
    ASSERT_TRUE(lids->sprite) << "her closed lids";
    EXPECT_EQ(lids->sprite->name(), "girl" + n + "_blink");
}

// The values 7 and -3 lie just outside or below the range and must give exactly what an empty
// store gives: girl 1 with her own hair and lips offset.
INSTANTIATE_TEST_SUITE_P(
    Girls, StageDressing,
    ::testing::Values(CharacterCase{0, 1, "item_8_3_1", 180}, CharacterCase{1, 1, "item_8_3_1", 180},
                      CharacterCase{2, 2, "item_8_1_2", 183}, CharacterCase{5, 5, "item_8_2_5", 175},
                      CharacterCase{6, 6, "item_8_5_6", 178}, CharacterCase{7, 1, "item_8_3_1", 180},
                      CharacterCase{-3, 1, "item_8_3_1", 180}),
    [](const auto& info) {
        // A test name cannot hold a minus sign, so -3 cannot be appended as it is.
        return info.param.stored ? "Stored" + TestSupport::NumberName(info.param.stored) : std::string("NothingStored");
    });

TEST_F(PlayScenario, EveryFaceLayerSlotAreaAndPlacedChildIsOnTheCharacter) {
    OpenPlay();
    Engine::GameObject* character = manager()->character.get();
    struct Area {
        const char* child;
        const char* tag;
    };
    // Tags are matched letter by letter and differ from the child names: the child earrings
    // carries Earings, necklace carries Neckless.
    for (const Area& a :
         {Area{"blush", "Cheek"}, Area{"eyeShadow", "EyeShadow"}, Area{"lipstick", "Lips"},
          Area{"mascara", "Eyelashes"}, Area{"eyeColor", "Eyes"}, Area{"hair", "Hair"}, Area{"top", "DressTop"},
          Area{"bottom", "DressBottom"}, Area{"earrings", "Earings"}, Area{"hairAccessory", "HairAccessory"},
          Area{"necklace", "Neckless"}, Area{"waist", "Waist"}, Area{"wings", "Wings"}, Area{"dropArea", "DropArea"}}) {
        SCOPED_TRACE(a.child);
        Engine::GameObject* g = character->Find(a.child);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->tag, a.tag);
        EXPECT_NE(g->GetComponent<Engine::Collider2D>(), nullptr);
    }
    // These three have no area tag in the list above. They start inactive and need an image ready
    // for the art they will show.
    for (const char* placed : {"hat", "sunglasses", "sikot"}) {
        Engine::GameObject* g = character->Find(placed);
        ASSERT_NE(g, nullptr) << placed;
        EXPECT_FALSE(g->activeSelf());
        EXPECT_NE(g->GetComponent<Engine::Image>(), nullptr);
    }
}
