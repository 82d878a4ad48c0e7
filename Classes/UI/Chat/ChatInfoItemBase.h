// The base of every chat-like list row: a scale-9 list row carrying its own
// layout, with a rich-text panel for the message, a name label, the name bar
// and the text background, sized to its text: with L the panel's line
// height and T the height of its text, the row is 40 + 1.6 T high less 16
// for every line after the first (each further line adds 1.6 L - 16), never
// below the base height. The row is keyed (and tagged) by the message's
// sequence number in the chat store. Rows of other screens derive from it
// too. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "NetCenter/MsgRequest1600.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class ChatMsgContPanel;
class RichTextLabel;
namespace engine {
class Scale9Sprite;
}

class ChatInfoItemBase : public SScale9ButtonItemBase {
public:
    static constexpr float kSideSpace = 94.f;
    static constexpr float kBaseHeight = 80.f;
    static constexpr float kNameBarHeight = 40.f;
    static constexpr float kLineGrowth = 1.6f;
    static constexpr float kLineShrink = 16.f;
    static constexpr int kDefaultLineHeight = 26;

    ~ChatInfoItemBase() override = 0;

    int64_t getID() const { return m_key; }
    int64_t getGuid() const { return m_senderGuid; }
    // The key when it is 0 or more, else the low 32 bits of the sender guid.
    int getItemData() const;
    int getLineHeight() const;
    int getChannel() const { return m_channel; }
    int getKind() const { return m_kind; }
    float getCurrentHeight() const { return m_currentHeight; }
    const engine::Size2& getBaseSize() const { return m_baseSize; }
    void setBaseSize(const engine::Size2& size) { m_baseSize = size; }
    void setHrefCallback(engine::Object* target, engine::CallNDFn selector);
    static float calculateWidth();
    void updateContentSize();
    virtual void updateExtralObjectContentSize(const engine::Size2& size);

    ChatMsgContPanel* getTextPanel() const { return m_textPanel; }
    RichTextLabel* getNameLabel() const { return m_nameLabel; }
    const std::string& getTextMarkup() const { return m_textMarkup; }
    const std::string& getNameMarkup() const { return m_nameMarkup; }

protected:
    ChatInfoItemBase(int key, const char* layoutFile);
    // Channel, kind, sender and the two mark-ups of the record.
    void setMessage(const MSG_CHAT_MESSAGE& message);
    // The controls of the row layout; the stored link callback to the panel.
    void initItemStyle();
    void passHrefCallback();
    // The one-panel broadcast rows: the text mark-up appended to the panel,
    // then the row sized to it and the panel grown to its text and centred,
    // links touchable 1.6 lines high.
    void showTextInPanel();
    void centreTextPanel();

    ChatMsgContPanel* m_textPanel = nullptr;  // controls of the layout
    RichTextLabel* m_nameLabel = nullptr;
    engine::Scale9Sprite* m_nameBar = nullptr;
    engine::Scale9Sprite* m_textBack = nullptr;
    std::string m_textMarkup;
    std::string m_nameMarkup;
    float m_currentHeight = 0.f;
    engine::Size2 m_baseSize;
    int m_channel = -1;
    int m_kind = 0;
    int64_t m_key;
    int64_t m_senderGuid = -1;
    engine::WeakRef<engine::Object> m_hrefTarget;
    engine::CallNDFn m_hrefSelector = nullptr;
};
