// Action files that build the client's own effect actions (sound, shader,
// fight animation, brightness, subtree fade, tile reveal, typing restart),
// loaded through the real loader from the effect fixture pack and run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Effects/AlphaTo.h"
#include "Common/Effects/BaseAnimate.h"
#include "Common/Effects/BrightnessAction.h"
#include "Common/Effects/CCFightAnimation.h"
#include "Common/Effects/CCRichTextTalk.h"
#include "Common/Effects/CCTurnOnTiles.h"
#include "Common/EffectTestSupport.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/WidgetTestSupport.h"
#include "engine/AudioRecorder.h"
#include "engine/FrameStore.h"
#include "engine/Layer.h"
#include "engine/ProgramStore.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextMetrics.h"
#include "engine/Texture.h"

namespace {

// Each test gets a fresh stage, but the layout manager, the frame store and the font rules are
// reached through static calls and outlive it, so SetUp and TearDown put them into a known state.
class LayoutEffectActionsTest : public ::testing::Test {
protected:
    // The pictures come first, because the NullFrame.png frame is cut from the registered
    // icon_close.png. Emptying the manager's cache and fixing the action duration keeps an earlier
    // test's settings out of the durations checked below.
    void SetUp() override {
        effecttest::EffectStage::registerPictures({"icon_close.png", "hero.png", "hit_01.png", "hit_02.png"});
        engine::FrameStore::get().addFrame(
            engine::SpriteFrame::create(engine::TextureStore::get().addImage("icon_close.png")), "NullFrame.png");
        LayoutManager::shareLayoutManager()->Removecache();
        LayoutManager::SetActionDuration(1.0f);
    }
    // Font rules are set by the typing test alone, but clearing them here also covers the case
    // where that test stops early at a failed ASSERT.
    void TearDown() override {
        LayoutManager::shareLayoutManager()->Removecache();
        engine::TextMetrics::clearFontRules();
    }

    // Goes through the shared manager, so the tests cover parsing and building together. The
    // callers cast the result to the expected class, and a null from the cast covers both a failed
    // load and a wrong type.
    engine::Action* load(const std::string& name) {
        return LayoutManager::shareLayoutManager()->LoadActionFromFile(("xml/UI/Action/Test/" + name).c_str(),
                                                                        nullptr);
    }
    // Uses EXPECT because the ASSERT macros return without a value and so do not compile in a
    // function that returns a pointer.
    engine::Sprite* sprite(uint8_t opacity = 255) {
        engine::Sprite* s = engine::Sprite::create("hero.png");
        EXPECT_NE(nullptr, s);
        s->setOpacity(opacity);
        return s;
    }
    // Picks the playEffect calls out of everything the recorder holds, in the order they were
    // made, and keeps their first argument, the file. The list grows over a test, so later checks
    // compare with the total so far.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> files;
        for (const engine::AudioRecorder::Call& c : engine::AudioRecorder::get().calls())
            if (c.name == "playEffect" && !c.args.empty()) files.push_back(c.args.front());
        return files;
    }
    static bool endsWith(const std::string& s, const std::string& tail) {
        // The size test has to come first: with a tail longer than the string the unsigned
        // subtraction would wrap round to a huge position.
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }

    effecttest::EffectStage m_stage;
};

TEST_F(LayoutEffectActionsTest, PlaySoundAndUseShaderActOnlyWhenRun) {
    engine::Action* steps = load("Effects.xml");
    ASSERT_NE(nullptr, steps);
    EXPECT_TRUE(effectsPlayed().empty()) << "nothing plays while building";
    engine::Sprite* s = sprite();
    m_stage.scene()->addChild(s);
    // Fetched before the action runs, to have the program that the sprite must return to at the
    // end.
    engine::ShaderProgram* standard =
        engine::ProgramStore::get().programForKey(engine::ProgramStore::kPositionTextureColor);
    s->runAction(steps);
    m_stage.step(1.0 / 60);
    const std::vector<std::string> played = effectsPlayed();
    ASSERT_EQ(1u, played.size());
    EXPECT_TRUE(endsWith(played[0], "Audio/EPopup.mp3")) << played[0];
    engine::ShaderProgram* named = engine::ProgramStore::get().programForKey("BrightnessVar");
    ASSERT_NE(nullptr, named);
    EXPECT_EQ(named, s->getShaderProgram());

    // The unnamed shader after the wait puts back the standard program.
    m_stage.steps(40, 1.0 / 60);
    EXPECT_EQ(standard, s->getShaderProgram());
    EXPECT_EQ(1u, effectsPlayed().size());
}

TEST_F(LayoutEffectActionsTest, FightAnimationTakesItsKeysAndIgnoresTheDuration) {
    auto* fight = dynamic_cast<CCFightAnimation*>(load("Fight.xml"));
    ASSERT_NE(nullptr, fight);
    // A duration of 0 makes the action instant: it starts the effect as a child of the target and
    // is done, and the child then lives by its own delay and frames.
    EXPECT_EQ(0.0, fight->getDuration());
    EXPECT_EQ(7, fight->getAnimateType());
    EXPECT_FLOAT_EQ(0.25f, fight->getDelay());

    engine::Node* target = engine::Node::create();
    m_stage.scene()->addChild(target);
    target->runAction(fight);
    // Half of the 0.25 s delay, so the effect is already attached but has not begun to play. Steps
    // of 0.125 are exact in binary and add up without rounding.
    m_stage.step(0.125);
    // Sound on by default: at once; the effect waits out its delay.
    ASSERT_EQ(1u, effectsPlayed().size());
    ASSERT_EQ(1u, target->getChildrenCount());
    auto* effect = dynamic_cast<BaseAnimate*>(target->getChildren()[0]);
    ASSERT_NE(nullptr, effect);
    EXPECT_EQ(engine::Vec2(3, 4), effect->getPosition());
    EXPECT_EQ(30.f, effect->getRotation());
    EXPECT_EQ(2.f, effect->getScaleX());
    // A negative scale mirrors the effect top to bottom; the x scale of 2 shows that the two axes
    // are read separately.
    EXPECT_EQ(-1.f, effect->getScaleY());
    // One more second takes the effect through the rest of its delay and its frames, after which
    // it removes itself from the target.
    m_stage.steps(8, 0.125);
    EXPECT_EQ(0u, target->getChildrenCount());

    // The defaults: type 1, a row the table lacks, shows and plays nothing.
    engine::Action* defaults = load("FightDefaults.xml");
    ASSERT_NE(nullptr, defaults);
    target->runAction(defaults);
    m_stage.steps(4, 0.125);
    EXPECT_EQ(0u, target->getChildrenCount());
    // Still the one sound from the first action, so the missing row added none.
    EXPECT_EQ(1u, effectsPlayed().size());
}

TEST_F(LayoutEffectActionsTest, BrightnessRunsBetweenItsStartAndEndAlpha) {
    auto* bright = dynamic_cast<BrightnessAction*>(load("Brightness.xml"));
    ASSERT_NE(nullptr, bright);
    EXPECT_DOUBLE_EQ(1.0, bright->getDuration());
    engine::Sprite* s = sprite();
    m_stage.scene()->addChild(s);
    s->runAction(bright);
    // Read after runAction, when the action has put its program on the sprite.
    engine::ShaderProgram* program = bright->getProgram();
    ASSERT_NE(nullptr, program);
    EXPECT_EQ(program, s->getShaderProgram());
    const int location = program->getUniformLocation("uf_brightness");
    ASSERT_NE(-1, location);
    m_stage.step(0.5);
    ASSERT_EQ(1u, program->uniformValue(location).size());
    // Halfway through the one second. With an end value of 0.8, a linear run passes 0.5 here if it
    // starts from 0.2.
    EXPECT_NEAR(0.5f, program->uniformValue(location)[0], 1e-6f);
    // The next steps finish the action, which may drop its hold on the program. The retain keeps
    // the uniform readable until the release below.
    program->retain();
    m_stage.steps(2, 0.5);
    // The steps reach 1.5 s, past the end, and the value must be exactly 0.8: the last update
    // lands on the end value and does not overshoot.
    EXPECT_EQ(std::vector<float>{0.8f}, program->uniformValue(location));
    program->release();
}

TEST_F(LayoutEffectActionsTest, AlphaToFadesTheWholeSubtreeToItsFraction) {
    auto* fade = dynamic_cast<AlphaTo*>(load("AlphaTo.xml"));
    ASSERT_NE(nullptr, fade);
    EXPECT_FLOAT_EQ(0.5f, fade->getAlpha());
    engine::Layer* layer = engine::Layer::create();
    engine::Sprite* full = sprite(255);
    engine::Sprite* low = sprite(0);
    // A bare node between the layer and the second sprite, so the fade has to go down more than
    // one level to reach it.
    engine::Node* plain = engine::Node::create();
    layer->addChild(full);
    layer->addChild(plain);
    plain->addChild(low);
    m_stage.scene()->addChild(layer);
    layer->runAction(fade);
    m_stage.steps(3, 0.5);
    // 0.5 of 255 is 127.5, hence the tolerance of 1. One sprite comes down from 255 and the other
    // up from 0, so the fraction is a target and not a factor on the old opacity.
    EXPECT_NEAR(127, full->getOpacity(), 1);
    EXPECT_NEAR(127, low->getOpacity(), 1);
    EXPECT_EQ(0, layer->numberOfRunningActions());
}

TEST_F(LayoutEffectActionsTest, TurnOnTilesTakesGridAndSeed) {
    auto* loaded = dynamic_cast<CCTurnOnTiles*>(load("Tiles.xml"));
    ASSERT_NE(nullptr, loaded);
    // The expected value is the float 1.2f widened to double, about 1.20000005. A plain 1.2 would
    // differ by more than this comparison allows.
    EXPECT_DOUBLE_EQ(1.2f, loaded->getDuration());
    EXPECT_EQ(7u, loaded->getSeed());
    // Built in code with the grid and seed expected from the file, as the reference for the tile
    // order.
    CCTurnOnTiles* direct = CCTurnOnTiles::create(1.2f, engine::GridSize(4, 3), 7);
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    for (engine::Node* n : {a, b}) {
        n->setContentSize(engine::Size2(40, 30));
        m_stage.scene()->addChild(n);
    }
    a->runAction(loaded);
    b->runAction(direct);
    // 4 by 3 tiles. The count and the order are read once both actions have been started on their
    // targets.
    EXPECT_EQ(12u, loaded->getTileCount());
    // The shuffle depends on the seed alone, so equal grids and seeds give equal orders; this
    // would fail if the loader lost the seed.
    EXPECT_EQ(direct->getTileOrder(), loaded->getTileOrder());
    // 80 frames are about 1.33 s, just past the 1.2 s duration.
    m_stage.steps(80, 1.0 / 60);
    EXPECT_EQ(0, a->numberOfRunningActions());
}

TEST_F(LayoutEffectActionsTest, RichTextTalkRestartsTheLabelsTyping) {
    engine::TextMetrics::setFontRule(widgettest::font(), {{'.', 0.25f}}, 1.f);
    // Instant: the endless repeat is not applied.
    engine::Action* talk = load("Talk.xml");
    ASSERT_NE(nullptr, dynamic_cast<CCRichTextTalk*>(talk));
    RichTextLabel* label = RichTextLabel::create("", widgettest::font(), 20.f, engine::Size2(300, 100), 0, 0);
    ASSERT_NE(nullptr, label);
    m_stage.scene()->addChild(label);
    label->setString("one two");
    // Typing is over before the action runs, so the unfinished state seen after the next step can
    // come only from the restart.
    ASSERT_TRUE(label->isTalkEnd());
    label->runAction(talk);
    m_stage.step(1.0 / 60);
    ASSERT_EQ(2u, label->getElements().size());
    EXPECT_FALSE(label->isTalkEnd());
    // The first step shows one of the two elements, and two more steps bring the typing to its
    // end. The text itself stays as it was; only visibility is played again.
    EXPECT_TRUE(label->getElements()[0]->isVisible());
    EXPECT_FALSE(label->getElements()[1]->isVisible());
    m_stage.steps(2, 1.0 / 60);
    EXPECT_TRUE(label->isTalkEnd());
    EXPECT_EQ("one two", label->getString());
}

}  // namespace
