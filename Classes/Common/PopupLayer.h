// A touch catcher for pop-ups: a layer at touch priority -200 (until set
// otherwise) that swallows what it claims. In full-window mode (the default)
// it claims every touch; otherwise a touch beginning outside its own
// rectangle (0, 0, content size) calls the touch-outside callback with
// (layer, null) and is swallowed, and a touch inside is left to others.
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "engine/Object.h"

class PopupLayer : public engine::Layer {
public:
    static constexpr int kDefaultPriority = -200;

    static PopupLayer* create();
    PopupLayer();

    bool init() override;
    void setFullWindow(bool on) { m_fullWindow = on; }
    bool isFullWindow() const { return m_fullWindow; }
    void setTouchOutFunc(engine::Object* target, engine::CallNDFn fn);

    bool onTouchBegan(engine::Touch* touch) override;

private:
    engine::WeakRef<engine::Object> m_outTarget;
    engine::CallNDFn m_outFn = nullptr;
    bool m_fullWindow = true;
};
