// The chat list rows: sizing by text lines, which rows take touches, a tap
// as a touch that began on the row, and the private row's unread blink.
#include <string>

#include "ChatScreenTestSupport.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "UI/Chat/ChatInfoItem.h"
#include "UI/Chat/ChatMsgContPanel.h"
#include "UI/Chat/ChatWhiperInfoItem.h"

namespace {

using chatscreen::ChatScreenTest;
using chatscreen::Line;

// Puts chat rows into a live button list and checks their height, touch state, taps and unread
// blink. A test builds a record with Line, creates a row from it and hands it to add, which
// registers the row with the list and runs a frame; the results are then read back from the row. A
// tap on a row comes back through this recorder as the tapped node. The list needs the scene that
// the base set-up makes, so it is built after that and removed before the base tears down.
struct Taps : engine::Object {
    void onTap(engine::Node* node, void*) { tapped.push_back(node); }
    std::vector<engine::Node*> tapped;
};

class ChatRowsTest : public ChatScreenTest {
protected:
    void SetUp() override {
        ChatScreenTest::SetUp();
        const engine::Size2 win = engine::Stage::get().winSize();
        list =
            SScale9ButtonList::create(static_cast<int>(win.width - 60), static_cast<int>(win.height - 100));
        list->setPosition(engine::Vec2(30, win.height - 50));
        list->setPriority(-80);
        scene->addChild(list, 400);
    }
    void TearDown() override {
        // The list goes before its buttons' target is released, so no row is left to report to it.
        list->removeFromParentAndCleanup(true);
        taps->release();
        ChatScreenTest::TearDown();
    }
    // Runs one frame after adding, so the row has had an update before the test looks at it, and
    // returns the same pointer so the call can stand inside an expectation.
    template <class Row>
    Row* add(Row* row) {
        list->addButton(row, true, taps, ENGINE_CALLND(Taps::onTap));
        frame();
        return row;
    }
    SScale9ButtonList* list = nullptr;
    Taps* taps = new Taps();
};

}  // namespace

// One line gives 40 + 1.6 * 26 = 81.6, with 26 the line height. A further line adds 1.6 * 26 - 16
// = 25.6, so two lines give 107.2 and three give 132.8.
TEST_F(ChatRowsTest, RowsGrowByOnePointSixLinesLessSixteenPerFurtherLine) {
    ChatInfoItem* row =
        add(ChatInfoItem::create(1, Line().channel(0).from(chatscreen::kBob, "Bob").text("hi").record()));
    ASSERT_NE(row->getTextPanel(), nullptr);
    ASSERT_NE(row->getNameLabel(), nullptr);
    EXPECT_EQ(row->getLineHeight(), 26);
    EXPECT_NE(row->getNameLabel()->getString().find("Bob"), std::string::npos);
    EXPECT_NE(row->getTextPanel()->getEntries().back().find("hi"), std::string::npos);
    EXPECT_NEAR(row->getContentSize().height, 81.6f, 0.01f);
    EXPECT_FLOAT_EQ(row->getContentSize().width, engine::Stage::get().winSize().width - 94);
    struct Case {
        const char* markup;
        float height;
    };
    // The last case goes back to one line, so a row must shrink as well as grow.
    const Case cases[] = {{"a<br/>b", 107.2f}, {"a<br/>b<br/>c", 132.8f}, {"a", 81.6f}};
    for (const Case& c : cases) {
        row->getTextPanel()->clearData();
        row->getTextPanel()->appendData(c.markup);
        row->updateContentSize();
        EXPECT_NEAR(row->getContentSize().height, c.height, 0.01f) << c.markup;
        EXPECT_GE(row->getTextPanel()->getDimension().height, row->getTextPanel()->sizeHint().height)
            << c.markup;
    }
    EXPECT_EQ(row->getID(), 1);
    EXPECT_EQ(row->getItemData(), 1);
    EXPECT_EQ(row->getGuid(), chatscreen::kBob);
    // A row without its panel keeps the base height.
    ChatInfoItem* bare = ChatInfoItem::create(-1, Line().from(0x100000009LL, "X").record());
    bare->updateContentSize();
    EXPECT_FLOAT_EQ(bare->getContentSize().height, 80.f);
    EXPECT_EQ(bare->getLineHeight(), 26);
    EXPECT_EQ(bare->getItemData(), 9);  // no key: the low half of the sender guid
}

TEST_F(ChatRowsTest, OwnMessagesAndLinkKindsAboveOneTakeNoTouches) {
    struct Case {
        int64_t sender;
        int kind;
        bool touch;
    };
    const Case cases[] = {{chatscreen::kBob, 0, true},
                          {chatscreen::kBob, 1, true},
                          {chatscreen::kBob, 2, false},
                          {chatscreen::kBob, 1000, false},
                          {chatscreen::kMe, 0, false}};
    int key = 10;
    for (const Case& c : cases) {
        ChatInfoItem* row = add(ChatInfoItem::create(
            key++, Line().channel(0).kind(c.kind).from(c.sender, "P").text("x").record()));
        EXPECT_EQ(row->isTouchEnabled(), c.touch) << c.sender << " kind " << c.kind;
        if (c.touch) {
            // The recorder is not emptied between cases, so the count is compared with its value
            // just before the tap.
            const size_t before = taps->tapped.size();
            ASSERT_TRUE(layouttouch::tapNode(row));
            EXPECT_EQ(taps->tapped.size(), before + 1);
        }
        // Empties the list, so the next row stands alone in it when it is tapped.
        list->removeAllButton();
    }
    // Dialogue rows never take touches; list rows do.
    MSG_CHAT_MESSAGE whisper =
        Line().channel(3).from(chatscreen::kBob, "Bob").to(chatscreen::kMe, "Me").text("w").record();
    EXPECT_FALSE(add(ChatWhiperInfoItem::createDialogueMode(20, whisper))->isTouchEnabled());
    EXPECT_TRUE(add(ChatWhiperInfoItem::createListMode(21, whisper))->isTouchEnabled());
}

TEST_F(ChatRowsTest, ListRowBlinksOnceForAnUnreadSenderAndClearsTheFlag) {
    ChatMsgDataMgr* store = ChatMsgDataMgr::getInstance();
    // Stored through the store's own handler, which marks Bob unread.
    post(1600,
         Line().channel(3).from(chatscreen::kBob, "Bob").to(chatscreen::kMe, "Me").text("psst").bytes());
    ASSERT_TRUE(store->hasNewWhisper(chatscreen::kBob));
    MSG_CHAT_MESSAGE whisper =
        Line().channel(3).from(chatscreen::kBob, "Bob").to(chatscreen::kMe, "Me").text("psst").record();
    // A row without blinking enabled must leave the unread flag set, or the second row below would
    // have nothing to show.
    ChatWhiperInfoItem* plain = add(ChatWhiperInfoItem::createListMode(30, whisper));
    ASSERT_NE(plain->getNewMsgIcon(), nullptr);
    EXPECT_FALSE(plain->getNewMsgIcon()->isVisible());  // blink not enabled
    EXPECT_TRUE(store->hasNewWhisper(chatscreen::kBob));

    ChatWhiperInfoItem* row = ChatWhiperInfoItem::createListMode(31, whisper);
    // Enabled before add, because the frame run there is the one that shows the icon and clears
    // the sender's flag.
    row->enableBlinkNewMsg(true);
    add(row);
    engine::Node* icon = row->getNewMsgIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FALSE(store->hasNewWhisper(chatscreen::kBob));
    engine::Stage::get().stepFor(0.35f);
    auto* sprite = dynamic_cast<engine::Sprite*>(icon);
    ASSERT_NE(sprite, nullptr);
    EXPECT_LT(sprite->getOpacity(), 255);  // fading
    // A later refresh does not restart it.
    row->setDataDirty(true);
    frame();
    EXPECT_TRUE(icon->isVisible());
}
