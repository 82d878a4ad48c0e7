// The player record: the account and game ids, a few flags, and the role,
// resource and sign-in records kept as the server sent them.
// Main thread only.
#pragma once

#include <cstdint>

#include "DataCtrl/PlayerRecords.h"

#pragma pack(push, 1)

class PlayerInfo {
public:
    PlayerInfo();

    // Zero-fills the role and resource records, the reserved bytes and the
    // pending name; guid -1, bulletin pending 1, rating state -1, VIP type -1.
    void clear();

    void setRoleInfo(const MSG_ROLE_INFO* record);
    // Copies the record's own size, at most the stored record's.
    void setResourceInfo(const MSG_RESP_PLAYERRESOURCE* record);

    // kind: 0 gold, 1 credits, 2 metal, 3 helium-3; mode 0 adds, 1 subtracts
    // (to 0 when the stored value is not larger). Posts nothing.
    void changeCommonResource(int kind, int amount, int mode);

    int getPropsPack() const { return roleInfo.propsPack; }
    // Whether the bag holds n more items.
    bool IsBegCanStoreNum(int n) const;

    uint64_t qelId = 0;
    uint64_t guid = 0;
    uint8_t reserved[32];
    int32_t nameState = 0;
    uint8_t accountBound = 0;
    uint8_t reserved2[3];
    int32_t bulletinPending = 1;
    int32_t ratingState = -1;
    int32_t spTimerValue = 0;
    uint16_t spSeconds = 0;
    uint8_t reserved3[2];
    int64_t spReceiptSec = 0;
    int64_t spReceiptUsec = 0;
    int8_t vipType = -1;
    char pendingName[32];
    MSG_ROLE_INFO roleInfo;
    MSG_RESP_PLAYERRESOURCE resourceInfo;
    MSG_RESP_SIGNIN_INFO signInInfo;
};

#pragma pack(pop)
