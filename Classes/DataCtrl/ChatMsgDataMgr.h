// The chat store: the chat lines received, per channel, each numbered with a
// store-wide sequence number, the newest 40 of a channel kept; the whisper
// partners not yet read; and the system lines made from game broadcasts.
// Posts 2635 (8 bytes: the record's channel, the sequence number) for every
// stored line and 2643 when a whisper partner becomes unread.
//
// A process-wide singleton; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "NetCenter/MsgRequest1600.h"
#include "engine/Object.h"

// One stored line.
struct SChatMsgMeta {
    int32_t sequence = -1;
    MSG_CHAT_MESSAGE msg;
};

class ChatMsgDataMgr : public engine::Object {
public:
    static constexpr int kCapacity = 40;
    static constexpr int kWhisperChannel = 3;

    // Created on first use (its observers registered then).
    static ChatMsgDataMgr* getInstance();
    // Releases the singleton; the next getInstance makes a fresh one.
    static void releaseInstance();

    ~ChatMsgDataMgr() override;

    // A copy of the record, its texts cut to their fields and terminated.
    static void copyRecord(MSG_CHAT_MESSAGE& out, const MSG_CHAT_MESSAGE& in);
    // Channels above 4 are filed under 0.
    static int64_t foldChannel(int64_t channel) { return channel > 4 ? 0 : channel; }

    int getCapacity() const { return kCapacity; }

    // Stores a line and returns its sequence number.
    int pushChatMsg(const MSG_CHAT_MESSAGE& record);

    // The list results belong to the store: the next call of the same
    // operation clears and refills them.
    // Channel 3: the whisper overview; others: the channel's lines, oldest first.
    const std::vector<SChatMsgMeta>& getMsgList(int channel);
    // The whisper lines sent or received by that guid, oldest first.
    const std::vector<SChatMsgMeta>& getWhisperMsgList(int64_t guid);
    // The newest line of each whisper conversation, newest first.
    const std::vector<SChatMsgMeta>& getWhisperMsgOverviewList();
    // The stored line, or an empty line (sequence -1) when there is none.
    const SChatMsgMeta& getMsgData(int channel, int sequence);
    int getSpecifyMsgCount(int channel) const;
    int getMsgTotalCount() const;

    // Removes every line; the unread partners and the sequence counter stay.
    void clear();
    void clear(int channel);

    bool hasNewWhisper(int64_t guid) const { return m_unreadWhispers.count(guid) > 0; }
    bool hasNewWhisper() const { return !m_unreadWhispers.empty(); }
    void resetWhipserFlag(int64_t guid) { m_unreadWhispers.erase(guid); }
    void resetWhipserFlag() { m_unreadWhispers.clear(); }

    // The first line of the list in the conversation of (sender, receiver),
    // or the list's end.
    static std::vector<SChatMsgMeta>::const_iterator isSameGoupWhiperMsgData(
        const std::vector<SChatMsgMeta>& list, int64_t sender, int64_t receiver);

    int nextSequence() const { return m_nextSequence; }

    // Observers: the chat message (1600) and the broadcasts made into system lines.
    void onRecvChatMsg(engine::Object* object);
    void onCommanderCardMsg(engine::Object* object);
    void onUnionCommanderCardBROMsg(engine::Object* object);
    void onRespGainlottery(engine::Object* object);
    void onRecvMatchnoticeMsg(engine::Object* object);
    void onRespCommanderUnionStone(engine::Object* object);
    void onRespCreateConsortiaNotice(engine::Object* object);
    void onRespConsortiaUpgradeComplete(engine::Object* object);
    void onRespOperateConsortiaBro(engine::Object* object);
    void onRespConsortiaEventBroadcast(engine::Object* object);
    void onRespJumpShipTeamNotice(engine::Object* object);
    void onMSG_RESP_PIRATEFIGHTBRO(engine::Object* object);
    // Builders attached to no message: a fight begins (two int32 at 4 and 8),
    // an instance award (int32 at 4).
    void onFightBeginMsg(engine::Object* object);
    void onEctypeAwardMsg(engine::Object* object);

private:
    ChatMsgDataMgr();
    void fillOverview(std::vector<SChatMsgMeta>& out) const;

    std::map<int64_t, std::map<int64_t, SChatMsgMeta>> m_channels;
    std::set<int64_t> m_unreadWhispers;
    int32_t m_nextSequence = 0;

    std::vector<SChatMsgMeta> m_listResult;
    std::vector<SChatMsgMeta> m_whisperResult;
    std::vector<SChatMsgMeta> m_overviewResult;
    SChatMsgMeta m_emptyLine;
};
