#include "UI/Chat/ChatUI.h"

#include "engine/Log.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

ChatUI* ChatUI::create(int priority, const engine::Size2& size) {
    ChatUI* chat = new ChatUI();
    if (!chat->init()) {
        chat->release();
        return nullptr;
    }
    chat->m_priority = priority;
    chat->ignoreAnchorPointForPosition(false);
    chat->setAnchorPoint(engine::Vec2(0, 0));
    chat->setContentSize(size);
    chat->setTouchMode(TouchMode::OneByOne);
    chat->setTouchEnabled(true);
    chat->autorelease();
    return chat;
}

bool ChatUI::isInDispRect(engine::Touch* touch) const {
    if (!touch || !isVisibleWithAncestors()) return false;
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    const engine::Size2& s = getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

bool ChatUI::ccTouchBegan(engine::Touch* touch) {
    return isInDispRect(touch);
}

void ChatUI::ccTouchEnded(engine::Touch* touch) {
    if (!isInDispRect(touch)) return;
    engine::Object* target = m_target.get();
    if (target && m_selector) (target->*m_selector)(this, nullptr);
}

void ChatUI::setTapFunc(engine::Object* target, engine::CallNDFn selector) {
    m_target.reset(target);
    m_selector = selector;
}

void ChatUI::showPanel(bool, bool) {
    m_panelHidden = false;
}

void ChatUI::hidePanel(bool, bool) {
    m_panelHidden = true;
}

void ChatUI::expandPanel(bool, float) {
    m_panelHidden = false;
}

void ChatUI::clear() {
    ++m_clears;
}

void ChatUI::registerWithTouchDispatcher() {
    engine::TouchDispatcher::get().addTargetedDelegate(this, m_priority, true);
}

namespace {
ChatHistoryRequest s_history;
}  // namespace

void ChatUI_OpenChatHistory(int tab, const char* text) {
    ++s_history.count;
    s_history.tab = tab;
    s_history.prefilled = text != nullptr;
    s_history.text = text ? text : "";
    engine::Log::print("ChatUI_OpenChatHistory() tab %d", tab);
}

const ChatHistoryRequest& ChatUI_LastHistoryRequest() {
    return s_history;
}

void ChatUI_ResetHistoryRequests() {
    s_history = ChatHistoryRequest();
}
