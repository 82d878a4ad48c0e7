// The daily task page: the points track and its segments, the task rows and
// their order, chest claims with the storage warning, and the 1069 answer.
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "TaskUI/QuestTestSupport.h"
#include "UI/Dialog/Events/DailyAwardBox.h"
#include "UI/Dialog/SDialogBase.h"
#include "UI/TaskUI/DailyChestItem.h"
#include "UI/TaskUI/DailyTaskInfoItem.h"
#include "UI/TaskUI/DailyTaskPage.h"
#include "engine/FrameStore.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/Scale9Sprite.h"

using questtest::QuestTest;
using questtest::Task;

namespace {

// 601: 1 point (MaxNum 1, type 3); 602: 40 points (MaxNum 5, type 22);
// 603: 9 points (MaxNum 5, type 8). Chests at 20, 50 and 100 points.
const Task kDone601 = {601, 1, 2};
const Task kDone602 = {602, 5, 2};
const Task kDone603 = {603, 7, 2};

// The root view on the scene for a test: the message box's parent.
struct RootViewOnStage {
    explicit RootViewOnStage(engine::Node* scene) { scene->addChild(MainViewCtrl::shareMainViewCtrl()); }
    ~RootViewOnStage() {
        MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
        MainViewCtrl::releaseMainViewCtrl();
    }
};

class DailyPageTest : public QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        DailyTaskPage::setStaticPoint(-1);
        dialog = new SDialogBase("TaskMainUI.xml", -77);
        dialog->init();
        const engine::Size2 win = engine::Stage::get().winSize();
        dialog->setPosition(engine::Vec2(win.width / 2, win.height / 2));
        scene->addChild(dialog);
        dialog->release();
    }
    void TearDown() override {
        delete page;
        page = nullptr;
        QuestTest::TearDown();
    }
    DailyTaskPage* open() {
        if (!page) {
            page = new DailyTaskPage("8", dialog);
            for (int i = 0; i < 3; ++i)
                if (DailyChestItem* chest = page->getChest(i)) chest->initLayout();
        }
        page->setVisible(true);
        frames(2);
        return page;
    }
    std::vector<DailyTaskInfoItem*> rows() const {
        std::vector<DailyTaskInfoItem*> out;
        for (SScale9Button* b : page->getList()->getButtons())
            if (auto* r = dynamic_cast<DailyTaskInfoItem*>(b)) out.push_back(r);
        return out;
    }
    struct Segment {
        bool visible;
        int opacity;
        int value;
    };
    Segment segment(int i) const {
        SProgressBar* bar = page->getBar(i);
        if (!bar || !bar->FrontSprite()) return {false, -1, -1};
        return {bar->FrontSprite()->isVisible(), bar->FrontSprite()->getOpacity(), bar->getValue()};
    }
    static void post1069(const void* bytes, int length) {
        SMessage* msg = SMessage::createWithData(1069, bytes, length);
        engine::Notifier::get().post("1069", msg);
    }

    SDialogBase* dialog = nullptr;
    DailyTaskPage* page = nullptr;
};

}  // namespace

TEST_F(DailyPageTest, PageFindsItsListChestsAndBars) {
    setTasks({});
    open();
    ASSERT_NE(page->getList(), nullptr);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(page->getChest(i), nullptr) << i;
        EXPECT_EQ(page->getChest(i)->getTag(), i + 3);
        ASSERT_NE(page->getBar(i), nullptr) << i;
    }
    EXPECT_TRUE(dialog->FindControl("8")->isVisible());
    page->setVisible(false);
    EXPECT_FALSE(dialog->FindControl("8")->isVisible());
    EXPECT_FALSE(engine::Notifier::get().isObserving(page, "2609"));
}

TEST_F(DailyPageTest, TrackStartsFromTheLastSeenPointsAndRisesHalfAPointPerFrame) {
    // First entry with 0 points: no animation.
    setTasks({{601, 0, 2}});
    open();
    EXPECT_EQ(page->getShownPoints(), 0.f);
    EXPECT_FALSE(page->isSpeedingUp());
    EXPECT_FALSE(segment(0).visible);
    page->setVisible(false);
    delete page;
    page = nullptr;

    // First entry of a run with 40 points and the 20-point chest taken.
    DailyTaskPage::setStaticPoint(-1);
    setTasks({kDone602}, {0});
    DailyTaskPage* p = new DailyTaskPage("8", dialog);
    page = p;
    for (int i = 0; i < 3; ++i) p->getChest(i)->initLayout();
    p->setVisible(true);
    EXPECT_EQ(p->getShownPoints(), 20.f);
    EXPECT_EQ(DailyTaskPage::getStaticPoint(), 40);
    EXPECT_TRUE(p->isSpeedingUp());
    frames(40);
    EXPECT_EQ(p->getShownPoints(), 40.f);
    frame();
    EXPECT_FALSE(p->isSpeedingUp());

    // Later entries replay from the saved points.
    p->setVisible(false);
    setTasks({kDone602, kDone603}, {0});  // 49
    p->setVisible(true);
    EXPECT_EQ(p->getShownPoints(), 40.f);
    frames(9);
    EXPECT_EQ(p->getShownPoints(), 44.5f);
    p->setVisible(false);  // goes on while hidden
    frames(20);
    EXPECT_EQ(p->getShownPoints(), 49.f);
}

TEST_F(DailyPageTest, DayRolloverStartsTheTrackFromTodaysPoints) {
    DailyTaskPage::setStaticPoint(40);
    setTasks({kDone601, kDone603});  // 10 points today
    open();
    EXPECT_EQ(page->getShownPoints(), 10.f);
    EXPECT_FALSE(page->isSpeedingUp());
    EXPECT_EQ(DailyTaskPage::getStaticPoint(), 10);
    EXPECT_FALSE(page->getChest(0)->isReached());
    Segment s0 = segment(0);
    EXPECT_TRUE(s0.visible);
    EXPECT_EQ(s0.value, 10);
    EXPECT_EQ(s0.opacity, 125);
}

TEST_F(DailyPageTest, SegmentsFollowTheChestThresholds) {
    DailyTaskPage::setStaticPoint(35);
    setTasks({kDone601, kDone602});  // 41
    page = new DailyTaskPage("8", dialog);
    for (int i = 0; i < 3; ++i) page->getChest(i)->initLayout();
    page->setVisible(true);  // drawn at 35 before the rise
    ASSERT_EQ(page->getShownPoints(), 35.f);
    const Segment s0 = segment(0), s1 = segment(1), s2 = segment(2);
    EXPECT_TRUE(s0.visible);
    EXPECT_EQ(s0.opacity, 255);
    EXPECT_EQ(s0.value, page->getBar(0)->getMaxValue());
    EXPECT_TRUE(s1.visible);
    EXPECT_EQ(s1.opacity, 125);
    EXPECT_EQ(s1.value, 15);
    EXPECT_FALSE(s2.visible);
    EXPECT_TRUE(page->getChest(0)->isReached());
    EXPECT_FALSE(page->getChest(1)->isReached());
}

TEST_F(DailyPageTest, RowsAreSortedAndReusedByTheirIds) {
    setTasks({kDone601, {602, 2, 2}, {603, 1, 2}, {205, 0, 0}});
    open();
    std::vector<DailyTaskInfoItem*> list = rows();
    ASSERT_EQ(list.size(), 3u);                      // the main quest is not a daily row
    EXPECT_EQ(list[0]->getTaskInfo()->taskId, 603);  // incomplete
    EXPECT_EQ(list[1]->getTaskInfo()->taskId, 602);  // incomplete alliance donation
    EXPECT_EQ(list[2]->getTaskInfo()->taskId, 601);  // completed
    for (size_t k = 0; k < list.size(); ++k) EXPECT_EQ(list[k]->getID64(), static_cast<int64_t>(k) + 10);
    EXPECT_EQ(labelAt(list[0], "5"), "1/5");
    EXPECT_EQ(labelAt(list[0], "1"), "Daily_603");
    EXPECT_EQ(labelAt(list[0], "2"), "Daily_603c");
    EXPECT_EQ(labelAt(list[0], "3"), "9 points");
    EXPECT_EQ(labelAt(list[2], "3"), "1 point");
    EXPECT_TRUE(visibleAt(list[0], "8"));
    EXPECT_FALSE(visibleAt(list[0], "4"));
    EXPECT_TRUE(visibleAt(list[2], "4"));
    EXPECT_TRUE(visibleAt(list[2], "11"));
    EXPECT_FALSE(visibleAt(list[2], "8"));

    // A refresh: the same rows, given the new order's entries.
    setTasks({kDone601, {602, 2, 2}, kDone603});
    frames(2);
    std::vector<DailyTaskInfoItem*> again = rows();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again, list);
    EXPECT_EQ(again[0]->getTaskInfo()->taskId, 602);
    EXPECT_TRUE(again[2]->isCompleted());
    EXPECT_EQ(labelAt(again[2], "5"), "5/5");  // progress 7 of 5

    // Its go-to button: the helper gets the task's type (22 opens the alliance donation).
    ASSERT_TRUE(layouttouch::tap(again[0]->getLayoutRoot(), "8"));
    EXPECT_EQ(again[0]->getTaskType(), 22);
}

// Every row shows an icon: its task type's (22 the alliance donation's, 8 the
// He3 raid's), or the row layout's own for a type the table does not name (3).
TEST_F(DailyPageTest, EveryRowShowsAnIconItsTypesOrTheLayoutsOwn) {
    setTasks({{601, 0, 2}, {602, 0, 2}, {603, 0, 2}});
    open();
    const struct {
        int task;
        const char* icon;
    } cases[] = {{601, "quest_main.png"}, {602, "quest_gold.png"}, {603, "quest_he3.png"}};
    std::vector<DailyTaskInfoItem*> list = rows();
    ASSERT_EQ(list.size(), 3u);
    for (const auto& c : cases) {
        DailyTaskInfoItem* row = nullptr;
        for (DailyTaskInfoItem* r : list)
            if (r->getTaskInfo()->taskId == c.task) row = r;
        ASSERT_NE(row, nullptr) << c.task;
        engine::Sprite* icon = nullptr;
        row->FindControl(&icon, "15");
        ASSERT_NE(icon, nullptr) << c.task;
        engine::SpriteFrame* wanted = engine::FrameStore::get().frameByName(c.icon);
        ASSERT_NE(wanted, nullptr) << c.icon;
        EXPECT_TRUE(icon->isVisible() && icon->isFrameDisplayed(wanted)) << c.task << " wants " << c.icon;
    }
}

TEST_F(DailyPageTest, ChestClaimChecksTheStorageFirst) {
    RootViewOnStage view(scene);
    setResources(9600, 100, 100);              // room for 400 metal
    setTasks({kDone601, kDone602, kDone603});  // 50 points: the first two chests open
    open();
    for (int award : {0, 1}) {  // built before the tasks came: as a chest built after them
        DailyChestItem* chest = page->getChest(award);
        chest->updateStatus();
        chest->setReceiveBtnEnabled(chest->getStatus() == DailyChestItem::kStatusOpenable);
    }
    net->clearSendPool();
    // Money 50 fits: the claim button inside the page's list takes the tap.
    CMScale9Button* button = nullptr;
    page->getChest(0)->FindControl(&button, "6");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(layouttouch::tapReaches(button));
    ASSERT_EQ(queuedIds(), std::vector<int>{1068});
    EXPECT_EQ(int32At(queued()[0], 4), 0);
    EXPECT_FALSE(button->getEnabled());

    // 500 metal does not fit.
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(page->getChest(1)->GetContent(), "6"));
    EXPECT_TRUE(queued().empty());
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    ASSERT_TRUE(box->isShown());
    EXPECT_EQ(box->getStyle(), 2);
    EXPECT_EQ(box->getText(), "The storage is too small for the metal.");
    EXPECT_EQ(box->getTitle(), "Notice");

    // Its right button levels the resource centre up, its left one claims anyway.
    frames(40);
    ASSERT_TRUE(layouttouch::tapReaches(box->getRightButton()));
    EXPECT_EQ(TaskUI_GetHudCallCount(kTaskUIHudLevelUpResourceCenter), 1);
    EXPECT_TRUE(queued().empty());
    frames(40);
    ASSERT_TRUE(layouttouch::tap(page->getChest(1)->GetContent(), "6"));
    ASSERT_TRUE(box->isShown());
    frames(40);
    ASSERT_TRUE(layouttouch::tapReaches(box->getLeftButton()));
    ASSERT_EQ(queuedIds(), std::vector<int>{1068});
    EXPECT_EQ(int32At(queued()[0], 4), 1);
}

TEST_F(DailyPageTest, AnswerOpensTheAwardBoxAndAShortOneIsIgnored) {
    setTasks({kDone602});
    open();
    const uint8_t shortRecord[6] = {6, 0, 0x2d, 0x04, 1, 0};
    post1069(shortRecord, sizeof(shortRecord));
    EXPECT_EQ(DailyAwardBox::getOpenBox(), nullptr);
    EXPECT_TRUE(
        engine::Log::contains("DailyTaskPage::onRespGaindAilyAward() short record (6 bytes), ignored"));

    MSG_RESP_GAINDAILYAWARD reply;
    reply.head.usSize = sizeof(reply);
    reply.head.usType = 1069;
    reply.chestId = 1;
    post1069(&reply, sizeof(reply));
    ASSERT_NE(DailyAwardBox::getOpenBox(), nullptr);
    EXPECT_EQ(DailyAwardBox::getOpenBox()->getAwardId(), 1);
    DailyAwardBox::getOpenBox()->closeDialog();
    frames(2);

    // Hidden, the page no longer answers.
    page->setVisible(false);
    post1069(&reply, sizeof(reply));
    EXPECT_EQ(DailyAwardBox::getOpenBox(), nullptr);
}
