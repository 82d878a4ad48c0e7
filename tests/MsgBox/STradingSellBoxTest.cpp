// The trade sell box against a devserver playing the game server: its own
// layout (assets), the props of tests/fixtures/msgbox and the trade centre's
// "Tax" of tests/fixtures/netbox; price cap, unit price, fee and the offer 1750.
#include "Common/Display/CursorTextField.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SRadioButtonList.h"
#include "Common/Controls/SScale9Button.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "MsgBox/NetBoxTestSupport.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/BattleHub/ArcSliderFactory.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/MsgBox/STradingSellBox.h"
#include "engine/DrawRecorder.h"
#include "engine/EditDialog.h"
#include "engine/LabelTTF.h"
#include "support/BoxPlacement.h"

using namespace msgboxtest;

namespace {
constexpr int64_t kHome = 77;
}

class STradingSellBoxTest : public NetBoxTest {
protected:
    void SetUp() override {
        NetBoxTest::SetUp();
        ArcSliderFactory::registerFactory();
        for (const char* f : {"arcslider_arc.png", "arcslider_fill.png", "arcslider_limit.png"})
            dialogtest::addFrame(f, 160, 374);
        dialogtest::addFrame("arcslider_marker.png", 20, 10);
        dialogtest::addFrame("arcslider_knob.png", 40, 40);
        dialogtest::addFrame("trade_type_01.png", 120, 44);
        dialogtest::addFrame("trade_type_02.png", 120, 44);
        dialogtest::addFrame("btn_green.png", 180, 56);
        setPlayer(1, 100, 20);
    }
    void TearDown() override {
        STradingSellBox::releaseInstance();
        NetBoxTest::TearDown();
    }
    // The trade centre's level (-1: none) and the player's money and credits.
    void setPlayer(int tradeLevel, int money, int credits) {
        PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
        role.homeId = kHome;
        hub->setPlayerRoleInfo(&role);
        MSG_RESP_BUILDINFO list{};
        list.ownerId = kHome;
        list.count = tradeLevel >= 0 ? 1 : 0;
        list.entries[0].type = 11;
        list.entries[0].level = static_cast<int8_t>(tradeLevel);
        hub->GetBulidInfoCtrl()->SetBuildInfo(&list);
        MSG_RESP_PLAYERRESOURCE wealth = *hub->getPlayerResourceInfo();
        wealth.gold = money;
        wealth.credits = credits;
        hub->setPlayerResourceInfo(&wealth);
    }
    static void type(CursorTextField* field, const char* text) {
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(tapNode(field));
        engine::EditDialog::answer(text);
        frame();
    }
    static std::string label(STradingSellBox* box, const char* path) {
        engine::LabelTTF* l = nullptr;
        return box->FindControl(&l, path) ? l->getString() : "<none>";
    }
    static bool red(STradingSellBox* box) {
        engine::LabelTTF* l = nullptr;
        return box->FindControl(&l, "7/21") && l->getColor().r == 255 && l->getColor().g == 0;
    }
    STradingSellBox* open(int64_t goods, int kind, int owned) {
        STradingSellBox::show(goods, kind, owned, nullptr, nullptr);
        frames(40);
        return STradingSellBox::getInstance();
    }
};

TEST_F(STradingSellBoxTest, PriceCountFeeAndOffer) {
    STradingSellBox* box = open(1001, 0, 10);
    ASSERT_NE(box, nullptr);
    boxplacement::expectPlaced(box, "STradingSellBox");
    // Drawn: the title once on the frame's strip, the count dial clear of the frame's close.
    engine::DrawRecorder::get().setEnabled(true);
    engine::DrawRecorder::get().clear();
    frame();
    boxplacement::expectDrawnOnFrame(box, "STradingSellBox");
    boxplacement::expectTitleOnStrip(box, "STradingSellBox");
    engine::DrawRecorder::get().setEnabled(false);
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(box->getZOrder(), 200);
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_EQ(hud->popupCount(), 1u);
    EXPECT_EQ(label(box, "7/11"), "Ore crate");
    EXPECT_EQ(label(box, "7/12/1"), "/10");
    ASSERT_NE(box->getSlider(), nullptr);
    EXPECT_EQ(box->getSlider()->getMinValue(), 1);
    EXPECT_EQ(box->getSlider()->getMaxValue(), 10);
    EXPECT_EQ(box->getCountField()->getString(), "1");
    EXPECT_EQ(box->getCountField()->getAcceptTextMask(), 1);
    EXPECT_EQ(box->getPriceField()->getAcceptTextMask(), 1);
    EXPECT_EQ(box->getTypeList()->getSelectedID(), 0);
    EXPECT_EQ(box->getSellType(), 0);
    EXPECT_FALSE(box->getSellButton()->isEnabled());  // no price yet

    // Count 4 then price 1000 at tax 5: 250 each, fee 1000 x 5 x 1.2 / 100 + 0.51 = 60, in money.
    type(box->getCountField(), "40");
    EXPECT_EQ(box->getCountField()->getString(), "10");
    EXPECT_EQ(box->getSlider()->getValue(), 10);
    type(box->getCountField(), "4");
    EXPECT_EQ(box->getSlider()->getValue(), 4);
    EXPECT_EQ(label(box, "7/20"), "");
    type(box->getPriceField(), "1000");
    EXPECT_EQ(label(box, "7/20"), "250");
    EXPECT_EQ(label(box, "7/21"), "60");
    EXPECT_FALSE(red(box));
    EXPECT_TRUE(box->getSellButton()->isEnabled());

    // Only the count changes: the unit price stays as computed for 4.
    type(box->getCountField(), "3");
    EXPECT_EQ(label(box, "7/20"), "250");

    // A price above the cap is rewritten; its fee cannot be paid from 100 money.
    type(box->getPriceField(), "250000000");
    EXPECT_EQ(box->getPriceField()->getString(), "100000000");
    EXPECT_EQ(label(box, "7/20"), "33333334");
    EXPECT_EQ(label(box, "7/21"), "6000000");
    EXPECT_TRUE(red(box));
    EXPECT_FALSE(box->getSellButton()->isEnabled());

    // Back to a payable price, then sell: 1750 on the connection, the wait box for 1751.
    type(box->getPriceField(), "1000");
    EXPECT_EQ(label(box, "7/20"), "333.33");
    EXPECT_TRUE(box->getSellButton()->isEnabled());
    ASSERT_TRUE(tapNode(box->getSellButton()));
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->getCountField()->isVisible());
    EXPECT_EQ(hud->popupCount(), 0u);
    EXPECT_EQ(SWaitBox::waitingFor(), 1751);
    ASSERT_TRUE(waitFor(1750));
    const std::vector<uint8_t> offer = got(1750).front().bytes;
    ASSERT_EQ(offer.size(), 20u);
    EXPECT_EQ(getLE(offer, 4, 4), 1001);
    EXPECT_EQ(getLE(offer, 8, 4), 3);
    EXPECT_EQ(getLE(offer, 12, 4), 1000);
    EXPECT_EQ(offer[16], 1);  // an item
    EXPECT_EQ(offer[17], 0);  // the sell type
    EXPECT_EQ(offer[18], 1);
    EXPECT_EQ(offer[19], 0);
    hud->ClosePopupDialog();  // the back key finds nothing stale
    frames(30);
    EXPECT_FALSE(box->isVisible());

    // The close button "1/2/1" hides the box and leaves the open pop-ups too.
    SWaitBox::hide();
    box = open(1001, 0, 5);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(hud->popupCount(), 1u);
    EXPECT_EQ(box->getCountField()->getString(), "1");
    // It is the frame's own close, the only one offered.
    auto* frame = dynamic_cast<SPopupDialog*>(box->getLayoutRoot());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->getCloseButton(), nullptr);
    EXPECT_EQ(box->getCloseButton(), frame->getCloseButton());
    ASSERT_TRUE(tapNode(box->getCloseButton()));
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(hud->popupCount(), 0u);

    engine::Notifier::get().post("2647");
    EXPECT_EQ(STradingSellBox::getInstance(), nullptr);
}

TEST_F(STradingSellBoxTest, FeeRulesAndCurrency) {
    struct Case {
        int tradeLevel;
        int money, credits;
        int kind;
        const char* price;
        const char* fee;
        bool payable;
    };
    const Case cases[] = {
        {0, 100, 0, 0, "1000", "96", true},                                     // tax 8
        {2, 100, 0, 0, "1000", "1", true},                                      // no "Tax": fee 1
        {1, 59, 1000, 0, "1000", "60", false},                                  // money short
        {1, 1000, 59, 1, "1000", "60", false},                                  // sell type 1 pays in credits
        {1, 0, 60, 1, "1000", "60", true},     {1, 100, 0, 0, "0", "1", true},  // a zero price still costs 1
    };
    ShipModelInfoEx model;
    model.modelId = 5005;
    model.design.bodyId = 1101;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetAllShipModelInfo()["5005"] = model;
    for (const Case& c : cases) {
        setPlayer(c.tradeLevel, c.money, c.credits);
        STradingSellBox* box = open(c.kind == 1 ? 5005 : 1001, c.kind, 8);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getSellType(), c.kind);
        EXPECT_EQ(label(box, "7/11"), c.kind == 1 ? "Corvette" : "Ore crate");
        type(box->getPriceField(), c.price);
        EXPECT_EQ(label(box, "7/21"), c.fee) << c.tradeLevel << " " << c.kind;
        EXPECT_EQ(red(box), !c.payable) << c.fee;
        EXPECT_EQ(box->getSellButton()->isEnabled(), c.payable && std::string(c.price) != "0") << c.fee;
    }
    EXPECT_EQ(STradingSellBox::feeOf(1000, 5), 60u);
    EXPECT_EQ(STradingSellBox::feeOf(100000000, 5), 6000000u);

    // Without a trade centre nothing is sent: a toast.
    setPlayer(-1, 1000, 1000);
    STradingSellBox* box = open(1001, 0, 8);
    type(box->getPriceField(), "500");
    EXPECT_TRUE(box->getSellButton()->isEnabled());
    server.clearReceived();
    ASSERT_TRUE(tapNode(box->getSellButton()));
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(toastText(), "AuctionText33");
    frames(20);
    EXPECT_TRUE(got(1750).empty());
    EXPECT_FALSE(SWaitBox::isShown());
}
