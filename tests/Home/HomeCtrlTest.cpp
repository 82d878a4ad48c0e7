// The home view on the stage: the project's building table and SysParam rows
// (assets) with tests/fixtures/home/pack over the HUD test pack, the pictures
// of the resource root's atlas lists registered, a small tile map of the
// test's own as "homeLand.tmx" on the search paths. Requests are read from
// the send queue, answers posted as the connection posts them; the tap test
// runs against the devserver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "DataCtrl/TechInfoCtrl.h"
#include "Main/HudTestSupport.h"
#include "Platform/AudioPlayer.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Battle/SBattleUI.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/VIPUI.h"
#include "UI/MsgBox/SBuildingQueueWarningBox.h"
#include "UI/MsgBox/SBuildingQueueWarningBoxMin.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/Wormhole/WormholeUI.h"
#include "engine/AudioRecorder.h"
#include "engine/Clock.h"
#include "engine/FrameStore.h"
#include "engine/LabelBMFont.h"
#include "engine/ObjectDict.h"
#include "engine/Scheduler.h"
#include "engine/Texture.h"
#include "engine/TileMap.h"
#include "engine/Touch.h"
#include "engine/TouchInjector.h"
#include "support/BoxPlacement.h"
#include "support/GameServerSession.h"
#include "support/LayoutTouch.h"
#include "support/MapTouch.h"
#include "support/RootFrames.h"

namespace {

const std::string kRoot = std::string(VOSTREL_RESOURCE_ROOT) + "/";
const std::string kAssets = std::string(VOSTREL_FIXTURES) + "/../../assets/";

template <class T>
bool is(engine::Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

MSG_RESP_BUILDINFO_TEMP entry(int type, int index, int level, int seconds = 0) {
    MSG_RESP_BUILDINFO_TEMP e = {};
    e.type = static_cast<uint8_t>(type);
    e.index = static_cast<uint16_t>(index);
    e.level = static_cast<int8_t>(level);
    e.secondsLeft = seconds;
    return e;
}

class HomeCtrlTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        std::map<std::string, std::string> over = packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/home/pack");
        std::string table = packfixture::readFile(kAssets + "xml/base/Building.xml");
        // A row whose dependency does not split in two: never offered.
        table.insert(table.rfind("</Building>"),
                     "    <Row BuildingID=\"6\" BuildingName=\"Probe\" MaxLevel=\"5\" BuildingClass=\"0\" "
                     "pos=\"1300,1350\">\n"
                     "        <Level LevelID=\"0\" OccupationSpace=\"200:200\" ImageName=\"Recruitment1\" "
                     "Dependbuilding=\"0\"/>\n    </Row>\n");
        over["xml/base/Building.xml"] = table;
        // The root's league row, with three build queues at most.
        std::string params = packfixture::readFile(kAssets + "xml/base/SysParam.xml");
        params.insert(params.rfind("</SysParam>"),
                      "    <Row ID=\"2\">\n        <Param MaxBuildQueueNum=\"3\"/>\n    </Row>\n");
        over["xml/base/SysParam.xml"] = params;
        installPack(over);
        engine::Files& files = engine::Files::get();
        packfixture::writeFile(files.writablePath() + "homeLand.tmx",
                               "<?xml version=\"1.0\"?>\n<map version=\"1.0\" orientation=\"isometric\" "
                               "width=\"30\" height=\"30\" tilewidth=\"80\" tileheight=\"60\">\n</map>\n");
        files.setSearchPaths({files.writablePath(), kRoot + "Font/", kRoot, std::string(VOSTREL_FIXTURES) + "/dialog/"});
        AudioPlayer::destory();
        rootframes::addAtlasFrames();
        std::string strings = packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/hud/Localized_en");
        strings += "\"HomeCtrl0\" = \"Storage full\";\n\"QuickPayText20\" = \"Finish %s now?\";\n";
        packfixture::writeFile(files.writablePath() + "Localized_en", strings);
        CCLocalizedString("VIPUI_10", "", true);
        engine::Clock::setAdvancedBySteps(true);
        // Room in every store, little held.
        unsigned char storage[32] = {};
        storage[0] = 32;
        storage[2] = 1237 & 0xFF;
        storage[3] = 1237 >> 8;
        for (int at : {8, 16, 24}) std::memcpy(storage + at, &kCap, 4);
        hub->GetBulidInfoCtrl()->do_MSG_RESP_STORAGERESOURCE(storage, 32);
        setResources(100, 100, 100);
        hub->getPlayerResourceInfo()->buildQueues = 1;
        home = HomeCtrl::sharedHomeCtrl();
        engine::Log::clear();
    }
    void TearDown() override {
        engine::TouchInjector::get().resetForTest();
        HomeCtrl::releaseHomeCtrl();
        SpacePortCtrl::releaseSpacePortCtrl();
        SWaitBox::releaseInstance();
        SBuyResourceBox::releaseInstance();
        SBuildingQueueWarningBox::releaseInstance();
        SBuildingQueueWarningBoxMin::releaseInstance();
        SUseMoneyBox::releaseInstance();
        HudTest::TearDown();
    }

    void store(const std::vector<MSG_RESP_BUILDINFO_TEMP>& list) {
        static MSG_RESP_BUILDINFO record;
        std::memset(&record, 0, sizeof(record));
        record.ownerId = static_cast<uint64_t>(hub->getPlayerRoleInfo()->homeId);
        record.count = static_cast<int32_t>(list.size());
        for (size_t i = 0; i < list.size(); ++i) record.entries[i] = list[i];
        hub->setPlayerBuildInfo(&record);
    }
    void enter() {
        scene->addChild(home, 0);
        frame();
    }
    void leave() { home->removeFromParentAndCleanup(false); }
    int kv2Children() const {
        int n = 0;
        for (engine::Node* c : home->getBuildingLayer()->getChildren()) n += dynamic_cast<Kv2Build*>(c) ? 1 : 0;
        return n;
    }
    Kv2Build* byType(int type) const { return home->getBuildByBuildID(type); }
    static void postStorageAnswer(int index, int type, int perHour, int capacity, int amount) {
        hudtest::Rec r(1243, 45);
        r.i32(4, index).i32(9 + 12 * (type - 1), perHour).i32(13 + 12 * (type - 1), capacity).i32(17 + 12 * (type - 1), amount);
        hudtest::post(1243, r.b);
    }
    static void postCreateAnswer(int type, int level, int index, int seconds) {
        hudtest::Rec r(1201, 20);
        r.i32(4, type).i32(8, level).i32(12, index).i32(16, seconds);
        hudtest::post(1201, r.b);
    }
    // Confirms the placing of a building not built yet: the message a tap on
    // an offered building posts, posted straight (a class-0 building has no
    // confirm button, and a building being placed or already current answers
    // no tap with it).
    void confirm(Kv2Build* b) {
        hudtest::Rec r(0, 8);
        r.b.assign(8, 0);
        for (int i = 0; i < 8; ++i) r.b[i] = static_cast<char>((b->getHandle() >> (8 * i)) & 0xFF);
        hudtest::post(Kv2Build::kMsgConfirm, r.b);
    }
    // One build queue, taken by the store's upgrade, and the hall (type 5)
    // offered; resources and credits enough for the queue box's prices.
    Kv2Build* busyQueueWithOfferedHall() {
        store({entry(0, 1, 1), entry(4, 9, 0, 600)});
        enter();
        setResources(1000, 1000, 1000);
        hub->getPlayerResourceInfo()->credits = 100000;
        return home->getHueBuildByBuildID(5);
    }
    // Confirms the placing with every queue busy: the full queue box, opened.
    SBuildingQueueWarningBox* confirmIntoQueueBox(Kv2Build* b) {
        confirm(b);
        SBuildingQueueWarningBox* box = SBuildingQueueWarningBox::getInstance();
        EXPECT_TRUE(box && box->isVisible());
        EXPECT_EQ(SBuildingQueueWarningBoxMin::getInstance(), nullptr);
        stepFor(0.7f);
        return box && box->isVisible() ? box : nullptr;
    }

    static constexpr int32_t kCap = 100000;
    HomeCtrl* home = nullptr;
};

TEST_F(HomeCtrlTest, EnteringTwiceBuildsOneMapOverlayPlaneLayerAndNodeEachLeavingDropsTimersAndObservers) {
    // Four He3 fields (three shown), a class-1 space station (never shown), the centre and a store.
    store({entry(0, 1, 1), entry(1, 2, 0), entry(1, 3, 0), entry(1, 4, 0), entry(1, 5, 0), entry(13, 6, 0),
           entry(4, 7, 0)});
    for (int round = 0; round < 2; ++round) {
        enter();
        engine::Node* map = home->getHomeMap();
        ASSERT_NE(dynamic_cast<engine::TileMap*>(map), nullptr) << round;
        int maps = 0;
        for (engine::Node* c : home->getChildren()) maps += dynamic_cast<engine::TileMap*>(c) ? 1 : 0;
        EXPECT_EQ(maps, 1) << round;
        EXPECT_EQ(home->getMapAnim()->getParent(), map);
        EXPECT_EQ(home->getPlaneLayer()->getParent(), map);
        int overlays = 0, planes = 0;
        for (engine::Node* c : map->getChildren()) {
            overlays += c == home->getMapAnim() ? 1 : 0;
            planes += c == home->getPlaneLayer() ? 1 : 0;
        }
        EXPECT_EQ(overlays + planes, 2) << round;
        // Centre, three fields, store; then what may be built: the metal mines and
        // the money buildings the centre allows (two each at its level 1... limits 3,
        // 3, 4 at level 1), the recruitment hall (centre level 1 reached).
        int built = 0, offered = 0;
        for (Kv2Build* b : home->getBuildingList()) (b->getRecord() ? built : offered) += 1;
        EXPECT_EQ(built, 5) << round;
        EXPECT_EQ(kv2Children(), static_cast<int>(home->getBuildingList().size())) << round;
        EXPECT_EQ(home->getBuildInfo(13, 6), nullptr);
        EXPECT_EQ(home->getBuildByIndexID(5), nullptr);  // the fourth He3 field
        for (int index : {2, 3, 4}) ASSERT_NE(home->getBuildByIndexID(index), nullptr) << index;
        // The slots of the table: pos1 to pos3 of the He3 row.
        EXPECT_EQ(home->getBuildByIndexID(3)->getPosition(), engine::Vec2(1754, 1430));
        EXPECT_EQ(home->getCollectMetas().size(), 3u);
        EXPECT_TRUE(home->isScheduled(ENGINE_TIMER(HomeCtrl::checkShowCollectIcon)));
        EXPECT_TRUE(home->isScheduled(ENGINE_TIMER(HomeCtrl::checkBuildingIcons)));
        EXPECT_EQ(offered, 3 + 4 + 1) << round;  // metal 0..2, money 0..3, recruitment
        // The probe row's one-part dependency is never offered.
        EXPECT_EQ(byType(6), nullptr);
        leave();
        EXPECT_EQ(engine::Notifier::get().removeAllObservers(home), 0) << round;
        for (engine::TimerFn fn : {ENGINE_TIMER(HomeCtrl::checkBuildingIcons), ENGINE_TIMER(HomeCtrl::showPlane),
                                   ENGINE_TIMER(HomeCtrl::checkShowCollectIcon),
                                   ENGINE_TIMER(BuildingScene::onCheckCanUpgrade)})
            EXPECT_FALSE(home->isScheduled(fn)) << round;
        EXPECT_EQ(home->getMap(), nullptr);
        EXPECT_EQ(home->getPlaneLayer(), nullptr);
        EXPECT_TRUE(home->getBuildingList().empty());
    }
}

TEST_F(HomeCtrlTest, LeagueEntranceFollowsTheCityCentreAgainstTheThreshold) {
    for (const auto& c : {std::make_pair(9, true), std::make_pair(8, false)}) {
        store({entry(0, 1, c.first)});
        enter();
        ASSERT_NE(home->getLeagueButton(), nullptr);
        EXPECT_EQ(home->getLeagueEntry()->isVisible(), c.second) << c.first;
        EXPECT_EQ(home->getLeagueButton()->isEnabled(), c.second) << c.first;
        EXPECT_EQ(home->getBattleButton()->getTag(), HomeCtrl::kTagBattle);
        EXPECT_FALSE(home->getSpareEntry()->isVisible());
        // Level index 9 is above 4: the wormhole shows; the league button is the overlay's.
        EXPECT_TRUE(home->getWormholeEntry()->isVisible());
        EXPECT_EQ(home->getWormholeButton()->getTag(), HomeCtrl::kTagWormhole);
        leave();
    }
}

// The buildings offered on entering, in type order: the mines and houses up
// to the city centre's limits at their "pos1".. positions, every other home
// type once its dependency's level is reached at its "pos"; the type whose
// dependency does not split in two (the last row of its BuildingID, the
// test's own) is logged and not offered.
TEST_F(HomeCtrlTest, OfferedBuildingsAreTheTypesBelowTheirLimitsAtTheTablesPositions) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    auto at = [](int type, const std::string& position) { return std::to_string(type) + "@" + position; };
    for (int level : {1, 4}) {
        SCOPED_TRACE("centre level " + std::to_string(level));
        store({entry(0, 1, level)});
        engine::Log::clear();
        enter();
        std::vector<std::string> offered;
        for (Kv2Build* b : home->getBuildingList())
            if (b->getTag() == Kv2Build::kNewBuildingTag)
                offered.push_back(at(b->getBuildType(), std::to_string(static_cast<int>(b->getPositionX())) + "," +
                                                            std::to_string(static_cast<int>(b->getPositionY()))));
        std::vector<std::string> expected;
        for (const auto& mine : {std::make_pair(1, "MetalResourcesNum"), std::make_pair(2, "He3ResourcesNum"),
                                 std::make_pair(3, "HouseNum")}) {
            const int limit = std::atoi(source->FindAttribute(StaticTableSlot::Building, 0, level, mine.second));
            ASSERT_GT(limit, 0) << mine.second;
            for (int i = 1; i <= limit && i <= 4; ++i)
                expected.push_back(at(mine.first, source->FindAttribute(StaticTableSlot::Building, mine.first,
                                                                        ("pos" + std::to_string(i)).c_str())));
        }
        expected.push_back(at(4, "567,936"));   // after the centre at level 0
        expected.push_back(at(5, "1979,444"));  // level 1
        if (level >= 4) expected.push_back(at(10, "388,1376"));
        EXPECT_EQ(offered, expected);
        EXPECT_TRUE(engine::Log::contains("HomeCtrl::updateAvailableBuild() type 6: bad Dependbuilding \"0\""));
        leave();
    }
}

// The research centre shows its icon while nothing is researched and some
// technology of the three tables is below its "MaxLV" (every one is at 0
// here); with a research queued it does not.
TEST_F(HomeCtrlTest, TheResearchCentresIconShowsWhileNothingIsResearchedAndATechnologyCanRise) {
    for (int queued : {0, 1}) {
        SCOPED_TRACE("queued " + std::to_string(queued));
        store({entry(0, 1, 4), entry(9, 2, 1)});
        hub->GetTechInfoCtrl()->getTechInfo()->queueCount = queued;
        enter();
        ASSERT_NE(byType(9), nullptr);
        EXPECT_EQ(byType(9)->getBuildingIconBg() != nullptr, queued == 0);
        leave();
    }
}

TEST_F(HomeCtrlTest, OverlayButtonsOpenTheInstanceSelectionTheBattleHubAndTheWormhole) {
    store({entry(0, 1, 9)});  // the league entrance and the wormhole show
    enter();
    ASSERT_NE(home->getBattleButton(), nullptr);
    ASSERT_NE(home->getLeagueButton(), nullptr);
    ASSERT_NE(home->getWormholeButton(), nullptr);
    hub->GetShipInfoCtrl()->GetHomeGalaxyShipInfo()["1"] = MSG_RESP_GALAXYSHIP_TEMP();  // a fleet at home

    struct Case {
        SScale9Button* button;
        unsigned type;
        bool (*is)(engine::Node*);
    };
    const Case kCases[] = {{home->getBattleButton(), 43, &is<SBattleSelectUI>},
                           {home->getLeagueButton(), 42, &is<SBattleUI>},
                           {home->getWormholeButton(), 87, &is<WormholeUI>}};
    for (const Case& c : kCases) {
        ASSERT_TRUE(layouttouch::tapNode(c.button)) << c.type;
        frame();
        EXPECT_EQ(hud->getCurrentDialogID(), c.type);
        EXPECT_TRUE(c.is(hud->getCurrentDialog())) << c.type;
        EXPECT_TRUE(hud->getCurrentDialog() != nullptr && hud->getCurrentDialog()->getChildrenCount() > 0)
            << c.type;
        hud->hideDialog();
        for (int i = 0; i < 30; ++i) frame();
    }
    // Without a fleet at home the battle button only warns.
    hub->GetShipInfoCtrl()->GetHomeGalaxyShipInfo().clear();
    ASSERT_TRUE(layouttouch::tapNode(home->getBattleButton()));
    frame();
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    EXPECT_EQ(Alert::getInstance()->getText(), CCLocalizedString("WaringText4"));
}

TEST_F(HomeCtrlTest, HourlyProductionIsTheServersFigure) {
    store({entry(0, 1, 1), entry(1, 2, 0), entry(2, 3, 0), entry(3, 4, 0)});
    enter();
    ASSERT_EQ(queuedWithId(1242).size(), 3u);
    postStorageAnswer(2, 1, 60, 500, 0);
    postStorageAnswer(3, 2, 15, 500, 0);
    postStorageAnswer(4, 3, 100, 500, 0);
    EXPECT_EQ(home->getResBuildingProductionPerHour(2), 60);
    EXPECT_EQ(home->getResBuildingProductionPerHour(3), 15);
    EXPECT_EQ(home->getResBuildingProductionPerHour(4), 100);
    EXPECT_EQ(home->getResBuildingProductionPerHour(9), 0);
    // A short answer is ignored with a log line.
    hudtest::Rec shortAnswer(1243, 44);
    shortAnswer.i32(4, 2).i32(9, 999);
    hudtest::post(1243, shortAnswer.b);
    EXPECT_EQ(home->getResBuildingProductionPerHour(2), 60);
    EXPECT_TRUE(engine::Log::contains("HomeCtrl::onMSG_RESP_QUERYSTORAGEINFO() short record"));
}

TEST_F(HomeCtrlTest, CollectIconIsDueAtTenPercentOrAHundred) {
    store({entry(0, 1, 1), entry(1, 2, 0), entry(1, 3, 0)});
    enter();
    // Capacity 500, one a second: due after 50 s; capacity 5000: after 100 s.
    postStorageAnswer(2, 1, 3600, 500, 0);
    postStorageAnswer(3, 1, 3600, 5000, 0);
    Kv2Build* small = home->getBuildByIndexID(2);
    Kv2Build* large = home->getBuildByIndexID(3);
    EXPECT_FALSE(small->isIconShown());
    stepFor(61.f);  // the first 60-s tick: 60 held, past 10 % of 500, short of 100
    EXPECT_TRUE(small->isIconShown());
    EXPECT_FALSE(large->isIconShown());
    stepFor(60.f);  // the second: 120 held
    EXPECT_TRUE(large->isIconShown());
    // Capacity 0 (no answer yet) never makes one due.
    home->addCollectResMetaItem(8, 2);
    home->checkShowCollectIcon(0);
    EXPECT_EQ(home->getCollectMetas().at(8).flags, 0);
}

TEST_F(HomeCtrlTest, CollectOnAFullStoreToastsAndSendsNothingTheAnswerFloatsTheFirstAmount) {
    store({entry(0, 1, 1), entry(1, 2, 0)});
    enter();
    Kv2Build* field = home->getBuildByIndexID(2);
    setResources(100, kCap, 100);  // He3 at its cap
    frame();
    ASSERT_TRUE(field->getFullRes());
    net->clearSendPool();
    home->collectHe3(2, true, false);
    EXPECT_EQ(Alert::getInstance()->getText(), "Storage full");
    EXPECT_TRUE(queued().empty());
    setResources(100, 100, 100);
    frame();
    home->collectHe3(2, true, false);
    ASSERT_EQ(queuedWithId(1232).size(), 1u);
    EXPECT_EQ(fieldAt<int32_t>(queuedWithId(1232)[0], 4), 2);
    ASSERT_EQ(queuedWithId(1242).size(), 1u);
    hudtest::Rec answer(1233, 20);
    answer.i32(4, 30).i32(8, 250).i32(16, 2);
    hudtest::post(1233, answer.b);
    ASSERT_NE(field->getCollectLabel(), nullptr);
    EXPECT_EQ(field->getCollectLabel()->getString(), "30");
    // Only metal: its amount.
    hudtest::Rec metal(1233, 20);
    metal.i32(4, 0).i32(8, 250).i32(16, 2);
    hudtest::post(1233, metal.b);
    EXPECT_EQ(field->getCollectLabel()->getString(), "250");
    // An unknown building index and a short answer change nothing.
    hudtest::Rec other(1233, 20);
    other.i32(4, 7).i32(16, 99);
    hudtest::post(1233, other.b);
    hudtest::post(1233, hudtest::Rec(1233, 16).i32(4, 5).b);
    EXPECT_EQ(field->getCollectLabel()->getString(), "250");
}

TEST_F(HomeCtrlTest, SecondPlacingRemovesTheFirstCancelledBuyBoxLeavesNoStaleNode) {
    store({entry(0, 1, 0)});  // the centre at level 0: no recruitment hall offered
    enter();
    ASSERT_EQ(byType(5), nullptr);
    home->AddBuilding(5, false);
    engine::WeakRef<Kv2Build> first(home->getCurrentBuild());
    ASSERT_TRUE(first);
    home->AddBuilding(5, false);
    Kv2Build* placed = home->getCurrentBuild();
    ASSERT_NE(placed, first.get());
    EXPECT_EQ(first ? first->getParent() : nullptr, nullptr);
    int fives = 0;
    for (Kv2Build* b : home->getBuildingList()) fives += b->getBuildType() == 5 ? 1 : 0;
    EXPECT_EQ(fives, 1);
    // 500 metal short: the buy box; its cancel ends the placing and removes the node.
    setResources(100, 100, 100);
    net->clearSendPool();
    confirm(placed);
    ASSERT_NE(SBuyResourceBox::getInstance(), nullptr);
    EXPECT_TRUE(SBuyResourceBox::getInstance()->isVisible());
    boxplacement::expectPlaced(SBuyResourceBox::getInstance(), "buy box");
    EXPECT_EQ(home->getPendingBuild(), placed);
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(SBuyResourceBox::getInstance()->getFrame()->getCloseButton()));
    stepFor(1.f);
    EXPECT_EQ(home->getPendingBuild(), nullptr);
    EXPECT_EQ(home->getCurrentBuild(), nullptr);
    EXPECT_EQ(byType(5), nullptr);
    EXPECT_TRUE(queuedWithId(1200).empty());
    // A later create answer for the type finds nothing to attach to.
    hub->GetBulidInfoCtrl()->do_MSG_RESP_CREATEBUILD(
        reinterpret_cast<const unsigned char*>(hudtest::Rec(1201, 20).i32(4, 5).i32(8, -1).i32(12, 30).b.data()), 20);
    postCreateAnswer(5, -1, 30, 90);
    EXPECT_TRUE(engine::Log::contains("Building Not Found!"));
    EXPECT_EQ(byType(5), nullptr);
}

TEST_F(HomeCtrlTest, ConfirmWithEnoughSendsTheCreateAndItsAnswerGivesTheNodeItsRecord) {
    store({entry(0, 1, 1)});
    enter();
    Kv2Build* hall = home->getHueBuildByBuildID(5);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->getTag(), Kv2Build::kNewBuildingTag);
    setResources(1000, 1000, 1000);
    net->clearSendPool();
    // A tap on the offered building asks to confirm: enough, so the create goes.
    ASSERT_TRUE(maptouch::tapBuilding(home, hall));
    ASSERT_EQ(queuedWithId(1200).size(), 1u);
    const std::vector<char> create = queuedWithId(1200)[0];
    EXPECT_EQ(fieldAt<int32_t>(create, 4), 5);
    EXPECT_EQ(fieldAt<int32_t>(create, 8), -1);
    EXPECT_EQ(fieldAt<uint16_t>(create, 12), 1979);
    EXPECT_EQ(fieldAt<uint16_t>(create, 14), 444);
    EXPECT_TRUE(SWaitBox::isShown());
    EXPECT_EQ(home->getPendingBuild(), hall);
    // The controller stores the new entry first, then the map attaches it.
    const std::vector<char> answer = hudtest::Rec(1201, 20).i32(4, 5).i32(8, -1).i32(12, 30).i32(16, 90).b;
    hub->GetBulidInfoCtrl()->do_MSG_RESP_CREATEBUILD(reinterpret_cast<const unsigned char*>(answer.data()), 20);
    hudtest::post(1201, answer);
    ASSERT_NE(hall->getRecord(), nullptr);
    EXPECT_EQ(hall->getRecord()->index, 30);
    EXPECT_EQ(hall->getRecord()->x, 1979);
    EXPECT_EQ(hall->getTag(), -1);
    EXPECT_EQ(home->getPendingBuild(), nullptr);
    EXPECT_EQ(home->getCurrentBuild(), hall);
    // A short create answer is logged and ignored.
    hudtest::post(1201, hudtest::Rec(1201, 12).i32(4, 5).b);
    EXPECT_TRUE(engine::Log::contains("BuildingScene::handleCreateBuild() short record"));
}

TEST_F(HomeCtrlTest, AllQueuesBusyOpensTheWarningBoxItsChoicesUseTheCopiedBuild) {
    Kv2Build* hall = busyQueueWithOfferedHall();
    ASSERT_NE(hall, nullptr);
    net->clearSendPool();
    SBuildingQueueWarningBox* box = confirmIntoQueueBox(hall);
    ASSERT_NE(box, nullptr);
    boxplacement::expectPlaced(box, "queue warning box");
    EXPECT_EQ(home->getMinTimeBuildIndex(), 9);
    EXPECT_TRUE(queued().empty());
    // Its frame's close answers nothing: no request, the box goes.
    ASSERT_TRUE(layouttouch::tapReaches(box->getFrame()->getCloseButton()));
    stepFor(1.f);
    EXPECT_EQ(SBuildingQueueWarningBox::getInstance(), nullptr);
    EXPECT_TRUE(queued().empty());
    // Choice 0, which no button of the boxes gives, answered straight: nothing
    // sent, the placing cancelled.
    box = confirmIntoQueueBox(hall);
    ASSERT_NE(box, nullptr);
    int choice = 0;
    home->_onMinTimeSpeedUpCallback(nullptr, &choice);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(home->getCurrentBuild(), nullptr);
    ASSERT_TRUE(layouttouch::tapReaches(box->getFrame()->getCloseButton()));
    stepFor(1.f);
    // Again, its pay button: the speed-up for index 9, then the create without a wait box.
    box = confirmIntoQueueBox(hall);
    ASSERT_NE(box, nullptr);
    SWaitBox::hide();
    ASSERT_TRUE(layouttouch::tapReaches(box->getPayButton()));
    ASSERT_EQ(queuedWithId(1222).size(), 1u);
    EXPECT_EQ(fieldAt<int32_t>(queuedWithId(1222)[0], 4), 9);
    ASSERT_EQ(queuedWithId(1200).size(), 1u);
    const std::vector<std::vector<char>> all = queued();
    EXPECT_EQ(idOf(all.front()), 1222);
    EXPECT_EQ(idOf(all.back()), 1200);
    EXPECT_FALSE(SWaitBox::isShown());
    EXPECT_EQ(home->getMinTimeBuildIndex(), -1);
    EXPECT_EQ(SBuildingQueueWarningBox::getInstance(), nullptr);
    // A later answer, with no box left to tap, finds the copy gone.
    choice = 1;
    home->_onMinTimeSpeedUpCallback(nullptr, &choice);
    EXPECT_TRUE(engine::Log::contains("_onMinTimeSpeedUpCallback, pointer is invalid"));
}

TEST_F(HomeCtrlTest, QueueBoxOpensTheVIPDialogOrBuysAQueue) {
    Kv2Build* hall = busyQueueWithOfferedHall();
    ASSERT_NE(hall, nullptr);
    // The VIP button: nothing sent, the placing cancelled, the VIP dialog opens.
    net->clearSendPool();
    SBuildingQueueWarningBox* box = confirmIntoQueueBox(hall);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(layouttouch::tapReaches(box->getVIPButton()));
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(home->getCurrentBuild(), nullptr);
    EXPECT_EQ(home->getMinTimeBuildIndex(), 9);  // only a paid build forgets it
    EXPECT_EQ(SBuildingQueueWarningBox::getInstance(), nullptr);
    EXPECT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(VIPUI::kDialogType));
    hud->hideDialog();
    // The queue button: 1931, then the create.
    box = confirmIntoQueueBox(hall);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->hasQueuePrice());
    ASSERT_TRUE(layouttouch::tapReaches(box->getQueueButton()));
    std::vector<int> ids;
    for (const std::vector<char>& r : queued()) ids.push_back(idOf(r));
    EXPECT_EQ(ids, (std::vector<int>{1931, 1200}));
    EXPECT_EQ(home->getPendingBuild(), hall);
    EXPECT_EQ(SBuildingQueueWarningBox::getInstance(), nullptr);
}

TEST_F(HomeCtrlTest, PayingForABuildThatWasReplacedSendsNoSpeedUp) {
    Kv2Build* hall = busyQueueWithOfferedHall();
    ASSERT_NE(hall, nullptr);
    SBuildingQueueWarningBox* box = confirmIntoQueueBox(hall);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(home->getMinTimeBuildIndex(), 9);
    // The list is stored anew: the slot now holds another building.
    store({entry(0, 1, 1), entry(2, 9, 0, 600)});
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapReaches(box->getPayButton()));
    EXPECT_TRUE(queuedWithId(1222).empty());
    EXPECT_EQ(home->getMinTimeBuildIndex(), -1);
}

TEST_F(HomeCtrlTest, CancelAnswerRemovesAFirstConstructionFinishForAnotherIndexIsSilent) {
    store({entry(0, 1, 1), entry(4, 9, -1, 600)});
    enter();
    Kv2Build* store4 = home->getBuildByIndexID(9);
    ASSERT_NE(store4, nullptr);
    ASSERT_TRUE(maptouch::tapBuilding(home, store4));
    ASSERT_EQ(home->getCurrentBuild(), store4);
    hudtest::Rec refused(1206, 21);
    refused.i32(4, 9).u8(20, 0);
    hudtest::post(1206, refused.b);
    EXPECT_TRUE(engine::Log::contains("cancelBuilding Error!"));
    EXPECT_EQ(home->getBuildByIndexID(9), store4);
    hudtest::post(1206, hudtest::Rec(1206, 20).i32(4, 9).b);  // too short for the result byte
    EXPECT_EQ(home->getBuildByIndexID(9), store4);
    hudtest::Rec ok(1206, 21);
    ok.i32(4, 9).u8(20, 1);
    hudtest::post(1206, ok.b);
    EXPECT_EQ(home->getBuildByIndexID(9), nullptr);
    EXPECT_EQ(home->getCurrentBuild(), nullptr);
    EXPECT_EQ(home->getSelectMode(), 0);
    EXPECT_FALSE(hud->isPopUp());
    engine::AudioRecorder::get().clearCalls();
    hudtest::Rec finish(1204, 16);
    finish.i32(12, 77);
    hudtest::post(1204, finish.b);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(HomeCtrlTest, TapOnAnIconBehindAnotherFrameCollectsFromTheIconsBuilding) {
    scene->addChild(net);
    testsupport::GameServerSession session;
    ASSERT_TRUE(session.connect(net));
    store({entry(0, 1, 1), entry(1, 2, 0)});
    enter();
    Kv2Build* field = home->getBuildByIndexID(2);
    Kv2Build* centre = home->getBuildByIndexID(1);
    postStorageAnswer(2, 1, 3600, 5000, 400);
    ASSERT_TRUE(field->isIconShown());
    const engine::Node* icon = field->getBuildingIconBg();
    const engine::Vec2 at = icon->convertToWorldSpace(
        engine::Vec2(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
    // The centre stands in front (lower y) with its picture over the icon.
    const engine::Vec2 iconInMap = home->getBuildingLayer()->convertToNodeSpace(at);
    const engine::Size2 picture = centre->getBuildingSprite()->getContentSize();
    centre->setPosition(iconInMap.x - picture.width / 2 * centre->getBuildingSprite()->getScaleX(),
                        field->getPositionY() - 1);
    engine::Touch probe(0, at);
    ASSERT_TRUE(centre->touchInFrameRect(&probe));
    ASSERT_LT(centre->getPositionY(), field->getPositionY());
    ASSERT_TRUE(layouttouch::inWindow(at));
    engine::TouchInjector::get().tap(at);
    ASSERT_TRUE(session.waitFor(1232));
    ASSERT_TRUE(session.waitFor(1242, 2));
    const devserver::Record collect = session.got(1232)[0];
    int32_t index = 0;
    ASSERT_GE(collect.bytes.size(), 8u);
    std::memcpy(&index, collect.bytes.data() + 4, 4);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(home->getCurrentBuild(), nullptr);
    session.disconnect();
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}

TEST_F(HomeCtrlTest, TapSelectsTheFrontBuildingATapAgainReleasesItADropInPlaceSendsNoMove) {
    store({entry(0, 1, 1), entry(4, 7, 0)});
    enter();
    Kv2Build* centre = home->getBuildByIndexID(1);
    Kv2Build* store4 = home->getBuildByIndexID(7);
    // The store just in front of the centre, both pictures under the finger.
    store4->setPosition(centre->getPositionX(), centre->getPositionY() - 5);
    const engine::Vec2 at = store4->getBuildingSprite()->convertToWorldSpace(engine::Vec2(20, 20));
    engine::Touch probe(0, at);
    ASSERT_TRUE(centre->touchInFrameRect(&probe));
    ASSERT_TRUE(store4->touchInFrameRect(&probe));
    ASSERT_TRUE(layouttouch::inWindow(at));
    engine::TouchInjector::get().tap(at);
    EXPECT_EQ(home->getCurrentBuild(), store4);
    EXPECT_EQ(home->getSelectMode(), 1);
    EXPECT_TRUE(hud->isPopUp());
    // A drop away from its stored place moves it; a second drop in place sends
    // nothing. No finger drags a building on the home map (only the space
    // port's touch moves one), so the drop is given straight.
    net->clearSendPool();
    home->processEvent(kBuildingEventDrop, store4);
    ASSERT_EQ(queuedWithId(1234).size(), 1u);
    EXPECT_EQ(store4->getRecord()->y, static_cast<uint16_t>(centre->getPositionY() - 5));
    home->processEvent(kBuildingEventDrop, store4);
    EXPECT_EQ(queued().size(), 1u);
    // The same building again: released, the bar hidden.
    engine::TouchInjector::get().tap(at);
    EXPECT_EQ(home->getCurrentBuild(), nullptr);
    EXPECT_EQ(home->getSelectMode(), 0);
    EXPECT_FALSE(hud->isPopUp());
    // And it can be selected again.
    engine::TouchInjector::get().tap(at);
    EXPECT_EQ(home->getCurrentBuild(), store4);
}

TEST_F(HomeCtrlTest, OverlapCountsTouchingDiamondsAndTheFreeSpotIsWhereTheBuildingStays) {
    // Two buildings alone on the view (off the scene).
    Kv2Build* centre = Kv2Build::createBuilding(0);
    centre->setPosition(1000, 1000);
    home->addBuilding(centre);
    Kv2Build* probe = Kv2Build::createBuilding(4);
    home->addBuilding(probe);
    const engine::Size2 a = centre->getBGSize(), b = probe->getBGSize();
    const float limit = std::min(a.width + b.width, a.height + b.height);
    // |dx| + 2 |dy| at the smaller footprint sum: covered; past it: free.
    struct Case {
        float dx, dy;
        bool covered;
    };
    for (const Case& c : {Case{limit, 0, true}, Case{limit + 2, 0, false}, Case{0, limit / 2, true},
                          Case{0, limit / 2 + 1, false}, Case{-limit / 2, -limit / 4, true}}) {
        probe->setPosition(1000 + c.dx, 1000 + c.dy);
        home->hitTest(probe, false);
        EXPECT_EQ(probe->getIsCovered(), c.covered) << c.dx << "," << c.dy;
    }
    // On the map the search leaves the building where it returns.
    store({entry(0, 1, 1)});
    enter();
    Kv2Build* placed = Kv2Build::createBuilding(4);
    home->addBuilding(placed);
    const engine::Vec2 spot = home->findFreePositionFromMap(placed);
    EXPECT_EQ(spot, placed->getPosition());
    // A free spot, or the window centre when the map has no room.
    const engine::Size2 win = engine::Stage::get().winSize();
    const engine::Vec2 c = home->getBuildingLayer()->convertToNodeSpace(engine::Vec2(win.width / 2, win.height / 2));
    home->hitTest(placed, false);
    EXPECT_TRUE(!placed->getIsCovered() || spot == c);
    // A null building: the centre, nothing moved.
    EXPECT_EQ(home->findFreePositionFromMap(nullptr), c);
}

}  // namespace
