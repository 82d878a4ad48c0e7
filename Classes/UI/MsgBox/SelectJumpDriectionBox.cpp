/*
 * Builds a chooser of four directions, keeps the chosen one and reports it once through the OK or
 * the cancel callback. afterInit finds the layout's controls and records where the arrows rest,
 * which setDefaultDirection relies on later. The opener's preset and the direction buttons both go
 * through setDefaultDirection, so the stored value and the drawing change together. OK and close
 * share the m_answered flag, so the first answer wins, and both end in finish, which takes the box
 * off its parent.
 */
#include "UI/MsgBox/SelectJumpDriectionBox.h"

#include <new>
#include <string>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Helpers/ZurEvadi.h"
#include "Platform/AudioPlayer.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {
// Directions count from 0 but the layout's groups count from 1: direction 2, part 1 gives "2/3/1".
std::string directionPath(int direction, int part) {
    return "2/" + std::to_string(direction + 1) + "/" + std::to_string(part);
}
}  // namespace

SelectJumpDriectionBox::SelectJumpDriectionBox() : SDialogBase(kLayout, kPriority) {}

SelectJumpDriectionBox* SelectJumpDriectionBox::create() {
    SelectJumpDriectionBox* box = new (std::nothrow) SelectJumpDriectionBox();
    if (!box) return nullptr;
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    // The caller gets no reference of its own: a box that is neither added to a parent nor
    // retained goes when the autorelease pool drains.
    box->autorelease();
    return box;
}

engine::Vec2 SelectJumpDriectionBox::offsetOf(int direction) {
    switch (direction) {
        case 0:
            return engine::Vec2(-14, 12);
        case 1:
            return engine::Vec2(-14, -12);
        case 2:
            return engine::Vec2(14, 12);
        case 3:
            return engine::Vec2(14, -12);
        default:
            return engine::Vec2(0, 0);
    }
}

void SelectJumpDriectionBox::afterInit() {
    FindControl(&m_title, "2/20");
    if (FindControl(&m_close, "2/0"))
        m_close->setTapFunc(this, ENGINE_CALLND(SelectJumpDriectionBox::onClose), nullptr);
    for (int tag = 5; tag <= 8; ++tag) {
        SScale9Button* button = nullptr;
        const std::string path = "2/" + std::to_string(tag);
        if (FindControl(&button, path.c_str()))
            button->setTapFunc(this, ENGINE_CALLND(SelectJumpDriectionBox::onDirection));
    }
    if (FindControl(&m_ok, "2/9"))
        m_ok->setTapFunc(this, ENGINE_CALLND(SelectJumpDriectionBox::onOk), nullptr);
    // Rest positions, to be read before any nudge has run. setDefaultDirection puts the arrows
    // back here, since a nudge stopped halfway leaves its arrow displaced.
    for (int n = 0; n < 4; ++n)
        if (engine::Node* arrow = FindControl(directionPath(n, 2).c_str()))
            m_arrowPositions[n] = arrow->getPosition();
    if (getLayoutRoot() && (!m_title || !m_close || !m_ok))
        engine::Log::print("SelectJumpDriectionBox::afterInit() a control of %s is missing",
                           getLayoutPath().c_str());
}

void SelectJumpDriectionBox::setOkCallback(engine::Object* target, engine::CallNDFn callback) {
    m_okTarget.reset(target);
    m_okCallback = callback;
}

void SelectJumpDriectionBox::setCancelCallback(engine::Object* target, engine::CallNDFn callback) {
    m_cancelTarget.reset(target);
    m_cancelCallback = callback;
}

void SelectJumpDriectionBox::setTitle(const char* text) {
    if (m_title) m_title->setString(text ? text : "");
}

void SelectJumpDriectionBox::setBtnLabel(const char* text) {
    if (m_ok) m_ok->setLabel(text ? text : "");
}

// Redraws all four directions, so the former choice is switched off in the same pass. A value
// outside 0 to 3 is stored but lights nothing.
void SelectJumpDriectionBox::setDefaultDirection(int8_t direction) {
    m_direction = direction;
    for (int n = 0; n < 4; ++n) {
        engine::Node* highlight = FindControl(directionPath(n, 1).c_str());
        engine::Sprite* arrow = nullptr;
        FindControl(&arrow, directionPath(n, 2).c_str());
        if (n == direction) {
            if (arrow) {
                // Stop and reset before the new nudge: choosing the same direction again in
                // mid-swing would otherwise stack two loops and shift the centre of the swing.
                arrow->stopAllActions();
                arrow->setDisplayFrame(ZurEvadi::createIconSprite(kArrowOn));
                arrow->setPosition(m_arrowPositions[n]);
                const engine::Vec2 offset = offsetOf(n);
                // The two moves cancel out, so the loop does not drift: direction 2 goes by (-14,
                // -12) in 0.5 s and back by (14, 12) in 0.4 s.
                arrow->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create(
                    {engine::ActionMoveBy::create(kNudgeOut, engine::Vec2(-offset.x, -offset.y)),
                     engine::ActionMoveBy::create(kNudgeBack, offset)})));
            }
            if (highlight) highlight->setVisible(true);
        } else {
            if (highlight) highlight->setVisible(false);
            if (arrow) {
                arrow->stopAllActions();
                arrow->setDisplayFrame(ZurEvadi::createIconSprite(kArrowOff));
                arrow->setPosition(m_arrowPositions[n]);
            }
        }
    }
}

void SelectJumpDriectionBox::onDirection(engine::Node* sender, void*) {
    if (m_answered || !sender) return;
    const int tag = sender->getTag();
    int8_t direction = m_direction;
    // Tag 7 gives direction 2. A sender with another tag keeps the current choice and only
    // restarts its drawing.
    if (tag >= 5 && tag <= 8) direction = static_cast<int8_t>(tag - 5);
    setDefaultDirection(direction);
}

void SelectJumpDriectionBox::onOk(engine::Node*, void*) {
    if (m_answered) return;
    m_answered = true;
    // The callback may take the box off its parent; this reference keeps the box, and the
    // direction pointer handed out, alive until release().
    retain();
    // A target that is gone reads as null: the callback is skipped and the box still closes. The
    // pointer leads into the box, so a callee that needs the direction later must copy the value.
    if (engine::Object* target = m_okTarget.get(); target && m_okCallback)
        (target->*m_okCallback)(this, &m_direction);
    finish();
    release();
}

void SelectJumpDriectionBox::onClose(engine::Node*, void*) {
    if (m_answered) return;
    m_answered = true;
    retain();
    if (engine::Object* target = m_cancelTarget.get(); target && m_cancelCallback)
        (target->*m_cancelCallback)(this, nullptr);
    finish();
    release();
}

void SelectJumpDriectionBox::finish() {
    // The callback may have removed the box already.
    if (getParent()) removeFromParentAndCleanup(true);
}

void SelectJumpDriectionBox_Show(const char* title, const char* label, int8_t direction,
                                 engine::Object* okTarget, engine::CallNDFn okCallback,
                                 engine::Object* cancelTarget, engine::CallNDFn cancelCallback) {
    SelectJumpDriectionBox* box = SelectJumpDriectionBox::create();
    if (!box) return;
    AudioPlayer::getInstance()->play(SelectJumpDriectionBox::kOpenSound);
    MainUICtrl::shareMainUICtrl()->addChild(box, SelectJumpDriectionBox::kZOrder);
    const engine::Size2 win = engine::Stage::get().winSize();
    box->setPosition(win.width, win.height);
    box->setOkCallback(okTarget, okCallback);
    box->setCancelCallback(cancelTarget, cancelCallback);
    // The setters skip a control that has not been found, so a text set before afterInit has run
    // would be lost.
    box->setTitle(title);
    box->setBtnLabel(label);
    box->setDefaultDirection(direction);
}
