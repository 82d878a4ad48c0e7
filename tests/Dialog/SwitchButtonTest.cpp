// The on/off switch on its own layout (assets SwitchButton.xml): taps,
// drags and their 16-point threshold, the glide, the callback only on a
// change, setOn without one, touches refused inside a hidden panel and taken
// again after re-entering the stage.
#include "Dialog/DialogTestSupport.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/Main/SwitchButton.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"

using dialogtest::addFrame;

namespace {

// Counts the switch's callbacks and keeps the state each one reported.
class Listener : public engine::Object {
public:
    void onSwitch(engine::Node* sender, void* data) {
        senders.push_back(sender);
        states.push_back(*static_cast<bool*>(data));
    }
    std::vector<engine::Node*> senders;
    std::vector<bool> states;
};

class SwitchButtonTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        addFrame("progbar3_bg.png", 154, 40);
        addFrame("progbar3_thumb.png", 70, 40);
        addFrame("progbar3_thumb1.png", 70, 40);
        panel = engine::Node::create();
        hud->addChild(panel);
        button = SwitchButton::create(-80);
        ASSERT_NE(button, nullptr);
        button->setPosition(engine::Vec2(100, 100));
        button->setTapFunc(listener, ENGINE_CALLND(Listener::onSwitch));
        panel->addChild(button);
        frame();
    }
    void TearDown() override {
        engine::TouchInjector::get().resetForTest();
        listener->release();
        DialogTest::TearDown();
    }
    // A touch from `from` through `via` (if given) to `to`, in world points.
    static void touch(engine::Vec2 from, std::vector<engine::Vec2> via, engine::Vec2 to) {
        engine::TouchInjector& in = engine::TouchInjector::get();
        in.began(1, from);
        for (const engine::Vec2& p : via) in.moved(1, p);
        in.ended(1, to);
    }
    // The thumb's centre while off, in world points.
    static engine::Vec2 offThumb() { return engine::Vec2(142, 120); }

    engine::Node* panel = nullptr;
    SwitchButton* button = nullptr;
    Listener* listener = new Listener();
};

}  // namespace

TEST_F(SwitchButtonTest, LayoutSizesTheSwitchAndSnapsTheThumb) {
    EXPECT_EQ(button->getContentSize(), engine::Size2(154, 40));
    ASSERT_NE(button->getThumb(), nullptr);
    ASSERT_NE(button->getStateLabel(), nullptr);
    EXPECT_TRUE(button->isRegistered());
    EXPECT_EQ(button->getThumb()->getPosition(), engine::Vec2(42, 20));
    EXPECT_EQ(button->getStateLabel()->getString(), "SwitchButton_1");

    button->setOn(true);
    EXPECT_TRUE(button->isOn());
    EXPECT_EQ(button->getThumb()->getPosition(), engine::Vec2(112, 20));
    EXPECT_EQ(button->getStateLabel()->getString(), "SwitchButton_0");
    EXPECT_TRUE(button->getThumb()->isFrameDisplayed(ZurEvadi::createIconSprite(SwitchButton::kThumbOn)));
    EXPECT_TRUE(listener->states.empty());  // setOn calls nothing

    // The layout element builds the switch at the element's priority.
    RegisterCustomControl();
    AttributeMap attributes;
    engine::Node* made =
        LayoutManager::shareLayoutManager()->GetControlFactory("SwitchButton")->createControl(-90, attributes);
    ASSERT_NE(dynamic_cast<SwitchButton*>(made), nullptr);
    EXPECT_EQ(static_cast<SwitchButton*>(made)->getriority(), -90);
}

TEST_F(SwitchButtonTest, TapsAndDragsCallBackOnlyOnAChange) {
    // Each touch starts on the thumb where it is; the points are offsets from there.
    struct Case {
        const char* what;
        std::vector<engine::Vec2> via;
        engine::Vec2 to;
        bool on;        // the state after the touch
        int callbacks;  // in total so far
    };
    const Case cases[] = {
        {"drag across the track turns on", {{40, 0}, {90, 0}}, {90, 0}, true, 1},
        {"a 15-point wobble is a tap", {{15, 0}}, {15, 0}, false, 2},
        {"a drag that stays off calls nothing", {{-20, 0}}, {-20, 0}, false, 2},
        {"a drag over neither area keeps the state", {{0, 100}, {40, 100}}, {40, 100}, false, 2},
        {"a tap ending off the thumb does nothing", {}, {0, 60}, false, 2},
        {"a tap on the thumb toggles", {}, {0, 0}, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Vec2 start = button->isOn() ? engine::Vec2(offThumb().x + 70, offThumb().y) : offThumb();
        std::vector<engine::Vec2> via;
        for (const engine::Vec2& p : c.via) via.push_back(engine::Vec2(start.x + p.x, start.y + p.y));
        touch(start, via, engine::Vec2(start.x + c.to.x, start.y + c.to.y));
        EXPECT_EQ(button->isOn(), c.on);
        ASSERT_EQ(static_cast<int>(listener->states.size()), c.callbacks);
        EXPECT_EQ(listener->states.back(), c.callbacks == 2 ? false : true);
        EXPECT_EQ(listener->senders.back(), button);
        engine::Stage::get().stepFor(0.25f);  // the glide ends
        EXPECT_EQ(button->getThumb()->getPosition(), c.on ? engine::Vec2(112, 20) : engine::Vec2(42, 20));
    }
}

TEST_F(SwitchButtonTest, GlidesInAFifthOfASecond) {
    touch(offThumb(), {}, offThumb());
    ASSERT_TRUE(button->isOn());
    engine::Stage::get().stepFor(0.1f);
    const float x = button->getThumb()->getPosition().x;
    EXPECT_GT(x, 42.f);
    EXPECT_LT(x, 112.f);
    EXPECT_EQ(button->getStateLabel()->getString(), "SwitchButton_1");  // until it arrives
    engine::Stage::get().stepFor(0.15f);
    EXPECT_EQ(button->getThumb()->getPosition(), engine::Vec2(112, 20));
    EXPECT_EQ(button->getStateLabel()->getString(), "SwitchButton_0");
}

TEST_F(SwitchButtonTest, RefusesTouchesWhenHiddenDisabledOrOffStage) {
    panel->setVisible(false);  // the switch itself stays visible
    touch(offThumb(), {}, offThumb());
    panel->setVisible(true);
    button->setEnable(false);
    touch(offThumb(), {}, offThumb());
    button->setEnable(true);
    button->setTouchable(false);
    EXPECT_FALSE(button->isRegistered());
    touch(offThumb(), {}, offThumb());
    EXPECT_FALSE(button->isOn());
    EXPECT_TRUE(listener->states.empty());

    // Leaving and re-entering the stage keeps the setting: touchable again, it reacts.
    button->setTouchable(true);
    button->retain();
    button->removeFromParent();
    EXPECT_FALSE(button->isRegistered());
    panel->addChild(button);
    button->release();
    EXPECT_TRUE(button->isRegistered());
    touch(offThumb(), {}, offThumb());
    EXPECT_TRUE(button->isOn());
    EXPECT_EQ(listener->states.size(), 1u);
}
