// The lottery controller: board, draws, win broadcasts and the free-draw countdown.
#include "DataCtrl/PropsTestSupport.h"
#include "engine/Clock.h"

namespace {

using itemstest::buildList;
using itemstest::ItemsTest;
using itemstest::kHomeId;
using itemstest::post;
using itemstest::Rec;

// Own entries in a broadcast are told from other players' by this guid, so the other guids in
// these tests must differ from it.
constexpr uint64_t kOwnGuid = 5550001;
constexpr int kItem = 800;

struct Slot {
    int index;
    int kind;
    int propsId;
    int propsCount;
    unsigned flags;
};

// Lays out record 1644 as a 6-byte head and 74-byte slots; 1486 bytes give room for twenty of
// them. The count in the head is the number of slots passed, not the highest index plus one, so
// list the slots from 0 without gaps.
Rec board(const std::vector<Slot>& slots) {
    Rec r(1644, 1486);
    r.i16(4, static_cast<int>(slots.size()));
    for (const Slot& s : slots) {
        // The slot's own index picks its place, whatever its position in the vector: index 2
        // starts at 6 + 74 * 2 = 154.
        const size_t at = 6 + 74 * static_cast<size_t>(s.index);
        r.u8(at, s.index).u8(at + 1, s.kind).i32(at + 2, s.propsId).i32(at + 6, s.propsCount).i32(at + 70, s.flags);
    }
    return r;
}

struct Prize {
    int slot;
    int boxId;
    int boxKey;
};

// Lays out record 1083 as a 20-byte head and ten prizes of 12 bytes, 140 in all. A result of 0 is
// a successful draw.
Rec draw(int result, int used, int freeSecs, const std::vector<Prize>& prizes) {
    Rec r(1083, 140);
    r.i32(4, result).i32(8, used).i32(12, freeSecs).i32(16, static_cast<int>(prizes.size()));
    // Prizes past the tenth would not fit and are left out, yet the head still counts them.
    for (size_t i = 0; i < prizes.size() && i < 10; ++i)
        r.i32(20 + 12 * i, prizes[i].slot).i32(24 + 12 * i, prizes[i].boxId).i32(28 + 12 * i, prizes[i].boxKey);
    return r;
}

struct Win {
    uint64_t guid;
    int boxId;
};

// A broadcast of `id` (1641 or 1643) with room for `room` entries.
Rec broadcast(int id, int kind, const std::vector<Win>& wins, int count = -1, size_t room = 10) {
    // The head takes 7 bytes and each entry 52, so the default room of ten gives 527 bytes.
    Rec r(id, 7 + 52 * room);
    // A negative count means the true number of wins; any other value goes in as given, which lets
    // a test claim more entries than it sends.
    r.u8(4, kind).i16(5, count < 0 ? static_cast<int>(wins.size()) : count);
    for (size_t i = 0; i < wins.size() && i < room; ++i) {
        const size_t at = 7 + 52 * i;
        r.i64(at, static_cast<int64_t>(wins[i].guid)).text(at + 8, "Pilot").i32(at + 40, wins[i].boxId);
    }
    return r;
}

class LotteryCtrlTest : public ItemsTest {
protected:
    // The guid and name must be set before any draw, because an own win is stored with both.
    // Observing 2658 here lets the tests count its posts from the start.
    void SetUp() override {
        ItemsTest::SetUp();
        lottery = hub->GetLotteryCtrl();
        hub->setGuid(kOwnGuid);
        std::strcpy(hub->getPlayerRoleInfo()->name, "Nemo");
        posts->observe(2658);
    }
    std::vector<int> ownBoxIds() {
        std::vector<int> ids;
        const MSG_RESP_LOOTINFO_BROADCAST* own = lottery->getOwnLotteryBroadcast();
        // Unary plus makes a temporary value, so push_back and the EXPECT macros bind their
        // references to that and not to a field inside the record struct.
        for (int i = 0; i < own->count; ++i) ids.push_back(+own->entries[i].boxId);
        return ids;
    }
    CLotteryCtrl* lottery = nullptr;
};

TEST_F(LotteryCtrlTest, CountdownRunsFromTheRoleRecord) {
    post(Rec(1007, 181).i64(4, kHomeId).i32(164, 300));
    engine::Clock::advance(100);
    EXPECT_EQ(+lottery->getLotteryCDTime(), 200);
    engine::Clock::advance(250);
    // 350 seconds have passed on a countdown of 300, and it stops at 0 instead of reading -50.
    EXPECT_EQ(+lottery->getLotteryCDTime(), 0);

    // Above a day reads 0 at any time.
    post(Rec(1007, 181).i64(4, kHomeId).i32(164, 90000));
    EXPECT_EQ(+lottery->getLotteryCDTime(), 0);
    engine::Clock::advance(5000);
    // After 5000 seconds the remainder would be 85000, less than a day, and it still reads 0: the
    // limit applies to the stored value, not to what is left of it.
    EXPECT_EQ(+lottery->getLotteryCDTime(), 0);
}

TEST_F(LotteryCtrlTest, RestartTakesTheSecondsSinceTheRoleRecordOffTheCountdown) {
    post(Rec(1007, 181).i64(4, kHomeId).i32(164, 300));
    // Only whole seconds come off: 300 - 50 = 250. The elapsed time restarts with it, otherwise
    // the same 50 seconds would be subtracted again on the next read.
    engine::Clock::advance(50.5);
    lottery->initLotteryTimeRecord();
    EXPECT_EQ(+hub->getPlayerRoleInfo()->lotteryFreeSecs, 250);
    EXPECT_EQ(+lottery->getElapseTime(), 0);
    engine::Clock::advance(10);
    EXPECT_EQ(+lottery->getLotteryCDTime(), 240);

    // A countdown shorter than the seconds passed becomes 0.
    post(Rec(1007, 181).i64(4, kHomeId).i32(164, 20));
    engine::Clock::advance(30);
    lottery->initLotteryTimeRecord();
    EXPECT_EQ(+hub->getPlayerRoleInfo()->lotteryFreeSecs, 0);
}

TEST_F(LotteryCtrlTest, FailedDrawUpdatesTheCountdownButAddsNothing) {
    post(board({{0, 1, kItem, 2, 0}}));
    // The prize names a filled slot, so only the non-zero result keeps it out of the bag and the
    // own list.
    post(draw(3, 4, 600, {{0, 11, 1}}));
    EXPECT_EQ(+hub->getPlayerRoleInfo()->lotteryFreeSecs, 600);
    EXPECT_EQ(+hub->getPlayerRoleInfo()->luckyDrawUsed, 4);
    EXPECT_EQ(+lottery->getLotteryCDTime(), 600);
    EXPECT_EQ(props->getPropsCount(kItem), 0);
    EXPECT_EQ(+lottery->getOwnLotteryBroadcast()->count, 0);
}

TEST_F(LotteryCtrlTest, DrawAddsPrizesScaledByTheCentreLevelAndRecordsOwnWins) {
    post(buildList(kHomeId, {{1, 0, 4}}));
    ASSERT_EQ(hub->GetBulidInfoCtrl()->getBuildingLevelByID(0), 4);
    // Slot 0 is the scaled prize, slot 1 has the kind that is neither scaled nor recorded, and
    // slot 2 has no item but still counts as an own win, hence box 23 below.
    post(board({{0, 1, kItem, 2, 1u}, {1, 7, kItem, 3, 0}, {2, 1, -1, 5, 0}}));
    post(draw(0, 1, 60, {{0, 21, 5}, {1, 22, 6}, {2, 23, 7}}));
    // 2 x (4 + 1), then 3 unscaled; the empty props id adds nothing.
    EXPECT_EQ(props->getPropsCount(kItem), 13);
    // Kind 7 is not among the own wins.
    ASSERT_EQ(ownBoxIds(), (std::vector<int>{21, 23}));
    const LOOTDEBRIS_BRO_TEMP& e = lottery->getOwnLotteryBroadcast()->entries[0];
    EXPECT_EQ(static_cast<uint64_t>(e.guid), kOwnGuid);
    EXPECT_STREQ(e.name, "Nemo");
    EXPECT_EQ(+e.boxKey, 5);
    int32_t level = 0;
    // Bytes 48 to 51 of an own entry hold the centre level. memcpy reads them whatever their
    // alignment.
    std::memcpy(&level, reinterpret_cast<const unsigned char*>(&e) + 48, 4);
    EXPECT_EQ(level, 4);
}

TEST_F(LotteryCtrlTest, EleventhOwnWinDropsTheOldest) {
    post(board({{0, 1, kItem, 1, 0}}));
    // Box ids run from 101 to 111. The list keeps ten, so 101 goes, while all eleven items stay in
    // the bag.
    for (int i = 1; i <= 11; ++i) post(draw(0, i, 60, {{0, 100 + i, 0}}));
    EXPECT_EQ(ownBoxIds(), (std::vector<int>{102, 103, 104, 105, 106, 107, 108, 109, 110, 111}));
    EXPECT_EQ(props->getPropsCount(kItem), 11);
}

TEST_F(LotteryCtrlTest, BadPrizeSlotsAndCountsAreIgnored) {
    post(board({{0, 1, kItem, 1, 0}}));
    // Slot 20 is one past the board and -1 is before it. Both are skipped without ending the loop,
    // so the third prize still counts.
    post(draw(0, 1, 60, {{20, 1, 0}, {-1, 2, 0}, {0, 3, 0}}));
    EXPECT_EQ(props->getPropsCount(kItem), 1);
    EXPECT_EQ(ownBoxIds(), (std::vector<int>{3}));
    // A count beyond the prizes the record holds is cut to them.
    post(draw(0, 1, 60, {{0, 4, 0}}).i32(16, 1000).cut(32));
    // 32 bytes hold the 20-byte head and one 12-byte prize, so the claimed 1000 adds a single
    // item.
    EXPECT_EQ(props->getPropsCount(kItem), 2);
    // Too short to hold the countdown: nothing changes.
    post(draw(0, 9, 999, {}).cut(12));
    // The used count at offset 8 is complete in the 12 bytes, but it is not applied without the
    // countdown that follows it.
    EXPECT_EQ(+hub->getPlayerRoleInfo()->luckyDrawUsed, 1);
}

TEST_F(LotteryCtrlTest, BoardIsCopiedAndItsCountCut) {
    post(board({{0, 1, kItem, 1, 0}, {1, 2, 801, 2, 0}}));
    EXPECT_EQ(+lottery->getLotteryListInfo()->count, 2);
    EXPECT_EQ(+lottery->getLotteryListInfo()->slots[1].box.propsId, 801);
    // The record claims 500 slots and holds three.
    post(board({{0, 1, kItem, 1, 0}}).i16(4, 500).cut(6 + 74 * 3));
    EXPECT_EQ(+lottery->getLotteryListInfo()->count, 3);
}

TEST_F(LotteryCtrlTest, BroadcastOfOtherKindChangesNothing) {
    post(broadcast(1641, 1, {{kOwnGuid, 1}}));
    post(broadcast(1643, 1, {{kOwnGuid, 2}}));
    EXPECT_EQ(+lottery->getLotteryBroadcast()->count, 0);
    EXPECT_EQ(+lottery->getOwnLotteryBroadcast()->count, 0);
    EXPECT_EQ(posts->count(2658), 0);
}

TEST_F(LotteryCtrlTest, BroadcastAddsOwnEntriesAndOnlyTheFirstIdPosts) {
    const std::vector<Win> wins = {{9, 1}, {kOwnGuid, 2}, {8, 3}};
    post(broadcast(1641, 7, wins));
    EXPECT_EQ(+lottery->getLotteryBroadcast()->count, 3);
    EXPECT_EQ(+lottery->getLotteryBroadcast()->entries[2].boxId, 3);
    EXPECT_EQ(ownBoxIds(), (std::vector<int>{2}));
    EXPECT_EQ(posts->count(2658), 1);

    post(broadcast(1643, 7, wins));
    // The same win arriving under the second id is added again; entries are not compared with
    // those already listed.
    EXPECT_EQ(ownBoxIds(), (std::vector<int>{2, 2}));
    EXPECT_EQ(posts->count(2658), 1);

    // Without an own entry 1641 still posts.
    post(broadcast(1641, 7, {{9, 4}}));
    EXPECT_EQ(posts->count(2658), 2);
    EXPECT_EQ(ownBoxIds(), (std::vector<int>{2, 2}));
}

TEST_F(LotteryCtrlTest, OwnEntriesMakeRoomByDroppingTheOldest) {
    post(board({{0, 1, kItem, 1, 0}}));
    for (int i = 1; i <= 9; ++i) post(draw(0, i, 60, {{0, i, 0}}));
    // Nine draws plus three own entries make twelve, so boxes 1 and 2 are dropped. Box 51 belongs
    // to another player and takes no room.
    post(broadcast(1643, 7, {{kOwnGuid, 50}, {7, 51}, {kOwnGuid, 52}, {kOwnGuid, 53}}));
    EXPECT_EQ(ownBoxIds(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 50, 52, 53}));
}

TEST_F(LotteryCtrlTest, BroadcastCountsAreCutToTheRecordAndTheList) {
    // More entries than the list holds: the last ten, in order.
    std::vector<Win> wins;
    for (int i = 0; i < 12; ++i) wins.push_back({static_cast<uint64_t>(i + 1), 200 + i});
    // Room for twelve makes the record really hold all of them; boxes 200 and 201 are the two that
    // fall out.
    post(broadcast(1641, 7, wins, -1, 12));
    ASSERT_EQ(+lottery->getLotteryBroadcast()->count, 10);
    EXPECT_EQ(+lottery->getLotteryBroadcast()->entries[0].boxId, 202);
    EXPECT_EQ(+lottery->getLotteryBroadcast()->entries[9].boxId, 211);

    // A count beyond the entries present is cut to them.
    post(broadcast(1643, 7, {{1, 300}, {2, 301}}, 9, 2));
    EXPECT_EQ(+lottery->getLotteryBroadcast()->count, 2);
    EXPECT_EQ(+lottery->getLotteryBroadcast()->entries[1].boxId, 301);
    // A broadcast replaces the list instead of extending it, and the entries behind the new count
    // are zeroed.
    EXPECT_EQ(+lottery->getLotteryBroadcast()->entries[2].boxId, 0);
    // Too short for the head: ignored.
    post(broadcast(1641, 7, {}).cut(6));
    EXPECT_EQ(+lottery->getLotteryBroadcast()->count, 2);
}

TEST_F(LotteryCtrlTest, ClearEmptiesBothListsAndInitRegistersOnce) {
    post(broadcast(1641, 7, {{kOwnGuid, 1}}));
    lottery->clear();
    EXPECT_EQ(+lottery->getLotteryBroadcast()->count, 0);
    EXPECT_EQ(+lottery->getOwnLotteryBroadcast()->count, 0);
    // The hub runs Init twice: one record is handled once.
    post(broadcast(1641, 7, {{kOwnGuid, 1}}));
    // One post came before the clear and one after. A double registration would give four posts
    // and two own entries.
    EXPECT_EQ(posts->count(2658), 2);
    EXPECT_EQ(+lottery->getOwnLotteryBroadcast()->count, 1);
    EXPECT_EQ(+lottery->getMsgIds().size(), 4u);
}

}  // namespace
