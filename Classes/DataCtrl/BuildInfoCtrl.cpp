#include "DataCtrl/BuildInfoCtrl.h"

#include <cstring>

#include "engine/Log.h"

BuildInfoCtrl::BuildInfoCtrl() { std::memset(&m_buildInfo, 0, sizeof(m_buildInfo)); }

BuildInfoCtrl::~BuildInfoCtrl() {}

void BuildInfoCtrl::Init() {}

void BuildInfoCtrl::clear() {
    std::memset(&m_buildInfo, 0, sizeof(m_buildInfo));
    CModuleBase::clear();
}

void BuildInfoCtrl::SetBuildInfo(const MSG_RESP_BUILDINFO* record) {
    if (record == nullptr) return;
    if (record != &m_buildInfo) std::memcpy(&m_buildInfo, record, sizeof(m_buildInfo));
    if (m_buildInfo.count < 0 || m_buildInfo.count > MSG_RESP_BUILDINFO::kMaxBuildings) {
        engine::Log::print("BuildInfoCtrl::SetBuildInfo() count %d clamped", m_buildInfo.count);
        m_buildInfo.count = m_buildInfo.count < 0 ? 0 : MSG_RESP_BUILDINFO::kMaxBuildings;
    }
}

void BuildInfoCtrl::do_MSG_RESP_CREATEBUILD(const unsigned char* data, int length) {
    (void)data;
    (void)length;
}

int BuildInfoCtrl::getBuildingLevelByID(int type) const {
    if (type < 0 || type > 63) {
        engine::Log::print("BuildInfoCtrl::getBuildingLevelByID() Error!, id=%d", type);
        return -1;
    }
    int level = -1;
    for (int i = 0; i < m_buildInfo.count && i < MSG_RESP_BUILDINFO::kMaxBuildings; ++i) {
        const MSG_RESP_BUILDINFO_TEMP& b = m_buildInfo.entries[i];
        if (b.type == type && b.level > level) level = b.level;
    }
    return level;
}
