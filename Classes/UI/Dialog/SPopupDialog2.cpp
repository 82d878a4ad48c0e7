#include "UI/Dialog/SPopupDialog2.h"

#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Controls/SButton.h"
#include "UI/Dialog/DialogAction.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"

SPopupDialog2::SPopupDialog2(int priority) : SFileNode("Common/SPopupDialog2.xml", priority) {}

SPopupDialog2::~SPopupDialog2() = default;

const engine::Size2& SPopupDialog2::getContentSize() const {
    return SFileNode::getContentSize();
}

void SPopupDialog2::setContentSize(const engine::Size2& size) {
    SFileNode::setContentSize(size);
    if (GetContent()) GetContent()->setContentSize(size);
}

bool SPopupDialog2::initLayout() {
    if (!SFileNode::initLayout()) return false;
    engine::Node* root = GetContent();
    FindControl(&m_popupLayer, "1");
    FindControl(&m_mask, "4");
    FindControl(&m_closeButton, "3");
    m_titleBar = FindControl("2");
    FindControl(&m_titleLabel, "2/10");
    if (m_closeButton) m_closeButton->setVisible(false);
    const std::string title = Attribute("Title");
    setTitle(CCLocalizedString(title.c_str(), title.c_str()));
    if (m_closeButton) {
        const std::string show = Attribute("ShowCloseBtn");
        if (!show.empty()) m_closeButton->setVisible(show == "true");
        m_closeButton->setTapFunc(this, ENGINE_CALLND(SPopupDialog2::onDialogClose), nullptr);
    }
    if (m_popupLayer) m_popupLayer->setTouchOutFunc(this, ENGINE_CALLND(SPopupDialog2::onDialogClose));
    if (m_mask && m_mask->getParent()) m_mask->setPosition(m_mask->getParent()->convertToNodeSpace(engine::Vec2()));
    root->setContentSize(engine::Size2(getContentSize().width, 100));
    // The frame's root goes behind the box's content (below), for its mask;
    // the title bar and the close button draw above the content, whose own
    // background would cover them.
    liftAboveContent(m_titleBar);
    liftAboveContent(m_closeButton);
    if (!m_childrenHidden) {
        for (engine::Node* child : getChildren()) {
            if (child == root) continue;
            m_savedVisibility.emplace(child, child->isVisible());
            child->setVisible(false);
        }
        if (m_titleBar) m_savedVisibility.emplace(m_titleBar, m_titleBar->isVisible());
        m_childrenHidden = true;
    }
    if (m_closeButton) m_closeButton->setVisible(false);
    if (m_titleBar) m_titleBar->setVisible(false);
    // The frame (its mask above all) draws behind the box's content, which was
    // added before this lazy load.
    reorderChild(root, -1);
    setBgMaskVisibleImpl();
    return true;
}

void SPopupDialog2::visit() {
    if (m_mask && m_mask->getParent()) {
        const engine::Vec2 origin = m_mask->getParent()->convertToNodeSpace(engine::Vec2());
        if (origin.x != m_mask->getPositionX() || origin.y != m_mask->getPositionY()) m_mask->setPosition(origin);
    }
    SFileNode::visit();
}

void SPopupDialog2::liftAboveContent(engine::Node* node) {
    engine::Node* root = GetContent();
    if (!node || !root || node->getParent() != root) return;
    const engine::Vec2 at = convertToNodeSpace(root->convertToWorldSpace(node->getPosition()));
    node->retain();
    node->removeFromParentAndCleanup(false);
    node->setPosition(at);
    // Untagged: the box's content uses the same small ids ("2", "3").
    addChild(node, kAboveContentZ, -1);
    node->release();
}

void SPopupDialog2::setTitle(const char* text) {
    const std::string value = text ? text : "";
    Attribute("Title", value.c_str());
    if (!m_titleLabel) return;
    if (!value.empty()) {
        m_titleLabel->setString(value);
        if (m_titleBar) m_titleBar->setVisible(true);
    } else if (m_titleBar) {
        m_titleBar->setVisible(false);
    }
}

void SPopupDialog2::hideContent() {
    for (engine::Node* child : getChildren())
        if (child != GetContent()) child->setVisible(false);
}

void SPopupDialog2::onShow() {
    if (m_closeButton) m_savedVisibility[m_closeButton] = Attribute("ShowCloseBtn") == "true";
    RunShowAcion();
    if (m_titleBar) m_titleBar->setVisible(false);
    if (GetContent()) GetContent()->setVisible(true);
    m_open = true;
    MainUICtrl::shareMainUICtrl()->RetainPopuDialog(this);
}

void SPopupDialog2::RunShowAcion() {
    hideContent();
    engine::Node* root = GetContent();
    if (root) DialogAction::run(root, kShowRoot, [root] { root->setVisible(true); }, nullptr, nullptr);
    if (m_mask) {
        engine::LayerColor* mask = m_mask;
        DialogAction::run(mask, kShowMask, [this, mask] { mask->setVisible(m_maskVisible); }, this,
                          [this] { onShowActionEnd(); });
    } else {
        onShowActionEnd();
    }
    if (m_closeButton && m_closeButton->isVisible())
        DialogAction::run(m_closeButton, kShowClose, nullptr, nullptr, nullptr);
}

void SPopupDialog2::onShowActionEnd() {
    if (!m_childrenHidden) return;
    for (engine::Node* child : getChildren()) {
        auto it = m_savedVisibility.find(child);
        child->setVisible(it != m_savedVisibility.end() && it->second);
    }
    if (GetContent() && m_titleLabel && !m_titleLabel->getString().empty()) GetContent()->setVisible(true);
    if (m_titleBar) {
        auto it = m_savedVisibility.find(m_titleBar);
        m_titleBar->setVisible(it != m_savedVisibility.end() && it->second);
    }
    if (m_closeButton) {
        auto it = m_savedVisibility.find(m_closeButton);
        m_closeButton->setVisible(it != m_savedVisibility.end() && it->second);
    }
}

void SPopupDialog2::onDialogClose(engine::Node*, void* data) {
    if (engine::Object* target = m_closeTarget.get(); target && m_closeFn) {
        (target->*m_closeFn)(this, data);
        return;
    }
    RunCloseAcion();
}

void SPopupDialog2::RunCloseAcion() {
    retain();
    engine::Node* root = GetContent();
    if (m_titleBar) m_titleBar->setVisible(false);
    if (m_closeButton && m_closeButton->isVisible()) {
        SButton* close = m_closeButton;
        DialogAction::run(close, kCloseClose, [close] { close->setVisible(false); }, nullptr, nullptr);
    }
    if (m_mask) {
        engine::LayerColor* mask = m_mask;
        DialogAction::run(mask, kCloseMask, [mask] { mask->setVisible(false); }, nullptr, nullptr);
    }
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
    if (root)
        DialogAction::run(root, kCloseRoot, [root] { root->setVisible(false); }, this,
                          [this] { onCloseActionEnd(); });
    else
        onCloseActionEnd();
    autorelease();
}

void SPopupDialog2::onHide() {
    if (!m_open) return;
    engine::Node::setVisible(true);
    RunCloseAcion();
}

void SPopupDialog2::onCloseActionEnd() {
    m_open = false;
    setVisible(false);
    engine::Object* target = m_destroyTarget.get();
    if (!target || !m_destroyFn) return;
    if (m_destroyDelay > 0) {
        unschedule(static_cast<engine::TimerFn>(&SPopupDialog2::onDelayCallDestroyFunc));
        scheduleOnce(static_cast<engine::TimerFn>(&SPopupDialog2::onDelayCallDestroyFunc), m_destroyDelay);
    } else {
        onDelayCallDestroyFunc(0);
    }
}

void SPopupDialog2::onDelayCallDestroyFunc(float) {
    if (engine::Object* target = m_destroyTarget.get(); target && m_destroyFn) (target->*m_destroyFn)(this, nullptr);
}

void SPopupDialog2::setDestroyFun(engine::Object* target, engine::CallNDFn fn, float delay) {
    m_destroyTarget.reset(target);
    m_destroyFn = fn;
    m_destroyDelay = delay;
}

void SPopupDialog2::setCloseBtnCallback(engine::Object* target, engine::CallNDFn fn) {
    m_closeTarget.reset(target);
    m_closeFn = fn;
}

void SPopupDialog2::setBgMaskVisible(bool visible) {
    m_maskVisible = visible;
    setBgMaskVisibleImpl();
}

void SPopupDialog2::setBgMaskVisibleImpl() {
    if (!isInited()) return;
    if (m_popupLayer) m_popupLayer->setVisible(m_maskVisible);
    if (m_mask) m_mask->setVisible(m_maskVisible);
}

void SPopupDialog2::onExit() {
    SFileNode::onExit();
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
}

engine::Node* SPopupDialog2Factory::createControl(int priority, AttributeMap& attributes) {
    SPopupDialog2* popup = new SPopupDialog2(priority);
    popup->init();
    popup->autorelease();
    popup->setAttribute(attributes);
    return popup;
}
