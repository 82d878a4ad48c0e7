/*
 * Builds raw item-use replies, hands them to the quest award box and checks the icon and label
 * pairs it lays out, its timed slide, its toasts for empty replies and its reading of short
 * buffers. The box is a shared instance: show fills it and starts the slide, getInstance then
 * gives access to it, and run moves time on until it hides. The online award and VIP boxes are
 * driven the same way in the last tests. One notifier post is expected to drop all three.
 */
#include <cstring>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/Alert.h"
#include "Common/Display/SIconItem.h"
#include "MsgBox/AwardBoxTestSupport.h"
#include "UI/MsgBox/QuestAwardBox.h"
#include "UI/MsgBox/SOnlineAwardBox.h"
#include "UI/MsgBox/SVIPAwardBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "support/LayoutTouch.h"

using awardtest::AwardBoxTest;

namespace {

// An item-use reply of the full 152 bytes the box reads.
struct UseReply {
    // Starts out all zero, so a field the test doesn't set counts as nothing awarded.
    unsigned char bytes[152] = {};
    // Copies four bytes in the machine's own byte order and returns the reply for chaining. The
    // offset isn't checked: 148 is the last that fits in 152 bytes.
    UseReply& i32(int offset, int32_t value) {
        std::memcpy(bytes + offset, &value, 4);
        return *this;
    }
    // Ids go in a column from byte 28, counts in one from byte 68, so (68 - 28) / 4 = 10 entries
    // fit; an eleventh id would overwrite the first count. The second pair {1002, 7} puts 1002 at
    // 32 and 7 at 72.
    UseReply& items(std::initializer_list<std::pair<int, int>> list) {
        int i = 0;
        for (const auto& e : list) {
            i32(28 + 4 * i, e.first);
            i32(68 + 4 * i, e.second);
            ++i;
        }
        // The entry count goes to byte 24. A test can overwrite it afterwards to claim more
        // entries than there are.
        return i32(24, i);
    }
};

class QuestAwardBoxTest : public AwardBoxTest {
protected:
    // Returns a snapshot of the children, where line i has its icon at 2 * i and its label at 2 *
    // i + 1. It needs an earlier show, as the instance isn't checked, and must be called again
    // after a rebuild.
    static std::vector<engine::Node*> lines() {
        std::vector<engine::Node*> out;
        for (engine::Node* n : QuestAwardBox::getInstance()->getLines()->getChildren()) out.push_back(n);
        return out;
    }
};

TEST_F(QuestAwardBoxTest, LinesForResourcesThenItems) {
    UseReply reply;
    // Byte 20 becomes resource 0, and lines for resources come before those for items. Three lines
    // of two nodes give the 6 children expected below.
    reply.i32(4, 1601).i32(20, 500).items({{1001, 2}, {1002, 7}});
    EXPECT_TRUE(QuestAwardBox::show(reply.bytes, sizeof reply.bytes));
    QuestAwardBox* box = QuestAwardBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), MainUICtrl::shareMainUICtrl());
    EXPECT_EQ(box->getZOrder(), QuestAwardBox::kZOrder);
    const std::vector<engine::Node*> n = lines();
    ASSERT_EQ(n.size(), 6u);
    const float xs[] = {0, 130, 260};
    const int ids[] = {0, 1001, 1002};
    const char* counts[] = {"500", "2", "7"};
    for (int i = 0; i < 3; ++i) {
        SIconItem* icon = dynamic_cast<SIconItem*>(n[2 * i]);
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_EQ(icon->getID(), ids[i]) << i;
        EXPECT_EQ(icon->getType(), i == 0 ? SIconItem::kTypeResource : SIconItem::kTypeProps) << i;
        EXPECT_FLOAT_EQ(icon->getPositionX(), xs[i]) << i;
        EXPECT_FLOAT_EQ(icon->getPositionY(), -21) << i;
        // Width times scale is compared, so the icon must come out 42 wide whatever the size of
        // its texture.
        EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), 42) << i;
        engine::LabelTTF* label = dynamic_cast<engine::LabelTTF*>(n[2 * i + 1]);
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->getString(), counts[i]) << i;
        EXPECT_FLOAT_EQ(label->getPositionX(), xs[i] + 52) << i;
    }
    engine::Node* panel = box->getPanel();
    const float h = panel->getContentSize().height;
    EXPECT_FLOAT_EQ(panel->getPositionY(), -h);
    // The runs add up: the panel is fully up at 0.2 s, the box still visible at 2.6 s, and hidden
    // with the panel back down at 2.8 s.
    run(0.2f);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 0);
    run(2.4f);
    EXPECT_TRUE(box->isVisible());
    run(0.2f);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FLOAT_EQ(panel->getPositionY(), -h);
    // The whole list is compared, so a second sound during the slide fails as a missing one does.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"EPopup"}));
}

TEST_F(QuestAwardBoxTest, ElevenLinesWrapToASecondRow) {
    UseReply reply;
    // Eight resources and three items make 11 lines. Their order follows the resource id and not
    // the offset: byte 20 is id 0, while byte 16 is id 2.
    for (int offset : {12, 16, 20, 128, 132, 136, 140, 148}) reply.i32(offset, 10);
    reply.items({{1001, 1}, {1002, 1}, {1505, 1}});
    EXPECT_TRUE(QuestAwardBox::show(reply.bytes, sizeof reply.bytes));
    const std::vector<engine::Node*> n = lines();
    ASSERT_EQ(n.size(), 22u);
    // Metal, He3, money, credits, vouchers, badges, honour, debris.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(dynamic_cast<SIconItem*>(n[2 * i])->getID(), i);
    // Index 20 is the icon of the eleventh line, so ten lines fill the first row. The next row
    // starts again at x 0, 40 lower: the icon goes from -21 to -61, the label from 0 to -40.
    EXPECT_FLOAT_EQ(n[20]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(n[20]->getPositionY(), -40 - 21);
    EXPECT_FLOAT_EQ(n[21]->getPositionY(), -40);
}

TEST_F(QuestAwardBoxTest, EmptyPackShowsItsToastAndNoPanel) {
    struct Case {
        int props;
        const char* toast;
    } cases[] = {{1601, "MainUITXT24"}, {1602, "MainUITXT25"}, {1603, "MainUITXT26"}, {1001, nullptr}};
    for (const Case& c : cases) {
        // A toast left by the previous case would fail the last one, which expects none to be
        // showing.
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        UseReply reply;
        // Nothing but the props id is set; it alone decides which toast appears, if one does.
        reply.i32(4, c.props);
        EXPECT_FALSE(QuestAwardBox::show(reply.bytes, sizeof reply.bytes)) << c.props;
        QuestAwardBox* box = QuestAwardBox::getInstance();
        engine::Node* panel = box->getPanel();
        // The box is visible, its panel below the bottom edge.
        EXPECT_LE(panel->getPositionY() + panel->getContentSize().height, 0) << c.props;
        EXPECT_TRUE(lines().empty()) << c.props;
        if (c.toast) {
            ASSERT_TRUE(Alert::hasInstance()) << c.props;
            // The toast's text (the key itself without a string file).
            EXPECT_EQ(Alert::getInstance()->getText(), CCLocalizedString(c.toast, c.toast));
            // The toast is still up after 3 s and gone after 4 s.
            run(3.f);
            EXPECT_TRUE(Alert::getInstance()->isShowing()) << c.props;
            run(1.f);
            EXPECT_FALSE(Alert::getInstance()->isShowing()) << c.props;
        } else {
            EXPECT_FALSE(Alert::hasInstance() && Alert::getInstance()->isShowing()) << c.props;
        }
    }
}

TEST_F(QuestAwardBoxTest, SecondUseRebuildsAndRestartsTheSlide) {
    UseReply first;
    first.i32(20, 500).items({{1001, 2}});
    ASSERT_TRUE(QuestAwardBox::show(first.bytes, sizeof first.bytes));
    QuestAwardBox* box = QuestAwardBox::getInstance();
    engine::Node* panel = box->getPanel();
    run(1.f);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 0);
    UseReply second;
    second.i32(16, 80);
    ASSERT_TRUE(QuestAwardBox::show(second.bytes, sizeof second.bytes));
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(dynamic_cast<SIconItem*>(lines()[0])->getID(), 2);  // money
    EXPECT_FLOAT_EQ(panel->getPositionY(), -panel->getContentSize().height);
    // 3 s have passed since the first show, beyond its 2.8 s, yet just 2 s since the second. A
    // hide left over from the first slide would show up here.
    run(2.f);  // the first slide would have ended by now
    EXPECT_TRUE(box->isVisible());
    run(0.8f);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(QuestAwardBoxTest, ShortRepliesAreReadWithinTheirLength) {
    UseReply reply;
    reply.i32(20, 5).items({{1001, 1}, {1002, 1}, {1505, 1}});
    // Too short for the item list: dropped.
    EXPECT_FALSE(QuestAwardBox::show(reply.bytes, 20));
    // The 124-byte form: the fields past its end read 0.
    reply.i32(140, 99);
    // The 99 at byte 140 lies past this length and must not add a line. One resource and three
    // items remain, 4 * 2 = 8 nodes.
    EXPECT_TRUE(QuestAwardBox::show(reply.bytes, 124));
    EXPECT_EQ(lines().size(), 8u);
    // A count beyond the entries the length holds is cut to them.
    reply.i32(24, 10);
    // The count column starts at 68, so 76 bytes hold (76 - 68) / 4 = 2 counts. The claimed 10 is
    // cut to 2 items, which with the resource makes three lines.
    EXPECT_TRUE(QuestAwardBox::show(reply.bytes, 76));
    EXPECT_EQ(lines().size(), 2u * (1 + 2));
}

TEST_F(QuestAwardBoxTest, LanguageChangeRebuildsTheBoxes) {
    UseReply reply;
    reply.i32(20, 5);
    QuestAwardBox::show(reply.bytes, sizeof reply.bytes);
    SOnlineAwardBox::show(1001, 1);
    SVIPAwardBox::show();
    // No frame runs before the checks, so the boxes must be gone by the time post returns. The
    // later show calls then have to build new ones.
    engine::Notifier::get().post("2647");
    EXPECT_EQ(QuestAwardBox::getInstance(), nullptr);
    EXPECT_EQ(SOnlineAwardBox::getInstance(), nullptr);
    EXPECT_EQ(SVIPAwardBox::getInstance(), nullptr);
    QuestAwardBox::show(reply.bytes, sizeof reply.bytes);
    SOnlineAwardBox::show(1001, 1);
    EXPECT_NE(QuestAwardBox::getInstance(), nullptr);
    EXPECT_NE(SOnlineAwardBox::getInstance(), nullptr);
}

TEST_F(QuestAwardBoxTest, OnlineAwardSlidesTheItemWithItsCount) {
    SOnlineAwardBox::show(1001, 3);
    SOnlineAwardBox* box = SOnlineAwardBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), MainUICtrl::shareMainUICtrl());
    // drewTexture looks at what was drawn, so a frame has to run after show.
    frame();
    engine::LabelTTF* text = nullptr;
    ASSERT_NE(box->FindControl(&text, "1/1/2"), nullptr);
    EXPECT_EQ(text->getString(), "Ore crate x3");
    engine::Sprite* icon = nullptr;
    ASSERT_NE(box->FindControl(&icon, "1/1/1"), nullptr);
    EXPECT_TRUE(drewTexture("Props1001.png"));
    // The layout holds two groups, 1/1 for an item and 1/2 for a rank; the call made decides which
    // one is visible.
    EXPECT_TRUE(box->FindControl("1/1")->isVisible());
    EXPECT_FALSE(box->FindControl("1/2")->isVisible());
    run(2.6f);
    EXPECT_TRUE(box->isVisible());
    run(0.2f);
    EXPECT_FALSE(box->isVisible());

    SOnlineAwardBox::show(-1, 9);  // keeps the contents, slides again
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(text->getString(), "Ore crate x3");

    // This form takes a texture and no name, so the label holds the count alone.
    SOnlineAwardBox::show("Props1002.png", 4);
    EXPECT_EQ(text->getString(), "x4");
    SOnlineAwardBox::show("Props1002.png", "Dust", 5, 0);
    EXPECT_EQ(text->getString(), "Dust x5");
    // From here on text points at another label, so the item's count can no longer be read through
    // it.
    ASSERT_NE(box->FindControl(&text, "1/1/3"), nullptr);
    EXPECT_EQ(text->getString(), "SOnlineAwardBox_TEXT1");
    SOnlineAwardBox::show("Rank", 2, 12000, 30, 0);
    EXPECT_FALSE(box->FindControl("1/1")->isVisible());
    ASSERT_NE(box->FindControl(&text, "1/2/1"), nullptr);
    // The expected text uses the same helper for 12000, so this pins where the number stands and
    // not how it is shortened; 30 must appear as plain digits.
    EXPECT_EQ(text->getString(), "Rank 2: " + ZurEvadi::GetCountString(12000) + " / 30");
}

TEST_F(QuestAwardBoxTest, VipNoticeClosesOnItsButton) {
    SVIPAwardBox::show();
    SVIPAwardBox* box = SVIPAwardBox::getInstance();
    ASSERT_NE(box, nullptr);
    // Unlike the other two award boxes, this one hangs on the main view and not on the HUD.
    EXPECT_EQ(box->getParent(), MainViewCtrl::shareMainViewCtrl());
    EXPECT_EQ(box->getZOrder(), SVIPAwardBox::kZOrder);
    frame();
    ASSERT_TRUE(box->isInited());
    ASSERT_TRUE(layouttouch::tap(box->GetContent(), "5"));
    EXPECT_FALSE(box->isVisible());
    // Closing by the button must leave the box able to open again; the static hide is then tried
    // as the second way to close it.
    SVIPAwardBox::show();
    EXPECT_TRUE(box->isVisible());
    SVIPAwardBox::hide();
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(sounds().empty());
}

}  // namespace
