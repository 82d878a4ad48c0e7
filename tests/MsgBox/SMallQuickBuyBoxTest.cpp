// The purchase rules, the quick buy box and the quick use box on the stage:
// their own layouts (assets), the items of tests/fixtures/msgbox/pack, the
// requests on the connection's send queue and the answers posted as the
// connection posts them.
#include "Common/Controls/SRadioButtonList.h"
#include "MsgBox/PurchaseBoxTestSupport.h"
#include "UI/MsgBox/SMallQuickBuyBox.h"
#include "UI/MsgBox/SMallQuickUseBox.h"

using namespace purchasetest;

class QuickBoxTest : public PurchaseBoxTest {
protected:
    void releaseBoxes() override {
        SMallQuickBuyBox::releaseInstance();
        SMallQuickUseBox::releaseInstance();
    }
    void setTimeQueue(const std::vector<int>& types) {
        std::vector<uint8_t> bytes(8 + 12 * types.size(), 0);
        const uint16_t size = static_cast<uint16_t>(bytes.size());
        const uint16_t id = 1225;
        const int32_t count = static_cast<int32_t>(types.size());
        std::memcpy(bytes.data(), &size, 2);
        std::memcpy(bytes.data() + 2, &id, 2);
        std::memcpy(bytes.data() + 4, &count, 4);
        for (size_t i = 0; i < types.size(); ++i) std::memcpy(bytes.data() + 8 + 12 * i, &types[i], 4);
        hub->do_MSG_RESP_TIMEQUEUE(bytes.data(), static_cast<int>(bytes.size()));
    }
    SMallQuickBuyBox* buyBox() { return SMallQuickBuyBox::getInstance(); }
    SMallQuickUseBox* useBox() { return SMallQuickUseBox::getInstance(); }
};

TEST_F(QuickBoxTest, CanBuyNumAndCheckBuy) {
    struct Case {
        int propsId, type, bagFirst, credits, count;
        int canBuy;
        bool allowed;
        const char* toast;
    };
    const Case cases[] = {
        {905, 0, 0, 1000, 100, 100, true, ""},  // 1000 credits / 10
        {905, 0, 0, 1000, 101, 100, false, "Not enough credits."},
        {912, 2, 9990, 1000, 4, 4, true, ""},  // bag room (9999 - 9990) / 2 under 100 / 5
        {912, 2, 9990, 1000, 5, 4, false, "The bag holds no more of these."},
        {912, 3, 0, 1000, 14, 14, true, ""},  // 100 honour / 7
        {912, 3, 0, 1000, 15, 14, false, "Not enough honour."},
        {913, 2, 0, 1000, 26, 25, false, "Not enough badges."},
        {914, 0, 0, 1000, 3, 9999, true, ""},                // no price attributes: no bound from funds
        {915, 0, 10, 1000, 5, 100, true, ""},                // "Num" 0 counts as 1
        {905, 1, 0, 0, 5000, 9999, true, ""},                // a type without a price
        {911, 0, 0, 0, 1, 1, false, "Not enough credits."},  // nothing affordable still offers 1
        {905, 0, 0, -1, 5, 9999, true, ""},                  // credits are unsigned: the bag limit binds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.propsId << " type " << c.type << " count " << c.count);
        setBag(c.propsId, c.bagFirst, 0);
        setFunds(c.credits, 100, 100);
        EXPECT_EQ(SMallQuickBuyBox::GetCanBuyNum(c.propsId, c.type), c.canBuy);
        clearToast();
        EXPECT_EQ(SMallQuickBuyBox::CheckBuy(c.propsId, c.count, c.type), c.allowed);
        EXPECT_EQ(toast(), c.toast);
        setBag(c.propsId, 0, 0);
    }
    // A full bag refuses before anything else.
    setBag(905, 1, 1);
    setBagCapacity(2);
    clearToast();
    EXPECT_FALSE(SMallQuickBuyBox::CheckBuy(911, 1, 0));
    EXPECT_EQ(toast(), "The bag is full.");
    // A missing row: no price, no division, still at least 1.
    EXPECT_EQ(SMallQuickBuyBox::GetCanBuyNum(4242, 2), 9999);
}

TEST_F(QuickBoxTest, CanUseRules) {
    for (auto c : {std::pair<int, bool>{911, false}, {912, true}, {920, true}, {921, false}, {3101, true}})
        EXPECT_EQ(SMallQuickBuyBox::CanUseMore(c.first), c.second) << c.first;

    ShipInfoCtrl* ships = hub->GetShipInfoCtrl();
    struct Case {
        int propsId;
        bool usable;
    };
    for (const Case& c : {Case{1500, false}, Case{9, false}, Case{901, false}, Case{905, true},
                          Case{1001, true}, Case{927, true}, Case{930, false}, Case{902, true}})
        EXPECT_EQ(SMallQuickBuyBox::CheckCanUse(c.propsId), c.usable) << c.propsId;
    // The hull plan's prerequisite learned (its -1 skipped), its own hull not: usable.
    ships->AddShipBodyId(1201);
    EXPECT_TRUE(SMallQuickBuyBox::CheckCanUse(930));
    EXPECT_TRUE(SMallQuickUseBox::CheckCanUse(930));
    // What it teaches is known already: not usable.
    ships->AddShipBodyId(1102);
    EXPECT_FALSE(SMallQuickBuyBox::CheckCanUse(930));
    ships->AddShipPartId(3002);
    EXPECT_FALSE(SMallQuickBuyBox::CheckCanUse(905));
    // The peace shield waits while a queue entry of type 1 or 6 runs.
    setTimeQueue({3, 6});
    EXPECT_FALSE(SMallQuickBuyBox::CheckCanUse(902));
    setTimeQueue({1});
    EXPECT_FALSE(SMallQuickBuyBox::CheckCanUse(902));
    setTimeQueue({2, 5});
    EXPECT_TRUE(SMallQuickBuyBox::CheckCanUse(902));
}

TEST_F(QuickBoxTest, HandsOverToQuickUseWhenEnoughIsOwned) {
    struct Case {
        int first, second, needed;
        bool useBoxOpens;
        int dialMax;
    };
    for (const Case& c : {Case{2, 1, -1, true, 3}, Case{999, 5, 0, true, 999}, Case{1, 1, 5, false, 0},
                          Case{0, 0, -1, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.first << "+" << c.second << " needed " << c.needed);
        setBag(905, c.first, c.second);
        SMallQuickBuyBox::show(905, c.needed, false, nullptr, nullptr);
        frames(40);
        if (c.useBoxOpens) {
            ASSERT_NE(useBox(), nullptr);
            EXPECT_TRUE(useBox()->isVisible());
            EXPECT_EQ(useBox()->getSlider()->getMaxValue(), c.dialMax);
            if (buyBox()) {
                EXPECT_FALSE(buyBox()->isVisible());
            }
            EXPECT_EQ(useBox()->getUseButton()->getLabel(), "Use");
            EXPECT_EQ(useBox()->getParent(), hud);
            EXPECT_EQ(useBox()->getZOrder(), 200);
            hud->ClosePopupDialog();
            frames(60);
        } else {
            ASSERT_NE(buyBox(), nullptr);
            EXPECT_TRUE(buyBox()->isVisible());
            // Usable now: only Buy and use.
            EXPECT_FALSE(shown(buyBox()->getBuyButton()));
            EXPECT_TRUE(shown(buyBox()->getBuyAndUseButton()));
            hud->ClosePopupDialog();
            frames(60);
            EXPECT_FALSE(buyBox()->isVisible());
        }
    }
    // Not usable now: the quick buy box even when enough is held, Buy only.
    setBag(901, 5, 0);
    SMallQuickBuyBox::show(901, 2, false, nullptr, nullptr);
    frames(40);
    ASSERT_NE(buyBox(), nullptr);
    EXPECT_TRUE(buyBox()->isVisible());
    EXPECT_TRUE(shown(buyBox()->getBuyButton()));
    EXPECT_FALSE(shown(buyBox()->getBuyAndUseButton()));
    EXPECT_FALSE(shown(buyBox()->FindControl("7/51")));
}

TEST_F(QuickBoxTest, BuyPricesCapAndAnswers) {
    setFunds(500, 100, 100);
    setBag(905, 3, 0);
    SMallQuickBuyBox::show(905, 10, true, nullptr, nullptr);
    frames(40);
    SMallQuickBuyBox* box = buyBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    EXPECT_EQ(box->getPriceType(), 0);
    // 500 / 10 = 50 affordable, capped to the 7 missing.
    EXPECT_EQ(box->getSlider()->getMinValue(), 1);
    EXPECT_EQ(box->getSlider()->getMaxValue(), 7);
    EXPECT_EQ(text(box, "7/12/1"), "/7");
    EXPECT_EQ(box->getField()->getString(), "1");
    EXPECT_EQ(box->getField()->getAcceptTextMask(), 1);
    EXPECT_TRUE(shown(box->getPriceList()->GetButtonByTag(0)));
    EXPECT_FALSE(shown(box->getPriceList()->GetButtonByTag(2)));
    EXPECT_EQ(priceText(box->getPriceList(), 0), "10");
    EXPECT_EQ(hud->popupCount(), 1u);

    box->getSlider()->setValue(4, true);  // a drag
    EXPECT_EQ(box->getField()->getString(), "4");
    EXPECT_EQ(priceText(box->getPriceList(), 0), "40");
    type(box->getField(), "50");
    EXPECT_EQ(box->getField()->getString(), "7");
    EXPECT_EQ(box->getSlider()->getValue(), 7);
    EXPECT_EQ(priceText(box->getPriceList(), 0), "70");
    type(box->getField(), "0");
    EXPECT_EQ(box->getField()->getString(), "1");
    EXPECT_EQ(box->getSlider()->getValue(), 1);
    box->getSlider()->setValue(2, true);

    // Buy and use with the cap: the two bought and the three owned are used.
    ASSERT_TRUE(tapNode(box->getBuyAndUseButton()));
    EXPECT_EQ(queued(), (std::vector<Request>{{1062, 905, 0, 2}, {1055, 905, 0, 5}}));
    EXPECT_FALSE(box->getBuyAndUseButton()->getEnabled());
    ASSERT_TRUE(tapNode(box->getBuyAndUseButton()));  // a second tap while waiting
    EXPECT_EQ(queued().size(), 2u);

    // The purchase's answer: the toast names the item, the box waits for the use.
    post(1063, buyAnswer(905, 2, 0));
    EXPECT_EQ(toast(), "Bought: Repair drone");
    EXPECT_TRUE(box->isVisible());
    // A refused use: no success toast, logged.
    clearToast();
    post(1056, useAnswer(905, 0, 9));
    EXPECT_EQ(toast(), "");
    EXPECT_TRUE(engine::Log::contains("SMallQuickBuyBox::OnItemUse() props 905 not used, result 9"));
    // Its answer hid the box: out of the open pop-ups, the back key runs nothing stale.
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(hud->popupCount(), 0u);

    // Shown again: both buttons enabled; a used item toasts its name.
    SMallQuickBuyBox::show(905, 10, true, nullptr, nullptr);
    frames(40);
    EXPECT_TRUE(box->getBuyAndUseButton()->getEnabled());
    clearToast();
    post(1056, useAnswer(905, 0, 0));
    EXPECT_EQ(toast(), "Used: Repair drone");
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(hud->popupCount(), 0u);
}

TEST_F(QuickBoxTest, BuyOnlyHidesOnItsAnswerAndLeavesThePopups) {
    setFunds(1000, 100, 100);
    SMallQuickBuyBox::show(901, 3, false, nullptr, nullptr);
    frames(40);
    SMallQuickBuyBox* box = buyBox();
    ASSERT_NE(box, nullptr);
    box->getSlider()->setValue(3, true);
    ASSERT_TRUE(tapNode(box->getBuyButton()));
    EXPECT_EQ(queued(), (std::vector<Request>{{1062, 901, 0, 3}}));
    EXPECT_FALSE(box->getBuyButton()->getEnabled());
    ASSERT_TRUE(tapNode(box->getBuyButton()));
    EXPECT_EQ(queued().size(), 1u);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(hud->popupCount(), 1u);

    post(1063, buyAnswer(901, 3, 0));
    EXPECT_EQ(toast(), "Bought: Fleet flag");
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(hud->popupCount(), 0u);
    engine::AudioRecorder::get().clearCalls();
    hud->ClosePopupDialog();  // the back key
    frames(60);
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(box->isVisible());

    // A refused purchase leaves the box as it was.
    setFunds(2, 100, 100);
    SMallQuickBuyBox::show(901, 3, false, nullptr, nullptr);
    frames(40);
    net->clearSendPool();
    clearToast();
    ASSERT_TRUE(tapNode(box->getBuyButton()));
    EXPECT_EQ(toast(), "Not enough credits.");
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(box->getBuyButton()->getEnabled());
    EXPECT_TRUE(box->isVisible());

    // Badge and honour prices without credits: honour wins.
    SMallQuickBuyBox::show(912, 5, false, nullptr, nullptr);
    frames(40);
    EXPECT_EQ(box->getPriceType(), 3);
    EXPECT_EQ(box->getUnitPrice(), 7);
    EXPECT_TRUE(shown(box->getPriceList()->GetButtonByTag(3)));
    EXPECT_FALSE(shown(box->getPriceList()->GetButtonByTag(0)));
    EXPECT_EQ(priceText(box->getPriceList(), 3), "7");

    // A "Cash" price for a credits kind wins over a badge price.
    SMallQuickBuyBox::show(916, 5, false, nullptr, nullptr);
    frames(40);
    EXPECT_EQ(box->getPriceType(), 0);
    EXPECT_EQ(box->getUnitPrice(), 12);
    EXPECT_EQ(priceText(box->getPriceList(), 0), "12");

    engine::Notifier::get().post("2647");
    EXPECT_EQ(SMallQuickBuyBox::getInstance(), nullptr);
}

TEST_F(QuickBoxTest, QuickUseSpendsTheSecondCountFirst) {
    struct Case {
        int propsId, first, second, requested, dialMax, chosen;
        std::vector<Request> sent;
    };
    const Case cases[] = {
        {905, 1, 2, 5, 3, 3, {{1055, 905, 1, 2}, {1055, 905, 0, 1}}},
        {911, 1, 2, 5, 1, 1, {{1055, 911, 1, 1}}},
        {905, 4, 0, 9, 4, 4, {{1055, 905, 0, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.propsId << " " << c.first << "+" << c.second);
        setBag(c.propsId, c.first, c.second);
        net->clearSendPool();
        SMallQuickUseBox::show(c.propsId, c.requested, calls, ENGINE_CALLND(Calls::onCall));
        frames(40);
        SMallQuickUseBox* box = useBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getSlider()->getMaxValue(), c.dialMax);
        EXPECT_EQ(text(box, "2/9/1"), "/" + std::to_string(c.first + c.second));
        box->getSlider()->setValue(c.chosen, true);
        EXPECT_EQ(box->getField()->getString(), std::to_string(c.chosen));
        ASSERT_TRUE(tapNode(box->getUseButton()));
        EXPECT_EQ(queued(), c.sent);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(hud->popupCount(), 0u);
    }
    // Nothing for a count below 1 or a negative id.
    SMallQuickUseBox::show(905, 0, nullptr, nullptr);
    SMallQuickUseBox::show(-1, 3, nullptr, nullptr);
    EXPECT_FALSE(useBox()->isVisible());
}

TEST_F(QuickBoxTest, QuickUseTypedZeroAndResults) {
    setBag(905, 4, 0);
    SMallQuickUseBox::show(905, 4, calls, ENGINE_CALLND(Calls::onCall));
    frames(40);
    SMallQuickUseBox* box = useBox();
    ASSERT_NE(box, nullptr);
    type(box->getField(), "0");
    EXPECT_EQ(box->getField()->getString(), "0");  // the typed text stays
    EXPECT_EQ(box->getSlider()->getValue(), 1);
    ASSERT_TRUE(tapNode(box->getUseButton()));
    EXPECT_EQ(queued(), (std::vector<Request>{{1055, 905, 0, 1}}));

    // Typed above the dial: the maximum.
    SMallQuickUseBox::show(905, 4, calls, ENGINE_CALLND(Calls::onCall));
    frames(40);
    type(box->getField(), "30");
    EXPECT_EQ(box->getField()->getString(), "4");
    EXPECT_EQ(box->getSlider()->getValue(), 4);

    struct Result {
        int code;
        const char* toast;
        size_t callbacks;
    };
    for (const Result& r : {Result{9, "", 0}, Result{2, "", 0}, Result{1, "It cannot be used now.", 0},
                            Result{0, "Used: Repair drone", 1}}) {
        SCOPED_TRACE(r.code);
        clearToast();
        calls->values.clear();
        post(1056, useAnswer(905, 0, r.code));
        EXPECT_EQ(toast(), r.toast);
        ASSERT_EQ(calls->values.size(), r.callbacks);
        if (r.callbacks) {
            EXPECT_EQ(calls->values[0], 905);
            EXPECT_EQ(calls->senders[0], box);
        }
    }
    EXPECT_TRUE(engine::Log::contains("SMallQuickUseBox::OnItemUse() props 905 not used, result 9"));
    // A pack's use toasts "ItemText7"; a short record is logged.
    clearToast();
    post(1056, useAnswer(1001, 0, 0));
    EXPECT_EQ(toast(), "Opened: Ore crate");
    post(1056, {1, 2});
    EXPECT_TRUE(engine::Log::contains("SMallQuickUseBox::OnItemUse() short record"));
}

TEST_F(QuickBoxTest, QuickUseChooserModesOnlyCallBack) {
    setBag(9, 6, 0);
    SMallQuickUseBox::showDecompCard(9, 6, true, 1, 6, calls, ENGINE_CALLND(Calls::onCall));
    frames(40);
    SMallQuickUseBox* box = useBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(box->isDecompCardMode());
    EXPECT_EQ(box->getSlider()->getValue(), 6);
    EXPECT_EQ(box->getSlider()->getMaxValue(), 6);
    EXPECT_EQ(text(box, "2/9/1"), "/6");
    EXPECT_EQ(box->getUseButton()->getLabel(), "OK");
    EXPECT_EQ(hud->popupCount(), 1u);
    ASSERT_TRUE(tapNode(box->getUseButton()));
    EXPECT_EQ(calls->values, std::vector<int>{6});
    EXPECT_TRUE(queued().empty());
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->isDecompCardMode());
    EXPECT_EQ(box->getUseButton()->getLabel(), "Use all");
    EXPECT_EQ(hud->popupCount(), 0u);

    // The gem merge starts at its maximum and shows the merge total.
    SMallQuickUseBox::showMergeGem(9, 3, false, 2, 5, calls, ENGINE_CALLND(Calls::onCall));
    frames(40);
    EXPECT_TRUE(box->isMergeGemMode());
    EXPECT_EQ(box->getSlider()->getValue(), 5);
    EXPECT_EQ(text(box, "2/9/1"), "/5");
    EXPECT_EQ(box->getUseButton()->getLabel(), "Merge all");
    box->getSlider()->setValue(3, true);
    ASSERT_TRUE(tapNode(box->getUseButton()));
    EXPECT_EQ(calls->values, (std::vector<int>{6, 3}));
    EXPECT_TRUE(queued().empty());

    // The use mode again: its own caption, no chooser callback.
    setBag(905, 2, 0);
    SMallQuickUseBox::show(905, 2, nullptr, nullptr);
    frames(40);
    EXPECT_EQ(box->getUseButton()->getLabel(), "Use");
    ASSERT_TRUE(tapNode(box->getUseButton()));
    EXPECT_EQ(calls->values.size(), 2u);
    EXPECT_EQ(queued(), (std::vector<Request>{{1055, 905, 0, 1}}));
}
