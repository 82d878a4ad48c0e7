/*
 * Runs a one-use pay prompt that compares a cost with the credits held. getSingleton() builds the
 * box hidden on the HUD, and showUseBox() then fills it, stores the callback and records in
 * m_affordable whether the credits suffice. onPay() acts on that flag, and onVIP() leaves for the
 * VIP page. These two, the frame's close, releaseInstance() and a language change all end in
 * onRemove(), which undoes the message-box count, empties s_box and detaches the box once only.
 */
#include "UI/MsgBox/SEctypeUseMoneyBox.h"

#include <cstdint>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SPayTopUp.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"
#include "engine/TouchDispatcher.h"

namespace {
SEctypeUseMoneyBox* s_box = nullptr;

uint32_t heldCredits() {
    return static_cast<uint32_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->credits);
}
}  // namespace

SEctypeUseMoneyBox::SEctypeUseMoneyBox() : SDialogBase(kLayout, kPriority) {
    // getSingleton() sets s_box after the constructor returns, so this check passes there and
    // stops only a second box built beside a living one.
    if (s_box) ENGINE_ASSERT(false, "SEctypeUseMoneyBox::SEctypeUseMoneyBox() this is an singleton");
}

SEctypeUseMoneyBox::~SEctypeUseMoneyBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    if (s_box == this) s_box = nullptr;
}

SEctypeUseMoneyBox* SEctypeUseMoneyBox::getSingleton() {
    if (s_box) return s_box;
    SEctypeUseMoneyBox* box = new SEctypeUseMoneyBox();
    s_box = box;
    box->init();
    // Stays hidden until showUseBox(), so a box that was only fetched takes no touches and raises
    // no count.
    box->setVisible(false);
    MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
    box->release();  // the HUD holds it
    engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SEctypeUseMoneyBox::onLanguageChange), "2647");
    return box;
}

SEctypeUseMoneyBox* SEctypeUseMoneyBox::getInstance() {
    return s_box;
}

// Goes through onRemove() rather than detaching directly, so the message-box count and the list of
// open pop-ups are put right too.
void SEctypeUseMoneyBox::releaseInstance() {
    if (s_box) s_box->onRemove(nullptr, nullptr);
}

void SEctypeUseMoneyBox::onEnter() {
    SDialogBase::onEnter();
    // The buttons hand out the addresses of these two members as callback data. They are members,
    // not locals, so the pointers stay valid as long as the box lives. The caller reads 1 through
    // the confirm button's pointer.
    m_confirmCell = 1;
    m_closeCell = -1;
    FindControl(&m_text, "2/4");
    ENGINE_ASSERT(m_text, "SEctypeUseMoneyBox::onEnter() no text label 2/4");
    if (FindControl(&m_confirm, "2/5"))
        m_confirm->setTapFunc(this, ENGINE_CALLND(SEctypeUseMoneyBox::onPay), &m_confirmCell);
    ENGINE_ASSERT(m_confirm, "SEctypeUseMoneyBox::onEnter() no confirm button 2/5");
    if (FindControl(&m_vip, "2/6"))
        m_vip->setTapFunc(this, ENGINE_CALLND(SEctypeUseMoneyBox::onVIP), &m_closeCell);
    ENGINE_ASSERT(m_vip, "SEctypeUseMoneyBox::onEnter() no VIP button 2/6");
    FindControl(&m_costLabel, "2/5/3");
    m_frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot());
    if (m_frame) m_frame->setDestroyFun(this, ENGINE_CALLND(SEctypeUseMoneyBox::onRemove), 0);
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width, win.height);
}

void SEctypeUseMoneyBox::registerWithTouchDispatcher() {
    engine::TouchDispatcher::get().addTargetedDelegate(this, getPriority() + 1, true);
}

// Claims a touch wherever it lands, which makes the box modal. It lets touches through when the
// box or one of its ancestors is hidden, or when it has no parent.
bool SEctypeUseMoneyBox::onTouchBegan(engine::Touch*) {
    for (const engine::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return getParent() != nullptr;
}

void SEctypeUseMoneyBox::showUseBox(const char* title, const char* text, engine::Object* target,
                                    engine::CallNDFn callback, int cost, int secondAmount) {
    // m_countRaised lets repeated calls on the same box raise the count once, matching the single
    // lowering in onRemove().
    if (!m_countRaised && MainUICtrl::hasInstance()) {
        MainUICtrl::shareMainUICtrl()->setHasMsgBox(true);
        m_countRaised = true;
    }
    AudioPlayer::getInstance()->play(kOpenSound);
    setTapCallBack(target, callback);
    setString(title, text, cost, secondAmount);
    setVisible(true);
    setConfirmBtnEnableByCostMoney(cost);
    if (STaskGuideUI::hasInstance()) STaskGuideUI::getInstance()->showNext(0);
}

void SEctypeUseMoneyBox::setString(const char* title, const char* text, int cost, int) {
    if (m_frame) m_frame->setTitle(title ? title : "");
    if (m_text) m_text->setString(text ? text : "");
    if (m_costLabel) {
        const std::string format = CCLocalizedString("%d", "%d");
        m_costLabel->setString(ZurEvadi::stringWithFormat(format.c_str(), cost));
        // Red means the credits fall short: 50 held against a cost of 60 is red, while 60 against
        // 60 is white and also counts as affordable.
        m_costLabel->setColor(heldCredits() < static_cast<uint32_t>(cost) ? engine::Color3B(255, 0, 0)
                                                                          : engine::Color3B(255, 255, 255));
    }
    if (!m_vip) return;
    // Type -1 gets one caption and the other types a second one, except 11, which leaves the
    // button's label as it stands.
    const int vipType = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerInfo()->vipType;
    if (vipType == -1)
        m_vip->setLabel(CCLocalizedString("UI_EctypeUseMoneyBox_2", "UI_EctypeUseMoneyBox_2"));
    else if (vipType != 11)
        m_vip->setLabel(CCLocalizedString("UI_EctypeUseMoneyBox_5", "UI_EctypeUseMoneyBox_5"));
}

void SEctypeUseMoneyBox::setTapCallBack(engine::Object* target, engine::CallNDFn callback) {
    m_target.reset(target);
    m_callback = callback;
}

// Does not disable the confirm button. It only sets the flag by which onPay() chooses between the
// callback and the top-up question.
void SEctypeUseMoneyBox::setConfirmBtnEnableByCostMoney(int cost) {
    m_cost = cost;
    // Compared as unsigned, like the label colour. A negative cost wraps to a huge one, -1 to
    // 4294967295, and so exceeds any smaller balance.
    m_affordable = heldCredits() >= static_cast<uint32_t>(cost);
}

// Turns the seconds into a price and stores the result. The cost label is left alone; setString()
// draws it.
void SEctypeUseMoneyBox::setConfirmBtnEnableBySpareTime(int seconds) {
    m_spareTime = seconds;
    setConfirmBtnEnableByCostMoney(
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->GetSpeedBuildUseMoney(seconds));
}

void SEctypeUseMoneyBox::onPay(engine::Node* sender, void* data) {
    // A tap that comes after the removal or while the box is hidden does nothing, so one box pays
    // at most once.
    if (m_removed || !isVisible()) return;
    // The callback may release the box, so it holds itself until onRemove() is through. If the
    // callback has already removed it, m_removed turns the later onRemove() into a no-op.
    retain();
    if (m_affordable) {
        // The target is held weakly. If it has gone, the call is skipped and the box still closes;
        // if it lives, it is retained so that it survives its own callback.
        engine::Object* target = m_target.get();
        if (target && m_callback) {
            target->retain();
            (target->*m_callback)(sender, data);
            target->release();
        }
    } else {
        SPayTopUp::ask();
    }
    onRemove(nullptr, nullptr);
    release();
}

// Closes the box like a payment, but the caller is not called back.
void SEctypeUseMoneyBox::onVIP(engine::Node*, void*) {
    if (m_removed || !isVisible()) return;
    retain();
    SPayTopUp::openVIP(-1, false);
    onRemove(nullptr, nullptr);
    release();
}

void SEctypeUseMoneyBox::onRemove(engine::Node*, void*) {
    if (m_removed) return;
    // Set before anything else, so a nested call during the teardown returns at once and the count
    // is lowered only once.
    m_removed = true;
    retain();
    setVisible(false);
    if (m_countRaised) {
        m_countRaised = false;
        if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->setHasMsgBox(false);
    }
    if (s_box == this) s_box = nullptr;
    // Done before the detaching, while the frame still belongs to a living box.
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}

void SEctypeUseMoneyBox::onLanguageChange(engine::Object*) {
    onRemove(nullptr, nullptr);
}
