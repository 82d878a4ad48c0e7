// Blueprint catalogue and its rows: which groups are listed at which level,
// learning, upgrading, speeding up and cancelling from a row, and the
// replies 1056, 1356 and 1370.
#include "ShipRD/BlueprintTestSupport.h"

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/PackFixture.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ShipRD/ShipRDCenterFrame.h"
#include "engine/Log.h"

using blueprinttest::BlueprintTest;

namespace {

using Rec = std::vector<char>;

// A learnt group is listed once, at its highest learnt level and with the upgrade panel "1/2"; a
// group not yet learnt comes at level 1 with the learn panel "1/1". Learning 1001 and 1002
// therefore gives a single row, 1002 at level 2, followed by the unlearnt 1011 and 1101.
TEST_F(BlueprintTest, BodyTabListsEachGroupAtItsHighestLearntLevel) {
    ships->AddShipBodyId(1001);
    ships->AddShipBodyId(1002);
    ships->AddShipBodyId(1022);  // a disabled group stays out even when learnt
    ships->AddShipBodyId(4242);  // no design row: skipped
    BlueprintUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getShowType(), BlueprintUI::kShipBody);
    EXPECT_EQ(dialog->getGroup(), 1);
    std::vector<SBlueUIItemBase*> rows = rowsOf(dialog);
    // An ASSERT rather than an EXPECT, because the indexing below would read past the vector if a
    // row were missing.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getID(), 1002);
    EXPECT_EQ(rows[0]->getLv(), 2);
    EXPECT_TRUE(rows[0]->isLearnt());
    EXPECT_EQ(labelIn(rows[0], "1/20"), "Lancer II");
    EXPECT_EQ(labelIn(rows[0], "1/19"), "Capacity: 50");
    EXPECT_TRUE(shows(rows[0], "1/2"));
    EXPECT_FALSE(shows(rows[0], "1/1"));
    EXPECT_EQ(labelIn(rows[0], "1/2/6"), "9000");
    EXPECT_EQ(rows[1]->getID(), 1011);
    EXPECT_EQ(rows[1]->getLv(), 1);
    EXPECT_FALSE(rows[1]->isLearnt());
    EXPECT_TRUE(shows(rows[1], "1/1"));
    EXPECT_FALSE(shows(rows[1], "1/2"));
    EXPECT_EQ(rows[2]->getID(), 1101);  // the frigates' corvette hull, not learnt
    EXPECT_EQ(labelIn(rows[2], "1/20"), "Corvette");

    // A group learnt at its top level is not listed.
    ships->AddShipBodyId(1003);
    // The list is loaded again so that the new id counts. With 1003 learnt the first group drops
    // out and 1011 moves up to index 0. The vector is a snapshot of the rows, so it has to be
    // taken again as well.
    dialog->loadSelectItems();
    frames(2);
    rows = rowsOf(dialog);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getID(), 1011);
}

TEST_F(BlueprintTest, LearnSendsTheItemWithItsSecondCountFlagOnlyWhenInTheBag) {
    BlueprintUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    std::vector<SBlueUIItemBase*> rows = rowsOf(dialog);
    ASSERT_EQ(rows.size(), 3u);
    SBlueUIItemBase* b = rows[1];
    ASSERT_EQ(b->getID(), 1011);
    // Without the item: the marker shows, the button is off, a tap sends nothing.
    EXPECT_TRUE(shows(b, "1/1/11"));
    CMScale9Button* learn = nullptr;
    ASSERT_NE(b->FindControl(&learn, "1/1/1"), nullptr);
    EXPECT_FALSE(learn->getEnabled());
    ASSERT_TRUE(tapIn(b, "1/1/1"));
    EXPECT_TRUE(queuedWithId(1055).empty());

    // One piece of item 3502 with a second count of 0. After the reload b is fetched anew, since
    // the old pointer belongs to the rows listed before it.
    hub->GetPropsInfoCtrl()->AddPropsCount(3502, 1, 0);
    dialog->loadSelectItems();
    frames(2);
    b = rowsOf(dialog)[1];
    EXPECT_FALSE(shows(b, "1/1/11"));
    ASSERT_TRUE(tapIn(b, "1/1/1"));
    // Reading the queue does not empty it: the first tap leaves one 1055 and the later tap makes
    // it two, so the newest record is the last element.
    std::vector<Rec> sent = queuedWithId(1055);
    ASSERT_EQ(sent.size(), 1u);
    // Offsets count from the start of the record, whose head takes the first four bytes: the item
    // id is at 4, the second-count flag at 8, and a 1 at 12.
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 4), 3502);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 8), 0);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 12), 1);

    // A second count above 0 sends flag 1.
    hub->GetPropsInfoCtrl()->AddPropsCount(3502, 2, 1);
    ASSERT_TRUE(tapIn(b, "1/1/1"));
    sent = queuedWithId(1055);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(fieldAt<int32_t>(sent[1], 8), 1);

    // The reply of the row's kind learns the design and shows the upgrade panel.
    postItemUse(0, 2, 1011);
    // The posted reply carries result 0, kind 2 for a ship body and the learnt design 1011. The
    // frames let the row swap its panels before they are checked.
    frames(2);
    EXPECT_TRUE(b->isLearnt());
    EXPECT_TRUE(shows(b, "1/2"));
    EXPECT_FALSE(shows(b, "1/1"));
}

// Design 1021 needs both 1001 and 1011. The test learns them one after the other and watches the
// same row, so the change in the button comes from the second prerequisite alone.
TEST_F(BlueprintTest, PrerequisitesGreyTheLearnButtonUntilAllAreLearnt) {
    // The disabled group's level-1 row is never listed; build its row directly.
    const PropertyMap& attributes =
        SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::ShipBody, 1021);
    // The item is put in the bag first, so a disabled button below can be put down to the missing
    // prerequisite and not to a missing item.
    hub->GetPropsInfoCtrl()->AddPropsCount(3503, 1, 0);
    ships->AddShipBodyId(1001);  // the first prerequisite only
    BlueprintUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The catalogue's own rows are removed, so the hand-built row is the sole one in the list and
    // is laid out and updated there like a listed row.
    dialog->getRowList()->removeAllButton();
    SShipBlueUIItem* row = SShipBlueUIItem::create(std::map<std::string, std::string>(attributes.begin(), attributes.end()));
    ASSERT_NE(row, nullptr);
    row->setDesignId(1021);
    dialog->getRowList()->addButton(row, true, nullptr, nullptr, 0);
    frames(2);
    CMScale9Button* learn = nullptr;
    ASSERT_NE(row->FindControl(&learn, "1/1/1"), nullptr);
    EXPECT_FALSE(learn->getEnabled());
    // This label follows prerequisite 1011: it reads "Not learnt" although 1001 is already known,
    // and turns to "Learnt" once 1011 is added.
    EXPECT_EQ(labelIn(row, "1/1/16"), "Not learnt");
    EXPECT_TRUE(shows(row, "1/1/17"));

    ships->AddShipBodyId(1011);
    // Marks the row's data as stale; the row reads the learnt ids again in the frames that follow,
    // so checking the button before them would show the old state.
    row->setDataDirty(true);
    frames(2);
    EXPECT_TRUE(learn->getEnabled());
    EXPECT_EQ(labelIn(row, "1/1/16"), "Learnt");
}

// No reply is posted before the upgrading panel is checked: the row switches to "1/3" on the tap
// itself and starts its countdown from the design's 7200 seconds. Three seconds later it must read
// 7197.
TEST_F(BlueprintTest, UpgradeSendsAndShowsTheUpgradingPanelAtOnce) {
    ships->AddShipBodyId(1002);
    BlueprintUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    SBlueUIItemBase* a = rowsOf(dialog)[0];
    ASSERT_TRUE(tapIn(a, "1/2/3"));
    std::vector<Rec> sent = queuedWithId(1355);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 4), 1002);
    // Byte 8 is the kind, 0 for a ship body, and byte 9 tells a start (0) from a cancel (1). The
    // cancel test below reads the same byte.
    EXPECT_EQ(fieldAt<uint8_t>(sent[0], 8), 0);
    EXPECT_EQ(fieldAt<uint8_t>(sent[0], 9), 0);
    frames(2);
    EXPECT_TRUE(a->isUpgrading());
    EXPECT_TRUE(shows(a, "1/3"));
    EXPECT_FALSE(shows(a, "1/2"));
    EXPECT_EQ(labelIn(a, "1/3/11"), ZurEvadi::GetTimeFormatP(7200));
    stepFor(3.f);
    EXPECT_EQ(labelIn(a, "1/3/11"), ZurEvadi::GetTimeFormatP(7197));

    // Its 1356 ends the row's observation; the other kind's does not.
    EXPECT_TRUE(a->isObserving("1356"));
    // The design id matches but the kind at offset 12 is 1, a module, so the row must keep
    // waiting. The next record differs in that byte alone.
    hudtest::post(1356, hudtest::Rec(1356, 14).i32(4, 1002).u8(12, 1).b);
    EXPECT_TRUE(a->isObserving("1356"));
    hudtest::post(1356, hudtest::Rec(1356, 14).i32(4, 1002).u8(12, 0).b);
    EXPECT_FALSE(a->isObserving("1356"));
}

TEST_F(BlueprintTest, SpeedUpPricesTheTimeLeftAndConfirmSends1344) {
    ships->AddShipBodyId(1002);
    // The upgrade is put in place before the dialog opens, so the row starts on its upgrading
    // panel. With 61 seconds left, the price of 2 is 61 divided by 60 and rounded up, one second
    // past the point where it would be 1.
    runUpgrade(true, 1002, 61);
    BlueprintUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    SBlueUIItemBase* a = rowsOf(dialog)[0];
    EXPECT_TRUE(shows(a, "1/3"));
    ASSERT_TRUE(tapIn(a, "1/3/5"));
    // The box needs its frames to open before its placement is measured and its button tapped.
    frames(40);
    SUseMoneyBox* box = SUseMoneyBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    boxplacement::expectPlaced(box, "SUseMoneyBox");
    EXPECT_EQ(box->getCost(), 2);
    ASSERT_TRUE(layouttouch::tapReaches(box->getConfirmButton()));
    std::vector<Rec> sent = queuedWithId(1344);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 4), 1002);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 8), 4);
    EXPECT_EQ(fieldAt<uint8_t>(sent[0], 12), 0);
    EXPECT_EQ(fieldAt<uint8_t>(sent[0], 13), 0);
    // The row leaves the upgrading state on confirming, with no reply posted in this test.
    EXPECT_FALSE(a->isUpgrading());
}

TEST_F(BlueprintTest, SpeedUpCostIsCeilingDivisionAndABadDivisorPricesNothing) {
    struct Case {
        int remaining, divisor, cost;
    };
    // A started unit is charged in full: 125 over 60 is 2 with 5 left over, so 3, while 120 gives
    // exactly 2. No time left, or a negative rest, costs 0. A divisor of 0 or below gives -1,
    // which callers can tell from a price of 0.
    for (const Case& c : {Case{125, 60, 3}, Case{120, 60, 2}, Case{61, 60, 2}, Case{0, 60, 0}, Case{-5, 60, 0},
                          Case{100, 0, -1}, Case{100, -3, -1}})
        EXPECT_EQ(SBlueUIItemBase::speedUpCost(c.remaining, c.divisor), c.cost)
            << c.remaining << " / " << c.divisor;
}

// The pack is replaced before the upgrade and the dialog are set up. Its other four values are 1,
// so the "0.5" quoted in the log shows which value the speed-up read.
TEST_F(BlueprintTest, ADecimalDivisorOpensNoBoxAndSendsNothing) {
    installPack({{"xml/base/BuildingSpeed.xml",
                  "<BuildingSpeed><Row Type=\"2\"><S Variable=\"1\"/><S Variable=\"1\"/><S Variable=\"1\"/>"
                  "<S Variable=\"1\"/><S Variable=\"0.5\"/></Row></BuildingSpeed>"}});
    ships->AddShipBodyId(1002);
    runUpgrade(true, 1002, 61);
    BlueprintUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The log is emptied so that the message found below must come from this tap.
    engine::Log::clear();
    ASSERT_TRUE(tapIn(rowsOf(dialog)[0], "1/3/5"));
    frames(5);
    // Either state counts as no box: the instance was never made, or one exists but is hidden. The
    // null test has to come first.
    EXPECT_TRUE(SUseMoneyBox::getInstance() == nullptr || !SUseMoneyBox::getInstance()->isVisible());
    EXPECT_TRUE(queuedWithId(1344).empty());
    EXPECT_TRUE(engine::Log::contains("SShipBlueUIItem::onBtnClick() speed-up divisor \"0.5\" is not a positive whole number"));
}

// The upgrade is started by runUpgrade and not by a tap, so the 1355 queue is empty at first and a
// record found in it must come from the cancel box.
TEST_F(BlueprintTest, OnlyTheCancelBoxOkCancelsTheUpgrade) {
    // The controller is shared and may already hang in a scene; it is added only when it has no
    // parent, since a node can have just one.
    if (MainViewCtrl::shareMainViewCtrl()->getParent() == nullptr)
        scene->addChild(MainViewCtrl::shareMainViewCtrl());  // the message box's parent, as in the game
    ships->AddShipBodyId(1002);
    runUpgrade(true, 1002, 600);
    BlueprintUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    SBlueUIItemBase* a = rowsOf(dialog)[0];
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();

    ASSERT_TRUE(tapIn(a, "1/3/6"));
    frames(40);
    ASSERT_TRUE(box->isShown());
    EXPECT_EQ(box->getStyle(), 1);
    EXPECT_EQ(box->getCloseCode(), 1);
    EXPECT_EQ(box->getTitle(), "Cancel upgrade");
    // Its Cancel (1) and its close button (its close code, 1 without the close flag): neither cancels.
    auto ask = [&] {
        if (!box->isShown()) {
            if (!tapIn(a, "1/3/6")) return false;
            frames(40);
        }
        return box->isShown();
    };
    ASSERT_TRUE(layouttouch::tapReaches(box->getRightButton()));
    frames(40);
    ASSERT_TRUE(ask());
    ASSERT_TRUE(layouttouch::tapReaches(box->getFrame()->getCloseButton()));
    frames(40);
    EXPECT_TRUE(queuedWithId(1355).empty());
    // The countdown text is kept and must differ after two seconds: the refused cancel has to
    // leave the timer running, not just the panel visible.
    const std::string before = labelIn(a, "1/3/11");
    stepFor(2.f);
    EXPECT_TRUE(a->isUpgrading());
    EXPECT_TRUE(shows(a, "1/3"));
    EXPECT_NE(labelIn(a, "1/3/11"), before);

    ASSERT_TRUE(ask());
    ASSERT_TRUE(layouttouch::tapReaches(box->getLeftButton()));
    frames(2);
    std::vector<Rec> sent = queuedWithId(1355);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 4), 1002);
    // Byte 9 set to 1 makes this 1355 a cancel; the id at offset 4 is still the design being
    // upgraded.
    EXPECT_EQ(fieldAt<uint8_t>(sent[0], 9), 1);
    // The map still holds the upgrade, yet the row shows its upgrade panel.
    EXPECT_EQ(ships->GetShipBodyUpgradeInfo().count(1002), 1u);
    EXPECT_TRUE(shows(a, "1/2"));
    EXPECT_FALSE(shows(a, "1/3"));
}

// Finishing 1002 takes the group to 1003, its top level, which is not listed, so the row goes and
// 1011 becomes the first. The module completion sent before it has the same id and must leave the
// list alone.
TEST_F(BlueprintTest, FinishedLevelTwoUpgradeRemovesItsRowAndOtherKindChangesNothing) {
    ships->AddShipBodyId(1002);
    BlueprintUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(rowsOf(dialog).size(), 3u);
    postComplete(1002, 1);  // a module while the body tab shows
    frames(2);
    ASSERT_EQ(rowsOf(dialog).size(), 3u);
    EXPECT_FALSE(engine::Log::contains("erae item 1002====="));
    // Both heights are taken while three rows are listed. Afterwards the new first row must stand
    // at the old first height.
    const float secondY = rowsOf(dialog)[1]->getPosition().y;
    const float firstY = rowsOf(dialog)[0]->getPosition().y;

    postComplete(1002, 0);
    frames(2);
    std::vector<SBlueUIItemBase*> rows = rowsOf(dialog);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getID(), 1011);
    EXPECT_TRUE(engine::Log::contains("erae item 1002====="));
    // Without this check the next one would prove nothing: if the two rows had shared a height, a
    // row that never moved would pass too.
    EXPECT_NE(secondY, firstY);
    EXPECT_NEAR(rows[0]->getPosition().y, firstY, 1.f);  // laid out again

    // A short record is logged and ignored.
    hudtest::post(1370, hudtest::Rec(1370, 6).b);
    EXPECT_TRUE(engine::Log::contains("BlueprintUI::onUproidComplete() short record (6 bytes), ignored"));
}

// From level 1 there is still a level to show, so the row object stays and takes on the next
// design: b is the same pointer throughout and changes from 1011 to 1012. Compare the level 2 case
// above, where the row is removed.
TEST_F(BlueprintTest, FinishedLevelOneUpgradeShowsTheNextLevelInTheSameRow) {
    ships->AddShipBodyId(1011);
    BlueprintUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    SBlueUIItemBase* b = rowsOf(dialog)[1];
    ASSERT_EQ(b->getID(), 1011);
    // The upgrade is started from the row itself, so that the row is waiting for 1370 when the
    // completion arrives; the last check sees that wait ended.
    ASSERT_TRUE(tapIn(b, "1/2/3"));
    frames(2);
    postComplete(1011, 0);
    frames(2);
    ASSERT_EQ(rowsOf(dialog).size(), 3u);
    EXPECT_EQ(b->getID(), 1012);
    EXPECT_EQ(b->getLv(), 2);
    EXPECT_EQ(labelIn(b, "1/20"), "Warden II");
    EXPECT_FALSE(b->isUpgrading());
    EXPECT_TRUE(shows(b, "1/2"));
    EXPECT_FALSE(b->isObserving("1370"));
}

// Both rows have sent a 1055 and both wait for 1056, so every reply posted here reaches two
// listeners. A row takes it when the result is 0, the kind is 3 for modules and the design belongs
// to its group.
TEST_F(BlueprintTest, ALearnReplyIsTakenOnlyByTheRowOfItsGroup) {
    hub->GetPropsInfoCtrl()->AddPropsCount(3511, 1, 0);
    hub->GetPropsInfoCtrl()->AddPropsCount(3512, 1, 0);
    BlueprintUI* dialog = open(BlueprintUI::kModule);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getShowType(), BlueprintUI::kModule);
    std::vector<SBlueUIItemBase*> rows = rowsOf(dialog);
    ASSERT_EQ(rows.size(), 2u);
    SBlueUIItemBase* a = rows[0];
    SBlueUIItemBase* b = rows[1];
    ASSERT_TRUE(tapIn(a, "1/1/1"));
    ASSERT_TRUE(tapIn(b, "1/1/1"));
    ASSERT_EQ(queuedWithId(1055).size(), 2u);

    postItemUse(0, 2, 4011);  // the body kind
    postItemUse(1, 3, 4011);  // refused
    frames(2);
    EXPECT_FALSE(b->isLearnt());
    postItemUse(0, 3, 4011);
    frames(2);
    EXPECT_TRUE(b->isLearnt());
    EXPECT_EQ(b->getID(), 4011);
    EXPECT_FALSE(a->isLearnt());
    EXPECT_EQ(a->getID(), 4001);
    // Row a has had no reply for 4001 and must go on waiting, while b has stopped.
    EXPECT_TRUE(a->isObserving("1056"));
    EXPECT_FALSE(b->isObserving("1056"));
    // The learnt id lies at offset 28 and ends at 32, so a record of 20 bytes stops before it.
    hudtest::post(1056, hudtest::Rec(1056, 20).b);  // too short for the learnt id
    EXPECT_FALSE(a->isLearnt());
}

TEST_F(BlueprintTest, TabsSwitchGroupsAndTheAssistTabListsEveryAssistKind) {
    BlueprintUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    SScale9RadioButtonList* main = nullptr;
    SScale9RadioButtonList* moduleTabs = nullptr;
    ASSERT_NE(dialog->FindControl(&main, "4"), nullptr);
    ASSERT_NE(dialog->FindControl(&moduleTabs, "6"), nullptr);
    // Tag 1 of the main tabs stands for ship bodies and tag 2 for modules; on the module tabs the
    // tag is the group number itself.
    ASSERT_TRUE(layouttouch::tapNode(main->GetButtonByTag(2)));
    frames(2);
    EXPECT_EQ(dialog->getShowType(), BlueprintUI::kModule);
    EXPECT_EQ(dialog->getGroup(), 1);
    EXPECT_TRUE(moduleTabs->isVisible());
    ASSERT_TRUE(layouttouch::tapNode(moduleTabs->GetButtonByTag(20)));
    frames(2);
    EXPECT_EQ(dialog->getGroup(), 20);
    std::vector<SBlueUIItemBase*> rows = rowsOf(dialog);
    ASSERT_EQ(rows.size(), 2u);
    // Tab 20 gathers 4101 and 4201, two different design groups, in one list.
    EXPECT_EQ(rows[0]->getID(), 4101);
    EXPECT_EQ(rows[1]->getID(), 4201);

    // Back to bodies: the ship tabs' default group, not the one tapped before.
    ASSERT_TRUE(layouttouch::tapNode(main->GetButtonByTag(1)));
    frames(2);
    EXPECT_EQ(dialog->getShowType(), BlueprintUI::kShipBody);
    EXPECT_EQ(dialog->getGroup(), 1);
    EXPECT_EQ(rowsOf(dialog).size(), 3u);

    // A ship group outside 1 to 4 asserts and shows an empty list.
    dialog->loadShipItems(7);
    EXPECT_TRUE(engine::Log::contains("Assert failed: BlueprintUI::loadShipItems() line 138, group 7"));
    EXPECT_TRUE(rowsOf(dialog).empty());
}

// Rectangles that share more than an edge.
bool overlap(const engine::Rect2& a, const engine::Rect2& b) {
    // Half a unit of slack on every side lets neighbours touch. If a ends at x 100, a b starting
    // at 99.6 does not overlap in x, but one starting at 99 does.
    return a.getMinX() < b.getMaxX() - 0.5f && b.getMinX() < a.getMaxX() - 0.5f && a.getMinY() < b.getMaxY() - 0.5f &&
           b.getMinY() < a.getMaxY() - 0.5f;
}

// The design's name stays on one line in its box, clear of what the row shows
// beside it: the learn panel's item and prerequisite icons (drawn at the
// pack's 92 px) or the upgrade panel's texts.
TEST_F(BlueprintTest, TheNameStaysClearOfThePanelsBesideIt) {
    // The frames are registered before a dialog opens, so the icons have their size when the rows
    // are measured.
    for (const char* f : {"Props3501.png", "Props3502.png", "Props3511.png", "Props3512.png"})
        hudtest::addFrame(f, 92, 92);
    ships->AddShipBodyId(1002);
    ships->AddShipPartId(4002);  // "Pulse cannon II", learnt: its upgrade panel
    // A node's own visible flag says nothing about its parents, so the walk goes up to the row: a
    // control inside a hidden panel counts as not shown. A label with no text is not shown either,
    // as it covers nothing.
    auto shown = [](engine::Node* node, engine::Node* root) {
        for (engine::Node* n = node; n != nullptr && n != root; n = n->getParent())
            if (!n->isVisible()) return false;
        auto* label = dynamic_cast<engine::LabelTTF*>(node);
        return label == nullptr || !label->getString().empty();
    };
    for (BlueprintUI::BlueType type : {BlueprintUI::kShipBody, BlueprintUI::kModule}) {
        BlueprintUI* dialog = open(type);
        ASSERT_NE(dialog, nullptr);
        const std::vector<SBlueUIItemBase*> rows = rowsOf(dialog);
        ASSERT_FALSE(rows.empty());
        for (SBlueUIItemBase* row : rows) {
            engine::LabelTTF* name = nullptr;
            ASSERT_NE(row->FindControl(&name, "1/20"), nullptr);
            SCOPED_TRACE(name->getString());
            EXPECT_EQ(name->getLayout().lines.size(), 1u);
            EXPECT_LE(name->getTextSize().width, name->getContentSize().width);
            const engine::Rect2 box = layouttouch::worldRect(name);
            // Counts the neighbours really compared. Were all of them hidden, the loop would pass
            // without a single check, which the test after it rules out.
            int beside = 0;
            for (const char* path : {"1/1/12", "1/1/11", "1/1/16", "1/1/17", "1/2/2", "1/2/6", "1/3/11"}) {
                engine::Node* other = row->FindControl(path);
                ASSERT_NE(other, nullptr) << path;
                if (!shown(other, row)) continue;
                ++beside;
                EXPECT_FALSE(overlap(box, layouttouch::worldRect(other))) << path;
            }
            EXPECT_GT(beside, 0);
        }
        // The dialog is closed before the next pass opens the other kind; the row pointers of this
        // pass are not used beyond here.
        hud->closeDialog();
        frames(2);
    }
}

}  // namespace

// Runs the whole path by taps, starting from the research centre. No server reply is posted, so
// the panels change on the row's own state, and the steps build on each other: speed-up and cancel
// exist only after the upgrade tap.
TEST_F(BlueprintTest, TheResearchCentreOpensTheCatalogueWhoseRowsLearnUpgradeSpeedUpAndCancel) {
    ships->AddShipBodyId(1002);
    hub->GetPropsInfoCtrl()->AddPropsCount(3502, 1, 0);
    hud->showDialog(ShipRDCenterFrame::kDialogType, true);
    frames(5);
    auto* centre = dynamic_cast<ShipRDCenterFrame*>(hud->getCurrentDialog());
    ASSERT_NE(centre, nullptr);
    ASSERT_TRUE(layouttouch::tap(centre->getLayoutRoot(), "7"));
    frames(5);
    auto* dialog = dynamic_cast<BlueprintUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    boxplacement::expectPlaced(dialog, "BlueprintUI");
    EXPECT_EQ(dialog->getShowType(), BlueprintUI::kShipBody);
    std::vector<SBlueUIItemBase*> rows = rowsOf(dialog);
    ASSERT_EQ(rows.size(), 3u);

    ASSERT_TRUE(tapIn(rows[1], "1/1/1"));  // learn the Sabre with its blueprint
    EXPECT_EQ(queuedWithId(1055).size(), 1u);
    ASSERT_TRUE(tapIn(rows[0], "1/2/3"));  // upgrade the Lancer II
    EXPECT_EQ(queuedWithId(1355).size(), 1u);
    frames(2);
    ASSERT_TRUE(shows(rows[0], "1/3"));
    ASSERT_TRUE(tapIn(rows[0], "1/3/5"));  // speed up: the credit box
    frames(40);
    ASSERT_NE(SUseMoneyBox::getInstance(), nullptr);
    EXPECT_TRUE(SUseMoneyBox::getInstance()->isVisible());
    // The credit box is dropped without confirming, so the upgrade is still running and its cancel
    // button can be tapped next.
    SUseMoneyBox::releaseInstance();
    frames(2);
    ASSERT_TRUE(tapIn(rows[0], "1/3/6"));  // cancel: the question first
    frames(40);
    EXPECT_TRUE(SCommonMsgBox::getSingleton()->isShown());
    SCommonMsgBox::getSingleton()->hide();
    frames(2);

    // The title bar's return goes back to the research centre.
    auto* bar = dynamic_cast<SDialogBack*>(dialog->FindControl("1"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(bar->getReturnButton()));
    frames(5);
    // Compares pointers: the return must bring back the same centre object, not a new one of the
    // same type.
    EXPECT_EQ(hud->getCurrentDialog(), centre);
}
