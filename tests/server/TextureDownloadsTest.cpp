/*
 * Checks that a sprite made from a 30 by 20 texture covers all of it, with its pivot in the middle
 * (0.5, 0.5) and 100 pixels to the unit.
 */
#include <gtest/gtest.h>

#include "engine/raster/Texture.h"
#include "server/TextureDownloads.h"

using namespace Engine;
using TuvoCore::TextureDownloads;

namespace {

TEST(TextureDownloadsTest, ASpriteShowsTheWholeTexture) {
    Bitmap bitmap;
    bitmap.width = 30;
    bitmap.height = 20;
    bitmap.pixels.assign(30 * 20 * 4, 255);
    auto sprite = TextureDownloads::CreateSprite(Texture::FromBitmap(bitmap));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 30);
    EXPECT_EQ(sprite->rect().height, 20);
    EXPECT_EQ(sprite->pivot().x, 0.5f);
    EXPECT_EQ(sprite->pivot().y, 0.5f);
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.f);
}

}  // namespace
