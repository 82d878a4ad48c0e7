/*
 * Runs an on/off slider whose thumb is tapped or dragged. m_on holds the state: touches change it,
 * and on release a changed state starts a glide and is reported to the tap function.
 * onMoveStateSpriteFinished() draws the state at rest, after a glide as well as after setOn() and
 * onEnter(). Touches arrive while the button is both touchable and running, so setTouchable() may
 * be called before it enters the stage.
 */
#include "UI/Main/SwitchButton.h"

#include <cmath>
#include <new>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/ActionCall.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionSequence.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace {

const engine::Vec2 kThumbOnAt{112.f, 20.f};
const engine::Vec2 kThumbOffAt{42.f, 20.f};

}  // namespace

SwitchButton::SwitchButton(int priority) : SFileNode(kLayout, priority), m_touchPriority(priority) {}

SwitchButton* SwitchButton::create(int priority) {
    SwitchButton* button = new (std::nothrow) SwitchButton(priority);
    if (button == nullptr) return nullptr;
    if (!button->initLayout()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool SwitchButton::initLayout() {
    if (!SFileNode::initLayout()) return false;
    m_track = FindControl("1");
    // The track is required because the button takes its size from it. The other controls may be
    // missing, but without a thumb onTouchBegan() accepts no touch.
    if (m_track == nullptr) {
        engine::Log::print("SwitchButton::initLayout() no track at 1 in %s", getXmlFilePath().c_str());
        return false;
    }
    setContentSize(m_track->getContentSize());
    FindControl(&m_thumb, "4");
    m_offArea = FindControl("2");
    m_onArea = FindControl("3");
    FindControl(&m_label, "4/1");
    return true;
}

void SwitchButton::onMoveStateSpriteFinished() {
    if (m_thumb == nullptr) return;
    m_thumb->setPosition(m_on ? kThumbOnAt : kThumbOffAt);
    if (m_label != nullptr) m_label->setString(CCLocalizedString(m_on ? "SwitchButton_0" : "SwitchButton_1"));
    m_thumb->setDisplayFrame(ZurEvadi::createIconSprite(m_on ? kThumbOn : kThumbOff));
}

// Sets the state without calling the tap function. A running glide is stopped first, or it would
// go on moving the thumb after it was placed.
void SwitchButton::setOn(bool on) {
    m_on = on;
    if (m_thumb != nullptr) m_thumb->stopActionByTag(kGlideTag);
    onMoveStateSpriteFinished();
}

void SwitchButton::setTouchable(bool touchable) {
    m_touchable = touchable;
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::get();
    // An existing registration is removed first, so the button is not registered twice and a new
    // priority takes effect.
    if (m_registered) {
        dispatcher.removeDelegate(this);
        m_registered = false;
    }
    if (m_touchable && isRunning()) {
        dispatcher.addTargetedDelegate(this, m_touchPriority, true);
        m_registered = true;
    }
}

void SwitchButton::setPriority(int priority) {
    if (priority == m_touchPriority) return;
    m_touchPriority = priority;
    if (m_touchable) setTouchable(true);
}

void SwitchButton::setTapFunc(engine::Object* target, engine::CallNDFn fn) {
    m_target.reset(target);
    m_fn = fn;
}

void SwitchButton::onEnter() {
    SFileNode::onEnter();
    onMoveStateSpriteFinished();
    // Follows the base call, since setTouchable() registers the button only when isRunning() is
    // true.
    setTouchable(m_touchable);
}

void SwitchButton::onExit() {
    // m_touchable is kept, so the next onEnter() registers the button again.
    if (m_registered) {
        engine::TouchDispatcher::get().removeDelegate(this);
        m_registered = false;
    }
    SFileNode::onExit();
}

bool SwitchButton::isTouchIn(const engine::Node* node, const engine::Touch* touch) {
    if (node == nullptr) return false;
    const engine::Vec2 p = node->convertTouchToNodeSpace(touch);
    const engine::Size2& size = node->getContentSize();
    return p.x >= 0.f && p.y >= 0.f && p.x <= size.width && p.y <= size.height;
}

bool SwitchButton::onTouchBegan(engine::Touch* touch) {
    if (!isVisible() || !isParentVisible() || !m_touchable || !m_enabled) return false;
    m_stateAtStart = m_on;
    m_moved = false;
    m_touchStart = convertTouchToNodeSpace(touch);
    // A touch is taken only when it begins on the thumb, not elsewhere on the track.
    return isTouchIn(m_thumb, touch);
}

void SwitchButton::onTouchMoved(engine::Touch* touch) {
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    // Only horizontal distance counts. Within kDragDistance of the start the state is left as it
    // is, and between the two areas it also keeps its last value. The thumb itself stays put until
    // the touch ends.
    if (std::fabs(m_touchStart.x - p.x) < kDragDistance) return;
    m_moved = true;
    if (isTouchIn(m_offArea, touch))
        m_on = false;
    else if (isTouchIn(m_onArea, touch))
        m_on = true;
}

void SwitchButton::onTouchEnded(engine::Touch* touch) {
    if (!m_moved) {
        if (!isTouchIn(m_thumb, touch)) return;
        m_on = !m_on;
    }
    // Dragging to the other side and back restores the starting state, so nothing glides and
    // nothing is reported.
    if (m_on == m_stateAtStart) return;
    if (m_thumb != nullptr) {
        m_thumb->stopAllActions();
        engine::Action* glide = engine::ActionSequence::create(
            {engine::ActionMoveTo::create(kGlideSeconds, m_on ? kThumbOnAt : kThumbOffAt),
             engine::ActionCall::create(this, [this] { onMoveStateSpriteFinished(); })});
        // The tag is how setOn() finds this glide to stop it.
        glide->setTag(kGlideTag);
        m_thumb->runAction(glide);
    }
    engine::Object* target = m_target.get();
    // Called as the glide starts, not when it ends. The data argument points to m_on itself, so it
    // is valid only as long as the button lives.
    if (target != nullptr && m_fn != nullptr) (target->*m_fn)(this, &m_on);
}

engine::Node* SwitchButtonFactory::createControl(int priority, AttributeMap& attributes) {
    (void)attributes;
    // A failed creation is passed on as null.
    return SwitchButton::create(priority);
}
