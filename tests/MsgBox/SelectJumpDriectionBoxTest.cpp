// The attack-direction chooser on the HUD: its own layout (assets), a new box
// per show, the direction buttons and arrows, OK and close.
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "MsgBox/MsgBoxTestSupport.h"
#include "UI/MsgBox/SelectJumpDriectionBox.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/BoxPlacement.h"

using namespace msgboxtest;

namespace {
using Box = SelectJumpDriectionBox;

struct Choices : engine::Object {
    void onOk(engine::Node* sender, void* data) {
        okSenders.push_back(sender);
        directions.push_back(data ? *static_cast<int8_t*>(data) : -99);
    }
    void onCancel(engine::Node* sender, void* data) {
        cancelSenders.push_back(sender);
        cancelData.push_back(data);
    }
    std::vector<engine::Node*> okSenders;
    std::vector<int> directions;
    std::vector<engine::Node*> cancelSenders;
    std::vector<void*> cancelData;
};
}  // namespace

class SelectJumpDriectionBoxTest : public MsgBoxTest {
protected:
    void SetUp() override {
        MsgBoxTest::SetUp();
        for (const char* f : {"pvp_arrow.png", "pvp_arrow_1.png", "pvp_dir_light.png"})
            dialogtest::addFrame(f, 60, 60);
        dialogtest::addFrame("btn_direction.png", 120, 110);
        dialogtest::addFrame("btn_green.png", 180, 56);
    }
    void TearDown() override {
        for (Box* b : boxes()) b->removeFromParentAndCleanup(true);
        choices->release();
        MsgBoxTest::TearDown();
    }
    std::vector<Box*> boxes() const {
        std::vector<Box*> out;
        for (engine::Node* child : hud->getChildren())
            if (Box* b = dynamic_cast<Box*>(child)) out.push_back(b);
        return out;
    }
    void show(int8_t direction, bool withOk = true) {
        SelectJumpDriectionBox_Show("From where?", "Attack", direction, withOk ? choices : nullptr,
                                    withOk ? ENGINE_CALLND(Choices::onOk) : nullptr, choices,
                                    ENGINE_CALLND(Choices::onCancel));
        frames(2);
    }
    static engine::Sprite* arrow(Box* b, int n) {
        engine::Sprite* s = nullptr;
        b->FindControl(&s, ("2/" + std::to_string(n + 1) + "/2").c_str());
        return s;
    }
    static bool lit(Box* b, int n) {
        engine::Node* h = b->FindControl(("2/" + std::to_string(n + 1) + "/1").c_str());
        return h && h->isVisible();
    }
    static bool bright(Box* b, int n) {
        engine::Sprite* s = arrow(b, n);
        return s && s->isFrameDisplayed(engine::FrameStore::get().frameByName("pvp_arrow.png"));
    }
    Choices* choices = new Choices();
};

TEST_F(SelectJumpDriectionBoxTest, DefaultDirectionNudgesOnlyItsArrow) {
    show(2);
    ASSERT_EQ(boxes().size(), 1u);
    Box* b = boxes().front();
    boxplacement::expectPlaced(b, "SelectJumpDriectionBox");
    EXPECT_EQ(b->getZOrder(), 201);
    EXPECT_EQ(b->getPriority(), -2100);
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    EXPECT_FALSE(hud->hasMsgBox());
    engine::LabelTTF* title = nullptr;
    ASSERT_NE(b->FindControl(&title, "2/20"), nullptr);
    EXPECT_EQ(title->getString(), "From where?");
    EXPECT_EQ(b->getOkButton()->getLabel(), "Attack");
    EXPECT_EQ(b->getDirection(), 2);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(lit(b, n), n == 2) << n;
        EXPECT_EQ(bright(b, n), n == 2) << n;
    }
    // The chosen arrow moves from its laid-out place by minus its offset over 0.5 s and back over 0.4 s.
    EXPECT_EQ(arrow(b, 2)->numberOfRunningActions(), 1);
    EXPECT_EQ(arrow(b, 0)->numberOfRunningActions(), 0);
    frames(28);  // 0.5 s since the show
    EXPECT_NEAR(arrow(b, 2)->getPosition().x, -14, 1.5f);
    EXPECT_NEAR(arrow(b, 2)->getPosition().y, -12, 1.5f);
    frames(24);
    EXPECT_NEAR(arrow(b, 2)->getPosition().x, 0, 1.5f);
    EXPECT_NEAR(arrow(b, 2)->getPosition().y, 0, 1.5f);
    EXPECT_FLOAT_EQ(arrow(b, 0)->getPosition().x, 0);
    EXPECT_FLOAT_EQ(arrow(b, 0)->getPosition().y, 0);

    // Tapping "2/6" moves the nudge to direction 1; the old arrow is back in its place.
    ASSERT_TRUE(tapNode(b->FindControl("2/6")));
    frames(1);
    EXPECT_EQ(b->getDirection(), 1);
    EXPECT_FLOAT_EQ(arrow(b, 2)->getPosition().x, 0);
    EXPECT_FLOAT_EQ(arrow(b, 2)->getPosition().y, 0);
    EXPECT_EQ(arrow(b, 2)->numberOfRunningActions(), 0);
    EXPECT_EQ(arrow(b, 1)->numberOfRunningActions(), 1);
    EXPECT_TRUE(bright(b, 1));
    EXPECT_FALSE(bright(b, 2));
    for (int n = 0; n < 4; ++n) EXPECT_EQ(lit(b, n), n == 1) << n;

    // OK answers 1 with the box as sender, and removes the box.
    ASSERT_TRUE(tapNode(b->getOkButton()));
    EXPECT_EQ(choices->directions, std::vector<int>{1});
    EXPECT_EQ(choices->okSenders, std::vector<engine::Node*>{b});
    EXPECT_TRUE(choices->cancelSenders.empty());
    EXPECT_TRUE(boxes().empty());

    // A direction outside 0 to 3 leaves every arrow dim.
    show(7);
    ASSERT_EQ(boxes().size(), 1u);
    for (int n = 0; n < 4; ++n) {
        EXPECT_FALSE(lit(boxes().front(), n)) << n;
        EXPECT_FALSE(bright(boxes().front(), n)) << n;
    }
}

TEST_F(SelectJumpDriectionBoxTest, EachShowBuildsItsOwnBoxAndCloseCancelsOnlyIt) {
    show(0);
    show(3);
    const std::vector<Box*> two = boxes();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    EXPECT_EQ(two[0]->getDirection(), 0);
    EXPECT_EQ(two[1]->getDirection(), 3);

    // Closing the first calls only its cancel callback (no data) and removes it
    // (the second moved aside so that the first's close button is not under it).
    two[1]->setPosition(two[1]->getPosition().x - 400, two[1]->getPosition().y);
    Box* first = two[0];
    first->retain();
    ASSERT_NE(first->getCloseButton(), nullptr);
    ASSERT_TRUE(tapNode(first->getCloseButton()));
    EXPECT_EQ(choices->cancelSenders, std::vector<engine::Node*>{first});
    EXPECT_EQ(choices->cancelData, std::vector<void*>{nullptr});
    EXPECT_TRUE(choices->directions.empty());
    EXPECT_EQ(boxes(), std::vector<Box*>{two[1]});
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();

    // The second still answers on its own; without an OK target, OK closes silently.
    ASSERT_TRUE(tapNode(two[1]->getOkButton()));
    EXPECT_EQ(choices->directions, std::vector<int>{3});
    show(1, false);
    ASSERT_EQ(boxes().size(), 1u);
    ASSERT_TRUE(tapNode(boxes().front()->getOkButton()));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(choices->directions.size(), 1u);
    EXPECT_EQ(choices->cancelSenders.size(), 1u);
}
