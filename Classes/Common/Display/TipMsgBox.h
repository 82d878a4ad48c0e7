// The floating-tip layer: a singleton layer in the root view (z 204) that
// shows short mark-up tips in the upper part of the screen. Each new tip
// appears at the same place and pushes the older ones up 28 points; the
// seventh oldest fades out at once, so at most six stay. A tip can wait for
// a delay first; each expiring delay shows the oldest text still waiting.
// Hiding the layer hides every tip; their timers keep running. Main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/Layer.h"

class DelayHelper;
class TipMsgItem;

class TipMsgBox : public engine::Layer {
public:
    static constexpr int kZOrder = 204;
    static constexpr int kMaxShown = 6;

    // Built on first use and added to the root view, which owns it.
    static TipMsgBox* getInstance();
    static bool hasInstance();

    // Null text: nothing. delay > 0: shown after the delay; else at once.
    void show(const char* text, float delay);
    // Drops every waiting and shown tip.
    void reset();

    void removeChild(engine::Node* child, bool cleanup) override;
    using engine::Node::removeChild;

    // Shown tips, oldest first; texts still waiting, oldest first.
    const std::vector<TipMsgItem*>& getTips() const { return m_tips; }
    const std::vector<std::string>& getPendingTexts() const { return m_pendingTexts; }
    size_t timerCount() const { return m_timers.size(); }

private:
    TipMsgBox() = default;
    ~TipMsgBox() override;

    void showImpl(const char* text);
    void onDelayTimeout();
    void onTipItemShowTimeout(engine::Node* tip, void* data);

    std::vector<TipMsgItem*> m_tips;  // children
    std::vector<std::string> m_pendingTexts;
    std::vector<DelayHelper*> m_timers;  // children
};
