/*
 * Gathers the taps of its buttons and the touches on its background into one stored target and
 * member function. init comes first, since it clears the callback and the background pointer and
 * turns touch on. Button taps arrive through buttonTapped and background touches through
 * onTouchEnded; both end in callback, which does nothing without a live target and a selector.
 */
#include "Common/Controls/SDialog.h"

#include "Common/Controls/SButton.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

SDialog::SDialog() {
    m_touchMode = TouchMode::OneByOne;
    m_touchPriority = kTouchPriority;
    m_swallows = true;
}

SDialog::~SDialog() = default;

bool SDialog::init() {
    // Only the pointer is dropped: a background added earlier would stay a child, so setBGSprite
    // belongs after init.
    m_background.reset(nullptr);
    m_target.reset(nullptr);
    m_selector = nullptr;
    setTouchEnabled(true);
    m_initialised = true;
    return true;
}

void SDialog::setCallback(engine::Object* target, engine::CallNDFn selector) {
    m_target.reset(target);
    m_selector = selector;
}

void SDialog::callback(engine::Node* sender, void* data) {
    engine::Object* target = m_target.get();
    if (target == nullptr || m_selector == nullptr) return;
    // The callback may close the dialog: keep it and the target for the call.
    const engine::CallNDFn selector = m_selector;
    retain();
    target->retain();
    (target->*selector)(sender, data);
    target->release();
    // May destroy the dialog, so it comes last and no member is used after it.
    release();
}

void SDialog::buttonTapped(engine::Node* sender, void* data) {
    engine::Log::print("SDialog::buttonTapped");
    callback(sender, data);
}

SButton* SDialog::addButton(SButton* button) {
    if (button == nullptr) {
        engine::Log::print("SDialog::addButton() null button");
        return nullptr;
    }
    button->setTapFunc(this, ENGINE_CALLND(SDialog::buttonTapped));
    // Set before addChild so that a button entering a running scene registers at -76. Behind the
    // dialog's -75, the background would swallow its touches.
    button->setPriority(kButtonPriority);
    addChild(button, 0);
    return button;
}

SButton* SDialog::addButton(const std::string& frame, const std::string& downFrame,
                            const engine::Vec2& position) {
    SButton* button = SButton::createWithFrameNameAndDownFrameName(frame, downFrame);
    if (button == nullptr) {
        engine::Log::print("SDialog::addButton() no button of %s", frame.c_str());
        return nullptr;
    }
    button->setPosition(position);
    return addButton(button);
}

void SDialog::setBGSprite(engine::Sprite* sprite) {
    engine::Sprite* old = m_background.get();
    if (old != nullptr) removeChild(old, true);
    m_background.reset(sprite);
    if (sprite == nullptr) return;
    sprite->setPosition(0.f, 0.f);
    // z -1 keeps the background under the buttons, which are added at z 0, whichever comes first.
    addChild(sprite, -1);
}

void SDialog::setBGFrameName(const char* name) {
    if (name == nullptr) return;
    setBGSprite(ZurEvadi::createSprite(name));
}

void SDialog::registerWithTouchDispatcher() {
    engine::TouchDispatcher::get().addTargetedDelegate(this, kTouchPriority, true);
}

bool SDialog::onTouchBegan(engine::Touch* touch) {
    if (!isVisible() || touch == nullptr) return false;
    engine::Sprite* background = m_background.get();
    if (background == nullptr) return false;
    // The sprite's own box, wherever its frame lies in its atlas.
    const engine::Vec2 p = background->convertTouchToNodeSpace(touch);
    return engine::Rect2(engine::Vec2(), background->getContentSize()).containsPoint(p);
}

void SDialog::onTouchEnded(engine::Touch* touch) {
    // Where the touch ends is not checked: a finger that slid off the background still calls back.
    callback(this, touch);
}
