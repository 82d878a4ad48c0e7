// A private message ("ChatWhiperInfoItem.xml": the controls of ChatInfoItem
// plus the new-message icon "3/3", hidden when the layout loads). In list
// mode (one row per conversation on the history window's private tab) it
// takes touches and, with blink enabled, blinks its icon on the first
// refresh while the sender has unread private messages, clearing that flag;
// in dialogue mode (the private-chat window) it takes no touches.
// Main thread only.
#pragma once

#include "UI/Chat/ChatInfoItemBase.h"

class ChatWhiperInfoItem : public ChatInfoItemBase {
public:
    static constexpr const char* kLayout = "ChatWhiperInfoItem.xml";
    static constexpr float kFadeOutSeconds = 0.7f;
    static constexpr float kFadeInSeconds = 0.6f;

    // Autoreleased.
    static ChatWhiperInfoItem* create(int key, const MSG_CHAT_MESSAGE& message, bool dialogueMode);
    static ChatWhiperInfoItem* createDialogueMode(int key, const MSG_CHAT_MESSAGE& message) {
        return create(key, message, true);
    }
    static ChatWhiperInfoItem* createListMode(int key, const MSG_CHAT_MESSAGE& message) {
        return create(key, message, false);
    }
    ~ChatWhiperInfoItem() override;

    void enableBlinkNewMsg(bool enabled) { m_blink = enabled; }
    bool isBlinkEnabled() const { return m_blink; }
    bool isDialogueMode() const { return m_dialogueMode; }
    void startNewWhisperMsgAction();
    engine::Node* getNewMsgIcon() const { return m_icon; }

    bool ccTouchBegan(engine::Touch* touch) override;
    virtual void ccTouchMoved(engine::Touch* touch);
    void ccTouchEnded(engine::Touch* touch) override;
    void setPriority(int priority) override;
    bool initLayout() override;
    void updateData() override;
    void layoutItemContent() { updateContentSize(); }

private:
    ChatWhiperInfoItem(int key, bool dialogueMode);
    bool initData();

    bool m_dialogueMode;
    bool m_blink = false;
    bool m_tracking = false;
    engine::Node* m_icon = nullptr;  // control of the layout
};
