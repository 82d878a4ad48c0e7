// The battle report's loss row: picture and count from the entry, and its
// place in a horizontal list that it centres when it does not fill it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleNodeTestSupport.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "UI/SpacePort/BattleReportCostItem.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {

// The fixture builds loss entries by hand and looks into the laid-out row, so a case has to run
// initLayout and updateData before it can check the picture or the label.
class BattleReportCostItemTest : public battletest::BattleNodeTest {
protected:
    // The body id is narrowed to 16 bits, so a case must keep it between 0 and 65535 or a
    // different id reaches the row.
    static FightTotalLossShip loss(int lost, int body) {
        FightTotalLossShip l;
        l.lost = lost;
        l.bodyId = static_cast<uint16_t>(body);
        return l;
    }
    // The row's sprite is compared with the frame the store holds under that name. A missing
    // sprite or an unknown frame name gives false, so a picture absent from the fixtures fails the
    // check instead of passing unnoticed.
    static bool showsFrame(BattleReportCostItem* row, const std::string& name) {
        engine::Sprite* sprite = nullptr;
        row->FindControl(&sprite, "1");
        engine::SpriteFrame* wanted = engine::FrameStore::get().frameByName(name);
        return sprite && wanted && sprite->isFrameDisplayed(wanted);
    }
};

TEST_F(BattleReportCostItemTest, ShowsTheBodyPictureAndTheCountLost) {
    struct Case {
        int lost, body;
        const char* image;  // "" no picture: the layout's frame stays
        std::string count;
    } cases[] = {
        {7, 1101, "ship_corvette_1.png", "7"},
        {1500, 1201, "ship_frigate_1.png", ZurEvadi::GetCountString(1500, true)},
        {3, 4242, "", "3"},
    };
    // 1500 has to come out abbreviated, otherwise the second case would check nothing beyond the
    // plain digits of the other two.
    ASSERT_NE(cases[1].count.find('K'), std::string::npos);
    for (const Case& c : cases) {
        const FightTotalLossShip entry = loss(c.lost, c.body);
        BattleReportCostItem* row = BattleReportCostItem::create(&entry);
        ASSERT_NE(row, nullptr) << c.body;
        EXPECT_EQ(row->getContentSize().width, 128.f);
        EXPECT_EQ(row->getContentSize().height, 82.f);
        EXPECT_EQ(row->getImageName(), c.image) << c.body;
        // The new row already knows its image name, but it stays marked dirty until the refresh
        // below fills the sprite and the label.
        EXPECT_TRUE(row->isDataDirty());
        ASSERT_TRUE(row->initLayout()) << c.body;
        row->updateData();
        engine::LabelTTF* label = nullptr;
        row->FindControl(&label, "2");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.count) << c.body;
        if (*c.image)
            EXPECT_TRUE(showsFrame(row, c.image)) << c.body;
        else
            EXPECT_TRUE(showsFrame(row, "NullFrame.png")) << c.body;
    }
}

TEST_F(BattleReportCostItemTest, FewRowsStandCentredAndTheListStopsScrolling) {
    // 700 x 100: one line, gap (100 - 82) / 2 = 9, room for 700 / 137 = 5 rows.
    struct Case {
        int rows;
        bool centred;
    } cases[] = {{3, true}, {5, false}, {6, false}};
    // Five rows take 5 * 137 = 685 of the 700, yet they count as a full list, because centring
    // needs fewer rows than the line has room for.
    for (const Case& c : cases) {
        SScale9ButtonList* list = SScale9ButtonList::create(700, 100);
        list->setDirectory(1);
        scene->addChild(list);
        std::vector<BattleReportCostItem*> rows;
        const FightTotalLossShip entry = loss(2, 1101);
        for (int i = 0; i < c.rows; ++i) {
            BattleReportCostItem* row = BattleReportCostItem::create(&entry);
            ASSERT_NE(row, nullptr);
            row->setIndex(i);
            // The row gets the list's size and its own index before it is added; updatePos later
            // works out its place from them.
            row->setListInfo(list->getContentSize(), false, false);
            list->addButton(row);
            rows.push_back(row);
        }
        // Adding rows does not switch scrolling off. That happens in the updatePos calls below,
        // which is why the flag is read both before and after them.
        ASSERT_TRUE(list->isScrollEnabled());
        // Three rows take 411, so the offset is 350 - 205.5 = 144.5, and the first row's centre
        // lands at 144.5 + 64 + 9 = 217.5.
        const float offset = c.centred ? 350.f - c.rows * 137.f / 2.f : 0.f;
        for (int i = 0; i < c.rows; ++i) {
            rows[i]->updatePos();
            EXPECT_FLOAT_EQ(rows[i]->getPositionX(), 137.f * i + offset + 64.f + 9.f) << c.rows << " row " << i;
            // Heights run downwards from the list's top edge: half of the row's 82 plus the gap of
            // 9 puts the centre at -50.
            EXPECT_FLOAT_EQ(rows[i]->getPositionY(), -41.f - 9.f) << c.rows << " row " << i;
        }
        EXPECT_EQ(list->isScrollEnabled(), !c.centred) << c.rows;
        list->removeFromParent();
    }
}

// The creator still returns a row for a null entry, holding a zeroed loss and no image name.
TEST_F(BattleReportCostItemTest, ANullEntryLeavesTheRowEmpty) {
    BattleReportCostItem* row = BattleReportCostItem::create(nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getLoss().lost, 0);
    EXPECT_EQ(row->getLoss().bodyId, 0);
    EXPECT_TRUE(row->getImageName().empty());
}

}  // namespace
