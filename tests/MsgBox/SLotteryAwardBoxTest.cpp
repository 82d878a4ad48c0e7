/*
 * Puts the lottery award box through its life on a test stage: a board slot is filled, a draw
 * naming slots by index is shown, time is stepped with run(), and the controls, sounds and pop-up
 * count are read back. The box looks prizes up in the player's live lottery board, so slots must
 * be filled before the draw. One prize switches it to a large single view and several go into a
 * list revealed cell by cell. Other tests show a reward directly, without the board, or call
 * prizeOfSlot() on raw slot bytes. The box is one shared instance reused from show to show, so
 * state left by an earlier show matters.
 */
#include <cmath>
#include <cstring>

#include "Common/Display/SIconItemBig.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/CLotteryCtrl.h"
#include "MsgBox/AwardBoxTestSupport.h"
#include "UI/MsgBox/SLotteryAwardBox.h"
#include "UI/SpacePort/BattleReportRewardItem.h"
#include "engine/DrawRecorder.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"

using awardtest::AwardBoxTest;
using awardtest::Counter;

namespace {

class SLotteryAwardBoxTest : public AwardBoxTest {
protected:
    void SetUp() override {
        AwardBoxTest::SetUp();
        board = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetLotteryCtrl()->getLotteryListInfo();
        board->count = 12;
    }

    // Writes straight into the live board and hands back the slot's contents for the test to fill.
    // Calling it again for the same index changes the grade but keeps the contents.
    BoxInfo& slot(int index, int grade = 3) {
        board->slots[index].slotId = static_cast<int8_t>(index);
        board->slots[index].kind = static_cast<int8_t>(grade);
        return board->slots[index].box;
    }

    // A successful draw of the board slots given.
    void draw(std::initializer_list<int> slots, float delay = -1, engine::Object* target = nullptr,
              engine::CallNDFn callback = nullptr) {
        MSG_RESP_GAINLOTTERY result;
        // Zeroing also sets the result code to 0, which marks an accepted draw; the refused case
        // further down uses 3.
        std::memset(&result, 0, sizeof result);
        result.count = 0;
        // The count grows as entries are written, so it matches them, and an empty list gives an
        // accepted draw with no prizes. The slots given must fit the record's prize array.
        for (int s : slots) result.prizes[result.count++].slot = s;
        SLotteryAwardBox::show(reinterpret_cast<const unsigned char*>(&result), sizeof result, delay, target,
                               callback);
    }

    // Null until a show has created the box. After a close it still returns the hidden box, which
    // is why tests can query it then.
    static SLotteryAwardBox* box() { return SLotteryAwardBox::getInstance(); }
    static SScale9ButtonList* list() {
        SScale9ButtonList* l = nullptr;
        box()->FindControl(&l, "7");
        return l;
    }
    // Tags start at 1 in the order the prizes were accepted, while getIndex() starts at 0. The
    // result is null if the button is of another type.
    static BattleReportRewardItem* cell(int tag) {
        return dynamic_cast<BattleReportRewardItem*>(list()->GetButtonByTag(tag));
    }
    // The cell's view (amount or item) is on screen.
    static bool cellShown(int tag) {
        // A missing cell or view counts as not shown, so this can be asked before a reveal has
        // begun.
        BattleReportRewardItem* c = cell(tag);
        engine::Node* icon = c ? c->getShowNode() : nullptr;
        return list()->isVisible() && icon && icon->isVisible();
    }

    // Borrowed from the player's lottery controller; the fixture does not free it.
    MSG_RESP_LOOTINFO_LOTTERY* board = nullptr;
};

TEST_F(SLotteryAwardBoxTest, ThreePrizesAreRevealedOneByOne) {
    slot(0).propsId = 1001;
    slot(0).propsCount = 2;
    slot(1).metal = 500;
    slot(1).helium = 40;  // metal wins
    slot(2).propsId = -1;
    slot(2).onceProps = 30;  // commander 30's card
    slot(2).propsCount = 1;
    draw({0, 1, 2});
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getParent(), MainUICtrl::shareMainUICtrl());
    EXPECT_FALSE(box()->isSingle());
    ASSERT_EQ(list()->count(), 3);
    // One prize of each sort: the item keeps its own id, metal is resource 0, and commander 30 is
    // turned into the id of its card, 27.
    const int ids[] = {1001, 0, 27};
    const int counts[] = {2, 500, 1};
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(cell(t)->getRewardId(), ids[t - 1]) << t;
        EXPECT_EQ(cell(t)->getRewardCount(), counts[t - 1]) << t;
        EXPECT_EQ(cell(t)->getIndex(), t - 1) << t;
    }
    EXPECT_EQ(cell(2)->getRewardKind(), SIconItem::kTypeResource);

    // The steps add up from the moment of the draw: 0.8, 1.15, 1.75, 1.95 and 2.35 s. Changing one
    // shifts every later check.
    run(0.8f);
    for (int t = 1; t <= 3; ++t) EXPECT_FALSE(cellShown(t)) << t;
    run(0.35f);  // 1.15 s
    EXPECT_TRUE(cellShown(1));
    EXPECT_FALSE(cellShown(2));
    EXPECT_FALSE(list()->isTouchEnabled());
    run(0.6f);  // 1.75 s
    EXPECT_TRUE(cellShown(2));
    EXPECT_FALSE(cellShown(3));
    EXPECT_FALSE(list()->isTouchEnabled());
    run(0.2f);  // 1.95 s: each reveal ends 0.38 s after it starts, the third at 2.04 s
    EXPECT_TRUE(cellShown(3));
    // The third reveal starts at 2.04 - 0.38 = 1.66 s, so its cell is visible by now, but the list
    // takes no touches until that reveal has ended.
    EXPECT_FALSE(list()->isTouchEnabled());
    run(0.4f);  // 2.35 s
    EXPECT_TRUE(cellShown(3));
    EXPECT_TRUE(list()->isTouchEnabled());
    EXPECT_TRUE(list()->isMaskEnabled());
    run(3.f);  // delay -1: waits for the player
    EXPECT_TRUE(box()->isOpen());
    EXPECT_EQ(MainUICtrl::shareMainUICtrl()->popupCount(), 1u);

    engine::TouchInjector::get().tap(engine::Vec2(5, 5));  // outside "21"
    frame();
    EXPECT_FALSE(box()->isOpen());
    EXPECT_EQ(list()->count(), 0);
    EXPECT_EQ(MainUICtrl::shareMainUICtrl()->popupCount(), 0u);
    // The open flag, the cells and the pop-up entry go within the frame of the tap; the box itself
    // stays visible until its closing motion ends.
    run(0.3f);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"EAward", "audio_close"}));
}

TEST_F(SLotteryAwardBoxTest, EmptyAndUnknownCommanderSlotsGiveNothing) {
    slot(0).propsId = 1002;
    slot(0).propsCount = 1;
    slot(1).onceProps = -1;  // nothing in the slot
    slot(2).onceProps = 99;  // no Commander row
    slot(3).badge = 6;
    // Slot 25 lies beyond the board's 12 slots. Of the five entries only slots 0 and 3 give a
    // prize, and the cells close up, so slot 3 becomes cell 2.
    draw({0, 1, 2, 3, 25});
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(cell(1)->getRewardId(), 1002);
    EXPECT_EQ(cell(2)->getRewardId(), 5);
    EXPECT_EQ(cell(2)->getRewardCount(), 6);
    box()->closeDialog();

    SLotteryAwardBox::Prize prize;
    const LOOTINFO_TEMP& none = board->slots[1];
    EXPECT_FALSE(
        SLotteryAwardBox::prizeOfSlot(reinterpret_cast<const unsigned char*>(&none), sizeof none, prize));
    EXPECT_FALSE(SLotteryAwardBox::prizeOfSlot(reinterpret_cast<const unsigned char*>(&board->slots[2]),
                                               sizeof none, prize));
    // Slot 0 does hold a prize, as the draw above showed, so it is the length of 40 bytes alone
    // that makes this fail.
    EXPECT_FALSE(
        SLotteryAwardBox::prizeOfSlot(reinterpret_cast<const unsigned char*>(&board->slots[0]), 40, prize));
}

TEST_F(SLotteryAwardBoxTest, OnePrizeIsShownLargeWithLightOnlyForGradeSeven) {
    // Grade 3 runs first, so grade 7 must turn the light on in a box that was last shown without
    // it.
    for (int grade : {3, 7}) {
        slot(4, grade).gold = 250;
        draw({4});
        EXPECT_TRUE(box()->isSingle()) << grade;
        EXPECT_EQ(box()->isBig(), grade == 7);
        run(1.f);
        SIconItemBig* icon = nullptr;
        ASSERT_NE(box()->FindControl(&icon, "11/3"), nullptr);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(icon->getID(), 2);
        EXPECT_EQ(icon->getType(), SIconItem::kTypeResource);
        EXPECT_EQ(icon->getNumber(), 250);
        engine::LabelTTF* name = nullptr;
        ASSERT_NE(box()->FindControl(&name, "12"), nullptr);
        EXPECT_TRUE(name->isVisible());
        EXPECT_EQ(name->getString(), "DailAwardBox_Item3");
        EXPECT_EQ(box()->FindControl("10")->isVisible(), grade == 7) << grade;
        EXPECT_FALSE(list()->isVisible());
        if (grade == 7) {
            // The light turns once, then on at 90 degrees a second.
            engine::Node* turn = box()->FindControl("10/1");
            ASSERT_NE(turn, nullptr);
            run(5.f);
            // Six seconds have run since the draw, 1 + 5. The expected angle is one full turn plus
            // 1.8 s at 90 degrees a second, 360 + 162 = 522. The remainder is taken over 100
            // turns, not one, so that the first turn still counts. The tolerance of 5 degrees is
            // about 0.06 s of turning.
            EXPECT_NEAR(std::fmod(turn->getRotation(), 36000.f), 360.f + 90.f * 1.8f, 5.f);
            EXPECT_FALSE(engine::Log::contains("cannot be sequenced"));
        }
        box()->closeDialog();
        // Lets the close finish before the next grade reuses the same box.
        run(0.3f);
    }
}

TEST_F(SLotteryAwardBoxTest, ATopGradePrizesLightShinesAroundItsLargeIcon) {
    // The width comparison below rests on the light's content size, so its frame gets a known size
    // before the draw.
    icontest::addFrame("award_light.png", 92, 92);
    slot(3, 7).metal = 20000;
    draw({3});
    ASSERT_TRUE(box()->isBig());
    run(1.f);
    engine::Node* light = box()->FindControl("10/1");
    engine::Node* icon = box()->FindControl("11/3");
    ASSERT_NE(light, nullptr);
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(light->isVisible() && box()->FindControl("10")->isVisible());
    // The light is wider than the prize it lies under, so the player sees it turn.
    const float lightSide = light->getContentSize().width * light->getScaleX();
    const float iconSide = icon->getContentSize().width * icon->getScaleX();
    // Without this, an icon of zero width would let the next check pass for nearly any light.
    EXPECT_GT(iconSide, 0.f);
    EXPECT_GT(lightSide, iconSide * 1.5f);
    // It turns behind the title, which stays readable above it.
    engine::Node* title = box()->FindControl("3");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->isVisible());
    // Records come in drawing order, so a higher index is painted on top. An index of -1 means the
    // node was not drawn at all.
    int lightAt = -1, titleAt = -1, i = 0;
    engine::Rect2 lightBox, titleBox;
    for (const engine::DrawRecord& r : engine::DrawRecorder::get().records()) {
        if (r.rawNode() == light) lightAt = i, lightBox = r.worldBox;
        if (r.rawNode() == title) titleAt = i, titleBox = r.worldBox;
        ++i;
    }
    ASSERT_GE(lightAt, 0);
    ASSERT_GE(titleAt, 0);
    // The drawing order only matters where the two overlap, so that is established first.
    EXPECT_TRUE(titleBox.intersectsRect(lightBox));
    EXPECT_GT(titleAt, lightAt);
    box()->closeDialog();
    run(0.3f);
}

TEST_F(SLotteryAwardBoxTest, OneCardShowsTheCommandersNameAndTheSlotsCount) {
    BoxInfo& b = slot(6);
    b.propsId = -1;
    b.propsCount = 4;
    b.onceProps = 30;
    draw({6});
    ASSERT_TRUE(box()->isSingle());
    SIconItemBig* icon = nullptr;
    ASSERT_NE(box()->FindControl(&icon, "11/3"), nullptr);
    // The icon shows the card's item id, 27, while the count comes from the slot and the name from
    // the commander.
    EXPECT_EQ(icon->getID(), 27);
    EXPECT_EQ(icon->getType(), SIconItem::kTypeProps);
    EXPECT_EQ(icon->getNumber(), 4);
    engine::LabelTTF* name = nullptr;
    ASSERT_NE(box()->FindControl(&name, "12"), nullptr);
    EXPECT_EQ(name->getString(), "Nova");
}

TEST_F(SLotteryAwardBoxTest, LevelScaledAmountsWithoutABaseAreZero) {
    BoxInfo& b = slot(5);
    b.metal = 100;
    b.flags = 1;
    SLotteryAwardBox::Prize prize;
    // An amount scaled down to zero still counts as a prize; only an empty or unknown slot returns
    // false.
    ASSERT_TRUE(SLotteryAwardBox::prizeOfSlot(reinterpret_cast<const unsigned char*>(&board->slots[5]),
                                              sizeof(LOOTINFO_TEMP), prize));
    EXPECT_EQ(prize.id, 0);
    EXPECT_EQ(prize.count, 0);  // no building of type 0: level -1, times 0
    b.flags = 0;
    ASSERT_TRUE(SLotteryAwardBox::prizeOfSlot(reinterpret_cast<const unsigned char*>(&board->slots[5]),
                                              sizeof(LOOTINFO_TEMP), prize));
    EXPECT_EQ(prize.count, 100);
}

TEST_F(SLotteryAwardBoxTest, FirstVipGiftClosesItselfAndCallsBack) {
    Counter* hud = new Counter();
    // With a delay of 2 s the box closes by itself at 2.5 s, so the delay starts about half a
    // second after the show.
    SLotteryAwardBox::show("UI_SVIPAwardBox_0", 12, 2, -1, 2.f, hud, ENGINE_CALLND(Counter::onCall), nullptr);
    EXPECT_TRUE(box()->isSingle());
    engine::LabelTTF* title = nullptr;
    ASSERT_NE(box()->FindControl(&title, "3"), nullptr);
    EXPECT_EQ(title->getString(), "UI_SVIPAwardBox_0");
    run(2.45f);
    EXPECT_TRUE(box()->isOpen());
    run(0.1f);  // closing from 2.5 s
    EXPECT_FALSE(box()->isOpen());
    EXPECT_TRUE(box()->isVisible());
    run(0.1f);
    EXPECT_TRUE(box()->isVisible());
    // The callback waits for the box to be hidden, not merely for the close to begin.
    EXPECT_EQ(hud->calls, 0);
    run(0.1f);  // hidden at 2.7 s, called 0.01 s later
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(hud->calls, 1);
    EXPECT_EQ(hud->lastNode, box());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"EPopup", "EAward", "audio_close"}));

    // The next show sets the title back, then the single reward writes its own.
    draw({});
    EXPECT_EQ(title->getString(), "UI_SLotteryAwardBox_0");
    box()->closeDialog();
    run(1.f);
    // The second show was given no callback, and the one from the first show must not fire again
    // when it closes.
    EXPECT_EQ(hud->calls, 1);
    hud->release();
}

TEST_F(SLotteryAwardBoxTest, SingleRewardFliesToTheCallersNode) {
    engine::Node* target = engine::Node::create();
    target->setContentSize(engine::Size2(40, 40));
    target->setPosition(engine::Vec2(100, 500));
    scene->addChild(target);
    SLotteryAwardBox::show("Gift", 1001, 0, 3, -1, nullptr, nullptr, target);
    run(1.f);
    // The pop-up entry is removed at once, while the flight and the closing go on for another 0.6
    // s.
    MainUICtrl::shareMainUICtrl()->ClosePopupDialog();  // the back key
    EXPECT_EQ(MainUICtrl::shareMainUICtrl()->popupCount(), 0u);
    engine::Node* flyer = box()->FindControl("23");
    run(0.1f);
    EXPECT_TRUE(flyer->isVisible());
    EXPECT_TRUE(box()->FindControl("0")->isVisible());
    run(0.15f);
    // At 0.25 s the box's content is gone, but the box node must stay visible because the flying
    // icon is its descendant.
    EXPECT_FALSE(box()->FindControl("0")->isVisible());
    EXPECT_TRUE(box()->isVisible());
    run(0.2f);
    // A node's position is relative to its parent, so the target's origin goes through world space
    // into the space of the flyer's parent before the two are compared.
    const engine::Vec2 end =
        flyer->getParent()->convertToNodeSpace(target->convertToWorldSpace(engine::Vec2(0, 0)));
    EXPECT_NEAR(flyer->getPositionX(), end.x, 0.5f);
    EXPECT_NEAR(flyer->getPositionY(), end.y, 0.5f);
    EXPECT_FALSE(flyer->isVisible());
    EXPECT_TRUE(box()->isVisible());
    run(0.2f);  // 0.6 s after the close began
    EXPECT_FALSE(box()->isVisible());
}

TEST_F(SLotteryAwardBoxTest, ShortOrRefusedResultsFillNothing) {
    slot(0).propsId = 1001;
    slot(0).propsCount = 2;
    unsigned char shortResult[12] = {};
    SLotteryAwardBox::show(shortResult, sizeof shortResult, -1, nullptr, nullptr);
    EXPECT_EQ(box(), nullptr);  // dropped

    MSG_RESP_GAINLOTTERY refused;
    std::memset(&refused, 0, sizeof refused);
    refused.result = 3;
    refused.count = 1;
    // A refused draw still opens the box, but its one entry is ignored.
    SLotteryAwardBox::show(reinterpret_cast<const unsigned char*>(&refused), sizeof refused, -1, nullptr,
                           nullptr);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(list()->count(), 0);
    box()->closeDialog();
    box()->closeDialog();  // a close while closing does nothing more

    // A count beyond what the record holds is cut to the entries present.
    MSG_RESP_GAINLOTTERY many;
    std::memset(&many, 0, sizeof many);
    many.count = 40;
    // The length is 20 + 24 = 44 bytes, room for two 12-byte entries, so the claimed 40 are cut to
    // 2. No time has run since the close above, so this also shows the box again while it is
    // closing.
    SLotteryAwardBox::show(reinterpret_cast<const unsigned char*>(&many), 20 + 12 * 2, -1, nullptr, nullptr);
    // Both zeroed entries name slot 0, and a slot drawn twice gives two cells.
    EXPECT_EQ(list()->count(), 2);  // two entries, both slot 0
    // The dropped record makes no sound, and the doubled close is heard once.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"EAward", "audio_close", "EAward"}));
}

}  // namespace
