// The records the hub keeps: size and id written by the constructor, and the
// offsets of the fields the handlers and screens read, as the wire has them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerRecords.h"
#include "DataCtrl/TaskRecords.h"
#include "NetCenter/MsgHead.h"

namespace {

// Checks a freshly built R in three ways: its size in memory, the size written in its head and the
// id written in its head. The first catches padding or a changed field even when the constructor
// still writes the old number. The id is streamed so that a failure names the record.
template <class R>
void expectHead(int size, int id) {
    R rec;
    // The head is read back through the same byte-level helpers that work on raw buffers, so its
    // byte positions are tested and not just the member values.
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&rec);
    EXPECT_EQ(static_cast<int>(sizeof(R)), size) << id;
    EXPECT_EQ(msgfield::headSize(b), size) << id;
    EXPECT_EQ(msgfield::headId(b), id) << id;
}

}  // namespace

TEST(PlayerRecords, HeadsAndSizes) {
    // Size comes first and id second, the reverse of Rec(1007, 181) in the hub tests. Both are
    // ints, so swapped arguments still compile.
    expectHead<MSG_ROLE_INFO>(181, 1007);
    expectHead<MSG_RESP_PLAYERRESOURCE>(132, 1214);
    expectHead<MSG_RESP_SIGNIN_INFO>(939, 1928);
    expectHead<MSG_RESP_LOOTDEBRIS>(746, 1640);
    expectHead<MSG_RESP_GAMESERVERLIST>(556, 1072);
    expectHead<MSG_RESP_EXPLORE>(736, 1965);
    // The task list is kept all zero, head included, until a list arrives.
    EXPECT_EQ(sizeof(MSG_RESP_TASKINFO), 912u);
}

TEST(PlayerRecords, FieldOffsets) {
    struct Case {
        const char* field;
        size_t offset, expected;
    };
    // The offsets only fit a layout without padding: the 64-bit robRefill starts at 169 and ends
    // at 177, where robTimesLeft begins. Array sizes can be checked the same way: days start at 9
    // and take 30 bytes each, so 31 of them end at 939, the full size of the sign-in record.
    const Case cases[] = {
        {"role homeId", offsetof(MSG_ROLE_INFO, homeId), 4},
        {"role consortiaId", offsetof(MSG_ROLE_INFO, consortiaId), 12},
        {"role propsPack", offsetof(MSG_ROLE_INFO, propsPack), 20},
        {"role counter58", offsetof(MSG_ROLE_INFO, counter58), 58},
        {"role luckyDrawUsed", offsetof(MSG_ROLE_INFO, luckyDrawUsed), 66},
        {"role name", offsetof(MSG_ROLE_INFO, name), 74},
        {"role badge", offsetof(MSG_ROLE_INFO, badge), 110},
        {"role serverDayTime", offsetof(MSG_ROLE_INFO, serverDayTime), 118},
        {"role tollgateId", offsetof(MSG_ROLE_INFO, tollgateId), 122},
        {"role year", offsetof(MSG_ROLE_INFO, year), 126},
        {"role guide", offsetof(MSG_ROLE_INFO, guide), 130},
        {"role headId", offsetof(MSG_ROLE_INFO, headId), 138},
        {"role gene", offsetof(MSG_ROLE_INFO, gene), 139},
        {"role lotteryFreeSecs", offsetof(MSG_ROLE_INFO, lotteryFreeSecs), 164},
        {"role vipDailyTaken", offsetof(MSG_ROLE_INFO, vipDailyTaken), 168},
        {"role robRefill", offsetof(MSG_ROLE_INFO, robRefill), 169},
        {"role robTimesLeft", offsetof(MSG_ROLE_INFO, robTimesLeft), 177},
        {"res spMax", offsetof(MSG_RESP_PLAYERRESOURCE, spMax), 40},
        {"explore result", offsetof(MSG_RESP_EXPLORE, result), 4},
        {"explore counter", offsetof(MSG_RESP_EXPLORE, exploreCounter), 8},
        {"explore count", offsetof(MSG_RESP_EXPLORE, count), 12},
        {"explore awards", offsetof(MSG_RESP_EXPLORE, awards), 16},
        {"box honour", offsetof(BoxInfo, honour), 28},
        {"box commander", offsetof(BoxInfo, onceProps), 44},
        {"box credits", offsetof(BoxInfo, credits), 48},
        {"res spBuyToday", offsetof(MSG_RESP_PLAYERRESOURCE, spBuyToday), 64},
        {"res cups", offsetof(MSG_RESP_PLAYERRESOURCE, cups), 80},
        {"res buildQueues", offsetof(MSG_RESP_PLAYERRESOURCE, buildQueues), 96},
        {"res techPercent", offsetof(MSG_RESP_PLAYERRESOURCE, techPercent), 100},
        {"res exploreTimes", offsetof(MSG_RESP_PLAYERRESOURCE, exploreTimes), 104},
        {"res exploreCounter", offsetof(MSG_RESP_PLAYERRESOURCE, exploreCounter), 112},
        {"res quest4", offsetof(MSG_RESP_PLAYERRESOURCE, quest4), 128},
        {"signin dayCount", offsetof(MSG_RESP_SIGNIN_INFO, dayCount), 8},
        {"signin days", offsetof(MSG_RESP_SIGNIN_INFO, days), 9},
        {"award propsId", offsetof(SignInAward, propsId), 10},
        {"award sp", offsetof(SignInAward, sp), 26},
        {"box onceProps", offsetof(BoxInfo, onceProps), 44},
        {"box flags", offsetof(BoxInfo, flags), 68},
        {"loot entries", offsetof(MSG_RESP_LOOTDEBRIS, entries), 6},
        {"loot box", offsetof(LOOTDEBRIS_TEMP, box), 2},
        {"task tasks", offsetof(MSG_RESP_TASKINFO, tasks), 32},
    };
    // A failed EXPECT does not stop the loop, so widening one field lists each tabled field that
    // moved behind it, by name.
    for (const Case& c : cases) EXPECT_EQ(c.offset, c.expected) << c.field;
}

TEST(PlayerRecords, FreshRecordsHoldTheirEmptyMarkers) {
    const BoxInfo box;
    // The unary plus passes a copied value instead of a reference to the field. gtest takes its
    // arguments by reference, which a packed field cannot offer, and a one-byte field would print
    // as a character.
    EXPECT_EQ(+box.propsId, -1);
    EXPECT_EQ(+box.onceProps, -1);
    EXPECT_EQ(+box.credits, 0);
    const MSG_RESP_LOOTDEBRIS loot;
    EXPECT_EQ(+loot.count, 0);
    // The markers are set in the whole array although count is 0, so a reader that goes past count
    // meets id -1 and not a plausible item 0.
    for (const LOOTDEBRIS_TEMP& e : loot.entries) EXPECT_EQ(+e.id, -1);
    const MSG_RESP_SIGNIN_INFO signIn;
    for (const SignInAward& d : signIn.days) {
        EXPECT_EQ(+d.vipType, -1);
        EXPECT_EQ(+d.propsId, -1);
    }
    // PlayerInfo does not start as plain zeros: guid has all bits set, bulletinPending is 1, and
    // ratingState and vipType are -1. A zero fill in its place would break these, and would wipe
    // the heads checked below.
    const PlayerInfo info;
    EXPECT_EQ(+info.guid, static_cast<uint64_t>(-1));
    EXPECT_EQ(+info.bulletinPending, 1);
    EXPECT_EQ(+info.ratingState, -1);
    EXPECT_EQ(+info.vipType, -1);
    EXPECT_EQ(+info.nameState, 0);
    // Clearing keeps the stored records' heads.
    EXPECT_EQ(msgfield::headId(&info.roleInfo), 1007);
    EXPECT_EQ(msgfield::headSize(&info.resourceInfo), 132);
}
