// Item queries: levels by id range, card types, images, packs and the
// blueprints the bag can supply counting their fragments.
#include "PropsTestSupport.h"

namespace itemstest {
namespace {

class PropsQueriesTest : public ItemsTest {
protected:
    void stock(int id, int first, int second) {
        Props p;
        p.propsId = static_cast<int16_t>(id);
        p.count1 = first;
        p.count2 = second;
        props->GetBagProps()[id] = p;
    }
};

TEST_F(PropsQueriesTest, LevelsFollowTheIdRanges) {
    const std::pair<int, int> cards[] = {{0, 1},    {8, 9},    {9, 1},    {512, 9},  {513, 0},
                                         {2006, 0}, {2007, 1}, {2330, 9}, {2331, 0}, {-1, 0}};
    for (const auto& c : cards) EXPECT_EQ(PropsInfoCtrl::GetCommandCardLevel(c.first), c.second) << c.first;

    struct Box {
        int id;
        int level;
        bool isBox;
    };
    const Box boxes[] = {{1499, 0, false}, {1500, 1, true},  {1529, 30, true},
                         {1530, 0, false}, {1535, 0, false}, {1539, 0, false},
                         {1540, 1, true},  {1549, 10, true}, {1550, 0, false}};
    for (const Box& b : boxes) {
        bool isBox = !b.isBox;
        EXPECT_EQ(PropsInfoCtrl::GetBoxLevel(b.id, isBox), b.level) << b.id;
        EXPECT_EQ(isBox, b.isBox) << b.id;
    }
}

TEST_F(PropsQueriesTest, GemLevelIsTheTableLevelPlusOne) {
    EXPECT_EQ(props->GetGemLevel(600), 3);
    EXPECT_EQ(props->GetGemLevel(601), 1);  // a row without "GemLevel"
    EXPECT_EQ(props->GetGemLevel(999), 0);  // no row
}

TEST_F(PropsQueriesTest, CardTypeComesFromTheCommanderOfTheCardsSkill) {
    EXPECT_EQ(props->getCardType(0, -1), 3);      // skill 7, commander type 5
    EXPECT_EQ(props->getCardType(5, -1), 3);      // same group of nine
    EXPECT_EQ(props->getCardType(9, -1), -1);     // skill 99 has no commander
    EXPECT_EQ(props->getCardType(999, -1), -3);   // no item row
    EXPECT_EQ(props->getCardType(104, 100), 3);   // 104 - 100 + 1 = card 5
    EXPECT_EQ(props->getCardType(108, 100), -1);  // card 9
}

TEST_F(PropsQueriesTest, ImagesAndPacks) {
    EXPECT_EQ(props->getPropsImage(-1), "");
    EXPECT_EQ(props->getPropsImage(600), "gem600.png");
    EXPECT_EQ(props->getPropsImage(801), "");
    EXPECT_EQ(props->getPropsImage(999), "");

    EXPECT_FALSE(props->hasPropsItem(4));
    stock(701, 1, 0);
    stock(800, 0, 1);
    EXPECT_TRUE(props->hasPropsItem(4));
    EXPECT_TRUE(props->hasPropsItem(3));
    EXPECT_FALSE(props->hasPropsItem(2));
    stock(999, 1, 0);  // an item without a row belongs to no pack
    EXPECT_FALSE(props->hasPropsItem(0));
}

TEST_F(PropsQueriesTest, BlueprintsCountTheirFragments) {
    stock(700, 1, 1);
    stock(701, 4, 3);
    EXPECT_EQ(props->getRelateFragmentPropsId(700), 701);
    EXPECT_EQ(props->getNeedRelateFragmentCount(700), 3);
    EXPECT_EQ(props->getRelateFragmentCount(700), 7);
    EXPECT_EQ(props->getAvailablePropsCount(700, false), 4);  // 2 + 7 / 3
    EXPECT_EQ(props->getAvailablePropsCount(700, true), 4);

    // Need 0, one number or an empty text add nothing.
    stock(703, 2, 0);
    stock(704, 0, 1);
    EXPECT_EQ(props->getAvailablePropsCount(703, false), 2);
    EXPECT_EQ(props->getAvailablePropsCount(704, false), 1);
    EXPECT_EQ(props->getNeedRelateFragmentCount(704), 0);
    EXPECT_EQ(props->getRelateFragmentPropsId(704), 701);
    EXPECT_EQ(props->getRelateFragmentPropsId(702), 0);
    EXPECT_EQ(props->getRelateFragmentCount(702), 0);
    EXPECT_EQ(props->getAvailablePropsCount(702, false), 0);
    // Without fragments in the bag: the blueprints alone.
    props->GetBagProps().erase(701);
    EXPECT_EQ(props->getAvailablePropsCount(700, false), 2);
}

}  // namespace
}  // namespace itemstest
