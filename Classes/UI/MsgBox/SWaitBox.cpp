#include "UI/MsgBox/SWaitBox.h"

#include <cstdio>

#include "MainViewCtrl.h"
#include "engine/Notifier.h"

namespace {
SWaitBox* s_box = nullptr;

void idName(int id, char (&name)[16]) {
    std::snprintf(name, sizeof(name), "%d", id);
}
}  // namespace

void SWaitBox::show(int messageId, float seconds) {
    hide();
    SWaitBox* box = new SWaitBox();
    box->init();
    box->m_messageId = messageId;
    s_box = box;
    char name[16];
    idName(messageId, name);
    engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SWaitBox::onMessage), name);
    MainViewCtrl::shareMainViewCtrl()->addChild(box, 900);
    if (seconds > 0) box->scheduleOnce(ENGINE_TIMER(SWaitBox::onTimeout), seconds);
}

void SWaitBox::hide() {
    if (s_box == nullptr) return;
    SWaitBox* box = s_box;
    s_box = nullptr;
    char name[16];
    idName(box->m_messageId, name);
    engine::Notifier::get().removeObserver(box, name);
    box->removeFromParentAndCleanup(true);
    box->release();
}

bool SWaitBox::isShown() {
    return s_box != nullptr;
}

int SWaitBox::waitingFor() {
    return s_box != nullptr ? s_box->m_messageId : -1;
}

void SWaitBox::onMessage(engine::Object* object) {
    (void)object;
    hide();
}

void SWaitBox::onTimeout(float dt) {
    (void)dt;
    hide();
}
