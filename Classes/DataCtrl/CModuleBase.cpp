#include "DataCtrl/CModuleBase.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/Notifier.h"

CModuleBase::~CModuleBase() {
    ClearMsg();
}

void CModuleBase::InitMsgFun(engine::NotifyFn selector) {
    for (int id : m_msgIds) {
        char name[8];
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
    m_msgIds.clear();
}
