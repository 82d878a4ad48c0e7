/*
 * Drives the icon scan, dialog light, bright node and grey sprite against a recording engine,
 * moving time by hand through the stage so that positions, opacities and draw records can be
 * compared with worked-out numbers. A test builds a node, usually hangs it in the stage's scene,
 * steps the clock and then reads back either the node's own state or what the draw recorder kept
 * for it. Pictures have to be registered before a node is created from them, which the fixture
 * does ahead of the test body. Several checks depend on reference counts, so retains, removals and
 * pool drains stand where they do on purpose.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "Common/Effects/ActionDialogLight.h"
#include "Common/Effects/ActionFact.h"
#include "Common/Effects/ActionIconScan.h"
#include "Common/Effects/BYGraySprite.h"
#include "Common/Effects/BrightNode.h"
#include "Common/EffectTestSupport.h"
#include "engine/ClippingNode.h"
#include "engine/DrawRecorder.h"
#include "engine/FrameStore.h"
#include "engine/LayerColor.h"
#include "engine/ProgramStore.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace {

class EffectNodesTest : public ::testing::Test {
protected:
    // Runs after m_stage has been constructed, since members are built with the fixture object.
    // The size of hero.png is given explicitly because the bright node and grey sprite tests
    // calculate with it.
    void SetUp() override {
        effecttest::EffectStage::registerPictures(
            {"icon_close.png", "NullFrame.png", "act_dialog_light.png"});
        effecttest::EffectStage::registerPictures({"hero.png"}, 40, 30);
    }

    // Reads the opacities in line order, so a whole sweep state can be compared as one vector and
    // a wrongly lit line shows up next to its index.
    std::vector<int> lineOpacities(const ActionIconScan* scan) {
        std::vector<int> out;
        for (int i = 0; i < ActionIconScan::kLineCount; ++i) out.push_back(scan->getLine(i)->getOpacity());
        return out;
    }
    // The resting state, with 50 as the dim level that lines start from and fall back to.
    static std::vector<int> allAt50() { return std::vector<int>(ActionIconScan::kLineCount, 50); }

    effecttest::EffectStage m_stage;
};

// ---- icon scan -------------------------------------------------------------------

TEST_F(EffectNodesTest, ScanLinesAreStackedWidestInTheMiddle) {
    ActionIconScan* scan = ActionIconScan::create();
    ASSERT_NE(nullptr, scan);
    // The widths grow by 0.7 a line from 0.8 to 4.3, hold for three lines and shrink again the
    // same way. The table has 13 entries and is indexed up to kLineCount, so a change of that
    // constant needs a change here.
    const float scales[] = {0.8f, 1.5f, 2.2f, 2.9f, 3.6f, 4.3f, 4.3f, 4.3f, 3.6f, 2.9f, 2.2f, 1.5f, 0.8f};
    for (int i = 0; i < ActionIconScan::kLineCount; ++i) {
        engine::Sprite* line = scan->getLine(i);
        ASSERT_NE(nullptr, line);
        EXPECT_EQ(scan, line->getParent());
        EXPECT_EQ(engine::Vec2(-55.f, -26.f - 4.f * i), line->getPosition()) << i;
        EXPECT_NEAR(scales[i], line->getScaleX(), 1e-5f) << i;
        EXPECT_EQ(50, line->getOpacity());
    }
    EXPECT_EQ(0, scan->getCursor());
}

TEST_F(EffectNodesTest, ScanSweepsInSixteenTicksThenStartsAgain) {
    ActionIconScan* scan = ActionIconScan::create();
    m_stage.scene()->addChild(scan);
    scan->startAction();

    m_stage.steps(3, ActionIconScan::kTick);
    std::vector<int> third = allAt50();
    third[2] = 255;
    third[1] = 175;
    third[0] = 95;
    EXPECT_EQ(third, lineOpacities(scan));

    // The last of the 13 lines lights on tick 13 and needs three more ticks to fade through 175
    // and 95 to 50. That makes 16, after which the cursor is back at 0.
    m_stage.steps(13, ActionIconScan::kTick);  // 16 ticks: a whole sweep
    EXPECT_EQ(allAt50(), lineOpacities(scan));
    EXPECT_EQ(0, scan->getCursor());

    m_stage.step(ActionIconScan::kTick);
    std::vector<int> next = allAt50();
    next[0] = 255;
    EXPECT_EQ(next, lineOpacities(scan));
}

TEST_F(EffectNodesTest, ScanPausesWhileOutOfTheScene) {
    ActionIconScan* scan = ActionIconScan::create();
    // Removal from the scene drops the parent's reference, so this retain keeps the scan alive
    // while it is detached; the release at the end balances it.
    scan->retain();
    m_stage.scene()->addChild(scan);
    scan->startAction();
    m_stage.steps(2, ActionIconScan::kTick);
    EXPECT_EQ(2, scan->getCursor());

    // Passing false leaves the running sweep attached to the node instead of cleaning it up. The
    // cursor therefore stands still at 2 for five ticks and goes on to 3 after re-entry, without a
    // second startAction.
    scan->removeFromParentAndCleanup(false);
    m_stage.steps(5, ActionIconScan::kTick);
    EXPECT_EQ(2, scan->getCursor());

    m_stage.scene()->addChild(scan);
    m_stage.step(ActionIconScan::kTick);
    EXPECT_EQ(3, scan->getCursor());
    scan->release();
}

// ---- dialog light ---------------------------------------------------------------------

TEST_F(EffectNodesTest, ActionFactMakesTheTwoNodesAndNothingElse) {
    EXPECT_EQ(nullptr, ActionFact::createAction(2));
    EXPECT_EQ(nullptr, ActionFact::createAction(-1));
    // The light node is static state and comes into being with the first dialog light. This has to
    // be checked before createAction(1) below, which makes one.
    EXPECT_EQ(nullptr, ActionDialogLight::sharedLightNode()) << "nothing was made";
    EXPECT_NE(nullptr, dynamic_cast<ActionIconScan*>(ActionFact::createAction(0)));
    EXPECT_NE(nullptr, dynamic_cast<ActionDialogLight*>(ActionFact::createAction(1)));
}

TEST_F(EffectNodesTest, TwoDialogLightsShareOneLightNodeAndTheLastEnteredShowsIt) {
    ActionDialogLight* first = ActionDialogLight::create();
    ActionDialogLight* second = ActionDialogLight::create();
    engine::Node* light = ActionDialogLight::sharedLightNode();
    ASSERT_NE(nullptr, light);
    // The two children are the glints that the timing test below follows as glintA and glintB.
    EXPECT_EQ(2u, light->getChildrenCount());

    m_stage.scene()->addChild(first);
    // Creating a dialog light does not settle who shows the light; entering the scene does. Each
    // entry here moves the one node over to the newcomer, which leaves the earlier owner without
    // children.
    EXPECT_EQ(first, light->getParent());
    m_stage.scene()->addChild(second);
    EXPECT_EQ(second, light->getParent());
    EXPECT_EQ(0u, first->getChildrenCount());

    // The first leaves: the light stays with the second, still running.
    first->removeFromParent();
    // A leaving dialog may detach the light only while it is the parent. Without that condition,
    // removing the first would darken the second, which is still on screen.
    EXPECT_EQ(second, light->getParent());
    EXPECT_TRUE(light->isRunning());
    second->removeFromParent();
    EXPECT_EQ(nullptr, light->getParent());
    EXPECT_FALSE(engine::Log::contains("Assert failed"));
}

TEST_F(EffectNodesTest, DialogLightGlintsGoOnWhereTheyStopped) {
    ActionDialogLight* dialog = ActionDialogLight::create();
    // Keeps the dialog alive after removeFromParent, while the light and its glints are still read
    // through plain pointers.
    dialog->retain();
    engine::Node* light = ActionDialogLight::sharedLightNode();
    engine::Node* glintA = light->getChildren()[0];
    engine::Node* glintB = light->getChildren()[1];
    m_stage.scene()->addChild(dialog);

    // Half of 150 is 75, so an x of 161 means that the move began at 86.
    m_stage.step(0.2);  // A: halfway through its first move of 150 in 0.4 s
    EXPECT_NEAR(161.f, glintA->getPositionX(), 1e-3f);
    EXPECT_NEAR(43.f, glintA->getPositionY(), 1e-3f);
    EXPECT_TRUE(glintA->isVisible());
    const engine::Vec2 b = glintB->getPosition();

    dialog->removeFromParent();
    // Three seconds pass with the light in no scene, and the glint must not move: its actions are
    // paused, not restarted or run on.
    m_stage.steps(3, 1.0);
    EXPECT_NEAR(161.f, glintA->getPositionX(), 1e-3f);

    ActionDialogLight* again = ActionDialogLight::create();
    m_stage.scene()->addChild(again);
    EXPECT_EQ(again, light->getParent());
    EXPECT_EQ(b, glintB->getPosition());
    // The move covers 375 units a second, so 0.1 s adds 37.5 and takes 161 to 198.5. A restarted
    // cycle would give 123.5 instead.
    m_stage.step(0.1);
    EXPECT_NEAR(198.5f, glintA->getPositionX(), 1e-3f);

    // Hidden for the wait that ends A's 4.8 s cycle.
    m_stage.steps(2, 1.0);  // 2.3 s into the cycle
    EXPECT_FALSE(glintA->isVisible());
    dialog->release();
}

// ---- BrightNode --------------------------------------------------------------------------

TEST_F(EffectNodesTest, BrightNodeWithoutFrameNameIsNoControl) {
    BrightNode::Attributes none;
    // Creation reports a missing frame name by returning null, so callers have to test the result
    // before they use it.
    EXPECT_EQ(nullptr, BrightNode::create(-64, none));
    BrightNode::Attributes empty{{"FrameName", ""}, {"Alpha", "0.5"}};
    EXPECT_EQ(nullptr, BrightNode::create(-64, empty));
    EXPECT_EQ(nullptr, BrightNode::create(nullptr, engine::Color4B()));
}

TEST_F(EffectNodesTest, BrightNodeClipsAnAdditiveColourLayerToTheShape) {
    BrightNode::Attributes attributes{{"FrameName", "hero.png"}, {"Alpha", "0.5"}, {"Color", "#FF8000"}};
    BrightNode* node = BrightNode::create(-64, attributes);
    ASSERT_NE(nullptr, node);
    // The position is chosen so that the world box below can be checked by hand.
    node->setPosition(100, 200);
    m_stage.scene()->addChild(node);

    engine::ClippingNode* clipper = node->getClippingNode();
    ASSERT_NE(nullptr, clipper);
    EXPECT_EQ(node, clipper->getParent());
    EXPECT_EQ(0.f, clipper->getAlphaThreshold());
    EXPECT_FALSE(clipper->isInverted());
    engine::Sprite* stencil = node->getStencil();
    ASSERT_EQ(stencil, clipper->getStencil());
    EXPECT_EQ(engine::Size2(40, 30), stencil->getContentSize());
    EXPECT_EQ(engine::Vec2(), stencil->getPosition());

    engine::LayerColor* layer = node->getColorLayer();
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(clipper, layer->getParent());
    // The layer is placed by its lower left corner, so it moves by half of 40 by 30 to lie centred
    // on the stencil at the node's origin.
    EXPECT_EQ(engine::Vec2(-20, -15), layer->getPosition());
    EXPECT_EQ(engine::Color3B(255, 128, 0), layer->getColor());
    // 0.5 times 255 is 127.5, and the fraction is cut off, not rounded.
    EXPECT_EQ(127, layer->getOpacity());
    EXPECT_EQ(127, node->getOpacity());
    EXPECT_EQ(engine::Size2(40, 30), node->getColorLayerSize());
    EXPECT_EQ(engine::Size2(), node->getContentSize());

    m_stage.step(1.0 / 60);
    const engine::DrawRecord* drawn = engine::DrawRecorder::get().recordOf(layer);
    ASSERT_NE(nullptr, drawn);
    // The source is scaled by its alpha and the destination is kept whole, so the layer can only
    // brighten what lies under it.
    EXPECT_EQ(engine::BlendPair(0x0302, 1), drawn->blend);  // GL_SRC_ALPHA, GL_ONE
    ASSERT_EQ(1u, drawn->clips.size());
    EXPECT_EQ(clipper, drawn->clips[0].node.get());
    EXPECT_EQ(0.f, drawn->clips[0].alphaThreshold);
    // The node stands at (100, 200) and the layer at (-20, -15) from it, which gives the corner
    // (80, 185).
    EXPECT_EQ(engine::Rect2(80, 185, 40, 30), drawn->worldBox);
    EXPECT_EQ(127, drawn->color.a);

    node->setOpacity(200);
    EXPECT_EQ(200, node->getOpacity());
    EXPECT_EQ(200, layer->getOpacity());
    m_stage.step(1.0 / 60);
    EXPECT_EQ(200, engine::DrawRecorder::get().recordOf(layer)->color.a);

    // The same value again changes nothing.
    layer->setOpacity(9);
    node->setOpacity(200);
    EXPECT_EQ(9, layer->getOpacity());
}

TEST_F(EffectNodesTest, BrightNodeAlphaAndColourRules) {
    struct AlphaCase {
        const char* text;
        int byte;
    };
    // Values outside 0 to 1 are clamped, so 2.5 gives 255 and -0.5 gives 0. Text that is no
    // number, and nan, give 0, which means invisible and not opaque.
    for (const AlphaCase& c :
         {AlphaCase{"0.5", 127}, AlphaCase{"1", 255}, AlphaCase{"0", 0}, AlphaCase{"2.5", 255},
          AlphaCase{"-0.5", 0}, AlphaCase{"nan", 0}, AlphaCase{"x", 0}})
        EXPECT_EQ(c.byte, BrightNode::alphaByte(c.text)) << c.text;

    // A missing Alpha differs from an unreadable one: left out it means 255, and a missing Color
    // means white.
    BrightNode::Attributes noAlpha{{"FrameName", "hero.png"}};
    BrightNode* plain = BrightNode::create(0, noAlpha);
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(255, plain->getOpacity());
    EXPECT_EQ(engine::Color3B(255, 255, 255), plain->getColorLayer()->getColor());

    EXPECT_EQ(engine::Color4B(255, 128, 0, 7), BrightNode::colorOf("#ff8000", 7));
    EXPECT_FALSE(engine::Log::contains("Color Format Error"));
    // The accepted form is a hash and exactly six hex digits. The cases break it by a missing
    // hash, too few or too many digits, a letter beyond F, a blank and hashes in place of digits;
    // each falls back to white but keeps the alpha passed in.
    for (const char* bad : {"FF8000", "#FF80", "#FF800012", "#GG8000", "#FF 800", "########"}) {
        // Cleared for every case, so that a message from the previous one cannot satisfy the
        // check.
        engine::Log::clear();
        EXPECT_EQ(engine::Color4B(255, 255, 255, 64), BrightNode::colorOf(bad, 64)) << bad;
        EXPECT_TRUE(engine::Log::contains("Color Format Error")) << bad;
    }
}

TEST_F(EffectNodesTest, BrightNodeInitAgainReplacesItsParts) {
    BrightNode* node = BrightNode::create("hero.png", engine::Color4B(0, 0, 255, 90));
    ASSERT_NE(nullptr, node);
    m_stage.scene()->addChild(node);
    engine::WeakRef<engine::ClippingNode> oldClipper(node->getClippingNode());
    // Drops references still waiting in the pool from creation, so that the weak reference below
    // tells whether the second init let go of the old clipper. The scene keeps the node itself
    // alive.
    engine::ReleasePool::drain();
    ASSERT_TRUE(node->initWithData("act_dialog_light.png", engine::Color4B(10, 20, 30, 40)));
    engine::ReleasePool::drain();
    EXPECT_FALSE(oldClipper);
    // One child shows that the new clipper took the old one's place and was not added beside it.
    ASSERT_EQ(1u, node->getChildrenCount());
    EXPECT_EQ(node->getClippingNode(), node->getChildren()[0]);
    EXPECT_EQ(engine::Size2(32, 16), node->getColorLayerSize());
    EXPECT_EQ(40, node->getOpacity());
    EXPECT_FALSE(node->initWithData(nullptr, engine::Color4B()));
}

// ---- grey sprite ---------------------------------------------------------------------------

TEST_F(EffectNodesTest, GreySpriteBuildsItsOwnGreyProgramOnEveryCreation) {
    // The frame covers 20 by 10 of the 40 by 30 picture, so the size check below can tell a sprite
    // made from the frame from one made from the whole file.
    engine::FrameStore::get().addFrame(
        engine::SpriteFrame::create(engine::TextureStore::get().addImage("hero.png"),
                                    engine::Rect2(0, 0, 20, 10)),
        "hero_small.png");
    BYGraySprite* fromFile = BYGraySprite::create("hero.png");
    BYGraySprite* fromFrame = BYGraySprite::createWithSpriteFrameName("hero_small.png");
    ASSERT_NE(nullptr, fromFile);
    ASSERT_NE(nullptr, fromFrame);
    EXPECT_EQ(engine::Size2(20, 10), fromFrame->getContentSize());

    for (BYGraySprite* s : {fromFile, fromFrame}) {
        engine::ShaderProgram* program = s->getShaderProgram();
        ASSERT_NE(nullptr, program);
        EXPECT_TRUE(program->isLinked());
        EXPECT_EQ(engine::ProgramStore::standardVertexSource(), program->vertexSource());
        const std::string& fragment = program->fragmentSource();
        // The weights add up to 1, so white stays white. These checks search the source text, so
        // even a change of spacing in the shader makes them fail.
        EXPECT_NE(std::string::npos, fragment.find("vec3(0.299, 0.587, 0.114)"));
        EXPECT_NE(std::string::npos, fragment.find("vec4(grey, grey, grey, 1.0)"));
        EXPECT_NE(std::string::npos, fragment.find("precision mediump float"));
        // The indices must agree with the slots in which the sprite's vertex data is supplied:
        // position 0, colour 1, texture coordinate 2.
        EXPECT_EQ(0, program->attributeIndex("a_position"));
        EXPECT_EQ(1, program->attributeIndex("a_color"));
        EXPECT_EQ(2, program->attributeIndex("a_texCoord"));
    }
    EXPECT_NE(fromFile->getShaderProgram(), fromFrame->getShaderProgram());
    EXPECT_EQ(2u, engine::ProgramStore::get().programCount()) << "nothing cached";

    m_stage.scene()->addChild(fromFile);
    m_stage.step(1.0 / 60);
    // One reference means that the program goes away with its sprite. From here on the test uses
    // fromFile alone, since fromFrame has neither a parent nor a retain to hold it.
    EXPECT_EQ(1, fromFile->getShaderProgram()->getReferenceCount());  // the sprite's only
    const engine::DrawRecord* drawn = engine::DrawRecorder::get().recordOf(fromFile);
    ASSERT_NE(nullptr, drawn);
    EXPECT_EQ("sprite", drawn->kind);
    EXPECT_EQ(engine::kBlendDefault, drawn->blend);

    EXPECT_EQ(nullptr, BYGraySprite::create("missing.png"));
    EXPECT_EQ(nullptr, BYGraySprite::createWithSpriteFrameName("missing.png"));
}

}  // namespace
