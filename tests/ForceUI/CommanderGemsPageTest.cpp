// The commander gems page through its layout element "CommanderGemsPage":
// the slots from the detail record, the bag list, the info, level-up and
// get-gem panels, the requests 1528, 1530 and 1960 and the replies 1529,
// 1531, 1961 and 2611.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/Stage.h"
#include "support/BoxPlacement.h"
#include "engine/DrawRecorder.h"
#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Display/SIconItem.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "ForceUI/ForceUITestSupport.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/CommanderGemItem.h"
#include "UI/ForceUI/CommanderGemsPage.h"
#include "UI/ForceUI/CommanderMetaItem.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "engine/LabelTTF.h"
#include "support/GameServerSession.h"
#include "support/LayoutTouch.h"
#include "LoginScript.h"

namespace {

// Default id for store() and open(). A test that passes another id to one of them has to pass it
// to the other as well, or the page shows a commander without a stored record.
constexpr long long kCommander = 7101;
// Sample gems: 6401..6403 aim (levels 0..2), 6411..6412 shield (levels 0..1); max level 3,
// costs "0,1000,5000" (level L costs entry L + 1).

std::string projectFile(const char* name) {
    // Reads the project's own asset, found from the fixtures folder, so the tests run on its real
    // tables. Tests that need other values edit the returned copy and install that.
    return packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/" + name);
}

// A test fills the bag and the stored record, opens the page, then taps controls or posts replies.
// Outgoing requests are read back from the send queue and refusals from the alert text. Most tests
// have no server, so a tap ends with the queued request and a reply is posted by hand.
class GemsPageTest : public forcetest::ForceTest {
protected:
    void SetUp() override {
        ForceTest::SetUp();
        // Every test starts from the unchanged tables, because some tests install edited ones.
        install({});
        for (const char* f : {"gem_slot_bg.png", "gem_slot_empty.png", "btn_common.png", "Props6401.png",
                              "Props6402.png", "Props6403.png", "Props6411.png", "Props6412.png"})
            hudtest::addFrame(f, 80, 80);
        // These two record requests in static state, so they are reset before and after each test
        // to keep counts from carrying over.
        SBattleSelectUI::resetRequests();
        SIncreaseQuantityUI::resetForTest();
        // Enough for the costs of 1000 and 5000 in the sample table, so funds matter only in tests
        // that set their own.
        setResources(100000, 0, 0);
    }
    void TearDown() override {
        // The root is null here if a test opened no page or removed it itself. The page goes first
        // and a frame passes before the shared boxes are released.
        if (root) root->removeFromParentAndCleanup(true);
        root = nullptr;
        frame();
        SBuyResourceBox::releaseInstance();
        Alert::releaseInstance();
        SBattleSelectUI::resetRequests();
        SIncreaseQuantityUI::resetForTest();
        ForceTest::TearDown();
    }
    // The project's Props and SysParam over the HUD pack, with `replaced` over them.
    static void install(std::map<std::string, std::string> replaced) {
        auto files = packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/commanderui/pack");
        files["xml/base/SysParam.xml"] = projectFile("xml/base/SysParam.xml");
        for (const auto& r : replaced) files[r.first] = r.second;
        installPack(files);
    }
    static std::string sysParam(const char* from, const char* to) {
        std::string s = projectFile("xml/base/SysParam.xml");
        // Only the first match is replaced. If the text is not found, the test fails and the
        // unchanged table is returned.
        const size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) s.replace(at, std::strlen(from), to);
        return s;
    }
    // The stored detail record with twelve stone entries (-1 empty).
    static void store(std::vector<int> stones, long long id = kCommander) {
        std::vector<char> d = detail(id, 30, 1, 0, 10, 0, 0);
        hudtest::Rec r(1507, d.size());
        r.b = d;
        // Short lists are padded with -1, so store({}) means a commander with no gems at all.
        stones.resize(CommanderGemsPage::kStoneEntries, -1);
        // The entries are two bytes wide from offset 892, so entry 1 lies at 894 and entry 3 at
        // 898. The empty mark -1 is cut to its low two bytes, both 0xFF.
        for (int i = 0; i < CommanderGemsPage::kStoneEntries; ++i)
            r.put(892 + 2 * i, static_cast<uint64_t>(stones[i]), 2);
        hudtest::post(1507, r.b);
    }
    // A gem is held under two separate counts, selected by the last argument, and a count of 0
    // adds nothing. The page is expected to show their sum: bag(6401, 2, 1) reads as 3.
    void bag(int id, int count, int second = 0) {
        PropsInfoCtrl* props = hub->GetPropsInfoCtrl();
        if (count > 0) props->AddPropsCount(id, count, 0);
        if (second > 0) props->AddPropsCount(id, second, 1);
    }
    void open(bool readOnly = false, long long id = kCommander) {
        root = LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/Gems.xml", -77);
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        page = dynamic_cast<CommanderGemsPage*>(root->getChildByTag(1));
        ASSERT_NE(page, nullptr);
        // Id and read-only flag are set before the first frame, so they are in place when the page
        // initialises itself during the next two.
        page->setCommanderId(id);
        page->setReadOnly(readOnly);
        frames(2);
        ASSERT_TRUE(page->isInited());
        // Whatever opening the page has queued is dropped, so the queue holds only what the test's
        // own taps and replies cause.
        net->clearSendPool();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    std::vector<int> listed() {
        std::vector<int> ids;
        for (int i = 0; i < page->getGemList()->count(); ++i)
            ids.push_back(dynamic_cast<CommanderGemItem*>(page->getGemList()->GetButtonAtIndex(i))->getPropsId());
        return ids;
    }
    // Null when no row shows the gem. Tests look the row up again after a reply instead of keeping
    // the pointer, since replies refill the list.
    CommanderGemItem* row(int propsId) {
        for (int i = 0; i < page->getGemList()->count(); ++i) {
            auto* item = dynamic_cast<CommanderGemItem*>(page->getGemList()->GetButtonAtIndex(i));
            if (item && item->getPropsId() == propsId) return item;
        }
        return nullptr;
    }
    static std::string text(engine::Node* n) {
        if (auto* rich = dynamic_cast<RichTextLabel*>(n)) return rich->getString();
        if (auto* l = dynamic_cast<engine::LabelTTF*>(n)) return l->getString();
        return "<none>";
    }
    CMScale9Button* button(const char* path, engine::Node* from) {
        return dynamic_cast<CMScale9Button*>(page->FindControl(path, from));
    }
    // A tap on a control once its panel has opened.
    void tapIn(engine::Node* panel, const char* path) {
        // The wait lets the panel finish opening, so the control is where it will stay when the
        // tap lands. The path is relative to the panel, not to the page.
        stepFor(1.f);
        ASSERT_TRUE(panel->isVisible());
        ASSERT_TRUE(layouttouch::tapNode(page->FindControl(path, panel))) << path;
        frame();
    }
    void tapRow(int propsId) {
        ASSERT_NE(row(propsId), nullptr);
        ASSERT_TRUE(layouttouch::tapNode(row(propsId)));
        frame();
    }
    void tapSlot(int i) {
        ASSERT_TRUE(layouttouch::tapNode(page->getSlot(i)));
        frame();
    }
    static std::string L(const char* key) { return CCLocalizedString(key, key); }
    // Reads as empty while no alert has been shown, which is how tests prove that a dropped reply
    // stays silent.
    static std::string toast() { return Alert::getInstance()->getText(); }
    engine::Node* info() { return page->getInfoPanel(); }
    engine::Node* levelUp() { return page->getLevelUpPanel(); }
    // Operation 0 is an insert and 1 a removal, the same values the request carries. With a
    // smaller size the record is cut and its length in the first two bytes is rewritten to match,
    // so head and bytes agree and only the body is too short.
    static std::vector<char> insertReply(int op, long long id, int slot, int gem, size_t size = 28) {
        hudtest::Rec r(1529, 28);
        r.i32(4, op).i64(8, id).i32(16, slot).i32(20, gem).i32(24, 0);
        r.b.resize(size);
        r.put(0, size, 2);
        return r.b;
    }
    // The record names the gem made at 4 and the player at 16. The count fills the last four
    // bytes, so a size of 59 cuts into it.
    static std::vector<char> unionReply(int made, uint64_t guid, int count = 1, size_t size = 60) {
        hudtest::Rec r(1531, 60);
        r.i32(4, made).i32(8, 0).put(16, guid, 8).i32(56, count);
        r.b.resize(size);
        r.put(0, size, 2);
        return r.b;
    }

    // Neither pointer is retained: the scene holds root and root holds the page, so the page must
    // not be used after root has been removed.
    engine::Node* root = nullptr;
    CommanderGemsPage* page = nullptr;
};

TEST_F(GemsPageTest, TheBagListHoldsOnlyGemsInPropsIdOrder) {
    // The gems are added out of order, so a sorted list can only be the page's doing.
    bag(6412, 1);
    bag(6401, 2, 1);
    bag(1119, 5);    // the material
    bag(1001, 3);    // not a gem
    bag(29999, 2);   // no row
    bag(6411, 4);
    hub->GetPropsInfoCtrl()->GetBagPropsById(6411)->place = 1;  // in the store
    store({6402, -1, -1, -1});
    open();
    // 6411 is a gem but is left out because its place is 1, and the slotted 6402 is left out
    // because it is not in the bag.
    EXPECT_EQ(listed(), (std::vector<int>{6401, 6412}));
    EXPECT_EQ(row(6401)->getCount(), 3);  // both counts
    // Slots: the gem with its name, the empty ones with their sprite.
    auto* icon = dynamic_cast<SIconItem*>(page->FindControl("1", page->getSlot(0)));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getID(), 6402);
    EXPECT_EQ(text(page->FindControl("3", page->getSlot(0))), "Aim gem II");
    EXPECT_FALSE(page->FindControl("2", page->getSlot(0))->isVisible());
    EXPECT_TRUE(page->FindControl("2", page->getSlot(1))->isVisible());
    EXPECT_EQ(text(page->FindControl("3", page->getSlot(1))), "");
    // Only a filled slot takes touches; an empty one has nothing to select.
    EXPECT_TRUE(page->getSlot(0)->isTouchEnabled());
    EXPECT_FALSE(page->getSlot(1)->isTouchEnabled());
}

TEST_F(GemsPageTest, TheGemPanelHoldsItsPictureTextAndButtonsInsideItsFrame) {
    hudtest::addFrame("popup_dlg_bg.png", 60, 60);
    bag(6401, 2);
    store({});
    open();
    tapRow(6401);
    // The panel needs time to open, so its rectangles are measured only after that.
    stepFor(1.f);
    ASSERT_TRUE(info()->isVisible());
    engine::Node* frameNode = page->FindControl("2/10", info());
    ASSERT_NE(frameNode, nullptr);
    const engine::Rect2 box = layouttouch::worldRect(frameNode);
    // The gem's text, the raise button and the insert or remove button, in that order. World
    // rectangles are compared, so it does not matter how the nodes are nested.
    for (const char* path : {"2/2", "2/3", "2/4"}) {
        const engine::Rect2 r = layouttouch::worldRect(page->FindControl(path, info()));
        EXPECT_TRUE(r.getMinX() >= box.getMinX() && r.getMaxX() <= box.getMaxX() && r.getMinY() >= box.getMinY() &&
                    r.getMaxY() <= box.getMaxY())
            << path;
    }
    EXPECT_EQ(text(page->FindControl("2/2", info())), "Sharpens the aim.");
}

TEST_F(GemsPageTest, ARefillAfterAReplyKeepsTheScrollOffset) {
    std::string props = projectFile("xml/base/Props.xml");
    std::string many = "    <Row ID=\"99\" PackID=\"3\" Name=\"Test gems\">\n";
    for (int i = 0; i < 30; ++i)
        many += ZurEvadi::stringWithFormat(
            "        <Item PropsId=\"%d\" Name=\"Gem %d\" PackID=\"3\" GemLevel=\"0\" GemKindID=\"%d\"/>\n",
            6501 + i, i, 10 + i);
    // The eight characters of the closing tag are replaced by the new rows plus the tag itself.
    // This gives ids 6501..6530, each of its own kind from 10 to 39.
    props.replace(props.find("</Props>"), 8, many + "    </Row>\n</Props>");
    install({{"xml/base/Props.xml", props}});
    // The bag is filled after the table is installed, since a gem without a row in it does not
    // appear in the list.
    for (int i = 0; i < 30; ++i) bag(6501 + i, 1);
    store({});
    open();
    ASSERT_EQ(page->getGemList()->count(), 30);
    // The list is scrolled to -200 but reports its position as 200; the sign is turned around.
    page->getGemList()->scrollTo(-200.f, false, false);
    ASSERT_EQ(page->getGemList()->getRealPoint(), 200.f);
    // A removal puts one more 6501 into the bag, which already holds that gem. The list is
    // refilled but keeps its 30 rows, so the offset has no reason to move.
    hudtest::post(1529, insertReply(1, kCommander, 0, 6501));
    EXPECT_EQ(page->getGemList()->count(), 30);
    EXPECT_EQ(page->getGemList()->getRealPoint(), 200.f);
}

TEST_F(GemsPageTest, InsertRefusalsAndTheInsertRequest) {
    // 6401 and the slotted 6402 are levels 0 and 1 of the same kind. The refusal therefore has to
    // compare kinds; comparing ids would let the gem through.
    bag(6401, 1);
    bag(6411, 1);
    store({6402, -1, -1, -1});
    open();
    // A gem of the kind already slotted, with slots free.
    tapRow(6401);
    ASSERT_TRUE(info()->isVisible());
    EXPECT_EQ(page->getSelectedGem(), 6401);
    EXPECT_FALSE(page->isSelectionFromSlot());
    // The button stays enabled here, as there are free slots; the kind is checked only when it is
    // tapped.
    EXPECT_TRUE(button("2/4", info())->getEnabled());
    tapIn(info(), "2/4");
    EXPECT_EQ(toast(), L("CommanderGemsPage_6"));
    EXPECT_TRUE(queuedWithId(1528).empty());

    // Another kind goes into the first free slot.
    page->getInfoPanel()->RunCloseAcion();
    // The panel must be closed completely before a bag row is tapped again.
    stepFor(1.f);
    ASSERT_FALSE(info()->isVisible());
    tapRow(6411);
    tapIn(info(), "2/4");
    const auto sent = queuedWithId(1528);
    ASSERT_EQ(sent.size(), 1u);
    // Operation 0 inserts. Slot 0 holds 6402, so the first free slot is 1.
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 4), 0);
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 8), kCommander);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 16), 1);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 20), 6411);
}

TEST_F(GemsPageTest, FourFilledSlotsRefuseWithTheCommandersName) {
    // The commander's own name, not its card's ("Nova").
    std::strcpy(summary(kCommander, 30, 1, 0, 10).name, "Kira");
    bag(6411, 1);
    store({6401, 6501, 6601, 6701});
    open();
    tapRow(6411);
    // A disabled look does not stop the tap: the button still answers, and the toast tells the
    // player why nothing happens.
    EXPECT_FALSE(button("2/4", info())->getEnabled());
    tapIn(info(), "2/4");
    EXPECT_EQ(toast(), ZurEvadi::formatKey("CommanderGemsPage_4", "Kira"));
    EXPECT_TRUE(queuedWithId(1528).empty());
}

TEST_F(GemsPageTest, ASlottedGemIsRemovedFromItsSlot) {
    store({-1, 6411, -1, -1});
    open();
    tapSlot(1);
    ASSERT_TRUE(info()->isVisible());
    EXPECT_TRUE(page->isSelectionFromSlot());
    EXPECT_EQ(page->getSelectedSlot(), 1);
    // The same button inserts a gem chosen from the bag and removes one chosen from a slot, so its
    // label depends on where the selection came from.
    EXPECT_EQ(button("2/4", info())->getLabel(), L("CommanderGemsPage_1"));
    tapIn(info(), "2/4");
    const auto sent = queuedWithId(1528);
    ASSERT_EQ(sent.size(), 1u);
    // Operation 1 removes, and the slot sent is the one that was tapped.
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 4), 1);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 16), 1);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 20), 6411);
}

TEST_F(GemsPageTest, TheHighestLevelCannotBeRaised) {
    // Four in the bag would be enough for a union, so only the level can be the reason for the
    // refusal.
    bag(6403, 4);
    store({});
    open();
    tapRow(6403);  // level 2 + 1 == max level 3
    EXPECT_FALSE(button("2/3", info())->getEnabled());
    tapIn(info(), "2/3");
    EXPECT_EQ(toast(), L("CommanderGemsPage_2"));
    EXPECT_FALSE(levelUp()->isVisible());
}

TEST_F(GemsPageTest, WithoutAMaxLevelNothingCanBeRaised) {
    // The whole attribute is cut out. The limit then reads as 0, and even a gem of level 0 fails
    // the rule that level + 1 must stay below it.
    install({{"xml/base/SysParam.xml", sysParam(" StoneUnionMaxLevel=\"3\"", "")}});
    bag(6401, 4);
    store({});
    open();
    EXPECT_EQ(CommanderGemsPage::getMaxLevel(), 0);
    tapRow(6401);
    EXPECT_FALSE(button("2/3", info())->getEnabled());
    tapIn(info(), "2/3");
    EXPECT_EQ(toast(), L("CommanderGemsPage_2"));
    EXPECT_FALSE(levelUp()->isVisible());
}

TEST_F(GemsPageTest, CostsFollowTheListAndACostBeyondItIsFree) {
    // The cost is entry level + 1. In "0,1000" level 1 asks for entry 2, which is past the end and
    // costs 0; in "7" level -1 asks for entry 0 and costs 7.
    const struct {
        const char* costs;
        int level;
        int cost;
    } cases[] = {{"0,1000,5000", 0, 1000}, {"0,1000,5000", 1, 5000}, {"0,1000", 1, 0}, {"", 0, 0}, {"7", -1, 7}};
    for (const auto& c : cases) {
        install({{"xml/base/SysParam.xml",
                  sysParam("StoneUnionSpentMoney=\"0,1000,5000\"",
                           ZurEvadi::stringWithFormat("StoneUnionSpentMoney=\"%s\"", c.costs).c_str())}});
        EXPECT_EQ(CommanderGemsPage::getUnionCost(c.level), c.cost) << c.costs << " " << c.level;
    }
    // Shown in green on the level-up panel while the funds are short of nothing.
    setResources(0, 0, 0);
    // The last case is still installed, so the cost list is just "7". Raising 6402 from level 1
    // asks for entry 2, which does not exist: the union is free and allowed without any funds.
    bag(6402, 4);
    store({});
    open();
    tapRow(6402);
    tapIn(info(), "2/3");
    ASSERT_TRUE(levelUp()->isVisible());
    EXPECT_EQ(text(page->FindControl("1", button("2/6", levelUp()))),
              ZurEvadi::formatKey("UI_CommanderGemsPage_11", "#00FF00", 0));
}

// The level-up panel on the sliding frame: its title alone on the header
// strip, its content on its window, nothing over its close.
TEST_F(GemsPageTest, TheLevelUpPanelIsTitledOnItsStrip) {
    // Three in the bag and one in the slot make the four that a union takes, so the panel appears
    // in its affordable state.
    bag(6401, 3);
    store({6401, -1, -1, -1});
    open();
    tapRow(6401);
    tapIn(info(), "2/3");
    ASSERT_TRUE(levelUp()->isVisible());
    engine::Stage::get().stepFor(0.5f);  // past the slide
    engine::DrawRecorder::get().setEnabled(true);
    // Clearing right before a single step leaves exactly one frame of drawing in the recorder for
    // the two placement checks.
    engine::DrawRecorder::get().clear();
    engine::Stage::get().step(1.f / 60);
    boxplacement::expectTitleOnStrip(levelUp(), "level-up panel");
    boxplacement::expectDrawnOnFrame(levelUp(), "level-up panel");
    // The recorder is shared, so it is switched off again for the tests that follow.
    engine::DrawRecorder::get().setEnabled(false);
}

TEST_F(GemsPageTest, ASlottedGemCountsTowardAUnionFromTheBag) {
    bag(6401, 3);
    store({6401, -1, -1, -1});
    open();
    // The slotted gem is counted once and added to the three in the bag, which gives the 4 of 4
    // shown in green below.
    EXPECT_EQ(page->getEmbeddedCount(6401), 1);
    EXPECT_EQ(page->getAvailable(6401), 4);
    tapRow(6401);
    tapIn(info(), "2/3");
    ASSERT_TRUE(levelUp()->isVisible());
    EXPECT_EQ(text(page->FindControl("2/4", levelUp())),
              ZurEvadi::formatKey("UI_CommanderGemsPage_12", "#00FF00", 4, 4));
    EXPECT_TRUE(button("2/6", levelUp())->getEnabled());
    // The gain of the next level after the comment.
    EXPECT_EQ(text(page->FindControl("2/3", levelUp())),
              "Sharpens the aim.<font color='#00ff00'>+15</font>");
    tapIn(levelUp(), "2/6");
    // Although one of the four sits in a slot, the selection was made in the bag, so the request
    // is 1530 and not the in-place 1960.
    const auto sent = queuedWithId(1530);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 4), 6401);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 8), 0);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 12), 1);
}

TEST_F(GemsPageTest, FewerThanFourRefuseTheUnion) {
    // Two of the four needed: the panel still opens and shows the count in red, and the refusal
    // comes only with the tap on its button.
    bag(6411, 2);
    store({});
    open();
    tapRow(6411);
    tapIn(info(), "2/3");
    EXPECT_EQ(text(page->FindControl("2/4", levelUp())),
              ZurEvadi::formatKey("UI_CommanderGemsPage_12", "#FF0000", 2, 4));
    EXPECT_FALSE(button("2/6", levelUp())->getEnabled());
    // Shield and its repair, as percentages.
    EXPECT_EQ(text(page->FindControl("2/3", levelUp())),
              "Hardens the shield.<font color='#00ff00'>+7.00%</font>, <font color='#00ff00'>+2.00%</font>");
    tapIn(levelUp(), "2/6");
    EXPECT_EQ(toast(), L("CommanderGemsPage_5"));
    EXPECT_TRUE(queuedWithId(1530).empty());
}

TEST_F(GemsPageTest, FundsOneShortOpenTheBuyBoxAndExactFundsSend) {
    // Raising 6401 from level 0 costs 1000, so these are the two sides of the limit. The short
    // round runs first and opens the buy box, which must be gone again before the exact round
    // expects none.
    for (int funds : {999, 1000}) {
        SCOPED_TRACE(funds);
        setResources(funds, 0, 0);
        bag(6401, 4);
        store({});
        open();
        tapRow(6401);
        tapIn(info(), "2/3");
        EXPECT_EQ(text(page->FindControl("1", button("2/6", levelUp()))),
                  ZurEvadi::formatKey("UI_CommanderGemsPage_11", funds < 1000 ? "#FF0000" : "#00FF00", 1000));
        tapIn(levelUp(), "2/6");
        if (funds < 1000) {
            EXPECT_TRUE(queuedWithId(1530).empty());
            EXPECT_NE(SBuyResourceBox::getInstance(), nullptr);
        } else {
            // open() cleared the queue, so this counts the request of this round only.
            EXPECT_EQ(queuedWithId(1530).size(), 1u);
            EXPECT_EQ(SBuyResourceBox::getInstance(), nullptr);
        }
        SBuyResourceBox::releaseInstance();
        // Each round builds its own page. Setting root to null afterwards keeps TearDown from
        // removing it a second time.
        root->removeFromParentAndCleanup(true);
        root = nullptr;
        frame();
    }
}

TEST_F(GemsPageTest, AGemInASlotIsRaisedInPlace) {
    // Three in the bag plus the slotted one reach four.
    bag(6411, 3);
    store({-1, -1, 6411, -1});
    open();
    tapSlot(2);
    tapIn(info(), "2/3");
    tapIn(levelUp(), "2/6");
    EXPECT_TRUE(queuedWithId(1530).empty());
    // A selection made from a slot sends 1960 with the commander and the slot index, here 2, so
    // the gem can be raised without being taken out.
    const auto sent = queuedWithId(1960);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), kCommander);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 12), 2);
}

TEST_F(GemsPageTest, TheGetGemPanelShowsTheCountAndJumps) {
    bag(6401, 2);
    store({});
    open();
    tapRow(6401);
    tapIn(info(), "2/3");
    tapIn(levelUp(), "2/5");
    engine::Node* get = page->getGetGemPanel();
    ASSERT_TRUE(get->isVisible());
    EXPECT_EQ(text(page->FindControl("2/2/1", get)), "Aim gem I");
    EXPECT_EQ(text(page->FindControl("2/3", get)), ZurEvadi::formatKey("UI_CommanderGemsPage_5", 2));
    tapIn(get, "2/5");
    // A jump closes the panel, so the second target is reached by going through the bag row, the
    // info and the level-up panel once more.
    EXPECT_FALSE(get->isVisible());
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 3);
    tapRow(6401);
    tapIn(info(), "2/3");
    tapIn(levelUp(), "2/5");
    ASSERT_TRUE(get->isVisible());
    tapIn(get, "2/6");
    EXPECT_EQ(SBattleSelectUI::getShowCount(), 1);
    EXPECT_EQ(SBattleSelectUI::getRequestedId(), -1);
}

TEST_F(GemsPageTest, AReadOnlyPageIgnoresTaps) {
    bag(6401, 2);
    store({6411, -1, -1, -1});
    open(true);
    tapRow(6401);
    tapSlot(0);
    // The second gives a panel time to open, so a page that did react to the taps would be caught
    // here.
    stepFor(1.f);
    EXPECT_FALSE(info()->isVisible());
    EXPECT_EQ(page->getSelectedGem(), -1);
    EXPECT_EQ(net->getSendPoolSize(), 0u);
}

TEST_F(GemsPageTest, RepliesRefreshTheRecordAndTheList) {
    // The count of 6401 runs through the whole test: 5, then 4 after the insert, 5 after the
    // removal, untouched by the two ignored replies, and 1 after the union has taken four.
    bag(6401, 5);
    store({});
    open();
    // An insert: the bag loses the gem, the record is asked again, the bonus floats up.
    hudtest::post(1529, insertReply(0, kCommander, 0, 6401));
    // 1506 asks for the detail record again. The slots are not changed by the reply itself but by
    // the 1507 record that answers this request.
    EXPECT_EQ(queuedWithId(1506).size(), 1u);
    EXPECT_EQ(row(6401)->getCount(), 4);
    engine::Node* floating = page->FindControl("4/3");
    EXPECT_EQ(text(floating), ZurEvadi::formatKey("CommanderGemsPage_8", 10));
    // The bonus text is set as the reply arrives; the label is seen from the next frame and is
    // gone again within two seconds.
    frame();
    EXPECT_TRUE(floating->isVisible());
    stepFor(2.f);
    EXPECT_FALSE(floating->isVisible());

    // A removal refreshes without the animation.
    net->clearSendPool();
    // The label is emptied first, since the text left from the insert would otherwise look like a
    // new one.
    dynamic_cast<engine::LabelTTF*>(floating)->setString("");
    hudtest::post(1529, insertReply(1, kCommander, 0, 6401));
    EXPECT_EQ(queuedWithId(1506).size(), 1u);
    EXPECT_EQ(text(floating), "");

    // A short reply is dropped.
    net->clearSendPool();
    // At 24 bytes the last field is missing. The reply must be dropped before it touches the bag
    // or asks for the record.
    hudtest::post(1529, insertReply(0, kCommander, 0, 6401, 24));
    EXPECT_TRUE(engine::Log::contains("CommanderGemsPage::onRecvInsertStone() short record"));
    EXPECT_TRUE(queuedWithId(1506).empty());

    // A union for another player changes nothing; the own one toasts the names.
    hudtest::post(1531, unionReply(6402, hub->getGuid() + 1));
    EXPECT_TRUE(queuedWithId(1506).empty());
    EXPECT_EQ(toast(), "");
    hudtest::post(1531, unionReply(6402, hub->getGuid()));
    EXPECT_EQ(queuedWithId(1506).size(), 1u);
    // The reply names only the gem that was made. The first name in the toast is the gem one level
    // below it, 6401 for 6402.
    EXPECT_EQ(toast(), ZurEvadi::formatKey("CommanderGemsPage_7", "Aim gem I", "Aim gem II"));
    EXPECT_EQ(listed(), (std::vector<int>{6401, 6402}));  // 5 - 1 inserted + 1 removed - 4 united
    EXPECT_EQ(row(6401)->getCount(), 1);

    // In place.
    Alert::releaseInstance();
    hudtest::Rec extract(1961, 20);
    // Commander at 4, slot at 12 and the raised gem at 16.
    extract.i64(4, kCommander).i32(12, 0).i32(16, 6412);
    hudtest::post(1961, extract.b);
    EXPECT_EQ(toast(), ZurEvadi::formatKey("CommanderGemsPage_7", "Shield gem I", "Shield gem II"));

    // A new record fills the slots again.
    store({6412, -1, -1, -1});
    EXPECT_EQ(text(page->FindControl("3", page->getSlot(0))), "Shield gem II");
}

TEST_F(GemsPageTest, AgainstTheDevserverAnInsertComesBackIntoTheSlot) {
    // In this file only the devserver tests put the connection into the scene; the others post
    // their replies directly.
    scene->addChild(net);
    testsupport::GameServerSession session;
    ASSERT_TRUE(session.connect(net));
    devserver::LoginScript script;
    // The handler answers each record with whatever the script has for it. It holds the script by
    // reference, so the session must be disconnected while the script is still alive.
    session.server.setHandler([&script](devserver::DevServer& s, const devserver::Record& r) {
        for (const auto& answer : script.gemAnswers(r.id, r.bytes)) s.sendBytes(answer);
    });
    bag(6411, 1);
    store({});
    open();
    tapRow(6411);
    tapIn(info(), "2/4");
    ASSERT_TRUE(session.waitFor(1528));
    // The slot fills only after the whole round trip: the insert goes out, its reply makes the
    // page ask for the record, and the new record brings the gem.
    ASSERT_TRUE(session.stepUntil([&] {
        return text(page->FindControl("3", page->getSlot(0))) == "Shield gem I";
    }));
    // The only gem has moved from the bag into the slot, so no row is left.
    EXPECT_TRUE(listed().empty());
    session.disconnect();
}

}  // namespace

namespace {

TEST_F(GemsPageTest, ShortUnionAndLevelUpRepliesAreDropped) {
    bag(6401, 5);
    store({6411, -1, -1, -1});
    open();
    hudtest::Rec extract(1961, 20);
    extract.i64(4, kCommander).i32(12, 0).i32(16, 6412);
    // Each reply is one byte short, 59 of 60 and 19 of 20, which shows that the full length is
    // demanded and not just the fields in front.
    const struct {
        int id;
        std::vector<char> bytes;
        const char* log;
    } cases[] = {
        {1531, unionReply(6402, hub->getGuid(), 1, 59), "CommanderGemsPage::onRecvUnionStone() short record"},
        {1961, std::vector<char>(extract.b.begin(), extract.b.begin() + 19),
         "CommanderGemsPage::onRecvExtractStone() short record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<char> bytes = c.bytes;
        // The cut 1961 record still carries the length 20 in its head. Both sizes fit into one
        // byte, so writing the first byte is enough to make head and data agree.
        bytes[0] = static_cast<char>(bytes.size());  // the head's length
        net->clearSendPool();
        hudtest::post(c.id, bytes);
        EXPECT_TRUE(engine::Log::contains(c.log));
        EXPECT_TRUE(queuedWithId(1506).empty());
        EXPECT_EQ(toast(), "");
    }
    // Neither reply was allowed to take gems: a union that got through would have left one.
    EXPECT_EQ(row(6401)->getCount(), 5);
}

TEST_F(GemsPageTest, AgainstTheDevserverASlottedGemIsRaised) {
    scene->addChild(net);
    testsupport::GameServerSession session;
    ASSERT_TRUE(session.connect(net));
    devserver::LoginScript script;
    session.server.setHandler([&script](devserver::DevServer& s, const devserver::Record& r) {
        for (const auto& answer : script.gemAnswers(r.id, r.bytes)) s.sendBytes(answer);
    });
    // Four in the bag: one goes into the slot and three remain, which together are just enough for
    // the raise.
    bag(6411, 4);
    store({});
    open();
    tapRow(6411);
    tapIn(info(), "2/4");  // into slot 0
    // The slot must be filled before it is tapped, because an empty slot takes no touches.
    ASSERT_TRUE(session.stepUntil([&] { return text(page->FindControl("3", page->getSlot(0))) == "Shield gem I"; }));
    tapSlot(0);
    tapIn(info(), "2/3");
    tapIn(levelUp(), "2/6");  // three in the bag and the slotted one
    ASSERT_TRUE(session.waitFor(1960));
    // The new name shows that the raise has come back through a refreshed record, and by then the
    // toast of the reply is up as well.
    ASSERT_TRUE(session.stepUntil([&] { return text(page->FindControl("3", page->getSlot(0))) == "Shield gem II"; }));
    EXPECT_EQ(toast(), ZurEvadi::formatKey("CommanderGemsPage_7", "Shield gem I", "Shield gem II"));
    session.disconnect();
}

}  // namespace
