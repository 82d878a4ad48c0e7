// Sprites from frames, names, files and textures; display frames; the frame animation.
#include <gtest/gtest.h>

#include "engine/ActionAnimate.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// Sprites are made from frames, names, files and textures, and their size, texture rect and
// texture are compared with the source. SetUp() makes one atlas texture and a trimmed frame whose
// cut differs in size from its original, so the two cannot be mixed up, and stores the frame as
// ship.png. The later tests follow ownership through the frame store and the release pool, and
// step a stage to watch an animation change frames.
class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        texture = Texture::create("/atlas.png", 256, 128);
        // A trimmed frame: 40 x 30 pixels cut from a 64 x 64 original.
        trimmed =
            SpriteFrame::createWithPixels(texture, Rect2(10, 20, 40, 30), false, Vec2(2, -3), Size2(64, 64));
        FrameStore::get().addFrame(trimmed, "ship.png");
    }
    // Makes a new 16 x 16 frame on each call, so tests compare against the pointers they kept.
    SpriteFrame* frameAt(float x) { return SpriteFrame::create(texture, Rect2(x, 0, 16, 16)); }

    engine::testing::EngineGuard guard;
    Texture* texture = nullptr;
    SpriteFrame* trimmed = nullptr;
};

// A game-style subclass that adds to init.
class Badge : public Sprite {
public:
    static Badge* make(const std::string& name) {
        Badge* b = new Badge();
        // The object is not yet in the release pool when init fails, so it is released by hand; on
        // success the pool takes over the creating reference.
        if (!b->initWithSpriteFrameName(name)) {
            b->release();
            return nullptr;
        }
        b->autorelease();
        return b;
    }
    bool initWithSpriteFrameName(const std::string& name) override {
        // The base runs first and its failure is passed on, so the tag is set only on a sprite
        // that has its frame.
        if (!Sprite::initWithSpriteFrameName(name)) return false;
        setTag(42);
        return true;
    }
};

}  // namespace

TEST_F(SpriteTest, FromAFrameTheContentSizeIsTheUntrimmedSize) {
    Sprite* s = Sprite::createWithSpriteFrame(trimmed);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size2(64, 64));
    EXPECT_EQ(s->getTextureRect(), Rect2(10, 20, 40, 30));
    EXPECT_EQ(s->getOffsetPosition(), Vec2(2, -3));
    EXPECT_EQ(s->getTexture(), texture);
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(s->isFrameDisplayed(trimmed));
}

TEST_F(SpriteTest, FromANameOrAFileOrNullWhenMissing) {
    Sprite* named = Sprite::createWithSpriteFrameName("ship.png");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->getFrameName(), "ship.png");
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    EXPECT_TRUE(Log::contains("Sprite::initWithSpriteFrameName() no frame named nothing.png"));

    // Registering a size is enough for the file route to work; the file that is not registered
    // gives null below.
    TextureStore::get().registerSize("icon_close.png", 48, 40);
    Sprite* file = Sprite::create("icon_close.png");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getContentSize(), Size2(48, 40));
    EXPECT_EQ(file->getTextureRect(), Rect2(0, 0, 48, 40));
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);

    Sprite* cut = Sprite::createWithTexture(texture, Rect2(0, 0, 100, 50));
    EXPECT_EQ(cut->getContentSize(), Size2(100, 50));
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    // Without arguments the result is an empty sprite, not null, so it can be used directly.
    EXPECT_EQ(Sprite::create()->getContentSize(), Size2());
}

TEST_F(SpriteTest, SetDisplayFrameReplacesTextureRectAndSize) {
    Sprite* s = Sprite::createWithSpriteFrameName("ship.png");
    Texture* other = Texture::create("/other.png", 32, 32);
    SpriteFrame* whole = SpriteFrame::create(other);
    // The new frame was built straight from a texture and never stored under a name, so the frame
    // name reads empty afterwards.
    s->setDisplayFrame(whole);
    EXPECT_EQ(s->getTexture(), other);
    EXPECT_EQ(s->getTextureRect(), Rect2(0, 0, 32, 32));
    EXPECT_EQ(s->getContentSize(), Size2(32, 32));
    EXPECT_TRUE(s->isFrameDisplayed(whole));
    EXPECT_FALSE(s->isFrameDisplayed(trimmed));
    EXPECT_EQ(s->getFrameName(), "");
    // Setting the rect by hand takes the sprite off its frame: displayFrame() becomes null and the
    // content size follows the rect.
    s->setTextureRect(Rect2(0, 0, 8, 4));
    EXPECT_EQ(s->getContentSize(), Size2(8, 4));
    EXPECT_EQ(s->displayFrame(), nullptr);
    s->setDisplayFrameName("unknown");  // logged, unchanged
    EXPECT_EQ(s->getContentSize(), Size2(8, 4));
}

TEST_F(SpriteTest, FlipsAndSubclassInit) {
    Badge* b = Badge::make("ship.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getTag(), 42);
    EXPECT_EQ(b->getContentSize(), Size2(64, 64));
    b->setFlipX(true);
    EXPECT_TRUE(b->isFlipX());
    EXPECT_FALSE(b->isFlipY());
    EXPECT_EQ(Badge::make("nothing.png"), nullptr);
}

TEST_F(SpriteTest, SpriteHoldsItsTextureAndFrame) {
    Sprite* s = Sprite::createWithSpriteFrame(trimmed);
    // Needed because the drain below would otherwise destroy the sprite along with the pool's
    // other objects.
    s->retain();
    WeakRef<Texture> weakTexture(texture);
    // Removing the stored frame and then draining the pool takes away the other holders, so only
    // the sprite keeps the texture alive. Its release() must then free the texture as well.
    FrameStore::get().removeAllFrames();
    ReleasePool::drain();
    EXPECT_NE(weakTexture.get(), nullptr);
    EXPECT_EQ(s->getTexture(), texture);
    s->release();
    EXPECT_EQ(weakTexture.get(), nullptr);
}

TEST_F(SpriteTest, AnimationShowsFrameByLocalTimeAndTheLastAtTheEnd) {
    Scene* scene = Scene::create();
    Stage::get().runScene(scene);
    SpriteFrame* f0 = frameAt(0);
    SpriteFrame* f1 = frameAt(16);
    SpriteFrame* f2 = frameAt(32);
    Sprite* s = Sprite::createWithSpriteFrame(trimmed);
    scene->addChild(s);
    // Three frames of 0.1 s played twice last 0.6 s. The sprite starts on the trimmed frame, which
    // is not among the three, so the first check cannot pass by chance.
    ActionAnimate* anim = ActionAnimate::create({f0, f1, f2}, 0.1f, 2);
    EXPECT_NEAR(anim->getDuration(), 0.6, 1e-6);
    s->runAction(anim);

    struct Step {
        double dt;
        SpriteFrame* shown;
    };
    // Running times are 0.05, 0.1, 0.2, 0.3, 0.45 and 0.6. A time on a boundary belongs to the
    // next frame, so 0.1 shows f1, and 0.3 starts the second round with f0. The end at 0.6 stays
    // on f2 instead of wrapping to f0.
    const Step steps[] = {{0.05, f0}, {0.05, f1}, {0.1, f2}, {0.1, f0}, {0.15, f1}, {0.15, f2}};
    for (const Step& st : steps) {
        Stage::get().step(st.dt);
        EXPECT_TRUE(s->isFrameDisplayed(st.shown)) << "after " << Stage::get().frameCount() << " steps";
    }
    EXPECT_EQ(s->numberOfRunningActions(), 0);
    // The sprite keeps the size of the last frame and does not go back to the 64 x 64 it began
    // with.
    EXPECT_EQ(s->getContentSize(), Size2(16, 16));

    Node* plain = Node::create();
    scene->addChild(plain);
    // The single step outlasts the 0.1 s animation, so the wrong kind of target is reported once.
    plain->runAction(ActionAnimate::create({frameAt(48)}, 0.1f));
    Stage::get().step(0.2);
    EXPECT_EQ(Log::count("ActionAnimate::update() the target is not a sprite"), 1u);
}
