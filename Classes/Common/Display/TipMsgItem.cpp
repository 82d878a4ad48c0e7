/*
 * Runs one tip from its pop-in to its time-out. The layout root carries the position, scale and
 * hold sequence, while the label carries the fade, so a tip can still be lifted while it fades.
 * Both the normal end (onToHide) and the early one (fadeOut) finish in onTimeOut, which hides the
 * root and tells the target.
 */
#include "Common/Display/TipMsgItem.h"

#include "Common/Display/RichTextLabel.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/Stage.h"

TipMsgItem::TipMsgItem(const char* text) : SFileNode("TipMsgItem.xml", kPriority), m_text(text ? text : "") {}

TipMsgItem* TipMsgItem::create(const char* text) {
    TipMsgItem* tip = new TipMsgItem(text);
    tip->init();
    tip->autorelease();
    return tip;
}

void TipMsgItem::setTimeOutCallback(engine::Object* target, engine::CallNDFn function) {
    m_target.reset(target);
    m_function = function;
}

bool TipMsgItem::initLayout() {
    if (!SFileNode::initLayout()) return false;
    // Stays hidden until show has placed the root.
    setVisible(false);
    if (FindControl(&m_label, "1")) m_label->setBorderVisible(true);
    return true;
}

void TipMsgItem::updateData() {
    if (m_label) m_label->setString(m_text);
}

engine::Vec2 TipMsgItem::getDefaultPos() {
    const engine::Size2 win = engine::Stage::get().winSize();
    return engine::Vec2(win.width * 0.5f, win.height * 0.76f);
}

void TipMsgItem::show() {
    if (!isInited()) initLayout();
    engine::Node* root = GetContent();
    if (!root) return;
    root->stopAllActions();
    // In a 960 x 640 window this is (480, 486.4).
    root->setPosition(getDefaultPos());
    root->setScale(0.96f);
    setVisible(true);
    // Left alone, the tip times out about 7.26 s after this: 0.16 + 0.3 + 0.3 + 6 s here, then the
    // 0.5 s fade.
    root->runAction(engine::ActionSequence::create({
        engine::ActionHide::create(),
        engine::ActionDelay::create(0.16f),
        engine::ActionShow::create(),
        engine::ActionEase::easeIn(engine::ActionScaleTo::create(0.3f, 1.06f), 1.f),
        engine::ActionEase::easeOut(engine::ActionScaleTo::create(0.3f, 1.f), 2.f),
        engine::ActionDelay::create(kHoldSeconds),
        engine::ActionCall::create(this, ENGINE_CALL(TipMsgItem::onToHide)),
    }));
}

void TipMsgItem::onToHide() {
    // Without a label there is nothing to fade, so the tip ends at once.
    if (!m_label) {
        onTimeOut();
        return;
    }
    m_label->stopAllActions();
    m_label->runAction(engine::ActionSequence::create({
        engine::ActionFadeOut::create(0.5f),
        engine::ActionCall::create(this, ENGINE_CALL(TipMsgItem::onTimeOut)),
    }));
}

// The root's other actions are left running, so a lift does not restart the hold time.
void TipMsgItem::moveUp() {
    if (engine::Node* root = GetContent())
        root->runAction(engine::ActionMoveBy::create(0.3f, engine::Vec2(0, kMoveUp)));
}

void TipMsgItem::fadeOut() {
    // Stops the hold sequence, whose closing call to onToHide would otherwise replace this short
    // fade with the 0.5 s one.
    if (engine::Node* root = GetContent()) root->stopAllActions();
    if (!m_label) {
        onTimeOut();
        return;
    }
    m_label->stopAllActions();
    m_label->runAction(engine::ActionSequence::create({
        engine::ActionFadeOut::create(0.1f),
        engine::ActionCall::create(this, ENGINE_CALL(TipMsgItem::onTimeOut)),
    }));
}

void TipMsgItem::onTimeOut() {
    if (engine::Node* root = GetContent()) {
        root->stopAllActions();
        root->setVisible(false);
    }
    if (!m_function) return;
    // Must stay the last step, since the target may remove and free this tip. A target that is
    // already gone is skipped.
    if (engine::Object* target = m_target.get()) (target->*m_function)(this, nullptr);
}

// The sequences end in calls on this object, so they are stopped before it leaves the stage.
void TipMsgItem::onExit() {
    if (m_label) m_label->stopAllActions();
    if (engine::Node* root = GetContent()) root->stopAllActions();
    SFileNode::onExit();
}
