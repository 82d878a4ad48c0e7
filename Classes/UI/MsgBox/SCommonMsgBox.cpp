#include "UI/MsgBox/SCommonMsgBox.h"

#include "Common/CMButton.h"
#include "Common/LayoutManager.h"
#include "Platform/AudioPlayer.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Files.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
SCommonMsgBox* s_box = nullptr;
constexpr int kPopupSound = 30;
}  // namespace

SCommonMsgBox* SCommonMsgBox::getSingleton() {
    if (!s_box) {
        s_box = new SCommonMsgBox();
        s_box->init();
        s_box->setTouchMode(TouchMode::OneByOne);
        s_box->setTouchPriority(kPriority);
        s_box->setSwallowsTouches(true);
        s_box->setTouchEnabled(true);
        engine::Notifier::get().addObserver(s_box, ENGINE_NOTIFY(SCommonMsgBox::onGameStart), "2647");
    }
    return s_box;
}

bool SCommonMsgBox::hasSingleton() {
    return s_box != nullptr;
}

void SCommonMsgBox::releaseSingleton() {
    if (!s_box) return;
    SCommonMsgBox* box = s_box;
    box->hide();
    s_box = nullptr;
    engine::Notifier::get().removeObserver(box, "2647");
    box->release();
}

SCommonMsgBox::~SCommonMsgBox() {
    if (s_box == this) s_box = nullptr;
}

bool SCommonMsgBox::load() {
    if (m_root) return true;
    const std::string full = engine::Files::get().fullPath(kLayout);
    m_root = LayoutManager::shareLayoutManager()->LoadFromFile(full.c_str(), kPriority - 1, nullptr, nullptr);
    if (!m_root) {
        engine::Log::print("SCommonMsgBox::load() no layout %s", kLayout);
        return false;
    }
    addChild(m_root);
    auto label = [this](const char* path) {
        return dynamic_cast<engine::LabelTTF*>(LayoutManager::GetChildByID(path, m_root));
    };
    auto button = [this](const char* path) {
        return dynamic_cast<CMButton*>(LayoutManager::GetChildByID(path, m_root));
    };
    m_title = label("1/2");
    m_texts[0] = label("1/3");
    m_texts[1] = label("1/4");
    m_left = button("1/5");
    m_right = button("1/6");
    m_close = button("1/7");
    if (m_left) {
        m_left->setTapFunc(this, ENGINE_CALLND(SCommonMsgBox::onLeft));
        m_leftHome = m_left->getPosition();
    }
    if (m_right) m_right->setTapFunc(this, ENGINE_CALLND(SCommonMsgBox::onRight));
    if (m_close) m_close->setTapFunc(this, ENGINE_CALLND(SCommonMsgBox::onClose));
    return true;
}

void SCommonMsgBox::showMsgBox(int style, const char* title, const char* text, engine::Object* target,
                               ResultFn callback, int textAreaFlag, const engine::Color3B& colour,
                               const char* leftTitle, const char* rightTitle, bool closeFlag) {
    if (!load()) return;
    m_style = style;
    m_target.reset(target);
    m_callback = callback;
    m_textArea = textAreaFlag == 1 ? 1 : 0;
    m_closeFlag = closeFlag;
    if (m_title) m_title->setString(title ? title : "");
    for (int i = 0; i < 2; ++i) {
        if (!m_texts[i]) continue;
        m_texts[i]->setVisible(i == m_textArea);
        m_texts[i]->setString(i == m_textArea && text ? text : "");
        if (i == m_textArea) m_texts[i]->setColor(colour);
    }
    if (m_left) {
        if (leftTitle && *leftTitle) m_left->setText(leftTitle);
        m_left->setPosition(style == 0 && m_right ? engine::Vec2((m_leftHome.x + m_right->getPosition().x) / 2.f,
                                                                 m_leftHome.y)
                                                  : m_leftHome);
    }
    if (m_right) {
        m_right->setVisible(style != 0);
        if (rightTitle && *rightTitle) m_right->setText(rightTitle);
    }
    if (!m_shown) {
        MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
        hud->addChild(this, kZOrder);
        hud->setHasMsgBox(true);
        m_shown = true;
    }
    AudioPlayer::getInstance()->play(kPopupSound);
}

void SCommonMsgBox::showMsgBox(const char* title, const char* text, engine::Object* target, ResultFn callback,
                               int textAreaFlag, const engine::Color3B& colour, const char* leftTitle,
                               const char* rightTitle) {
    showMsgBox(1, title, text, target, callback, textAreaFlag, colour, leftTitle, rightTitle, false);
}

void SCommonMsgBox::setRightConfirmStyle() {
    if (!load()) return;
    if (m_left) m_left->setText(LayoutManager::GetLocalizedText("SCommonMsgBox_2").c_str());
    if (m_right) m_right->setText(LayoutManager::GetLocalizedText("SCommonMsgBox_1").c_str());
}

void SCommonMsgBox::hide() {
    if (!m_shown) return;
    m_shown = false;
    retain();
    removeFromParentAndCleanup(false);
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->setHasMsgBox(false);
    release();
}

std::string SCommonMsgBox::getTitle() const {
    return m_title ? m_title->getString() : std::string();
}

std::string SCommonMsgBox::getText() const {
    engine::LabelTTF* label = m_texts[m_textArea];
    return label ? label->getString() : std::string();
}

void SCommonMsgBox::finish(int code) {
    engine::Object* target = m_target.get();
    const ResultFn callback = m_callback;
    m_target.reset(nullptr);
    m_callback = nullptr;
    if (target) target->retain();
    retain();
    hide();
    if (target && callback) (target->*callback)(&code);
    release();
    if (target) target->release();
}

void SCommonMsgBox::onLeft(engine::Node*, void*) {
    finish(0);
}

void SCommonMsgBox::onRight(engine::Node*, void*) {
    finish(1);
}

void SCommonMsgBox::onClose(engine::Node*, void*) {
    finish(m_closeFlag ? -1 : 1);
}

void SCommonMsgBox::onGameStart(engine::Object*) {
    m_target.reset(nullptr);
    m_callback = nullptr;
    hide();
}
