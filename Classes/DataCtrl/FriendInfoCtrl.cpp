#include "DataCtrl/FriendInfoCtrl.h"

#include <cstring>

#include "engine/Log.h"

FriendInfoCtrl::FriendInfoCtrl() = default;

FriendInfoCtrl::~FriendInfoCtrl() = default;

void FriendInfoCtrl::Init() {
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

void FriendInfoCtrl::clear() {
    m_friendList = MSG_RESP_FRIENDLIST();
    m_friendLevel = MSG_RESP_FRIENDLEVEL();
    m_requestFriendList = false;
    ClearEmailData();
    CModuleBase::clear();
}

void FriendInfoCtrl::setFriendListInfo(const MSG_RESP_FRIENDLIST* record) {
    if (record == nullptr) {
        engine::Log::print("FriendInfoCtrl::setFriendListInfo() null record");
        return;
    }
    m_friendList = *record;
}

void FriendInfoCtrl::setFriendLevelInfo(const MSG_RESP_FRIENDLEVEL* record) {
    if (record == nullptr) {
        engine::Log::print("FriendInfoCtrl::setFriendLevelInfo() null record");
        return;
    }
    m_friendLevel = *record;
}

void FriendInfoCtrl::ClearEmailData() {
    m_mailOrder.clear();
    m_mails.clear();
    m_reportOrder.clear();
    m_reports.clear();
    m_mailBodies.clear();
    m_fightResults.clear();
    m_mailPage = 0;
    m_reportPage = 0;
    m_mailLoaded = false;
}
