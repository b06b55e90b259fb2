// The tile behind each strip thumbnail is drawn by the strip alone: every thumbnail in the strip
// stands on one, and the tool or item in the child's hand never carries one.
#include <cstdlib>
#include <functional>

#include "engine/ui/Image.h"
#include "play/items/ItemUser.h"
#include "play/items/ItemsInPlay.h"
#include "play/strip/StripTiles.h"
#include "scenarios/DressUpFixture.h"

using namespace TuvoCore;

namespace {

struct TileCase {
    const char* name;
    int category;
    int item;  // strip index pulled out
};

class StripTilesScenario : public DressUpScenario, public ::testing::WithParamInterface<TileCase> {
protected:
    Engine::GameObject* tileRow() const { return manager()->scrollPanel->FindDescendant("tiles"); }
    Engine::SpritePtr tileSprite() const { return manager()->scrollPanel->GetComponent<StripTiles>()->tile; }

    // The screen as drawn, and as drawn again without the strip's tiles.
    std::pair<Engine::Bitmap, Engine::Bitmap> WithAndWithoutTiles() {
        app.Step();
        Engine::Bitmap with = app.Capture();
        tileRow()->SetActive(false);
        app.Step();
        Engine::Bitmap without = app.Capture();
        tileRow()->SetActive(true);
        return {with, without};
    }

    // Pixels of a world rectangle (clipped to the screen) that differ between two pictures.
    long Changed(const Engine::Bitmap& a, const Engine::Bitmap& b, Engine::Rect world, long* area) const {
        const int x0 = std::max(0, int(world.x)), x1 = std::min(a.width, int(world.x + world.width));
        const int y0 = std::max(0, a.height - int(world.y + world.height)),
                  y1 = std::min(a.height, a.height - int(world.y));
        long changed = 0;
        *area = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                ++*area;
                const uint8_t* p = a.at(x, y);
                const uint8_t* q = b.at(x, y);
                int d = 0;
                for (int c = 0; c < a.channels; ++c) d = std::max(d, std::abs(int(p[c]) - int(q[c])));
                changed += d > 6;
            }
        return changed;
    }

    // Every image of a held object and what it carries.
    static void EachImage(Engine::GameObject* g, const std::function<void(Engine::Image*)>& f) {
        if (auto* image = g->GetComponent<Engine::Image>()) f(image);
        for (const auto& child : g->children())
            if (child) EachImage(child.get(), f);
    }
};

TEST_P(StripTilesScenario, EveryStripThumbnailStandsOnATileAndTheHeldOneCarriesNone) {
    const TileCase& c = GetParam();
    OpenPlay();
    if (c.category != 0) Category(c.category);
    const Engine::Rect strip = manager()->scrollPanel->transform()->WorldRect();

    auto [with, without] = WithAndWithoutTiles();
    int shown = 0;
    for (const auto& t : manager()->itemsContent->gameObject()->children()) {
        const Engine::Rect r = t->transform()->WorldRect();
        if (!t->activeSelf() || r.x < 0 || r.x + r.width > float(app.width())) continue;  // scrolled off
        long area = 0;
        const long changed = Changed(with, without, r, &area);
        ASSERT_GT(area, 0);
        EXPECT_GT(changed, area / 10) << "no tile behind the thumbnail at x " << r.x;
        ++shown;
    }
    EXPECT_GE(shown, 3);

    PullOut(c.item);
    // Held beside her, where nothing of her face changes under it.
    GlideTo({float(app.width()) * 0.15f, strip.y + strip.height + 200.f});
    ItemUser* held = ItemsInPlay::ItemInHand();
    ASSERT_NE(held, nullptr);
    int images = 0;
    EachImage(held->gameObject(), [&](Engine::Image* image) {
        ++images;
        EXPECT_TRUE(image->sprite != tileSprite()) << image->gameObject()->name << " of the held item shows the tile";
    });
    EXPECT_GT(images, 0);
    // Above the strip the tiles draw nothing: the held item looks the same with them or without
    // (but for her face moving under it: a tile would change thousands of pixels).
    Engine::Rect above = held->transform()->WorldRect();
    const float stripTop = strip.y + strip.height;
    if (above.y < stripTop) {
        above.height -= stripTop - above.y;
        above.y = stripTop;
    }
    ASSERT_GT(above.height, 20.f) << "the held item is above the strip";
    auto [holding, holdingWithout] = WithAndWithoutTiles();
    long area = 0;
    const long changed = Changed(holding, holdingWithout, above, &area);
    EXPECT_GT(area, 0);
    EXPECT_LE(changed, area / 100) << "a tile is drawn on the held item";
    LetGo();
}

INSTANTIATE_TEST_SUITE_P(Strips, StripTilesScenario,
                         ::testing::Values(TileCase{"Mascara", 0, 1}, TileCase{"Lipstick", 1, 2},
                                           TileCase{"HairColour", 4, 2}, TileCase{"Earrings", 9, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
