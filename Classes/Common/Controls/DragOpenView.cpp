/*
 * Slides one shared layer sideways by changing only its x position, which both the handle's
 * touches and the per-frame update write through the same clamp. m_dragging decides which of them
 * is in charge: while it is set the finger places the layer and update() stands still. m_open
 * carries the direction from the touch code to update(), which glides the layer to that end once
 * the finger is gone. The panel and the handle are children, so they travel with the layer.
 */
#include "Common/Controls/DragOpenView.h"

#include <algorithm>

#include "Common/Controls/BaseControlButton.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/Touch.h"

DragOpenView* DragOpenView::s_instance = nullptr;

DragOpenView* DragOpenView::getInstance() {
    if (s_instance == nullptr) {
        s_instance = new DragOpenView();
        s_instance->init();
    }
    return s_instance;
}

void DragOpenView::releaseInstance() {
    if (s_instance == nullptr) return;
    DragOpenView* view = s_instance;
    // Cleared before the teardown, so a getInstance() call made during it builds a new view and
    // does not return the one going away. removeFromParent() then drops the scene's reference and
    // release() the one from new.
    s_instance = nullptr;
    view->removeFromParent();
    view->release();
}

DragOpenView::~DragOpenView() {
    if (s_instance == this) s_instance = nullptr;
}

BaseControlButton* DragOpenView::standardButtonWithTitle(const char* title) {
    engine::LabelTTF* label = engine::LabelTTF::create(title != nullptr ? title : "", "Marker Felt", 30);
    engine::Scale9Sprite* normal =
        engine::Scale9Sprite::createWithSpriteFrame(ZurEvadi::createIconSprite("button.png"));
    BaseControlButton* button = BaseControlButton::create(label, normal);
    if (button == nullptr) return nullptr;
    engine::Scale9Sprite* highlighted =
        engine::Scale9Sprite::createWithSpriteFrame(ZurEvadi::createIconSprite("buttonHighlighted.png"));
    if (highlighted != nullptr)
        button->setBackgroundSpriteForState(highlighted, engine::Control::State::Highlighted);
    button->setTitleColorForState(engine::Color3B(159, 168, 176), engine::Control::State::Normal);
    button->setTitleColorForState(engine::Color3B(255, 255, 255), engine::Control::State::Highlighted);
    return button;
}

bool DragOpenView::init() {
    if (!engine::Layer::init()) return false;
    m_panel = ZurEvadi::createSprite("NullFrame.png");
    if (m_panel != nullptr) {
        m_panel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        m_panel->setPosition(kPanelOffsetX, 0.f);
        addChild(m_panel);
    }
    setTouchEnabled(true);
    m_button = standardButtonWithTitle("Change");
    if (m_button != nullptr) {
        m_button->addListener(this, BASE_CONTROL_LISTENER(DragOpenView::returnTouchHandle));
        m_button->addTargetWithActionForControlEvents(this, ENGINE_CONTROL(DragOpenView::onButtonCancel),
                                                      engine::Control::kCancel);
        // The handle sits at the panel's right edge.
        m_button->setPosition(m_button->getContentSize().width / 2.f, 0.f);
        addChild(m_button, 1);
    }
    engine::Scene* scene = engine::Stage::get().runningScene();
    if (scene != nullptr)
        scene->addChild(this, kSceneZOrder);
    else
        engine::Log::print("DragOpenView::init() no running scene");
    setPosition(0.f, engine::Stage::get().winSize().height / 2.f);
    scheduleUpdate();
    return true;
}

// With the default limits 170 gives 150 and -10 gives 0.
float DragOpenView::returnMaxOrMin(float x) const {
    return std::min(static_cast<float>(m_maxX), std::max(static_cast<float>(m_minX), x));
}

void DragOpenView::returnTouchHandle(engine::Touch* touch, unsigned code) {
    if (touch == nullptr) return;
    switch (code) {
        case BaseControlButton::kPhaseBegan:
            // Every offered touch is heard; only the ones the handle claims drag.
            if (m_button == nullptr || !m_button->canTakeTouch() || !m_button->isTouchInside(touch)) return;
            m_dragging = true;
            m_touchX = touch->getLocation().x;
            m_panelX = getPositionX();
            // Flipped at the press, so a tap without moves leaves the panel gliding to the other
            // end. The first move overwrites this.
            m_open = !m_open;
            break;
        case BaseControlButton::kPhaseMoved:
            if (!m_dragging) return;
            // Measured from the press and not from the last move, so clamping adds no drift: panel
            // at 0, press at 40, finger at 100 puts the layer at 60.
            setPositionX(returnMaxOrMin(m_panelX + touch->getLocation().x - m_touchX));
            // A move with no change in x counts as closing.
            m_open = touch->getLocation().x > touch->getPreviousLocation().x;
            break;
        case BaseControlButton::kPhaseEnded:
            m_dragging = false;
            break;
        default:
            break;
    }
}

// A cancelled drag must clear the flag too, or update() would stay idle. m_open keeps its last
// direction.
void DragOpenView::onButtonCancel(engine::Object*, unsigned) {
    m_dragging = false;
}

void DragOpenView::update(float) {
    if (m_dragging) return;
    // The step is per frame, whatever the elapsed time. The clamp absorbs the overshoot: 145 goes
    // to 155, then back to 150, and a resting panel stays put.
    const float x = getPositionX() + (m_open ? m_step : -m_step);
    setPositionX(returnMaxOrMin(x));
}
