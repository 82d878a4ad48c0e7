// One floating tip: a bordered mark-up label (layout "TipMsgItem.xml",
// "1" the RichTextLabel) that pops in at (window width x 0.5, window height
// x 0.76), stays six seconds, fades out in 0.5 s and then calls its time-out
// callback with (tip, null). moveUp lifts it 28 points; fadeOut ends it in
// 0.1 s. Callback targets are not retained. Main thread only.
#pragma once

#include <string>

#include "Common/Layout/SFileNode.h"
#include "engine/Object.h"

class RichTextLabel;

class TipMsgItem : public SFileNode {
public:
    static constexpr int kPriority = -75;
    static constexpr float kMoveUp = 28.f;
    static constexpr float kHoldSeconds = 6.f;

    // Autoreleased; null text counts as empty.
    static TipMsgItem* create(const char* text);

    void setTimeOutCallback(engine::Object* target, engine::CallNDFn function);
    void show();
    void moveUp();
    void fadeOut();
    static engine::Vec2 getDefaultPos();

    const std::string& getText() const { return m_text; }
    RichTextLabel* getLabel() const { return m_label; }

    bool initLayout() override;
    void updateData() override;
    void onExit() override;

private:
    explicit TipMsgItem(const char* text);
    void onToHide();
    void onTimeOut();

    std::string m_text;
    RichTextLabel* m_label = nullptr;  // in the layout
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_function = nullptr;
};
