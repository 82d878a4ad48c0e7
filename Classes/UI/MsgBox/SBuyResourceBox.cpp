/*
 * Prices the resources an action lacks and runs one showing at a time on a single reused box. The
 * flags m_showing, m_closing and m_bought carry its state: a show sets the first, close sets the
 * second and starts the frame's closing, and onDestroy ends the showing once that is over. The
 * caller hears buy at the tap, before the closing, but hears cancel only at the end, when m_bought
 * is still false. A show over an open box settles the earlier caller first.
 */
#include "UI/MsgBox/SBuyResourceBox.h"

#include <climits>
#include <cmath>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/SIconNumber.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/HudBox.h"
#include "UI/MsgBox/MsgBoxParts.h"
#include "UI/MsgBox/SPayTopUp.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"
#include "engine/TouchDispatcher.h"

namespace {
SBuyResourceBox* s_box = nullptr;

uint32_t shortOf(uint32_t needed, uint32_t held) {
    // Comparing first avoids unsigned wrap-around: 100 needed with 250 held gives 0, not
    // 4294967146.
    return held < needed ? needed - held : 0;
}
}  // namespace

SBuyResourceBox::SBuyResourceBox() : SDialogBase(kLayout, kPriority) {
    if (s_box) ENGINE_ASSERT(false, "SBuyResourceBox::SBuyResourceBox() this is an singleton");
}

SBuyResourceBox::~SBuyResourceBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    if (s_box == this) s_box = nullptr;
}

SBuyResourceBox* SBuyResourceBox::getInstance() {
    return s_box;
}

void SBuyResourceBox::releaseInstance() {
    if (!s_box) return;
    SBuyResourceBox* box = s_box;
    s_box = nullptr;
    box->retain();
    box->lowerCount();
    HudBox::drop(box, box->m_frame);
    box->release();
}

// As an example, take 5000 metal short, a cap of 10000 and a CreditValue of 100. The ratio is 0.5,
// the factor 0.95 - 0.5 / 5 = 0.85, the term 50 * 0.85 = 42.5, and the price 43.
int SBuyResourceBox::GetResourceCostCredit(uint32_t metal, uint32_t he3, uint32_t money) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const MSG_RESP_PLAYERRESOURCE* held = hub->getPlayerResourceInfo();
    const MSG_RESP_STORAGERESOURCE* caps = hub->GetBulidInfoCtrl()->getStorageResource();
    const uint32_t shortfall[3] = {shortOf(metal, static_cast<uint32_t>(held->metal)),
                                   shortOf(he3, static_cast<uint32_t>(held->helium)),
                                   shortOf(money, static_cast<uint32_t>(held->gold))};
    // Same order as the shortfalls, since the loop pairs the two arrays by index.
    const int32_t cap[3] = {caps->metalCap, caps->helium3Cap, caps->fundsCap};
    // Leaves before the table lookup, so a player who lacks nothing causes no log line for a
    // missing CreditValue.
    if (!shortfall[0] && !shortfall[1] && !shortfall[2]) return 0;
    const int creditValue = BaseXMLReader::readInt(SourceCtrl::shareSourceCtrl()->FindAttribute(
        StaticTableSlot::Building, kStorageBuilding, caps->creditLevel, "CreditValue"));
    if (creditValue <= 0) {
        engine::Log::print("SBuyResourceBox::GetResourceCostCredit() no CreditValue for storage level %d",
                           static_cast<int>(caps->creditLevel));
        return 0;
    }
    float total = 0.f;
    for (int i = 0; i < 3; ++i) {
        if (!shortfall[i]) continue;
        // A cap not known yet counts as a shortfall at the cap.
        float ratio = cap[i] > 0 ? static_cast<float>(shortfall[i]) / static_cast<float>(cap[i]) : 1.f;
        // Without this limit the factor would keep falling below 0.75 and turn negative once the
        // shortfall passed 4.75 times the cap.
        if (ratio > 1.f) ratio = 1.f;
        const double factor = static_cast<double>(0.95f) - ratio / 5.0;
        const double term =
            static_cast<double>(static_cast<float>(shortfall[i]) / static_cast<float>(creditValue)) * factor;
        total = static_cast<float>(total + term);
    }
    // Rounding waits for the sum: terms of 42.5 and 10.2 cost 53, while rounding each one would
    // make it 54.
    const double price = std::ceil(static_cast<double>(total));
    // Written as a negation so that a NaN, which fails every comparison, also yields 0.
    if (!(price >= 0)) return 0;
    // Converting a double beyond the int range is undefined, hence the limit before the cast.
    return price >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(price);
}

void SBuyResourceBox::show(uint32_t metal, uint32_t he3, uint32_t money, const char* format,
                           engine::Object* target, engine::CallNDFn buy, engine::CallNDFn cancel) {
    if (!s_box) {
        SBuyResourceBox* box = new SBuyResourceBox();
        s_box = box;
        box->init();
        box->setVisible(false);
        MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
        box->release();  // the HUD holds it
        engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SBuyResourceBox::onLanguageChange), "2647");
    }
    SBuyResourceBox* box = s_box;
    if (box->m_showing) {
        // A show over an open one: that showing ends here, without a purchase.
        box->m_showing = false;
        box->m_closing = false;
        box->lowerCount();
        // A box still playing its closing after a purchase has m_bought set; its caller has
        // already heard buy and must not hear cancel as well.
        if (!box->m_bought) HudBox::call(box->m_target.get(), box->m_cancelFn, box, nullptr);
    }
    // A price of 0 ends the show before the count is raised or the new callbacks are stored, so
    // nothing is left to undo.
    if (!box->setCostResource(metal, he3, money, format)) {
        box->setVisible(false);
        return;
    }
    if (MainUICtrl::hasInstance()) {
        MainUICtrl::shareMainUICtrl()->setHasMsgBox(true);
        box->m_countRaised = true;
    }
    AudioPlayer::getInstance()->play(kOpenSound);
    box->setVisible(true);
    box->setCallback(target, buy, cancel);
    // The flags describe the new showing before the frame reopens, so that a late end of the old
    // closing finds m_closing false in onDestroy and is ignored.
    box->m_bought = false;
    box->m_showing = true;
    box->m_closing = false;
    HudBox::reopenFrame(box->m_frame);  // shown again while open: the opening plays again
}

void SBuyResourceBox::afterInit() {
    m_frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot());
    if (m_frame) {
        // The close button only starts the closing through onCancel; the state is settled in
        // onDestroy, which the frame calls at its end.
        m_frame->setDestroyFun(this, ENGINE_CALLND(SBuyResourceBox::onDestroy), 0);
        m_frame->setCloseBtnCallback(this, ENGINE_CALLND(SBuyResourceBox::onCancel));
    }
    FindControl(&m_label, "2/4");
    if (FindControl(&m_buy, "2/5")) m_buy->setTapFunc(this, ENGINE_CALLND(SBuyResourceBox::onBuy), nullptr);
    FindControl(&m_priceIcon, "2/5/1");
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width, win.height);
}

void SBuyResourceBox::registerWithTouchDispatcher() {
    engine::TouchDispatcher::get().addTargetedDelegate(this, getPriority() + 1, true);
}

bool SBuyResourceBox::onTouchBegan(engine::Touch*) {
    return MsgBoxParts::takesTouch(this);
}

bool SBuyResourceBox::setCostResource(uint32_t metal, uint32_t he3, uint32_t money, const char* format) {
    m_text = format ? format : "";
    m_price = GetResourceCostCredit(metal, he3, money);
    if (!m_text.empty()) m_text = ZurEvadi::stringWithFormat(m_text.c_str(), m_price);
    if (m_label) m_label->setString(m_text);
    if (m_priceIcon) {
        m_priceIcon->setNumber(m_price);
        const uint32_t credits =
            static_cast<uint32_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->credits);
        // Red marks a price above the player's credits. It is display only: onBuy compares again,
        // as the credits may change while the box is open.
        m_priceIcon->setNumberColor(credits < static_cast<uint32_t>(m_price)
                                        ? engine::Color3B(255, 0, 0)
                                        : engine::Color3B(255, 255, 255));
    }
    return m_price > 0;
}

void SBuyResourceBox::setCallback(engine::Object* target, engine::CallNDFn buy, engine::CallNDFn cancel) {
    m_target.reset(target);
    m_buyFn = buy;
    m_cancelFn = cancel;
}

void SBuyResourceBox::onBuy(engine::Node*, void*) {
    // Taps during the closing animation are ignored, so a double tap buys once.
    if (!m_showing || m_closing) return;
    const uint32_t credits =
        static_cast<uint32_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->credits);
    if (credits < static_cast<uint32_t>(m_price)) {
        // The box stays open beneath the question.
        SPayTopUp::ask(this, ENGINE_CALLND(SBuyResourceBox::onTopUp));
        return;
    }
    retain();
    // Set before the call, so that the end of this showing does not report a cancel on top of the
    // purchase.
    m_bought = true;
    HudBox::call(m_target.get(), m_buyFn, this, nullptr);
    close();
    release();
}

void SBuyResourceBox::onTopUp(engine::Node*, void* data) {
    SPayTopUp::onAnswer(data);
    // Whatever the answer, the box closes without a purchase, so the caller gets cancel. The test
    // covers a box that ended while the question was up.
    if (m_showing && !m_closing) close();
}

void SBuyResourceBox::onCancel(engine::Node*, void*) {
    if (m_showing && !m_closing) close();
}

void SBuyResourceBox::close() {
    // Must come before the frame is told to close, because onDestroy treats an end without
    // m_closing as one left over from an earlier showing.
    m_closing = true;
    if (m_frame)
        m_frame->RunCloseAcion();
    else
        onDestroy(nullptr, nullptr);
}

void SBuyResourceBox::onDestroy(engine::Node*, void*) {
    if (!m_showing) return;
    if (!m_closing) {
        // The end of a closing that a later show superseded: that show stays.
        if (m_frame && !m_frame->isOpen()) m_frame->setVisible(true);
        return;
    }
    retain();
    m_showing = false;
    m_closing = false;
    setVisible(false);
    lowerCount();
    // Target and callback are copied out and the fields cleared before the call, so a cancel
    // callback that shows the box again does not have its new callbacks wiped afterwards.
    engine::Object* target = m_target.get();
    const engine::CallNDFn cancel = m_cancelFn;
    m_target.reset(nullptr);
    m_buyFn = nullptr;
    m_cancelFn = nullptr;
    if (!m_bought) HudBox::call(target, cancel, this, nullptr);
    release();
}

void SBuyResourceBox::lowerCount() {
    HudBox::lowerMsgBoxCount(m_countRaised);
}

void SBuyResourceBox::onLanguageChange(engine::Object*) {
    // The pointer goes first, so a show that follows builds a new box; the added reference keeps
    // this one valid while it is dropped.
    if (s_box == this) s_box = nullptr;
    retain();
    lowerCount();
    HudBox::drop(this, m_frame);
    release();
}
