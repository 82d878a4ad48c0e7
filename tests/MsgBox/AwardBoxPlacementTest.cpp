// Where the award boxes stand once opened as the game opens them, on the
// project's own layouts: every button inside the window. The items of
// tests/fixtures/awards, one table.
#include <cstring>
#include <functional>

#include "DataCtrl/CLotteryCtrl.h"
#include "MsgBox/AwardBoxTestSupport.h"
#include "UI/MsgBox/QuestAwardBox.h"
#include "UI/MsgBox/SCommonAwardBox.h"
#include "UI/MsgBox/SLotteryAwardBox.h"
#include "UI/MsgBox/SOnlineAwardBox.h"
#include "UI/MsgBox/SVIPAwardBox.h"
#include "support/BoxPlacement.h"

using awardtest::AwardBoxTest;
using awardtest::Counter;

namespace {

// Opens the award boxes from a table, each through its own show function, and checks that they are
// visible and properly placed. An entry pairs a name with a function that shows the box and
// returns its instance; the loop runs these one at a time, lets a second pass, measures, then
// hides the box before the next. The lottery board and the callback counter are shared by the
// entries and must be ready before the loop starts.
class AwardBoxPlacementTest : public AwardBoxTest {};

TEST_F(AwardBoxPlacementTest, EveryAwardBoxStandsInsideTheWindow) {
    // The draw entry below sends nothing but slot numbers 0 to 2; they match the slots filled
    // here, which hold item 1001 in counts of 1, 2 and 3.
    MSG_RESP_LOOTINFO_LOTTERY* board = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetLotteryCtrl()->getLotteryListInfo();
    board->count = 12;
    for (int i = 0; i < 3; ++i) {
        board->slots[i].slotId = static_cast<int8_t>(i);
        board->slots[i].kind = 3;
        board->slots[i].box.propsId = 1001;
        board->slots[i].box.propsCount = i + 1;
    }
    // The entries copy this pointer and hand it to the boxes as callback target, so it is released
    // only after the loop.
    Counter* counter = new Counter();
    struct Case {
        const char* box;
        std::function<engine::Node*()> open;
        // Set for boxes that have no button to measure, and passed on to the placement check.
        bool buttonless;
    };
    const Case cases[] = {
        {"SCommonAwardBox",
         [counter]() -> engine::Node* {
             SCommonAwardBox::show("Gift", 1001, 3, "End", counter, ENGINE_CALLND(Counter::onCall), "More",
                                   counter, ENGINE_CALLND(Counter::onCall));
             return SCommonAwardBox::getInstance();
         },
         false},
        {"SCommonAwardBox with sp",
         [counter]() -> engine::Node* {
             SCommonAwardBox::showWithSp("DaySignBonusUI_0", 1001, 2, 20, "End", counter,
                                         ENGINE_CALLND(Counter::onCall));
             return SCommonAwardBox::getInstance();
         },
         false},
        {"SLotteryAwardBox draw",
         [counter]() -> engine::Node* {
             MSG_RESP_GAINLOTTERY result;
             // Zeroing comes first because `count` serves as the index in the next line: it runs
             // from 0 to 3 while prizes 0, 1 and 2 receive their slots.
             std::memset(&result, 0, sizeof result);
             for (int s = 0; s < 3; ++s) result.prizes[result.count++].slot = s;
             SLotteryAwardBox::show(reinterpret_cast<const unsigned char*>(&result), sizeof result, -1, counter,
                                    ENGINE_CALLND(Counter::onCall));
             return SLotteryAwardBox::getInstance();
         },
         false},
        {"SLotteryAwardBox one reward",
         [counter]() -> engine::Node* {
             SLotteryAwardBox::show("Gift", 1001, 0, 3, -1, counter, ENGINE_CALLND(Counter::onCall), nullptr);
             return SLotteryAwardBox::getInstance();
         },
         false},
        {"SVIPAwardBox",
         []() -> engine::Node* {
             SVIPAwardBox::show();
             return SVIPAwardBox::getInstance();
         },
         false},
        {"QuestAwardBox",
         []() -> engine::Node* {
             // A reply laid out by hand: 500 metal at 20, the number 1 at 24, item 1001 at 28 and
             // its count of 2 at 68. The other bytes stay zero.
             unsigned char reply[152] = {};
             const int32_t one = 1, metal = 500, item = 1001, count = 2;
             std::memcpy(reply + 20, &metal, 4);
             std::memcpy(reply + 24, &one, 4);
             std::memcpy(reply + 28, &item, 4);
             std::memcpy(reply + 68, &count, 4);
             QuestAwardBox::show(reply, sizeof reply);
             return QuestAwardBox::getInstance();
         },
         true},
        {"SOnlineAwardBox",
         []() -> engine::Node* {
             SOnlineAwardBox::show(1001, 3);
             return SOnlineAwardBox::getInstance();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Opening waits until here, so the box before it is already hidden and cannot cover this
        // one.
        engine::Node* box = c.open();
        // Sixty frames, so that the box is measured after its opening and not on the way.
        run(1.f);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(boxplacement::shown(box));
        boxplacement::expectPlaced(box, c.box, c.buttonless);
        // Hidden but not released: two classes appear twice in the table, and their second entry
        // must bring the same singleton back into view.
        box->setVisible(false);
    }
    counter->release();
}

}  // namespace
