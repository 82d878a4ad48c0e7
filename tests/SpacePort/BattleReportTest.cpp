// The battle report: outcome art, lists and trophies from the result, the
// show sequence stepped frame by frame, the ways out, the replay download
// against a loopback HTTP server, and fighting an instance again.
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/EctypeRecords.h"
#include "DataCtrl/ReportRecords.h"
#include "HttpServer.h"
#include "Platform/ApplicationInfo.h"
#include "SpacePort/BattleMapTestSupport.h"
#include "UI/Battle/PVPSeachRival.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/SettingDialog.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/SpacePort/BattleReportReplay.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "UI/SpacePort/BattleReportRewardItem.h"
#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/TouchDelegate.h"
#include "support/BoxPlacement.h"
#include "support/LayoutTouch.h"

namespace {

using battletest::BattleMapTest;

// Drives the battle report from a fight result to its closing, and checks what the player sees and
// what the game sends. The fixture installs a pack with known prices, builds results with pvp(),
// opens them with open() and steps frames until the show has reached the part under test. Buttons
// are tapped through their layout paths, and a tap on the bar needs barIn() first, because the bar
// arrives only with step 3. Replay cases serve gzipped records from a local server and watch which
// messages are posted once the download has ended. Limits, SP and prices come from the shared hub,
// so a case sets them before it taps.
const char* const kSysParam = R"(<?xml version="1.0" encoding="utf-8"?>
<SysParam>
    <Row ID="3">
        <Param MaxBuySpCount="5" BuySp_Credit="10,20,50" MaxRefreshEliteEctypeTimes="2" RefreshEliteEctype_Credit="30,60"/>
    </Row>
</SysParam>
)";

// The ids posted under some names, in order.
class Watcher : public engine::Object {
public:
    // Copies the pointers, not the texts, so the ids must outlive the watcher; the callers pass
    // string literals. The parameter hides the public member of the same name, which stays empty
    // until a message arrives.
    explicit Watcher(std::initializer_list<const char*> ids) : m_ids(ids) {
        for (const char* id : m_ids)
            engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(Watcher::seen), id);
    }
    // Takes back each registration made in the constructor, so the notifier keeps no pointer to a
    // watcher that has gone out of scope.
    ~Watcher() override {
        for (const char* id : m_ids) engine::Notifier::get().removeObserver(this, id);
    }
    void seen(engine::Object* o) {
        // An object of another type, or none, is skipped by the cast, so the list holds real
        // messages only, in the order of their posting.
        if (auto* m = dynamic_cast<SMessage*>(o)) ids.push_back(m->GetMsgIDInt());
    }
    std::vector<int> ids;

private:
    std::vector<const char*> m_ids;
};

std::string gzipped(const std::string& plain) {
    // compressBound() reckons with the smaller zlib wrapper. The extra 64 bytes make room for the
    // longer gzip header and trailer, so one deflate call can finish the stream.
    std::string out(compressBound(plain.size()) + 64, '\0');
    z_stream zs{};
    // Adding 16 to the window bits makes zlib write a gzip wrapper instead of its own.
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    zs.avail_in = static_cast<uInt>(plain.size());
    zs.next_out = reinterpret_cast<Bytef*>(&out[0]);
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    // The buffer was sized for the worst case, so it is cut to the bytes really written; zeros
    // left at the end would become part of the served file.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// A battle record file of one bout start.
std::string replayFile() {
    std::string out;
    auto put32 = [&out](int v) {
        // Writes the lowest byte first whatever the machine's own order is: 1413 is 0x0585 and
        // becomes 85 05 00 00.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const std::vector<char> bout = battletest::boutStart(2);
    // Three words precede the payload: a 1, the message id 1413 and the payload's length in bytes.
    // The length must match the bytes appended after it.
    put32(1);
    put32(1413);
    put32(static_cast<int>(bout.size()));
    out.append(bout.begin(), bout.end());
    return out;
}

class BattleReportTest : public BattleMapTest {
protected:
    void SetUp() override {
        BattleMapTest::SetUp();
        auto over = packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/battle/pack");
        // Replaces one file of the fixture pack, so the cases can count on 5 SP purchases, 2 elite
        // resets and the two price lists above.
        over["xml/base/SysParam.xml"] = kSysParam;
        installPack(over);
        hub->initMesageFunc();
        // These counters and download states are static and outlive a case, so they are cleared
        // here before anything is counted.
        SBattleSelectUI::resetRequests();
        BattleReportReplay::resetForTest();
        // Enough to pay the dearest price a case confirms, which is 60.
        hub->getPlayerResourceInfo()->credits = 1000;
    }
    void TearDown() override {
        // Downloads are drained first, while the HUD and the map they may report to still exist.
        waitForFetches();
        // The rating switch and the language belong to the whole process, so they are put back for
        // the cases that follow.
        ApplicationInfo::getInstance()->setCommentStar(false);
        CCSetCurrentLanguage(0);
        BattleMapTest::TearDown();
    }
    static void waitForFetches() {
        // Waits at most 600 rounds of 10 ms, about 6 seconds, and draws a frame in each so that
        // finished downloads can be handled. When the time runs out it returns without failing,
        // and the caller's own checks have to notice.
        for (int i = 0; i < 600 && ZurEvadi::httpFetchesRunning() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            frame();
        }
        // One more frame after the count has dropped to zero handles whatever the last download
        // left for the main thread.
        frame();
    }
    // The result is told from the attacker's side: 1 means the attacker won and 0 that the
    // defender held. The same 0 is therefore a defeat with attacker true and a victory with
    // attacker false. Fields not set here keep the record's defaults.
    static MSG_RESP_FIGHTRESULT pvp(int result, bool attacker = true) {
        MSG_RESP_FIGHTRESULT r;
        r.fightType = 0;
        r.viewerAttacker = attacker ? 1 : 0;
        r.result = static_cast<int16_t>(result);
        return r;
    }
    BattleReport* open(const MSG_RESP_FIGHTRESULT& r, bool below = false) {
        // The other dialog must be up before the report is shown, so that it becomes the one the
        // report returns to.
        if (below) {
            hud->changeDialog(SettingDialog::kDialogType, false, false);
            frame();
        }
        BattleReport_Show(&r, r.openMode == 1);
        frame();
        // Null when something other than a report is the current dialog, so callers can assert on
        // the result.
        return report();
    }
    // The button bar slides in with step 3 of the show.
    static void barIn(BattleReport* report) {
        // Step 3 has only started when this returns. The further 0.2 s let the bar reach its
        // place, without which a tap on its buttons would miss.
        stepUntilStep(report, 3);
        stepFor(0.2f);
    }
    BattleReport* report() const { return dynamic_cast<BattleReport*>(hud->getCurrentDialog()); }
    static engine::Node* node(BattleReport* report, const char* path) { return report->FindControl(path); }
    static std::string frameAt(BattleReport* report, const char* path) {
        engine::Sprite* sprite = nullptr;
        report->FindControl(&sprite, path);
        return sprite ? hudtest::frameOf(sprite) : std::string("<none>");
    }
    static std::string text(BattleReport* report, const char* path) {
        engine::LabelTTF* label = nullptr;
        report->FindControl(&label, path);
        return label ? label->getString() : std::string("<none>");
    }
    // Steps until the show sequence has started `step`.
    static bool stepUntilStep(BattleReport* report, int step, float limit = 5.f) {
        // getAnimStep() holds the number of the step due next, so a value above `step` means that
        // this one has started. The default limit of 5 seconds is about 300 frames, and false
        // comes back if the show stops earlier.
        for (float t = 0; t < limit; t += 1.f / 60) {
            if (report->getAnimStep() > step) return true;
            frame();
        }
        return report->getAnimStep() > step;
    }
    int sentCount(int id) const { return static_cast<int>(queuedWithId(id).size()); }
    void addCommander(int64_t id, int level, int exp) {
        CCommanderCtrl* c = hub->GetCommanderInfoCtrl();
        // A commander needs an entry in both maps under the same decimal key. The base entry keeps
        // its defaults, and the level and experience go into the detail entry.
        c->GetCommanderAllBaseInfo()[std::to_string(id)] = MSG_RESP_COMMANDERBASEINFO_TEMP();
        MSG_RESP_COMMANDERINFOEX& ex = c->GetCommanderAllDetailInfo()[std::to_string(id)];
        ex.info.commanderId = id;
        ex.info.level = static_cast<int8_t>(level);
        ex.info.exp = exp;
    }
    // The elite instance 7 with `used` fights and `resets` resets today.
    void eliteState(int used, int resets) {
        // The state goes in as a server message and not through setters, so the real handler
        // parses it. The numbers paired with the values are byte offsets: the instance id is at 4,
        // the fights used at 20 and the resets at 28.
        hudtest::Rec r(1940, 4 + sizeof(PassEctypeInfo));
        r.i32(4, 7).i32(8, 6).i32(12, 0).i32(16, 3).i32(20, used).i32(28, resets);
        hudtest::post(1940, r.b);
        CEctypeInfoCtrl* e = hub->GetEctypeInfoCtrl();
        // Fighting again refers to the last fight, so id and type must name the instance posted
        // above. Type 1 takes the elite path with its daily limit; cases that test the SP set the
        // type to 0 afterwards.
        e->setLastFightEctypeId(7);
        e->setLastFightEctypeType(1);
    }
    // A won instance fight shown, its fight-again button tapped.
    BattleReport* fightAgainTapped() {
        MSG_RESP_FIGHTRESULT r = pvp(1);
        r.fightType = 1;
        r.galaxyId = 99;  // the instance, not the player's own galaxy
        hub->getPlayerRoleInfo()->homeId = 1;
        BattleReport* rep = open(r);
        EXPECT_NE(rep, nullptr);
        if (rep == nullptr) return nullptr;
        barIn(rep);
        // The same button that plays the replay after a PVP fight starts the fight again after an
        // instance fight.
        EXPECT_TRUE(layouttouch::tap(rep->getLayoutRoot(), "63/1/2"));
        frame();
        return rep;
    }
    // A finger on the spending box's confirm, once it has opened.
    static bool confirmUseBox() {
        // The box can't take a touch while it is still opening, so a second passes before the tap.
        engine::Stage::get().stepFor(1.0);
        SUseMoneyBox* box = SUseMoneyBox::getInstance();
        return box != nullptr && layouttouch::tapReaches(box->getConfirmButton());
    }
    static bool useBoxShown() {
        SUseMoneyBox* box = SUseMoneyBox::getInstance();
        // The instance can exist while hidden, so both the pointer and its visibility count.
        return box && box->isVisible();
    }
};

TEST_F(BattleReportTest, OutcomeArtStarsAndShortcutsFollowThePlayersSide) {
    struct Case {
        const char* what;
        int fightType, result;
        bool attacker;
        int outcome;
        const char* title;
        bool stars;
        int shade;
    } cases[] = {
        {"attacker won", 0, 1, true, 0, "report_win.png", true, 10},
        {"defender held", 0, 0, false, 0, "report_win.png", true, 10},
        {"attacker lost", 0, 0, true, 1, "report_lose.png", false, 143},
        {"draw", 0, 2, true, 2, "report_draw.png", false, 10},
        {"league draw", 2, 7, false, 2, "report_draw.png", false, 10},
    };
    // Outcome 0 is a victory, 1 a defeat and 2 a draw, seen by the viewer. Result 0 gives outcome
    // 0 to the defender and 1 to the attacker, so a mix-up of the sides would swap the two title
    // pictures. The league draw arrives as result 7 with fight type 2.
    for (const Case& c : cases) {
        MSG_RESP_FIGHTRESULT r = pvp(c.result, c.attacker);
        r.fightType = static_cast<uint8_t>(c.fightType);
        BattleReport* rep = open(r);
        ASSERT_NE(rep, nullptr) << c.what;
        EXPECT_EQ(hud->getCurrentDialogID(), 37u);
        EXPECT_EQ(rep->getOutcome(), c.outcome) << c.what;
        EXPECT_EQ(frameAt(rep, "61/10"), c.title) << c.what;
        engine::Sprite* shade = nullptr;
        ASSERT_NE(rep->FindControl(&shade, "1"), nullptr);
        EXPECT_EQ(shade->getOpacity(), c.shade) << c.what;
        EXPECT_EQ(node(rep, "61/18")->isVisible(), c.stars) << c.what;
        EXPECT_EQ(node(rep, "61/17")->isVisible(), c.stars) << c.what;
        EXPECT_EQ(node(rep, "62")->isVisible(), c.outcome == 1) << c.what;
        // Panels 62 and 7 exclude each other: the first belongs to a defeat, the second to a
        // victory and also to a draw.
        EXPECT_EQ(node(rep, "7")->isVisible(), c.outcome != 1) << c.what;
        EXPECT_EQ(text(rep, "101/1/32"),
                  CCLocalizedString(c.outcome == 1 ? "BattleReport_26" : "BattleReport_15"))
            << c.what;
        EXPECT_EQ(node(rep, "102/1/34")->isVisible(), c.fightType == 2) << c.what;
        // No replay address: the replay button takes no touches.
        CMScale9Button* replay = nullptr;
        ASSERT_NE(rep->FindControl(&replay, "63/1/2"), nullptr);
        EXPECT_FALSE(replay->isTouchEnabled()) << c.what;
        // Each report is closed before the next one opens, so that open() finds the new report and
        // not the old one.
        hud->hideDialog();
        frame();
    }
    // Showing a report must not by itself put the shared battle map into replay mode.
    EXPECT_FALSE(BattleMap::sharedBattleMap()->isReplay());
}

TEST_F(BattleReportTest, ListsHoldTheLossesCommandersAndRewardsInOrder) {
    addCommander(501, 1, 10);
    addCommander(502, 1, 10);
    MSG_RESP_FIGHTRESULT r = pvp(1);
    r.exp[0].commanderId = 501;
    r.exp[0].exp = 20;
    r.exp[1].commanderId = 502;
    r.exp[1].exp = 30;
    // Slot 2 is empty, and the commander list ends at the first empty slot, so 503 in slot 3 never
    // makes a cell and the count stays at 2.
    r.exp[3].commanderId = 503;  // after the end of the list
    r.exp[3].exp = 5;
    r.robbed[0].amounts[FightRobResource::kMetal] = 100;
    r.robbed[0].amounts[FightRobResource::kGold] = 50;
    r.robbed[1].amounts[FightRobResource::kSp] = 3;
    r.awards[2].awardId = 1001;
    r.awards[2].count = 2;
    // Each loss is a count followed by a body id. Slots 1 and 2 stay empty, yet the entry in slot
    // 3 is still listed: unlike the commanders, losses may have gaps.
    r.attackerLoss[0] = {4, 1101};
    r.attackerLoss[3] = {1500, 1201};
    r.defenderLoss[0] = {9, 1101};
    BattleReport* rep = open(r);
    ASSERT_NE(rep, nullptr);
    EXPECT_TRUE(rep->isOwnCommanderExp());
    EXPECT_TRUE(rep->isShowExpList());
    SScale9ButtonList* commanders = rep->getCommanderList();
    SScale9ButtonList* rewards = rep->getRewardList();
    ASSERT_EQ(commanders->count(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* cell = dynamic_cast<BattleReportRewardItem*>(commanders->GetButtonAtIndex(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getIndex(), i);
        EXPECT_EQ(cell->getTag(), i + 1);
        EXPECT_EQ(cell->getRewardId(), 501 + i);
    }
    // Cells follow the kind of resource and not its source: metal and gold come from the first
    // robbed record, SP from the second, and the awarded item closes the row. Kinds with no amount
    // make no cell.
    const std::vector<int64_t> ids = {0, 2, 10, 1001};  // metal, gold, SP, the item
    ASSERT_EQ(rewards->count(), 4);
    for (int i = 0; i < 4; ++i) {
        auto* cell = dynamic_cast<BattleReportRewardItem*>(rewards->GetButtonByTag(i + 1));
        ASSERT_NE(cell, nullptr) << i;
        // Tags start at 1 in each list, but the index runs on through both. After commander cells
        // 0 and 1 the first reward has index 2 and the last has 5.
        EXPECT_EQ(cell->getIndex(), i + 2) << i;
        EXPECT_EQ(cell->getRewardId(), ids[i]) << i;
        EXPECT_FALSE(cell->isAwardShown()) << i;
    }
    ASSERT_EQ(rep->getDamageList()->count(), 2);  // the attacker's own losses
    EXPECT_FALSE(rep->hasTrophies());

    // A shorter record: what it does not hold is back at the defaults.
    MSG_RESP_FIGHTRESULT shortRecord = r;
    // The size in the record's head decides how much of it counts. With 32 bytes the awards and
    // losses lie beyond the end, so their values in memory must be ignored: an award id reads -1
    // and a loss reads 0.
    shortRecord.head.usSize = 32;
    rep->setInfo(&shortRecord);
    EXPECT_EQ(rep->getResult()->awards[2].awardId, -1);
    EXPECT_EQ(rep->getResult()->attackerLoss[0].lost, 0);
    EXPECT_EQ(rep->getRewardList()->count(), 0);
    EXPECT_EQ(rep->getDamageList()->count(), 0);
    hud->hideDialog();
    frame();

    // A defender's commanders gain nothing on the report; its losses are the defender's.
    MSG_RESP_FIGHTRESULT d = r;
    // The same fight seen from the other side: the one defender loss replaces the two attacker
    // losses, while all 4 rewards stay.
    d.viewerAttacker = 0;
    d.result = 0;
    rep = open(d);
    ASSERT_NE(rep, nullptr);
    EXPECT_FALSE(rep->isShowExpList());
    EXPECT_EQ(rep->getCommanderList()->count(), 0);
    EXPECT_EQ(rep->getDamageList()->count(), 1);
    EXPECT_EQ(rep->getRewardList()->count(), 4);
    // Without commander cells ahead of it, the first reward starts the common count at 0 instead
    // of 2.
    EXPECT_EQ(dynamic_cast<BattleReportRewardItem*>(rep->getRewardList()->GetButtonByTag(1))->getIndex(), 0);
}

TEST_F(BattleReportTest, TrophiesRevealEveryCellAndShowTheChange) {
    hub->getPlayerResourceInfo()->cups = 300;
    // The player's 300 cups already include the change, so the count shown first is worked back:
    // 300 - 12 is 288 for the gain, and 300 + 7 is 307 for the loss.
    for (int change : {12, -7}) {
        MSG_RESP_FIGHTRESULT r = pvp(1);
        r.robbed[0].amounts[FightRobResource::kTrophies] = change;
        r.robbed[0].amounts[FightRobResource::kHe3] = 40;
        BattleReport* rep = open(r);
        ASSERT_NE(rep, nullptr);
        EXPECT_TRUE(rep->hasTrophies());
        EXPECT_EQ(rep->getTrophies(), change);
        EXPECT_EQ(text(rep, "8/3"), change > 0 ? "+12" : "-7");
        EXPECT_EQ(text(rep, "8/2"), std::to_string(300 - change));
        ASSERT_EQ(rep->getRewardList()->count(), 1);  // trophies make no cell
        auto* cell = dynamic_cast<BattleReportRewardItem*>(rep->getRewardList()->GetButtonByTag(1));
        // With trophies the reward cell stands open from the start, where the plain list test
        // found its cells still closed.
        EXPECT_TRUE(cell->isAwardShown());
        // The list slides in and the next step follows it.
        ASSERT_TRUE(stepUntilStep(rep, 4));
        // Once the sequence has passed step 4, the label has moved from the earlier count to the
        // present one.
        EXPECT_EQ(text(rep, "8/2"), "300");
        hud->hideDialog();
        frame();
    }
}

TEST_F(BattleReportTest, TheStarsFlashAWhileApartAfterThePrintingBegins) {
    MSG_RESP_FIGHTRESULT r = pvp(1);
    r.stars = 3;
    BattleReport* rep = open(r);
    ASSERT_NE(rep, nullptr);
    ASSERT_TRUE(stepUntilStep(rep, 3));  // step 3 runs: the printing begins 0.6 s later
    auto flash = [rep](int i) { return node(rep, ("61/23/" + std::to_string(i)).c_str())->isVisible(); };
    // The checks bracket each flash. At 0.05 s into the printing none shows, the first comes by
    // 0.15 s, the second between 0.15 and 0.45 s and the third between 0.45 and 0.75 s.
    stepFor(0.65f);
    EXPECT_FALSE(flash(1));
    stepFor(0.1f);  // 0.15 s into the printing
    EXPECT_TRUE(flash(1));
    EXPECT_FALSE(flash(2));
    stepFor(0.3f);  // 0.45
    EXPECT_TRUE(flash(2));
    EXPECT_FALSE(flash(3));
    stepFor(0.3f);  // 0.75
    EXPECT_TRUE(flash(3));
    stepFor(1.f);
    const std::vector<engine::Sprite*>& stars = rep->getStarSprites();
    ASSERT_EQ(stars.size(), 3u);
    for (engine::Sprite* s : stars) ASSERT_NE(s, nullptr);
    // After the printing the stars rest at their final sizes: the first two at three quarters, the
    // third at full size.
    EXPECT_FLOAT_EQ(stars[0]->getScale(), 0.75f);
    EXPECT_FLOAT_EQ(stars[1]->getScale(), 0.75f);
    EXPECT_FLOAT_EQ(stars[2]->getScale(), 1.f);
    for (engine::Sprite* s : stars) EXPECT_TRUE(s->isVisible());
    hud->hideDialog();
    frame();

    // With two stars won, the third sprite must stay hidden even after the whole show has run.
    r.stars = 2;
    rep = open(r);
    ASSERT_NE(rep, nullptr);
    stepFor(4.f);
    EXPECT_TRUE(rep->getStarSprites()[1]->isVisible());
    EXPECT_FALSE(rep->getStarSprites()[2]->isVisible());
}

TEST_F(BattleReportTest, ADefeatEndsAtThePromptPanelAndAVictoryRevealsItsRewardsThenAsksForARating) {
    ApplicationInfo::getInstance()->setCommentStar(true);
    // The count goes through the normal result message, so the fifth post raises the flag that the
    // prompt at the end of a victory depends on.
    for (int i = 0; i < 5; ++i) hudtest::post(1415, battletest::result());  // the fifth fight asks
    ASSERT_TRUE(hub->GetFightInfoCtrl()->getShowAppraiseBoxFlag());
    // The art needs a real size here, because the case checks that the whole title lies in the
    // window.
    hudtest::addFrame("report_lose.png", 400, 120);
    MSG_RESP_FIGHTRESULT lost = pvp(0);
    BattleReport* rep = open(lost);
    ASSERT_NE(rep, nullptr);
    // Six seconds are more than the full show takes, so a step that has not run by then is not
    // just late.
    stepFor(6.f);
    EXPECT_EQ(rep->getAnimStep(), 4);  // step 4 never runs
    EXPECT_TRUE(layouttouch::expectInWindow(node(rep, "61/10"), "the title art, dropped lower after a defeat"));
    EXPECT_EQ(node(rep, "62")->getPosition(), engine::Vec2(0, 0));
    // The rating flag is up at this point, yet a defeat must not bring the prompt; it is kept for
    // the victory below.
    EXPECT_FALSE(node(rep, "31")->isVisible());
    hud->hideDialog();
    frame();

    MSG_RESP_FIGHTRESULT won = pvp(1);
    won.robbed[0].amounts[FightRobResource::kMetal] = 10;
    won.robbed[0].amounts[FightRobResource::kHe3] = 20;
    won.robbed[0].amounts[FightRobResource::kGold] = 30;
    rep = open(won);
    ASSERT_NE(rep, nullptr);
    ASSERT_TRUE(stepUntilStep(rep, 3));
    // A cell counts as revealed only when its show node exists and is visible. A missing cell
    // gives false instead of a crash.
    auto revealed = [rep](int tag) {
        auto* cell = dynamic_cast<BattleReportRewardItem*>(rep->getRewardList()->GetButtonByTag(tag));
        return cell && cell->getShowNode() && cell->getShowNode()->isVisible();
    };
    // The first reveal starts 0.4 s after the result shows; one cell after another.
    stepFor(0.55f);
    EXPECT_FALSE(revealed(1));
    stepFor(0.1f);
    EXPECT_TRUE(revealed(1));
    EXPECT_FALSE(revealed(2));
    // The list takes no touches while cells are still being revealed, so it can't be moved under
    // the running animation; it accepts them again once the last cell is open.
    EXPECT_FALSE(rep->getRewardList()->isTouchEnabled());
    stepFor(0.4f);
    EXPECT_TRUE(revealed(2));
    EXPECT_FALSE(revealed(3));
    EXPECT_EQ(rep->getAnimStep(), 4);
    stepFor(0.8f);
    EXPECT_TRUE(revealed(3));
    // Step 4 starts only after the third cell has been revealed, and the prompt appears with it.
    EXPECT_EQ(rep->getAnimStep(), 5);
    EXPECT_TRUE(rep->getRewardList()->isTouchEnabled());
    ASSERT_TRUE(node(rep, "31")->isVisible());

    // Later: the state 1 is sent and the prompt waits for the next count.
    ASSERT_TRUE(layouttouch::tap(rep->getLayoutRoot(), "31/2/3"));
    frame();
    EXPECT_EQ(sentCount(1919), 1);
    EXPECT_EQ(hub->getPlayerInfo()->ratingState, 1);
    // The flag is down again, so the next victory doesn't ask at once.
    EXPECT_FALSE(hub->GetFightInfoCtrl()->getShowAppraiseBoxFlag());
}

TEST_F(BattleReportTest, LeavingGoesWhereTheFightCameFrom) {
    // A stored report returns to the dialog below, shown again, and asks for the view.
    MSG_RESP_FIGHTRESULT stored = pvp(1);
    stored.openMode = 1;
    stored.reportId = 55;
    BattleReport* rep = open(stored, true);
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(hud->backDialogCount(), 1u);
    // A hidden dialog below is the harder case: leaving must make it visible again and not merely
    // current.
    hud->getBackDialog(SettingDialog::kDialogType)->setVisible(false);  // as the replay left it
    barIn(rep);
    ASSERT_TRUE(layouttouch::tap(rep->getLayoutRoot(), "63/1/0"));
    frame();
    EXPECT_EQ(sentCount(1100), 1);
    EXPECT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(SettingDialog::kDialogType));
    EXPECT_TRUE(hud->getCurrentDialog()->isVisible());
    hud->hideDialog();
    frame();

    // A live PVP victory closes and searches for the next rival; a defeat only closes.
    const int searches = PVPSeachRival_ShowCalls();
    rep = open(pvp(1));
    barIn(rep);
    ASSERT_TRUE(layouttouch::tap(rep->getLayoutRoot(), "63/1/0"));
    // The search starts some time after the report has closed, so half a second passes before the
    // calls are counted.
    stepFor(0.5f);
    EXPECT_EQ(PVPSeachRival_ShowCalls(), searches + 1);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    rep = open(pvp(0));
    barIn(rep);
    ASSERT_TRUE(layouttouch::tap(rep->getLayoutRoot(), "63/1/0"));
    stepFor(0.5f);
    // The count is still the one the victory left, so the defeat added no search of its own.
    EXPECT_EQ(PVPSeachRival_ShowCalls(), searches + 1);

    // An instance fight opens the instance selection.
    MSG_RESP_FIGHTRESULT instance = pvp(0);
    // A defeat is enough here: leaving an instance fight leads to the selection whatever its
    // result.
    instance.fightType = 1;
    rep = open(instance);
    barIn(rep);
    ASSERT_TRUE(layouttouch::tap(rep->getLayoutRoot(), "63/1/0"));
    frame();
    EXPECT_EQ(SBattleSelectUI::getShowCount(), 1);
    EXPECT_EQ(view->getCurrentView(), 0);
}

TEST_F(BattleReportTest, TheReplayIsDownloadedAndPlayedWithItsResultLast) {
    vtest::HttpServer server(engine::Files::get().writablePath() + "served/");
    std::filesystem::create_directories(server.root());
    ASSERT_TRUE(server.start());
    {
        std::ofstream(server.root() + "r1.gz", std::ios::binary) << gzipped(replayFile());
        const std::string whole = gzipped(replayFile());
        // A gzip file ends in 8 bytes of checksum and length. Without the last 6 the packed data
        // is whole but can't be verified, so the file arrives and is still refused as damaged.
        std::ofstream(server.root() + "bad.gz", std::ios::binary) << whole.substr(0, whole.size() - 6);
    }
    // Removes a copy left by an earlier run, so a replay that plays must have come through this
    // download.
    std::remove((engine::Files::get().writablePath() + "r1.gz").c_str());
    enter(3);
    MSG_RESP_FIGHTRESULT r = pvp(1);
    r.reportId = 31;
    // The path selects the file on the server, while the name after the last "=" is the one it is
    // stored under.
    std::snprintf(r.replayUrl, sizeof r.replayUrl, "%s", server.url("/r1.gz?f=r1.gz").c_str());
    BattleReport* rep = open(r);
    ASSERT_NE(rep, nullptr);
    // Registered after the report is open, so the list holds what the replay posts and nothing
    // from before.
    Watcher watch({"1413", "1415"});
    barIn(rep);
    ASSERT_TRUE(layouttouch::tap(rep->getLayoutRoot(), "63/1/2"));
    EXPECT_TRUE(rep->isFetchingReplay());
    EXPECT_EQ(hud->getCurrentDialog(), rep);                        // the report waits as it is
    ASSERT_TRUE(layouttouch::tap(rep->getLayoutRoot(), "63/1/2"));  // no second download
    waitForFetches();
    EXPECT_EQ(server.count("GET", "/r1.gz"), 1);
    // 1413 comes from the record file, while 1415 is the result, which the report adds itself
    // after the record has been played in.
    EXPECT_EQ(watch.ids, (std::vector<int>{1413, 1415}));
    EXPECT_EQ(BattleMap::sharedBattleMap()->getReplayFile(), engine::Files::get().writablePath() + "r1.gz");
    // The partial file must be gone once the download is complete, leaving only the final name.
    EXPECT_FALSE(std::ifstream(engine::Files::get().writablePath() + "r1.gz.part").good());
    leave();  // the battle map would open the replayed result's report
    hud->hideDialog();
    frame();

    // A damaged file: the toast, and the report stays.
    BattleReport_ResetRequests();
    std::snprintf(r.replayUrl, sizeof r.replayUrl, "%s", server.url("/bad.gz?f=bad.gz").c_str());
    rep = open(r);
    ASSERT_NE(rep, nullptr);
    barIn(rep);
    ASSERT_TRUE(layouttouch::tap(rep->getLayoutRoot(), "63/1/2"));
    waitForFetches();
    EXPECT_EQ(toastText(), CCLocalizedString("UI_BattleReport_14", "UI_BattleReport_14"));
    EXPECT_EQ(report(), rep);
    EXPECT_FALSE(rep->isFetchingReplay());

    // Closed before the answer: nothing happens afterwards.
    hud->hideDialog();
    frame();
    vtest::HttpServer::Fault slow;
    // Holding the answer back for 300 ms makes sure that the report is closed while the download
    // is still running.
    slow.headDelayMs = 300;
    server.setFault("/r1.gz", slow);
    std::snprintf(r.replayUrl, sizeof r.replayUrl, "%s", server.url("/r1.gz?f=r1.gz").c_str());
    // The watcher is still registered from the first part, so its list is emptied to make a late
    // message visible.
    watch.ids.clear();
    rep = open(r);
    ASSERT_NE(rep, nullptr);
    barIn(rep);
    ASSERT_TRUE(layouttouch::tap(rep->getLayoutRoot(), "63/1/2"));
    EXPECT_TRUE(rep->isFetchingReplay());
    hud->hideDialog();
    frame();
    // The download itself runs to its end. Only after that does an empty list show that its result
    // was dropped.
    waitForFetches();
    EXPECT_TRUE(watch.ids.empty());
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);

    // Not http or https: nothing is fetched.
    server.clearRequests();
    std::snprintf(r.replayUrl, sizeof r.replayUrl, "ftp://127.0.0.1:%d/r1.gz?f=r1.gz", server.port());
    rep = open(r);
    barIn(rep);
    ASSERT_TRUE(layouttouch::tap(rep->getLayoutRoot(), "63/1/2"));
    EXPECT_FALSE(rep->isFetchingReplay());
    // The address is turned down before a download starts, so there is nothing to wait for and the
    // report stays open.
    EXPECT_EQ(ZurEvadi::httpFetchesRunning(), 0);
    EXPECT_EQ(report(), rep);
    server.stop();
}

TEST_F(BattleReportTest, TheMailReplayDownloadsBeforeSwitchingToTheBattleMap) {
    vtest::HttpServer server(engine::Files::get().writablePath() + "served/");
    std::filesystem::create_directories(server.root());
    ASSERT_TRUE(server.start());
    std::ofstream(server.root() + "m1.gz", std::ios::binary) << gzipped(replayFile());
    hud->changeDialog(SettingDialog::kDialogType, false, false);
    frame();
    MSG_RESP_FIGHTRESULT r = pvp(1);
    r.fightType = 2;
    r.reportId = 32;
    // A missing file: the toast, the mail stays.
    std::snprintf(r.replayUrl, sizeof r.replayUrl, "%s", server.url("/none.gz?f=a/none.gz").c_str());
    // Nothing is served under this name, so the request fails. The mail dialog must stay visible,
    // because the switch to the battle map comes only after a good download.
    BattleReportReplay_Show(&r);
    waitForFetches();
    EXPECT_EQ(toastText(), CCLocalizedString("UI_BattleReport_14", "UI_BattleReport_14"));
    EXPECT_TRUE(hud->getCurrentDialog()->isVisible());

    Watcher watch({"1413", "1415"});
    std::snprintf(r.replayUrl, sizeof r.replayUrl, "%s", server.url("/m1.gz?f=x/m1.gz").c_str());
    BattleReportReplay_Show(&r);
    // The second call comes while the first download runs and is dropped, which the request count
    // of 1 below confirms.
    BattleReportReplay_Show(&r);  // one download at a time
    waitForFetches();
    EXPECT_EQ(server.count("GET", "/m1.gz"), 1);
    // Stored under the last path part of the name after the last "=".
    EXPECT_TRUE(std::ifstream(engine::Files::get().writablePath() + "m1.gz").good());
    EXPECT_EQ(watch.ids, (std::vector<int>{1413, 1415}));
    EXPECT_EQ(BattleMap::sharedBattleMap()->getBattleType(), 4);
    EXPECT_EQ(view->getCurrentView(), 3);
    // The mail is hidden and not closed, so it is still the current dialog and can be shown again
    // after the replay.
    EXPECT_FALSE(hud->getCurrentDialog()->isVisible());
    server.stop();
}

TEST_F(BattleReportTest, OversizedReplaysAreRefused) {
    vtest::HttpServer server(engine::Files::get().writablePath() + "served/");
    std::filesystem::create_directories(server.root());
    ASSERT_TRUE(server.start());
    // More than 8 MB on the wire: not kept.
    std::ofstream(server.root() + "big.gz", std::ios::binary)
        << std::string(static_cast<size_t>(BattleReportReplay::kMaxDownload) + 1024, 'x');
    // A small file that inflates past 32 MB: not good.
    const std::string bomb = gzipped(std::string(BattleReportReplay::kMaxInflated + 1, '\0'));
    // The zeros pack to less than 1 MB, far below the download limit, so only the limit on the
    // inflated size can refuse this file.
    ASSERT_LT(bomb.size(), 1u << 20);
    std::ofstream(server.root() + "bomb.gz", std::ios::binary) << bomb;
    const std::string writable = engine::Files::get().writablePath();
    // The two refusals differ. Missing means that no file was kept, which the checks on both names
    // confirm; Damaged means that the file arrived but could not be unpacked within its bounds.
    std::vector<BattleReportReplay::Fetched> got;
    // Stays alive and true until both answers are in, so neither callback is held back.
    auto token = std::make_shared<bool>(true);
    for (const char* name : {"big.gz", "bomb.gz"})
        ASSERT_TRUE(BattleReportReplay::fetch(server.url(std::string("/") + name + "?f=" + name), token,
                                              [&got](BattleReportReplay::Fetched f) { got.push_back(f); }));
    waitForFetches();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], BattleReportReplay::Fetched::Missing);
    EXPECT_FALSE(std::ifstream(writable + "big.gz").good());
    EXPECT_FALSE(std::ifstream(writable + "big.gz.part").good());
    EXPECT_EQ(got[1], BattleReportReplay::Fetched::Damaged);
    // Names that leave nothing usable are not fetched.
    for (const char* url :
         {"http://127.0.0.1/get?f=", "http://127.0.0.1/get?f=a/..", "https://127.0.0.1/x=."})
        EXPECT_FALSE(BattleReportReplay::fetch(url, token, nullptr)) << url;
    server.stop();
}

TEST_F(BattleReportTest, FightingAgainChecksTheDailyLimitsAndTheSP) {
    CEctypeInfoCtrl* e = hub->GetEctypeInfoCtrl();
    // Elite, no fights left, resets below the maximum: the reset box.
    eliteState(3, 1);
    BattleReport* rep = fightAgainTapped();
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(report(), rep);
    ASSERT_TRUE(useBoxShown());
    // One reset is already used, so the price is the second entry of "30,60".
    EXPECT_EQ(SUseMoneyBox::getInstance()->getCost(), 60);
    ASSERT_TRUE(confirmUseBox());
    EXPECT_EQ(sentCount(1941), 1);
    // The server's answer is posted by hand with an empty body; the toast depends on its arrival
    // alone.
    hudtest::post(2652, {});
    EXPECT_EQ(toastText(), CCLocalizedString("EctypeMapUIText6", "EctypeMapUIText6"));
    hud->hideDialog();
    frame();

    // At the maximum: the toast.
    eliteState(3, 2);
    // All 2 allowed resets are used, so no box is offered and the toast explains why.
    rep = fightAgainTapped();
    EXPECT_FALSE(useBoxShown());
    EXPECT_EQ(toastText(), CCLocalizedString("EctypeMapUIText5", "EctypeMapUIText5"));
    hud->hideDialog();
    frame();

    // Too little SP: the SP box at the day's price.
    e->setLastFightEctypeType(0);
    // The fight needs 6 SP and the player has 5. One purchase was made today, so the price is the
    // second entry of "10,20,50", which is 20.
    e->setLastFightSPNeed(6);
    hub->getPlayerResourceInfo()->sp = 5;
    hub->getPlayerResourceInfo()->spBuyToday = 1;
    rep = fightAgainTapped();
    ASSERT_TRUE(useBoxShown());
    EXPECT_EQ(SUseMoneyBox::getInstance()->getCost(), 20);
    ASSERT_TRUE(confirmUseBox());
    EXPECT_EQ(sentCount(1943), 1);
    hudtest::post(1944, {});
    EXPECT_EQ(toastText(), CCLocalizedString("EctypeMapUIText10", "EctypeMapUIText10"));
    hud->hideDialog();
    frame();

    // Enough SP: the fleets' He3 topped up, the report closed and the instance asked for.
    hub->getPlayerResourceInfo()->sp = 6;
    // The SP just set equals the 6 needed, so this also fixes the boundary: having exactly enough
    // starts the fight without a box.
    hub->getPlayerResourceInfo()->helium = 400;
    // No fleets are left to fill, which keeps the case to the closing of the report and the
    // request for the instance.
    e->setLastFleets({});
    rep = fightAgainTapped();
    EXPECT_EQ(sentCount(1134), 1);
    EXPECT_EQ(BattleMap::sharedBattleMap()->getBattleType(), 1);
    EXPECT_EQ(view->getCurrentView(), 3);
}

TEST_F(BattleReportTest, PricesComeFromTheListAndAnEmptyListOffersNothing) {
    const struct {
        const char* prices;
        int index, price;
    } cases[] = {{"10,20,50", 0, 10},  {"10,20,50", 1, 20}, {"10,20,50", 2, 50}, {"10,20,50", 7, 50},
                 {"10,20,50", -1, 10}, {"15", 3, 15},       {"", 0, -1},         {nullptr, 0, -1}};
    // The index is held within the list: 7 gives the last price, 50, and -1 gives the first, 10.
    // An empty or null list has no price to fall back on and gives -1, which the callers must not
    // treat as a cost.
    for (const auto& c : cases)
        EXPECT_EQ(BattleReport::priceAt(c.prices, c.index), c.price)
            << (c.prices ? c.prices : "null") << c.index;
    // Reads the list from the installed pack, so one purchase today leads to the second price.
    EXPECT_EQ(BattleReport::getSpBuyPrice(1), 20);

    auto over = packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/battle/pack");
    over["xml/base/SysParam.xml"] =
        "<SysParam><Row ID=\"3\"><Param MaxBuySpCount=\"5\" BuySp_Credit=\"\" "
        "MaxRefreshEliteEctypeTimes=\"2\" "
        "RefreshEliteEctype_Credit=\"\"/></Row></SysParam>";
    // Installed over the pack from SetUp. The limits keep their values and only the prices are
    // gone, so a missing box can be put down to the empty list.
    installPack(over);
    // Three fights used and no reset yet: with a price list this state would offer a reset box.
    eliteState(3, 0);
    BattleReport* rep = fightAgainTapped();
    ASSERT_NE(rep, nullptr);
    EXPECT_FALSE(useBoxShown());
    // The report is still open, so the next tap on the same button takes the SP path with the
    // values set here. The type must leave 1, or the elite limit would be checked again.
    hub->GetEctypeInfoCtrl()->setLastFightEctypeType(0);
    hub->GetEctypeInfoCtrl()->setLastFightSPNeed(6);
    hub->getPlayerResourceInfo()->sp = 0;
    ASSERT_TRUE(layouttouch::tap(rep->getLayoutRoot(), "63/1/2"));
    EXPECT_FALSE(useBoxShown());
    EXPECT_EQ(report(), rep);
}

}  // namespace

// A won fight as the player reads it once the show has ended: the rewards'
// caption stands clear of the title art and the stars, the turning light lies
// under the reward cells and the losses' caption, and each lost ship shows
// its whole picture and its count inside the loss list.
TEST_F(BattleReportTest, TheCaptionsReadClearOfTheArtAndEachLostShipShowsWhole) {
    const struct {
        const char* frame;
        int width, height;
    } atlas[] = {{"report_win.png", 400, 120}, {"report_star.png", 80, 80}, {"win_light.png", 64, 64},
                 {"report_starfire_01.png", 64, 64}, {"Body1101.png", 100, 60}, {"NullFrame.png", 92, 92}};
    // The overlap checks depend on picture sizes, so each frame gets its own size before the
    // report is built.
    for (const auto& a : atlas) hudtest::addFrame(a.frame, a.width, a.height);
    MSG_RESP_FIGHTRESULT won = pvp(1);
    won.stars = 3;
    won.robbed[0].amounts[FightRobResource::kMetal] = 12500;
    won.robbed[0].amounts[FightRobResource::kHe3] = 800;
    won.robbed[0].amounts[FightRobResource::kGold] = 3000;
    won.attackerLoss[0] = {7, 1101};
    won.attackerLoss[1] = {3, 4242};  // no such body: the layout's picture
    BattleReport* rep = open(won);
    ASSERT_NE(rep, nullptr);
    ASSERT_TRUE(stepUntilStep(rep, 3));
    stepFor(3.f);  // stars printed, cells revealed, lists slid in
    frame();
    // The recorder tells what was drawn and in which order, so the frame above must come after the
    // show has settled.
    const engine::DrawRecorder& drawn = engine::DrawRecorder::get();
    // The first draw of the node or of one below it; -1 when none drew.
    auto firstUnder = [&drawn](const engine::Node* root) {
        // Climbs from each drawn node to its ancestors until one of them is `root`. The index
        // found is a place in the draw order, and a lower index lies underneath.
        const std::vector<engine::Node*> order = drawn.drawOrder();
        for (size_t i = 0; i < order.size(); ++i)
            for (const engine::Node* n = order[i]; n != nullptr; n = n->getParent())
                if (n == root) return static_cast<int>(i);
        return -1;
    };

    engine::Node* caption = node(rep, "101/1/32");
    ASSERT_NE(caption, nullptr);
    ASSERT_TRUE(drawn.wasDrawn(caption));
    const engine::Rect2 captionBox = layouttouch::worldRect(caption);
    EXPECT_TRUE(layouttouch::expectInWindow(caption, "rewards caption"));
    for (const char* art : {"61/10", "61/18/1", "61/18/2", "61/18/3", "61/19/1", "61/19/2", "61/19/3"}) {
        engine::Node* n = node(rep, art);
        ASSERT_NE(n, nullptr) << art;
        // Hidden art can't cover the caption, so it takes no part in the comparison.
        if (!boxplacement::shown(n)) continue;
        EXPECT_FALSE(captionBox.intersectsRect(layouttouch::worldRect(n))) << art;
    }
    engine::Node* light = node(rep, "61/22");
    ASSERT_NE(light, nullptr);
    // The light's last draw is set against each cell's first one, so no part of a cell can lie
    // beneath any part of the light.
    const int lightDrawn = drawn.lastIndexUnder(light);
    ASSERT_GE(lightDrawn, 0);
    SScale9ButtonList* rewards = rep->getRewardList();
    ASSERT_EQ(rewards->count(), 3);
    for (int tag = 1; tag <= 3; ++tag) {
        auto* cell = dynamic_cast<BattleReportRewardItem*>(rewards->GetButtonByTag(tag));
        ASSERT_NE(cell, nullptr) << tag;
        ASSERT_GE(firstUnder(cell), 0) << tag;
        EXPECT_GT(firstUnder(cell), lightDrawn) << tag;
        // The touch area is used for the cell, so the caption must stay clear of the whole cell
        // and not just of its icon.
        EXPECT_FALSE(captionBox.intersectsRect(layouttouch::touchRect(cell))) << tag;
    }
    engine::Node* lossCaption = node(rep, "102/1/33");
    ASSERT_NE(lossCaption, nullptr);
    ASSERT_TRUE(drawn.wasDrawn(lossCaption));
    EXPECT_GT(drawn.indexOf(lossCaption), lightDrawn);

    SScale9ButtonList* losses = rep->getDamageList();
    ASSERT_EQ(losses->count(), 2);
    const engine::Rect2 view = layouttouch::touchRect(losses);
    EXPECT_TRUE(layouttouch::expectInWindow(losses, "loss list"));
    // The counts are the first numbers of the two losses above, in the same order. The row with
    // the unknown body must show its count like the other.
    const char* counts[] = {"7", "3"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* row = dynamic_cast<SScale9ButtonItemBase*>(losses->GetButtonAtIndex(i));
        ASSERT_NE(row, nullptr);
        engine::Node* picture = row->FindControl("1");
        auto* count = dynamic_cast<engine::LabelTTF*>(row->FindControl("2"));
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getString(), counts[i]);
        for (engine::Node* part : {picture, static_cast<engine::Node*>(count)}) {
            ASSERT_TRUE(drawn.wasDrawn(part));
            const engine::Rect2 box = layouttouch::worldRect(part);
            // Both boxes are upright rectangles, so two opposite corners inside the view mean that
            // the whole part is inside. On a failure both boxes are printed to show which edge
            // sticks out.
            EXPECT_TRUE(view.containsPoint(engine::Vec2(box.getMinX(), box.getMinY())) &&
                        view.containsPoint(engine::Vec2(box.getMaxX(), box.getMaxY())))
                << layouttouch::idPath(part) << " at " << box.getMinX() << "," << box.getMinY() << " "
                << box.size.width << "x" << box.size.height << ", list view " << view.getMinX() << ","
                << view.getMinY() << " " << view.size.width << "x" << view.size.height;
        }
    }
}

TEST_F(BattleReportTest, EachRewardCellLiesOnTheWindowAndTakesATapWhereItIsDrawn) {
    MSG_RESP_FIGHTRESULT won = pvp(1);
    won.robbed[0].amounts[FightRobResource::kMetal] = 12500;
    won.robbed[0].amounts[FightRobResource::kHe3] = 800;
    won.robbed[0].amounts[FightRobResource::kGold] = 3000;
    BattleReport* rep = open(won);
    ASSERT_NE(rep, nullptr);
    ASSERT_TRUE(stepUntilStep(rep, 3));
    stepFor(3.f);  // every cell revealed
    SScale9ButtonList* rewards = rep->getRewardList();
    ASSERT_EQ(rewards->count(), 3);
    for (int tag = 1; tag <= 3; ++tag) {
        auto* cell = dynamic_cast<BattleReportRewardItem*>(rewards->GetButtonByTag(tag));
        ASSERT_NE(cell, nullptr) << tag;
        ASSERT_NE(cell->getShowNode(), nullptr) << tag;
        // The icon's backdrop, as drawn.
        engine::Node* icon = layouttouch::find(cell->getShowNode(), "1/-1/1/10");
        // The icon is built below the show node, which is why the cell has to be revealed before
        // this lookup.
        ASSERT_NE(icon, nullptr) << tag;
        const engine::Rect2 drawn = layouttouch::worldRect(icon);
        const engine::Rect2 taken = layouttouch::touchRect(cell);
        // The four comparisons ask that the drawn icon lies wholly within the cell's touch area,
        // so that a finger on any part of the picture hits the cell.
        EXPECT_GE(drawn.getMinX(), taken.getMinX()) << tag;
        EXPECT_LE(drawn.getMaxX(), taken.getMaxX()) << tag;
        EXPECT_GE(drawn.getMinY(), taken.getMinY()) << tag;
        EXPECT_LE(drawn.getMaxY(), taken.getMaxY()) << tag;
        EXPECT_TRUE(layouttouch::inWindow(engine::Vec2(drawn.getMinX(), drawn.getMinY()))) << tag;
        EXPECT_TRUE(layouttouch::inWindow(engine::Vec2(drawn.getMaxX(), drawn.getMaxY()))) << tag;
        std::vector<engine::TouchDelegate*> claimed;
        // Taps the middle of the icon as drawn and collects every delegate that claimed the touch.
        ASSERT_TRUE(layouttouch::tapAt(engine::Vec2(drawn.getMidX(), drawn.getMidY()), "reward cell", &claimed));
        bool reached = false;
        // Climbs from each claimant towards the root. Reaching the cell counts, and so does the
        // list two levels above it; a tap taken by some unrelated node over the cell leaves
        // `reached` false.
        for (engine::TouchDelegate* who : claimed)
            for (auto* n = dynamic_cast<engine::Node*>(who); n != nullptr && !reached; n = n->getParent())
                reached = n == cell || n == cell->getParent()->getParent();  // the list takes its rows' taps
        EXPECT_TRUE(reached) << "reward cell " << tag;
    }
}
