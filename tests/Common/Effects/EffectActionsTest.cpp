/*
 * Runs the sound, shader, fight effect, brightness, fade and shake actions on a stage and checks
 * what they leave behind: calls in the audio recorder, programs and uniform values, child nodes,
 * opacity and position. Most tests let the stage drive the action through steps; a few call start,
 * update and stop by hand to reach a single moment or to count references. Those must retain the
 * action themselves, because no node holds it. Weak references show when an effect or a sprite is
 * really gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "Common/Effects/AlphaTo.h"
#include "Common/Effects/BaseAnimate.h"
#include "Common/Effects/BrightnessAction.h"
#include "Common/Effects/CCFightAnimation.h"
#include "Common/Effects/CCPlaySound.h"
#include "Common/Effects/CCUseShader.h"
#include "Common/EffectTestSupport.h"
#include "Common/Effects/SShake.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/AudioRecorder.h"
#include "engine/FrameStore.h"
#include "engine/Layer.h"
#include "engine/ProgramStore.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace {

class EffectActionsTest : public ::testing::Test {
protected:
    // The stage member is already built at this point, so the pictures land in the engine that the
    // test will use.
    void SetUp() override {
        effecttest::EffectStage::registerPictures({"icon_close.png", "hero.png", "hit_01.png", "hit_02.png"});
        // A lookup by frame name goes to the frame store, which registering a picture's size does
        // not fill, so this frame is added separately.
        engine::FrameStore::get().addFrame(
            engine::SpriteFrame::create(engine::TextureStore::get().addImage("icon_close.png")),
            "NullFrame.png");
    }

    engine::Sprite* sprite(uint8_t opacity = 255) {
        engine::Sprite* s = engine::Sprite::create("hero.png");
        // EXPECT and not ASSERT, because a fatal gtest assertion returns from the function without
        // a value and so does not compile in a helper that returns a pointer.
        EXPECT_NE(nullptr, s);
        s->setOpacity(opacity);
        return s;
    }

    static engine::ShaderProgram* standard() {
        return engine::ProgramStore::get().programForKey(engine::ProgramStore::kPositionTextureColor);
    }

    // Effects started, by file, in order.
    static std::vector<std::string> effectsPlayed() {
        // The recorder keeps calls of every sort. This picks the effect starts and takes their
        // first argument, the file. The list covers the whole test so far, not just the latest
        // step.
        std::vector<std::string> files;
        for (const engine::AudioRecorder::Call& c : engine::AudioRecorder::get().calls())
            if (c.name == "playEffect" && !c.args.empty()) files.push_back(c.args.front());
        return files;
    }
    static bool endsWith(const std::string& s, const std::string& tail) {
        // The length is compared first, since the sizes are unsigned and the subtraction would
        // wrap for a text shorter than its tail.
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }

    effecttest::EffectStage m_stage;
};

// ---- instant actions ----------------------------------------------------------

TEST_F(EffectActionsTest, PlaySoundPlaysTheListedFileOnceAndUnknownIdsNothing) {
    engine::Node* node = engine::Node::create();
    m_stage.scene()->addChild(node);
    node->runAction(CCPlaySound::create(30));
    node->runAction(CCPlaySound::create(-1));
    node->runAction(CCPlaySound::create(59));  // in the table, not in the audio list
    // Several frames, so that a sound started again on each update would show up as extra calls.
    m_stage.steps(3, 1.0 / 60);

    const std::vector<std::string> played = effectsPlayed();
    ASSERT_EQ(1u, played.size());
    EXPECT_TRUE(endsWith(played[0], "Audio/EPopup.mp3")) << played[0];
}

TEST_F(EffectActionsTest, UseShaderPutsTheNamedProgramAndAnEmptyNameTheStandardOne) {
    engine::Sprite* s = sprite();
    m_stage.scene()->addChild(s);
    s->runAction(CCUseShader::create("BrightnessVar"));
    m_stage.step(1.0 / 60);
    engine::ShaderProgram* named = engine::ProgramStore::get().programForKey("BrightnessVar");
    ASSERT_NE(nullptr, named);
    EXPECT_EQ(named, s->getShaderProgram());
    // Comparing the source with the fixture file proves that the program was built from that
    // shader and not merely stored under its name.
    EXPECT_EQ(effecttest::readFixture("shaders/BrightnessVar.fsh"), named->fragmentSource());

    s->runAction(CCUseShader::create(""));
    m_stage.step(1.0 / 60);
    EXPECT_EQ(standard(), s->getShaderProgram());
}

TEST_F(EffectActionsTest, UseShaderRefusesNamesThatAreNotBare) {
    engine::Sprite* s = sprite();
    m_stage.scene()->addChild(s);
    // The sprite begins with a named program, so a refusal, which changes nothing, can be told
    // from the fallback to the standard program.
    ZurEvadi::setNodeShader(s, "BrightnessVar");
    engine::ShaderProgram* before = s->getShaderProgram();
    // The count also catches a program that was built for a refused name but never put on the
    // sprite.
    const size_t programs = engine::ProgramStore::get().programCount();

    for (const char* name : {"../effects/shaders/BrightnessVar", "shaders/BrightnessVar", "a\\b", ".."}) {
        engine::Log::clear();
        s->runAction(CCUseShader::create(name));
        m_stage.step(1.0 / 60);
        EXPECT_EQ(before, s->getShaderProgram()) << name;
        EXPECT_TRUE(engine::Log::contains("CCUseShader::update() refused shader name")) << name;
    }
    EXPECT_EQ(programs, engine::ProgramStore::get().programCount());
    // Dots inside a name are allowed; it is the name made of two dots alone that is refused above.
    EXPECT_TRUE(CCUseShader::isBareName("Hue.Mode_2"));
}

TEST_F(EffectActionsTest, FightAnimationPlaysTheRowSoundAtOnceAndTheEffectAfterTheDelay) {
    engine::Node* target = engine::Node::create();
    m_stage.scene()->addChild(target);
    target->runAction(
        CCFightAnimation::create(7, 0.25f, engine::Vec2(3, 4), true, 30.f, engine::Vec2(2, -1)));
    m_stage.step(0.125);  // the instant fires: the sound starts, the sprite waits

    const std::vector<std::string> played = effectsPlayed();
    ASSERT_EQ(1u, played.size());
    EXPECT_TRUE(endsWith(played[0], "Audio/EPopup.mp3"));
    // The effect node is attached during the first step, although its frames start after the
    // delay.
    ASSERT_EQ(1u, target->getChildrenCount());
    auto* effect = dynamic_cast<BaseAnimate*>(target->getChildren()[0]);
    ASSERT_NE(nullptr, effect);
    // Weak, so that the test does not keep the effect alive and can see when it removes itself.
    engine::WeakRef<BaseAnimate> weak(effect);
    EXPECT_EQ(30.f, effect->getRotation());
    EXPECT_EQ(2.f, effect->getScaleX());
    EXPECT_EQ(-1.f, effect->getScaleY());
    EXPECT_EQ(engine::Vec2(3, 4), effect->getPosition());
    EXPECT_EQ(2, effect->getZOrder());
    // The picture shown while waiting is noted, to be compared with the first one recorded in the
    // loop.
    const std::string waiting = effect->getTexture()->getKey();

    std::vector<std::string> shown;
    // The bound of eight steps makes an effect that never ends fail the check below instead of
    // looping forever.
    for (int i = 0; i < 8 && weak; ++i) {
        m_stage.step(0.125);
        // Asked again after the step, because that step may have destroyed the effect.
        if (weak) shown.push_back(weak->getTexture()->getKey());
    }
    EXPECT_FALSE(weak) << "the effect stays after its last frame";
    EXPECT_EQ(0u, target->getChildrenCount());
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(waiting, shown[0]);  // still within the delay
    EXPECT_TRUE(endsWith(shown[1], "hit_01.png")) << shown[1];
    EXPECT_TRUE(endsWith(shown.back(), "hit_02.png")) << shown.back();
    EXPECT_EQ(1u, effectsPlayed().size());
}

TEST_F(EffectActionsTest, FightAnimationWithoutRowOrSoundPlaysNothingExtra) {
    engine::Node* target = engine::Node::create();
    m_stage.scene()->addChild(target);
    target->runAction(CCFightAnimation::create(99, 0.f, engine::Vec2(), true));
    m_stage.step(0.125);
    EXPECT_EQ(0u, target->getChildrenCount());
    // Nothing has been played or added for the unknown row, so the child counted next can come
    // only from row 8.
    EXPECT_TRUE(effectsPlayed().empty());

    // A row without "SoudID" shows its effect and plays no sound (not sound 0).
    target->runAction(CCFightAnimation::create(8, 0.f, engine::Vec2(), true));
    m_stage.step(0.125);
    EXPECT_EQ(1u, target->getChildrenCount());
    EXPECT_TRUE(effectsPlayed().empty());

    // Sound off: the row's sound stays silent.
    target->runAction(CCFightAnimation::create(7, 0.f, engine::Vec2(), false));
    m_stage.step(0.125);
    // The calls add up over the test, so an empty list here confirms that all three runs were
    // silent.
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(EffectActionsTest, BaseAnimateKeepsItsTypes) {
    BaseAnimate* a = BaseAnimate::create();
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(0, a->getAnimateType());
    EXPECT_EQ(0, a->getAttackType());
    EXPECT_EQ(0, a->getIndex());
    a->setAnimateType(57);
    a->setAttackType(3);
    EXPECT_EQ(57, a->getAnimateType());
    // Both getters must report the value set through setAnimateType, and the attack type is stored
    // apart from it.
    EXPECT_EQ(57, a->getType());
    EXPECT_EQ(3, a->getAttackType());
}

// ---- brightness -------------------------------------------------------------------

TEST_F(EffectActionsTest, BrightnessRunsFromStartToEndAndStays) {
    engine::Sprite* s = sprite();
    m_stage.scene()->addChild(s);
    BrightnessAction* action = BrightnessAction::create(1.f, 0.2f, 0.8f);
    ASSERT_NE(nullptr, action);
    s->runAction(action);

    // Read before any step: the program is built when the action starts on the sprite, not at its
    // first update.
    engine::ShaderProgram* program = action->getProgram();
    ASSERT_NE(nullptr, program);
    EXPECT_EQ(program, s->getShaderProgram());
    EXPECT_EQ(effecttest::readFixture("shaders/BrightnessVar.fsh"), program->fragmentSource());
    const int location = program->getUniformLocation("uf_brightness");
    // OpenGL reports -1 for a uniform that the program does not have.
    ASSERT_NE(-1, location);
    EXPECT_EQ(location, action->getUniformLocation());

    action->update(0.f);
    EXPECT_EQ(std::vector<float>{0.2f}, program->uniformValue(location));

    // The brightness is 0.2 + 0.6 x t, read at t = 0.25, 0.5 and 0.75.
    const float expected[] = {0.35f, 0.5f, 0.65f};
    for (float e : expected) {
        m_stage.step(0.25);
        ASSERT_EQ(1u, program->uniformValue(location).size());
        EXPECT_NEAR(e, program->uniformValue(location)[0], 1e-6f);
    }
    m_stage.step(0.25);  // the last step
    // Exact here, while the steps between allow a rounding error: the action must finish on the
    // end value itself.
    EXPECT_EQ(std::vector<float>{0.8f}, program->uniformValue(location));
    const size_t writes = program->uniformWrites().size();

    // Keeps the program valid for the checks that follow, even once the action and later the
    // sprite have let it go.
    program->retain();
    m_stage.steps(3, 0.25);
    EXPECT_EQ(program, s->getShaderProgram()) << "the target keeps the brightness program";
    EXPECT_EQ(std::vector<float>{0.8f}, program->uniformValue(location));
    // An unchanged number of writes shows that the action has really stopped, which the value
    // alone would not.
    EXPECT_EQ(writes, program->uniformWrites().size());

    // Undone by the standard program.
    s->runAction(CCUseShader::create(""));
    m_stage.step(1.0 / 60);
    EXPECT_EQ(standard(), s->getShaderProgram());
    program->release();
}

TEST_F(EffectActionsTest, BrightnessBuildsAFreshProgramAtEachStartAndCopiesItsValues) {
    engine::Sprite* s = sprite();
    m_stage.scene()->addChild(s);
    BrightnessAction* action = BrightnessAction::create(0.5f, 1.f, 0.f);
    // The action is driven by hand and no node holds it, so without this the drain below would
    // destroy it.
    action->retain();
    action->startWithTarget(s);
    // Drops the pool's references, so that the count checked on the first program later is not
    // raised by them.
    engine::ReleasePool::drain();
    engine::ShaderProgram* first = action->getProgram();
    // Besides allowing the count to be read, this keeps the address in use, so the second program
    // cannot be given the same one and defeat the comparison.
    first->retain();
    action->startWithTarget(s);
    EXPECT_NE(first, action->getProgram());
    EXPECT_EQ(action->getProgram(), s->getShaderProgram());
    // The one reference left is the test's own, so neither the action nor the sprite still holds
    // the old program.
    EXPECT_EQ(1, first->getReferenceCount()) << "the earlier program is let go";
    first->release();

    auto* copy = static_cast<BrightnessAction*>(action->copy());
    EXPECT_EQ(0.5, copy->getDuration());
    // A copy takes over the values but not the program, which it builds at its own start.
    EXPECT_EQ(nullptr, copy->getProgram());
    copy->startWithTarget(s);
    copy->update(0.25f);
    // From 1 to 0, a quarter of the way is 0.75.
    EXPECT_EQ(std::vector<float>{0.75f}, copy->getProgram()->uniformValue(copy->getUniformLocation()));
    copy->release();
    action->stop();
    action->release();
}

// ---- AlphaTo -------------------------------------------------------------------------

TEST_F(EffectActionsTest, AlphaToFadesEachSpriteFromItsOwnStartAndEndsTogether) {
    engine::Layer* layer = engine::Layer::create();
    engine::Sprite* full = sprite(255);
    engine::Sprite* half = sprite(128);
    engine::Node* plain = engine::Node::create();
    engine::Sprite* nested = sprite(200);
    layer->addChild(full);
    layer->addChild(plain);
    plain->addChild(half);
    plain->addChild(nested);
    m_stage.scene()->addChild(layer);

    AlphaTo* fade = AlphaTo::create(1.f, 0.f);
    ASSERT_NE(nullptr, fade);
    layer->runAction(fade);
    // The sprites are recorded as soon as the action starts, at any depth. The plain node between
    // them gets no entry of its own but is searched for children.
    EXPECT_EQ(3u, fade->fades().size());

    m_stage.step(0.25);
    EXPECT_EQ(191, full->getOpacity());      // 255 x 0.75
    EXPECT_NEAR(96, half->getOpacity(), 1);  // 128 x 0.75
    EXPECT_NEAR(150, nested->getOpacity(), 1);
    m_stage.step(0.5);
    // 255 x 0.25 is 63.75, and the fraction is cut off.
    EXPECT_EQ(63, full->getOpacity());
    EXPECT_NEAR(32, half->getOpacity(), 1);
    m_stage.step(0.25);
    EXPECT_EQ(0, full->getOpacity());
    EXPECT_EQ(0, half->getOpacity());
    EXPECT_EQ(0, nested->getOpacity());
    EXPECT_EQ(0, layer->numberOfRunningActions());
}

TEST_F(EffectActionsTest, AlphaToOnASpriteLeavesItsChildrenAlone) {
    engine::Sprite* parent = sprite(255);
    engine::Sprite* child = sprite(255);
    parent->addChild(child);
    m_stage.scene()->addChild(parent);
    parent->runAction(AlphaTo::create(0.5f, 0.2f));
    // One second in total, twice the duration, so the end value of 0.2 x 255 = 51 has been
    // reached.
    m_stage.steps(4, 0.25);
    EXPECT_NEAR(51, parent->getOpacity(), 1);
    EXPECT_EQ(255, child->getOpacity());
}

TEST_F(EffectActionsTest, AlphaToHoldsAChildRemovedMidFadeUntilItStops) {
    engine::Layer* layer = engine::Layer::create();
    engine::Sprite* kept = sprite(255);
    engine::Sprite* removed = sprite(255);
    layer->addChild(kept);
    layer->addChild(removed);
    m_stage.scene()->addChild(layer);
    // Does not count as an owner, so once the sprite has left the layer only the fade can be
    // keeping it alive.
    engine::WeakRef<engine::Sprite> weak(removed);

    layer->runAction(AlphaTo::create(1.f, 0.f));
    m_stage.step(0.5);
    removed->removeFromParent();  // the layer held the only reference
    m_stage.step(0.25);           // the fade writes to it: alive (AddressSanitizer)
    ASSERT_TRUE(weak);
    EXPECT_EQ(63, weak->getOpacity());
    m_stage.step(0.25);
    EXPECT_EQ(0, kept->getOpacity());
    // One more frame gives the engine the chance to drop the finished action and, with it, the
    // sprite.
    m_stage.step(1.0 / 60);
    EXPECT_FALSE(weak) << "let go when the fade ended";
}

TEST_F(EffectActionsTest, AlphaToKeepsAFadeOutStillWhileAnEaseSwingsBack) {
    engine::Sprite* s = sprite(200);
    AlphaTo* fade = AlphaTo::create(1.f, 0.f);
    fade->retain();
    fade->startWithTarget(s);
    // At t = -0.1 the straight line from 200 to 0 would give 220, brighter than the sprite began.
    fade->update(-0.1f);  // above the start: left as it is
    EXPECT_EQ(200, s->getOpacity());
    fade->update(0.5f);
    EXPECT_EQ(100, s->getOpacity());
    fade->stop();

    // A copy keeps duration and alpha and records afresh.
    auto* copy = static_cast<AlphaTo*>(fade->copy());
    EXPECT_EQ(1.0, copy->getDuration());
    EXPECT_EQ(0.f, copy->getAlpha());
    // The list of sprites is not copied, because it belongs to the target of the run that recorded
    // it.
    EXPECT_TRUE(copy->fades().empty());
    copy->release();
    fade->release();
}

// ---- SShake ----------------------------------------------------------------------------

TEST_F(EffectActionsTest, ShakeStaysWithinItsStrengthAndEndsOnItsStart) {
    // A fixed seed for the drand48 family makes the offsets the same on every run.
    srand48(7);
    engine::Node* node = engine::Node::create();
    node->setPosition(100, 50);
    m_stage.scene()->addChild(node);
    node->runAction(SShake::create(0.4f, 5.f));
    bool moved = false;
    // At 60 steps a second 0.4 s takes 24 steps. The loop stops one short, so the shake is still
    // running at every check.
    for (int i = 0; i < 23; ++i) {
        m_stage.step(1.0 / 60);
        const engine::Vec2 p = node->getPosition();
        EXPECT_LE(std::fabs(p.x - 100.f), 5.f);
        EXPECT_LE(std::fabs(p.y - 50.f), 5.f);
        moved = moved || p != engine::Vec2(100, 50);
    }
    // Without this a shake that did nothing would pass the limits above.
    EXPECT_TRUE(moved);
    m_stage.step(1.0 / 60);
    EXPECT_EQ(0, node->numberOfRunningActions());
    EXPECT_EQ(engine::Vec2(100, 50), node->getPosition());
}

TEST_F(EffectActionsTest, ShakeStoppedEarlyPutsTheTargetBack) {
    srand48(11);
    engine::Node* node = engine::Node::create();
    node->setPosition(-20, 8);
    m_stage.scene()->addChild(node);
    engine::Action* shake = node->runAction(SShake::createWithStrength(2.f, 30.f, 0.f));
    m_stage.steps(30, 1.0 / 60);
    EXPECT_NE(-20.f, node->getPositionX());
    EXPECT_EQ(8.f, node->getPositionY()) << "no strength on y";
    // After 30 steps 0.5 s of the 2 s have passed, so t is 0.25 and the offset may reach 30 x 0.25
    // = 7.5. The small extra allows for float rounding.
    EXPECT_LE(std::fabs(node->getPositionX() + 20.f), 30.f * 0.25f + 1e-4f) << "the offset grows with t";
    node->stopAction(shake);
    // Stopping has to restore the exact start, or a target whose shake is cut short would stay
    // shifted.
    EXPECT_EQ(engine::Vec2(-20, 8), node->getPosition());
}

}  // namespace
