#include "DataCtrl/PlayerInfoCtrl.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
PlayerInfoCtrl* s_hub = nullptr;
}

PlayerInfoCtrl* PlayerInfoCtrl::sharePlayerInfoCtrl() {
    if (s_hub == nullptr) s_hub = new PlayerInfoCtrl();
    return s_hub;
}

void PlayerInfoCtrl::releasePlayerInfoCtrl() {
    if (s_hub == nullptr) return;
    PlayerInfoCtrl* hub = s_hub;
    s_hub = nullptr;
    hub->release();
}

PlayerInfoCtrl::PlayerInfoCtrl() {}

PlayerInfoCtrl::~PlayerInfoCtrl() {}

void PlayerInfoCtrl::setPlayerRoleInfo(const MSG_ROLE_INFO* record) {
    if (record != nullptr && record != &m_role) std::memcpy(&m_role, record, sizeof(m_role));
    SendClientMessage(2600);
}

void PlayerInfoCtrl::SendClientMessage(int id) { SendClientMessage(id, nullptr, 0); }

void PlayerInfoCtrl::SendClientMessage(int id, const void* bytes, int length) {
    char name[16];
    std::snprintf(name, sizeof(name), "%d", id);
    engine::Notifier::get().post(name, nullptr);
    (void)bytes;
    (void)length;
}
