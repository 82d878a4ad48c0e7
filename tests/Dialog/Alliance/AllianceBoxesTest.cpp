// The information page's donation, upgrade and mail boxes, loaded from a
// test layout that holds them as the page does, against a devserver playing
// the game server: 1562 / 1563 and client message 2601, 1583, and 1664 with
// the stored mails left.
#include "Dialog/AlliancePageTestSupport.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SRadioButtonList.h"
#include "Common/Controls/SToggleButton.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/Alliance/SCorpsDonateBox.h"
#include "UI/Dialog/Alliance/SCorpsSendMailBox.h"
#include "UI/Dialog/Alliance/SCorpsUpgradeBox.h"
#include "UI/Dialog/SPopupDialog.h"
#include "support/ShippedStrings.h"
#include "support/BoxPlacement.h"

using namespace alliancetest;

namespace {

// Fixture for the four tests: the three boxes hang under one root node loaded from the test
// layout, and the tests steer them by writing straight into the client's alliance and resource
// records. Changing a record does not by itself tell a box anything; a test then posts 2601, or
// opens the box again, before it reads the labels.
class AllianceBoxesTest : public AlliancePageTest {
protected:
    // A failed ASSERT here ends SetUp and GoogleTest skips the test body, so the tests may use the
    // three box pointers without checking them. The casts also catch a layout whose tag holds
    // another type of node. The records get fixed starting values so that nothing depends on what
    // the base fixture left in them.
    void SetUp() override {
        AlliancePageTest::SetUp();
        root = LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/AllianceBoxes.xml", -90);
        ASSERT_NE(root, nullptr);
        const engine::Size2 win = engine::Stage::get().winSize();
        root->setPosition(win.width / 2, win.height / 2);
        scene->addChild(root, 300);
        donate = dynamic_cast<SCorpsDonateBox*>(root->getChildByTag(5));
        mail = dynamic_cast<SCorpsSendMailBox*>(root->getChildByTag(6));
        upgrade = dynamic_cast<SCorpsUpgradeBox*>(root->getChildByTag(8));
        ASSERT_NE(donate, nullptr);
        ASSERT_NE(mail, nullptr);
        ASSERT_NE(upgrade, nullptr);
        setResources(0, 0, 0, 0);
        myself()->level = 1;
        myself()->wealth = 0;
        myself()->mailsLeft = 10;
        frame();
    }
    // GoogleTest runs this even after SetUp has failed, so root may still be null. It leaves the
    // scene before the base fixture is torn down.
    void TearDown() override {
        if (root) root->removeFromParentAndCleanup(true);
        AlliancePageTest::TearDown();
    }
    MSG_RESP_CONSORTIAMYSELF* myself() { return hub->GetConsortiaInfoCtrl()->GetConsortiaMyself(); }
    // The parameters stand in the order of the donation kinds: 0 credits, 1 funds, 2 metal, 3
    // helium. This writes the record and notifies nobody; an open box follows after
    // postResourcesChanged().
    void setResources(int credits, int funds, int metal, int helium) {
        MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
        res->credits = credits;
        res->gold = funds;
        res->metal = metal;
        res->helium = helium;
    }
    // As the information page opens it: visible, loaded, then opened on kind 0.
    void openDonate() {
        donate->setVisible(true);
        frames(2);
        donate->setInfo(-1);
        frames(30);
    }
    // Picks a kind by a real tap on its radio button, whose tag is the kind number, so the list's
    // own touch handling is covered too.
    void chooseKind(int kind) {
        ASSERT_NE(donate->getKindList(), nullptr);
        ASSERT_TRUE(layouttouch::tapNode(donate->getKindList()->GetButtonByTag(kind)));
        frame();
        ASSERT_EQ(donate->getKind(), kind);
    }
    template <class Box>
    static std::string label(Box* box, const char* path) {
        engine::LabelTTF* l = nullptr;
        return box->FindControl(&l, path) ? l->getString() : "<none>";
    }
    // Posts the client message locally, without the devserver, and runs a frame before the caller
    // looks at the result.
    static void postResourcesChanged() {
        SMessage* msg = SMessage::createWithData(2601, nullptr, 0);
        engine::Notifier::get().post("2601", msg);
        frame();
    }

    engine::Node* root = nullptr;
    SCorpsDonateBox* donate = nullptr;
    SCorpsSendMailBox* mail = nullptr;
    SCorpsUpgradeBox* upgrade = nullptr;
};

}  // namespace

// The maximum is the amount owned divided by the kind's unit, rounded down and capped at 10000;
// the slider then starts at the smaller of 10 and that maximum. Metal 95000 at 10000 a unit gives
// 9 and starts at 9, while helium 1200000 gives 120 and starts at 10.
TEST_F(AllianceBoxesTest, DonationMaximaComeFromTheResourcesInTheKindsUnits) {
    struct Case {
        int kind;
        int credits, funds, metal, helium;
        int maximum, value;
    };
    // Metal 9999 is one short of a unit and gives 0. Helium -20000 read as unsigned 32 bits is
    // 4294947296, or 429494 units, which the cap brings down to 10000.
    const Case cases[] = {
        {2, 0, 0, 30000, 0, 3, 3},          {2, 0, 0, 95000, 0, 9, 9},       {2, 0, 0, 9999, 0, 0, 0},
        {1, 0, 250000000, 0, 0, 10000, 10}, {0, 5, 0, 0, 0, 5, 5},           {0, 40000, 0, 0, 0, 10000, 10},
        {3, 0, 0, 0, 1200000, 120, 10},     {3, 0, 0, 0, -20000, 10000, 10},  // a negative amount read
                                                                              // unsigned
    };
    openDonate();
    EXPECT_TRUE(boxplacement::expectPlaced(donate->GetContent(), "donation box"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " maximum " << c.maximum);
        setResources(c.credits, c.funds, c.metal, c.helium);
        postResourcesChanged();
        chooseKind(c.kind);
        ArcSlider* slider = donate->getSlider();
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(donate->getMaximum(), c.maximum);
        EXPECT_EQ(slider->getMaxValue(), c.maximum);
        // The slider's lower end is 1 as long as something can be given, and drops to 0 along with
        // the maximum, so the range never runs backwards.
        EXPECT_EQ(slider->getMinValue(), c.maximum > 0 ? 1 : 0);
        EXPECT_EQ(slider->getValue(), c.value);
        EXPECT_EQ(donate->getAmountField()->getString(), std::to_string(c.value));
        EXPECT_EQ(label(donate, "2/13"), std::to_string(c.value));
        EXPECT_EQ(label(donate, "2/12"), "/" + std::to_string(c.maximum));
        EXPECT_EQ(donate->getDonateButton()->getEnabled(), c.maximum > 0);
        EXPECT_EQ(shown(donate->FindControl("2/7/2")), c.kind != 0);
    }
    // The last row has no credits, so the label that shows them must read 0.
    EXPECT_EQ(label(donate, "2/24"), ZurEvadi::stringWithFormat("%d", 0));
}

// Follows one amount from the text field through the slider into the 1562 record, then the 1563
// answer back into a toast.
TEST_F(AllianceBoxesTest, TypedAmountIsHeldToTheMaximumAndDonateSendsTheSlidersAmount) {
    setResources(77, 0, 30000, 0);
    openDonate();
    EXPECT_EQ(donate->getKind(), 0);
    EXPECT_EQ(label(donate, "2/21"), ZurEvadi::GetCountString(30000));
    EXPECT_EQ(label(donate, "2/24"), "77");
    chooseKind(2);
    ASSERT_EQ(donate->getMaximum(), 3);
    struct Typed {
        const char* text;
        int value;
    };
    // With a maximum of 3, "7" becomes 3. The twenty nines exceed even an unsigned 64-bit integer
    // and must still end at the maximum, not at a wrapped number. Field, slider and label have to
    // agree after each entry.
    for (const Typed& t : {Typed{"7", 3}, Typed{"2", 2}, Typed{"99999999999999999999", 3}, Typed{"1", 1}}) {
        SCOPED_TRACE(t.text);
        type(donate->getAmountField(), t.text);
        EXPECT_EQ(donate->getSlider()->getValue(), t.value);
        EXPECT_EQ(donate->getAmountField()->getString(), std::to_string(t.value));
        EXPECT_EQ(label(donate, "2/13"), std::to_string(t.value));
    }
    // The loop left the amount at 1, so the 3 found in the record below must come from this entry
    // being cut to the maximum.
    type(donate->getAmountField(), "7");
    ASSERT_TRUE(layouttouch::tapNode(donate->getDonateButton()));
    ASSERT_TRUE(waitFor(1562));
    const std::vector<uint8_t> sent = got(1562).front().bytes;
    EXPECT_EQ(sent.size(), 20u);
    // The amount is at offset 4 and the kind at offset 8, both four bytes little-endian.
    EXPECT_EQ(getLE(sent, 4, 4), 3);
    EXPECT_EQ(getLE(sent, 8, 4), 2);
    EXPECT_TRUE(donate->isVisible());

    // The answer's value goes through the text's format; the resources
    // going down lower the maximum at once, also while the box is hidden.
    clearToast();
    std::vector<uint8_t> answer = record(1563, 12);
    // The value fills the last four bytes of the 12-byte answer.
    put(answer, 8, 42, 4);
    ASSERT_TRUE(serverSends(answer));
    EXPECT_EQ(toast(), ZurEvadi::stringWithFormat(localized("SCorpsDonateBox1").c_str(), 42));
    donate->setVisible(false);
    setResources(77, 0, 10000, 0);
    postResourcesChanged();
    EXPECT_EQ(donate->getMaximum(), 1);
    EXPECT_EQ(label(donate, "2/21"), ZurEvadi::GetCountString(10000));
    // Two bytes short, the record ends inside its value; it must be dropped without a toast.
    std::vector<uint8_t> cut = record(1563, 10);
    clearToast();
    ASSERT_TRUE(serverSends(cut));
    EXPECT_EQ(toast(), "");
}

TEST_F(AllianceBoxesTest, NothingToGiveIsRefusedAndClosingAsksForTheAllianceRecord) {
    setResources(0, 0, 9999, 0);
    openDonate();
    chooseKind(2);
    ASSERT_FALSE(donate->getDonateButton()->getEnabled());
    clearToast();
    // The disabled button still takes the tap and answers with the refusal text, while nothing is
    // queued for sending.
    ASSERT_TRUE(layouttouch::tapNode(donate->getDonateButton()));
    frame();
    EXPECT_EQ(toast(), localized("SCorpsDonateBox_1"));
    EXPECT_EQ(net->getSendPoolSize(), 0u);

    SPopupDialog* frameNode = dynamic_cast<SPopupDialog*>(donate->GetContent());
    ASSERT_NE(frameNode, nullptr);
    // A nonzero id makes the clearing on close visible.
    myself()->consortiaId = 31;
    frameNode->RunCloseAcion();
    frames(60);
    EXPECT_FALSE(donate->isVisible());
    ASSERT_TRUE(waitFor(1556));
    EXPECT_EQ(static_cast<int64_t>(myself()->consortiaId), 0);  // cleared until the answer
    EXPECT_TRUE(got(1562).empty());

    // A destroyed box hears nothing more.
    EXPECT_TRUE(engine::Notifier::get().isObserving(donate, "1563"));
    root->removeChild(donate, true);
    donate = nullptr;
    ASSERT_TRUE(serverSends(record(1563, 12)));
    postResourcesChanged();
}

TEST_F(AllianceBoxesTest, UpgradeShowsTheNextLevelAndNeedsItsWealth) {
    // The capacity and upkeep lines are formats of the string file.
    const shippedstrings::Scope strings;
    struct Case {
        int level, wealth;
        bool enabled;
        const char* cost;
        int number, grid, efficiency, upkeep, seconds;
    };
    // Wealth 299 against a cost of 300 is refused and exactly 300 is enough. Without a row for the
    // next level the cost is empty, the figures are 0 and the button stays enabled even at wealth
    // 0.
    const Case cases[] = {
        {1, 299, false, "300", 25, 3, 2, 80, 7200},
        {1, 300, true, "300", 25, 3, 2, 80, 7200},
        {2, 5000, true, "900", 30, 4, 3, 120, 14400},
        {3, 0, true, "", 0, 0, 0, 0, 0},  // no row for level 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " wealth " << c.wealth);
        myself()->level = static_cast<uint8_t>(c.level);
        myself()->wealth = c.wealth;
        upgrade->setVisible(true);
        frames(30);
        ASSERT_TRUE(upgrade->isInited());
        EXPECT_TRUE(boxplacement::expectPlaced(upgrade->GetContent(), "upgrade box"));
        EXPECT_EQ(label(upgrade, "1/2/10"),
                  ZurEvadi::stringWithFormat(localized("SCorpsUpgradeBox1").c_str(), c.level + 1));
        EXPECT_EQ(upgrade->getUpgradeButton()->getEnabled(), c.enabled);
        ASSERT_NE(upgrade->getCostLabel(), nullptr);
        EXPECT_EQ(upgrade->getCostLabel()->getString(), c.cost);
        EXPECT_EQ(upgrade->getCostLabel()->getColor(),
                  c.enabled ? engine::Color3B(255, 255, 255) : engine::Color3B(255, 0, 0));
        EXPECT_EQ(label(upgrade, "7/1"),
                  ZurEvadi::stringWithFormat("Members %d (%d grid), metal +%d%%, He3 +%d%%, money +%d%%, "
                                             "building +%d%%, research +%d%%",
                                             c.number, c.grid, c.efficiency, c.efficiency, c.efficiency,
                                             c.efficiency, c.efficiency));
        EXPECT_EQ(label(upgrade, "7/2"), "Upkeep " + std::to_string(c.upkeep));
        EXPECT_EQ(label(upgrade, "7/4"), ZurEvadi::GetTimeFormatP(c.seconds));

        // Requests from earlier rows stay counted, so each enabled row waits for one more than
        // before. The tap hides the box whether it is accepted or refused, which lets the next row
        // open it afresh.
        const size_t before = got(1583).size();
        clearToast();
        ASSERT_TRUE(layouttouch::tapNode(upgrade->getUpgradeButton()));
        frames(5);
        EXPECT_FALSE(upgrade->isVisible());
        if (c.enabled) {
            ASSERT_TRUE(waitFor(1583, before + 1));
        } else {
            EXPECT_EQ(toast(), localized("SCorpsUpgradeBox2"));
            EXPECT_EQ(net->getSendPoolSize(), 0u);
        }
    }
    frames(10);
    // Three of the four rows are enabled; the extra frames give a surplus request time to show up.
    EXPECT_EQ(got(1583).size(), 3u);
}

TEST_F(AllianceBoxesTest, MailSendUsesOneOfTheMailsLeftAndCancelKeepsTheText) {
    myself()->mailsLeft = 7;
    mail->setDataDirty(true);
    mail->setVisible(true);
    frames(5);
    EXPECT_TRUE(boxplacement::expectPlaced(mail->GetContent(), "mail box"));
    // The label counts mails used out of 10: with 7 left it reads 3, and after the send below,
    // with 6 left, it reads 4.
    EXPECT_EQ(label(mail, "6"), "3");
    type(mail->getTextField(), "Muster at the gate at dawn.");
    ASSERT_TRUE(layouttouch::tapNode(mail->getCancelButton()));
    frames(5);
    EXPECT_FALSE(mail->isVisible());
    EXPECT_EQ(mail->getTextField()->getString(), "Muster at the gate at dawn.");
    EXPECT_EQ(static_cast<int>(myself()->mailsLeft), 7);

    // The text is not typed again, so the mail sent from here proves that it outlived the cancel.
    mail->setDataDirty(true);
    mail->setVisible(true);
    frames(5);
    ASSERT_TRUE(layouttouch::tapNode(mail->getSendButton()));
    frame();
    EXPECT_EQ(static_cast<int>(myself()->mailsLeft), 6);
    EXPECT_FALSE(mail->isVisible());
    ASSERT_TRUE(waitFor(1664));
    // Four bytes come before the 264-byte text field, 268 in all.
    EXPECT_EQ(got(1664).front().bytes.size(), 268u);
    EXPECT_EQ(textAt(got(1664).front().bytes, 4, 264), "Muster at the gate at dawn.");
    mail->setDataDirty(true);
    mail->setVisible(true);
    frames(5);
    EXPECT_EQ(label(mail, "6"), "4");

    // A text beyond the record's field is cut between characters; none left stays none.
    std::string stars;
    // Each character takes three bytes in UTF-8, so 100 of them make 300 bytes. The record keeps
    // 87, or 261 bytes; an 88th would fill all 264 and leave no byte for a closing zero.
    for (int i = 0; i < 100; ++i) stars += "\xE6\x98\x9F";
    type(mail->getTextField(), stars);
    // With no mails left the send still goes out, and the count must stay at 0 instead of dropping
    // below it.
    myself()->mailsLeft = 0;
    ASSERT_TRUE(layouttouch::tapNode(mail->getSendButton()));
    frame();
    EXPECT_EQ(static_cast<int>(myself()->mailsLeft), 0);
    ASSERT_TRUE(waitFor(1664, 2));
    EXPECT_EQ(textAt(got(1664).back().bytes, 4, 264), stars.substr(0, 87 * 3));
}
