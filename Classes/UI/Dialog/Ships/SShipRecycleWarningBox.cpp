/*
 * Asks a two-answer question through one shared box and hands the answer to whoever showed it
 * last. showWarningBox() fetches or builds the box, stores the callback, fills the text and makes
 * it visible; either button then leads to onExitDialog(), which calls back and hides the box.
 * Hiding does not destroy it, so the next show reuses the same instance and replaces the callback.
 */
#include "UI/Dialog/Ships/SShipRecycleWarningBox.h"

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Platform/AudioPlayer.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Stage.h"

namespace {
SShipRecycleWarningBox* s_box = nullptr;
}  // namespace

SShipRecycleWarningBox::SShipRecycleWarningBox() : SDialogBase(kLayout, kPriority) {}

SShipRecycleWarningBox::~SShipRecycleWarningBox() {
    // Clears the shared pointer when the box dies with its parent, so the next getSingleton()
    // builds a new one.
    if (s_box == this) s_box = nullptr;
}

SShipRecycleWarningBox* SShipRecycleWarningBox::getInstance() {
    return s_box;
}

SShipRecycleWarningBox* SShipRecycleWarningBox::getSingleton() {
    if (s_box != nullptr) return s_box;
    SShipRecycleWarningBox* box = new SShipRecycleWarningBox();
    box->init();
    s_box = box;
    MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
    // The parent now holds the box, so the reference from new is given up; s_box itself owns
    // nothing.
    box->release();
    const engine::Size2 win = engine::Stage::get().winSize();
    box->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    return box;
}

void SShipRecycleWarningBox::afterInit() {
    CMScale9Button* bg = nullptr;
    if (FindControl(&bg, "2")) bg->setTapFunc(this, ENGINE_CALLND(SShipRecycleWarningBox::onBgClick));
    if (FindControl(&m_text, "10/1/3")) CacheLabelFormat(m_text);
    // Each button carries the address of its answer inside this box, so a callback must read the
    // int while the box exists.
    if (FindControl(&m_first, "10/1/4"))
        m_first->setTapFunc(this, ENGINE_CALLND(SShipRecycleWarningBox::onExitDialog), &m_answers[0]);
    if (FindControl(&m_second, "10/1/5"))
        m_second->setTapFunc(this, ENGINE_CALLND(SShipRecycleWarningBox::onExitDialog), &m_answers[1]);
}

void SShipRecycleWarningBox::onEnter() {
    SDialogBase::onEnter();
    // Callbacks receive writable pointers to these ints, so both are restored on each entry.
    m_answers[0] = 0;
    m_answers[1] = 1;
}

void SShipRecycleWarningBox::showWarningBox(const char* name, int count, int amountA, int amountB,
                                            engine::Object* target, engine::CallNDFn callback) {
    SShipRecycleWarningBox* box = getSingleton();
    AudioPlayer::getInstance()->play(kSound);
    box->setTapCallBack(target, callback);
    box->setInfo(name, count, amountA, amountB);
    box->setVisible(true);
    if (engine::Node* root = box->getLayoutRoot()) {
        root->setVisible(false);
        root->setVisible(true);
    }
}

void SShipRecycleWarningBox::setInfo(const char* name, int count, int amountA, int amountB) {
    if (m_text == nullptr) return;
    const char* shown = name ? name : "";
    const std::string a = ZurEvadi::GetCountString(amountA, true);
    const std::string b = ZurEvadi::GetCountString(amountB, true);
    // The argument order must match the placeholders of the layout text: language 1 takes the name
    // before the count, the others the count first.
    if (CCGetCurrentLanguage() == 1)
        UpdateLabelFormat(m_text, shown, count, a, b);
    else
        UpdateLabelFormat(m_text, count, shown, a, b);
}

void SShipRecycleWarningBox::setTapCallBack(engine::Object* target, engine::CallNDFn callback) {
    m_target = target;
    m_callback = callback;
}

void SShipRecycleWarningBox::onExitDialog(engine::Node* sender, void* data) {
    // The target is held weakly: if it is gone, the answer is dropped and the box still hides. The
    // callback runs before the hiding.
    if (engine::Object* target = m_target.get())
        if (m_callback) (target->*m_callback)(sender, data);
    setVisible(false);
}

void SShipRecycleWarningBox::onBgClick(engine::Node*, void*) {}
