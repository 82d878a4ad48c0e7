/*
 * Asks the player to confirm a spend through one shared dialog kept as a child of the main HUD.
 * getSingleton builds it hidden; showUseBox then stores the callbacks, fills in text and cost, and
 * makes it visible. The confirm button leads to onPay and the frame's close button to onClose.
 * Both set m_closing, act on the answer and start the frame's closing, whose end reaches onDestroy
 * to clear the callbacks and hide the box. A show in between resets m_closing, which tells
 * onDestroy to leave the newer question standing.
 */
#include "UI/MsgBox/SUseMoneyBox.h"

#include <cstdint>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconNumber.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/HudBox.h"
#include "UI/MsgBox/MsgBoxParts.h"
#include "UI/MsgBox/SPayTopUp.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"
#include "engine/TouchDispatcher.h"

namespace {
// Holds no reference of its own: the HUD's child list keeps the box alive, and the destructor
// clears this pointer.
SUseMoneyBox* s_box = nullptr;
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kWhite(255, 255, 255);

uint32_t heldCredits() {
    return static_cast<uint32_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->credits);
}
uint32_t heldMoney() {
    return static_cast<uint32_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->gold);
}
}  // namespace

SUseMoneyBox::SUseMoneyBox() : SDialogBase(kLayout, kPriority) {
    if (s_box) ENGINE_ASSERT(false, "SUseMoneyBox::SUseMoneyBox() this is an singleton");
}

SUseMoneyBox::~SUseMoneyBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    // After releaseInstance or a language change a newer box may already be registered; its
    // pointer must survive the old one's destruction.
    if (s_box == this) s_box = nullptr;
}

SUseMoneyBox* SUseMoneyBox::getSingleton() {
    if (s_box) return s_box;
    SUseMoneyBox* box = new SUseMoneyBox();
    // Set after the constructor, which asserts that no box is registered yet, and before init, so
    // that code run by init already finds this box.
    s_box = box;
    box->init();
    MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
    box->release();  // the HUD holds it
    box->setVisible(false);
    engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SUseMoneyBox::onLanguageChange), "2647");
    return box;
}

SUseMoneyBox* SUseMoneyBox::getInstance() {
    return s_box;
}

void SUseMoneyBox::releaseInstance() {
    if (!s_box) return;
    SUseMoneyBox* box = s_box;
    s_box = nullptr;
    // Dropping the box may give up the HUD's reference, the last one, so this one keeps it valid
    // until the count is lowered and the drop is done.
    box->retain();
    box->lowerCount();
    HudBox::drop(box, box->m_frame);
    box->release();
}

void SUseMoneyBox::afterInit() {
    m_frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot());
    if (m_frame) {
        m_frame->setDestroyFun(this, ENGINE_CALLND(SUseMoneyBox::onDestroy), 0);
        m_frame->setCloseBtnCallback(this, ENGINE_CALLND(SUseMoneyBox::onClose));
    }
    FindControl(&m_text, "2/4");
    ENGINE_ASSERT(m_text, "SUseMoneyBox::afterInit() no text label 2/4");
    if (FindControl(&m_confirm, "2/5")) {
        if (STaskGuideUI::hasInstance())
            STaskGuideUI::getInstance()->setGuideCMScale9Button(kGuideTarget, m_confirm, 0);
        // The button is given the member's address, which onPay passes on as data, so the caller's
        // callback reads 1 through it.
        m_confirm->setTapFunc(this, ENGINE_CALLND(SUseMoneyBox::onPay), &m_confirmCell);
    }
    ENGINE_ASSERT(m_confirm, "SUseMoneyBox::afterInit() no confirm button 2/5");
    FindControl(&m_amount, "2/5/1");
    ENGINE_ASSERT(m_amount, "SUseMoneyBox::afterInit() no amount icon 2/5/1");
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width, win.height);
}

void SUseMoneyBox::onEnter() {
    SDialogBase::onEnter();
    // Callbacks receive the addresses of these two cells and could write through them; entering
    // the scene restores the agreed values.
    m_confirmCell = 1;
    m_closeCell = -1;
}

void SUseMoneyBox::registerWithTouchDispatcher() {
    // Just after its own controls: the box is modal while shown.
    engine::TouchDispatcher::get().addTargetedDelegate(this, getPriority() + 1, true);
}

bool SUseMoneyBox::onTouchBegan(engine::Touch*) {
    return MsgBoxParts::takesTouch(this);
}

void SUseMoneyBox::showUseBox(const char* title, const char* text, engine::Object* target,
                              engine::CallNDFn confirm, int cost, int moneyFlag, engine::CallNDFn cancel) {
    HudBox::raiseMsgBoxCount(m_countRaised);
    AudioPlayer::getInstance()->play(kOpenSound);
    setTapCallBack(target, confirm, cancel);
    setString(title, text, cost, moneyFlag);
    // A closing animation from an earlier answer may still be running. With the flag down, its
    // onDestroy leaves this show and its callbacks alone.
    m_closing = false;
    setVisible(true);
    // Shown again while open (or hidden directly): the opening plays again.
    HudBox::reopenFrame(m_frame);
    setConfirmBtnEnableByCostMoney(cost);
    if (STaskGuideUI::hasInstance()) STaskGuideUI::getInstance()->showNext(0);
}

std::string SUseMoneyBox::speedUpText(const char* name) {
    const std::string format =
        CCLocalizedString("UseMoneyDialogBox_SpeedUpContext", "UseMoneyDialogBox_SpeedUpContext");
    return ZurEvadi::cutUtf8(ZurEvadi::stringWithFormat(format.c_str(), name ? name : "  "), kMaxSpeedUpText);
}

void SUseMoneyBox::showUseBox(const char* title, int seconds, engine::Object* target,
                              engine::CallNDFn confirm, const char* name, engine::CallNDFn) {
    // Returns before anything is touched, so a box already on screen keeps its question.
    if (seconds <= 0) return;
    const int cost =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->GetSpeedBuildUseMoney(seconds);
    // The temporary string lives until the call returns, long enough for setString to hand it to
    // the label.
    showUseBox(title, speedUpText(name).c_str(), target, confirm, cost, 0, nullptr);
}

void SUseMoneyBox::setString(const char* title, const char* text, int cost, int moneyFlag) {
    if (m_frame) m_frame->setTitle(title ? title : "");
    if (m_text) m_text->setString(text ? text : "");
    if (!m_amount) return;
    m_amount->setIcon(moneyFlag ? "resource_gold.png" : "resource_mallpoint.png");
    m_amount->setNumber(cost);
    const uint32_t held = moneyFlag ? heldMoney() : heldCredits();
    // Exactly enough counts as enough: with 50 held, a cost of 50 is white and 51 is red.
    m_amount->setNumberColor(held < static_cast<uint32_t>(cost) ? kRed : kWhite);
}

void SUseMoneyBox::setTapCallBack(engine::Object* target, engine::CallNDFn confirm, engine::CallNDFn cancel) {
    // A weak reference, so an open question does not keep the caller's object alive.
    m_target.reset(target);
    m_confirmFn = confirm;
    m_cancelFn = cancel;
}

// Leaves the button tappable and just records the verdict; onPay reads m_affordable to choose
// between the callback and the top-up question. With 50 credits held, a cost of 50 gives true and
// 51 gives false.
void SUseMoneyBox::setConfirmBtnEnableByCostMoney(int cost) {
    m_cost = cost;
    m_affordable = heldCredits() >= static_cast<uint32_t>(cost);
}

// Reprices the stored cost and the verdict from the seconds left. The amount on screen is drawn by
// setString and stays as it was.
void SUseMoneyBox::setConfirmBtnEnableBySpareTime(int seconds) {
    m_spareTime = seconds;
    setConfirmBtnEnableByCostMoney(
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->GetSpeedBuildUseMoney(seconds));
}

void SUseMoneyBox::onPay(engine::Node* sender, void* data) {
    // From the first answer until onDestroy the flag stays up, so a second tap or a close during
    // the animation gives no second answer.
    if (m_closing || !isVisible()) return;
    // The callback may release the box, so it is held until the closing has been started.
    retain();
    m_closing = true;
    if (m_affordable) {
        HudBox::call(m_target.get(), m_confirmFn, sender, data);
    } else {
        SPayTopUp::ask();
    }
    // Without a frame there is no animation to report its end, so the clean-up runs directly.
    if (m_frame)
        m_frame->RunCloseAcion();
    else
        onDestroy(nullptr, nullptr);
    release();
}

void SUseMoneyBox::onClose(engine::Node* sender, void*) {
    if (m_closing || !isVisible()) return;
    retain();
    m_closing = true;
    HudBox::call(m_target.get(), m_cancelFn, sender, &m_closeCell);
    if (m_frame)
        m_frame->RunCloseAcion();
    else
        onDestroy(nullptr, nullptr);
    release();
}

// Runs when the frame's closing ends, or straight from onPay and onClose when there is no frame.
void SUseMoneyBox::onDestroy(engine::Node*, void*) {
    if (!m_closing) {
        // The end of a closing that a later show superseded: that show stays.
        if (isVisible() && m_frame && !m_frame->isOpen()) m_frame->setVisible(true);
        return;
    }
    m_closing = false;
    m_target.reset(nullptr);
    m_confirmFn = nullptr;
    m_cancelFn = nullptr;
    lowerCount();
    // Hidden, so its modal layer takes no touch after a close.
    setVisible(false);
}

void SUseMoneyBox::setVisible(bool visible) {
    // The old state is read before the base class changes it, so hiding an already hidden box does
    // nothing here.
    if (!visible && isVisible()) {
        // Also when a screen hides the box directly: the count goes down once
        // and the frame leaves the open pop-ups.
        lowerCount();
        if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
    }
    SDialogBase::setVisible(visible);
}

void SUseMoneyBox::lowerCount() {
    HudBox::lowerMsgBoxCount(m_countRaised);
}

void SUseMoneyBox::onLanguageChange(engine::Object*) {
    // Unregistered first, so the next getSingleton builds a new box from the layout.
    if (s_box == this) s_box = nullptr;
    retain();
    lowerCount();
    HudBox::drop(this, m_frame);
    release();
}
