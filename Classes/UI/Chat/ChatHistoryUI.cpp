/*
 * Shows the stored chat lines of one channel at a time and offers a menu of actions on the player
 * behind a line or a link. A tab click sets the panels and the channel, then refills the current
 * list from ChatMsgDataMgr; a chat notification brings only channel and sequence, and the line
 * itself is read from the same store. A long click or a link records whom the menu is about, and
 * the menu click turns that into one message record for the action handlers. Controls are looked
 * up in onEnter and dropped in onExit, so the methods between them check for null, while m_channel
 * outlives the exit.
 */
#include "UI/Chat/ChatHistoryUI.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Controls/SSPopMenu.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/ChatMsgDataMgr.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/GalaxyMapRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Battle/RadarUI.h"
#include "UI/Chat/ChatInfoItem.h"
#include "UI/Chat/ChatInputBar.h"
#include "UI/Chat/ChatMsgContPanel.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Chat/ChatWhiperInfoItem.h"
#include "UI/Chat/ChatWhisperUI.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/UserInfoViewer.h"
#include "UI/SpacePort/BattleMap.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
constexpr float kAtEnd = 0.001f;  // a list this close to its end counts as at it

constexpr float kFadeOutSeconds = 0.7f;
constexpr float kFadeInSeconds = 0.6f;
constexpr int kWhisperChannel = 3;
constexpr int kResultLength = 8;
// The position is 8 bytes long, so a record must reach 104 + 8 = 112 bytes before onRecvUserInfo
// reads it.
constexpr int kUserInfoLength = 112;  // guid at 4, position at 104
constexpr int kMapAreaHead = 7;
constexpr int kMapAreaEntry = 100;
constexpr int kBattleMapView = 3;
constexpr int kMaxNameBytes = 63;

enum MenuTag { kView = 1, kMail = 2, kGoTo = 3, kWhisper = 4, kFriend = 5, kInvite = 6 };

const int kObserved[] = {1602, 2635, 2643, 1627};
// Adds the two ids that are observed only on demand, 1624 and 1251, to those registered in
// onEnter, so that onExit can take off all six.
const int kAllObserved[] = {1602, 1624, 1251, 2635, 2643, 1627};

// Reads four bytes at offset in the machine's own byte order. The record must hold offset + 4
// bytes: offset 4 needs 8. A foreign object or a record without data counts as length 0; on
// failure the reason is logged, false is returned and out keeps its value.
bool readInt32(engine::Object* message, int offset, int32_t& out, const char* where) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    const int length = msg && msg->getMsgData() ? msg->GetMsgLength() : 0;
    if (length < offset + 4) {
        engine::Log::print("ChatHistoryUI::%s() record of %d bytes, %d needed: ignored", where, length,
                           offset + 4);
        return false;
    }
    std::memcpy(&out, msg->getMsgData() + offset, 4);
    return true;
}

// A field filled to its last byte has no terminator, so the length is capped at the field size
// instead of being left to a plain string read.
std::string fieldText(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}

// Gives -1 for text that does not start with a number. Trailing characters are ignored, so "42x"
// reads as 42.
long long readGuid(const std::string& text) {
    long long guid = -1;
    if (std::sscanf(text.c_str(), "%lld", &guid) != 1) guid = -1;
    return guid;
}

void toast(const std::string& text) {
    if (!text.empty()) Alert::getInstance()->show(text.c_str(), ChatHistoryUI::kToastSeconds);
}

void blink(engine::Node* icon) {
    if (!icon) return;
    // A visible icon may already be blinking; the old action is stopped first so that two of them
    // do not run on it at once. One cycle takes 0.7 + 0.6 = 1.3 seconds and repeats until
    // updateData stops it.
    if (icon->isVisible()) icon->stopAllActions();
    icon->setVisible(true);
    icon->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create(
        {engine::ActionFadeOut::create(kFadeOutSeconds), engine::ActionFadeIn::create(kFadeInSeconds)})));
}

}  // namespace

ChatHistoryUI::ChatHistoryUI(EWinType type) : SDialogBase(kLayout, kPriority), m_winType(type) {}

ChatHistoryUI::~ChatHistoryUI() = default;

ChatHistoryUI* ChatHistoryUI::create(EWinType type) {
    ChatHistoryUI* window = new ChatHistoryUI(type);
    if (!window->init()) {
        // On failure the reference from new is given back here. On success autorelease takes it
        // over, so a caller that wants to keep the window must hold it by adding it to a parent or
        // retaining it.
        window->release();
        return nullptr;
    }
    window->autorelease();
    return window;
}

int64_t ChatHistoryUI::ownGuid() {
    return static_cast<int64_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid());
}

void ChatHistoryUI::preInit() {
    SDialogBase::preInit();
}

void ChatHistoryUI::afterInit() {
    SDialogBase::afterInit();
}

// Forgets the channel and the lit tab, so the next onEnter starts on tab 1 instead of the channel
// shown last.
void ChatHistoryUI::clearCacheData() {
    m_channel = -1;
    m_selectedTab = -1;
}

SScale9ToggleButton* ChatHistoryUI::getTabButton(int key) const {
    auto it = m_tabs.find(key);
    return it == m_tabs.end() ? nullptr : it->second;
}

void ChatHistoryUI::onEnter() {
    SDialogBase::onEnter();
    m_publicPanel = FindControl("41");
    m_privatePanel = FindControl("42");
    m_tabs.clear();
    SDialogBack* title = nullptr;
    if (FindControl(&title, "1")) title->setCloseCallBack(this, ENGINE_CALLND(ChatHistoryUI::onDialogClose));
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // Missing player data is treated like having no alliance: both give -1 and leave tab 3, which
    // is channel 2, disabled.
    const int64_t alliance = hub->getPlayerInfo() ? hub->getPlayerRoleInfo()->consortiaId : -1;
    for (int key = 1; key <= kTabCount; ++key) {
        const std::string path = ZurEvadi::stringWithFormat("3/%d", key);
        SScale9ToggleButton* tab = nullptr;
        if (!FindControl(&tab, path.c_str())) continue;
        m_tabs[key] = tab;
        tab->setTapFunc(this, ENGINE_CALLND(ChatHistoryUI::onTypeButtonClick));
        if (key == 3) tab->Enabled(alliance != -1);
    }
    // The new whisper icon sits inside tab 4, the tab of channel 3. It starts hidden; the end of
    // onEnter shows it again if whispers are waiting.
    m_icon = FindControl("3/4/1");
    if (m_icon) m_icon->setVisible(false);
    if (m_publicPanel && FindControl(&m_inputBar, "7", m_publicPanel)) m_inputBar->clearText();
    if (m_publicPanel && FindControl(&m_publicList, "8", m_publicPanel))
        m_publicList->setIgnoreFirstLineMargin(true);
    if (m_privatePanel && FindControl(&m_privateList, "8", m_privatePanel))
        m_privateList->setIgnoreFirstLineMargin(true);
    if (FindControl(&m_menu, "9")) {
        for (int i = 0; i < m_menu->count(); ++i)
            m_menu->setMenuItemCallbackWithIndex(i, this, ENGINE_CALLND(ChatHistoryUI::onPopMenuItemClicked));
    }
    if (!m_tabs.empty()) {
        // m_channel counts from 0 and the tab keys from 1: channel 2 reopens tab 3, and -1,
        // nothing shown yet, opens tab 1. The click handler is called directly, so entering takes
        // the same path as a tap and fills the list at once.
        SScale9ToggleButton* tab = getTabButton(m_channel == -1 ? 1 : m_channel + 1);
        if (tab) onTypeButtonClick(tab, nullptr);
    }
    registerNetMessage(1602, ENGINE_NOTIFY(ChatHistoryUI::onRecvAddFriendRespMsg));
    registerNetMessage(2635, ENGINE_NOTIFY(ChatHistoryUI::onRecvChatMsg));
    registerNetMessage(2643, ENGINE_NOTIFY(ChatHistoryUI::onRecvNewWhipserMsg));
    registerNetMessage(1627, ENGINE_NOTIFY(ChatHistoryUI::onRespChatPostResult));
    // Covers whispers that came in while this window was not observing 2643. It follows the tab
    // opening, because filling the whisper list would hide the icon again.
    if (ChatMsgDataMgr::getInstance()->hasNewWhisper()) startNewWhisperMsgAction();
}

void ChatHistoryUI::onExit() {
    // A player or map answer may still be awaited on exit, so the on-demand observers go too;
    // otherwise their handlers would stay registered for a window that has left the stage.
    for (int id : kAllObserved) unregisterNetMessage(id);
    // Stopped while m_list still points to a list, since the correction was started with the
    // address of that member.
    stopCorrectScrollToEnd();
    // Rows are built again on the next entry; rows kept now would enter the
    // stage with it and be dropped at once by the refill.
    if (m_publicList) m_publicList->removeAllButton();
    if (m_privateList) m_privateList->removeAllButton();
    // From here until the next onEnter the control pointers are null and calls such as updateData
    // or setDefaultInputText do nothing. m_channel is kept on purpose of the return: onEnter
    // reopens that channel.
    m_list = nullptr;
    m_publicList = nullptr;
    m_privateList = nullptr;
    m_publicPanel = nullptr;
    m_privatePanel = nullptr;
    m_inputBar = nullptr;
    m_menu = nullptr;
    m_icon = nullptr;
    m_tabs.clear();
    m_selected = -1;
    m_menuFromLink = false;
    m_targetGuid = -1;
    SDialogBase::onExit();
}

void ChatHistoryUI::registerNetMessage(int id, engine::NotifyFn handler) {
    // Notifications are named by the message id in decimal, so 1602 is observed as "1602". Removal
    // has to build the same text to find the observer.
    engine::Notifier::get().addObserver(this, handler, ZurEvadi::stringWithFormat("%d", id));
}

void ChatHistoryUI::unregisterNetMessage(int id) {
    engine::Notifier::get().removeObserver(this, ZurEvadi::stringWithFormat("%d", id));
}

void ChatHistoryUI::onDialogClose(engine::Node*, void*) {
    // As a dialog the window is closed by the HUD; as a child of another screen it is closed
    // through ChatUI. The menu actions below make the same distinction.
    if (m_winType == kWinDialog)
        MainUICtrl::shareMainUICtrl()->closeDialog();
    else
        ChatUI_CloseAsChildTypeChatHistory();
}

// ---- tabs and lists ----

void ChatHistoryUI::onTypeButtonClick(engine::Node* sender, void*) {
    if (!sender) return;
    // The tag is the channel plus one, so tag 4 opens channel 3, the whispers. setTab uses the
    // same number as key into m_tabs, so a tab's tag and its key must agree.
    const int tab = sender->getTag() - 1;
    setTab(tab);
    if (m_inputBar) m_inputBar->setDefaultType(tab);
    updateData(tab);
}

void ChatHistoryUI::setTab(int tab) {
    // m_selectedTab holds a key counted from 1 while the argument counts from 0: setTab(3) lights
    // key 4. The old tab is switched off first, so choosing the same tab again leaves it on. At
    // the start -1 matches no button.
    if (SScale9ToggleButton* previous = getTabButton(m_selectedTab)) previous->setToggleIndex(0);
    if (SScale9ToggleButton* next = getTabButton(tab + 1)) {
        next->setToggleIndex(1);
        m_selectedTab = tab + 1;
    }
    const bool whisper = tab == kWhisperChannel;
    if (m_publicPanel) m_publicPanel->setVisible(!whisper);
    if (m_privatePanel) m_privatePanel->setVisible(whisper);
    if (m_inputBar) m_inputBar->setDefaultType(tab);
}

void ChatHistoryUI::setDefaultInputText(const char* text) {
    if (text && m_inputBar) m_inputBar->setInputText(text);
}

void ChatHistoryUI::pastePropItem(int id, const char* name, int pasteType) {
    if (m_inputBar) m_inputBar->pastePropItem(id, name, pasteType);
}

void ChatHistoryUI::updateChatList() {
    if (m_channel != -1) updateData(m_channel);
}

void ChatHistoryUI::clearList() {
    if (m_list) m_list->removeAllButton();
}

void ChatHistoryUI::updateData(int channel) {
    // Whispers have a list of their own; the other channels share the public one. m_channel
    // changes only when that list exists, so before onEnter and after onExit the remembered
    // channel is not lost.
    m_list = channel == kWhisperChannel ? m_privateList : m_publicList;
    if (!m_list) return;
    m_channel = channel;
    clearList();
    // Opening the whisper list counts as having noticed the new message, so the blinking ends
    // here.
    if (channel == kWhisperChannel && m_icon && m_icon->isVisible()) {
        m_icon->stopAllActions();
        m_icon->setVisible(false);
    }
    // A copy: the store refills its result on the next call.
    const std::vector<SChatMsgMeta> lines = ChatMsgDataMgr::getInstance()->getMsgList(channel);
    for (const SChatMsgMeta& line : lines) appendChatMessage(line.sequence, line.msg, true);
    // The scroll to the end is started after the last row is added, so that it aims at the full
    // list; an empty channel needs none.
    if (!lines.empty()) startCorrectScrollToEnd();
}

void ChatHistoryUI::updateChatList(int sequence, const MSG_CHAT_MESSAGE& message) {
    // Channel 0 also takes in the channels above 4: a line of channel 5 appears there and under
    // its own channel, while a line of channel 2 is ignored unless channel 2 is open.
    if (!(message.channel == m_channel || (m_channel == 0 && message.channel > 4))) return;
    if (!m_list) return;
    if (m_list->GetButtonByTag(kPlaceholderTag)) m_list->removeAllButton();
    // A whisper rebuilds the whole private list instead of adding one row, and so ends at the last
    // line wherever the reader had scrolled.
    if (message.channel == kWhisperChannel) {
        updateData(kWhisperChannel);
        return;
    }
    // Measured before the row is added, because a longer list can move its end. With position and
    // end both at 500 the list follows the new line; at 300 of 500 the reader is looking at older
    // lines and is left there.
    const bool atEnd = std::fabs(m_list->getRealPoint() - m_list->getMaxPoint()) < kAtEnd;
    appendChatMessage(sequence, message, true);
    if (atEnd) startCorrectScrollToEnd();
}

void ChatHistoryUI::appendChatMessage(int sequence, const MSG_CHAT_MESSAGE& message, bool pushBack) {
    if (!m_list) return;
    // A lone placeholder row must go before a real line is added, or it would stay above the lines
    // and count towards the capacity below.
    if (m_list->count() == 1 && m_list->GetButtonAtIndex(0) &&
        m_list->GetButtonAtIndex(0)->getTag() == kPlaceholderTag)
        m_list->removeAllButton();
    // Keeps the list no longer than the store. With a capacity of 50, the 51st line first removes
    // row 0, which is the oldest because the callers here add at the back; the remaining rows are
    // then laid out again.
    if (m_list->count() >= ChatMsgDataMgr::getInstance()->getCapacity()) {
        m_list->removeButtonByIndex(0);
        m_list->UpdateAllButtonShowItemPos();
    }
    // The cast is not checked at run time, so createInfoItem must return only rows that derive
    // from SScale9Button.
    auto* row = static_cast<SScale9Button*>(createInfoItem(sequence, message));
    m_list->addButton(row, pushBack, this, ENGINE_CALLND(ChatHistoryUI::onLongClickListItem));
}

engine::Node* ChatHistoryUI::createInfoItem(int sequence, const MSG_CHAT_MESSAGE& message) {
    ChatInfoItemBase* row = nullptr;
    if (message.channel == kWhisperChannel) {
        ChatWhiperInfoItem* whisper = ChatWhiperInfoItem::createListMode(sequence, message);
        whisper->enableBlinkNewMsg(true);
        row = whisper;
    } else {
        row = ChatInfoItem::create(sequence, message);
    }
    // The sequence serves as the row's tag, so kPlaceholderTag must stay outside the range of
    // sequences; otherwise a real line would be taken for the placeholder and the list emptied.
    row->setTag(sequence);
    row->setHrefCallback(this, ENGINE_CALLND(ChatHistoryUI::onHrefClicked));
    return row;
}

void ChatHistoryUI::onRecvChatMsg(engine::Object* message) {
    int32_t channel = 0;
    int32_t sequence = 0;
    // Both numbers must be readable before the store is asked: channel at byte 0, sequence at byte
    // 4, hence at least 8 bytes. The list then judges by the channel in the stored line, not by
    // the one in the record.
    if (!readInt32(message, 0, channel, "onRecvChatMsg") || !readInt32(message, 4, sequence, "onRecvChatMsg"))
        return;
    const SChatMsgMeta line = ChatMsgDataMgr::getInstance()->getMsgData(channel, sequence);
    updateChatList(sequence, line.msg);
}

void ChatHistoryUI::onRecvNewWhipserMsg(engine::Object*) {
    // With the whisper channel open the icon stays off, since the reader is already looking at
    // that list.
    if (m_icon && m_channel != kWhisperChannel) startNewWhisperMsgAction();
}

void ChatHistoryUI::startNewWhisperMsgAction() {
    blink(m_icon);
}

void ChatHistoryUI::onRespChatPostResult(engine::Object* message) {
    int32_t result = 0;
    if (!readInt32(message, 4, result, "onRespChatPostResult")) return;
    // Only result 1 puts the cached text back into the input bar; other results leave the bar as
    // it is.
    if (result == 1 && m_inputBar) m_inputBar->restoreCachedText();
}

// ---- scroll correction ----

void ChatHistoryUI::startCorrectScrollToEnd() {
    // The address of m_list is passed, not the list itself, so a later tab change or exit can be
    // seen through it.
    m_scrollToEnd.start(this, &m_list);
}

void ChatHistoryUI::stopCorrectScrollToEnd() {
    m_scrollToEnd.stop(this);
}

void ChatHistoryUI::correctSrollEndPos(float) {
    m_scrollToEnd.step(this);
}

// ---- the menu ----

void ChatHistoryUI::onLongClickListItem(engine::Node* sender, void*) {
    ChatInfoItemBase* row = dynamic_cast<ChatInfoItemBase*>(sender);
    if (!row) return;
    // A whisper row skips the menu and goes straight to the private chat with the other player of
    // that line.
    if (m_channel == kWhisperChannel) {
        m_selected = row->getItemData();
        const SChatMsgMeta line = ChatMsgDataMgr::getInstance()->getMsgData(kWhisperChannel, m_selected);
        onClickWhisperMenuItem(line.msg);
        return;
    }
    if (!m_menu) return;
    m_selected = row->getItemData();
    // Shown before it is adjusted, because adjustPopMenuItem may hide it again, as for the
    // player's own lines. In the other order show would bring the hidden menu back.
    m_menu->show();
    adjustPopMenuItem(m_selected);
}

void ChatHistoryUI::setPopmenuTitle(const char* text) {
    if (text && m_menu) m_menu->setTitle(text);
}

void ChatHistoryUI::adjustPopMenuItem(int sequence) {
    if (!m_menu || m_menu->count() == 0) return;
    const SChatMsgMeta line = ChatMsgDataMgr::getInstance()->getMsgData(m_channel, sequence);
    const MSG_CHAT_MESSAGE& msg = line.msg;
    const int count = m_menu->count();
    std::string title;
    // Lines of channels 5 and 6 get no menu.
    if (msg.channel == 5 || msg.channel == 6) {
        m_menu->setVisible(false);
        return;
    }
    if (msg.channel == kWhisperChannel) {
        // The title names the other side of the conversation: the sender when the line was
        // received, the receiver when the player wrote it. The whisper entry is disabled here.
        title = msg.receiverGuid == ownGuid() ? utf8FieldText(msg.senderName, sizeof(msg.senderName))
                                              : utf8FieldText(msg.receiverName, sizeof(msg.receiverName));
        for (int tag = 1; tag <= count; ++tag) m_menu->setMenuItemEnabled(tag, tag != kWhisper);
    } else {
        if (msg.senderGuid == ownGuid()) {
            m_menu->setVisible(false);
            return;
        }
        title = utf8FieldText(msg.senderName, sizeof(msg.senderName));
        for (int tag = 1; tag < count; ++tag) m_menu->setMenuItemEnabled(tag, true);
    }
    setPopmenuTitle(title.c_str());
}

void ChatHistoryUI::onHrefClicked(engine::Node*, void* data) {
    const auto* event = static_cast<const ChatMsgContPanel::SHrefEvtArg*>(data);
    // Only links with code 0 and at least two arguments count: the first is the player's guid as
    // text, the second the name, for example "1001" and "Nova". Both are indexed below, so the
    // size must be checked first.
    if (!event || event->code != 0 || event->args.size() < 2) return;
    m_menuFromLink = true;
    m_linkArgs = event->args;
    m_targetGuid = readGuid(m_linkArgs[0]);
    if (!m_menu || m_targetGuid == ownGuid()) return;
    setPopmenuTitle(m_linkArgs[1].c_str());
    for (int tag = 1; tag <= m_menu->count(); ++tag) m_menu->setMenuItemEnabled(tag, true);
    m_menu->setVisible(true);
}

// Leaves m_targetGuid alone, because an awaited 1624 answer is still compared with it.
void ChatHistoryUI::resetMenuState() {
    m_selected = -1;
    m_menuFromLink = false;
    m_linkArgs.clear();
}

void ChatHistoryUI::onPopMenuItemClicked(engine::Node*, void* data) {
    const auto* arg = static_cast<const SSPopMenu::SSPopMenuArg*>(data);
    // With no channel chosen or no stored line in it, the click only clears the selection and no
    // action runs, even for a link.
    if (arg && m_channel >= 0 && ChatMsgDataMgr::getInstance()->getSpecifyMsgCount(m_channel) > 0) {
        MSG_CHAT_MESSAGE message;
        // A link has no stored line behind it, so a record is made up with just the sender's guid
        // and name. The name is limited to 63 bytes and copied without a terminator, so its end
        // depends on the record starting out zeroed.
        if (m_menuFromLink && m_linkArgs.size() >= 2) {
            message.senderGuid = readGuid(m_linkArgs[0]);
            const std::string name = ChatInputBar::limitName(m_linkArgs[1].c_str(), kMaxNameBytes);
            std::memcpy(message.senderName, name.data(), name.size());
        } else {
            message = ChatMsgDataMgr::getInstance()->getMsgData(m_channel, m_selected).msg;
        }
        const int tag = arg->m_tag;
        // Tag and message are local copies by now, so the selection can be cleared. It is cleared
        // before the action runs because several actions close this window, and no member is
        // touched after that.
        resetMenuState();
        onClickMenuItem(tag, message);
        return;
    }
    resetMenuState();
}

void ChatHistoryUI::onPopMenuClose(engine::Node*, void* data) {
    const auto* point = static_cast<const engine::Vec2*>(data);
    // Reacts to a point given with the event: inside the menu's box "9/1" nothing happens, outside
    // the menu closes and its target is forgotten. Edges count as inside: a box at (100, 50) sized
    // 200 by 300 still contains (300, 350). Point and box position must use the same coordinates.
    engine::Node* bounds = m_menu ? FindControl("9/1") : nullptr;
    if (!point || !bounds) return;
    const engine::Vec2 at = bounds->getPosition();
    const engine::Size2 size = bounds->getContentSize();
    const bool inside = point->x >= at.x && point->x <= at.x + size.width && point->y >= at.y &&
                        point->y <= at.y + size.height;
    if (inside) return;
    m_menu->setVisible(false);
    m_selected = -1;
    m_menuFromLink = false;
    m_targetGuid = -1;
}

void ChatHistoryUI::onClickMenuItem(int tag, const MSG_CHAT_MESSAGE& message) {
    switch (tag) {
        case kView:
            onClickViewMenuItem(message);
            break;
        case kMail:
            onClickMailMenuItem(message);
            break;
        case kGoTo:
            // A link with an unreadable guid arrives here as -1 and is dropped. The target is
            // stored before the call because onClickEnterMenuItem takes the guid from
            // m_targetGuid, not from its argument.
            if (message.senderGuid >= 0) {
                m_targetGuid = message.senderGuid;
                onClickEnterMenuItem(message);
            }
            break;
        case kWhisper:
            onClickWhisperMenuItem(message);
            break;
        case kFriend:
            onClickAddAsFriendMenuItem(message);
            break;
        case kInvite:
            onClickInviteJoinCorpsMenuItem(message);
            break;
        default:
            break;
    }
}

void ChatHistoryUI::onClickViewMenuItem(const MSG_CHAT_MESSAGE& message) {
    int64_t guid = message.senderGuid;
    // For a whisper the player wrote, the interesting person is the receiver; otherwise the sender
    // is shown.
    if (message.channel == kWhisperChannel && message.senderGuid == ownGuid()) guid = message.receiverGuid;
    UserInfoViewer_Show(guid, -1);
    if (m_winType != kWinDialog) ChatUI_CloseAsChildTypeChatHistory();
}

void ChatHistoryUI::onClickMailMenuItem(const MSG_CHAT_MESSAGE& message) {
    const std::string name = fieldText(message.senderName, sizeof(message.senderName));
    Email_ShowComposeUI(name.c_str(), nullptr, true);
    if (m_winType != kWinDialog) ChatUI_CloseAsChildTypeChatHistory();
}

void ChatHistoryUI::onClickEnterMenuItem(const MSG_CHAT_MESSAGE&) {
    // Removing first keeps a single observer when the entry is chosen again before an answer came.
    // It is registered before the request goes out, so the answer cannot be missed.
    unregisterNetMessage(1624);
    registerNetMessage(1624, ENGINE_NOTIFY(ChatHistoryUI::onRecvUserInfo));
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_USERINFO(m_targetGuid, -1, -1, -1, "");
}

void ChatHistoryUI::onRecvUserInfo(engine::Object* message) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    const int length = msg && msg->getMsgData() ? msg->GetMsgLength() : 0;
    if (length < kUserInfoLength) {
        engine::Log::print("ChatHistoryUI::onRecvUserInfo() record of %d bytes, %d needed: ignored", length,
                           kUserInfoLength);
        return;
    }
    int64_t guid = 0;
    std::memcpy(&guid, msg->getMsgData() + 4, 8);
    // 1624 answers may concern another player, so one with a different guid is passed over and the
    // observer stays on for the awaited one.
    if (guid != m_targetGuid) return;
    unregisterNetMessage(1624);
    // Kept for onRecvMapAreaMsg, which looks for the star with this id.
    std::memcpy(&m_targetPosition, msg->getMsgData() + 104, 8);
}

void ChatHistoryUI::onClickWhisperMenuItem(const MSG_CHAT_MESSAGE& message) {
    // Picks the other side of the line. If the player's guid is 7, a line from 7 to 9 opens the
    // chat with 9, and so does a line from 9 to 7.
    const bool mine = message.senderGuid == ownGuid();
    const int64_t guid = mine ? message.receiverGuid : message.senderGuid;
    const int64_t second = mine ? message.receiverQelId : message.senderQelId;
    const std::string name = mine ? fieldText(message.receiverName, sizeof(message.receiverName))
                                  : fieldText(message.senderName, sizeof(message.senderName));
    if (m_winType != kWinDialog) {
        ChatUI_OpenWhisperAsChildType(guid, second, name.c_str());
        ChatUI_CloseAsChildTypeChatHistory();
        return;
    }
    ChatUI_OpenWhisper(guid, second, name.c_str());
    // The private chat is now current: give it its partner.
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (ChatWhisperUI* whisper = dynamic_cast<ChatWhisperUI*>(hud->getCurrentDialog())) {
        // Skipped when the open chat already has this partner, so its lines are not loaded a
        // second time.
        if (whisper->getTargetGuid() != guid) {
            whisper->SetTargetGuid(guid, second, name.c_str());
            whisper->updateChatList();
        }
    }
}

void ChatHistoryUI::onClickAddAsFriendMenuItem(const MSG_CHAT_MESSAGE& message) {
    // Adding oneself sends no request; the local code -1 selects the matching tip at once.
    if (message.senderGuid == ownGuid()) {
        showAddFriendResultTip(-1);
        return;
    }
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ADDFRIEND(message.senderGuid);
}

void ChatHistoryUI::onClickInviteJoinCorpsMenuItem(const MSG_CHAT_MESSAGE& message) {
    if (message.senderGuid == ownGuid()) showInviteJoinCorpsResultTip(100, nullptr);
    // Another player's message: no invitation request exists; nothing is sent or shown.
}

void ChatHistoryUI::onRecvAddFriendRespMsg(engine::Object* message) {
    int32_t result = 0;
    if (readInt32(message, 4, result, "onRecvAddFriendRespMsg")) showAddFriendResultTip(result);
}

// Codes 1 and 2 share one text, -1 is the local code for adding oneself, and a code outside the
// list shows nothing.
void ChatHistoryUI::showAddFriendResultTip(int code) {
    const char* key = nullptr;
    switch (code) {
        case 0:
            key = "FriendText18";
            break;
        case 1:
        case 2:
            key = "FriendText17";
            break;
        case 3:
            key = "FriendText19";
            break;
        case -1:
            key = "FriendText20";
            break;
        default:
            return;
    }
    toast(CCLocalizedString(key, key));
}

void ChatHistoryUI::showInviteJoinCorpsResultTip(int code, const char* name) {
    const std::string key = ZurEvadi::stringWithFormat("InviteJoinCorps%d", code);
    const std::string text = CCLocalizedString(key.c_str(), key.c_str());
    // The code picks the text, so 3 reads "InviteJoinCorps3". For these five codes that text is a
    // format string given the name, so it may hold at most one string placeholder; a null name
    // becomes empty. The other texts are shown as they are, and a percent sign in them stays
    // literal.
    if (code == 0 || code == 2 || code == 3 || code == 7 || code == 8)
        toast(ZurEvadi::stringWithFormat(text.c_str(), name ? name : ""));
    else
        toast(text);
}

// ---- going to a position ----

void ChatHistoryUI::requestMapArea(int64_t galaxyId) {
    m_region = RadarUI_GalaxyIdToRegionID(galaxyId);
    // Taken off first so that a second call before the answer does not leave two observers on
    // 1251.
    unregisterNetMessage(1251);
    registerNetMessage(1251, ENGINE_NOTIFY(ChatHistoryUI::onRecvMapAreaMsg));
}

void ChatHistoryUI::onRecvMapAreaMsg(engine::Object* message) {
    // A negative position means no star is being looked for, so the observer has nothing left to
    // wait for.
    if (m_targetPosition < 0) {
        unregisterNetMessage(1251);
        return;
    }
    SMessage* msg = dynamic_cast<SMessage*>(message);
    const int length = msg && msg->getMsgData() ? msg->GetMsgLength() : 0;
    if (length < kMapAreaHead) {
        engine::Log::print("ChatHistoryUI::onRecvMapAreaMsg() record of %d bytes, %d needed: ignored", length,
                           kMapAreaHead);
        return;
    }
    const char* data = msg->getMsgData();
    // The count is one byte, read as unsigned because 200 would turn negative where char is
    // signed.
    const int announced = static_cast<uint8_t>(data[6]);
    // Whole entries that fit behind the 7 byte head: 307 bytes hold (307 - 7) / 100 = 3. The
    // smallest of announced, held and capacity is used, so a wrong count cannot lead the loop past
    // the record.
    const int held = (length - kMapAreaHead) / kMapAreaEntry;
    const int count = std::min({announced, held, static_cast<int>(MSG_RESP_MAPAREA::kCapacity)});
    if (count != announced)
        engine::Log::print("ChatHistoryUI::onRecvMapAreaMsg() %d stars announced, %d read", announced, count);
    for (int i = 0; i < count; ++i) {
        MSG_RESP_MAPAREA_TMP entry;
        // The entry type must not be larger than the 100 byte step, or the copy of the last entry
        // would run past the data. Copying also avoids reading through a pointer that may not be
        // aligned.
        std::memcpy(static_cast<void*>(&entry), data + kMapAreaHead + i * kMapAreaEntry, sizeof(entry));
        if (entry.galaxyId != m_targetPosition) continue;
        // The search is ended before entering, because doEnterStart closes the window. If no entry
        // matches, position and observer stay, and the next 1251 message is searched too.
        m_targetPosition = -1;
        unregisterNetMessage(1251);
        doEnterStart(entry);
        return;
    }
}

void ChatHistoryUI::doEnterStart(const MSG_RESP_MAPAREA_TMP& entry) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    // Without player data home is -1, which a found entry cannot equal, since its id matched a
    // position of 0 or more.
    const int64_t home = hub->getPlayerInfo() ? hub->getPlayerRoleInfo()->homeId : -1;
    if (entry.galaxyId == home) {
        hud->returnHome();
    } else {
        // The visited star is described in the shared map control before message 1100 is sent, so
        // the data is in place when an answer arrives.
        map->isVisiting = true;
        map->viewGalaxyId = entry.galaxyId;
        map->viewOwnerId = entry.ownerGuid;
        map->viewRelation = entry.viewRelation;
        map->viewState = entry.viewState;
        // Kinds above 4 are treated as 4: a 9 is stored as 4, a 2 stays 2.
        map->placeKind = std::min<uint8_t>(entry.placeKind, 4);
        NetCtrl::shareNetCtrl()->sendMsgWithMsgId(1100);
    }
    if (m_winType != kWinDialog) ChatUI_CloseAsChildTypeChatHistory();
    hud->closeDialog();
    if (map->viewState == 1) {
        // The battle type is set before the view is switched, so the battle map already has it
        // when it comes up. The switch itself is made only if a main view exists.
        BattleMap::sharedBattleMap()->setBattleType(2);
        if (MainViewCtrl::hasInstance()) MainViewCtrl::shareMainViewCtrl()->showMainView(kBattleMapView);
    } else {
        hud->switchView(0);
    }
}
