// What a building leads to from the maps: the level popup the information
// button fills (own planet and alliance resource planet), the dialogs the
// enter button and the notice icons open, the upgrade shortcut, the
// upgrade-complete popup with its unlock list, and the resource-planet
// upgrade dialog that waits for the alliance building answer.
#include <gtest/gtest.h>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "Home/HomeBarTestSupport.h"
#include "UI/Battle/RadarUI.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Home/BuildUpgradeComplete.h"
#include "UI/Home/BuildUpgradeInfo.h"
#include "UI/Home/BuildUpgradeInfoItem.h"
#include "UI/Home/BuildUpgradeInfoResPlanet.h"
#include "UI/TaskUI/TaskUI.h"
#include "engine/DrawRecorder.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/LayoutTouch.h"
#include "support/BoxPlacement.h"
#include "support/ReachCheck.h"

using homebar::entry;

namespace {

const engine::Color3B kGreen{0, 255, 0};
const engine::Color3B kRed{255, 0, 0};

class BuildingInfoTest : public homebar::HomeBarTest {
protected:
    void SetUp() override {
        HomeBarTest::SetUp();
        ForceUI_ResetRequests();
        for (const char* f : {"btn_green.png", "StarMissile1.png", "StarMissile2.png", "StarMissile3.png",
                              "StarStation1.png", "StarStation2.png", "House1.png", "TechnologyCenter1.png",
                              "WeaponResearchCenter1.png", "AllianceCenter1.png"})
            dialogtest::addFrame(f, 100, 100);
    }
    void TearDown() override {
        if (BuildUpgradeComplete* box = BuildUpgradeComplete::getInstance()) box->closeDialog();
        GalaxyMapCtrl::shareGalaxyMapCtrl()->placeKind = 4;
        HomeBarTest::TearDown();
    }
    // The storage caps as the server answers 1236, heard by the map in the scene.
    static void postStorage(int helium3, int metal, int funds) {
        hudtest::Rec r(1237, 32);
        r.i32(8, helium3).i32(16, metal).i32(24, funds);
        hudtest::post(1237, r.b);
    }
    template <class T>
    T* onHud() const {
        for (engine::Node* child : hud->getChildren())
            if (auto* d = dynamic_cast<T*>(child)) return d;
        return nullptr;
    }
    // The port's node for a stored entry (the port builds no nodes of its
    // own), each index on its own spot so that every picture can be tapped.
    Kv2Build* portBuilding(int index) {
        MSG_RESP_BUILDINFO_TEMP* record = hub->GetBulidInfoCtrl()->GetBulidInfoInfoByID(index);
        const engine::Vec2 at(300.f + 250.f * (index % 4), 200.f);
        Kv2Build* b = record ? Kv2Build::createWithData(at, record) : nullptr;
        if (b) port->addBuilding(b);
        return b;
    }
    void enterPort() {
        port = SpacePortCtrl::sharedSpacePortCtrl();
        scene->addChild(port, 0);
        frame();
    }
    static std::string comment() {
        BuildLevelInfoUI* popup = BuildLevelInfoUI::getInstance();
        return popup && popup->getCommentLabel() ? popup->getCommentLabel()->getString() : "<none>";
    }

    // Taps the bar's button once the bar has risen for the building just selected.
    bool tapBar(int button) {
        stepFor(0.5f);
        SUIButton* b = bar->getButton(button);
        EXPECT_EQ(b->getParent(), bar) << "button " << button << " is not on the bar";
        return b->getParent() == bar && layouttouch::tapReaches(b);
    }

    // Taps the centre of the building's notice icon.
    static bool tapIcon(Kv2Build* b) {
        const engine::Node* icon = b->getBuildingIconBg();
        if (!icon) return false;
        const engine::Vec2 at = icon->convertToWorldSpace(
            engine::Vec2(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
        return layouttouch::tapAt(at, "the icon of building " + std::to_string(b->getRecord() ? b->getRecord()->index : -1));
    }

    SpacePortCtrl* port = nullptr;
};

TEST_F(BuildingInfoTest, OwnPlanetPopupTakesStorageLinesFirstLevelAndTheCentresColour) {
    setResources(100, 200, 300);  // money, He3, metal
    store({entry(4, 2, 1), entry(10, 5, -1), entry(0, 1, 0)});
    enter();
    postStorage(800, 900, 700);

    // The storage building: metal, He3 and money, each owned then stored.
    ASSERT_NE(select(2), nullptr);
    ASSERT_TRUE(tapBar(kPopupBtnInfo));
    BuildLevelInfoUI* popup = BuildLevelInfoUI::getInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), hud);
    EXPECT_EQ(popup->getZOrder(), 111);
    EXPECT_EQ(comment(), "Metal      300 / 900He3       200 / 800Money       100 / 700");
    EXPECT_EQ(popup->getLevel(), 2);
    EXPECT_EQ(popup->getBuildIndexID(), 2);
    EXPECT_EQ(popup->getLevelText()->getString(), "Resource Center Lv 2");

    // In its first construction: level 1, the level-0 row.
    release(home);
    ASSERT_NE(select(5), nullptr);
    ASSERT_TRUE(tapBar(kPopupBtnInfo));
    popup = BuildLevelInfoUI::getInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLevel(), 1);
    EXPECT_EQ(popup->getID(), 10);
    EXPECT_EQ(hudtest::frameOf(popup->getIcon()), "WeaponResearchCenter1.png");
    EXPECT_EQ(comment(), hub->GetBulidInfoCtrl()->GetBuildComment(10, 0, false));
    EXPECT_EQ(popup->getBaseCommentLabel()->getString(), "Researches ship designs from blueprints.");

    release(home);
    ASSERT_NE(select(1), nullptr);
    ASSERT_TRUE(tapBar(kPopupBtnInfo));
    EXPECT_EQ(comment(), "<font color='#06f6ff'>The heart of the base: its level opens fields, houses and new "
                         "buildings.</font>");

    // Nothing current, so no bar to tap: called straight, logged, no popup.
    release(home);
    BuildLevelInfoUI::destroyUI();
    engine::Log::clear();
    home->viewBuildInfo();
    home->enterBuild();
    EXPECT_TRUE(engine::Log::contains("BUG at BuildingScene::viewBuildInfo()"));
    EXPECT_TRUE(engine::Log::contains("BUG at BuildingScene::enterBuild()"));
    EXPECT_EQ(BuildLevelInfoUI::getInstance(), nullptr);
}

TEST_F(BuildingInfoTest, ResourcePlanetPopupReadsTheFortificationAndStarTables) {
    GalaxyMapCtrl* galaxy = GalaxyMapCtrl::shareGalaxyMapCtrl();
    galaxy->placeKind = 3;
    galaxy->viewStarType = 0;
    store({entry(17, 7, 1), entry(13, 8, 0), entry(4, 9, 0)});
    enterPort();
    Kv2Build* fortress = portBuilding(7);
    Kv2Build* station = portBuilding(8);
    Kv2Build* other = portBuilding(9);
    ASSERT_TRUE(fortress && station && other);

    ASSERT_NE(selectOn(port, fortress), nullptr);
    ASSERT_TRUE(tapBar(kPopupBtnInfo));
    BuildLevelInfoUI* popup = BuildLevelInfoUI::getInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLevelText()->getString(), "Alliance Missile Fortress Lv 2");
    EXPECT_EQ(hudtest::frameOf(popup->getIcon()), "StarMissile2.png");
    EXPECT_EQ(comment(), "<font color='#FFFFFF'>Guards the alliance planet.</font><br><font color='#00FF00'>" +
                             hub->GetBulidInfoCtrl()->GetBuildComment(17, 1, false) + "</font>");
    EXPECT_EQ(popup->getBaseCommentLabel()->getString(), "");

    // The station's picture comes from the star's row one level up.
    release(port);
    ASSERT_NE(selectOn(port, station), nullptr);
    ASSERT_TRUE(tapBar(kPopupBtnInfo));
    popup = BuildLevelInfoUI::getInstance();
    EXPECT_EQ(hudtest::frameOf(popup->getIcon()), "StarStation1.png");
    EXPECT_EQ(comment(), "<font color='#FFFFFF'>The heart of the alliance planet.</font><br>"
                         "<font color='#00FF00'>Each level lets more alliance ships stay.</font>");

    // A type without a fortification row shows nothing.
    BuildLevelInfoUI::destroyUI();
    release(port);
    ASSERT_NE(selectOn(port, other), nullptr);
    ASSERT_TRUE(tapBar(kPopupBtnInfo));
    EXPECT_EQ(BuildLevelInfoUI::getInstance(), nullptr);
}

TEST_F(BuildingInfoTest, EnterAndNoticeIconsOpenTheBuildingsDialogs) {
    probeType(70);
    probeType(3);
    probeType(50);
    // Dialog types; the recruiting hall and the task centre open through their screens' openers.
    const struct {
        int type;
        unsigned dialog;
    } kDialogs[] = {{7, 70}, {9, 3}, {6, 50}};
    for (const auto& d : kDialogs) {
        hud->hideDialog();
        home->showBuildingDialog(d.type);
        EXPECT_EQ(hud->getCurrentDialogID(), d.dialog) << d.type;
    }
    hud->hideDialog();
    home->showBuildingDialog(13);  // none
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
    home->showBuildingDialog(5);
    EXPECT_EQ(ForceUI_GetLastRequest().dialogType, 23);
    home->showBuildingDialog(31);
    EXPECT_EQ(TaskUI_GetRequestedPage(), 2);

    // The enter button opens only what the player owns one of.
    hud->hideDialog();
    store({entry(7, 3, 0), entry(9, 4, 0)});
    enter();
    ASSERT_NE(select(3), nullptr);
    ASSERT_TRUE(tapBar(kPopupBtnEnter));
    EXPECT_EQ(hud->getCurrentDialogID(), 70u);

    // Icons: 1 to 3 collect (1232), 6 the alliance dialog at its fourth page.
    hud->hideDialog();
    hub->getPlayerRoleInfo()->consortiaId = 31;
    store({entry(1, 11, 0), entry(2, 12, 0), entry(3, 13, 0), entry(6, 14, 0)});
    HomeCtrl::releaseHomeCtrl();
    home = HomeCtrl::sharedHomeCtrl();
    enter();
    net->clearSendPool();
    for (int index : {11, 12, 13}) {
        Kv2Build* field = home->getBuildByIndexID(index);
        ASSERT_NE(field, nullptr) << index;
        field->showBuildingIcon();
        ASSERT_TRUE(field->isIconShown()) << index;
        ASSERT_TRUE(tapIcon(field)) << index;
    }
    const auto collects = queuedWithId(1232);
    ASSERT_EQ(collects.size(), 3u);
    EXPECT_EQ(fieldAt<int32_t>(collects[2], 4), 13);
    Kv2Build* alliance = home->getBuildByIndexID(14);
    ASSERT_NE(alliance, nullptr);
    alliance->showBuildingIcon();
    ASSERT_TRUE(alliance->isIconShown());
    ASSERT_TRUE(tapIcon(alliance));
    EXPECT_EQ(hud->getCurrentDialogID(), 51u);
    EXPECT_FALSE(alliance->isIconShown());
    home->handleClickBuildingIcon(nullptr);  // no building, so no icon to tap: nothing
}

TEST_F(BuildingInfoTest, UpgradeShortcutSelectsTheBuildingOrReleasesItAndOpensTheBox) {
    store({entry(41, 2, 1), entry(46, 3, 1)});
    enter();
    EXPECT_FALSE(home->levelUpBuild(10));  // none on the map
    EXPECT_TRUE(home->levelUpBuild(41));
    EXPECT_EQ(home->getCurrentBuild(), home->getBuildByIndexID(2));
    ASSERT_NE(onHud<BuildUpgradeInfo>(), nullptr);
    onHud<BuildUpgradeInfo>()->removeFromParentAndCleanup(true);

    // Already selected: released, and the box still opens.
    EXPECT_TRUE(home->levelUpBuild(41));
    EXPECT_EQ(home->getCurrentBuild(), nullptr);
    EXPECT_NE(onHud<BuildUpgradeInfo>(), nullptr);
}

class UpgradeCompleteTest : public BuildingInfoTest {
protected:
    std::vector<int> unlockTypes() {
        std::vector<int> types;
        BuildUpgradeComplete* box = BuildUpgradeComplete::getInstance();
        if (!box) return types;
        for (SScale9Button* b : box->getUnlockList()->getButtons()) types.push_back(b->getTag());
        return types;
    }
};

// The title ran past the header strip to the close button, the name stood
// on the building's picture and the unlock pictures lay over each other: with
// the pictures at their sizes, each stands clear of the others on the frame.
TEST_F(UpgradeCompleteTest, TitlePictureNameAndUnlocksStandApart) {
    const struct {
        const char* name;
        float w, h;
    } pictures[] = {{"CivicCenter2.png", 320, 280}, {"He3FieldMc.png", 220, 160}, {"MetalFieldMc.png", 200, 180},
                    {"House1.png", 240, 200},       {"Recruitment1.png", 200, 200}};
    for (const auto& p : pictures) dialogtest::addFrame(p.name, p.w, p.h);
    BuildUpgradeComplete::show(0, 1);
    BuildUpgradeComplete* box = BuildUpgradeComplete::getInstance();
    ASSERT_NE(box, nullptr);
    stepFor(0.5f);
    ASSERT_EQ(unlockTypes(), (std::vector<int>{1, 2, 3, 5}));
    engine::DrawRecorder::get().setEnabled(true);
    engine::DrawRecorder::get().clear();
    frame();
    boxplacement::expectDrawnOnFrame(box, "BuildUpgradeComplete");
    // Where a node's own pictures and texts were drawn.
    auto drawn = [](const engine::Node* top) {
        std::vector<engine::Rect2> out;
        for (const engine::DrawRecord& r : engine::DrawRecorder::get().records()) {
            if (r.target || r.worldBox.size.width <= 0.f || (r.kind != "sprite" && r.kind != "label")) continue;
            for (const engine::Node* n = r.node.get(); n; n = n->getParent())
                if (n == top) {
                    out.push_back(r.worldBox);
                    break;
                }
        }
        return out;
    };
    auto apart = [](const std::vector<engine::Rect2>& a, const std::vector<engine::Rect2>& b, const char* what) {
        EXPECT_FALSE(a.empty() || b.empty()) << what << ": not drawn";
        for (const engine::Rect2& x : a)
            for (const engine::Rect2& y : b) EXPECT_FALSE(x.intersectsRect(y)) << what;
    };
    SPopupDialog* popup = dynamic_cast<SPopupDialog*>(box->getLayoutRoot());
    ASSERT_NE(popup, nullptr);
    engine::Node* header = popup->FindControl("2/11");
    ASSERT_NE(header, nullptr);
    const engine::Rect2 strip = layouttouch::worldRect(header);
    const std::vector<engine::Rect2> title = drawn(box->getTitle());
    ASSERT_FALSE(title.empty());
    for (const engine::Rect2& t : title) {
        EXPECT_GE(t.getMinX(), strip.getMinX());
        EXPECT_LE(t.getMaxX(), strip.getMaxX());
    }
    apart(title, drawn(popup->getCloseButton()), "title and close button");
    apart(drawn(box->getNameLabel()), drawn(box->getIcon()), "name and picture");
    const std::vector<SScale9Button*> rows = box->getUnlockList()->getButtons();
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        auto* a = dynamic_cast<BuildUpgradeInfoItem*>(rows[i]);
        auto* b = dynamic_cast<BuildUpgradeInfoItem*>(rows[i + 1]);
        ASSERT_TRUE(a && b && a->getIcon() && b->getIcon());
        apart(drawn(a->getIcon()), drawn(b->getIcon()), "neighbouring unlock pictures");
        apart(drawn(a->getIcon()), drawn(b), "an unlock picture over the next entry");
    }
}

TEST_F(UpgradeCompleteTest, ShownOnlyWhenTheLevelUnlocksSomething) {
    for (const auto& c : std::vector<std::pair<int, int>>{{5, 1}, {0, 29}, {13, -1}, {4, 2}}) {
        BuildUpgradeComplete::show(c.first, c.second);
        EXPECT_FALSE(BuildUpgradeComplete::isShown()) << c.first << " " << c.second;
        EXPECT_EQ(BuildUpgradeComplete::getInstance(), nullptr);
    }
    EXPECT_EQ(hud->popupCount(), 0u);
    EXPECT_FALSE(hud->hasMsgBox());

    BuildUpgradeComplete::show(0, 1);
    BuildUpgradeComplete* box = BuildUpgradeComplete::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(BuildUpgradeComplete::isShown());
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(box->getZOrder(), 110);
    EXPECT_TRUE(hud->hasMsgBox());
    EXPECT_EQ(box->getTitle()->getString(),
              ZurEvadi::addColorTag("Civic Center reached level 2", engine::Color3B(255, 235, 152)));
    EXPECT_EQ(box->getNameLabel()->getString(), "Civic Center");
    EXPECT_FLOAT_EQ(box->getIcon()->getScale(), 0.6f);
    // He3 and metal mines, a house and the recruitment hall.
    EXPECT_EQ(unlockTypes(), (std::vector<int>{1, 2, 3, 5}));
    stepFor(0.5f);
    auto* house = dynamic_cast<BuildUpgradeInfoItem*>(box->getUnlockList()->GetButtonByTag(3));
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->getNum(), 1);
    EXPECT_FALSE(house->isNew());

    // A second show keeps the first content.
    BuildUpgradeComplete::show(13, 1);
    EXPECT_EQ(BuildUpgradeComplete::getInstance(), box);
    EXPECT_EQ(box->getBuildType(), 0);
    EXPECT_EQ(box->getLevel(), 1);

    // An entry opens the level popup of its type above the box.
    stepFor(1.f);  // the box's opening
    ASSERT_TRUE(layouttouch::tapReaches(house));
    ASSERT_NE(BuildLevelInfoUI::getInstance(), nullptr);
    EXPECT_EQ(BuildLevelInfoUI::getInstance()->getID(), 3);
    EXPECT_EQ(BuildLevelInfoUI::getInstance()->getZOrder(), 111);
    BuildLevelInfoUI::destroyUI();

    // The back key's route (the newest pop-up closes) ends it like its close button.
    stepFor(1.f);
    ASSERT_TRUE(hud->HasPopupDialog());
    hud->ClosePopupDialog();
    stepFor(1.f);
    EXPECT_FALSE(BuildUpgradeComplete::isShown());
    EXPECT_EQ(BuildUpgradeComplete::getInstance(), nullptr);
    EXPECT_EQ(hud->popupCount(), 0u);
    EXPECT_FALSE(hud->hasMsgBox());
}

TEST_F(UpgradeCompleteTest, AnEntryTappedOnTheWindowOpensItsLevelPopup) {
    BuildUpgradeComplete::show(0, 1);
    BuildUpgradeComplete* box = BuildUpgradeComplete::getInstance();
    ASSERT_NE(box, nullptr);
    stepFor(1.f);
    EXPECT_EQ(reachcheck::describe("BuildUpgradeComplete", reachcheck::check(box)), "");
    ASSERT_TRUE(layouttouch::tapNode(box->getUnlockList()->GetButtonByTag(3)));
    ASSERT_NE(BuildLevelInfoUI::getInstance(), nullptr);
    EXPECT_EQ(BuildLevelInfoUI::getInstance()->getID(), 3);
    BuildLevelInfoUI::destroyUI();
}

TEST_F(UpgradeCompleteTest, SpaceStationListsItsTowersConfirmReopensTheBarRemovalForgetsIt) {
    store({entry(13, 8, 1)});
    enterPort();
    Kv2Build* station = portBuilding(8);
    ASSERT_NE(selectOn(port, station), nullptr);
    bar->hideImmediately();

    BuildUpgradeComplete::show(13, 1);
    BuildUpgradeComplete* box = BuildUpgradeComplete::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(unlockTypes(), (std::vector<int>{16, 18}));
    stepFor(0.5f);
    auto* thor = dynamic_cast<BuildUpgradeInfoItem*>(box->getUnlockList()->GetButtonByTag(18));
    ASSERT_NE(thor, nullptr);
    EXPECT_TRUE(thor->isNew());
    EXPECT_FLOAT_EQ(thor->getIconScale(), 0.7f);

    box->retain();
    ASSERT_TRUE(layouttouch::tapNode(box->getConfirmButton()));
    EXPECT_EQ(BuildUpgradeComplete::getInstance(), nullptr);
    EXPECT_EQ(box->getParent(), nullptr);
    box->release();
    EXPECT_EQ(bar->getBuildIndex(), 8);
    EXPECT_FALSE(hud->hasMsgBox());

    // Removed by its parent: the pointer is cleared, the next show is new.
    BuildUpgradeComplete::show(0, 1);
    ASSERT_NE(BuildUpgradeComplete::getInstance(), nullptr);
    hud->removeChild(BuildUpgradeComplete::getInstance(), true);
    EXPECT_FALSE(BuildUpgradeComplete::isShown());
    EXPECT_EQ(BuildUpgradeComplete::getInstance(), nullptr);
}

class ResPlanetUpgradeTest : public BuildingInfoTest {
protected:
    void SetUp() override {
        BuildingInfoTest::SetUp();
        GalaxyMapCtrl* galaxy = GalaxyMapCtrl::shareGalaxyMapCtrl();
        galaxy->placeKind = 3;
        galaxy->viewStarType = 0;
        galaxy->viewGalaxyId = 4321;
        wealth(1000);
    }
    static void wealth(int value) {
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself()->wealth = value;
    }
    // The port with the building selected by a tap and its upgrade dialog open.
    BuildUpgradeInfoResPlanet* open(int type, int index, int level) {
        store({entry(type, index, level)});
        if (!port) enterPort();
        Kv2Build* b = portBuilding(index);
        if (!selectOn(port, b)) return nullptr;
        // The bar shows only its information button for these buildings, so
        // the dialog opens as the map's upgrade shortcut (levelUpBuild) opens it.
        bar->showUpgradBoxOnResPlanet();
        return onHud<BuildUpgradeInfoResPlanet>();
    }
    static void answer(int index, int length = 20) {
        hudtest::Rec r(1227, static_cast<size_t>(length));
        if (length >= 16) r.i32(12, index);
        if (length >= 20) r.i32(16, 500);
        hudtest::post(1227, r.b);
    }
};

TEST_F(ResPlanetUpgradeTest, NextLevelNeedsTheAllianceWealthTheTopLevelIsRefused) {
    const std::string need1500 = "Wealth needed: " + ZurEvadi::GetCountString(1500, true);
    const char* kNeed1500 = need1500.c_str();
    struct Case {
        int level;
        int wealth;
        bool allowed;
        const char* title;
        const char* needed;
        engine::Color3B colour;
    };
    const Case kCases[] = {
        {0, 1000, true, "Upgrade to level 2", "Wealth needed: 500", kGreen},
        {0, 500, true, "Upgrade to level 2", "Wealth needed: 500", kGreen},  // equal is enough
        {1, 1000, false, "Upgrade to level 3", kNeed1500, kRed},
        // At the top the rows of the top level stay; the title shows level + 2.
        {2, 5000, false, "Upgrade to level 4", kNeed1500, kGreen},
    };
    for (const Case& c : kCases) {
        wealth(c.wealth);
        BuildUpgradeInfoResPlanet* d = open(17, 7, c.level);
        ASSERT_NE(d, nullptr) << c.level;
        EXPECT_EQ(d->getZOrder(), 100);
        EXPECT_EQ(d->canUpgrade(), c.allowed) << c.level << " " << c.wealth;
        EXPECT_EQ(d->getConfirmButton()->getEnabled(), c.allowed);
        EXPECT_EQ(d->getLevelTitle()->getString(), c.title);
        EXPECT_EQ(d->getNameLabel()->getString(), "Alliance Missile Fortress");
        EXPECT_EQ(d->getNeededLabel()->getString(), c.needed) << c.level;
        EXPECT_EQ(d->getNeededLabel()->getColor(), c.colour) << c.level << " " << c.wealth;
        EXPECT_EQ(d->getWealthLabel()->getString(),
                  "Alliance wealth: " + ZurEvadi::GetCountString(c.wealth, true));
        EXPECT_EQ(d->getMaxLevel(), 2);
        d->removeFromParentAndCleanup(true);
        release(port);
        port->removeBuilding(port->getBuildByIndexID(7));
    }

    // Refused: a toast, nothing sent, the dialog stays.
    wealth(100);
    BuildUpgradeInfoResPlanet* d = open(17, 7, 0);
    ASSERT_NE(d, nullptr);
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapReaches(d->getConfirmButton()));
    EXPECT_EQ(Alert::getInstance()->getText(), "The alliance does not have enough wealth.");
    EXPECT_TRUE(queuedWithId(1226).empty());
    EXPECT_EQ(d->getParent(), hud);
}

TEST_F(ResPlanetUpgradeTest, TheDialogStandsOnTheWindow) {
    BuildUpgradeInfoResPlanet* d = open(17, 7, 1);
    ASSERT_NE(d, nullptr);
    stepFor(1.f);
    ASSERT_NE(d->getConfirmButton(), nullptr);
    EXPECT_EQ(reachcheck::describe("BuildUpgradeInfoResPlanet", reachcheck::check(d)), "");
}

TEST_F(ResPlanetUpgradeTest, ConfirmBelowTheTopWaitsForItsOwnBuildingsAnswerOnly) {
    // One below the top: the request goes and the dialog closes at once.
    BuildUpgradeInfoResPlanet* d = open(17, 7, 1);
    wealth(5000);
    d->setIDLevel(17, 1);
    ASSERT_TRUE(d->canUpgrade());
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(d->getConfirmButton()));
    const auto sent = queuedWithId(1226);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), 4321);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 12), 7);
    EXPECT_EQ(onHud<BuildUpgradeInfoResPlanet>(), nullptr);
    EXPECT_FALSE(SWaitBox::isShown());
    release(port);
    port->removeBuilding(port->getBuildByIndexID(7));

    // Two below: the wait box; only the answer for building 7, read once.
    hub->GetBulidInfoCtrl()->Init();  // the building controller hears 1227 first, as after login
    d = open(17, 7, 0);
    ASSERT_NE(d, nullptr);
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapReaches(d->getConfirmButton()));
    EXPECT_EQ(queuedWithId(1226).size(), 1u);
    EXPECT_TRUE(SWaitBox::isShown());
    EXPECT_EQ(d->getAwaitedIndex(), 7);
    answer(9);
    answer(7, 14);  // short: logged, ignored
    EXPECT_EQ(d->getLevel(), 0);
    EXPECT_EQ(d->getLevelTitle()->getString(), "Upgrade to level 2");
    answer(7);  // the controller raises the stored level, the dialog reads it
    EXPECT_EQ(d->getLevel(), 1);
    EXPECT_EQ(d->getLevelTitle()->getString(), "Upgrade to level 3");
    EXPECT_EQ(d->getAwaitedIndex(), -1);
    answer(7);  // a repeat changes nothing here
    EXPECT_EQ(d->getLevel(), 1);
    EXPECT_EQ(d->getParent(), hud);

    // Out of the scene it hears nothing.
    EXPECT_TRUE(engine::Notifier::get().isObserving(d, "1227"));
    d->retain();
    d->removeFromParentAndCleanup(true);
    EXPECT_FALSE(engine::Notifier::get().isObserving(d, "1227"));
    d->release();
    answer(7);
}

TEST_F(ResPlanetUpgradeTest, SpaceStationReadsTheStarRowAndDropsTheComment) {
    BuildUpgradeInfoResPlanet* d = open(13, 8, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(hudtest::frameOf(d->getIcon()), "StarStation1.png");
    EXPECT_EQ(d->getNeededLabel()->getString(), "Wealth needed: 800");
    EXPECT_EQ(d->getNeededLabel()->getColor(), kGreen);
    EXPECT_TRUE(d->canUpgrade());
    EXPECT_EQ(d->getDescription()->getString(),
              "<font color='#FFFFFF' size='20'>Upgrading the space station lets more alliance ships defend the "
              "planet.</font><br/><br/><font color='#FCA30F' size='20'>Level 2: 20 ships, production bonus "
              "8%</font>");
}

}  // namespace
