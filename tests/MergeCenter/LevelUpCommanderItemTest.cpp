// The level-up card row: the factory's styles, commander and item-stack
// rows against the sample Commander and Props tables, emptying, and the
// sort keys.
#include <gtest/gtest.h>

#include "MergeCenter/MergeCenterTestSupport.h"
#include "UI/ForceUI/SortWithMultiKeyHelper.h"

namespace {

// Checks single card rows without the merge centre around them: rows built by the layout factory
// from a test layout, and rows made in code and added to that layout's list. The two forms of
// create give an item stack (props id and count) or a commander row, and both fill in name, type
// and picture from the sample tables. Tests that read labels or visibility call load first and
// then listed, since the containers are looked at only after frames have run. The sort test needs
// no layout and feeds rows straight to the sorter.
class RowTest : public mergetest::MergeTest {
protected:
    // root is null when a test never loaded the layout or the load failed. It is reset after
    // removal because the scene may have held the last reference.
    void TearDown() override {
        if (root) root->removeFromParentAndCleanup(true);
        root = nullptr;
        frame();
        MergeTest::TearDown();
    }
    // The two frames let the rows load their containers, which the tests then look up by path. A
    // failed ASSERT leaves only this helper, with root still null.
    void load() {
        root = LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/MergeRows.xml", -77);
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        frames(2);
    }
    // Null when the tag is absent or belongs to a node of another class, so callers check before
    // use.
    LevelUpCommanderItem* row(int tag) {
        return dynamic_cast<LevelUpCommanderItem*>(root->getChildByTag(tag));
    }
    // A row of the test list, drawn.
    LevelUpCommanderItem* listed(LevelUpCommanderItem* item, LevelUpCommanderItem::EItemStyle style) {
        // The style is set before the row joins the list, so the frames that follow draw the
        // container of that style.
        item->setStyle(style);
        dynamic_cast<SScale9ButtonList*>(root->getChildByTag(9))->addButton(item, true);
        frames(2);
        return item;
    }
    // A missing node counts as not shown, so a false result covers both an absent path and a
    // hidden one.
    static bool shown(LevelUpCommanderItem* r, const char* path) {
        engine::Node* n = r->FindControl(path);
        return n && n->isVisible();
    }
    // Borrowed: the scene holds the layout once load has added it.
    engine::Node* root = nullptr;
};

TEST_F(RowTest, FactoryStylesShowOnlyTheirContainer) {
    load();
    struct Case {
        int tag;
        float width, height;
        bool c0, c1, c2;
    };
    const Case cases[] = {{1, 72, 72, true, false, false},    // no "Style": 0
                          {2, 86, 92, false, true, false},    // "1"
                          {3, 208, 155, false, false, true},  // "2": "0" and "1" hidden
                          {4, 72, 72, true, true, true}};     // another style finds nothing
    for (const Case& c : cases) {
        LevelUpCommanderItem* r = row(c.tag);
        ASSERT_NE(r, nullptr) << c.tag;
        // A row from the factory starts as an empty slot, with -1 for both ids.
        EXPECT_EQ(r->getCommanderId(), -1) << c.tag;
        EXPECT_EQ(r->getSkillId(), -1) << c.tag;
        EXPECT_FLOAT_EQ(r->getContentSize().width, c.width) << c.tag;
        EXPECT_FLOAT_EQ(r->getContentSize().height, c.height) << c.tag;
        ASSERT_TRUE(r->isLoaded()) << c.tag;
        EXPECT_EQ(shown(r, "0"), c.c0) << c.tag;
        EXPECT_EQ(shown(r, "1"), c.c1) << c.tag;
        EXPECT_EQ(shown(r, "2"), c.c2) << c.tag;
    }
    // With an unknown style no container is chosen, so there is no icon to return, although all
    // three containers stay visible.
    EXPECT_EQ(row(4)->getIconItem(), nullptr);
    // The empty slot shows the empty-ship picture at scale 1 and no frame.
    EXPECT_EQ(hudtest::frameOf(dynamic_cast<engine::Sprite*>(row(1)->getIconItem())), "ship_empty.png");
    EXPECT_FALSE(shown(row(1), "0/2"));
}

TEST_F(RowTest, ItemStackReadsItsCard) {
    load();
    LevelUpCommanderItem* stack =
        listed(LevelUpCommanderItem::create(81, 4), LevelUpCommanderItem::kStyleList);
    // Only the props id and count are given. Skill 41, type 3 and the name come from looking up
    // card 81 in the tables.
    EXPECT_EQ(stack->getPropsId(), 81);
    EXPECT_EQ(stack->getNum(), 4);
    EXPECT_EQ(stack->getSkillId(), 41);
    EXPECT_EQ(stack->getType(), 3);
    EXPECT_EQ(stack->getName(), "Capella");
    // A stack has no commander, so -1 here tells it apart from a commander row.
    EXPECT_EQ(stack->getCommanderId(), -1);
    EXPECT_EQ(textOf(stack->FindControl("1/7")), "4");
    EXPECT_TRUE(shown(stack, "1/7"));
    EXPECT_FALSE(shown(stack, "1/5"));  // no level for a stack

    // A props id without a row keeps id and count and shows nothing new.
    LevelUpCommanderItem* unknown = LevelUpCommanderItem::create(9999, 2);
    EXPECT_EQ(unknown->getPropsId(), 9999);
    EXPECT_EQ(unknown->getNum(), 2);
    EXPECT_EQ(unknown->getSkillId(), -1);
    // The failed lookup leaves the type at 1, not at 0 or -1.
    EXPECT_EQ(unknown->getType(), 1);
    EXPECT_TRUE(unknown->getPhoto().empty());

    // A count of 0 clears the props id as well, which turns the row into an empty slot. Code that
    // reads the type afterwards still gets the old card's.
    stack->setNum(0);
    EXPECT_EQ(stack->getPropsId(), -1);
    EXPECT_EQ(stack->getNum(), 0);
    EXPECT_EQ(stack->getType(), 3);  // the type stays
}

TEST_F(RowTest, CommanderRowPhotosAndLevels) {
    load();
    LevelUpCommanderItem* main = LevelUpCommanderItem::create(5LL, 41, 0, 9, "", 3);
    main->setStyle(LevelUpCommanderItem::kStyleMain);
    EXPECT_EQ(main->getName(), "Capella");
    LevelUpCommanderItem* small = LevelUpCommanderItem::create(5LL, 41, 0, 9, "Named", 3);
    // A name passed in wins over the one from the table.
    EXPECT_EQ(small->getName(), "Named");
    // The photo follows the style at the time of initData.
    main->initData(5LL, 41, 0, 9, "", 3);
    EXPECT_EQ(main->getPhoto(), "Cmd41.png");  // "Image"
    listed(main, LevelUpCommanderItem::kStyleMain);
    // Both levels are stored from zero and shown plus one: card level 0 reads 1 and level 9 reads
    // Lv.10.
    EXPECT_EQ(textOf(main->FindControl("2/3/1")), "1");
    EXPECT_EQ(textOf(main->FindControl("2/5")), "Lv.10");
    EXPECT_TRUE(shown(main, "2/3"));

    // Without a skill there is no table row, so the default picture and the default text are used.
    LevelUpCommanderItem* none = LevelUpCommanderItem::create(-1LL, -1, -1, -1, "", 0);
    EXPECT_EQ(none->getPhoto(), "SmallCommandDefault.png");
    EXPECT_EQ(none->getName(), L("CommanderText100"));
}

TEST_F(RowTest, SortsByCardTypeThenLevel) {
    SortWithMultiKeyHelper sorter;
    // Ascending order holds for both keys, type first and level second.
    sorter.setAscending(true);
    sorter.setKeySortMode(SortWithMultiKeyHelper::kKeySortMode1);
    const int rows[][3] = {{1, 3, 5}, {2, 2, 9}, {3, 3, 1}, {4, 2, 0}};  // id, type, level
    for (const auto& s : rows)
        sorter.putSortObject(LevelUpCommanderItem::create(s[0], 40, 0, s[2], "", s[1]));
    sorter.doSort();
    std::vector<MultiKeySortObject*> out;
    sorter.getSortResult(out);
    std::vector<long long> ids;
    // The sorter hands back its base type, so the rows are cast to reach the commander id.
    for (MultiKeySortObject* o : out) ids.push_back(dynamic_cast<LevelUpCommanderItem*>(o)->getCommanderId());
    // Type outweighs level: id 2 (type 2, level 9) comes before id 3 (type 3, level 1). Within
    // type 2, level 0 (id 4) comes before level 9.
    EXPECT_EQ(ids, (std::vector<long long>{4, 2, 3, 1}));
}

}  // namespace
