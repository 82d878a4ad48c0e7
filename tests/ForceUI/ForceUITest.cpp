// The commander facade: image and text tables, fleet rules over the sample
// tables, dismissing idle common commanders, the dialog openers on the real
// dialog manager and the card flip.
#include "Common/Display/Alert.h"
#include "ForceUI/ForceUITestSupport.h"
#include "MainViewCtrl.h"
#include "UI/ForceUI/CommanderAttribViewer.h"
#include "UI/ForceUI/CommanderDetailFrame.h"
#include "UI/ForceUI/FleetChooseCommander.h"
#include "UI/ForceUI/FleetMainUI.h"
#include "UI/ForceUI/FleetModifyPage.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/SpacePort/ShipTeam.h"
#include "support/BoxPlacement.h"

namespace {

// Fixture for the tests of the commander facade's free functions. It adds to the base fixture a
// cleared request record and the release of the shared objects that these openers bring up.
class ForceUITest : public forcetest::ForceTest {
protected:
    void SetUp() override {
        ForceTest::SetUp();
        // The request record is global, so it is cleared here; otherwise a count or value left by
        // an earlier test could be read as this test's own.
        ForceUI_ResetRequests();
    }
    void TearDown() override {
        // The card viewer test ends with its second viewer still open, so it is closed here,
        // before the base fixture takes the scene down.
        if (CommanderAttribViewer::getShown()) CommanderAttribViewer::getShown()->close();
        Alert::releaseInstance();
        // Guarded by hasInstance because not every test here brings up the main view.
        if (MainViewCtrl::hasInstance()) MainViewCtrl::releaseMainViewCtrl();
        ForceTest::TearDown();
    }
};

// Counts its callback.
struct Callee : engine::Object {
    // Counts runs rather than noting a single one, so that a callback fired twice fails the flip
    // test.
    int calls = 0;
    void done() { ++calls; }
};

}  // namespace

TEST_F(ForceUITest, ImageAndTextTables) {
    struct Frame {
        int type, size;
        const char* name;
    };
    // A size of 0 or less selects the big frame, 1 the mid frame and 2 or more the mall frame. Big
    // and mid names count from 0, so type 3 gives suffix 2, and type 0 stays at 0. Mall names use
    // the type itself, held at 5, so type 9 gives mall_frame_5.
    for (const Frame& f :
         {Frame{0, 0, "cmnd_type_big_frame_0.png"}, Frame{3, 0, "cmnd_type_big_frame_2.png"},
          Frame{5, 1, "cmnd_type_mid_frame_4.png"}, Frame{2, -4, "cmnd_type_big_frame_1.png"},
          Frame{1, 2, "mall_frame_1.png"}, Frame{9, 7, "mall_frame_5.png"}}) {
        // Starts with text in it to prove that the function replaces the output rather than
        // appending to it.
        std::string out = "old";
        ForceUI_CardTypeFrame(f.type, out, f.size);
        EXPECT_EQ(out, f.name) << f.type << " " << f.size;
    }
    // Indexed by card type. Types 0 and 1 have no badge, 2 to 5 take badges 1 to 4, and 6 stays on
    // the last badge.
    const char* badges[] = {"NullFrame.png",
                            "NullFrame.png",
                            "card_type_title_bg_1.png",
                            "card_type_title_bg_2.png",
                            "card_type_title_bg_3.png",
                            "card_type_title_bg_4.png",
                            "card_type_title_bg_4.png"};
    for (int type = 0; type <= 6; ++type) {
        // The flag must make no difference to the badge, so both values are held to the same name.
        for (bool flag : {false, true}) {
            std::string out;
            ForceUI_CardTypeIcon(type, 3, out, flag);
            EXPECT_EQ(out, badges[type]) << type;
        }
    }
    EXPECT_EQ(ForceUI_CardTypeIcon(33, false), "card_type_title_bg_3.png");  // Deneb, type 4
    EXPECT_EQ(ForceUI_CardTypeIcon(30, true), "NullFrame.png");              // type 1
    // An id that matches no card gets the empty frame's name, so the caller still receives a frame
    // name to use.
    EXPECT_EQ(ForceUI_CardTypeIcon(-1, false), "NullFrame.png");
    EXPECT_EQ(ForceUI_CardTypeIcon(999, false), "NullFrame.png");
    std::string info;
    ForceUI_CardInfoIcon(1, 2, info);
    EXPECT_EQ(info, "icon_info.png");

    // Types 0 and 6 lie outside the coloured range 2 to 5 and fall back to white, as type 1 does.
    const std::pair<int, const char*> colours[] = {{0, "#FFFFFF"}, {1, "#FFFFFF"}, {2, "#7AD201"},
                                                   {3, "#237FFF"}, {4, "#F800F8"}, {5, "#FFEF19"},
                                                   {6, "#FFFFFF"}};
    for (const auto& c : colours) EXPECT_STREQ(ForceUI_GetCommanderTypeFontColor(c.first), c.second);

    // Grades are matched by exact case: 'A' has an image, while 'a' and the unlisted 'E' give an
    // empty name.
    const std::pair<char, const char*> grades[] = {{'A', "lv_a.png"}, {'B', "lv_b.png"}, {'C', "lv_c.png"},
                                                   {'D', "lv_d.png"}, {'S', "lv_s.png"}, {'E', ""},
                                                   {'a', ""}};
    for (const auto& g : grades) EXPECT_EQ(ForceUI_GiftLevelToString(g.first), g.second) << g.first;
    EXPECT_EQ(ForceUI_CommanderFeatureToString(1, 2), "");

    // The old text shows that a known value overwrites the string; the second call shows that an
    // unknown value empties it instead of leaving "Long range" behind.
    std::string range = "old";
    ForceUI_mappingAttactRangToString(range, 1);
    EXPECT_EQ(range, "Long range");
    ForceUI_mappingAttactRangToString(range, 2);
    EXPECT_EQ(range, "");
    std::string target = "old";
    ForceUI_mappingAttactTargetToString(target, 6);
    EXPECT_EQ(target, "Random target");
    ForceUI_mappingAttactTargetToString(target, 7);
    EXPECT_EQ(target, "");

    short stones[12];
    // A slot holding -1 counts as empty. The stone then goes into index 11, the last of the
    // twelve, so a scan that stops early would miss it.
    std::fill(std::begin(stones), std::end(stones), static_cast<short>(-1));
    EXPECT_FALSE(ForceUI_HasStone(stones));
    stones[11] = 1120;
    EXPECT_TRUE(ForceUI_HasStone(stones));

    // The name line takes the card name as an argument, never as a format.
    std::string type, line;
    // Both outputs are optional: the next calls pass null for the line and then for the type, and
    // the other output must still be filled.
    ForceUI_CommanderTypeToString(33, 20, &type, &line);
    EXPECT_EQ(type, "Purple");
    EXPECT_EQ(line, "<font size='20' color='#F800F8'>Deneb</font>");
    ForceUI_CommanderTypeToString(30, 20, &type, nullptr);
    EXPECT_EQ(type, "Common");
    ForceUI_CommanderTypeToString(-1, 18, nullptr, &line);
    EXPECT_EQ(line, "<font size='18' color='#ffffff'>Unknown commander</font>");
}

TEST_F(ForceUITest, ShipsPerApronFleetMaximumAndFullFleets) {
    struct Case {
        int type, cardLevel, bodyId, ships;
    };
    // Capacity is the body's ValidNum plus the bonus for the commander type and card level. For
    // type 2, level 0, body 1101 that is 20 + 10 = 30. A body id of -1 leaves the bonus alone,
    // while an id with no row gives 0 even though a type is given.
    const Case cases[] = {
        {2, 0, -1, 10},                      // the Frigate bonus alone
        {1, 0, -1, 10},                      // type 1 reads the row of type 2
        {2, -3, -1, 10},                     // card level below 0 counts as 0
        {2, 1, -1, 12},   {2, 0, 1101, 30},  // body type 0: ValidNum 20 + Frigate 10
        {3, 0, 1201, 20},                    // body type 1: 12 + Cruiser 8
        {4, 0, 1301, 12},                    // body type 2: 6 + Warship 6
        {5, 0, 1302, 4},                     // body type 3: ValidNum alone
        {2, 7, 1101, 20},                    // no section-5 row: ValidNum alone
        {5, 0, 9999, 0},                     // no ShipBody row
    };
    for (const Case& c : cases)
        EXPECT_EQ(ForceUI_GetCommanderShipCapacity(c.type, c.cardLevel, c.bodyId), c.ships)
            << c.type << " " << c.cardLevel << " " << c.bodyId;

    // The last argument sets how many aprons are open, and the fleet maximum adds up the open
    // ones. Commander 1 has three at 10 ships each, hence 30 below; commander 3 has none, hence 0.
    summary(1, 31, 2, 0, 0);   // three aprons open
    summary(2, 32, 3, 0, 12);  // five aprons
    summary(3, 33, 4, 0, -1);  // below every apron's level
    EXPECT_EQ(ForceUI_GetCommanderShipCapacity(1LL, 1101), 30);
    EXPECT_EQ(ForceUI_GetCommanderShipCapacity(99LL, 1101), 0);
    EXPECT_EQ(ForceUI_GetCommanderShipTeamMaxShipNum(1), 30);
    EXPECT_EQ(ForceUI_GetCommanderShipTeamMaxShipNum(2), 70);
    EXPECT_EQ(ForceUI_GetCommanderShipTeamMaxShipNum(3), 0);
    EXPECT_EQ(ForceUI_GetCommanderShipTeamMaxShipNum(99), 0);

    // Commander 1 leads at most 30 ships, so 30 is full and 29 is not. Fleet 503 is full with no
    // ships at all, because its commander's maximum is 0.
    fleet(501, 1, 30);
    fleet(502, 1, 29);
    fleet(503, 3, 0);
    EXPECT_TRUE(ForceUI_IsShipTeamFull(501));
    EXPECT_FALSE(ForceUI_IsShipTeamFull(502));
    EXPECT_TRUE(ForceUI_IsShipTeamFull(503));
    EXPECT_FALSE(ForceUI_IsShipTeamFull(777));  // not the player's

    // The wanted number is cut to what the body allows: 800 becomes 500, while 40 is under the
    // limit and passes unchanged. A body without a row allows nothing.
    EXPECT_EQ(ForceUI_CalculateValidShipNum(1101, 800, 2, 0), 500);
    EXPECT_EQ(ForceUI_CalculateValidShipNum(1101, 40, 2, 0), 40);
    EXPECT_EQ(ForceUI_CalculateValidShipNum(9999, 40, 2, 0), 0);
}

TEST_F(ForceUITest, DismissAllSendsOneRequestPerIdleCommonCommander) {
    summary(11, 30, 1, 0, 3);          // idle, common
    // Differs from commander 11 just in its id and the fleet it leads, so its absence from the
    // requests is due to the fleet alone.
    summary(12, 30, 1, 0, 3, 0, 501);  // leads a fleet
    summary(13, 32, 3, 0, 3);          // not common
    ForceUI_DismissAllCommonCommander();
    const auto sent = queuedWithId(1504);
    // An assertion that stops the test, since the lines after it index the first request.
    ASSERT_EQ(sent.size(), 1u);
    // Four bytes of header followed by the eight-byte commander id at offset 4 make 12.
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), 11);
}

TEST_F(ForceUITest, FleetListPageOpensTheFleetDialogOrOnlyToastsDuringASpaceFight) {
    ForceUI_ShowFleetListPage(false);
    frame();
    ASSERT_EQ(hud->getCurrentDialogID(), 15u);
    auto* fleets = dynamic_cast<FleetMainUI*>(hud->getCurrentDialog());
    ASSERT_NE(fleets, nullptr);
    EXPECT_EQ(fleets->getSelectedPage(), 1);
    EXPECT_EQ(hud->backDialogCount(), 0u);
    boxplacement::expectPlaced(fleets, "FleetMainUI");

    // The choose-commander page of the shown dialog.
    ForceUI_ShowChooseCommanderPage(true, 601, true, false);
    // The same pointer as before: the open dialog switches from page 1 to page 0 instead of being
    // built again.
    EXPECT_EQ(hud->getCurrentDialog(), fleets);
    EXPECT_EQ(fleets->getSelectedPage(), 0);
    ASSERT_NE(fleets->getFleetChooseCommanderPage(), nullptr);
    EXPECT_TRUE(fleets->getFleetChooseCommanderPage()->isEnterModifyMode());
    EXPECT_EQ(fleets->getFleetChooseCommanderPage()->getReplacedCommander(), 601);

    // During a space fight on the galaxy on view: the toast, nothing opened.
    hud->hideDialog();
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    // The fight has to be on the galaxy in view: the map is set to visit 777, and the posted
    // message names the same id at offset 4. The assertion after it confirms the state before the
    // opener is tried.
    map->isVisiting = true;
    map->viewGalaxyId = 777;
    hudtest::post(1416, hudtest::Rec(1416, 16 + 448).i64(4, 777).i32(12, 1).b);
    ASSERT_TRUE(hub->GetFightInfoCtrl()->isSpaceFighting());
    // Cleared again because the openings above were recorded too; the zero calls expected below
    // must cover this one attempt.
    ForceUI_ResetRequests();
    ForceUI_ShowFleetListPage(false);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
    EXPECT_EQ(ForceUI_GetLastRequest().calls, 0);
    ASSERT_TRUE(Alert::hasInstance());
    EXPECT_EQ(Alert::getInstance()->getText(), "Fleets cannot be changed during a space fight.");
}

TEST_F(ForceUITest, DetailAndFleetEditOpenersSetUpTheirDialogs) {
    ForceUI_ShowCommanderDetail(42, true);
    auto* detail = dynamic_cast<CommanderDetailFrame*>(hud->getCurrentDialog());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getCommanderId(), 42);
    EXPECT_TRUE(detail->isReadOnly());
    frame();
    boxplacement::expectPlaced(detail, "CommanderDetailFrame");

    // Pushed back behind the fleet edit dialog.
    ForceUI_ShowFleetModifyPage(42, -1, ApronPanel::kEditOwnFleet, true, 300);
    auto* page = dynamic_cast<FleetModifyPage*>(hud->getCurrentDialog());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(hud->getCurrentDialogID(), 25u);
    EXPECT_EQ(hud->backDialogCount(), 1u);
    EXPECT_EQ(page->getCommanderID(), 42);
    EXPECT_EQ(page->getFleetID(), -1);
    EXPECT_EQ(page->getEditType(), ApronPanel::kEditOwnFleet);
    EXPECT_EQ(page->getLoadedGas(), 300);
    frame();
    boxplacement::expectPlaced(page, "FleetModifyPage");

    // Types 31 and 20 build nothing: dialog, stack and both ids stay.
    const int last = hud->getLastDialog();
    for (int change = 0; change < 2; ++change) {
        ForceUI_EnhancementCommander(change != 0);
        ForceUI_ShowCommanderChip(change != 0);
        EXPECT_EQ(hud->getCurrentDialog(), page);
        EXPECT_EQ(hud->getCurrentDialogID(), 25u);
        EXPECT_EQ(hud->getLastDialog(), last);
        EXPECT_EQ(hud->backDialogCount(), 1u);
    }

    // From a fleet node: its battle view, else the player's fleet read-only.
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP fight;
    // A node created with a valid fight fleet id takes the battle view, and the id 7001 also ends
    // up in the recorded request.
    fight.fleetId = 7001;
    ShipTeam* battle = ShipTeam::create(fight);
    ForceUI_ShowFleetModifyPage(battle, false);
    EXPECT_EQ(hud->getCurrentDialog(), page);
    EXPECT_TRUE(page->isShowingFightView());
    EXPECT_EQ(page->getFleetID(), 7001);
    EXPECT_EQ(ForceUI_GetLastRequest().value, 7001);

    fleet(601, 42, 10);
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP none;
    // With -1 the node has no battle fleet, so the opener falls back to its team id 601 and finds
    // commander 42 through the fleet record added above.
    none.fleetId = -1;
    ShipTeam* own = ShipTeam::create(none);
    own->setTeamID(601);
    page->clearCacheData();  // as when the dialog is left and opened again
    ForceUI_ShowFleetModifyPage(own, false);
    EXPECT_FALSE(page->isShowingFightView());
    EXPECT_EQ(page->getEditType(), ApronPanel::kEditReadOnly);
    EXPECT_EQ(page->getCommanderID(), 42);
    EXPECT_EQ(page->getFleetID(), 601);
    // A null node is ignored, and the back stack keeps its single entry.
    ForceUI_ShowFleetModifyPage(static_cast<ShipTeam*>(nullptr), true);
    EXPECT_EQ(hud->backDialogCount(), 1u);
}

TEST_F(ForceUITest, FlipTurnsTheBackAwayAndTheFrontIn) {
    engine::Node* front = engine::Node::create();
    engine::Node* back = engine::Node::create();
    scene->addChild(front);
    scene->addChild(back);
    front->setVisible(false);
    Callee* callee = new Callee();
    // With one node missing the flip starts no action on the other.
    ForeceUI_FlipNode(front, nullptr, callee, ENGINE_CALL(Callee::done));  // needs both nodes
    EXPECT_EQ(front->numberOfRunningActions(), 0);

    ForeceUI_FlipNode(front, back, callee, ENGINE_CALL(Callee::done));
    // By 0.4 seconds the back has turned edge-on at 90 degrees and is hidden. The next 0.8 seconds
    // bring the front round to 360 degrees, a full turn, so it faces the viewer unmirrored.
    stepFor(0.4f);
    EXPECT_FALSE(back->isVisible());
    EXPECT_EQ(back->getCameraState().angleZ, 90.f);
    stepFor(0.8f);
    EXPECT_TRUE(front->isVisible());
    EXPECT_EQ(front->getCameraState().angleZ, 360.f);
    EXPECT_EQ(front->getCameraState().radius, 1.f);
    EXPECT_EQ(callee->calls, 1);
    // Runs on past the end of the flip to show that the callback does not fire again.
    stepFor(0.5f);
    EXPECT_EQ(callee->calls, 1);
    // Gives up the reference held since new. It comes last because the flip calls this object when
    // it finishes.
    callee->release();
}

TEST_F(ForceUITest, CardViewerOpenersShowTheViewersOwnTitle) {
    // This form takes a card id, a card level and a title; the title is dropped, as the empty one
    // expected below shows. The form with a single argument takes an item id instead.
    ForceUI_ShowCommandAttribViewer(31, 2, "Not shown");
    CommanderAttribViewer* viewer = CommanderAttribViewer::getShown();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->getCardId(), 31);
    EXPECT_EQ(viewer->getCardLevel(), 2);
    EXPECT_EQ(viewer->getTitle(), "");
    // While one is shown another opening changes nothing.
    ForceUI_ShowCommandAttribViewer(45);
    EXPECT_EQ(CommanderAttribViewer::getShown(), viewer);
    EXPECT_EQ(viewer->getCardId(), 31);
    // The shown viewer has to go first, since an opening is ignored while it is up. The pointer is
    // then fetched again because the next opening makes a new viewer.
    viewer->close();
    // By a card item: props 45 names card 32.
    ForceUI_ShowCommandAttribViewer(45);
    viewer = CommanderAttribViewer::getShown();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->getCardId(), 32);
    EXPECT_EQ(viewer->getTitle(), "");
    // The gem page and the fleet supplies open nothing.
    ForceUI_ShowGemPage(5);
    ForceUI_ShowFleetSupplies(601, true);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}
