// The task dialog: pages, the quests it lists and their order, the gradual
// fill, claims with the storage check, the 1067 answer, the refresh after the
// award box, the menu bubbles, the tutorial target and a row's go-there.
#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/FightInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "TaskUI/QuestTestSupport.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Dialog/Events/DailyAwardBox.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/TaskUI/DailyTaskPage.h"
#include "UI/TaskUI/QuestListItem.h"
#include "UI/TaskUI/TaskMainUI.h"
#include "engine/DrawRecorder.h"
#include "engine/Notifier.h"
#include "engine/Scheduler.h"
#include "support/LayoutTouch.h"
#include "support/RecordBuilder.h"

using questtest::QuestTest;
using questtest::Task;

namespace {

class TaskDialogTest : public QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        DailyTaskPage::setStaticPoint(-1);
    }
    TaskMainUI* show(int page) {
        TaskUI_Show(page, true);
        frames(2);
        return dynamic_cast<TaskMainUI*>(hud->getCurrentDialog());
    }
    std::vector<int> rowIds(TaskMainUI* ui) const {
        std::vector<int> ids;
        for (SScale9Button* b : ui->getQuestList()->getButtons())
            if (auto* row = dynamic_cast<QuestListItem*>(b)) ids.push_back(row->getTaskId());
        return ids;
    }
    static std::vector<int> entryIds(TaskMainUI* ui) {
        std::vector<int> ids;
        for (const auto& e : ui->getQuestEntries()) ids.push_back(e.taskId);
        return ids;
    }
    static void post(int id, const std::vector<uint8_t>& bytes) {
        engine::Notifier::get().post(
            std::to_string(id), SMessage::createWithData(id, bytes.data(), static_cast<int>(bytes.size())));
    }
    // A 1067 record: the seven amounts from byte 20 and the items.
    static std::vector<uint8_t> gainRecord(const std::vector<int32_t>& amounts, int32_t itemCount,
                                           const std::vector<std::pair<int32_t, int32_t>>& items) {
        std::vector<uint8_t> bytes(52 + items.size() * 8, 0);
        const uint16_t size = static_cast<uint16_t>(bytes.size());
        const uint16_t id = 1067;
        std::memcpy(bytes.data(), &size, 2);
        std::memcpy(bytes.data() + 2, &id, 2);
        for (size_t i = 0; i < amounts.size() && i < 7; ++i)
            std::memcpy(bytes.data() + 20 + i * 4, &amounts[i], 4);
        std::memcpy(bytes.data() + 48, &itemCount, 4);
        for (size_t i = 0; i < items.size(); ++i) {
            std::memcpy(bytes.data() + 52 + i * 8, &items[i].first, 4);
            std::memcpy(bytes.data() + 56 + i * 8, &items[i].second, 4);
        }
        return bytes;
    }
    bool bubbleShown(TaskMainUI* ui, const char* path) const {
        engine::Node* n = ui->FindControl(path);
        return n && n->isVisible();
    }
};

// Six quests: four main ones with rows, one without, a side quest.
const std::vector<Task> kSix = {{201, 0, 0}, {205, 0, 0}, {210, 0, 0}, {215, 0, 0}, {220, 0, 0}, {534, 0, 1}};

}  // namespace

TEST_F(TaskDialogTest, ShowOpensTheDialogOnAPageAndAsksForTheTaskList) {
    setTasks({});
    net->clearSendPool();
    TaskMainUI* ui = show(0);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(hud->getCurrentDialogID(), 79u);
    EXPECT_EQ(ui->getPriority(), -77);
    EXPECT_EQ(ui->getCurrentPage(), 1);
    EXPECT_EQ(ui->getMenu()->getSelectedID(), 1);
    EXPECT_TRUE(ui->FindControl("8")->isVisible());
    EXPECT_FALSE(ui->getQuestList()->isVisible());
    EXPECT_EQ(queuedIds(), std::vector<int>{1064});
    EXPECT_TRUE(engine::Notifier::get().isObserving(ui->getDailyPage(), "2609"));
    EXPECT_EQ(STaskGuideUI::getInstance()->getGuideNode(TaskMainUI::kGuideMenu),
              ui->getMenu()->GetButtonAtIndex(0));

    ui->setDefaultPage(5);
    EXPECT_EQ(ui->getCurrentPage(), 2);
    EXPECT_EQ(ui->getMenu()->getSelectedID(), 2);
    EXPECT_FALSE(ui->FindControl("8")->isVisible());
    EXPECT_TRUE(ui->getQuestList()->isVisible());
    EXPECT_FALSE(engine::Notifier::get().isObserving(ui->getDailyPage(), "2609"));

    // The menu switches back.
    ui->getMenu()->setSelectedID(1, true);
    EXPECT_EQ(ui->getCurrentPage(), 1);
    EXPECT_TRUE(ui->FindControl("8")->isVisible());
    EXPECT_FALSE(ui->getQuestList()->isVisible());

    // Leaving the scene drops the observers (the HUD keeps its own).
    hud->hideDialog();
    frame();
    EXPECT_EQ(engine::Notifier::get().observerCount("1067"), engine::Notifier::get().isObserving(hud, "1067") ? 1 : 0);
}

TEST_F(TaskDialogTest, QuestsAreFilteredAndOrdered) {
    setTasks({
        {534, 0, 1, 0},        // side quest, level 1 of 3: listed
        {201, 0, 0, 0, 1, 1},  // main, finished and claimed: not listed
        {601, 1, 2},           // daily: not listed
        {0, 0, 0},             // no task
        {534, 0, 1, 2, 1, 1},  // side quest on its last level, taken: not listed
        {777, 0, 1},           // side quest without a row: not listed
        {534, 0, 1, 1, 1, 0},  // side quest claimable: before the other side quest
        {210, 0, 0},           // main
        {205, 0, 0, 0, 1, 0},  // main, claimable
    });
    TaskMainUI* ui = show(2);
    ASSERT_NE(ui, nullptr);
    const std::vector<int> ids = entryIds(ui);
    ASSERT_EQ(ids.size(), 4u);
    // Main quests first (in any order), then the claimable side quest, then the other.
    EXPECT_TRUE((ids[0] == 210 && ids[1] == 205) || (ids[0] == 205 && ids[1] == 210));
    EXPECT_EQ(ids[2], 534);
    EXPECT_EQ(ui->getQuestEntries()[2].step, 1);
    EXPECT_EQ(ids[3], 534);
    EXPECT_EQ(ui->getQuestEntries()[3].step, 0);
    stepSeconds(0.5f);
    EXPECT_EQ(ui->getQuestList()->count(), 4);
}

TEST_F(TaskDialogTest, GradualFillReusesRowsAndEndsWithOneRowPerEntry) {
    setTasks(kSix);
    TaskMainUI* ui = show(2);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->getQuestList()->count(), 0);  // 0.2 s, then 0.1 s, then a row per frame
    stepSeconds(0.3f);
    const int early = ui->getQuestList()->count();
    EXPECT_LT(early, 6);
    frames(8);
    ASSERT_EQ(ui->getQuestList()->count(), 6);
    std::vector<SScale9Button*> before = ui->getQuestList()->getButtons();

    // A record with three claimable quests: the first three rows are reused.
    setTasks({{205, 0, 0, 0, 1}, {210, 5, 0, 0, 1}, {534, 10, 1, 0, 1}});
    stepSeconds(0.5f);
    ASSERT_EQ(ui->getQuestList()->count(), 3);
    EXPECT_EQ(ui->getQuestList()->getButtons()[0], before[0]);
    EXPECT_EQ(rowIds(ui)[2], 534);

    // A record with no quests empties the list.
    setTasks({{601, 1, 2}});
    stepSeconds(0.5f);
    EXPECT_EQ(ui->getQuestList()->count(), 0);
}

TEST_F(TaskDialogTest, NewRecordDuringTheFillRestartsItFromTheNewEntries) {
    setTasks(kSix);
    TaskMainUI* ui = show(2);
    ASSERT_NE(ui, nullptr);
    stepSeconds(0.3f);
    frames(1);
    ASSERT_LT(ui->getQuestList()->count(), 6);
    setTasks({{215, 0, 0}, {534, 0, 1, 1}});  // the old record is gone
    stepSeconds(0.5f);
    EXPECT_EQ(rowIds(ui), (std::vector<int>{215, 534}));
    EXPECT_EQ(ui->getLoadIndex(), 2);
}

TEST_F(TaskDialogTest, ClaimSendsTheTaskGainWhenTheRewardFits) {
    setResources(100, 100, 100);
    setTasks({{201, 0, 0, 0, 1}});
    TaskMainUI* ui = show(2);
    stepSeconds(0.5f);
    ASSERT_EQ(ui->getQuestList()->count(), 1);
    auto* row = dynamic_cast<QuestListItem*>(ui->getQuestList()->GetButtonAtIndex(0));
    ASSERT_NE(row, nullptr);
    frames(2);
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(row->getLayoutRoot(), "4"));
    ASSERT_EQ(queuedIds(), std::vector<int>{1066});
    EXPECT_EQ(int32At(queued()[0], 4), 201);
    EXPECT_EQ(int32At(queued()[0], 8), 0);
}

// The root view on the scene for a test: the message box's parent.
struct RootViewOnStage {
    explicit RootViewOnStage(engine::Node* scene) { scene->addChild(MainViewCtrl::shareMainViewCtrl()); }
    ~RootViewOnStage() {
        MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
        MainViewCtrl::releaseMainViewCtrl();
    }
};

TEST_F(TaskDialogTest, ClaimOverTheStorageCapAsksFirst) {
    RootViewOnStage view(scene);
    setResources(100, 9500, 100);  // 1000 He3 do not fit
    setTasks({{210, 5, 0, 0, 1}});
    TaskMainUI* ui = show(2);
    stepSeconds(0.5f);
    auto* row = dynamic_cast<QuestListItem*>(ui->getQuestList()->GetButtonAtIndex(0));
    ASSERT_NE(row, nullptr);
    frames(2);
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(row->getLayoutRoot(), "4"));
    EXPECT_TRUE(queued().empty());
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    ASSERT_TRUE(box->isShown());
    EXPECT_EQ(box->getStyle(), 2);
    EXPECT_EQ(box->getText(), "The storage is too small for the He3.");
    EXPECT_EQ(box->getCloseCode(), -1);

    // The frame's close button gives the close code: closed, nothing sent.
    stepSeconds(0.7f);
    ASSERT_NE(box->getFrame(), nullptr);
    ASSERT_TRUE(layouttouch::tapReaches(box->getFrame()->getCloseButton()));
    stepSeconds(1.f);
    EXPECT_FALSE(box->isShown());
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(hud->getCurrentDialog(), ui);
    EXPECT_EQ(TaskUI_GetHudCallCount(kTaskUIHudLevelUpResourceCenter), 0);
    // Right: to the storage upgrade.
    ASSERT_TRUE(layouttouch::tap(row->getLayoutRoot(), "4"));
    ASSERT_TRUE(box->isShown());
    stepSeconds(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getRightButton()));
    EXPECT_EQ(TaskUI_GetHudCallCount(kTaskUIHudLevelUpResourceCenter), 1);
    stepSeconds(1.f);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    EXPECT_TRUE(queued().empty());

    // Left: claim anyway.
    ui = show(2);
    stepSeconds(0.5f);
    row = dynamic_cast<QuestListItem*>(ui->getQuestList()->GetButtonAtIndex(0));
    ASSERT_NE(row, nullptr);
    frames(2);
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(row->getLayoutRoot(), "4"));
    stepSeconds(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getLeftButton()));
    ASSERT_EQ(queuedIds(), std::vector<int>{1066});
    EXPECT_EQ(int32At(queued()[0], 4), 210);
}

TEST_F(TaskDialogTest, TaskGainOpensTheAwardBoxAndTheRefreshWaitsForItToClose) {
    setTasks({{201, 0, 0, 0, 1}});
    TaskMainUI* ui = show(2);
    stepSeconds(0.5f);
    ASSERT_EQ(rowIds(ui), std::vector<int>{201});

    // Short: logged, nothing shown.
    post(1067, std::vector<uint8_t>(40, 0));
    EXPECT_TRUE(DailyAwardBox_IsClosed());
    EXPECT_TRUE(engine::Log::contains("TaskMainUI::onRespTaskGain() short record (40 bytes), ignored"));

    // He3 20, metal 24, money 28, credits 32, debris 36, badges 40, honour 44;
    // the count says 9 items, the record holds 2.
    post(1067, gainRecord({300, 500, 200, 10, 0, 5, 0}, 9, {{901, 2}, {902, 1}}));
    DailyAwardBox* box = DailyAwardBox::getOpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getAmount(0), 500);  // metal
    EXPECT_EQ(box->getAmount(1), 300);  // He3
    EXPECT_EQ(box->getAmount(2), 200);  // money
    EXPECT_EQ(box->getAmount(3), 10);
    EXPECT_EQ(box->getAmount(5), 5);
    EXPECT_EQ(box->getItemCount(), 2);

    // The next record arrives while the box is open: the list waits.
    setTasks({{210, 0, 0}, {215, 0, 0}});
    stepSeconds(1.f);
    EXPECT_EQ(rowIds(ui), std::vector<int>{201});
    box->closeDialog();
    stepSeconds(0.6f);
    EXPECT_EQ(rowIds(ui), (std::vector<int>{210, 215}));
}

TEST_F(TaskDialogTest, BubblesCountClaimableQuestsAndReachableChests) {
    setTasks({{201, 0, 0, 0, 1}, {205, 0, 0, 0, 1, 1}, {534, 0, 1, 0, 1}, {601, 0, 2}});
    TaskMainUI* ui = show(2);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(bubbleShown(ui, "16/1"));
    EXPECT_EQ(labelAt(ui, "16/1/1"), "2");
    EXPECT_FALSE(bubbleShown(ui, "16/2"));  // 0 points

    // 41 points: the 20-point chest is reachable; once taken it is not counted.
    setTasks({{601, 1, 2}, {602, 5, 2}});
    stepSeconds(0.5f);
    EXPECT_FALSE(bubbleShown(ui, "16/1"));
    EXPECT_TRUE(bubbleShown(ui, "16/2"));
    EXPECT_EQ(labelAt(ui, "16/2/1"), "1");
    setTasks({{601, 1, 2}, {602, 5, 2}}, {0});
    stepSeconds(0.5f);
    EXPECT_FALSE(bubbleShown(ui, "16/2"));
}

TEST_F(TaskDialogTest, HidingTheFirstMenuEntryStopsAtTheEndOfTheMenusRange) {
    setTasks({});
    TaskMainUI* ui = show(1);
    ASSERT_NE(ui, nullptr);
    const float start = ui->getMenu()->getRealPoint();
    ui->startHideMissionItem();
    stepSeconds(1.f);
    const float end = ui->getMenu()->getRealPoint();
    EXPECT_GE(end, start);
    EXPECT_LE(end, ui->getMenu()->getMaxPoint());
    EXPECT_FALSE(
        engine::Stage::get().scheduler().isScheduled(ui, ENGINE_TIMER(TaskMainUI::updateHideMissionItem)));
}

TEST_F(TaskDialogTest, GoThereOnAQuestRowOpensTheInstanceSelectionUnlessASpaceFightRuns) {
    setTasks({{201, 0, 0}});  // an instance quest aimed at instance 12
    TaskMainUI* ui = show(2);
    ASSERT_NE(ui, nullptr);
    stepSeconds(0.5f);
    ASSERT_EQ(ui->getQuestList()->count(), 1);
    auto* row = dynamic_cast<QuestListItem*>(ui->getQuestList()->getButtons()[0]);
    ASSERT_NE(row, nullptr);

    // The instance selection on instance 12, the task dialog behind it.
    ASSERT_TRUE(layouttouch::tap(row->getLayoutRoot(), "8"));
    frames(2);
    EXPECT_NE(dynamic_cast<SBattleSelectUI*>(hud->getCurrentDialog()), nullptr);
    EXPECT_EQ(hub->GetEctypeInfoCtrl()->getShowEctypeId(), 12);
    EXPECT_TRUE(hub->GetEctypeInfoCtrl()->getShowEctypeArrow());
    ASSERT_TRUE(hud->hasBackDialog());
    hud->changeBackDialog();
    stepSeconds(0.5f);
    ASSERT_EQ(hud->getCurrentDialog(), ui);

    // A fight on the home galaxy: the toast, and the task dialog stays.
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    map->isVisiting = true;
    map->viewGalaxyId = 777;
    const std::vector<char> fight = testsupport::BasicRec<char>(1416, 16 + 448).i64(4, 777).i32(12, 1).b;
    hub->GetFightInfoCtrl()->DealMsg(
        SMessage::createWithData(1416, fight.data(), static_cast<int>(fight.size())));
    map->isVisiting = false;
    ASSERT_TRUE(hub->GetFightInfoCtrl()->isSpaceFighting());
    hub->GetEctypeInfoCtrl()->setShowEctypeId(-1);
    ASSERT_TRUE(layouttouch::tap(row->getLayoutRoot(), "8"));
    frames(2);
    ASSERT_TRUE(Alert::hasInstance());
    EXPECT_EQ(Alert::getInstance()->getText(), CCLocalizedString("BattleTXT24", "BattleTXT24"));
    EXPECT_EQ(hud->getCurrentDialog(), ui);
    EXPECT_EQ(hub->GetEctypeInfoCtrl()->getShowEctypeId(), -1);
}

// A finger on each tab shows its page and marks that tab alone selected (the
// selected face and its white caption), the other in the resting face.
TEST_F(TaskDialogTest, TheTappedTabAloneLooksSelected) {
    setTasks({{205, 0, 0}, {601, 0, 2}});
    TaskMainUI* ui = show(TaskMainUI::kPageQuests);
    ASSERT_NE(ui, nullptr);
    SScale9RadioButtonList* menu = ui->getMenu();
    for (int page : {TaskMainUI::kPageDaily, TaskMainUI::kPageQuests, TaskMainUI::kPageDaily}) {
        const engine::Rect2 r = layouttouch::touchRect(menu->GetButtonByTag(page));
        layouttouch::tapAt(engine::Vec2(r.getMidX(), r.getMidY()), "tab " + std::to_string(page));
        frames(2);
        EXPECT_EQ(ui->getCurrentPage(), page);
        EXPECT_EQ(ui->FindControl("8")->isVisible(), page == TaskMainUI::kPageDaily);
        EXPECT_EQ(ui->getQuestList()->isVisible(), page == TaskMainUI::kPageQuests);
        for (int tag : {TaskMainUI::kPageDaily, TaskMainUI::kPageQuests}) {
            auto* tab = dynamic_cast<SScale9ToggleButton*>(menu->GetButtonByTag(tag));
            ASSERT_NE(tab, nullptr) << tag;
            EXPECT_EQ(tab->getToggleIndex(), tag == page ? 1 : 0) << "tab " << tag << " on page " << page;
            const engine::Color3B c = tab->getLabelNode()->getColor();
            const engine::Color3B want =
                tag == page ? engine::Color3B{255, 255, 255} : SScale9ToggleButton::kFirstLabelColor;
            EXPECT_TRUE(c.r == want.r && c.g == want.g && c.b == want.b) << "tab " << tag << " on page " << page;
        }
    }
}

// The frame's close button is drawn above the dialog's own backdrop, which
// covered it.
TEST_F(TaskDialogTest, TheCloseButtonIsDrawnAboveTheBackdrop) {
    setTasks({{205, 0, 0}});
    TaskMainUI* ui = show(TaskMainUI::kPageDaily);
    ASSERT_NE(ui, nullptr);
    frames(2);
    auto* bar = dynamic_cast<SDialogBack*>(ui->FindControl("50"));
    ASSERT_NE(bar, nullptr);
    engine::Node* close = bar->FindControl("1");
    engine::Node* backdrop = ui->FindControl("1");
    ASSERT_TRUE(close != nullptr && backdrop != nullptr);
    const engine::DrawRecorder& drawn = engine::DrawRecorder::get();
    ASSERT_TRUE(drawn.wasDrawn(close));
    const engine::Rect2 c = layouttouch::worldRect(close);
    const engine::Rect2 b = layouttouch::worldRect(backdrop);
    // Drawn after it, or with its middle clear of it.
    EXPECT_TRUE(drawn.indexOf(close) > drawn.lastIndexUnder(backdrop) ||
                !b.containsPoint(engine::Vec2(c.getMidX(), c.getMidY())));
}

// A quest row's reward cells, their counts among them, lie on the row, below
// its texts and left of its buttons: none reaches the next row.
TEST_F(TaskDialogTest, RewardCellsLieOnTheirOwnRowClearOfItsTextsAndButtons) {
    setTasks({{201, 0, 0}, {205, 0, 0, 0, 1}});
    TaskMainUI* ui = show(TaskMainUI::kPageQuests);
    ASSERT_NE(ui, nullptr);
    stepSeconds(0.5f);
    ASSERT_EQ(ui->getQuestList()->count(), 2);
    for (SScale9Button* b : ui->getQuestList()->getButtons()) {
        auto* row = dynamic_cast<QuestListItem*>(b);
        ASSERT_NE(row, nullptr);
        const engine::Rect2 back = layouttouch::worldRect(row->FindControl("1"));
        auto* awards = dynamic_cast<SScale9ButtonList*>(row->FindControl("9"));
        ASSERT_NE(awards, nullptr);
        ASSERT_GT(awards->count(), 0) << row->getTaskId();
        std::vector<engine::Rect2> clear;
        for (const char* path : {"2", "3"}) clear.push_back(layouttouch::worldRect(row->FindControl(path)));
        for (const char* path : {"4", "8"}) {
            engine::Node* button = row->FindControl(path);
            if (button && button->isVisible()) clear.push_back(layouttouch::touchRect(button));
        }
        for (SScale9Button* b : awards->getButtons()) {
            auto* cell = dynamic_cast<SScale9ButtonItemBase*>(b);
            ASSERT_NE(cell, nullptr);
            engine::LabelTTF* count = nullptr;
            cell->FindControl(&count, "2/2");
            ASSERT_NE(count, nullptr);
            const engine::Rect2 parts[] = {layouttouch::worldRect(cell->FindControl("2/1")),
                                           layouttouch::worldRect(count)};
            for (const engine::Rect2& r : parts) {
                EXPECT_GE(r.getMinY(), back.getMinY()) << row->getTaskId();
                EXPECT_LE(r.getMaxY(), back.getMaxY()) << row->getTaskId();
                for (const engine::Rect2& other : clear)
                    EXPECT_FALSE(r.intersectsRect(other)) << row->getTaskId() << " cell over a text or button";
            }
        }
    }
}
