// Render textures: pixel copies of sprites, read-back orientation, the copy
// path through an image, colour fills, targets in the records.
#include <gtest/gtest.h>

#include <string>

#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

class RenderTextureTest : public ::testing::Test {
protected:
    void SetUp() override { Files::get().setSearchPaths({std::string(VOSTREL_FIXTURES) + "/engine/"}); }
    engine::testing::EngineGuard guard;
};

// The sizes are asserted first because the loops run over the size of a and read b at the same
// places; a mismatch returns before any pixel is read.
void expectSame(Image* a, Image* b) {
    ASSERT_EQ(a->getWidth(), b->getWidth());
    ASSERT_EQ(a->getHeight(), b->getHeight());
    for (int y = 0; y < a->getHeight(); ++y)
        for (int x = 0; x < a->getWidth(); ++x)
            EXPECT_EQ(a->pixelAt(x, y), b->pixelAt(x, y)) << x << "," << y;
}

TEST_F(RenderTextureTest, SpriteCopyReadsBackTopFirstAndSurvivesASecondCopy) {
    Image* png = Image::createWithPngFile("quad2x2.png");
    ASSERT_NE(png, nullptr);
    Sprite* s = Sprite::create("quad2x2.png");
    ASSERT_NE(s, nullptr);
    s->setPosition(1, 1);  // anchor 0.5: covers 0..2
    RenderTexture* rt = RenderTexture::create(2, 2);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear(Color4F(0, 0, 0, 0));
    s->visit();
    rt->end();
    // The target counts rows from the bottom, the Image from the top: row 1 of this two-row target
    // is row 0 of the image made from it, so newImage() has to turn the rows over.
    EXPECT_EQ(rt->pixelAt(0, 1), Color4B(255, 0, 0, 255)) << "the PNG's top row lands at the top";
    Image* back = rt->newImage();
    expectSame(back, png);
    const DrawRecord* r = DrawRecorder::get().recordOf(s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->target, rt);

    // The processor-copy path: image -> texture -> sprite -> second target.
    Sprite* copy = Sprite::createWithTexture(Texture::createWithImage("copy", back));
    copy->setAnchorPoint(Vec2(0, 0));
    RenderTexture* rt2 = RenderTexture::create(2, 2);
    // No clear is needed: with its anchor at (0, 0) the 2 x 2 sprite covers the whole target.
    rt2->begin();
    copy->visit();
    rt2->end();
    expectSame(rt2->newImage(), png);

    // Drawing the first target's own sprite (flipped) gives the same picture.
    RenderTexture* rt3 = RenderTexture::create(2, 2);
    rt3->begin();
    // The target's sprite is flipped to make up for the bottom-first rows. Without that, this copy
    // would come out upside down.
    rt->getSprite()->visit();
    rt3->end();
    expectSame(rt3->newImage(), png);
}

TEST_F(RenderTextureTest, FlipsScaleColourFillsAndBadSizes) {
    Sprite* s = Sprite::create("quad2x2.png");
    s->setAnchorPoint(Vec2(0, 0));
    s->setFlipX(true);
    s->setScale(2);
    RenderTexture* rt = RenderTexture::create(4, 4);
    rt->begin();
    s->visit();
    rt->end();
    Image* img = rt->newImage();
    EXPECT_EQ(img->pixelAt(0, 0), Color4B(0, 255, 0, 255)) << "flipped: green at the top left";
    EXPECT_EQ(img->pixelAt(3, 1), Color4B(255, 0, 0, 255));
    // Each source pixel becomes a 2 x 2 block and columns are mirrored. Image pixel (1, 3) lies in
    // block (0, 1), which shows source pixel (1, 1), the half-transparent white; (3, 1) lies in
    // block (1, 0) and shows source (0, 0), the red.
    EXPECT_EQ(img->pixelAt(1, 3), Color4B(255, 255, 255, 128));

    LayerColor* fill = LayerColor::create(Color4B(9, 8, 7, 255), 2, 1);
    // begin() keeps what was drawn before, unlike beginWithClear(). The 2 x 1 fill covers columns
    // 0 and 1 of the bottom row, so column 2 still shows the blue of the sprite.
    rt->begin();
    fill->visit();
    rt->end();
    EXPECT_EQ(rt->pixelAt(1, 0), Color4B(9, 8, 7, 255));
    EXPECT_EQ(rt->pixelAt(2, 0), Color4B(0, 0, 255, 255)) << "outside the fill: unchanged";

    rt->setAutoDraw(true);
    rt->setClearFlags(RenderTexture::kClearColor);
    rt->setClearColor(Color4F(1, 0, 0, 1));
    rt->visit();
    EXPECT_EQ(rt->pixelAt(3, 3), Color4B(255, 0, 0, 255));

    // A zero or negative side gives null instead of an empty target, so callers must check the
    // result.
    EXPECT_EQ(RenderTexture::create(0, 2), nullptr);
    EXPECT_EQ(RenderTexture::create(2, -1), nullptr);
}

}  // namespace
