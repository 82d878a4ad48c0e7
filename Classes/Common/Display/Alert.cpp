/*
 * Shows short messages through one shared layer that getInstance builds and puts into the root
 * view. The layer stays in place while show moves only its strip, with a single action sequence,
 * so a new message has just that sequence to stop. s_alert owns one reference and the root view
 * another; releaseInstance gives up the first, hide both.
 */
#include "Common/Display/Alert.h"

#include "Common/Helpers/ZurEvadi.h"
#include "MainViewCtrl.h"
#include "engine/ActionDelay.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"

namespace {
Alert* s_alert = nullptr;
const char* const kEmpty = "";
}  // namespace

Alert* Alert::getInstance() {
    if (s_alert == nullptr) {
        Alert* alert = new Alert();
        if (!alert->init()) {
            // Layer init only fails on programmer error; keep a usable toast anyway.
            engine::Log::print("Alert::getInstance() init failed");
        }
        // Stores the reference from new, so the layer is not autoreleased. It is set before
        // addChild, so a nested getInstance gets this layer and does not build another.
        s_alert = alert;
        MainViewCtrl::shareMainViewCtrl()->addChild(alert, kZOrder);
    }
    return s_alert;
}

bool Alert::hasInstance() {
    return s_alert != nullptr;
}

void Alert::releaseInstance() {
    if (s_alert == nullptr) return;
    Alert* alert = s_alert;
    // Cleared before the release, so hasInstance is already false if the layer is destroyed there.
    // A layer still in the root view lives on through its parent.
    s_alert = nullptr;
    alert->release();
}

bool Alert::init() {
    if (!engine::Layer::init()) return false;
    m_stripHeight = kStripHeight;
    const engine::Size2 win = engine::Stage::get().winSize();
    const engine::Size2 stripSize(win.width, static_cast<float>(m_stripHeight));

    engine::SpriteFrame* frame = ZurEvadi::createIconSprite("alert_bg.png");
    engine::Scale9Sprite* strip =
        frame != nullptr && frame->getTexture() != nullptr
            ? engine::Scale9Sprite::createWithSpriteFrame(frame, engine::Rect2(0, 5, 1, 1))
            : nullptr;
    if (strip == nullptr) {
        // Without its image the strip still carries the text.
        engine::Log::print("Alert::init() no frame alert_bg.png");
        strip = new engine::Scale9Sprite();
        strip->init();
        // Matches the ownership of the factory result above: in both cases addChild is what keeps
        // the strip.
        strip->autorelease();
    }
    strip->setAnchorPoint(engine::Vec2(0, 0));
    strip->setContentSize(stripSize);
    // The anchor is the lower left corner, so y -100 puts the strip just below the screen and y 0
    // flush with its bottom edge.
    strip->setPosition(0, -static_cast<float>(m_stripHeight));
    strip->setVisible(false);
    addChild(strip);
    m_strip = strip;

    m_label = engine::LabelTTF::create(kEmpty, "Droid Sans", 28, stripSize, engine::LabelTTF::kAlignCenter,
                                       engine::LabelTTF::kAlignMiddle);
    // In a window 960 wide this is (480, 50), the middle of the strip.
    m_label->setPosition(win.width / 2, m_stripHeight / 2.f);
    m_strip->addChild(m_label);
    return true;
}

void Alert::show(const char* text, float seconds) {
    // Both stay null when the base init failed; the call then does nothing.
    if (m_strip == nullptr || m_label == nullptr) return;
    m_label->setString(text != nullptr ? text : kEmpty);
    const float height = static_cast<float>(m_stripHeight);
    m_strip->setPositionY(-height);
    // Without this the previous sequence would go on, and its slide-out and hide would cut the new
    // message short.
    m_strip->stopAllActions();
    // With seconds 2 the whole run takes 0.25 + 2 + 0.25 = 2.5 seconds. Zero or a negative time
    // leaves no pause, only the two slides.
    m_strip->runAction(engine::ActionSequence::create({
        engine::ActionShow::create(),
        engine::ActionMoveTo::create(kSlideSeconds, engine::Vec2(0, 0)),
        engine::ActionDelay::create(seconds > 0 ? seconds : 0),
        engine::ActionMoveTo::create(kSlideSeconds, engine::Vec2(0, -height)),
        engine::ActionHide::create(),
    }));
}

void Alert::hide() {
    if (m_strip != nullptr) m_strip->stopAllActions();
    retain();  // the root view may hold the last reference
    removeFromParentAndCleanup(true);
    // After an earlier releaseInstance, s_alert no longer points here and its reference is already
    // gone, so it must not be released again.
    if (s_alert == this) releaseInstance();
    release();
}

const std::string& Alert::getText() const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::string none;
    return m_label != nullptr ? m_label->getString() : none;
}

bool Alert::isShowing() const {
    return m_strip != nullptr && m_strip->isVisible();
}
