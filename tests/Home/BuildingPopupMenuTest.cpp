// The building action bar on the HUD over the home view: which buttons a
// building gets and where, the show and hide animations stepped by frames,
// the tutorial step that waits for the bar, and the upgrade, build-queue and
// speed-up flows with the requests they queue.
#include <gtest/gtest.h>

#include <functional>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SUIButton.h"
#include "Common/Display/Alert.h"
#include "Common/Display/CustomLabelTTF.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "Home/HomeBarTestSupport.h"
#include "MainViewCtrl.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Home/BuildUpgradeInfo.h"
#include "UI/Home/BuildUpgradeInfoMain.h"
#include "UI/Main/MenuUI.h"
#include "UI/Main/VIPUI.h"
#include "engine/Stage.h"
#include "support/BoxPlacement.h"
#include "support/GameServerSession.h"
#include "support/LayoutTouch.h"

using homebar::entry;

namespace {

class BuildingPopupMenuTest : public homebar::HomeBarTest {
protected:
    void SetUp() override {
        HomeBarTest::SetUp();
        scene->addChild(MainViewCtrl::shareMainViewCtrl());  // the common message box's parent
    }
    void TearDown() override {
        SCommonMsgBox::releaseSingleton();
        MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
        MainViewCtrl::releaseMainViewCtrl();
        HomeBarTest::TearDown();
    }
    template <class T>
    T* dialogOnHud() const {
        for (engine::Node* child : hud->getChildren())
            if (auto* d = dynamic_cast<T*>(child)) return d;
        return nullptr;
    }
    // Opens the upgrade dialog from the bar of building `index` and taps its
    // confirm, running `before` just ahead of that tap.
    bool upgradeByTap(int index, const std::function<void()>& before = nullptr) {
        hud->hideBuildingButtons(true);
        stepFor(0.3f);  // the HUD puts back what the bar covered
        if (select(index) == nullptr) return false;
        stepFor(0.5f);
        if (!layouttouch::tapNode(bar->getButton(kPopupBtnUpgrade))) return false;
        engine::WeakRef<BuildUpgradeInfo> dialog(dialogOnHud<BuildUpgradeInfo>());
        if (!dialog) return false;
        stepFor(0.5f);
        if (!dialog) return false;
        if (before) before();
        const bool reached = layouttouch::tapReaches(dialog->getConfirmButton());
        stepFor(1.f);  // the dialog closes
        return reached;
    }
    int cost(int seconds) const { return hub->GetBulidInfoCtrl()->GetSpeedBuildUseMoney(seconds); }
    std::vector<int> sentIds() const {
        std::vector<int> ids;
        for (const std::vector<char>& r : queued()) ids.push_back(idOf(r));
        return ids;
    }
};

TEST_F(BuildingPopupMenuTest, ButtonSetsFollowTheBoxTypeTheTopLevelAndTheState) {
    const float half = engine::Stage::get().winSize().width / 2;
    struct Case {
        MSG_RESP_BUILDINFO_TEMP e;
        std::vector<int> buttons;
        std::vector<float> xs;
        float width;
        const char* title;
    };
    const Case kCases[] = {
        // Box 1, idle, below the top: information, upgrade, collect.
        {entry(41, 2, 1), {0, 1, 2}, {-128, 0, 128}, half, "Probe41 (Lv 2)"},
        // Upgrading: no upgrade; speed up and cancel after collect; a wider plate.
        {entry(41, 2, 1, 600), {0, 2, 4, 3}, {-192, -64, 64, 192}, 612, "Probe41 (Lv 2)"},
        // A first construction of box 2: speed up only, no cancel, no enter.
        {entry(46, 3, -1, 600), {0, 4}, {-64, 64}, half, "Probe46 (Lv 1)"},
        {entry(46, 3, 1), {0, 1, 5}, {-128, 0, 128}, half, "Probe46 (Lv 2)"},
        // "MaxLevel" 0, missing, reached: never an upgrade.
        {entry(44, 4, 1), {0}, {0}, half, "Probe44 (Lv 2)"},
        {entry(45, 5, 1), {0}, {0}, half, "Probe45 (Lv 2)"},
        {entry(41, 2, 5), {0, 2}, {-64, 64}, half, "Probe41 (Lv 6)"},
        // Box 8 while upgrading: information, speed up, cancel.
        {entry(42, 6, 2, 600), {0, 4, 3}, {-128, 0, 128}, half, "Probe42 (Lv 3)"},
    };
    for (const Case& c : kCases) {
        bar->setBuildingInfo(c.e);
        const std::string what = bar->getTitle()->getString();
        EXPECT_EQ(shownValues(), c.buttons) << what;
        EXPECT_EQ(shownXs(), c.xs) << what;
        for (int i = 0; i < bar->getShownCount(); ++i) {
            EXPECT_FLOAT_EQ(bar->getShownButton(i)->getPositionY(), 63.f) << what;
            EXPECT_EQ(bar->getShownButton(i)->getParent(), bar) << what;
        }
        EXPECT_FLOAT_EQ(bar->getBackground()->getContentSize().width, c.width) << what;
        EXPECT_EQ(what, c.title);
    }
    // Buttons left out are off the bar.
    EXPECT_EQ(bar->getButton(kPopupBtnUpgrade)->getParent(), nullptr);
    // A null record changes nothing.
    bar->setBuildingInfo(static_cast<const MSG_RESP_BUILDINFO_TEMP*>(nullptr));
    EXPECT_TRUE(engine::Log::contains("BuildingPopupMenu::setBuildingID() Error!"));
    EXPECT_EQ(shownValues(), (std::vector<int>{0, 4, 3}));
}

TEST_F(BuildingPopupMenuTest, ABuildingTakenJustAfterReleasingAnotherKeepsItsBar) {
    // The HUD's pop-up menu, covered by the bar, comes back 0.2 s after the
    // bar closes; a bar that opens again before that stays, and the menu
    // waits for its next close.
    store({entry(0, 1, 1), entry(41, 2, 1), entry(46, 3, 1)});
    enter();
    hud->setUIMode(0);
    auto* menu = dynamic_cast<MenuUI*>(hud->getHudControl("201/12"));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(select(2), nullptr);
    stepFor(0.5f);
    ASSERT_FALSE(menu->isShowed());
    release(home);
    stepFor(0.1f);
    ASSERT_NE(select(3), nullptr);
    stepFor(0.5f);
    EXPECT_TRUE(bar->isShown());
    EXPECT_FALSE(menu->isShowed());
    ASSERT_TRUE(layouttouch::tapReaches(bar->getButton(kPopupBtnInfo)));
    ASSERT_NE(BuildLevelInfoUI::getInstance(), nullptr);
    EXPECT_EQ(BuildLevelInfoUI::getInstance()->getBuildIndexID(), 3);
    BuildLevelInfoUI::destroyUI();
    release(home);
    stepFor(0.3f);
    EXPECT_FALSE(bar->isShown());
    EXPECT_TRUE(menu->isShowed());
}

TEST_F(BuildingPopupMenuTest, BoxTypeMinusOneKeepsThePreviousButtonsAndLogs) {
    bar->setBuildingInfo(entry(41, 2, 1));
    bar->setBuildingInfo(entry(43, 7, 1, 600));
    EXPECT_TRUE(engine::Log::contains("setBuildingInfo, don't change menu buttons."));
    EXPECT_EQ(shownValues(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(bar->getBuildIndex(), 7);
}

TEST_F(BuildingPopupMenuTest, AnotherBuildingHidesTheBarAtOnceAndRisesItRightmostFirstTheGuideFollows) {
    // Guide 1900 of the fixture points at the upgrade button of building type 46.
    store({entry(0, 1, 1), entry(41, 2, 1), entry(46, 3, 1)});
    enter();
    ASSERT_NE(select(2), nullptr);
    EXPECT_TRUE(bar->isShown());
    stepFor(0.5f);
    for (int i = 0; i < bar->getShownCount(); ++i) {
        EXPECT_FLOAT_EQ(bar->getShownButton(i)->getPositionY(), 63.f);
        EXPECT_EQ(bar->getShownButton(i)->getOpacity(), 255);
    }
    EXPECT_TRUE(bar->getShownButton(0)->isTouchEnabled());

    STaskGuideUI* guide = STaskGuideUI::getInstance();
    guide->StartTaskGuide(1900);
    ASSERT_EQ(guide->getBuildID(), 46);
    const int step = guide->getCurrentStep();

    // The guide's mask now takes every touch and hands none to the map (its
    // building slot is filled when the map is built, before this guide ran),
    // so no finger reaches building 3: it is selected straight.
    Kv2Build* third = home->getBuildByIndexID(3);
    ASSERT_NE(third, nullptr);
    home->processEvent(BuildingScene::kEventSelect, third);
    ASSERT_EQ(home->getCurrentBuild(), third);
    ASSERT_EQ(shownValues(), (std::vector<int>{0, 1, 5}));
    // Hidden at once, then rising from below.
    EXPECT_EQ(bar->getTitle()->getOpacity(), 0);
    EXPECT_EQ(bar->getBackground()->getOpacity(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(bar->getShownButton(i)->getPositionY(), -40.f) << i;
        EXPECT_EQ(bar->getShownButton(i)->getOpacity(), 0) << i;
    }
    stepFor(0.1f);
    const float y0 = bar->getShownButton(0)->getPositionY();
    const float y1 = bar->getShownButton(1)->getPositionY();
    const float y2 = bar->getShownButton(2)->getPositionY();
    EXPECT_GT(y2, y1);
    EXPECT_GT(y1, y0);
    EXPECT_EQ(guide->getCurrentStep(), step);  // 0.25 s not yet gone
    stepFor(0.2f);
    EXPECT_EQ(guide->getCurrentStep(), step + 1);
    stepFor(0.3f);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(bar->getShownButton(i)->getPositionY(), 63.f) << i;

    // Hidden with animation: the buttons sink, fade and go; a second hide does nothing.
    bar->hideAway();
    EXPECT_FALSE(bar->isShown());
    EXPECT_FALSE(bar->getShownButton(0)->isTouchEnabled());
    stepFor(0.5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(bar->getShownButton(i)->isVisible()) << i;
        EXPECT_FLOAT_EQ(bar->getShownButton(i)->getPositionY(), -10.f * i - 40) << i;
    }
    bar->hideAway();
    EXPECT_FALSE(bar->isShown());
}

TEST_F(BuildingPopupMenuTest, SpeedUpPayBoxSendsOnlyOnConfirmAboveTheCreditsTheLackBoxOpens) {
    store({entry(0, 1, 1), entry(41, 2, 1, 600)});
    enter();
    ASSERT_NE(select(2), nullptr);
    stepFor(0.5f);
    net->clearSendPool();
    SUIButton* speed = bar->getButton(kPopupBtnSpeedUp);
    ASSERT_EQ(speed->getParent(), bar);
    // The pay box prices the seconds left; its frame's close sends nothing.
    ASSERT_TRUE(layouttouch::tapNode(speed));
    SUseMoneyBox* box = SUseMoneyBox::getInstance();
    ASSERT_NE(box, nullptr);
    stepFor(0.5f);
    boxplacement::expectPlaced(box, "speed-up box");
    EXPECT_EQ(box->getCost(), cost(home->getBuildByIndexID(2)->getSpareTime()));
    ASSERT_TRUE(layouttouch::tapReaches(box->getFrame()->getCloseButton()));
    stepFor(1.f);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(queued().empty());
    // Values its confirm button never passes, answered straight: whatever the
    // value, the speed-up of index 2.
    size_t sent = 0;
    for (int answer : {-1, 0, 7}) {
        SUseMoneyBox::releaseInstance();
        ASSERT_TRUE(layouttouch::tapNode(speed)) << answer;
        box = SUseMoneyBox::getInstance();
        ASSERT_NE(box, nullptr) << answer;
        stepFor(0.5f);
        EXPECT_EQ(box->getCost(), cost(home->getBuildByIndexID(2)->getSpareTime())) << answer;
        bar->_onSpeedUpCallback(nullptr, &answer);
        EXPECT_EQ(queuedWithId(1222).size(), ++sent) << answer;
    }
    // Its confirm button, tapped.
    SUseMoneyBox::releaseInstance();
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(speed));
    ASSERT_NE(SUseMoneyBox::getInstance(), nullptr);
    stepFor(0.5f);
    ASSERT_TRUE(layouttouch::tapNode(SUseMoneyBox::getInstance()->getConfirmButton()));
    ASSERT_EQ(queuedWithId(1222).size(), 1u);
    const std::vector<char> r = queuedWithId(1222)[0];
    EXPECT_EQ(fieldAt<int32_t>(r, 4), 2);
    EXPECT_EQ(fieldAt<int32_t>(r, 8), 4);
    EXPECT_EQ(fieldAt<int32_t>(r, 12), 0);
    SUseMoneyBox::releaseInstance();

    // Credits below the cost at the next fill: the lack-of-credits box, no request.
    hub->getPlayerResourceInfo()->credits = 0;
    bar->setBuildingInfo(*home->getBuildByIndexID(2)->getRecord());
    bar->showUp();
    stepFor(0.5f);
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(speed));
    ASSERT_TRUE(SCommonMsgBox::hasSingleton());
    EXPECT_TRUE(SCommonMsgBox::getSingleton()->isVisible());
    EXPECT_TRUE(SUseMoneyBox::getInstance() == nullptr || !SUseMoneyBox::getInstance()->isVisible());
    EXPECT_TRUE(queuedWithId(1222).empty());
    // Its one button opens the mall on the top-up page.
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(SCommonMsgBox::getSingleton()->getLeftButton()));
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
}

TEST_F(BuildingPopupMenuTest, FullQueueOffersTheBuildEndingFirstItsChoicesGoOnOrStop) {
    // One queue, taken by the store's build of 125 s received 5 s ago.
    store({entry(0, 1, 1), entry(41, 2, 1), entry(4, 9, 0, 125), entry(46, 3, 1, 300)});
    enter();
    ASSERT_NE(select(2), nullptr);
    BuildInfoCtrl* builds = hub->GetBulidInfoCtrl();
    // The upgrade dialog of field 2 confirmed by its button 5 s after the
    // store's record came: the full queue box opens over the HUD.
    auto confirmUpgrade = [&]() -> SBuildingQueueWarningBox* {
        const bool reached = upgradeByTap(2, [&] {
            const engine::Clock::TimeOfDay stamp = builds->getBuildTimeStamp(9);
            engine::Clock::set(stamp.sec + 5, stamp.usec);
            net->clearSendPool();
        });
        EXPECT_TRUE(reached);
        SBuildingQueueWarningBox* box = SBuildingQueueWarningBox::getInstance();
        EXPECT_TRUE(box && box->isVisible());
        return reached && box && box->isVisible() ? box : nullptr;
    };
    SBuildingQueueWarningBox* box = confirmUpgrade();
    ASSERT_NE(box, nullptr);
    boxplacement::expectPlaced(box, "queue warning box");
    EXPECT_EQ(box->getCost(), cost(120));
    EXPECT_EQ(bar->getPendingIndex(), 9);
    EXPECT_TRUE(queued().empty());
    // Its frame's close answers nothing: no request, the box goes.
    ASSERT_TRUE(layouttouch::tapReaches(box->getFrame()->getCloseButton()));
    stepFor(1.f);
    EXPECT_EQ(SBuildingQueueWarningBox::getInstance(), nullptr);
    EXPECT_TRUE(queued().empty());

    // Values no button of the boxes gives, answered straight while the box is
    // open: -1 stops the upgrade, others let it go on.
    for (int choice : {-1, 0, 9}) {
        box = confirmUpgrade();
        ASSERT_NE(box, nullptr) << choice;
        bar->_onMinTimeSpeedUpCallback(nullptr, &choice);
        EXPECT_EQ(sentIds(), choice == -1 ? std::vector<int>{} : std::vector<int>{1200}) << choice;
        EXPECT_EQ(bar->getPendingIndex(), -1) << choice;
        ASSERT_TRUE(layouttouch::tapReaches(box->getFrame()->getCloseButton())) << choice;
        stepFor(1.f);
    }
    // Paying: the speed-up of the store, then at once the upgrade of the selected field.
    box = confirmUpgrade();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(layouttouch::tapReaches(box->getPayButton()));
    std::vector<std::vector<char>> all = queued();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(idOf(all[0]), 1222);
    EXPECT_EQ(fieldAt<int32_t>(all[0], 4), 9);
    EXPECT_EQ(idOf(all[1]), 1200);
    EXPECT_EQ(bar->getPendingIndex(), -1);
    EXPECT_EQ(SBuildingQueueWarningBox::getInstance(), nullptr);
    // Buying a queue: 1931, then the upgrade.
    box = confirmUpgrade();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->hasQueuePrice());
    ASSERT_TRUE(layouttouch::tapReaches(box->getQueueButton()));
    all = queued();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(idOf(all[0]), 1931);
    EXPECT_EQ(idOf(all[1]), 1200);
    EXPECT_EQ(SBuildingQueueWarningBox::getInstance(), nullptr);

    // The priced build replaced by another in its slot while the box is open:
    // its pay button sends no speed-up, and the upgrade goes on.
    box = confirmUpgrade();
    ASSERT_NE(box, nullptr);
    store({entry(0, 1, 1), entry(41, 2, 1), entry(2, 9, 0, 125), entry(46, 3, 1, 300)});
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapReaches(box->getPayButton()));
    EXPECT_EQ(sentIds(), std::vector<int>{1200});
    EXPECT_TRUE(engine::Log::contains("BuildingPopupMenu::DealSpeedUp() building 9 of type 4 is gone"));
    // No box open, so called straight: an answer without a pending build logs and stops.
    net->clearSendPool();
    int pay = 1;
    bar->_onMinTimeSpeedUpCallback(nullptr, &pay);
    EXPECT_TRUE(engine::Log::contains("BuildingPopupMenu::_onSpeedUpCallback  pointer is invalid"));
    EXPECT_TRUE(queued().empty());

    // The VIP choice: nothing sent, the upgrade stops, the VIP dialog opens.
    store({entry(0, 1, 1), entry(41, 2, 1), entry(4, 9, 0, 125), entry(46, 3, 1, 300)});
    box = confirmUpgrade();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(layouttouch::tapReaches(box->getVIPButton()));
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(bar->getPendingIndex(), -1);
    EXPECT_EQ(SBuildingQueueWarningBox::getInstance(), nullptr);
    EXPECT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(VIPUI::kDialogType));
}

TEST_F(BuildingPopupMenuTest, FreeQueueGoesStraightToTheResourceCheck) {
    store({entry(0, 1, 1), entry(41, 2, 1)});
    enter();
    ASSERT_NE(select(2), nullptr);
    // Enough: the upgrade request without any box.
    net->clearSendPool();
    ASSERT_TRUE(upgradeByTap(2, [&] { net->clearSendPool(); }));
    ASSERT_EQ(queuedWithId(1200).size(), 1u);
    EXPECT_EQ(SBuyResourceBox::getInstance(), nullptr);
    // Metal short: the buy box, whose buy sends the upgrade.
    setResources(100000, 100000, 10);
    ASSERT_TRUE(upgradeByTap(2, [&] { net->clearSendPool(); }));
    EXPECT_TRUE(queued().empty());
    ASSERT_NE(SBuyResourceBox::getInstance(), nullptr);
    boxplacement::expectPlaced(SBuyResourceBox::getInstance(), "buy box");
    ASSERT_TRUE(layouttouch::tapReaches(SBuyResourceBox::getInstance()->getBuyButton()));
    EXPECT_EQ(queuedWithId(1200).size(), 1u);
}

TEST_F(BuildingPopupMenuTest, UpgradeButtonOpensTheDialogOfTheBuildingCancelAsksFirst) {
    store({entry(0, 1, 1), entry(41, 2, 1), entry(46, 3, 1, 300)});
    hub->getPlayerResourceInfo()->buildQueues = 2;  // the hall's upgrade takes one
    enter();
    // The city centre gets its own dialog, other types the common one, at z 100.
    ASSERT_NE(select(1), nullptr);
    stepFor(0.5f);
    ASSERT_TRUE(layouttouch::tapNode(bar->getButton(kPopupBtnUpgrade)));
    BuildUpgradeInfoMain* main = dialogOnHud<BuildUpgradeInfoMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getZOrder(), 100);
    EXPECT_EQ(main->getBuildType(), 0);
    EXPECT_EQ(main->getNextLevel(), 2);
    main->DestroySelf();
    hud->hideBuildingButtons(true);
    stepFor(0.3f);  // the HUD puts back what the bar covered
    ASSERT_NE(select(2), nullptr);
    stepFor(0.5f);
    ASSERT_TRUE(layouttouch::tapNode(bar->getButton(kPopupBtnUpgrade)));
    BuildUpgradeInfo* dialog = dialogOnHud<BuildUpgradeInfo>();
    ASSERT_NE(dialog, nullptr);
    frame();
    boxplacement::expectPlaced(dialog, "upgrade dialog");
    EXPECT_EQ(dialog->getNameLabel()->getString(), "Probe41");
    // Its confirm reaches the bar: the upgrade request goes.
    net->clearSendPool();
    stepFor(0.5f);
    ASSERT_TRUE(layouttouch::tapNode(dialog->getConfirmButton()));
    EXPECT_EQ(queuedWithId(1200).size(), 1u);
    stepFor(1.f);
    EXPECT_EQ(dialogOnHud<BuildUpgradeInfo>(), nullptr);

    // Cancel of the hall's upgrade: the question first; its Cancel sends nothing, its OK the cancel.
    hud->hideBuildingButtons(true);
    stepFor(0.3f);  // the HUD puts back what the bar covered
    ASSERT_NE(select(3), nullptr);
    stepFor(0.5f);
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(bar->getButton(kPopupBtnCancel)));
    ASSERT_TRUE(SCommonMsgBox::hasSingleton());
    EXPECT_TRUE(queued().empty());
    SCommonMsgBox* question = SCommonMsgBox::getSingleton();
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(question->getRightButton()));  // Cancel
    EXPECT_TRUE(queued().empty());
    stepFor(0.7f);
    if (!bar->getButton(kPopupBtnCancel)->isVisible() ||
        bar->getButton(kPopupBtnCancel)->getParent() == nullptr) {
        hud->hideBuildingButtons(true);
        stepFor(0.3f);
        ASSERT_NE(select(3), nullptr);
        stepFor(0.5f);
    }
    ASSERT_TRUE(layouttouch::tapNode(bar->getButton(kPopupBtnCancel)));
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(question->getLeftButton()));  // OK
    ASSERT_EQ(queuedWithId(1205).size(), 1u);
    EXPECT_EQ(fieldAt<int32_t>(queuedWithId(1205)[0], 4), 3);
}

TEST_F(BuildingPopupMenuTest, SpeedUpAndUpgradeReachTheGameServerTheAnswerEndsTheCountdown) {
    scene->addChild(net);
    testsupport::GameServerSession session;
    ASSERT_TRUE(session.connect(net));
    // The game server finishes a sped-up build: its whole time is taken off.
    session.server.setHandler([](devserver::DevServer& server, const devserver::Record& r) {
        if (r.id != 1222 || r.bytes.size() < 8) return;
        std::vector<uint8_t> answer(16, 0);
        answer[0] = 16;
        answer[2] = 1223 & 0xFF;
        answer[3] = 1223 >> 8;
        std::memcpy(answer.data() + 4, r.bytes.data() + 4, 4);
        const int32_t seconds = 600;
        std::memcpy(answer.data() + 12, &seconds, 4);
        server.sendBytes(answer);
    });
    hub->GetBulidInfoCtrl()->Init();
    store({entry(0, 1, 1), entry(41, 2, 1, 600), entry(46, 3, 1)});
    hub->getPlayerResourceInfo()->buildQueues = 2;
    enter();
    ASSERT_NE(select(2), nullptr);
    stepFor(0.5f);
    ASSERT_TRUE(layouttouch::tapNode(bar->getButton(kPopupBtnSpeedUp)));
    ASSERT_NE(SUseMoneyBox::getInstance(), nullptr);
    stepFor(0.5f);
    ASSERT_TRUE(layouttouch::tapReaches(SUseMoneyBox::getInstance()->getConfirmButton()));
    ASSERT_TRUE(session.waitFor(1222));
    BuildInfoCtrl* builds = hub->GetBulidInfoCtrl();
    ASSERT_TRUE(session.stepUntil([builds] {
        const MSG_RESP_BUILDINFO_TEMP* e = builds->GetBulidInfoInfoByID(2);
        return e && e->secondsLeft <= 0;
    }));
    SUseMoneyBox::releaseInstance();

    // The hall's upgrade, confirmed in its dialog, goes out for index 3.
    hud->hideBuildingButtons(true);
    stepFor(0.3f);
    ASSERT_NE(select(3), nullptr);
    stepFor(0.5f);
    ASSERT_TRUE(layouttouch::tapNode(bar->getButton(kPopupBtnUpgrade)));
    BuildUpgradeInfo* dialog = dialogOnHud<BuildUpgradeInfo>();
    ASSERT_NE(dialog, nullptr);
    stepFor(0.5f);
    ASSERT_TRUE(layouttouch::tapNode(dialog->getConfirmButton()));
    ASSERT_TRUE(session.waitFor(1200));
    const devserver::Record upgrade = session.got(1200)[0];
    int32_t index = -1;
    ASSERT_GE(upgrade.bytes.size(), 12u);
    std::memcpy(&index, upgrade.bytes.data() + 8, 4);
    EXPECT_EQ(index, 3);
    session.disconnect();
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}

}  // namespace
