/*
 * Resets the player's stored records and applies updates to them. Role records are copied whole,
 * resource records by the size in their head, and changeCommonResource edits a single amount by
 * its byte offset. Nothing here posts a message, so a caller that wants screens to refresh must
 * announce the change itself.
 */
#include "DataCtrl/PlayerInfo.h"

#include <cstring>

#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/RecordCount.h"
#include "NetCenter/MsgHead.h"
#include "engine/Log.h"

PlayerInfo::PlayerInfo() {
    std::memset(reserved, 0, sizeof(reserved));
    std::memset(reserved2, 0, sizeof(reserved2));
    std::memset(reserved3, 0, sizeof(reserved3));
    std::memset(pendingName, 0, sizeof(pendingName));
    // Runs last and sets the starting values, among them guid -1 in place of the header's 0.
    clear();
}

// Zeroes the role and resource records whole, while qelId, the sp fields and signInInfo keep their
// values.
void PlayerInfo::clear() {
    // Keep the heads: the records stay valid records of their ids.
    const MsgHead roleHead = roleInfo.head;
    const MsgHead resHead = resourceInfo.head;
    std::memset(static_cast<void*>(&resourceInfo), 0, sizeof(resourceInfo));
    std::memset(static_cast<void*>(&roleInfo), 0, sizeof(roleInfo));
    roleInfo.head = roleHead;
    resourceInfo.head = resHead;
    std::memset(reserved, 0, sizeof(reserved));
    std::memset(pendingName, 0, sizeof(pendingName));
    nameState = 0;
    guid = static_cast<uint64_t>(-1);
    accountBound = 0;
    bulletinPending = 1;
    ratingState = -1;
    vipType = -1;
}

void PlayerInfo::setRoleInfo(const MSG_ROLE_INFO* record) {
    if (record == nullptr) {
        engine::Log::print("PlayerInfo::setRoleInfo() null record");
        return;
    }
    // PlayerInfoCtrl passes the stored record back in to announce a change, and memcpy must not be
    // given overlapping ranges.
    if (record == &roleInfo) return;
    std::memcpy(&roleInfo, record, sizeof(roleInfo));
}

void PlayerInfo::setResourceInfo(const MSG_RESP_PLAYERRESOURCE* record) {
    if (record == nullptr) {
        engine::Log::print("PlayerInfo::setResourceInfo() null record");
        return;
    }
    if (record == &resourceInfo) return;
    // A record that declares fewer bytes than the store leaves the remaining stored fields as they
    // were.
    size_t size = record->head.usSize;
    if (size > sizeof(resourceInfo)) size = sizeof(resourceInfo);
    std::memcpy(&resourceInfo, record, size);
}

void PlayerInfo::changeCommonResource(int kind, int amount, int mode) {
    // Byte offsets in the resource record; its fields are not aligned.
    size_t offset = 0;
    switch (kind) {
        case 0: offset = 12; break;  // gold
        case 1: offset = 16; break;  // credits
        case 2: offset = 8; break;   // metal
        case 3: offset = 4; break;   // helium-3
        default: return;
    }
    unsigned char* field = reinterpret_cast<unsigned char*>(&resourceInfo) + offset;
    const uint32_t value = msgfield::readU32(field);
    // The subtraction compares unsigned values, so taking 700 from 500 gives 0 and does not wrap.
    const uint32_t n = static_cast<uint32_t>(amount);
    if (mode == 0)
        msgfield::write32(
            field, RecordCount::add("PlayerInfo::changeCommonResource", msgfield::read32(field), amount));
    else if (mode == 1)
        msgfield::write32(field, value > n ? static_cast<int32_t>(value - n) : 0);
}

bool PlayerInfo::IsBegCanStoreNum(int n) const {
    const int used = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->getBagPropsNum();
    // Widened to 64 bits so that the sum cannot overflow. With a pack of 40 and 38 used, n = 2
    // fits and n = 3 does not.
    return static_cast<long long>(getPropsPack()) >= static_cast<long long>(n) + used;
}
