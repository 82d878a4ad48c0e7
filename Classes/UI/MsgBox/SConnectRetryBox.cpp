#include "UI/MsgBox/SConnectRetryBox.h"

#include "MainViewCtrl.h"
#include "engine/AudioRecorder.h"
#include "engine/Log.h"

SConnectRetryBox* SConnectRetryBox::s_box = nullptr;
int SConnectRetryBox::s_showCount = 0;

void SConnectRetryBox::show(const char* title, const char* text, engine::Object* target,
                            engine::CallNDFn callback) {
    if (s_box == nullptr) {
        s_box = new SConnectRetryBox();
        s_box->init();
        MainViewCtrl::shareMainViewCtrl()->addChild(s_box, kZOrder, 0);
    }
    ++s_showCount;
    s_box->m_title = title ? title : "";
    s_box->m_text = text ? text : "";
    s_box->m_target.reset(target);
    s_box->m_callback = callback;
    s_box->m_shown = true;
    s_box->setVisible(true);
    engine::AudioRecorder::get().playEffect(kPopSound);
    engine::Log::print("SConnectRetryBox::show() %s", s_box->m_title.c_str());
}

SConnectRetryBox* SConnectRetryBox::getInstance() {
    return s_box;
}

int SConnectRetryBox::getShowCount() {
    return s_showCount;
}

void SConnectRetryBox::resetForTest() {
    s_showCount = 0;
    if (s_box != nullptr) {
        SConnectRetryBox* box = s_box;
        s_box = nullptr;
        box->removeFromParentAndCleanup(true);
        box->release();
    }
}

void SConnectRetryBox::press() {
    if (!m_shown) return;
    m_shown = false;
    setVisible(false);
    engine::Object* target = m_target.get();
    if (target != nullptr && m_callback != nullptr) (target->*m_callback)(this, nullptr);
}
