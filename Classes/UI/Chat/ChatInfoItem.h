// A public-channel message in the chat history window ("ChatInfoItem.xml":
// "3" the name bar with the name label "3/2", "4" the text background with
// the text panel "4/1"). The player's own messages and every message of a
// kind above 1 take no touches; a tap is a touch that began on the row.
// Main thread only.
#pragma once

#include "UI/Chat/ChatInfoItemBase.h"

class ChatInfoItem : public ChatInfoItemBase {
public:
    static constexpr const char* kLayout = "ChatInfoItem.xml";

    // Autoreleased.
    static ChatInfoItem* create(int key, const MSG_CHAT_MESSAGE& message);
    ~ChatInfoItem() override;

    bool ccTouchBegan(engine::Touch* touch) override;
    virtual void ccTouchMoved(engine::Touch* touch);
    void ccTouchEnded(engine::Touch* touch) override;
    void setPriority(int priority) override;
    bool initLayout() override;
    void updateData() override;
    void layoutItemContent() { updateContentSize(); }

private:
    explicit ChatInfoItem(int key);
    bool initData();

    bool m_tracking = false;
};
