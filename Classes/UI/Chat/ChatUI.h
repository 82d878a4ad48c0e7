// The chat strip of the main screen: a layer whose shown area takes taps.
// The least the tutorial and the HUD need of it: touch began and ended, the
// shown-area test, a tap callback, and whether its panel is shown (the HUD
// shows, hides and expands it and clears it on entry). Layouts place it with
// the element "ChatUI". Main thread only.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/Object.h"

class ChatUI : public engine::Layer {
public:
    static constexpr int kDefaultPriority = -75;

    // Autoreleased; the strip is (width, height) and takes touches at `priority`.
    static ChatUI* create(int priority, const engine::Size2& size = engine::Size2(400, 120));

    // The touch lies inside (0, 0, content size) while the strip is visible.
    bool isInDispRect(engine::Touch* touch) const;
    bool ccTouchBegan(engine::Touch* touch);
    // A touch that ends inside calls the tap callback as (strip, null).
    void ccTouchEnded(engine::Touch* touch);
    void setTapFunc(engine::Object* target, engine::CallNDFn selector);

    // The message panel: shown, hidden or expanded (shown) by the HUD.
    void showPanel(bool animated, bool flag);
    void hidePanel(bool animated, bool flag);
    void expandPanel(bool animated, float delay);
    bool isPanelHidden() const { return m_panelHidden; }
    // Empties the strip.
    void clear();
    int clearCount() const { return m_clears; }

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override { return ccTouchBegan(touch); }
    void onTouchEnded(engine::Touch* touch) override { ccTouchEnded(touch); }

private:
    ChatUI() = default;

    int m_priority = kDefaultPriority;
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_selector = nullptr;
    bool m_panelHidden = false;
    int m_clears = 0;
};

// Opens the chat history window (dialog type 12) on a channel tab with the
// input line prefilled (null: nothing). The least the task helper needs: the
// window is the chat subsystem's; this records the request.
void ChatUI_OpenChatHistory(int tab, const char* text);

struct ChatHistoryRequest {
    int count = 0;  // requests so far
    int tab = -1;
    bool prefilled = false;
    std::string text;
};
const ChatHistoryRequest& ChatUI_LastHistoryRequest();
void ChatUI_ResetHistoryRequests();
