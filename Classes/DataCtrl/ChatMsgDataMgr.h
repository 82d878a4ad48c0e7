// The chat store: the chat records received, per channel. A process-wide
// singleton, main thread only.
#pragma once

#include <deque>

#include "NetCenter/MsgRequest1600.h"
#include "engine/Object.h"

class ChatMsgDataMgr : public engine::Object {
public:
    static constexpr int kChannelCount = 5;

    // Created on first use.
    static ChatMsgDataMgr* getInstance();
    // Releases the singleton; the next getInstance makes a fresh one.
    static void releaseInstance();

    ~ChatMsgDataMgr() override;

    // Drops every channel's messages.
    void clear();

private:
    ChatMsgDataMgr();

    std::deque<MSG_CHAT_MESSAGE> m_channels[kChannelCount];
};
