// The fleet edit dialog opened as the game opens it, on the project's layout:
// commit and its refusals, the answers and the He3 top-up, leaving with and
// without changes, the commander's aprons, auto setup, the formation slot
// panel and clearing.
#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/ShipRecords.h"
#include "DataCtrl/ShipTeamTypes.h"
#include "ForceUI/ForceUITestSupport.h"
#include "MainViewCtrl.h"
#include "NetCenter/MsgRequest1300.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/ApronButton.h"
#include "UI/ForceUI/ApronPanel.h"
#include "UI/ForceUI/FleetModifyPage.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/ForceUI/ShipChooseList.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/EditDialog.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/BoxPlacement.h"

namespace {

constexpr long long kVega = 7;        // card 31 (type 2), level 10: aprons 0-4 open
constexpr long long kRigel = 8;       // card 32 (type 3), level 10
constexpr long long kCadet = 9;       // card 31 (type 2), level 3: aprons 0-2 open
constexpr long long kLancer = 1001;   // body 1101: 20 a apron for type 2, 30 for type 3
constexpr long long kBastion = 2001;  // body 1301: 6 a apron for both
constexpr long long kFleet = 601;

class FleetModifyPageTest : public forcetest::ForceTest {
protected:
    // The base set-up comes first, then the pack, the sprite frames, the commanders and models,
    // and last the stock, store and send pool. Each test thus begins with an empty stock and no
    // queued messages.
    void SetUp() override {
        ForceTest::SetUp();
        std::map<std::string, std::string> files =
            packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/fleet/pack");
        // The HUD's store, with a credit price for He3 at level 0.
        std::string building =
            packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/hud/pack/xml/base/Building.xml");
        // The searched text is 19 characters long, so the attribute goes in right after its
        // trailing space, as the next attribute of the first level 0 element. If the text is not
        // found, the file is installed unchanged.
        const size_t level0 = building.find("<Level LevelID=\"0\" ");
        if (level0 != std::string::npos) building.insert(level0 + 19, "CreditValue=\"10\" ");
        files["xml/base/Building.xml"] = building;
        installPack(files);
        for (const char* f : {"ship_apron_01.png", "ship_apron_03.png"}) hudtest::addFrame(f, 120, 100);
        for (const char* f : {"Body1101.png", "Body1301.png", "blueprint_corvette.png"})
            hudtest::addFrame(f, 100, 60);
        for (const char* f : {"btn_green.png", "btn_gray.png", "btn_orange.png"})
            hudtest::addFrame(f, 160, 56);
        for (const char* f : {"btn_arrow_left.png", "btn_arrow_right.png", "btn_fleet_name.png",
                              "btn_fleet_clear.png", "noship_tip_icon.png", "frigate_tip_icon.png",
                              "cruiser_tip_icon.png", "battleship_tip_icon.png", "icon_selected.png"})
            hudtest::addFrame(f, 48, 48);
        for (const char* f : {"arcslider_arc.png", "arcslider_fill.png", "arcslider_limit.png"})
            hudtest::addFrame(f, 160, 374);
        hudtest::addFrame("ship_big_bg.png", 300, 300);
        summary(kVega, 31, 2, 0, 10);
        summary(kRigel, 32, 3, 0, 10);
        summary(kCadet, 31, 2, 0, 3);
        model(kLancer, 1101, "Lancer");
        model(kBastion, 1301, "Bastion");
        // Auto setup acts on how many models are in stock, so a leftover entry would turn its
        // one-model case into the case where the player chooses from a list.
        ships()->GetShipArrageInfo().clear();
        setStorage();
        // Must stay last: the tests count queued messages exactly, and anything queued during
        // set-up would be counted with theirs.
        net->clearSendPool();
    }
    // The popups and the edit dialog are singletons or static state that would carry over into the
    // next test, so they are released before the base class tears down. The main view is touched
    // only if it exists, and leaves its parent before it is released.
    void TearDown() override {
        engine::EditDialog::resetForTest();
        SWaitBox::releaseInstance();
        SBuyResourceBox::releaseInstance();
        SCommonMsgBox::releaseSingleton();
        Alert::releaseInstance();
        if (MainViewCtrl::hasInstance()) {
            MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
            MainViewCtrl::releaseMainViewCtrl();
        }
        ForceTest::TearDown();
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The common message box stands on the main view: on the stage it takes taps.
    void showMainView() { scene->addChild(MainViewCtrl::shareMainViewCtrl()); }
    // Creates or overwrites the entry keyed by the decimal text of the id. snprintf cuts a long
    // name to the array and keeps its terminator.
    static void model(long long id, int body, const char* name) {
        ShipModelInfoEx& m = ships()->GetAllShipModelInfo()[std::to_string(id)];
        m.modelId = id;
        m.design.bodyId = static_cast<int16_t>(body);
        std::snprintf(m.name, sizeof(m.name), "%s", name);
    }
    // Sets the count outright and does not add to it, so a test can restate the stock at any
    // point.
    static void stock(long long id, int count) { ships()->setShipNum(id, count); }
    static int stockOf(long long id) { return ships()->getShipNum(id); }
    // The store at level 0 with its caps, so that He3 has a price.
    void setStorage() {
        // Builds the record a server answer would carry and hands its bytes to the handler. The
        // memset matters because every field not set below has to read as zero.
        MSG_RESP_STORAGERESOURCE rec;
        std::memset(&rec, 0, sizeof rec);
        rec.head.usSize = sizeof rec;
        rec.head.usType = 1237;
        rec.helium3Cap = 10000;
        rec.metalCap = 10000;
        rec.fundsCap = 10000;
        hub->GetBulidInfoCtrl()->do_MSG_RESP_STORAGERESOURCE(reinterpret_cast<const unsigned char*>(&rec),
                                                             sizeof rec);
    }
    // The player's fleet at home, its record with `slots` ships of a model on aprons 0.. .
    void homeFleet(long long commander, long long modelId, int body, const std::vector<int>& counts,
                   int he3) {
        // Must run before the record is looked up below, so that the lines after it fill in the
        // fleet's own record.
        fleet(kFleet, commander, 0);
        MSG_RESP_SHIPTEAMINFO& team = ships()->GetAllShipTeamInfo()[std::to_string(kFleet)];
        std::snprintf(team.fleetName, sizeof(team.fleetName), "%s", "Home_Guard");
        team.cargo = he3;
        // Apron i takes counts[i], and later slots stay as they were. The loop does not check the
        // bound, so counts must not be longer than the record's slots. These ships do not come out
        // of the stock.
        for (size_t i = 0; i < counts.size(); ++i) {
            team.slots[i].modelId = modelId;
            team.slots[i].bodyId = body;
            team.slots[i].shipCount = counts[i];
        }
        // The fleet must also be listed among those in the home galaxy, so the owner's entry is
        // copied under the same key.
        ships()->GetHomeGalaxyShipInfo()[std::to_string(kFleet)] =
            ships()->GetOwnerAllShipTeam()[std::to_string(kFleet)];
    }

    // Opens the dialog, lets three frames pass and keeps the result in page. It returns null when
    // the current dialog is of another type, so the tests assert on it before they use the helpers
    // below, which go through page unchecked.
    FleetModifyPage* open(long long commander, long long fleetId, ApronPanel::EShipTeamEditType type,
                          int he3 = 0) {
        ForceUI_ShowFleetModifyPage(commander, fleetId, type, false, he3);
        frames(3);
        page = dynamic_cast<FleetModifyPage*>(hud->getCurrentDialog());
        return page;
    }
    bool tap(const char* path) { return layouttouch::tap(page->getLayoutRoot(), path); }
    // The tap opens the text input and answer() stands in for the player's typing; the frame then
    // lets it take effect. A failed ASSERT leaves only this helper, and the calling test goes on.
    void typeName(const std::string& name) {
        ASSERT_TRUE(layouttouch::tapNode(page->getNameField()));
        engine::EditDialog::answer(name);
        frame();
    }
    std::string label(const char* path) {
        engine::LabelTTF* l = nullptr;
        page->FindControl(&l, path);
        return l ? l->getString() : std::string("<none>");
    }
    // What one apron holds. An empty apron reads as model -1 with count 0, which differs from a
    // model placed with 0 ships.
    struct Group {
        long long model;
        int count;
        bool operator==(const Group& o) const { return model == o.model && count == o.count; }
    };
    // Reads the first n aprons from the panel. The variables start afresh in each round, so
    // nothing is carried over from the apron before. The body is read because the call needs it,
    // then dropped.
    std::vector<Group> aprons(int n = 9) const {
        std::vector<Group> out;
        for (int i = 0; i < n; ++i) {
            int64_t m = -1;
            int body = -1, count = 0;
            page->getApronPanel()->getApronData(i, m, body, count);
            out.push_back(Group{m, count});
        }
        return out;
    }
    // Asks hasInstance() first, so that with no toast raised it gives an empty string without
    // calling getInstance().
    std::string toast() const { return Alert::hasInstance() ? Alert::getInstance()->getText() : ""; }
    // Names sit in 32-byte fields. The text ends at the first zero byte, or after all 32 if there
    // is none, so the record must hold at least 32 bytes from at.
    static std::string nameOf(const std::vector<char>& rec, size_t at) {
        const char* start = rec.data() + at;
        const void* end = std::memchr(start, 0, 32);
        return std::string(start, end ? static_cast<const char*>(end) - start : 32);
    }
    static std::string L(const char* key) { return CCLocalizedString(key, key); }

    // Set by open() and not cleared when the dialog closes, so a test must not go through it after
    // closing the dialog until it opens another.
    FleetModifyPage* page = nullptr;
};

}  // namespace

TEST_F(FleetModifyPageTest, ADialogOutlivingTheConnectionStartsNoNewOne) {
    // Shut-down order: the connection goes first, dialogs after it.
    FleetModifyPage* dialog = new FleetModifyPage();
    // Releasing the connection first means that the dialog's clean-up runs with none present. The
    // check uses existingNetCtrl(), which has to report null here; a connection started during
    // clean-up would show up in it.
    NetCtrl::releaseNetCtrl();
    dialog->release();
    EXPECT_EQ(NetCtrl::existingNetCtrl(), nullptr);
}

TEST_F(FleetModifyPageTest, CreatingWithoutShipsCommitsNothingAndLeavesWithoutABox) {
    ASSERT_NE(open(kVega, -1, ApronPanel::kEditOwnFleet), nullptr);
    ASSERT_TRUE(boxplacement::expectPlaced(page, "fleet edit dialog"));
    // Fleet id -1 stands for a fleet that does not exist yet.
    EXPECT_TRUE(page->isNewFleet());
    EXPECT_TRUE(page->FindControl("2/10")->isVisible());
    EXPECT_TRUE(page->getCommitButton()->getEnabled());
    // Level 10 opens aprons 0 to 4; the default name is the commander's.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(page->getApronPanel()->isApronOpened(i), i <= 4) << i;
    EXPECT_EQ(page->getNameField()->getString(), "Vega_Fleet");
    EXPECT_EQ(label("2/7/5"), "1." + L("FleetModify_9"));
    EXPECT_EQ(label("2/7/6"), "1." + L("FleetModify_11"));

    // The commit button is enabled, yet with every apron empty the tap must do nothing: no
    // request, no toast and no wait box.
    ASSERT_TRUE(tap("2/10/1/3"));
    frame();
    EXPECT_TRUE(queuedWithId(1316).empty());
    EXPECT_EQ(toast(), "");
    EXPECT_FALSE(SWaitBox::isShown());
    ASSERT_TRUE(tap("1/2"));
    frames(3);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    // The box may never have been created or may exist hidden; both count as not asked, because
    // nothing was modified.
    EXPECT_FALSE(SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown());
}

TEST_F(FleetModifyPageTest, TheNameIsTrimmedCheckedAndCutOnACharacter) {
    stock(kLancer, 7);
    ASSERT_NE(open(kVega, -1, ApronPanel::kEditOwnFleet), nullptr);
    ASSERT_TRUE(tap("2/10/1/4"));  // one model in stock: auto setup
    ASSERT_FALSE(page->getApronPanel()->empty());
    const std::string han = "\xE6\xBC\xA2";  // three bytes
    std::string longName = "a";
    for (int i = 0; i < 13; ++i) longName += han;  // 40 bytes
    // One typed name and its outcome. sent matters only when refusal is null.
    struct Case {
        std::string typed;
        const char* refusal;  // null: sent
        std::string sent;
    };
    // Spaces at the ends are trimmed, while a space inside is refused. Three spaces trim down to
    // nothing and get the refusal for an empty name. The long name keeps 1 + 10 * 3 = 31 bytes,
    // which with the terminator fills the 32-byte field.
    const Case cases[] = {
        {"  Alpha  ", nullptr, "Alpha"},
        {"Al pha", "FleetModify_38", ""},
        {"   ", "FleetText29", ""},
        {"Traitor", "FleetText28", ""},               // the word filter
        {longName, nullptr, longName.substr(0, 31)},  // "a" and ten whole characters
    };
    for (const Case& c : cases) {
        // All the cases share one dialog, so the last case's request, toast and wait box have to
        // go first. Otherwise an accepted name would leave a message behind that the next refusal
        // would find. No answer is ever posted, so the fleet stays new and can be sent again.
        net->clearSendPool();
        Alert::releaseInstance();
        SWaitBox::hide();
        typeName(c.typed);
        ASSERT_TRUE(tap("2/10/1/3"));
        frame();
        const auto sent = queuedWithId(1316);
        if (c.refusal) {
            EXPECT_TRUE(sent.empty()) << c.typed;
            EXPECT_EQ(toast(), L(c.refusal)) << c.typed;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.typed << " toast: " << toast()
                                   << " field: " << page->getNameField()->getString();
        // The name starts at byte 4, right after the message head.
        EXPECT_EQ(nameOf(sent[0], 4), c.sent) << c.typed;
        EXPECT_EQ(fieldAt<int64_t>(sent[0], offsetof(MSG_REQUEST_CREATESHIPTEAM, commanderId)), kVega);
        // Reading 64 bits at the start of slots gives the model on apron 0, where auto setup put
        // the ships.
        EXPECT_EQ(fieldAt<int64_t>(sent[0], offsetof(MSG_REQUEST_CREATESHIPTEAM, slots)), kLancer);
        EXPECT_EQ(SWaitBox::waitingFor(), 1329);  // a new fleet waits for its He3
        // Sending already clears the modified mark; it does not wait for the answer.
        EXPECT_FALSE(page->isModified());
    }
}

TEST_F(FleetModifyPageTest, CreatedFleetTopsUpItsHe3ThroughTheBuyBox) {
    stock(kLancer, 7);
    // With no He3 of their own, players have to buy whatever the fleet lacks, and the credits are
    // set high enough to pay for it.
    hub->getPlayerResourceInfo()->helium = 0;
    hub->getPlayerResourceInfo()->credits = 100000;
    ASSERT_NE(open(kVega, -1, ApronPanel::kEditOwnFleet), nullptr);
    ASSERT_TRUE(tap("2/10/1/4"));
    const long long capacity = page->getHe3Capacity();
    // More than 10, so that the partial load of capacity - 10 below is above zero and a later load
    // of 10 alone could not fill the fleet.
    ASSERT_GT(capacity, 10);
    ASSERT_TRUE(tap("2/10/1/3"));
    ASSERT_EQ(queuedWithId(1316).size(), 1u);
    // The answer to the creation carries the new fleet's id as 64 bits at byte 12. The dialog
    // takes it over and sends a 1318.
    hudtest::post(1317, hudtest::Rec(1317, 20).i64(12, 901).b);
    EXPECT_EQ(page->getFleetID(), 901);
    EXPECT_FALSE(queuedWithId(1318).empty());

    // Answers about another fleet change nothing.
    hudtest::post(1329, hudtest::Rec(1329, 24).i64(12, 902).i32(20, 1).b);
    hudtest::post(1341, hudtest::Rec(1341, 20).i64(12, 902).b);
    frames(3);
    EXPECT_EQ(page->getLoadedGas(), 0);
    EXPECT_EQ(hud->getCurrentDialog(), page);
    EXPECT_EQ(SBuyResourceBox::getInstance(), nullptr);

    // Ten short: the box prices exactly those; buying loads them.
    hudtest::post(1329, hudtest::Rec(1329, 24).i64(12, 901).i32(20, static_cast<int>(capacity - 10)).b);
    frames(40);
    SBuyResourceBox* box = SBuyResourceBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPrice(), SBuyResourceBox::GetResourceCostCredit(0, 10, 0));
    EXPECT_GT(box->getPrice(), 0);
    // Cleared just before buying, so that the single 1328 counted below can only come from the
    // purchase.
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapReaches(box->getBuyButton()));
    frames(40);
    const auto loads = queuedWithId(1328);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(loads[0], 4), 901);
    EXPECT_EQ(fieldAt<uint32_t>(loads[0], 12), 10u);

    // The rest loaded: the fleet is full and the dialog goes back.
    hudtest::post(1329, hudtest::Rec(1329, 24).i64(12, 901).i32(20, 10).b);
    frames(3);
    EXPECT_EQ(toast(), L("FleetModify_34"));
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}

TEST_F(FleetModifyPageTest, ChangingAtHomeWhileAnotherPlanetIsOnViewAnswersAtOnce) {
    homeFleet(kVega, kLancer, 1101, {5}, 0);
    ASSERT_NE(open(kVega, kFleet, ApronPanel::kEditOwnFleet), nullptr);
    EXPECT_EQ(page->getNameField()->getString(), "Home_Guard");
    EXPECT_EQ(aprons(2), (std::vector<Group>{{kLancer, 5}, {-1, 0}}));
    // Filled to capacity beforehand, so that the commit leaves no He3 to top up and the dialog can
    // close straight away.
    page->setShipTeamLoadedGas(static_cast<int>(page->getHe3Capacity()));
    GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting = true;
    // Turns the attack range from 0 to 1, the change that the request must carry.
    ASSERT_TRUE(tap("2/7/2"));
    EXPECT_TRUE(page->isModified());
    ASSERT_TRUE(tap("2/10/1/3"));
    frames(3);
    const auto sent = queuedWithId(1320);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), kFleet);
    EXPECT_EQ(fieldAt<uint8_t>(sent[0], offsetof(MSG_REQUEST_EDITSHIPTEAM, attackRange)), 1);
    EXPECT_EQ(fieldAt<uint8_t>(sent[0], offsetof(MSG_REQUEST_EDITSHIPTEAM, editMode)), 1);
    // No answer is posted in this test. Unlike a new fleet, the change brings its toast and closes
    // the dialog without waiting for one.
    EXPECT_FALSE(SWaitBox::isShown());
    EXPECT_EQ(toast(), L("FleetModify_36"));
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}

TEST_F(FleetModifyPageTest, ReadOnlyArrowsWrapMarkModifiedAndTheBoxsSaveStays) {
    homeFleet(kVega, kLancer, 1101, {5}, 0);
    ASSERT_NE(open(kVega, kFleet, ApronPanel::kEditReadOnly), nullptr);
    EXPECT_FALSE(page->FindControl("2/10")->isVisible());
    struct Press {
        const char* arrow;
        int range, target;
    };
    // Each press starts from the values the last one left. The range has two values, so either
    // arrow flips it. The target runs from 0 to 6: "2/7/3" steps back from 0 to 6, "2/7/4" steps
    // on from 6 to 0 and then to 1, and "2/7/3" returns it to 0.
    for (const Press& p :
         {Press{"2/7/1", 1, 0}, Press{"2/7/1", 0, 0}, Press{"2/7/2", 1, 0}, Press{"2/7/2", 0, 0},
          Press{"2/7/3", 0, 6}, Press{"2/7/4", 0, 0}, Press{"2/7/4", 0, 1}, Press{"2/7/3", 0, 0}}) {
        ASSERT_TRUE(tap(p.arrow)) << p.arrow;
        EXPECT_EQ(page->getAttackRange(), p.range) << p.arrow;
        EXPECT_EQ(page->getAttackTarget(), p.target) << p.arrow;
    }
    // Range and target are both back at 0, yet the dialog counts as modified: the mark records
    // that an arrow was pressed and does not compare values.
    EXPECT_TRUE(page->isModified());
    page->onAttackTargetNext(nullptr, nullptr);  // a refresh (no sender) changes nothing
    EXPECT_EQ(page->getAttackTarget(), 0);

    // Needed before the close button, because the question about unsaved changes is answered by
    // tapping that box.
    showMainView();
    ASSERT_TRUE(tap("1/2"));
    frames(30);
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    ASSERT_TRUE(box->isShown());
    EXPECT_EQ(box->getText(), L("FleetText31"));
    ASSERT_TRUE(layouttouch::tapReaches(box->getRightButton()));  // save: nothing to save in type 0
    frames(30);
    EXPECT_FALSE(box->isShown());
    // Saving neither sends anything nor closes the dialog, and the changes stay unsaved, so the
    // next close asks again.
    EXPECT_EQ(hud->getCurrentDialog(), page);
    EXPECT_TRUE(queuedWithId(1320).empty());
    ASSERT_TRUE(tap("1/2"));
    frames(30);
    box = SCommonMsgBox::getSingleton();
    ASSERT_TRUE(box->isShown());
    ASSERT_TRUE(layouttouch::tapReaches(box->getLeftButton()));  // leave without saving
    frames(30);
    EXPECT_FALSE(box->isShown());
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    EXPECT_TRUE(queuedWithId(1320).empty());
}

TEST_F(FleetModifyPageTest, ALowerCommanderClosesApronsAndCutsTheOthers) {
    homeFleet(kRigel, kLancer, 1101, {30, 30, 30, 30, 30}, 0);
    // One ship in stock beforehand shows that the returned ships are added to the stock and do not
    // replace it.
    stock(kLancer, 1);
    ASSERT_NE(open(kRigel, kFleet, ApronPanel::kEditOwnFleet), nullptr);
    ASSERT_EQ(aprons(5), (std::vector<Group>(5, Group{kLancer, 30})));
    // As the commander chooser does after a choice.
    page->setShipTeamEidtType(ApronPanel::kEditOwnFleet);
    // Rigel's type 3 takes 30 Lancers an apron, Cadet's type 2 only 20, and at level 3 only aprons
    // 0 to 2 are open. The change of commander therefore has to cut three aprons and empty two.
    page->setCommanderID(kCadet, page->getFleetID());
    EXPECT_EQ(page->getPreviousCommanderID(), kRigel);
    EXPECT_TRUE(page->isModified());
    for (int i = 0; i < 9; ++i) EXPECT_EQ(page->getApronPanel()->isApronOpened(i), i <= 2) << i;
    EXPECT_EQ(aprons(5), (std::vector<Group>{{kLancer, 20}, {kLancer, 20}, {kLancer, 20}, {-1, 0}, {-1, 0}}));
    // The two closed aprons give back 2 * 30 = 60 and the three cut ones 3 * 10 = 30. With the one
    // already there that makes 91, and 3 * 20 = 60 ships stay in the fleet.
    EXPECT_EQ(stockOf(kLancer), 1 + 60 + 30);
    EXPECT_EQ(page->getEditState().shipTotal, 60);
}

TEST_F(FleetModifyPageTest, AutoSetupSpreadsOneModelOverTheFreeOpenAprons) {
    // expected lists the aprons from 0 on, and left is what remains in stock. When apron 2 is
    // taken it is not listed, as it is not one of the aprons to fill.
    struct Case {
        int ships;
        bool apron2Taken;  // apron 2 already holds another group
        std::vector<Group> expected;
        int left;
    };
    // The results are those of an even share with the whole remainder on the first apron, at most
    // 6 each. 10 over three gives 3 each and 1 more on apron 0; 2 over three gives 0 each and both
    // on apron 0. Aprons left with 0 ships still carry the model. 20 over two would be 10 each, so
    // 6 and 6 are placed and 8 stay in stock.
    const Case cases[] = {
        {7, true, {{kBastion, 4}, {kBastion, 3}}, 0},
        {10, false, {{kBastion, 4}, {kBastion, 3}, {kBastion, 3}}, 0},
        {2, false, {{kBastion, 2}, {kBastion, 0}, {kBastion, 0}}, 0},
        {20, true, {{kBastion, 6}, {kBastion, 6}}, 8},
    };
    for (const Case& c : cases) {
        ships()->GetShipArrageInfo().clear();
        stock(kBastion, c.ships);
        ASSERT_NE(open(kCadet, -1, ApronPanel::kEditOwnFleet), nullptr);
        // Placed straight on the panel without touching the stock, so Lancer does not count as a
        // second model in stock.
        if (c.apron2Taken) page->getApronPanel()->setApronData(2, kLancer, 1101, 1);
        ASSERT_TRUE(tap("2/10/1/4")) << c.ships;
        EXPECT_TRUE(page->isModified());
        EXPECT_EQ(aprons(static_cast<int>(c.expected.size())), c.expected) << c.ships;
        EXPECT_EQ(stockOf(kBastion), c.left) << c.ships;
        EXPECT_EQ(page->getEditState().aprons[0].count, c.expected[0].count);  // saved to the cache
        // Closed through the HUD and not by the dialog's own button, since a modified dialog would
        // ask about saving first.
        hud->closeDialog();
        frames(30);
    }
    // Every open apron taken: nothing changes, the dialog stays unmodified.
    ships()->GetShipArrageInfo().clear();
    stock(kBastion, 5);
    ASSERT_NE(open(kCadet, -1, ApronPanel::kEditOwnFleet), nullptr);
    // Setting aprons directly does not mark the dialog modified, so the check below sees only what
    // auto setup does.
    for (int i = 0; i < 3; ++i) page->getApronPanel()->setApronData(i, kLancer, 1101, 1);
    ASSERT_TRUE(tap("2/10/1/4"));
    EXPECT_FALSE(page->isModified());
    EXPECT_EQ(stockOf(kBastion), 5);
    // No ships at all: the toast.
    ships()->GetShipArrageInfo().clear();
    // The aprons are still full from the step before, yet the empty stock is what gets reported.
    ASSERT_TRUE(tap("2/10/1/4"));
    EXPECT_EQ(toast(), L("FleetModify_27"));
    // Two models: the brief ship list opens to choose one.
    stock(kBastion, 5);
    stock(kLancer, 5);
    ASSERT_TRUE(tap("2/10/1/4"));
    EXPECT_TRUE(page->getShipChooseList()->isVisible());
    EXPECT_EQ(page->getShipChooseList()->getViewType(), ShipChooseList::kViewBrief);
}

TEST_F(FleetModifyPageTest, SlotPanelLoadsAndSavesFormations) {
    TeamModel saved;
    std::snprintf(saved.name, sizeof(saved.name), "%s", "Wall");
    // Both counts are more than can be loaded: 40 and 3 against a stock of 25 and 2, so the load
    // has to cut each of them.
    saved.slots[0] = MSG_SHIPTEAM_NUM(kLancer, 40);
    saved.slots[1] = MSG_SHIPTEAM_NUM(kBastion, 3);
    ships()->DealTeamModelChange(saved, 0, 0);
    stock(kLancer, 25);
    stock(kBastion, 2);
    ASSERT_NE(open(kRigel, -1, ApronPanel::kEditOwnFleet), nullptr);
    page->getApronPanel()->setApronData(4, kLancer, 1101, 5);  // returned to the stock by the load
    // Takes the five ships on apron 4 out of the stock, leaving 20, so that the total stays 25 as
    // it would if the player had placed them.
    ships()->DelShipNum(kLancer, 5);

    ASSERT_TRUE(tap("2/10/1/2"));
    frames(3);
    SPopupDialog2* panel = page->getSlotPanel();
    ASSERT_TRUE(panel->isVisible());
    auto slot = [&](int i) {
        return static_cast<CMScale9Button*>(layouttouch::find(panel, ZurEvadi::stringWithFormat("2/%d", i)));
    };
    auto slotLabel = [&](int i) {
        return static_cast<engine::LabelTTF*>(layouttouch::find(slot(i), "1"))->getString();
    };
    auto apronIcon = [&](int i, int j) {
        return hudtest::frameOf(
            static_cast<engine::Sprite*>(layouttouch::find(slot(i), ZurEvadi::stringWithFormat("2/%d", j))));
    };
    // For loading, only slots that hold a formation take touches; here that is slot 0 alone.
    EXPECT_TRUE(slot(0)->isTouchEnabled());
    EXPECT_FALSE(slot(1)->isTouchEnabled());
    EXPECT_FALSE(slot(2)->isTouchEnabled());
    // Slots are indexed from 0 but shown from 1, and an empty slot shows FleetModify_22 in place
    // of a name.
    EXPECT_EQ(slotLabel(0), ZurEvadi::stringWithFormat(L("FleetModify_21").c_str(), 1, "Wall"));
    EXPECT_EQ(slotLabel(2), ZurEvadi::stringWithFormat(L("FleetModify_21").c_str(), 3, L("FleetModify_22")));
    EXPECT_EQ(apronIcon(0, 1), "frigate_tip_icon.png");
    EXPECT_EQ(apronIcon(0, 3), "noship_tip_icon.png");
    EXPECT_EQ(apronIcon(1, 1), "noship_tip_icon.png");

    // Loading caps each apron at the stock and at the body-less capacity (10).
    ASSERT_TRUE(layouttouch::tapNode(slot(0)));
    frames(3);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(aprons(5), (std::vector<Group>{{kLancer, 10}, {kBastion, 2}, {-1, 0}, {-1, 0}, {-1, 0}}));
    // The 5 ships on apron 4 come back first, which makes 20 + 5 = 25, and the load then takes 10.
    // For the Bastions the stock is the limit: 3 are wanted, 2 are there and none is left.
    EXPECT_EQ(stockOf(kLancer), 15);
    EXPECT_EQ(stockOf(kBastion), 0);
    EXPECT_TRUE(page->isModified());
    EXPECT_EQ(page->getPendingOperation().kind, -1);

    // Saving: slots 0 and 1 take touches; the name keeps its terminator.
    const std::string han = "\xE6\xBC\xA2";
    std::string longName = "a";
    for (int i = 0; i < 13; ++i) longName += han;
    typeName(longName);
    ASSERT_TRUE(tap("2/10/1/1"));
    frames(3);
    EXPECT_TRUE(slot(0)->isTouchEnabled());
    // For saving, the first empty slot is open as well as the filled one, while slot 2 after it
    // stays closed.
    EXPECT_TRUE(slot(1)->isTouchEnabled());
    EXPECT_FALSE(slot(2)->isTouchEnabled());
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(slot(1)));
    frames(3);
    const auto sent = queuedWithId(1373);
    ASSERT_EQ(sent.size(), 1u);
    // The name starts at byte 12 and ends at 44. The 108 bytes after it are room for nine aprons
    // at 12 bytes each, a 64-bit model and a 32-bit count.
    EXPECT_EQ(sent[0].size(), 152u);
    // The index of the slot that was tapped, counted from 0.
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 4), 1);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 8), 0);
    EXPECT_EQ(nameOf(sent[0], 12), longName.substr(0, 31));
    EXPECT_EQ(sent[0][12 + 31], '\0');
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 12 + 32), kLancer);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 12 + 32 + 8), 10);
    // The new formation counts at once, with no answer posted.
    EXPECT_EQ(ships()->getValidTeamModelNum(), 2);
    EXPECT_EQ(toast(), ZurEvadi::stringWithFormat(L("FleetModify_25").c_str(), longName.substr(0, 31)));

    // Clearing returns every ship to the stock.
    ASSERT_TRUE(tap("2/10/2"));
    EXPECT_TRUE(page->getApronPanel()->empty());
    // The 10 loaded Lancers join the 15 in stock, and the 2 Bastions join none. That is the stock
    // the test began with, so saving a formation used up no ships.
    EXPECT_EQ(stockOf(kLancer), 25);
    EXPECT_EQ(stockOf(kBastion), 2);
    EXPECT_EQ(page->getEditState().shipTotal, 0);
}

TEST_F(FleetModifyPageTest, ShortAndForeignRecordsAreIgnored) {
    stock(kLancer, 7);
    ASSERT_NE(open(kVega, -1, ApronPanel::kEditOwnFleet), nullptr);
    ASSERT_TRUE(tap("2/10/1/4"));
    hudtest::post(1317, hudtest::Rec(1317, 12).b);  // no fleet id
    // The id runs from byte 12 to 20 and the amount follows it, so 16 bytes cut the id in half. A
    // handler that read on regardless would go past the end of the record.
    hudtest::post(1329, hudtest::Rec(1329, 16).b);
    hudtest::post(1341, hudtest::Rec(1341, 8).b);
    hudtest::post(1518, std::vector<char>());
    frames(3);
    // Still the id of a new fleet: the short 1317 must not have put anything in its place.
    EXPECT_EQ(page->getFleetID(), -1);
    EXPECT_EQ(hud->getCurrentDialog(), page);
    EXPECT_EQ(toast(), L("CommanderText135"));  // a 1518 without a record is a failure
    EXPECT_GE(engine::Log::count("FleetModifyPage::onResqCreateFleet()"), 1u);
}

TEST_F(FleetModifyPageTest, TheNewFleetWaitsForItsHe3AndOnlyItsRemovalSendsItBack) {
    stock(kLancer, 7);
    ASSERT_NE(open(kVega, -1, ApronPanel::kEditOwnFleet), nullptr);
    ASSERT_TRUE(tap("2/10/1/4"));
    typeName("Strike");
    ASSERT_TRUE(tap("2/10/1/3"));
    const auto sent = queuedWithId(1316);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nameOf(sent[0], 4), "Strike");
    hudtest::post(1317, hudtest::Rec(1317, 20).i64(12, 901).b);
    EXPECT_EQ(page->getFleetID(), 901);
    // Knowing the fleet's id is not enough to end the wait; the He3 answer is still to come.
    EXPECT_EQ(SWaitBox::waitingFor(), 1329);
    // This one names another fleet and must leave the dialog open. The same message with 901 then
    // closes it, which shows that the id makes the difference.
    hudtest::post(1341, hudtest::Rec(1341, 20).i64(12, 902).b);
    frames(3);
    EXPECT_EQ(hud->getCurrentDialog(), page);
    hudtest::post(1341, hudtest::Rec(1341, 20).i64(12, 901).b);
    frames(3);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}
