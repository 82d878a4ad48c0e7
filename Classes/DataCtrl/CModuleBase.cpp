/*
 * Connects a controller's message ids to the notification centre, and gives the controllers a
 * shared length check and a few checks on the player's holdings. The id list drives both
 * registering and removing, so ids are added first, then registered, and stay listed until
 * ClearMsg. The holdings checks read the hub's current records and change nothing.
 */
#include "DataCtrl/CModuleBase.h"

#include <algorithm>
#include <cstdio>

#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/MsgHead.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

CModuleBase::~CModuleBase() {
    // In a destructor this reaches CModuleBase's own ClearMsg, even if a derived class overrides
    // it.
    ClearMsg();
}

void CModuleBase::InitMsgFun(engine::NotifyFn selector) {
    for (int id : m_msgIds) {
        char name[8];
        // Holds up to seven characters; a longer id would be cut. ClearMsg has to format the name
        // the same way, or the observer wouldn't be found.
        std::snprintf(name, sizeof(name), "%d", id);
        engine::Notifier::get().addObserver(this, selector, name);
    }
}

void CModuleBase::AddMsg(int id) {
    m_msgIds.push_back(id);
}

void CModuleBase::AddMsg(const int* ids, int count) {
    if (ids == nullptr && count > 0) {
        engine::Log::print("CModuleBase::AddMsg() null ids, count %d", count);
        return;
    }
    for (int i = 0; i < count; ++i) m_msgIds.push_back(ids[i]);
}

void CModuleBase::ClearMsg() {
    for (int id : m_msgIds) {
        char name[8];
        std::snprintf(name, sizeof(name), "%d", id);
        engine::Notifier::get().removeObserver(this, name);
    }
    // An empty list also lets a controller's Init, which tests for that, register again.
    m_msgIds.clear();
}

int CModuleBase::RecordLength(const char* where, const unsigned char* data, int length, int need) {
    int usable = -1;
    // The head is read once enough bytes are known to exist. With a length of 40 and a head size
    // of 24, 24 bytes are usable: a need of 20 passes, a need of 30 gives -1.
    if (data != nullptr && length >= msgfield::kHeadSize) usable = std::min(length, msgfield::headSize(data));
    if (usable >= need) return usable;
    engine::Log::print("%s() short record, length %d, need %d", where, length, need);
    return -1;
}

// ---- checks ----

bool CModuleBase::CheckResource(int type, long long amount) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    const MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
    long long held = 0;
    switch (type) {
        case 1: held = res->gold; break;
        case 2: held = res->helium; break;
        case 3: held = res->metal; break;
        case 5: held = res->credits; break;
        case 6: held = role->badge; break;
        case 7: held = role->honour; break;
        default: return false;
    }
    return held >= amount;
}

bool CModuleBase::CheckBulidingDepend(int buildingType, int level) {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(buildingType) >= level;
}

bool CModuleBase::CheckBagPropsPack() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // True means full, so a caller about to add something goes on when this is false.
    return hub->GetPropsInfoCtrl()->getBagPropsNum() >= hub->getPlayerRoleInfo()->propsPack;
}

bool CModuleBase::CheckCropsBagPropsPack() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    return hub->GetPropsInfoCtrl()->GetStorePropsNum() >= hub->getPlayerRoleInfo()->consortiaPack;
}
