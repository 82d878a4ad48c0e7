// The task controller: the list copied by its count, accepted tasks, daily
// chests within their array, and task rewards into the bag.
#include <cstdio>
#include <string>

#include "PropsTestSupport.h"

namespace itemstest {
namespace {

struct Task {
    int id;
    int kind;
    int accepted;
};

// A task list (1065) of the given size in bytes with the counts it claims.
Rec taskList(const std::vector<Task>& list, int taskCount, int chestCount, size_t size = 912) {
    Rec r(1065, size);
    r.i16(4, taskCount).i16(6, chestCount);
    for (size_t i = 0; i < list.size(); ++i) {
        const size_t at = 32 + i * 11;
        r.i16(at, list[i].id).i32(at + 2, 10 + static_cast<int>(i)).u8(at + 6, list[i].kind);
        r.u8(at + 10, list[i].accepted);
    }
    return r;
}

class TaskTest : public ItemsTest {
protected:
    const MSG_RESP_TASKINFO& list() { return *hub->getPlayerTaskInfo(); }
};

TEST_F(TaskTest, InitRegistersTheFourRecordsAndZeroesTheCounters) {
    tasks->setDefeatShipCount(5);
    tasks->setPlunderGoldCount(7);
    tasks->ClearMsg();
    tasks->Init();
    EXPECT_EQ(tasks->getMsgIds(), (std::vector<int>{1067, 1069, 1096, 1065}));
    EXPECT_EQ(tasks->getDefeatShipCount(), 0u);
    EXPECT_EQ(tasks->getPlunderGoldCount(), 0u);
    tasks->setPlunderMetalCount(0xFFFFFFFFu);
    tasks->setPlunderGasCount(3);
    EXPECT_EQ(tasks->getPlunderMetalCount(), 0xFFFFFFFFu);
    EXPECT_EQ(tasks->getPlunderGasCount(), 3u);
}

TEST_F(TaskTest, AListIsStoredAndPosted) {
    posts->observe(2609);
    post(taskList({{5, 0, 0}, {7, 2, 1}}, 2, 1));
    EXPECT_EQ(posts->count(2609), 1);
    EXPECT_EQ(+list().taskCount, 2);
    EXPECT_EQ(+list().tasks[1].taskId, 7);
    EXPECT_EQ(+list().tasks[1].kind, 2);
    EXPECT_EQ(+list().tasks[1].progress, 11);
    EXPECT_EQ(+list().tasks[1].accepted, 1);
}

TEST_F(TaskTest, AListCopiesOnlyItsCountedTasks) {
    post(taskList({{5, 0, 0}, {7, 2, 1}, {9, 1, 0}}, 3, 0));
    // No tasks: only the first 32 bytes are copied, older entries stay.
    post(taskList({{1, 1, 1}}, 0, 2));
    EXPECT_EQ(+list().taskCount, 0);
    EXPECT_EQ(+list().chestCount, 2);
    EXPECT_EQ(+list().tasks[0].taskId, 5);
    EXPECT_EQ(+list().tasks[2].taskId, 9);
    // One task replaces the first entry only.
    post(taskList({{11, 0, 0}, {12, 0, 0}}, 1, 0));
    EXPECT_EQ(+list().tasks[0].taskId, 11);
    EXPECT_EQ(+list().tasks[1].taskId, 7);
}

TEST_F(TaskTest, CountsAreKeptWithinTheArraysAndTheRecord) {
    struct Case {
        int claimed;
        size_t size;
        int stored;
    };
    const Case cases[] = {
        {100, 912, 80},       // beyond the array
        {5, 32 + 2 * 11, 2},  // beyond what the record holds
        {3, 32 + 2 * 11 + 10, 2}, {-4, 912, 0}, {80, 912, 80},
    };
    for (const Case& c : cases) {
        post(taskList({}, c.claimed, 0, c.size));
        EXPECT_EQ(+list().taskCount, c.stored) << c.claimed << " in " << c.size;
    }
    // A record without the chest list is ignored.
    post(taskList({}, 1, 0, 31));
    EXPECT_EQ(+list().taskCount, 80);
    EXPECT_TRUE(engine::Log::contains("TaskInfoCtrl::do_MSG_RESP_TASKINFO() short record, length 31"));
    // More chests than the array: taken as 24.
    post(taskList({}, 0, 30));
    EXPECT_EQ(+list().chestCount, 24);

    // Handed in directly, too.
    MSG_RESP_TASKINFO big;
    std::memset(&big, 0, sizeof(big));
    big.taskCount = 300;
    big.tasks[79].taskId = 42;
    engine::Log::clear();
    tasks->setTaskInfo(&big);
    // The whole address is logged, not its low 32 bits.
    char address[64];
    std::snprintf(address, sizeof address, "taskInfo=%p", static_cast<const void*>(&big));
    EXPECT_TRUE(engine::Log::contains(std::string("setTaskInfo, before assignment, ") + address));
    EXPECT_EQ(+list().taskCount, 80);
    EXPECT_EQ(+list().tasks[79].taskId, 42);
    tasks->setTaskInfo(nullptr);
    EXPECT_EQ(+list().taskCount, 80);
}

TEST_F(TaskTest, AcceptingMarksEveryMatchingTask) {
    posts->observe(2609);
    post(taskList({{5, 0, 0}, {7, 1, 0}, {5, 2, 0}}, 3, 0));
    post(Rec(1096, 10).i16(4, 5).i32(6, 0));
    EXPECT_EQ(+list().tasks[0].accepted, 1);
    EXPECT_EQ(+list().tasks[1].accepted, 0);
    EXPECT_EQ(+list().tasks[2].accepted, 1);
    EXPECT_EQ(posts->count(2609), 2);
    // Refused: nothing changes, 2609 is still posted.
    post(Rec(1096, 10).i16(4, 7).i32(6, 3));
    EXPECT_EQ(+list().tasks[1].accepted, 0);
    EXPECT_EQ(posts->count(2609), 3);
    // Too short to hold the result: ignored.
    post(Rec(1096, 10).i16(4, 7).i32(6, 0).cut(9));
    EXPECT_EQ(+list().tasks[1].accepted, 0);
    EXPECT_EQ(posts->count(2609), 3);
}

TEST_F(TaskTest, DailyChestsAreRecordedUpToTwentyFour) {
    posts->observe(2609);
    post(taskList({}, 0, 23));
    post(Rec(1069, 8).i32(4, 0x1234));
    EXPECT_EQ(+list().chestCount, 24);
    EXPECT_EQ(+list().chests[23], 0x34);  // the low byte
    EXPECT_EQ(posts->count(2609), 2);
    // The 25th is dropped; 2609 is still posted.
    post(Rec(1069, 8).i32(4, 9));
    EXPECT_EQ(+list().chestCount, 24);
    EXPECT_EQ(+list().chests[23], 0x34);
    EXPECT_EQ(posts->count(2609), 3);
}

TEST_F(TaskTest, ANegativeChestCountNeverWritesBeforeTheArray) {
    post(taskList({{5, 0, 0}}, 1, -1));
    const MSG_RESP_TASKINFO before = list();
    post(Rec(1069, 8).i32(4, 0x7F));
    EXPECT_EQ(std::memcmp(&before, &list(), sizeof(before)), 0);
    EXPECT_EQ(+list().chestCount, -1);
    EXPECT_TRUE(engine::Log::contains("TaskInfoCtrl::do_MSG_RESP_GAINDAILYAWARD() chest 127 not recorded"));
    // Counted from a fresh list, the chest goes first.
    post(taskList({}, 0, 0));
    post(Rec(1069, 8).i32(4, 3));
    EXPECT_EQ(+list().chestCount, 1);
    EXPECT_EQ(+list().chests[0], 3);
}

TEST_F(TaskTest, ARewardAddsItsItemsAndAsksForTheList) {
    posts->observe(2607);
    Rec r(1067, 52 + 4 * 8);
    r.i32(48, 4);
    r.i32(52, 800).i32(56, 3);
    r.i32(60, 801).i32(64, 0);  // amount 0: skipped
    r.i32(68, -1).i32(72, 5);   // negative id: skipped
    r.i32(76, 800).i32(80, 2);
    post(r);
    EXPECT_EQ(props->getPropsCount(800), 5);
    EXPECT_EQ(props->GetBagPropsById(801), nullptr);
    EXPECT_EQ(posts->count(2607), 1);
    const std::vector<char> sent = NetCtrl::shareNetCtrl()->peekSendData(0);
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(msgfield::readU16(sent.data() + 2), 1064);
    EXPECT_TRUE(NetCtrl::shareNetCtrl()->peekSendData(1).empty());
}

TEST_F(TaskTest, ARewardReadsItemsOnlyWithinTheRecord) {
    // Two items present, a thousand claimed.
    Rec r(1067, 52 + 2 * 8);
    r.i32(48, 1000).i32(52, 800).i32(56, 1).i32(60, 801).i32(64, 2);
    post(r);
    EXPECT_EQ(props->getPropsCount(800), 1);
    EXPECT_EQ(props->getPropsCount(801), 2);
    EXPECT_TRUE(engine::Log::contains("TaskInfoCtrl::do_MSG_RESP_TASKGAIN() item count 1000 clamped to 2"));
    // A record cut before its item count: nothing added, nothing asked.
    NetCtrl::shareNetCtrl()->clearSendPool();
    post(Rec(1067, 52).i32(48, 1).cut(50));
    EXPECT_TRUE(NetCtrl::shareNetCtrl()->peekSendData(0).empty());
}

TEST_F(TaskTest, ClearEmptiesTheList) {
    post(taskList({{5, 0, 0}}, 1, 3));
    tasks->clear();
    EXPECT_EQ(+list().taskCount, 0);
    EXPECT_EQ(+list().chestCount, 0);
    EXPECT_EQ(+list().tasks[0].taskId, 0);
}

}  // namespace
}  // namespace itemstest
