// The guide-complete panel through its own layout: opening, typed line,
// close with the task-list request, and a fresh panel on the next show.
#include "Common/Display/RichTextLabel.h"
#include "TaskUI/GuideTestSupport.h"
#include "UI/Dialog/Guide/SGuideCompleteUI.h"
#include "engine/Notifier.h"
#include "engine/Scale9Sprite.h"

namespace {

using guidetest::GuideTest;

TEST_F(GuideTest, GuideCompletePanelOpensTypesItsLineAndClosesWithTheTaskListRequest) {
    SGuideCompleteUI* panel = SGuideCompleteUI::show();
    ASSERT_FALSE(panel->hasError());
    EXPECT_EQ(panel->getParent(), hud);
    EXPECT_EQ(panel->getZOrder(), SGuideCompleteUI::kZOrder);
    // A second call while the panel is open hands back the same panel.
    EXPECT_EQ(SGuideCompleteUI::show(), panel);  // one at a time
    engine::Node* body = panel->getBody();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isVisible());
    engine::Scale9Sprite* frameSprite = dynamic_cast<engine::Scale9Sprite*>(layouttouch::find(body, "1"));
    ASSERT_NE(frameSprite, nullptr);
    EXPECT_EQ(frameSprite->getContentSize().width, 100);  // the source width first
    engine::Node* holder = layouttouch::find(body, "6");
    EXPECT_FALSE(holder->isVisible());
    // After these frames the opening is over: the frame has grown from 100 to 640 and the holder
    // shows. The button tapped below sits inside that holder, so the tap must come later than
    // this.
    frames(40);
    EXPECT_EQ(frameSprite->getContentSize().width, 640);
    EXPECT_TRUE(holder->isVisible());
    RichTextLabel* text = dynamic_cast<RichTextLabel*>(layouttouch::find(body, "4"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());

    // Taken before the tap, while the panel is certain to be alive.
    engine::WeakRef<SGuideCompleteUI> weak(panel);
    ASSERT_TRUE(layouttouch::tap(body, "6/1"));
    EXPECT_FALSE(SGuideCompleteUI::hasInstance());
    // The raw pointer is still usable here, since the panel leaves its parent at once but is freed
    // only by the next frame.
    EXPECT_EQ(panel->getParent(), nullptr);
    const auto recs = queued();
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(idOf(recs[0]), 1064);
    EXPECT_EQ(recs[0].size(), 4u);
    frame();
    EXPECT_EQ(weak.get(), nullptr);

    // The result is not compared with the old pointer, because a new object may get the same
    // address.
    SGuideCompleteUI* again = SGuideCompleteUI::show();
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(SGuideCompleteUI::hasInstance());
    EXPECT_EQ(again->getParent(), hud);
}

TEST_F(GuideTest, GuideCompletePanelLeavesOnALanguageChange) {
    SGuideCompleteUI* panel = SGuideCompleteUI::show();
    engine::WeakRef<SGuideCompleteUI> weak(panel);
    // The notification alone must close the panel, without any tap.
    engine::Notifier::get().post("2647", nullptr);
    EXPECT_FALSE(SGuideCompleteUI::hasInstance());
    frame();
    EXPECT_EQ(weak.get(), nullptr);
    // Unlike closing by the button, this way out queues no task-list request.
    EXPECT_TRUE(queued().empty());
}

}  // namespace
