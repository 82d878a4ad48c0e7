// The building-queue boxes: the offers by purchasable queues and VIP type,
// the queue prices of SysParam row 3 (tests/fixtures/spendbox), the answers,
// the removal after each use and the build-queue purchase box sending 1931.
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Display/SIconNumber.h"
#include "MsgBox/SpendBoxTestSupport.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/MsgBox/SBuildingQueueWarningBox.h"
#include "UI/MsgBox/SBuildingQueueWarningBoxMin.h"
#include "UI/MsgBox/SBuyBuildQueueBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/DrawRecorder.h"

using namespace spendboxtest;

// Fixture for the warning boxes and the purchase box. A test sets up the player with state(),
// opens a box with open(), taps one of its buttons and reads what the shared answers object
// recorded. The answer codes are 1 for paying the credits, 2 for buying a queue and 3 for going to
// VIP.
class SBuildingQueueBoxTest : public SpendBoxTest {
protected:
    // The boxes are singletons, so one left open would carry its texts and visibility into the
    // next test. They are released before the base TearDown runs.
    void TearDown() override {
        SBuildingQueueWarningBox::releaseInstance();
        SBuildingQueueWarningBoxMin::releaseInstance();
        SBuyBuildQueueBox::releaseInstance();
        SpendBoxTest::TearDown();
    }
    // MaxBuildQueueNum 6 allows 5 queues without VIP: owning q leaves 5 - q to buy.
    void state(int purchasable, int vipType, int credits) {
        // Worked example: purchasable 2 gives buildQueues 3, and purchasable 0 gives 5, the full
        // allowance. The result depends on the table's limit, which is why tests compare
        // CanBuyBuildQueueNum() with the number they asked for.
        resources()->buildQueues = 5 - purchasable;
        // -1 stands for a player without VIP, who gets the VIP offer. The tests pass 9, 10 or 11
        // for a player to whom that offer does not apply.
        hub->getPlayerInfo()->vipType = static_cast<int8_t>(vipType);
        resources()->credits = credits;
    }
    // Shows either box through the same base pointer. The 30 passed here is the credit cost that
    // later appears at "4/5/1". Callers keep the result in a WeakRef when they expect the box to
    // be removed, because a plain pointer would dangle after an answer.
    SBuildingQueueWarningBox* open(bool small) {
        SBuildingQueueWarningBox* box =
            small ? SBuildingQueueWarningBoxMin::getSingleton() : SBuildingQueueWarningBox::getSingleton();
        box->showWarningBox("ignored", "The dock ends first.", answers, ENGINE_CALLND(Answers::onAnswer), 30,
                            7);
        // The checks and taps that follow need a box that has been through its opening, so 40
        // frames are run first.
        frames(40);
        return box;
    }
    // A path is looked up from the panel, not from the box root. A missing control also counts as
    // not shown, so a false result alone does not prove that the section exists and is hidden.
    static bool shown(SBuildingQueueWarningBox* box, const char* path) {
        engine::Node* n = box->FindControl(path, box->getPanel());
        return n && n->isVisible();
    }
    static std::string number(SBuildingQueueWarningBox* box, const char* path) {
        SIconNumber* icon = nullptr;
        return box->FindControl(&icon, path, box->getPanel()) ? icon->NumberLabel()->getString() : "<none>";
    }
};

TEST_F(SBuildingQueueBoxTest, FullBoxOffersAllThreeWithTheQueuePriceByQueuesLeft) {
    struct Case {
        int purchasable;
        int price;
    };
    // The price depends on how many queues are left: with two to buy the next costs 50, with one
    // it costs 120. VIP type -1 keeps the VIP offer valid, so both offers apply and the full box
    // shows its panel.
    for (const Case c : {Case{2, 50}, Case{1, 120}}) {
        state(c.purchasable, -1, 1000);
        ASSERT_EQ(hub->CanBuyBuildQueueNum(), c.purchasable);
        // No button is tapped inside the loop, so the box of the first round is still open here.
        // Releasing it makes the second round build a new one with the price for one queue.
        SBuildingQueueWarningBox::releaseInstance();
        engine::WeakRef<SBuildingQueueWarningBox> box(open(false));
        ASSERT_TRUE(box.get());
        EXPECT_EQ(box.get()->getParent(), hud);
        EXPECT_EQ(box.get()->getZOrder(), 199);
        EXPECT_TRUE(hud->hasMsgBox());
        EXPECT_TRUE(box.get()->getPanel()->isVisible());
        EXPECT_TRUE(shown(box.get(), "5"));
        EXPECT_EQ(box.get()->getQueuePrice(), c.price);
        EXPECT_EQ(number(box.get(), "5/5/1"), std::to_string(c.price));
        // This cost comes from open() and stays 30 in both rounds, unlike the queue price, which
        // follows the number of queues left.
        EXPECT_EQ(number(box.get(), "4/5/1"), "30");
        engine::LabelTTF* text = nullptr;
        ASSERT_TRUE(box.get()->FindControl(&text, "4/4", box.get()->getPanel()));
        EXPECT_EQ(text->getString(), "The dock ends first.");
        // The frame has its own title: the first string given to showWarningBox(), "ignored", must
        // not turn up here.
        EXPECT_EQ(box.get()->getFrame()->getAttributes().at("Title"), "All build queues busy");
    }
    // The last one is still open: buying the queue at exactly its price answers 2 and removes the box.
    resources()->credits = 120;
    SBuildingQueueWarningBox* box = SBuildingQueueWarningBox::getInstance();
    ASSERT_NE(box, nullptr);
    engine::WeakRef<SBuildingQueueWarningBox> weak(box);
    // The button goes away with its box, so after the tap this pointer is compared as an address
    // and not dereferenced.
    CMScale9Button* queue = box->getQueueButton();
    ASSERT_TRUE(tapNode(queue));
    // Credits of 120 against a price of 120 are enough: the comparison must let equality through.
    // The answer carries the tapped button as its sender, not the box.
    EXPECT_EQ(answers->codes, std::vector<int>{2});
    EXPECT_EQ(answers->senders, std::vector<engine::Node*>{queue});
    EXPECT_FALSE(weak.get());
    EXPECT_EQ(SBuildingQueueWarningBox::getInstance(), nullptr);
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_EQ(hud->popupCount(), 0u);
}

// The credits cost stood over the lower half of "Finish now": in either box
// the cost icons and their numbers are drawn clear of every button's caption.
TEST_F(SBuildingQueueBoxTest, CostsStandClearOfTheButtonCaptions) {
    // Both singletons are released at the start of each round, so neither the other variant nor an
    // earlier opening is still on the stage when the draw records are taken.
    for (bool small : {false, true}) {
        SCOPED_TRACE(small ? "small box" : "full box");
        SBuildingQueueWarningBox::releaseInstance();
        SBuildingQueueWarningBoxMin::releaseInstance();
        state(2, small ? 9 : -1, 1000);  // the small box shows its panel when one offer is missing
        SBuildingQueueWarningBox* box = open(small);
        ASSERT_TRUE(box->getPanel()->isVisible());
        std::vector<engine::Node*> costs;
        for (const char* path : {"4/5/1", "5/5/1"})
            if (engine::Node* n = box->FindControl(path, box->getPanel())) costs.push_back(n);
        // Both costs have to be found. With a null skipped silently, the overlap check below could
        // pass without having looked at one of them.
        ASSERT_EQ(costs.size(), 2u);
        // One of these may be null, so the loop over them tests the pointer before using it.
        const std::vector<engine::Node*> buttons{box->getPayButton(), box->getQueueButton(), box->getVIPButton()};
        // Walks from a node up through its parents and counts the node itself as being under top.
        // This assigns a drawn label or sprite to the cost icon or button that contains it,
        // however deep it sits.
        auto under = [](const engine::Node* node, const engine::Node* top) {
            for (const engine::Node* n = node; n; n = n->getParent())
                if (n == top) return true;
            return false;
        };
        // Recording is switched on and cleared right before a single frame, so the records
        // describe one drawing of the settled box. Records from earlier frames could hold
        // positions from the opening.
        engine::DrawRecorder::get().setEnabled(true);
        engine::DrawRecorder::get().clear();
        frames(1);
        std::vector<engine::Rect2> costBoxes, captions;
        for (const engine::DrawRecord& r : engine::DrawRecorder::get().records()) {
            const engine::Node* node = r.node.get();
            // Records are dropped when their node has died, when they have a target set, or when
            // their box has no width. None of these gives a usable place on the stage.
            if (!node || r.target || r.worldBox.size.width <= 0.f) continue;
            bool cost = false;
            for (const engine::Node* c : costs) cost = cost || under(node, c);
            // Cost records are sorted out first and skip the caption test. A cost number that sits
            // inside a button is a label too, and would otherwise be listed as a caption and
            // collide with itself.
            if (cost) {
                costBoxes.push_back(r.worldBox);
                continue;
            }
            // Captions are non-empty labels. Other drawings that belong to a button, such as its
            // background, are left out because a cost may lie over them.
            if (r.kind != "label" || r.name.str().empty()) continue;
            for (const engine::Node* b : buttons)
                if (b && under(node, b)) captions.push_back(r.worldBox);
        }
        // These two lower bounds keep the nested loops from passing on empty lists.
        EXPECT_GE(costBoxes.size(), 2u);
        EXPECT_GE(captions.size(), 2u);
        // Every cost box is compared with every caption, not just with that of its own button,
        // since a cost could slide over a neighbour.
        for (const engine::Rect2& c : costBoxes)
            for (const engine::Rect2& t : captions)
                EXPECT_FALSE(c.intersectsRect(t)) << "cost at (" << c.getMinX() << ", " << c.getMinY() << ")-("
                                                  << c.getMaxX() << ", " << c.getMaxY() << ") over a caption at ("
                                                  << t.getMinX() << ", " << t.getMinY() << ")";
    }
}

// An offer and its price are separate conditions. With three queues left the queue is offered, but
// there is no price for it, so the section "5" is hidden while the panel and the VIP section stay.
TEST_F(SBuildingQueueBoxTest, NoQueuePriceHidesTheQueueSectionInEitherBox) {
    // Three queues to buy: the price list has no entry.
    state(3, -1, 1000);
    engine::WeakRef<SBuildingQueueWarningBox> full(open(false));
    EXPECT_TRUE(full.get()->isQueueOffered());
    EXPECT_FALSE(full.get()->hasQueuePrice());
    EXPECT_TRUE(full.get()->getPanel()->isVisible());  // both offers apply
    EXPECT_FALSE(shown(full.get(), "5"));
    EXPECT_TRUE(shown(full.get(), "6"));
    // tapNode() returning true does not mean the button reacted. The queue button has no price to
    // charge, so no answer comes and the box stays open for the next steps.
    ASSERT_TRUE(tapNode(full.get()->getQueueButton()));
    EXPECT_TRUE(answers->codes.empty());
    ASSERT_TRUE(full.get());
    hud->ClosePopupDialog();  // the frame's close: removed, nobody told
    // Closing takes some frames, so the weak reference is checked after 60 of them.
    frames(60);
    EXPECT_FALSE(full.get());
    EXPECT_TRUE(answers->codes.empty());
    EXPECT_FALSE(hud->hasMsgBox());

    // The small box with the VIP offer not applying: its queue section stays hidden too.
    state(3, 9, 1000);
    engine::WeakRef<SBuildingQueueWarningBox> small(open(true));
    EXPECT_TRUE(small.get()->isSmall());
    EXPECT_TRUE(small.get()->isIncomplete());
    EXPECT_TRUE(small.get()->getPanel()->isVisible());
    EXPECT_FALSE(shown(small.get(), "5"));
    EXPECT_FALSE(shown(small.get(), "6"));
    ASSERT_TRUE(tapNode(small.get()->getQueueButton()));
    EXPECT_TRUE(answers->codes.empty());
    // Paying the credits does not depend on the queue price: with 1000 credits against 30 it still
    // answers 1 and removes the box.
    ASSERT_TRUE(tapNode(small.get()->getPayButton()));
    EXPECT_EQ(answers->codes, std::vector<int>{1});
    EXPECT_FALSE(small.get());
}

// The small box is meant for exactly one missing offer, the full box for none. The cases go
// through VIP alone, queue alone, both offers in the small box, and one missing in the full box.
TEST_F(SBuildingQueueBoxTest, SmallBoxShowsTheOneOfferThatApplies) {
    // No queue left to buy, no VIP: the VIP section.
    state(0, -1, 1000);
    engine::WeakRef<SBuildingQueueWarningBox> vip(open(true));
    EXPECT_TRUE(vip.get()->getPanel()->isVisible());
    EXPECT_FALSE(shown(vip.get(), "5"));
    EXPECT_TRUE(shown(vip.get(), "6"));
    ASSERT_TRUE(tapNode(vip.get()->getVIPButton()));
    EXPECT_EQ(answers->codes, std::vector<int>{3});
    EXPECT_FALSE(vip.get());
    EXPECT_FALSE(hud->hasMsgBox());

    // VIP 10 with two queues to buy: the queue section at "AddBuildingList_1".
    state(2, 10, 1000);
    ASSERT_EQ(hub->CanBuyBuildQueueNum(), 2);
    engine::WeakRef<SBuildingQueueWarningBox> queue(open(true));
    EXPECT_TRUE(queue.get()->getPanel()->isVisible());
    EXPECT_TRUE(shown(queue.get(), "5"));
    EXPECT_FALSE(shown(queue.get(), "6"));
    EXPECT_EQ(number(queue.get(), "5/5/1"), "50");
    // Nothing was answered in this case, so the box is still alive and has to be released by hand
    // before the next state is tried.
    SBuildingQueueWarningBoxMin::releaseInstance();

    // Both offers apply: the small box shows its frame with the panel hidden, and so does
    // the full box when one does not.
    state(2, -1, 1000);
    engine::WeakRef<SBuildingQueueWarningBox> both(open(true));
    EXPECT_TRUE(both.get()->isVisible());
    EXPECT_FALSE(both.get()->getPanel()->isVisible());
    SBuildingQueueWarningBoxMin::releaseInstance();
    state(2, 11, 1000);
    engine::WeakRef<SBuildingQueueWarningBox> fullVip(open(false));
    EXPECT_TRUE(fullVip.get()->isVisible());
    EXPECT_FALSE(fullVip.get()->getPanel()->isVisible());
    // VIP type 11 withdraws the VIP offer. With one offer left the full box hides its panel,
    // although the box node itself stays visible.
    EXPECT_FALSE(fullVip.get()->isVIPOffered());
}

TEST_F(SBuildingQueueBoxTest, CreditsShortAskTheTopUpAndRemoveTheBox) {
    // 29 credits are one short of the cost of 30 and also below the queue price of 50, so both
    // numbers are expected in red.
    state(2, -1, 29);
    engine::WeakRef<SBuildingQueueWarningBox> box(open(false));
    SIconNumber* cost = nullptr;
    ASSERT_TRUE(box.get()->FindControl(&cost, "4/5/1", box.get()->getPanel()));
    EXPECT_EQ(cost->getNumberColor(), engine::Color3B(255, 0, 0));
    SIconNumber* price = nullptr;
    ASSERT_TRUE(box.get()->FindControl(&price, "5/5/1", box.get()->getPanel()));
    EXPECT_EQ(price->getNumberColor(), engine::Color3B(255, 0, 0));
    ASSERT_TRUE(tapNode(box.get()->getPayButton()));
    // The box is already gone when the question appears, and its caller hears nothing. Whoever
    // opened it cannot count on an answer in this case.
    EXPECT_FALSE(box.get());
    EXPECT_TRUE(answers->codes.empty());
    ASSERT_TRUE(topUpAsked());
    // The left button accepts the question and leads to the mall, which is asked for page 0.
    ASSERT_TRUE(tapNode(SCommonMsgBox::getSingleton()->getLeftButton()));
    frames(60);
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
    EXPECT_FALSE(hud->hasMsgBox());
    // The mall opened on its top-up page, waiting for its shop list; both go
    // before the next box.
    EXPECT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(SIncreaseQuantityUI::kDialogType));
    hud->hideDialog();
    SWaitBox::hide();
    frames(5);

    // Credits equal to the cost: the choice goes through.
    state(2, -1, 30);
    engine::WeakRef<SBuildingQueueWarningBox> again(open(false));
    ASSERT_TRUE(tapNode(again.get()->getPayButton()));
    EXPECT_EQ(answers->codes, std::vector<int>{1});
    // The queue at 50 with 30 credits: the question, no answer.
    state(2, -1, 30);
    engine::WeakRef<SBuildingQueueWarningBox> third(open(false));
    ASSERT_TRUE(tapNode(third.get()->getQueueButton()));
    // The codes accumulate over the test, so this single 1 is still the answer of the previous box
    // and shows that the queue button added none.
    EXPECT_EQ(answers->codes, std::vector<int>{1});
    EXPECT_FALSE(third.get());
    EXPECT_TRUE(topUpAsked());
}

// This box handles its own purchase when it is shown without a target and callback. It then checks
// the credits, asks through an Alert when they are short, and sends the request itself.
TEST_F(SBuildingQueueBoxTest, BuyBuildQueueBoxSendsItselfWithoutACaller) {
    resources()->credits = 49;
    const std::string format = CCLocalizedString("SBuyBuildQueueBox_2", "SBuyBuildQueueBox_2");
    SBuyBuildQueueBox::show(50, format.c_str(), nullptr, nullptr);
    frames(40);
    SBuyBuildQueueBox* box = SBuyBuildQueueBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getZOrder(), 200);
    EXPECT_TRUE(hud->hasMsgBox());
    EXPECT_EQ(box->getTextLabel()->getString(), "One more build queue for 50 credits?");
    EXPECT_EQ(box->getPriceLabel()->getString(),
              "<img src='resource_mallpoint.png' align='1'><font size='20' color='#FFFFFF'>50</font></img>");
    // 49 credits against a price of 50: the box must stay visible behind the Alert, because the
    // same showing is used again below.
    ASSERT_TRUE(tapNode(box->getBuyButton()));
    EXPECT_TRUE(box->isVisible());
    ASSERT_TRUE(Alert::hasInstance());
    EXPECT_EQ(Alert::getInstance()->getText(), "Not enough credits. Top up?");
    EXPECT_TRUE(sentIds().empty());

    // The credits are raised without another show(). The second tap succeeds because the balance
    // is read at the tap, not remembered from the opening.
    resources()->credits = 50;
    ASSERT_TRUE(tapNode(box->getBuyButton()));
    EXPECT_EQ(sentIds(), std::vector<int>{1931});
    EXPECT_EQ(net->peekSendData(0).size(), 4u);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(hud->hasMsgBox());

    // With a caller the caller buys; cancel hides at once and tells nobody.
    SBuyBuildQueueBox::show(50, nullptr, answers, ENGINE_CALLND(Answers::onAnswer));
    frames(40);
    // A null format is allowed and gives an empty text.
    EXPECT_EQ(box->getTextLabel()->getString(), "");
    ASSERT_TRUE(tapNode(box->getBuyButton()));
    // Here the sender is the box itself and not the tapped button, unlike in the warning boxes.
    EXPECT_EQ(answers->codes, std::vector<int>{-999});
    EXPECT_EQ(answers->senders, std::vector<engine::Node*>{box});
    // The one message is the earlier purchase. With a caller set, the box leaves the sending to
    // that caller.
    EXPECT_EQ(sentIds().size(), 1u);
    SBuyBuildQueueBox::show(50, nullptr, answers, ENGINE_CALLND(Answers::onAnswer));
    frames(40);
    ASSERT_TRUE(tapNode(box->getCancelButton()));
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_EQ(answers->codes.size(), 1u);
}
