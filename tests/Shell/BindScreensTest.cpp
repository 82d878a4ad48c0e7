// The bind and switch-account screen, the way back to it from the
// own-account form, the wait box that ends a switch nobody answers, and the
// language chooser, built from their own layouts against the host double.
#include <chrono>
#include <thread>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "ShellTestSupport.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/BindUI.h"
#include "UI/Main/ChangeLanguagaUI.h"
#include "UI/Main/SelectGoogleAccountUI.h"
#include "UI/Main/SignUpUI.h"
#include "engine/LabelTTF.h"
#include "support/LayoutTouch.h"
#include "support/BoxPlacement.h"

using shelltest::ShellTest;

// Drives the account screens on a real HUD and checks what each tap does to the screens, the host
// double, the wait box and the account-change flag. SetUp builds the scene, the HUD and a
// signed-in player; a test sets the device accounts, opens a screen, taps a control found by its
// layout id path and reads the results. The screens keep themselves in static pointers and the
// flag is static too, so state passes from one step of a test to the next unless it is reset.
// Frames have to be stepped for openings, closings and time limits.
class BindScreensTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The same pack for Chinese, so either language finds the layouts.
        const std::string dir = engine::Files::get().writablePath();
        std::filesystem::copy_file(dir + "PackFile_en.pak", dir + "PackFile_zh.pak",
                                   std::filesystem::copy_options::overwrite_existing);
        // These pictures get stand-alone 120 by 60 frames, so the layouts that name them find a
        // sprite frame.
        for (const char* f : {"btn_back.png", "list_bg.png", "register_input_bg.png", "popup2_title_bg.png"})
            shelltest::addFrame(f, 120, 60);
        runGameScene();
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud, 2);
        // The id is above 2147483647 and so does not fit a signed 32-bit integer; the tests expect
        // it back in full as the text "4200000001".
        PlayerInfoCtrl::sharePlayerInfoCtrl()->SetPlayerInfo(4200000001ull, "pilot", kKey);
        // The same key goes to the host in bind requests and is searched for in the log, where it
        // must not appear.
        NetCtrl::shareNetCtrl()->setSessionKey(kKey);
        frames(1);
        // The game scene's first frames start a login connection with no server to reach: its
        // thread ends and its retry notice comes in here, not in the middle of a case.
        for (int i = 0; i < 400 && NetCtrl::shareNetCtrl()->isConnectThreadRunning(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The wait before this lasts at most 400 times 5 ms, two seconds, and steps no frames;
        // what the thread left for the main loop is handled by this frame.
        frames(1);
    }
    void TearDown() override {
        // Tests install handlers that capture their local variables by reference. Those locals are
        // gone by now, so the handlers are removed before anything else is torn down.
        BindUI::setChangeAccountHandler(nullptr);
        ApplicationHelper::setLanguageChanger(nullptr);
        BindUI::destroyUI();
        SelectGoogleAccountUI::destroyUI();
        ChangeLanguagaUI::destroyUI();
        SignUpUI::destroyUI();
        // Still null when SetUp stopped before creating the HUD. Otherwise the HUD leaves the
        // scene before its singleton is released.
        if (hud != nullptr) {
            hud->removeFromParentAndCleanup(true);
            MainUICtrl::releaseMainUICtrl();
        }
        ShellTest::TearDown();
    }
    void frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine::Stage::get().step(dt);
    }
    // Sets the type before the screen joins the HUD, then steps 30 frames, half a second, so that
    // the frame has finished opening when a test taps. The returned pointer is not retained; a
    // test that closes the screen and still reads it must retain it first.
    BindUI* openBind(int type) {
        BindUI* ui = BindUI::createUI();
        ui->setType(type);
        hud->addChild(ui, BindUI::kScreenZOrder);
        frames(30);  // the frame's opening
        return ui;
    }
    // Taps the Google button as the screen lays it out.
    static bool tapGoogle(BindUI* ui) {
        return layouttouch::tapReaches(layouttouch::find(ui->getLayoutRoot(), "2/2"));
    }
    // Closes the open account chooser on its frame's close button, as a player
    // would before choosing the Google button again.
    void closeChooser() {
        // The asserts here return only from this helper, so a failure is recorded while the
        // calling test runs on. After the tap, frames are stepped one at a time for at most 120,
        // two seconds, and stop as soon as the static pointer is cleared.
        SelectGoogleAccountUI* chooser = SelectGoogleAccountUI::s_pDialog;
        ASSERT_NE(chooser, nullptr);
        frames(30);  // the frame's opening
        ASSERT_TRUE(layouttouch::tapReaches(chooser->getFrame()->getCloseButton()));
        for (int i = 0; i < 120 && SelectGoogleAccountUI::s_pDialog != nullptr; ++i) frames(1);
        ASSERT_EQ(SelectGoogleAccountUI::s_pDialog, nullptr);
    }
    // Sets the host's answer to the account query: names separated by line breaks, so "a\nb" makes
    // two rows and an empty string none.
    static void devices(const char* names) { engine::HostDouble::get().setQuery("getAllGoogleAccount", names); }
    static constexpr const char* kKey = "session-key-abcdef";
    MainUICtrl* hud = nullptr;
};

TEST_F(BindScreensTest, ButtonsAndTitleFollowTypeAndLanguage) {
    struct Case {
        int type;
        int language;
        bool social, google, guest;
        const char* title;
    };
    // The language decides the social button, shown for 1 and hidden for 0; the type decides the
    // guest button and the title. The Google button shows in all four rows.
    const Case cases[] = {
        {0, 0, false, true, false, "UI_BindUI_0"},
        {0, 1, true, true, false, "UI_BindUI_0"},
        {1, 0, false, true, true, "UI_BindUI_4"},
        {1, 1, true, true, true, "UI_BindUI_4"},
    };
    for (const Case& c : cases) {
        // Type and language make one number for the failure message: type 1 with language 0 reads
        // 10, type 0 with language 1 reads 1.
        SCOPED_TRACE(c.type * 10 + c.language);
        CCSetCurrentLanguage(c.language);
        // The screen of the previous case is left open on purpose; the count after the loop relies
        // on each opening having replaced it.
        BindUI* ui = openBind(c.type);
        ASSERT_EQ(BindUI::s_pDialog, ui);
        EXPECT_EQ(ui->getParent(), hud);
        ASSERT_NE(ui->getFrame(), nullptr);
        EXPECT_EQ(ui->FindControl("2/1")->isVisible(), c.social);
        EXPECT_EQ(ui->FindControl("2/2")->isVisible(), c.google);
        EXPECT_EQ(ui->FindControl("2/3")->isVisible(), c.guest);
        EXPECT_EQ(ui->getFrame()->Attribute("Title"), c.title);
        frames(30);
        boxplacement::expectPlaced(ui, "BindUI");
    }
    // Opening again left one screen.
    int screens = 0;
    for (engine::Node* child : hud->getChildren())
        if (dynamic_cast<BindUI*>(child) != nullptr) ++screens;
    EXPECT_EQ(screens, 1);

    // The close button closes it after the frame's animation.
    BindUI* ui = BindUI::s_pDialog;
    // Closing takes the screen off the HUD, which may drop the last other reference. This one
    // keeps the object alive for the parent check below.
    ui->retain();
    ASSERT_NE(ui->getFrame()->getCloseButton(), nullptr);
    engine::TouchInjector::get().tap(layouttouch::worldCentre(ui->getFrame()->getCloseButton()));
    for (int i = 0; i < 120 && BindUI::s_pDialog != nullptr; ++i) frames(1);
    EXPECT_EQ(BindUI::s_pDialog, nullptr);
    EXPECT_EQ(ui->getParent(), nullptr);
    ui->release();
}

TEST_F(BindScreensTest, GoogleBindAsksTheChooserOrReportsNoAccount) {
    engine::HostDouble& host = engine::HostDouble::get();
    devices("");
    BindUI* ui = openBind(BindUI::kTypeBind);
    ASSERT_TRUE(layouttouch::tap(ui->getLayoutRoot(), "2/2"));
    // Without a device account the host is told "-1", yet the chooser still opens in bind usage,
    // with no rows to offer.
    EXPECT_EQ(host.callCount("onRequestBindError"), 1u);
    EXPECT_EQ(host.lastCall("onRequestBindError").args, (std::vector<std::string>{"-1"}));
    ASSERT_NE(SelectGoogleAccountUI::s_pDialog, nullptr);
    EXPECT_EQ(SelectGoogleAccountUI::s_pDialog->getAccountUsage(), SelectGoogleAccountUI::kUsageBind);
    EXPECT_TRUE(engine::Log::contains("4200000001"));

    // Two device accounts: one chooser, in bind usage, carrying the account id.
    closeChooser();
    // Forgets the "-1" report of the first tap, so the zero count below speaks of the second tap
    // alone.
    host.clearCalls();
    devices("a@example.com\nb@example.com");
    ASSERT_TRUE(tapGoogle(ui));
    EXPECT_EQ(host.callCount("onRequestBindError"), 0u);
    int choosers = 0;
    // The static pointer can show only one chooser, so the HUD's children are counted to find a
    // leftover one.
    for (engine::Node* child : hud->getChildren())
        if (dynamic_cast<SelectGoogleAccountUI*>(child) != nullptr) ++choosers;
    EXPECT_EQ(choosers, 1);
    SelectGoogleAccountUI* chooser = SelectGoogleAccountUI::s_pDialog;
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getZOrder(), 3);
    EXPECT_EQ(chooser->getAccountUsage(), SelectGoogleAccountUI::kUsageBind);
    EXPECT_EQ(chooser->getQelID(), "4200000001");
    ASSERT_EQ(chooser->getGoogleAccountNum(), 2);
    frames(30);
    // Choosing a row hands the address over first through setBindEmail and then asks for the bind
    // with the account id and session key. The wait box stands on 2639, the bind answer, and the
    // account-change flag stays false because nothing is being switched.
    ASSERT_TRUE(layouttouch::tapReaches(chooser->getAccountList()->GetButtonAtIndex(0)));
    EXPECT_EQ(host.lastCall("setBindEmail").args, (std::vector<std::string>{"a@example.com"}));
    EXPECT_EQ(host.lastCall("RequestBindGoogleAccount").args, (std::vector<std::string>{"4200000001", kKey}));
    EXPECT_EQ(SWaitBox::waitingFor(), 2639);
    EXPECT_FALSE(MainUICtrl::s_bIsChangeAccount);
    // The account id may appear in the log, but the session key passed to the host must not.
    EXPECT_FALSE(engine::Log::contains(kKey));
}

TEST_F(BindScreensTest, GoogleSwitchByDeviceAccounts) {
    engine::HostDouble& host = engine::HostDouble::get();
    // None: a toast, no switch, the bind chooser stays.
    devices("");
    BindUI* ui = openBind(BindUI::kTypeSwitch);
    ASSERT_TRUE(tapGoogle(ui));
    // Gives the toast two frames to come up before it is looked for.
    frames(2);
    EXPECT_FALSE(MainUICtrl::s_bIsChangeAccount);
    EXPECT_TRUE(Alert::hasInstance() && Alert::getInstance()->isShowing());
    ASSERT_NE(SelectGoogleAccountUI::s_pDialog, nullptr);
    EXPECT_EQ(SelectGoogleAccountUI::s_pDialog->getAccountUsage(), SelectGoogleAccountUI::kUsageBind);
    EXPECT_EQ(host.callCount("RequestSwitchGoogleAccount"), 0u);

    // Several: a chooser in switch usage.
    closeChooser();
    devices("a@example.com\nb@example.com");
    ASSERT_TRUE(tapGoogle(ui));
    // The flag goes up as soon as the switch chooser opens, before an account is chosen; the host
    // gets no request until then.
    EXPECT_TRUE(MainUICtrl::s_bIsChangeAccount);
    ASSERT_NE(SelectGoogleAccountUI::s_pDialog, nullptr);
    EXPECT_EQ(SelectGoogleAccountUI::s_pDialog->getAccountUsage(), SelectGoogleAccountUI::kUsageSwitch);
    EXPECT_EQ(host.callCount("RequestSwitchGoogleAccount"), 0u);
    MainUICtrl::s_bIsChangeAccount = false;

    // One: straight to the host, behind the wait box on 2642.
    closeChooser();
    // Cleared again after the chooser has closed, so that the true value checked below can only
    // come from the single-account tap.
    MainUICtrl::s_bIsChangeAccount = false;
    devices("only@example.com");
    ASSERT_TRUE(tapGoogle(ui));
    EXPECT_TRUE(MainUICtrl::s_bIsChangeAccount);
    // The switch passes the address through setEmail, where the bind uses setBindEmail.
    EXPECT_EQ(host.lastCall("setEmail").args, (std::vector<std::string>{"only@example.com"}));
    EXPECT_EQ(host.callCount("RequestSwitchGoogleAccount"), 1u);
    EXPECT_EQ(SWaitBox::waitingFor(), 2642);
}

TEST_F(BindScreensTest, AnUnansweredSwitchEndsWithItsWaitBox) {
    devices("only@example.com");
    BindUI* ui = openBind(BindUI::kTypeSwitch);
    ASSERT_TRUE(tapGoogle(ui));
    ASSERT_TRUE(MainUICtrl::s_bIsChangeAccount);
    frames(38, 0.5);  // 19 s
    EXPECT_TRUE(MainUICtrl::s_bIsChangeAccount);
    EXPECT_TRUE(SWaitBox::isShown());
    // Two more seconds bring the total to about 21, so the box must time out between 19 and 21
    // seconds. Its end also clears the flag, which otherwise would leave the game believing a
    // switch is still under way.
    frames(4, 0.5);
    EXPECT_FALSE(SWaitBox::isShown());
    EXPECT_FALSE(MainUICtrl::s_bIsChangeAccount);

    // A wait box for something else leaves the flag alone.
    MainUICtrl::s_bIsChangeAccount = true;
    // This box waits for the bind answer with a limit of one second, and the two seconds stepped
    // here outlast it. Only a box waiting on 2642 may clear the flag.
    SWaitBox::show(2639, 1.f);
    frames(4, 0.5);
    EXPECT_FALSE(SWaitBox::isShown());
    EXPECT_TRUE(MainUICtrl::s_bIsChangeAccount);
}

TEST_F(BindScreensTest, SocialNetworkBindsOrSwitches) {
    engine::HostDouble& host = engine::HostDouble::get();
    // The social button is hidden in language 0, so the taps need language 1.
    CCSetCurrentLanguage(1);
    struct Case {
        int type;
        const char* flag;
        const char* request;
        int waitFor;
        bool switching;
    };
    // The flag tells the host whether the social account is to be bound, "0", or switched to, "1".
    // It goes with the request name and the message the wait box stands on.
    const Case cases[] = {
        {BindUI::kTypeBind, "0", "RequestBindFacebookAccount", 2639, false},
        {BindUI::kTypeSwitch, "1", "RequestSwitchFacebookAccount", 2642, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        host.clearCalls();
        engine::Log::clear();
        MainUICtrl::s_bIsChangeAccount = false;
        BindUI* ui = openBind(c.type);
        ASSERT_TRUE(layouttouch::tap(ui->getLayoutRoot(), "2/1"));
        EXPECT_EQ(host.lastCall("setChangeFaceBookAccount").args, (std::vector<std::string>{c.flag}));
        EXPECT_EQ(host.callCount(c.request), 1u);
        // The id and key are compared only for the bind; for the switch the number of requests is
        // enough.
        if (!c.switching) {
            EXPECT_EQ(host.lastCall(c.request).args, (std::vector<std::string>{"4200000001", kKey}));
        }
        EXPECT_EQ(SWaitBox::waitingFor(), c.waitFor);
        EXPECT_EQ(MainUICtrl::s_bIsChangeAccount, c.switching);
        EXPECT_TRUE(engine::Log::contains("4200000001"));
        EXPECT_FALSE(engine::Log::contains(kKey));
        // Takes the box down so that the next case reads the message set by its own tap.
        SWaitBox::hide();
    }
}

TEST_F(BindScreensTest, GuestSwitchRunsTheAccountChangeOnTheHud) {
    int changes = 0;
    BindUI::setChangeAccountHandler([&changes] { ++changes; });
    // Starts from a type other than 4, so the 4 read below must have been written by the tap.
    engine::Prefs::get().setInt("LoginType", 2);
    BindUI* ui = openBind(BindUI::kTypeSwitch);
    ASSERT_TRUE(layouttouch::tap(ui->getLayoutRoot(), "2/3"));
    EXPECT_TRUE(MainUICtrl::s_bIsChangeAccount);
    EXPECT_EQ(engine::Prefs::get().getInt("LoginType", 0), 4);
    EXPECT_EQ(changes, 0);
    // The type and the flag change at the tap, but the handler runs later. It has not run after 3
    // frames, 0.05 s, and has run after 9, 0.15 s, so the delay lies between the two.
    frames(3);  // 0.05 s
    EXPECT_EQ(changes, 0);
    frames(6);
    EXPECT_EQ(changes, 1);
    // Half a second more shows that the delayed call does not repeat.
    frames(30);
    EXPECT_EQ(changes, 1);
}

TEST_F(BindScreensTest, OwnAccountFormReturnsToTheBindScreenOfItsMode) {
    const std::pair<int, int> modes[] = {{SignUpUI::kModeBind, BindUI::kTypeBind},
                                         {SignUpUI::kModeSwitch, BindUI::kTypeSwitch}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.first);
        // The mode is set before the form joins the HUD, as its back button chooses the bind
        // screen's type from it. In the second round the bind screen of the first is still open
        // and has to give way.
        SignUpUI* form = SignUpUI::create();
        form->setSignUpType(m.first);
        hud->addChild(form, 3);
        frames(1);
        ASSERT_TRUE(layouttouch::tapReaches(layouttouch::find(form->getLayoutRoot(), "1/2/1")));
        // The form is gone and the bind screen is there with no frame stepped here in between, at
        // the z order of 3 the form had.
        EXPECT_EQ(SignUpUI::getInstance(), nullptr);
        ASSERT_NE(BindUI::s_pDialog, nullptr);
        EXPECT_EQ(BindUI::s_pDialog->getType(), m.second);
        EXPECT_EQ(BindUI::s_pDialog->getParent(), hud);
        EXPECT_EQ(BindUI::s_pDialog->getZOrder(), 3);
    }
}

TEST_F(BindScreensTest, LanguageChooserClosesAndSwitches) {
    std::vector<int> changed;
    ApplicationHelper::setLanguageChanger([&changed](int language) { changed.push_back(language); });
    struct Case {
        const char* path;
        std::vector<int> expected;
    };
    // The two language buttons report 1 and 0, while the close button only closes the chooser and
    // reports nothing.
    const Case cases[] = {{"4", {1}}, {"5", {0}}, {"1/2/1", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        changed.clear();
        CCSetCurrentLanguage(0);  // English again is still switched to
        ChangeLanguagaUI* ui = ChangeLanguagaUI::create();
        scene->addChild(ui, 10);
        // The tap removes the chooser from the scene; without this reference the parent check
        // could read a freed node.
        ui->retain();
        frames(1);
        boxplacement::expectPlaced(ui, "ChangeLanguagaUI");
        ASSERT_TRUE(layouttouch::tap(ui->getLayoutRoot(), c.path));
        EXPECT_EQ(ChangeLanguagaUI::s_pDialog, nullptr);
        EXPECT_EQ(ui->getParent(), nullptr);
        EXPECT_EQ(changed, c.expected);
        ui->release();
    }
    // A second chooser replaces the first; none set: the request is logged.
    ChangeLanguagaUI* first = ChangeLanguagaUI::create();
    scene->addChild(first, 10);
    first->retain();
    ChangeLanguagaUI* second = ChangeLanguagaUI::create();
    // The first chooser leaves the scene as soon as the second is created, even though the second
    // has no parent yet.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(ChangeLanguagaUI::s_pDialog, second);
    first->release();
    ApplicationHelper::setLanguageChanger(nullptr);
    // With no changer installed the call must not fail; it leaves a line in the log naming the
    // language asked for.
    ApplicationHelper::getInstance()->changeLanguage(1);
    EXPECT_TRUE(engine::Log::contains("ApplicationHelper::changeLanguage() 1: no language change on the HUD"));
}
