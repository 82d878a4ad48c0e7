/*
 * Keeps a single purchase box that is built at the first show and afterwards only hidden and shown
 * again. A show fills in the price, stores the caller and opens the frame; the buy and cancel taps
 * both finish in hideBox, which also gives back the HUD's message-box count. Only
 * onLanguageChange, reached by notification 2647 or releaseInstance, takes the box off the HUD,
 * and the next show then builds a new one.
 */
#include "UI/MsgBox/SBuyBuildQueueBox.h"

#include <cstdint>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"
#include "engine/TouchDispatcher.h"

namespace {
SBuyBuildQueueBox* s_box = nullptr;
}  // namespace

SBuyBuildQueueBox::SBuyBuildQueueBox() : SDialogBase(kLayout, kPriority) {
    if (s_box) ENGINE_ASSERT(false, "SBuyBuildQueueBox::SBuyBuildQueueBox() this is an singleton");
}

SBuyBuildQueueBox::~SBuyBuildQueueBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    // The comparison keeps a box that dies late from clearing the pointer to a newer one.
    if (s_box == this) s_box = nullptr;
}

SBuyBuildQueueBox* SBuyBuildQueueBox::getInstance() {
    return s_box;
}

void SBuyBuildQueueBox::releaseInstance() {
    if (s_box) s_box->onLanguageChange(nullptr);
}

void SBuyBuildQueueBox::show(int cost, const char* format, engine::Object* target,
                             engine::CallNDFn callback) {
    if (!s_box) {
        SBuyBuildQueueBox* box = new SBuyBuildQueueBox();
        s_box = box;
        box->init();
        // The frame, anchored at its centre, stands on the box's origin: the
        // window's centre once the box is placed there.
        if (box->getLayoutRoot()) box->getLayoutRoot()->setPosition(0, 0);
        box->setVisible(false);
        MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
        box->release();  // the HUD holds it
        const engine::Size2 win = engine::Stage::get().winSize();
        box->setPosition(win.width / 2, win.height / 2);
        engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SBuyBuildQueueBox::onLanguageChange), "2647");
    }
    SBuyBuildQueueBox* box = s_box;
    AudioPlayer::getInstance()->play(kOpenSound);
    box->setVisible(true);
    // The labels are looked up in onEnter, so text and price are written after the box has joined
    // the HUD; setCost skips a label that was not found.
    box->setCost(cost, format);
    box->setCallback(target, callback);
    if (SPopupDialog2* frame = dynamic_cast<SPopupDialog2*>(box->getLayoutRoot())) {
        if (frame->isOpen()) {
            // Hidden directly last time: the frame is still open; its opening plays again.
            frame->onShow();
        } else {
            // A frame that is not open is switched off first, so that the second call is a real
            // change from hidden to visible.
            frame->setVisible(false);
            frame->setVisible(true);
        }
    }
    // The flag ties one raise to one lowering: a second show over an open box adds nothing to the
    // count.
    if (!box->m_countRaised && MainUICtrl::hasInstance()) {
        MainUICtrl::shareMainUICtrl()->setHasMsgBox(true);
        box->m_countRaised = true;
    }
}

void SBuyBuildQueueBox::onEnter() {
    SDialogBase::onEnter();
    if (FindControl(&m_cancel, "1/2/1"))
        m_cancel->setTapFunc(this, ENGINE_CALLND(SBuyBuildQueueBox::onCancel), nullptr);
    if (FindControl(&m_buy, "2/4")) m_buy->setTapFunc(this, ENGINE_CALLND(SBuyBuildQueueBox::onBuy), nullptr);
    FindControl(&m_text, "2/3");
    FindControl(&m_price, "2/4/1");
}

void SBuyBuildQueueBox::registerWithTouchDispatcher() {
    engine::TouchDispatcher::get().addTargetedDelegate(this, getPriority() + 1, true);
}

bool SBuyBuildQueueBox::onTouchBegan(engine::Touch*) {
    // A hidden box stays on the HUD between shows, so it must refuse touches or it would block the
    // screen beneath it. A hidden ancestor counts as hidden too.
    for (const engine::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return getParent() != nullptr;
}

void SBuyBuildQueueBox::setCost(int cost, const char* format) {
    m_format = format ? format : "";
    m_cost = cost;
    const std::string text = m_format.empty() ? m_format : ZurEvadi::stringWithFormat(m_format.c_str(), cost);
    if (m_text) m_text->setString(text);
    if (m_price) m_price->setString(ZurEvadi::stringWithFormat(kPriceMarkup, cost));
}

void SBuyBuildQueueBox::onBuy(engine::Node*, void*) {
    // A tap that comes after the box has hidden is dropped, so one showing cannot buy twice.
    if (!isVisible()) return;
    const uint32_t credits =
        static_cast<uint32_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->credits);
    // Credits equal to the cost are enough: 100 held against a cost of 100 goes through, 99 gives
    // the toast.
    if (credits < static_cast<uint32_t>(m_cost)) {
        Alert::getInstance()->show(CCLocalizedString("AuctionText31", "AuctionText31"), 3.5f);
        return;
    }
    // The callback may drop the box; the extra reference keeps it alive until hideBox is done.
    retain();
    if (getCallbackTarget())
        callback(this, nullptr);
    else
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BUYBUILDQUEUE();
    hideBox();
    release();
}

void SBuyBuildQueueBox::onCancel(engine::Node*, void*) {
    if (isVisible()) hideBox();
}

void SBuyBuildQueueBox::hideBox() {
    setVisible(false);
    // The flag is cleared before the count is lowered, so hiding an already hidden box, as
    // onLanguageChange may do, does not lower it twice.
    if (m_countRaised) {
        m_countRaised = false;
        if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->setHasMsgBox(false);
    }
    if (MainUICtrl::hasInstance() && getLayoutRoot())
        MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(getLayoutRoot());
}

void SBuyBuildQueueBox::onLanguageChange(engine::Object*) {
    // Cleared before the removal, so that a later show builds a new box instead of using this one.
    // The reference taken next covers the HUD's, which the removal gives up.
    if (s_box == this) s_box = nullptr;
    retain();
    hideBox();
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
