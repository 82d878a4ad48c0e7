// The line where the player writes chat ("ChatInputBar.xml", element
// "ChatInputBar"): the text field "1/1" (CursorTextField) and the send
// button "1/2". A send builds one MSG_CHAT_MESSAGE (1600) for the default
// channel, or channel 3 when a private partner is set, carrying the pasted
// item or card link when the text still starts with its "[name]" tag, and
// queues it through NetCtrl; then at most one send every 3 s ("ChatText20").
// The text "review" is no chat: it replays "review/review.data" of the
// writable folder on the battle map. The field's "MaxCharCount" limits the
// characters of the typed text; the text is then escaped and cut to 255
// bytes on a character and entity boundary, names to 63 bytes. The last
// sent text is kept for restoreCachedText. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Layout/SFileNode.h"
#include "NetCenter/MsgRequest1600.h"

class CMScale9Button;
class CursorTextField;

// What a pasted link refers to: 1 a commander card, anything else an item.
enum EChatPastePropType { kChatPasteProp = 0, kChatPasteCommanderCard = 1 };

class ChatInputBar : public SFileNode {
public:
    static constexpr const char* kLayout = "ChatInputBar.xml";
    static constexpr const char* kReviewFile = "review/review.data";
    static constexpr float kThrottleSeconds = 3.0f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kWhisperChannel = 3;
    static constexpr size_t kMaxTextBytes = 255;
    static constexpr size_t kMaxNameBytes = 63;

    struct SPropItemMeta {
        int id = -1;
        int type = 0;  // the message kind: 1 item, 2 commander card
        std::string name;
        SPropItemMeta() { reset(); }
        bool isValid() const { return id >= 0; }
        bool operator==(int other) const { return id == other; }
        void reset() {
            id = -1;
            name.clear();
            type = 0;
        }
        std::string toString() const { return "[" + name + "]"; }
    };

    // Autoreleased, layout loaded (a layout that does not load leaves no
    // controls: a send then only clears the bar).
    static ChatInputBar* create(int priority);
    ~ChatInputBar() override;

    bool initLayout() override;
    void updateData() override;
    void onShow() override;
    void onHide() override;
    void onEnter() override;
    void onExit() override;

    // Called as (bar, MSG_CHAT_MESSAGE*) after every send.
    void setCallback(engine::Object* target, engine::CallNDFn selector);
    // Any channel but 3 also forgets the private partner.
    void setDefaultType(int channel);
    int getDefaultType() const { return m_defaultChannel; }
    void setWhipserGuid(int64_t guid, int64_t accountId, const char* name);
    int64_t getWhisperGuid() const { return m_whisperGuid; }
    void setPrefixText(const char* text);
    void setInputText(const char* text) { setPrefixText(text); }
    const std::string& getPrefixText() const { return m_prefix; }
    void pastePropItem(int id, const char* name, int pasteType);
    const SPropItemMeta& getPastedPropItem() const { return m_pasted; }
    void clearText();
    void restoreCachedText();
    const std::string& getCachedText() const { return m_cached; }
    bool isReady() const { return m_ready; }
    CursorTextField* getTextField() const { return m_field; }
    CMScale9Button* getSendButton() const { return m_send; }

    void onSendMsgCallback(engine::Node* sender, void* data);
    void onBuyAndUseLoundSpeaker(engine::Node* sender, void* data);
    void onInputTextChanged(engine::Node* sender, void* data);

    void postChatMsg(int kind, int id);
    void fillMsgType(MSG_CHAT_MESSAGE& record);
    void fillMsgOtherInfo(MSG_CHAT_MESSAGE& record);
    bool checkSendAsPropMsg(std::string& text);
    void waitToSendNext();
    void onReadyToPostMsgAgain();

    // At most maxChars characters (<= 0: all), escaped, then at most maxBytes
    // bytes, never ending inside a character or an escape.
    static std::string limitText(const std::string& text, int maxChars, size_t maxBytes);
    // At most maxBytes bytes, never ending inside a character.
    static std::string limitName(const char* name, size_t maxBytes);

private:
    explicit ChatInputBar(int priority);
    void replayReview();
    void toast(const char* key);

    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_selector = nullptr;
    int m_defaultChannel = -1;
    std::string m_text;
    std::string m_cached;
    SPropItemMeta m_pasted;
    std::string m_prefix;
    bool m_ready = true;
    int64_t m_whisperGuid = -1;
    int64_t m_whisperAccount = -1;
    std::string m_whisperName;
    CursorTextField* m_field = nullptr;  // controls of the layout
    CMScale9Button* m_send = nullptr;
};
