// The gene exchange page inside the recruit dialog: the loot lists of 1640,
// the debris cost against the player's debris, the exchange 1545 and its
// reply 1546, and the broadcast rows of 1641 with other players' names.
#include <gtest/gtest.h>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/CommanderRecords.h"
#include "ForceUI/CommanderRecruitTestSupport.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/CommanderGene.h"
#include "UI/ForceUI/LootDebrisBroadcastItem.h"
#include "UI/MsgBox/SCommonAwardBox.h"
#include "engine/Scale9Sprite.h"
#include "LoginScript.h"

namespace {

using recruittest::kDebrisCost;
using recruittest::RecruitTest;

// Feeds the gene page raw server records and taps on its layout, then reads back its state, its
// toasts and the requests queued for the server. Loot entries are packed by lootRecord() into a
// 1640 record, which a test may post before or after openGene(). The fixture keeps the dialog and
// its gene page, and sets the player's debris directly. The panel tests compare world rectangles,
// so they need the layout's frames to have run.
struct Loot {
    int id;
    int kind;        // 0 common
    int cardId;      // -1 none
    int credits;
    int honour;
};

// The loot lists as the server sends them (at most 10 entries).
std::vector<char> lootRecord(const std::vector<Loot>& entries) {
    // Six header bytes, with the entry count in two bytes at offset 4, then 74 bytes per entry:
    // two entries make 6 + 148 = 154 bytes.
    hudtest::Rec r(1640, 6 + 74 * entries.size());
    r.put(4, entries.size(), 2);
    for (size_t i = 0; i < entries.size(); ++i) {
        const size_t at = 6 + 74 * i;
        r.u8(at, entries[i].id).u8(at + 1, entries[i].kind);
        // Offsets count from the entry's start: the second entry starts at 80, so its card id lies
        // at 80 + 46 = 126.
        r.i32(at + 2, -1).i32(at + 30, entries[i].honour).i32(at + 46, entries[i].cardId);
        r.i32(at + 50, entries[i].credits);
    }
    return r.b;
}

class GeneTest : public RecruitTest {
protected:
    // Box 120 holds two items. The broadcast test uses keys 0 and 1 with it, and key 7, which is
    // beyond both.
    std::map<std::string, std::string> extraFiles() override {
        return {{"xml/base/Box.xml",
                 "<Box><Row ID=\"120\"><Item PropsId=\"2003\" PropsNum=\"10\"/>"
                 "<Item PropsId=\"-1\" Commander=\"34\"/></Row></Box>"}};
    }
    // The frames are registered before the dialog opens. When opening fails, the result is null,
    // so each test asserts it before using the page.
    CommanderGene* openGene() {
        for (const char* f : {"icon_info.png", "popup_dlg_bg.png"}) hudtest::addFrame(f, 60, 60);
        frameNode = open(1);
        if (!frameNode) return nullptr;
        gene = frameNode->getGenePage();
        frames(2);
        return gene;
    }
    // Changes only the stored number. The page is not told, so a test that reads the cost label
    // must also post 2601.
    void debris(int value) { hub->getPlayerResourceInfo()->gene = value; }
    // Asks hasInstance() first, so that reading the toast does not create the alert.
    static std::string toast() { return Alert::hasInstance() ? Alert::getInstance()->getText() : ""; }
    CommanderReruitFrame* frameNode = nullptr;
    CommanderGene* gene = nullptr;
};

TEST_F(GeneTest, TheOpenerShowsTheGenePageAndTheFirstTabTheCardPage) {
    ASSERT_NE(openGene(), nullptr);
    EXPECT_TRUE(gene->isVisible());
    EXPECT_FALSE(frameNode->getCardPage()->isVisible());
    EXPECT_FALSE(frameNode->getThirdPage()->isVisible());
    EXPECT_FALSE(frameNode->getFourthPage()->isVisible());
    // Turned on first, so that the last check shows the tab change switching it off.
    frameNode->setResetMaskEnable(true);
    ASSERT_TRUE(layouttouch::tapNode(frameNode->getTabList()->GetButtonAtIndex(0)));
    EXPECT_TRUE(frameNode->getCardPage()->isVisible());
    EXPECT_FALSE(gene->isVisible());
    EXPECT_FALSE(frameNode->getThirdPage()->isVisible());
    EXPECT_FALSE(frameNode->getFourthPage()->isVisible());
    EXPECT_FALSE(frameNode->getResetMask()->isVisible());
}

TEST_F(GeneTest, ListsAreCappedAndTheFirstSpecialIsSelected) {
    ASSERT_NE(openGene(), nullptr);
    std::vector<Loot> loot;
    // Six common entries against a cap of five; with the four special ones the record holds ten.
    for (int i = 0; i < 6; ++i) loot.push_back({i, 0, -1, 10 + i, 5});
    for (int i = 0; i < 4; ++i) loot.push_back({20 + i, 1, 30 + i, 0, 0});
    hudtest::post(1640, lootRecord(loot));
    frames(2);
    ASSERT_EQ(gene->getCommonList().size(), 5u);
    ASSERT_EQ(gene->getSpecialList().size(), 4u);
    EXPECT_EQ(gene->getSelectedSpecial(), 0);
    int kind = -1, amount = 0;
    // Credits come before honour.
    EXPECT_TRUE(CommanderGene::getLootdItemInfo(gene->getCommonList()[2], kind, amount));
    // Entry 2 has 10 + 2 = 12 credits and 5 honour, so an amount of 12 shows that the credits were
    // taken.
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(amount, 12);

    // A shorter list: a toggle beyond it marks its icon but selects nothing.
    hudtest::post(1640, lootRecord({{1, 0, -1, 10, 0}, {7, 1, 31, 0, 0}}));
    frames(2);
    ASSERT_EQ(gene->getSpecialList().size(), 1u);
    // Toggle 2 lies past the only special at index 0, so the default selection drops to -1.
    ASSERT_TRUE(layouttouch::tap(gene->GetContent(), "4/6/2/2"));
    EXPECT_EQ(gene->getSelectedSpecial(), -1);
    // Enough debris, so that the refusal can only come from the missing selection.
    debris(kDebrisCost);
    ASSERT_TRUE(layouttouch::tap(gene->GetContent(), "6/1"));
    EXPECT_EQ(toast(), localized("CommanderGene_2"));
    EXPECT_TRUE(queuedWithId(1545).empty());
}

TEST_F(GeneTest, TheExchangeChecksTheDebrisAndWaitsForItsReply) {
    debris(kDebrisCost - 1);
    // Posted before the page exists: opening it must pick up the list already received.
    hudtest::post(1640, lootRecord({{1, 0, -1, 10, 0}, {7, 1, 31, 0, 0}}));
    ASSERT_NE(openGene(), nullptr);
    ASSERT_EQ(gene->getSelectedSpecial(), 0);
    EXPECT_NE(gene->getCostLabel()->getString().find("#ff0000"), std::string::npos);
    ASSERT_TRUE(layouttouch::tap(gene->GetContent(), "6/1"));
    EXPECT_EQ(toast(), localized("CommanderGene_12"));
    EXPECT_TRUE(queuedWithId(1545).empty());

    debris(kDebrisCost);
    // Makes the page redraw its cost. Debris equal to the cost already counts as enough, so red
    // turns to green.
    hudtest::post(2601, {});
    EXPECT_NE(gene->getCostLabel()->getString().find("#00ff00"), std::string::npos);
    ASSERT_TRUE(layouttouch::tap(gene->GetContent(), "6/1"));
    ASSERT_EQ(queuedWithId(1545).size(), 1u);
    // The request carries the loot entry's id 7, not its list index 0 or its card id 31.
    EXPECT_EQ(fieldAt<int32_t>(queuedWithId(1545)[0], 4), 7);
    EXPECT_FALSE(gene->getExchangeButton()->getEnabled());

    // A short reply fails; the button stays disabled.
    hudtest::post(1546, hudtest::Rec(1546, 8).b);
    EXPECT_EQ(toast(), localized("CommanderGene_10"));
    EXPECT_FALSE(gene->getExchangeButton()->getEnabled());
    // The tap still gets an answer while the exchange is pending, but it must not queue a second
    // request.
    ASSERT_TRUE(layouttouch::tap(gene->GetContent(), "6/1"));
    EXPECT_EQ(toast(), localized("CommanderGene_11"));
    EXPECT_EQ(queuedWithId(1545).size(), 1u);

    // Success: the card hides for 3 s; the award comes after 2.2 s.
    hudtest::post(1546, hudtest::Rec(1546, 12).i32(4, 0).i32(8, 7).b);
    EXPECT_EQ(gene->getExchangedId(), 7);
    frames(1);
    EXPECT_FALSE(gene->getCardNode()->isVisible());
    EXPECT_EQ(gene->getEffectHolder()->getChildrenCount(), 1u);
    // After one frame, 2.1 s is still short of the award at 2.2 s. Another 0.2 s passes it and
    // frees the button, and 0.8 s more reaches about 3.1 s, past the card's 3 s.
    stepFor(2.1f);
    EXPECT_FALSE(gene->getExchangeButton()->getEnabled());
    stepFor(0.2f);
    EXPECT_TRUE(gene->getExchangeButton()->getEnabled());
    EXPECT_FALSE(gene->getCardNode()->isVisible());
    stepFor(0.8f);
    EXPECT_TRUE(gene->getCardNode()->isVisible());
}

TEST_F(GeneTest, BroadcastNamesStayPlainText) {
    LOOTDEBRIS_BRO_TEMP entry;
    entry.guid = 5;
    std::strcpy(entry.name, "<img src='x'>");
    entry.boxId = 120;
    entry.boxKey = 1;
    LootDebrisBroadcastItem* row = LootDebrisBroadcastItem::create(entry);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getLine().find("<img"), std::string::npos);
    // The opening bracket survives as an entity, so the label shows the name's characters instead
    // of reading them as a tag.
    EXPECT_NE(row->getLine().find("&#60;img"), std::string::npos);
    EXPECT_NE(row->getLine().find("Altair"), std::string::npos);
    // A name filling its whole field is read no further.
    std::memset(entry.name, 'A', sizeof(entry.name));
    entry.boxKey = 0;
    row = LootDebrisBroadcastItem::create(entry);
    ASSERT_NE(row, nullptr);
    // The name now has no terminating zero. A run of 32 must appear and one of 33 must not, so
    // reading stops at the field's end.
    EXPECT_NE(row->getLine().find(std::string(32, 'A')), std::string::npos);
    EXPECT_EQ(row->getLine().find(std::string(33, 'A')), std::string::npos);
    EXPECT_NE(row->getLine().find(localized("CommanderGene_8")), std::string::npos);
    entry.boxId = -1;
    // A box id of -1 yields no row at all, so callers of create() must expect null.
    EXPECT_EQ(LootDebrisBroadcastItem::create(entry), nullptr);

    // The information panel lists the broadcasts of 1641.
    ASSERT_NE(openGene(), nullptr);
    // Seven header bytes with the count at offset 5, then 52 bytes per entry: the name takes
    // offsets 8 to 39, the box id 40 and the key 44. The second entry starts at 59.
    hudtest::Rec r(1641, 7 + 52 * 2);
    r.u8(4, 1).put(5, 2, 2);
    for (int i = 0; i < 2; ++i) {
        const size_t at = 7 + 52 * static_cast<size_t>(i);
        r.i64(at, 5);
        r.u8(at + 8, 'Z');
        r.i32(at + 40, 120).i32(at + 44, i == 0 ? 1 : 7);  // the second names no row
    }
    hudtest::post(1641, r.b);
    ASSERT_TRUE(layouttouch::tap(gene->GetContent(), "8/1"));
    EXPECT_TRUE(gene->getInfoPanel()->isVisible());
    // Two entries were sent, but the one with key 7 is left out of the list.
    EXPECT_EQ(gene->getAllBroadcasts()->count(), 1);
}

// Allows half a unit on each side, so a row ending at 100.4 still fits a box ending at 100.
bool holds(const engine::Rect2& box, const engine::Rect2& r) {
    return r.getMinX() >= box.getMinX() - 0.5f && r.getMaxX() <= box.getMaxX() + 0.5f &&
           r.getMinY() >= box.getMinY() - 0.5f && r.getMaxY() <= box.getMaxY() + 0.5f;
}

TEST_F(GeneTest, TheRecordPanelListsTheStoredWinsUnderItsCaptionsInsideItsFrame) {
    ASSERT_NE(openGene(), nullptr);
    // The stored wins as the local server answers the login's 1642: two of
    // other players, one of the player's own.
    const std::vector<uint8_t> wins = devserver::LoginScript::lootMessagesRecord(777001, "Kira");
    hudtest::post(1643, std::vector<char>(wins.begin(), wins.end()));
    ASSERT_TRUE(layouttouch::tap(gene->GetContent(), "8/1"));
    frames(2);
    SPopupDialog2* panel = gene->getInfoPanel();
    ASSERT_TRUE(panel->isVisible());
    // The player's own win counts in both lists: two others and one own make three here, and one
    // below.
    EXPECT_EQ(gene->getAllBroadcasts()->count(), 3);
    EXPECT_EQ(gene->getOwnBroadcasts()->count(), 1);
    engine::Node* frame = gene->FindControl("2/10", panel);
    ASSERT_NE(frame, nullptr);
    const engine::Rect2 box = layouttouch::worldRect(frame);
    for (const char* side : {"2/1", "2/2"}) {
        SCOPED_TRACE(side);
        auto* list = dynamic_cast<SScale9ButtonList*>(gene->FindControl((std::string(side) + "/1").c_str(), panel));
        engine::Node* caption = gene->FindControl((std::string(side) + "/2").c_str(), panel);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(caption, nullptr);
        const engine::Rect2 title = layouttouch::worldRect(caption);
        EXPECT_TRUE(holds(box, title));
        // An empty list would skip the loop and pass without checking a row.
        ASSERT_GT(list->count(), 0);
        for (int i = 0; i < list->count(); ++i) {
            const engine::Rect2 row = layouttouch::touchRect(list->GetButtonAtIndex(i));
            EXPECT_TRUE(holds(box, row)) << "row " << i << " at " << row.getMinX() << "," << row.getMinY() << " "
                                         << row.size.width << "x" << row.size.height << " in " << box.getMinX()
                                         << "," << box.getMinY() << " " << box.size.width << "x" << box.size.height;
            // Y grows upwards, so a row lies under its caption when its top is no higher than the
            // caption's bottom edge.
            EXPECT_LE(row.getMaxY(), title.getMinY() + 0.5f) << "row " << i;
        }
    }
}

}  // namespace

// The toggle's drawn background, not its node box, is what a player sees the icon on.
engine::Node* drawnFrame(engine::Node* button) {
    for (engine::Node* child : button->getChildren())
        if (dynamic_cast<engine::Scale9Sprite*>(child) && child->isVisible()) return child;
    return nullptr;
}

TEST_F(GeneTest, EachRarePrizeIconSitsInsideItsToggle) {
    ASSERT_NE(openGene(), nullptr);
    std::vector<Loot> loot;
    // Four specials, one for each toggle from 0 to 3, so no toggle is checked without a prize.
    for (int i = 0; i < 4; ++i) loot.push_back({20 + i, 1, 30 + i, 0, 0});
    hudtest::post(1640, lootRecord(loot));
    frames(2);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::string toggle = "4/6/2/" + std::to_string(i);
        engine::Node* button = gene->FindControl(toggle.c_str());
        ASSERT_NE(button, nullptr);
        engine::Node* frame = drawnFrame(button);
        engine::Node* icon = gene->FindControl((toggle + "/1").c_str());
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(icon, nullptr);
        const engine::Rect2 box = layouttouch::worldRect(frame);
        const engine::Rect2 art = layouttouch::worldRect(icon);
        // Both rectangles are axis-aligned, so two opposite corners inside the frame put the whole
        // icon inside.
        EXPECT_TRUE(box.containsPoint(engine::Vec2(art.getMinX(), art.getMinY())));
        EXPECT_TRUE(box.containsPoint(engine::Vec2(art.getMaxX(), art.getMaxY())));
    }
}
