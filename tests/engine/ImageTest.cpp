// Images, textures with pixels, asynchronous loads, batch nodes and colour
// layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// Loads small fixture pictures and follows their pixels from decoded images through textures to
// the records of what was drawn. The search path is set before each test so that bare file names
// resolve to the fixtures. Asynchronous requests are only queued when made and complete in a later
// Stage step, in the order they were asked for. The drawing tests call visit() directly and then
// read the DrawRecorder, so they need no running scene.
class ImageTest : public ::testing::Test {
protected:
    void SetUp() override { Files::get().setSearchPaths({std::string(VOSTREL_FIXTURES) + "/engine/"}); }
    engine::testing::EngineGuard guard;
};

TEST_F(ImageTest, PngPixelsRowsTopFirst) {
    Image* img = Image::createWithPngFile("quad2x2.png");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->getWidth(), 2);
    EXPECT_EQ(img->getHeight(), 2);
    EXPECT_EQ(img->pixelAt(0, 0), Color4B(255, 0, 0, 255));
    EXPECT_EQ(img->pixelAt(1, 0), Color4B(0, 255, 0, 255));
    EXPECT_EQ(img->pixelAt(0, 1), Color4B(0, 0, 255, 255));
    // White at alpha 128 keeps 255 in its colour channels, so pixels are stored without being
    // multiplied by alpha.
    EXPECT_EQ(img->pixelAt(1, 1), Color4B(255, 255, 255, 128));
    EXPECT_EQ(img->pixelAt(2, 0), Color4B(0, 0, 0, 0)) << "outside reads transparent";
    img->setPixel(-1, 5, Color4B());  // ignored, no fault

    EXPECT_EQ(Image::createWithPngFile("missing.png"), nullptr);
    EXPECT_EQ(Image::createWithPngFile("broken.png"), nullptr);
    // The data is a bare PNG signature, which passes a header check but holds no picture. Every
    // failed creation here gives null, so callers must test the result.
    EXPECT_EQ(Image::createWithPngData(std::string("\x89PNG\r\n\x1a\n", 8)), nullptr);
    EXPECT_EQ(Image::createWithPixels(0, 3, nullptr), nullptr);
    uint8_t px[4] = {1, 2, 3, 4};
    // Raw pixels are read as four bytes in the order red, green, blue, alpha.
    EXPECT_EQ(Image::createWithPixels(1, 1, px)->pixelAt(0, 0), Color4B(1, 2, 3, 4));
}

TEST_F(ImageTest, PngTextureDecodesOnDemand) {
    Texture* t = TextureStore::get().addImage("quad2x2.png");
    ASSERT_NE(t, nullptr);
    // Adding a file to the store does not decode its pixels; the first getImage() does, and later
    // calls return that same object.
    EXPECT_FALSE(t->hasImage());
    Image* img = t->getImage();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->pixelAt(1, 1).a, 128);
    EXPECT_EQ(t->getImage(), img) << "decoded once";

    Texture* made = Texture::createWithImage("made", img);
    // The texture takes its size from the image and keeps that object rather than a copy of it.
    EXPECT_EQ(made->getPixelsWide(), 2);
    EXPECT_EQ(made->getImage(), img);
    made->setAliasTexParameters();
    EXPECT_FALSE(made->isAntialiased());
}

// Logs its name and outcome when a load completes. It is made to hold a reference to itself while
// it waits, so each loader that gets a callback must have been retained once beforehand.
class Loader : public Node {
public:
    static Loader* make(std::vector<std::string>* log, const std::string& name) {
        auto* l = new Loader();
        l->log = log;
        l->name = name;
        l->autorelease();
        return l;
    }
    void loaded(Object* tex) {
        // The callback receives a plain Object pointer, which is null when the load failed, so it
        // is tested before "ok" is logged.
        auto* t = static_cast<Texture*>(tex);
        log->push_back(name + (t ? " ok" : " null"));
        // This may drop the last reference and destroy the loader, so no member may be used after
        // it.
        release();  // balances the retain taken when it asked
    }
    std::vector<std::string>* log = nullptr;
    std::string name;
};

TEST_F(ImageTest, AsyncLoadsCompleteNextStepInOrderCachedMissingAndDeadTargets) {
    std::vector<std::string> log;
    TextureStore& store = TextureStore::get();
    store.addImage("icon.png");  // already cached
    Loader* a = Loader::make(&log, "a");
    Loader* b = Loader::make(&log, "b");
    Loader* c = Loader::make(&log, "c");
    // Made without the pool and left out of the retain loop, so its only reference is the one from
    // new and the release below destroys it at once.
    Loader* dead = new Loader();
    dead->log = &log;
    dead->name = "dead";
    for (Loader* l : {a, b, c}) l->retain();  // each keeps itself until its callback
    store.addImageAsync("quad2x2.png", a, ENGINE_NOTIFY(Loader::loaded));
    store.addImageAsync("icon.png", b, ENGINE_NOTIFY(Loader::loaded));
    store.addImageAsync("quad2x2.png", dead, ENGINE_NOTIFY(Loader::loaded));
    store.addImageAsync("nope.png", c, ENGINE_NOTIFY(Loader::loaded));
    // The store does not keep targets alive. A request whose target is gone is skipped quietly,
    // which is why "dead" never appears in the log.
    dead->release();  // destroyed before its completion
    EXPECT_TRUE(log.empty()) << "never inside the request";
    EXPECT_EQ(store.textureForKey("quad2x2.png"), nullptr) << "the load happens when the completion runs";
    // A weak reference reads null once its object is destroyed, so it can be checked safely after
    // the step.
    WeakRef<Loader> weakA(a);
    Stage::get().step(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a ok", "b ok", "c null"}));
    EXPECT_NE(store.textureForKey("quad2x2.png"), nullptr);
    EXPECT_EQ(weakA.get(), nullptr) << "the self-retain balanced: gone with the pool";

    std::vector<Texture*> got;
    // With a null target there is no lifetime to follow, so the function runs anyway. It captures
    // got by reference, which must outlive the step.
    store.addImageAsync("icon.png", nullptr, [&](Texture* t) { got.push_back(t); });
    Stage::get().step(1.0 / 60);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], store.textureForKey("icon.png"));
}

TEST_F(ImageTest, BatchNodeTakesSpritesOfItsTextureOnly) {
    Texture* quad = TextureStore::get().addImage("quad2x2.png");
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(quad, 9);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getCapacity(), 9u);
    Sprite* mine = Sprite::createWithTexture(quad);
    Sprite* other = Sprite::create("icon.png");
    batch->addChild(mine);
    batch->addChild(other);
    // A plain node is refused as well, so of the three children added only the first stays.
    batch->addChild(Node::create());
    EXPECT_TRUE(Log::contains("SpriteBatchNode::addChild() the sprite uses another texture"));
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(SpriteBatchNode::create("missing.png"), nullptr);

    Sprite* outside = Sprite::createWithTexture(quad);
    Node* root = Node::create();
    root->addChild(batch);
    root->addChild(outside);
    root->visit();
    DrawRecorder& rec = DrawRecorder::get();
    // The batch gets no record of its own; its sprite does, marked as batched. The sprite outside
    // uses the same texture but stays unmarked, so the mark comes from the parent and not the
    // texture.
    EXPECT_FALSE(rec.wasDrawn(batch));
    ASSERT_TRUE(rec.wasDrawn(mine));
    EXPECT_TRUE(rec.recordOf(mine)->batched);
    EXPECT_FALSE(rec.recordOf(outside)->batched);
}

TEST_F(ImageTest, ColourLayerRecordsItsFill) {
    LayerColor* mask = LayerColor::create(Color4B(0, 0, 0, 140), 200, 100);
    mask->setBlendFunc(BlendPair(0x0302, 1));
    mask->setPosition(10, 20);
    // The box below starts at exactly (10, 20), the position set above, with no shift for an
    // anchor.
    mask->visit();
    const DrawRecord* r = DrawRecorder::get().recordOf(mask);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, "layerColor");
    EXPECT_EQ(r->color, Color4B(0, 0, 0, 140));
    EXPECT_EQ(r->worldBox, Rect2(10, 20, 200, 100)) << "layers ignore their anchor";
    EXPECT_EQ(r->blend, BlendPair(0x0302, 1));
    EXPECT_EQ(LayerColor::create()->getContentSize(), Stage::get().winSize());
    // Only the width changes; the height of 100 from creation must remain.
    mask->setWidth(50);
    EXPECT_EQ(mask->getContentSize(), Size2(50, 100));
}

}  // namespace
