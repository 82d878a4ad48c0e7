/*
 * Keeps the latest shop list with its arrival time and marks goods in it as bought. A 1043 record
 * replaces the list, restarts the refresh countdown and makes the list available; a 1041 record
 * then changes single goods in it. The time left is worked out on request from the arrival time,
 * so no timer runs.
 */
#include "DataCtrl/CMallInfoCtrl.h"

#include <algorithm>
#include <cstring>

#include "Common/Helpers/SMessage.h"
#include "engine/Log.h"

namespace {
const int kMallIds[] = {1043, 1041};
}

CMallInfoCtrl::CMallInfoCtrl() {}

CMallInfoCtrl::~CMallInfoCtrl() {}

void CMallInfoCtrl::Init() {
    // Stands before the early return so that each Init hides the old list until the next 1043,
    // even when the observers are already registered.
    m_available = 0;
    if (!getMsgIds().empty()) return;
    AddMsg(kMallIds, 2);
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

void CMallInfoCtrl::clear() { CModuleBase::clear(); }

void CMallInfoCtrl::DealMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int length = msg->GetMsgLength();
    switch (msg->GetMsgIDInt()) {
        case 1041:
            do_MSG_RESP_SHOPPING(data, length);
            break;
        case 1043:
            do_MSG_RESP_SHOPLIST(data, length);
            break;
        default:
            break;
    }
}

void CMallInfoCtrl::do_MSG_RESP_SHOPLIST(const unsigned char* data, int length) {
    // The full structure is required, so the copy below never reads past the record and leaves no
    // field from an earlier list.
    if (RecordLength("CMallInfoCtrl::do_MSG_RESP_SHOPLIST", data, length,
                     static_cast<int>(sizeof(MSG_RESP_SHOPLIST))) < 0)
        return;
    std::memcpy(&m_shopList, data, sizeof(m_shopList));
    if (m_shopList.count > MSG_RESP_SHOPLIST::kMaxGoods) {
        engine::Log::print("CMallInfoCtrl::do_MSG_RESP_SHOPLIST() goods count %d cut to %d", m_shopList.count,
                           static_cast<int>(MSG_RESP_SHOPLIST::kMaxGoods));
        m_shopList.count = MSG_RESP_SHOPLIST::kMaxGoods;
    }
    // refreshSecs counts from the arrival of its list, so the time must be stored together with
    // it.
    saveLastReceivedTime();
    m_available = 1;
}

void CMallInfoCtrl::do_MSG_RESP_SHOPPING(const unsigned char* data, int length) {
    if (RecordLength("CMallInfoCtrl::do_MSG_RESP_SHOPPING", data, length, 8) < 0) return;
    int32_t goodsId = 0;
    std::memcpy(&goodsId, data + 4, sizeof(goodsId));
    const int count = std::min<int>(m_shopList.count, MSG_RESP_SHOPLIST::kMaxGoods);
    for (int i = 0; i < count; ++i)
        if (m_shopList.goods[i].goodsId == goodsId) m_shopList.goods[i].bought = 1;
}

int CMallInfoCtrl::getElapseTime() const {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    const int64_t ms = ((now.sec - m_receivedAt.sec) * 1000000LL + (now.usec - m_receivedAt.usec)) / 1000;
    const int64_t s = ms / 1000;
    if (s > INT32_MAX) return INT32_MAX;
    if (s < INT32_MIN) return INT32_MIN;
    return static_cast<int>(s);
}

int CMallInfoCtrl::getRefreshCDTime() const {
    const int elapsed = getElapseTime();
    const int refresh = m_shopList.refreshSecs;
    // With a refresh of 3600, 3590 seconds elapsed leave 10, and 3601 give 0.
    if (elapsed > refresh) return 0;
    return static_cast<int>(static_cast<int64_t>(refresh) - elapsed);
}

void CMallInfoCtrl::saveLastReceivedTime() { m_receivedAt = engine::Clock::timeOfDay(); }
