/*
 * Builds, animates and removes the single end-of-tutorial panel. getInstance creates it and puts
 * it on the HUD; entering the stage looks up the controls once and starts the opening, whose last
 * action calls FrameShowEnd. Closing and a language change both clear s_panel before they detach
 * the panel, so a new one can be built while the old one awaits release.
 */
#include "UI/Dialog/Guide/SGuideCompleteUI.h"

#include "Common/Effects/CCSizeTo.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9Button.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionSequence.h"
#include "engine/ColorOpacity.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Scale9Sprite.h"
#include "engine/Stage.h"

namespace {
// Not an owning pointer: the parent node keeps the panel alive.
SGuideCompleteUI* s_panel = nullptr;
}

SGuideCompleteUI::SGuideCompleteUI() : SDialogBase("SGuideCompleteUI.xml", kTouchPriority) {
    ENGINE_ASSERT(s_panel == nullptr, "this is an singleton");
}

SGuideCompleteUI::~SGuideCompleteUI() {
    engine::Notifier::get().removeObserver(this, "2647");
    // An old panel may be destroyed after a newer one was made, so the pointer is cleared only if
    // it still means this one.
    if (s_panel == this) s_panel = nullptr;
}

SGuideCompleteUI* SGuideCompleteUI::getInstance() {
    if (s_panel == nullptr) {
        SGuideCompleteUI* panel = new SGuideCompleteUI();
        panel->autorelease();
        panel->init();
        // Set before addChild, so code that addChild triggers already finds this panel instead of
        // building a second.
        s_panel = panel;
        MainUICtrl::shareMainUICtrl()->addChild(panel, kZOrder);
        engine::Notifier::get().addObserver(panel, ENGINE_NOTIFY(SGuideCompleteUI::onChangeLanguage), "2647");
    }
    return s_panel;
}

bool SGuideCompleteUI::hasInstance() {
    return s_panel != nullptr;
}

void SGuideCompleteUI::onEnter() {
    SDialogBase::onEnter();
    // Lookups, the tap binding and the frame size are done on the first entry only; the opening
    // below replays on every entry.
    if (!m_found) {
        m_found = true;
        m_body = FindControl("2");
        if (m_body) {
            m_frame = dynamic_cast<engine::Scale9Sprite*>(FindControl("1", m_body));
            m_text = dynamic_cast<RichTextLabel*>(FindControl("4", m_body));
            m_picture = FindControl("5", m_body);
            m_closeHolder = FindControl("6", m_body);
            if (m_closeHolder) m_close = dynamic_cast<SScale9Button*>(FindControl("1", m_closeHolder));
        }
        if (!m_frame || !m_text || !m_close)
            engine::Log::print("SGuideCompleteUI::onEnter() %s lacks controls", getLayoutPath().c_str());
        if (m_close) m_close->setTapFunc(this, ENGINE_CALLND(SGuideCompleteUI::onSkipClick));
        const engine::Size2 win = engine::Stage::get().winSize();
        setPosition(win.width / 2, win.height / 2);
        // Must be read before showFrame narrows the frame, because this size is the target the
        // frame grows back to.
        if (m_frame) m_frameSize = m_frame->getContentSize();
        if (m_body) m_body->setVisible(false);
    }
    showFrame();
}

void SGuideCompleteUI::showFrame() {
    if (m_closeHolder) m_closeHolder->setVisible(false);
    if (m_body) m_body->setVisible(true);
    if (m_text) m_text->setVisible(false);
    // The fade below runs up to 255, so the picture has to start at 0.
    if (engine::ColorOpacity* picture = dynamic_cast<engine::ColorOpacity*>(m_picture))
        picture->setOpacity(0);
    if (m_frame) {
        m_frame->stopAllActions();
        // Only the width is reset; the height stays as it is.
        m_frame->setContentSize(
            engine::Size2(m_frame->getOriginalSize().width, m_frame->getContentSize().height));
        m_frame->runAction(CCSizeTo::create(kFrameSeconds, m_frameSize));
    }
    // This action goes into exactly one of the two sequences below. With a picture it runs after
    // 0.2 + 0.3 = 0.5 s, by which time the 0.3 s frame growth is over; without one the panel
    // itself waits the same 0.5 s.
    engine::Action* end = engine::ActionCall::create(this, ENGINE_CALL(SGuideCompleteUI::FrameShowEnd));
    if (m_picture) {
        m_picture->stopAllActions();
        m_picture->runAction(
            engine::ActionSequence::create({engine::ActionDelay::create(kPictureDelay),
                                            engine::ActionFadeTo::create(kPictureSeconds, 255), end}));
    } else {
        runAction(engine::ActionSequence::create(
            {engine::ActionDelay::create(kPictureDelay + kPictureSeconds), end}));
    }
}

void SGuideCompleteUI::FrameShowEnd() {
    // Shown before the text check, so a panel without its label still gets its close button.
    if (m_closeHolder) m_closeHolder->setVisible(true);
    if (!m_text) return;
    m_text->setVisible(true);
    // A copy, so the argument does not point into the label's own string while TalkText works on
    // the label.
    const std::string text = m_text->getString();
    m_text->TalkText(text);
}

void SGuideCompleteUI::onSkipClick(engine::Node*, void*) {
    if (s_panel == this) s_panel = nullptr;
    NetCtrl::shareNetCtrl()->sendMsgWithMsgId(1064);
    // Called from the close button: the panel outlives its own removal until
    // the frame's release pool drains.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

void SGuideCompleteUI::onChangeLanguage(engine::Object*) {
    if (s_panel == this) s_panel = nullptr;
    if (getParent()) {
        // The extra reference, handed to the release pool, keeps the panel alive until this
        // callback has returned.
        retain();
        removeFromParentAndCleanup(true);
        autorelease();
    }
}
