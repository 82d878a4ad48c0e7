// The main HUD on the project's own "MainUINew.xml" and
// "OtherUserHeaderItem.xml": tags, handlers and tutorial targets of its
// controls, the visibility of its groups by UI mode, the chat rule, the
// server-time ticker, the main views and the return home.
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9Button.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "Dialog/DialogTestSupport.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Home/BuildingPopupMenu.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/Main/FaceUI.h"
#include "UI/Main/MenuUI.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "engine/LabelTTF.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"

using dialogtest::addFrame;

namespace {

class MainHudTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The HUD again, now with its frames and composite controls known.
        MainUICtrl::releaseMainUICtrl();
        STaskGuideUI::releaseInstance();
        RegisterCustomControl();
        dialogtest::addHudFrames();
        net = NetCtrl::shareNetCtrl();
        net->clearSendPool();
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud);
        frame();
        engine::Log::clear();
    }
    void TearDown() override {
        engine::TouchInjector::get().resetForTest();
        GalaxyMapCtrl::releaseGalaxyMapCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        DialogTest::TearDown();
    }

    // A control by its key, or by the parent of one (the groups without a key).
    engine::Node* control(const std::string& key) const {
        if (key == "103") return hud->getHudControl("103/17")->getParent();
        if (key == "101/15") return hud->getHudControl("101/15/15")->getParent();
        if (key == "208") return hud->getHudControl("208/1")->getParent();
        return hud->getHudControl(key);
    }
    bool shown(const char* key) const {
        engine::Node* node = control(key);
        return node != nullptr && node->isVisible();
    }
    // Ids of the records queued on the connection, oldest first.
    std::vector<int> queuedIds() const {
        std::vector<int> ids;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) {
            const std::vector<char> rec = net->peekSendData(i);
            uint16_t id = 0;
            if (rec.size() >= 4) std::memcpy(&id, rec.data() + 2, 2);
            ids.push_back(id);
        }
        return ids;
    }
    static int count(const std::vector<int>& ids, int id) {
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }

    NetCtrl* net = nullptr;
};

}  // namespace

TEST_F(MainHudTest, LayoutGivesEveryTagHandlerAndTutorialTarget) {
    engine::Node* layout = hud->getHudLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getParent(), hud);
    EXPECT_EQ(layout->getTag(), MainUICtrl::kHudTag);
    EXPECT_EQ(layout->getZOrder(), MainUICtrl::kHudZOrder);
    EXPECT_EQ(hud->getUIMode(), 0);  // set on entering the stage

    // Every control of the table, by its key, is there.
    for (const char* key :
         {"201/104/12", "201/104/10", "201/104/17", "201/12", "201", "201/13", "202", "202/104/10", "202/14", "202/41",
          "202/20", "202/21", "202/1", "202/2", "202/3", "202/4", "101/11", "101/15/15", "101/15/15/3", "101/16",
          "101/16/16", "101/16/2", "101/16/1", "101/16/20", "101/17", "101/18", "101/19", "101/21", "103/14",
          "103/15", "103/16", "103/17", "10", "10/1", "10/2", "10/3", "10/1/7", "10/2/8", "10/3/9", "11", "12/1",
          "204", "204/2/1", "205", "206", "207", "208/1", "header/1/1", "header/1/2", "header/1/3", "header/1/4"})
        EXPECT_NE(hud->getHudControl(key), nullptr) << key;
    EXPECT_NE(dynamic_cast<MenuUI*>(hud->getHudControl("201/12")), nullptr);
    EXPECT_NE(dynamic_cast<FaceUI*>(hud->getHudControl("101/11")), nullptr);
    EXPECT_NE(dynamic_cast<ChatUI*>(hud->getHudControl("11")), nullptr);

    const std::pair<const char*, int> kTags[] = {{"201/104/10", 113}, {"201/13", 117}, {"202/20", 112},
                                                 {"101/16/16", 118}, {"101/17", 101},  {"103/14", 108},
                                                 {"103/15", 106},    {"103/17", 109},  {"12/1", 120}};
    for (const auto& t : kTags) EXPECT_EQ(hud->getHudControl(t.first)->getTag(), t.second) << t.first;
    EXPECT_EQ(dynamic_cast<SButton*>(hud->getHudControl("103/14"))->getAudioEffect(), -1);
    EXPECT_EQ(dynamic_cast<SButton*>(hud->getHudControl("103/15"))->getAudioEffect(), -1);
    EXPECT_NE(dynamic_cast<SButton*>(hud->getHudControl("103/17"))->getAudioEffect(), -1);

    const std::pair<int, const char*> kTargets[] = {{31, "201/104/10"}, {21, "201/13"},   {38, "103/17"},
                                                    {42, "10/3/9"},     {43, "10/2/8"},   {44, "10/1/7"},
                                                    {45, "101/15/15"},  {46, "101/16/16"}};
    for (const auto& t : kTargets)
        EXPECT_EQ(STaskGuideUI::getInstance()->getGuideNode(t.first), hud->getHudControl(t.second)) << t.first;

    // Start hidden: the first top-up and event buttons; the header item.
    EXPECT_FALSE(hud->getHudControl("101/18")->isVisible());
    EXPECT_FALSE(hud->getHudControl("101/19")->isVisible());
    ASSERT_NE(hud->getOtherUserHeaderItem(), nullptr);
    EXPECT_FALSE(hud->getOtherUserHeaderItem()->isVisible());
    EXPECT_EQ(hud->getOtherUserHeaderItem()->getZOrder(), MainUICtrl::kHudZOrder);
    // The decoration turns for ever; the building menu sits on the layer.
    EXPECT_EQ(hud->getHudControl("201/104/12")->numberOfRunningActions(), 1);
    ASSERT_TRUE(BuildingPopupMenu::hasInstance());
    EXPECT_EQ(BuildingPopupMenu::sharedBuildingPopupMenu()->getParent(), hud);
    EXPECT_FALSE(BuildingPopupMenu::sharedBuildingPopupMenu()->isTouchEnable());
}

TEST_F(MainHudTest, TapsReachTheirHandlers) {
    struct Case {
        const char* path;
        int mode;
        const char* handler;
        int tag;
    };
    const Case kCases[] = {
        {"201/13", 0, "uiButtonCallback", 117},           {"103/17", 0, "uiButtonCallback", 109},
        {"101/17", 0, "uiButtonCallback", 101},           {"103/16", 0, "onMallBtnClick", 16},
        {"101/16/20", 0, "uiButtonSpAddCallback", 20},    {"101/15/15", 0, "DealAddBuildingQueue", 15},
        {"202/20", 1, "uiButtonCallback", 112},           {"202/14", 1, "onBuildSpaceBuldingClick", 14},
        {"202/2", 1, "onBuildSpaceBuldingItemClick", 2},
    };
    // A space station allows the towers the build-bar rows stand for (a row at its limit calls nothing).
    static MSG_RESP_BUILDINFO list;
    std::memset(&list, 0, sizeof(list));
    PlayerInfoCtrl* players = PlayerInfoCtrl::sharePlayerInfoCtrl();
    list.ownerId = static_cast<uint64_t>(players->getPlayerRoleInfo()->homeId);
    list.count = 1;
    list.entries[0].type = 13;
    list.entries[0].index = 1;
    players->setPlayerBuildInfo(&list);
    // The queue button is enabled while the player owns fewer queues than the table allows.
    dynamic_cast<SScale9Button*>(hud->getHudControl("101/15/15"))->Enabled(true);
    for (const Case& c : kCases) {
        hud->hideDialog();  // the taps open what they open
        SUseMoneyBox::releaseInstance();  // the SP purchase box
        hud->setUIMode(c.mode);
        frame();
        const int before = hud->lastHudTap().count;
        engine::Node* node = hud->getHudControl(c.path);
        ASSERT_NE(node, nullptr) << c.path;
        const engine::Vec2 p = layouttouch::worldCentre(node);
        engine::TouchInjector::get().began(1, p);
        engine::TouchInjector::get().ended(1, p);
        EXPECT_EQ(hud->lastHudTap().count, before + 1) << c.path;
        EXPECT_EQ(hud->lastHudTap().handler, c.handler) << c.path;
        EXPECT_EQ(hud->lastHudTap().tag, c.tag) << c.path;
    }
}

TEST_F(MainHudTest, UiModesShowTheirGroups) {
    // Each mode set after mode 0 on a fresh layout; S shown, H hidden, by mode
    // 0 to 12 (5 and 12 leave mode 0's state).
    struct Row {
        const char* key;
        const char* states;  // modes 0..12
    };
    const Row kRows[] = {
        {"", "SSHSHSHHSSSSS"},        {"201", "SHSSSSSSSSSSS"},     {"101/17", "SHSHSSSSHHHHS"},
        {"103/14", "SHSSSSSSSSSSS"},  {"103/17", "SHSSSSSSSSSSS"},  {"201/13", "SSSHSSSSHHHHS"},
        {"202", "HSHHHHHHHHHHH"},     {"202/20", "HSHHHHHHHHHHH"},  {"202/21", "HSHHHHHHHHHHH"},
        {"10", "SSSHSSSSSSHHS"},      {"10/3", "SSSSSSSSSSSSS"},    {"10/2", "SSSSSSSSHSSSS"},
        {"10/1", "SSSSSSSSHHSSS"},    {"103", "SSSHSSSSHHHHS"},     {"12/1", "SSSHSSSSHHHHS"},
        {"208", "SHHSHSHHSSSSS"},     {"204", "HHHHHHHHHHHHH"},     {"101/16", "SSSSSSSSSSHHS"},
        {"101/15", "SSSSSSSSSSHSS"},
    };
    for (int mode = 0; mode <= 12; ++mode) {
        hud->initMainUiNormal(0);  // the layout as loaded
        hud->setUIMode(0);
        hud->setUIMode(mode);
        EXPECT_EQ(hud->getUIMode(), mode);
        for (const Row& row : kRows) {
            const bool visible = *row.key ? shown(row.key) : hud->getHudLayout()->isVisible();
            EXPECT_EQ(visible, row.states[mode] == 'S') << "mode " << mode << " control " << row.key;
        }
    }
}

TEST_F(MainHudTest, ServerTimeTickerRunsInTheHomeModes) {
    const std::pair<int, bool> kCases[] = {{0, true}, {1, false}, {2, false}, {3, true}, {5, false},
                                           {8, true}, {11, true}, {4, false}, {42, false}};
    for (const auto& c : kCases) {
        hud->setUIMode(0);
        hud->setUIMode(c.first);
        EXPECT_EQ(hud->isServerTimeTicking(), c.second) << c.first;
    }
    // The label shows the server time once the ticker fires.
    hud->setUIMode(0);
    engine::Stage::get().stepFor(61.f);
    auto* label = dynamic_cast<engine::LabelTTF*>(hud->getHudControl("208/1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), PlayerInfoCtrl::sharePlayerInfoCtrl()->serverTimeToString());
}

TEST_F(MainHudTest, ChatRuleFollowsThePanelsOpen) {
    ChatUI* chat = dynamic_cast<ChatUI*>(hud->getHudControl("11"));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->clearCount(), 1);  // on entering the stage
    // The menu and the chat both open (the start state): the chat is hidden.
    EXPECT_TRUE(chat->isPanelHidden());

    // Nothing open, the menu not shown: the hidden chat expands.
    hud->setMainPopPanelFlags(0);
    MenuUI* menu = dynamic_cast<MenuUI*>(hud->getHudControl("201/12"));
    ASSERT_NE(menu, nullptr);
    frame();
    menu->onExitAnimation();
    hud->setUIMode(0);
    EXPECT_FALSE(chat->isPanelHidden());
    // The menu shown: the chat panel is hidden.
    menu->onEnterAnimation();
    hud->setUIMode(0);
    EXPECT_TRUE(chat->isPanelHidden());

    // The space port: the build bar takes the menu's place.
    hud->setSpaceBuildMenuBarExpand(false);
    hud->setUIMode(1);
    EXPECT_FALSE(chat->isPanelHidden());
    hud->setSpaceBuildMenuBarExpand(true);
    hud->setUIMode(1);
    EXPECT_TRUE(chat->isPanelHidden());
    hud->setSpaceBuildMenuBarExpand(false);
    chat->showPanel(false, false);
    hud->setMainPopPanelStatus(MainUICtrl::kPanelSpaceBuildBar | MainUICtrl::kPanelChat);
    hud->setUIMode(1);
    EXPECT_TRUE(chat->isPanelHidden());

    // Reduced layouts close the menu's bit and hide the chat.
    hud->setMainPopPanelStatus(0x1110);
    chat->showPanel(false, false);
    hud->setUIMode(9);
    EXPECT_EQ(hud->getMainPopPanelStatus(), 0x1010);
    EXPECT_TRUE(chat->isPanelHidden());
}

TEST_F(MainHudTest, SwitchViewToTheSpacePortSendsTheFleetRequestEachTime) {
    HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
    hud->addChild(home, 0);
    SpacePortCtrl* port = SpacePortCtrl::sharedSpacePortCtrl();
    hud->addChild(port, 0);
    hud->setUIMode(3);
    hud->switchView(1);
    hud->switchView(1);
    EXPECT_EQ(count(queuedIds(), 1100), 2);
    EXPECT_TRUE(port->isVisible());
    EXPECT_FALSE(home->isVisible());
    EXPECT_EQ(hud->getUIMode(), 3);  // left as it was
    hud->switchView(0);
    EXPECT_EQ(count(queuedIds(), 1100), 2);
    EXPECT_TRUE(home->isVisible());
    HomeCtrl::releaseHomeCtrl();
    SpacePortCtrl::releaseSpacePortCtrl();
}

TEST_F(MainHudTest, ReturnHomeLeavesAnotherPlanetOnly) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
    role.homeId = 123456789012LL;
    hub->setPlayerRoleInfo(&role);
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    net->clearSendPool();

    hud->returnHome();  // at home: nothing
    EXPECT_TRUE(queuedIds().empty());

    map->isVisiting = true;
    map->viewGalaxyId = 77;
    map->viewOwnerId = 4242;
    map->placeKind = 3;
    map->viewRelation = 1;
    hud->setMainPopPanelFlags(0x1 | 0x100);
    EXPECT_FALSE(hud->isOnOwnSpace());
    hud->setUIMode(5);
    EXPECT_EQ(hud->getShownHeadGuid(), 4242);
    EXPECT_TRUE(hud->getOtherUserHeaderItem()->isVisible() == (STaskGuideUI::getMainView() <= 1));

    hud->returnHome();
    EXPECT_TRUE(hud->isOnOwnSpace());
    EXPECT_FALSE(map->isVisiting);
    EXPECT_EQ(map->viewGalaxyId, 123456789012LL);
    EXPECT_EQ(map->placeKind, 4);
    EXPECT_EQ(map->viewRelation, 0);
    EXPECT_EQ(hud->getMainPopPanelStatus(), 0x100);
    EXPECT_EQ(count(queuedIds(), 1100), 1);
    hud->setUIMode(0);
    EXPECT_EQ(hud->getShownHeadGuid(), static_cast<long long>(hub->getGuid()));
    EXPECT_FALSE(hud->getOtherUserHeaderItem()->isVisible());
}

TEST_F(MainHudTest, ShowGuideResumesOrEndsTheTutorialByProgress) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
    STaskGuideUI* guide = STaskGuideUI::getInstance();

    role.guide = 100;
    hub->setPlayerRoleInfo(&role);
    hud->setUIMode(3);
    guide->setVisible(true);
    hud->showGuide(0);
    EXPECT_EQ(hud->getUIMode(), 0);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(hud->homeGuideChecks(), 1);

    // The guide runs and sets the mode: 0 above 101, else its row's (default 2).
    for (const std::pair<int, int>& c : {std::make_pair(108, 0), std::make_pair(99, 2)}) {
        role.guide = c.first;
        hub->setPlayerRoleInfo(&role);
        guide->hide();
        hud->setUIMode(3);
        hud->showGuide(0);
        EXPECT_EQ(guide->getTaskID(), c.first) << c.first;
        EXPECT_EQ(hud->getUIMode(), c.second) << c.first;
    }
    EXPECT_EQ(hud->homeGuideChecks(), 3);
}

TEST_F(MainHudTest, CheckShipAndFleetNeedsAFleetAtHome) {
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    EXPECT_FALSE(hud->checkShipAndFleet());
    EXPECT_EQ(Alert::getInstance()->getText(), std::string(CCLocalizedString("WaringText4")));
    ships->GetShipArrageInfo()["1"] = MSG_SHIPTEAM_NUM();
    EXPECT_FALSE(hud->checkShipAndFleet());
    EXPECT_EQ(Alert::getInstance()->getText(), std::string(CCLocalizedString("WaringText5")));
    ships->GetHomeGalaxyShipInfo()["1"] = MSG_RESP_GALAXYSHIP_TEMP();
    Alert::getInstance()->hide();
    EXPECT_TRUE(hud->checkShipAndFleet());
    EXPECT_FALSE(Alert::hasInstance());
}

TEST_F(MainHudTest, ReleasingTheHudLeavesNoHudBehind) {
    // Taking the dialogs down runs the home tutorial check, which must not
    // bring a new HUD up while this one goes.
    MainUICtrl::releaseMainUICtrl();
    EXPECT_FALSE(MainUICtrl::hasInstance());
    hud = nullptr;
}
