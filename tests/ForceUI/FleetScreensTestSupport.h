// Fleet dialog tests: the commander test pack with tests/fixtures/fleet/pack
// over it and a commander capacity of 6 at level 0, the fleet dialog's
// frames, the player's home galaxy, and builders of fleets, details and the
// records the fleet list follows.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "ForceUI/ForceUITestSupport.h"
#include "MainViewCtrl.h"
#include "UI/ForceUI/DismissFleetComfirmBox.h"
#include "UI/ForceUI/FleetMainUI.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"

namespace fleetscreens {

constexpr long long kHome = 4242;
constexpr long long kElsewhere = 9191;

class FleetScreensTest : public forcetest::ForceTest {
protected:
    void SetUp() override {
        ForceTest::SetUp();
        std::map<std::string, std::string> over =
            packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/fleet/pack");
        over["xml/base/Levels.xml"] = "<Levels><Row ID=\"0\" commandernum=\"6\"/></Levels>";
        // The HUD's store and the space station: 2 fleets at level 0, 3 at level 1.
        std::string building =
            packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/hud/pack/xml/base/Building.xml");
        building.insert(
            building.rfind("</Building>"),
            "<Row BuildingID=\"13\" Name=\"Space Station\" MaxLevel=\"1\" BuildingClass=\"1\">"
            "<Level LevelID=\"0\" BattleShipTeamNum=\"2\"/><Level LevelID=\"1\" BattleShipTeamNum=\"3\"/>"
            "</Row>");
        over["xml/base/Building.xml"] = building;
        installPack(over);
        for (const char* f : {"mail_tab_01.png", "mail_tab_02.png", "btn_green.png", "btn_gray.png"})
            hudtest::addFrame(f, 180, 60);
        for (const char* f :
             {"list_bg.png", "blink_star.png", "SmallCommandDefault.png", "stargate_01.png",
              "mall_frame_1.png", "mall_frame_2.png", "mall_frame_3.png", "card_draw1.png",
              "fleet_create.png", "fleet_he3_warning.png", "btn_quest_go.png", "btn_fleet_clear.png",
              "com_star_fg.png", "com_star_bg.png", "icon_selected.png", "Body1101.png"})
            hudtest::addFrame(f, 60, 60);
        for (const char* f : {"fleet_he3_bar.png", "fleet_he3_bar_bg.png"}) hudtest::addFrame(f, 150, 12);
        hub->getPlayerRoleInfo()->homeId = kHome;
        hub->getPlayerResourceInfo()->level = 0;
        stationAt(0);  // two fleets
        ForceUI_ResetRequests();
    }
    void TearDown() override {
        if (DismissFleetComfirmBox::getShown())
            DismissFleetComfirmBox::getShown()->removeFromParentAndCleanup(true);
        SCommonMsgBox::releaseSingleton();
        SBuyResourceBox::releaseInstance();
        SWaitBox::releaseInstance();
        if (STaskGuideUI::hasInstance()) STaskGuideUI::releaseInstance();
        Alert::releaseInstance();
        if (MainViewCtrl::hasInstance()) {
            MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
            MainViewCtrl::releaseMainViewCtrl();
        }
        if (BattleMap::hasInstance()) BattleMap::releaseBattleMap();
        ForceTest::TearDown();
    }

    // The home's space station (building 13) at a level: the fleet capacity.
    static void stationAt(int level) {
        hudtest::post(1203, hudtest::Rec(1203, 2420).i64(4, kHome).i32(16, 1).u8(30, 13).u8(31, level).b);
    }
    // The common message box stands on the main view: on the stage it takes taps.
    void showMainView() { scene->addChild(MainViewCtrl::shareMainViewCtrl()); }
    // Lets the message box's opening end, so that its buttons are shown and take taps.
    static void boxOpened() { stepFor(0.7f); }
    FleetMainUI* openFleets(int page) {
        Force_ShowFleetMainUI(page, true, false);
        frame();
        return dynamic_cast<FleetMainUI*>(hud->getCurrentDialog());
    }

    // An own fleet with its details; owner 3 at home unless said otherwise.
    static void ownFleet(long long fleetId, long long commanderId, int shipCount, long long galaxy = kHome,
                         int owner = 3, bool locked = false, int cargo = 0) {
        MSG_RESP_GALAXYSHIP_TEMP entry;
        std::memset(static_cast<void*>(&entry), 0, sizeof(entry));
        entry.fleetId = fleetId;
        entry.number = shipCount;
        entry.bodyId = 1101;
        entry.owner = static_cast<uint8_t>(owner);
        entry.galaxyId = galaxy;
        ships()->GetOwnerAllShipTeam()[ZurEvadi::i64toa(fleetId)] = entry;
        MSG_RESP_SHIPTEAMINFO team;
        team.fleetId = fleetId;
        team.commanderId = commanderId;
        team.cargo = cargo;
        std::snprintf(team.fleetName, sizeof(team.fleetName), "Fleet %lld", fleetId);
        team.value304 = 31;
        team.extra306[2] = 4;  // level 5 shown
        team.actFlag = locked ? 1 : 0;
        ships()->GetAllShipTeamInfo()[ZurEvadi::i64toa(fleetId)] = team;
    }
    // The ids of a list's rows in index order (-1 for empty cells).
    template <class Cell>
    static std::vector<long long> idsByIndex(SScale9ButtonList* list, long long (Cell::*id)() const) {
        std::vector<std::pair<int, long long>> rows;
        for (SScale9Button* b : list->getButtons())
            if (auto* c = dynamic_cast<Cell*>(b)) rows.push_back({c->getIndex(), (c->*id)()});
        std::sort(rows.begin(), rows.end());
        std::vector<long long> out;
        for (const auto& r : rows) out.push_back(r.second);
        return out;
    }
    static std::vector<int> indexes(SScale9ButtonList* list) {
        std::vector<int> out;
        for (SScale9Button* b : list->getButtons()) out.push_back(b->getIndex());
        return out;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static std::string toast() {
        return Alert::hasInstance() ? Alert::getInstance()->getText() : std::string();
    }
    static std::string labelText(engine::LabelTTF* label) {
        return label ? label->getString() : std::string();
    }
};

}  // namespace fleetscreens
