/*
 * Checks a full-window layer that draws two triangles with a fragment shader read from a file. The
 * node builds its program from that source, looks up its uniforms, and at each drawing passes on
 * the running time, resolution, centre and touch position. The tests step a stage by fixed times
 * and read these values back from the program, so a touch or a size change shows only after a
 * further step. The foreground event makes the node replace its program, and its observer must be
 * gone once the node is.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/EffectTestSupport.h"
#include "Common/Effects/SShaderNode.h"
#include "engine/DrawRecorder.h"
#include "engine/GLState.h"
#include "engine/Notifier.h"
#include "engine/ShaderProgram.h"
#include "engine/TouchInjector.h"

namespace {

class SShaderNodeTest : public ::testing::Test {
protected:
    // Uses EXPECT because ASSERT returns without a value and cannot stand in a function that
    // returns one. A test that goes on to use the node may therefore have to check for null
    // itself.
    SShaderNode* node() {
        SShaderNode* n = SShaderNode::SShaderNodeFromFile("shaders/Plasma.fsh");
        EXPECT_NE(nullptr, n);
        return n;
    }
    // Reads what was last passed to the program, so it shows the state of the latest drawing and
    // not the node's own fields.
    static std::vector<float> uniform(SShaderNode* n, int location) {
        return n->getShaderProgram()->uniformValue(location);
    }

    effecttest::EffectStage m_stage;
};

TEST_F(SShaderNodeTest, BuildsItsProgramFromTheFileWithTheFourUniforms) {
    SShaderNode* n = node();
    ASSERT_NE(nullptr, n);
    engine::ShaderProgram* program = n->getShaderProgram();
    ASSERT_NE(nullptr, program);
    EXPECT_TRUE(program->isLinked());
    EXPECT_EQ(effecttest::readFixture("shaders/Plasma.fsh"), program->fragmentSource());
    EXPECT_EQ(program->fragmentSource(), n->getSource());
    EXPECT_EQ(0, program->attributeIndex("aVertex"));
    // Both names are bound to index 0, so a shader may call its position attribute by either one.
    EXPECT_EQ(0, program->attributeIndex("a_position"));
    EXPECT_EQ(2, program->attributeIndex("a_texCoord"));
    for (const char* name : {"center", "resolution", "time", "mouse"})
        EXPECT_NE(-1, program->getUniformLocation(name));
    EXPECT_EQ(program->getUniformLocation("mouse"), n->getUniformMouse());
    EXPECT_EQ(engine::Vec2(960, 640), n->getResolution());
    EXPECT_EQ(engine::Vec2(0, 0), n->getAnchorPoint());
    EXPECT_TRUE(n->isTouchEnabled());
    EXPECT_EQ(engine::Layer::TouchMode::AllAtOnce, n->getTouchMode());
}

TEST_F(SShaderNodeTest, MissingFileGivesNoNode) {
    EXPECT_EQ(nullptr, SShaderNode::SShaderNodeFromFile("shaders/Missing.fsh"));
    EXPECT_TRUE(engine::Log::contains("SShaderNode::SShaderNodeFromFile() cannot read shaders/Missing.fsh"));
    // A failed load must leave nothing behind: an observer still registered here would belong to a
    // node that does not exist.
    EXPECT_EQ(0, engine::Notifier::get().observerCount(SShaderNode::kForegroundEvent));
}

TEST_F(SShaderNodeTest, DrawsTwoTrianglesWithTimeCentreAndTouch) {
    engine::Stage::get().setContentScaleFactor(2.f);
    SShaderNode* n = node();
    n->setPosition(10, 20);
    // The centre is the position in pixels: (10, 20) times the content scale of 2.
    EXPECT_EQ(engine::Vec2(20, 40), n->getCenter());
    n->setScale(3.f);
    n->setScaleY(0.5f);
    n->setScale(2.f, 4.f);
    // All three forms of scaling are ignored, so the node keeps covering its area at scale 1.
    EXPECT_EQ(1.f, n->getScaleX());
    EXPECT_EQ(1.f, n->getScaleY());
    n->setPosition(0, 0);
    m_stage.scene()->addChild(n);

    // The counter is shared and keeps running, so only the difference over the three steps tells
    // that each frame costs one draw call.
    const unsigned long drawsBefore = engine::GLState::get().drawCallCount();
    m_stage.steps(3, 0.25);
    EXPECT_FLOAT_EQ(0.75f, n->getTotalTime());
    EXPECT_EQ(std::vector<float>{0.75f}, uniform(n, n->getUniformTime()));
    EXPECT_EQ((std::vector<float>{960.f, 640.f}), uniform(n, n->getUniformResolution()));
    EXPECT_EQ((std::vector<float>{0.f, 0.f}), uniform(n, n->getUniformCenter()));
    EXPECT_EQ(3u, engine::GLState::get().drawCallCount() - drawsBefore);

    const engine::DrawRecord* drawn = engine::DrawRecorder::get().recordOf(n);
    ASSERT_NE(nullptr, drawn);
    EXPECT_EQ("shaderNode", drawn->kind);
    EXPECT_EQ(2, drawn->count);
    // Two separate triangles that share the diagonal from (0, 0) to (960, 640), the lower right
    // one first.
    const std::vector<engine::Vec2> corners = {{0, 0}, {960, 0}, {960, 640}, {0, 0}, {0, 640}, {960, 640}};
    EXPECT_EQ(corners, drawn->points.get());
    EXPECT_EQ(n->getShaderProgram(), engine::GLState::get().currentProgram());

    // The top right corner of the window is (1, 1).
    engine::TouchInjector::get().began(1, engine::Vec2(960, 640));
    EXPECT_EQ(1, n->getTouchCount());
    m_stage.step(1.0 / 60);
    EXPECT_EQ((std::vector<float>{1.f, 1.f}), uniform(n, n->getUniformMouse()));
    engine::TouchInjector::get().moved(1, engine::Vec2(480, 160));
    m_stage.step(1.0 / 60);
    // The touch is divided by the resolution: 480 / 960 = 0.5 and 160 / 640 = 0.25.
    EXPECT_EQ((std::vector<float>{0.5f, 0.25f}), uniform(n, n->getUniformMouse()));
    engine::TouchInjector::get().ended(1, engine::Vec2(480, 160));
    EXPECT_EQ(0, n->getTouchCount());
}

TEST_F(SShaderNodeTest, ResolutionFollowsOnlyItsOwnSizeSetterAndZeroGivesNoDivision) {
    SShaderNode* n = node();
    m_stage.scene()->addChild(n);
    n->setContentSize(engine::Size2(100, 50));
    EXPECT_EQ(engine::Vec2(960, 640), n->getResolution());
    n->setContentSizeAndResolution(engine::Size2(200, 100));
    EXPECT_EQ(engine::Vec2(200, 100), n->getResolution());
    EXPECT_EQ(engine::Size2(200, 100), n->getContentSize());

    engine::TouchInjector::get().began(1, engine::Vec2(50, 25));
    m_stage.step(1.0 / 60);
    // Divided by the new resolution and no longer by the window: 50 / 200 and 25 / 100 both give
    // 0.25.
    EXPECT_EQ((std::vector<float>{0.25f, 0.25f}), uniform(n, n->getUniformMouse()));

    // The touch is still down while the size becomes zero, so the next drawing would divide by
    // zero. The position passed on must be 0 instead.
    n->setContentSizeAndResolution(engine::Size2(0, 0));
    m_stage.step(1.0 / 60);
    EXPECT_EQ((std::vector<float>{0.f, 0.f}), uniform(n, n->getUniformMouse()));
    engine::TouchInjector::get().ended(1, engine::Vec2(50, 25));
}

TEST_F(SShaderNodeTest, ComingBackToTheForegroundRebuildsTheProgramFromTheSameSource) {
    SShaderNode* n = node();
    m_stage.scene()->addChild(n);
    m_stage.step(1.0 / 60);
    engine::ShaderProgram* before = n->getShaderProgram();
    // Keeps the old program alive for the comparison. It also makes the pointer check meaningful,
    // because the new program cannot be given the old one's address.
    before->retain();

    engine::Notifier::get().post(SShaderNode::kForegroundEvent);
    engine::ShaderProgram* after = n->getShaderProgram();
    ASSERT_NE(nullptr, after);
    EXPECT_NE(before, after);
    EXPECT_EQ(1, before->getReferenceCount()) << "the old program is let go";
    EXPECT_EQ(before->fragmentSource(), after->fragmentSource());
    EXPECT_TRUE(after->isLinked());
    // Locations belong to one linked program, so the node has to look them up again after the
    // rebuild.
    EXPECT_EQ(after->getUniformLocation("time"), n->getUniformTime());
    before->release();

    m_stage.step(1.0 / 60);
    EXPECT_TRUE(engine::DrawRecorder::get().wasDrawn(n));
    EXPECT_EQ(1u, after->uniformValue(n->getUniformTime()).size());

    engine::WeakRef<SShaderNode> weak(n);
    n->removeFromParent();
    m_stage.step(1.0 / 60);
    EXPECT_FALSE(weak);
    // The node has to take its observer away when it is destroyed, or a later event would reach a
    // dead object.
    EXPECT_EQ(0, engine::Notifier::get().observerCount(SShaderNode::kForegroundEvent));
}

}  // namespace
