/*
 * Offers up to three ways past a busy building queue (pay credits, buy a queue, go VIP) and
 * reports the choice through a callback. showSpeedUpChoice() counts what the player can still get
 * and picks the box to open. showWarningBox() stores the target and cost, works out the offers and
 * then refreshes the sections that depend on them. A tap answers or asks for a top-up and ends in
 * onRemove(), which takes the box off the HUD, so each box serves one decision. The full and the
 * small form share this code but have separate instance slots.
 */
#include "UI/MsgBox/SBuildingQueueWarningBox.h"

#include <cstdint>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/SIconNumber.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SBuildingQueueWarningBoxMin.h"
#include "UI/MsgBox/SPayTopUp.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"
#include "engine/TouchDispatcher.h"

namespace {
uint32_t heldCredits() {
    return static_cast<uint32_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->credits);
}
engine::Color3B priceColour(int price) {
    // Compared as unsigned: a price equal to the held credits stays white, and a negative one
    // would count as huge and turn red.
    return heldCredits() < static_cast<uint32_t>(price) ? engine::Color3B(255, 0, 0)
                                                        : engine::Color3B(255, 255, 255);
}
}  // namespace

// Returns a reference so that callers can set or clear the slot as well as read it.
SBuildingQueueWarningBox*& SBuildingQueueWarningBox::slot(bool small) {
    static SBuildingQueueWarningBox* s_full = nullptr;
    static SBuildingQueueWarningBox* s_small = nullptr;
    return small ? s_small : s_full;
}

SBuildingQueueWarningBox::SBuildingQueueWarningBox(const char* layout, bool small)
    : SDialogBase(layout, kPriority), m_small(small) {
    if (slot(small))
        ENGINE_ASSERT(false, "SBuildingQueueWarningBox::SBuildingQueueWarningBox() this is an singleton");
}

SBuildingQueueWarningBox::~SBuildingQueueWarningBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    if (slot(m_small) == this) slot(m_small) = nullptr;
}

// The box stays hidden until showWarningBox() fills it. The HUD takes its own reference in
// addChild(), so the one from new is given up only after that.
void SBuildingQueueWarningBox::attach(SBuildingQueueWarningBox* box) {
    slot(box->m_small) = box;
    box->init();
    box->setVisible(false);
    MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
    box->release();  // the HUD holds it
    engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SBuildingQueueWarningBox::onLanguageChange),
                                        "2647");
}

SBuildingQueueWarningBox* SBuildingQueueWarningBox::getSingleton() {
    if (!slot(false)) attach(new SBuildingQueueWarningBox(kLayout, false));
    return slot(false);
}

SBuildingQueueWarningBox* SBuildingQueueWarningBox::getInstance() {
    return slot(false);
}

void SBuildingQueueWarningBox::releaseInstance() {
    if (slot(false)) slot(false)->onRemove(nullptr, nullptr);
}

void SBuildingQueueWarningBox::onEnter() {
    SDialogBase::onEnter();
    // The buttons pass the address of their cell to the callback, which can read the choice from
    // it: 1 pay, 2 queue, 3 VIP. The cells are members because the addresses must stay valid until
    // a tap.
    m_cells[0] = 3;
    m_cells[1] = 2;
    m_cells[2] = 1;
    m_cells[3] = -1;
    // Controls are bound here and not at construction, so the box must have entered the stage
    // before showWarningBox() can fill its texts and prices.
    m_panel = FindControl("2");
    if (FindControl(&m_pay, "4/5", m_panel))
        m_pay->setTapFunc(this, ENGINE_CALLND(SBuildingQueueWarningBox::onPay), &m_cells[2]);
    ENGINE_ASSERT(m_pay, "SBuildingQueueWarningBox::onEnter() no pay button 2/4/5");
    if (FindControl(&m_queue, "5/5", m_panel))
        m_queue->setTapFunc(this, ENGINE_CALLND(SBuildingQueueWarningBox::onQueue), &m_cells[1]);
    ENGINE_ASSERT(m_queue, "SBuildingQueueWarningBox::onEnter() no queue button 2/5/5");
    if (FindControl(&m_vip, "6/5", m_panel))
        m_vip->setTapFunc(this, ENGINE_CALLND(SBuildingQueueWarningBox::onVIP), &m_cells[0]);
    ENGINE_ASSERT(m_vip, "SBuildingQueueWarningBox::onEnter() no VIP button 2/6/5");
    m_frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot());
    if (m_frame) m_frame->setDestroyFun(this, ENGINE_CALLND(SBuildingQueueWarningBox::onRemove), 0);
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width, win.height);
}

void SBuildingQueueWarningBox::registerWithTouchDispatcher() {
    engine::TouchDispatcher::get().addTargetedDelegate(this, getPriority() + 1, true);
}

// One hidden ancestor is enough to let the touch go on to others.
bool SBuildingQueueWarningBox::onTouchBegan(engine::Touch*) {
    for (const engine::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return getParent() != nullptr;
}

void SBuildingQueueWarningBox::showWarningBox(const char*, const char* text, engine::Object* target,
                                              engine::CallNDFn callback, int cost, int secondAmount) {
    // A box shown twice raises the HUD's flag once, and onRemove() lowers it once.
    if (!m_countRaised && MainUICtrl::hasInstance()) {
        MainUICtrl::shareMainUICtrl()->setHasMsgBox(true);
        m_countRaised = true;
    }
    AudioPlayer::getInstance()->play(kOpenSound);
    setTapCallBack(target, callback);
    setString(m_panel, text, cost, secondAmount);
    setVisible(true);
    setConfirmBtnEnableByCostMoney(cost);
    // Has to run before the two refresh calls, which read the offer flags set here.
    resetWindowsContent();
    refreshBuildingQueueInfo();
    if (m_small) refreshVIPInfo();
}

void SBuildingQueueWarningBox::setString(engine::Node* panel, const char* text, int cost, int) {
    if (!panel) return;
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "4/4", panel)) label->setString(text ? text : "");
    SIconNumber* icon = nullptr;
    if (FindControl(&icon, "4/5/1", panel)) {
        icon->setIcon("resource_mallpoint.png");
        icon->setNumber(cost);
        icon->setNumberColor(priceColour(cost));
    }
}

void SBuildingQueueWarningBox::setTapCallBack(engine::Object* target, engine::CallNDFn callback) {
    m_target.reset(target);
    m_callback = callback;
}

void SBuildingQueueWarningBox::setConfirmBtnEnableByCostMoney(int cost) {
    m_cost = cost;
    // Kept for onPay(), which goes by this result. onQueue() compares its price with the credits
    // at the tap instead.
    m_affordable = heldCredits() >= static_cast<uint32_t>(cost);
}

void SBuildingQueueWarningBox::resetWindowsContent() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    m_queueOffered = hub->CanBuyBuildQueueNum() > 0;
    const int vip = hub->getPlayerInfo()->vipType;
    // VIP types 9 to 11 get no VIP offer.
    m_vipOffered = vip < 9 || vip > 11;
    m_incomplete = !(m_queueOffered && m_vipOffered);
    // The full form shows its panel only when both offers stand, the small form only when at least
    // one is gone. With one queue left and VIP type 10, the small panel shows and the full one
    // hides.
    if (m_panel) m_panel->setVisible(m_small ? m_incomplete : !m_incomplete);
}

void SBuildingQueueWarningBox::refreshBuildingQueueInfo() {
    const int n = PlayerInfoCtrl::sharePlayerInfoCtrl()->CanBuyBuildQueueNum();
    // The price list has two entries: more queues to buy than that has no price.
    m_hasQueuePrice = m_queueOffered && (n == 1 || n == 2);
    m_queuePrice = 0;
    if (m_hasQueuePrice)
        m_queuePrice = BaseXMLReader::readInt(SourceCtrl::shareSourceCtrl()->FindAttribute(
            StaticTableSlot::SysParam, 3, 0, n == 2 ? "AddBuildingList_1" : "AddBuildingList_2"));
    engine::Node* section = m_panel ? FindControl("5", m_panel) : nullptr;
    if (section) {
        if (m_small && m_incomplete)
            section->setVisible(m_queueOffered && m_hasQueuePrice);
        else if (!m_small)
            section->setVisible(m_hasQueuePrice);
    }
    if (!m_hasQueuePrice || (m_small && !m_incomplete)) return;
    SIconNumber* icon = nullptr;
    if (m_panel && FindControl(&icon, "5/5/1", m_panel)) {
        icon->setNumber(m_queuePrice);
        icon->setNumberColor(priceColour(m_queuePrice));
    }
}

void SBuildingQueueWarningBox::refreshVIPInfo() {
    // Does nothing while both offers stand, since the small panel is hidden then.
    if (!m_incomplete || !m_panel) return;
    if (engine::Node* section = FindControl("6", m_panel)) section->setVisible(m_vipOffered);
}

void SBuildingQueueWarningBox::answer(engine::Node* sender, int* cell) {
    engine::Object* target = m_target.get();
    if (target && m_callback) {
        // The callback may drop the last other reference to its target, so one is held across the
        // call.
        target->retain();
        (target->*m_callback)(sender, cell);
        target->release();
    }
}

// The extra reference keeps the box, and the cell the callback reads, alive if the callback
// removes the box. The first check ignores taps on a box already removed or hidden.
void SBuildingQueueWarningBox::onPay(engine::Node* sender, void* data) {
    if (m_removed || !isVisible()) return;
    retain();
    if (m_affordable)
        answer(sender, static_cast<int*>(data));
    else
        SPayTopUp::ask();
    onRemove(nullptr, nullptr);
    release();
}

// Same course as onPay(), but a queue without a price ends the tap before anything is answered or
// closed.
void SBuildingQueueWarningBox::onQueue(engine::Node* sender, void* data) {
    if (m_removed || !isVisible() || !m_hasQueuePrice) return;
    retain();
    if (static_cast<uint32_t>(m_queuePrice) <= heldCredits())
        answer(sender, static_cast<int*>(data));
    else
        SPayTopUp::ask();
    onRemove(nullptr, nullptr);
    release();
}

void SBuildingQueueWarningBox::onVIP(engine::Node* sender, void* data) {
    if (m_removed || !isVisible()) return;
    retain();
    // No credits are compared here; the callback gets cell value 3 and decides what follows.
    answer(sender, static_cast<int*>(data));
    onRemove(nullptr, nullptr);
    release();
}

void SBuildingQueueWarningBox::onRemove(engine::Node*, void*) {
    if (m_removed) return;
    // Set before anything else, so a nested call, for instance from the frame's close handler,
    // returns at once.
    m_removed = true;
    retain();
    setVisible(false);
    if (m_countRaised) {
        m_countRaised = false;
        if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->setHasMsgBox(false);
    }
    // Emptied before the box leaves the HUD, so the next getSingleton() builds a new one. The
    // check spares a slot that holds another box.
    if (slot(m_small) == this) slot(m_small) = nullptr;
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}

void SBuildingQueueWarningBox::onLanguageChange(engine::Object*) {
    onRemove(nullptr, nullptr);
}

void SBuildingQueueWarningBox::showSpeedUpChoice(const char* title, const char* text, engine::Object* target,
                                                 engine::CallNDFn callback, int cost) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // Paying is always possible, so the count never falls below 1. No queue left and VIP type 10
    // gives 1, the plain credits box; two queues left and type 10 gives 2, the small form; two
    // left and type 0 gives 3, the full form.
    int choices = 3;
    if (hub->CanBuyBuildQueueNum() < 1) --choices;
    // Missing player info becomes -1, which lies outside 9 to 11 and so keeps the VIP choice in
    // the count.
    const int vip = hub->getPlayerInfo() ? hub->getPlayerInfo()->vipType : -1;
    if (vip >= 9 && vip <= 11) --choices;
    switch (choices) {
        case 1:
            SUseMoneyBox::getSingleton()->showUseBox(title, text, target, callback, cost, 0, nullptr);
            break;
        case 2:
            SBuildingQueueWarningBoxMin::getSingleton()->showWarningBox(title, text, target, callback, cost, 0);
            break;
        default:
            getSingleton()->showWarningBox(title, text, target, callback, cost, 0);
            break;
    }
}
