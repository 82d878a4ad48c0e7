/*
 * Builds a dialog title bar from layout attributes and sends its two buttons either to the owner's
 * callbacks or to the dialog manager. The factory loads the layout first and then applies the
 * attributes through the setters, which do nothing while their control is missing. The return
 * button's visibility follows the manager's back history and m_returnAlwaysVisible, and is worked
 * out again after layout, on entering the stage and when that flag is set.
 */
#include "UI/Dialog/SDialogBack.h"

#include <algorithm>
#include <string>

#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/ZurEvadi.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"

SDialogBack::SDialogBack(const char* fileName, int priority) : SFileNode(fileName, priority) {}

SDialogBack::~SDialogBack() = default;

bool SDialogBack::initLayout() {
    SFileNode::initLayout();
    FindControl(&m_background, "0");
    FindControl(&m_returnButton, "2");
    FindControl(&m_title, "3");
    if (m_returnButton) m_returnButton->setTapFunc(this, ENGINE_CALLND(SDialogBack::onReturnBtnClicked));
    SButton* close = nullptr;
    if (FindControl(&close, "1")) close->setTapFunc(this, ENGINE_CALLND(SDialogBack::onCloseBtnClicked));
    checkButtonState();
    if (GetContent()) GetContent()->setVisible(true);
    registerGuide();
    return true;
}

void SDialogBack::onEnter() {
    SFileNode::onEnter();
    checkButtonState();
    // All bars share kGuideTarget, so the bar entering the stage registers its own button again.
    registerGuide();
}

void SDialogBack::registerGuide() {
    if (m_returnButton) STaskGuideUI::getInstance()->setGuideButton(kGuideTarget, m_returnButton, 0);
}

void SDialogBack::checkButtonState() {
    if (!m_returnButton) return;
    // The manager is queried only if it already exists; without it the button stays hidden unless
    // forced.
    const bool back = MainUICtrl::hasInstance() && MainUICtrl::shareMainUICtrl()->hasBackDialog();
    m_returnButton->setVisible(m_returnAlwaysVisible || back);
}

void SDialogBack::setReturnBtnAlwaysVisible(bool always) {
    m_returnAlwaysVisible = always;
    checkButtonState();
}

void SDialogBack::setMiddleText(const char* text) {
    if (m_title) m_title->setString(text ? text : "");
}

void SDialogBack::setMiddleTextFontSize(int size) {
    if (m_title) m_title->setFontSize(static_cast<float>(size));
}

void SDialogBack::setMiddleTextFontColor(const engine::Color3B& color) {
    if (m_title) m_title->setColor(color);
}

void SDialogBack::setTitleVisible(bool visible) {
    if (m_title) m_title->setVisible(visible);
}

void SDialogBack::setBackground(const char* name) {
    if (!m_background || !name) return;
    m_background->setDisplayFrame(ZurEvadi::createIconSprite(name));
    const engine::Size2& size = m_background->getContentSize();
    // An empty picture has no ratio to scale by and would divide by zero below.
    if (size.width <= 0 || size.height <= 0) return;
    const engine::Size2 win = engine::Stage::get().winSize();
    // The larger ratio covers both sides: a 480 x 400 picture in a 960 x 640 window gives 2 and
    // 1.6, so it is drawn at 960 x 800 and overflows in height.
    const float s = std::max(win.width / size.width, win.height / size.height);
    m_background->setScale(s);
}

void SDialogBack::setCloseCallBack(engine::Object* target, engine::CallNDFn fn) {
    // Held weakly, so the bar does not keep its owner alive.
    m_closeTarget.reset(target);
    m_closeFn = fn;
}

void SDialogBack::setBackCallBack(engine::Object* target, engine::CallNDFn fn) {
    m_backTarget.reset(target);
    m_backFn = fn;
}

void SDialogBack::onReturnBtnClicked(engine::Node* sender, void* data) {
    // If the target is gone or no function was set, the default below runs. The callback gets the
    // bar as sender, not the button.
    if (engine::Object* target = m_backTarget.get(); target && m_backFn) {
        (target->*m_backFn)(this, nullptr);
        return;
    }
    onDialogReturn(sender, data);
}

void SDialogBack::onCloseBtnClicked(engine::Node* sender, void* data) {
    if (engine::Object* target = m_closeTarget.get(); target && m_closeFn) {
        (target->*m_closeFn)(this, nullptr);
        return;
    }
    onDialogClose(sender, data);
}

void SDialogBack::onDialogClose(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->closeDialog();
}

void SDialogBack::onDialogReturn(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->changeBackDialog();
}

engine::Node* SDialogBackFactory::createControl(int priority, AttributeMap& attributes) {
    std::string value;
    std::string file = "Common/SDialogBack.xml";
    if (LayoutManager::GetValue("FileName", value, attributes, "") && !value.empty()) file = "Common/" + value;
    SDialogBack* bar = new SDialogBack(file.c_str(), priority);
    bar->init();
    bar->autorelease();
    bar->setAttribute(attributes);
    // Must come before the setters below, as it finds the title and background they change.
    bar->initLayout();
    // Only the exact text "false" keeps the title shown; any other value that gets here hides it.
    if (LayoutManager::GetValue("HideTitleBar", value, attributes, "")) bar->setTitleVisible(value == "false");
    // TitleText wins; Title is read only when TitleText is not given.
    if (LayoutManager::GetValue("TitleText", value, attributes, "") ||
        LayoutManager::GetValue("Title", value, attributes, ""))
        bar->setMiddleText(CCLocalizedString(value.c_str(), value.c_str()));
    if (LayoutManager::GetValue("TitleFontSize", value, attributes, ""))
        bar->setMiddleTextFontSize(LayoutManager::GetInt(value));
    if (LayoutManager::GetValue("TitleFontColor", value, attributes, ""))
        bar->setMiddleTextFontColor(LayoutManager::GetTextColor(value));
    if (LayoutManager::GetValue("BgFrameName", value, attributes, "")) bar->setBackground(value.c_str());
    return bar;
}
