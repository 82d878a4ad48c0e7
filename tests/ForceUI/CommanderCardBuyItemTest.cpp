// The recruit card slot loaded through the layout element "CommanderCardBuyItem":
// its face from the card table, the text setters, the claim and crystal
// claim timelines with the handlers they fire, reset and leaving the stage.
#include <gtest/gtest.h>

#include "Common/Effects/BaseAnimate.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9Button.h"
#include "ForceUI/ForceUITestSupport.h"
#include "UI/ForceUI/CommanderCardBuyItem.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/LayoutTouch.h"

namespace {

// Counts each handler and keeps what the node handlers were given.
class Handlers : public engine::Object {
public:
    int mall = 0, detail = 0, flipFinished = 0, claimFinished = 0, cardShown = 0, crystalShown = 0;
    engine::Node* sender = nullptr;
    // Starts as a non-null dummy, so the null that onDetail is expected to store can be told from
    // a handler that never ran.
    void* data = reinterpret_cast<void*>(1);
    int mallTag = -99;
    // Zeroes the counters but leaves sender, data and mallTag as they were, so those still hold
    // values from an earlier click.
    void clear() { mall = detail = flipFinished = claimFinished = cardShown = crystalShown = 0; }
    void onMall(engine::Node* s, void* d) {
        ++mall;
        sender = s;
        // Reads the int behind the pointer during the call and keeps a copy, so the test does not
        // depend on how long that storage lives.
        mallTag = d ? *static_cast<int*>(d) : -99;
    }
    void onDetail(engine::Node* s, void* d) {
        ++detail;
        sender = s;
        data = d;
    }
    void onFlipFinished() { ++flipFinished; }
    void onClaimFinished() { ++claimFinished; }
    void onCardShown() { ++cardShown; }
    void onCrystalShown() { ++crystalShown; }
};

class CardBuyItemTest : public forcetest::ForceTest {
protected:
    void SetUp() override {
        ForceTest::SetUp();
        installPack(packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/commanderui/pack"));
        for (const char* f :
             {"card_draw_back.png", "card_draw_dna.png", "btn_common.png", "get_card_light.png",
              "daw_card_light1_01.png", "daw_card_light2.png", "daw_card_light3.png",
              "draw_card_explode_01.png", "card_divine_badge.png", "card_divine_scan.png",
              "card_divine_stamp.png", "card_crystal_flash.png", "resource_mallpoint.png"})
            hudtest::addFrame(f, 100, 100);
        root = LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/CardBuy.xml", -77);
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        slot = dynamic_cast<CommanderCardBuyItem*>(root->getChildByTag(1));
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(slot->isInited());  // loaded at creation
        handlers = new Handlers();
        frame();
    }
    void TearDown() override {
        if (root) root->removeFromParentAndCleanup(true);
        root = nullptr;
        frame();
        handlers->release();
        ForceTest::TearDown();
    }
    template <class T>
    T* at(const char* path) {
        return dynamic_cast<T*>(slot->FindControl(path));
    }
    std::string label(const char* path) {
        auto* l = at<engine::LabelTTF>(path);
        return l ? l->getString() : "<none>";
    }
    // Looks at the control's own flag, and an absent path counts as not shown, so a false result
    // alone does not tell hidden from absent.
    bool shown(const char* path) {
        engine::Node* n = slot->FindControl(path);
        return n && n->isVisible();
    }
    // What the card-draw page does before a claim.
    void drawn(int cardId, bool crystal, bool withCrystalHandler) {
        // Comes first because it puts the card id back to -1 and clears the claimed mark, which
        // the calls below set anew.
        slot->reset();
        slot->setButtonText("");
        slot->setPropsID(cardId);
        slot->setShouldPlayChangeToCrystalAnimat(crystal);
        slot->setCardLevel(0);
        slot->setClaimAnimateFinishedCallback(handlers, ENGINE_CALL(Handlers::onClaimFinished));
        slot->setCardShowCallback(handlers, ENGINE_CALL(Handlers::onCardShown));
        // False merely skips the call and clears nothing; the tests that pass false do so on a
        // slot that has never been given a crystal handler.
        if (withCrystalHandler) slot->setCrystalShowCallback(handlers, ENGINE_CALL(Handlers::onCrystalShown));
        slot->setClamed();
    }

    engine::Node* root = nullptr;
    CommanderCardBuyItem* slot = nullptr;
    Handlers* handlers = nullptr;
};

TEST_F(CardBuyItemTest, FaceComesFromTheCardRowAndBadIdsLeaveIt) {
    EXPECT_EQ(slot->getCardType(), -1);
    for (const char* p : {"5", "51", "6", "7", "9", "10", "11/1", "11/2/1", "61", "14", "15", "16", "17"})
        EXPECT_FALSE(shown(p)) << p;
    slot->setPropsID(33);
    EXPECT_EQ(label("2/4"), "Deneb");
    EXPECT_EQ(label("2/12"), "Storm Call");
    EXPECT_EQ(slot->getCardType(), 4);
    EXPECT_EQ(label("2/5"), "1");
    EXPECT_EQ(hudtest::frameOf(at<engine::Sprite>("2/2")), "Cmd33.png");
    const engine::Color3B colour = at<engine::LabelTTF>("2/12")->getColor();
    const engine::Color3B expected = ZurEvadi::GetTextColor("#F800F8");
    EXPECT_EQ(colour.r, expected.r);
    EXPECT_EQ(colour.b, expected.b);
    EXPECT_EQ(slot->getAffectFrameName("get_card_light"), "get_card_light_r");

    // The level is stored from zero but shown from one: setCardLevel(0) writes "1" and
    // setCardLevel(8) writes "9", while getCardLevel returns the number that was passed in.
    const struct {
        int level;
        const char* shown;
    } levels[] = {{0, "1"}, {8, "9"}};
    for (const auto& c : levels) {
        slot->setCardLevel(c.level);
        EXPECT_EQ(label("2/5"), c.shown);
        EXPECT_EQ(slot->getCardLevel(), c.level);
    }
    // An id without a card row is still stored and returned by getSkillID, but name, type and
    // level text keep what card 33 and the last level left, hence "Deneb", 4 and "9".
    for (int bad : {-1, 999}) {
        slot->setPropsID(bad);
        EXPECT_EQ(slot->getSkillID(), bad);
        EXPECT_EQ(label("2/4"), "Deneb") << bad;
        EXPECT_EQ(slot->getCardType(), 4) << bad;
        EXPECT_EQ(label("2/5"), "9") << bad;
    }
}

TEST_F(CardBuyItemTest, ButtonTextAndClaimedText) {
    auto* price = at<RichTextLabel>("4");
    auto* buy = at<SScale9Button>("3");
    ASSERT_NE(price, nullptr);
    ASSERT_NE(buy, nullptr);
    hub->getPlayerResourceInfo()->credits = 50;
    slot->setNeedMalls(80);
    EXPECT_TRUE(price->isVisible());
    EXPECT_NE(price->getString().find("#ff0000"), std::string::npos);
    EXPECT_NE(price->getString().find(" 80"), std::string::npos);
    buy->setLabel("Draw");
    // Null and the empty string differ: null changes neither caption nor price, while "" clears
    // the caption and hides the price.
    slot->setButtonText(nullptr);
    EXPECT_TRUE(price->isVisible());
    EXPECT_EQ(buy->getLabel(), "Draw");
    slot->setButtonText("");
    EXPECT_FALSE(price->isVisible());
    EXPECT_EQ(buy->getLabel(), "");
    slot->setClamed();
    EXPECT_TRUE(slot->isClamed());
    EXPECT_EQ(price->getString(), CCLocalizedString("NewText1", "NewText1"));
    EXPECT_FALSE(price->isVisible());  // claiming leaves the visibility
}

TEST_F(CardBuyItemTest, ButtonsReportTheSlotToTheirHandlers) {
    slot->setTag(7);
    slot->setMallBtnClickCallback(handlers, ENGINE_CALLND(Handlers::onMall));
    slot->setDetailBtnClickCallback(handlers, ENGINE_CALLND(Handlers::onDetail));
    // The untouchable slot is tapped first, so the zero count shows the block itself; once a tap
    // is taken, buttons 3 and 8 are hidden.
    slot->setTouchable(false);
    layouttouch::tap(slot->GetContent(), "3");
    EXPECT_EQ(handlers->mall, 0);
    slot->setTouchable(true);
    ASSERT_TRUE(layouttouch::tap(slot->GetContent(), "3"));
    EXPECT_EQ(handlers->mall, 1);
    EXPECT_EQ(handlers->sender, slot);
    EXPECT_EQ(handlers->mallTag, 7);
    EXPECT_FALSE(shown("3"));
    EXPECT_FALSE(shown("8"));

    slot->setPropsID(31);
    slot->flipCard(false);  // the card face shows, waiting
    frame();
    EXPECT_TRUE(shown("2"));
    // flipCard(false) leaves the face partly transparent at opacity 178 with the waiting effect as
    // its child; a finished claim brings the opacity to 255.
    EXPECT_EQ(at<engine::Sprite>("2")->getOpacity(), 178);
    ASSERT_NE(slot->getWaitingEffect(), nullptr);
    EXPECT_EQ(slot->getWaitingEffect()->getParent(), slot->FindControl("2"));
    ASSERT_TRUE(layouttouch::tap(slot->GetContent(), "2/11"));
    EXPECT_EQ(handlers->detail, 1);
    EXPECT_EQ(handlers->data, nullptr);
    EXPECT_EQ(handlers->sender, slot);
}

TEST_F(CardBuyItemTest, CardClaimRevealsAndEndsAfterItsTimeline) {
    // The samples sit just either side of the expected moments. For card 33 the steps add up to
    // 0.15, 0.25, 1.8 and 2.0 s around an end at 1.9 s; for card 34 the last two are 3.7 and 3.9 s
    // around 3.8 s.
    const struct {
        int card;
        float end;
    } cases[] = {{33, 1.9f}, {34, 3.8f}};
    for (const auto& c : cases) {
        handlers->clear();
        drawn(c.card, false, true);
        slot->flipCard(true);
        EXPECT_EQ(slot->getAnimationState(), CommanderCardBuyItem::kStateAnimating);
        stepFor(0.15f);
        EXPECT_EQ(handlers->cardShown, 0) << c.card;
        stepFor(0.1f);
        EXPECT_EQ(handlers->cardShown, 1) << c.card;
        stepFor(c.end - 0.35f);
        EXPECT_EQ(handlers->claimFinished, 0) << c.card;
        EXPECT_EQ(slot->getAnimationState(), CommanderCardBuyItem::kStateAnimating);
        stepFor(0.2f);
        EXPECT_EQ(handlers->claimFinished, 1) << c.card;
        EXPECT_EQ(handlers->crystalShown, 0) << c.card;
        EXPECT_EQ(slot->getAnimationState(), CommanderCardBuyItem::kStateIdle);
        EXPECT_TRUE(shown("2")) << c.card;
        EXPECT_EQ(at<engine::Sprite>("2")->getOpacity(), 255);
        // A further second shows that the finish handler is not called again once the slot is
        // idle.
        stepFor(1.f);
        EXPECT_EQ(handlers->claimFinished, 1) << c.card;
    }
}

TEST_F(CardBuyItemTest, CrystalClaimHidesTheCardAndShowsTheCrystal) {
    drawn(33, true, true);
    slot->flipCard(true);
    stepFor(0.25f);
    EXPECT_EQ(handlers->cardShown, 1);
    stepFor(1.f);  // 1.25 s
    EXPECT_TRUE(shown("2"));
    stepFor(0.2f);  // 1.45 s
    EXPECT_FALSE(shown("2"));
    EXPECT_TRUE(shown("17"));
    EXPECT_EQ(handlers->crystalShown, 0);
    stepFor(0.3f);  // 1.75 s
    EXPECT_EQ(handlers->crystalShown, 1);
    // The claim counts as finished while the crystal is still visible; it is gone by 2.15 s, so
    // code run by the finish handler cannot assume the visuals have ended.
    EXPECT_EQ(handlers->claimFinished, 1);
    EXPECT_TRUE(shown("17"));  // still spinning out
    stepFor(0.4f);
    EXPECT_FALSE(shown("17"));
    EXPECT_FALSE(shown("2"));  // the card stays turned into crystals
}

TEST_F(CardBuyItemTest, WithoutCrystalHandlerTheCrystalHidesAfterItsSpin) {
    drawn(32, true, false);
    slot->flipCard(true);
    stepFor(1.6f);
    EXPECT_TRUE(shown("17"));
    // Whether a crystal handler is set changes the timing: here control 17 is hidden by 1.72 s,
    // while with a handler it is still visible at 1.75 s.
    stepFor(0.12f);  // 1.72 s
    EXPECT_FALSE(shown("17"));
    EXPECT_EQ(handlers->crystalShown, 0);
    EXPECT_EQ(handlers->claimFinished, 1);
}

TEST_F(CardBuyItemTest, HandlersSurviveResetAndTheFaceGoesDown) {
    drawn(31, false, false);
    slot->setFlipAnimateFinishedCallback(handlers, ENGINE_CALL(Handlers::onFlipFinished));
    slot->flipCard(false);
    frame();
    // The reset interrupts a card that is face up and waiting. The waiting effect stays alive and
    // is just hidden, since the test still reads it through the slot.
    slot->reset();
    EXPECT_EQ(slot->getSkillID(), -1);
    EXPECT_EQ(slot->getCardType(), -1);
    EXPECT_FALSE(slot->isClamed());
    EXPECT_EQ(slot->getNeedMalls(), 100);
    EXPECT_EQ(slot->getCommanderId(), -1);
    EXPECT_EQ(slot->getAnimationState(), CommanderCardBuyItem::kStateIdle);
    EXPECT_TRUE(shown("1"));
    EXPECT_TRUE(shown("1/1"));
    EXPECT_FALSE(shown("2"));
    EXPECT_FALSE(slot->getWaitingEffect()->isVisible());

    slot->setPropsID(31);  // the handlers of before the reset
    // The setters in drawn are not called again, so the counts below come from handlers registered
    // before the reset. The flip handler stays at 0 because a claim that runs to its end reports
    // through the claim handler.
    slot->flipCard(true);
    stepFor(2.f);
    EXPECT_EQ(handlers->cardShown, 1);
    EXPECT_EQ(handlers->claimFinished, 1);
    EXPECT_EQ(handlers->flipFinished, 0);
}

TEST_F(CardBuyItemTest, LeavingTheStageMidClaimRunsOnlyTheFlipFinish) {
    drawn(34, false, true);
    slot->setFlipAnimateFinishedCallback(handlers, ENGINE_CALL(Handlers::onFlipFinished));
    slot->flipCard(true);
    stepFor(1.f);
    // Removal drops the parent's reference, so the test takes its own to keep reading the slot; it
    // is given back at the end.
    slot->retain();
    slot->removeFromParentAndCleanup(true);
    EXPECT_EQ(slot->getAnimationState(), CommanderCardBuyItem::kStateIdle);
    EXPECT_EQ(handlers->flipFinished, 1);
    EXPECT_EQ(handlers->claimFinished, 0);
    // Card 34's claim ends at 3.8 s and was cut at 1 s, so four more seconds would cover the rest
    // of the timeline had it kept running.
    stepFor(4.f);
    EXPECT_EQ(handlers->claimFinished, 0);
    slot->release();
}

}  // namespace
