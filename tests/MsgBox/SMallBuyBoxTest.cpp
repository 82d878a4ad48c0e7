// The mall purchase box on the stage: its own layout (assets), the items of
// tests/fixtures/msgbox/pack, requests on the send queue and, in the last
// tests, purchases against the devserver playing the game server.
#include <chrono>
#include <cstring>
#include <thread>

#include "Common/Controls/SRadioButtonList.h"
#include "MsgBox/PurchaseBoxTestSupport.h"
#include "UI/MsgBox/SMallBuyBox.h"

using namespace purchasetest;

namespace {
void releaseBuyBox() {
    SMallBuyBox::releaseInstance();
}
}  // namespace

class SMallBuyBoxTest : public PurchaseBoxTest {
protected:
    void releaseBoxes() override { releaseBuyBox(); }
    SMallBuyBox* open(int propsId, bool flag = false) {
        SMallBuyBox::show(propsId, flag, nullptr, nullptr);
        frames(40);
        return SMallBuyBox::getInstance();
    }
};

TEST_F(SMallBuyBoxTest, PriceTypesFollowTheRowAndTheFlag) {
    struct Case {
        int propsId;
        bool flag;
        int type, unitPrice, maximum;
        bool buyAndUse;
    };
    // Funds: 1000 credits, 100 badges, 100 honour points.
    for (const Case& c :
         {Case{912, false, 3, 7, 14, true},  // badge and honour: honour
          Case{916, false, 2, 3, 33, true},  // a badge price beats "Cash"
          Case{916, true, 0, 12, 83, true},  // the flag: "Cash" for credits
          Case{905, false, 0, 10, 100, true}, Case{1001, false, 0, 0, 9999, false},  // a pack: no buy and use
          Case{901, false, 0, 5, 200, false}}) {                                     // not usable
        SCOPED_TRACE(testing::Message() << c.propsId << (c.flag ? " flag" : ""));
        SMallBuyBox* box = open(c.propsId, c.flag);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->getPriceType(), c.type);
        EXPECT_EQ(box->getUnitPrice(), c.unitPrice);
        EXPECT_EQ(box->getPriceList()->getSelectedID(), c.type);
        for (int t : {0, 1, 2, 3}) EXPECT_EQ(shown(box->getPriceList()->GetButtonByTag(t)), t == c.type) << t;
        EXPECT_EQ(box->getSlider()->getMaxValue(), c.maximum);
        EXPECT_EQ(box->getSlider()->getValue(), 1);
        EXPECT_EQ(text(box, "7/12/1"), "/" + std::to_string(c.maximum));
        EXPECT_EQ(shown(box->getBuyAndUseButton()), c.buyAndUse);
        EXPECT_EQ(hud->popupCount(), 1u);
    }
    SMallBuyBox* box = SMallBuyBox::getInstance();
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(box->getZOrder(), 200);
    EXPECT_EQ(text(box, "7/11"), "Fleet flag");
    EXPECT_FALSE(engine::Log::contains("a control of"));
}

// The item's name is the box's header: it sits inside the frame's header
// strip, not across its edge.
TEST_F(SMallBuyBoxTest, TheItemsNameSitsInTheHeaderStrip) {
    SMallBuyBox* box = open(905);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getFrame(), nullptr);
    engine::Node* strip = box->getFrame()->FindControl("2/11");
    engine::Node* name = box->FindControl("7/11");
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(strip->isVisible());
    ASSERT_FALSE(text(box, "7/11").empty());
    const engine::Rect2 s = layouttouch::worldRect(strip);
    const engine::Rect2 n = layouttouch::worldRect(name);
    EXPECT_TRUE(n.getMinX() >= s.getMinX() && n.getMaxX() <= s.getMaxX() && n.getMinY() >= s.getMinY() &&
                n.getMaxY() <= s.getMaxY())
        << "name (" << n.getMinX() << "," << n.getMinY() << " " << n.getMaxX() << "," << n.getMaxY()
        << ") strip (" << s.getMinX() << "," << s.getMinY() << " " << s.getMaxX() << "," << s.getMaxY() << ")";
}

TEST_F(SMallBuyBoxTest, CountFieldPricesAndBuy) {
    SMallBuyBox* box = open(912);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    EXPECT_EQ(box->getField()->getAcceptTextMask(), 1);
    EXPECT_EQ(priceText(box->getPriceList(), 3), "7");
    type(box->getField(), "0");
    EXPECT_EQ(box->getField()->getString(), "1");
    type(box->getField(), "99");
    EXPECT_EQ(box->getField()->getString(), "14");
    EXPECT_EQ(box->getSlider()->getValue(), 14);
    EXPECT_EQ(priceText(box->getPriceList(), 3), "98");
    box->getSlider()->setValue(3, true);  // a drag
    EXPECT_EQ(box->getField()->getString(), "3");
    EXPECT_EQ(priceText(box->getPriceList(), 3), "21");

    engine::AudioRecorder::get().clearCalls();
    ASSERT_TRUE(tapNode(box->getBuyButton()));
    EXPECT_EQ(queued(), (std::vector<Request>{{1062, 912, 3, 3}}));
    EXPECT_EQ(SWaitBox::waitingFor(), 1063);
    EXPECT_EQ(sounds(), std::vector<std::string>{"EShipBlast"});
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->getField()->isVisible());
    EXPECT_EQ(hud->popupCount(), 0u);
    hud->ClosePopupDialog();  // the back key finds nothing stale
    frames(60);
    EXPECT_FALSE(box->isVisible());
    SWaitBox::hide();

    // The buy layer stays shown: an answer to any purchase toasts here.
    post(1063, buyAnswer(905, 2, 0));
    EXPECT_EQ(toast(), "Bought: Repair drone");

    // A refusal leaves the box open with its values.
    box = open(912);
    box->getSlider()->setValue(2, true);
    setFunds(1000, 100, 5);  // spent elsewhere meanwhile
    net->clearSendPool();
    clearToast();
    ASSERT_TRUE(tapNode(box->getBuyButton()));
    EXPECT_EQ(toast(), "Not enough honour.");
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getSlider()->getValue(), 2);

    // Closed through the frame: the layer hides and later answers are not shown.
    hud->ClosePopupDialog();
    frames(60);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->getBuyLayer()->isVisible());
    clearToast();
    post(1063, buyAnswer(905, 2, 0));
    EXPECT_EQ(toast(), "");

    // The use answer handler nobody registers checks the result.
    post(1056, useAnswer(905, 0, 0));
    EXPECT_EQ(toast(), "");
    SMessage* failed = SMessage::createWithData(1056, nullptr, 0);
    box->OnItemUse(failed);
    EXPECT_TRUE(engine::Log::contains("SMallBuyBox::OnItemUse() short record"));

    engine::Notifier::get().post("2647");
    EXPECT_EQ(SMallBuyBox::getInstance(), nullptr);
}

TEST_F(SMallBuyBoxTest, BuyAndUseSendsBothAtOnce) {
    struct Case {
        int propsId, count;
        std::vector<Request> sent;
    };
    // One at a time for badges (second count); several for credits (first count).
    for (const Case& c : {Case{911, 5, {{1062, 911, 2, 5}, {1055, 911, 1, 1}}},
                          Case{905, 5, {{1062, 905, 0, 5}, {1055, 905, 0, 5}}},
                          Case{912, 4, {{1062, 912, 3, 4}, {1055, 912, 1, 4}}}}) {
        SCOPED_TRACE(c.propsId);
        SMallBuyBox* box = open(c.propsId);
        ASSERT_NE(box, nullptr);
        net->clearSendPool();
        box->getSlider()->setValue(c.count, true);
        ASSERT_TRUE(tapNode(box->getBuyAndUseButton()));
        EXPECT_EQ(queued(), c.sent);
        EXPECT_EQ(SWaitBox::waitingFor(), 1056);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(hud->popupCount(), 0u);
        SWaitBox::hide();
    }
}

class SMallBuyBoxServerTest : public PurchaseServerTest {
protected:
    void releaseBoxes() override { releaseBuyBox(); }
};

// A server slow to answer (as on a busy machine): the wait box waits for the
// answer, which ends it; its own ten seconds are far off.
TEST_F(SMallBuyBoxServerTest, AnAnswerASecondAndAHalfLateEndsTheWaitItself) {
    server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id != 1062 || r.bytes.size() < 16) return;
        int32_t propsId = 0, count = 0;
        std::memcpy(&propsId, r.bytes.data() + 4, 4);
        std::memcpy(&count, r.bytes.data() + 12, 4);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        s.sendRecord(1063, buyAnswer(propsId, count, 1));
    });
    SMallBuyBox::show(912, false, nullptr, nullptr);
    frames(40);
    SMallBuyBox* box = SMallBuyBox::getInstance();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(tapNode(box->getBuyButton()));
    EXPECT_EQ(SWaitBox::waitingFor(), 1063);
    ASSERT_TRUE(stepUntil([] { return SWaitBox::waitingFor() == -1; }));
    EXPECT_EQ(toast(), "Bought: Armour plate");
}

TEST_F(SMallBuyBoxServerTest, PurchaseAnsweredByTheServer) {
    server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id != 1062 || r.bytes.size() < 16) return;
        int32_t propsId = 0, count = 0;
        std::memcpy(&propsId, r.bytes.data() + 4, 4);
        std::memcpy(&count, r.bytes.data() + 12, 4);
        s.sendRecord(1063, buyAnswer(propsId, count, 1));
    });
    SMallBuyBox::show(912, false, nullptr, nullptr);
    frames(40);
    SMallBuyBox* box = SMallBuyBox::getInstance();
    ASSERT_NE(box, nullptr);
    box->getSlider()->setValue(3, true);
    ASSERT_TRUE(tapNode(box->getBuyButton()));
    EXPECT_EQ(SWaitBox::waitingFor(), 1063);
    ASSERT_TRUE(stepUntil([] { return SWaitBox::waitingFor() == -1; }));
    EXPECT_EQ(received(), (std::vector<Request>{{1062, 912, 3, 3}}));
    EXPECT_EQ(toast(), "Bought: Armour plate");
    const Props* entry = hub->GetPropsInfoCtrl()->GetBagPropsById(912);
    ASSERT_NE(entry, nullptr);
    const int second = entry->count2;  // a packed field
    EXPECT_EQ(second, 3);
    EXPECT_FALSE(box->isVisible());
}
