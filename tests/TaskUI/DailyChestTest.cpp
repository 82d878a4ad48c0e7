// Activity points, the daily chests and the award cells.
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "TaskUI/DailyTestSupport.h"
#include "UI/TaskUI/DailyAwardItem.h"
#include "UI/TaskUI/DailyChestItem.h"
#include "UI/TaskUI/TaskUI.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

using dailytest::DailyTest;
using dailytest::Task;

namespace {

std::string labelAt(SFileNode* node, const char* path) {
    engine::LabelTTF* label = nullptr;
    node->FindControl(&label, path);
    return label ? label->getString() : "<none>";
}

// A missing node also reads as not visible. A false result therefore does not prove that the node
// exists.
bool visibleAt(SFileNode* node, const char* path) {
    engine::Node* n = node->FindControl(path);
    return n && n->isVisible();
}

// True only if the sprite exists, the frame name is known to the store and the sprite shows that
// very frame. A mistyped frame name thus fails the check instead of passing it.
bool showsFrame(SScale9ButtonItemBase* cell, const char* path, const char* frame) {
    engine::Sprite* sprite = nullptr;
    cell->FindControl(&sprite, path);
    engine::SpriteFrame* wanted = engine::FrameStore::get().frameByName(frame);
    return sprite && wanted && sprite->isFrameDisplayed(wanted);
}

// Draw records of the node in the last frame.
std::vector<engine::DrawRecord> drawsOf(const engine::Node* node) {
    // Records are matched by node address and copied out, so they outlast a later clear() of the
    // recorder. Callers clear it before frame() to see the draws of one frame only.
    std::vector<engine::DrawRecord> out;
    for (const auto& r : engine::DrawRecorder::get().records())
        if (r.rawNode() == node) out.push_back(r);
    return out;
}

}  // namespace

TEST_F(DailyTest, CurrentPointsCountOnlyFinishedDailyEntries) {
    struct Case {
        const char* what;
        std::vector<Task> tasks;
        // Written to the record as given and free to disagree with the number of tasks, which is
        // how -7, 900 and 1 are tried.
        int count;  // as written
        int points;
    };
    // Each task is an id, its progress and a kind, where only kind 2 adds points. 501 is worth 10,
    // 502 is worth 20 and 503 is worth 30. 502 is finished at 5 but not at 4, so the first case
    // gives 10 + 30 = 40 and the second only 10.
    const Case cases[] = {
        {"finished daily entries", {{501, 3, 2}, {503, 4, 2}}, 2, 40},
        {"an unfinished daily entry adds nothing", {{501, 3, 2}, {502, 4, 2}}, 2, 10},
        {"quest entries add nothing", {{501, 3, 0}, {503, 1, 1}, {502, 5, 2}}, 3, 20},
        {"a row without PointAward adds 0", {{504, 9, 2}, {503, 1, 2}}, 2, 30},
        {"a negative count reads as no entries", {{501, 3, 2}}, -7, 0},
        {"a count above 80 is held to 80", {{501, 3, 2}, {503, 1, 2}}, 900, 40},
        {"the count hides later entries", {{501, 3, 2}, {503, 1, 2}}, 1, 10},
    };
    for (const Case& c : cases) {
        setTasks(c.tasks, {}, c.count);
        EXPECT_EQ(TaskUI_GetCurPoints(), c.points) << c.what;
    }
}

TEST_F(DailyTest, ChestShowsItsScaledAwardsAndThreshold) {
    setBuildings({{0, 4}, {0, 2}});
    setTasks({}, {});
    // The arguments are the touch priority and the award id.
    DailyChestItem* chest = DailyChestItem::create(-10, 1);
    ASSERT_NE(chest, nullptr);
    scene->addChild(chest);
    frame();
    ASSERT_TRUE(chest->isInited());
    EXPECT_EQ(chest->getPriority(), -10);  // the priority it is built with
    // Of the groups "10", "11" and "12" just one is shown. An award with two attributes uses "11",
    // whose slots are "11/1" and "11/2".
    EXPECT_FALSE(visibleAt(chest, "10"));
    EXPECT_TRUE(visibleAt(chest, "11"));
    EXPECT_FALSE(visibleAt(chest, "12"));
    EXPECT_EQ(labelAt(chest, "11/1/2"), "2.5K");
    EXPECT_EQ(labelAt(chest, "11/2/2"), "1.5K");
    // The getters keep the full scaled numbers, while the labels above show the short form: 2500
    // becomes "2.5K".
    EXPECT_EQ(chest->getMetal(), 2500);
    EXPECT_EQ(chest->getHe3(), 1500);
    EXPECT_EQ(chest->getMoney(), 0);
    EXPECT_EQ(labelAt(chest, "2/2"), "40");
    EXPECT_EQ(chest->getMaxPoints(), 40);
    EXPECT_EQ(chest->getStatus(), DailyChestItem::kStatusLocked);

    // "Money" 100 and "Credit" 0: two attributes, one slot filled.
    DailyChestItem* money = DailyChestItem::create(-75, 3);
    scene->addChild(money);
    frame();
    EXPECT_TRUE(visibleAt(money, "11"));
    // With these buildings the scale is 5, so the 100 of the row becomes 500. The zero credit
    // still counts when the group is picked, but its label stays empty and does not show "0".
    EXPECT_EQ(labelAt(money, "11/1/2"), "500");
    EXPECT_EQ(labelAt(money, "11/2/2"), "");
    EXPECT_EQ(money->getMoney(), 500);
}

TEST_F(DailyTest, ReachedChestGlowsWithAdditiveBlendAndCanBeClaimed) {
    setTasks({{501, 3, 2}, {503, 1, 2}}, {});  // 40 points
    DailyChestItem* chest = DailyChestItem::create(-75, 1);
    ASSERT_NE(chest, nullptr);
    scene->addChild(chest);
    frame();
    // The status comes from the task record alone: 40 points meet the threshold of 40, and
    // setData() has not been called yet.
    EXPECT_EQ(chest->getStatus(), DailyChestItem::kStatusOpenable);
    CMScale9Button* button = nullptr;
    chest->FindControl(&button, "6");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->getEnabled());
    EXPECT_FALSE(visibleAt(chest, "2/1"));

    // Receives the claim callback. The data pointer leads to an int with the award id, and the
    // value is copied during the call.
    struct Claims : engine::Object {
        void onClaim(engine::Node* sender, void* data) {
            chest = sender;
            award = *static_cast<int*>(data);
        }
        engine::Node* chest = nullptr;
        int award = -1;
    } claims;
    chest->setClickCallback(&claims, ENGINE_CALLND(Claims::onClaim));

    // The threshold is inclusive: 39 is not enough for a chest of 40, and 40 is. Reaching it also
    // brings up the marker "2/1", which was hidden until now.
    chest->setData(39);
    EXPECT_FALSE(chest->isReached());
    chest->setData(40);
    EXPECT_TRUE(chest->isReached());
    EXPECT_TRUE(visibleAt(chest, "2/1"));
    // Draws of earlier frames are dropped here, so the blend below belongs to a frame drawn after
    // the chest was reached.
    engine::DrawRecorder::get().clear();
    frame();
    engine::Node* glow = chest->FindControl("5");
    const auto glows = drawsOf(glow);
    ASSERT_FALSE(glows.empty());
    EXPECT_EQ(glows.back().blend.src, 770);
    EXPECT_EQ(glows.back().blend.dst, 1);

    ASSERT_TRUE(layouttouch::tap(chest->GetContent(), "6"));
    EXPECT_EQ(claims.chest, chest);
    EXPECT_EQ(claims.award, 1);

    // A disabled button does not claim.
    claims.chest = nullptr;
    chest->setReceiveBtnEnabled(false);
    // The tap itself still succeeds on a disabled button; what must stay away is the callback.
    ASSERT_TRUE(layouttouch::tap(chest->GetContent(), "6"));
    EXPECT_EQ(claims.chest, nullptr);
}

TEST_F(DailyTest, TakenChestShowsMarkerNeverGlows) {
    setTasks({{501, 3, 2}, {503, 1, 2}, {502, 5, 2}}, {2});  // 60 points, chest 2 taken
    DailyChestItem* chest = DailyChestItem::create(-75, 2);
    ASSERT_NE(chest, nullptr);
    scene->addChild(chest);
    frame();
    EXPECT_EQ(chest->getStatus(), DailyChestItem::kStatusTaken);
    EXPECT_TRUE(visibleAt(chest, "2/1"));
    CMScale9Button* button = nullptr;
    chest->FindControl(&button, "6");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->getEnabled());
    // Neither plenty of points nor a direct call to showAnimation() may start the glow or enable
    // the button, because the taken status goes before both.
    chest->setData(1000);
    chest->showAnimation();
    engine::DrawRecorder::get().clear();
    frame();
    EXPECT_TRUE(drawsOf(chest->FindControl("5")).empty());
    EXPECT_FALSE(button->getEnabled());
}

TEST_F(DailyTest, ChestCountOfTheRecordIsHeld) {
    // A chest count past 24 reads only the 24 slots; a negative one none.
    setTasks({}, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 2}, 0, 3000);
    DailyChestItem* chest = DailyChestItem::create(-75, 2);
    // The id 2 stands in the last of the 24 slots, so this also shows that the final slot is read.
    // The status is already set by create(), with no scene and no frame.
    EXPECT_EQ(chest->getStatus(), DailyChestItem::kStatusTaken);
    // The id 2 is now in the first slot, yet a count of -4 means that no slot is read. The chest
    // sees the changed record only after updateStatus().
    setTasks({}, {2}, 0, -4);
    chest->updateStatus();
    EXPECT_EQ(chest->getStatus(), DailyChestItem::kStatusLocked);
}

TEST_F(DailyTest, ChestWhosePointsAreNotEnoughShowsMarkerOnly) {
    setTasks({{501, 3, 2}}, {});  // 10 points
    DailyChestItem* chest = DailyChestItem::create(-75, 1);
    scene->addChild(chest);
    frame();
    chest->setData(40);  // the track says 40, the record says 10
    // The marker follows the value given to setData(), while status and glow also need the points
    // of the record. With 40 against 10 the chest shows the marker, stays locked and draws no
    // glow.
    EXPECT_TRUE(visibleAt(chest, "2/1"));
    EXPECT_EQ(chest->getStatus(), DailyChestItem::kStatusLocked);
    engine::DrawRecorder::get().clear();
    frame();
    EXPECT_TRUE(drawsOf(chest->FindControl("5")).empty());
}

TEST_F(DailyTest, ChestElementsThroughTheLoader) {
    setTasks({}, {});
    engine::Node* root =
        LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/DailyChests.xml", -75);
    ASSERT_NE(root, nullptr);
    auto* first = dynamic_cast<DailyChestItem*>(layouttouch::find(root, "1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getAwardID(), 1);
    // An element without an AwardID yields no node and a log line, and the loader goes on: element
    // "3" after it is still built.
    EXPECT_EQ(layouttouch::find(root, "2"), nullptr);
    EXPECT_TRUE(dailytest::DailyTest::logHas("DailyChestItemFactory::createControl() no AwardID"));
    auto* third = dynamic_cast<DailyChestItem*>(layouttouch::find(root, "3"));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getMaxPoints(), 100);
}

TEST_F(DailyTest, AwardCellsShowIconsAndCounts) {
    struct Case {
        const char* what;
        DailyAwardItem* cell;
        const char* icon;
        const char* count;
        bool unionMark;
    };
    // Kind 2 shortens 1500 to "1.5K", while kind 3 writes it in full. An unknown kind such as 12
    // keeps the placeholder icon of an empty cell but still sets its count.
    const Case cases[] = {
        {"money in short numbers", DailyAwardItem::createWithResource(2, 1500), "resource_gold_big.png",
         "1.5K", false},
        {"credits in full", DailyAwardItem::createWithResource(3, 1500), "resource_mallpoint_big.png", "1500",
         false},
        {"SP", DailyAwardItem::createWithResource(7, 5), "quest_sp.png", "5", false},
        {"a count of 0 is empty", DailyAwardItem::createWithResource(0, 0), "resource_metal_big.png", "",
         false},
        {"an item", DailyAwardItem::createWithProps(901, 3), "Props901.png", "3", false},
        {"a union blueprint", DailyAwardItem::createWithProps(902, 1), "Props902.png", "1", true},
        {"an unknown kind sets the label only", DailyAwardItem::createWithResource(12, 40), "NullFrame.png",
         "40", false},
        {"an empty cell", DailyAwardItem::create(), "NullFrame.png", "", false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.cell, nullptr) << c.what;
        EXPECT_EQ(c.cell->getContentSize().width, 158.f);
        // These cells are in no scene, so the layout is built by hand. It has to come before
        // updateData(), which fills the icon and label that are checked next.
        ASSERT_TRUE(c.cell->initLayout()) << c.what;
        c.cell->updateData();
        EXPECT_TRUE(showsFrame(c.cell, "1/1", c.icon)) << c.what;
        engine::LabelTTF* label = nullptr;
        c.cell->FindControl(&label, "1/2");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.count) << c.what;
        EXPECT_EQ(c.cell->FindControl("1/4")->isVisible(), c.unionMark) << c.what;
    }
}

TEST_F(DailyTest, FewAwardCellsStandCentredAndStill) {
    SScale9ButtonList* list = SScale9ButtonList::create(820, 170);
    list->setDirectory(1);
    scene->addChild(list);
    std::vector<DailyAwardItem*> cells = {DailyAwardItem::createWithResource(0, 10),
                                          DailyAwardItem::createWithResource(2, 20)};
    for (size_t i = 0; i < cells.size(); ++i) {
        // A cell works out its place from its index and the list's size, so both are set before
        // updatePos() is called.
        cells[i]->setIndex(static_cast<int>(i));
        cells[i]->setListInfo(list->getContentSize(), false, false);
        list->addButton(cells[i]);
    }
    ASSERT_TRUE(list->isScrollEnabled());
    cells[0]->updatePos();
    // Five cells of 158 take 790 of the 820, which leaves 30 for 6 gaps of 5. The first centre is
    // therefore at 5 + 79 = 84, and each further cell lies 158 + 5 = 163 on.
    const float plain0 = 5.f + 79.f;  // gap (820 - 5 x 158) / 6, then half a cell
    // 2 cells of 163 in a width that fits 5: shifted by 410 - 163.
    EXPECT_FLOAT_EQ(cells[0]->getPositionX(), plain0 + 410.f - 163.f);
    cells[1]->updatePos();
    // The shift is half the list minus half of two cells, 410 - 163 = 247, and is the same for
    // both: they stand at 331 and 494.
    EXPECT_FLOAT_EQ(cells[1]->getPositionX(), plain0 + 163.f + 410.f - 163.f);
    // Scrolling was on before the cells were placed. It is off afterwards, since two cells fit the
    // width.
    EXPECT_FALSE(list->isScrollEnabled());
}
