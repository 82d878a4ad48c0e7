// The battle-report tabs of the mail dialog on the project's own layouts:
// reports of one side newest first, one row a frame, their content asked
// for, read and announced a frame after the last row; a row filling itself
// from the stored fight result; the row menu, deleting, a new mail (1622)
// while rows are built, and the revenge road of a defence row.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Common/Controls/SSPopMenu.h"
#include "DataCtrl/ReportRecords.h"
#include "DataCtrl/ShipRecords.h"
#include "Mail/MailTestSupport.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/BattleHub/SDispatchFleetPVPUI.h"
#include "UI/Mail/EmailAttackItem.h"
#include "UI/Mail/EmailAttackPage.h"
#include "UI/Mail/EmailDefendItem.h"
#include "UI/Mail/EmailDefendPage.h"
#include "UI/SpacePort/BattleReportReplay.h"
#include "engine/AudioRecorder.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Sprite.h"

using namespace mailtest;

namespace {

// The guid resultOf writes on the report's own side. It differs from the opponent guids used here
// (900 by default, 888 and -1), so a row that reads the wrong side of a result shows up.
constexpr int64_t kMe = 4242;

// A battle report header of `side` (1 attack, 2 defence).
MSG_RESP_EMAILINFO_TEMP reportOf(int64_t id, int64_t time, int side, const char* opponent = "Rival") {
    MSG_RESP_EMAILINFO_TEMP h = headerOf(Mail{id, time, 1, "report", opponent, -1});
    // The side decides the page that lists the report: 1 goes to the attack page at "3/2", 2 to
    // the defence page at "3/1".
    h.reportSide = static_cast<uint8_t>(side);
    return h;
}

// One side of a fight in plain values, copied into the wire record by setSide. The defaults
// describe an opponent outside an alliance, with alliance id and flag both -1; a guid of -1 stands
// for nobody.
struct Fighter {
    int64_t guid = 900;
    int64_t alliance = -1;
    int32_t flag = -1;
    int32_t number = 21;
    std::string name = "Rival";
    std::string allianceName;
};

void setSide(FightUserInfo& info, const Fighter& f) {
    // Starts from a fresh record, since the names are copied without a terminator and capped at
    // their field: a shorter name needs zero bytes behind it, and one that fills the field has no
    // terminator at all.
    info = FightUserInfo();
    info.guid = f.guid;
    // The alliance id travels in value8 and the shown number in level; the row prints the latter
    // at "13".
    info.value8 = f.alliance;
    info.level = f.number;
    info.allianceFlag = f.flag;
    std::memcpy(info.name, f.name.data(), std::min(f.name.size(), sizeof(info.name)));
    std::memcpy(info.allianceName, f.allianceName.data(), std::min(f.allianceName.size(), sizeof(info.allianceName)));
}

// A fight result for report `id` with `opponent` on the report's other side.
MSG_RESP_FIGHTRESULT resultOf(int64_t id, int side, const Fighter& opponent = Fighter()) {
    MSG_RESP_FIGHTRESULT r;
    r.reportId = id;
    Fighter me;
    me.guid = kMe;
    me.name = "Me";
    // Side 1 makes the player the attacker and the opponent the defender; side 2 swaps them. Tests
    // that set losses, totals or loot afterwards have to choose the matching half themselves.
    setSide(side == 1 ? r.attacker : r.defender, me);
    setSide(side == 1 ? r.defender : r.attacker, opponent);
    // Type 0 is the baseline for the button tests: the types 1 and 2 tried further down hide both
    // playback and revenge.
    r.fightType = 0;
    return r;
}

void postResult(const MSG_RESP_FIGHTRESULT& r) {
    post(1415, &r, sizeof(r));
}

// Fixture for the report tabs. Tests post headers (postMailList) and fight results (postResult) as
// server messages, open the dialog, and run frames until the page has built its rows. They then
// read labels and frames by layout path, or tap nodes and look at the queued requests.
class EmailReportPagesTest : public MailTest {
protected:
    // Taps the row as a player does and lets the row menu unroll.
    static void tapRow(EmailBattleItem* row) {
        // A failed assertion here leaves only tapRow, not the calling test, so callers still check
        // the selection or the menu themselves.
        ASSERT_TRUE(layouttouch::tapNode(row));
        for (int i = 0; i < 30; ++i) frame();
    }
    // Taps item `tag` of the row menu (the menu takes the touch for its items):
    // 1 the opponent's alliance, 2 delete.
    static bool tapMenuItem(SSPopMenu* menu, int tag) {
        return layouttouch::tapNode(menu->getItemByTag(tag));
    }
    void SetUp() override {
        MailTest::SetUp();
        // The game's own sound list, so that sound ids play their files.
        engine::Files& files = engine::Files::get();
        // Kept in a member so that TearDown can delete the copied list again.
        m_audio = files.writablePath() + "Audio/audio_info.plist";
        std::filesystem::create_directories(std::filesystem::path(m_audio).parent_path());
        std::filesystem::copy_file(std::string(VOSTREL_RESOURCE_ROOT) + "/Audio/audio_info.plist", m_audio,
                                   std::filesystem::copy_options::overwrite_existing);
        // Comes after the copy, so that a player created from here on finds the list on disk.
        AudioPlayer::destory();
        MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
        // Sets the server date to 28 December 2026 at noon (12 * 3600 = 43200 seconds into the
        // day), which leaves a protection end of 0 far in the past for the revenge tests.
        role->year = 2026;
        role->month = 12;
        role->day = 28;
        role->serverDayTime = 12 * 3600;
        // Both classes count their shows in static state that outlives a test; the tests expect
        // exact counts of 0 or 1, so the counters start over here.
        SDispatchFleetPVPUI::resetForTest();
        BattleReportReplay::resetForTest();
        // showsFrame can succeed only for frames the store knows, so the star and resource
        // pictures are registered as small stand-alone frames.
        for (const char* f : {"mail_star.png", "mail_star_gray.png", "mainui_icon_money.png", "mainui_icon_he3.png",
                              "mainui_icon_metal.png", "corps_cups.png"})
            dialogtest::addFrame(f, 36, 36);
    }
    void TearDown() override {
        std::remove(m_audio.c_str());
        AudioPlayer::destory();
        MailTest::TearDown();
    }

    // Yields null when another kind of dialog is on top. Three frames have already run on return,
    // so with the mail data posted beforehand the opening tab may have rows by then.
    EmailListDialog* openMail() {
        hud->showDialog(EmailListDialog::kDialogType, false);
        for (int i = 0; i < 3; ++i) frame();
        return dynamic_cast<EmailListDialog*>(hud->getCurrentDialog());
    }
    // Finds a page by its layout path and gives null for a missing dialog, a missing node or
    // another page type. Asking for the base EmailBattlePage serves both sides.
    template <class Page>
    static Page* pageOf(EmailListDialog* mail, const char* path) {
        return mail ? dynamic_cast<Page*>(mail->FindControl(path)) : nullptr;
    }
    static void showTab(EmailListDialog* mail, int tab) {
        ASSERT_TRUE(layouttouch::tapNode(mail->getTabList()->GetButtonByTag(tab)));
    }
    // A null page counts as not built, so a waiting test fails on its assertion instead of reading
    // through the pointer.
    static bool built(EmailBattlePage* page) { return page && page->isListComplete(); }
    // The mail dialog afresh with one report and its stored result, on the
    // report's tab; the report's row once it has drawn.
    EmailBattleItem* openWithOne(const MSG_RESP_EMAILINFO_TEMP& report, const MSG_RESP_FIGHTRESULT& result) {
        // A dialog left from the previous case is closed before its mail data is cleared, so the
        // next one opens on this report alone.
        if (hud->getCurrentDialog()) hud->hideDialog();
        frame();
        hub->GetFriendInfoCtrl()->ClearEmailData();
        postMailList(std::vector<MSG_RESP_EMAILINFO_TEMP>{report});
        // Stored before the dialog opens, so the row finds its fight at the first draw and needs
        // no request for it.
        postResult(result);
        EmailListDialog* mail = openMail();
        if (mail == nullptr) return nullptr;
        EmailBattlePage* page = pageOf<EmailBattlePage>(mail, report.reportSide == 1 ? "3/2" : "3/1");
        // The dialog opens on the defence tab, so only an attack report needs a tab change.
        if (report.reportSide == 1) showTab(mail, 2);
        if (!frameUntil([page] { return built(page); })) return nullptr;
        // The list is complete as soon as its last row exists, but a row fills itself when it
        // draws, which takes this further frame.
        frame();
        return rowOf(page, report.mailId);
    }
    // Keeps the order of the list, on which idsOf and the order checks depend. A missing page or
    // list gives an empty vector.
    static std::vector<EmailBattleItem*> rowsOf(EmailBattlePage* page) {
        std::vector<EmailBattleItem*> out;
        if (page && page->getList())
            for (SScale9Button* b : page->getList()->getButtons())
                if (auto* row = dynamic_cast<EmailBattleItem*>(b)) out.push_back(row);
        return out;
    }
    static std::vector<int64_t> idsOf(EmailBattlePage* page) {
        std::vector<int64_t> out;
        for (EmailBattleItem* row : rowsOf(page)) out.push_back(row->getMailId());
        return out;
    }
    // Returns null for an unlisted id. The pointer holds until the page rebuilds its list, so look
    // the row up again after a delete or a new mail list.
    static EmailBattleItem* rowOf(EmailBattlePage* page, int64_t id) {
        for (EmailBattleItem* row : rowsOf(page))
            if (row->getMailId() == id) return row;
        return nullptr;
    }
    // Whether the sprite at `path` shows the frame of that name.
    static bool showsFrame(EmailBattleItem* row, const char* path, const std::string& name) {
        // A missing row, sprite or frame all give false, so a false result alone does not prove
        // that another picture is shown.
        auto* sprite = row ? dynamic_cast<engine::Sprite*>(row->FindControl(path)) : nullptr;
        engine::SpriteFrame* frame = engine::FrameStore::get().frameByName(name);
        return sprite && frame && sprite->isFrameDisplayed(frame);
    }
    // The profile answer (1624) for `guid`, protected until `peaceEnd`.
    static void postProfile(int64_t guid, int64_t peaceEnd) {
        MSG_RESP_USERINFO u;
        // Zeroes the record behind its first 4 bytes, where a message carries its length and id as
        // two 16-bit values; those must stay as the constructor set them.
        std::memset(reinterpret_cast<char*>(&u) + 4, 0, sizeof(u) - 4);
        u.guid = guid;
        u.peaceEnd = peaceEnd;
        post(1624, &u, sizeof(u));
    }
    static void postOpponent(int64_t id, const char* name) {
        MSG_RESP_FINDOPPONENT o;
        o.opponentId = id;
        // The name is copied at its full length without a cap, so it has to fit the field.
        std::memcpy(o.name, name, std::strlen(name));
        post(1947, &o, sizeof(o));
    }

    std::string m_audio;
};

// Sent in the order 701, 702, 703 with times 50, 10 and 30, the attack reports must come out as
// 701, 703, 702, which matches neither arrival nor id order. 704 belongs to the other side and
// must stay off this tab.
TEST_F(EmailReportPagesTest, TheAttackTabListsItsReportsNewestFirstOneAFrame) {
    postMailList(std::vector<MSG_RESP_EMAILINFO_TEMP>{reportOf(701, 50, 1), reportOf(702, 10, 1),
                                                      reportOf(703, 30, 1), reportOf(704, 40, 2)});
    Counter* counter = new Counter();
    engine::Notifier::get().addObserver(counter, ENGINE_NOTIFY(Counter::onPost), "2606");
    EmailListDialog* mail = openMail();
    ASSERT_NE(mail, nullptr);
    auto* defend = pageOf<EmailDefendPage>(mail, "3/1");
    auto* attack = pageOf<EmailAttackPage>(mail, "3/2");
    ASSERT_NE(defend, nullptr);
    ASSERT_NE(attack, nullptr);
    // The dialog opens on the defence tab: its one report.
    ASSERT_TRUE(frameUntil([defend] { return built(defend); }));
    EXPECT_EQ(idsOf(defend), std::vector<int64_t>{704});
    EXPECT_EQ(counter->posts, 1);
    // Drops what the defence tab has queued for 704, so the requests counted below come from the
    // attack tab alone.
    NetCtrl::shareNetCtrl()->clearSendPool();

    showTab(mail, 2);
    ASSERT_TRUE(attack->isVisible());
    // Stops at the first row, within 5 frames at most; the two frames below then add one row each,
    // making three.
    ASSERT_TRUE(frameUntil([attack] { return attack->getList() && attack->getList()->count() == 1; }, 5));
    EXPECT_EQ(idsOf(attack), std::vector<int64_t>{701});
    frame();
    frame();
    EXPECT_EQ(idsOf(attack), (std::vector<int64_t>{701, 703, 702}));
    EXPECT_GT(attack->getRowSize().height, 0.f);
    EXPECT_EQ(rowsOf(attack)[0]->getContentSize().height, attack->getRowSize().height);
    const auto reads = queuedWithId(1611);
    ASSERT_EQ(reads.size(), 3u);
    // Behind the 4-byte head lies the 64-bit report id, so the next field starts at 4 + 8 = 12.
    // The requests follow the row order: 701 first, 702 last.
    EXPECT_EQ(fieldAt<int64_t>(reads[0], 4), 701);
    EXPECT_EQ(fieldAt<int64_t>(reads[2], 4), 702);
    EXPECT_EQ(fieldAt<int32_t>(reads[0], 12), 0);
    // Read and announced one frame after the last row.
    FriendInfoCtrl* friends = hub->GetFriendInfoCtrl();
    // All three rows exist, yet the reports still count as unread and the post count is still the
    // 1 from the defence tab: finishing takes a frame of its own.
    EXPECT_EQ(counter->posts, 1);
    EXPECT_EQ(friends->getNoReadEmailNum(1), 3);
    frame();
    EXPECT_EQ(counter->posts, 2);
    EXPECT_EQ(friends->getNoReadEmailNum(1), 0);
    EXPECT_TRUE(attack->isListComplete());
    // Idle frames must not announce the finished list a second time.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(counter->posts, 2);
    // Unregistered before the release, so the notifier keeps no pointer to a freed counter.
    engine::Notifier::get().removeAllObservers(counter);
    counter->release();
    boxplacement::expectPlaced(mail, "the mail dialog");
}

// The rows are built before any result exists, so they start empty; the result posted later must
// fill row 711 in place and leave 712 alone.
TEST_F(EmailReportPagesTest, ARowFillsItselfOnceItsFightResultIsStored) {
    postMailList(std::vector<MSG_RESP_EMAILINFO_TEMP>{reportOf(711, 100, 2), reportOf(712, 90, 2)});
    EmailListDialog* mail = openMail();
    auto* page = pageOf<EmailDefendPage>(mail, "3/1");
    ASSERT_TRUE(frameUntil([page] { return built(page); }));
    frame();
    EmailBattleItem* row = rowOf(page, 711);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row, "1"), "");  // nothing of the fight yet

    Fighter attacker;
    attacker.guid = 888;
    attacker.alliance = 77;
    attacker.flag = -1;  // the defence row asks by the alliance id
    attacker.allianceName = "Nova";
    attacker.number = 12;
    MSG_RESP_FIGHTRESULT r = resultOf(711, 2, attacker);
    r.result = 0;  // the attacker lost: defended
    // 1 of 3 left gives 33%, the fraction cut off. The row takes the defender's numbers because
    // the report is a defence.
    r.defenderTotal = 3;
    r.defenderLeft = 1;
    r.stars = 2;
    r.robbed[0].amounts[FightRobResource::kMetal] = -1500;
    r.robbed[0].amounts[FightRobResource::kTrophies] = -7;
    // Slots 0 and 5 are listed, so the empty slots between them do not end the scan. Slot 7 is
    // skipped because its first value is 0, whatever the second says, which leaves two icons.
    r.attackerLoss[0] = FightTotalLossShip{4, 3};
    r.attackerLoss[5] = FightTotalLossShip{2, 9};
    r.attackerLoss[7] = FightTotalLossShip{0, 3};
    r.defenderLoss[0] = FightTotalLossShip{9, 9};  // the player's own: not listed
    postResult(r);
    // Sent after the result, so the fight is already stored when the row next draws.
    postBody(711, "");
    frame();
    EXPECT_EQ(text(row, "1"), "Rival");
    EXPECT_TRUE(shown(row, "2"));
    // The emblem of flag id -1 is asked for; without that frame the layout's stays.
    EXPECT_TRUE(engine::Log::contains("no frame corp_-1.png"));
    EXPECT_TRUE(showsFrame(row, "2", "corp_1.png"));
    EXPECT_EQ(text(row, "14"), "Nova");
    EXPECT_EQ(text(row, "13"), "12");
    EXPECT_EQ(text(row, "4/3/1"), "1.5K");  // a defence row shows loot without its sign
    EXPECT_EQ(text(row, "9/1"), "-7");      // cup points keep it
    // The label carries the string key itself. A defence row uses key 0 for a repelled attack and
    // key 1 for a lost or drawn one.
    EXPECT_EQ(text(row, "7/1"), "EmailDefendItem0");
    EXPECT_EQ(text(row, "8/1"), "33%");
    // Two stars light the first two sprites and leave the third gray.
    EXPECT_TRUE(showsFrame(row, "8/2", "mail_star.png"));
    EXPECT_TRUE(showsFrame(row, "8/3", "mail_star.png"));
    EXPECT_TRUE(showsFrame(row, "8/4", "mail_star_gray.png"));
    ASSERT_NE(row->getLossList(), nullptr);
    EXPECT_EQ(row->getLossList()->count(), 2);
    EXPECT_TRUE(shown(row, "10"));
    EXPECT_TRUE(shown(row, "11"));
    // Another row of the page is untouched.
    EXPECT_EQ(text(rowOf(page, 712), "1"), "");
}

TEST_F(EmailReportPagesTest, TheLostShipsLieInsideTheirRow) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        MSG_RESP_FIGHTRESULT r = resultOf(721, side);
        // The row lists the opponent's losses, which lie in the defender's half for an attack
        // report and in the attacker's half for a defence report.
        FightTotalLossShip* theirs = side == 1 ? r.defenderLoss : r.attackerLoss;
        theirs[0] = FightTotalLossShip{4, 3};
        theirs[1] = FightTotalLossShip{2, 9};
        theirs[2] = FightTotalLossShip{7, 1};
        EmailBattleItem* row = openWithOne(reportOf(721, 100, side), r);
        ASSERT_NE(row, nullptr);
        frame();
        ASSERT_NE(row->getLossList(), nullptr);
        ASSERT_EQ(row->getLossList()->count(), 3);
        const engine::Rect2 box = layouttouch::touchRect(row);
        for (SScale9Button* icon : row->getLossList()->getButtons()) {
            const engine::Rect2 at = layouttouch::touchRect(icon);
            // Compares all four edges of an icon's touch area with the row's; touching edges still
            // count as inside. The message prints both boxes, so a failure shows which way the
            // icon sticks out.
            EXPECT_TRUE(at.getMinX() >= box.getMinX() && at.getMaxX() <= box.getMaxX() &&
                        at.getMinY() >= box.getMinY() && at.getMaxY() <= box.getMaxY())
                << "icon (" << at.getMinX() << ", " << at.getMinY() << ")-(" << at.getMaxX() << ", "
                << at.getMaxY() << ") row (" << box.getMinX() << ", " << box.getMinY() << ")-("
                << box.getMaxX() << ", " << box.getMaxY() << ")";
        }
    }
}

TEST_F(EmailReportPagesTest, TheTwinRowsReadTheirOwnSideOfTheResult) {
    // first and second are the total and the remainder on the player's own side; outcome is seen
    // from the attacker: 1 won, 2 drawn, 0 lost.
    struct Case {
        const char* what;
        int side;
        int outcome;
        int32_t first, second;
        int stars;
        int fightType;
        int32_t metal;
        const char* outcomeText;
        const char* percent;
        int goldStars;
        bool playback, revenge;
        const char* metalText;
    };
    // The percentage is remainder over total: 50 of 200 gives 25%, and a total of 0 gives 0%
    // without dividing. 7 stars light no more than the three there are. Attack rows keep the
    // loot's sign (-20), defence rows drop it (-90 shows 90). Playback needs fight type 0 here,
    // and revenge needs a defence row as well.
    const Case cases[] = {
        {"attack won", 1, 1, 200, 50, 0, 0, -20, "EmailAttackItem0", "25%", 0, true, false, "-20"},
        {"attack drawn", 1, 2, 0, 0, 7, 1, 1200, "EmailAttackItem1", "0%", 3, false, false, "1.2K"},
        {"defence drawn", 2, 2, 3, 1, 1, 2, 5, "EmailDefendItem1", "33%", 1, false, false, "5"},
        {"defence lost", 2, 1, 10, 10, 3, 0, -90, "EmailDefendItem1", "100%", 3, true, true, "90"},
    };
    int64_t id = 720;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new id for each case, so a result stored by an earlier one cannot fill this row.
        MSG_RESP_FIGHTRESULT r = resultOf(++id, c.side);
        r.result = static_cast<int16_t>(c.outcome);
        (c.side == 1 ? r.attackerTotal : r.defenderTotal) = c.first;
        (c.side == 1 ? r.attackerLeft : r.defenderLeft) = c.second;
        r.stars = static_cast<uint8_t>(c.stars);
        r.fightType = static_cast<uint8_t>(c.fightType);
        r.robbed[0].amounts[FightRobResource::kMetal] = c.metal;
        EmailBattleItem* row = openWithOne(reportOf(id, 100, c.side), r);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(text(row, "7/1"), c.outcomeText);
        EXPECT_EQ(text(row, "8/1"), c.percent);
        EXPECT_EQ(text(row, "4/3/1"), c.metalText);
        const char* stars[] = {"8/2", "8/3", "8/4"};
        // Sprites below goldStars must be gold and the rest gray, so both too many and too few are
        // caught.
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(showsFrame(row, stars[k], k < c.goldStars ? "mail_star.png" : "mail_star_gray.png")) << k;
        EXPECT_EQ(shown(row, "10"), c.playback);
        EXPECT_EQ(shown(row, "11"), c.revenge);
    }
}

// Covers attack rows only. There the flag decides whether the alliance shows, unlike the defence
// row above, which showed its alliance with a flag of -1.
TEST_F(EmailReportPagesTest, AllianceNamesAndFightType3Names) {
    struct Case {
        const char* what;
        Fighter opponent;
        int fightType;
        const char* name;
        bool alliance;
    };
    // Has a valid alliance id and a name but keeps the flag at -1, so the flag alone can be what
    // hides the emblem and the name.
    Fighter noFlag;
    noFlag.allianceName = "Nova";
    noFlag.alliance = 5;
    Fighter flagged = noFlag;
    flagged.flag = 2;
    Fighter nobody;
    nobody.guid = -1;
    // Both planet cases have no opponent guid; only the flag, 3 against -1, separates the garrison
    // text from the text for an unheld planet.
    Fighter garrison = nobody;
    garrison.flag = 3;
    const Case cases[] = {
        {"attack row: a flag id of -1 hides the alliance", noFlag, 0, "Rival", false},
        {"attack row with a flag", flagged, 0, "Rival", true},
        {"alliance planet nobody holds", nobody, 3, "EmailAttackItem_Text2", false},
        {"alliance planet with a garrison", garrison, 3, "EmailAttackItem_Text1", false},
    };
    int64_t id = 730;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MSG_RESP_FIGHTRESULT r = resultOf(++id, 1, c.opponent);
        r.fightType = static_cast<uint8_t>(c.fightType);
        EmailBattleItem* row = openWithOne(reportOf(id, 100, 1), r);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(text(row, "1"), c.name);
        EXPECT_EQ(shown(row, "2"), c.alliance);
        EXPECT_EQ(shown(row, "14"), c.alliance);
        if (c.alliance) {
            EXPECT_TRUE(showsFrame(row, "2", "corp_2.png"));
        }
    }
}

// The row must show the mark-up literally and stop at the end of each name, with nothing of the
// neighbouring fields behind it.
TEST_F(EmailReportPagesTest, ServerNamesArePlainTextReadOnlyToTheirFields) {
    Fighter odd;
    // 32 bytes: mark-up, padding and a cut three-byte sequence at the end.
    odd.name = "<b>x</b>" + std::string(22, 'a') + "\xE2\x82";
    odd.allianceName = "ZZZZ";
    odd.alliance = 3;
    odd.flag = 1;
    postMailList(std::vector<MSG_RESP_EMAILINFO_TEMP>{reportOf(741, 100, 1)});
    postResult(resultOf(741, 1, odd));
    EmailListDialog* mail = openMail();
    auto* attack = pageOf<EmailAttackPage>(mail, "3/2");
    showTab(mail, 2);
    ASSERT_TRUE(frameUntil([attack] { return built(attack); }));
    frame();
    EmailBattleItem* row = rowOf(attack, 741);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row, "1"), "<b>x</b>" + std::string(22, 'a') + "\xEF\xBF\xBD");
    EXPECT_EQ(text(row, "14"), "ZZZZ");
    // A stored result names no request.
    EXPECT_TRUE(queuedWithId(1611).empty());
}

// Four defence reports cover the menu's cases: 751 has an opponent with alliance 42, 752 one
// without an alliance, 753 no stored result, and 754 a result whose opponent guid is -1.
TEST_F(EmailReportPagesTest, TheRowMenuActsOnTheTappedReport) {
    Fighter withAlliance;
    withAlliance.alliance = 42;
    Fighter nobody;
    nobody.guid = -1;
    postMailList(std::vector<MSG_RESP_EMAILINFO_TEMP>{reportOf(751, 300, 2), reportOf(752, 200, 2),
                                                      reportOf(753, 100, 2), reportOf(754, 50, 2)});
    withAlliance.name = "Kestrel";
    postResult(resultOf(751, 2, withAlliance));
    postResult(resultOf(752, 2));
    postResult(resultOf(754, 2, nobody));
    EmailListDialog* mail = openMail();
    auto* page = pageOf<EmailDefendPage>(mail, "3/1");
    ASSERT_TRUE(frameUntil([page] { return built(page); }));
    frame();
    SSPopMenu* menu = page->getMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getTouchPriority(), -200);

    // No result stored (753) or no opponent (754): no menu, no selection.
    tapRow(rowOf(page, 752));
    // Selects a row first, so the null selection expected below proves that the tap cleared it
    // rather than that nothing was ever selected.
    ASSERT_EQ(page->getSelectedRow(), rowOf(page, 752));
    for (int64_t id : {753, 754}) {
        // Hidden by hand, so that a menu visible after the tap must have been opened by that tap.
        menu->setVisible(false);
        if (id == 754) page->getList()->scrollToEnd(false, false);  // as a drag brings the last row in
        tapRow(rowOf(page, id));
        EXPECT_EQ(page->getSelectedRow(), nullptr) << id;
        EXPECT_FALSE(menu->isVisible()) << id;
    }
    page->getList()->scrollToBegin(false, false);
    // Taps without tapRow's 30 frames, so the selection, place and title are checked at once,
    // before the menu has unrolled.
    ASSERT_TRUE(layouttouch::tapNode(rowOf(page, 751)));
    EXPECT_EQ(page->getSelectedRow(), rowOf(page, 751));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FLOAT_EQ(menu->getPositionX(), 555.f);
    EXPECT_GE(menu->getPositionY(), 80.f);
    ASSERT_NE(menu->getTitleLabel(), nullptr);
    EXPECT_EQ(menu->getTitleLabel()->getString(), "Kestrel");  // the attacker's name
    // The items are tapped only after the menu has had time to unroll.
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_TRUE(tapMenuItem(menu, 1));
    ASSERT_NE(SCorpsInfoBox::getInstance(), nullptr);
    EXPECT_EQ(SCorpsInfoBox::getInstance()->getConsortiaId(), 42);
    // Put away so that it does not cover the row tapped next.
    SCorpsInfoBox::getInstance()->setVisible(false);
    tapRow(rowOf(page, 752));
    ASSERT_TRUE(tapMenuItem(menu, 1));
    // With an alliance id of -1 the item answers with a toast and opens no alliance box.
    EXPECT_EQ(toast(), "EmailCommomPage0");

    // Delete: sound 15, 1610, 2606 and the rebuilt list without it.
    Counter* counter = new Counter();
    // Registered after the first build has announced itself, so the count of 1 below belongs to
    // the deletion.
    engine::Notifier::get().addObserver(counter, ENGINE_NOTIFY(Counter::onPost), "2606");
    tapRow(rowOf(page, 752));
    // Cleared between opening the menu and choosing the item, so the requests and sounds found
    // afterwards come from the delete alone.
    NetCtrl::shareNetCtrl()->clearSendPool();
    engine::AudioRecorder::get().clearCalls();
    ASSERT_TRUE(tapMenuItem(menu, 2));
    EXPECT_EQ(sounds(), std::vector<std::string>{"EDelItem"});
    const auto deletes = queuedWithId(1610);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(deletes[0], 4), 752);
    EXPECT_EQ(counter->posts, 1);
    EXPECT_EQ(page->getSelectedRow(), nullptr);
    // The report leaves the local data at once; no server answer has been posted at this point.
    EXPECT_EQ(hub->GetFriendInfoCtrl()->GetAllReport().count(752), 0u);
    ASSERT_TRUE(frameUntil([page] { return built(page); }));
    EXPECT_EQ(idsOf(page), (std::vector<int64_t>{751, 753, 754}));
    tapMenuItem(menu, 2);  // the menu closed, nothing selected: nothing
    // Still the one request from before, so the second tap sent nothing.
    EXPECT_EQ(queuedWithId(1610).size(), 1u);
    engine::Notifier::get().removeAllObservers(counter);
    counter->release();
}

TEST_F(EmailReportPagesTest, ANewMailWhileRowsAreBuiltRebuildsOnceAndOldRowsAreGone) {
    std::vector<MSG_RESP_EMAILINFO_TEMP> reports = {reportOf(761, 30, 2), reportOf(762, 20, 2),
                                                    reportOf(763, 10, 2)};
    postMailList(reports);
    postResult(resultOf(761, 2));
    EmailListDialog* mail = openMail();
    auto* page = pageOf<EmailDefendPage>(mail, "3/1");
    // Waits for a first row rather than for the finished list, so the notice below can arrive
    // while the page is still at work.
    ASSERT_TRUE(frameUntil([page] { return page->getList() && page->getList()->count() >= 1; }));
    EmailBattleItem* old = rowOf(page, 761);
    ASSERT_NE(old, nullptr);
    frame();  // the row draws and fills
    engine::Node* playback = old->FindControl("10");
    ASSERT_NE(playback, nullptr);
    // Taken while the button exists; after the notice there is no node left to ask for its place.
    const engine::Vec2 former = layouttouch::worldCentre(playback);

    const std::vector<char> notice(12, 0);
    post(1622, notice.data(), notice.size());  // the HUD drops the mail data
    // The rows go while the notice is handled, before another frame runs, so nothing draws from
    // the dropped mail data.
    EXPECT_EQ(page->getList()->count(), 0);
    EXPECT_EQ(page->getSelectedRow(), nullptr);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(page->getList()->count(), 0);  // until the list is whole again
    // A tap where the old playback was reads nothing freed.
    engine::TouchInjector::get().began(1, former);
    engine::TouchInjector::get().ended(1, former);
    EXPECT_EQ(BattleReportReplay::getShowCount(), 0);

    postMailList(reports);
    ASSERT_TRUE(frameUntil([page] { return built(page); }));
    // Exactly three ids: neither leftovers of the interrupted build nor rows built twice.
    EXPECT_EQ(idsOf(page), (std::vector<int64_t>{761, 762, 763}));
}

// Playback works from the stored result only: a tap before it arrives does nothing, and the same
// button on the same row works once it is there.
TEST_F(EmailReportPagesTest, PlaybackReplaysTheStoredResult) {
    postMailList(std::vector<MSG_RESP_EMAILINFO_TEMP>{reportOf(771, 30, 1)});
    EmailListDialog* mail = openMail();
    auto* attack = pageOf<EmailAttackPage>(mail, "3/2");
    showTab(mail, 2);
    ASSERT_TRUE(frameUntil([attack] { return built(attack); }));
    frame();
    EmailBattleItem* row = rowOf(attack, 771);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(row->FindControl("10")));  // no result yet
    ASSERT_TRUE(layouttouch::tapNode(row->FindControl("11")));  // an attack row shows none
    EXPECT_EQ(BattleReportReplay::getShowCount(), 0);
    // 1623 is the first step of a revenge, so none may be queued from an attack row.
    EXPECT_TRUE(queuedWithId(1623).empty());
    MSG_RESP_FIGHTRESULT r = resultOf(771, 1);
    r.stars = 3;
    postResult(r);
    postBody(771, "");
    frame();
    ASSERT_TRUE(layouttouch::tapNode(row->FindControl("10")));
    ASSERT_EQ(BattleReportReplay::getShowCount(), 1);
    ASSERT_NE(BattleReportReplay::getLastResult(), nullptr);
    const int64_t replayed = BattleReportReplay::getLastResult()->reportId;
    EXPECT_EQ(replayed, 771);
    // Matches the value set above, which shows that the stored record was handed over and not a
    // blank one.
    EXPECT_EQ(BattleReportReplay::getLastResult()->stars, 3);
}

// The revenge is a chain of two questions: 1623 asks for the attacker's profile, 1624 answers,
// 1946 starts the search, 1947 answers and opens the dispatch window. An answer counts only in its
// own step, and the profile must also carry the attacker's guid.
TEST_F(EmailReportPagesTest, RevengeFindsTheAttackerAndOpensThePvpDispatch) {
    Fighter attacker;
    attacker.guid = 888;
    auto* row = dynamic_cast<EmailDefendItem*>(openWithOne(reportOf(781, 30, 2), resultOf(781, 2, attacker)));
    ASSERT_NE(row, nullptr);
    // Leaves the queue empty, so the counts below start with the tap.
    NetCtrl::shareNetCtrl()->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(row->FindControl("11")));
    const auto asks = queuedWithId(1623);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(asks[0], 4), 888);
    EXPECT_EQ(fieldAt<int64_t>(asks[0], 12), -1);
    EXPECT_EQ(SWaitBox::waitingFor(), 1624);

    postProfile(999, 0);  // another player's profile
    // The foreign profile is ignored rather than taken as a failure: the row goes on waiting for
    // 888.
    EXPECT_EQ(row->getRevengeState(), EmailDefendItem::Revenge::kProfile);
    EXPECT_TRUE(queuedWithId(1946).empty());
    postOpponent(5, "early");  // no search runs yet
    EXPECT_EQ(SDispatchFleetPVPUI::getShowCount(), 0);

    postProfile(888, 0);  // protection long over
    const auto searches = queuedWithId(1946);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(searches[0], 4), 888);
    EXPECT_EQ(fieldAt<int8_t>(searches[0], 12), 1);
    // The fields are packed: guid at 4, one byte at 12, then the report id at 13 without padding.
    EXPECT_EQ(fieldAt<int64_t>(searches[0], 13), 781);
    EXPECT_EQ(SWaitBox::waitingFor(), 1947);
    postOpponent(888, "Rival");
    ASSERT_EQ(SDispatchFleetPVPUI::getShowCount(), 1);
    EXPECT_EQ(SDispatchFleetPVPUI::getOpponent().opponentId, 888);
    EXPECT_TRUE(SDispatchFleetPVPUI::getPushBack());
    EXPECT_FALSE(SDispatchFleetPVPUI::getPaid());
    EXPECT_FALSE(SDispatchFleetPVPUI::getDeferred());
    postOpponent(888, "again");  // the search is over
    EXPECT_EQ(SDispatchFleetPVPUI::getShowCount(), 1);
}

// Three ways a revenge goes no further, run on one row. The first two end in kIdle, so the button
// can start again; the short record leaves the row waiting.
TEST_F(EmailReportPagesTest, RevengeStopsOnAProtectedAttackerOrAfterTheWait) {
    Fighter attacker;
    attacker.guid = 888;
    auto* row = dynamic_cast<EmailDefendItem*>(openWithOne(reportOf(791, 30, 2), resultOf(791, 2, attacker)));
    ASSERT_NE(row, nullptr);
    const int64_t now = hub->getServerTime_T();

    // Still protected (its end not earlier than now): a toast, no search.
    ASSERT_TRUE(layouttouch::tapReaches(row->FindControl("11")));
    // An end equal to the current time is the edge case and still counts as protected.
    postProfile(888, now);
    EXPECT_EQ(toast(), "RankAttackPowerPage_11");
    EXPECT_TRUE(queuedWithId(1946).empty());
    EXPECT_EQ(row->getRevengeState(), EmailDefendItem::Revenge::kIdle);

    // Unanswered for the wait's 10 s: a late profile starts nothing.
    ASSERT_TRUE(layouttouch::tapReaches(row->FindControl("11")));
    // 11 * 60 = 660 frames, about 11 seconds at 60 frames a second, one second past the wait.
    for (int i = 0; i < 11 * 60; ++i) frame();
    EXPECT_EQ(row->getRevengeState(), EmailDefendItem::Revenge::kIdle);
    // This profile has no protection left and would start a search if the row were still waiting
    // for it.
    postProfile(888, 0);
    EXPECT_TRUE(queuedWithId(1946).empty());

    // A short profile record is refused.
    ASSERT_TRUE(layouttouch::tapReaches(row->FindControl("11")));
    // All zero and only 20 bytes long; the row stays in kProfile, so the record neither advances
    // nor ends the wait.
    const std::vector<char> stub(20, 0);
    post(1624, stub.data(), stub.size());
    EXPECT_EQ(row->getRevengeState(), EmailDefendItem::Revenge::kProfile);
    EXPECT_TRUE(queuedWithId(1946).empty());
}

}  // namespace

namespace {

TEST_F(EmailReportPagesTest, UnderItsOwnShieldTheRevengeAsksFirst) {
    // A shield in the time queue (1225: count, then type, seconds, value).
    std::vector<char> queue(8 + 12, 0);
    const uint16_t length = static_cast<uint16_t>(queue.size()), id = 1225;
    const int32_t one = 1, shieldType = 1, seconds = 3600;
    std::memcpy(&queue[0], &length, 2);
    std::memcpy(&queue[2], &id, 2);
    std::memcpy(&queue[4], &one, 4);
    std::memcpy(&queue[8], &shieldType, 4);
    std::memcpy(&queue[12], &seconds, 4);
    post(1225, queue.data(), queue.size());
    // Without a running shield the tap would send its request straight away and no box would open,
    // so the rest depends on this.
    ASSERT_GT(hub->getShieldTime(), 0);

    Fighter attacker;
    attacker.guid = 888;
    auto* row = dynamic_cast<EmailDefendItem*>(openWithOne(reportOf(801, 30, 2), resultOf(801, 2, attacker)));
    ASSERT_NE(row, nullptr);
    NetCtrl::shareNetCtrl()->clearSendPool();
    ASSERT_TRUE(layouttouch::tapReaches(row->FindControl("11")));
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getStyle(), 0);
    EXPECT_EQ(box->getTitle(), "SMallUIShieldItem_7");
    // Opening the box sends nothing; the profile is asked for only after the player agrees.
    EXPECT_TRUE(queuedWithId(1623).empty());
    // The box's close button leaves the shield alone; its one button goes on.
    ASSERT_TRUE(tapMsgBox(BoxButton::kClose));
    EXPECT_FALSE(box->isShown());
    EXPECT_TRUE(queuedWithId(1623).empty());
    // Closing leaves the row idle, so a second tap opens the box again.
    EXPECT_EQ(row->getRevengeState(), EmailDefendItem::Revenge::kIdle);
    ASSERT_TRUE(layouttouch::tapReaches(row->FindControl("11")));
    EXPECT_FALSE(box->getRightButton()->isVisible());
    ASSERT_TRUE(tapMsgBox(BoxButton::kLeft));
    EXPECT_EQ(queuedWithId(1623).size(), 1u);
    // Agreeing joins the usual road at its first step, waiting for the profile.
    EXPECT_EQ(row->getRevengeState(), EmailDefendItem::Revenge::kProfile);
}

}  // namespace

namespace {

// An empty page without mail data must not count as finished, or it would never pick up the list
// that arrives later. The rows then appear without reopening the dialog or changing the tab.
TEST_F(EmailReportPagesTest, ShownBeforeTheMailListArrivesThePageBuildsOnceItIs) {
    EmailListDialog* mail = openMail();
    auto* page = pageOf<EmailDefendPage>(mail, "3/1");
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(page->getList()->count(), 0);
    EXPECT_FALSE(page->isListComplete());
    postMailList(std::vector<MSG_RESP_EMAILINFO_TEMP>{reportOf(811, 30, 2), reportOf(812, 20, 2)});
    ASSERT_TRUE(frameUntil([page] { return built(page); }));
    EXPECT_EQ(idsOf(page), (std::vector<int64_t>{811, 812}));
}

}  // namespace
