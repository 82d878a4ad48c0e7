// Kept ahead of the loader's release test (file order), which drops the
// registrations made during static initialisation for the rest of a whole
// run of this program.
#include <gtest/gtest.h>

#include "Common/Effects/BrightNode.h"
#include "Common/Effects/BrightNodeFactory.h"
#include "Common/EffectTestSupport.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/LayoutTestSupport.h"
#include "engine/ClippingNode.h"
#include "engine/DrawRecorder.h"
#include "engine/LayerColor.h"

namespace {

// The stage is a member, so gtest builds it before SetUp and destroys it after TearDown. Pictures
// are therefore registered in a freshly reset engine, and the loader's cache is dropped while that
// engine still stands.
class BrightNodeFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        effecttest::EffectStage::registerPictures({"icon_close.png"});
        effecttest::EffectStage::registerPictures({"hero.png"}, 40, 30);
        // The loader is shared by the whole process, so documents cached by an earlier test are
        // dropped before this one loads its own.
        LayoutManager::shareLayoutManager()->Removecache();
        layouttest::registerTestFactories();
    }
    void TearDown() override { LayoutManager::shareLayoutManager()->Removecache(); }

    effecttest::EffectStage m_stage;
};

TEST_F(BrightNodeFactoryTest, RegisteredAtStartAndBuiltThroughTheLoader) {
    ASSERT_NE(nullptr, dynamic_cast<BrightNodeFactory*>(
                           LayoutManager::shareLayoutManager()->GetControlFactory("BrightNode")))
        << "the registrar ran during static initialisation";

    engine::Node* root =
        LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/Bright.xml", -75);
    ASSERT_NE(nullptr, root);
    m_stage.scene()->addChild(root);
    // No "FrameName": the element is dropped, nothing else.
    EXPECT_EQ(nullptr, LayoutManager::GetChildByID("3", root));
    // The two that remain are elements 2 and 4, both looked up below.
    EXPECT_EQ(2u, root->getChildrenCount());

    auto* lit = dynamic_cast<BrightNode*>(LayoutManager::GetChildByID("2", root));
    ASSERT_NE(nullptr, lit);
    EXPECT_EQ(engine::Vec2(100, 200), lit->getPosition());  // a common attribute, applied by the loader
    EXPECT_EQ(127, lit->getOpacity());
    engine::LayerColor* layer = lit->getColorLayer();
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(engine::Color3B(255, 128, 0), layer->getColor());

    // A draw record exists once a frame has been drawn, so the stage must step before the recorder
    // is asked.
    m_stage.step(1.0 / 60);
    const engine::DrawRecord* drawn = engine::DrawRecorder::get().recordOf(layer);
    ASSERT_NE(nullptr, drawn);
    // With these factors the layer's colour, scaled by its alpha, is added to what is already on
    // screen, which brightens it rather than covering it.
    EXPECT_EQ(engine::BlendPair(0x0302, 1), drawn->blend);  // GL_SRC_ALPHA, GL_ONE
    ASSERT_EQ(1u, drawn->clips.size());
    EXPECT_EQ(lit->getClippingNode(), drawn->clips[0].node.get());
    EXPECT_EQ(0.f, drawn->clips[0].alphaThreshold);
    EXPECT_FALSE(drawn->clips[0].inverted);

    lit->setOpacity(30);
    m_stage.step(1.0 / 60);
    // The record is fetched again because the one read earlier describes the frame before the
    // opacity changed.
    EXPECT_EQ(30, engine::DrawRecorder::get().recordOf(layer)->color.a);

    auto* plain = dynamic_cast<BrightNode*>(LayoutManager::GetChildByID("4", root));
    ASSERT_NE(nullptr, plain);
    // Element 4 shows the defaults: full opacity and white.
    EXPECT_EQ(255, plain->getOpacity());
    EXPECT_EQ(engine::Color3B(255, 255, 255), plain->getColorLayer()->getColor());
}

}  // namespace
