/*
 * Asks the player to pay credits for an item or a fixed price and reports the outcome through one
 * of two callbacks. show() fills the single dialog with setPropsID() or setCost(), stores the
 * callbacks and opens the frame. A purchase then goes through checkBuy() and a server request, and
 * OnItemBuy() completes it when the answer comes. The item id decides the path, a negative one
 * meaning price only. Button and answer handlers hold their own reference to the dialog while they
 * run, because the caller's code may drop it.
 */
#include "UI/MsgBox/SQuickPayDialog.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SPayTopUp.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
SQuickPayDialog* s_dialog = nullptr;

const PropertyMap& propsRow(int propsId) {
    return SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
}

void toast(const std::string& text) {
    Alert::getInstance()->show(text.c_str(), SQuickPayDialog::kToastSeconds);
}
}  // namespace

SQuickPayDialog::SQuickPayDialog() : SDialogBase(kLayout, kPriority) {}

SQuickPayDialog::~SQuickPayDialog() {
    engine::Notifier::get().removeObserver(this, "2647");
    engine::Notifier::get().removeObserver(this, "1063");
    if (s_dialog == this) s_dialog = nullptr;
}

SQuickPayDialog* SQuickPayDialog::getInstance() {
    return s_dialog;
}

void SQuickPayDialog::releaseInstance() {
    // Takes the same path as a language change, so the dialog also leaves the open pop-ups and the
    // HUD; the next show() makes a new one.
    if (s_dialog) s_dialog->onChangeLanguage(nullptr);
}

SQuickPayDialog* SQuickPayDialog::instance() {
    if (s_dialog) return s_dialog;
    SQuickPayDialog* dialog = new SQuickPayDialog();
    s_dialog = dialog;
    dialog->init();
    dialog->setVisible(false);
    MainUICtrl::shareMainUICtrl()->addChild(dialog, kZOrder);
    dialog->release();  // the HUD holds it
    const engine::Size2 win = engine::Stage::get().winSize();
    dialog->setPosition(win.width / 2, win.height / 2);
    engine::Notifier::get().addObserver(dialog, ENGINE_NOTIFY(SQuickPayDialog::onChangeLanguage), "2647");
    return dialog;
}

void SQuickPayDialog::open() {
    if (!m_frame) return;
    if (m_frame->isOpen()) {
        // Hidden directly last time: the frame is still open; its opening plays again.
        m_frame->onShow();
        return;
    }
    // Hidden first so that the next line is a real change from hidden to shown, even if the frame
    // was left visible.
    m_frame->setVisible(false);
    m_frame->setVisible(true);
}

void SQuickPayDialog::show(int propsId, int count, const char* text, bool confirmOnly, engine::Object* target,
                           engine::CallNDFn ok, engine::CallNDFn cancel) {
    SQuickPayDialog* dialog = instance();
    AudioPlayer::getInstance()->play(kOpenSound);
    dialog->setVisible(true);
    dialog->setPropsID(propsId, count, text, confirmOnly);
    // Replaces the callbacks of an earlier use without calling them. This comes before open(), so
    // the buttons have their targets once the frame is up.
    dialog->setCallback(target, ok, cancel);
    dialog->open();
}

void SQuickPayDialog::show(int price, int count, const char* text, engine::Object* target,
                           engine::CallNDFn ok, engine::CallNDFn cancel) {
    SQuickPayDialog* dialog = instance();
    AudioPlayer::getInstance()->play(kOpenSound);
    if (STaskGuideUI::hasInstance()) {
        const int task = STaskGuideUI::getInstance()->getTaskID();
        // For these three tasks the guide moves on one step as soon as the dialog is asked for,
        // not when the player pays.
        if (task == 1002 || task == 1001 || task == 2001) STaskGuideUI::getInstance()->showNext(0);
    }
    dialog->setVisible(true);
    dialog->setCost(price, count, text);
    dialog->setCallback(target, ok, cancel);
    dialog->open();
}

void SQuickPayDialog::afterInit() {
    m_frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot());
    // The frame, anchored at its centre, stands on the dialog's origin: the
    // window's centre once the dialog is placed there.
    if (m_frame) m_frame->setPosition(0, 0);
    // Closing the frame itself counts as a cancel, so the caller hears of it as well.
    if (m_frame) m_frame->setDestroyFun(this, ENGINE_CALLND(SQuickPayDialog::onCancelBtnClicked), 0);
    FindControl(&m_textLabel, "2/3");
    if (FindControl(&m_buy, "2/4")) m_buy->setTapFunc(this, ENGINE_CALLND(SQuickPayDialog::onBuyBtnClicked));
    // The price is the button's caption: a price taller than its label must not
    // scroll, or its list would take the button's touches.
    if (FindControl(&m_priceLabel, "2/4/1")) m_priceLabel->setAutoScrollEnabled(false);
    // A missing control is only logged: each later use tests its pointer, so the dialog still
    // works with what it has.
    if (getLayoutRoot() && (!m_textLabel || !m_buy || !m_priceLabel))
        engine::Log::print("SQuickPayDialog::afterInit() a control of %s is missing",
                           getLayoutPath().c_str());
}

void SQuickPayDialog::onEnter() {
    SDialogBase::onEnter();
}

void SQuickPayDialog::onExit() {
    // Once off the stage, the dialog no longer takes a purchase answer, and the OK callback for
    // that purchase does not run.
    stopObserving();
    SDialogBase::onExit();
}

void SQuickPayDialog::setCallback(engine::Object* target, engine::CallNDFn ok, engine::CallNDFn cancel) {
    // Held weakly: the caller may be destroyed while the dialog is open or a purchase is under
    // way, and invokeCallback() then calls nothing.
    m_callTarget.reset(target);
    m_okFn = ok;
    m_cancelFn = cancel;
}

int SQuickPayDialog::getCostCredit() const {
    const int cash = std::atoi(BaseXMLReader::GetProps(propsRow(m_propsId), "Cash", "0"));
    // Multiplied in 64 bits and held within int: 50 credits times 3 is 150, while 3000000 times
    // 1000 would overflow and becomes INT32_MAX. A negative product becomes 0.
    const long long price = static_cast<long long>(cash) * m_count;
    return price > INT32_MAX ? INT32_MAX : price < 0 ? 0 : static_cast<int>(price);
}

void SQuickPayDialog::fillLabels() {
    // m_text is the caller's format before this line and the finished text after it, so it must be
    // assigned afresh before each call. With a price of 150, "Pay %d?" becomes "Pay 150?".
    if (!m_text.empty()) m_text = ZurEvadi::stringWithFormat(m_text.c_str(), m_price);
    if (m_textLabel) m_textLabel->setString(m_text);
    if (m_priceLabel) m_priceLabel->setString(ZurEvadi::stringWithFormat(kPriceMarkup, m_price));
}

void SQuickPayDialog::setPropsID(int propsId, int count, const char* text, bool confirmOnly) {
    m_propsId = propsId;
    m_count = count < 1 ? 1 : count;
    m_confirmOnly = confirmOnly;
    m_text = text ? text : "";
    // getCostCredit() reads the id and the count, so both have to be set by now.
    m_price = getCostCredit();
    fillLabels();
}

void SQuickPayDialog::setCost(int price, int count, const char* text) {
    // Marks the price-only case, which onBuyBtnClicked() recognises by the negative id. The price
    // is taken as the total and is not multiplied by the count.
    m_propsId = -1;
    m_count = count < 1 ? 1 : count;
    m_confirmOnly = false;
    m_text = text ? text : "";
    m_price = price;
    fillLabels();
}

bool SQuickPayDialog::checkBuy(int propsId) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // In confirm-only use the full-bag test is left out; the stack limit and the credits are still
    // checked.
    if (!m_confirmOnly && hub->CheckBagPropsPack()) {
        toast(CCLocalizedString("BagTXT19", "BagTXT19"));
        return false;
    }
    if (const Props* held = hub->GetPropsInfoCtrl()->GetBagPropsById(propsId)) {
        const long long per = std::atoll(BaseXMLReader::GetProps(propsRow(propsId), "Num", "1"));
        // The limit counts units, not packs: with 9990 held, two packs of 5 make 10000 and are
        // refused, while 9989 would end at exactly 9999 and pass. An item not yet in the bag skips
        // this test.
        if (static_cast<long long>(held->count1) + per * m_count > kBagLimit) {
            toast(CCLocalizedString("BagTXT20", "BagTXT20"));
            return false;
        }
    }
    // Credits are compared as unsigned, so a balance above the int range still counts as large.
    // The price cannot be negative here, since getCostCredit() holds it at 0 or more.
    const uint32_t credits = static_cast<uint32_t>(hub->getPlayerResourceInfo()->credits);
    if (credits >= static_cast<uint32_t>(m_price)) return true;
    // The dialog stays open behind the question; onGotoMallUI() closes it once the player has
    // answered.
    SPayTopUp::ask(this, ENGINE_CALLND(SQuickPayDialog::onGotoMallUI));
    return false;
}

void SQuickPayDialog::onBuyBtnClicked(engine::Node*, void*) {
    if (!isVisible()) return;
    retain();
    if (m_propsId < 0) {
        invokeCallback(nullptr, true);
        closeDialog();
    } else if (checkBuy(m_propsId)) {
        if (m_confirmOnly) {
            invokeCallback(&m_propsId, true);
        } else {
            // Drops the observer of an earlier purchase still waiting, so that one answer is not
            // handled twice.
            stopObserving();
            // Registered before the request goes out, so the answer cannot arrive unheard. The
            // callbacks stay stored until then.
            engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SQuickPayDialog::OnItemBuy), "1063");
            m_observing = true;
            NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BUYGOODS(m_propsId, 0, m_count);
        }
        closeDialog();
    }
    release();
}

void SQuickPayDialog::OnItemBuy(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg) return;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    // The item id takes bytes 4 to 7, so a record needs at least 8 bytes. A short one is logged
    // and the dialog goes on waiting.
    if (!data || msg->GetMsgLength() < 8) {
        engine::Log::print("SQuickPayDialog::OnItemBuy() short record 1063 (%d bytes)", msg->GetMsgLength());
        return;
    }
    int32_t propsId = 0;
    std::memcpy(&propsId, data + 4, 4);
    // Another item's answer is passed over with the observer left in place: waiting for 12, a
    // record for 15 changes nothing.
    if (m_propsId != -1 && propsId != m_propsId) return;
    retain();
    stopObserving();
    const std::string format = CCLocalizedString("AuctionText34", "AuctionText34");
    toast(
        ZurEvadi::stringWithFormat(format.c_str(), BaseXMLReader::GetProps(propsRow(m_propsId), "Name", "")));
    invokeCallback(&m_propsId, true);
    closeDialog();
    release();
}

void SQuickPayDialog::onGotoMallUI(engine::Node*, void* data) {
    // No data counts as 1, which is treated like a cancel.
    const int answer = data ? *static_cast<int*>(data) : 1;
    retain();
    // Going to the mall runs neither callback; the purchase is simply left.
    if (answer == 0)
        SPayTopUp::onAnswer(data);
    else
        invokeCallback(nullptr, false);
    closeDialog();
    release();
}

void SQuickPayDialog::onCancelBtnClicked(engine::Node*, void*) {
    retain();
    invokeCallback(nullptr, false);
    closeDialog();
    release();
}

void SQuickPayDialog::invokeCallback(void* data, bool ok) {
    engine::Object* target = m_callTarget.get();
    const engine::CallNDFn fn = ok ? m_okFn : m_cancelFn;
    // One callback per use.
    m_okFn = nullptr;
    // Both are cleared before the call, and even if the target is gone, so a nested or later call
    // finds nothing to run.
    m_cancelFn = nullptr;
    if (!target || !fn) return;
    // Keeps the target alive through its own method, which may drop the last other reference to
    // it.
    target->retain();
    (target->*fn)(this, data);
    target->release();
}

void SQuickPayDialog::closeDialog() {
    setVisible(false);
    // Hidden at once: out of the open pop-ups, so the back key runs no cancel.
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
}

void SQuickPayDialog::stopObserving() {
    if (!m_observing) return;
    m_observing = false;
    engine::Notifier::get().removeObserver(this, "1063");
}

void SQuickPayDialog::doUseProps() {
    NetCtrl* net = NetCtrl::shareNetCtrl();
    const Props* held = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(m_propsId);
    const int second = held ? held->count2 : 0;
    // The count2 part of the stack goes first, sent with 1, and the rest with 0. To use 5 with a
    // count2 of 3, it sends 3 and then 2; with 5 or more one request is enough, and with none all
    // 5 go with 0.
    if (second > 0 && second < m_count) {
        net->get_MSG_REQUEST_USEPROPS(m_propsId, 1, second);
        net->get_MSG_REQUEST_USEPROPS(m_propsId, 0, m_count - second);
    } else if (second >= m_count) {
        net->get_MSG_REQUEST_USEPROPS(m_propsId, 1, m_count);
    } else {
        net->get_MSG_REQUEST_USEPROPS(m_propsId, 0, m_count);
    }
}

void SQuickPayDialog::onChangeLanguage(engine::Object*) {
    if (s_dialog == this) s_dialog = nullptr;
    // Removal from the HUD may drop the last reference, so the dialog holds itself until the steps
    // below are done.
    retain();
    stopObserving();
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
