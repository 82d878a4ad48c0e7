/*
 * Shows name, level, picture and descriptions of one building, with at most one popup recorded in
 * s_popup. The caller creates it, fills it through setters that only store values, and adds it to
 * the scene, where onEnter copies the values into the controls. Closing takes two steps: onUIClose
 * starts the frame's closing action, and DestroySelf then removes the popup.
 */
#include "UI/Home/BuildLevelInfoUI.h"

#include <algorithm>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "UI/Dialog/SPopupDialog.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {
BuildLevelInfoUI* s_popup = nullptr;
}

BuildLevelInfoUI::BuildLevelInfoUI() : SDialogBase(kLayout, kPriority) {}

BuildLevelInfoUI::~BuildLevelInfoUI() {
    if (s_popup == this) s_popup = nullptr;
}

BuildLevelInfoUI* BuildLevelInfoUI::create() {
    // The previous popup goes first, so it is gone even when the new one fails to load.
    destroyUI();
    BuildLevelInfoUI* popup = new BuildLevelInfoUI();
    if (!popup->init() || popup->hasError()) {
        popup->release();
        return nullptr;
    }
    s_popup = popup;
    const engine::Size2 win = engine::Stage::get().winSize();
    popup->setPosition(win.width / 2, win.height / 2);
    popup->autorelease();
    return popup;
}

void BuildLevelInfoUI::destroyUI() {
    BuildLevelInfoUI* popup = s_popup;
    // Cleared before the removal, which may destroy the popup, so the pointer never names a dead
    // object. A popup without a parent is only forgotten here, not released.
    s_popup = nullptr;
    if (popup && popup->getParent()) popup->removeFromParentAndCleanup(true);
}

BuildLevelInfoUI* BuildLevelInfoUI::getInstance() {
    return s_popup;
}

void BuildLevelInfoUI::afterInit() {
    FindControl(&m_levelText, "1/2/10");
    if (auto* frame = dynamic_cast<SPopupDialog*>(getLayoutRoot())) {
        frame->setDestroyFun(this, ENGINE_CALLND(BuildLevelInfoUI::onUIClose));
        frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    }
    FindControl(&m_icon, "2/5");
    FindControl(&m_commentLabel, "2/6");
    FindControl(&m_baseCommentLabel, "2/7");
}

void BuildLevelInfoUI::onEnter() {
    SDialogBase::onEnter();
    // Values set after this point stay unseen until the popup enters a scene again.
    updateDisplay();
}

void BuildLevelInfoUI::onExit() {
    SDialogBase::onExit();
}

void BuildLevelInfoUI::updateDisplay() {
    if (m_levelText)
        m_levelText->setString(
            ZurEvadi::stringWithFormat(CCLocalizedString("BuildLevelInfoUI0", "BuildLevelInfoUI0"), m_title, m_level));
    if (m_commentLabel) m_commentLabel->setString(m_comment);
    if (m_icon) {
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_iconName)) m_icon->setDisplayFrame(frame);
        adjustIcon(m_iconScale);
    }
    if (m_baseCommentLabel) m_baseCommentLabel->setString(m_baseComment);
}

void BuildLevelInfoUI::adjustIcon(float scale) {
    if (!m_icon) return;
    const engine::Size2 size = m_icon->getContentSize();
    // Stands for no limit in practice: a picture inside the box keeps an asked scale of up to 100.
    float limit = 100.f;
    if (size.width > kIconBoxWidth || size.height > kIconBoxHeight)
        limit = std::min(kIconBoxWidth / size.width, kIconBoxHeight / size.height);
    m_icon->setScale(std::min(scale, limit));
}

void BuildLevelInfoUI::onUIClose(engine::Node*, void*) {
    auto* frame = dynamic_cast<SPopupDialog*>(getLayoutRoot());
    if (!frame) return;
    // The callback is exchanged before the action starts, so its next call removes the popup and
    // does not come back here.
    frame->setDestroyFun(this, ENGINE_CALL(BuildLevelInfoUI::DestroySelf));
    frame->RunCloseAcion();
}

void BuildLevelInfoUI::DestroySelf() {
    if (s_popup == this) {
        // The popup may be destroyed by this call, so no member is touched afterwards.
        destroyUI();
        return;
    }
    // A popup no longer named by the pointer still removes itself.
    if (getParent()) removeFromParentAndCleanup(true);
}
