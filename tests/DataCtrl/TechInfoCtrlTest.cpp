// The technology controller: its list, research queue, completion notices and
// build queues, against records posted as the connection posts them.
#include <gtest/gtest.h>

#include <array>

#include "DataCtrl/BuildTechFixture.h"

namespace {

using buildtest::BuildTechTest;
using buildtest::kHomeId;
using buildtest::post;
using buildtest::Rec;

// Builders for the records that drive the research queue, plus a reader for its order. The tests
// go through post, so record offsets, length checks and registration are exercised together with
// the controller's state.
class TechInfoCtrlTest : public BuildTechTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because posts belongs to the fixture. 2604 is watched
        // from here so that a test can count the notices its own records cause.
        BuildTechTest::SetUp();
        posts->observe(2604);
    }
    // The queue record (1216): (seconds left, id, second value) per entry.
    static Rec queue(int speedUp, const std::vector<std::array<int, 3>>& entries, int count = -1) {
        // Eight bytes of header, then eight per entry: the second entry has its seconds at 16, its
        // id at 20 and its second value at 22.
        Rec r(1216, 8 + entries.size() * 8);
        // A negative count argument means the true number of entries, so it cannot be used to
        // claim a negative count. A test that wants one overwrites offset 6 afterwards.
        r.i16(4, speedUp).i16(6, count < 0 ? static_cast<int>(entries.size()) : count);
        for (size_t i = 0; i < entries.size(); ++i)
            r.i32(8 + i * 8, entries[i][0]).i16(12 + i * 8, entries[i][1]).i16(14 + i * 8, entries[i][2]);
        return r;
    }
    static Rec start(int id, int seconds) { return Rec(1210, 12).i32(4, id).i32(8, seconds); }
    // Cancel and complete share one layout and differ only in the record id, 1218 or 1219.
    static Rec cancel(int id) { return Rec(1218, 8).i32(4, id); }
    static Rec complete(int id) { return Rec(1219, 8).i32(4, id); }
    std::vector<int> queuedIds() const {
        std::vector<int> ids;
        const CLIENT_TECHINFO* t = tech->getTechInfo();
        // Reads no further than queueCount, because slots behind it are not part of the queue and
        // may hold the id -1.
        for (int i = 0; i < t->queueCount; ++i) ids.push_back(t->queue[i].techId);
        return ids;
    }
};

TEST_F(TechInfoCtrlTest, FullListStoresLevelsPlusOne) {
    post(techList({{101, 1}, {70, 3}, {203, 6}}));
    const CLIENT_TECHINFO* t = tech->getTechInfo();
    EXPECT_EQ(int(t->techCount), 3);
    // The record carries the level less one, so a sent 0 means level 1. A result of 0 is left for
    // technologies that are not in the list, such as 5 below.
    EXPECT_EQ(tech->getLevelFromID(101), 1);  // sent as 0
    EXPECT_EQ(tech->getLevelFromID(70), 3);
    EXPECT_EQ(tech->getLevelFromID(203), 6);
    EXPECT_EQ(tech->getLevelFromID(5), 0);
    // The hub hands out the controller's own record, not a copy, so readers through either path
    // see the same state.
    EXPECT_EQ(hub->getPlayerTechInfo(), t);
    EXPECT_TRUE(engine::Log::contains("-------->resp tech info<------------"));
}

TEST_F(TechInfoCtrlTest, FullListCountIsCutToCapacityAndToTheRecord) {
    std::vector<std::pair<int, int>> many;
    // Level 2 for every entry makes a kept technology differ from a dropped one, which reads as 0.
    // Ids 0 to 149 fill the list and 150 is the first to fall off.
    for (int i = 0; i < 160; ++i) many.push_back({i, 2});
    post(techList(many));
    EXPECT_EQ(int(tech->getTechInfo()->techCount), 150);
    EXPECT_EQ(tech->getLevelFromID(149), 2);
    EXPECT_EQ(tech->getLevelFromID(150), 0);

    // A count the record does not hold.
    post(techList({{7, 4}, {8, 4}}).i32(4, 90));
    EXPECT_EQ(int(tech->getTechInfo()->techCount), 2);
    EXPECT_TRUE(engine::Log::contains("TechInfoCtrl::do_MSG_RESP_TECHINFO() count 90 cut to 2"));
    // A negative count is taken as 0. The list becomes empty and technology 7, stored at level 4
    // just before, is no longer found.
    post(techList({{7, 4}}).i32(4, -5));
    EXPECT_EQ(int(tech->getTechInfo()->techCount), 0);
    EXPECT_EQ(tech->getLevelFromID(7), 0);
}

TEST_F(TechInfoCtrlTest, QueueRecordKeepsEntriesWithTheirTimeOfReceipt) {
    // The clock is fixed so that the receipt time can be checked exactly. An entry holds the
    // seconds left as sent, together with the moment it arrived, and both are needed to work out
    // what remains later.
    engine::Clock::set(1800000000, 4000);
    post(queue(15, {{600, 101, 3}, {90, 70, -2}}));
    const CLIENT_TECHINFO* t = tech->getTechInfo();
    EXPECT_EQ(int(t->queueCount), 2);
    EXPECT_EQ(tech->getIncTechPercent(), 15);
    const CLIENT_TECHQUEUE_TEMP* e = tech->getUpgradeInfoFromID(70);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(int(e->secondsLeft), 90);
    EXPECT_EQ(int(e->second), -2);
    EXPECT_EQ(int(e->receiptSec), 1800000000);
    EXPECT_EQ(int(e->receiptUsec), 4000);
    EXPECT_EQ(tech->getUpgradeInfoFromID(102), nullptr);
    EXPECT_TRUE(engine::Log::contains("-------->resp tech upgrade  info<------------"));

    // Three limits in turn: 25 entries are cut to the queue's 20, a claim of 12 in a 16-byte
    // record is cut to the one entry present, and -1 becomes 0. The pointer t stays usable
    // throughout because the controller updates its record in place.
    std::vector<std::array<int, 3>> many(25, {10, 1, 0});
    post(queue(0, many));
    EXPECT_EQ(int(t->queueCount), 20);
    post(queue(0, {{10, 1, 0}}, 12));  // more than the record holds
    EXPECT_EQ(int(t->queueCount), 1);
    post(queue(0, {}, -1).i16(6, -1));
    EXPECT_EQ(int(t->queueCount), 0);
}

TEST_F(TechInfoCtrlTest, ResearchStartAppendsOnceUpToTheQueueCapacity) {
    engine::Clock::set(1800000500, 7);
    post(start(101, 300));
    post(start(102, 400));
    // The repeated start neither adds an entry nor changes the first one: the time left stays 300,
    // not 999.
    post(start(101, 999));  // already queued
    EXPECT_EQ(queuedIds(), (std::vector<int>{101, 102}));
    const CLIENT_TECHQUEUE_TEMP* e = tech->getUpgradeInfoFromID(101);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(int(e->secondsLeft), 300);
    EXPECT_EQ(int(e->receiptSec), 1800000500);
    EXPECT_TRUE(engine::Log::contains("-------->resp create tech  info<------------"));

    // Two entries are already queued, so 18 of these 30 fit. Ids 0 to 17 are taken and the rest,
    // 25 among them, are refused.
    for (int id = 0; id < 30; ++id) post(start(id, 10));
    EXPECT_EQ(int(tech->getTechInfo()->queueCount), 20);
    EXPECT_EQ(tech->getUpgradeInfoFromID(25), nullptr);
}

TEST_F(TechInfoCtrlTest, CancellingTheOnlyResearchEmptiesTheQueue) {
    post(start(101, 300));
    post(cancel(101));
    EXPECT_EQ(int(tech->getTechInfo()->queueCount), 0);
    // The freed slot is marked with the id -1 as well as being left out of the count.
    EXPECT_EQ(tech->getTechInfo()->queue[0].techId, -1);
    EXPECT_EQ(tech->getUpgradeInfoFromID(101), nullptr);
    EXPECT_TRUE(engine::Log::contains("-------->resp CANCEL TECH(<------------"));
    // Cancelling an id that is not queued must leave the count at 0 and not take it to -1.
    post(cancel(55));  // not queued
    EXPECT_EQ(int(tech->getTechInfo()->queueCount), 0);
}

TEST_F(TechInfoCtrlTest, RemovingAnEntryBeforeTheLastClosesTheGap) {
    post(queue(0, {{100, 101, 0}, {200, 102, 0}, {300, 103, 0}}));
    post(cancel(102));
    EXPECT_EQ(queuedIds(), (std::vector<int>{101, 103}));
    // Entry 103 moves from slot 2 to slot 1 and must bring its own 300 seconds along. The slot it
    // leaves is then marked -1.
    const CLIENT_TECHQUEUE_TEMP* last = tech->getUpgradeInfoFromID(103);
    ASSERT_NE(last, nullptr);  // the real last entry is still found
    EXPECT_EQ(int(last->secondsLeft), 300);
    EXPECT_EQ(tech->getTechInfo()->queue[2].techId, -1);
    // Completion takes the entry out of the queue just as a cancel does. Here the first of two
    // goes, so 103 moves to the front and the later start of 104 lands in slot 1.
    post(complete(101));
    EXPECT_EQ(queuedIds(), (std::vector<int>{103}));
    // A new research goes after the ones still queued.
    post(start(104, 50));
    EXPECT_EQ(queuedIds(), (std::vector<int>{103, 104}));
}

TEST_F(TechInfoCtrlTest, CompletionAddsANewTechnologyAtLevelOneThenRaisesIt) {
    post(techList({{70, 2}}));
    post(start(203, 60));
    post(complete(203));
    EXPECT_EQ(tech->getLevelFromID(203), 1);
    EXPECT_EQ(int(tech->getTechInfo()->techCount), 2);
    EXPECT_EQ(tech->getUpgradeInfoFromID(203), nullptr);
    ASSERT_TRUE(Alert::hasInstance());
    EXPECT_EQ(Alert::getInstance()->getText(), "[Blaster] researched");
    // A completion that arrives as a record also leaves one particle effect waiting in the main
    // interface.
    EXPECT_EQ(MainUICtrl::shareMainUICtrl()->waitingParticles(), 1);
    EXPECT_TRUE(engine::Log::contains("-------->resp CREATE TECH COMPLETE<------------"));

    // The technology is no longer queued, yet its level still rises from 1 to 2. Completion looks
    // it up in the list, so the count stays at 2 and no second entry appears.
    post(complete(203));
    EXPECT_EQ(tech->getLevelFromID(203), 2);
    EXPECT_EQ(int(tech->getTechInfo()->techCount), 2);
    post(complete(70));
    EXPECT_EQ(tech->getLevelFromID(70), 3);
    EXPECT_EQ(Alert::getInstance()->getText(), "[Armour] researched");
}

TEST_F(TechInfoCtrlTest, CompletionWithAFullListAddsNothing) {
    std::vector<std::pair<int, int>> many;
    // Ids 0 to 149 fill all 150 places and leave out 203, so its completion would need a new
    // entry. It is logged and dropped, and its level still reads 0.
    for (int i = 0; i < 150; ++i) many.push_back({i, 1});
    post(techList(many));
    post(complete(203));
    EXPECT_EQ(int(tech->getTechInfo()->techCount), 150);
    EXPECT_EQ(tech->getLevelFromID(203), 0);
    EXPECT_TRUE(
        engine::Log::contains("TechInfoCtrl::do_MSG_RESP_CREATETECHCOMPLETE() list full, 203 not added"));
}

TEST_F(TechInfoCtrlTest, CompletionNoticeByTable) {
    struct Case {
        int id;
        const char* text;  // null: nothing shown
    };
    const Case cases[] = {{64, nullptr},
                          {97, nullptr},
                          {200, nullptr},
                          {203, "[Blaster] researched"},
                          {0, "[Guns] researched"},
                          {94, "[Range] researched"},
                          {103, "[Shipyards] researched"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The alert is a shared instance that outlives a case. Without releasing it, the text of
        // an earlier case could pass for this one's, and hasInstance would say nothing about the
        // current id.
        Alert::releaseInstance();
        tech->showUpdateComplete(c.id, false);
        if (c.text == nullptr) {
            EXPECT_FALSE(Alert::hasInstance());
        } else {
            ASSERT_TRUE(Alert::hasInstance());
            EXPECT_EQ(Alert::getInstance()->getText(), c.text);
        }
    }
    // Called directly with false, the notice queues no particle effect, while a completion record
    // leaves one waiting.
    EXPECT_EQ(MainUICtrl::shareMainUICtrl()->waitingParticles(), 0);
}

TEST_F(TechInfoCtrlTest, BuildQueuePurchaseResult) {
    // Offset 4 holds the result and offset 12 the number of queues. Result 1 shows the refusal,
    // ignores the 3 and posts nothing; result 2 shows the new number and posts 2604.
    post(Rec(1932, 16).i32(4, 1).i32(12, 3));
    EXPECT_EQ(Alert::getInstance()->getText(), "No more build queues");
    EXPECT_EQ(posts->count(2604), 0);
    post(Rec(1932, 16).i32(4, 2).i32(12, 3));
    EXPECT_EQ(Alert::getInstance()->getText(), "Build queues now 3");
    EXPECT_EQ(posts->count(2604), 1);
    // One byte short of the 16 needed, so the 4 is not used: the earlier text stays and the count
    // of notices does not move.
    post(Rec(1932, 16).i32(4, 0).i32(12, 4).cut(15));
    EXPECT_EQ(Alert::getInstance()->getText(), "Build queues now 3");
    EXPECT_EQ(posts->count(2604), 1);
    EXPECT_TRUE(
        engine::Log::contains("TechInfoCtrl::do_MSG_RESP_BUYBUILDQUEUE() short record, length 15, need 16"));
}

TEST_F(TechInfoCtrlTest, ShortRecordsAreLoggedAndIgnored) {
    post(techList({{70, 2}}));
    post(start(101, 300));
    // Must be a copy by value. getTechInfo returns the live record, and comparing that with itself
    // at the end would prove nothing.
    const CLIENT_TECHINFO before = *tech->getTechInfo();
    struct Case {
        Rec rec;
        const char* method;
    };
    // Each record is cut one byte below what its handler needs: 8 bytes, or 12 for a start. The
    // contents would change the state if they were read, for example by queueing 102 or by
    // removing 101, so the final comparison catches a handler that acts on them.
    const Case cases[] = {
        {techList({{70, 2}}).cut(7), "do_MSG_RESP_TECHINFO"},
        {queue(0, {{1, 2, 3}}).cut(7), "do_MSG_RESP_TECHUPGRADEINFO"},
        {start(102, 5).cut(11), "do_MSG_RESP_CREATETECH"},
        {cancel(101).cut(7), "do_MSG_RESP_CANCELTECH"},
        {complete(101).cut(7), "do_MSG_RESP_CREATETECHCOMPLETE"},
    };
    for (const Case& c : cases) {
        // Clearing the log before each record keeps a message from an earlier case from satisfying
        // this check.
        engine::Log::clear();
        post(c.rec);
        EXPECT_TRUE(engine::Log::contains(std::string("TechInfoCtrl::") + c.method + "() short record"))
            << c.method;
    }
    post(Rec(1229, 4));  // the speed-up answer is accepted and ignored
    EXPECT_EQ(std::memcmp(&before, tech->getTechInfo(), sizeof(before)), 0);
}

TEST_F(TechInfoCtrlTest, BuildQueuesInUseOwnedAndAllowed) {
    post(buildList(kHomeId,
                   {{1, 1, 0, 40, 0, 0}, {2, 1, 0, 0, 0, 1}, {3, 1, 0, -5, 0, 2}, {4, 2, 0, 1, 0, 3}}));
    // A building occupies a queue while its fourth value is above 0. Here 40 and 1 count, 0 and -5
    // do not, which gives 2.
    EXPECT_EQ(tech->getCurBuildQueue(), 2);

    EXPECT_EQ(tech->getLimitMaxBuildQueue(), 2);  // MaxBuildQueueNum 3, less one
    // Written straight into the hub's record with nothing posted, so the controller has to read
    // the owned number at each call and not keep its own.
    hub->getPlayerResourceInfo()->buildQueues = 1;
    EXPECT_EQ(tech->getMaxBuildQueue(), 1);
    // A build-queue buff (time-queue type 0) adds the Buff row 0 "Value", whatever its time left.
    post(Rec(1225, 8 + 12).i32(4, 1).i32(8, 0).i32(12, 0));
    // One owned queue plus 1 from the buff gives 2, which is just the limit.
    EXPECT_EQ(tech->getMaxBuildQueue(), 2);
    hub->getPlayerResourceInfo()->buildQueues = 5;
    // Five owned plus the buff makes 6, cut to the limit of 2. Once the limit rises to 4 below,
    // the same 6 is cut to 4.
    EXPECT_EQ(tech->getMaxBuildQueue(), 2);  // never above the limit
    hub->getPlayerInfo()->vipType = 10;      // two more allowed
    EXPECT_EQ(tech->getLimitMaxBuildQueue(), 4);
    EXPECT_EQ(tech->getMaxBuildQueue(), 4);
}

TEST_F(TechInfoCtrlTest, ResearchSpeedUpFollowsTheResourceRecord) {
    // Record 1214 is not among the ids this controller registers, yet its research percentage
    // follows the 16-bit value at offset 100. The queue record sets the same percentage from its
    // own field.
    Rec res(1214, sizeof(MSG_RESP_PLAYERRESOURCE));
    res.i16(100, 25);
    post(res);
    EXPECT_EQ(tech->getIncTechPercent(), 25);
}

TEST_F(TechInfoCtrlTest, SetTechInfoCopiesAWholeRecordWithinItsCapacities) {
    CLIENT_TECHINFO record;
    std::memset(&record, 0, sizeof(record));
    record.techCount = 1000;
    record.queueCount = -3;
    // A record handed in directly holds real levels, so 4 stays 4; the added one belongs to lists
    // that arrive as messages. Its counts get the same limits, 1000 becoming 150 and -3 becoming
    // 0.
    record.techs[0] = {70, 4};
    tech->setTechInfo(&record);
    EXPECT_EQ(int(tech->getTechInfo()->techCount), 150);
    EXPECT_EQ(int(tech->getTechInfo()->queueCount), 0);
    EXPECT_EQ(tech->getLevelFromID(70), 4);
    // Source and destination are the same object here, so the copy must not clear its target
    // before reading from it.
    tech->setTechInfo(tech->getTechInfo());  // its own record: no change
    EXPECT_EQ(tech->getLevelFromID(70), 4);
    tech->clear();
    EXPECT_EQ(int(tech->getTechInfo()->techCount), 0);
    EXPECT_EQ(tech->getLevelFromID(70), 0);
}

TEST_F(TechInfoCtrlTest, RegistersItsRecords) {
    // The vectors are compared in order, so a record added to the controller has to be entered
    // here at the same position.
    const std::vector<int> expected = {1210, 1218, 1219, 1212, 1216, 1229, 1932};
    EXPECT_EQ(tech->getMsgIds(), expected);
    // Being listed is not enough: the controller must also be observing each id, which the
    // notifier knows by its decimal text.
    for (int id : expected) EXPECT_TRUE(engine::Notifier::get().isObserving(tech, std::to_string(id))) << id;
}

}  // namespace
