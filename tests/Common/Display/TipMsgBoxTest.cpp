// Floating tips: pop-in, hold, push-up and fade of the tips, the delayed
// tips and their timers, reset, and the layer's visibility.
#include <gtest/gtest.h>

#include "Common/Display/DelayHelper.h"
#include "Common/IconTestSupport.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Display/TipMsgBox.h"
#include "Common/Display/TipMsgItem.h"

using icontest::IconTest;

namespace {

void stepFor(float seconds) {
    engine::Stage::get().stepFor(seconds);
}

// The tip is moved through its content node, so positions are read there and not from the tip
// itself.
float rootY(TipMsgItem* tip) {
    return tip->GetContent()->getPositionY();
}

class Counter : public engine::Object {
public:
    void fire() { ++calls; }
    int calls = 0;
};

}  // namespace

class TipMsgBoxTest : public IconTest {
protected:
    TipMsgBox* box() { return TipMsgBox::getInstance(); }
};

TEST_F(TipMsgBoxTest, TipPopsInHoldsSixSecondsAndFadesAway) {
    TipMsgBox* layer = box();
    EXPECT_EQ(layer->getParent(), MainViewCtrl::shareMainViewCtrl());
    EXPECT_EQ(layer->getZOrder(), 204);
    layer->show("<font color=\"#FF0000\">Won</font>", 0);
    ASSERT_EQ(layer->getTips().size(), 1u);
    TipMsgItem* tip = layer->getTips()[0];
    ASSERT_NE(tip->getLabel(), nullptr);
    const engine::Vec2 at = TipMsgItem::getDefaultPos();
    EXPECT_EQ(tip->GetContent()->getPosition(), at);
    EXPECT_FLOAT_EQ(at.y, 640 * 0.76f);
    frame();
    EXPECT_EQ(tip->getLabel()->getString(), "<font color=\"#FF0000\">Won</font>");
    EXPECT_FALSE(tip->GetContent()->isVisible());  // 0.16 s wait first
    stepFor(0.2f);
    EXPECT_TRUE(tip->GetContent()->isVisible());
    stepFor(0.6f);
    EXPECT_FLOAT_EQ(tip->GetContent()->getScale(), 1.f);
    // About 6.8 s have passed since the tip was shown. Its whole life is 7.26 s, so it is still
    // listed while it fades, and the next half second takes it past the end.
    stepFor(6.f);
    ASSERT_EQ(layer->getTips().size(), 1u);  // fading
    stepFor(0.5f);
    EXPECT_TRUE(layer->getTips().empty());
    EXPECT_TRUE(layer->getChildren().empty());
}

TEST_F(TipMsgBoxTest, SevenQuickTipsPushTheOlderUpAndTheOldestOut) {
    TipMsgBox* layer = box();
    for (int i = 1; i <= 7; ++i) {
        layer->show(("tip " + std::to_string(i)).c_str(), 0);
        frame();
    }
    // The seventh tip exceeds the six that may stay. The oldest is still listed because it leaves
    // only after its fade.
    ASSERT_EQ(layer->getTips().size(), 7u);
    TipMsgItem* oldest = layer->getTips()[0];
    // A weak reference does not keep the tip alive, so it turns null once the layer has dropped
    // it; the raw pointer must not be used after that.
    engine::WeakRef<TipMsgItem> weak(oldest);
    stepFor(0.1f + 2.f / 60);
    EXPECT_EQ(weak.get(), nullptr);  // faded in 0.1 s and removed
    ASSERT_EQ(layer->getTips().size(), 6u);
    stepFor(0.4f);
    const float base = TipMsgItem::getDefaultPos().y;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Index 5 is the newest tip and sits at the base. Each older one is 28 points higher, so
        // index 0 ends at 28 x 5 = 140 above it.
        EXPECT_NEAR(rootY(layer->getTips()[i]), base + 28.f * (5 - i), 0.01f);
    }
}

TEST_F(TipMsgBoxTest, DelayedTipsWaitForTheirTimersAndResetDropsThem) {
    TipMsgBox* layer = box();
    // A null text is ignored on both paths, with and without a delay.
    layer->show(nullptr, 0);
    layer->show(nullptr, 1.f);
    EXPECT_TRUE(layer->getChildren().empty());

    layer->show("later", 0.3f);
    EXPECT_EQ(layer->timerCount(), 1u);
    // Seventeen frames are about 0.283 s, just short of the delay; the eighteenth completes it.
    engine::Stage::get().stepFrames(17);
    EXPECT_TRUE(layer->getTips().empty());
    frame();  // 0.3 s
    ASSERT_EQ(layer->getTips().size(), 1u);
    EXPECT_EQ(layer->getTips()[0]->getText(), "later");
    EXPECT_EQ(layer->timerCount(), 0u);
    EXPECT_TRUE(layer->getPendingTexts().empty());

    // Each expiring timer shows the oldest waiting text.
    layer->reset();
    layer->show("first", 0.6f);
    layer->show("second", 0.3f);
    // The 0.3 s timer belongs to the "second" call but shows "first": texts wait in one queue and
    // are not tied to their timers. The 0.6 s timer then takes what is left.
    stepFor(0.31f);
    ASSERT_EQ(layer->getTips().size(), 1u);
    EXPECT_EQ(layer->getTips()[0]->getText(), "first");
    stepFor(0.31f);
    ASSERT_EQ(layer->getTips().size(), 2u);
    EXPECT_EQ(layer->getTips()[1]->getText(), "second");

    // No delay or a negative one: at once. reset: nothing queued survives.
    layer->show("now", -1);
    EXPECT_EQ(layer->getTips().size(), 3u);
    layer->show("never", 0.3f);
    layer->reset();
    EXPECT_TRUE(layer->getChildren().empty());
    stepFor(1.f);
    EXPECT_TRUE(layer->getTips().empty());
}

TEST_F(TipMsgBoxTest, HiddenLayerKeepsTheTimersRunning) {
    TipMsgBox* layer = box();
    layer->show("one", 0);
    layer->show("two", 0.5f);
    frame();
    layer->setVisible(false);
    stepFor(3.f);
    ASSERT_EQ(layer->getTips().size(), 2u);
    TipMsgItem* first = layer->getTips()[0];
    layer->setVisible(true);
    frame();
    EXPECT_TRUE(first->GetContent()->isVisible());
    // The first tip has moved up by one 28-point place, so the second arrived and pushed it while
    // the layer was hidden.
    EXPECT_NEAR(rootY(first), TipMsgItem::getDefaultPos().y + 28.f, 0.01f);
    EXPECT_FLOAT_EQ(first->GetContent()->getScale(), 1.f);
    // The first tip is now about 7.33 s old and gone. The second started half a second later, so
    // at about 6.8 s it is still listed.
    stepFor(4.3f);  // the first one's 7.26 s are over, the second's not
    ASSERT_EQ(layer->getTips().size(), 1u);
    EXPECT_EQ(layer->getTips()[0]->getText(), "two");
}

TEST_F(TipMsgBoxTest, DelayHelperFiresOnceAfterEnteringAndRemovesItself) {
    Counter* counter = new Counter();
    // A negative delay, a null target or a null callback each yield no helper, so callers must
    // check the result before adding it.
    EXPECT_EQ(DelayHelper::create(-1.f, counter, ENGINE_CALL(Counter::fire)), nullptr);
    EXPECT_EQ(DelayHelper::create(1.f, nullptr, ENGINE_CALL(Counter::fire)), nullptr);
    EXPECT_EQ(DelayHelper::create(1.f, counter, nullptr), nullptr);

    DelayHelper* helper = DelayHelper::create(0.5f, counter, ENGINE_CALL(Counter::fire));
    engine::Node* parent = engine::Node::create();
    // The parent is outside the scene for the first second, so this reference keeps it alive
    // through those steps; the release at the end balances it.
    parent->retain();
    parent->addChild(helper);
    stepFor(1.f);  // not in the scene: no timer
    EXPECT_EQ(counter->calls, 0);
    scene->addChild(parent);
    // The delay counts from entering the scene, not from creation: the second spent outside adds
    // nothing, and the call comes between 0.45 and 0.55 s after entry.
    stepFor(0.45f);
    EXPECT_EQ(counter->calls, 0);
    stepFor(0.1f);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_TRUE(parent->getChildren().empty());

    // Leaving the scene cancels it.
    DelayHelper* cancelled = DelayHelper::create(0.2f, counter, ENGINE_CALL(Counter::fire));
    parent->addChild(cancelled);
    // The parent is in the scene by now, so this helper had entered and its timer was due in 0.2
    // s. The count staying at 1 shows that the removal stopped it.
    cancelled->removeFromParent();
    stepFor(0.5f);
    EXPECT_EQ(counter->calls, 1);
    parent->release();
    counter->release();
}
