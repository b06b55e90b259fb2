/*
 * Draws small scenes through a headless app and checks the captured pixels, the draw counts and
 * the list of items to draw. Tests hand a scene builder to Draw, which boots the app, steps one
 * frame and captures it; those that need more frames or must act between them boot and step by
 * themselves. Scenes are laid out with the origin at the bottom left, while captures are read by
 * row from the top, so a height y in the scene lies 300 - y rows down. Parameterised suites run
 * one test body over a table of cases.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/raster/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawOrder.h"
#include "support/CaseName.h"
#include "support/HeadlessApp.h"

using namespace Engine;
using TestSupport::HeadlessApp;

namespace {
// Many probes rely on this size: with a height of 300, y = 150 is the same line counted from the
// bottom or from the top. Changing it means working out the probe points again.
constexpr int kW = 400, kH = 300;

using Rgb = std::array<int, 3>;
const Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

// Row 0 is the top one. Only the first three bytes are read, so this suits three-channel captures;
// an alpha byte would be ignored.
Rgb PixelAt(const Bitmap& b, int x, int y) {
    const uint8_t* p = b.at(x, y);
    return {p[0], p[1], p[2]};
}

// A sprite of solid columns, left to right.
SpritePtr Columns(std::vector<Rgb> colours) {
    Bitmap b;
    b.width = static_cast<int>(colours.size()) * 8;
    b.height = 8;
    b.channels = 4;
    b.pixels.resize(b.stride() * b.height);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            uint8_t* p = b.at(x, y);
            // Each colour fills eight texels: x 0..7 takes the first, 8..15 the second. The index
            // stays in range because the width is eight times the number of colours.
            const Rgb& c = colours[x / 8];
            p[0] = uint8_t(c[0]), p[1] = uint8_t(c[1]), p[2] = uint8_t(c[2]), p[3] = 255;
        }
    return Sprite::FromTexture(Texture::FromBitmap(std::move(b)), "columns");
}

GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto* g = GameObject::Create(name);
    g->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return g;
}

// An image centred on `centre`, measured from the parent's lower left corner (on a canvas:
// world pixels, origin bottom left).
Image* MakeImage(GameObject* parent, Vector2 centre, Vector2 size, SpritePtr sprite, Color color = Color::White()) {
    auto* g = GameObject::Create("image", parent);
    // Anchoring to the parent's lower left corner with a pivot in the middle makes `centre` the
    // offset from that corner to the image's middle. A centre of (100, 150) with size (80, 80)
    // covers x 60..140 and y 110..190.
    g->transform()->Place({0, 0}, {0.5f, 0.5f}, centre, size);
    auto* image = g->AddComponent<Image>();
    // The sprite may be null: the image is then expected to show as a plain rectangle of its
    // colour, which many tests here use.
    image->sprite = std::move(sprite);
    image->color = color;
    return image;
}

// Shared base of the plain and the parameterised tests. It holds the app, so a test can go on
// stepping, capturing or searching the log after its first frame.
class RendererTest : public ::testing::Test {
protected:
    // Boots one scene built by `build`, draws one frame and returns it.
    Bitmap Draw(std::function<void()> build) {
        // A non-fatal check is needed here, since the fatal ASSERT macros work only in functions
        // that return void. A test may call Draw several times; each call boots a new scene in the
        // same app, and whatever `build` captures by reference has to outlive the call.
        EXPECT_TRUE(app.Boot({{"Scene", [build](Scene&) { build(); }}}, kW, kH));
        app.Step();
        return app.Capture();
    }
    HeadlessApp app;
};

TEST_F(RendererTest, ImageAndTextShowWhereTheyWereLaidOut) {
    Text* text = nullptr;
    Bitmap shot = Draw([&] {
        auto* canvas = MakeCanvas("Canvas");
        MakeImage(canvas, {100, 150}, {80, 80}, nullptr, Color(1, 0, 0, 1));
        auto* g = GameObject::Create("label", canvas);
        g->transform()->Place({0, 0}, {0, 0}, {200, 100}, {180, 100});
        text = g->AddComponent<Text>();
        text->text = "MMM";
        text->fontSize = 48;
        text->alignment = TextAnchor::MiddleCenter;
    });
    ASSERT_EQ(shot.width, kW);
    ASSERT_EQ(shot.height, kH);
    ASSERT_EQ(shot.channels, 3);
    // The image covers 60..140 x 110..190 in world space: rows 110..190 from the top too.
    EXPECT_EQ(PixelAt(shot, 100, 150), kRed);
    EXPECT_EQ(PixelAt(shot, 65, 115), kRed);
    EXPECT_EQ(PixelAt(shot, 55, 150), kBlack);
    EXPECT_EQ(PixelAt(shot, 100, 200), kBlack);
    // The text's box spans x 200..380, world y 100..200 = rows 100..200 from the top.
    int inkInside = 0, inkOutside = 0;
    // The scan starts at x = 150, right of the red image, which ends at 140.
    for (int y = 0; y < kH; ++y)
        for (int x = 150; x < kW; ++x) {
            // Asking for both red and green keeps pure red out of the count, and faint glyph edges
            // are left out too.
            bool bright = shot.at(x, y)[0] > 200 && shot.at(x, y)[1] > 200;
            bool inside = x >= 200 && x < 380 && y >= 100 && y < 200;
            (inside ? inkInside : inkOutside) += bright;
        }
    // A low floor out of the 180 x 100 = 18000 pixels of the box, so the test does not hang on
    // exact glyph shapes. The check outside the box is strict: not one bright pixel may spill
    // over.
    EXPECT_GT(inkInside, 300);
    EXPECT_EQ(inkOutside, 0);
}

TEST_F(RendererTest, MaskClipsItsChildren) {
    Bitmap shot = Draw([] {
        auto* canvas = MakeCanvas("Canvas");
        auto* mask = GameObject::Create("mask", canvas);
        mask->transform()->Place({0, 0}, {0.5f, 0.5f}, {200, 150}, {100, 100});
        mask->AddComponent<RectMask2D>();
        // The centre counts from the mask's lower left corner at (150, 100), so this image is
        // centred on (200, 150) and would reach over x 50..350 if it were not cut.
        MakeImage(mask, {50, 50}, {300, 250}, nullptr, Color(0, 1, 0, 1));
        // Outside the mask's subtree nothing is clipped.
        MakeImage(canvas, {20, 20}, {20, 20}, nullptr, Color(0, 0, 1, 1));
    });
    // The mask shows x 150..250 and rows 100..200. The probes lie two or three pixels to either
    // side of its edges, so a clip that is a few pixels off fails.
    EXPECT_EQ(PixelAt(shot, 200, 150), kGreen);
    EXPECT_EQ(PixelAt(shot, 152, 102), kGreen);
    EXPECT_EQ(PixelAt(shot, 147, 150), kBlack);
    EXPECT_EQ(PixelAt(shot, 200, 97), kBlack);
    EXPECT_EQ(PixelAt(shot, 200, 203), kBlack);
    EXPECT_EQ(PixelAt(shot, 20, kH - 20), kBlue);
}

// A mask zero pixels wide must clip everything away and not be taken for no mask at all. The
// child's centre falls on (200, 150), so the probe would be green if the empty clip were ignored.
TEST_F(RendererTest, AMaskOfNoSizeHidesEverythingBelowIt) {
    Bitmap shot = Draw([] {
        auto* canvas = MakeCanvas("Canvas");
        auto* mask = GameObject::Create("mask", canvas);
        mask->transform()->Place({0, 0}, {0.5f, 0.5f}, {200, 150}, {0, 100});
        mask->AddComponent<RectMask2D>();
        MakeImage(mask, {0, 50}, {300, 250}, nullptr, Color(0, 1, 0, 1));
    });
    EXPECT_EQ(PixelAt(shot, 200, 150), kBlack);
}

// One way of turning or mirroring the marked sprite, with the colours expected at the four probe
// points afterwards.
struct TurnCase {
    const char* name;
    Vector3 scale;
    Vector3 euler;
    Rgb left, right, top, bottom;  // what shows at the image's left, right, upper, lower edge
};

class RendererTurns : public RendererTest, public ::testing::WithParamInterface<TurnCase> {};

// A sprite red on the left, blue on the right; a green stripe marks its top edge.
SpritePtr Marked() {
    Bitmap b;
    b.width = 16, b.height = 16, b.channels = 4;
    b.pixels.resize(b.stride() * b.height);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = b.at(x, y);
            // The stripe is tested first, so it runs over both halves. Drawn at 160 x 160 each
            // texel becomes 10 pixels, which makes the stripe 40 pixels deep.
            Rgb c = y < 4 ? kGreen : (x < 8 ? kRed : kBlue);
            p[0] = uint8_t(c[0]), p[1] = uint8_t(c[1]), p[2] = uint8_t(c[2]), p[3] = 255;
        }
    return Sprite::FromTexture(Texture::FromBitmap(std::move(b)), "marked");
}

// The probes sit off the axes so that none lands on the seam between red and blue after a turn.
// For the quarter turn, the right probe is 60 right and 10 below the centre; turned back it is 10
// left and 60 below, in the red half. On row 150 it would fall on the seam itself.
TEST_P(RendererTurns, MirrorsAndRotatesAboutTheCentre) {
    const auto& c = GetParam();
    Bitmap shot = Draw([&] {
        auto* canvas = MakeCanvas("Canvas");
        Image* image = MakeImage(canvas, {200, 150}, {160, 160}, Marked());
        image->transform()->localScale = c.scale;
        image->transform()->localEulerAngles = c.euler;
    });
    // Screen centre (200, 150); probe 60 px out along each axis, between the stripe and the middle.
    EXPECT_EQ(PixelAt(shot, 140, 160), c.left) << c.name;
    EXPECT_EQ(PixelAt(shot, 260, 160), c.right) << c.name;
    EXPECT_EQ(PixelAt(shot, 200 + 30, 150 - 70), c.top) << c.name;
    EXPECT_EQ(PixelAt(shot, 200 + 30, 150 + 70), c.bottom) << c.name;
}

// Half a turn about y must look just like a negative x scale: a picture seen from its back is
// drawn mirrored and not dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, RendererTurns,
    ::testing::Values(TurnCase{"upright", {1, 1, 1}, {0, 0, 0}, kRed, kBlue, kGreen, kBlue},
                      TurnCase{"negative x scale", {-1, 1, 1}, {0, 0, 0}, kBlue, kRed, kGreen, kRed},
                      TurnCase{"half turn about y", {1, 1, 1}, {0, 180, 0}, kBlue, kRed, kGreen, kRed},
                      TurnCase{"negative y scale", {1, -1, 1}, {0, 0, 0}, kRed, kBlue, kBlue, kGreen},
                      TurnCase{"half turn about z", {1, 1, 1}, {0, 0, 180}, kBlue, kRed, kRed, kGreen},
                      // A quarter turn counter-clockwise: the top stripe goes to the left.
                      TurnCase{"quarter turn about z", {1, 1, 1}, {0, 0, 90}, kGreen, kRed, kBlue, kRed}),
    [](const auto& info) { return TestSupport::CaseName(info.param.name); });

TEST_F(RendererTest, CanvasesDrawBySortingOrderThenHierarchy) {
    Bitmap shot = Draw([] {
        // The front canvas is made first on purpose. By creation order alone the blue one would
        // cover it, so only the sorting order can make the probe red.
        auto* front = MakeCanvas("front", 5);
        MakeImage(front, {100, 150}, {100, 100}, nullptr, Color(1, 0, 0, 1));
        auto* back = MakeCanvas("back", 0);
        MakeImage(back, {100, 150}, {100, 100}, nullptr, Color(0, 0, 1, 1));
        // Within a canvas, later siblings and children draw over earlier ones.
        Image* parent = MakeImage(back, {300, 150}, {100, 100}, nullptr, Color(0, 0, 1, 1));
        MakeImage(parent->gameObject(), {50, 50}, {50, 50}, nullptr, Color(0, 1, 0, 1));
    });
    EXPECT_EQ(PixelAt(shot, 100, 150), kRed);
    EXPECT_EQ(PixelAt(shot, 300, 150), kGreen);
    // The parent spans x 250..350 and its child 275..325, so x = 270 shows the parent beside the
    // child.
    EXPECT_EQ(PixelAt(shot, 270, 150), kBlue);
}

// White times the red tint at half alpha over black gives 255 * 0.5, about 128. The other two
// images are hidden in two different ways, one by its inactive object and one by its disabled
// component, and neither may leave a pixel.
TEST_F(RendererTest, TintTimesGroupAlphaAndSkipsHiddenThings) {
    Bitmap shot = Draw([] {
        auto* canvas = MakeCanvas("Canvas");
        auto* group = GameObject::Create("group", canvas);
        // Stretched over the canvas, the group has the same lower left corner, so positions below
        // it still read as canvas positions.
        group->transform()->Stretch();
        group->AddComponent<CanvasGroup>()->alpha = 0.5f;
        MakeImage(group, {100, 150}, {60, 60}, Columns({{255, 255, 255}}), Color(1, 0, 0, 1));
        MakeImage(canvas, {200, 150}, {60, 60}, nullptr, Color(0, 1, 0, 1))->gameObject()->SetActive(false);
        MakeImage(canvas, {300, 150}, {60, 60}, nullptr, Color(0, 1, 0, 1))->SetEnabled(false);
    });
    Rgb half = PixelAt(shot, 100, 150);
    EXPECT_NEAR(half[0], 128, 2);
    EXPECT_EQ(half[1], 0);
    EXPECT_EQ(PixelAt(shot, 200, 150), kBlack);
    EXPECT_EQ(PixelAt(shot, 300, 150), kBlack);
}

// Groups nest: enabled ones multiply down the tree, one that ignores its parents starts anew,
// a switched-off one counts for nothing, and a group on the image itself counts too.
TEST_F(RendererTest, EachItemShowsTheGroupsAboveIt) {
    std::vector<Image*> images;
    // The last value is group 0.8 times the colour's own alpha 0.5 times the image's group 0.75,
    // which is 0.3. Over black these show as red 128, 204 and 77.
    const float expected[] = {0.5f, 0.8f, 0.8f * 0.5f * 0.75f};
    Bitmap shot = Draw([&] {
        auto* canvas = MakeCanvas("Canvas");
        auto* outer = GameObject::Create("outer", canvas);
        outer->transform()->Stretch();
        outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
        // A second group on the same object, switched off. If it counted, the first image would
        // drop from 0.5 to 0.05.
        auto* off = outer->AddComponent<CanvasGroup>();
        off->alpha = 0.1f;
        off->SetEnabled(false);
        auto* fresh = GameObject::Create("fresh", outer);
        fresh->transform()->Stretch();
        auto* restart = fresh->AddComponent<CanvasGroup>();
        restart->alpha = 0.8f;
        // Leaves out the 0.5 of `outer`; without this the second image would show at 0.4 and not
        // at 0.8.
        restart->ignoreParentGroups = true;
        auto* inner = GameObject::Create("inner", fresh);
        inner->transform()->Stretch();
        images.push_back(MakeImage(outer, {100, 150}, {60, 60}, nullptr, Color(1, 0, 0, 1)));
        images.push_back(MakeImage(inner, {200, 150}, {60, 60}, nullptr, Color(1, 0, 0, 1)));
        images.push_back(MakeImage(inner, {300, 150}, {60, 60}, nullptr, Color(1, 0, 0, 0.5f)));
        images.back()->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.75f;
    });
    EXPECT_NEAR(PixelAt(shot, 100, 150)[0], 128, 2);
    EXPECT_NEAR(PixelAt(shot, 200, 150)[0], 204, 2);
    EXPECT_NEAR(PixelAt(shot, 300, 150)[0], 77, 2);
    // Counting the matches keeps the loop from passing emptily: an image missing from the list, or
    // listed twice, makes the total differ from three.
    size_t seen = 0;
    for (const UiDrawItem& item : UiDrawOrder::Collect())
        for (size_t k = 0; k < images.size(); ++k) {
            if (item.graphic != images[k]) continue;
            EXPECT_FLOAT_EQ(item.Alpha(), expected[k]);
            ++seen;
        }
    EXPECT_EQ(seen, images.size());
}

struct FillCase {
    Image::FillMethod method;
    // As the cases show, horizontal fills start at the left for 0 and at the right for 1, vertical
    // ones at the bottom for 0 and at the top for 1.
    int origin;
    float amount;
    std::vector<std::pair<std::array<int, 2>, Rgb>> probes;  // screen point -> colour
};

class RendererFills : public RendererTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(RendererFills, ShowsOnlyTheFilledPart) {
    const auto& c = GetParam();
    Bitmap shot = Draw([&] {
        auto* canvas = MakeCanvas("Canvas");
        // 100 x 100 at screen x 150..250, rows 100..200.
        Image* image = MakeImage(canvas, {200, 150}, {100, 100}, Columns({{255, 0, 0}}));
        image->type = Image::Type::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);
    });
    for (const auto& [point, colour] : c.probes) EXPECT_EQ(PixelAt(shot, point[0], point[1]), colour);
}

// Probe points are given as column and row from the top, so row 190 is near the image's bottom
// edge. At three quarters the radial fill has passed lower left, upper left and upper right,
// leaving only the lower right black. An amount of 0 draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RendererFills,
    ::testing::Values(FillCase{Image::FillMethod::Horizontal, 0, 0.5f, {{{160, 150}, kRed}, {{240, 150}, kBlack}}},
                      FillCase{Image::FillMethod::Horizontal, 1, 0.5f, {{{160, 150}, kBlack}, {{240, 150}, kRed}}},
                      FillCase{Image::FillMethod::Vertical, 0, 0.5f, {{{200, 190}, kRed}, {{200, 110}, kBlack}}},
                      FillCase{Image::FillMethod::Vertical, 1, 0.5f, {{{200, 190}, kBlack}, {{200, 110}, kRed}}},
                      // From the bottom, clockwise: a quarter covers the lower left.
                      FillCase{Image::FillMethod::Radial360,
                               0,
                               0.25f,
                               {{{170, 180}, kRed}, {{230, 180}, kBlack}, {{170, 120}, kBlack}}},
                      FillCase{Image::FillMethod::Radial360,
                               0,
                               0.75f,
                               {{{170, 180}, kRed}, {{170, 120}, kRed}, {{230, 120}, kRed}, {{230, 180}, kBlack}}},
                      FillCase{Image::FillMethod::Horizontal, 0, 0.0f, {{{160, 150}, kBlack}}}),
    [](const auto& info) {
        // Test names within a suite must be unique, so method, origin and amount all go in. A
        // method other than the first two is labelled Radial360; a case with a new one needs its
        // own branch here.
        const Image::FillMethod m = info.param.method;
        const char* method = m == Image::FillMethod::Horizontal ? "Horizontal"
                             : m == Image::FillMethod::Vertical ? "Vertical"
                                                                : "Radial360";
        return std::string(method) + "_Origin" + std::to_string(info.param.origin) + "_" +
               TestSupport::NumberName(info.param.amount);
    });

// Hides the red image, waits for the end of the frame and takes a picture, as a snapshot does.
class Snapper : public Component {
public:
    // Has to be set before the first Update, which uses it without a check.
    GameObject* hide = nullptr;
    Bitmap picture;
    bool done = false;
    void Update() override {
        // Update runs again in later frames; without this guard each would hide the image anew and
        // start another capture.
        if (started_) return;
        started_ = true;
        hide->SetActive(false);
        StartCoroutine(Snap());
    }
    Routine Snap() {
        // The image is already hidden when the coroutine waits here, so the frame is drawn without
        // it. Showing it again comes after the capture and therefore affects only the next frame.
        co_await EndOfFrame{};
        picture = Renderer::CaptureScreen();
        done = true;
        hide->SetActive(true);
    }

private:
    bool started_ = false;
};

// A 24 px picture of 8 px cells (red corners, green edges, blue centre) with an 8 px border,
// drawn into 200 x 100: sliced, the corners keep 8 px and the centre takes the rest.
TEST_F(RendererTest, ASlicedImageKeepsItsCornersAndStretchesItsMiddle) {
    Bitmap b;
    b.width = b.height = 24;
    b.pixels.resize(b.stride() * b.height);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // Counts on how many axes the cell is the middle one: none for a corner, one for an
            // edge, two for the centre.
            const int edges = (x / 8 == 1) + (y / 8 == 1);
            const Rgb c = edges == 0 ? kRed : edges == 1 ? kGreen : kBlue;
            uint8_t* p = b.at(x, y);
            p[0] = uint8_t(c[0]), p[1] = uint8_t(c[1]), p[2] = uint8_t(c[2]), p[3] = 255;
        }
    SpritePtr framed =
        Sprite::FromTexture(Texture::FromBitmap(std::move(b)), "framed", 100.f, {0.5f, 0.5f}, {8, 8, 8, 8});
    struct Case {
        Image::Type type;
        int x, y;
        Rgb expected;
    };
    // The image covers x 100..300 and rows 100..200. The point (120, 150) tells the two types
    // apart: 20 pixels in, it is past the 8 pixel border when sliced and so blue, but still within
    // the green left third when the picture is stretched whole.
    const Case cases[] = {
        {Image::Type::Sliced, 104, 104, kRed},   {Image::Type::Sliced, 296, 196, kRed},
        {Image::Type::Sliced, 200, 104, kGreen}, {Image::Type::Sliced, 104, 150, kGreen},
        {Image::Type::Sliced, 120, 150, kBlue},  {Image::Type::Sliced, 280, 120, kBlue},
        {Image::Type::Simple, 120, 150, kGreen},  // stretched whole, the left edge is 66 px wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const Bitmap frame = Draw([&framed, &c] {
            MakeImage(MakeCanvas("c"), {200, 150}, {200, 100}, framed)->type = c.type;
        });
        EXPECT_EQ(PixelAt(frame, c.x, c.y), c.expected);
    }
}

// A sliced picture placed between whole pixels: its slices meet without a line of the black
// beneath (each copy lands on whole pixels, rounded down at its corner and in its size).
TEST_F(RendererTest, ASlicedImageBetweenWholePixelsShowsNoSeams) {
    Bitmap b;
    b.width = b.height = 24;
    b.pixels.assign(b.stride() * b.height, 255);  // opaque white
    SpritePtr framed =
        Sprite::FromTexture(Texture::FromBitmap(std::move(b)), "white", 100.f, {0.5f, 0.5f}, {8, 8, 8, 8});
    struct Case {
        Vector2 centre, size;
    };
    const Case cases[] = {
        {{200.5f, 150.5f}, {199.3f, 99.7f}}, {{200.3f, 150.7f}, {150.6f, 120.4f}}, {{201.7f, 149.2f}, {233.9f, 77.3f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.centre.x) + "," + std::to_string(c.centre.y));
        const Bitmap frame =
            Draw([&] { MakeImage(MakeCanvas("c"), c.centre, c.size, framed)->type = Image::Type::Sliced; });
        int black = 0;
        // Skips about two pixels along the outer edge, where rounding may move the border. For
        // centre 200.5 and width 199.3 the edges are 100.85 and 300.15, so x runs from 102 to 297.
        // Here y counts upwards, and kH - 1 - y turns it into a row.
        for (int y = int(c.centre.y - c.size.y / 2) + 2; y < int(c.centre.y + c.size.y / 2) - 2; ++y)
            for (int x = int(c.centre.x - c.size.x / 2) + 2; x < int(c.centre.x + c.size.x / 2) - 2; ++x)
                black += PixelAt(frame, x, kH - 1 - y) != Rgb{255, 255, 255};
        EXPECT_EQ(black, 0) << "pixels of the background show between the slices";
    }
}

TEST_F(RendererTest, CaptureAtTheEndOfAFrameShowsThatFrame) {
    Snapper* snapper = nullptr;
    GameObject* red = nullptr;
    ASSERT_TRUE(
        app.Boot({{"Scene",
                   [&](Scene&) {
                       auto* canvas = MakeCanvas("Canvas");
                       red = MakeImage(canvas, {200, 150}, {100, 100}, nullptr, Color(1, 0, 0, 1))->gameObject();
                       snapper = canvas->AddComponent<Snapper>();
                       snapper->hide = red;
                   }}},
                 kW, kH));
    // One step has to cover the whole sequence: Update hides the image, the frame is drawn, and
    // the coroutine resumes to take the picture. The second step then draws the image shown again.
    app.Step();
    ASSERT_TRUE(snapper->done);
    EXPECT_EQ(PixelAt(snapper->picture, 200, 150), kBlack);
    app.Step();
    EXPECT_EQ(PixelAt(app.Capture(), 200, 150), kRed);
}

// Without a renderer the capture must return an empty bitmap and leave a log entry, not fail. No
// scene is booted for this.
TEST_F(RendererTest, CaptureWithoutARendererIsEmptyAndLogged) {
    Renderer::Attach(nullptr);
    EXPECT_TRUE(Renderer::CaptureScreen().empty());
    EXPECT_TRUE(app.LogContains("Screen capture"));
}

}  // namespace

namespace {
TEST_F(RendererTest, ParticlesDrawAsTintedSquaresWhereTheyAre) {
    ParticleSystem* particles = nullptr;
    ASSERT_TRUE(app.Boot({{"Scene",
                           [&](Scene&) {
                               auto* canvas = MakeCanvas("Canvas");
                               auto* g = GameObject::Create("sparkles", canvas);
                               g->transform()->Place({0, 0}, {0.5f, 0.5f}, {100, 150}, {10, 10});
                               particles = g->AddComponent<ParticleSystem>();
                               // Equal minimum and maximum leave no room for chance: the particle
                               // stays at (100, 150), is 30 pixels wide and so covers x 85..115.
                               // With fading off it keeps its full green.
                               particles->minSpeed = particles->maxSpeed = 0;
                               particles->minSize = particles->maxSize = 30;
                               particles->minColor = particles->maxColor = Color(0, 1, 0, 1);
                               particles->fadeOut = false;
                           }}},
                         kW, kH));
    app.Step();
    particles->Emit(1);
    app.Step();
    ASSERT_EQ(particles->particleCount(), 1);
    Bitmap shot = app.Capture();
    EXPECT_EQ(PixelAt(shot, 100, 150), kGreen);
    EXPECT_EQ(PixelAt(shot, 100 + 40, 150), kBlack);
    particles->Clear();
    // Clearing changes the picture only once another frame is drawn, hence the step before the
    // capture.
    app.Step();
    EXPECT_EQ(PixelAt(app.Capture(), 100, 150), kBlack);
}
}  // namespace

namespace {
// A one-colour sprite of 16 x 16 tiles, fully opaque unless `hole`: one clear texel inside.
SpritePtr Solid(const Rgb& colour, int tilesWide, int tilesHigh, bool hole = false) {
    Bitmap b;
    b.width = tilesWide * 16;
    b.height = tilesHigh * 16;
    b.channels = 4;
    b.pixels.resize(b.stride() * b.height);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            uint8_t* p = b.at(x, y);
            p[0] = uint8_t(colour[0]), p[1] = uint8_t(colour[1]), p[2] = uint8_t(colour[2]), p[3] = 255;
        }
    // Done after the fill, which would otherwise make the texel opaque again. In a 2 x 2 tile
    // sprite it is texel (16, 16).
    if (hole) b.at(b.width / 2, b.height / 2)[3] = 0;
    return Sprite::FromTexture(Texture::FromBitmap(std::move(b)), "solid");
}

// A red square (100 x 100 at the centre) and, in front of it unless `behind`, a big cover.
struct CoverCase {
    const char* what;
    Vector2 at;  // the cover's centre; 300 x 280
    float alpha = 1.f;
    bool hole = false, behind = false, masked = false;
    // Two is the default because the square is dropped in only one case; in the others the cover
    // must not remove it.
    int drawCalls = 2;  // the square's and the cover's, or the cover's alone
};

// Without the square this builds the reference scene, otherwise identical, that the picture is
// compared with.
void BuildCover(const CoverCase& c, bool withSquare) {
    auto* canvas = MakeCanvas("Canvas");
    GameObject* parent = canvas;
    if (c.masked) {
        auto* mask = GameObject::Create("mask", canvas);
        mask->transform()->Place({0, 0}, {0.5f, 0.5f}, {200, 150}, {60, 60});
        mask->AddComponent<RectMask2D>();
        parent = mask;
    }
    // With a mask, `at` is not used. The mask's corner is at (170, 120), so (30, 30) puts the
    // cover's centre back on (200, 150), but only 60 x 60 of it shows, less than the 100 x 100
    // square.
    const Vector2 centre = c.masked ? Vector2{30, 30} : c.at;
    auto square = [&] {
        if (withSquare) MakeImage(canvas, {200, 150}, {100, 100}, Solid(kRed, 1, 1));
    };
    // Siblings draw in the order they are made, so calling this before or after the cover decides
    // which lies in front.
    if (!c.behind) square();
    MakeImage(parent, centre, {300, 280}, Solid(kGreen, 2, 2, c.hole), Color(1, 1, 1, c.alpha));
    if (c.behind) square();
}

TEST_F(RendererTest, WhatAnOpaquePictureInFrontHidesWhollyIsNotDrawn) {
    // In "up to its edge" the cover spans x -50..250 and the square 150..250: they end on the same
    // line, and the square is still drawn. An alpha of 0.99 also counts as letting it show
    // through.
    const CoverCase cases[] = {
        {"under an opaque picture", {200, 150}, 1.f, false, false, false, 1},
        {"up to its edge", {100, 150}},
        {"under a translucent one", {200, 150}, 0.99f},
        {"under one with a clear texel", {200, 150}, 1.f, true},
        {"in front of the picture", {200, 150}, 1.f, false, true},
        {"under one a mask cuts smaller", {200, 150}, 1.f, false, false, true},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Bitmap shown = Draw([&c] { BuildCover(c, true); });
        // Read before the second Draw below, which renders another frame.
        EXPECT_EQ(Renderer::drawCalls(), c.drawCalls);
        if (c.drawCalls == 2) continue;
        const Bitmap alone = Draw([&c] { BuildCover(c, false); });
        EXPECT_EQ(shown.pixels, alone.pixels) << "the picture is the same as without the hidden square";
    }
}

// The accelerated renderers' ways, taken here by the software renderer: opaque pictures at full
// opacity are drawn without blending, and the picture is the same.
TEST_F(RendererTest, AcceleratedWaysDrawOpaquePicturesUnblendedAndKeepThePicture) {
    struct Case {
        float coverAlpha;
        int unblended;  // the background, and the cover when it is opaque
    };
    for (const Case& c : {Case{1.f, 2}, Case{0.5f, 1}}) {
        SCOPED_TRACE(c.coverAlpha);
        // The switch is global to the renderer, so it is set before the frame and reset right
        // after the count is read; left on, it would carry over into later tests.
        Renderer::SetDrawsLikeAccelerated(true);
        const Bitmap shot = Draw([&c] {
            auto* canvas = MakeCanvas("Canvas");
            MakeImage(canvas, {200, 150}, {400, 300}, Solid(kBlue, 8, 6));
            MakeImage(canvas, {200, 150}, {300, 250}, Solid(kGreen, 2, 2), Color(1, 1, 1, c.coverAlpha));
        });
        const int unblended = Renderer::unblendedDrawCalls();
        Renderer::SetDrawsLikeAccelerated(false);
        EXPECT_EQ(unblended, c.unblended);
        // For the translucent cover the centre pixel serves as the reference, so the test checks
        // that the blend is even over the whole cover, not its exact colour.
        const Rgb cover = c.coverAlpha == 1.f ? kGreen : PixelAt(shot, 200, 150);
        int wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // The cover spans x 50..350 and rows 25..275. Columns 49, 50, 349 and 350 and rows
                // 24, 25, 274 and 275 belong to neither zone, which leaves room for rounding at
                // its edges.
                const bool inside = x > 50 && x < 349 && y > 25 && y < 274;
                const bool outside = x < 49 || x > 350 || y < 24 || y > 275;
                if ((inside && PixelAt(shot, x, y) != cover) || (outside && PixelAt(shot, x, y) != kBlue)) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}
}  // namespace
