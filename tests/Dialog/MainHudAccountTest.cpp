// The HUD's account, language and login events on the project's own
// "MainUINew.xml" and "OtherUserHeaderItem.xml": bind and switch results
// (2639, 2642), the account change back to loading, the language change and
// its rebuild, chat bans (1627) and the other player's header item (1624).
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Dialog/DialogTestSupport.h"
#include "MainViewCtrl.h"
#include "NetCenter/ApplicationHelper.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Home/BuildingPopupMenu.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Main/BindUI.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/Main/UserInfoViewer.h"
#include "UI/Main/VIPUI.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SLotteryAwardBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Prefs.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"

using dialogtest::addFrame;

namespace {

// Fixture that puts a freshly built HUD on the root view instead of straight on the scene. Tests
// post raw records through PlayerInfoCtrl, step the stage's clock and then look at the HUD, the
// toasts and the requests waiting in the send pool.
class MainHudAccountTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        engine::Files& files = engine::Files::get();
        std::vector<std::string> paths = files.searchPaths();
        paths.push_back(std::string(VOSTREL_FIXTURES) + "/hudaccount/");
        files.setSearchPaths(paths);
        // The Chinese pack holds the same files.
        std::filesystem::copy_file(files.writablePath() + "PackFile_en.pak", files.writablePath() + "PackFile_zh.pak",
                                   std::filesystem::copy_options::overwrite_existing);
        // The order matters from here: search paths and packs are in place before the strings are
        // dropped for a new load, and the old HUD is released and the controls registered before a
        // new HUD is built.
        LocalizedStrings::resetForTest();
        CCSetCurrentLanguage(0);
        MainUICtrl::releaseMainUICtrl();
        STaskGuideUI::releaseInstance();
        RegisterCustomControl();
        dialogtest::addHudFrames();
        net = NetCtrl::shareNetCtrl();
        // The send pool belongs to a shared object, so it is emptied to keep an earlier test's
        // requests out of the counts.
        net->clearSendPool();
        // The HUD on the root view, where the wait box and the toasts live.
        root = MainViewCtrl::shareMainViewCtrl();
        scene->addChild(root);
        hud = MainUICtrl::shareMainUICtrl();
        root->addChild(hud, 2);
        frame();
        // Lines logged while the HUD was being built must not satisfy a test's log checks.
        engine::Log::clear();
        MainUICtrl::s_bIsChangeAccount = false;
    }
    void TearDown() override {
        // The flag is static and would carry over into the next test, so it is reset at both ends.
        MainUICtrl::s_bIsChangeAccount = false;
        engine::TouchInjector::get().resetForTest();
        SWaitBox::releaseInstance();
        SCommonMsgBox::releaseSingleton();
        GalaxyMapCtrl::releaseGalaxyMapCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        DialogTest::TearDown();
        // Asked for with hasInstance first, so that no toast object is made just to be hidden.
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        // The root leaves the scene before the home map and the root view are released.
        root->removeFromParentAndCleanup(true);
        HomeCtrl::releaseHomeCtrl();
        MainViewCtrl::releaseMainViewCtrl();
        // Drops the strings a language test may have loaded; the next SetUp puts the language
        // number back to 0.
        LocalizedStrings::resetForTest();
    }

    // The length is passed apart from the buffer, so a test can play a short record by giving
    // fewer bytes than it holds.
    static void post(int id, const void* bytes, int length) {
        PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(id, bytes, length);
    }
    static void stepFor(double seconds) { engine::Stage::get().stepFor(seconds); }
    // Counts the queued requests with this id, which is the 16-bit value at byte 2 of a record. A
    // record under 4 bytes keeps id 0 and so matches no real request.
    int queued(int wanted) const {
        int n = 0;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) {
            const std::vector<char> rec = net->peekSendData(i);
            uint16_t id = 0;
            if (rec.size() >= 4) std::memcpy(&id, rec.data() + 2, 2);
            n += id == wanted ? 1 : 0;
        }
        return n;
    }
    // Queued 1623 requests for (guid, galaxy, -1, -1, "").
    int userInfoRequests(int64_t guid, int64_t galaxy) const {
        int n = 0;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) {
            const std::vector<char> rec = net->peekSendData(i);
            // The reads below go up to byte 32, so shorter records are passed over before any
            // field is copied.
            if (rec.size() < 64) continue;
            uint16_t id = 0;
            int64_t g = 0, gx = 0, v4 = 0;
            int32_t v3 = 0;
            std::memcpy(&id, rec.data() + 2, 2);
            std::memcpy(&g, rec.data() + 4, 8);
            std::memcpy(&gx, rec.data() + 12, 8);
            std::memcpy(&v3, rec.data() + 20, 4);
            std::memcpy(&v4, rec.data() + 24, 8);
            // All five arguments have to match: guid at 4, galaxy at 12, the two -1 values at 20
            // (32-bit) and 24 (64-bit), and an empty string at 32.
            n += id == 1623 && g == guid && gx == galaxy && v3 == -1 && v4 == -1 && rec[32] == 0 ? 1 : 0;
        }
        return n;
    }
    // More than one means that a rebuild left the old layout on the HUD.
    int hudLayouts() const {
        int n = 0;
        for (engine::Node* child : hud->getChildren()) n += child->getTag() == MainUICtrl::kHudTag ? 1 : 0;
        return n;
    }
    // Builds a 260-byte result: the text in the first 256 bytes, the 32-bit result after it. At
    // most 255 characters are copied into the zeroed buffer, so the text keeps its closing NUL.
    static std::vector<char> bindResult(const char* error, int32_t result) {
        std::vector<char> rec(260, 0);
        std::strncpy(rec.data(), error, 255);
        std::memcpy(rec.data() + 256, &result, 4);
        return rec;
    }
    // Builds a 184-byte answer with the name at 20, the alliance at 52, the galaxy at 104 and the
    // level less one at 114. Both texts are cut at 32 bytes so that neither runs into the next
    // field; one of exactly 32 has no NUL.
    static std::vector<char> userInfo(int64_t galaxy, const char* name, const char* alliance, uint8_t levelMinusOne) {
        std::vector<char> rec(184, 0);
        std::memcpy(rec.data() + 20, name, std::min<size_t>(std::strlen(name), 32));
        std::memcpy(rec.data() + 52, alliance, std::min<size_t>(std::strlen(alliance), 32));
        std::memcpy(rec.data() + 104, &galaxy, 8);
        rec[114] = static_cast<char>(levelMinusOne);
        rec[168] = 3;
        return rec;
    }
    std::string label(const char* key) const {
        auto* l = dynamic_cast<engine::LabelTTF*>(hud->getHudControl(key));
        return l ? l->getString() : std::string("<none>");
    }

    // Both are borrowed from their shared owners and are good until TearDown releases them.
    NetCtrl* net = nullptr;
    MainViewCtrl* root = nullptr;
};

}  // namespace

TEST_F(MainHudAccountTest, BindResultShowsTheErrorOrConfirmsAndClosesTheScreens) {
    // Failure: the record's own text as a toast, nothing sent.
    const std::vector<char> failed = bindResult("Account already bound", 0);
    post(2639, failed.data(), static_cast<int>(failed.size()));
    EXPECT_TRUE(engine::Log::contains("onRecvAccountBindResult() Error"));
    // The toast is read after a short step rather than right after the post.
    stepFor(0.1);
    EXPECT_EQ(Alert::getInstance()->getText(), "Account already bound");
    EXPECT_EQ(queued(1921), 0);

    // Success: the bound flag, 1921 and the bind screen closed.
    BindUI* bind = BindUI::createUI();
    ASSERT_NE(bind, nullptr);
    hud->addChild(bind, BindUI::kScreenZOrder);
    // Cleared first, so the 1 found below can have come only from handling the record.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo()->accountBound = 0;
    const std::vector<char> ok = bindResult("", 1);
    post(2639, ok.data(), static_cast<int>(ok.size()));
    EXPECT_EQ(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo()->accountBound, 1);
    EXPECT_EQ(queued(1921), 1);
    stepFor(1.0);
    EXPECT_EQ(Alert::getInstance()->getText(), "Account bound");
    EXPECT_EQ(BindUI::s_pDialog, nullptr);

    // A short record changes nothing.
    post(2639, ok.data(), 100);
    // The record reports success but stops at 100 bytes, before the result at 256. The count of
    // 1921 staying at 1 shows that it was dropped before any of it took effect.
    EXPECT_TRUE(engine::Log::contains("MainUICtrl::onRecvAccountBindResult() short record (100 bytes) dropped"));
    EXPECT_EQ(queued(1921), 1);
}

TEST_F(MainHudAccountTest, LoginEndAsksForFriendsAndChecksTheBindOneSecondLater) {
    PlayerInfo* player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo();
    player->accountBound = 1;
    // Compared with a starting size, as the pool may already hold requests from building the HUD.
    const size_t before = net->getSendPoolSize();
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2659);
    EXPECT_GE(net->getSendPoolSize(), before + 2);  // the friend requests
    // The steps stop on either side of the one second: at 0.9 s the flag is untouched, at 1.1 s
    // the check has run.
    stepFor(0.9);
    EXPECT_EQ(player->accountBound, 1);
    // The host reports no bound account: the flag follows, nothing is confirmed.
    stepFor(0.2);
    EXPECT_EQ(player->accountBound, 0);
    EXPECT_EQ(queued(1921), 0);
}

TEST_F(MainHudAccountTest, SwitchSuccessTearsDownAndLoadsAgainSixSecondsLater) {
    hud->showDialog(2);
    stepFor(1.0);
    MainUICtrl::s_bIsChangeAccount = true;

    // The result is the first 32-bit value of the record; the rest stays zero.
    char change[176] = {};
    const int32_t result = 1;
    std::memcpy(change, &result, 4);
    post(2642, change, sizeof(change));
    // The flag falls while the record is being handled; the teardown is looked at two frames
    // later.
    EXPECT_FALSE(MainUICtrl::s_bIsChangeAccount);
    frame();
    frame();
    // The HUD is off the root view but still readable here, as its shared owner and not the parent
    // keeps it alive.
    EXPECT_EQ(hud->getParent(), nullptr);
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
    EXPECT_EQ(root->getCurrentView(), -1);
    EXPECT_NE(root->getSplashScreen(), nullptr);
    // Step 2 itself asks the configuration service: only its timer is run here.
    const int before = root->getLoadingStep();
    // Stops just short of the six seconds, so the step is unchanged and the timer must still be
    // waiting.
    stepFor(5.8);
    EXPECT_EQ(root->getLoadingStep(), before);
    EXPECT_TRUE(root->isScheduled(ENGINE_TIMER(MainViewCtrl::delaySetLoadingStep)));
}

TEST_F(MainHudAccountTest, SwitchFailureOrCancelKeepsTheLoginAndClearsTheFlag) {
    // Result 0 is a failure with a toast, -1 a cancel without one. Both records are just the 4
    // bytes of the result, which is enough for these two.
    const struct {
        int32_t result;
        const char* toast;
    } kCases[] = {{0, "Account switch failed"}, {-1, ""}};
    for (const auto& c : kCases) {
        // Takes down the failure's toast, which would otherwise still be up when the cancel is
        // expected to show none.
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        MainUICtrl::s_bIsChangeAccount = true;
        post(2642, &c.result, 4);
        EXPECT_FALSE(MainUICtrl::s_bIsChangeAccount) << c.result;
        stepFor(0.1);
        EXPECT_EQ(hud->getParent(), root) << c.result;
        const std::string shown =
            Alert::hasInstance() && Alert::getInstance()->isShowing() ? Alert::getInstance()->getText() : "";
        EXPECT_EQ(shown, c.toast) << c.result;
    }
    // The switch's wait box timing out clears the flag too.
    MainUICtrl::s_bIsChangeAccount = true;
    SWaitBox::show(2642, 20.f);
    // Half a second past the box's 20, with no 2642 record posted in between.
    stepFor(20.5);
    EXPECT_FALSE(MainUICtrl::s_bIsChangeAccount);
}

// Times count from changeLanguage(1): at 0.9 s the dialog is closed but the strings are old, at
// 1.1 s strings and search paths are new and the controls unreachable, at 1.7 s the new layout
// stands, and at 5.7 s the wait box is gone.
TEST_F(MainHudAccountTest, LanguageChangeReloadsStringsPathsAndTheHudOnce) {
    EXPECT_STREQ(CCLocalizedString("Greeting"), "Hello");
    engine::Files& files = engine::Files::get();
    std::vector<std::string> paths = files.searchPaths();
    // The English folders go to the front, the far end from where the Chinese ones are expected,
    // so the checks on the last two paths show that entries are removed and appended, not edited
    // in place.
    paths.insert(paths.begin(), "UI_en");
    paths.insert(paths.begin(), "xml_en");
    files.setSearchPaths(paths);

    // The current language: nothing at all.
    hud->changeLanguage(0);
    EXPECT_FALSE(SWaitBox::isShown());

    // A home map with a building node of the old tables.
    HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
    root->addChild(home, 0);
    frame();
    Kv2Build* stale = Kv2Build::createBuilding(4);
    home->addBuilding(stale);
    // The rebuild may free the building, so a weak reference is kept; the raw pointer could dangle
    // by the time it is checked.
    engine::WeakRef<Kv2Build> staleRef(stale);

    // An open dialog, so that the id of 0 read later proves that the language change closed it.
    hud->showDialog(2);
    stepFor(1.0);
    hud->changeLanguage(1);
    EXPECT_TRUE(SWaitBox::isShown());
    EXPECT_EQ(SWaitBox::waitingFor(), 2647);
    // The default of -1 differs from every language used here, so a value that was never stored
    // fails the check.
    EXPECT_EQ(engine::Prefs::get().getInt("defaultlanguage", -1), 1);
    EXPECT_EQ(hud->getOldLanguage(), 0);
    stepFor(0.9);
    EXPECT_STREQ(CCLocalizedString("Greeting"), "Hello");  // not yet reloaded
    EXPECT_EQ(hud->getCurrentDialogID(), 0u);
    stepFor(0.2);
    EXPECT_STREQ(CCLocalizedString("Greeting"), "你好");
    const std::vector<std::string> now = files.searchPaths();
    ASSERT_GE(now.size(), 2u);
    // The data folder is swapped before the layout folder and each new name goes to the end, which
    // leaves xml_zh last but one and UI_zh last.
    EXPECT_NE(now[now.size() - 2].find("xml_zh"), std::string::npos);
    EXPECT_NE(now.back().find("UI_zh"), std::string::npos);
    for (const std::string& p : now) {
        EXPECT_EQ(p.find("xml_en"), std::string::npos) << p;
        EXPECT_EQ(p.find("UI_en"), std::string::npos) << p;
    }
    // The old controls are out of reach until the new layout exists.
    EXPECT_EQ(hud->getHudControl("103/14"), nullptr);
    EXPECT_EQ(hud->getHudControl("12/1"), nullptr);
    // Kept for comparison only; the layout may be gone after the next step, so it must not be
    // followed.
    engine::Node* old = hud->getHudLayout();
    stepFor(0.6);
    EXPECT_EQ(hudLayouts(), 1);
    EXPECT_NE(hud->getHudLayout(), nullptr);
    EXPECT_NE(hud->getHudLayout(), old);
    EXPECT_NE(hud->getHudControl("103/14"), nullptr);
    EXPECT_EQ(BuildingPopupMenu::sharedBuildingPopupMenu()->getParent(), hud);
    // The home map rebuilt its buildings from the records.
    const std::vector<Kv2Build*>& rebuilt = home->getBuildingList();
    EXPECT_EQ(std::find(rebuilt.begin(), rebuilt.end(), staleRef.get()), rebuilt.end());
    // Either the old building is already freed or it is still held somewhere, and then it must at
    // least have no parent.
    EXPECT_EQ(staleRef.get() ? staleRef.get()->getParent() : nullptr, nullptr);
    stepFor(4.0);
    EXPECT_FALSE(SWaitBox::isShown());  // its 5 s are over
}

TEST_F(MainHudAccountTest, LanguageChangeReachesTheHudFromTheAccountService) {
    // Enters through the helper instead of the HUD; the language number and the wait box have to
    // change within the call, as no frame is run.
    ApplicationHelper::getInstance()->changeLanguage(1);
    EXPECT_EQ(CCGetCurrentLanguage(), 1);
    EXPECT_TRUE(SWaitBox::isShown());
}

TEST_F(MainHudAccountTest, SearchPathSwapKeepsOrderAndAddsNothingForAMissingName) {
    const struct {
        std::vector<std::string> in;
        std::vector<std::string> out;
    } kCases[] = {
        {{"a/xml_en/", "b", "c/xml_en"}, {"b", "c/xml_en", "xml_zh"}},
        {{"a", "b"}, {"a", "b"}},
        {{}, {}},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> paths = c.in;
        // The first entry containing the old name is removed and the bare new name appended.
        // "a/xml_en/" goes, "c/xml_en" stays although it matches too, and "xml_zh" arrives without
        // the "a/" prefix. With no match nothing is appended.
        MainUICtrl::replaceSearchPath(paths, "xml_en", "xml_zh");
        EXPECT_EQ(paths, c.out);
    }
    // Language 7 falls back to the English data folder instead of giving null.
    EXPECT_STREQ(MainUICtrl::dataFolderFor(7), "xml_en");
    EXPECT_STREQ(MainUICtrl::layoutFolderFor(1), "UI_zh");
}

TEST_F(MainHudAccountTest, ChatBansShowTheirTextByKind) {
    // The kind is at byte 4 and the 64-bit seconds at byte 8. Kind 4 therefore needs all 16 bytes,
    // and 12 cut the seconds in half, while kind 6 reads no duration and is content with 8. Zero
    // or negative seconds give the plain text, and kind 5 shows nothing.
    const struct {
        int32_t kind;
        int64_t seconds;
        int length;
        const char* text;  // null: no box
    } kCases[] = {
        {4, 90, 16, "Chat banned for "},  // then the duration words
        {4, 0, 16, "Chat banned"},
        {4, -5, 16, "Chat banned"},
        {6, 0, 8, "Chat banned for ever"},
        {5, 0, 16, nullptr},
        {4, 90, 12, nullptr},  // too short for the duration
        {6, 0, 6, nullptr},    // too short for the kind
    };
    for (const auto& c : kCases) {
        // A box left from the case before would pass for this case's answer, so each one starts
        // without.
        SCommonMsgBox::releaseSingleton();
        char rec[16] = {};
        std::memcpy(rec + 4, &c.kind, 4);
        std::memcpy(rec + 8, &c.seconds, 8);
        post(1627, rec, c.length);
        if (c.text == nullptr) {
            EXPECT_FALSE(SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown()) << c.kind;
            continue;
        }
        ASSERT_TRUE(SCommonMsgBox::hasSingleton()) << c.kind;
        SCommonMsgBox* box = SCommonMsgBox::getSingleton();
        EXPECT_TRUE(box->isShown());
        EXPECT_EQ(box->getStyle(), 0);
        // A search from the end limited to position 0 matches only a prefix. With 90 seconds more
        // text must follow; in the other cases the whole text has to be equal.
        EXPECT_EQ(box->getText().rfind(c.text, 0), 0u) << box->getText();
        if (c.seconds > 0) {
            EXPECT_GT(box->getText().size(), std::strlen(c.text));
        } else {
            EXPECT_EQ(box->getText(), c.text);
        }
    }
}

TEST_F(MainHudAccountTest, HeaderItemAsksForTheViewedOwnerAndTakesOnlyItsAnswer) {
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    engine::Notifier& notifier = engine::Notifier::get();
    // Own planet: no request.
    hud->setUIMode(5);
    EXPECT_EQ(userInfoRequests(PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid(), map->viewGalaxyId), 0);
    // Without a request there is no answer to wait for, so the HUD must not be observing either.
    EXPECT_FALSE(notifier.isObserving(hud, "1624"));

    map->isVisiting = true;
    map->viewOwnerId = 4242;
    map->viewGalaxyId = 777;
    // The same mode again, but now with a visit set: this sends the request and starts the
    // observer.
    hud->setUIMode(5);
    EXPECT_EQ(userInfoRequests(4242, 777), 1);
    EXPECT_TRUE(notifier.isObserving(hud, "1624"));

    // Another position's answer is ignored; the observer stays.
    std::vector<char> other = userInfo(778, "Somebody", "Else", 4);
    post(1624, other.data(), static_cast<int>(other.size()));
    EXPECT_TRUE(notifier.isObserving(hud, "1624"));
    EXPECT_EQ(label("header/1/2"), "");
    // A short record neither.
    std::vector<char> mine = userInfo(777, "Vega", "Lyra Fleet", 11);
    // The galaxy is the right one and lies within the 168 bytes sent, so it is the length, short
    // of 184, that has the record refused.
    post(1624, mine.data(), 168);
    EXPECT_TRUE(notifier.isObserving(hud, "1624"));

    // A name filling its 32 bytes without a NUL stops there.
    std::memset(mine.data() + 20, 'N', 32);
    post(1624, mine.data(), static_cast<int>(mine.size()));
    // The matching answer has been taken, so the observer is gone and a later 1624 would not reach
    // this item.
    EXPECT_FALSE(notifier.isObserving(hud, "1624"));
    EXPECT_EQ(label("header/1/2"), std::string(32, 'N'));
    EXPECT_EQ(label("header/1/3"), "Lyra Fleet");
    // The record holds 11, the level less one.
    EXPECT_EQ(label("header/1/4"), "Lv.12");
}

TEST_F(MainHudAccountTest, HeaderTapOpensTheViewedOwnersInfo) {
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    // The header item shows on a planet view; on the own planet its portrait opens nothing.
    root->showMainView(0);
    hud->setUIMode(5);
    engine::Stage::get().step(1.f / 60);
    engine::Node* portrait = hud->getHudControl("header/1/1");
    ASSERT_TRUE(layouttouch::tapReaches(portrait));
    // Shows that the tap did reach the handler, so the missing viewer is the handler's choice and
    // not a missed touch.
    EXPECT_EQ(hud->lastHudTap().handler, "onOtherHeaderClicked");
    EXPECT_EQ(UserInfoViewer::getOpen(), nullptr);
    map->isVisiting = true;
    map->viewGalaxyId = 777;
    // The same portrait and the same tap; the visiting flag and the viewed galaxy are all that
    // changed.
    ASSERT_TRUE(layouttouch::tapReaches(portrait));
    EXPECT_NE(UserInfoViewer::getOpen(), nullptr);
}

namespace {

// Adds distinct frames for the VIP pictures and animations, so that each can be told apart by its
// frame. The button is looked up once; a rebuild of the HUD layout would leave this pointer stale.
class MainHudVipTest : public MainHudAccountTest {
protected:
    void SetUp() override {
        MainHudAccountTest::SetUp();
        for (const char* f : {"main_vip_0.png", "main_vip_1.png", "main_vip_2.png", "main_vip_3.png",
                              "vip_glow_open.png", "vip_glow_bright.png"})
            addFrame(f, 60, 60);
        player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo();
        button = dynamic_cast<SButton*>(hud->getHudControl("12/1"));
    }
    bool shows(const char* frame) const {
        // Compares frame pointers, so it depends on the store handing out the same object for a
        // name each time.
        return button != nullptr && button->getUpFrame() == engine::FrameStore::get().frameByName(frame);
    }
    // The file the VIP animation node was loaded from, by its sprite's frame.
    std::string animation() const {
        engine::Node* node = hud->getVIPAnimation();
        if (node == nullptr) return "";
        auto* sprite = dynamic_cast<engine::Sprite*>(LayoutManager::GetChildByID("1", node));
        if (sprite == nullptr) return "?";
        engine::FrameStore& frames = engine::FrameStore::get();
        if (sprite->isFrameDisplayed(frames.frameByName("vip_glow_open.png"))) return "open";
        if (sprite->isFrameDisplayed(frames.frameByName("vip_glow_bright.png"))) return "glow";
        return "?";
    }
    PlayerInfo* player = nullptr;
    SButton* button = nullptr;
};

}  // namespace

TEST_F(MainHudVipTest, ButtonPictureFollowsTheTypeOnlyWhileImmediate) {
    ASSERT_NE(button, nullptr);
    engine::SpriteFrame* initial = button->getUpFrame();
    player->vipType = 10;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2654);
    // With immediate updates off, the status message changes neither the picture nor the
    // animation, although the type is already 10.
    EXPECT_EQ(button->getUpFrame(), initial);
    EXPECT_EQ(hud->getVIPAnimation(), nullptr);

    // Types 9, 10 and 11 have pictures 1, 2 and 3; values on either side, 12 and -1, fall back to
    // picture 0.
    const struct {
        int type;
        const char* frame;
    } kCases[] = {{9, "main_vip_1.png"}, {10, "main_vip_2.png"}, {11, "main_vip_3.png"},
                  {12, "main_vip_0.png"}, {-1, "main_vip_0.png"}};
    hud->setUpdaetVIPStatusImmediately(true);
    for (const auto& c : kCases) {
        player->vipType = static_cast<int8_t>(c.type);
        PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2654);
        EXPECT_TRUE(shows(c.frame)) << c.type;
    }
    // Rewards waiting: the glow; taken today: the picture only.
    player->vipType = 9;
    player->roleInfo.vipDailyTaken = 0;
    // Called without a message: the type and the taken flag are read from the player info, which
    // must be set beforehand.
    hud->onRecvVipStatusChanged(nullptr);
    EXPECT_EQ(animation(), "glow");
    EXPECT_EQ(hud->getVIPAnimation()->getParent(), hud);
    EXPECT_EQ(hud->getVIPAnimation()->getZOrder(), MainUICtrl::kVipAnimZOrder);
    hud->stopVIPBrightAnimate();
    EXPECT_EQ(hud->getVIPAnimation(), nullptr);
    // The type changes along with the flag, so the new picture proves that the update ran even
    // though no glow starts.
    player->roleInfo.vipDailyTaken = 1;
    player->vipType = 11;
    hud->onRecvVipStatusChanged(nullptr);
    EXPECT_TRUE(shows("main_vip_3.png"));
    EXPECT_EQ(hud->getVIPAnimation(), nullptr);
}

// The sequence under test: award box, its closing, the opening animation, the new button picture,
// then the glow with the VIP dialog. Immediate updates start off and come on at the end.
TEST_F(MainHudVipTest, FirstVipCeremonyEndsInTheGlowAndTheDialogStopsIt) {
    ASSERT_NE(button, nullptr);
    hud->setUpdaetVIPStatusImmediately(false);
    player->vipType = 10;
    player->roleInfo.vipDailyTaken = 0;
    hud->showFirstOpenVIPAnimate();
    ASSERT_NE(SLotteryAwardBox::getInstance(), nullptr);
    EXPECT_EQ(hud->getVIPAnimation(), nullptr);
    // A touch outside the award box closes it, and its closing calls back.
    SLotteryAwardBox* award = SLotteryAwardBox::getInstance();
    ASSERT_NE(award, nullptr);
    engine::Node* panel = award->FindControl("21");
    ASSERT_NE(panel, nullptr);
    const engine::Vec2 outside(5, 5);
    // The point is first checked to lie off the panel, as a tap on the panel would not test
    // closing from outside.
    ASSERT_FALSE(layouttouch::worldRect(panel).containsPoint(outside));
    ASSERT_TRUE(layouttouch::tapAt(outside, "outside the award box"));
    // Waits at most 60 frames for the callback to start an animation, so a callback that never
    // comes fails the check below instead of hanging the test.
    for (int i = 0; i < 60 && animation().empty(); ++i) frame();
    EXPECT_FALSE(award->isOpen());
    ASSERT_EQ(animation(), "open");
    EXPECT_FALSE(shows("main_vip_2.png"));
    // At 0.65 s the button has its new picture but the opening animation still runs; the glow and
    // dialog 85 are there by 1.25 s.
    stepFor(0.65);
    EXPECT_TRUE(shows("main_vip_2.png"));
    EXPECT_EQ(animation(), "open");  // the glow is not allowed yet
    stepFor(0.6);
    EXPECT_EQ(animation(), "glow");
    EXPECT_EQ(hud->getCurrentDialogID(), 85u);
    EXPECT_TRUE(hud->isVIPStatusImmediate());
    // The daily award taken in the VIP dialog stops the glow by default.
    auto* dialog = dynamic_cast<VIPUI*>(hud->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    char gain[8] = {};
    SMessage* msg = SMessage::createWithData(1234, gain, sizeof(gain));
    // The handler is called directly on the dialog, so the removed animation shows the link from
    // the dialog back to the HUD without a record being posted.
    dialog->onRespVipdailygain(msg);
    EXPECT_EQ(hud->getVIPAnimation(), nullptr);
}
