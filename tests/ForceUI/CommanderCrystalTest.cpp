// The crystal union page through its layout element "CommanderCrystal": the
// costs of SysParam row 3, the kind rows, the union buttons against the bag
// and the funds, the where-to-get pop-up, and the answer 10002 as the props
// controller applies it to the bag and the page shows it.
#include <gtest/gtest.h>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "ForceUI/ForceUITestSupport.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/CommanderCrystal.h"
#include "UI/ForceUI/CommanderFramgtScrItem.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "engine/LabelTTF.h"
#include "support/GameServerSession.h"
#include "support/LayoutTouch.h"

namespace {

// The sample row 3: 2002 takes 5 for 2000 (five: 9000), 2003 5 for 8000, 2004 4 for 30000.
constexpr int kSpent2002 = 5;
// These two constants repeat the sample row for crystal 2002; the tests derive bag counts and
// funds from them, so a changed row needs both to follow.
constexpr int kPrice2002 = 2000;

// Builds the server's reply with the result at byte 4, the produced crystal at 8 and the count at
// 12. A size of 12 cuts the count off, which gives the short record.
std::vector<char> answer(int result, int produced, int count, size_t size = 16) {
    hudtest::Rec r(10002, 16);
    r.i32(4, result).i32(8, produced).i32(12, count);
    r.b.resize(size);
    // Rewrites the length in the first two bytes after the resize, so that a shortened record
    // still states its true size.
    r.put(0, size, 2);
    return r.b;
}

class CrystalTest : public forcetest::ForceTest {
protected:
    void SetUp() override {
        ForceTest::SetUp();
        install({});
        for (const char* f : {"crystal_tab_01.png",
                              "crystal_tab_02.png",
                              "crystal_count_bg.png",
                              "crystal_count_bg_sel.png",
                              "Props2001.png",
                              "Props2002.png",
                              "Props2003.png",
                              "Props2004.png",
                              "crystal_union_arrow.png",
                              "crystal_union_glow.png",
                              "daw_card_light2.png",
                              "daw_card_light2_b.png",
                              "btn_common.png",
                              "btn_gray.png",
                              "list_bg.png",
                              "quest_commander.png",
                              "quest_crystal.png",
                              "quest_buildship.png",
                              "quest_citycenter.png",
                              "quest_cups.png",
                              "quest_elite.png",
                              "quest_instance.png"})
            hudtest::addFrame(f, 80, 80);
        SBattleSelectUI::resetRequests();
        ForceUI_ResetRequests();
        // The default funds pay for exactly one union into 2002, the boundary at which a price is
        // still affordable.
        setResources(kPrice2002, 0, 0);
    }
    void TearDown() override {
        // The page leaves the stage before the shared boxes are released, and the request records
        // are cleared so that the next test counts from nothing.
        if (root) root->removeFromParentAndCleanup(true);
        root = nullptr;
        frame();
        SBuyResourceBox::releaseInstance();
        Alert::releaseInstance();
        SBattleSelectUI::resetRequests();
        ForceUI_ResetRequests();
        ForceTest::TearDown();
    }
    static void install(std::map<std::string, std::string> replaced) {
        auto files = packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/commanderui/pack");
        // The project's sample row 3 in place of the HUD pack's.
        files["xml/base/SysParam.xml"] =
            packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml/base/SysParam.xml");
        for (const auto& r : replaced) files[r.first] = r.second;
        installPack(files);
    }
    // The page on the stage, loaded and shown.
    void open() {
        root = LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/Crystal.xml", -77);
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        page = dynamic_cast<CommanderCrystal*>(root->getChildByTag(1));
        ASSERT_NE(page, nullptr);
        frames(2);
        ASSERT_TRUE(page->isInited());
        // Whatever loading and showing the page queued is dropped, so unions() counts just the
        // requests a test causes itself.
        net->clearSendPool();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Sets an absolute count rather than adding: the present amount is deleted first, so bag(2001,
    // 4) after bag(2001, 5) leaves 4, and a count of 0 leaves none.
    void bag(int id, int count) {
        PropsInfoCtrl* props = hub->GetPropsInfoCtrl();
        if (Props* p = props->GetBagPropsById(id)) props->DelPropsCount(id, p->count1, 0);
        if (count > 0) props->AddPropsCount(id, count, 0);
    }
    int owned(int id) {
        const Props* p = hub->GetPropsInfoCtrl()->GetBagPropsById(id);
        return p ? p->count1 : 0;
    }
    static std::string text(engine::Node* n) {
        if (auto* rich = dynamic_cast<RichTextLabel*>(n)) return rich->getString();
        if (auto* l = dynamic_cast<engine::LabelTTF*>(n)) return l->getString();
        return "<none>";
    }
    std::string at(const char* path) { return text(page->FindControl(path)); }
    SScale9RadioButtonList* kinds() { return dynamic_cast<SScale9RadioButtonList*>(page->FindControl("6")); }
    // A row's count is written under two paths; the default is one and "1/1/1" the other, and the
    // tests expect both to read the same.
    std::string rowCount(int tag, const char* which = "1/0/1") {
        return text(LayoutManager::GetChildByID(which, kinds()->GetButtonByTag(tag)));
    }
    static std::string L(const char* key) { return CCLocalizedString(key, key); }
    static std::string toast() { return Alert::getInstance()->getText(); }
    // An ASSERT in a helper ends just this function: a failed tap is recorded, and the calling
    // test goes on.
    void tapButton(CMScale9Button* b) { ASSERT_TRUE(layouttouch::tapNode(b)); }
    std::vector<std::vector<char>> unions() const { return queuedWithId(10001); }

    engine::Node* root = nullptr;
    CommanderCrystal* page = nullptr;
};

TEST_F(CrystalTest, ShowsThePairCountsAndPricesAndUnitesWithinTheFunds) {
    bag(2001, 12);
    bag(2002, 3);
    open();
    EXPECT_EQ(page->getSourceId(), 2001);
    EXPECT_EQ(page->getTargetId(), 2002);
    ASSERT_EQ(page->getOnceCosts().size(), 3u);
    EXPECT_EQ(page->getOnceCosts().at(2004).spent, 4);
    // For 2003, five unions spend 5 x 5 = 25 crystals, but the price comes from a list of its own:
    // 36000, less than 5 x 8000 = 40000.
    EXPECT_EQ(page->getFiveCosts().at(2003).spent, 25);
    EXPECT_EQ(page->getFiveCosts().at(2003).price, 36000);
    EXPECT_EQ(at("1/3"), "Green crystal");
    EXPECT_EQ(at("1/4"), "Blue crystal");
    EXPECT_EQ(at("1/1/1"), ZurEvadi::stringWithFormat(L("UI_CommanderCrystal_6").c_str(), 12));
    // The row tags 0 to 3 stand for crystals 2001 to 2004; the two that the bag does not hold read
    // "0" rather than being blank.
    for (const auto& c :
         {std::make_pair(0, "12"), std::make_pair(1, "3"), std::make_pair(2, "0"), std::make_pair(3, "0")}) {
        EXPECT_EQ(rowCount(c.first), c.second);
        EXPECT_EQ(rowCount(c.first, "1/1/1"), c.second);
    }
    EXPECT_TRUE(page->getOnceButton()->getEnabled());
    EXPECT_FALSE(page->getFiveButton()->getEnabled());  // 25 needed
    // A price equal to the funds is affordable.
    EXPECT_EQ(at("2/1/1/1"),
              ZurEvadi::stringWithFormat(L("UI_CommanderCrystal_4").c_str(), "#00FF00", kPrice2002));
    EXPECT_EQ(at("2/1/2/1"), ZurEvadi::stringWithFormat(L("UI_CommanderCrystal_5").c_str(), "#FF0000", 9000));

    tapButton(page->getOnceButton());
    ASSERT_EQ(unions().size(), 1u);
    // The request is 12 bytes long, with its length at 0, the source crystal at 4 and the number
    // of unions at 8. It names the crystal spent, whereas the reply names the one produced.
    EXPECT_EQ(fieldAt<uint16_t>(unions()[0], 0), 12);
    EXPECT_EQ(fieldAt<int32_t>(unions()[0], 4), 2001);
    EXPECT_EQ(fieldAt<int32_t>(unions()[0], 8), 1);
    EXPECT_EQ(SBuyResourceBox::getInstance(), nullptr);
    EXPECT_EQ(page->getAmount(), 1);
    EXPECT_FALSE(page->getTip()->isVisible());
}

// What a player reads on a control lies on it: each kind row's crystal and
// counts on the row, each union button's caption and price on the button.
TEST_F(CrystalTest, RowsAndButtonsShowTheirPicturesAndTextsOnThemselves) {
    bag(2001, 12);
    open();
    auto inside = [](const engine::Rect2& box, const engine::Vec2& at) {
        return at.x >= box.getMinX() && at.x <= box.getMaxX() && at.y >= box.getMinY() && at.y <= box.getMaxY();
    };
    for (int tag = 0; tag < 4; ++tag) {
        SCOPED_TRACE(tag);
        SScale9Button* row = kinds()->GetButtonByTag(tag);
        ASSERT_NE(row, nullptr);
        const engine::Rect2 box = layouttouch::touchRect(row);
        for (const char* path : {"1/2", "1/0", "1/0/1"}) {
            engine::Node* part = LayoutManager::GetChildByID(path, row);
            ASSERT_NE(part, nullptr) << path;
            EXPECT_TRUE(inside(box, layouttouch::worldCentre(part))) << path;
        }
    }
    for (CMScale9Button* button : {page->getOnceButton(), page->getFiveButton()}) {
        const engine::Rect2 box = layouttouch::touchRect(button);
        ASSERT_NE(button->getLabelNode(), nullptr);
        EXPECT_TRUE(inside(box, layouttouch::worldCentre(button->getLabelNode()))) << button->getLabel();
        engine::Node* price = LayoutManager::GetChildByID("1", button);
        ASSERT_NE(price, nullptr);
        EXPECT_TRUE(inside(box, layouttouch::worldCentre(price))) << button->getLabel();
    }
}

TEST_F(CrystalTest, KindRowsChooseThePairAndTheLastRowKeepsIt) {
    bag(2002, 40);
    open();
    ASSERT_TRUE(layouttouch::tapNode(kinds()->GetButtonByTag(1)));
    EXPECT_EQ(page->getSourceId(), 2002);
    EXPECT_EQ(page->getTargetId(), 2003);
    EXPECT_EQ(at("1/3"), "Blue crystal");
    // The button follows the bag and not the funds: the crystals suffice, so it is enabled
    // although the 2000 in funds are below the price of 36000.
    EXPECT_TRUE(page->getFiveButton()->getEnabled());  // 25 of 40
    // Row 3 is 2004, which has no next crystal in the costs, so the tap does not hold: the pair
    // stays 2002 to 2003 and the selection returns to tag 1.
    ASSERT_TRUE(layouttouch::tapNode(kinds()->GetButtonByTag(3)));
    EXPECT_EQ(page->getSourceId(), 2002);
    EXPECT_EQ(page->getTargetId(), 2003);
    EXPECT_EQ(kinds()->getSelectedID(), 1);
    EXPECT_EQ(at("1/4"), "Purple crystal");
    EXPECT_EQ(at("1/1/1"), ZurEvadi::stringWithFormat(L("UI_CommanderCrystal_6").c_str(), 40));
}

TEST_F(CrystalTest, OneShortOpensTheWhereToGetPopUp) {
    bag(2001, kSpent2002);
    open();
    EXPECT_TRUE(page->getOnceButton()->getEnabled());  // exactly enough
    bag(2001, kSpent2002 - 1);
    // The bag was changed without the page being told, so the label and the button state have to
    // be brought up to date by this call.
    page->setCrystalNumLabel(2001, 0);
    EXPECT_FALSE(page->getOnceButton()->getEnabled());
    // The disabled button still takes the tap: with 4 of 5 crystals it opens the tip and queues no
    // request.
    tapButton(page->getOnceButton());
    EXPECT_TRUE(unions().empty());
    ASSERT_TRUE(page->getTip()->isVisible());
    EXPECT_EQ(text(page->FindControl("2/1", page->getTip())), L("CommanderAttribPage_65"));
    EXPECT_EQ(text(page->FindControl("2/4", page->getTip())), "4/5");
    // The recruit page first, then the instances of "InstanceID" (1,301,601).
    SScale9ButtonList* sources = page->getTipSources();
    ASSERT_EQ(sources->count(), 4);
    std::vector<int> ids;
    for (int i = 0; i < sources->count(); ++i)
        ids.push_back(dynamic_cast<CommanderFramgtScrItem*>(sources->GetButtonAtIndex(i))->getInstanceId());
    EXPECT_EQ(ids, (std::vector<int>{-1, 1, 301, 601}));

    ASSERT_TRUE(layouttouch::tapNode(sources->GetButtonAtIndex(1)));  // instance 1 is open
    EXPECT_EQ(SBattleSelectUI::getShowCount(), 1);
    EXPECT_EQ(SBattleSelectUI::getRequestedId(), 1);
    tapButton(page->getOnceButton());  // the tip again
    // Row 0 asks for the recruit page through a ForceUI request, not through the battle selection
    // that an instance row uses.
    ASSERT_TRUE(layouttouch::tapNode(sources->GetButtonAtIndex(0)));
    EXPECT_EQ(ForceUI_GetLastRequest().dialogType, 23);
    EXPECT_EQ(ForceUI_GetLastRequest().value, 0);
    tapButton(page->getOnceButton());  // a second showing lists the rows once
    EXPECT_EQ(sources->count(), 4);
}

TEST_F(CrystalTest, FundsShortAskTheBuyBoxFirst) {
    bag(2001, 10);
    // The funds are one short of the price while the crystals suffice, so the funds check alone
    // decides what the tap does.
    setResources(kPrice2002 - 1, 0, 0);
    open();
    EXPECT_EQ(at("2/1/1/1"),
              ZurEvadi::stringWithFormat(L("UI_CommanderCrystal_4").c_str(), "#FF0000", kPrice2002));
    tapButton(page->getOnceButton());
    EXPECT_TRUE(unions().empty());
    EXPECT_NE(SBuyResourceBox::getInstance(), nullptr);
}

TEST_F(CrystalTest, FiveUnionsFlyFiveCrystalsAndCountTheRows) {
    setResources(36000, 0, 0);
    bag(2002, 30);
    bag(2003, 1);
    open();
    ASSERT_TRUE(layouttouch::tapNode(kinds()->GetButtonByTag(1)));
    tapButton(page->getFiveButton());
    ASSERT_EQ(unions().size(), 1u);
    EXPECT_EQ(fieldAt<int32_t>(unions()[0], 8), 5);

    // The bag settles at once on the reply, 1 + 5 = 6 and 30 - 25 = 5, while the rows catch up
    // during the animation.
    hudtest::post(10002, answer(0, 2003, 5));
    EXPECT_EQ(owned(2003), 6);
    EXPECT_EQ(owned(2002), 30 - 5 * 5);
    EXPECT_EQ(toast(), L("CommanderCrystal_1"));
    ASSERT_EQ(page->getFlyLayer()->getChildrenCount(), 5u);
    for (engine::Node* holder : page->getFlyLayer()->getChildren()) EXPECT_EQ(holder->getTag(), 2003);
    stepFor(1.1f);
    EXPECT_EQ(rowCount(1), "5");  // counted down from 30 over 1 s
    EXPECT_EQ(at("1/1/1"), ZurEvadi::stringWithFormat(L("UI_CommanderCrystal_6").c_str(), 5));
    EXPECT_FALSE(page->getFiveButton()->getEnabled());
    EXPECT_EQ(page->getShownCount(2002), 5);
    // The bag already holds 6 of 2003, but its row keeps showing 1 until a flying crystal arrives.
    EXPECT_EQ(rowCount(2), "1");
    // By 2.0 s one crystal has arrived: the row goes from 1 to 2 and its holder leaves the layer,
    // four remaining. Each landing adds one, up to 1 + 5 = 6.
    stepFor(0.9f);  // 2.0 s: the first landed at 1.9 s
    EXPECT_EQ(rowCount(2), "2");
    EXPECT_EQ(page->getFlyLayer()->getChildrenCount(), 4u);
    stepFor(0.8f);  // 2.8 s: the last landed at 2.7 s
    EXPECT_EQ(rowCount(2), "6");
    EXPECT_EQ(rowCount(2, "1/1/1"), "6");
    EXPECT_EQ(page->getFlyLayer()->getChildrenCount(), 0u);
}

TEST_F(CrystalTest, FailuresShortRecordsAndOddCrystalsChangeNothingShown) {
    bag(2001, 12);
    bag(2002, 2);
    open();
    const std::string before = at("1/1/1");
    // A non-zero result gives the failure toast and leaves bag, labels and buttons as they are.
    hudtest::post(10002, answer(3, 2002, 1));
    EXPECT_EQ(toast(), L("CommanderCrystal_0"));
    hudtest::post(10002, answer(0, 2002, 1, 12));  // short: ignored by controller and page
    EXPECT_TRUE(engine::Log::contains("CommanderCrystal::on_MSG_RESP_UNIONCRYSTA() short record"));
    EXPECT_EQ(owned(2001), 12);
    EXPECT_EQ(owned(2002), 2);
    EXPECT_EQ(at("1/1/1"), before);
    EXPECT_EQ(rowCount(0), "12");
    EXPECT_TRUE(page->getOnceButton()->getEnabled());
    EXPECT_EQ(page->getFlyLayer()->getChildrenCount(), 0u);

    // A crystal without a row: the bag takes it, nothing flies.
    Alert::releaseInstance();
    hudtest::post(10002, answer(0, 2005, 2));
    EXPECT_EQ(toast(), L("CommanderCrystal_1"));
    EXPECT_EQ(owned(2005), 2);
    // No cost is known for 2005, so nothing is deducted; the count of 2004 stays at 0.
    EXPECT_EQ(owned(2004), 0);
    EXPECT_EQ(page->getFlyLayer()->getChildrenCount(), 0u);
    stepFor(3.f);
    EXPECT_EQ(rowCount(3), "0");
}

TEST_F(CrystalTest, TheBagFollowsASuccessWhileThePageIsOffTheStage) {
    bag(2001, 20);
    open();
    // This extra reference keeps the page alive once its parent lets go, and is given back at the
    // end.
    page->retain();
    page->removeFromParentAndCleanup(true);
    // The controller takes the reply without the page: the bag goes to 20 - 10 = 10, while the
    // page off the stage keeps showing 20 and starts no flight.
    hudtest::post(10002, answer(0, 2002, 2));
    EXPECT_EQ(owned(2002), 2);
    EXPECT_EQ(owned(2001), 20 - 2 * kSpent2002);
    EXPECT_EQ(page->getShownCount(2001), 20);
    EXPECT_EQ(page->getFlyLayer()->getChildrenCount(), 0u);
    page->release();
}

TEST_F(CrystalTest, AgainstTheDevserverAUnionReachesTheBagAndThePage) {
    scene->addChild(net);
    testsupport::GameServerSession session;
    ASSERT_TRUE(session.connect(net));
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id != 10001 || r.bytes.size() < 12) return;
        int32_t source = 0, amount = 0;
        std::memcpy(&source, r.bytes.data() + 4, 4);
        std::memcpy(&amount, r.bytes.data() + 8, 4);
        // The body starts after the 4-byte record header, so its offsets are 4 lower than in
        // answer(): the result stays zero, the produced crystal goes to 4 and the amount to 8.
        std::vector<uint8_t> body(12, 0);
        const int32_t produced = source + 1;
        std::memcpy(body.data() + 4, &produced, 4);
        std::memcpy(body.data() + 8, &amount, 4);
        s.sendRecord(10002, body);
    });
    bag(2001, 12);
    open();
    tapButton(page->getOnceButton());
    ASSERT_TRUE(session.waitFor(10001));
    EXPECT_EQ(session.got(10001)[0].bytes.size(), 12u);
    // The bag changes when the reply has come back through the connection, so the test steps until
    // then instead of checking right away.
    ASSERT_TRUE(session.stepUntil([&] { return owned(2002) == 1; }));
    EXPECT_EQ(owned(2001), 12 - kSpent2002);
    EXPECT_EQ(toast(), L("CommanderCrystal_1"));
    EXPECT_EQ(page->getShownCount(2001), 12 - kSpent2002);
    session.disconnect();
}

TEST_F(CrystalTest, TheElementStillBuildsThePageAfterALoaderRelease) {
    LayoutManager::releaseLayoutManager();
    // Registration comes after the release and before the page is opened, so that the new loader
    // knows the custom elements.
    RegisterCustomControl();
    open();
    EXPECT_NE(page, nullptr);
}

TEST_F(CrystalTest, ShortSysParamListsGiveCostsOnlyWhereEveryListHoldsThePosition) {
    const struct {
        const char* price;
        const char* five;
        const char* ids;
        const char* spent;
        // Holds the crystals expected to get a cost. In the second case 2004 has an id and a spent
        // count but no third price, so it is dropped; in the third, ids 0 and -1 are skipped while
        // 2003 keeps its own position.
        std::vector<int> targets;
    } cases[] = {
        {"100,200", "500,900", "2002,2003", "3,4", {2002, 2003}},
        {"100,200", "500,900", "2002,2003,2004", "3,4,5,6", {2002, 2003}},
        {"100,200,300", "500,900,1000", "0,2003,-1", "3,4,5", {2003}},
        {"", "500", "2002", "3", {}},
    };
    for (const auto& c : cases) {
        const std::string row =
            std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><SysParam><Row ID=\"3\"><Param ") +
            "UnoinCrystalPrice=\"" + c.price + "\" UnoinCrystalTimesPrice=\"" + c.five +
            "\" UnoinCrystalPropID=\"" + c.ids + "\" UnoinSpentCrystalCount=\"" + c.spent +
            "\" /></Row></SysParam>";
        install({{"xml/base/SysParam.xml", row}});
        open();
        std::vector<int> once, five;
        for (const auto& kv : page->getOnceCosts()) once.push_back(kv.first);
        for (const auto& kv : page->getFiveCosts()) five.push_back(kv.first);
        EXPECT_EQ(once, c.targets) << c.ids;
        EXPECT_EQ(five, c.targets) << c.ids;
        // The controller's static lookup must agree with the page: 4 for 2003 in the first three
        // cases, and 0 in the last, where the empty price list leaves no costs.
        EXPECT_EQ(PropsInfoCtrl::GetCrystalUnionSpent(2003), c.targets.empty() ? 0 : 4) << c.ids;
        EXPECT_EQ(PropsInfoCtrl::GetCrystalUnionSpent(2004), 0) << c.ids;
        root->removeFromParentAndCleanup(true);
        // The pointer is cleared so that TearDown does not remove the root a second time; the next
        // round loads a new page.
        root = nullptr;
        frame();
    }
}

}  // namespace
