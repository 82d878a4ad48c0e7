/*
 * Passes each touch phase to a single outside listener and then to the engine's own control
 * button. The three touch handlers share one shape: hold a reference to the button, call tell(),
 * run the base handler, let go. Nothing the listener does decides whether the base handler runs.
 */
#include "Common/Controls/BaseControlButton.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Touch.h"

BaseControlButton* BaseControlButton::create(engine::LabelTTF* title, engine::Scale9Sprite* background) {
    BaseControlButton* button = new BaseControlButton();
    if (!button->initWithLabelAndBackground(title, background)) {
        engine::Log::print("BaseControlButton::create() initialisation failed");
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

BaseControlButton::~BaseControlButton() = default;

void BaseControlButton::addListener(engine::Object* target, ListenerFn selector) {
    m_listenerTarget.reset(target);
    m_listenerSelector = selector;
}

void BaseControlButton::removeListener() {
    m_listenerTarget.reset(nullptr);
}

void BaseControlButton::tell(engine::Touch* touch, unsigned code) {
    engine::Object* target = m_listenerTarget.get();
    if (target == nullptr || m_listenerSelector == nullptr) return;
    // The call uses a copied selector and its own reference to the target, so a listener that
    // removes itself or registers another one in the middle of it leaves this call intact.
    const ListenerFn selector = m_listenerSelector;
    target->retain();
    (target->*selector)(touch, code);
    target->release();
}

// The listener may take the button off its parent: keep it for the phase.
bool BaseControlButton::ccTouchBegan(engine::Touch* touch) {
    retain();
    tell(touch, kPhaseBegan);
    // Kept in a local because release() may destroy the button.
    const bool claimed = engine::ControlButton::onTouchBegan(touch);
    release();
    return claimed;
}

void BaseControlButton::ccTouchMoved(engine::Touch* touch) {
    retain();
    tell(touch, kPhaseMoved);
    engine::ControlButton::onTouchMoved(touch);
    release();
}

void BaseControlButton::ccTouchEnded(engine::Touch* touch) {
    retain();
    tell(touch, kPhaseEnded);
    engine::ControlButton::onTouchEnded(touch);
    release();
}
