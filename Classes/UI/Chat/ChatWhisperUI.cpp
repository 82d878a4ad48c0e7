/*
 * Runs the private-chat window from the moment it enters the stage until it leaves. onEnter looks
 * up the controls and registers for two notifications; SetTargetGuid then chooses the partner and
 * updateChatList fills the list from the chat store. Later messages arrive through onRecvChatMsg,
 * and both paths go through appendChatMessage, which filters by partner and limits the row count.
 * onExit undoes all of this, so the partner must be set again after each entry.
 */
#include "UI/Chat/ChatWhisperUI.h"

#include <cmath>
#include <cstring>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/ChatMsgDataMgr.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/Chat/ChatInputBar.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Chat/ChatWhiperInfoItem.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
constexpr float kAtEnd = 0.001f;  // a list this close to its end counts as at it
constexpr int kPostResultLength = 8;
}  // namespace

ChatWhisperUI::ChatWhisperUI(EWinType type) : SDialogBase(kLayout, kPriority), m_winType(type) {}

ChatWhisperUI::~ChatWhisperUI() = default;

ChatWhisperUI* ChatWhisperUI::create(EWinType type) {
    // A failed init releases the object here, before autorelease, so it is given up exactly once.
    ChatWhisperUI* window = new ChatWhisperUI(type);
    if (!window->init()) {
        window->release();
        return nullptr;
    }
    window->autorelease();
    return window;
}

void ChatWhisperUI::preInit() {
    SDialogBase::preInit();
}

void ChatWhisperUI::afterInit() {
    SDialogBase::afterInit();
}

void ChatWhisperUI::onEnter() {
    SDialogBase::onEnter();
    SDialogBack* title = nullptr;
    if (FindControl(&title, "1")) title->setCloseCallBack(this, ENGINE_CALLND(ChatWhisperUI::onBackClick));
    if (FindControl(&m_inputBar, "3")) {
        m_inputBar->clearText();
        m_inputBar->setDefaultType(ChatMsgDataMgr::kWhisperChannel);
    }
    if (FindControl(&m_list, "4")) m_list->setIgnoreFirstLineMargin(true);
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.addObserver(this, ENGINE_NOTIFY(ChatWhisperUI::onRecvChatMsg), "2635");
    notifier.addObserver(this, ENGINE_NOTIFY(ChatWhisperUI::onRespChatPostResult), "1627");
}

void ChatWhisperUI::onExit() {
    // Scrolling is stopped first because the corrector was started with the address of m_list,
    // which is cleared below. The unread flag is reset while m_targetGuid still names the partner.
    stopCorrectScrollToEnd();
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.removeObserver(this, "2635");
    notifier.removeObserver(this, "1627");
    ChatMsgDataMgr::getInstance()->resetWhipserFlag(m_targetGuid);
    m_list = nullptr;
    m_inputBar = nullptr;
    m_targetGuid = -1;
    m_targetName.clear();
    SDialogBase::onExit();
}

// Call this while the window is on stage. Before onEnter there is no input bar, so the partner
// would be stored here but not passed to the bar. A null name is stored as empty and leaves the
// title unchanged.
void ChatWhisperUI::SetTargetGuid(int64_t guid, int64_t secondId, const char* name) {
    m_targetGuid = guid;
    m_targetName = name ? name : "";
    if (m_inputBar) m_inputBar->setWhipserGuid(guid, secondId, m_targetName.c_str());
    SDialogBack* title = nullptr;
    if (!m_targetName.empty() && FindControl(&title, "1")) {
        std::string shown = m_targetName;  // a stray or cut byte shows as U+FFFD
        makeValidUtf8(shown);
        const std::string text =
            ZurEvadi::stringWithFormat(CCLocalizedString("ChatWhisperUI_2", "%s"), shown.c_str());
        title->setMiddleText(text.c_str());
    }
}

void ChatWhisperUI::updateChatList() {
    if (!m_list) return;
    m_list->removeAllButton();
    // A copy: appending reads the store again.
    const std::vector<SChatMsgMeta> lines = ChatMsgDataMgr::getInstance()->getWhisperMsgList(m_targetGuid);
    for (const SChatMsgMeta& line : lines) appendChatMessage(line.sequence, line.msg, true);
    if (!lines.empty()) startCorrectScrollToEnd();
}

void ChatWhisperUI::appendChatMessage(int sequence, const MSG_CHAT_MESSAGE& message, bool pushBack) {
    const int64_t me = static_cast<int64_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid());
    // With the player as 1 and the partner as 7, a line from 1 to 7 matches by receiver and one
    // from 7 to 1 by sender; a line from 9 to 1 matches neither and is dropped.
    const bool mine = message.receiverGuid == m_targetGuid ||
                      (message.senderGuid == m_targetGuid && message.senderGuid != me);
    if (!mine || !m_list) return;
    // The placeholder row stands for an empty list, so it goes before the first real row is added.
    if (m_list->GetButtonByTag(kPlaceholderTag)) m_list->removeAllButton();
    // Making room before adding keeps the count within the store's capacity: at 40 of 40, row 0
    // goes and the new row becomes the fortieth.
    if (m_list->count() >= ChatMsgDataMgr::getInstance()->getCapacity()) {
        m_list->removeButtonByIndex(0);
        m_list->updateAllButtonPos();
    }
    auto* row = static_cast<SScale9Button*>(createInfoItem(sequence, message));
    m_list->addButton(row, pushBack);
}

engine::Node* ChatWhisperUI::createInfoItem(int sequence, const MSG_CHAT_MESSAGE& message) {
    return ChatWhiperInfoItem::createDialogueMode(sequence, message);
}

void ChatWhisperUI::onBackClick(engine::Node*, void*) {
    if (m_winType == kWinDialog)
        MainUICtrl::shareMainUICtrl()->changeBackDialog();
    else
        ChatUI_CloseAsChildTypeWhisper();
}

void ChatWhisperUI::onDialogClose(engine::Node*, void*) {
    if (m_winType == kWinDialog)
        MainUICtrl::shareMainUICtrl()->closeDialog();
    else
        ChatUI_CloseAsChildTypeWhisper();
}

void ChatWhisperUI::onRecvChatMsg(engine::Object* message) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    if (!msg || !msg->getMsgData() || msg->GetMsgLength() < 8) {
        engine::Log::print("ChatWhisperUI::onRecvChatMsg() no line named: ignored");
        return;
    }
    int32_t channel = 0;
    int32_t sequence = 0;
    // The record holds two 32-bit integers, the channel at byte 0 and the sequence at byte 4.
    // memcpy reads them without requiring the buffer to be aligned.
    std::memcpy(&channel, msg->getMsgData(), 4);
    std::memcpy(&sequence, msg->getMsgData() + 4, 4);
    if (channel != ChatMsgDataMgr::kWhisperChannel || !m_list) return;
    // This must be measured before the append, which can change the list's end. A reader who has
    // scrolled back to older lines is then left in place, while one at the end follows the new
    // line.
    const bool atEnd = std::fabs(m_list->getRealPoint() - m_list->getMaxPoint()) < kAtEnd;
    const SChatMsgMeta line = ChatMsgDataMgr::getInstance()->getMsgData(channel, sequence);
    appendChatMessage(sequence, line.msg, true);
    if (atEnd) startCorrectScrollToEnd();
}

void ChatWhisperUI::onRespChatPostResult(engine::Object* message) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    if (!msg || !msg->getMsgData() || msg->GetMsgLength() < kPostResultLength) {
        engine::Log::print("ChatWhisperUI::onRespChatPostResult() record of %d bytes, %d needed: ignored",
                           msg ? msg->GetMsgLength() : 0, kPostResultLength);
        return;
    }
    int32_t result = 0;
    // The result code is the second 32-bit value, bytes 4 to 7, which is why at least 8 bytes are
    // required above.
    std::memcpy(&result, msg->getMsgData() + 4, 4);
    if (result == 1 && m_inputBar) m_inputBar->restoreCachedText();
}

void ChatWhisperUI::startCorrectScrollToEnd() {
    m_scrollToEnd.start(this, &m_list);
}

void ChatWhisperUI::stopCorrectScrollToEnd() {
    m_scrollToEnd.stop(this);
}

void ChatWhisperUI::correctSrollEndPos(float) {
    m_scrollToEnd.step(this);
}
