/*
 * Trades a tenth of the player's money for metal or He3 and keeps the page's amounts in step with
 * the resource record. onShow primes the last shown amounts and starts listening; a tap checks
 * gain and storage, then sends the request; the answer plays the success feedback and redraws
 * through onPlayerResourceInfoChange. The preview labels and the tap share tradeOf, so the gain
 * shown and the gain tested follow the same rounding. Nothing is booked locally: the amounts are
 * read from the record as it stands.
 */
#include "UI/Dialog/Mall/STradingUIBlackMarketPage.h"

#include <cstdlib>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Effects/CCCountStringTo.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/ActionEase.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

namespace {
constexpr const char* kAnswer = "1090";

// The storage building's cap of one resource; 0 without the row.
uint32_t storageCap(const char* key) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const int level = hub->GetBulidInfoCtrl()->getBuildingLevelByID(STradingUIBlackMarketPage::kStorageBuilding);
    const char* text = SourceCtrl::shareSourceCtrl()->FindAttribute(
        StaticTableSlot::Building, STradingUIBlackMarketPage::kStorageBuilding, level, key);
    // With a cap of 0 every positive gain exceeds it, so the tap ends in the refusal toast.
    return static_cast<uint32_t>(std::strtoul(text ? text : "0", nullptr, 10));
}

// Units of 10 money and the metal or He3 they buy at the rate.
struct Trade {
    uint32_t units;
    int gain;
};
// Both steps round down: money 1234 at rate 2.5 gives 123 units and 307.5, held as 307. Money
// below 10 gives 0 units and so no gain.
Trade tradeOf(uint32_t money, float rate) {
    Trade t;
    t.units = money / 10u;
    const float gain = static_cast<float>(t.units) * rate;
    // Held to the int range: a huge rate from the table never overflows.
    t.gain = gain >= 2147483647.f ? 2147483647 : gain <= 0.f ? 0 : static_cast<int>(gain);
    return t;
}
}  // namespace

STradingUIBlackMarketPage::STradingUIBlackMarketPage(int priority) : SFileNode(kLayout, priority) {}

STradingUIBlackMarketPage::~STradingUIBlackMarketPage() {
    // Has the notifier forget the page even when it is destroyed without an onHide.
    engine::Notifier::get().removeObserver(this, kAnswer);
}

STradingUIBlackMarketPage* STradingUIBlackMarketPage::create(int priority) {
    auto* page = new STradingUIBlackMarketPage(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

float STradingUIBlackMarketPage::exchangeRate() {
    const int level = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(kTradingBuilding);
    const char* text =
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, kTradingBuilding, level, "Exchange");
    return static_cast<float>(std::strtod(text ? text : "0", nullptr));
}

bool STradingUIBlackMarketPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_money, "9/1/2");
    FindControl(&m_metal, "9/2/2");
    FindControl(&m_he3, "9/3/2");
    FindControl(&m_credits, "9/4/2");
    FindControl(&m_metalCost, "5/1/1");
    FindControl(&m_he3Cost, "5/2/1");
    // The layout text is kept as the format here, before the first UpdateLabelFormat replaces it
    // with a gain.
    if (FindControl(&m_metalGain, "5/1/2")) CacheLabelFormat(m_metalGain);
    if (FindControl(&m_he3Gain, "5/2/2")) CacheLabelFormat(m_he3Gain);
    if (FindControl(&m_buyMetal, "5/1"))
        m_buyMetal->setTapFunc(this, ENGINE_CALLND(STradingUIBlackMarketPage::onBuyLayerButtonClick));
    if (FindControl(&m_buyHe3, "5/2"))
        m_buyHe3->setTapFunc(this, ENGINE_CALLND(STradingUIBlackMarketPage::onBuyLayerButtonClick));
    return true;
}

void STradingUIBlackMarketPage::onShow() {
    SFileNode::onShow();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // Copying the present amounts first makes now equal shown in the refresh below, so opening the
    // page writes the numbers at once instead of counting up from 0 or from an earlier visit.
    if (hub->getPlayerInfo() != nullptr) {
        const MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
        m_shownMetal = res->metal;
        m_shownHe3 = res->helium;
        m_shownMoney = res->gold;
        m_shownCredits = res->credits;
    }
    onPlayerResourceInfoChange();
    // The flag keeps a repeated onShow from registering the observer twice; onHide clears it so
    // that the next onShow registers again.
    if (!m_observing)
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(STradingUIBlackMarketPage::RequestExchangeResource),
                                            kAnswer);
    m_observing = true;
}

void STradingUIBlackMarketPage::onHide() {
    engine::Notifier::get().removeObserver(this, kAnswer);
    m_observing = false;
    SFileNode::onHide();
}

// shown is the amount last aimed at, not the number on screen: it jumps to now as soon as the
// count starts. From 500 to 800 the label counts up; a change to 900 one second later stops that
// run and counts from 800 to 900.
void STradingUIBlackMarketPage::refreshAmount(engine::LabelTTF* label, const char* iconPath, int now, int& shown) {
    if (label == nullptr) return;
    if (now == shown) {
        label->setString(ZurEvadi::GetCountString(now, true));
        return;
    }
    if (engine::Node* icon = FindControl(iconPath)) {
        icon->stopAllActions();
        setIconAction(icon);
    }
    label->stopAllActions();
    label->runAction(engine::ActionEase::easeOut(CCCountStringTo::create(kCountSeconds, shown, now, true), 2.f));
    shown = now;
}

void STradingUIBlackMarketPage::onPlayerResourceInfoChange() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return;
    m_rate = exchangeRate();
    const MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    refreshAmount(m_metal, "9/2/1", res->metal, m_shownMetal);
    refreshAmount(m_he3, "9/3/1", res->helium, m_shownHe3);
    refreshAmount(m_money, "9/1/1", res->gold, m_shownMoney);
    m_shownCredits = res->credits;
    if (m_credits) m_credits->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), m_shownCredits));
    const Trade trade = tradeOf(static_cast<uint32_t>(res->gold), m_rate);
    const std::string units = ZurEvadi::GetCountString(static_cast<int>(trade.units), true);
    const std::string gain = ZurEvadi::GetCountString(trade.gain, true);
    // Both cost labels get the same units, since either purchase spends the same tenth: money 1234
    // shows 123.
    for (engine::LabelTTF* cost : {m_metalCost, m_he3Cost})
        if (cost) cost->setString(units);
    for (engine::LabelTTF* label : {m_metalGain, m_he3Gain})
        if (label) UpdateLabelFormat(label, gain);
}

void STradingUIBlackMarketPage::onBuyLayerButtonClick(engine::Node* sender, void*) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return;
    const MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    const uint32_t money = static_cast<uint32_t>(res->gold);
    // Worked out afresh from the record and the building's level, not from the labels or m_rate,
    // which may be older than the tap.
    const Trade trade = tradeOf(money, exchangeRate());
    if (trade.gain <= 0) return;
    // Sums in 64 bits: a stock near the top of the range never wraps below the cap.
    const uint64_t gain = static_cast<uint64_t>(trade.gain);
    // The null test matters: a button missing from the layout leaves its member null, and a null
    // sender would match it.
    if (sender != nullptr && sender == m_buyMetal) {
        // Reaching the cap exactly is allowed: stock 800 with gain 200 passes a cap of 1000, stock
        // 801 is refused.
        if (static_cast<uint32_t>(res->metal) + gain > storageCap("MostMetal")) {
            showExchangeResult(false);
            return;
        }
        m_kind = kKindMetal;
    } else if (sender != nullptr && sender == m_buyHe3) {
        if (static_cast<uint32_t>(res->helium) + gain > storageCap("MostHelium_3")) {
            showExchangeResult(false);
            return;
        }
        m_kind = kKindHe3;
    } else {
        return;
    }
    if (money < 10u) return;
    // Only the kind and the units go out, not the gain worked out here: money 1234 sends 123.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_EXCHANGERES(m_kind, static_cast<int>(money / 10u));
}

void STradingUIBlackMarketPage::RequestExchangeResource(engine::Object*) {
    showExchangeResult(true);
}

void STradingUIBlackMarketPage::showExchangeResult(bool success) {
    if (!success) {
        Alert::getInstance()->show(
            CCLocalizedString("STradingUIBlackMarketUIText1", "STradingUIBlackMarketUIText1"), kToastSeconds);
        return;
    }
    AudioPlayer::getInstance()->play(kSuccessSound);
    Alert::getInstance()->show(CCLocalizedString("STradingUIBlackMarketUIText0", "STradingUIBlackMarketUIText0"),
                               kToastSeconds);
    onPlayerResourceInfoChange();
}

// The scales are absolute and their swing shrinks over 3.9 s in all, so the icon bounces on after
// the 2 s count. The last step sets 1.0, so a bounce cut off by a new one leaves no lasting change
// of size.
void STradingUIBlackMarketPage::setIconAction(engine::Node* icon) {
    if (icon == nullptr) return;
    static const float kSteps[][2] = {{0.1f, 1.3f}, {0.2f, 0.7f}, {0.3f, 1.2f}, {0.3f, 0.8f}, {0.4f, 1.15f},
                                      {0.4f, 0.85f}, {0.5f, 1.1f}, {0.5f, 0.9f}, {0.6f, 1.1f}, {0.6f, 1.0f}};
    std::vector<engine::Action*> steps;
    for (const auto& s : kSteps) steps.push_back(engine::ActionScaleTo::create(s[0], s[1]));
    icon->runAction(engine::ActionSequence::create(steps));
}

engine::Node* STradingUIBlackMarketPageFactory::createControl(int touchPriority, AttributeMap&) {
    return STradingUIBlackMarketPage::create(touchPriority);
}
