// The chat strip of the main screen ("ChatUI.xml", element "ChatUI"): the
// toggle button "1" and the three-line text view "2" (SimpleHtmlParser). It
// slides between three places below its default position: 0 expanded, 1
// shrunk (108 lower), 2 hidden (158 lower). Every line the chat store
// announces (2635) is formatted and appended; a refused post (1627) shows a
// toast. A tap on the band of the text view opens the chat history window.
// Observers and the touch registration live while the strip is on the
// stage. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Layout/SFileNode.h"
#include "NetCenter/MsgRequest1600.h"
#include "engine/TouchDelegate.h"

class ChatHistoryUI;
class ChatWhisperUI;
class CMScale9Button;
class SimpleHtmlParser;

namespace engine {
class Touch;
}

class ChatUI : public SFileNode, public engine::TouchDelegate {
public:
    static constexpr const char* kLayout = "ChatUI.xml";
    static constexpr int kDefaultPriority = -75;
    static constexpr int kShrinkSound = 37;
    static constexpr int kExpandSound = 17;
    static constexpr int kFontSize = 18;
    static constexpr int kLines = 3;
    static constexpr float kTapDrift = 5.f;
    static constexpr float kShowDelay = 0.3f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kStepCount = 2;
    static const float kSteps[kStepCount];  // 108, 50

    // Null when the layout does not load.
    static ChatUI* create(int touchPriority);
    ~ChatUI() override;

    bool initLayout() override;
    void onEnter() override;
    void onExit() override;

    void appendChatData(const MSG_CHAT_MESSAGE& msg);
    void clear();
    int clearCount() const { return m_clears; }
    void setDisplaeyLines(int lines);
    int getDisplaeyLines() const;
    void onSendMsg(engine::Node* node, void* data);

    void shrinkPanel(bool animated, float delay);
    void expandPanel(bool animated, float delay);
    // Remembers the state (unless hidden) and hides, or only remembers.
    void hidePanel(bool animated, bool rememberOnly);
    // Back to the remembered state after 0.3 s, unless skipped.
    void showPanel(bool animated, bool skip);
    bool isPanelExpanded() const { return m_state == 0; }
    bool isPanelShrinked() const { return m_state == 1; }
    bool isPanelHidden() const { return m_state == 2; }
    int getState() const { return m_state; }
    int getRememberedState() const { return m_remembered; }

    void setDefaultPos(const engine::Vec2& pos) { m_defaultPos = pos; }
    const engine::Vec2& getDefaultPos() const { return m_defaultPos; }
    // The place of state s: the default position less the first s steps.
    engine::Vec2 placeOf(int state) const;

    // The touch lies on the band one view height below the view's origin.
    bool isInDispRect(engine::Touch* touch);
    void registerNetMessage(int id, engine::NotifyFn handler);
    void unregisterNetMessage(int id);

    // Touch delegate, in slot order after the base's.
    virtual bool ccTouchBegan(engine::Touch* touch);
    virtual void ccTouchMoved(engine::Touch* touch);
    virtual void ccTouchEnded(engine::Touch* touch);
    virtual void registerWithTouchDispatcher();
    virtual bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled);
    bool onTouchBegan(engine::Touch* touch) override { return ccTouchBegan(touch); }
    void onTouchMoved(engine::Touch* touch) override { ccTouchMoved(touch); }
    void onTouchEnded(engine::Touch* touch) override { ccTouchEnded(touch); }

    void setTouchPriority(int priority);
    bool isRegistered() const { return m_registered; }

    void doShrink(int state, bool animated, float delay);
    void doExpand(int state, bool animated, float delay);
    void doMoveAction(const engine::Vec2& target, float delay, bool elastic);
    void onMoveAnimateFinished();
    void onShrinkBtnClicked(engine::Node* node, void* data);
    void onRecvChatMsg(engine::Object* message);
    void onRespChatResult(engine::Object* message);

    SimpleHtmlParser* getTextView() const { return m_textView; }
    CMScale9Button* getToggleButton() const { return m_toggle; }

private:
    explicit ChatUI(int touchPriority);

    SimpleHtmlParser* m_textView = nullptr;  // nodes of the layout
    CMScale9Button* m_toggle = nullptr;
    engine::Vec2 m_touchBegin;
    bool m_touchEnabled = true;
    bool m_registered = false;
    int m_layoutWidth = 0;
    int m_layoutHeight = 0;
    engine::Vec2 m_defaultPos;
    int m_state = 0;
    int m_remembered = 0;
    int m_clears = 0;
};

// Opens the chat history window (dialog type 12) on a channel tab with the
// input line prefilled (null: left as it is). Each request is also recorded.
void ChatUI_OpenChatHistory(int tab, const char* text);

struct ChatHistoryRequest {
    int count = 0;  // requests so far
    int tab = -1;
    bool prefilled = false;
    std::string text;
};
const ChatHistoryRequest& ChatUI_LastHistoryRequest();
void ChatUI_ResetHistoryRequests();

// The other chat openers. ChatUI_PasteItemInfo shows the chat history on
// tab 0 with the item link pasted; ChatUI_OpenWhisper makes the private chat
// (13) current over the open dialog, with the partner set. The AsChildType
// forms keep one window of each kind (type 1) in a slot, laid over the HUD
// at z 200 and centred; a slot's window taken off the screen another way is
// replaced by a new one at the next open. The close forms remove and forget
// the slot's window. The card openers open the card viewer. Every call is
// recorded.
void ChatUI_PasteItemInfo(int id, const char* name, int pasteType);
void ChatUI_OpenChatHistoryAsChildType(int tab, const char* text);
void ChatUI_OpenWhisper(int64_t guid, int64_t secondId, const char* name);
void ChatUI_OpenWhisperAsChildType(int64_t guid, int64_t secondId, const char* name);
void ChatUI_CloseAsChildTypeWhisper();
void ChatUI_CloseAsChildTypeChatHistory();
void ChatUI_ClickCommanderCard(int propsId, const engine::Vec2& point);
void ChatUI_ClickCommanderCard2(int cardId, int level, const engine::Vec2& point);

struct ChatOpenerCall {
    std::string opener;  // the function's name
    int64_t first = 0;   // its first and second numbers
    int64_t second = 0;
    std::string text;  // its text ("" for null)
};
// The child windows in their slots, null when none.
ChatHistoryUI* ChatUI_ChildChatHistory();
ChatWhisperUI* ChatUI_ChildWhisper();

const std::vector<ChatOpenerCall>& ChatUI_OpenerCalls();
void ChatUI_ResetOpenerCalls();
