#include "DataCtrl/ChatMsgDataMgr.h"

#include "engine/Notifier.h"

namespace {
ChatMsgDataMgr* s_chatStore = nullptr;
}

ChatMsgDataMgr* ChatMsgDataMgr::getInstance() {
    if (s_chatStore == nullptr) s_chatStore = new ChatMsgDataMgr();
    return s_chatStore;
}

void ChatMsgDataMgr::releaseInstance() {
    if (s_chatStore == nullptr) return;
    ChatMsgDataMgr* old = s_chatStore;
    s_chatStore = nullptr;
    old->release();
}

ChatMsgDataMgr::ChatMsgDataMgr() = default;

ChatMsgDataMgr::~ChatMsgDataMgr() {
    engine::Notifier::get().removeAllObservers(this);
}

void ChatMsgDataMgr::clear() {
    for (auto& channel : m_channels) channel.clear();
}
