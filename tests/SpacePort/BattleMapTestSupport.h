// Battle map tests: the HUD test pack over the project's assets with
// tests/fixtures/battle/pack over it, the resource root on the search paths
// (tile maps), every picture of the root's atlas lists registered, the
// root's texts, the root view on the scene, and builders of fight records.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/FightRecords.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "Main/HudTestSupport.h"
#include "MainViewCtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/ShipTeamInfoOverview.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/BattleReport.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/Clock.h"
#include "engine/FrameStore.h"
#include "engine/Notifier.h"
#include "engine/ObjectDict.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "support/RootFrames.h"

namespace battletest {

// Counts the posts of one name.
class PostCounter : public engine::Object {
public:
    // The name is copied into m_name, so the destructor can unregister under it even after the
    // caller's text is gone.
    explicit PostCounter(const char* name) : m_name(name) {
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(PostCounter::seen), name);
    }
    ~PostCounter() override { engine::Notifier::get().removeObserver(this, m_name); }
    void seen(engine::Object*) { ++count; }
    int count = 0;

private:
    std::string m_name;
};

// BattleNodeTestSupport.h defines the same name in this namespace, so a source file can include
// just one of the two headers.
const std::string kRoot = std::string(VOSTREL_RESOURCE_ROOT) + "/";
const std::string kAssets = std::string(VOSTREL_FIXTURES) + "/../../assets/";

// A fight section record.
inline std::vector<char> section(int64_t src, int64_t obj, int both = 0, int result = 0, int needTime = 2,
                                 int bout = 0, int repel = 0, int direction = 0) {
    MSG_RESP_FIGHTSECTION s;
    s.NeedTime = static_cast<uint16_t>(needTime);
    s.Bout = static_cast<int16_t>(bout);
    s.SrcTeamID = src;
    s.ObjTeamID = obj;
    // As the tests use them, BothStatus is 1 when the target is a building and 2 when the attacker
    // is; Result is 1 when the target is destroyed, 2 for the attacker and 3 for both.
    s.BothStatus = static_cast<uint8_t>(both);
    s.Result = static_cast<uint8_t>(result);
    s.RepelSteps = static_cast<int8_t>(repel);
    s.SrcDirection = static_cast<uint8_t>(direction);
    // Filling with 0xFF bytes makes the entries read as -1, which means no step in Movement and a
    // slot that does not fire in grid. Tests then set just the entries they need.
    std::memset(s.Movement, -1, sizeof(s.Movement));
    std::memset(s.grid, -1, sizeof(s.grid));
    const char* p = reinterpret_cast<const char*>(&s);
    return std::vector<char>(p, p + sizeof(s));
}

inline std::vector<char> boutStart(int bout) {
    // The bout counts from zero, while the map's label counts from one: boutStart(2) shows as
    // "Round 3".
    return hudtest::Rec(1413, 14).put(12, static_cast<uint64_t>(bout), 2).b;
}

// A fight result: win flag at 14, open mode at 4, replay id at 3291.
inline std::vector<char> result(int64_t replayId = 0, int win = 1) {
    return hudtest::Rec(1415, 3399).put(14, static_cast<uint64_t>(win), 2).i64(3291, replayId).b;
}

// Fixture that puts a real root view on the scene and drives the shared battle map through posted
// records. A test calls enter, stores fleets or buildings, posts the set-up records, then posts
// fight records and moves on with pump or stepFor.
class BattleMapTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        std::map<std::string, std::string> over =
            packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/battle/pack");
        over["xml/base/Building.xml"] =
            packfixture::readFile(kAssets + "xml/base/Building.xml");  // not the HUD pack's
        installPack(over);
        engine::Files& files = engine::Files::get();
        // The writable path comes first, so the joined Localized_en written there below is found
        // ahead of the ones in the other folders.
        files.setSearchPaths(
            {files.writablePath(), kRoot, kRoot + "Font/", std::string(VOSTREL_FIXTURES) + "/dialog/"});
        AudioPlayer::destory();
        rootframes::addAtlasFrames();
        std::string strings = packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/hud/Localized_en");
        strings += packfixture::readFile(kRoot + "xml_en/Localized_en");
        packfixture::writeFile(files.writablePath() + "Localized_en", strings);
        CCLocalizedString("VIPUI_10", "", true);
        engine::Clock::setAdvancedBySteps(true);
        // The report counters are global and outlive a test. Tests compare them with absolute
        // numbers, so they must start from zero.
        BattleReport_ResetRequests();
        view = MainViewCtrl::shareMainViewCtrl();
        scene->addChild(view);
        // Cleared last, so that messages logged during set-up cannot satisfy or spoil a test's log
        // checks.
        engine::Log::clear();
    }
    void TearDown() override {
        // The stage is shared between tests, and both the speed setting and some tests change its
        // time scale.
        engine::Stage::get().setTimeScale(1.f);
        SCommonMsgBox::releaseSingleton();  // a question asked on the root view
        view->removeFromParentAndCleanup(true);
        MainViewCtrl::releaseMainViewCtrl();
        HudTest::TearDown();
    }

    BattleMap* enter(int type, int instance = 0) {
        BattleMap* map = BattleMap::sharedBattleMap();
        // Type and instance are set before the view opens, so the map already has them when it is
        // shown.
        map->setBattleType(type);
        map->setInstanceID(instance);
        view->showMainView(3);
        return map;
    }
    void leave() { view->showMainView(0); }

    // A fleet in the galaxy fleet store at a cell.
    void addFleet(int64_t id, int x, int y, int side = 3, int cardId = -1) {
        MSG_RESP_GALAXYSHIP_TEMP e;
        e.fleetId = id;
        e.number = 10;
        e.x = static_cast<int8_t>(x);
        e.y = static_cast<int8_t>(y);
        e.owner = static_cast<uint8_t>(side);
        e.cardId = static_cast<int16_t>(cardId);
        // The store is keyed by the id as decimal text, so adding the same id again replaces the
        // fleet. Nothing reaches the map until postFleets.
        hub->GetShipInfoCtrl()->GetGlaxyShipInfo()[std::to_string(id)] = e;
    }
    // The galaxy fleets onto the map.
    static void postFleets() { hudtest::post(1336, hudtest::Rec(1336, 4).b); }
    // A player building of the space port.
    void setBuildings(std::initializer_list<MSG_RESP_BUILDINFO_TEMP> entries) {
        // Static storage keeps the record alive after the call, whatever the control does with the
        // pointer. Clearing it first makes each call replace the whole list.
        static MSG_RESP_BUILDINFO record;
        std::memset(&record, 0, sizeof(record));
        for (const MSG_RESP_BUILDINFO_TEMP& e : entries) record.entries[record.count++] = e;
        hub->GetBulidInfoCtrl()->SetBuildInfo(&record);
    }
    static MSG_RESP_BUILDINFO_TEMP building(int index, int type, int x, int y) {
        MSG_RESP_BUILDINFO_TEMP e;
        std::memset(&e, 0, sizeof(e));
        e.index = static_cast<uint16_t>(index);
        e.type = static_cast<uint8_t>(type);
        e.x = static_cast<uint16_t>(x);
        e.y = static_cast<uint16_t>(y);
        e.level = 1;
        return e;
    }
    // 1417 with entries (index, endurance); `count` overrides the count field.
    static std::vector<char> fightBuilds(std::initializer_list<std::pair<int, int>> entries, int count = -1) {
        // A 14-byte start, then 12 bytes per building: full endurance, remaining endurance and a
        // two-byte index. {3, 900} gives 26 bytes, with 900 at 14 and 18 and 3 at 22.
        hudtest::Rec r(1417, 14 + 12 * entries.size());
        r.put(12, static_cast<uint64_t>(count >= 0 ? count : static_cast<int>(entries.size())), 2);
        size_t at = 14;
        for (const auto& e : entries) {
            r.i32(at, e.second).i32(at + 4, e.second).put(at + 8, static_cast<uint64_t>(e.first), 2);
            at += 12;
        }
        return r.b;
    }

    static void pump(int ticks = 1) {
        // Runs the queue directly without moving the stage's time, so ticks can be counted exactly
        // and animations stand still.
        for (int i = 0; i < ticks; ++i) BattleMap::sharedBattleMap()->updateBattle(0);
    }
    static void sectionEnd() { hudtest::post(2612, {}); }
    static std::string toastText() { return Alert::hasInstance() ? Alert::getInstance()->getText() : ""; }

    MainViewCtrl* view = nullptr;
};

}  // namespace battletest
