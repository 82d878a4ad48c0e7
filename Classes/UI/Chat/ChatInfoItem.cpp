/*
 * Builds one chat row from a message and turns touches on it into clicks. create stores the
 * message before it sets up the frame; updateData later writes the stored name and text into the
 * labels of the layout and sizes the row to them. ccTouchBegan and ccTouchEnded share m_tracking,
 * so a click needs a begin that the base class accepted.
 */
#include "UI/Chat/ChatInfoItem.h"

#include "Common/Display/RichTextLabel.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/Chat/ChatMsgContPanel.h"

namespace {
constexpr const char* kFrame = "NullFrame.png";
constexpr float kDownScale = 0.98f;
}  // namespace

ChatInfoItem::ChatInfoItem(int key) : ChatInfoItemBase(key, kLayout) {}

ChatInfoItem::~ChatInfoItem() = default;

ChatInfoItem* ChatInfoItem::create(int key, const MSG_CHAT_MESSAGE& message) {
    ChatInfoItem* row = new ChatInfoItem(key);
    row->setMessage(message);
    row->initData();
    row->setTag(key);
    row->autorelease();
    return row;
}

bool ChatInfoItem::initData() {
    const bool built = initWithFrame(kFrame, engine::Rect2(0, 0, 1, 1));
    setContentSize(m_baseSize);
    setDownScale(kDownScale);
    return built;
}

bool ChatInfoItem::initLayout() {
    if (!ChatInfoItemBase::initLayout()) return false;
    initItemStyle();
    return true;
}

void ChatInfoItem::updateData() {
    if (!m_textPanel) return;
    if (m_nameLabel) m_nameLabel->setString(m_nameMarkup);
    m_textPanel->appendData(m_textMarkup);
    updateContentSize();
}

void ChatInfoItem::setPriority(int priority) {
    PlayerInfo* player = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo();
    // Without a player record, own is false and the kind alone decides. A row that takes no
    // touches returns before the base class gets the priority.
    const bool own = player && static_cast<int64_t>(player->guid) == m_senderGuid;
    if (own || m_kind > 1) {
        setTouchEnabled(false);
        return;
    }
    ChatInfoItemBase::setPriority(priority);
}

bool ChatInfoItem::ccTouchBegan(engine::Touch* touch) {
    m_tracking = ChatInfoItemBase::ccTouchBegan(touch);
    return m_tracking;
}

void ChatInfoItem::ccTouchMoved(engine::Touch*) {}

void ChatInfoItem::ccTouchEnded(engine::Touch*) {
    if (!m_tracking) return;
    // Cleared before buttonClick, so a second end without a new begin clicks nothing.
    m_tracking = false;
    buttonUp();
    buttonClick();
}
