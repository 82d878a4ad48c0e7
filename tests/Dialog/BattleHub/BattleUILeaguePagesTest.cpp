// The league result page (both sides of 1458, the single close of the hub
// about 4 s later) and the league level table filled from table 34, on the
// project's layouts.
#include <cstring>
#include <string>

#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/RankRecords.h"
#include "Dialog/MapViewTestSupport.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueExplainPage.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueResultPage.h"
#include "UI/Dialog/Rank/RankDialog.h"
#include "UI/Portrait/Portrait.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

using namespace mapviewtest;

namespace {

// Levels 0, 1 and 3; the others are missing. Column 5 has labels for lines 1 to 6 only.
const char* kRankChange = R"(<?xml version="1.0" encoding="utf-8"?>
<RankChange>
  <Row Level="0" Comment="Recruit" PropNum="1" Money="100" PeopoleNum="200" Upgrade="20" Demotion="0" Save="180"/>
  <Row Level="1" Comment="Bronze" PropNum="2" Money="250"/>
  <Row Level="3" Comment="Steel" PropNum="4" Money="400" PeopoleNum="90" Upgrade="9" Demotion="8" Save="7"/>
  <Row Level="9" Comment="Legend" PropNum="9" Money="900" PeopoleNum="10" Upgrade="0" Demotion="5" Save="5"/>
</RankChange>)";

// Fixture for pages built from their layout elements and placed straight on the scene, without the
// hub around them. Result records are assembled byte by byte and read through copyFrom(), so the
// page sees what the record reader makes of them. Table texts are reached by walking child tags
// from the list down to a single label.
class BattleUILeaguePagesTest : public MapViewTest {
protected:
    template <class T>
    T* makePage(const char* element) {
        AttributeMap none;
        CustomControlFactory* f = LayoutManager::shareLayoutManager()->GetControlFactory(element);
        T* page = f ? dynamic_cast<T*>(f->createControl(-80, none)) : nullptr;
        if (page) scene->addChild(page);
        return page;
    }
    static std::string text(SFileNode* page, const char* path) {
        auto* label = dynamic_cast<engine::LabelTTF*>(page->FindControl(path));
        return label ? label->getString() : std::string("<none>");
    }
    static MSG_RESP_MATCH_RESULT record(const char* first, int firstHead, const char* second, int secondHead) {
        // The zero fill ends both names, as the copies below bring no terminator. The names must
        // fit their fields, since their lengths are not checked here.
        unsigned char bytes[sizeof(MSG_RESP_MATCH_RESULT)] = {};
        bytes[16] = static_cast<unsigned char>(firstHead);
        std::memcpy(bytes + 26, first, std::strlen(first));
        bytes[66] = static_cast<unsigned char>(secondHead);
        std::memcpy(bytes + 76, second, std::strlen(second));
        MSG_RESP_MATCH_RESULT r;
        r.copyFrom(bytes, static_cast<int>(sizeof bytes));
        return r;
    }
    // The label of a level line in a column of the table in row 1 of "2/3".
    static engine::LabelTTF* cell(SFileNode* page, int column, int line) {
        // Goes from the list to row 1, then its table, column and line, each found by tag. A
        // missing step makes the result null instead of failing.
        auto* list = dynamic_cast<SScale9ButtonList*>(page->FindControl("2/3"));
        engine::Node* row = list ? list->GetButtonByTag(1) : nullptr;
        engine::Node* table = row ? row->getChildByTag(1) : nullptr;
        engine::Node* col = table ? table->getChildByTag(column) : nullptr;
        return col ? dynamic_cast<engine::LabelTTF*>(col->getChildByTag(line)) : nullptr;
    }
    static std::string cellText(SFileNode* page, int column, int line) {
        engine::LabelTTF* label = cell(page, column, line);
        return label ? label->getString() : std::string("<none>");
    }
};

TEST_F(BattleUILeaguePagesTest, MatchResultReadsBoundedAndShortRecordsReadNoMatch) {
    unsigned char bytes[200];
    std::memset(bytes, 'x', sizeof bytes);  // no terminator anywhere
    // The result field alone is zeroed, so the record reads as a match while both names run on
    // without an end.
    std::memset(bytes + 4, 0, 4);
    MSG_RESP_MATCH_RESULT r;
    r.copyFrom(bytes, static_cast<int>(sizeof bytes));
    EXPECT_EQ(r.result, 0);
    // The name is cut one short of its array to leave room for the terminator.
    EXPECT_EQ(std::strlen(r.firstName), static_cast<size_t>(MSG_RESP_MATCH_RESULT::kNameSize - 1));
    EXPECT_EQ(std::strlen(r.secondName), static_cast<size_t>(MSG_RESP_MATCH_RESULT::kNameSize - 1));

    r.copyFrom(bytes, 6);  // no whole result field
    // The earlier read left result 0 and a filled name. Both must be replaced, or a short record
    // would pass for the previous match.
    EXPECT_NE(r.result, 0);
    EXPECT_EQ(r.firstName[0], 0);
    // A null pointer must read as no match, even with a length that claims enough bytes.
    r.copyFrom(nullptr, 100);
    EXPECT_NE(r.result, 0);
}

TEST_F(BattleUILeaguePagesTest, RankingPageCountsAreHeldToTheArrayAndToWhatIsCarried) {
    const int entry = static_cast<int>(sizeof(MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP));
    // Room for 16 fixed bytes and 12 entries, two more than the record's array holds, so the upper
    // limit can be tested with data that is really there.
    unsigned char bytes[16 + 12 * 59];
    std::memset(bytes, 'n', sizeof bytes);  // names without a terminator
    // The count sits at offset 12, the last field before the entries.
    auto setCount = [&](int32_t c) { std::memcpy(bytes + 12, &c, 4); };
    const struct {
        int32_t announced;
        int length;
        int expected;
    } cases[] = {
        {7, 16 + 7 * entry, 7},    // as carried
        {9, 16 + 3 * entry + 20, 3},  // more announced than carried
        {40, static_cast<int>(sizeof bytes), 10},  // more than the array holds
        {-5, 16 + 2 * entry, 0},
        {4, 16, 0},
    };
    for (const auto& c : cases) {
        setCount(c.announced);
        MSG_RESP_RANKMATCH r;
        ASSERT_TRUE(r.read(bytes, c.length)) << c.announced;
        EXPECT_EQ(r.count, c.expected) << c.announced << "/" << c.length;
        // Each name field is 32 bytes and filled to the end, so 31 characters and a terminator
        // remain.
        for (int i = 0; i < r.count; ++i) EXPECT_EQ(std::strlen(r.entries[i].name), 31u) << i;
    }
    MSG_RESP_RANKMATCH r;
    // One byte less than the fixed part: the read is refused and the count stays 0.
    EXPECT_FALSE(r.read(bytes, 15));
    EXPECT_EQ(r.count, 0);
}

TEST_F(BattleUILeaguePagesTest, ResultShowsBothSidesAndClosesTheHubOnceAfterFourSeconds) {
    // The rank dialog takes the hub's place here, as the page closes whichever dialog is current
    // when its countdown ends.
    hud->showDialog(RankDialog::kDialogType);
    frame();
    ASSERT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(RankDialog::kDialogType));

    auto* page = makePage<SBattleUILeagueResultPage>("SBattleUILeagueResultPage");
    ASSERT_NE(page, nullptr);
    frame();  // the first visible draw loads the layout and starts the ticks
    auto* map = dynamic_cast<SSpaceportMapView*>(page->FindControl("10"));
    ASSERT_NE(map, nullptr);

    // The markup in the second name must appear as typed. Head id 250 lies above 127 and would
    // turn negative if it were read as a signed byte.
    page->setResult(record("Commander Ada", 3, "Baron <b>Vex</b>", 250));
    EXPECT_EQ(text(page, "1/1/2"), "Commander Ada");
    EXPECT_EQ(text(page, "3/1/2"), "Baron <b>Vex</b>");
    engine::SpriteFrame* first = ZurEvadi::createIconSprite(Portrait_GetPortrait(3, false));
    engine::SpriteFrame* second = ZurEvadi::createIconSprite(Portrait_GetPortrait(250, false));
    // Each side shows its portrait in two places, and both must use the same frame.
    for (const char* path : {"1/1", "2/1/1"}) {
        auto* s = dynamic_cast<engine::Sprite*>(page->FindControl(path));
        ASSERT_NE(s, nullptr) << path;
        EXPECT_EQ(s->displayFrame(), first) << path;
    }
    for (const char* path : {"3/1", "4/1/1"}) {
        auto* s = dynamic_cast<engine::Sprite*>(page->FindControl(path));
        ASSERT_NE(s, nullptr) << path;
        EXPECT_EQ(s->displayFrame(), second) << path;
    }

    // 3.5 seconds is still before the close, and the next 1.2 bring the total to 4.7, safely past
    // it. The gaps on both sides allow for the length of single frames.
    stepFor(3.5f);
    EXPECT_FALSE(page->isClosed());
    EXPECT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(RankDialog::kDialogType));
    stepFor(1.2f);
    EXPECT_TRUE(page->isClosed());
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);

    // The countdown has stopped: a dialog opened afterwards stays.
    hud->showDialog(RankDialog::kDialogType);
    frame();
    // Longer than a whole countdown, so one that had kept running or started again would close
    // this dialog as well.
    stepFor(5.f);
    EXPECT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(RankDialog::kDialogType));
    EXPECT_NE(hud->getCurrentDialog(), nullptr);
    page->removeFromParentAndCleanup(true);
}

TEST_F(BattleUILeaguePagesTest, LevelTableFillsFromTableThirtyFour) {
    // The table must be installed before the first draw below, which is when the page fills its
    // lines.
    installEctype({{"xml/base/RankChange.xml", kRankChange}});
    auto* page = makePage<SBattleUILeagueExplainPage>("SBattleUILeagueExplainPage");
    ASSERT_NE(page, nullptr);
    frame();
    ASSERT_NE(page->FindControl("2/3"), nullptr);

    const struct {
        int line, column;
        const char* text;
    } cases[] = {
        {1, 1, "Recruit"}, {1, 2, "1"}, {1, 3, "100"}, {1, 4, "Recruit"}, {1, 5, "200"},
        {1, 6, "20"},      {1, 7, "0"}, {1, 8, "180"}, {2, 1, "Bronze"},  {2, 3, "250"},
        {2, 5, ""},        {2, 8, ""},  {3, 1, ""},    {3, 3, ""},        {4, 1, "Steel"},
        {4, 5, "90"},      {4, 8, "7"}, {10, 1, "Legend"}, {10, 3, "900"}, {10, 8, "5"},
    };
    for (const auto& c : cases) EXPECT_EQ(cellText(page, c.column, c.line), c.text) << c.line << "/" << c.column;
    // Column 5 has no label for line 10; nothing else was made for it.
    EXPECT_EQ(cell(page, 5, 10), nullptr);
    page->removeFromParentAndCleanup(true);
}

}  // namespace
