/*
 * Turns game records into numbered chat lines and answers queries over them. Most observers cut
 * the event to its usable bytes with received, check a minimum length with RecordLength, fill a
 * MSG_CHAT_MESSAGE and hand it to pushChatMsg, where the line is numbered, filed, trimmed and
 * announced. Queries read the same m_channels map, and the list queries copy their matches into
 * vectors the store owns. Channel numbers pass through foldChannel both when storing and when
 * looking up, which keeps the two sides in agreement.
 */
#include "DataCtrl/ChatMsgDataMgr.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "Common/Helpers/SMessage.h"
#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/MsgHead.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

using msgfield::read16;
using msgfield::read32;
using msgfield::read64;

namespace {

// Null before the first getInstance and again after releaseInstance; nothing guards it against a
// second thread.
ChatMsgDataMgr* s_chatStore = nullptr;

// A posted record: its bytes and the length that may be read (never more
// than its head claims). Null data when the event carries no record.
struct Received {
    const unsigned char* data = nullptr;
    int usable = 0;
};

// A null or foreign object fails the cast and yields null data. The length is tested against the
// head size first, because headSize reads the head. A 100-byte buffer whose head says 60 gives
// usable 60; a 50-byte one gives 50.
Received received(engine::Object* object) {
    Received r;
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr || msg->getMsgData() == nullptr || msg->GetMsgLength() < msgfield::kHeadSize) return r;
    r.data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    r.usable = std::min(msg->GetMsgLength(), msgfield::headSize(r.data));
    return r;
}

// The text at `offset`: up to its terminator, at most `width` bytes and never
// past the usable length. A width of 0 reads to the end of the record.
std::string textAt(const Received& r, int offset, int width = 0) {
    // An offset at or past the usable end gives an empty string, so handlers can read an optional
    // trailing text without testing for it. With usable 30, textAt(r, 20, 32) looks at 10 bytes at
    // most.
    if (r.data == nullptr || offset >= r.usable) return std::string();
    int room = r.usable - offset;
    if (width > 0) room = std::min(room, width);
    const char* p = reinterpret_cast<const char*>(r.data + offset);
    int n = 0;
    while (n < room && p[n] != '\0') ++n;
    return std::string(p, static_cast<size_t>(n));
}

// Copies at most width-1 characters up to a terminator; the rest zero.
template <size_t N>
void putField(char (&field)[N], const char* text, size_t textWidth) {
    // The field is zeroed before the text is read, so text must not lie inside field. The loop
    // stops at N-1 characters, which leaves the last zero as terminator: a 32-byte field keeps 31.
    std::memset(field, 0, N);
    size_t n = 0;
    while (n + 1 < N && n < textWidth && text[n] != '\0') ++n;
    std::memcpy(field, text, n);
}

template <size_t N>
void putField(char (&field)[N], const std::string& text) {
    putField(field, text.c_str(), text.size());
}

int64_t playerGuid() {
    return static_cast<int64_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo()->guid);
}

// A fresh system line of that kind and channel.
MSG_CHAT_MESSAGE notice(int kind, int channel) {
    // Only kind and channel are set here; the other fields stay as the MSG_CHAT_MESSAGE
    // constructor left them, and callers overwrite those their kind uses.
    MSG_CHAT_MESSAGE line;
    line.linkKind = static_cast<int16_t>(kind);
    line.channel = static_cast<int16_t>(channel);
    return line;
}

}  // namespace

// ---- life ----

ChatMsgDataMgr* ChatMsgDataMgr::getInstance() {
    if (s_chatStore == nullptr) s_chatStore = new ChatMsgDataMgr();
    return s_chatStore;
}

void ChatMsgDataMgr::releaseInstance() {
    if (s_chatStore == nullptr) return;
    ChatMsgDataMgr* old = s_chatStore;
    // Cleared before release, so a getInstance call made during the teardown cannot return the
    // object being destroyed.
    s_chatStore = nullptr;
    old->release();
}

ChatMsgDataMgr::ChatMsgDataMgr() {
    engine::Notifier& n = engine::Notifier::get();
    // Each name registered here must also stand in kNames in the destructor, or its registration
    // outlives the store.
    n.addObserver(this, ENGINE_NOTIFY(ChatMsgDataMgr::onRecvChatMsg), "1600");
    n.addObserver(this, ENGINE_NOTIFY(ChatMsgDataMgr::onCommanderCardMsg), "1519");
    n.addObserver(this, ENGINE_NOTIFY(ChatMsgDataMgr::onUnionCommanderCardBROMsg), "1526");
    n.addObserver(this, ENGINE_NOTIFY(ChatMsgDataMgr::onRespGainlottery), "1083");
    n.addObserver(this, ENGINE_NOTIFY(ChatMsgDataMgr::onRecvMatchnoticeMsg), "1454");
    n.addObserver(this, ENGINE_NOTIFY(ChatMsgDataMgr::onRespCommanderUnionStone), "1531");
    n.addObserver(this, ENGINE_NOTIFY(ChatMsgDataMgr::onRespCreateConsortiaNotice), "1657");
    n.addObserver(this, ENGINE_NOTIFY(ChatMsgDataMgr::onRespConsortiaUpgradeComplete), "1595");
    n.addObserver(this, ENGINE_NOTIFY(ChatMsgDataMgr::onRespOperateConsortiaBro), "1568");
    n.addObserver(this, ENGINE_NOTIFY(ChatMsgDataMgr::onRespConsortiaEventBroadcast), "1658");
    n.addObserver(this, ENGINE_NOTIFY(ChatMsgDataMgr::onRespJumpShipTeamNotice), "1445");
    n.addObserver(this, ENGINE_NOTIFY(ChatMsgDataMgr::onMSG_RESP_PIRATEFIGHTBRO), "1670");
}

ChatMsgDataMgr::~ChatMsgDataMgr() {
    static const char* const kNames[] = {"1600", "1519", "1526", "1083", "1454", "1531",
                                         "1657", "1595", "1568", "1658", "1445", "1670"};
    for (const char* name : kNames) engine::Notifier::get().removeObserver(this, name);
}

// ---- lines ----

void ChatMsgDataMgr::copyRecord(MSG_CHAT_MESSAGE& out, const MSG_CHAT_MESSAGE& in) {
    // Copying a record onto itself must not reach putField, which would zero each text before
    // reading it. Terminating the three texts in place is enough.
    if (&out == &in) {
        out.senderName[sizeof(out.senderName) - 1] = '\0';
        out.receiverName[sizeof(out.receiverName) - 1] = '\0';
        out.text[sizeof(out.text) - 1] = '\0';
        return;
    }
    // The fixed fields ahead of senderName go over as raw bytes; the texts follow one by one so
    // that each ends up terminated and zero-padded even if the source was not.
    std::memcpy(static_cast<void*>(&out), &in, offsetof(MSG_CHAT_MESSAGE, senderName));
    putField(out.senderName, in.senderName, sizeof(in.senderName));
    putField(out.receiverName, in.receiverName, sizeof(in.receiverName));
    putField(out.text, in.text, sizeof(in.text));
}

int ChatMsgDataMgr::pushChatMsg(const MSG_CHAT_MESSAGE& record) {
    // The hub first: creating it resets this store.
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const int32_t s = m_nextSequence;
    const int64_t c = foldChannel(record.channel);
    // Taken after the hub call, so no reference into m_channels is held while the store may be
    // reset.
    std::map<int64_t, SChatMsgMeta>& lines = m_channels[c];
    SChatMsgMeta& meta = lines[s];
    meta.sequence = s;
    copyRecord(meta.msg, record);
    m_nextSequence = s + 1;
    if (static_cast<int>(lines.size()) > kCapacity) lines.erase(lines.begin());

    unsigned char payload[8];
    // The payload carries the channel as received, not the folded one: a line for channel 7 is
    // filed under 0 but announced as 7. Lookups fold again, so getMsgData(7, s) still finds it.
    msgfield::write32(payload, record.channel);
    msgfield::write32(payload + 4, s);
    // Sent once the line is stored and the counter advanced, so a receiver can fetch the line, or
    // push another, at once.
    hub->SendClientMessage(2635, payload, static_cast<int>(sizeof(payload)));
    return s;
}

const std::vector<SChatMsgMeta>& ChatMsgDataMgr::getMsgList(int channel) {
    m_listResult.clear();
    const int64_t c = foldChannel(channel);
    if (c == kWhisperChannel) {
        fillOverview(m_listResult);
        return m_listResult;
    }
    auto it = m_channels.find(c);
    if (it == m_channels.end()) return m_listResult;
    // The entries are copies; later pushes or clears do not alter a list already returned.
    for (const auto& line : it->second) m_listResult.push_back(line.second);
    return m_listResult;
}

const std::vector<SChatMsgMeta>& ChatMsgDataMgr::getWhisperMsgList(int64_t guid) {
    m_whisperResult.clear();
    auto it = m_channels.find(kWhisperChannel);
    if (it == m_channels.end()) return m_whisperResult;
    for (const auto& line : it->second) {
        const MSG_CHAT_MESSAGE& m = line.second.msg;
        if (m.senderGuid == guid || m.receiverGuid == guid) m_whisperResult.push_back(line.second);
    }
    return m_whisperResult;
}

const std::vector<SChatMsgMeta>& ChatMsgDataMgr::getWhisperMsgOverviewList() {
    m_overviewResult.clear();
    fillOverview(m_overviewResult);
    return m_overviewResult;
}

// Walks from newest to oldest and uses out itself as the record of conversations already seen, so
// out must come in empty. With 5: A to me, 6: B to me, 7: me to A, it takes 7, then 6, and skips 5
// because 7 already stands for A.
void ChatMsgDataMgr::fillOverview(std::vector<SChatMsgMeta>& out) const {
    auto it = m_channels.find(kWhisperChannel);
    if (it == m_channels.end()) return;
    for (auto line = it->second.rbegin(); line != it->second.rend(); ++line) {
        const MSG_CHAT_MESSAGE& m = line->second.msg;
        if (isSameGoupWhiperMsgData(out, m.senderGuid, m.receiverGuid) == out.end())
            out.push_back(line->second);
    }
}

std::vector<SChatMsgMeta>::const_iterator ChatMsgDataMgr::isSameGoupWhiperMsgData(
    const std::vector<SChatMsgMeta>& list, int64_t sender, int64_t receiver) {
    // With neither side known there is nothing to compare, so no match is reported and
    // fillOverview lists each such line separately.
    if (sender < 0 && receiver < 0) return list.end();
    for (auto it = list.begin(); it != list.end(); ++it) {
        const int64_t s = it->msg.senderGuid;
        const int64_t r = it->msg.receiverGuid;
        // With both guids known the direction does not matter: (1, 2) matches a line from 2 to 1.
        // With one known, only the same side is compared: (7, -1) matches a line sent by 7, not
        // one received by 7.
        if (sender >= 0 && receiver >= 0) {
            if ((s == sender && r == receiver) || (s == receiver && r == sender)) return it;
        } else if ((sender >= 0 && s == sender) || (receiver >= 0 && r == receiver)) {
            return it;
        }
    }
    return list.end();
}

// The result refers to the stored line itself, not a copy. It stops being valid when that line is
// trimmed by a later push or removed by clear, so don't hold it across either.
const SChatMsgMeta& ChatMsgDataMgr::getMsgData(int channel, int sequence) {
    if (sequence >= 0) {
        auto c = m_channels.find(foldChannel(channel));
        if (c != m_channels.end()) {
            auto line = c->second.find(sequence);
            if (line != c->second.end()) return line->second;
        }
    }
    m_emptyLine = SChatMsgMeta();
    return m_emptyLine;
}

// For channel 3 this counts every stored whisper, so it can exceed the size of getMsgList(3),
// which has one entry per conversation. Using find also avoids creating an empty channel.
int ChatMsgDataMgr::getSpecifyMsgCount(int channel) const {
    auto it = m_channels.find(foldChannel(channel));
    return it == m_channels.end() ? 0 : static_cast<int>(it->second.size());
}

int ChatMsgDataMgr::getMsgTotalCount() const {
    size_t total = 0;
    for (const auto& c : m_channels) total += c.second.size();
    return static_cast<int>(total);
}

void ChatMsgDataMgr::clear() {
    // Because the counter is kept, numbers handed out earlier are not given to new lines, and
    // looking one up afterwards yields the empty line instead of a wrong one.
    m_channels.clear();
}

void ChatMsgDataMgr::clear(int channel) {
    // Folding applies here too: clear(7) removes everything filed under 0, including lines
    // received for channel 0.
    m_channels.erase(foldChannel(channel));
}

// ---- chat messages ----

void ChatMsgDataMgr::onRecvChatMsg(engine::Object* object) {
    const Received r = received(object);
    if (r.data == nullptr) return;
    // Read as far as the record goes; a record that does not reach the
    // names cannot be a chat line.
    if (CModuleBase::RecordLength("ChatMsgDataMgr::onRecvChatMsg", r.data, r.usable,
                                  static_cast<int>(offsetof(MSG_CHAT_MESSAGE, senderName))) < 0)
        return;
    const int64_t me = playerGuid();
    MSG_CHAT_MESSAGE wire;
    // A short record fills only the front of wire; the rest keeps its constructor values. The
    // names and text may arrive without a terminator, which copyRecord then adds.
    std::memcpy(&wire, r.data, std::min<size_t>(static_cast<size_t>(r.usable), sizeof(wire)));
    MSG_CHAT_MESSAGE line;
    copyRecord(line, wire);
    pushChatMsg(line);
    const int64_t sender = line.senderGuid;
    // The player's own whispers never mark anyone unread. A second whisper from the same sender
    // posts no further 2643 until resetWhipserFlag removes that guid.
    if (line.channel == kWhisperChannel && sender != me && m_unreadWhispers.count(sender) == 0) {
        m_unreadWhispers.insert(sender);
        PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2643);
    }
}

// ---- system lines ----

void ChatMsgDataMgr::onCommanderCardMsg(engine::Object* object) {
    const Received r = received(object);
    // 39 is where the three 9-byte entries starting at 12 end (12 + 3 * 9). The name at 43 is
    // optional and reads as empty in a shorter record.
    if (CModuleBase::RecordLength("ChatMsgDataMgr::onCommanderCardMsg", r.data, r.usable, 39) < 0) return;
    const int64_t guid = read64(r.data + 4);
    const std::string name = textAt(r, 43);
    for (int i = 0; i < 3; ++i) {
        const unsigned char* entry = r.data + 12 + i * 9;
        const int32_t cardId = read32(entry);
        const int16_t crystals = read16(entry + 4);
        if (cardId == -1) continue;
        const int type = BaseXMLReader::readInt(
            SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Commander, 0, cardId, "Type"));
        // Cards of type 3 or lower are not announced, so one record yields between zero and three
        // lines.
        if (type <= 3) continue;
        // The two kinds use the fields differently. Card 50 of type 4 with 20 crystals gives kind
        // 1012, linkId 4 and receiverGuid 20; with 0 crystals it gives 1011, linkId 50 and
        // receiverGuid 0. Here receiverGuid is an amount, not a guid.
        MSG_CHAT_MESSAGE line = notice(crystals > 0 ? 1012 : 1011, 5);
        line.linkId = crystals > 0 ? type : cardId;
        line.receiverGuid = crystals > 0 ? static_cast<int64_t>(crystals) : 0;
        line.senderGuid = guid;
        line.senderQelId = 0;
        putField(line.senderName, name);
        pushChatMsg(line);
    }
}

void ChatMsgDataMgr::onUnionCommanderCardBROMsg(engine::Object* object) {
    const Received r = received(object);
    if (CModuleBase::RecordLength("ChatMsgDataMgr::onUnionCommanderCardBROMsg", r.data, r.usable, 64) < 0)
        return;
    if (read32(r.data + 60) != 1) return;
    MSG_CHAT_MESSAGE line = notice(1013, 5);
    line.linkId = read32(r.data + 52);
    line.senderGuid = read64(r.data + 4);
    line.senderQelId = read64(r.data + 12);
    line.receiverGuid = read32(r.data + 56);
    // The width of 32 stops an unterminated name at byte 51, before the number at 52.
    putField(line.senderName, textAt(r, 20, 32));
    pushChatMsg(line);
}

void ChatMsgDataMgr::onRespGainlottery(engine::Object* object) {
    // Lottery wins reach the chat as ordinary chat messages (kind 1000).
    (void)object;
}

void ChatMsgDataMgr::onRecvMatchnoticeMsg(engine::Object* object) {
    (void)object;
    // The record is not looked at, so an event without one also produces the line.
    pushChatMsg(notice(1002, 5));
}

void ChatMsgDataMgr::onRespCommanderUnionStone(engine::Object* object) {
    const Received r = received(object);
    if (CModuleBase::RecordLength("ChatMsgDataMgr::onRespCommanderUnionStone", r.data, r.usable, 60) < 0)
        return;
    // Any value other than 1 at offset 12 produces no line.
    if (read32(r.data + 12) != 1) return;
    MSG_CHAT_MESSAGE line = notice(1003, 5);
    line.linkId = read32(r.data + 4);
    line.senderGuid = read64(r.data + 16);
    line.receiverGuid = read32(r.data + 56);
    putField(line.senderName, textAt(r, 24, 32));
    pushChatMsg(line);
}

void ChatMsgDataMgr::onRespCreateConsortiaNotice(engine::Object* object) {
    const Received r = received(object);
    if (CModuleBase::RecordLength("ChatMsgDataMgr::onRespCreateConsortiaNotice", r.data, r.usable, 12) < 0)
        return;
    const int64_t consortiaId = read64(r.data + 4);
    if (consortiaId < 0) return;
    MSG_CHAT_MESSAGE line = notice(1004, 5);
    line.receiverGuid = consortiaId;
    line.senderGuid = -1;
    // The name runs from 12 to the end of the record; a record of exactly 12 bytes passes the
    // check and gives an empty name.
    putField(line.senderName, textAt(r, 12));
    pushChatMsg(line);
}

void ChatMsgDataMgr::onRespConsortiaUpgradeComplete(engine::Object* object) {
    const Received r = received(object);
    if (CModuleBase::RecordLength("ChatMsgDataMgr::onRespConsortiaUpgradeComplete", r.data, r.usable, 17) < 0)
        return;
    MSG_CHAT_MESSAGE line = notice(1007, 2);
    line.linkId = 0;
    // A single unsigned byte, so senderGuid holds 0 to 255 here and not a player's guid.
    line.senderGuid = r.data[16];
    pushChatMsg(line);
}

void ChatMsgDataMgr::onRespOperateConsortiaBro(engine::Object* object) {
    const Received r = received(object);
    if (CModuleBase::RecordLength("ChatMsgDataMgr::onRespOperateConsortiaBro", r.data, r.usable, 21) < 0)
        return;
    const int32_t operation = read32(r.data + 12);
    if (operation == 3) return;
    // Operation 1 goes to channel 0, the others to channel 2; 3 has already been dropped.
    MSG_CHAT_MESSAGE line = notice(1005, operation == 1 ? 0 : 2);
    line.linkId = operation;
    line.senderGuid = r.data[20];
    putField(line.text, textAt(r, 22));
    pushChatMsg(line);
}

void ChatMsgDataMgr::onRespConsortiaEventBroadcast(engine::Object* object) {
    const Received r = received(object);
    if (CModuleBase::RecordLength("ChatMsgDataMgr::onRespConsortiaEventBroadcast", r.data, r.usable, 60) < 0)
        return;
    MSG_CHAT_MESSAGE line = notice(1006, 2);
    line.linkId = read32(r.data + 4);
    line.senderGuid = read64(r.data + 8);
    line.receiverGuid = read64(r.data + 48);
    line.senderQelId = read32(r.data + 56);
    putField(line.senderName, textAt(r, 16, 32));
    pushChatMsg(line);
}

void ChatMsgDataMgr::onRespJumpShipTeamNotice(engine::Object* object) {
    const Received r = received(object);
    if (CModuleBase::RecordLength("ChatMsgDataMgr::onRespJumpShipTeamNotice", r.data, r.usable, 16) < 0)
        return;
    int32_t type = read32(r.data + 4);
    if (type > 2) return;
    const int64_t guid = read64(r.data + 8);
    // Type 2 is resolved to 0 when the guid is the player's own and to 1 otherwise, so linkId
    // never holds 2.
    if (type == 2) type = guid == playerGuid() ? 0 : 1;
    MSG_CHAT_MESSAGE line = notice(1008, 2);
    line.linkId = type;
    line.senderGuid = guid;
    line.senderQelId = 1;
    putField(line.senderName, textAt(r, 16));
    pushChatMsg(line);
}

void ChatMsgDataMgr::onMSG_RESP_PIRATEFIGHTBRO(engine::Object* object) {
    const Received r = received(object);
    if (CModuleBase::RecordLength("ChatMsgDataMgr::onMSG_RESP_PIRATEFIGHTBRO", r.data, r.usable, 52) < 0)
        return;
    MSG_CHAT_MESSAGE line = notice(1014, 2);
    line.linkId = -1;
    // The alliance id goes to senderQelId and the member's guid to senderGuid, following the
    // layout of MSG_RESP_PIRATEFIGHTBRO.
    line.senderQelId = read64(r.data + 4);
    line.senderGuid = read64(r.data + 12);
    putField(line.senderName, textAt(r, 20, 32));
    pushChatMsg(line);
}

void ChatMsgDataMgr::onFightBeginMsg(engine::Object* object) {
    const Received r = received(object);
    if (CModuleBase::RecordLength("ChatMsgDataMgr::onFightBeginMsg", r.data, r.usable, 12) < 0) return;
    MSG_CHAT_MESSAGE line = notice(1001, 5);
    line.linkId = -1;
    char text[32];
    // Values 12 and 7 become "12;7". The longest result, two 11-character numbers and the
    // separator, needs 24 bytes with its terminator.
    std::snprintf(text, sizeof(text), "%d;%d", read32(r.data + 4), read32(r.data + 8));
    putField(line.text, text, sizeof(text));
    pushChatMsg(line);
}

void ChatMsgDataMgr::onEctypeAwardMsg(engine::Object* object) {
    const Received r = received(object);
    if (CModuleBase::RecordLength("ChatMsgDataMgr::onEctypeAwardMsg", r.data, r.usable, 8) < 0) return;
    const int32_t award = read32(r.data + 4);
    MSG_CHAT_MESSAGE line = notice(award == 1000 ? 1010 : 1009, 0);
    // Award 1000 has its own kind, 1010, and needs no id; for other awards linkId tells which one
    // it is.
    if (award != 1000) line.linkId = award;
    pushChatMsg(line);
}
