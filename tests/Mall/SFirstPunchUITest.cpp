// The first top-up bonus dialog: the claim of task 539 when it can be
// collected, the toast when it cannot, and the way to the top-up page.
#include "Mall/MallTestSupport.h"
#include "DataCtrl/TaskRecords.h"
#include "UI/Dialog/Events/SFirstPunchUI.h"

namespace {

using malltest::MallTest;

// Plain ints for the record fields a case varies; storeTasks narrows them to the record's own
// widths. The cases fill them by position, so {539, 1, 0, 1, 0} means id 539, kind 1, step 0,
// finished and not yet rewarded.
struct Task {
    int id;
    int kind;
    int step;
    int finished;
    int rewarded;
};

class FirstPunchTest : public MallTest {
protected:
    // Zeroes the whole record first, so every field a case does not set reads as 0, then hands it
    // to the player hub. Call it before open(), so that the dialog comes up with these tasks
    // already stored.
    void storeTasks(const std::vector<Task>& tasks) {
        MSG_RESP_TASKINFO rec;
        std::memset(&rec, 0, sizeof(rec));
        rec.taskCount = static_cast<int16_t>(tasks.size());
        for (size_t i = 0; i < tasks.size(); ++i) {
            rec.tasks[i].taskId = static_cast<int16_t>(tasks[i].id);
            rec.tasks[i].kind = static_cast<uint8_t>(tasks[i].kind);
            rec.tasks[i].step = static_cast<int8_t>(tasks[i].step);
            rec.tasks[i].finished = static_cast<uint8_t>(tasks[i].finished);
            rec.tasks[i].rewarded = static_cast<uint8_t>(tasks[i].rewarded);
        }
        hub->setPlayerTaskInfo(&rec);
    }
    // Returns null when some other dialog, or none, ended up current, so callers assert on the
    // result before using it.
    SFirstPunchUI* open() {
        hud->showDialog(SFirstPunchUI::kDialogType, true);
        frame();
        stepFor(1.f);  // the opening action
        return dynamic_cast<SFirstPunchUI*>(hud->getCurrentDialog());
    }
};

}  // namespace

// The first entry with id 539 and kind 1 decides. In the second case it is already collected, so
// the claimable one behind it does not count; in the fourth the kind 2 entry is passed over and
// the kind 1 entry after it is taken.
TEST_F(FirstPunchTest, OnlyTheFirstSideTask539FinishedAndUncollectedCanBeClaimed) {
    struct Case {
        const char* what;
        std::vector<Task> tasks;
        bool claimable;
    } const kCases[] = {
        {"finished, not collected", {{12, 1, 0, 1, 0}, {539, 1, 0, 1, 0}}, true},
        {"the first collected, the second claimable", {{539, 1, 0, 1, 1}, {539, 1, 0, 1, 0}}, false},
        {"kind 0 only", {{539, 0, 0, 1, 0}}, false},
        {"kind 2 then kind 1", {{539, 2, 0, 1, 0}, {539, 1, 0, 1, 0}}, true},
        {"not finished", {{539, 1, 0, 0, 0}}, false},
        {"byte 7 set", {{539, 1, 3, 1, 0}}, false},
        {"no task", {}, false},
    };
    for (const Case& c : kCases) {
        storeTasks(c.tasks);
        // All cases share one fixture, so a claim queued by an earlier case would otherwise be
        // counted again here.
        NetCtrl::shareNetCtrl()->clearSendPool();
        SFirstPunchUI* dialog = open();
        ASSERT_NE(dialog, nullptr) << c.what;
        boxplacement::expectPlaced(dialog, "the first top-up dialog");
        ASSERT_NE(dialog->getClaimButton(), nullptr);
        EXPECT_EQ(dialog->getClaimButton()->getEnabled(), c.claimable) << c.what;
        // Blanks a toast left by an earlier case, which could otherwise satisfy the text check
        // below without a new one being shown.
        if (Alert::hasInstance()) Alert::getInstance()->show("", 0.1f);
        // Tapped in refused cases too: the disabled button must still answer, with a toast and no
        // request.
        ASSERT_TRUE(layouttouch::tap(dialog->getLayoutRoot(), "9/2/1")) << c.what;
        const auto claims = malltest::queuedWithId(1066);
        if (c.claimable) {
            ASSERT_EQ(claims.size(), 1u) << c.what;
            // The first four bytes are the record's size and type, so the body starts at offset 4
            // with the task id.
            EXPECT_EQ(malltest::int32At(claims[0], 4), 539);
            EXPECT_EQ(malltest::int32At(claims[0], 8), 1);
            EXPECT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(SFirstPunchUI::kTaskDialog)) << c.what;
        } else {
            EXPECT_TRUE(claims.empty()) << c.what;
            EXPECT_EQ(toast(), localized("SFirstPunchUI_0")) << c.what;
            EXPECT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(SFirstPunchUI::kDialogType)) << c.what;
        }
        // Closes whichever dialog the case ended on, the task dialog or this one, so the next
        // open() starts afresh.
        hud->hideDialog();
        frame();
    }
}

TEST_F(FirstPunchTest, TheMallButtonOpensTheTopUpPageOverTheDialogAndCloseCloses) {
    SFirstPunchUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(layouttouch::tap(dialog->getLayoutRoot(), "9/1/1"));
    SMallUI* m = mall();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getCurrentPage(), SMallUI::kPageTopUp);
    // Without this answer the wait box would go on taking every touch, and the close tap further
    // down would not reach the dialog.
    answerShopList();  // the mall asked for it behind the wait box
    EXPECT_NE(hud->getBackDialog(SFirstPunchUI::kDialogType), nullptr);
    hud->changeBackDialog();
    frame();
    // Compares pointers: the dialog waiting behind the mall must come back as the same object, not
    // as a new one.
    ASSERT_EQ(hud->getCurrentDialog(), dialog);
    ASSERT_TRUE(layouttouch::tap(dialog->getLayoutRoot(), "10"));
    stepFor(1.f);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}
