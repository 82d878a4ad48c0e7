// Ship screen tests (shipyard, stock list, recycle and repair, ship info):
// the HUD fixture with tests/fixtures/ships/pack over the assets (buildings
// 7 and 32, three hull kinds, five models, two parts), the project's English
// strings, the screens' pictures, and helpers that store the factory, the
// technologies, the production queue, the home stock and the damaged ships
// the way their records do.
#pragma once

#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/FightInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "DataCtrl/TechInfoCtrl.h"
#include "Main/HudTestSupport.h"
#include "MainViewCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "engine/LabelTTF.h"
#include "engine/TextureStore.h"

namespace shipstest {

class ShipsTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        scene->addChild(MainViewCtrl::shareMainViewCtrl(), -1);  // the message box and toasts live there
        installPack(packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/ships/pack"));
        hub->initMesageFunc();  // the controllers observe their records, as after start-up
        packfixture::writeFile(
            engine::Files::get().writablePath() + "Localized_en",
            packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml_en/Localized_en"));
        CCLocalizedString("SShipBuildUI_0", "", true);
        for (const char* f :
             {"list_bg.png",      "quest_buildship.png", "quest_shipcenter.png", "quest_science.png",
              "btn_orange.png",   "btn_green.png",       "btn_icon_info.png",    "fleet_create.png",
              "icon_bg1_01.png",  "icon_bg1_02.png",     "ship_big_bg.png",      "resource_metal.png",
              "resource_he3.png", "resource_gold.png",   "btn_common_blue.png",  "btn_gray.png",
              "btn_msgbox.png",   "btn_below.png",       "mail_tab_01.png",      "mail_tab_02.png"})
            hudtest::addFrame(f, 60, 44);
        // The sound list, so that played sounds reach the recorder.
        engine::Files& files = engine::Files::get();
        std::filesystem::create_directories(files.writablePath() + "Audio");
        packfixture::writeFile(
            files.writablePath() + "Audio/audio_info.plist",
            packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/Audio/audio_info.plist"));
        AudioPlayer::destory();
        for (const char* f :
             {"Body1101.png", "Body1201.png", "Body1301.png", "part_laser.png", "part_plate.png"})
            engine::TextureStore::get().registerSize(f, 64, 64);
        engine::AudioRecorder::get().clearCalls();
        engine::Log::clear();
    }
    void TearDown() override {
        SCommonMsgBox::releaseSingleton();
        SUseMoneyBox::releaseInstance();
        engine::TextureStore::get().clearRegisteredSizes();
        HudTest::TearDown();
    }

    ShipInfoCtrl* ships() const { return hub->GetShipInfoCtrl(); }

    // The ship factory (type 7) at a level, its seconds of building left; -1: none.
    void setFactory(int level, int secondsLeft = 0) {
        MSG_RESP_BUILDINFO record;
        std::memset(&record, 0, sizeof(record));
        if (level >= 0) {
            record.count = 1;
            record.entries[0].type = 7;
            record.entries[0].level = static_cast<int8_t>(level);
            record.entries[0].index = 1;
            record.entries[0].secondsLeft = secondsLeft;
        }
        hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
    }
    void research(int techId, int level) {
        CLIENT_TECHINFO record;
        std::memset(&record, 0, sizeof(record));
        record.techCount = 1;
        record.techs[0].techId = static_cast<int16_t>(techId);
        record.techs[0].level = static_cast<int16_t>(level);
        hub->GetTechInfoCtrl()->setTechInfo(&record);
    }
    // The production queue (1314): orders of (model, seconds, ships).
    struct Order {
        int64_t model;
        int seconds;
        int ships;
    };
    static void postQueue(const std::vector<Order>& orders) {
        hudtest::Rec r(1314, 12 + 20 * orders.size());
        r.i32(4, 10).put(10, orders.size(), 2);
        for (size_t i = 0; i < orders.size(); ++i)
            r.i64(12 + 20 * i, orders[i].model)
                .i32(20 + 20 * i, orders[i].seconds)
                .i32(24 + 20 * i, orders[i].ships);
        hudtest::post(1314, r.b);
    }
    // The home stock (1319): (model, ships).
    static void postStock(const std::vector<std::pair<int64_t, int>>& entries) {
        hudtest::Rec r(1319, 8 + 12 * entries.size());
        r.put(4, entries.size(), 2);
        for (size_t i = 0; i < entries.size(); ++i)
            r.i64(8 + 12 * i, entries[i].first).i32(16 + 12 * i, entries[i].second);
        hudtest::post(1319, r.b);
    }
    static std::string text(const engine::LabelTTF* label) {
        return label ? label->getString() : std::string("<none>");
    }
    static std::string localized(const char* key) { return CCLocalizedString(key, key); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};

}  // namespace shipstest
