#include "UI/MsgBox/SCommonMsgBox.h"

#include "Common/LocalizedString.h"
#include "MainViewCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

SCommonMsgBox* SCommonMsgBox::s_box = nullptr;

SCommonMsgBox::SCommonMsgBox() {
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SCommonMsgBox::onGameStart), "2647");
}

SCommonMsgBox::~SCommonMsgBox() {
    engine::Notifier::get().removeAllObservers(this);
    if (s_box == this) s_box = nullptr;
}

SCommonMsgBox* SCommonMsgBox::getSingleton() {
    if (s_box == nullptr) {
        s_box = new SCommonMsgBox();
        s_box->init();
        s_box->setVisible(false);
        MainViewCtrl::shareMainViewCtrl()->addChild(s_box, kZOrder);
        s_box->release();  // the root view holds it
    }
    return s_box;
}

void SCommonMsgBox::releaseInstance() {
    if (s_box == nullptr) return;
    SCommonMsgBox* box = s_box;
    box->retain();
    box->close();
    box->removeFromParentAndCleanup(true);
    s_box = nullptr;
    box->release();
}

void SCommonMsgBox::showMsgBox(int style, const char* title, const char* text, engine::Object* target,
                               engine::CallNDFn callback, bool textArea, const engine::Color3B& colour,
                               const char* leftTitle, const char* rightTitle, bool closeFlag) {
    SCommonMsgBox* box = getSingleton();
    box->m_style = style;
    box->m_title = title ? title : "";
    box->m_text = text ? text : "";
    box->m_textArea = textArea;
    box->m_colour = colour;
    box->m_closeFlag = closeFlag;
    box->m_left = leftTitle && *leftTitle
                      ? leftTitle
                      : CCLocalizedString(style == 2 ? "SCommonMsgBox_2" : "SCommonMsgBox_1");
    box->m_right = rightTitle && *rightTitle ? rightTitle : CCLocalizedString("SCommonMsgBox_1");
    box->m_target = target;
    box->m_callback = callback;
    if (!box->m_shown && MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->setHasMsgBox(true);
    box->m_shown = true;
    box->setVisible(true);
    AudioPlayer::getInstance()->play(kShowSound);
    engine::Log::print("SCommonMsgBox::showMsgBox() style %d", style);
}

void SCommonMsgBox::showMsgBox(const char* title, const char* text, engine::Object* target,
                               engine::CallNDFn callback, bool textArea, const engine::Color3B& colour,
                               const char* leftTitle, const char* rightTitle) {
    showMsgBox(1, title, text, target, callback, textArea, colour, leftTitle, rightTitle, false);
}

void SCommonMsgBox::close() {
    if (!m_shown) return;
    m_shown = false;
    setVisible(false);
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->setHasMsgBox(false);
}

void SCommonMsgBox::press(int button) {
    if (!m_shown) {
        engine::Log::print("SCommonMsgBox::press() the box is not shown");
        return;
    }
    int code = button;
    if (button != 0 && button != 1) code = m_closeFlag ? -1 : 1;
    if (m_style == 0 && button == 1) code = 0;  // one button only
    engine::WeakRef<engine::Object> target = m_target;
    engine::CallNDFn callback = m_callback;
    m_target = nullptr;
    m_callback = nullptr;
    retain();
    close();
    if (target.get() != nullptr && callback != nullptr) {
        engine::Node* self = this;
        (target.get()->*callback)(self, &code);
    }
    release();
}

void SCommonMsgBox::onGameStart(engine::Object* object) {
    (void)object;
    m_target = nullptr;
    m_callback = nullptr;
    close();
}
