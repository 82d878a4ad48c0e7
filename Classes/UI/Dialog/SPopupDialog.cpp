#include "UI/Dialog/SPopupDialog.h"

#include <algorithm>
#include <cmath>

#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionRotateTo.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionSpawn.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"

namespace {

void runCopy(engine::Node* node, engine::Action* action) {
    if (!node || !action) return;
    engine::Action* copy = action->clone();
    copy->autorelease();
    node->runAction(copy);
}

void hold(engine::Action*& slot, engine::Action* action) {
    if (action) action->retain();
    if (slot) slot->release();
    slot = action;
}

}  // namespace

SPopupDialog::SPopupDialog(int priority) : SFileNode("Common/SPopupDialog.xml", priority) {}

SPopupDialog::~SPopupDialog() {
    releaseActions();
}

void SPopupDialog::releaseActions() {
    hold(m_titleOpen, nullptr);
    hold(m_windowOpen, nullptr);
    hold(m_titleClose, nullptr);
    hold(m_windowClose, nullptr);
}

bool SPopupDialog::initLayout() {
    SFileNode::initLayout();
    if (FindControl(&m_closeButton, "2/1"))
        m_closeButton->setTapFunc(this, ENGINE_CALLND(SPopupDialog::onDialogClose), nullptr);
    FindControl(&m_titleLabel, "2/10");
    m_header = FindControl("2/11");
    m_titleBar = FindControl("1");
    if (m_titleBar) {
        m_titleBase = m_titleBar->getPosition() + engine::Vec2(0, m_titleBar->getContentSize().height);
        m_titleBar->setPosition(m_titleBase);
    } else {
        engine::Log::assertFailed("SPopupDialog: no title bar \"1\" in " + getXmlFilePath(), __FILE__, "initLayout",
                                  __LINE__);
    }
    m_window = FindControl("2");
    if (m_window) {
        const float t = m_titleBar ? m_titleBar->getContentSize().height : 0.f;
        m_windowBase = m_window->getPosition() + engine::Vec2(0, t);
        m_window->setPosition(m_windowBase);
    } else {
        engine::Log::assertFailed("SPopupDialog: no window \"2\" in " + getXmlFilePath(), __FILE__, "initLayout",
                                  __LINE__);
    }
    // The frame draws behind the box's content: its root came first and keeps
    // the lowest z (a z above the content's would cover the content).
    if (GetContent()) reorderChild(GetContent(), -1);
    if (m_titleLabel && !m_title.empty()) m_titleLabel->setString(m_title);
    return true;
}

void SPopupDialog::setTitle(const std::string& title) {
    m_title = title;
    if (m_titleLabel) m_titleLabel->setString(m_title);
}

void SPopupDialog::reset() {
    if (m_titleBar) m_titleBar->setPosition(m_titleBase);
    if (m_window) m_window->setPosition(m_windowBase);
}

float SPopupDialog::fittedHeight(float height) {
    const float e = height - 487;
    const int n = static_cast<int>((e + 21) / 12 + 0.5f);
    return height + 12.f * n + 3 - (e + 21);
}

void SPopupDialog::centreWindowOn(const engine::Vec2& centre, float top) {
    // Open, the window spans x + 30 -/+ W / 2 and y + 10 up to y + 10 + its
    // fitted height; the title bar ends its own height above its base.
    const engine::Size2 size = m_sizeAdapted ? m_frameSize : getContentSize();
    const float height = fittedHeight(size.height);
    float y = centre.y - 10 - height / 2;
    if (m_titleBar) {
        // Open: 10 above its place on the window's picture, plus its height.
        const float titleTop = height + m_titleBar->getContentSize().height + 10;
        y = std::min(y, top - titleTop);
    }
    setPosition(centre.x - 30, y);
}

void SPopupDialog::adapterSize() {
    m_frameSize = getContentSize();
    const engine::Size2 size = m_frameSize;
    const float W = size.width;
    const float H = size.height;
    const engine::Size2 sized(W, fittedHeight(H));
    if (m_window) {
        m_window->setContentSize(sized);
        // The window's picture takes the box's size.
        if (engine::Node* back = m_window->getChildByTag(0))
            back->setContentSize(engine::Size2(std::max(0.f, W), std::max(0.f, sized.height)));
    }
    setContentSize(sized);
    // The title bar stands on the window's picture, as wide as the window;
    // the title sits on the header strip below it.
    const float t = m_titleBar ? m_titleBar->getContentSize().height : 0.f;
    if (m_titleBar) {
        m_titleBase.y = sized.height + t;
        m_titleBar->setPositionY(m_titleBase.y);
        for (engine::Node* piece : m_titleBar->getChildren()) {
            const float w = piece->getContentSize().width;
            if (w > 0.f && W > 0.f) piece->setScaleX(W / w);
        }
    }
    if (m_closeButton) m_closeButton->setPosition(W - 65, H - 70);
    if (m_titleLabel) m_titleLabel->setPosition(270, H - 73);
    if (m_header) {
        const float ww = m_window ? m_window->getContentSize().width : W;
        m_header->setPosition(67, H - 68);
        m_header->setContentSize(engine::Size2(ww - 226, m_header->getContentSize().height));
    }
}

void SPopupDialog::centerWindow() {
    if (!m_titleBar) return;
    const float d = -getContentSize().width / 2 - m_titleBar->getPositionX() + 30;
    m_titleBar->setPositionX(m_titleBar->getPositionX() + d);
    if (m_window) m_window->setPositionX(m_window->getPositionX() + d);
}

void SPopupDialog::addBackLines() {
    if (!m_window) return;
    const engine::Size2 size = m_frameSize;  // before the window was fitted to the lines
    const float ew = size.width - 658;
    const float eh = size.height - 487;
    // A window taller than a layout's numbers go draws no more lines than
    // the tallest one (a runaway size would otherwise add millions).
    const float lines = std::min((eh + 21 - 3) / 12, (LayoutManager::kNumberLimit + 21.f - 3) / 12);
    const int count = lines > 0 ? static_cast<int>(lines) : 0;
    for (int i = 0; i < count; ++i) {
        engine::Scale9Sprite* line =
            engine::Scale9Sprite::createWithSpriteFrameName(kLineFrame, engine::Rect2(271, 0, 1, 9));
        if (!line) break;
        line->setContentSize(engine::Size2(ew + 543, 9));
        line->setAnchorPoint(engine::Vec2(0.5f, 0));
        line->setPosition((ew + 543) / 2 + 64, 12.f * (i + 1) + 179);
        m_window->addChild(line);
        ++m_lineCount;
    }
}

void SPopupDialog::buildAction() {
    const float t = m_titleBar ? m_titleBar->getContentSize().height : 0.f;
    hold(m_titleOpen, engine::ActionSequence::create(
                          {engine::ActionMoveBy::create(0.15f, engine::Vec2(0, -t)),
                           engine::ActionMoveBy::create(0.05f, engine::Vec2(0, 10))}));
    hold(m_windowOpen,
         engine::ActionSequence::create(
             {engine::ActionMoveBy::create(0.15f, engine::Vec2(0, -t)),
              engine::ActionMoveBy::create(0.05f, engine::Vec2(0, 10)),
              engine::ActionSpawn::create({engine::ActionRotateTo::create(0, 0), engine::ActionScaleTo::create(0, 1)}),
              engine::ActionCall::create(this, [this] { onShowActionEnd(); })}));
    hold(m_windowClose,
         engine::ActionSequence::create(
             {engine::ActionSpawn::create({engine::ActionRotateTo::create(0, 0), engine::ActionScaleTo::create(0, 1)}),
              engine::ActionMoveBy::create(0.15f, engine::Vec2(0, t - 10)),
              engine::ActionCall::create(this, [this] { onCloseActionEnd(); })}));
    hold(m_titleClose, engine::ActionSequence::create({engine::ActionDelay::create(0),
                                                       engine::ActionMoveBy::create(0.15f, engine::Vec2(0, t - 10))}));
}

void SPopupDialog::onShow() {
    reset();
    if (!m_sizeAdapted) {
        adapterSize();  // keeps the frame's size for the lines
        m_sizeAdapted = true;
    }
    centerWindow();
    if (!m_linesAdded) {
        addBackLines();
        m_linesAdded = true;
    }
    buildAction();
    if (m_titleBar) {
        m_titleBar->stopAllActions();
        runCopy(m_titleBar, m_titleOpen);
    }
    if (m_window) {
        m_window->stopAllActions();
        runCopy(m_window, m_windowOpen);
    }
    engine::Node* root = GetContent();
    for (engine::Node* child : getChildren()) {
        if (child == root) continue;
        if (!m_childrenHidden) m_savedVisibility.emplace(child, child->isVisible());
        child->setVisible(false);
    }
    m_childrenHidden = true;
    if (root) root->setVisible(true);
    MainUICtrl::shareMainUICtrl()->RetainPopuDialog(this);
}

void SPopupDialog::onShowActionEnd() {
    if (!m_childrenHidden) return;
    engine::Node* root = GetContent();
    for (engine::Node* child : getChildren()) {
        if (child == root) continue;
        auto it = m_savedVisibility.find(child);
        child->setVisible(it != m_savedVisibility.end() && it->second);
    }
    if (root) root->setVisible(true);
    m_childrenHidden = false;
}

void SPopupDialog::onDialogClose(engine::Node*, void*) {
    RunCloseAcion();
}

void SPopupDialog::RunCloseAcion() {
    engine::Node* root = GetContent();
    for (engine::Node* child : getChildren()) {
        if (child == root) continue;
        m_savedVisibility[child] = child->isVisible();
        child->setVisible(false);
    }
    if (root) root->setVisible(true);
    if (m_titleClose && m_windowClose) {
        if (m_titleBar) runCopy(m_titleBar, m_titleClose);
        if (m_window) runCopy(m_window, m_windowClose);
    } else {
        if (m_titleBar) m_titleBar->setVisible(false);
        if (m_window) m_window->setVisible(false);
    }
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
}

void SPopupDialog::onCloseActionEnd() {
    if (engine::Object* target = m_plainTarget.get(); target && m_plainFn) {
        (target->*m_plainFn)();
    } else if (engine::Object* target2 = m_destroyTarget.get(); target2 && m_destroyFn) {
        (target2->*m_destroyFn)(this, nullptr);
    } else {
        MainUICtrl::shareMainUICtrl()->closeDialog();
    }
}

void SPopupDialog::setDestroyFun(engine::Object* target, engine::CallFn fn) {
    m_plainTarget.reset(target);
    m_plainFn = fn;
}

void SPopupDialog::setDestroyFun(engine::Object* target, engine::CallNDFn fn) {
    m_destroyTarget.reset(target);
    m_destroyFn = fn;
}

void SPopupDialog::onExit() {
    SFileNode::onExit();
    releaseActions();
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
}

engine::Node* SPopupDialogFactory::createControl(int priority, AttributeMap& attributes) {
    SPopupDialog* popup = new SPopupDialog(priority);
    popup->init();
    popup->autorelease();
    popup->initLayout();
    std::string title;
    if (LayoutManager::GetValue("Title", title, attributes, "") && !title.empty())
        popup->setTitle(CCLocalizedString(title.c_str(), title.c_str()));
    return popup;
}
