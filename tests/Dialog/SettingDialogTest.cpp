// The settings dialog on its own layouts (assets SettingDialog.xml and the
// three page layouts), opened by the dialog manager: the tabs, the music,
// sound and push switches, the binding row, the bind and change-account
// buttons, and every help and follow-us button's host call by language.
#include "Dialog/DialogTestSupport.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Layout/LayoutManager.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Main/BindUI.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/Main/GameHelpPage.h"
#include "UI/Main/GameSettingPage.h"
#include "UI/Main/SettingDialog.h"
#include "UI/Main/SwitchButton.h"
#include "engine/AudioRecorder.h"
#include "engine/HostDouble.h"
#include "engine/LabelTTF.h"
#include "engine/Prefs.h"
#include "engine/TouchInjector.h"
#include "support/ShippedStrings.h"
#include "support/LayoutTouch.h"
#include "support/BoxPlacement.h"

using dialogtest::addFrame;

namespace {

// Gives each settings test a fresh address table, language 0 and a new audio player, and drops the
// singletons the tests touch afterwards. A test calls open() first and checks the result, then
// passes the dialog to page() to reach one of its pages. The taps go through the touch injector,
// so the controls' own handlers run.
class SettingDialogTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Has to run before open(), because the tests look up controls of the game's own classes,
        // such as SwitchButton, in the loaded layouts.
        RegisterCustomControl();
        addFrame("progbar3_bg.png", 154, 40);
        addFrame("progbar3_thumb.png", 70, 40);
        addFrame("progbar3_thumb1.png", 70, 40);
        addFrame("btn_common_blue.png", 120, 60);
        addFrame("btn_gray.png", 120, 60);  // the layout buttons' disabled face
        addFrame("mail_tab_01.png", 96, 96);
        addFrame("mail_tab_02.png", 96, 96);
        // Released before it is fetched, so addresses or other values set by an earlier test do
        // not carry over.
        ApplicationInfo::releaseInstance();
        ApplicationInfo* info = ApplicationInfo::getInstance();
        for (int s = 0; s < ApplicationInfo::kServiceCount; ++s) {
            ApplicationInfo::ServiceAddress a;
            a.host = "svc" + std::to_string(s) + ".test";
            info->setServiceAddress(static_cast<ApplicationInfo::Service>(s), a);
        }
        // These addresses start with an http scheme, which the help test relies on: it checks the
        // prefix of what reaches the host, and an address with a scheme that is not allowed is
        // never passed on.
        for (int p = 0; p < ApplicationInfo::kPageCount; ++p)
            info->setPageAddress(static_cast<ApplicationInfo::Page>(p), "https://page" + std::to_string(p) + ".test/");
        // The help test ends with language 1 set, so the language is put back here rather than
        // assumed.
        CCSetCurrentLanguage(0);
        // The audio list of the audio fixtures (sound 41 is music there), read
        // by a fresh player.
        engine::Files& files = engine::Files::get();
        // The fixture folder goes to the front of the list, so that its files are found ahead of
        // files of the same name in the other folders.
        std::vector<std::string> paths = files.searchPaths();
        paths.insert(paths.begin(), std::string(VOSTREL_FIXTURES) + "/audio/");
        files.setSearchPaths(paths);
        // Comes after the search paths are set; a player that had already read its list from the
        // old paths would not know the fixture's sounds.
        AudioPlayer::destory();
    }
    // Runs even when a failed ASSERT ends a test early, so a bind screen that the test did not get
    // to destroy is still removed here. The singletons go before the base class takes down its own
    // set-up.
    void TearDown() override {
        engine::TouchInjector::get().resetForTest();
        ApplicationInfo::releaseInstance();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        BindUI::destroyUI();
        DialogTest::TearDown();
    }
    // Runs 40 frames before it reads the current dialog, to let it load and open. Returns null
    // when no dialog is up or when it is of another class, so callers must check the result before
    // using it.
    SettingDialog* open() {
        hud->showDialog(SettingDialog::kDialogType);
        for (int i = 0; i < 40; ++i) frame();
        return dynamic_cast<SettingDialog*>(hud->getCurrentDialog());
    }
    // The shown page, loaded.
    template <class Page>
    Page* page(SettingDialog* dialog, int index) {
        // Selects the page by a direct call, not by a tap on its tab; the last test covers the
        // tabs. The result is null if the page at this index is not a Page.
        dialog->showPage(index);
        frame();
        frame();
        return dynamic_cast<Page*>(dialog->getPage(index));
    }
    // Works out the node's centre at the moment of the call, so a thumb that has moved since the
    // last tap is still hit. It reports nothing, so callers check the effect of the tap instead.
    static void tapNode(engine::Node* node) { engine::TouchInjector::get().tap(layouttouch::worldCentre(node)); }
    // Counts the calls recorded since the last clearCalls(), so successive checks in one test see
    // a running total.
    static size_t audioCalls(const char* name) {
        size_t n = 0;
        for (const auto& c : engine::AudioRecorder::get().calls())
            if (c.name == name) ++n;
        return n;
    }
};

}  // namespace

TEST_F(SettingDialogTest, SwitchesDriveMusicEffectsAndPush) {
    engine::HostDouble& host = engine::HostDouble::get();
    // Must be answered before open(), since the push switch is expected to be on when the page is
    // first looked at.
    host.setQuery("getGcmStatus", "1");
    SettingDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getShownPage(), 0);
    GameSettingPage* settings = page<GameSettingPage>(dialog, 0);
    ASSERT_NE(settings, nullptr);
    SwitchButton* music = settings->getSwitch("1/2/1");
    SwitchButton* sound = settings->getSwitch("1/3/1");
    SwitchButton* push = settings->getSwitch("1/31/1");
    ASSERT_TRUE(music && sound && push);
    EXPECT_TRUE(music->isOn());
    EXPECT_TRUE(sound->isOn());
    EXPECT_TRUE(push->isOn());
    EXPECT_FALSE(settings->FindControl("1/5")->isVisible());  // language buttons stay hidden

    // Drops whatever was recorded while the dialog opened, so that the counts below come from the
    // taps alone.
    engine::AudioRecorder::get().clearCalls();
    tapNode(music->getThumb());
    EXPECT_FALSE(AudioPlayer::getInstance()->isMusicEnabled());
    // The default is the opposite of the expected value: a preference that was never written would
    // read as true and fail. The check after the second tap passes false for the same reason.
    EXPECT_FALSE(engine::Prefs::get().getBool("EnableMusic", true));
    EXPECT_EQ(audioCalls("stopMusic"), 1u);
    EXPECT_EQ(audioCalls("playMusic"), 0u);
    engine::Stage::get().stepFor(0.3f);
    tapNode(music->getThumb());
    EXPECT_TRUE(engine::Prefs::get().getBool("EnableMusic", false));
    EXPECT_EQ(audioCalls("playMusic"), 1u);

    tapNode(sound->getThumb());
    EXPECT_FALSE(engine::Prefs::get().getBool("EnableEffect", true));

    host.clearCalls();
    tapNode(push->getThumb());
    engine::Stage::get().stepFor(0.3f);
    tapNode(push->getThumb());
    const auto calls = host.calls();
    std::vector<std::vector<std::string>> pushes;
    // Keeps the order of the calls and leaves out other host calls. The switch starts on, so the
    // first tap has to send "0" and the second "1"; a repeated or extra call would make the lists
    // differ.
    for (const auto& c : calls)
        if (c.name == "setGcmStatus") pushes.push_back(c.args);
    EXPECT_EQ(pushes, (std::vector<std::vector<std::string>>{{"0"}, {"1"}}));
}

// Takes one open dialog through an unbound account, a bound one of type 0 and a bound one of type
// 2. The steps depend on each other, as the host's answers are changed between them while the page
// stays open.
TEST_F(SettingDialogTest, AccountRowAndButtons) {
    engine::HostDouble& host = engine::HostDouble::get();
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SetPlayerInfo(9000000001ull, "pilot", "key");
    host.setQuery("getHasBind", "0");
    SettingDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    GameSettingPage* settings = page<GameSettingPage>(dialog, 0);
    ASSERT_NE(settings, nullptr);
    boxplacement::expectPlaced(dialog, "SettingDialog");
    ASSERT_NE(settings->getAccountLabel(), nullptr);
    EXPECT_EQ(settings->getAccountLabel()->getString(), "SettingUI_24");  // no format in the test strings
    EXPECT_EQ(settings->getBindLabel()->getString(), "GameSettingPage_0");
    ASSERT_TRUE(settings->getBindButton()->getEnabled());

    // Bind: the bind screen in bind mode on the HUD.
    tapNode(settings->getBindButton());
    ASSERT_NE(BindUI::s_pDialog, nullptr);
    EXPECT_EQ(BindUI::s_pDialog->getType(), BindUI::kTypeBind);
    EXPECT_EQ(BindUI::s_pDialog->getParent(), hud);
    // Clears the static pointer, so that the next non-null check can only be met by the
    // change-account button. The second destroyUI() does the same for the later check that no bind
    // screen appears.
    BindUI::destroyUI();
    ASSERT_TRUE(layouttouch::tap(settings->GetContent(), "1/4/1/2"));
    ASSERT_NE(BindUI::s_pDialog, nullptr);
    EXPECT_EQ(BindUI::s_pDialog->getType(), BindUI::kTypeSwitch);
    BindUI::destroyUI();

    // A bind success greys the button out; a short record changes nothing.
    host.setQuery("getHasBind", "1");
    host.setQuery("getAccountType", "0");
    char shortRecord[8] = {};
    // The host already answers that the account is bound at this point, so the button staying
    // enabled shows that the 8-byte message did not make the page refresh.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2639, shortRecord, sizeof(shortRecord));
    frame();
    EXPECT_TRUE(settings->getBindButton()->getEnabled());
    // The full record is 260 bytes, all zero except byte 256.
    char record[260] = {};
    record[256] = 1;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2639, record, sizeof(record));
    frame();
    frame();
    EXPECT_FALSE(settings->getBindButton()->getEnabled());
    EXPECT_FALSE(settings->getBindLabel()->getParent()->isVisible());  // type 0 hides the row
    // The greyed button still answers a tap: a toast instead of the bind screen.
    Alert::releaseInstance();
    ASSERT_TRUE(layouttouch::tapReaches(settings->getBindButton()));
    EXPECT_EQ(BindUI::s_pDialog, nullptr);
    EXPECT_EQ(Alert::getInstance()->getText(), "SettingText29");

    // A bound account of type 2 names it with "GameSettingPage_4".
    host.setQuery("getAccountType", "2");
    host.setQuery("getAccountName", "");
    // No message is sent this time; the direct call makes the page take up the host's new answers.
    settings->updateBindAcountState();
    EXPECT_TRUE(settings->getBindLabel()->getParent()->isVisible());
    EXPECT_EQ(settings->getBindLabel()->getString(), "GameSettingPage_7");

    // Character deletion: only an OK sends the request. No control offers deletion, so
    // the box's answer is given straight.
    NetCtrl* net = NetCtrl::shareNetCtrl();
    const size_t queued = net->getSendPoolSize();
    // The box passes its answer by pointer. 1 leaves the send pool at its old size, while 0, the
    // OK answer, adds exactly one request.
    int answer = 1;
    settings->onConfirmDeleteCharactor(nullptr, &answer);
    EXPECT_EQ(net->getSendPoolSize(), queued);
    answer = 0;
    settings->onConfirmDeleteCharactor(nullptr, &answer);
    EXPECT_EQ(net->getSendPoolSize(), queued + 1);
    // Drops the controller together with the request just queued, so that it does not linger into
    // a later test.
    NetCtrl::releaseNetCtrl();
}

TEST_F(SettingDialogTest, HelpAndFollowUsButtonsOpenTheirPagesByLanguage) {
    // The version label leads with a text of the string file.
    const shippedstrings::Scope strings;
    engine::HostDouble& host = engine::HostDouble::get();
    // One button: the index of its page, its id path within that page, and the first LoadURL
    // argument expected for language 0 and language 1.
    struct Case {
        int page;
        const char* path;
        int kind[2];  // -1: no page opened
    };
    // For example, {1, "1/1/2", {-1, 4}} sends one mail in language 0 and opens a page of kind 4
    // in language 1. Kind 0 in the first row is a real kind, so only a negative value means that
    // no page opens.
    const Case cases[] = {
        {1, "1/1/1", {0, 4}}, {1, "1/1/2", {-1, 4}}, {1, "1/1/3", {4, 4}}, {1, "1/1/4", {5, 5}},
        {1, "1/1/5", {4, 4}}, {1, "1/1/6", {4, 4}},  {1, "1/1/7", {4, 4}}, {2, "1/1/1", {5, 5}},
        {2, "1/1/2", {5, 5}}, {2, "1/1/3", {5, 5}},  {2, "1/1/4", {5, 5}}, {2, "1/1/5", {5, 5}},
    };
    // The account id must not be 0 here, or the live support button at "1/1/4" would send nothing
    // and its rows would fail.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SetPlayerInfo(77ull, "pilot", "key");
    SettingDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    for (int language : {0, 1}) {
        // The language changes while the dialog stays open, so the buttons have to go by the
        // language current at the time of the tap.
        CCSetCurrentLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(language) + " page " + std::to_string(c.page) + " " + c.path);
            SFileNode* shown = page<SFileNode>(dialog, c.page);
            ASSERT_NE(shown, nullptr);
            // Cleared for each case, so that a count of one belongs to this tap and not to an
            // earlier row.
            host.clearCalls();
            ASSERT_TRUE(layouttouch::tap(shown->GetContent(), c.path));
            const int kind = c.kind[language];
            if (kind < 0) {
                EXPECT_EQ(host.callCount("LoadURL"), 0u);
                ASSERT_EQ(host.callCount("sendEmail"), 1u);
                EXPECT_EQ(host.lastCall("sendEmail").args, (std::vector<std::string>{"mailto:support@qel.example"}));
                continue;
            }
            ASSERT_EQ(host.callCount("LoadURL"), 1u);
            const auto args = host.lastCall("LoadURL").args;
            ASSERT_EQ(args.size(), 2u);
            EXPECT_EQ(args[0], std::to_string(kind));
            // Tests the start of the string only, which accepts both http and https.
            EXPECT_EQ(args[1].rfind("http", 0), 0u) << args[1];
            EXPECT_EQ(host.callCount("sendEmail"), 0u);
        }
    }
    // The version label; live support sends nothing while the account id is 0.
    GameHelpPage* help = page<GameHelpPage>(dialog, 1);
    engine::LabelTTF* version = nullptr;
    ASSERT_NE(help->FindControl(&version, "1/2/1"), nullptr);
    EXPECT_EQ(version->getString().rfind("Version: ", 0), 0u);
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SetPlayerInfo(0ull, "pilot", "key");
    host.clearCalls();
    ASSERT_TRUE(layouttouch::tap(help->GetContent(), "1/1/4"));
    // Stricter than counting LoadURL: no host call of any name may follow the tap.
    EXPECT_TRUE(host.calls().empty());
    // An address without an allowed scheme never reaches the host.
    GameHelpPage::Links links = GameHelpPage::links();
    // Changes a local copy, which takes effect only through setLinks(). The loop above left the
    // language at 1, which is the entry replaced here.
    links.terms[1] = "javascript:alert(1)";
    GameHelpPage::setLinks(links);
    ASSERT_TRUE(layouttouch::tap(help->GetContent(), "1/1/6"));
    EXPECT_EQ(host.callCount("LoadURL"), 0u);
    // The links are set through the class, not this page, so they would outlive the dialog if they
    // were not put back.
    GameHelpPage::resetLinks();
}

TEST_F(SettingDialogTest, TheSettingsStandOnTheFullScreenFrameWhoseCloseClosesThem) {
    SettingDialog* settings = open();
    ASSERT_NE(settings, nullptr);
    // Ids are looked up below a given root: "1" in the frame's own content is the close button,
    // while "1" in the dialog's layout root is the tab list.
    SDialogBack* frameNode = dynamic_cast<SDialogBack*>(LayoutManager::GetChildByID("50", settings->getLayoutRoot()));
    ASSERT_NE(frameNode, nullptr);
    ASSERT_NE(frameNode->getBackground(), nullptr);
    EXPECT_TRUE(frameNode->getBackground()->isVisible());
    // Every tab lies on the frame, left of its close button.
    engine::Node* close = LayoutManager::GetChildByID("1", frameNode->GetContent());
    ASSERT_NE(close, nullptr);
    auto* tabs = dynamic_cast<SScale9RadioButtonList*>(LayoutManager::GetChildByID("1", settings->getLayoutRoot()));
    ASSERT_NE(tabs, nullptr);
    for (int tag : {1, 2, 3}) {
        engine::Node* button = tabs->GetButtonByTag(tag);
        ASSERT_NE(button, nullptr) << tag;
        // Compares the areas that take touches: the tab's right edge must be strictly left of the
        // close button's left edge, so even edges that meet fail.
        EXPECT_LT(layouttouch::touchRect(button).getMaxX(), layouttouch::touchRect(close).getMinX()) << tag;
    }
    tapNode(close);
    // Gives the dialog as many frames to close as open() gives it to appear.
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}

// A finger on each tab shows that tab's page and marks that tab alone
// selected, in the selected face and caption colour; the settings tab first.
TEST_F(SettingDialogTest, TheTappedTabShowsItsPageAndAloneLooksSelected) {
    SettingDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    auto* tabs = dynamic_cast<SScale9RadioButtonList*>(LayoutManager::GetChildByID("1", dialog->getLayoutRoot()));
    ASSERT_NE(tabs, nullptr);
    // Pages count from 0 but tab tags and the selected id from 1, so page 2 goes with tag 3. All
    // tabs are checked, not just the chosen one, so a tab left marked or a page left visible
    // fails. A failed ASSERT in here leaves only the lambda, and the test carries on.
    auto expectMarked = [&](int shown) {
        EXPECT_EQ(dialog->getShownPage(), shown);
        EXPECT_EQ(tabs->getSelectedID(), shown + 1);
        for (int i = 0; i < SettingDialog::kPageCount; ++i) {
            auto* tab = dynamic_cast<SScale9ToggleButton*>(tabs->GetButtonByTag(i + 1));
            ASSERT_NE(tab, nullptr) << i;
            EXPECT_EQ(tab->getToggleIndex(), i == shown ? 1 : 0) << "tab " << i + 1 << ", page " << shown;
            ASSERT_NE(tab->getLabelNode(), nullptr);
            const engine::Color3B colour = tab->getLabelNode()->getColor();
            const engine::Color3B want = i == shown ? engine::Color3B{255, 255, 255} : SScale9ToggleButton::kFirstLabelColor;
            EXPECT_TRUE(colour.r == want.r && colour.g == want.g && colour.b == want.b) << "tab " << i + 1;
            EXPECT_EQ(dialog->getPage(i)->isVisible(), i == shown);
        }
    };
    expectMarked(0);
    // Reaches every page by touch, including a return to the first, and each step goes to a tab
    // other than the one shown.
    for (int shown : {1, 2, 0, 2}) {
        const engine::Rect2 r = layouttouch::touchRect(tabs->GetButtonByTag(shown + 1));
        engine::TouchInjector::get().tap(engine::Vec2(r.getMidX(), r.getMidY()));
        frame();
        expectMarked(shown);
    }
}
