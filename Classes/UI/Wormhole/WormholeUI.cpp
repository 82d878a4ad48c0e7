/*
 * Runs the wormhole dialog as a set of reactions to the stage, to taps and to two notifications.
 * afterInit binds the controls once. Each onEnter then subscribes, fills in the figures through
 * onResourceChanged and starts the entry animation, and onExit undoes the subscriptions.
 * onResourceChanged is where the attempts are drawn and the countdown is started or stopped. A
 * purchase goes from price to box to request, and its reply shows just a toast, so the figures
 * wait for "2601".
 */
#include "UI/Wormhole/WormholeUI.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/Wormhole/SearchWormholeListUI.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

namespace {
PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

// The result may be null, so each caller tests it before use.
const char* sysParam(const char* key) {
    return SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::SysParam, 3, 0, key);
}
}  // namespace

WormholeUI::WormholeUI() : SDialogBase(kLayout, kPriority) {}

// Covers a dialog destroyed while still subscribed: a later notification would otherwise call into
// a deleted object.
WormholeUI::~WormholeUI() {
    engine::Notifier::get().removeAllObservers(this);
}

// Tags and rows don't run in parallel: tag 1 gives row 4, while tag 4 gives row 5. The -1 is what
// onMenuItemClicked tests before it opens a list.
int WormholeUI::wormholeForTag(int tag) {
    switch (tag) {
        case 1:
            return 4;
        case 2:
            return 2;
        case 3:
            return 3;
        case 4:
            return 5;
        default:
            return -1;
    }
}

// A missing setting counts as 0, and then any attempt count from 0 up is already full and the
// refill panel stays hidden.
int WormholeUI::maxExploreTimes() {
    const char* value = sysParam("ExploreNum");
    return value ? std::atoi(value) : 0;
}

int WormholeUI::explorePrice(int bought) {
    std::vector<std::string> prices;
    const char* list = sysParam("BuyExploreNum");
    if (list && *list) ZurEvadi::split(list, ",", prices);
    // Past this test there is at least one price, so the index below always has an element to
    // point at.
    if (prices.empty()) return -1;
    const int last = static_cast<int>(prices.size()) - 1;
    // Clamps to both ends of the list. With "10,20,30", last is 2: bought 1 gives 20, bought 7
    // gives 30 and bought -1 gives 10.
    const int index = bought < 0 ? 0 : bought > last ? last : bought;
    return std::atoi(prices[static_cast<size_t>(index)].c_str());
}

void WormholeUI::afterInit() {
    CMButton* close = nullptr;
    if (FindControl(&close, "1/1")) close->setTapFunc(this, ENGINE_CALLND(WormholeUI::onDialogReturn));
    FindControl(&m_countLabel, "3/1");
    CMButton* buy = nullptr;
    if (FindControl(&buy, "3/4")) buy->setTapFunc(this, ENGINE_CALLND(WormholeUI::onAddExploreNumBtnClicked));
    m_refillPanel = FindControl("3/2");
    if (m_refillPanel) m_refillPanel->setVisible(hub()->getAvailableExploreTimes() < maxExploreTimes());
    // A zero time holds the place until onResourceChanged writes the real countdown.
    if (FindControl(&m_countdownLabel, "3/2/2")) m_countdownLabel->setString(ZurEvadi::GetTimeFormat(0));
    if (FindControl(&m_periodLabel, "3/2/3")) {
        const char* period = sysParam("ExploreTimeReset");
        m_periodLabel->setString(ZurEvadi::GetTimeFormat(std::string(period ? period : "")));
    }
    for (int tag = 1; tag <= 4; ++tag) {
        SScale9Button* entry = nullptr;
        if (!FindControl(&entry, ZurEvadi::stringWithFormat("2/1/%d", tag).c_str())) continue;
        // Hidden until startMenuItemShowItem shows it after its delay; without this it could be
        // seen before its fade begins.
        entry->setVisible(false);
        entry->setTapFunc(this, ENGINE_CALLND(WormholeUI::onMenuItemClicked));
    }
}

void WormholeUI::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.addObserver(this, ENGINE_NOTIFY(WormholeUI::onMSG_RESP_BUYEXPLORENUM), "1963");
    notifier.addObserver(this, ENGINE_NOTIFY(WormholeUI::onResourceChanged), "2601");
    // The null argument marks a call that no notification caused, which changes how the countdown
    // start is worked out.
    onResourceChanged(nullptr);
    startShowAnimate();
}

void WormholeUI::onExit() {
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.removeObserver(this, "1963");
    notifier.removeObserver(this, "2601");
    SDialogBase::onExit();
}

void WormholeUI::onResourceChanged(engine::Object* object) {
    PlayerInfoCtrl* player = hub();
    const int attempts = player->getAvailableExploreTimes();
    const int most = maxExploreTimes();
    if (m_countLabel)
        m_countLabel->setString(ZurEvadi::stringWithFormat("%d/%d", attempts < 0 ? 0 : attempts, most));
    // Stops the old countdown before any exit, so the return for full attempts leaves no timer
    // running.
    unschedule(ENGINE_TIMER(WormholeUI::onUpdateLeftTimeLabel));
    m_refillSeconds = player->getPlayerResourceInfo()->exploreCounter;
    // On entry the counter in the record may be old, so the time elapsed since is taken off; a
    // notification uses the counter as it is. With a counter of 600 and 45 elapsed, entry starts
    // from 555 and a notification from 600. A result below zero is raised to 0 by
    // onUpdateLeftTimeLabel.
    if (!object) m_refillSeconds -= player->getExploreTimeResetElapseTime();
    if (attempts >= most) {
        if (m_refillPanel) m_refillPanel->setVisible(false);
        return;
    }
    if (m_refillPanel) m_refillPanel->setVisible(true);
    // This direct call also takes off one second, so a start of 555 first shows 554.
    onUpdateLeftTimeLabel(0);
    // If the direct call already reached zero it has sent its request; a timer started now would
    // send another a second later.
    if (m_refillSeconds >= 1) schedule(ENGINE_TIMER(WormholeUI::onUpdateLeftTimeLabel), 1.0f);
}

// Serves both as the timer's tick and as the first draw from onResourceChanged; the time step is
// ignored and each call counts as one second.
void WormholeUI::onUpdateLeftTimeLabel(float) {
    m_refillSeconds -= 1;
    if (m_refillSeconds < 0) m_refillSeconds = 0;
    if (m_countdownLabel) m_countdownLabel->setString(ZurEvadi::GetTimeFormat(m_refillSeconds));
    if (m_refillSeconds != 0) return;
    // Stopping here keeps the request below from being repeated every second while the reply is on
    // its way.
    unschedule(ENGINE_TIMER(WormholeUI::onUpdateLeftTimeLabel));
    if (hub()->getAvailableExploreTimes() < maxExploreTimes())
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_EXPLORE_UPDATE();
}

void WormholeUI::onMenuItemClicked(engine::Node* sender, void*) {
    if (!sender) return;
    const int wormhole = wormholeForTag(sender->getTag());
    if (wormhole < 0) return;
    SearchWormholeListUI_Show(wormhole, -1);
}

void WormholeUI::onAddExploreNumBtnClicked(engine::Node*, void*) {
    const int bought = hub()->getPlayerResourceInfo()->exploreBought;
    const int price = explorePrice(bought);
    // No price list means nothing to offer, so the box isn't opened.
    if (price < 0) return;
    const std::string text = ZurEvadi::formatKey("WormholeUI_0", price, bought);
    SUseMoneyBox::getSingleton()->showUseBox(
        CCLocalizedString("SCommonMsgBox_0", "SCommonMsgBox_0"), text.c_str(), this,
        ENGINE_CALLND(WormholeUI::onConfirmBuyExplNum), price, 0, nullptr);
}

void WormholeUI::onConfirmBuyExplNum(engine::Node*, void*) {
    AudioPlayer::getInstance()->play(kBuySound);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BUYEXPLORENUM();
}

void WormholeUI::onMSG_RESP_BUYEXPLORENUM(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    // The result is a 32-bit value at offset 4, so a record needs 4 + 4 = 8 bytes; a shorter one
    // is logged and dropped before the read.
    if (!msg || !msg->getMsgData() || msg->GetMsgLength() < 8) {
        engine::Log::print("WormholeUI::onMSG_RESP_BUYEXPLORENUM() short record");
        return;
    }
    int32_t result = 0;
    // Copying the bytes avoids reading an int through a pointer that may not be aligned for it.
    std::memcpy(&result, msg->getMsgData() + 4, sizeof(result));
    const char* key = result != 0 ? "WormholeUI_3" : "WormholeUI_2";
    Alert::getInstance()->show(CCLocalizedString(key, key), kToastSeconds);
}

void WormholeUI::startShowAnimate() {
    if (engine::Node* scan = FindControl("2/2")) {
        scan->stopAllActions();
        if (engine::Action* action =
                LayoutManager::shareLayoutManager()->LoadActionFromFile(kScanLineAction, scan))
            scan->runAction(action);
    }
    // The entries appear in the order 4, 1, 3, 2, but the last has a short fade: entry 2 is fully
    // shown at 1.6 + 0.2 = 1.8 s, before entry 3 at 1.32 + 0.8 = 2.12 s.
    startMenuItemShowItem(4, 0.68f, 0.8f);
    startMenuItemShowItem(1, 1.12f, 0.8f);
    startMenuItemShowItem(3, 1.32f, 0.8f);
    startMenuItemShowItem(2, 1.6f, 0.2f);
}

void WormholeUI::startMenuItemShowItem(int tag, float delay, float fadeTime) {
    engine::Node* entry = FindControl(ZurEvadi::stringWithFormat("2/1/%d", tag).c_str());
    if (!entry) return;
    // Runs on every entry to the stage, so the endless bob of the last time must go first or two
    // would add up.
    entry->stopAllActions();
    // The opacity is set to 0 while the entry is hidden, so that showing it after the delay
    // doesn't flash it at full strength.
    entry->runAction(engine::ActionSequence::create(
        {engine::ActionHide::create(), engine::ActionFadeTo::create(0, 0), engine::ActionDelay::create(delay),
         engine::ActionShow::create(), engine::ActionFadeTo::create(fadeTime, 255)}));
    const float wait = static_cast<float>(ZurEvadi::randomBetweenInt(6, 0)) * 0.001f;
    // Runs beside the fade, not after it, so the entry is already moving when it appears. The
    // moves of +6 and -6 cancel out, and each round ends at the height where it began.
    entry->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create(
        {engine::ActionDelay::create(wait),
         engine::ActionEase::easeInOut(engine::ActionMoveBy::create(3.f, engine::Vec2(0, 6)), 2.f),
         engine::ActionEase::easeInOut(engine::ActionMoveBy::create(3.f, engine::Vec2(0, -6)), 2.f)})));
}
