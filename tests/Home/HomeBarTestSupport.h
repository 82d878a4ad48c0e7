// The home view with the HUD, for the action bar and its dialogs: the
// project's building table (with a few probe rows of the box types) and
// SysParam rows over the HUD test pack, the pictures of the resource root's
// atlas lists registered, a small tile map of the test's own, the manual
// clock stepped by frames, and a guide row of its own (1900). Requests are read from the send queue.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "Common/Controls/SUIButton.h"
#include "Main/HudTestSupport.h"
#include "Platform/AudioPlayer.h"
#include "UI/Home/BuildLevelInfoUI.h"
#include "UI/Home/BuildingPopupMenu.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/MsgBox/SBuildingQueueWarningBox.h"
#include "UI/MsgBox/SBuildingQueueWarningBoxMin.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/Clock.h"
#include "engine/TouchInjector.h"
#include "support/MapTouch.h"
#include "support/RootFrames.h"

namespace homebar {

inline MSG_RESP_BUILDINFO_TEMP entry(int type, int index, int level, int seconds = 0) {
    MSG_RESP_BUILDINFO_TEMP e = {};
    e.type = static_cast<uint8_t>(type);
    e.index = static_cast<uint16_t>(index);
    e.level = static_cast<int8_t>(level);
    e.secondsLeft = seconds;
    return e;
}

// Probe rows: 41 box 1, 42 box 8, 43 box -1, 44 "MaxLevel" 0, 45 no
// "MaxLevel", 46 box 2; all top level 5, none offered (the centre's level 9
// is never reached), their upgrades wanting the centre at level 1. Each
// stands on its own spot in the map's free lower right, clear of the
// table's buildings, so that a tap finds it.
inline std::string probeRows() {
    std::string rows;
    const struct {
        int type;
        const char* box;
        const char* max;
        const char* pos;
    } kProbes[] = {{41, "1", "5", "1700,300"}, {42, "8", "5", "1950,300"},     {43, "-1", "5", "2200,300"},
                   {44, "0", "0", "1950,600"}, {45, "0", nullptr, "2200,600"}, {46, "2", "5", "2200,900"}};
    for (const auto& p : kProbes) {
        rows += "    <Row BuildingID=\"" + std::to_string(p.type) + "\" BuildingName=\"Probe" +
                std::to_string(p.type) + "\" InteractiveBoxType=\"" + p.box + "\"" +
                (p.max ? std::string(" MaxLevel=\"") + p.max + "\"" : "") + " BuildingClass=\"0\" pos=\"" +
                p.pos + "\">\n";
        for (int level = 0; level <= 5; ++level)
            rows += "        <Level LevelID=\"" + std::to_string(level) +
                    "\" OccupationSpace=\"200:200\" ImageName=\"Recruitment1\" Time=\"100\" CostMetal=\"50\" "
                    "Dependbuilding=\"" + (level == 0 ? "0:9" : "0:1") + "\"/>\n";
        rows += "    </Row>\n";
    }
    return rows;
}

class HomeBarTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        const std::string assets = std::string(VOSTREL_FIXTURES) + "/../../assets/";
        std::map<std::string, std::string> over = packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/home/pack");
        std::string table = packfixture::readFile(assets + "xml/base/Building.xml");
        table.insert(table.rfind("</Building>"), probeRows());
        extendTable(table);
        over["xml/base/Building.xml"] = table;
        std::string params = packfixture::readFile(assets + "xml/base/SysParam.xml");
        params.insert(params.rfind("</SysParam>"),
                      "    <Row ID=\"2\">\n        <Param MaxBuildQueueNum=\"3\"/>\n    </Row>\n");
        over["xml/base/SysParam.xml"] = params;
        // Guide 1900: the upgrade button of building type 46, then the collect button.
        std::string guides = packfixture::readFile(assets + "xml/base/GuideConfig.xml");
        guides.insert(guides.rfind("</GuideConfig>"),
                      "    <Row ID=\"1900\">\n        <Item Type=\"3\" BuildingID=\"46\"/>\n"
                      "        <Item Type=\"4\"/>\n    </Row>\n");
        over["xml/base/GuideConfig.xml"] = guides;
        installPack(over);
        engine::Files& files = engine::Files::get();
        packfixture::writeFile(files.writablePath() + "homeLand.tmx",
                               "<?xml version=\"1.0\"?>\n<map version=\"1.0\" orientation=\"isometric\" "
                               "width=\"30\" height=\"30\" tilewidth=\"80\" tileheight=\"60\">\n</map>\n");
        const std::string root = std::string(VOSTREL_RESOURCE_ROOT) + "/";
        files.setSearchPaths({files.writablePath(), root + "Font/", root, std::string(VOSTREL_FIXTURES) + "/dialog/"});
        AudioPlayer::destory();
        rootframes::addAtlasFrames();
        std::string strings = packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/hud/Localized_en");
        strings += packfixture::readFile(root + "xml_en/Localized_en");
        packfixture::writeFile(files.writablePath() + "Localized_en", strings);
        CCLocalizedString("VIPUI_10", "", true);
        engine::Clock::setAdvancedBySteps(true);
        setResources(100000, 100000, 100000);
        hub->getPlayerResourceInfo()->credits = 100000;
        unsigned char storage[32] = {};
        storage[0] = 32;
        storage[2] = 1237 & 0xFF;
        storage[3] = 1237 >> 8;
        const int32_t cap = 1000000;
        for (int at : {8, 16, 24}) std::memcpy(storage + at, &cap, 4);
        hub->GetBulidInfoCtrl()->do_MSG_RESP_STORAGERESOURCE(storage, 32);
        hub->getPlayerResourceInfo()->buildQueues = 1;
        // The HUD and its bar again, now that their pictures are registered
        // (without them the HUD has no pop-up menu, or keeps the one a test
        // before built).
        MainUICtrl::releaseMainUICtrl();
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud);
        BuildingPopupMenu::releaseInstance();
        bar = BuildingPopupMenu::sharedBuildingPopupMenu();
        bar->setPosition(engine::Stage::get().winSizeInPixels().width / 2.f, 0.f);
        bar->setTouchEnable(false);
        hud->addChild(bar);
        home = HomeCtrl::sharedHomeCtrl();
        engine::Log::clear();
    }
    void TearDown() override {
        engine::TouchInjector::get().resetForTest();
        BuildLevelInfoUI::destroyUI();
        HomeCtrl::releaseHomeCtrl();
        SpacePortCtrl::releaseSpacePortCtrl();
        SWaitBox::releaseInstance();
        SBuyResourceBox::releaseInstance();
        SBuildingQueueWarningBox::releaseInstance();
        SBuildingQueueWarningBoxMin::releaseInstance();
        SUseMoneyBox::releaseInstance();
        SCommonMsgBox::releaseSingleton();
        BuildingPopupMenu::releaseInstance();
        STaskGuideUI::releaseInstance();
        HudTest::TearDown();
    }

    // Changes the building table before the pack is written.
    virtual void extendTable(std::string&) {}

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
    // Taps the building on the map (the map panned to it when it is off the
    // window): the building, or null when the tap did not select it.
    Kv2Build* selectOn(BuildingScene* map, Kv2Build* b) {
        if (!b) return nullptr;
        EXPECT_NE(map->getCurrentBuild(), b) << "the building is already selected: a tap releases it";
        if (!maptouch::tapBuilding(map, b) || map->getCurrentBuild() != b) {
            ADD_FAILURE() << "the tap on the building did not select it";
            return nullptr;
        }
        return b;
    }
    // Taps the building of that index on the home map.
    Kv2Build* select(int index) { return selectOn(home, home->getBuildByIndexID(index)); }
    // Taps bare ground on the map: the selected building is released.
    void release(BuildingScene* map) {
        ASSERT_NE(map->getCurrentBuild(), nullptr) << "no building to release";
        ASSERT_TRUE(maptouch::tapGround(map));
        EXPECT_EQ(map->getCurrentBuild(), nullptr);
    }
    std::vector<int> shownValues() const {
        std::vector<int> v;
        for (int i = 0; i < bar->getShownCount(); ++i) v.push_back(bar->getShownButton(i)->getTag());
        return v;
    }
    std::vector<float> shownXs() const {
        std::vector<float> v;
        for (int i = 0; i < bar->getShownCount(); ++i) v.push_back(bar->getShownButton(i)->getPositionX());
        return v;
    }

    BuildingPopupMenu* bar = nullptr;
    HomeCtrl* home = nullptr;
};

}  // namespace homebar
