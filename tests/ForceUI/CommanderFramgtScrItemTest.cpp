// Source rows from their own layout: which table and key each instance id
// reads, the texts and open state of each range, the challenges left, and
// the two recruit rows.
#include "ForceUI/CommanderUITestSupport.h"
#include "UI/ForceUI/CommanderFramgtScrItem.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {

// Rows are built on their own, without the page that normally lists them. The fixture keeps one
// reference to each row it makes and gives it back in TearDown, so tests may use the pointers
// until they end.
class CommanderFramgtScrItemTest : public commanderuitest::CommanderUITest {
protected:
    void SetUp() override {
        CommanderUITest::SetUp();
        hub->getPlayerResourceInfo()->level = 10;
    }
    void TearDown() override {
        for (CommanderFramgtScrItem* row : rows) row->release();
        CommanderUITest::TearDown();
    }
    CommanderFramgtScrItem* row(int id) {
        CommanderFramgtScrItem* r = CommanderFramgtScrItem::create(id);
        EXPECT_NE(r, nullptr);
        if (!r) return nullptr;
        r->retain();
        rows.push_back(r);
        // The layout comes first, since the texts and pictures that the tests read after
        // updateData sit in controls found through it.
        EXPECT_TRUE(r->initLayout());
        r->updateData();
        return r;
    }
    static std::string label(CommanderFramgtScrItem* r, const char* path) { return labelText(r->FindControl(path)); }
    // The progress list (1436) with one instance's challenges used today.
    static void used(int id, int count) {
        // Nine bytes of head are followed by one entry of 28 bytes. The instance id opens the
        // entry at 9, and the used count lies 16 bytes into it, at 25.
        hudtest::Rec r(1436, 9 + 28);
        r.u8(4, 1).i32(5, 1).i32(9, id).i32(13, 6).i32(17, 1).i32(25, count);
        hudtest::post(1436, r.b);
    }
    std::vector<CommanderFramgtScrItem*> rows;
};

}  // namespace

TEST_F(CommanderFramgtScrItemTest, EachIdReadsItsOwnTableAndKey) {
    // Posted before any row is built, so that row 301 finds it when it updates. Three used out of
    // three leaves 0 in red, while the activity rows, which have no entry, show 3 of 3 in white.
    used(301, 3);  // no challenge left today
    const std::string challengeLeft =
        ZurEvadi::stringWithFormat(L("CommanderFramgtScrItem_1").c_str(), "ff0000", 0, 3);
    const std::string activityLeft =
        ZurEvadi::stringWithFormat(L("CommanderFramgtScrItem_1").c_str(), "ffffff", 3, 3);
    struct Case {
        int id;
        const char* number;  // null: outside every range, empty texts
        const char* name;
        const char* kind;
        std::string state;
        bool open;
    };
    // The ids are picked from each range and from the gaps between them: 604, 805 and 200 match no
    // table, yet count as open with empty texts. Row 318 is the only closed one and shows a fixed
    // text in place of the challenges left.
    const Case cases[] = {
        {0, "0-0", "Training Ground", "SBattleSelectUI_0", L("CommanderListPage_13"), true},
        {100, "9-9", "Last Bastion", "SBattleSelectUI_0", L("CommanderListPage_13"), true},
        {101, "C1-1", "Lyra Gate", "SBattleSelectUI_3", L("CommanderListPage_16"), true},
        {105, "C2-1", "Orion Gate", "SBattleSelectUI_3", L("CommanderListPage_16"), true},
        {301, "E1-1", "Elite Outpost", "SBattleSelectUI_1", L("CommanderListPage_14") + challengeLeft, true},
        {318, "E9-9", "Elite Bastion", "SBattleSelectUI_1", L("CommanderListPage_14") + L("CommanderListPage_17"),
         false},
        {601, "A1-1", "Supply Convoy", "SBattleSelectUI_2", L("CommanderListPage_15") + activityLeft, true},
        {701, "A2-1", "Crystal Vault", "SBattleSelectUI_2", L("CommanderListPage_15") + activityLeft, true},
        {604, nullptr, nullptr, nullptr, "", true},
        {805, nullptr, nullptr, nullptr, "", true},
        {200, nullptr, nullptr, nullptr, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CommanderFramgtScrItem* r = row(c.id);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->getContentSize().width, 400.f);
        EXPECT_EQ(r->getContentSize().height, 86.f);
        EXPECT_FALSE(r->FindControl("1")->isVisible());
        EXPECT_TRUE(r->FindControl("2")->isVisible());
        // The localized format takes the number and the name is appended to it; an id outside the
        // ranges expects a fully empty title.
        const std::string title =
            c.number ? ZurEvadi::stringWithFormat(L("CommanderListPage_20").c_str(), c.number) + c.name : "";
        EXPECT_EQ(label(r, "2/1"), title);
        EXPECT_EQ(label(r, "2/2"), c.state);
        // The full name is kind, space, title. For an id outside the ranges it must be empty
        // altogether, without a lone space.
        EXPECT_EQ(r->getInstanceName(), c.kind ? L(c.kind) + " " + title : std::string());
        EXPECT_EQ(r->isOpen(), c.open);
        EXPECT_EQ(r->getInstanceId(), c.id);
        engine::Sprite* icon = nullptr;
        r->FindControl(&icon, "0");
        // rfind from position 0 can only match at the very start, so this checks the prefix and
        // leaves the rest of the picture's name open.
        EXPECT_EQ(hudtest::frameOf(icon).rfind("quest_", 0), 0u) << hudtest::frameOf(icon);
    }
}

TEST_F(CommanderFramgtScrItemTest, TheRecruitRowsShowTheirOwnContent) {
    // The two special sources go through the same create and update as instance ids; only the
    // constants passed as id differ.
    CommanderFramgtScrItem* recruit = row(CommanderFramgtScrItem::kRecruitSource);
    CommanderFramgtScrItem* crystal = row(CommanderFramgtScrItem::kCrystalSource);
    ASSERT_NE(recruit, nullptr);
    ASSERT_NE(crystal, nullptr);
    // Here the two content nodes swap roles: "1" is shown and "2" hidden, the reverse of an
    // instance row. The instance name stays empty, but the row still counts as open.
    for (CommanderFramgtScrItem* r : {recruit, crystal}) {
        EXPECT_TRUE(r->FindControl("1")->isVisible());
        EXPECT_FALSE(r->FindControl("2")->isVisible());
        EXPECT_TRUE(r->isOpen());
        EXPECT_EQ(r->getInstanceName(), "");
    }
    engine::Sprite* icon = nullptr;
    recruit->FindControl(&icon, "0");
    EXPECT_EQ(hudtest::frameOf(icon), "quest_commander.png");
    EXPECT_EQ(label(recruit, "1/1"), L("UI_CommanderFramgtScrItem_0"));
    crystal->FindControl(&icon, "0");
    EXPECT_EQ(hudtest::frameOf(icon), "quest_crystal.png");
    EXPECT_EQ(label(crystal, "1/1"), L("UI_CommanderFramgtScrItem_1"));
}
