// PVP search and wormhole tests: the HUD test pack with tests/fixtures/pvp
// over it, the project's own texts, the controllers handling their records
// and the pictures of the radar, wormhole and award layouts registered.
#pragma once

#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Main/HudTestSupport.h"
#include "UI/Dialog/BattleHub/SDispatchFleetPVPUI.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/Wormhole/SearchWormholeListUI.h"
#include "engine/Clock.h"

namespace pvptest {

// Shared base for tests that need a fixed time, real texts and a clean set of message boxes. The
// set functions change the hub's data directly or through records, without a server.
class PVPTest : public hudtest::HudTest {
protected:
    static constexpr long long kNow = 1710000000;

    void SetUp() override {
        HudTest::SetUp();
        // A fixed time makes the countdowns repeatable; they move only as the tests step.
        engine::Clock::set(kNow, 0);
        const std::string fixtures = VOSTREL_FIXTURES;
        installPack(packfixture::filesBelow(fixtures + "/pvp/pack"));
        packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en",
                               packfixture::readFile(fixtures + "/../../assets/xml_en/Localized_en"));
        // The result is dropped: the call is made for its effect, once the text file above has
        // been written.
        CCLocalizedString("PVPSeachRival_1", "", true);
        hub->initMesageFunc();
        for (const char* f : {"radar_bg.png", "radar_circle.png"}) hudtest::addFrame(f, 300, 300);
        for (const char* f :
             {"radar_sweep.png", "radar_quadrant.png", "wormhole_entry_1.png", "wormhole_entry_2.png",
              "wormhole_entry_3.png", "wormhole_entry_4.png", "wormhole_search_fx.png"})
            hudtest::addFrame(f, 120, 120);
        for (const char* f : {"radar_redspot.png", "pvp_clock.png", "corps_cups.png", "guide_arrow.png"})
            hudtest::addFrame(f, 24, 24);
        for (const char* f : {"pvp_panel_bg.png", "wormhole_scanline.png"}) hudtest::addFrame(f, 400, 80);
        for (const char* f : {"btn_green.png", "btn_gray.png", "btn_common.png", "btn_common_blue.png"})
            hudtest::addFrame(f, 160, 60);
        for (const char* f :
             {"resource_gold.png", "resource_gold_big.png", "resource_mallpoint_big.png",
              "resource_he3_big.png", "resource_metal_big.png", "Props1001.png", "Props37.png", "Props39.png",
              "Props979.png", "quest_exp.png", "quest_sp.png", "icon_bg1_01.png", "Cmd30.png"})
            hudtest::addFrame(f, 92, 92);
        // The show and enter counts outlive a test. They are cleared here and in TearDown, so
        // tests can expect exact numbers such as 1.
        SDispatchFleetPVPUI::resetForTest();
        SearchWormholeListUI::resetRequests();
        // Last, so that a search of the log finds only what the test itself caused.
        engine::Log::clear();
    }
    void TearDown() override {
        // The boxes are singletons and would carry over into the next test; they go before the HUD
        // is torn down.
        SCommonMsgBox::releaseSingleton();
        SBuyResourceBox::releaseInstance();
        SUseMoneyBox::releaseInstance();
        if (Alert::hasInstance()) Alert::releaseInstance();
        SDispatchFleetPVPUI::resetForTest();
        SearchWormholeListUI::resetRequests();
        HudTest::TearDown();
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static std::string toastText() {
        // Asks for the instance only if one exists, so no toast reads as an empty string.
        return Alert::hasInstance() ? Alert::getInstance()->getText() : std::string();
    }
    // The key doubles as the fallback, so a missing text compares as its own key.
    static std::string text(const char* key) { return CCLocalizedString(key, key); }

    // Civic center (0) and technology centre (9) levels; -1 leaves one out.
    void setLevels(int civic, int tech) {
        MSG_RESP_BUILDINFO record;
        std::memset(&record, 0, sizeof(record));
        int n = 0;
        auto add = [&](int type, int level, int index) {
            // A skipped building does not advance n, so the entries stay packed: setLevels(-1, 0)
            // writes type 4 at entry 0 and type 9 at entry 1, with a count of 2.
            if (level < 0) return;
            record.entries[n].type = static_cast<int8_t>(type);
            record.entries[n].level = static_cast<int8_t>(level);
            record.entries[n].index = static_cast<int8_t>(index);
            ++n;
        };
        add(0, civic, 1);
        // Always present at level 0, whatever the arguments are.
        add(4, 0, 2);
        add(9, tech, 3);
        record.count = static_cast<decltype(record.count)>(n);
        hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
    }
    // Raids left, and the refill `seconds` from now in server time.
    void setRaids(int left, int seconds) {
        MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
        role->robTimesLeft = left;
        // Server time is the login time plus the time elapsed since. With seconds = 4 the refill
        // lies four seconds ahead, and with -50 it has already passed.
        role->robRefill =
            static_cast<int64_t>(hub->getServerTimeWhenLogin()) + hub->getElapseTime() + seconds;
    }
    // The resource record (1214) with those explore fields, as the server
    // sends it: the refill seconds count from now.
    void setExplore(int attempts, int bought, int refill) {
        // Starts from a copy of the current record, so posting it leaves resources, credits and
        // cups as they were.
        MSG_RESP_PLAYERRESOURCE record = *hub->getPlayerResourceInfo();
        // The stored counter is set one below the record's, so the two differ before the record
        // arrives: for a refill of 60 the hub holds 59.
        hub->getPlayerResourceInfo()->exploreCounter = refill - 1;
        record.exploreTimes = attempts;
        record.exploreBought = bought;
        record.exploreCounter = refill;
        const char* bytes = reinterpret_cast<const char*>(&record);
        hudtest::post(1214, std::vector<char>(bytes, bytes + sizeof(record)));
    }
};

}  // namespace pvptest
