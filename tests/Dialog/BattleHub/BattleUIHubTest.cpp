// The battle hub (dialog 42) on the project's layouts: the opener, the page
// chosen by tag and loaded before the instance is selected, the centred
// page, the ranking page through its base, the result page.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Controls/SPageScroller.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/RankRecords.h"
#include "Dialog/MapViewTestSupport.h"
#include "UI/Battle/SBattleUI.h"
#include "UI/Dialog/Rank/RankDialog.h"
#include "UI/Dialog/Rank/RankPageBase.h"
#include "UI/Dialog/BattleHub/SBattleUIInstanceItem.h"
#include "UI/Dialog/BattleHub/SBattleUIInstancePage.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueExplainPage.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueMatchPage.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueRankPage.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueResultPage.h"
#include "UI/Dialog/BattleHub/SBattleUIRestrictedItem.h"
#include "UI/Dialog/BattleHub/SBattleUIRestrictedPage.h"
#include "UI/Dialog/BattleHub/SBattleUIStarBack.h"
#include "UI/Main/ClientControlTable.h"
#include "support/LayoutTouch.h"
#include "engine/DrawRecorder.h"
#include "UI/Dialog/SDialogBack.h"
#include "engine/AudioRecorder.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace mapviewtest;

namespace {

// Registering and unregistering both go by this name, so the tests that swap the ranking page and
// the code that restores it must use the same string.
const char* const kRankElement = "SBattleUILeagueRankPage";

// A ranking page that records the states it is put into.
class ProbeRankPage : public RankPageBase {
public:
    // Loads the result page's layout file, so the probe gets initialised from a layout that exists
    // without depending on the ranking page's own one.
    explicit ProbeRankPage(int priority) : RankPageBase("SBattleUILeagueResultPage.xml", priority) {}
    void searchByID(int64_t) override {}
    RankSts getRankSts() override { return m_sts; }
    // Keeps repeated states too, so a test can count the calls as well as read the last state.
    void setRankSts(RankSts sts) override {
        m_sts = sts;
        states.push_back(static_cast<int>(sts));
    }
    std::vector<int> states;

private:
    // Starts on the search state, so a top state read later can only come from a setRankSts()
    // call.
    RankSts m_sts = kRankStsSearch;
};

class ProbeRankPageFactory : public CustomControlFactory {
public:
    // A page whose init() fails is released here and null is returned. A good one goes to the
    // autorelease pool, so it lives on only if the layout code that asked for it keeps it.
    engine::Node* createControl(int priority, AttributeMap&) override {
        auto* page = new ProbeRankPage(priority);
        if (!page->init()) {
            page->release();
            return nullptr;
        }
        page->autorelease();
        return page;
    }
};

// Fixture for the whole hub: it registers the item and page factories the layouts name, clears the
// shown and last instance, and puts back the ranking page factory when a test has touched it.
class BattleUIHubTest : public MapViewTest {
protected:
    void SetUp() override {
        MapViewTest::SetUp();
        // The registrars ran once at start; earlier tests may have dropped the loader.
        LayoutManager* lm = LayoutManager::shareLayoutManager();
        lm->RegisterControlFactory("SBattleUIInstanceItem", new SBattleUIInstanceItemFactory());
        lm->RegisterControlFactory("SBattleUIRestrictedItem", new SBattleUIRestrictedItemFactory());
        lm->RegisterControlFactory("SBattleUIInstancePage", new SBattleUIInstancePageFactory());
        lm->RegisterControlFactory("SBattleUIRestrictedPage", new SBattleUIRestrictedPageFactory());
        ectypes()->initEctypeConfigData();
        // -1 stands for no instance. An id left by an earlier test would otherwise decide which
        // page the instance map opens on.
        ectypes()->setShowEctypeId(-1);
        ectypes()->setLastEctypeId(-1);
        // Done last, so that music() reports what the test itself played and nothing from the
        // set-up.
        engine::AudioRecorder::get().clearCalls();
    }
    void TearDown() override {
        // The layout manager is shared by the whole process. A probe left registered would be
        // built into the hub by later tests.
        if (m_probe) restoreRankFactory();
        ectypes()->setShowEctypeId(-1);
        MapViewTest::TearDown();
    }
    CEctypeInfoCtrl* ectypes() { return hub->GetEctypeInfoCtrl(); }
    // The client table's own factory for the element back, if it has one.
    static void restoreRankFactory() {
        LayoutManager* lm = LayoutManager::shareLayoutManager();
        // Goes first so that neither the probe nor an older factory stays under the name. If no
        // table row matches below, the element ends up with no factory.
        lm->UnRegisterControlFactory(kRankElement);
        for (size_t i = 0; i < ClientControlTable::rowCount(); ++i) {
            const ClientControlRow& row = ClientControlTable::rows()[i];
            // Compares the text, not the pointers: the row's name and kRankElement may be separate
            // copies of the same characters.
            if (std::string(row.name) == kRankElement) lm->RegisterControlFactory(row.name, row.make());
        }
    }
    // The probe stands in for the ranking page class (in place of the real one, if any).
    void useProbeRankPage() {
        LayoutManager* lm = LayoutManager::shareLayoutManager();
        lm->UnRegisterControlFactory(kRankElement);
        lm->RegisterControlFactory(kRankElement, new ProbeRankPageFactory());
        // Tells TearDown() to put the client's own factory back.
        m_probe = true;
    }
    // Null when no dialog is open and also when the open one is not the hub, so one null check in
    // a test covers both.
    SBattleUI* current() const { return dynamic_cast<SBattleUI*>(hud->getCurrentDialog()); }
    // The first argument of each playMusic call, in call order; back() is therefore the music
    // asked for last.
    static std::vector<std::string> music() {
        std::vector<std::string> out;
        for (const auto& c : engine::AudioRecorder::get().calls())
            if (c.name == "playMusic" && !c.args.empty()) out.push_back(c.args[0]);
        return out;
    }

    // Set by a test that changes the ranking page's registration in whatever way, even one that
    // merely removes it, and not just when the probe is installed.
    bool m_probe = false;
};

TEST_F(BattleUIHubTest, ShowOnTheLeaguePageLoadsItAndSelectsNothing) {
    SBattleUI::show(SBattleUI::kLeagueMatchPage, -1);
    SBattleUI* d = current();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(SBattleUI::kDialogType));
    EXPECT_EQ(d->getSelectedPage(), 5);
    EXPECT_EQ(d->getDefaultDefaultSeltEctypeId(), -1);
    auto* league = dynamic_cast<SBattleUILeagueMatchPage*>(d->getPage(5));
    ASSERT_NE(league, nullptr);
    EXPECT_TRUE(league->isVisible());
    EXPECT_TRUE(league->isInited());
    EXPECT_NE(league->GetContent(), nullptr);
    // The other pages keep the layout's visibility and stay unloaded.
    for (int tag : {1, 2, 3}) {
        // Tag 4 is left out of the list because the hub has no child with it; the test for page 4
        // below relies on that too.
        auto* page = dynamic_cast<SFileNode*>(d->getPage(tag));
        ASSERT_NE(page, nullptr) << tag;
        EXPECT_FALSE(page->isVisible()) << tag;
        EXPECT_FALSE(page->isInited()) << tag;
    }
    EXPECT_NE(dynamic_cast<SBattleUILeagueExplainPage*>(d->getPage(3)), nullptr);
    ASSERT_NE(d->getResultPage(), nullptr);
    EXPECT_FALSE(d->getResultPage()->isVisible());
    const std::vector<std::string> played = music();
    ASSERT_FALSE(played.empty());
    // Looks for a part of the name, so folder and extension do not matter.
    EXPECT_NE(played.back().find("instn_bg"), std::string::npos);

    // Leaving the hub plays sound 41.
    engine::AudioRecorder::get().clearCalls();
    hud->closeDialog();
    // Gives the closing time to finish; the dialog is gone and the music changed when this second
    // is over.
    stepFor(1.f);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    ASSERT_FALSE(music().empty());
    EXPECT_NE(music().back().find("galaxy"), std::string::npos);
}

// Opened by its type alone (the dialog manager, no page asked for), the hub
// shows its first page, the instance map.
TEST_F(BattleUIHubTest, OpenedByTypeTheHubShowsItsInstancePage) {
    hud->showDialog(SBattleUI::kDialogType);
    stepFor(0.5f);
    SBattleUI* d = current();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getSelectedPage(), SBattleUI::kInstancePage);
    auto* page = dynamic_cast<SBattleUIInstancePage*>(d->getPage(SBattleUI::kInstancePage));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(page->isInited());
    for (int tag : {2, 3, 5}) EXPECT_FALSE(d->getPage(tag)->isVisible()) << tag;
    // The title bar draws above the map, and its close takes the player out.
    auto* bar = dynamic_cast<SDialogBack*>(d->FindControl("1"));
    ASSERT_NE(bar, nullptr);
    engine::Node* close = bar->FindControl("1");
    ASSERT_NE(close, nullptr);
    // The bar's own backdrop would cover the page: the hub's lies under it.
    ASSERT_NE(bar->getBackground(), nullptr);
    EXPECT_FALSE(bar->getBackground()->isVisible());
    ASSERT_NE(d->FindControl("8"), nullptr);
    // A lower z order draws earlier: the hub's backdrop "8" has to stay under the page holder "5",
    // or it would hide the map.
    EXPECT_LT(d->FindControl("8")->getZOrder(), d->FindControl("5")->getZOrder());
    const engine::DrawRecorder& drawn = engine::DrawRecorder::get();
    ASSERT_TRUE(drawn.wasDrawn(close));
    // A later draw lies on top. The close button must come after the last thing drawn anywhere
    // under the page, not merely after the page node itself.
    EXPECT_GT(drawn.indexOf(close), drawn.lastIndexUnder(page));
    ASSERT_TRUE(layouttouch::tapNode(close));
    stepFor(1.f);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}

TEST_F(BattleUIHubTest, TheStarFieldDrawsTranslucent) {
    SBattleUI::show(SBattleUI::kLeagueMatchPage, -1);
    SBattleUI* d = current();
    ASSERT_NE(d, nullptr);
    // The stars are made while the dialog runs, so the children are counted after a few frames.
    stepFor(0.2f);
    auto* stars = dynamic_cast<SBattleUIStarBack*>(d->FindControl("2"));
    ASSERT_NE(stars, nullptr);
    EXPECT_FLOAT_EQ(stars->getAlpha(), 0.7f);
    ASSERT_TRUE(stars->isDone());
    ASSERT_EQ(stars->getChildren().size(), 40u);
    for (engine::Node* child : stars->getChildren()) {
        auto* star = dynamic_cast<engine::Sprite*>(child);
        ASSERT_NE(star, nullptr);
        // 0.7 * 255 is 178.5, cut down to 178. The plus sign turns the opacity byte into an int,
        // so a failure prints a number and not a character.
        EXPECT_EQ(+star->getOpacity(), 178);
    }
}

TEST_F(BattleUIHubTest, InstancePageSelectsTheInstanceBeforeItsLayoutWasEverDrawn) {
    // Instance 17 (ID 7) is on the second page of five.
    SBattleUI::show(SBattleUI::kInstancePage, 17);
    SBattleUI* d = current();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getDefaultDefaultSeltEctypeId(), 17);
    auto* page = dynamic_cast<SBattleUIInstancePage*>(d->getPage(1));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    ASSERT_NE(page->getScroller(), nullptr);
    // Pages count from 0 and hold five nodes: ID 7 gives (7 - 1) / 5 = 1. No time is stepped after
    // show(), so this holds only if the layout was loaded before the instance was selected.
    EXPECT_EQ(page->getScroller()->getCurPageID(), 1);
    // The league page was not asked for.
    EXPECT_FALSE(dynamic_cast<SFileNode*>(d->getPage(5))->isInited());
}

TEST_F(BattleUIHubTest, OverADialogTheHubGoesOnTopAndShownAgainChoosesTheNewPage) {
    // Another dialog is opened first, so the hub has something to lie over; hasBackDialog() below
    // confirms that it was kept.
    hud->showDialog(RankDialog::kDialogType);
    stepFor(0.5f);
    SBattleUI::show(SBattleUI::kRestrictedPage, 2);
    SBattleUI* d = current();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(hud->hasBackDialog());
    EXPECT_EQ(d->getSelectedPage(), 2);
    EXPECT_EQ(d->getDefaultDefaultSeltEctypeId(), 2);
    EXPECT_TRUE(d->getPage(2)->isVisible());
    stepFor(0.5f);
    SBattleUI::show(SBattleUI::kLeagueMatchPage, -1);
    // The same object as before: a second show() changes the open hub's page and instance and
    // builds no new dialog.
    EXPECT_EQ(current(), d);
    EXPECT_EQ(d->getSelectedPage(), 5);
    // The -1 replaces the 2 stored earlier, so an old instance does not carry over to a page that
    // has none.
    EXPECT_EQ(d->getDefaultDefaultSeltEctypeId(), -1);
    EXPECT_TRUE(d->getPage(5)->isVisible());
}

TEST_F(BattleUIHubTest, PageWithoutAChildStillStoresAndPageThreeIsCentred) {
    // No child has tag 4, yet page and instance are still stored, and nothing becomes visible for
    // them.
    SBattleUI::show(4, 9);
    SBattleUI* d = current();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getSelectedPage(), 4);
    EXPECT_EQ(d->getDefaultDefaultSeltEctypeId(), 9);
    EXPECT_EQ(d->getPage(4), nullptr);

    d->setSelItem(SBattleUI::kCentredPage, 3);
    engine::Node* page = d->getPage(3);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    const engine::Size2 win = engine::Stage::get().winSize();
    // Page 3 is placed by setSelItem() at the middle of the window, so the expected point is
    // worked out from the window size.
    EXPECT_FLOAT_EQ(page->getPosition().x, win.width / 2);
    EXPECT_FLOAT_EQ(page->getPosition().y, win.height / 2);
    EXPECT_EQ(d->getSelectedPage(), 3);
    EXPECT_TRUE(dynamic_cast<SFileNode*>(page)->isInited());
}

TEST_F(BattleUIHubTest, RankingAlwaysAsksForTheTopListAndIsSkippedWithoutAPage) {
    // Without a ranking page class for "6": a log line, nothing else.
    LayoutManager::shareLayoutManager()->UnRegisterControlFactory(kRankElement);
    // No probe is in place yet, but the factory is gone, so TearDown() has to restore it even if
    // the test stops early.
    m_probe = true;
    SBattleUI::show(SBattleUI::kLeagueMatchPage, -1);
    SBattleUI* d = current();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getRankPage(), nullptr);
    // Emptied first, so the line found below was written by this showRank() call.
    engine::Log::clear();
    d->showRank(-1);
    EXPECT_TRUE(engine::Log::contains("SBattleUI::showRank()"));
    // The ranking page is made together with the hub. The old hub has to go before the next
    // show(), or the probe would not be built.
    hud->closeDialog();
    stepFor(1.f);

    useProbeRankPage();
    SBattleUI::show(SBattleUI::kLeagueMatchPage, -1);
    d = current();
    ASSERT_NE(d, nullptr);
    auto* probe = dynamic_cast<ProbeRankPage*>(d->getRankPage());
    ASSERT_NE(probe, nullptr);
    EXPECT_FALSE(probe->isVisible());
    // Four different arguments, four recorded states, all 0: the argument has no influence on the
    // list that is asked for.
    for (int argument : {-1, 0, 1, 7}) d->showRank(argument);
    EXPECT_TRUE(probe->isVisible());
    EXPECT_TRUE(probe->isInited());
    EXPECT_EQ(probe->states, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(BattleUIHubTest, RankingShowsTheLeagueRankingPageOnItsTopList) {
    // Makes sure the real page class is registered, whatever an earlier test left behind; the flag
    // after it makes TearDown() register it afresh.
    restoreRankFactory();
    m_probe = true;
    SBattleUI::show(SBattleUI::kLeagueMatchPage, -1);
    SBattleUI* d = current();
    ASSERT_NE(d, nullptr);
    auto* page = dynamic_cast<SBattleUILeagueRankPage*>(d->getRankPage());
    ASSERT_NE(page, nullptr);
    // Drops the requests sent while the hub opened, so those read below come from showRank().
    net->clearSendPool();
    d->showRank(5);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getRankSts(), kRankStsTop);
    std::vector<int> pages;
    // Reads the four-byte page number at offset 4 of each queued 1706 request. None may be -1, and
    // the first must be 0, the start of the top list.
    for (const auto& r : queuedWithId(1706)) pages.push_back(fieldAt<int32_t>(r, 4));
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(std::count(pages.begin(), pages.end(), -1), 0);
    EXPECT_EQ(pages.front(), 0);
}

TEST_F(BattleUIHubTest, ResultPageShowsTheRecordAndClosesTheHubOnce) {
    SBattleUI::show(SBattleUI::kLeagueMatchPage, -1);
    SBattleUI* d = current();
    ASSERT_NE(d, nullptr);
    stepFor(0.5f);
    // Starts as zeros, so both names end at the first byte that was not written. They go to
    // offsets 26 and 76, and the label checked below shows the one from 76.
    unsigned char bytes[sizeof(MSG_RESP_MATCH_RESULT)] = {};
    std::memcpy(bytes + 26, "Ada", 3);
    std::memcpy(bytes + 76, "Vex", 3);
    MSG_RESP_MATCH_RESULT record;
    record.copyFrom(bytes, static_cast<int>(sizeof bytes));
    d->showResult(&record);
    SBattleUILeagueResultPage* result = d->getResultPage();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    auto* name = dynamic_cast<engine::LabelTTF*>(result->FindControl("3/1/2"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Vex");
    engine::AudioRecorder::get().clearCalls();
    // Nobody touches the page here: within 4.5 seconds of showResult() the hub has closed by
    // itself.
    stepFor(4.5f);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    // Waits on past the closing, so a second close from a timer still running would add another
    // "ECloseWin" and break the count of 1.
    stepFor(5.f);
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "ECloseWin"), 1);
}

}  // namespace
