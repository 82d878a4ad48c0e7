/*
 * Keeps a single toast node under the root view and plays each message as one action sequence, so
 * a new message replaces the running one.
 */
#include "Common/Alert.h"

#include "MainViewCtrl.h"
#include "engine/ActionDelay.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/Stage.h"

namespace {
Alert* s_alert = nullptr;
}

Alert* Alert::getInstance() {
    if (s_alert == nullptr) {
        // The reference from new belongs to s_alert and is given up in releaseInstance().
        s_alert = new Alert();
        s_alert->init();
        s_alert->setVisible(false);
        MainViewCtrl::shareMainViewCtrl()->addChild(s_alert, 1000);
    }
    return s_alert;
}

bool Alert::hasInstance() {
    return s_alert != nullptr;
}

void Alert::releaseInstance() {
    if (s_alert == nullptr) return;
    Alert* alert = s_alert;
    // Cleared before the removal, so hasInstance() is already false while the node is taken down.
    s_alert = nullptr;
    alert->removeFromParentAndCleanup(true);
    alert->release();
}

void Alert::show(const char* text, float seconds) {
    m_text = text != nullptr ? text : "";
    stopAllActions();
    const engine::Size2 win = engine::Stage::get().winSize();
    // Starts 40 points above the window height; the 80 point slide brings it to 40 below.
    setPosition(win.width / 2, win.height + kSlideDistance / 2);
    runAction(engine::ActionSequence::create({
        engine::ActionShow::create(),
        engine::ActionMoveBy::create(kSlideSeconds, engine::Vec2(0, -kSlideDistance)),
        engine::ActionDelay::create(seconds > 0 ? seconds : 0),
        engine::ActionMoveBy::create(kSlideSeconds, engine::Vec2(0, kSlideDistance)),
        engine::ActionHide::create(),
    }));
}
