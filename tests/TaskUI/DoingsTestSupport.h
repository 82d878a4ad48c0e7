// Sign-in, game-event and activities tests: the project's own layouts
// (assets/) with the tables and strings of tests/fixtures/doings in one pack
// read through SourceCtrl; a running scene with the HUD on it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/PackFixture.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/ApplicationHelper.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "TaskUI/TaskStageSupport.h"
#include "UI/Dialog/Events/DaySignBonusUI.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonAwardBox.h"
#include "UI/MsgBox/SItemInfoBox.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Notifier.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/TouchInjector.h"
#include "support/EngineReset.h"
#include "support/LayoutTouch.h"

namespace doingstest {

using taskstage::addFrame;

// One sign-in day: the award fields that matter to a test.
struct Day {
    // This field and propsId start at -1 while the amounts start at 0, so a day that sets only
    // money still carries -1 in both.
    int vip = -1;
    int credits = 0;
    int propsId = -1;
    int count = 0;
    int money = 0;
    int metal = 0;
    int sp = 0;
};

// Narrows the plain ints to the record's field widths: a count must stay within 0 to 255, since
// 300 would be stored as 44, and credits within 0 to 65535.
inline SignInAward entryOf(const Day& d) {
    SignInAward e;
    e.vipType = static_cast<int8_t>(d.vip);
    e.creditsMark = static_cast<uint16_t>(d.credits);
    e.propsId = d.propsId;
    e.awardCount = static_cast<uint8_t>(d.count);
    e.gold = d.money;
    e.metal = d.metal;
    e.sp = d.sp;
    return e;
}

// A calendar record: bytes 4 to 8 and the days (at most 31 written).
inline MSG_RESP_SIGNIN_INFO calendarOf(int lastCycle, int last, int today, int cycle, int count,
                                       const std::vector<Day>& days) {
    MSG_RESP_SIGNIN_INFO c;
    c.lastStamp = static_cast<uint8_t>(lastCycle);
    c.lastDay = static_cast<int8_t>(last);
    c.claims = static_cast<uint8_t>(today);
    c.curStamp = static_cast<uint8_t>(cycle);
    // Stored as given and not taken from the vector's size, so a test passes a count that matches
    // its days, as 7 with seven entries.
    c.dayCount = static_cast<uint8_t>(count);
    for (size_t i = 0; i < days.size() && i < 31; ++i) c.days[i] = entryOf(days[i]);
    return c;
}

// Copies the raw memory of a record struct; p must point to at least n readable bytes.
inline std::vector<uint8_t> bytesOf(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    return std::vector<uint8_t>(b, b + n);
}

// Fixture that builds the shared controllers in SetUp and releases them in TearDown, so that no
// test sees the state of the one before. A subclass that overrides either must call this one too:
// SetUp first, before its own work, and TearDown last, after it.
class DoingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pack comes first, so the tables and strings can be read by whatever is created
        // below.
        taskstage::installPack("doings");
        // Registers frames by name and size for the layouts to find. A texture later reports this
        // name as its key, which is how tests tell which picture a node shows.
        for (const char* f : {"NullFrame.png",
                              "icon_close.png",
                              "signin_day_bg.png",
                              "signin_signed.png",
                              "signin_VIP1.png",
                              "signin_VIP2.png",
                              "signin_VIP3.png",
                              "signin_open_light.png",
                              "icon_union_blueprint.png",
                              "resource_mallpoint_big.png",
                              "resource_gold_big.png",
                              "resource_metal_big.png",
                              "resource_he3_big.png",
                              "Props901.png",
                              "Props3001.png",
                              "Props39.png",
                              "Props37.png",
                              "Props979.png",
                              "quest_sp.png",
                              "resource_mallpoint.png",
                              "announce_important.png",
                              "announce_hot.png",
                              "announce_recommend.png",
                              "doings_bubble.png"})
            addFrame(f, 100, 100);
        for (const char* f : {"signin_frame.png", "signin_focus.png"}) addFrame(f, 179, 182);
        // Ten backgrounds serve any number of event rows, repeating by index: row index 2 shows
        // number 3 and row index 10 shows number 1 again.
        for (int i = 1; i <= 10; ++i) addFrame("corps_difficulty_bg" + std::to_string(i) + ".png", 600, 120);
        for (const char* f :
             {"popup2_title_bg.png", "popup_dlg_bg.png", "signin_page_bg.png", "doings_bg.png"})
            addFrame(f, 480, 320);
        for (const char* f : {"btn_popup_close.png", "btn_popup_close_down.png", "btn_common.png",
                              "doings_tab_01.png", "doings_tab_02.png"})
            addFrame(f, 160, 60);
        // The scene is already running when the HUD is added to it.
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud);
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->initMesageFunc();  // the hub handles the records it keeps, as after start-up
        net = NetCtrl::shareNetCtrl();
        // Called on the class and not on an object, so what it resets would otherwise last from
        // one test to the next.
        DaySignBonusUI::resetReRequest();
        // Comes after initMesageFunc, because the hub gets the role record through the handlers
        // registered there.
        loginAt(36000);
        frame();
        // Drops the lines logged during set-up, so logHas finds only what the test itself caused.
        engine::Log::clear();
    }
    void TearDown() override {
        // Pending picture loads hold their icons until delivered: deliver
        // them now, before the next test's reset drops the queue.
        engine::MainQueue::run();
        // Asks first whether an instance exists, since many tests never raise an alert; the main
        // view below is handled the same way.
        if (Alert::hasInstance()) Alert::releaseInstance();
        SItemInfoBox::releaseInstance();
        STaskGuideUI::releaseInstance();
        // The HUD goes before the network, player and table controllers, so those are still there
        // while the screens are taken down.
        MainUICtrl::releaseMainUICtrl();
        DialogFactory::releaseFactory();
        if (MainViewCtrl::hasInstance()) MainViewCtrl::releaseMainViewCtrl();
        NetCtrl::releaseNetCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        ApplicationHelper::releaseInstance();
        AudioPlayer::destory();
        LayoutManager::shareLayoutManager()->Removecache();
        SourceCtrl::releaseSourceCtrl();
        LocalizedStrings::resetForTest();
    }

    static void frame() { engine::Stage::get().step(1.f / 60.f); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Adding 0.5 rounds to the nearest frame: 1.05 s gives 63 frames, where plain truncation could
    // give 62 because 1.05f lies slightly below 1.05.
    static void stepSeconds(float seconds) { frames(static_cast<int>(seconds * 60.f + 0.5f)); }

    // Posts a record as the network controller does: the hub first, then the screens.
    static void post(int id, const std::vector<uint8_t>& bytes) {
        // Works on a copy, because the header is written into it and the caller's bytes are const.
        std::vector<uint8_t> record = bytes;
        // The first four bytes are the header, size then type, two bytes each. A sign-in reply
        // gets 10 and 1930. A shorter record has no room for it and is posted unchanged.
        if (record.size() >= 4) {
            const uint16_t size = static_cast<uint16_t>(record.size());
            const uint16_t type = static_cast<uint16_t>(id);
            std::memcpy(record.data(), &size, 2);
            std::memcpy(record.data() + 2, &type, 2);
        }
        SMessage* msg = SMessage::createWithData(id, record.data(), static_cast<int>(record.size()));
        // The topic is the id as decimal text, such as "1930". The handlers run inside this call,
        // so a test can check the hub right after it without stepping a frame.
        engine::Notifier::get().post(std::to_string(id), msg);
    }
    // Posts the whole struct whatever its day count, so unused day slots are sent as well.
    void storeCalendar(const MSG_RESP_SIGNIN_INFO& c) { post(1928, bytesOf(&c, sizeof(c))); }
    // The sign-in reply: result, day, sign-ins made today.
    void replySignin(int result, int day, int today) {
        // Bytes 0 to 3 stay zero until post writes the header; the result fills 4 to 7, the day is
        // byte 8 and today's count byte 9. For replySignin(0, 3, 1) the last two are 3 and 1.
        std::vector<uint8_t> r(10, 0);
        std::memcpy(r.data() + 4, &result, 4);
        r[8] = static_cast<uint8_t>(day);
        r[9] = static_cast<uint8_t>(today);
        post(1930, r);
    }
    // The role record arrives now, at that server time of day.
    void loginAt(uint32_t secondsOfDay) {
        // Fields not set here keep the struct's defaults. A time of 36000 is 10:00, counted in
        // seconds from midnight.
        MSG_ROLE_INFO role;
        role.serverDayTime = secondsOfDay;
        post(1007, bytesOf(&role, sizeof(role)));
    }
    // Writes into the hub's player data directly and posts no record, so no handler is told of the
    // change.
    void setVip(int vip) { hub->getPlayerInfo()->vipType = static_cast<int8_t>(vip); }

    // Records queued on the connection, oldest first.
    std::vector<std::vector<char>> queued() const { return taskstage::queued(net); }
    static int idOf(const std::vector<char>& rec) { return taskstage::idOf(rec); }
    // Counts what is queued at the time of the call, so a test that wants the effect of one step
    // compares the counts before and after it.
    int countQueued(int id) const {
        int n = 0;
        for (const auto& r : queued()) n += idOf(r) == id ? 1 : 0;
        return n;
    }

    // Touches the node where it stands, even off the window, as the event rows need.
    static bool tapNode(engine::Node* node) { return layouttouch::tapNode(node); }
    static bool logHas(const std::string& text) { return engine::Log::contains(text); }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans the
    // whole life of the objects made between them.
    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
    // This pointer and the two below refer to shared instances released in TearDown; they are
    // valid only from SetUp until then and must not be deleted by a test.
    MainUICtrl* hud = nullptr;
    PlayerInfoCtrl* hub = nullptr;
    NetCtrl* net = nullptr;
};

}  // namespace doingstest
