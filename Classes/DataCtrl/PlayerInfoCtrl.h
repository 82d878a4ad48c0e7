// The player hub: the single owner of the player's own game state, and the
// one place through which client messages (2600 to 2666) are posted.
// Main thread only.
#pragma once

#include <cstdint>

#include "DataCtrl/PlayerRecords.h"
#include "engine/Object.h"

class PlayerInfoCtrl : public engine::Object {
public:
    static PlayerInfoCtrl* sharePlayerInfoCtrl();
    static void releasePlayerInfoCtrl();

    MSG_ROLE_INFO* getPlayerRoleInfo() { return &m_role; }
    void setPlayerRoleInfo(const MSG_ROLE_INFO* record);

    // Posts an event under the id's decimal text; listeners run before it returns.
    void SendClientMessage(int id);
    void SendClientMessage(int id, const void* bytes, int length);

private:
    PlayerInfoCtrl();
    ~PlayerInfoCtrl() override;

    MSG_ROLE_INFO m_role;
};
