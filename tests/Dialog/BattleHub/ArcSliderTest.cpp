// The arc slider on its own layout (assets/xml/UI/Dialog/ArcSlider.xml):
// knob placement, fill, steps, the second limit, drags and the factory.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "Common/Layout/LayoutManager.h"
#include "DataCtrl/PackFixture.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/BattleHub/ArcSliderFactory.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchInjector.h"
#include "support/EngineReset.h"
#include "support/RootFrames.h"

using engine::Vec2;

namespace {

using rootframes::addFrame;

// Target for the slider's drag callback. It stores the sender and the data of each call, so a test
// can tell how often it was called, by which node and with what. Both vectors grow in the same
// call, so entry i of one belongs to entry i of the other.
class DragProbe : public engine::Object {
public:
    void dragged(engine::Node* sender, void* data) {
        senders.push_back(sender);
        data_.push_back(data);
    }
    std::vector<engine::Node*> senders;
    std::vector<void*> data_;
};

// SetUp installs the unchanged assets; a test that needs another layout calls install() again
// before it makes its slider. make() puts the slider on the running scene and connects it to the
// probe, drag() sends touches through the injector, and the tests then read the value, the nodes
// and the probe.
class ArcSliderTest : public ::testing::Test {
protected:
    void SetUp() override { install({}); }
    void TearDown() override {
        engine::TouchInjector::get().resetForTest();
        // Gives back the reference that came with new in the member's initialiser.
        probe->release();
        LayoutManager::shareLayoutManager()->Removecache();
        SourceCtrl::releaseSourceCtrl();
    }

    // The project's assets as the pack, with `replaced` over them.
    void install(const std::map<std::string, std::string>& replaced) {
        engine::Files& files = engine::Files::get();
        files.setSearchPaths({files.writablePath()});
        std::map<std::string, std::string> pack =
            packfixture::assetFiles();
        for (const auto& r : replaced) pack[r.first] = r.second;
        packfixture::writePack(pack);
        // The source control is dropped and made again only after the new pack is written, and the
        // layout cache is emptied too. Otherwise a second install() in one test could still work
        // with what was read from the first pack.
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
        ArcSliderFactory::registerFactory();
        addFrame("icon_close.png", 10, 10);
        // The checks count with these sizes: the arc's height of 374 is the unit of the drags, and
        // the 40 x 40 knob gives the touch distances.
        addFrame("arcslider_arc.png", 160, 374);
        addFrame("arcslider_fill.png", 160, 374);
        addFrame("arcslider_limit.png", 160, 374);
        addFrame("arcslider_marker.png", 20, 10);
        addFrame("arcslider_knob.png", 40, 40);
        // install() can run twice in one test, so the scene is made and run only the first time.
        if (!scene) {
            scene = engine::Scene::create();
            engine::Stage::get().runScene(scene);
        }
    }

    // On the scene at (100, 300).
    ArcSlider* make(int priority = -80) {
        ArcSlider* s = ArcSlider::create(priority);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // can't be used in a function that returns a pointer.
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        s->setPosition(Vec2(100, 300));
        s->setDragSliderCallback(probe, ENGINE_CALLND(DragProbe::dragged));
        scene->addChild(s);
        frame();
        return s;
    }
    static void frame() { engine::Stage::get().step(1.f / 60.f); }
    static Vec2 knobCentre(ArcSlider* s) {
        engine::Node* knob = s->getKnob();
        const engine::Size2& size = knob->getContentSize();
        // The local centre, (20, 20) for the 40 x 40 knob, goes through the node's own transform,
        // so the point stays right when the knob is rotated.
        return knob->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // A drag from the knob straight up by dy points.
    static void drag(ArcSlider* s, float dy) {
        const Vec2 from = knobCentre(s);
        engine::TouchInjector::get().began(1, from);
        // A single move covers the whole distance and the touch ends at the same point, so the
        // release adds no travel of its own.
        engine::TouchInjector::get().moved(1, from + Vec2(0, dy));
        engine::TouchInjector::get().ended(1, from + Vec2(0, dy));
    }

    // Declared first, so it is built before the probe and destroyed last, after TearDown has run.
    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
    DragProbe* probe = new DragProbe();
};

TEST_F(ArcSliderTest, LayoutGivesSizeRadiusAndNodes) {
    ArcSlider* s = make();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), engine::Size2(160, 374));
    EXPECT_EQ(s->getArcRadius(), 300.f);
    EXPECT_NE(s->getFill(), nullptr);
    EXPECT_NE(s->getClip(), nullptr);
    EXPECT_NE(s->getSecondLimitLabel(), nullptr);
    EXPECT_FALSE(s->getSecondLimitMarker()->isVisible());
    EXPECT_FALSE(s->getSecondLimitLabelHolder()->isVisible());
    EXPECT_TRUE(s->isRegistered());
    EXPECT_EQ(engine::TouchDispatcher::get().priorityOf(s), -80);
    // The extra reference keeps the slider alive once its parent lets go of it, because
    // isRegistered() is still asked afterwards; release() balances it.
    s->retain();
    s->removeFromParent();
    EXPECT_FALSE(s->isRegistered());
    s->release();
}

TEST_F(ArcSliderTest, KnobAngleAndFillFollowTheValue) {
    ArcSlider* s = make();
    const float r = 300.f;
    // The arc spans 33 degrees to each side of level. With radius 300 the ends lie at about
    // (251.6, -163.4) and (251.6, 163.4). Rotation has the opposite sign to y: the bottom end is
    // +33.
    const float rad = 33.f * 3.14159265f / 180.f;
    // Bottom end, level, top end.
    const struct {
        int value;
        float rotation;
        Vec2 at;
    } ends[] = {
        {0, 33.f, Vec2(r * std::cos(rad), -r * std::sin(rad))},
        {50, 0.f, Vec2(r, 0)},
        {100, -33.f, Vec2(r * std::cos(rad), r * std::sin(rad))},
    };
    for (const auto& c : ends) {
        SCOPED_TRACE(c.value);
        s->setValue(c.value, false);
        EXPECT_NEAR(s->getKnob()->getRotation(), c.rotation, 1e-3);
        EXPECT_NEAR(s->getKnob()->getPositionX(), c.at.x, 1e-2);
        EXPECT_NEAR(s->getKnob()->getPositionY(), c.at.y, 1e-2);
    }
    // The fill: 4 more below 22 %, 4 less above 77 %.
    const struct {
        int value;
        float fill;
    } fills[] = {{0, 4.f}, {10, 14.f}, {50, 50.f}, {90, 86.f}, {100, 96.f}};
    for (const auto& c : fills) {
        s->setValue(c.value, false);
        EXPECT_NEAR(s->getFill()->getPercentage(), c.fill, 1e-3) << c.value;
    }
    // The second argument of setValue was false in both loops, so the probe must not have been
    // called.
    EXPECT_TRUE(probe->senders.empty());

    // A maximum below the minimum is raised to it: knob at the top, full fill.
    s->setMinValue(10);
    s->setMaxValue(5);
    EXPECT_EQ(s->getMaxValue(), 10);
    EXPECT_NEAR(s->getKnob()->getRotation(), -33.f, 1e-3);
    // Minimum and maximum are now both 10. The fill is expected at a full 100 here, not at the 96
    // that the top of an ordinary range shows.
    EXPECT_EQ(s->getFill()->getPercentage(), 100.f);
}

TEST_F(ArcSliderTest, DragClampsAtTheEndsAndSnapsToTheStep) {
    ArcSlider* s = make();
    s->setValue(40, true);
    // setValue(40, true) may already have called the probe; clearing it makes sure that the
    // entries checked below come from the drag.
    probe->senders.clear();
    probe->data_.clear();
    // Twice the height up: past the top end, clamped at the maximum.
    drag(s, 2 * 374.f);
    EXPECT_EQ(s->getValue(), 100);
    ASSERT_FALSE(probe->data_.empty());
    for (void* d : probe->data_) EXPECT_EQ(d, nullptr);
    EXPECT_EQ(probe->senders.front(), s);
    drag(s, -3 * 374.f);
    EXPECT_EQ(s->getValue(), 0);

    // 0..1000 without a custom step moves in tens below the top.
    s->setMaxValue(1000);
    EXPECT_EQ(s->getStep(), 10);
    // By the scale used for step 25 below, 374 points cover 1001 values, so even the shortest drag
    // of 37 points is worth about 99 and must leave 0.
    for (float dy : {37.f, 123.f, 200.f}) {
        s->setValue(0, false);
        drag(s, dy);
        EXPECT_EQ(s->getValue() % 10, 0) << dy;
        EXPECT_GT(s->getValue(), 0) << dy;
    }
    drag(s, 2 * 374.f);
    EXPECT_EQ(s->getValue(), 1000);

    // Step 25 in 0..110: 0, 25, 50, 75, 100, and 110 at the top.
    s->setMaxValue(110);
    s->setCustomStep(25);
    s->setValue(0, false);
    // 0..110 holds 111 values, so this distance is worth 60 of them. 60 is no multiple of 25 and
    // the slider settles on 50.
    drag(s, 374.f * 60 / 111);
    EXPECT_EQ(s->getValue(), 50);
    drag(s, 374.f);
    EXPECT_EQ(s->getValue(), 110);

    const struct {
        int step;
        int maximum;
        int expected;
    } steps[] = {{0, 100, 1}, {500, 100, 100}, {-3, 100, -1}};
    // A step of 0 is raised to 1, one above the maximum is cut to the maximum, and a negative one
    // becomes -1. The maximum is set first because the upper bound depends on it.
    for (const auto& c : steps) {
        s->setMaxValue(c.maximum);
        s->setCustomStep(c.step);
        EXPECT_EQ(s->getCustomStep(), c.expected) << c.step;
    }
    s->setCustomStep(-1);
    s->setMaxValue(250);
    // With the custom step at -1 the slider picks its own: 250 gives 2, as 1000 gave 10 above, a
    // hundredth of the range without the fraction.
    EXPECT_EQ(s->getStep(), 2);
}

TEST_F(ArcSliderTest, TouchesNearTheKnobOnly) {
    ArcSlider* s = make();
    s->setValue(50, false);
    const Vec2 centre = knobCentre(s);
    // The knob is 40 x 40 and level at value 50: 20 + 15 points off still counts.
    EXPECT_FALSE(engine::TouchInjector::get().began(1, centre + Vec2(35, 0)).empty());
    engine::TouchInjector::get().ended(1, centre + Vec2(35, 0));
    // 45 points off is beyond the 35 that still count, so nobody takes the touch and the
    // injector's result is empty.
    EXPECT_TRUE(engine::TouchInjector::get().began(2, centre + Vec2(45, 0)).empty());
    engine::TouchInjector::get().ended(2, centre + Vec2(45, 0));

    s->setEnable(false);
    EXPECT_FALSE(s->isRegistered());
    EXPECT_TRUE(engine::TouchInjector::get().began(3, centre).empty());
    engine::TouchInjector::get().ended(3, centre);
    s->setEnable(true);
    s->setPriority(-90);
    EXPECT_EQ(engine::TouchDispatcher::get().priorityOf(s), -90);
}

TEST_F(ArcSliderTest, SecondLimitMarksAndClipsTheArc) {
    ArcSlider* s = make();
    s->set2ndMaxValue(60);
    EXPECT_TRUE(s->getSecondLimitMarker()->isVisible());
    EXPECT_EQ(s->getSecondLimitLabel()->getString(), "60");
    // The angle value 60 would have.
    const float a = (50.5f - 0.6f * 101.f) / 50.5f * 33.f;
    // For 60 in 0..100 this is (50.5 - 60.6) / 50.5 * 33 = -6.6 degrees, a little above level.
    EXPECT_NEAR(s->getSecondLimitMarker()->getRotation(), a, 1e-3);
    engine::DrawNode* stencil = dynamic_cast<engine::DrawNode*>(s->getClip()->getStencil());
    ASSERT_NE(stencil, nullptr);
    ASSERT_EQ(stencil->getPrimitives().size(), 1u);
    const std::vector<Vec2>& cut = stencil->getPrimitives()[0].points;
    ASSERT_EQ(cut.size(), 4u);
    // The cut's last two points lie on the line from the arc's centre at the limit's angle. The
    // slope is about 0.116, so y is about 41.7 at x = 360 and 23.1 at x = 200.
    const float t = std::tan(-a * 3.14159265f / 180.f);
    EXPECT_NEAR(cut[2].y, 360.f * t, 1e-2);
    EXPECT_NEAR(cut[3].y, 200.f * t, 1e-2);
    EXPECT_TRUE(s->getSecondLimitArea()->isVisible());

    // A limit equal to the maximum and a limit of -1 both count as no second limit.
    for (int limit : {100, -1}) {
        s->set2ndMaxValue(limit);
        EXPECT_FALSE(s->getSecondLimitMarker()->isVisible()) << limit;
        EXPECT_FALSE(s->getSecondLimitLabelHolder()->isVisible()) << limit;
    }
    // Without a limit the cut reaches half the arc's height, 374 / 2 = 187. The point is read
    // through the stencil again, not through the reference taken for limit 60.
    EXPECT_EQ(stencil->getPrimitives()[0].points[2], Vec2(360, 187));
    s->set2ndMaxValue(0);
    EXPECT_FALSE(s->getSecondLimitMarker()->isVisible());
    s->setMaxValue(80);
    EXPECT_TRUE(s->getSecondLimitMarker()->isVisible());
}

// The knob often rests at the second limit (a box starts at what the player
// can afford): the limit's number then still reads beside it, drawn after it
// and clear of the knob's box at every angle.
TEST_F(ArcSliderTest, TheSecondLimitsNumberReadsBesideAKnobRestingOnIt) {
    ArcSlider* s = make();
    ASSERT_NE(s, nullptr);
    for (int limit : {1, 10, 50, 90, 99}) {
        SCOPED_TRACE(limit);
        s->set2ndMaxValue(limit);
        s->setValue(limit, false);
        frame();
        ASSERT_TRUE(s->getSecondLimitLabelHolder()->isVisible());
        const engine::DrawRecord* knob = nullptr;
        const engine::DrawRecord* number = nullptr;
        size_t knobAt = 0, numberAt = 0, i = 0;
        // The position in the record list is the drawing order, so a larger index means drawn
        // later and therefore on top.
        for (const engine::DrawRecord& r : engine::DrawRecorder::get().records()) {
            if (r.rawNode() == s->getKnob()) knob = &r, knobAt = i;
            if (r.rawNode() == s->getSecondLimitLabel()) number = &r, numberAt = i;
            ++i;
        }
        ASSERT_NE(knob, nullptr);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->name.str(), std::to_string(limit));
        EXPECT_GT(numberAt, knobAt);
        EXPECT_FALSE(knob->worldBox.intersectsRect(number->worldBox))
            << "knob " << knob->worldBox.getMinX() << ".." << knob->worldBox.getMaxX() << ", number "
            << number->worldBox.getMinX() << ".." << number->worldBox.getMaxX();
    }
}

TEST_F(ArcSliderTest, FactoryReadsTheRangeOnlyAsAPair) {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    int priority = -70;
    AttributeMap onlyMin = {{"MinValue", "5"}};
    ArcSlider* a = dynamic_cast<ArcSlider*>(lm->InitControl("ArcSlider", onlyMin, priority, nullptr));
    ASSERT_NE(a, nullptr);
    // MinValue alone is ignored, and the slider keeps its default range 0..100.
    EXPECT_EQ(a->getMinValue(), 0);
    EXPECT_EQ(a->getMaxValue(), 100);
    EXPECT_EQ(a->getriority(), -70);

    // The maximum's key is spelled MaxVlaue here, and with that spelling the pair is complete.
    // DefValue 80 lies outside 5..50 and is cut to 50.
    AttributeMap full = {{"MinValue", "5"}, {"MaxVlaue", "50"}, {"DefValue", "80"}, {"ID", "4"}};
    ArcSlider* b = dynamic_cast<ArcSlider*>(lm->InitControl("ArcSlider", full, priority, nullptr));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getMinValue(), 5);
    EXPECT_EQ(b->getMaxValue(), 50);
    EXPECT_EQ(b->getValue(), 50);
    EXPECT_EQ(b->getTag(), 4);
}

TEST_F(ArcSliderTest, WrongOrMissingNodesLeaveTheirFeatureOff) {
    // The fill is a plain sprite and there is no knob.
    install({{"xml/UI/Dialog/ArcSlider.xml",
              "<CCNode><CCNode ID=\"1\"><CCClippingNode ID=\"0\"/>"
              "<CCSprite ID=\"1\" FrameName=\"arcslider_fill.png\"/></CCNode></CCNode>"}});
    // Cleared before make(), so the messages found below come from this slider's creation.
    engine::Log::clear();
    ArcSlider* s = make();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getFill(), nullptr);
    EXPECT_EQ(s->getKnob(), nullptr);
    // The paths are node IDs from the root down: 1/1 is the plain sprite in the fill's place, 1/2
    // the absent knob.
    EXPECT_TRUE(engine::Log::contains("ArcSlider::initLayout() 1/1 is not of the class it needs"));
    EXPECT_TRUE(engine::Log::contains("ArcSlider::initLayout() 1/2 is missing"));
    EXPECT_EQ(s->getContentSize(), engine::Size2(1, 1));
    s->setValue(30, true);
    s->set2ndMaxValue(50);
    EXPECT_EQ(s->getValue(), 30);
    // drag() can't be used here, since knobCentre() reads the knob's size and there is no knob.
    // The touch is sent to the slider's own position instead and must leave the value alone.
    engine::TouchInjector::get().began(1, Vec2(100, 300));
    engine::TouchInjector::get().ended(1, Vec2(100, 330));
    EXPECT_EQ(s->getValue(), 30);

    // No layout at all: nothing is made.
    install({{"xml/UI/Dialog/ArcSlider.xml", "<broken"}});
    // create() is called directly because make() would report the expected null as a failure.
    EXPECT_EQ(ArcSlider::create(-80), nullptr);
}

}  // namespace
