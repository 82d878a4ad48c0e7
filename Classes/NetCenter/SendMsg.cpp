/*
 * Builds outgoing requests as raw byte buffers: a builder allocates a buffer, fills one message in
 * it and returns its length in bytes. Fixed-size records begin in startRecord, take numbers by
 * cast, text through putText and arrays through copyCounted or copyWhole, which hand the bytes to
 * copyBlock; the friend list is laid out by hand because its length varies. Some builders read
 * shared player or map state, and the login builders also read the NetCtrl chosen by loginSource.
 * getSendMsg selects a builder by message id for requests that need no caller arguments. The
 * finished buffer belongs to the caller.
 */
#include "NetCenter/SendMsg.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>

#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/MsgLogin.h"
#include "NetCenter/MsgRequest1000.h"
#include "NetCenter/MsgRequest1100.h"
#include "NetCenter/MsgRequest1300.h"
#include "NetCenter/MsgRequest1400.h"
#include "NetCenter/MsgRequest1500.h"
#include "NetCenter/MsgRequest1550.h"
#include "NetCenter/MsgRequest1600.h"
#include "NetCenter/MsgRequest1700.h"
#include "NetCenter/MsgRequest1900.h"
#include "NetCenter/MsgRequest1950.h"
#include "NetCenter/NetCtrl.h"
#include "engine/Log.h"

namespace {

// Starts a record in place in a new hand-over buffer of exactly its size and
// stores the buffer in `out`: the record's constructor clears it once and
// writes the head, the builder fills it there, and nothing is copied again.
template <class R>
R& startRecord(char*& out) {
    // A record type that lost its packing would fail to compile here instead of silently moving
    // its fields to other offsets. Alignment 1 also means that no address the buffer could have is
    // unsuitable for the record.
    static_assert(alignof(R) == 1, "request records are packed");
    // Deleting a char array runs no destructor of R. A record with, say, a std::string member
    // would leak that string's heap memory, so such a type must not get past this point.
    static_assert(std::is_trivially_destructible_v<R>, "records are only freed as bytes");
    // The array form decides how the buffer is released: the caller holds only a char* and must
    // use delete[], not delete. If the allocation throws, `out` has not been touched. Whatever
    // `out` pointed to before is overwritten without being freed, so it must own nothing on entry.
    char* buffer = new char[sizeof(R)];
    out = buffer;
    // Placement new makes the bytes a real R, so the assignments in the builders go straight into
    // the caller's buffer. The returned reference is good only as long as that buffer exists; no
    // builder keeps it beyond its own return.
    return *new (buffer) R();
}

// The argument serves only to deduce R; its contents are not read. The length therefore depends on
// the record type alone: a list record with 3 used entries is reported, and goes out, at the same
// size as a full one, and the receiver has to rely on the count field.
template <class R>
int recordSize(const R&) {
    return static_cast<int>(sizeof(R));
}

// Copies the first `count` elements of `src` (clamped to 0..capacity) into
// `dst`; returns the number copied, which is what the count field carries.
// A null source copies nothing.
int copyCounted(void* dst, size_t elementSize, int capacity, const void* src, int count) {
    // The clamp must come before the size is computed. A negative count converted to size_t would
    // become enormous, and a count above capacity would write past the field. With capacity 60, a
    // count of 75 gives 60 and a count of -3 gives 0.
    int n = std::clamp(count, 0, capacity);
    // Returning 0 keeps the count field in step with an array that was not filled. A null array
    // with a zero or negative count is an ordinary empty list, so only a positive count is logged.
    if (src == nullptr) {
        if (n > 0)
            engine::Log::print("SendMsg::copyCounted() null array with count %d, nothing copied", count);
        return 0;
    }
    // Destination elements from index n on keep their constructed bytes. The element size is taken
    // from the record's field, so the source array must have elements of that same size, or the
    // entries would land shifted.
    SendMsg::copyBlock(static_cast<char*>(dst), src, static_cast<size_t>(n) * elementSize);
    return n;
}

// Copies a whole fixed-size array or block; a null source leaves the field as
// the constructor made it.
void copyWhole(void* dst, const void* src, size_t bytes) {
    // There is no count to limit the read: `bytes` is the size of the destination field, and that
    // many bytes are taken from the source. A non-null source must therefore be at least as long
    // as the field, even if the caller uses only part of it.
    if (src == nullptr) {
        engine::Log::print("SendMsg::copyWhole() null source, field left as constructed");
        return;
    }
    SendMsg::copyBlock(static_cast<char*>(dst), src, bytes);
}

// The session key goes whole when set, as 128 zero bytes otherwise.
void copySessionKey(const NetCtrl* net, char (&field)[128]) {
    // The field is a reference to an array, so sizeof(field) is 128; with a plain pointer
    // parameter it would be the size of a pointer and cut the key short. The key is copied by
    // length, not as a string, so zero bytes inside it survive and all 128 source bytes must be
    // readable.
    const char* key = net->getSessionKey();
    if (key != nullptr && key[0] != '\0')
        std::memcpy(field, key, sizeof(field));
    else
        std::memset(field, 0, sizeof(field));
}

}  // namespace

// Gives the same result as memcpy and has the same precondition: the two ranges must not overlap.
// The separate path exists only for speed. Many processors compare just the low 12 address bits of
// a load with those of earlier stores, so a destination slightly above its source modulo 4096 can
// make a forward copy stall again and again.
void SendMsg::copyBlock(char* dst, const void* src, size_t bytes) {
    const char* from = static_cast<const char*>(src);
    // How far dst lies above from, modulo 4096. Unsigned subtraction wraps when dst is the lower
    // address, and the mask still gives the right distance: dst 0x1010 and from 0x3000 differ by
    // ...E010, which masks to 0x010, that is 16.
    const uintptr_t above = (reinterpret_cast<uintptr_t>(dst) - reinterpret_cast<uintptr_t>(from)) & 4095;
    // Below a few hundred bytes every copy loads before it stores.
    if (bytes < 256 || above == 0 || above >= 64) {
        // Only distances 1 to 63 with at least 256 bytes go on to the backward loop. A 300-byte
        // copy at distance 16 takes the loop; the same copy at distance 64, or a 200-byte copy at
        // any distance, ends here.
        std::memcpy(dst, from, bytes);
        return;
    }
    // 64 bytes a step from the end: no load comes after a store it could
    // seem to overlap. The last 16 bytes go first, so the steps store to
    // 16-byte aligned places. Fixed-size copies through vector registers,
    // on any processor the compiler targets.
    typedef char Block16 __attribute__((vector_size(16)));
    Block16 a, b, c, d;
    // The blocks are loaded and stored through memcpy because `from` may have any alignment, while
    // dereferencing a Block16 pointer would demand a 16-byte aligned address. At least 256 bytes
    // are present here, so the offset bytes - 16 is always inside the block.
    std::memcpy(&a, from + bytes - 16, 16);
    std::memcpy(dst + bytes - 16, &a, 16);
    // Drops the 0 to 15 bytes beyond the last 16-byte boundary of the destination; the tail store
    // above has already written them, so no gap is left. Example: dst 0x5010 with 300 bytes ends
    // at 0x513C, 12 past a boundary, so left becomes 288 and the tail store covered 284 to 299.
    size_t left = bytes - ((reinterpret_cast<uintptr_t>(dst) + bytes) & 15);
    // With left at 288 the loop runs four times, through 224, 160 and 96 down to 32, and stops
    // because a further step would go below offset 0.
    while (left >= 64) {
        left -= 64;
        // All four loads have to precede the four stores. If they alternated at distance 16, the
        // store to dst + left would share its low 12 bits with the following load from from + left
        // + 16, which is the very clash this path avoids. The next step loads only below from +
        // left, and these stores all lie above that.
        std::memcpy(&a, from + left, 16);
        std::memcpy(&b, from + left + 16, 16);
        std::memcpy(&c, from + left + 32, 16);
        std::memcpy(&d, from + left + 48, 16);
        std::memcpy(dst + left, &a, 16);
        std::memcpy(dst + left + 16, &b, 16);
        std::memcpy(dst + left + 32, &c, 16);
        std::memcpy(dst + left + 48, &d, 16);
    }
    // Between 0 and 63 bytes remain at the front. They count as a short copy, so no backward
    // stepping is needed for them.
    std::memcpy(dst, from, left);
}

int SendMsg::get_msg_REQUEST_CREATEROLE(char*& out, int value, const char* name) {
    MSG_REQUEST_CREATEROLE& rec = startRecord<MSG_REQUEST_CREATEROLE>(out);
    // The width comes from sizeof on the array member, so a new field length in the record carries
    // over without touching this call. The member must stay an array: on a pointer, sizeof would
    // give the pointer's size instead.
    putText(rec.name, sizeof(rec.name), name, TextKind::Terminated);
    rec.value = static_cast<int32_t>(value);
    return recordSize(rec);
}

// The only value sent is read from the shared PlayerInfoCtrl at build time, so it has to be set
// there before the request is built. Needing no argument is what lets getSendMsg build this one
// from an id alone.
int SendMsg::getPlayerInfo(char*& out) {
    MSG_REQUEST_PLAYERINFO& rec = startRecord<MSG_REQUEST_PLAYERINFO>(out);
    rec.platId = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlatId();
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_UPDATEPLAYERNAME(char*& out, const char* name) {
    MSG_REQUEST_UPDATEPLAYERNAME& rec = startRecord<MSG_REQUEST_UPDATEPLAYERNAME>(out);
    // The text kind is the same one that role creation uses for its name, so both requests put the
    // name through putText under the same rule.
    putText(rec.name, sizeof(rec.name), name, TextKind::Terminated);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_USEBUFF(char*& out, int buffId) {
    MSG_REQUEST_USEBUFF& rec = startRecord<MSG_REQUEST_USEBUFF>(out);
    rec.buffId = static_cast<int32_t>(buffId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SHOPPING(char*& out, int goodsId) {
    MSG_REQUEST_SHOPPING& rec = startRecord<MSG_REQUEST_SHOPPING>(out);
    rec.goodsId = static_cast<int32_t>(goodsId);
    return recordSize(rec);
}

// No field is set after construction: the record type by itself says what is requested. The
// reference is kept only so that recordSize can deduce that type. The other builders without
// arguments or assignments work the same way.
int SendMsg::get_MSG_REQUEST_SHOPLIST(char*& out) {
    MSG_REQUEST_SHOPLIST& rec = startRecord<MSG_REQUEST_SHOPLIST>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SHOPREFRESH(char*& out) {
    MSG_REQUEST_SHOPREFRESH& rec = startRecord<MSG_REQUEST_SHOPREFRESH>(out);
    return recordSize(rec);
}

// Four plain ints, so swapped arguments compile without a warning; each one goes to the field with
// its own number. The order of the assignments has no effect on the message, because the offsets
// come from the record's declaration.
int SendMsg::get_MSG_REQUEST_PROPSMOVE(char*& out, int value1, int value2, int value3, int value4) {
    MSG_REQUEST_PROPSMOVE& rec = startRecord<MSG_REQUEST_PROPSMOVE>(out);
    rec.value1 = static_cast<int32_t>(value1);
    rec.value2 = static_cast<int32_t>(value2);
    rec.value4 = static_cast<int32_t>(value4);
    rec.value3 = static_cast<int32_t>(value3);
    return recordSize(rec);
}

// countKind comes before quantity here, while get_MSG_REQUEST_DELETEPROPS takes quantity first.
// The integer types convert into each other, so a call copied from one to the other still compiles
// with the two values exchanged.
int SendMsg::get_MSG_REQUEST_USEPROPS(char*& out, int propsId, int countKind, int quantity) {
    MSG_REQUEST_USEPROPS& rec = startRecord<MSG_REQUEST_USEPROPS>(out);
    rec.propsId = static_cast<int32_t>(propsId);
    rec.countKind = static_cast<int32_t>(countKind);
    rec.quantity = static_cast<int32_t>(quantity);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_ADDPACK(char*& out) {
    MSG_REQUEST_ADDPACK& rec = startRecord<MSG_REQUEST_ADDPACK>(out);
    return recordSize(rec);
}

// quantity comes before countKind, and countKind takes one byte in this record rather than the
// four it has in MSG_REQUEST_USEPROPS.
int SendMsg::get_MSG_REQUEST_DELETEPROPS(char*& out, int propsId, int quantity, char countKind) {
    MSG_REQUEST_DELETEPROPS& rec = startRecord<MSG_REQUEST_DELETEPROPS>(out);
    rec.propsId = static_cast<int32_t>(propsId);
    rec.quantity = static_cast<int32_t>(quantity);
    // Plain char is signed on some platforms and unsigned on others. The cast to uint8_t stores
    // the same byte either way: a char holding -1 goes out as 255.
    rec.countKind = static_cast<uint8_t>(countKind);
    return recordSize(rec);
}

// The flag sits between the item id and the quantity, in the position that countKind has in
// get_MSG_REQUEST_USEPROPS.
int SendMsg::get_MSG_REQUEST_BUYGOODS(char*& out, int propsId, int flag, int quantity) {
    MSG_REQUEST_BUYGOODS& rec = startRecord<MSG_REQUEST_BUYGOODS>(out);
    rec.propsId = static_cast<int32_t>(propsId);
    rec.flag = static_cast<int32_t>(flag);
    rec.quantity = static_cast<int32_t>(quantity);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_TASKINFO(char*& out) {
    MSG_REQUEST_TASKINFO& rec = startRecord<MSG_REQUEST_TASKINFO>(out);
    return recordSize(rec);
}

// A second name for the same request, used by getSendMsg for id 1064. A change to the task info
// record has to be made only in the builder called here.
int SendMsg::getMsgTaskInfo(char*& out) {
    return get_MSG_REQUEST_TASKINFO(out);
}

int SendMsg::get_MSG_REQUEST_TASKGAIN(char*& out, int taskId, int taskKind) {
    MSG_REQUEST_TASKGAIN& rec = startRecord<MSG_REQUEST_TASKGAIN>(out);
    rec.taskId = static_cast<int32_t>(taskId);
    rec.taskKind = static_cast<int32_t>(taskKind);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_GAINDAILYAWARD(char*& out, int chestId) {
    MSG_REQUEST_GAINDAILYAWARD& rec = startRecord<MSG_REQUEST_GAINDAILYAWARD>(out);
    rec.chestId = static_cast<int32_t>(chestId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_GAMESERVERLIST(char*& out) {
    MSG_REQUEST_GAMESERVERLIST& rec = startRecord<MSG_REQUEST_GAMESERVERLIST>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_GAINLOTTERY(char*& out, int lotteryType) {
    MSG_REQUEST_GAINLOTTERY& rec = startRecord<MSG_REQUEST_GAINLOTTERY>(out);
    // Only the low 8 bits are sent, so the type has to lie in 0 to 255; 256 would go out as 0.
    rec.lotteryType = static_cast<uint8_t>(lotteryType);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_DELETESERVER(char*& out) {
    MSG_REQUEST_DELETESERVER& rec = startRecord<MSG_REQUEST_DELETESERVER>(out);
    // The id is the one that the login builders send as accountId. It is read here rather than
    // passed in, so the request can only name the current account.
    rec.qelId = static_cast<int64_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getQelId());
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_EXCHANGERES(char*& out, int direction, int amount) {
    MSG_REQUEST_EXCHANGERES& rec = startRecord<MSG_REQUEST_EXCHANGERES>(out);
    rec.direction = static_cast<int32_t>(direction);
    rec.amount = static_cast<int32_t>(amount);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_GETONLINEAWARD(char*& out) {
    MSG_REQUEST_GETONLINEAWARD& rec = startRecord<MSG_REQUEST_GETONLINEAWARD>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_RQUEST_ACCEPTTASK(char*& out, int taskId) {
    MSG_RQUEST_ACCEPTTASK& rec = startRecord<MSG_RQUEST_ACCEPTTASK>(out);
    // The task id has 16 bits in this record, although get_MSG_REQUEST_TASKGAIN sends 32. It must
    // lie in 0 to 65535; 65537 would go out as 1.
    rec.taskId = static_cast<uint16_t>(taskId);
    return recordSize(rec);
}

// Takes its arguments in the order of get_MSG_REQUEST_USEPROPS: kind first, then quantity.
int SendMsg::get_MSG_REQUEST_UNIONBLUEPRINT(char*& out, int propsId, int countKind, int quantity) {
    MSG_REQUEST_UNIONBLUEPRINT& rec = startRecord<MSG_REQUEST_UNIONBLUEPRINT>(out);
    rec.propsId = static_cast<int32_t>(propsId);
    rec.countKind = static_cast<int32_t>(countKind);
    rec.quantity = static_cast<int32_t>(quantity);
    return recordSize(rec);
}

// Asks for the galaxy now on view: the visited one while the map is in visiting mode, the player's
// own home otherwise. The state is read at the moment of building, so the map has to be switched
// over before the request is made.
int SendMsg::getGalaxyInfo(char*& out) {
    MSG_REQUEST_GALAXY& rec = startRecord<MSG_REQUEST_GALAXY>(out);
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    // Owner and galaxy are taken from the same source in both branches. Mixing them would pair one
    // player's id with another player's galaxy.
    if (map->isVisiting) {
        rec.ownerId = map->viewOwnerId;
        rec.galaxyId = map->viewGalaxyId;
    } else {
        PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        rec.ownerId = static_cast<int64_t>(hub->getGuid());
        // The role info is dereferenced without a test, so it must be present by the time this
        // request is built outside visiting mode. getRequestBuildInfo has the same precondition in
        // every case.
        rec.galaxyId = hub->getPlayerRoleInfo()->homeId;
    }
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_MOVEHOME(char*& out, int position) {
    MSG_REQUEST_MOVEHOME& rec = startRecord<MSG_REQUEST_MOVEHOME>(out);
    // Widening keeps the sign: a position of -1 is sent as -1 in 64 bits, not as 4294967295.
    rec.position = static_cast<int64_t>(position);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_ECTYPE(char*& out, int ectypeId, int mode, int fleetCount,
                                    const long long* fleetIds, int value5, int value6, int value7, int value8,
                                    int value9) {
    MSG_REQUEST_ECTYPE& rec = startRecord<MSG_REQUEST_ECTYPE>(out);
    // The stage id gets 16 bits and the mode 8, though both arrive as int. A stage id above 65535
    // would lose its upper bits.
    rec.ectypeId = static_cast<uint16_t>(ectypeId);
    rec.mode = static_cast<uint8_t>(mode);
    // Clamping before the cast matters because the count field is a single byte. A fleetCount of
    // 300 becomes 60, in agreement with the ids copied; cast directly it would become 44. A null
    // fleetIds gives a count of 0.
    rec.fleetCount =
        static_cast<uint8_t>(copyCounted(rec.fleetIds, sizeof(rec.fleetIds[0]), 60, fleetIds, fleetCount));
    rec.value5 = static_cast<int32_t>(value5);
    rec.value6 = static_cast<int32_t>(value6);
    rec.value7 = static_cast<uint8_t>(value7);
    rec.value8 = static_cast<uint8_t>(value8);
    rec.value9 = static_cast<uint16_t>(value9);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SPACEINFO(char*& out, long long galaxyId) {
    MSG_REQUEST_SPACEINFO& rec = startRecord<MSG_REQUEST_SPACEINFO>(out);
    // long long and int64_t have the same width, but on platforms where int64_t is long they are
    // distinct types. The cast makes the conversion explicit and leaves the value unchanged.
    rec.galaxyId = static_cast<int64_t>(galaxyId);
    return recordSize(rec);
}

// The build index is the last argument here and the first one in get_MSG_REQUEST_MOVEBUILD.
// Coordinates are unsigned 16-bit already at the call, so a negative int passed by a caller
// arrives as a large number: -1 becomes 65535.
int SendMsg::get_MSG_REQUEST_CREATEBUILD(char*& out, int buildType, unsigned short x, unsigned short y,
                                         int buildIndex) {
    MSG_REQUEST_CREATEBUILD& rec = startRecord<MSG_REQUEST_CREATEBUILD>(out);
    rec.buildType = static_cast<int32_t>(buildType);
    rec.buildIndex = static_cast<int32_t>(buildIndex);
    rec.x = static_cast<uint16_t>(x);
    rec.y = static_cast<uint16_t>(y);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_BUILDINFO(char*& out, long long galaxyId) {
    MSG_REQUEST_BUILDINFO& rec = startRecord<MSG_REQUEST_BUILDINFO>(out);
    rec.galaxyId = static_cast<int64_t>(galaxyId);
    return recordSize(rec);
}

// Always asks for the player's own home, even while another galaxy is being visited; this differs
// from getGalaxyInfo, which follows the view. For a visited galaxy the caller has to pass its id
// to get_MSG_REQUEST_BUILDINFO directly.
int SendMsg::getRequestBuildInfo(char*& out) {
    return get_MSG_REQUEST_BUILDINFO(out, PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->homeId);
}

int SendMsg::get_MSG_REQUEST_CANCELBUILD(char*& out, int buildIndex) {
    MSG_REQUEST_CANCELBUILD& rec = startRecord<MSG_REQUEST_CANCELBUILD>(out);
    rec.buildIndex = static_cast<int32_t>(buildIndex);
    return recordSize(rec);
}

// Has the same single field as the cancel request above. Only the record type separates the two,
// so calling the wrong builder compiles and still yields a valid request, but a different one.
int SendMsg::get_MSG_REQUEST_DELETEBUILD(char*& out, int buildIndex) {
    MSG_REQUEST_DELETEBUILD& rec = startRecord<MSG_REQUEST_DELETEBUILD>(out);
    rec.buildIndex = static_cast<int32_t>(buildIndex);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CREATETECH(char*& out, int techId, int value2) {
    MSG_REQUEST_CREATETECH& rec = startRecord<MSG_REQUEST_CREATETECH>(out);
    rec.techId = static_cast<int32_t>(techId);
    rec.value2 = static_cast<int32_t>(value2);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_TECHUPGRADEINFO(char*& out) {
    MSG_REQUEST_TECHUPGRADEINFO& rec = startRecord<MSG_REQUEST_TECHUPGRADEINFO>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CANCELTECH(char*& out, int techId) {
    MSG_REQUEST_CANCELTECH& rec = startRecord<MSG_REQUEST_CANCELTECH>(out);
    rec.techId = static_cast<int32_t>(techId);
    return recordSize(rec);
}

// speedKind and speedMode are adjacent ints of the same width, so their order at the call is the
// only thing that keeps them apart. The technology counterpart takes the same pair in the same
// order.
int SendMsg::get_MSG_REQUEST_SPEEDBUILDING(char*& out, int buildIndex, int speedKind, int speedMode) {
    MSG_REQUEST_SPEEDBUILDING& rec = startRecord<MSG_REQUEST_SPEEDBUILDING>(out);
    rec.buildIndex = static_cast<int32_t>(buildIndex);
    rec.speedKind = static_cast<int32_t>(speedKind);
    rec.speedMode = static_cast<int32_t>(speedMode);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_TIMEQUEUE(char*& out) {
    MSG_REQUEST_TIMEQUEUE& rec = startRecord<MSG_REQUEST_TIMEQUEUE>(out);
    return recordSize(rec);
}

// The 64-bit id comes first. With the arguments swapped the call still compiles, and the id would
// be cut to 32 bits on its way into the int parameter.
int SendMsg::get_MSG_REQUEST_CONSORTIABUILDING(char*& out, long long galaxyId, int buildIndex) {
    MSG_REQUEST_CONSORTIABUILDING& rec = startRecord<MSG_REQUEST_CONSORTIABUILDING>(out);
    rec.galaxyId = static_cast<int64_t>(galaxyId);
    rec.buildIndex = static_cast<int32_t>(buildIndex);
    return recordSize(rec);
}

// Parallel to get_MSG_REQUEST_SPEEDBUILDING, with a technology id in place of the build index. The
// two records are separate types, so a change to the speed-up fields has to be made in both.
int SendMsg::get_MSG_REQUEST_SPEEDTECH(char*& out, int techId, int speedKind, int speedMode) {
    MSG_REQUEST_SPEEDTECH& rec = startRecord<MSG_REQUEST_SPEEDTECH>(out);
    rec.techId = static_cast<int32_t>(techId);
    rec.speedKind = static_cast<int32_t>(speedKind);
    rec.speedMode = static_cast<int32_t>(speedMode);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SPEEDFRIENDBUILDING(char*& out, long long friendId, int buildIndex) {
    MSG_REQUEST_SPEEDFRIENDBUILDING& rec = startRecord<MSG_REQUEST_SPEEDFRIENDBUILDING>(out);
    rec.friendId = static_cast<int64_t>(friendId);
    rec.buildIndex = static_cast<int32_t>(buildIndex);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_GETSTORAGERESOURCE(char*& out, int buildIndex) {
    MSG_REQUEST_GETSTORAGERESOURCE& rec = startRecord<MSG_REQUEST_GETSTORAGERESOURCE>(out);
    rec.buildIndex = static_cast<int32_t>(buildIndex);
    return recordSize(rec);
}

// The index comes before the coordinates here, the reverse of get_MSG_REQUEST_CREATEBUILD.
int SendMsg::get_MSG_REQUEST_MOVEBUILD(char*& out, int buildIndex, unsigned short x, unsigned short y) {
    MSG_REQUEST_MOVEBUILD& rec = startRecord<MSG_REQUEST_MOVEBUILD>(out);
    rec.buildIndex = static_cast<int32_t>(buildIndex);
    rec.x = static_cast<uint16_t>(x);
    rec.y = static_cast<uint16_t>(y);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_STORAGERESOURCE(char*& out) {
    MSG_REQUEST_STORAGERESOURCE& rec = startRecord<MSG_REQUEST_STORAGERESOURCE>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_QUERYSTORAGEINFO(char*& out, int buildIndex, int buildType) {
    MSG_REQUEST_QUERYSTORAGEINFO& rec = startRecord<MSG_REQUEST_QUERYSTORAGEINFO>(out);
    rec.buildIndex = static_cast<int32_t>(buildIndex);
    // The building type is one byte in this record but 32 bits in MSG_REQUEST_CREATEBUILD, so a
    // type used with both has to stay within 0 to 255.
    rec.buildType = static_cast<uint8_t>(buildType);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_MAPBLOCK(char*& out, int blockId) {
    MSG_REQUEST_MAPBLOCK& rec = startRecord<MSG_REQUEST_MAPBLOCK>(out);
    rec.blockId = static_cast<int32_t>(blockId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_MAPBLOCKUSERINFO(char*& out, long long galaxyId) {
    MSG_REQUEST_MAPBLOCKUSERINFO& rec = startRecord<MSG_REQUEST_MAPBLOCKUSERINFO>(out);
    rec.galaxyId = static_cast<int64_t>(galaxyId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_MAPZONE_BY_RADAR(char*& out, int zoneId) {
    MSG_REQUEST_MAPZONE_BY_RADAR& rec = startRecord<MSG_REQUEST_MAPZONE_BY_RADAR>(out);
    rec.zoneId = static_cast<int32_t>(zoneId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SHIPMODELINFO(char*& out, long long designId) {
    MSG_REQUEST_SHIPMODELINFO& rec = startRecord<MSG_REQUEST_SHIPMODELINFO>(out);
    rec.designId = static_cast<int64_t>(designId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_DELETESHIPMODEL(char*& out, long long designId) {
    MSG_REQUEST_DELETESHIPMODEL& rec = startRecord<MSG_REQUEST_DELETESHIPMODEL>(out);
    rec.designId = static_cast<int64_t>(designId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CREATESHIP(char*& out, long long designId, int shipCount, int value3) {
    MSG_REQUEST_CREATESHIP& rec = startRecord<MSG_REQUEST_CREATESHIP>(out);
    rec.designId = static_cast<int64_t>(designId);
    rec.shipCount = static_cast<int32_t>(shipCount);
    rec.value3 = static_cast<int32_t>(value3);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CANCELSHIP(char*& out, int queueIndex) {
    MSG_REQUEST_CANCELSHIP& rec = startRecord<MSG_REQUEST_CANCELSHIP>(out);
    rec.queueIndex = static_cast<int32_t>(queueIndex);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CREATESHIPINFO(char*& out) {
    MSG_REQUEST_CREATESHIPINFO& rec = startRecord<MSG_REQUEST_CREATESHIPINFO>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_ARRANGESHIPTEAM(char*& out, int value1) {
    MSG_REQUEST_ARRANGESHIPTEAM& rec = startRecord<MSG_REQUEST_ARRANGESHIPTEAM>(out);
    rec.value1 = static_cast<int32_t>(value1);
    return recordSize(rec);
}

// Cells are signed 32-bit values, unlike the unsigned 16-bit x and y of the building requests, so
// a negative cell is sent as it is.
int SendMsg::get_MSG_REQUEST_MOVESHIPTEAM(char*& out, long long fleetId, int cellX, int cellY) {
    MSG_REQUEST_MOVESHIPTEAM& rec = startRecord<MSG_REQUEST_MOVESHIPTEAM>(out);
    rec.fleetId = static_cast<int64_t>(fleetId);
    rec.cellX = static_cast<int32_t>(cellX);
    rec.cellY = static_cast<int32_t>(cellY);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_DELETESHIPTEAM(char*& out, long long fleetId) {
    MSG_REQUEST_DELETESHIPTEAM& rec = startRecord<MSG_REQUEST_DELETESHIPTEAM>(out);
    rec.fleetId = static_cast<int64_t>(fleetId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_DISBANDSHIPTEAM(char*& out, long long fleetId) {
    MSG_REQUEST_DISBANDSHIPTEAM& rec = startRecord<MSG_REQUEST_DISBANDSHIPTEAM>(out);
    rec.fleetId = static_cast<int64_t>(fleetId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_LOADSHIPTEAM(char*& out, long long fleetId, unsigned int he3) {
    MSG_REQUEST_LOADSHIPTEAM& rec = startRecord<MSG_REQUEST_LOADSHIPTEAM>(out);
    rec.fleetId = static_cast<int64_t>(fleetId);
    // The amount is unsigned all the way from the parameter to the field. A negative int given by
    // a caller is converted at the call, and -1 becomes 4294967295.
    rec.he3 = static_cast<uint32_t>(he3);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_UNLOADSHIPTEAM(char*& out, long long fleetId, unsigned int amount) {
    MSG_REQUEST_UNLOADSHIPTEAM& rec = startRecord<MSG_REQUEST_UNLOADSHIPTEAM>(out);
    rec.fleetId = static_cast<int64_t>(fleetId);
    rec.amount = static_cast<uint32_t>(amount);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_DIRECTIONSHIPTEAM(char*& out, long long fleetId, int direction) {
    MSG_REQUEST_DIRECTIONSHIPTEAM& rec = startRecord<MSG_REQUEST_DIRECTIONSHIPTEAM>(out);
    rec.fleetId = static_cast<int64_t>(fleetId);
    // The direction is stored as an unsigned byte here and as a signed one in
    // MSG_REQUEST_JUMPSHIPTEAM. Values from 0 to 127 read the same in both.
    rec.direction = static_cast<uint8_t>(direction);
    return recordSize(rec);
}

// The two trailing chars are neighbours of the same type, part kind first. Both are stored as raw
// bytes, without any check against a list of allowed values.
int SendMsg::get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE(char*& out, int blueprintId, int value2, char partKind,
                                                  char speedChoice) {
    MSG_REQUEST_SPEEDSHIPBODYUPGRADE& rec = startRecord<MSG_REQUEST_SPEEDSHIPBODYUPGRADE>(out);
    rec.blueprintId = static_cast<int32_t>(blueprintId);
    rec.value2 = static_cast<int32_t>(value2);
    rec.partKind = static_cast<uint8_t>(partKind);
    rec.speedChoice = static_cast<uint8_t>(speedChoice);
    return recordSize(rec);
}

// Galaxy first, then fleet. Both are 64-bit, so the compiler cannot notice an exchange;
// get_MSG_REQUEST_SHIPTEAMINFO uses the same order.
int SendMsg::get_MSG_REQUEST_FROMRESOURCESTARTOHOME(char*& out, long long galaxyId, long long fleetId) {
    MSG_REQUEST_FROMRESOURCESTARTOHOME& rec = startRecord<MSG_REQUEST_FROMRESOURCESTARTOHOME>(out);
    rec.galaxyId = static_cast<int64_t>(galaxyId);
    rec.fleetId = static_cast<int64_t>(fleetId);
    return recordSize(rec);
}

// Takes neither a fleet id nor an amount, in contrast to get_MSG_REQUEST_LOADSHIPTEAM. That is why
// getSendMsg can build it from its id alone.
int SendMsg::get_MSG_REQUEST_LOADSHIPTEAMALL(char*& out) {
    MSG_REQUEST_LOADSHIPTEAMALL& rec = startRecord<MSG_REQUEST_LOADSHIPTEAMALL>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SHIPBODYUPGRADE(char*& out, int blueprintId, char partKind, char action) {
    MSG_REQUEST_SHIPBODYUPGRADE& rec = startRecord<MSG_REQUEST_SHIPBODYUPGRADE>(out);
    rec.blueprintId = static_cast<int32_t>(blueprintId);
    rec.partKind = static_cast<uint8_t>(partKind);
    rec.action = static_cast<uint8_t>(action);
    return recordSize(rec);
}

// The player id precedes the galaxy id, while most other requests with a galaxy id put that one
// first. get_MSG_REQUEST_JUMPSHIPTEAM begins with the same two arguments in the same order.
int SendMsg::get_MSG_REQUEST_JUMPGALAXYSHIP(char*& out, long long targetPlayerId, long long targetGalaxyId,
                                            int dispatchKind) {
    MSG_REQUEST_JUMPGALAXYSHIP& rec = startRecord<MSG_REQUEST_JUMPGALAXYSHIP>(out);
    rec.targetPlayerId = static_cast<int64_t>(targetPlayerId);
    rec.targetGalaxyId = static_cast<int64_t>(targetGalaxyId);
    rec.dispatchKind = static_cast<int32_t>(dispatchKind);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SHIPTEAMGOHOME(char*& out, long long fleetId) {
    MSG_REQUEST_SHIPTEAMGOHOME& rec = startRecord<MSG_REQUEST_SHIPTEAMGOHOME>(out);
    rec.fleetId = static_cast<int64_t>(fleetId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SPEEDSHIP(char*& out, int queueIndex, int /*unused*/, int /*unused*/) {
    MSG_REQUEST_SPEEDSHIP& rec = startRecord<MSG_REQUEST_SPEEDSHIP>(out);
    rec.queueIndex = static_cast<int32_t>(queueIndex);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SHIPBODYUPGRADEINFO(char*& out) {
    MSG_REQUEST_SHIPBODYUPGRADEINFO& rec = startRecord<MSG_REQUEST_SHIPBODYUPGRADEINFO>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SHIPTEAMINFO(char*& out, long long galaxyId, long long fleetId) {
    MSG_REQUEST_SHIPTEAMINFO& rec = startRecord<MSG_REQUEST_SHIPTEAMINFO>(out);
    rec.galaxyId = static_cast<int64_t>(galaxyId);
    rec.fleetId = static_cast<int64_t>(fleetId);
    return recordSize(rec);
}

// Carries the same lone designId as get_MSG_REQUEST_DELETESHIPMODEL but in another record, so the
// two requests are not interchangeable.
int SendMsg::get_MSG_REQUEST_ADDSHIPMODELDEL(char*& out, long long designId) {
    MSG_REQUEST_ADDSHIPMODELDEL& rec = startRecord<MSG_REQUEST_ADDSHIPMODELDEL>(out);
    rec.designId = static_cast<int64_t>(designId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_UNIONFLAGSHIP(char*& out, int value1) {
    MSG_REQUEST_UNIONFLAGSHIP& rec = startRecord<MSG_REQUEST_UNIONFLAGSHIP>(out);
    rec.value1 = static_cast<int32_t>(value1);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_UPGRADEFLAGSHIP(char*& out, int value1) {
    MSG_REQUEST_UPGRADEFLAGSHIP& rec = startRecord<MSG_REQUEST_UPGRADEFLAGSHIP>(out);
    rec.value1 = static_cast<int32_t>(value1);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_ALLGALAXYSHIP(char*& out) {
    MSG_REQUEST_ALLGALAXYSHIP& rec = startRecord<MSG_REQUEST_ALLGALAXYSHIP>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CREATESHIPMODEL(char*& out, const char* name, short value2, short value3,
                                             const short* parts) {
    MSG_REQUEST_CREATESHIPMODEL& rec = startRecord<MSG_REQUEST_CREATESHIPMODEL>(out);
    // Design, fleet and commander names are put in with TextKind::FullWidth, whereas player and
    // consortia names use Terminated. The kind belongs to the single record field, so it should
    // not be made uniform across builders without checking how the receiver reads each one.
    putText(rec.name, sizeof(rec.name), name, TextKind::FullWidth);
    rec.value2 = static_cast<int16_t>(value2);
    rec.value3 = static_cast<int16_t>(value3);
    // parts carries no length of its own: it must point to at least as many shorts as rec.parts
    // holds. With a null pointer the rest of the record is still built and the full size returned.
    copyWhole(rec.parts, parts, sizeof(rec.parts));
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CREATESHIPTEAM(char*& out, const char* name, const MSG_SHIPTEAM_NUM* slots,
                                            long long commanderId, char attackTarget, char attackRange) {
    MSG_REQUEST_CREATESHIPTEAM& rec = startRecord<MSG_REQUEST_CREATESHIPTEAM>(out);
    putText(rec.name, sizeof(rec.name), name, TextKind::FullWidth);
    // All slots of the record are copied every time. A caller with fewer ship groups still has to
    // supply a full-length array and decide what its empty entries contain.
    copyWhole(rec.slots, slots, sizeof(rec.slots));
    rec.commanderId = static_cast<int64_t>(commanderId);
    rec.attackTarget = static_cast<uint8_t>(attackTarget);
    rec.attackRange = static_cast<uint8_t>(attackRange);
    return recordSize(rec);
}

// Takes the arguments of fleet creation, with the fleet id added in front and the edit mode at the
// end. The name, slots and commander are written on every call, whatever the edit mode is.
int SendMsg::get_MSG_REQUEST_EDITSHIPTEAM(char*& out, long long fleetId, const char* name,
                                          const MSG_SHIPTEAM_NUM* slots, long long commanderId,
                                          char attackTarget, char attackRange, char editMode) {
    MSG_REQUEST_EDITSHIPTEAM& rec = startRecord<MSG_REQUEST_EDITSHIPTEAM>(out);
    rec.fleetId = static_cast<int64_t>(fleetId);
    putText(rec.name, sizeof(rec.name), name, TextKind::FullWidth);
    copyWhole(rec.slots, slots, sizeof(rec.slots));
    rec.commanderId = static_cast<int64_t>(commanderId);
    rec.attackTarget = static_cast<uint8_t>(attackTarget);
    rec.attackRange = static_cast<uint8_t>(attackRange);
    rec.editMode = static_cast<uint8_t>(editMode);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_UNITESHIPTEAM(char*& out, long long value1, long long value2, long long value3,
                                           int value4, int value5, const MSG_SHIPTEAM_NUM* slots1,
                                           const MSG_SHIPTEAM_NUM* slots2) {
    MSG_REQUEST_UNITESHIPTEAM& rec = startRecord<MSG_REQUEST_UNITESHIPTEAM>(out);
    rec.value1 = static_cast<int64_t>(value1);
    rec.value2 = static_cast<int64_t>(value2);
    rec.value3 = static_cast<int64_t>(value3);
    rec.value4 = static_cast<int32_t>(value4);
    rec.value5 = static_cast<int32_t>(value5);
    // The two slot arrays are handled one by one: if one is null, its field stays as constructed
    // and the other is still copied. No count tells the receiver which of them was filled.
    copyWhole(rec.slots1, slots1, sizeof(rec.slots1));
    copyWhole(rec.slots2, slots2, sizeof(rec.slots2));
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_DESTROYSHIP(char*& out, int entryCount, const MSG_SHIPTEAM_NUM* entries) {
    MSG_REQUEST_DESTROYSHIP& rec = startRecord<MSG_REQUEST_DESTROYSHIP>(out);
    // The count written is the number of entries really copied, not the argument. 120 entries are
    // cut to the first 100, and a null array with a count of 5 is sent as 0 entries.
    rec.entryCount =
        static_cast<int32_t>(copyCounted(rec.entries, sizeof(rec.entries[0]), 100, entries, entryCount));
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_GOTORESOURCESTAR(char*& out, long long galaxyId, int fleetCount,
                                              const long long* fleetIds) {
    MSG_REQUEST_GOTORESOURCESTAR& rec = startRecord<MSG_REQUEST_GOTORESOURCESTAR>(out);
    rec.galaxyId = static_cast<int64_t>(galaxyId);
    // The capacity literal has to agree with the length of rec.fleetIds. copyCounted sees only a
    // void pointer and cannot check it, so if the array in the record changes, this number must
    // change with it. The limit is 100 here but 60 in the stage requests.
    rec.fleetCount =
        static_cast<int32_t>(copyCounted(rec.fleetIds, sizeof(rec.fleetIds[0]), 100, fleetIds, fleetCount));
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CREATETEAMMODEL(char*& out, const TeamModel& model, int slot, int operation) {
    MSG_REQUEST_CREATETEAMMODEL& rec = startRecord<MSG_REQUEST_CREATETEAMMODEL>(out);
    rec.slot = static_cast<int32_t>(slot);
    rec.operation = static_cast<int32_t>(operation);
    // The whole model is assigned by value, so the message no longer depends on the caller's
    // object, which may change or go away once this returns.
    rec.model = model;
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_JUMPSHIPTEAMINFO(char*& out) {
    MSG_REQUEST_JUMPSHIPTEAMINFO& rec = startRecord<MSG_REQUEST_JUMPSHIPTEAMINFO>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_VIEWJUMPSHIPTEAM(char*& out, long long fleetId, int value2) {
    MSG_REQUEST_VIEWJUMPSHIPTEAM& rec = startRecord<MSG_REQUEST_VIEWJUMPSHIPTEAM>(out);
    rec.fleetId = static_cast<int64_t>(fleetId);
    rec.value2 = static_cast<uint8_t>(value2);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_BRUISESHIPINFO(char*& out) {
    MSG_REQUEST_BRUISESHIPINFO& rec = startRecord<MSG_REQUEST_BRUISESHIPINFO>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SPEEDBRUISESHIP(char*& out, long long value1) {
    MSG_REQUEST_SPEEDBRUISESHIP& rec = startRecord<MSG_REQUEST_SPEEDBRUISESHIP>(out);
    rec.value1 = static_cast<int64_t>(value1);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_BRUISESHIPRELIVE(char*& out, int /*unused*/, long long designId, int shipCount) {
    MSG_REQUEST_BRUISESHIPRELIVE& rec = startRecord<MSG_REQUEST_BRUISESHIPRELIVE>(out);
    rec.designId = static_cast<int64_t>(designId);
    rec.shipCount = static_cast<int32_t>(shipCount);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_BRUISESHIPDELETE(char*& out, long long value1) {
    MSG_REQUEST_BRUISESHIPDELETE& rec = startRecord<MSG_REQUEST_BRUISESHIPDELETE>(out);
    rec.value1 = static_cast<int64_t>(value1);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_ECTYPEINFO(char*& out, int ectypeId, int value2, int value3, int value4) {
    MSG_REQUEST_ECTYPEINFO& rec = startRecord<MSG_REQUEST_ECTYPEINFO>(out);
    // The stage id has the same 16-bit width as in MSG_REQUEST_ECTYPE, and value2 is cut to 16
    // bits as well, while the last two values keep their 32.
    rec.ectypeId = static_cast<uint16_t>(ectypeId);
    rec.value2 = static_cast<uint16_t>(value2);
    rec.value3 = static_cast<int32_t>(value3);
    rec.value4 = static_cast<int32_t>(value4);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CANCELJUMPSHIPTEAM(char*& out, long long fleetId) {
    MSG_REQUEST_CANCELJUMPSHIPTEAM& rec = startRecord<MSG_REQUEST_CANCELJUMPSHIPTEAM>(out);
    rec.fleetId = static_cast<int64_t>(fleetId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_FLIGHTSHIPTEAM(char*& out, long long fleetId) {
    MSG_REQUEST_FLIGHTSHIPTEAM& rec = startRecord<MSG_REQUEST_FLIGHTSHIPTEAM>(out);
    rec.fleetId = static_cast<int64_t>(fleetId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_FLIGHTSHIPTEAMOVER(char*& out, long long fleetId) {
    MSG_REQUEST_FLIGHTSHIPTEAMOVER& rec = startRecord<MSG_REQUEST_FLIGHTSHIPTEAMOVER>(out);
    // The owner is always the local player, read from the shared PlayerInfoCtrl; the caller names
    // only the fleet. The request just above sends the fleet id without any player.
    rec.playerId = static_cast<int64_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid());
    rec.fleetId = static_cast<int64_t>(fleetId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_MATCHINFO(char*& out) {
    MSG_REQUEST_MATCHINFO& rec = startRecord<MSG_REQUEST_MATCHINFO>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_MATCHPAGE(char*& out, int page) {
    MSG_REQUEST_MATCHPAGE& rec = startRecord<MSG_REQUEST_MATCHPAGE>(out);
    rec.page = static_cast<int32_t>(page);
    return recordSize(rec);
}

// Flags and direction are declared signed char rather than char, so a value of -1 stays negative
// on platforms where plain char is unsigned. They are stored as int8_t for the same reason.
int SendMsg::get_MSG_REQUEST_JUMPSHIPTEAM(char*& out, long long targetPlayerId, long long targetGalaxyId,
                                          int fleetCount, signed char flag1, signed char flag2,
                                          signed char flag3, const long long* fleetIds,
                                          signed char direction) {
    MSG_REQUEST_JUMPSHIPTEAM& rec = startRecord<MSG_REQUEST_JUMPSHIPTEAM>(out);
    rec.targetPlayerId = static_cast<int64_t>(targetPlayerId);
    rec.targetGalaxyId = static_cast<int64_t>(targetGalaxyId);
    rec.fleetCount = static_cast<uint16_t>(fleetCount);
    rec.flag1 = static_cast<int8_t>(flag1);
    rec.flag2 = static_cast<int8_t>(flag2);
    rec.flag3 = static_cast<int8_t>(flag3);
    rec.direction = static_cast<int8_t>(direction);
    // The array is copied in full whatever fleetCount says, so fleetIds must point to as many ids
    // as rec.fleetIds holds, even for a single fleet. A shorter array would be read past its end.
    copyWhole(rec.fleetIds, fleetIds, sizeof(rec.fleetIds));
    return recordSize(rec);
}

// The array comes before the count here, the reverse of the stage requests. Being an unsigned char
// the count cannot be negative, so only the upper limit of the clamp can act: 255 becomes 60.
int SendMsg::get_MSG_REQUEST_SET_MATCHSHIPTEAM(char*& out, const long long* fleetIds,
                                               unsigned char fleetCount) {
    MSG_REQUEST_SET_MATCHSHIPTEAM& rec = startRecord<MSG_REQUEST_SET_MATCHSHIPTEAM>(out);
    rec.fleetCount =
        static_cast<uint8_t>(copyCounted(rec.fleetIds, sizeof(rec.fleetIds[0]), 60, fleetIds, fleetCount));
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CREATECOMMANDER(char*& out, char drawKind) {
    MSG_REQUEST_CREATECOMMANDER& rec = startRecord<MSG_REQUEST_CREATECOMMANDER>(out);
    rec.drawKind = static_cast<uint8_t>(drawKind);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_UPDATENAMECOMMANDER(char*& out, long long commanderId, const char* name) {
    MSG_REQUEST_UPDATENAMECOMMANDER& rec = startRecord<MSG_REQUEST_UPDATENAMECOMMANDER>(out);
    rec.commanderId = static_cast<int64_t>(commanderId);
    putText(rec.name, sizeof(rec.name), name, TextKind::FullWidth);
    return recordSize(rec);
}

// The delete, relive, resume, clear-percent and change-card requests all consist of a commander id
// and nothing else. The record type is the only thing that tells the receiver which action is
// meant, so the builder name at the call deserves care.
int SendMsg::get_MSG_REQUEST_DELETECOMMANDER(char*& out, long long commanderId) {
    MSG_REQUEST_DELETECOMMANDER& rec = startRecord<MSG_REQUEST_DELETECOMMANDER>(out);
    rec.commanderId = static_cast<int64_t>(commanderId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_COMMANDERINFO(char*& out, long long commanderId, int value2) {
    MSG_REQUEST_COMMANDERINFO& rec = startRecord<MSG_REQUEST_COMMANDERINFO>(out);
    rec.commanderId = static_cast<int64_t>(commanderId);
    rec.value2 = static_cast<int32_t>(value2);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_RELIVECOMMANDER(char*& out, long long commanderId) {
    MSG_REQUEST_RELIVECOMMANDER& rec = startRecord<MSG_REQUEST_RELIVECOMMANDER>(out);
    rec.commanderId = static_cast<int64_t>(commanderId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_RESUMECOMMANDER(char*& out, long long commanderId) {
    MSG_REQUEST_RESUMECOMMANDER& rec = startRecord<MSG_REQUEST_RESUMECOMMANDER>(out);
    rec.commanderId = static_cast<int64_t>(commanderId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CLEARCOMMANDERPERCENT(char*& out, long long commanderId) {
    MSG_REQUEST_CLEARCOMMANDERPERCENT& rec = startRecord<MSG_REQUEST_CLEARCOMMANDERPERCENT>(out);
    rec.commanderId = static_cast<int64_t>(commanderId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_COMMANDERINFOARRANGE(char*& out) {
    MSG_REQUEST_COMMANDERINFOARRANGE& rec = startRecord<MSG_REQUEST_COMMANDERINFOARRANGE>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_GETSECONDCOMMANDERCARD(char*& out, int value1) {
    MSG_REQUEST_GETSECONDCOMMANDERCARD& rec = startRecord<MSG_REQUEST_GETSECONDCOMMANDERCARD>(out);
    rec.value1 = static_cast<int32_t>(value1);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_COMMANDERCHANGECARD(char*& out, long long commanderId) {
    MSG_REQUEST_COMMANDERCHANGECARD& rec = startRecord<MSG_REQUEST_COMMANDERCHANGECARD>(out);
    rec.commanderId = static_cast<int64_t>(commanderId);
    return recordSize(rec);
}

// The operation comes before the commander id, and the remaining ints follow in the order of the
// record's use below: socket, stone, value5. No value is checked against the operation, so the
// caller has to supply a fitting combination.
int SendMsg::get_MSG_REQUEST_COMMANDERINSERTSTONE(char*& out, int operation, long long commanderId,
                                                  int socketIndex, int stoneId, int value5) {
    MSG_REQUEST_COMMANDERINSERTSTONE& rec = startRecord<MSG_REQUEST_COMMANDERINSERTSTONE>(out);
    rec.operation = static_cast<int32_t>(operation);
    rec.commanderId = static_cast<int64_t>(commanderId);
    rec.socketIndex = static_cast<int32_t>(socketIndex);
    rec.stoneId = static_cast<int32_t>(stoneId);
    rec.value5 = static_cast<int32_t>(value5);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_COMMANDERUNIONSTONE(char*& out, int stoneId, int value2, int value3) {
    MSG_REQUEST_COMMANDERUNIONSTONE& rec = startRecord<MSG_REQUEST_COMMANDERUNIONSTONE>(out);
    rec.stoneId = static_cast<int32_t>(stoneId);
    rec.value2 = static_cast<int32_t>(value2);
    rec.value3 = static_cast<int32_t>(value3);
    return recordSize(rec);
}

// Commander first, then player. Both are 64-bit ids, and exchanging them would go unnoticed by the
// compiler.
int SendMsg::get_MSG_REQUEST_COMMANDERSTONEINFO(char*& out, long long commanderId, long long playerId) {
    MSG_REQUEST_COMMANDERSTONEINFO& rec = startRecord<MSG_REQUEST_COMMANDERSTONEINFO>(out);
    rec.commanderId = static_cast<int64_t>(commanderId);
    rec.playerId = static_cast<int64_t>(playerId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_UNIONDOUBLESKILLCARD(char*& out, int value1, int value2, int value3, int value4,
                                                  int value5, int value6) {
    MSG_REQUEST_UNIONDOUBLESKILLCARD& rec = startRecord<MSG_REQUEST_UNIONDOUBLESKILLCARD>(out);
    rec.value1 = static_cast<int32_t>(value1);
    rec.value2 = static_cast<int32_t>(value2);
    rec.value3 = static_cast<int32_t>(value3);
    rec.value4 = static_cast<int32_t>(value4);
    rec.value5 = static_cast<int32_t>(value5);
    rec.value6 = static_cast<int32_t>(value6);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_UNBINDCOMMANDERCARD(char*& out, int value1) {
    MSG_REQUEST_UNBINDCOMMANDERCARD& rec = startRecord<MSG_REQUEST_UNBINDCOMMANDERCARD>(out);
    rec.value1 = static_cast<int32_t>(value1);
    return recordSize(rec);
}

// The 64-bit commander id stands second, between ints, as in the stone insertion request. One
// argument left out or moved shifts the meaning of the others, while the types mostly still
// convert.
int SendMsg::get_MSG_REQUEST_COMMANDERINSERTCMOS(char*& out, int value1, long long commanderId, int value3,
                                                 int value4) {
    MSG_REQUEST_COMMANDERINSERTCMOS& rec = startRecord<MSG_REQUEST_COMMANDERINSERTCMOS>(out);
    rec.value1 = static_cast<int32_t>(value1);
    rec.commanderId = static_cast<int64_t>(commanderId);
    rec.value3 = static_cast<int32_t>(value3);
    rec.value4 = static_cast<int32_t>(value4);
    return recordSize(rec);
}

// Has exactly the parameter list of get_MSG_REQUEST_UNIONDOUBLESKILLCARD: six ints told apart only
// by position. Each goes to the field with the same number and keeps its full 32 bits.
int SendMsg::get_MSG_REQUEST_COMMANDERPROPERTYSTONE(char*& out, int value1, int value2, int value3,
                                                    int value4, int value5, int value6) {
    MSG_REQUEST_COMMANDERPROPERTYSTONE& rec = startRecord<MSG_REQUEST_COMMANDERPROPERTYSTONE>(out);
    rec.value1 = static_cast<int32_t>(value1);
    rec.value2 = static_cast<int32_t>(value2);
    rec.value3 = static_cast<int32_t>(value3);
    rec.value4 = static_cast<int32_t>(value4);
    rec.value5 = static_cast<int32_t>(value5);
    rec.value6 = static_cast<int32_t>(value6);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_EXCHANGE_COMMANDERCARD(char*& out, int geneId) {
    MSG_REQUEST_EXCHANGE_COMMANDERCARD& rec = startRecord<MSG_REQUEST_EXCHANGE_COMMANDERCARD>(out);
    rec.geneId = static_cast<int32_t>(geneId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_EXTRACT_COMMANDERCARD(char*& out) {
    MSG_REQUEST_EXTRACT_COMMANDERCARD& rec = startRecord<MSG_REQUEST_EXTRACT_COMMANDERCARD>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SET_COMMANDERLOCK(char*& out, long long commanderId, char lockFlag) {
    MSG_REQUEST_SET_COMMANDERLOCK& rec = startRecord<MSG_REQUEST_SET_COMMANDERLOCK>(out);
    rec.commanderId = static_cast<int64_t>(commanderId);
    rec.lockFlag = static_cast<uint8_t>(lockFlag);
    return recordSize(rec);
}

// A shorter form of get_MSG_REQUEST_EDITSHIPTEAM: it takes neither a name nor a commander id, only
// the slots, the two attack settings and the edit mode.
int SendMsg::get_MSG_REQUEST_COMMANDEREDITSHIPTEAM(char*& out, long long fleetId,
                                                   const MSG_SHIPTEAM_NUM* slots, char attackTarget,
                                                   char attackRange, char editMode) {
    MSG_REQUEST_COMMANDEREDITSHIPTEAM& rec = startRecord<MSG_REQUEST_COMMANDEREDITSHIPTEAM>(out);
    rec.fleetId = static_cast<int64_t>(fleetId);
    copyWhole(rec.slots, slots, sizeof(rec.slots));
    rec.attackTarget = static_cast<uint8_t>(attackTarget);
    rec.attackRange = static_cast<uint8_t>(attackRange);
    rec.editMode = static_cast<uint8_t>(editMode);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_UNIONCOMMANDERCARD(char*& out, long long commanderId, int propsId1, int count1,
                                                int propsId2, int count2, int propsId3, int count3,
                                                int propsId4, int count4) {
    MSG_REQUEST_UNIONCOMMANDERCARD& rec = startRecord<MSG_REQUEST_UNIONCOMMANDERCARD>(out);
    rec.commanderId = static_cast<int64_t>(commanderId);
    // Only item and count come from the caller; kind and extra keep their constructed values.
    rec.material1.propsId = static_cast<int32_t>(propsId1);
    // The counts have 16 bits while the item ids have 32. A count must lie in 0 to 65535; 70000
    // would go out as 4464.
    rec.material1.count = static_cast<uint16_t>(count1);
    rec.material2.propsId = static_cast<int32_t>(propsId2);
    rec.material2.count = static_cast<uint16_t>(count2);
    rec.material3.propsId = static_cast<int32_t>(propsId3);
    rec.material3.count = static_cast<uint16_t>(count3);
    rec.material4.propsId = static_cast<int32_t>(propsId4);
    rec.material4.count = static_cast<uint16_t>(count4);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_COMMANDERUPGRADE(char*& out, long long commanderId, unsigned char valueCount,
                                              const int* values) {
    MSG_REQUEST_COMMANDERUPGRADE& rec = startRecord<MSG_REQUEST_COMMANDERUPGRADE>(out);
    rec.commanderId = static_cast<int64_t>(commanderId);
    // At most 5 values fit. With a valueCount of 8, the first five are copied and the field says
    // 5, so the receiver never looks for entries that are not there.
    rec.valueCount =
        static_cast<uint8_t>(copyCounted(rec.values, sizeof(rec.values[0]), 5, values, valueCount));
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIAINFO(char*& out, int value1) {
    MSG_REQUEST_CONSORTIAINFO& rec = startRecord<MSG_REQUEST_CONSORTIAINFO>(out);
    rec.value1 = static_cast<int32_t>(value1);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIAPROCLAIM(char*& out, long long consortiaId) {
    MSG_REQUEST_CONSORTIAPROCLAIM& rec = startRecord<MSG_REQUEST_CONSORTIAPROCLAIM>(out);
    rec.consortiaId = static_cast<int64_t>(consortiaId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIAMYSELF(char*& out) {
    MSG_REQUEST_CONSORTIAMYSELF& rec = startRecord<MSG_REQUEST_CONSORTIAMYSELF>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIATHROWVALUE(char*& out, int amount, int resKind) {
    MSG_REQUEST_CONSORTIATHROWVALUE& rec = startRecord<MSG_REQUEST_CONSORTIATHROWVALUE>(out);
    rec.amount = static_cast<int32_t>(amount);
    rec.resKind = static_cast<int32_t>(resKind);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIADELMEMBER(char*& out, long long memberId) {
    MSG_REQUEST_CONSORTIADELMEMBER& rec = startRecord<MSG_REQUEST_CONSORTIADELMEMBER>(out);
    rec.memberId = static_cast<int64_t>(memberId);
    return recordSize(rec);
}

// job and flag are adjacent chars, each stored as one byte, so their order at the call decides
// which is which.
int SendMsg::get_MSG_REQUEST_CONSORTIASETOFFICIAL(char*& out, long long memberId, char job, char flag) {
    MSG_REQUEST_CONSORTIASETOFFICIAL& rec = startRecord<MSG_REQUEST_CONSORTIASETOFFICIAL>(out);
    rec.memberId = static_cast<int64_t>(memberId);
    rec.job = static_cast<uint8_t>(job);
    rec.flag = static_cast<uint8_t>(flag);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIAGIVEN(char*& out, long long value1) {
    MSG_REQUEST_CONSORTIAGIVEN& rec = startRecord<MSG_REQUEST_CONSORTIAGIVEN>(out);
    rec.value1 = static_cast<int64_t>(value1);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIAAUTHUSER(char*& out, int page) {
    MSG_REQUEST_CONSORTIAAUTHUSER& rec = startRecord<MSG_REQUEST_CONSORTIAAUTHUSER>(out);
    rec.page = static_cast<int32_t>(page);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_DEALCONSORTIAAUTHUSER(char*& out, long long applicantId, int decision) {
    MSG_REQUEST_DEALCONSORTIAAUTHUSER& rec = startRecord<MSG_REQUEST_DEALCONSORTIAAUTHUSER>(out);
    rec.applicantId = static_cast<int64_t>(applicantId);
    rec.decision = static_cast<int32_t>(decision);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIATHROWRANK(char*& out, int value1, int value2) {
    MSG_REQUEST_CONSORTIATHROWRANK& rec = startRecord<MSG_REQUEST_CONSORTIATHROWRANK>(out);
    rec.value1 = static_cast<int32_t>(value1);
    rec.value2 = static_cast<int32_t>(value2);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIAFIELD(char*& out) {
    MSG_REQUEST_CONSORTIAFIELD& rec = startRecord<MSG_REQUEST_CONSORTIAFIELD>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIAUPGRADE(char*& out) {
    MSG_REQUEST_CONSORTIAUPGRADE& rec = startRecord<MSG_REQUEST_CONSORTIAUPGRADE>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIARANK(char*& out, int page) {
    MSG_REQUEST_CONSORTIARANK& rec = startRecord<MSG_REQUEST_CONSORTIARANK>(out);
    rec.page = static_cast<int32_t>(page);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIAATTACKINFO(char*& out, int value1) {
    MSG_REQUEST_CONSORTIAATTACKINFO& rec = startRecord<MSG_REQUEST_CONSORTIAATTACKINFO>(out);
    rec.value1 = static_cast<int32_t>(value1);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIAUPDATAVALUE(char*& out, int value1, int value2) {
    MSG_REQUEST_CONSORTIAUPDATAVALUE& rec = startRecord<MSG_REQUEST_CONSORTIAUPDATAVALUE>(out);
    rec.value1 = static_cast<int32_t>(value1);
    rec.value2 = static_cast<int32_t>(value2);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIABUYGOODS(char*& out, int goodsId, int quantity) {
    MSG_REQUEST_CONSORTIABUYGOODS& rec = startRecord<MSG_REQUEST_CONSORTIABUYGOODS>(out);
    rec.goodsId = static_cast<int32_t>(goodsId);
    rec.quantity = static_cast<int32_t>(quantity);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIAUPGRADECANCEL(char*& out) {
    MSG_REQUEST_CONSORTIAUPGRADECANCEL& rec = startRecord<MSG_REQUEST_CONSORTIAUPGRADECANCEL>(out);
    return recordSize(rec);
}

// The page comes first and the kind second. Paging and filter travel together, so a caller that
// changes the kind also has to choose the page to begin from.
int SendMsg::get_MSG_REQUEST_CONSORTIAEVENT(char*& out, int page, int eventKind) {
    MSG_REQUEST_CONSORTIAEVENT& rec = startRecord<MSG_REQUEST_CONSORTIAEVENT>(out);
    rec.page = static_cast<int32_t>(page);
    rec.eventKind = static_cast<int32_t>(eventKind);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CREATECONSORTIA(char*& out, const char* consortiaName, const char* consortiaText,
                                             unsigned char iconId, int joinType, int joinLimit) {
    MSG_REQUEST_CREATECONSORTIA& rec = startRecord<MSG_REQUEST_CREATECONSORTIA>(out);
    putText(rec.consortiaName, sizeof(rec.consortiaName), consortiaName, TextKind::Terminated);
    putText(rec.consortiaText, sizeof(rec.consortiaText), consortiaText, TextKind::Terminated);
    rec.iconId = static_cast<uint8_t>(iconId);
    // The join type is cut to one byte although it arrives as int, while the join limit next to it
    // keeps 32 bits. The type has to stay within 0 to 255.
    rec.joinType = static_cast<uint8_t>(joinType);
    rec.joinLimit = static_cast<int32_t>(joinLimit);
    return recordSize(rec);
}

// Unlike creation this takes no consortia name, only one text, so this builder passes on no new
// name. Icon and join settings have the same widths as in the creation record.
int SendMsg::get_MSG_REQUEST_EDITCONSORTIA(char*& out, const char* text2, unsigned char iconId, int joinType,
                                           int joinLimit) {
    MSG_REQUEST_EDITCONSORTIA& rec = startRecord<MSG_REQUEST_EDITCONSORTIA>(out);
    putText(rec.text2, sizeof(rec.text2), text2, TextKind::Terminated);
    rec.iconId = static_cast<uint8_t>(iconId);
    rec.joinType = static_cast<uint8_t>(joinType);
    rec.joinLimit = static_cast<int32_t>(joinLimit);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_JOINCONSORTIA(char*& out, long long consortiaId, const char* text) {
    MSG_REQUEST_JOINCONSORTIA& rec = startRecord<MSG_REQUEST_JOINCONSORTIA>(out);
    rec.consortiaId = static_cast<int64_t>(consortiaId);
    putText(rec.text, sizeof(rec.text), text, TextKind::Terminated);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIAUPDATEJOBNAME(char*& out, const ConsortiaJobName& jobName) {
    MSG_REQUEST_CONSORTIAUPDATEJOBNAME& rec = startRecord<MSG_REQUEST_CONSORTIAUPDATEJOBNAME>(out);
    // The source is the address of a reference, so the null branch of copyWhole does not come into
    // play here. The structure is moved as raw bytes, which requires it to hold plain data in the
    // same layout as the record's member.
    copyWhole(&rec.jobName, &jobName, sizeof(rec.jobName));
    return recordSize(rec);
}

// Three 64-bit ids open the list: the sender's qel id, the receiver's qel id, then the receiver's
// guid. The two receiver ids are different numbers for the same player and must not be exchanged,
// though the compiler would accept it.
int SendMsg::get_MSG_CHAT_MESSAGE(char*& out, long long senderQelId, long long receiverQelId,
                                  long long receiverGuid, short channel, short linkKind, int linkId,
                                  const char* senderName, const char* receiverName, const char* text) {
    MSG_CHAT_MESSAGE& rec = startRecord<MSG_CHAT_MESSAGE>(out);
    rec.senderQelId = static_cast<int64_t>(senderQelId);
    rec.receiverQelId = static_cast<int64_t>(receiverQelId);
    rec.receiverGuid = static_cast<int64_t>(receiverGuid);
    rec.channel = static_cast<int16_t>(channel);
    rec.linkKind = static_cast<int16_t>(linkKind);
    rec.linkId = static_cast<int32_t>(linkId);
    // Each of the three texts is limited by the width of its own field, so a long message cannot
    // push into the names or the other way round.
    putText(rec.senderName, sizeof(rec.senderName), senderName, TextKind::Terminated);
    putText(rec.receiverName, sizeof(rec.receiverName), receiverName, TextKind::Terminated);
    putText(rec.text, sizeof(rec.text), text, TextKind::Terminated);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_ADDFRIEND(char*& out, long long guid) {
    MSG_REQUEST_ADDFRIEND& rec = startRecord<MSG_REQUEST_ADDFRIEND>(out);
    rec.guid = static_cast<int64_t>(guid);
    return recordSize(rec);
}

// Needs two ids for the same friend, the guid first and then the qel id, whereas adding a friend
// takes the guid alone.
int SendMsg::get_MSG_REQUEST_DELFRIEND(char*& out, long long friendGuid, long long qelId) {
    MSG_REQUEST_DELFRIEND& rec = startRecord<MSG_REQUEST_DELFRIEND>(out);
    rec.friendGuid = static_cast<int64_t>(friendGuid);
    rec.qelId = static_cast<int64_t>(qelId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_FRIENDLIST(char*& out, int page, int listKind, int value3) {
    MSG_REQUEST_FRIENDLIST& rec = startRecord<MSG_REQUEST_FRIENDLIST>(out);
    rec.page = static_cast<int32_t>(page);
    rec.listKind = static_cast<int32_t>(listKind);
    rec.value3 = static_cast<int32_t>(value3);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SENDEMAIL(char*& out, long long receiverGuid, const char* title,
                                       const char* body) {
    MSG_REQUEST_SENDEMAIL& rec = startRecord<MSG_REQUEST_SENDEMAIL>(out);
    rec.receiverGuid = static_cast<int64_t>(receiverGuid);
    // Title and body use TextKind::FullWidth here, but Terminated in
    // get_MSG_REQUEST_SENDEMAILBYNAME. The two mail requests are separate records, and code moved
    // from one to the other must keep the kind that belongs there.
    putText(rec.title, sizeof(rec.title), title, TextKind::FullWidth);
    putText(rec.body, sizeof(rec.body), body, TextKind::FullWidth);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_EMAILINFO(char*& out, long long /*unused*/, int page, char mailKind,
                                       char filter2) {
    MSG_REQUEST_EMAILINFO& rec = startRecord<MSG_REQUEST_EMAILINFO>(out);
    rec.page = static_cast<int32_t>(page);
    rec.mailKind = static_cast<uint8_t>(mailKind);
    rec.filter2 = static_cast<uint8_t>(filter2);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_DELETEEMAIL(char*& out, long long mailId) {
    MSG_REQUEST_DELETEEMAIL& rec = startRecord<MSG_REQUEST_DELETEEMAIL>(out);
    rec.mailId = static_cast<int64_t>(mailId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_READEMAIL(char*& out, long long mailId, int value2) {
    MSG_REQUEST_READEMAIL& rec = startRecord<MSG_REQUEST_READEMAIL>(out);
    rec.mailId = static_cast<int64_t>(mailId);
    rec.value2 = static_cast<int32_t>(value2);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_EMAILGOODS(char*& out, long long mailId, int attachIndex) {
    MSG_REQUEST_EMAILGOODS& rec = startRecord<MSG_REQUEST_EMAILGOODS>(out);
    rec.mailId = static_cast<int64_t>(mailId);
    rec.attachIndex = static_cast<int32_t>(attachIndex);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_FRIENDINFO(char*& out, long long id1, long long id2) {
    MSG_REQUEST_FRIENDINFO& rec = startRecord<MSG_REQUEST_FRIENDINFO>(out);
    rec.id1 = static_cast<int64_t>(id1);
    rec.id2 = static_cast<int64_t>(id2);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_FRIENDLEVEL(char*& out, int idCount, const long long* playerIds) {
    MSG_REQUEST_FRIENDLEVEL& rec = startRecord<MSG_REQUEST_FRIENDLEVEL>(out);
    // One request holds up to 100 player ids. Any beyond that are left out and not queued, so a
    // caller with a longer list has to send it in several requests.
    rec.idCount =
        static_cast<int32_t>(copyCounted(rec.playerIds, sizeof(rec.playerIds[0]), 100, playerIds, idCount));
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_FRIENDPASSAUTH(char*& out, long long guid, int answer) {
    MSG_REQUEST_FRIENDPASSAUTH& rec = startRecord<MSG_REQUEST_FRIENDPASSAUTH>(out);
    rec.guid = static_cast<int64_t>(guid);
    rec.answer = static_cast<int32_t>(answer);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_USERINFO(char*& out, long long guid, long long galaxyId, int value3,
                                      long long value4, const char* name) {
    MSG_REQUEST_USERINFO& rec = startRecord<MSG_REQUEST_USERINFO>(out);
    rec.guid = static_cast<int64_t>(guid);
    rec.galaxyId = static_cast<int64_t>(galaxyId);
    rec.value3 = static_cast<int32_t>(value3);
    rec.value4 = static_cast<int64_t>(value4);
    putText(rec.name, sizeof(rec.name), name, TextKind::FullWidth);
    return recordSize(rec);
}

// The one message here whose length depends on its contents: an 8-byte front part followed by the
// entries, with no unused space at the end. As there is no record type to construct, size, head
// and count are written by hand and have to be kept in step with each other.
int SendMsg::get_MSG_REQUEST_FABCEBOOKFRIENDLIST(char*& out, const std::vector<FacebookFriend>& friends) {
    // The minimum is taken in size_t before the conversion to int, so a very large vector cannot
    // overflow the int. The template argument is spelled out so that both operands are compared as
    // size_t whatever type the constant has.
    const int count = static_cast<int>(std::min<size_t>(friends.size(), kFacebookFriendMax));
    if (static_cast<size_t>(count) < friends.size())
        engine::Log::print("SendMsg::get_MSG_REQUEST_FABCEBOOKFRIENDLIST() %zu friends cut to %d",
                           friends.size(), count);
    // The 8 bytes are two 16-bit head values and one 32-bit count. An empty list therefore gives a
    // message of exactly 8 bytes with a count of 0, not an error.
    const size_t size = 8 + sizeof(FacebookFriend) * static_cast<size_t>(count);
    // The total length is stored in 16 bits below. Raising the maximum or enlarging an entry
    // beyond that range fails to compile here instead of wrapping the stored size.
    static_assert(8 + sizeof(FacebookFriend) * kFacebookFriendMax <= 65535, "the list fits the size field");
    char* buffer = new char[size];
    const uint16_t head[2] = {static_cast<uint16_t>(size), 1628};
    // Head and count are copied in with memcpy, so no alignment is assumed and the bytes keep the
    // processor's own order. The fresh buffer is not cleared; these two writes and the entries
    // together cover every byte of it.
    std::memcpy(buffer, head, sizeof(head));
    const int32_t n = count;
    std::memcpy(buffer + 4, &n, sizeof(n));
    // An empty vector may return a null data pointer, which memcpy must not be given even for zero
    // bytes, hence the test. The entries are moved as raw bytes, so FacebookFriend has to remain a
    // plain structure without pointers of its own.
    if (count > 0) copyBlock(buffer + 8, friends.data(), sizeof(FacebookFriend) * static_cast<size_t>(count));
    out = buffer;
    return static_cast<int>(size);
}

int SendMsg::get_MSG_REQUEST_LOOKUPUSERINFO(char*& out, long long id1, long long id2) {
    MSG_REQUEST_LOOKUPUSERINFO& rec = startRecord<MSG_REQUEST_LOOKUPUSERINFO>(out);
    rec.id1 = static_cast<int64_t>(id1);
    rec.id2 = static_cast<int64_t>(id2);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SEARCHFRIEND(char*& out, char searchKind, const char* searchText,
                                          long long qelId) {
    // The record is called MSG_REQUEST_SEARCH_PLAYER, unlike the builder; a search for the
    // builder's name alone will not lead to the record's declaration.
    MSG_REQUEST_SEARCH_PLAYER& rec = startRecord<MSG_REQUEST_SEARCH_PLAYER>(out);
    rec.searchKind = static_cast<uint8_t>(searchKind);
    rec.qelId = static_cast<int64_t>(qelId);
    putText(rec.searchText, sizeof(rec.searchText), searchText, TextKind::FullWidth);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_ADDFRIENDAUTH(char*& out) {
    MSG_REQUEST_ADDFRIENDAUTH& rec = startRecord<MSG_REQUEST_ADDFRIENDAUTH>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_FRIEND_INTRODUCE(char*& out) {
    MSG_REQUEST_FRIEND_INTRODUCE& rec = startRecord<MSG_REQUEST_FRIEND_INTRODUCE>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_LOOTMESSAGE(char*& out, int lootKind) {
    MSG_REQUEST_LOOTMESSAGE& rec = startRecord<MSG_REQUEST_LOOTMESSAGE>(out);
    // One byte is sent, so lootKind has to fit in 0 to 255.
    rec.lootKind = static_cast<uint8_t>(lootKind);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER(char*& out, int value1, int value2) {
    MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER& rec = startRecord<MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER>(out);
    // value1 arrives as a 32-bit int and is widened with its sign, so the 64-bit field can only
    // carry values in the range of int.
    rec.value1 = static_cast<int64_t>(value1);
    rec.value2 = static_cast<int32_t>(value2);
    return recordSize(rec);
}

// Sends a member id together with an option; get_MSG_REQUEST_CONSORTIAPIRATECHOOSE below sends the
// member id alone, in a record of its own.
int SendMsg::get_MSG_REQUEST_CONSORTIAPIRATE(char*& out, long long memberId, int option) {
    MSG_REQUEST_CONSORTIAPIRATE& rec = startRecord<MSG_REQUEST_CONSORTIAPIRATE>(out);
    rec.memberId = static_cast<int64_t>(memberId);
    rec.option = static_cast<int32_t>(option);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIAPIRATECHOOSE(char*& out, long long memberId) {
    MSG_REQUEST_CONSORTIAPIRATECHOOSE& rec = startRecord<MSG_REQUEST_CONSORTIAPIRATECHOOSE>(out);
    rec.memberId = static_cast<int64_t>(memberId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIA_RECOMMENDATION(char*& out) {
    MSG_REQUEST_CONSORTIA_RECOMMENDATION& rec = startRecord<MSG_REQUEST_CONSORTIA_RECOMMENDATION>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SEARCH_CONSORTIA(char*& out, const char* consortiaName) {
    MSG_REQUEST_SEARCH_CONSORTIA& rec = startRecord<MSG_REQUEST_SEARCH_CONSORTIA>(out);
    putText(rec.consortiaName, sizeof(rec.consortiaName), consortiaName, TextKind::Terminated);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SEND_CONSORTIA_MAIL(char*& out, const char* text) {
    MSG_REQUEST_SEND_CONSORTIA_MAIL& rec = startRecord<MSG_REQUEST_SEND_CONSORTIA_MAIL>(out);
    putText(rec.text, sizeof(rec.text), text, TextKind::Terminated);
    return recordSize(rec);
}

// The page number is passed on as given, without a lower or upper limit, so whether counting
// begins at 0 or 1 is a matter between caller and receiver. The other ranking requests treat their
// page the same way.
int SendMsg::get_MSG_REQUEST_RANKCENT(char*& out, int page) {
    MSG_REQUEST_RANKCENT& rec = startRecord<MSG_REQUEST_RANKCENT>(out);
    rec.page = static_cast<int32_t>(page);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_RANKKILLTOTAL(char*& out, int page, long long /*unused*/) {
    MSG_REQUEST_RANKKILLTOTAL& rec = startRecord<MSG_REQUEST_RANKKILLTOTAL>(out);
    rec.page = static_cast<int32_t>(page);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_RANKFIGHT(char*& out, int page) {
    MSG_REQUEST_RANKFIGHT& rec = startRecord<MSG_REQUEST_RANKFIGHT>(out);
    rec.page = static_cast<int32_t>(page);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_RANKCUP(char*& out, int page) {
    MSG_REQUEST_RANKCUP& rec = startRecord<MSG_REQUEST_RANKCUP>(out);
    rec.page = static_cast<int32_t>(page);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_RANKMATCH(char*& out, int page) {
    MSG_REQUEST_RANKMATCH& rec = startRecord<MSG_REQUEST_RANKMATCH>(out);
    rec.page = static_cast<int32_t>(page);
    return recordSize(rec);
}

// Adds a one-byte level to the plain match ranking request. It is a separate record, so the level
// cannot simply be left out to get the unfiltered list.
int SendMsg::get_MSG_REQUEST_RANKMATCH_BYMATCHLEV(char*& out, int page, char matchLevel) {
    MSG_REQUEST_RANKMATCH_BYMATCHLEV& rec = startRecord<MSG_REQUEST_RANKMATCH_BYMATCHLEV>(out);
    rec.page = static_cast<int32_t>(page);
    rec.matchLevel = static_cast<uint8_t>(matchLevel);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_TRADEGOODS(char*& out, int propsId, int quantity, int price, int sellMode,
                                        int option, int value6, int value7) {
    MSG_REQUEST_TRADEGOODS& rec = startRecord<MSG_REQUEST_TRADEGOODS>(out);
    rec.propsId = static_cast<int32_t>(propsId);
    rec.quantity = static_cast<int32_t>(quantity);
    rec.price = static_cast<int32_t>(price);
    // From here on the record uses single bytes although the parameters are ints. Sell mode,
    // option and the last two values keep only their low 8 bits, whereas item, quantity and price
    // above keep all 32.
    rec.sellMode = static_cast<uint8_t>(sellMode);
    rec.option = static_cast<uint8_t>(option);
    rec.value6 = static_cast<uint8_t>(value6);
    rec.value7 = static_cast<uint8_t>(value7);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_MYTRADEINFO(char*& out) {
    MSG_REQUEST_MYTRADEINFO& rec = startRecord<MSG_REQUEST_MYTRADEINFO>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_DELETETRADEGOODS(char*& out, int tradeId) {
    MSG_REQUEST_DELETETRADEGOODS& rec = startRecord<MSG_REQUEST_DELETETRADEGOODS>(out);
    rec.tradeId = static_cast<int32_t>(tradeId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_TRADEINFO(char*& out, int value1, int value2, int value3) {
    MSG_REQUEST_TRADEINFO& rec = startRecord<MSG_REQUEST_TRADEINFO>(out);
    rec.value1 = static_cast<int32_t>(value1);
    rec.value2 = static_cast<int32_t>(value2);
    rec.value3 = static_cast<int32_t>(value3);
    return recordSize(rec);
}

// The trade id is 64-bit here but only an int in get_MSG_REQUEST_DELETETRADEGOODS. An id meant for
// both requests has to fit in 32 bits.
int SendMsg::get_MSG_REQUEST_BUYTRADEGOODS(char*& out, long long tradeId, int quantity) {
    MSG_REQUEST_BUYTRADEGOODS& rec = startRecord<MSG_REQUEST_BUYTRADEGOODS>(out);
    rec.tradeId = static_cast<int64_t>(tradeId);
    rec.quantity = static_cast<int32_t>(quantity);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_FIELDRESOURCE(char*& out, long long /*unused*/, long long value2) {
    MSG_REQUEST_FIELDRESOURCE& rec = startRecord<MSG_REQUEST_FIELDRESOURCE>(out);
    rec.value2 = static_cast<int64_t>(value2);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_GROWFIELDRESOURCE(char*& out, long long fieldId, int value2) {
    MSG_REQUEST_GROWFIELDRESOURCE& rec = startRecord<MSG_REQUEST_GROWFIELDRESOURCE>(out);
    rec.fieldId = static_cast<int64_t>(fieldId);
    rec.value2 = static_cast<int32_t>(value2);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_GETFIELDRESOURCE(char*& out, long long fieldId) {
    MSG_REQUEST_GETFIELDRESOURCE& rec = startRecord<MSG_REQUEST_GETFIELDRESOURCE>(out);
    rec.fieldId = static_cast<int64_t>(fieldId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_DELETEFIELDRESOURCE(char*& out, long long fieldId) {
    MSG_REQUEST_DELETEFIELDRESOURCE& rec = startRecord<MSG_REQUEST_DELETEFIELDRESOURCE>(out);
    rec.fieldId = static_cast<int64_t>(fieldId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_HELPFIELDCENTERRESOURCE(char*& out, long long fieldId) {
    MSG_REQUEST_HELPFIELDCENTERRESOURCE& rec = startRecord<MSG_REQUEST_HELPFIELDCENTERRESOURCE>(out);
    rec.fieldId = static_cast<int64_t>(fieldId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_THIEVEFIELDRESOURCE(char*& out, long long value1, long long value2) {
    MSG_REQUEST_THIEVEFIELDRESOURCE& rec = startRecord<MSG_REQUEST_THIEVEFIELDRESOURCE>(out);
    rec.value1 = static_cast<int64_t>(value1);
    rec.value2 = static_cast<int64_t>(value2);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_FIELDRESOURCELOG(char*& out) {
    MSG_REQUEST_FIELDRESOURCELOG& rec = startRecord<MSG_REQUEST_FIELDRESOURCELOG>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_FRIENDFIELDSTATUS(char*& out, int idCount, const long long* friendIds) {
    MSG_REQUEST_FRIENDFIELDSTATUS& rec = startRecord<MSG_REQUEST_FRIENDFIELDSTATUS>(out);
    // The capacity is only 6, by far smaller than the 100 of the friend level request. With 10
    // friends the first six ids are sent and the count says 6; the other four need another
    // request.
    rec.idCount =
        static_cast<uint16_t>(copyCounted(rec.friendIds, sizeof(rec.friendIds[0]), 6, friendIds, idCount));
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SELLPROPS(char*& out, int value1, int value2, int value3, int value4) {
    MSG_REQUEST_SELLPROPS& rec = startRecord<MSG_REQUEST_SELLPROPS>(out);
    rec.value1 = static_cast<int32_t>(value1);
    rec.value2 = static_cast<int32_t>(value2);
    rec.value3 = static_cast<int32_t>(value3);
    rec.value4 = static_cast<int32_t>(value4);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SENDEMAILBYNAME(char*& out, const char* receiverName, const char* title,
                                             const char* body) {
    MSG_REQUEST_SENDEMAILBYNAME& rec = startRecord<MSG_REQUEST_SENDEMAILBYNAME>(out);
    // The receiver is given by name, so no player id is needed, and all three texts share one
    // kind. get_MSG_REQUEST_SENDEMAIL is the variant for a known guid.
    putText(rec.receiverName, sizeof(rec.receiverName), receiverName, TextKind::Terminated);
    putText(rec.title, sizeof(rec.title), title, TextKind::Terminated);
    putText(rec.body, sizeof(rec.body), body, TextKind::Terminated);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SETLEADNUM(char*& out, int leadNum) {
    MSG_REQUEST_SETLEADNUM& rec = startRecord<MSG_REQUEST_SETLEADNUM>(out);
    rec.leadNum = static_cast<int32_t>(leadNum);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CHECKREGISTERNAME(char*& out, long long accountId, int value2, const char* text1,
                                               const char* text2) {
    MSG_REQUEST_CHECKREGISTERNAME& rec = startRecord<MSG_REQUEST_CHECKREGISTERNAME>(out);
    rec.accountId = static_cast<int64_t>(accountId);
    rec.value2 = static_cast<int32_t>(value2);
    putText(rec.text1, sizeof(rec.text1), text1, TextKind::Terminated);
    putText(rec.text2, sizeof(rec.text2), text2, TextKind::Terminated);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_START_RATING(char*& out, int answer) {
    MSG_REQUEST_START_RATING& rec = startRecord<MSG_REQUEST_START_RATING>(out);
    rec.answer = static_cast<int32_t>(answer);
    return recordSize(rec);
}

// Exists so that getSendMsg can build the request without an argument. It sends the same record as
// the overload above, with the answer set to 0.
int SendMsg::get_MSG_REQUEST_START_RATING(char*& out) {
    return get_MSG_REQUEST_START_RATING(out, 0);
}

int SendMsg::get_MSG_REQUEST_BINDACCOUNT(char*& out) {
    MSG_REQUEST_BINDING_ACCOUNT& rec = startRecord<MSG_REQUEST_BINDING_ACCOUNT>(out);
    // The flag is a constant rather than an argument: a binding request built here always carries
    // 1, and the constructed value is replaced.
    rec.flag = 1;
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_ACTIVATE_HEADPORTRAIT(char*& out) {
    MSG_REQUEST_ACTIVATE_HEADPORTRAIT& rec = startRecord<MSG_REQUEST_ACTIVATE_HEADPORTRAIT>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SET_HEADPORTRAIT(char*& out, int portraitId) {
    MSG_REQUEST_SET_HEADPORTRAIT& rec = startRecord<MSG_REQUEST_SET_HEADPORTRAIT>(out);
    rec.portraitId = static_cast<int32_t>(portraitId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SIGNIN_INFO(char*& out) {
    MSG_REQUEST_SIGNIN_INFO& rec = startRecord<MSG_REQUEST_SIGNIN_INFO>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SIGNIN(char*& out, unsigned char day) {
    MSG_REQUEST_SIGNIN& rec = startRecord<MSG_REQUEST_SIGNIN>(out);
    // The parameter is already an unsigned char, so a larger number is cut at the call and not
    // here: 256 would arrive as 0.
    rec.day = static_cast<uint8_t>(day);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_BUYBUILDQUEUE(char*& out) {
    MSG_REQUEST_BUYBUILDQUEUE& rec = startRecord<MSG_REQUEST_BUYBUILDQUEUE>(out);
    return recordSize(rec);
}

// The arguments come as metal, he3, funds, but the fields are set with he3 first. That is harmless
// because each assignment names its field; what counts at the call is the parameter order, since
// all three are ints.
int SendMsg::get_MSG_REQUEST_BUY_RESOURCE(char*& out, int metal, int he3, int funds) {
    MSG_REQUEST_BUY_RESOURCE& rec = startRecord<MSG_REQUEST_BUY_RESOURCE>(out);
    rec.he3 = static_cast<int32_t>(he3);
    rec.metal = static_cast<int32_t>(metal);
    rec.funds = static_cast<int32_t>(funds);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_RECYCLE_COMMANDERCARD(char*& out, const long long* cardIds) {
    MSG_REQUEST_RECYCLE_COMMANDERCARD& rec = startRecord<MSG_REQUEST_RECYCLE_COMMANDERCARD>(out);
    // There is no count in the arguments: the number of cards is set by the length of rec.cardIds.
    // The caller has to pass an array of that full length and fill the entries it does not need.
    copyWhole(rec.cardIds, cardIds, sizeof(rec.cardIds));
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_MOPUP_ECTYPE(char*& out, int ectypeId, int mode, int fleetCount,
                                          const long long* fleetIds, int sweepNum, int value6) {
    MSG_REQUEST_MOPUP_ECTYPE& rec = startRecord<MSG_REQUEST_MOPUP_ECTYPE>(out);
    rec.ectypeId = static_cast<uint16_t>(ectypeId);
    rec.mode = static_cast<uint8_t>(mode);
    // Stage, mode and fleet list are handled as in get_MSG_REQUEST_ECTYPE, with the same limit of
    // 60. Both records have to be adjusted if the number of fleets per stage changes.
    rec.fleetCount =
        static_cast<uint8_t>(copyCounted(rec.fleetIds, sizeof(rec.fleetIds[0]), 60, fleetIds, fleetCount));
    // The sweep number is one byte, so it has to lie in 0 to 255; 300 would go out as 44.
    rec.sweepNum = static_cast<uint8_t>(sweepNum);
    rec.value6 = static_cast<uint8_t>(value6);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_RESET_ELITEECTYPE(char*& out, int ectypeId) {
    MSG_REQUEST_RESET_ELITEECTYPE& rec = startRecord<MSG_REQUEST_RESET_ELITEECTYPE>(out);
    // The stage id is sent in 32 bits here, while the entry, info and sweep requests for stages
    // give it 16.
    rec.ectypeId = static_cast<int32_t>(ectypeId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_BUY_SP(char*& out) {
    MSG_REQUEST_BUY_SP& rec = startRecord<MSG_REQUEST_BUY_SP>(out);
    return recordSize(rec);
}

// The two 64-bit ids stand on either side of the char, so exchanging neighbours puts an id through
// a char parameter and loses all but its low byte.
int SendMsg::get_MSG_REQUEST_FINDOPPONENT(char*& out, long long targetPlayerId, char searchKind,
                                          long long mailRef) {
    MSG_REQUEST_FINDOPPONENT& rec = startRecord<MSG_REQUEST_FINDOPPONENT>(out);
    rec.targetPlayerId = static_cast<int64_t>(targetPlayerId);
    rec.searchKind = static_cast<uint8_t>(searchKind);
    rec.mailRef = static_cast<int64_t>(mailRef);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_FIGHTOPPONENT(char*& out, const long long* fleetIds, unsigned char fleetCount,
                                           signed char flag) {
    MSG_REQUEST_FIGHTOPPONENT& rec = startRecord<MSG_REQUEST_FIGHTOPPONENT>(out);
    rec.fleetCount =
        static_cast<uint8_t>(copyCounted(rec.fleetIds, sizeof(rec.fleetIds[0]), 60, fleetIds, fleetCount));
    // Kept signed from parameter to field, so -1 remains -1; the count beside it is unsigned.
    rec.flag = static_cast<int8_t>(flag);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_RES_STAR_LIST(char*& out, int area) {
    MSG_REQUEST_RES_STAR_LIST& rec = startRecord<MSG_REQUEST_RES_STAR_LIST>(out);
    rec.area = static_cast<int32_t>(area);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_RES_STAR_INFO(char*& out, long long galaxyId) {
    MSG_REQUEST_RES_STAR_INFO& rec = startRecord<MSG_REQUEST_RES_STAR_INFO>(out);
    rec.galaxyId = static_cast<int64_t>(galaxyId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_CONSORTIA_ATTACKING_RES_STAR_INFO(char*& out) {
    MSG_REQUEST_CONSORTIA_ATTACKING_RES_STAR_INFO& rec = startRecord<MSG_REQUEST_CONSORTIA_ATTACKING_RES_STAR_INFO>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_COMMANDEREXTRACTSTONE(char*& out, long long commanderId, int stoneSlot) {
    MSG_REQUEST_COMMANDEREXTRACTSTONE& rec = startRecord<MSG_REQUEST_COMMANDEREXTRACTSTONE>(out);
    rec.commanderId = static_cast<int64_t>(commanderId);
    rec.stoneSlot = static_cast<int32_t>(stoneSlot);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_BUYEXPLORENUM(char*& out) {
    MSG_REQUEST_BUYEXPLORENUM& rec = startRecord<MSG_REQUEST_BUYEXPLORENUM>(out);
    return recordSize(rec);
}

// Both values are written unchanged and unchecked, area first; the entry is not compared with the
// area it is meant for.
int SendMsg::get_MSG_REQUEST_EXPLORE(char*& out, int area, int entry) {
    MSG_REQUEST_EXPLORE& rec = startRecord<MSG_REQUEST_EXPLORE>(out);
    rec.area = static_cast<int32_t>(area);
    rec.entry = static_cast<int32_t>(entry);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_LOOTREFRESH(char*& out) {
    MSG_REQUEST_LOOTREFRESH& rec = startRecord<MSG_REQUEST_LOOTREFRESH>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_EXPLORE_UPDATE(char*& out) {
    MSG_REQUEST_EXPLORE_UPDATE& rec = startRecord<MSG_REQUEST_EXPLORE_UPDATE>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_VIPDAILYGAIN(char*& out) {
    MSG_REQUEST_VIPDAILYGAIN& rec = startRecord<MSG_REQUEST_VIPDAILYGAIN>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_SHIPMODELCREATE(char*& out, int modelId) {
    MSG_REQUEST_SHIPMODELCREATE& rec = startRecord<MSG_REQUEST_SHIPMODELCREATE>(out);
    rec.modelId = static_cast<int32_t>(modelId);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES(char*& out) {
    MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES& rec = startRecord<MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES>(out);
    return recordSize(rec);
}

int SendMsg::get_MSG_REQUEST_UNIONCRYSTA(char*& out, int propsId, int mergeCount) {
    MSG_REQUEST_UNIONCRYSTA& rec = startRecord<MSG_REQUEST_UNIONCRYSTA>(out);
    rec.propsId = static_cast<int32_t>(propsId);
    rec.mergeCount = static_cast<int32_t>(mergeCount);
    return recordSize(rec);
}

// Chooses whose session data the login messages carry: the owning NetCtrl if one is set, the
// shared instance otherwise. The choice is made anew on every call, so a changed owner takes
// effect with the next message built.
const NetCtrl* SendMsg::loginSource() const {
    return m_owner ? m_owner : NetCtrl::shareNetCtrl();
}

// Needs the account id in PlayerInfoCtrl and the session key in the NetCtrl. If no key is set yet
// the request is built all the same, so the order of the login steps has to be ensured by the
// caller.
int SendMsg::getMsgRequestServerInfo(char*& out) {
    MSG_REQUEST_LOGININFO& rec = startRecord<MSG_REQUEST_LOGININFO>(out);
    rec.accountId = PlayerInfoCtrl::sharePlayerInfoCtrl()->getQelId();
    copySessionKey(loginSource(), rec.sessionKey);
    return recordSize(rec);
}

// Besides building the message this can change shared state: if the hub has no register name, a
// random one is drawn and handed back to it. Calling it is therefore not a mere read, unlike most
// builders here.
int SendMsg::getMsgLoginToL(char*& out) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    MSG_CLIENT_LOGINTOL& rec = startRecord<MSG_CLIENT_LOGINTOL>(out);
    rec.accountId = hub->getQelId();
    copySessionKey(loginSource(), rec.sessionKey);
    rec.gameServerId = hub->GetGameServerId();
    rec.registerFlag = hub->getRegisterFlag();
    const char* name = hub->getRegetstName();
    // A null pointer and an empty string are treated alike, as no name. The null test has to come
    // first, because the second test reads the first character.
    if (name == nullptr || name[0] == '\0') {
        engine::Log::print("%s, tmpClass.RegisterName[0] == 0", "getMsgLoginToL");
        // The name is drawn once and kept in a local string, so the record and the hub receive the
        // same text. The local also keeps the characters alive for both c_str() calls below.
        const std::string random = hub->getRandomName();
        putText(rec.registerName, sizeof(rec.registerName), random.c_str(), TextKind::Terminated);
        // Handing the name back means that the later game login, which asks the hub for its name
        // when the register flag is not 1, can use what was sent here.
        hub->setRegisterName(random.c_str());
    } else {
        putText(rec.registerName, sizeof(rec.registerName), name, TextKind::Terminated);
    }
    return recordSize(rec);
}

// Needs the check-out text and the session key from the same NetCtrl, and the account from the
// hub. In contrast to getMsgLoginToL, the register flag and not an empty name decides whether a
// random name is used, and the hub is not changed.
int SendMsg::getMsgLoginToGame(char*& out) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    MSG_CLIENT_LOGINTOG& rec = startRecord<MSG_CLIENT_LOGINTOG>(out);
    rec.accountId = hub->getQelId();
    // %lld requires a long long argument, while a fixed-width 64-bit field may be a plain long on
    // some platforms; the cast keeps the format and the argument in agreement.
    engine::Log::print("%s, UserId=%lld", "getMsgLoginToGame", static_cast<long long>(rec.accountId));
    const char* checkOut = loginSource()->getCheckOutText();
    // Copied by the size of the field, not up to a terminator, so a non-null source must have at
    // least that many readable bytes. With a null source the field keeps its constructed value and
    // the login is still built.
    if (checkOut != nullptr) std::memcpy(rec.checkOutText, checkOut, sizeof(rec.checkOutText));
    copySessionKey(loginSource(), rec.sessionKey);
    // Read once and reused, so the branch taken and the flag written at the end always describe
    // the same state.
    const int registerFlag = hub->getRegisterFlag();
    // Only the exact value 1 selects a random name. With 0 or any other value the name held by the
    // hub is sent, and it is not tested for being empty here.
    if (registerFlag == 1) {
        // A player still to be created logs in with a fresh name each time; it is not stored.
        engine::Log::print("SendMsg::getMsgLoginToGame(), RegisterFlag == 1");
        const std::string random = hub->getRandomName();
        putText(rec.registerName, sizeof(rec.registerName), random.c_str(), TextKind::Terminated);
    } else {
        putText(rec.registerName, sizeof(rec.registerName), hub->getRegetstName(), TextKind::Terminated);
    }
    rec.registerFlag = static_cast<int8_t>(registerFlag);
    return recordSize(rec);
}

// The record goes out as constructed, with no time or account in it, so one call yields the same
// bytes as the next. getSendMsg builds it for id 6205.
int SendMsg::getMsgHeatbeat(char*& out) {
    MSG_GAME_CLIENTACTIVE& rec = startRecord<MSG_GAME_CLIENTACTIVE>(out);
    return recordSize(rec);
}

int SendMsg::getCloseClient(char*& out) {
    MSG_GAME_CLOSECLIENT& rec = startRecord<MSG_GAME_CLOSECLIENT>(out);
    return recordSize(rec);
}

// Maps a message id to a builder that gets all it needs from shared state. A positive result is
// the length of a new buffer in `out`, which the caller then has to free. With 0 or -1 nothing was
// allocated and `out` still holds its earlier value, so the result must be tested before the
// pointer is used. Requests with arguments have no entry here and are built by calling their own
// method.
int SendMsg::getSendMsg(char*& out, int id) {
    switch (id) {
        case 503:
            return getMsgLoginToGame(out);
        case 1017:
            return getPlayerInfo(out);
        case 1019:
            return getCloseClient(out);
        case 1057:
            return get_MSG_REQUEST_ADDPACK(out);
        case 1064:
            return getMsgTaskInfo(out);
        case 1093:
            return get_MSG_REQUEST_GETONLINEAWARD(out);
        case 1100:
            return getGalaxyInfo(out);
        case 1202:
            return getRequestBuildInfo(out);
        case 1215:
            return get_MSG_REQUEST_TECHUPGRADEINFO(out);
        case 1224:
            return get_MSG_REQUEST_TIMEQUEUE(out);
        case 1313:
            return get_MSG_REQUEST_CREATESHIPINFO(out);
        case 1351:
            return get_MSG_REQUEST_LOADSHIPTEAMALL(out);
        case 1368:
            return get_MSG_REQUEST_SHIPBODYUPGRADEINFO(out);
        case 1515:
            return get_MSG_REQUEST_COMMANDERINFOARRANGE(out);
        case 1547:
            return get_MSG_REQUEST_EXTRACT_COMMANDERCARD(out);
        case 1660:
            return get_MSG_REQUEST_CONSORTIA_RECOMMENDATION(out);
        case 1914:
            return getMsgRequestServerInfo(out);
        case 1919:
            return get_MSG_REQUEST_START_RATING(out);
        case 6205:
            return getMsgHeatbeat(out);
        // Returns the same value as an unknown id but without the log line, so a caller cannot
        // tell the two apart by the result.
        case 1010:
            return -1;  // recognised, nothing built
        // The one case that yields 0. A caller that tests only for a negative result would go on
        // with an `out` that was never set.
        case 1055:
            return 0;  // recognised, nothing built
        // A new request without arguments needs a case above as well as a builder; until then its
        // id ends up here, is logged, and nothing is built.
        default:
            engine::Log::print("!!==============not exist request msg type ========================!!, %d",
                               id);
            return -1;
    }
}
