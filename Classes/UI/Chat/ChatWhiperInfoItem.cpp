/*
 * Builds the row for one private message and, in list mode, drives its touch handling and unread
 * icon. Creation stores the message, then sets up the frame and size; updateData later fills the
 * text panel and name and asks the chat store whether the icon should blink.
 */
#include "UI/Chat/ChatWhiperInfoItem.h"

#include "Common/Display/RichTextLabel.h"
#include "DataCtrl/ChatMsgDataMgr.h"
#include "UI/Chat/ChatMsgContPanel.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"

namespace {
constexpr const char* kFrame = "NullFrame.png";
constexpr float kDownScale = 0.98f;
}  // namespace

ChatWhiperInfoItem::ChatWhiperInfoItem(int key, bool dialogueMode)
    : ChatInfoItemBase(key, kLayout), m_dialogueMode(dialogueMode) {}

ChatWhiperInfoItem::~ChatWhiperInfoItem() = default;

ChatWhiperInfoItem* ChatWhiperInfoItem::create(int key, const MSG_CHAT_MESSAGE& message, bool dialogueMode) {
    ChatWhiperInfoItem* row = new ChatWhiperInfoItem(key, dialogueMode);
    row->setMessage(message);
    row->initData();
    row->setTag(key);
    row->autorelease();
    return row;
}

bool ChatWhiperInfoItem::initData() {
    const bool built = initWithFrame(kFrame, engine::Rect2(0, 0, 0, 0));
    // The frame is set up with an empty rectangle, so the row takes its size from m_baseSize.
    setContentSize(m_baseSize);
    setDownScale(kDownScale);
    return built;
}

bool ChatWhiperInfoItem::initLayout() {
    if (!ChatInfoItemBase::initLayout()) return false;
    initItemStyle();
    m_icon = FindControl("3/3");
    if (m_icon) m_icon->setVisible(false);
    return true;
}

void ChatWhiperInfoItem::updateData() {
    if (!m_textPanel) return;
    m_textPanel->appendData(m_textMarkup);
    if (m_nameLabel) m_nameLabel->setString(m_nameMarkup);
    updateContentSize();
    ChatMsgDataMgr* store = ChatMsgDataMgr::getInstance();
    // An icon already visible skips this step, so further refreshes neither restart the blink nor
    // touch the store's flag.
    if (m_blink && m_icon && !m_icon->isVisible() && store->hasNewWhisper(m_senderGuid)) {
        startNewWhisperMsgAction();
        store->resetWhipserFlag(m_senderGuid);
    }
}

void ChatWhiperInfoItem::startNewWhisperMsgAction() {
    if (!m_icon) return;
    // A visible icon may already be running the loop; stopping it first keeps two fades from
    // competing. One cycle lasts 0.7 + 0.6 = 1.3 seconds.
    if (m_icon->isVisible()) m_icon->stopAllActions();
    m_icon->setVisible(true);
    m_icon->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create(
        {engine::ActionFadeOut::create(kFadeOutSeconds), engine::ActionFadeIn::create(kFadeInSeconds)})));
}

void ChatWhiperInfoItem::setPriority(int priority) {
    if (m_dialogueMode) {
        setTouchEnabled(false);
        return;
    }
    ChatInfoItemBase::setPriority(priority);
}

bool ChatWhiperInfoItem::ccTouchBegan(engine::Touch* touch) {
    m_tracking = ChatInfoItemBase::ccTouchBegan(touch);
    return m_tracking;
}

void ChatWhiperInfoItem::ccTouchMoved(engine::Touch*) {}

void ChatWhiperInfoItem::ccTouchEnded(engine::Touch*) {
    // Only a touch accepted by ccTouchBegan counts as a click, and the mark is cleared before
    // buttonClick so one touch clicks once.
    if (!m_tracking) return;
    m_tracking = false;
    buttonUp();
    buttonClick();
}
