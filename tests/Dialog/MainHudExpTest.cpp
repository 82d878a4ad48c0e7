// The HUD's experience gains on the project's own "MainUINew.xml": the
// gain queue, one flight of stars at a time from a building on the map to
// the head panel, the bar light, the level-up with its SP gain, the
// upgrade-complete box after the city centre's flight, and the login timers
// that work the queue off and replay the offline level-ups.
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "Common/Controls/DragView.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SProgressBar.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Dialog/DialogTestSupport.h"
#include "UI/Home/BuildUpgradeComplete.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/Main/FaceUI.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "engine/Prefs.h"

using dialogtest::addFrame;

namespace {

class MainHudExpTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        packfixture::writePack(dialogtest::dialogPack(false, {"/hudexp/pack"}));
        packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en",
                               packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/hudexp/Localized_en"));
        LocalizedStrings::resetForTest();
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        MainUICtrl::releaseMainUICtrl();
        STaskGuideUI::releaseInstance();
        LayoutManager::shareLayoutManager()->Removecache();
        RegisterCustomControl();
        addFrame("hud_exp_fill.png", 120, 70);
        for (const char* f : {"hud_exp_glow.png", "hud_exp_marker.png", "hud_exp_light.png", "hud_levelup_glow.png",
                              "hud_head.png", "hud_sp_bar.png", "hud_sp_bar_bg.png", "hud_btn_sp.png", "building.png"})
            addFrame(f, 60, 60);
        for (int i = 1; i <= 20; ++i) addFrame(ZurEvadi::frameFileName("exp_starfly", i), 20, 20);
        for (int i = 1; i <= 9; ++i) addFrame(ZurEvadi::frameFileName("upgrade", i), 100, 100);
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        // Level 3 (100 to the next), 25 experience, 10 of 50 SP.
        MSG_RESP_PLAYERRESOURCE r;
        r.level = 3;
        r.exp = 25;
        r.sp = 10;
        r.spMax = 50;
        hub->setPlayerResourceInfo(&r);
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud);
        frame();
        home = HomeCtrl::sharedHomeCtrl();
        engine::Log::clear();
    }
    void TearDown() override {
        HomeCtrl::releaseHomeCtrl();
        if (SpacePortCtrl::hasInstance()) SpacePortCtrl::releaseSpacePortCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        LocalizedStrings::resetForTest();
        DialogTest::TearDown();
    }

    engine::Node* control(const char* key) const { return hud->getHudControl(key); }
    engine::Node* barChild(int tag) const { return control("101/21")->getChildByTag(tag); }
    std::string text(engine::Node* node) const {
        auto* label = dynamic_cast<engine::LabelTTF*>(node);
        return label ? label->getString() : "<no label>";
    }
    int flights() const {
        int n = 0;
        for (engine::Node* c : control("205")->getChildren()) n += c->getTag() == MainUICtrl::kFlightTag ? 1 : 0;
        return n;
    }
    void setResources(int level, int exp, int sp, int spMax) {
        MSG_RESP_PLAYERRESOURCE r = *hub->getPlayerResourceInfo();
        r.level = level;
        r.exp = exp;
        r.sp = sp;
        r.spMax = spMax;
        hub->setPlayerResourceInfo(&r);  // posts 2601
    }
    static MSG_RESP_BUILDINFO_TEMP entry(int type, int index, int level) {
        MSG_RESP_BUILDINFO_TEMP e = {};
        e.index = static_cast<uint16_t>(index);
        e.type = static_cast<uint8_t>(type);
        e.level = static_cast<int8_t>(level);
        return e;
    }
    // A building of an entry the fixture keeps for the whole run.
    static Kv2Build* place(BuildingScene* map, int type, int index, int level, float x, float y) {
        static std::deque<MSG_RESP_BUILDINFO_TEMP> kept;
        kept.push_back(entry(type, index, level));
        Kv2Build* b = Kv2Build::createWithData(engine::Vec2(x, y), &kept.back());
        map->addBuilding(b);
        frame();  // the image arrives: "building.png", 60 high
        return b;
    }
    // The player's own building list, as the hub keeps it.
    void storeBuildings(const std::vector<MSG_RESP_BUILDINFO_TEMP>& list) {
        static MSG_RESP_BUILDINFO record;
        std::memset(&record, 0, sizeof(record));
        record.ownerId = static_cast<uint64_t>(hub->getPlayerRoleInfo()->homeId);
        record.count = static_cast<int32_t>(list.size());
        for (size_t i = 0; i < list.size(); ++i) record.entries[i] = list[i];
        hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
    }
    static void stepFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) frame();
    }

    PlayerInfoCtrl* hub = nullptr;
    HomeCtrl* home = nullptr;
};

}  // namespace

TEST_F(MainHudExpTest, StarCountAndMarkerHeight) {
    const struct {
        int gained, stars;
    } kStars[] = {{40, 6}, {4, 3}, {0, 3}, {-50, 3}, {20, 4}, {29, 5}, {1000, 6}};
    for (const auto& s : kStars) EXPECT_EQ(MainUICtrl::expStarCount(s.gained), s.stars) << s.gained;
    const struct {
        int exp, needed, y;
    } kMarker[] = {{50, 100, 18}, {0, 100, 0}, {99, 100, 35}, {7, 0, 18}, {300, 100, 36}, {2000000000, 2100000000, 34}};
    for (const auto& m : kMarker) EXPECT_EQ(MainUICtrl::expMarkerY(m.exp, m.needed), m.y) << m.exp << "/" << m.needed;

    // The HUD starts with the marker and the fill at the shown experience.
    EXPECT_EQ(hud->getShownExp(), 25);
    EXPECT_EQ(hud->getKnownLevel(), 3);
    EXPECT_FLOAT_EQ(barChild(2)->getPositionX(), -24.f);
    EXPECT_FLOAT_EQ(barChild(2)->getPositionY(), 9.f);
    auto* fill = dynamic_cast<engine::Sprite*>(barChild(3));
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->getTextureRect().size.height, 60.f);  // 70 - 9 x 40 / 36
    EXPECT_FLOAT_EQ(fill->getTextureRect().size.width, 120.f);
    // A level that needs nothing puts the marker in the middle too.
    setResources(5, 0, 10, 50);
    hud->updateExpPostion();
    EXPECT_FLOAT_EQ(barChild(2)->getPositionY(), 18.f);
    // The per-frame step follows a moved marker.
    barChild(2)->setPositionY(36.f);
    hud->updateParticleSystem(0);
    EXPECT_FLOAT_EQ(fill->getTextureRect().size.height, 30.f);
}

TEST_F(MainHudExpTest, QueueHoldsTenAndOneResearchGain) {
    for (int i = 0; i < 10; ++i) hud->addExpParticleByIndexAndID(40 + i, 3);
    EXPECT_EQ(hud->waitingParticles(), 10);
    hud->addExpParticleByIndexAndID(60, 3);
    EXPECT_EQ(hud->waitingParticles(), 10);
    hud->initExpParticleList();
    EXPECT_EQ(hud->waitingParticles(), 0);

    // Research gains wait one at a time; once the waiting one flies, another is taken.
    place(home, 9, 2, 1, 300.f, 200.f);
    EXPECT_EQ(hud->addExpParticleByIndexAndID(-1, 9), 1);
    EXPECT_EQ(hud->addExpParticleByIndexAndID(-1, 9), 1);  // dropped
    EXPECT_EQ(hud->waitingParticles(), 1);
    hud->updateParticleSystem(0);
    EXPECT_EQ(flights(), 3);
    EXPECT_EQ(hud->getPendingBuildType(), 9);
    EXPECT_EQ(hud->getPendingBuildIndex(), 2);
    EXPECT_EQ(hud->addExpParticleByIndexAndID(-1, 9), 1);
    // No second flight while one runs.
    hud->updateParticleSystem(0);
    EXPECT_EQ(hud->waitingParticles(), 1);
    stepFor(2.0);
    EXPECT_EQ(flights(), 0);
    EXPECT_EQ(hud->getPendingBuildType(), -1);
    hud->updateParticleSystem(0);
    EXPECT_EQ(hud->waitingParticles(), 0);
    EXPECT_EQ(flights(), 3);
}

TEST_F(MainHudExpTest, NothingFliesWhileADialogOrTheLevelUpGuideIsShown) {
    place(home, 4, 3, 1, 300.f, 200.f);
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    guide->StartTaskGuide(105);
    ASSERT_EQ(guide->getTaskID(), 105);
    guide->setVisible(true);
    hud->addExpParticleByIndexAndID(3, 4);
    hud->updateParticleSystem(0);
    EXPECT_EQ(flights(), 0);
    guide->setVisible(false);
    hud->updateParticleSystem(0);
    EXPECT_EQ(flights(), 3);
    stepFor(2.0);
    ASSERT_EQ(flights(), 0);
    guide->hide();

    probeType(55);
    hud->showDialog(55);
    stepFor(0.2);
    ASSERT_EQ(hud->getCurrentDialogID(), 55u);
    hud->addExpParticleByIndexAndID(3, 4);
    hud->updateParticleSystem(0);
    EXPECT_EQ(flights(), 0);
    EXPECT_EQ(hud->waitingParticles(), 1);
    hud->closeDialog();
    stepFor(1.0);
    ASSERT_EQ(hud->getCurrentDialogID(), 0u);
    hud->updateParticleSystem(0);
    EXPECT_EQ(flights(), 3);
    EXPECT_EQ(hud->waitingParticles(), 0);
}

TEST_F(MainHudExpTest, FlightStartsAtTheBuildingAndEndsAtTheHead) {
    Kv2Build* b = place(home, 4, 3, 1, 300.f, 200.f);
    setResources(3, 65, 10, 50);  // 40 gained
    hud->addExpParticleByIndexAndID(3, 4);
    hud->expParticleListExec();
    ASSERT_EQ(flights(), 6);
    engine::Node* first = control("205")->getChildren().front();
    engine::Node* star = first->getChildByTag(MainUICtrl::kStarTag);
    ASSERT_NE(star, nullptr);
    EXPECT_FLOAT_EQ(star->getPositionX(), 300.f);
    EXPECT_FLOAT_EQ(star->getPositionY(), 200.f + b->getContentSize().height / 2.f);
    EXPECT_FLOAT_EQ(star->getScale(), 0.75f);
    // The stars leave one after another: the last waits 1 s hidden.
    stepFor(0.05);
    engine::Node* last = control("205")->getChildren().back()->getChildByTag(MainUICtrl::kStarTag);
    EXPECT_TRUE(star->isVisible());
    EXPECT_FALSE(last->isVisible());
    // Its path ends at the head panel plus (20, -32).
    star->retain();
    stepFor(1.18);
    engine::Node* face = control("101/11");
    EXPECT_NEAR(star->getPositionX(), face->getPositionX() + face->getParent()->getPositionX() + 20.f, 0.5f);
    EXPECT_NEAR(star->getPositionY(), face->getPositionY() + face->getParent()->getPositionY() - 32.f, 0.5f);
    star->release();
    stepFor(1.5);
    EXPECT_EQ(flights(), 0);
    // The bar light ran and the marker rests at the new experience.
    stepFor(3.0);
    EXPECT_FLOAT_EQ(barChild(2)->getPositionY(), 23.f);  // 65 x 36 / 100
    EXPECT_FALSE(barChild(1)->isVisible());
    EXPECT_FALSE(barChild(4)->isVisible());
    EXPECT_EQ(hud->getShownExp(), 65);
    EXPECT_FALSE(control("206")->isVisible());
    EXPECT_FALSE(control("207")->getChildByTag(1)->isVisible());
}

TEST_F(MainHudExpTest, TheMapScrollsSoThatTheFlightStartsAtTheWindowCentre) {
    // The home view is its own drag view; its map node holds the buildings.
    engine::Node* map = engine::Node::create();
    map->setContentSize(engine::Size2(2000.f, 1500.f));
    home->initMap(map);
    map->setScale(1.5f);
    place(home, 4, 3, 1, 600.f, 400.f);
    ASSERT_EQ(home->getBuildByIndexID(3)->getParent(), map);
    hud->addExpParticleByIndexAndID(3, 4);
    hud->expParticleListExec();
    ASSERT_EQ(flights(), 3);
    const engine::Size2 win = engine::Stage::get().winSize();
    // (600, 430) x 1.5 less half the window, the other way round.
    EXPECT_FLOAT_EQ(map->getPositionX(), -(900.f - win.width / 2.f));
    EXPECT_FLOAT_EQ(map->getPositionY(), -(645.f - win.height / 2.f));
    engine::Node* star = control("205")->getChildren().front()->getChildByTag(MainUICtrl::kStarTag);
    EXPECT_FLOAT_EQ(star->getPositionX(), win.width / 2.f);
    EXPECT_FLOAT_EQ(star->getPositionY(), win.height / 2.f);
}

TEST_F(MainHudExpTest, MissingBuildingWaitsAndTheCityCentreOpensItsBox) {
    storeBuildings({entry(0, 1, 4), entry(5, 6, 2)});
    place(home, 0, 1, 4, 200.f, 200.f);
    place(home, 5, 6, 2, 400.f, 200.f);
    hud->addExpParticleByIndexAndID(50, 3);  // no such building
    hud->addExpParticleByIndexAndID(1, 0);
    hud->expParticleListExec();
    EXPECT_EQ(flights(), 3);
    EXPECT_EQ(hud->waitingParticles(), 1);
    EXPECT_EQ(hud->getPendingBuildType(), 0);
    stepFor(2.0);
    // Once, at the first star's end: level 4 of the centre adds a trade centre.
    BuildUpgradeComplete* box = BuildUpgradeComplete::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(BuildUpgradeComplete::isShown());
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(box->getBuildType(), 0);
    EXPECT_EQ(box->getLevel(), 4);
    // The finished building's level is stored.
    EXPECT_EQ(engine::Prefs::get().getString("BuildSave" + std::to_string(hub->getPlayerRoleInfo()->homeId)),
              std::to_string(1 + 4 * 65536) + "," + std::to_string(6 + 2 * 65536));

    // Another building's flight opens nothing; the missing one still waits.
    hud->addExpParticleByIndexAndID(6, 5);
    hud->expParticleListExec();
    EXPECT_EQ(hud->getPendingBuildType(), 5);
    stepFor(2.0);
    EXPECT_EQ(BuildUpgradeComplete::getInstance(), box);
    EXPECT_EQ(box->getLevel(), 4);
    EXPECT_EQ(hud->waitingParticles(), 1);
    box->closeDialog();
    EXPECT_FALSE(BuildUpgradeComplete::isShown());
    // The city centre's box belongs to the home view only; a space station
    // the player has none of unlocks nothing.
    SpacePortCtrl* port = SpacePortCtrl::sharedSpacePortCtrl();
    scene->addChild(port);
    hud->showBuildUpgradeComplete(0);
    EXPECT_EQ(BuildUpgradeComplete::getInstance(), nullptr);
    hud->showBuildUpgradeComplete(13);
    EXPECT_EQ(BuildUpgradeComplete::getInstance(), nullptr);
}

TEST_F(MainHudExpTest, SpacePortFliesItsOwnBuildingsFirstWaitingFirst) {
    SpacePortCtrl* port = SpacePortCtrl::sharedSpacePortCtrl();
    scene->addChild(port);
    place(home, 4, 3, 1, 300.f, 200.f);
    place(port, 13, 7, 2, 100.f, 100.f);
    hud->addExpParticleByIndexAndID(3, 4);    // a home building
    hud->addExpParticleByIndexAndID(99, 15);  // gone from the port
    hud->addExpParticleByIndexAndID(7, 13);
    hud->expParticleListExec();
    EXPECT_EQ(flights(), 0);  // the first port gain blocks the port
    EXPECT_EQ(hud->waitingParticles(), 3);
    // Back home: the home gain flies, the port gains wait.
    port->setVisible(false);
    hud->expParticleListExec();
    EXPECT_EQ(flights(), 3);
    EXPECT_EQ(hud->getPendingBuildType(), 4);
    EXPECT_EQ(hud->waitingParticles(), 2);
}

TEST_F(MainHudExpTest, LevelUpShowsTheSpGainAndFillsTheSpBar) {
    place(home, 4, 3, 1, 300.f, 200.f);
    setResources(4, 20, 30, 60);
    auto* bar = dynamic_cast<SProgressBar*>(control("101/16/2"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getValue(), 10);  // the SP waits for the level-up
    hud->addExpParticleByIndexAndID(3, 4);
    hud->expParticleListExec();
    ASSERT_EQ(flights(), 3);
    // The first star's end lights the bar; each star's end restarts the
    // marker's run to the top, the last one's leads to the level-up.
    stepFor(1.35);
    EXPECT_TRUE(barChild(1)->isVisible());
    EXPECT_FALSE(control("206")->isVisible());
    stepFor(1.05);
    EXPECT_FLOAT_EQ(barChild(2)->getPositionY(), 36.f);
    EXPECT_TRUE(control("206")->isVisible());
    EXPECT_EQ(hud->getKnownLevel(), 3);
    EXPECT_EQ(bar->getValue(), 10);
    stepFor(1.9);
    EXPECT_FALSE(control("206")->isVisible());
    EXPECT_EQ(hud->getKnownLevel(), 4);
    engine::Node* gain = control("207")->getChildByTag(1);
    EXPECT_TRUE(gain->isVisible());
    EXPECT_EQ(text(gain), "SP +5");
    EXPECT_FLOAT_EQ(barChild(2)->getPositionY(), 3.f);  // 20 x 36 / 200
    auto* face = dynamic_cast<FaceUI*>(control("101/11"));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getShownLevel(), 4);
    stepFor(1.0);
    EXPECT_EQ(bar->getMaxValue(), 60);
    EXPECT_EQ(bar->getValue(), 30);
    EXPECT_EQ(text(control("101/16/1")), "30/60");
    EXPECT_FLOAT_EQ(gain->getPositionY(), 24.f);
    // SP updates follow the record again.
    setResources(4, 20, 35, 60);
    EXPECT_EQ(text(control("101/16/1")), "35/60");
}

TEST_F(MainHudExpTest, LoginRunsTheQueueAndReplaysOfflineLevelUps) {
    // Stored at level 3; the list now says 4: one offline level-up.
    const std::string key = "BuildSave" + std::to_string(hub->getPlayerRoleInfo()->homeId);
    engine::Prefs::get().setString(key, std::to_string(1 + 3 * 65536));
    storeBuildings({entry(0, 1, 4)});
    hub->SaveBuildingInfoToStorage(-1);
    ASSERT_EQ(hub->getBuildLevelUpCount(), 1);
    place(home, 0, 1, 4, 200.f, 200.f);

    hub->SendClientMessage(2659);
    EXPECT_TRUE(hud->isScheduled(ENGINE_TIMER(MainUICtrl::updateParticleSystem)));
    EXPECT_TRUE(hud->isScheduled(ENGINE_TIMER(MainUICtrl::updateOfflineLevelUp)));
    stepFor(2.9);
    EXPECT_EQ(flights(), 0);
    stepFor(0.2);  // the 3 s replay queues it, the next frame flies it
    EXPECT_EQ(hub->getBuildLevelUpCount(), 0);
    EXPECT_EQ(flights(), 3);
    EXPECT_EQ(hud->getPendingBuildIndex(), 1);
    stepFor(2.0);
    ASSERT_TRUE(BuildUpgradeComplete::isShown());
    EXPECT_EQ(BuildUpgradeComplete::getInstance()->getBuildType(), 0);

    // Off the stage both timers stop.
    hud->retain();
    hud->removeFromParentAndCleanup(false);
    EXPECT_FALSE(hud->isScheduled(ENGINE_TIMER(MainUICtrl::updateParticleSystem)));
    EXPECT_FALSE(hud->isScheduled(ENGINE_TIMER(MainUICtrl::updateOfflineLevelUp)));
    scene->addChild(hud);
    hud->release();
}
