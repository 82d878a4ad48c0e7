/*
 * Checks and sends what the player typed. The button calls onSendMsgCallback, which copies the
 * field into m_text, starts the delay, lets checkSendAsPropMsg cut off the tag of a pasted link
 * and hands the rest to postChatMsg. That method fills the record, queues it and tells the
 * callback; clearText then keeps m_text for a later restore and empties the bar. Prefix and pasted
 * item are stored by their setters, which mark the data dirty, and reach the field in updateData.
 */
#include "UI/Chat/ChatInputBar.h"

#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Chat/FTChatMsg.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/BattleMap.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

constexpr int kBattleMapView = 3;
constexpr const char* kThrottleKey = "ChatInputBar.ready";

// Bytes of the UTF-8 sequence that starts at text[at] (1 for a stray byte),
// never past the end.
size_t sequenceLength(const std::string& text, size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t n = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        n = 4;
    else if (lead >= 0xE0)
        n = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC0)
        n = 2;
    // A sequence cut off by the end of the text counts as the bytes that are left. The result is
    // at least 1 while at lies inside the text, so the loops that step by it come to an end.
    if (at + n > text.size()) return text.size() - at;
    // A lead byte without its continuation bytes counts as one stray byte, so the next step starts
    // right behind it.
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    return n;
}

template <size_t N>
void putText(char (&field)[N], const std::string& text) {
    // Zeroes the whole field first and copies at most N - 1 bytes, so the text stays
    // null-terminated.
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), text.size() < N - 1 ? text.size() : N - 1);
}

}  // namespace

ChatInputBar::ChatInputBar(int priority) : SFileNode(kLayout, priority) {}

ChatInputBar::~ChatInputBar() = default;

ChatInputBar* ChatInputBar::create(int priority) {
    ChatInputBar* bar = new ChatInputBar(priority);
    bar->initLayout();
    bar->autorelease();
    return bar;
}

bool ChatInputBar::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_field, "1/1");
    FindControl(&m_send, "1/2");
    if (m_send) m_send->setTapFunc(this, ENGINE_CALLND(ChatInputBar::onSendMsgCallback));
    if (GetContent()) setContentSize(GetContent()->getContentSize());
    return true;
}

void ChatInputBar::updateData() {
    if (!m_field) return;
    m_field->setString(m_prefix.c_str());
    // A pasted item wins over the prefix: its tag replaces the text set just above, and the
    // keyboard opens.
    if (m_pasted.isValid()) {
        m_field->setString(m_pasted.toString().c_str());
        m_field->openIME();
    }
}

void ChatInputBar::onShow() {
    SFileNode::onShow();
}

void ChatInputBar::onHide() {
    SFileNode::onHide();
}

void ChatInputBar::onEnter() {
    SFileNode::onEnter();
    // Entering the stage makes the bar ready at once, whatever was left of the delay.
    m_ready = true;
}

void ChatInputBar::onExit() {
    SFileNode::onExit();
}

void ChatInputBar::setCallback(engine::Object* target, engine::CallNDFn selector) {
    m_target.reset(target);
    m_selector = selector;
}

void ChatInputBar::setDefaultType(int channel) {
    m_defaultChannel = channel;
    if (channel != kWhisperChannel) {
        m_whisperGuid = -1;
        m_whisperAccount = -1;
        m_whisperName.clear();
    }
}

void ChatInputBar::setWhipserGuid(int64_t guid, int64_t accountId, const char* name) {
    m_whisperGuid = guid;
    m_whisperAccount = accountId;
    m_whisperName = name ? name : "";
}

void ChatInputBar::setPrefixText(const char* text) {
    if (text) {
        // A new prefix drops the pasted item, which would otherwise replace it in updateData. A
        // null text clears the prefix alone and keeps the item.
        m_pasted.reset();
        m_prefix = text;
    } else {
        m_prefix.clear();
    }
    setDataDirty(true);
}

void ChatInputBar::pastePropItem(int id, const char* name, int pasteType) {
    // The private partner is forgotten because postChatMsg sends no link with a private message.
    m_whisperGuid = -1;
    m_whisperAccount = -1;
    m_whisperName.clear();
    m_prefix.clear();
    m_pasted.id = id;
    m_pasted.name = name ? name : "";
    m_pasted.type = pasteType == kChatPasteCommanderCard ? 2 : 1;
    setDataDirty(true);
}

void ChatInputBar::clearText() {
    // Has to come before the clear. The tag of a sent link is already cut off by then, so "[Laser]
    // hi" is kept as " hi".
    m_cached = m_text;
    m_text.clear();
    if (m_field) m_field->setString("");
    m_pasted.reset();
}

void ChatInputBar::restoreCachedText() {
    if (m_field) m_field->setString(m_cached.c_str());
}

void ChatInputBar::toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key, key), kToastSeconds);
}

void ChatInputBar::onSendMsgCallback(engine::Node*, void*) {
    if (!m_ready) {
        toast("ChatText20");
        return;
    }
    if (m_field) {
        m_text = m_field->getString();
        // Tested before the delay starts, so this word neither closes the bar for a time nor
        // clears the field.
        if (m_text == "review") {
            replayReview();
            return;
        }
        if (m_text.empty()) {
            toast("ChatingTXT30");
            return;
        }
        waitToSendNext();
        // Shortens m_text itself when it returns true; postChatMsg then reads the shortened text.
        if (checkSendAsPropMsg(m_text))
            postChatMsg(m_pasted.type, m_pasted.id);
        else
            postChatMsg(0, -1);
    }
    clearText();
}

void ChatInputBar::replayReview() {
    // Only the client's own folder: never a path another app can write.
    const std::string path = engine::Files::get().writablePath() + kReviewFile;
    MainUICtrl::shareMainUICtrl()->closeDialog();
    BattleMap* map = BattleMap::sharedBattleMap();
    map->setBattleType(0);
    if (MainViewCtrl::hasInstance()) MainViewCtrl::shareMainViewCtrl()->showMainView(kBattleMapView);
    map->showBattleSDCard(path.c_str());
}

void ChatInputBar::onBuyAndUseLoundSpeaker(engine::Node*, void*) {
    if (checkSendAsPropMsg(m_text))
        postChatMsg(m_pasted.type, m_pasted.id);
    else
        postChatMsg(0, -1);
    clearText();
}

void ChatInputBar::onInputTextChanged(engine::Node*, void*) {
    if (!m_pasted.isValid()) return;
    const std::string text = m_field ? m_field->getString() : std::string();
    const size_t open = text.find('[');
    const size_t close = text.find(']');
    // The item stays only while the text starts with its exact tag: for the name "Laser", "[Laser]
    // hi" keeps it, while "[Lase] hi" or an empty text drops it.
    const bool keep = !text.empty() && text[0] == '[' && close != std::string::npos && open < close &&
                      text.substr(open + 1, close - open - 1) == m_pasted.name;
    if (!keep) m_pasted.reset();
}

bool ChatInputBar::checkSendAsPropMsg(std::string& text) {
    if (!m_pasted.isValid()) return false;
    // The tag has to stand at the very start; text in front of it turns the send into plain chat
    // and forgets the item.
    if (text.empty() || text.find(m_pasted.toString()) != 0) {
        m_pasted.reset();
        return false;
    }
    // "[Laser] hi" leaves " hi". The tag alone leaves an empty text and still returns true, so the
    // link goes out by itself.
    const size_t close = text.find(']');
    if (close != std::string::npos && close + 1 < text.size())
        text = text.substr(close + 1);
    else
        text.clear();
    return true;
}

void ChatInputBar::waitToSendNext() {
    m_ready = false;
    // Removes a delay that is still running, so the full 3 seconds count from the latest send.
    unschedule(kThrottleKey);
    scheduleOnce(
        kThrottleKey, [this](float) { onReadyToPostMsgAgain(); }, kThrottleSeconds);
}

void ChatInputBar::onReadyToPostMsgAgain() {
    m_ready = true;
}

std::string ChatInputBar::limitText(const std::string& text, int maxChars, size_t maxBytes) {
    std::string out;
    int chars = 0;
    for (size_t at = 0; at < text.size(); ++chars) {
        // Counts characters before escaping, while the byte limit below counts the escaped form.
        if (maxChars > 0 && chars >= maxChars) break;
        const size_t n = sequenceLength(text, at);
        std::string escaped;
        const std::string piece = text.substr(at, n);
        FTChatMsg_FilterMsgContent(escaped, piece.c_str());
        // Each character is added whole or not at all: with 253 bytes written and a limit of 255,
        // one that escapes to 4 bytes ends the text.
        if (out.size() + escaped.size() > maxBytes) break;
        out += escaped;
        at += n;
    }
    return out;
}

std::string ChatInputBar::limitName(const char* name, size_t maxBytes) {
    if (!name) return std::string();
    // Reads one byte past the limit so that a cut character shows. With a limit of 63 and a 3-byte
    // character at byte 62, two of its bytes are seen, 62 + 2 exceeds 63, and the name ends at 62.
    // Without the extra byte its first byte would pass as a whole character.
    const std::string text(name, strnlen(name, maxBytes + 1));
    size_t end = 0;
    while (end < text.size()) {
        const size_t n = sequenceLength(text, end);
        if (end + n > maxBytes) break;
        end += n;
    }
    return text.substr(0, end);
}

void ChatInputBar::postChatMsg(int kind, int id) {
    // Empty text is refused only without a link.
    if (m_text.empty() && id == -1) {
        toast("ChatingTXT30");
        return;
    }
    MSG_CHAT_MESSAGE record;
    // A private partner decides the channel and the receiver; kind and id are ignored in this
    // branch.
    if (m_whisperGuid > 0) {
        record.linkKind = 0;
        record.linkId = -1;
        record.channel = kWhisperChannel;
        record.receiverGuid = m_whisperGuid;
        record.receiverQelId = m_whisperAccount;
        putText(record.receiverName, limitName(m_whisperName.c_str(), kMaxNameBytes));
    } else {
        record.linkKind = static_cast<int16_t>(kind);
        record.linkId = id;
    }
    if (m_field) m_field->setString("");
    putText(record.text, limitText(m_text, m_field ? m_field->getMaxCharCount() : 0, kMaxTextBytes));
    fillMsgType(record);
    fillMsgOtherInfo(record);
    NetCtrl::shareNetCtrl()->get_MSG_CHAT_MESSAGE(
        record.senderQelId, record.receiverQelId, record.receiverGuid, record.channel, record.linkKind,
        record.linkId, record.senderName, record.receiverName, record.text);
    // The target is held weakly and may be gone by now. The record lives on the stack, so the
    // pointer is valid only during the call.
    engine::Object* target = m_target.get();
    if (target && m_selector) (target->*m_selector)(this, &record);
}

void ChatInputBar::fillMsgType(MSG_CHAT_MESSAGE& record) {
    // A private message already carries channel 3 and keeps it; the default fills in only where no
    // channel was set.
    if (record.channel == -1) record.channel = static_cast<int16_t>(m_defaultChannel);
}

void ChatInputBar::fillMsgOtherInfo(MSG_CHAT_MESSAGE& record) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const char* own = hub->getRegetstName();
    putText(record.senderName, limitName(std::string(own, strnlen(own, 32)).c_str(), kMaxNameBytes));
    record.senderQelId = static_cast<int64_t>(hub->getQelId());
    record.senderGuid = static_cast<int64_t>(hub->getGuid());
}
