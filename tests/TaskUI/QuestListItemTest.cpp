// Quest rows: progress by quest type, what a row shows, its reward cells,
// its claim and go-there buttons, its icon and the layout element.
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/SIconItem.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "TaskUI/QuestTestSupport.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/TaskUI/QuestAwardItem.h"
#include "UI/TaskUI/QuestListItem.h"
#include "engine/Scale9Sprite.h"

using questtest::entryOf;
using questtest::QuestTest;
using questtest::Task;

namespace {

// Fixture for single quest rows: on top of the base stage it adds a list that holds them. Rows are
// reached through raw pointers, so a test must not use one again once it has been removed from the
// list and its icon load has ended.
class QuestRowTest : public QuestTest {
protected:
    // The base SetUp has to run first, because it creates scene, which is null until then.
    void SetUp() override {
        QuestTest::SetUp();
        list = SScale9ButtonList::create(900, 1200);
        list->setPosition(engine::Vec2(30, 600));  // its first rows in the window
        scene->addChild(list);
    }
    // Turns the task into a record entry, puts its row in the list and steps three frames, so the
    // caller checks a row that has already been through the frame loop.
    QuestListItem* addRow(const Task& t) {
        QuestListItem* row = QuestListItem::create(entryOf(t));
        EXPECT_NE(row, nullptr);
        list->addButton(row, true, nullptr, nullptr, -1);
        frames(3);
        return row;
    }
    // Gives an empty vector when the row has no award list. A button that is not a QuestAwardItem
    // stays in as a null entry, so the size still counts every button of the list.
    std::vector<QuestAwardItem*> cellsOf(QuestListItem* row) {
        std::vector<QuestAwardItem*> out;
        if (!row->getAwardList()) return out;
        for (SScale9Button* b : row->getAwardList()->getButtons())
            out.push_back(dynamic_cast<QuestAwardItem*>(b));
        return out;
    }
    // False for a null sprite and also for a frame name the store does not know, so a misspelled
    // name fails the check instead of matching.
    static bool showsFrame(engine::Sprite* sprite, const char* name) {
        engine::SpriteFrame* wanted = engine::FrameStore::get().frameByName(name);
        return sprite && wanted && sprite->isFrameDisplayed(wanted);
    }

    SScale9ButtonList* list = nullptr;
};

}  // namespace

TEST_F(QuestRowTest, ProgressFollowsTheQuestTypeAndNeverPassesTheTarget) {
    MSG_RESP_PLAYERRESOURCE res = *hub->getPlayerResourceInfo();
    // The type 23 case below expects this 2, although its entry carries progress 99; if the entry
    // were read, the cap would give 3 of 3.
    res.quest1 = 2;
    hub->setPlayerResourceInfo(&res);
    // Quest 201 has target 12, so with 11 passed the row still reads 0/1. Passing 12 afterwards
    // makes the first case read 1 of 1.
    hub->GetEctypeInfoCtrl()->setPassedEctypeId(11);
    QuestListItem* shown = addRow({201, 0, 0});
    EXPECT_EQ(labelAt(shown, "5"), "0/1");
    hub->GetEctypeInfoCtrl()->setPassedEctypeId(12);
    struct Case {
        const char* what;
        Task task;
        int progress;
        int target;
    };
    // Tasks are filled by position: id, progress, kind, step, finished, claimed. Counters are
    // capped at the target, so 7 of 5 gives 5. Step counts from 0: for quest 534 step 0 has target
    // 10, step 1 has 20, and step 9 lies past the end and falls back to the last target, 40.
    const Case cases[] = {
        {"type 1, instance 12 passed", {201, 0, 0}, 1, 1},
        {"type 5, counter below MaxNum", {210, 3, 0}, 3, 5},
        {"type 5, counter above MaxNum", {210, 7, 0}, 5, 5},
        {"type 23 reads the resource record", {215, 99, 0}, 2, 3},
        {"type 3, finished", {205, 0, 0, 0, 1}, 1, 1},
        {"type 3, not finished", {205, 4, 0}, 0, 1},
        {"side quest level 2 (MaxNum 20)", {534, 12, 1, 1}, 12, 20},
        {"side quest past its last level reads the last", {534, 50, 1, 9}, 40, 40},
        {"no quest row", {999, 5, 0}, 0, 1},
    };
    for (const Case& c : cases) {
        QuestListItem* row = QuestListItem::create(entryOf(c.task));
        ASSERT_NE(row, nullptr);
        // No case expects -1, so a value that getProgressValue leaves unwritten shows up as a
        // failure.
        int progress = -1;
        int target = -1;
        EXPECT_TRUE(row->getProgressValue(progress, target)) << c.what;
        EXPECT_EQ(progress, c.progress) << c.what;
        EXPECT_EQ(target, c.target) << c.what;
    }
    // The entry is the same as before; only the passed instance has changed since the row was
    // built. Initialising the row again brings its label from 0/1 to 1/1.
    shown->initQuestItem(entryOf({201, 0, 0}));
    frames(2);
    EXPECT_EQ(labelAt(shown, "5"), "1/1");
}

TEST_F(QuestRowTest, RowShowsItsQuestAndTheButtonForItsState) {
    QuestListItem* finished = addRow({201, 0, 0, 0, 1});
    EXPECT_TRUE(finished->canClaim());
    EXPECT_EQ(labelAt(finished, "2"), "MainTask_201");
    EXPECT_EQ(labelAt(finished, "3"), "MainTask_201_1");
    EXPECT_TRUE(visibleAt(finished, "4"));
    EXPECT_FALSE(visibleAt(finished, "8"));
    EXPECT_FALSE(visibleAt(finished, "7"));
    EXPECT_TRUE(visibleAt(finished, "17"));  // main quest marker
    engine::Scale9Sprite* bg = nullptr;
    finished->FindControl(&bg, "1");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getContentSize().width, 880.f);  // the size stays

    // A side quest at step 0 with 3 of 10 done: go-there button instead of claim, and no main
    // quest marker.
    QuestListItem* open = addRow({534, 3, 1});
    EXPECT_FALSE(open->canClaim());
    EXPECT_FALSE(visibleAt(open, "4"));
    EXPECT_TRUE(visibleAt(open, "8"));
    EXPECT_FALSE(visibleAt(open, "17"));
    EXPECT_EQ(labelAt(open, "5"), "3/10");

    // Finished and taken: neither button.
    QuestListItem* taken = addRow({210, 5, 0, 0, 1, 1});
    EXPECT_FALSE(taken->canClaim());
    EXPECT_FALSE(visibleAt(taken, "4"));
    EXPECT_FALSE(visibleAt(taken, "8"));

    // No quest row: the row keeps its layout state.
    QuestListItem* none = addRow({999, 0, 0, 0, 1});
    EXPECT_FALSE(visibleAt(none, "2"));
    EXPECT_FALSE(visibleAt(none, "4"));
    EXPECT_EQ(labelAt(none, "5"), "0/1");
    EXPECT_TRUE(cellsOf(none).empty());
}

TEST_F(QuestRowTest, RewardCellsFollowTheQuestRowAndAreRebuiltOnlyOnAChange) {
    QuestListItem* row = addRow({201, 0, 0});
    std::vector<QuestAwardItem*> cells = cellsOf(row);
    ASSERT_EQ(cells.size(), 3u);  // metal, He3, one item
    EXPECT_EQ(cells[0]->getMetal(), 500);
    EXPECT_EQ(cells[1]->getHe3(), 300);
    EXPECT_EQ(cells[2]->getPropsId(), 901);
    EXPECT_EQ(row->getMetalAward(), 500);
    EXPECT_EQ(row->getHe3Award(), 300);
    EXPECT_EQ(row->getMoneyAward(), 0);
    frames(3);
    ASSERT_NE(cells[2]->getIconView(), nullptr);
    EXPECT_EQ(cells[2]->getIconView()->getID(), 901);
    EXPECT_EQ(cells[2]->getIconView()->getNumber(), 0);  // one item: no count
    EXPECT_EQ(labelAt(cells[0], "2/2"), "500");
    EXPECT_TRUE(visibleAt(cells[0], "2"));

    // The same quest and step: the cells stay.
    row->initQuestItem(entryOf({201, 1, 0}));
    frames(2);
    EXPECT_EQ(cellsOf(row), cells);

    // A side quest, then its next level: rebuilt each time.
    row->initQuestItem(entryOf({534, 0, 1, 0}));
    frames(2);
    ASSERT_EQ(cellsOf(row).size(), 1u);
    // Quest 201 left 500 metal and 300 He3 in this row; both must be replaced, and He3 has to
    // return to 0 because this level gives none.
    EXPECT_EQ(row->getMetalAward(), 300);
    EXPECT_EQ(row->getHe3Award(), 0);
    // Only the step differs from the entry before, and that alone must rebuild the cells.
    row->initQuestItem(entryOf({534, 0, 1, 1}));
    frames(3);
    // Cells are fetched again after each rebuild, since the earlier pointers belong to the
    // replaced ones.
    cells = cellsOf(row);
    ASSERT_EQ(cells.size(), 3u);  // metal, two of 901, one of 902
    EXPECT_EQ(cells[1]->getPropsId(), 901);
    EXPECT_EQ(cells[1]->getPropsCount(), 2);
    frames(2);
    EXPECT_EQ(cells[1]->getIconView()->getNumber(), 2);
    EXPECT_EQ(cells[2]->getIconView()->getNumber(), 0);

    // CoinsAward 10 gives a credits cell; an absent one none.
    row->initQuestItem(entryOf({210, 0, 0}));
    frames(2);
    cells = cellsOf(row);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->getHe3(), 1000);
    EXPECT_EQ(cells[1]->getCredits(), 10);
    frames(2);
    // An amount of 1000 is shortened to 1K, while the 500 checked earlier is written out in full.
    EXPECT_EQ(labelAt(cells[0], "2/2"), "1K");
}

TEST_F(QuestRowTest, GoThereAndClaimPassTheRowsOwnArguments) {
    QuestListItem* row = addRow({201, 0, 0});
    EXPECT_EQ(row->getQuestType(), 1);
    EXPECT_EQ(row->getTargetId(), 12);
    // A failed tap ends the test here, since the checks below depend on what the go-there button
    // did.
    ASSERT_TRUE(layouttouch::tap(row->getLayoutRoot(), "8"));
    EXPECT_EQ(TaskUI_GetHudCallCount(kTaskUIHudTaskInfo), 1);
    CEctypeInfoCtrl* ectypes = hub->GetEctypeInfoCtrl();
    EXPECT_EQ(ectypes->getShowEctypeId(), 12);
    EXPECT_TRUE(ectypes->getShowEctypeArrow());

    // Reused for a type 3 quest with a building and an arrow, then for one without.
    row->initQuestItem(entryOf({205, 0, 0}));
    frames(2);
    // The row held target 12 from quest 201; reuse must reset it to -1 for a quest without one.
    EXPECT_EQ(row->getTargetId(), -1);
    EXPECT_EQ(row->getBuildingId(), 1);
    EXPECT_EQ(row->getArrow(), 1);
    hud->hideDialog();  // the go-there above opened the instance selection over the list
    ASSERT_TRUE(layouttouch::tap(row->getLayoutRoot(), "8"));
    // The first tap left instance 12 and its arrow set; going there for a quest without an
    // instance must clear both.
    EXPECT_EQ(ectypes->getShowEctypeId(), 0);
    EXPECT_FALSE(ectypes->getShowEctypeArrow());
    row->initQuestItem(entryOf({210, 0, 0}));
    frames(2);
    // The building and arrow of quest 205 must not remain for a quest that names neither.
    EXPECT_EQ(row->getArrow(), 0);
    EXPECT_EQ(row->getBuildingId(), -1);

    // Records each claim call, sender and data at the same index. The row is given the address of
    // this local object, so it has to be alive when the button is tapped.
    struct Claims : engine::Object {
        void onClaim(engine::Node* sender, void* data) {
            rows.push_back(sender);
            datas.push_back(data);
        }
        std::vector<engine::Node*> rows;
        std::vector<void*> datas;
    } claims;
    QuestListItem* done = addRow({215, 0, 0, 0, 1});
    done->setClaimCallback(&claims, ENGINE_CALLND(Claims::onClaim));
    hud->hideDialog();  // the go-there above opened the instance selection over the list
    ASSERT_TRUE(layouttouch::tap(done->getLayoutRoot(), "4"));
    // One tap gives one call, with the row itself as sender and no data.
    ASSERT_EQ(claims.rows.size(), 1u);
    EXPECT_EQ(claims.rows[0], done);
    EXPECT_EQ(claims.datas[0], nullptr);
}

TEST_F(QuestRowTest, OnlyTask205RegistersTutorialTargets) {
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    addRow({201, 0, 0});
    // Checked before the row of task 205 is added, as that row fills both entries.
    EXPECT_EQ(guide->getGuideNode(QuestListItem::kGuideGoThere), nullptr);
    EXPECT_EQ(guide->getGuideNode(QuestListItem::kGuideClaim), nullptr);
    QuestListItem* row = addRow({205, 0, 0});
    EXPECT_EQ(guide->getGuideNode(QuestListItem::kGuideGoThere), row->FindControl("8"));
    // The claim button is registered even though the entry is unfinished, so registration does not
    // wait for the quest to be done.
    EXPECT_EQ(guide->getGuideNode(QuestListItem::kGuideClaim), row->FindControl("4"));
}

TEST_F(QuestRowTest, IconByQuestAndALateLoadAfterRemovalChangesNothing) {
    QuestListItem* main = addRow({201, 0, 0});
    engine::Sprite* icon = nullptr;
    main->FindControl(&icon, "15");
    EXPECT_EQ(main->getIconName(), "quest_main.png");
    EXPECT_TRUE(showsFrame(icon, "quest_main.png"));
    QuestListItem* side = addRow({534, 0, 1});
    side->FindControl(&icon, "15");
    EXPECT_TRUE(showsFrame(icon, "quest_metal.png"));

    // Refreshed, then taken out before its icon load ends: the row lives
    // until the load ends, which leaves the icon as it was.
    engine::WeakRef<QuestListItem> weak(side);
    side->initQuestItem(entryOf({201, 0, 0}));
    // The row is visited directly instead of stepping a frame, so the load is still pending when
    // the row is removed below.
    side->visit();  // the refresh starts the load
    EXPECT_EQ(side->getIconName(), "quest_main.png");
    list->removeButton(side, true);
    // Already out of the list, but kept alive by the pending load; two frames later it is gone.
    ASSERT_NE(weak.get(), nullptr);
    frames(2);
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(QuestRowTest, LayoutElementBuildsABlankRow) {
    // The custom elements must be registered before the layout is loaded, so that the element with
    // tag 3 is built as a QuestListItem.
    RegisterCustomControl();
    engine::Node* root =
        LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/QuestRow.xml", -40);
    ASSERT_NE(root, nullptr);
    auto* row = dynamic_cast<QuestListItem*>(root->getChildByTag(3));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getTaskId(), -1);
    EXPECT_FALSE(row->canClaim());
    // The layout is loaded with priority -40, so the row gets -40 - 1 = -41.
    EXPECT_EQ(row->getPriority(), -41);  // one below its holder
}
