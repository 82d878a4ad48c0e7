/*
 * Checks helpers that swap a node's shader program for an effect, spread opacity down a tree, or
 * turn pixels grey or white. An effect program is built from a fragment file on first use, kept in
 * the program store under a key and shared by later nodes; switching the effect off hands back a
 * standard program. The tests look programs up by key and compare pointers, so they need a store
 * without effects at their start. Tree tests rely on batch nodes carrying the program for the
 * sprites inside them, whose own program stays null. Copy tests read single pixels of the new
 * sprite. Nodes live until the release pool is drained, so none may be used after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/ColorNode.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ProgramStore.h"
#include "engine/ReleasePool.h"
#include "engine/Scale9Sprite.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"
#include "support/EngineReset.h"

namespace {

// The folder comes from a macro set by the build. As the search path it also makes names such as
// shaders/GrayMode.fsh resolve.
const std::string kSprites = std::string(VOSTREL_FIXTURES) + "/sprites";

class ShaderEffectTest : public ::testing::Test {
protected:
    // The two textures are registered by size alone, with no picture behind them. That is enough
    // for shader tests, and the copy test for missing pixels depends on it. Clearing the log last
    // keeps messages from the setup out of later checks.
    void SetUp() override {
        engine::Files::get().setSearchPaths({kSprites});
        engine::TextureStore::get().registerSize("plain.png", 16, 16);
        engine::TextureStore::get().registerSize("etc.ktx", 16, 16);
        engine::Log::clear();
    }

    // Gives null for an effect that has not been built, which several tests use as proof that
    // nothing was cached.
    static engine::ShaderProgram* cached(const std::string& key) {
        return engine::ProgramStore::get().programForKey(key);
    }
    static engine::ShaderProgram* standard() { return cached(engine::ProgramStore::kPositionTextureColor); }
    static engine::ShaderProgram* standardEtc() {
        return cached(engine::ProgramStore::kPositionTextureColorEtc);
    }

    // A sprite on a plain PNG texture, or on a KTX one with a separate alpha texture.
    static engine::Sprite* sprite(bool alphaTexture = false) {
        engine::Sprite* s = engine::Sprite::create(alphaTexture ? "etc.ktx" : "plain.png");
        EXPECT_NE(nullptr, s);
        return s;
    }

    // Reads by full path, so the expected text does not depend on the search paths that a test may
    // have changed.
    static std::string fixtureText(const std::string& relative) {
        std::string text;
        engine::Files::get().read(kSprites + "/" + relative, text);
        return text;
    }

    // As a member it is constructed before SetUp runs and destroyed after the test body, so its
    // scope encloses everything a test does to the engine.
    engine::testing::EngineGuard m_guard;
};

// The variant depends on the node's texture: a sprite with a separate alpha texture gets the Etc
// program, and the other kinds of node share the ordinary one. Here even a plain node is given a
// program, since the setter acts directly on the node it gets; the tree walk tested further down
// leaves such nodes alone.
TEST_F(ShaderEffectTest, GreyPicksTheAlphaTextureVariantOnlyForSuchSprites) {
    struct Case {
        const char* what;
        engine::Node* node;
        const char* on;
        const char* off;
    };
    const Case cases[] = {
        {"plain sprite", sprite(false), "GrayEffect", engine::ProgramStore::kPositionTextureColor},
        {"alpha-texture sprite", sprite(true), "GrayEffectEtc",
         engine::ProgramStore::kPositionTextureColorEtc},
        {"colour node", engine::ColorNode::create(), "GrayEffect",
         engine::ProgramStore::kPositionTextureColor},
        {"label", engine::LabelTTF::create("Locked", "Arial", 20), "GrayEffect",
         engine::ProgramStore::kPositionTextureColor},
        {"plain node", engine::Node::create(), "GrayEffect", engine::ProgramStore::kPositionTextureColor},
    };
    for (const Case& c : cases) {
        ZurEvadi::setSpriteGrayMode(c.node, true);
        // Stops here if the effect is missing, because a null program on the node would otherwise
        // match a null lookup and pass.
        ASSERT_NE(nullptr, cached(c.on)) << c.what;
        EXPECT_EQ(cached(c.on), c.node->getShaderProgram()) << c.what;
        ZurEvadi::setSpriteGrayMode(c.node, false);
        EXPECT_EQ(cached(c.off), c.node->getShaderProgram()) << c.what;
    }
}

// Follows each effect from its setter to the cached program and compares the sources and bindings.
// The setters share one signature, so a table of function pointers covers them.
TEST_F(ShaderEffectTest, EffectProgramsAreBuiltFromTheirFiles) {
    struct Case {
        void (*set)(engine::Node*, bool);
        const char* key;
        const char* file;
        // Chooses the sprite's texture, the only way to reach the Etc key, since the setter takes
        // no such flag.
        bool alphaTexture;
    };
    const Case cases[] = {
        {&ZurEvadi::setSpriteGrayMode, "GrayEffect", "shaders/GrayMode.fsh", false},
        {&ZurEvadi::setSpriteGrayMode, "GrayEffectEtc", "shaders/GrayModeEtc.fsh", true},
        {&ZurEvadi::setSpriteHueMode, "HueEffect", "shaders/HueMode.fsh", false},
        {&ZurEvadi::setSpriteHightLightMode, "HighLightEffect", "shaders/HightLightMode.fsh", false},
        {&ZurEvadi::setSpriteGrayModeNew, "GrayEffectNew", "shaders/GrayModeNew.fsh", false},
        {&ZurEvadi::setInstanceHightLightMode, "InstanceHighLightEffect",
         "shaders/InstanceHightLightMode.fsh", false},
    };
    for (const Case& c : cases) {
        engine::Sprite* s = sprite(c.alphaTexture);
        c.set(s, true);
        engine::ShaderProgram* p = cached(c.key);
        ASSERT_NE(nullptr, p) << c.key;
        EXPECT_EQ(p, s->getShaderProgram()) << c.key;
        EXPECT_TRUE(p->isLinked()) << c.key;
        // The effects differ in their fragment source alone; the vertex source is the engine's
        // standard one.
        EXPECT_EQ(engine::ProgramStore::standardVertexSource(), p->vertexSource()) << c.key;
        EXPECT_EQ(fixtureText(c.file), p->fragmentSource()) << c.key;
        // The attribute slots are fixed at 0, 1 and 2 for position, colour and texture coordinate.
        // A program bound in another order would read the wrong vertex data.
        EXPECT_EQ(0, p->attributeIndex("a_position"));
        EXPECT_EQ(1, p->attributeIndex("a_color"));
        EXPECT_EQ(2, p->attributeIndex("a_texCoord"));
        EXPECT_NE(-1, p->getUniformLocation(engine::ShaderProgram::kUniformMVPMatrix)) << c.key;
    }
    // Only the alpha-texture grey points its second sampler at texture unit 1.
    engine::ShaderProgram* etc = cached("GrayEffectEtc");
    // Sampler uniforms hold a texture unit number, so the alpha sampler must read 1. The ordinary
    // grey has a single texture and writes no uniform at all.
    const int location = etc->getUniformLocation("u_alphaTexture");
    ASSERT_NE(-1, location);
    EXPECT_EQ(std::vector<float>{1.f}, etc->uniformValue(location));
    EXPECT_TRUE(cached("GrayEffect")->uniformWrites().empty());
}

// The off switch is not the same for all effects. Hue and highlight look at the texture and give
// an alpha-texture sprite the Etc standard program; the other two give the ordinary standard
// program to both sprites. Switched on, all four use one program whatever the texture.
TEST_F(ShaderEffectTest, EffectsOffRestoreTheStandardProgram) {
    struct Case {
        void (*set)(engine::Node*, bool);
        bool alphaAware;
    };
    const Case cases[] = {
        {&ZurEvadi::setSpriteHueMode, true},
        {&ZurEvadi::setSpriteHightLightMode, true},
        {&ZurEvadi::setSpriteGrayModeNew, false},
        {&ZurEvadi::setInstanceHightLightMode, false},
    };
    for (const Case& c : cases) {
        engine::Sprite* plain = sprite(false);
        engine::Sprite* etc = sprite(true);
        c.set(plain, true);
        c.set(etc, true);
        EXPECT_EQ(plain->getShaderProgram(), etc->getShaderProgram());  // one shared effect program
        c.set(plain, false);
        c.set(etc, false);
        EXPECT_EQ(standard(), plain->getShaderProgram());
        EXPECT_EQ(c.alphaAware ? standardEtc() : standard(), etc->getShaderProgram());
    }
}

TEST_F(ShaderEffectTest, EachEffectIsBuiltOnceAndShared) {
    // Counted before any effect is used, so the later difference of 2 stands for Glow and the
    // grey, although four setter calls were made.
    const size_t before = engine::ProgramStore::get().programCount();
    engine::Sprite* a = sprite();
    engine::Sprite* b = sprite();
    ZurEvadi::setNodeShader(a, "Glow");
    engine::ShaderProgram* glow = cached("Glow");
    ASSERT_NE(nullptr, glow);
    EXPECT_EQ(fixtureText("shaders/Glow.fsh"), glow->fragmentSource());
    ZurEvadi::setNodeShader(b, "Glow");
    EXPECT_EQ(glow, a->getShaderProgram());
    EXPECT_EQ(glow, b->getShaderProgram());

    ZurEvadi::setSpriteGrayMode(a, true);
    engine::ShaderProgram* grey = a->getShaderProgram();
    ZurEvadi::setSpriteGrayMode(b, true);
    EXPECT_EQ(grey, b->getShaderProgram());
    EXPECT_EQ(before + 2, engine::ProgramStore::get().programCount());

    // A cached program outlives its nodes and the frame's release pool.
    engine::WeakRef<engine::ShaderProgram> weak(glow);
    engine::ReleasePool::drain();  // the sprites go
    ASSERT_EQ(glow, weak.get());
    EXPECT_EQ(glow, cached("Glow"));
    EXPECT_TRUE(glow->isLinked());
}

// Three failures in a row, an unreadable file, an empty one and an unknown name, must each leave
// the node's program and the store's count unchanged.
TEST_F(ShaderEffectTest, ProgramThatDoesNotLinkLeavesTheNodeAsItWas) {
    engine::Sprite* s = sprite();
    engine::ShaderProgram* before = s->getShaderProgram();
    const size_t count = engine::ProgramStore::get().programCount();

    // No shaders folder on the search paths: the grey file cannot be read.
    engine::Files::get().setSearchPaths({engine::Files::get().writablePath()});
    ZurEvadi::setSpriteGrayMode(s, true);
    EXPECT_EQ(before, s->getShaderProgram());
    // The failed program must not stay in the store, or the retry at the end would find it and
    // never read the file.
    EXPECT_EQ(nullptr, cached("GrayEffect"));
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::buildEffect() cannot read shaders/GrayMode.fsh"));
    EXPECT_TRUE(
        engine::Log::contains("ZurEvadi::effectProgram() no program for GrayEffect, the node keeps its own"));

    // An empty fragment file, by name.
    engine::Files::get().setSearchPaths({kSprites});
    ZurEvadi::setNodeShader(s, "Empty");
    EXPECT_EQ(before, s->getShaderProgram());
    EXPECT_EQ(nullptr, cached("Empty"));
    EXPECT_TRUE(
        engine::Log::contains("ZurEvadi::setNodeShader() no program for Empty, the node keeps its own"));
    ZurEvadi::setNodeShader(s, "NoSuchShader");
    EXPECT_EQ(before, s->getShaderProgram());
    EXPECT_EQ(count, engine::ProgramStore::get().programCount());

    // Once the file is found the effect is built.
    ZurEvadi::setSpriteGrayMode(s, true);
    ASSERT_NE(nullptr, cached("GrayEffect"));
    EXPECT_EQ(cached("GrayEffect"), s->getShaderProgram());
}

// Here the caller gets a program that the store does not know. Unless someone retains it, it dies
// when the release pool is drained.
TEST_F(ShaderEffectTest, CreateShaderDoesNotCache) {
    engine::ShaderProgram* p = ZurEvadi::createShader("Glow");
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(p->isLinked());
    EXPECT_EQ(nullptr, cached("Glow"));
    engine::WeakRef<engine::ShaderProgram> weak(p);
    engine::ReleasePool::drain();
    EXPECT_EQ(nullptr, weak.get());  // released with the frame

    engine::ShaderProgram* missing = ZurEvadi::createShader("NoSuchShader");
    // A failed build still returns an object, so a caller has to ask isLinked; a null check does
    // not tell.
    ASSERT_NE(nullptr, missing);
    EXPECT_FALSE(missing->isLinked());
}

// After a lost graphics context the grey program is rebuilt inside the same object. Nodes that
// hold the pointer then need no update, which is why the test compares pointers before and after
// the reset.
TEST_F(ShaderEffectTest, ResetGreyRebuildsTheCachedProgramInPlace) {
    const size_t count = engine::ProgramStore::get().programCount();
    ZurEvadi::resetGrayModeShader();  // not cached: nothing
    EXPECT_EQ(count, engine::ProgramStore::get().programCount());

    engine::Sprite* s = sprite();
    ZurEvadi::setSpriteGrayMode(s, true);
    engine::ShaderProgram* grey = cached("GrayEffect");
    ASSERT_NE(nullptr, grey);
    // Leaves a recorded uniform write behind; the empty list after the reset proves that the old
    // state was dropped.
    grey->setUniformLocationWith1f(0, 3.f);  // state of the lost context
    ZurEvadi::resetGrayModeShader();
    EXPECT_EQ(grey, cached("GrayEffect"));
    EXPECT_EQ(grey, s->getShaderProgram());
    EXPECT_TRUE(grey->isLinked());
    EXPECT_TRUE(grey->uniformWrites().empty());
    EXPECT_EQ(fixtureText("shaders/GrayMode.fsh"), grey->fragmentSource());
    EXPECT_EQ(engine::ProgramStore::standardVertexSource(), grey->vertexSource());
    EXPECT_EQ(2, grey->attributeIndex("a_texCoord"));
}

TEST_F(ShaderEffectTest, RecursiveOpacityReachesEveryColouredDescendant) {
    struct Case {
        float opacity;
        int expected;
    };
    // The product with 255 loses its fraction and then wraps at 256 without clamping. 0.5 gives
    // 127.5, so 127; 2 gives 510, and 510 - 256 = 254; -0.5 gives -127, and 256 - 127 = 129.
    const Case cases[] = {{1.f, 255}, {0.5f, 127}, {0.f, 0}, {0.999f, 254}, {2.f, 254}, {-0.5f, 129}};
    for (const Case& c : cases) {
        engine::Node* root = engine::Node::create();
        engine::Sprite* top = sprite();
        engine::Node* plain = engine::Node::create();
        engine::Sprite* deep = sprite();
        root->addChild(top);
        root->addChild(plain);
        plain->addChild(deep);
        // The call starts at a node without colour and must pass through another one to reach the
        // deep sprite.
        ZurEvadi::setNodeRecursiveOpacity(root, c.opacity);
        EXPECT_EQ(c.expected, top->getOpacity()) << c.opacity;
        EXPECT_EQ(c.expected, deep->getOpacity()) << c.opacity;  // under a node without colour
    }
}

// Grey is (2 x red + 4 x green + 3 x blue) / 10, rounded down. For (100, 50, 200) that is (200 +
// 200 + 600) / 10 = 100, and for (5, 0, 0) it is 1. White sets the three colours to 255. Alpha is
// kept in both modes.
TEST_F(ShaderEffectTest, GreyAndWhitePixels) {
    struct Case {
        unsigned char in[4];
        unsigned char grey[4];
    };
    const Case cases[] = {
        {{100, 50, 200, 128}, {100, 100, 100, 128}},
        {{255, 255, 255, 255}, {229, 229, 229, 255}},  // the weights sum to 0.9
        {{0, 0, 0, 7}, {0, 0, 0, 7}},
        {{10, 10, 10, 0}, {9, 9, 9, 0}},
        {{1, 1, 1, 1}, {0, 0, 0, 1}},
        {{5, 0, 0, 255}, {1, 1, 1, 255}},
    };
    for (const Case& c : cases) {
        unsigned char px[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        // The pixels are changed in place, so each mode starts from its own fresh copy of the
        // input.
        ZurEvadi::highlightPixels(px, 1, false);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(c.grey[i], px[i]) << int(c.in[0]) << " channel " << i;
        unsigned char wx[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        ZurEvadi::highlightPixels(wx, 1, true);
        EXPECT_EQ(255, wx[0]);
        EXPECT_EQ(255, wx[1]);
        EXPECT_EQ(255, wx[2]);
        EXPECT_EQ(c.in[3], wx[3]);
    }
}

TEST_F(ShaderEffectTest, NullNodesAreIgnored) {
    ZurEvadi::setSpriteGrayMode(nullptr, true);
    ZurEvadi::setSpriteHueMode(nullptr, true);
    ZurEvadi::setSpriteHightLightMode(nullptr, false);
    ZurEvadi::setSpriteGrayModeNew(nullptr, true);
    ZurEvadi::setInstanceHightLightMode(nullptr, true);
    ZurEvadi::setNodeShader(nullptr, "Glow");
    ZurEvadi::setNodeGrayMode(nullptr, true);
    ZurEvadi::setNodeGrayModeNew(nullptr, true);
    ZurEvadi::setScale9SpriteGrayMode(nullptr, true);
    ZurEvadi::setScale9SpriteNodeShader(nullptr, "Glow");
    ZurEvadi::setNodeRecursiveOpacity(nullptr, 1.f);
    EXPECT_EQ(nullptr, ZurEvadi::SetSpriteHightLight(nullptr, true));
    // A null node must return before the effect is built, so not even the cache may change.
    EXPECT_EQ(nullptr, cached("Glow"));
    EXPECT_EQ(nullptr, cached("GrayEffect"));
}

}  // namespace

namespace {

// Adds a batch node to the base fixture. Sprites inside a batch have no program of their own and
// are drawn with the batch's, so a null program on them is the expected result in these tests.
class ShaderTreeTest : public ShaderEffectTest {
protected:
    // A batch node of the plain texture with `count` sprites.
    static engine::SpriteBatchNode* batch(int count) {
        engine::SpriteBatchNode* b =
            engine::SpriteBatchNode::createWithTexture(engine::TextureStore::get().addImage("plain.png"));
        EXPECT_NE(nullptr, b);
        // These sprites use the same plain.png as the batch, which draws all its children from one
        // texture.
        for (int i = 0; i < count; ++i) b->addChild(sprite());
        EXPECT_EQ(static_cast<size_t>(count), b->getChildrenCount());
        return b;
    }
};

// The tree has a sprite, a batch and a sprite below a plain holder. The walk must set the first
// two, leave the sprites in the batch untouched and still go on through the holder, which gets no
// program itself.
TEST_F(ShaderTreeTest, GreyWalkStopsAtBatchNodes) {
    struct Case {
        void (*walk)(engine::Node*, bool);
        const char* key;
    };
    const Case cases[] = {{&ZurEvadi::setNodeGrayMode, "GrayEffect"},
                          {&ZurEvadi::setNodeGrayModeNew, "GrayEffectNew"}};
    for (const Case& c : cases) {
        engine::Layer* layer = engine::Layer::create();
        engine::Sprite* top = sprite();
        engine::SpriteBatchNode* b = batch(10);
        engine::Node* holder = engine::Node::create();
        engine::Sprite* nested = sprite(true);
        layer->addChild(top);
        layer->addChild(b);
        layer->addChild(holder);
        holder->addChild(nested);

        c.walk(layer, true);
        engine::ShaderProgram* effect = cached(c.key);
        ASSERT_NE(nullptr, effect) << c.key;
        EXPECT_EQ(effect, top->getShaderProgram()) << c.key;
        EXPECT_EQ(effect, b->getShaderProgram()) << c.key;
        for (engine::Node* inBatch : b->getChildren())
            EXPECT_EQ(nullptr, inBatch->getShaderProgram()) << c.key;
        EXPECT_EQ(nullptr, layer->getShaderProgram()) << c.key;   // draws no texture
        EXPECT_EQ(nullptr, holder->getShaderProgram()) << c.key;  // draws no texture
        // The two walks differ at the alpha-texture sprite: the first picks the Etc variant for
        // it, the second uses its one program for both kinds.
        if (std::string(c.key) == "GrayEffect")
            EXPECT_EQ(cached("GrayEffectEtc"), nested->getShaderProgram());
        else
            EXPECT_EQ(effect, nested->getShaderProgram());

        c.walk(layer, false);
        EXPECT_EQ(standard(), top->getShaderProgram());
        EXPECT_EQ(standard(), b->getShaderProgram());
        for (engine::Node* inBatch : b->getChildren()) EXPECT_EQ(nullptr, inBatch->getShaderProgram());
        // The same difference holds on the way back, where only the first walk restores the Etc
        // standard program.
        EXPECT_EQ(std::string(c.key) == "GrayEffect" ? standardEtc() : standard(),
                  nested->getShaderProgram());
    }
}

// A batch passed in as the root must be treated like one met during the walk: it takes the program
// and its children keep none.
TEST_F(ShaderTreeTest, BatchNodeAtTheTopKeepsItsSprites) {
    engine::SpriteBatchNode* b = batch(3);
    ZurEvadi::setNodeGrayMode(b, true);
    EXPECT_EQ(cached("GrayEffect"), b->getShaderProgram());
    for (engine::Node* inBatch : b->getChildren()) EXPECT_EQ(nullptr, inBatch->getShaderProgram());
}

// These setters look for batch nodes among the children. Two batches with a loose sprite between
// them show that the search neither stops at the first batch nor touches other children.
TEST_F(ShaderTreeTest, NineSliceChangesOnlyItsBatchNodes) {
    engine::Node* nineSlice = engine::Node::create();
    engine::SpriteBatchNode* pieces = batch(9);
    engine::SpriteBatchNode* second = batch(1);
    engine::Sprite* loose = sprite();
    nineSlice->addChild(pieces);
    nineSlice->addChild(loose);
    nineSlice->addChild(second);

    ZurEvadi::setScale9SpriteGrayMode(nineSlice, true);
    EXPECT_EQ(cached("GrayEffect"), pieces->getShaderProgram());
    EXPECT_EQ(cached("GrayEffect"), second->getShaderProgram());
    EXPECT_EQ(nullptr, loose->getShaderProgram());
    EXPECT_EQ(nullptr, nineSlice->getShaderProgram());
    for (engine::Node* piece : pieces->getChildren()) EXPECT_EQ(nullptr, piece->getShaderProgram());

    // Glow is set straight over the grey without switching the grey off, so the last setter wins.
    ZurEvadi::setScale9SpriteNodeShader(nineSlice, "Glow");
    ASSERT_NE(nullptr, cached("Glow"));
    EXPECT_EQ(cached("Glow"), pieces->getShaderProgram());
    EXPECT_EQ(cached("Glow"), second->getShaderProgram());
    EXPECT_EQ(nullptr, loose->getShaderProgram());

    ZurEvadi::setScale9SpriteGrayMode(nineSlice, false);
    EXPECT_EQ(standard(), pieces->getShaderProgram());
}

TEST_F(ShaderTreeTest, EngineNineSliceSpriteGreysThroughItsBatchNode) {
    // The insets leave a border of 4 on each side of the 16 x 16 texture: 4 + 8 + 4.
    engine::Scale9Sprite* nineSlice = engine::Scale9Sprite::create("plain.png", engine::Rect2(4, 4, 8, 8));
    ASSERT_NE(nullptr, nineSlice);
    engine::SpriteBatchNode* pieces = nineSlice->getBatchNode();
    ASSERT_NE(nullptr, pieces);
    ZurEvadi::setScale9SpriteGrayMode(nineSlice, true);
    EXPECT_EQ(cached("GrayEffect"), pieces->getShaderProgram());
    for (engine::Node* piece : pieces->getChildren()) EXPECT_EQ(nullptr, piece->getShaderProgram());
    ZurEvadi::setNodeGrayMode(nineSlice, false);  // the tree walk reaches it as well
    EXPECT_EQ(standard(), pieces->getShaderProgram());
}

// ---- processor copy ------------------------------------------------------------

class HighlightCopyTest : public ShaderEffectTest {
protected:
    // Reads one pixel with y counted down from the top row. An image that is missing gives an
    // empty list, which fails the comparison without a crash, and ints make a failure print
    // numbers where bytes would print characters.
    static std::vector<int> pixel(engine::Sprite* copy, int x, int y) {
        engine::Image* image = copy->getTexture()->getImage();
        if (!image) return {};
        const engine::Color4B c = image->pixelAt(x, y);
        return {c.r, c.g, c.b, c.a};
    }
};

// Both copies are made from the same source, so the white one also shows that the grey one did not
// write into it. Fully transparent pixels are converted too: the last one has alpha 0 and still
// gets its grey or white.
TEST_F(HighlightCopyTest, GreyAndWhiteCopiesOfTheWholePicture) {
    engine::Sprite* source = engine::Sprite::create("pixels.png");
    ASSERT_NE(nullptr, source);
    const engine::Vec2 anchor = source->getAnchorPoint();

    engine::Sprite* grey = ZurEvadi::SetSpriteHightLight(source, false);
    ASSERT_NE(nullptr, grey);
    EXPECT_NE(source, grey);
    EXPECT_EQ(engine::Size2(2, 2), grey->getContentSize());
    EXPECT_EQ((std::vector<int>{100, 100, 100, 128}), pixel(grey, 0, 0));
    EXPECT_EQ((std::vector<int>{0, 0, 0, 255}), pixel(grey, 1, 0));
    EXPECT_EQ((std::vector<int>{229, 229, 229, 255}), pixel(grey, 0, 1));
    EXPECT_EQ((std::vector<int>{19, 19, 19, 0}), pixel(grey, 1, 1));

    engine::Sprite* white = ZurEvadi::SetSpriteHightLight(source, true);
    ASSERT_NE(nullptr, white);
    EXPECT_EQ((std::vector<int>{255, 255, 255, 128}), pixel(white, 0, 0));
    EXPECT_EQ((std::vector<int>{255, 255, 255, 0}), pixel(white, 1, 1));

    // The source is left as it was.
    EXPECT_EQ(anchor, source->getAnchorPoint());
    const engine::Color4B original = source->getTexture()->getImage()->pixelAt(0, 0);
    EXPECT_EQ(100, original.r);
    EXPECT_EQ(50, original.g);
}

TEST_F(HighlightCopyTest, CopyFollowsFrameTrimFlipAndRotation) {
    engine::Texture* texture = engine::TextureStore::get().addImage("pixels.png");
    ASSERT_NE(nullptr, texture);

    // The right column only.
    engine::Sprite* column = engine::Sprite::createWithTexture(texture, engine::Rect2(1, 0, 1, 2));
    engine::Sprite* c = ZurEvadi::SetSpriteHightLight(column, false);
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(engine::Size2(1, 2), c->getContentSize());
    EXPECT_EQ((std::vector<int>{0, 0, 0, 255}), pixel(c, 0, 0));
    EXPECT_EQ((std::vector<int>{19, 19, 19, 0}), pixel(c, 0, 1));

    // A trimmed frame: the top-left pixel in the middle of a 3 x 3 box.
    engine::SpriteFrame* trimmed = engine::SpriteFrame::createWithPixels(
        texture, engine::Rect2(0, 0, 1, 1), false, engine::Vec2(0, 0), engine::Size2(3, 3));
    engine::Sprite* t = ZurEvadi::SetSpriteHightLight(engine::Sprite::createWithSpriteFrame(trimmed), false);
    ASSERT_NE(nullptr, t);
    // The copy has the untrimmed size of 3 x 3. With a zero offset the single pixel lands at (1,
    // 1), and the trimmed border stays fully transparent.
    EXPECT_EQ(engine::Size2(3, 3), t->getContentSize());
    EXPECT_EQ((std::vector<int>{100, 100, 100, 128}), pixel(t, 1, 1));
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), pixel(t, 0, 0));
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), pixel(t, 2, 2));

    // Flipped horizontally: the black pixel comes first.
    engine::Sprite* flipped = engine::Sprite::create("pixels.png");
    flipped->setFlipX(true);
    engine::Sprite* f = ZurEvadi::SetSpriteHightLight(flipped, false);
    ASSERT_NE(nullptr, f);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 255}), pixel(f, 0, 0));
    EXPECT_EQ((std::vector<int>{100, 100, 100, 128}), pixel(f, 1, 0));

    // The draw colour tints the copy: no red, half opacity.
    engine::Sprite* tinted = engine::Sprite::create("pixels.png");
    tinted->setColor(engine::Color3B(0, 255, 255));
    tinted->setOpacity(128);
    engine::Sprite* g = ZurEvadi::SetSpriteHightLight(tinted, false);
    ASSERT_NE(nullptr, g);
    // The tint turns (100, 50, 200) into (0, 50, 200) before the grey is worked out. Alpha becomes
    // 128 x 128 / 255 = 64, and the colour is not darkened by it.
    EXPECT_EQ((std::vector<int>{80, 80, 80, 64}), pixel(g, 0, 0));  // (0 + 200 + 600) / 10

    // A rotated 1 x 2 frame stored as the top row turned a quarter: its
    // bottom is the row's left end.
    engine::SpriteFrame* rotated = engine::SpriteFrame::createWithPixels(
        texture, engine::Rect2(0, 0, 1, 2), true, engine::Vec2(0, 0), engine::Size2(1, 2));
    engine::Sprite* r = ZurEvadi::SetSpriteHightLight(engine::Sprite::createWithSpriteFrame(rotated), false);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(engine::Size2(1, 2), r->getContentSize());
    // The frame's size is given upright, 1 x 2, while in the texture it lies as 2 x 1. The copy
    // has to turn it back, which puts the right end of the row on top.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 255}), pixel(r, 0, 0));
    EXPECT_EQ((std::vector<int>{100, 100, 100, 128}), pixel(r, 0, 1));
}

// A picture of one colour, w x h, as a sprite.
engine::Sprite* solid(const std::string& key, int w, int h, const std::vector<engine::Color4B>& columns) {
    engine::Image* image = engine::Image::createWithPixels(w, h, nullptr);
    // The colour list repeats across x, so one entry fills the picture and two entries alternate
    // by column.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image->setPixel(x, y, columns[static_cast<size_t>(x) % columns.size()]);
    return engine::Sprite::createWithTexture(engine::Texture::createWithImage(key, image));
}

TEST_F(HighlightCopyTest, ChildrenAreCompositedWithTheirTransformsColoursAndBlends) {
    // A 4 x 4 parent with its own place, scale and rotation, which the copy
    // leaves out; three children, one a quadrant or a column each.
    engine::Sprite* parent = solid("parent", 4, 4, {engine::Color4B(100, 50, 200, 255)});
    parent->setPosition(50, 60);
    parent->setScale(3.f);
    parent->setRotation(30.f);
    // Left column: a 2 x 1 picture (red, blue) scaled twice and turned a
    // quarter clockwise, its red end at the top.
    engine::Sprite* turned =
        solid("turned", 2, 1, {engine::Color4B(255, 0, 0, 255), engine::Color4B(0, 0, 255, 255)});
    // With the anchor at its bottom left corner the child turns about the parent's top left
    // corner, (0, 4). Scaled to 4 x 2 and turned clockwise it hangs down over x 0..2 and the full
    // height, red above blue.
    turned->setAnchorPoint(engine::Vec2(0, 0));
    turned->setPosition(0, 4);
    turned->setScale(2.f);
    turned->setRotation(90.f);
    parent->addChild(turned, 0);
    // Bottom left: half-transparent black over the blue, source alpha blending.
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), 2, 2);
    // Depth 1 draws the shade after the turned child at depth 0. The order matters, since this
    // blend darkens whatever has been drawn before it.
    shade->setBlendFunc(engine::BlendPair(0x0302, 0x0303));
    parent->addChild(shade, 1);
    // Top right: added onto the parent's colour.
    engine::Sprite* glow = solid("glow", 2, 2, {engine::Color4B(100, 100, 0, 255)});
    glow->setAnchorPoint(engine::Vec2(0, 0));
    glow->setPosition(2, 2);
    // One and one adds source to target: (100, 50, 200) + (100, 100, 0) = (200, 150, 200), with
    // alpha held at 255.
    glow->setBlendFunc(engine::BlendPair(1, 1));
    parent->addChild(glow, 0);

    engine::Sprite* grey = ZurEvadi::SetSpriteHightLight(parent, false);
    ASSERT_NE(nullptr, grey);
    EXPECT_EQ(engine::Size2(4, 4), grey->getContentSize());
    struct Case {
        int x, y;
        std::vector<int> grey;
        const char* what;
    };
    // Grey is taken after the blending, with the weights 2, 4 and 3 over 10. Red gives 510 / 10 =
    // 51. Under the shade, blue drops to 127 and gives 381 / 10 = 38, with alpha 128 x 128 / 255 +
    // 127 = 191. The added corner gives (400 + 600 + 600) / 10 = 160.
    const Case cases[] = {
        {0, 0, {51, 51, 51, 255}, "red end of the turned child"},
        {1, 1, {51, 51, 51, 255}, "red end, its second column"},
        {0, 2, {38, 38, 38, 191}, "blue end under the shade: (0, 0, 127), alpha 191"},
        {1, 3, {38, 38, 38, 191}, "the same, bottom row"},
        {2, 0, {160, 160, 160, 255}, "added: (200, 150, 200)"},
        {3, 1, {160, 160, 160, 255}, "added, its last pixel"},
        {2, 2, {100, 100, 100, 255}, "the parent alone"},
        {3, 3, {100, 100, 100, 255}, "the parent alone, last pixel"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.grey, pixel(grey, c.x, c.y)) << c.what;

    engine::Sprite* white = ZurEvadi::SetSpriteHightLight(parent, true);
    ASSERT_NE(nullptr, white);
    // White replaces the colour but keeps the alpha of the blended picture, here the 191 from
    // under the shade.
    EXPECT_EQ((std::vector<int>{255, 255, 255, 191}), pixel(white, 0, 3));

    // The source keeps its place, scale and rotation.
    EXPECT_EQ(engine::Vec2(50, 60), parent->getPosition());
    EXPECT_EQ(3.f, parent->getScaleX());
    EXPECT_EQ(3.f, parent->getScaleY());
    EXPECT_EQ(30.f, parent->getRotation());
    EXPECT_EQ(engine::Vec2(0.5f, 0.5f), parent->getAnchorPoint());
}

// Two ways of having no pixels: a texture known by size alone, and a sprite created without a
// picture. Both give null, so callers must check the result before using it.
TEST_F(HighlightCopyTest, NoPixelsGiveNull) {
    engine::Sprite* registered = sprite();  // a size without a file
    EXPECT_EQ(nullptr, ZurEvadi::SetSpriteHightLight(registered, false));
    EXPECT_TRUE(engine::Log::contains("ZurEvadi::SetSpriteHightLight() no pixels for plain.png"));
    EXPECT_EQ(nullptr, ZurEvadi::SetSpriteHightLight(engine::Sprite::create(), true));
}

}  // namespace
