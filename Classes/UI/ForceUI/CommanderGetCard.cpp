/*
 * Runs the draw page as a loop between two panels, with m_drawMode deciding the price, the labels
 * and the slots in use. Showing the page registers its observers and marks the data dirty, and
 * updateData puts it back on the draw panel. A click goes through drawClicked to doClickMallBtn,
 * which sends the request; onRecvBuyResult then fills the slots, has claimCard turn them over and
 * restarts the countdown. Slot callbacks start the crystal flights and enable the again button.
 * The m_shown values remember what the labels last displayed, so a change can count on from there.
 */
#include "UI/ForceUI/CommanderGetCard.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Effects/SCountStringTo.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Display/TipMsgBox.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/PropsRecords.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/ForceUI/CommanderAttribViewer.h"
#include "UI/ForceUI/CommanderCardBuyItem.h"
#include "UI/ForceUI/CommanderReruitFrame.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionPlace.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

// Static, so one flag serves all pages: left true by one, it would make doClickMallBtn refuse
// draws on the next. That is why each refusal there, a short result, onExit and clearCacheData all
// clear it.
bool CommanderGetCard::s_bHandling = false;

namespace {

// observe() removes by this list but adds by hand, so an id added there must be entered here too,
// or hiding the page would leave it registered.
const char* const kObserved[] = {"1519", "2601", "2665", "2666"};
// The position in this list is also the flight index: slot 4 uses entry 0 of m_flying, m_flashes
// and m_slotCrystals, slot 5 entry 1 and slot 6 entry 2.
constexpr int kSlotKeys[] = {4, 5, 6};
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kGreen{0, 255, 0};
const engine::Color3B kRed{255, 0, 0};

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}
void playSound(int id) {
    AudioPlayer::getInstance()->play(id);
}
PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}
CCommanderCtrl* commanders() {
    return hub()->GetCommanderInfoCtrl();
}
SourceCtrl* source() {
    return SourceCtrl::shareSourceCtrl();
}
// A missing attribute counts as 0, so callers need no null test of their own.
int attrInt(const char* value) {
    return value ? std::atoi(value) : 0;
}
std::string attrText(const char* value) {
    return value ? value : "";
}
int cardType(int cardId) {
    return attrInt(source()->FindAttribute(StaticTableSlot::Commander, 0, cardId, "Type"));
}
// Copies byte by byte because the result record is packed: its second entry starts at offset 21,
// where a direct int32_t read would be misaligned. The value is taken in the byte order of the
// host.
int32_t read32(const char* p) {
    int32_t v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}
int16_t read16(const char* p) {
    int16_t v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}
// Free seconds left of the recruit state, whole seconds.
int freeSecondsNow() {
    const CCommanderCtrl* c = commanders();
    // The sum is made in 64 bits so that adding the two times cannot overflow an int. A moment
    // already past gives 0, and a value too large for an int is cut to INT32_MAX.
    const int64_t left = static_cast<int64_t>(c->getNextInviteTime()) + c->GetCreateCommTimer().sec -
                         engine::Clock::seconds();
    return left < 0 ? 0 : (left > INT32_MAX ? INT32_MAX : static_cast<int>(left));
}
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}

}  // namespace

// The new page holds one reference. A failed init gives it back at once; otherwise autorelease
// hands it to the pool, so a caller that keeps the page must retain it or add it to a parent.
CommanderGetCard* CommanderGetCard::create(int priority) {
    CommanderGetCard* page = new CommanderGetCard(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CommanderGetCard::CommanderGetCard(int priority) : SFileNode(kLayout, priority) {
    // The page does not rely on entering the scene to reload: setVisible(true) marks the data
    // dirty itself.
    setOnEnterSetDirty(false);
}

CommanderGetCard::~CommanderGetCard() {
    // The notifier must not keep a pointer to a destroyed page, whatever was still registered.
    engine::Notifier::get().removeAllObservers(this);
}

bool CommanderGetCard::initLayout() {
    if (!SFileNode::initLayout()) return false;
    engine::Sprite* glow = nullptr;
    if (FindControl(&glow, "100")) glow->setBlendFunc(engine::kBlendAdditive);
    m_drawPanel = FindControl("5");
    m_resultPanel = FindControl("4");
    // The slots and the start points are collected anew, so a repeated layout leaves no pointers
    // or positions from the previous one.
    m_slots.clear();
    for (int key : kSlotKeys) {
        CommanderCardBuyItem* slot = nullptr;
        if (!m_resultPanel) break;
        const std::string path = ZurEvadi::stringWithFormat("%d", key);
        if (!FindControl(&slot, path.c_str(), m_resultPanel)) continue;
        slot->setDetailBtnClickCallback(this, ENGINE_CALLND(CommanderGetCard::onDetailBtnClicked));
        // Binds each slot to the flight of its own index. The callback takes no argument, so there
        // is one method for each slot, and this choice must agree with the index that
        // onRecvBuyResult stores the crystal under.
        engine::CallFn crystal = key == 4   ? ENGINE_CALL(CommanderGetCard::startChangeToCrystal1Animate)
                                 : key == 5 ? ENGINE_CALL(CommanderGetCard::startChangeToCrystal2Animate)
                                            : ENGINE_CALL(CommanderGetCard::startChangeToCrystal3Animate);
        slot->setCrystalShowCallback(this, crystal);
        slot->setTouchable(false);
        m_slots[key] = slot;
    }
    if (FindControl(&m_againButton, "7/1")) {
        // The draw buttons get -1 as well, since doClickMallBtn picks between the refuse and the
        // draw sound itself.
        m_againButton->setAudioEffect(-1);
        m_againButton->setTapFunc(this, ENGINE_CALLND(CommanderGetCard::onMallBtnClick));
    }
    FindControl(&m_honourLabel, "8/1");
    FindControl(&m_creditLabel, "8/2");
    // The order matters: entry i shows item kFirstCrystal + i, so the fourth path belongs to item
    // 2004 although its number does not follow on.
    const char* crystalPaths[kCrystalKinds] = {"8/3", "8/4", "8/5", "8/20"};
    for (int i = 0; i < kCrystalKinds; ++i) FindControl(&m_crystalLabels[i], crystalPaths[i]);
    if (m_drawPanel) {
        CMScale9Button* once = nullptr;
        if (FindControl(&once, "1", m_drawPanel)) {
            once->setAudioEffect(-1);
            once->setTapFunc(this, ENGINE_CALLND(CommanderGetCard::onOnceBuyClicked));
            STaskGuideUI::getInstance()->setGuideCMScale9Button(kGuideOnce, once, 0);
        }
        CMScale9Button* triple = nullptr;
        if (FindControl(&triple, "2", m_drawPanel)) {
            triple->setAudioEffect(-1);
            triple->setTapFunc(this, ENGINE_CALLND(CommanderGetCard::onTripleBuyClicked));
        }
        // The label text from the layout is a format. It is cached before anything overwrites it,
        // so that UpdateLabelFormat can still put a price in after showFreeText has replaced the
        // text.
        if (FindControl(&m_singlePrice, "1/1", m_drawPanel)) CacheLabelFormat(m_singlePrice);
        if (FindControl(&m_triplePrice, "2/1", m_drawPanel)) CacheLabelFormat(m_triplePrice);
        if ((m_discountPanel = FindControl("10", m_drawPanel)) != nullptr &&
            FindControl(&m_discountLabel, "1", m_discountPanel))
            CacheLabelFormat(m_discountLabel);
        FindControl(&m_drawFreeLabel, "9", m_drawPanel);
    }
    if (m_againButton) FindControl(&m_againLabel, "1", m_againButton);
    if (m_resultPanel) FindControl(&m_resultFreeLabel, "9", m_resultPanel);
    m_startPoints.clear();
    const char* flying[3] = {"9", "10", "11"};
    const char* flashes[3] = {"12", "13", "14"};
    for (int i = 0; i < 3; ++i) {
        // Records where the sprite rests in the layout before an animation moves it; each later
        // flight starts from this point.
        if (FindControl(&m_flying[i], flying[i])) m_startPoints.push_back(m_flying[i]->getPosition());
        if ((m_flashes[i] = FindControl(flashes[i])) != nullptr) m_flashes[i]->setVisible(false);
    }
    return true;
}

// Registers or removes the four message handlers. Removal comes first in both cases, so a repeated
// observe(true) cannot register a handler twice and have it run twice for one message.
void CommanderGetCard::observe(bool on) {
    engine::Notifier& center = engine::Notifier::get();
    for (const char* id : kObserved) center.removeObserver(this, id);
    if (!on) return;
    center.addObserver(this, ENGINE_NOTIFY(CommanderGetCard::onRecvBuyResult), "1519");
    center.addObserver(this, ENGINE_NOTIFY(CommanderGetCard::onRecv_CLIENT_CHANGE_PLAYER_RESOURCE_INFO), "2601");
    center.addObserver(this, ENGINE_NOTIFY(CommanderGetCard::onRecv_CLIENT_COMMANDER_DRAW_DISCOUNT_NUM_CHANGED),
                       "2665");
    center.addObserver(this, ENGINE_NOTIFY(CommanderGetCard::onRecv_CLIENT_COMMANDER_DRAW_DISCOUNT_STATUS_CHANGED),
                       "2666");
}

void CommanderGetCard::setVisible(bool visible) {
    SFileNode::setVisible(visible);
    observe(false);
    if (!visible) {
        // The tip box is shared, so it is hidden with the page, but only if one already exists.
        if (TipMsgBox::hasInstance()) TipMsgBox::getInstance()->setVisible(false);
        return;
    }
    observe(true);
    // Each showing reloads the page, which drops the result of an earlier draw and reads the
    // countdown afresh.
    setDataDirty(true);
    TipMsgBox::getInstance()->setVisible(true);
}

void CommanderGetCard::onEnter() {
    SFileNode::onEnter();
}

void CommanderGetCard::onExit() {
    observe(false);
    if (TipMsgBox::hasInstance()) TipMsgBox::getInstance()->reset();
    SFileNode::onExit();
    // A page that leaves while a request is pending has stopped observing the result, so nothing
    // else would clear the flag.
    s_bHandling = false;
}

void CommanderGetCard::clearCacheData() {
    m_drawMode = kModeNone;
    s_bHandling = false;
}

// Puts the page back on the draw panel. The order counts: the active free label must be set before
// the countdown writes to it, and m_freeSeconds must be known before clear() chooses between a
// price and the free text.
void CommanderGetCard::updateData() {
    m_drawMode = kModeNone;
    if (m_drawPanel) m_drawPanel->setVisible(true);
    if (m_resultPanel) m_resultPanel->setVisible(false);
    if (engine::Node* footer = FindControl("7")) footer->setVisible(false);
    m_activeFreeLabel = m_drawFreeLabel;
    startCountDownRecuitTime();
    clear(true);
}

// Empties the slots and sets the labels without animation. With withCrystals false the crystal
// labels and their remembered counts stay as they are, so that a later count can still start from
// the old number.
void CommanderGetCard::clear(bool withCrystals) {
    for (auto& entry : m_slots) {
        entry.second->reset();
        entry.second->setButtonText("");
    }
    if (m_againButton) m_againButton->Enabled(true);
    updateCreditDisplay(false, withCrystals);
}

// Ends the display of the last draw before the next one, even if its animations are still running.
// A stopped flight never reaches its own call to startUpdateCrystalNumAnimate, so the counts are
// brought up to date here, starting from the numbers clear(false) left alone.
void CommanderGetCard::refresh() {
    clear(false);
    onClaimAnimateFinished();
    stopChangeToCrystalAnimate();
    startUpdateCrystalNumAnimate();
}

// ---- countdown ------------------------------------------------------------------

void CommanderGetCard::startCountDownRecuitTime() {
    m_freeSeconds = freeSecondsNow();
    updateFreeTimesLab(0);
    if (m_freeSeconds > 0) {
        // Stopped first so that a second start does not leave the timer scheduled twice. With 0
        // seconds left no timer is needed.
        stopCountDownRecuitTime();
        schedule(ENGINE_TIMER(CommanderGetCard::updateNextRecruitTime), 1.f);
    }
}

void CommanderGetCard::stopCountDownRecuitTime() {
    unschedule(ENGINE_TIMER(CommanderGetCard::updateNextRecruitTime));
}

// Runs once a second, and also directly from onRecvBuyResult with 0 seconds left. The value stays
// at 0 in that case, so the call just stops the timer and shows the free text.
void CommanderGetCard::updateNextRecruitTime(float) {
    m_freeSeconds = m_freeSeconds > 0 ? m_freeSeconds - 1 : 0;
    if (m_freeSeconds == 0) {
        stopCountDownRecuitTime();
        getNeedMalls(kModeOnce);  // the price at this moment; the labels follow at the next refresh
    }
    updateFreeTimesLab(0);
}

void CommanderGetCard::showFreeText(engine::LabelTTF* label) {
    setText(label, localized("CommanderCardBuy_8"));
}

void CommanderGetCard::updateFreeTimesLab(int) {
    if (!m_activeFreeLabel) return;
    // At 0 both free labels change, so either panel reads correctly when it is shown next. While
    // time is left, only the label of the current panel is written.
    if (m_freeSeconds < 1) {
        showFreeText(m_drawFreeLabel);
        showFreeText(m_resultFreeLabel);
        return;
    }
    setText(m_activeFreeLabel, ZurEvadi::stringWithFormat(localized("CommanderReruitPage_6").c_str(),
                                                          ZurEvadi::GetTimeFormatHMS(m_freeSeconds)));
}

// Only a single draw can be free. The time is worked out from the clock here and not taken from
// m_freeSeconds, which is counted down by a timer and drives the labels.
bool CommanderGetCard::isFreeDraw() {
    return m_drawMode == kModeOnce && freeSecondsNow() < 1;
}

// ---- price and credits ---------------------------------------------------------

int CommanderGetCard::getCredit() {
    return hub()->getPlayerResourceInfo()->credits;
}

int CommanderGetCard::getNeedMalls(int mode) {
    // -1 stands for the current mode, so m_drawMode must be set before such a call. Any mode other
    // than kModeTriple is priced as a single draw.
    if (mode == -1) mode = m_drawMode;
    const int base = attrInt(source()->FindAttribute(StaticTableSlot::SysParam, 3, 0,
                                                     mode == kModeTriple ? "Commander_Card2" : "Commander_Card"));
    const int percent = commanders()->getVaildRecruitDiscountValue();
    // The product is made in 64 bits to avoid int overflow, and a part of a credit is rounded up.
    // A base of 50 at 85 percent gives 4250, then 42.5, so the price is 43.
    const float price = static_cast<float>(static_cast<int64_t>(base) * percent) * 0.01f;
    return static_cast<int>(std::ceil(price));
}

// Tells whether the current mode can be paid for, reading m_drawMode through both getNeedMalls(-1)
// and isFreeDraw. If not, it opens a message box before returning false, so a call has a visible
// effect.
bool CommanderGetCard::checkMallpoint() {
    if (getCredit() >= getNeedMalls(-1) || isFreeDraw()) return true;
    SCommonMsgBox::getSingleton()->showMsgBox(
        0, localized("CommonMsgBox_Title").c_str(), localized("AuctionText31").c_str(), this,
        ENGINE_CALLND(CommanderGetCard::onMallMsgBoxAccept), 0, kWhite, localized("SCommonMsgBox_5").c_str(), "",
        false);
    return false;
}

void CommanderGetCard::onMallMsgBoxAccept(engine::Node*, void* data) {
    // The pointer carries a small number, not an address; only 0 opens the dialog.
    if (static_cast<int>(reinterpret_cast<intptr_t>(data)) == 0) SIncreaseQuantityUI::show(0);
}

// A bag entry keeps its amount in two counts, and the total is their sum. An item that is not in
// the bag counts as 0.
int CommanderGetCard::crystalCount(int propsId) const {
    Props* entry = hub()->GetPropsInfoCtrl()->GetBagPropsById(propsId);
    return entry ? entry->count1 + entry->count2 : 0;
}

// Brings the credits, honour, button price and discount into line with the player data. With
// animate the numbers count from the last shown value, so 500 shown and 450 held runs from 500
// down to 450; without it they are set at once.
void CommanderGetCard::updateCreditDisplay(bool animate, bool withCrystals) {
    const int credits = getCredit();
    const int honour = hub()->getPlayerResourceInfo()->honour;
    if (animate) {
        if (m_creditLabel && m_shownCredits != credits) {
            // A count still running is stopped first, otherwise two actions would write to the
            // same label in turn.
            m_creditLabel->stopAllActions();
            m_creditLabel->runAction(SCountStringTo::create(0.8f, m_shownCredits, credits, "%d"));
        }
        if (m_honourLabel && m_shownHonour != honour) {
            m_honourLabel->stopAllActions();
            m_honourLabel->runAction(SCountStringTo::create(0.8f, m_shownHonour, honour, "%d"));
        }
        // Noted as shown when the count starts, not when it ends, so a message arriving within the
        // 0.8 seconds starts its count from this value.
        m_shownCredits = credits;
        m_shownHonour = honour;
        if (withCrystals) startUpdateCrystalNumAnimate();
    } else {
        m_shownCredits = credits;
        m_shownHonour = honour;
        setText(m_creditLabel, ZurEvadi::stringWithFormat("%d", credits));
        setText(m_honourLabel, ZurEvadi::stringWithFormat("%d", honour));
        if (withCrystals) {
            for (int i = 0; i < kCrystalKinds; ++i) {
                m_shownCrystals[i] = crystalCount(kFirstCrystal + i);
                setText(m_crystalLabels[i], ZurEvadi::stringWithFormat("%d", m_shownCrystals[i]));
            }
        }
    }
    // With a mode chosen, the again button carries the price; with none, the two draw buttons do.
    // m_freeSeconds therefore has to be current before this runs.
    if (m_drawMode != kModeNone) {
        if (m_againLabel) {
            if (m_drawMode == kModeOnce && m_freeSeconds < 1) {
                m_againLabel->setColor(kWhite);
                m_againLabel->setString(ZurEvadi::stringWithFormat(localized("CommanderCardBuy_9").c_str(), "ffffff",
                                                                   localized("CommanderCardBuy_8")));
            } else {
                const int price = getNeedMalls(-1);
                m_againLabel->setString(ZurEvadi::stringWithFormat(localized("CommanderCardBuy_7").c_str(),
                                                                   credits < price ? "ff0000" : "00ff00", price));
            }
        }
    } else {
        if (m_singlePrice) {
            // Only the single price can turn into the free text. Otherwise green means the credits
            // cover the price and red that they do not.
            if (m_freeSeconds > 0) {
                const int price = getNeedMalls(kModeOnce);
                m_singlePrice->setColor(credits >= price ? kGreen : kRed);
                UpdateLabelFormat(m_singlePrice, price);
            } else {
                m_singlePrice->setColor(kWhite);
                showFreeText(m_singlePrice);
            }
        }
        if (m_triplePrice) {
            const int price = getNeedMalls(kModeTriple);
            m_triplePrice->setColor(credits >= price ? kGreen : kRed);
            UpdateLabelFormat(m_triplePrice, price);
        }
    }
    updateDiscountInfo();
}

// Counts each crystal label from its last shown number to the amount in the bag. A kind that has
// not changed is skipped, so when several flights land one after another, the later calls do
// nothing unless the bag has changed again.
void CommanderGetCard::startUpdateCrystalNumAnimate() {
    for (int i = 0; i < kCrystalKinds; ++i) {
        const int count = crystalCount(kFirstCrystal + i);
        if (count == m_shownCrystals[i]) continue;
        if (m_crystalLabels[i]) {
            m_crystalLabels[i]->stopAllActions();
            m_crystalLabels[i]->runAction(SCountStringTo::create(0.8f, m_shownCrystals[i], count, "%d"));
        }
        m_shownCrystals[i] = count;
    }
}

void CommanderGetCard::updateDiscountInfo() {
    if (!m_discountPanel) return;
    CCommanderCtrl* c = commanders();
    // An expired discount hides the whole panel; the label then keeps its old text until the
    // discount is valid again.
    if (c->isRecruitDiscountOvertime()) {
        m_discountPanel->setVisible(false);
        return;
    }
    m_discountPanel->setVisible(true);
    if (m_discountLabel)
        UpdateLabelFormat(m_discountLabel, c->getRecruitDiscountValue(), c->getRecruitDiscountLastNum(),
                          c->getRecruitDiscountMaxNum());
}

// ---- drawing ----------------------------------------------------------------------

void CommanderGetCard::drawClicked(int mode) {
    if (!m_drawPanel || !m_resultPanel) return;
    // Set before the credit check, which prices the current mode, and taken back if the check
    // fails so that the page still counts as being on the draw panel.
    m_drawMode = mode;
    if (!checkMallpoint()) {
        m_drawMode = kModeNone;
        return;
    }
    m_drawPanel->setVisible(false);
    m_resultPanel->setVisible(true);
    if (engine::Node* footer = FindControl("7")) footer->setVisible(true);
    if (mode == kModeOnce) {
        // The countdown moves to the label on the result panel. A triple draw hides that label and
        // leaves the ticks writing to the one on the draw panel.
        m_activeFreeLabel = m_resultFreeLabel;
        if (m_resultFreeLabel) m_resultFreeLabel->setVisible(true);
    } else {
        if (m_resultFreeLabel) m_resultFreeLabel->setVisible(false);
        m_activeFreeLabel = m_drawFreeLabel;
    }
    // A single draw shows only slot 5, the one onRecvBuyResult fills in that mode; a triple draw
    // shows all slots.
    for (auto& entry : m_slots) entry.second->setVisible(mode == kModeTriple || entry.first == 5);
    doClickMallBtn();
}

void CommanderGetCard::onOnceBuyClicked(engine::Node*, void*) {
    if (!m_drawPanel || !m_resultPanel) return;
    drawClicked(kModeOnce);
    // drawClicked sets the mode back to none when the credits fall short, so the guide mask goes
    // away only if the draw passed that check.
    if (m_drawMode == kModeOnce && STaskGuideUI::getInstance()->getTaskID() == 5)
        STaskGuideUI::getInstance()->hideMask();
}

void CommanderGetCard::onTripleBuyClicked(engine::Node*, void*) {
    drawClicked(kModeTriple);
}

void CommanderGetCard::onMallBtnClick(engine::Node*, void*) {
    // Tested before refresh(), because refresh() enables the button again and would let a click
    // through while a draw is under way. The mode is kept, so the same kind of draw is repeated.
    if (!m_againButton || !m_againButton->getEnabled()) return;
    refresh();
    doClickMallBtn();
}

void CommanderGetCard::doClickMallBtn() {
    // Refuses a second request while one is pending, and a call made with no mode chosen.
    if (s_bHandling || m_drawMode == kModeNone) {
        playSound(kRefuseSound);
        return;
    }
    s_bHandling = true;
    if (hub()->GetPropsInfoCtrl()->CheckBagPropsPack()) {
        playSound(kRefuseSound);
        Alert::getInstance()->show(localized("BagTXT19").c_str(), kToastSeconds);
        s_bHandling = false;
        return;
    }
    // The first draw was already checked in drawClicked, but the again button comes here directly,
    // and credits or the free state may have changed since the last draw.
    if (!checkMallpoint()) {
        playSound(kRefuseSound);
        s_bHandling = false;
        return;
    }
    playSound(kDrawSound);
    // Stays disabled until the card is shown, its claim animation ends or the result turns out too
    // short.
    if (m_againButton) m_againButton->Enabled(false);
    updateCreditDisplay(false, true);
    // The request does not carry the mode value itself: kModeOnce is sent as 0 and kModeTriple as
    // 1.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CREATECOMMANDER(m_drawMode == kModeOnce ? 0 : 1);
}

// ---- result -----------------------------------------------------------------------

void CommanderGetCard::onRecvBuyResult(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    // A null object, another type, an empty message or a short record ends the request here, so
    // that the player can draw again. Past this test the fixed offsets up to byte 42 can be read.
    if (!msg || !msg->getMsgData() || msg->GetMsgLength() < kResultLength) {
        if (msg) engine::Log::print("CommanderGetCard::onRecvBuyResult() short record: %d bytes", msg->GetMsgLength());
        s_bHandling = false;
        if (m_againButton) m_againButton->Enabled(true);
        return;
    }
    const char* data = msg->getMsgData();
    int64_t guid;
    std::memcpy(&guid, data + 4, sizeof(guid));
    // A result for another player is ignored and leaves the own request pending.
    if (static_cast<uint64_t>(guid) != hub()->getGuid()) return;
    // -1 marks a slot with no crystal. The vector has three entries in either mode, so an entry
    // always matches the flight of the same index.
    m_slotCrystals.assign(3, -1);
    // Entry k into a slot whose crystals are kept at index.
    auto fill = [&](CommanderCardBuyItem* slot, int k, size_t index, float delay) {
        // The entries are 9 bytes long and start at 12, with the card id first and the crystal
        // count 4 bytes on. Entry 2 thus has its id at 30 and its count at 34.
        const int cardId = read32(data + 12 + 9 * k);
        const int crystals = read16(data + 16 + 9 * k);
        slot->setPropsID(cardId);
        slot->setShouldPlayChangeToCrystalAnimat(false);
        // A count above 0 means the card is turned into crystals. The kind follows from the card
        // type and is stored for the flight, which the slot starts later through its callback.
        if (crystals > 0) {
            m_slotCrystals[index] = convertTypeToCrystal(cardType(cardId));
            slot->setShouldPlayChangeToCrystalAnimat(true);
        }
        slot->setCardLevel(0);
        const std::string tip = getResultTipString(cardId, crystals);
        TipMsgBox::getInstance()->show(tip.c_str(), delay);
    };
    if (m_drawMode == kModeOnce) {
        // Slot 5 is the middle one, so the only entry, number 0, is stored under index 1, where
        // startChangeToCrystal2Animate looks for it.
        if (CommanderCardBuyItem* slot = getSlot(5)) fill(slot, 0, 1, 0.f);
    } else if (m_drawMode == kModeTriple) {
        int k = 0;
        // The map is ordered by key, so entries 0, 1 and 2 go to slots 4, 5 and 6. Their tips get
        // delays of 0, 0.4 and 0.8, so they appear one after another.
        for (auto& entry : m_slots) {
            if (k > 2) break;
            fill(entry.second, k, static_cast<size_t>(k), 0.4f * static_cast<float>(k));
            ++k;
        }
    }
    // Has to follow the filling, since it looks at the card types and turns the slots over.
    claimCard();
    if (m_freeSeconds > 0) stopCountDownRecuitTime();
    // The value follows the three entries, 12 + 3 * 9 = 39. -1 keeps the current countdown: with
    // 120 seconds left, the timer stopped above starts again from 120. Any other negative value
    // counts as 0.
    const int32_t next = read32(data + 39);
    if (next != -1) m_freeSeconds = next < 0 ? 0 : next;
    if (m_freeSeconds < 1)
        updateNextRecruitTime(0);
    else
        schedule(ENGINE_TIMER(CommanderGetCard::updateNextRecruitTime), 1.f);
}

int CommanderGetCard::convertTypeToCrystal(int type) {
    // This table is looked up by card type, not by card id. A type without an entry gives 0.
    return attrInt(source()->FindAttribute(StaticTableSlot::Commander, 8, type, "PropsId"));
}

// Builds the coloured name from a word for the type and the name in the card table. Types 2 to 5
// have their own word and the rest share one; a negative id gives an empty string.
std::string CommanderGetCard::getCommanderName(int cardId) {
    if (cardId < 0) return "";
    const int type = cardType(cardId);
    const char* key = type == 2   ? "CommanderText117"
                      : type == 3 ? "CommanderText118"
                      : type == 4 ? "CommanderText119"
                      : type == 5 ? "CommanderText120"
                                  : "CommanderText116";
    return ZurEvadi::stringWithFormat(localized("CommanderCardBuy_13").c_str(), ForceUI_GetCommanderTypeFontColor(type),
                                      localized(key),
                                      attrText(source()->FindAttribute(StaticTableSlot::Commander, 0, cardId, "Name")));
}

std::string CommanderGetCard::getResultTipString(int cardId, int crystals) {
    if (cardId < 0) return "";
    // No crystals means a new card, which gets the plain tip with its name. A converted card has a
    // text for each type from 2 to 5, so type 3 with 4 crystals fills CommanderCardBuy_6 with the
    // card text, the colour and 4; other types give an empty string.
    if (crystals < 1)
        return ZurEvadi::stringWithFormat(localized("CommanderCardBuy_4").c_str(), getCommanderName(cardId));
    const int type = cardType(cardId);
    const char* key = type == 2   ? "CommanderCardBuy_5"
                      : type == 3 ? "CommanderCardBuy_6"
                      : type == 4 ? "CommanderCardBuy_10"
                      : type == 5 ? "CommanderCardBuy_11"
                                  : nullptr;
    if (!key) return "";
    std::string line;
    ForceUI_CommanderTypeToString(cardId, 20, nullptr, &line);
    return ZurEvadi::stringWithFormat(localized(key).c_str(), line, ForceUI_GetCommanderTypeFontColor(type), crystals);
}

// Turns the filled slots over and ends the request. One slot is chosen to report back to the page,
// and it gets its callbacks before the flip so that they are in place when its animation runs.
void CommanderGetCard::claimCard() {
    auto choose = [this](CommanderCardBuyItem* slot) {
        slot->setClaimAnimateFinishedCallback(this, ENGINE_CALL(CommanderGetCard::onClaimAnimateFinished));
        slot->setCardShowCallback(this, ENGINE_CALL(CommanderGetCard::onCardShownCallback));
    };
    if (m_drawMode == kModeOnce) {
        if (CommanderCardBuyItem* slot = getSlot(5)) {
            choose(slot);
            slot->setClamed();
            slot->flipCard(true);
        }
    } else if (m_drawMode == kModeTriple && !m_slots.empty()) {
        CommanderCardBuyItem* chosen = nullptr;
        // The first card of type 5 is chosen and drawn above its neighbours: with types 3, 5 and 5
        // that is the second slot. Without one, the slot with the highest key reports.
        for (auto& entry : m_slots) {
            if (entry.second->getCardType() == 5) {
                chosen = entry.second;
                if (engine::Node* parent = chosen->getParent())
                    parent->reorderChild(chosen, chosen->getZOrder() + 2);
                break;
            }
        }
        if (!chosen) chosen = m_slots.rbegin()->second;
        choose(chosen);
        for (auto& entry : m_slots) {
            entry.second->setClamed();
            entry.second->flipCard(true);
        }
    }
    // The flag covers only the wait for the answer. While the cards turn, the disabled again
    // button is what holds back the next draw.
    s_bHandling = false;
}

void CommanderGetCard::onCardShownCallback() {
    // Turned on when the chosen card is shown and off again in onClaimAnimateFinished. The frame
    // is optional and must be set through setParentFrame.
    if (m_parentFrame) m_parentFrame->setResetMaskEnable(true);
    if (m_againButton) m_againButton->Enabled(true);
}

// Called by the chosen slot and also by refresh(), so the frame's mask is turned off and the guide
// moves on even if the next draw cuts the animation short.
void CommanderGetCard::onClaimAnimateFinished() {
    if (m_parentFrame) m_parentFrame->setResetMaskEnable(false);
    if (m_againButton && !m_againButton->getEnabled()) m_againButton->Enabled(true);
    if (STaskGuideUI::getInstance()->getTaskID() == 5) STaskGuideUI::getInstance()->showNext(0);
}

void CommanderGetCard::onDetailBtnClicked(engine::Node*, void* slot) {
    // The callback data is the slot itself, passed as a plain pointer, so the button must send
    // exactly this type.
    auto* item = static_cast<CommanderCardBuyItem*>(slot);
    if (!item) return;
    CommanderAttribViewer_ShowWithSkillID(item->getSkillID(), 0, nullptr);
}

// ---- messages -----------------------------------------------------------------------

void CommanderGetCard::onRecv_CLIENT_CHANGE_PLAYER_RESOURCE_INFO(engine::Object*) {
    // Crystals are left out on purpose: their labels count up when a flight lands, not when the
    // message arrives.
    if (isInited()) updateCreditDisplay(true, false);
}

void CommanderGetCard::onRecv_CLIENT_COMMANDER_DRAW_DISCOUNT_NUM_CHANGED(engine::Object*) {
    updateDiscountInfo();
}

void CommanderGetCard::onRecv_CLIENT_COMMANDER_DRAW_DISCOUNT_STATUS_CHANGED(engine::Object*) {
    updateDiscountInfo();
}

// ---- crystal flight -------------------------------------------------------------

void CommanderGetCard::startChangeToCrystal1Animate() {
    startChangeToCrystalAnimate(0, m_flying[0], m_flashes[0]);
}
void CommanderGetCard::startChangeToCrystal2Animate() {
    startChangeToCrystalAnimate(1, m_flying[1], m_flashes[1]);
}
void CommanderGetCard::startChangeToCrystal3Animate() {
    startChangeToCrystalAnimate(2, m_flying[2], m_flashes[2]);
}

void CommanderGetCard::startChangeToCrystalAnimate(int index, engine::Sprite* sprite, engine::Node* flash) {
    // Also covers a callback that comes before any result, when m_slotCrystals is still empty.
    if (index < 0 || static_cast<size_t>(index) >= m_slotCrystals.size()) return;
    const int propsId = m_slotCrystals[static_cast<size_t>(index)];
    if (sprite) {
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("Props%d.png", propsId)))
            sprite->setDisplayFrame(frame);
    }
    // Maps the item to its icon node: 2001 gives "8/8" and 2004 gives "8/11". These are not the
    // paths of the count labels.
    const std::string target = ZurEvadi::stringWithFormat("8/%d", propsId - 1993);
    const engine::Vec2 end = getAnimatePoint(FindControl(target.c_str()), sprite);
    const engine::Vec2 start =
        static_cast<size_t>(index) < m_startPoints.size() ? m_startPoints[static_cast<size_t>(index)] : engine::Vec2();
    doMoveAction(start, end, sprite, flash, nullptr);
}

// Finds the centre of the target in the coordinates of the sprite's parent, going through world
// space because the two nodes may have different parents. A missing node gives the origin.
engine::Vec2 CommanderGetCard::getAnimatePoint(engine::Node* target, engine::Node* sprite) {
    if (!target || !sprite || !sprite->getParent()) return engine::Vec2();
    const engine::Size2& size = target->getContentSize();
    const engine::Vec2 world = target->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    return sprite->getParent()->convertToNodeSpace(world);
}

void CommanderGetCard::doMoveAction(const engine::Vec2& start, const engine::Vec2& end, engine::Sprite* sprite,
                                    engine::Node* flash, engine::Action* callback) {
    if (!sprite) return;
    sprite->stopAllActions();
    // The sprite waits 0.12 seconds, drifts for 0.4 and flies for 0.6, so it lands after 1.12
    // seconds and the count starts then, just before the short pulse. The first step restores the
    // scale, which an earlier flight left at 0.25.
    std::vector<engine::Action*> steps = {
        engine::ActionScaleTo::create(0.f, 1.f),
        engine::ActionPlace::create(start),
        engine::ActionShow::create(),
        engine::ActionDelay::create(0.12f),
        engine::ActionMoveBy::create(0.4f, engine::Vec2(-10.f, 20.f)),
        engine::ActionEase::easeIn(engine::ActionSpawn::create({engine::ActionMoveTo::create(0.6f, end),
                                                                engine::ActionScaleTo::create(0.6f, 0.25f)}),
                                   2.f),
        engine::ActionCall::create(this, ENGINE_CALL(CommanderGetCard::startUpdateCrystalNumAnimate)),
        engine::ActionScaleTo::create(0.2f, 0.7f),
        engine::ActionScaleTo::create(0.1f, 0.25f)};
    if (callback) steps.push_back(callback);
    sprite->runAction(engine::ActionSequence::create(steps));
    if (!flash) return;
    flash->stopAllActions();
    flash->setScale(1.f);
    // The last run faded the flash to 0, so its opacity is set again. The node is held under its
    // base type, and one that is not a sprite goes without this.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(flash)) sprite->setOpacity(230);
    // Timed to match the sprite: 0.12 + 0.4 + 0.6 seconds pass before the flash is placed at the
    // end point, then it pulses for 0.2 and 0.1 beside it. Change a duration in one sequence and
    // the other has to follow.
    flash->runAction(engine::ActionSequence::create(
        {engine::ActionPlace::create(start), engine::ActionShow::create(), engine::ActionDelay::create(0.12f),
         engine::ActionSpawn::create(
             {engine::ActionFadeTo::create(0.4f, 0), engine::ActionMoveBy::create(0.4f, engine::Vec2(-10.f, 20.f))}),
         engine::ActionDelay::create(0.6f), engine::ActionPlace::create(end), engine::ActionScaleTo::create(0.f, 0.25f),
         engine::ActionSpawn::create({engine::ActionFadeTo::create(0.2f, 255), engine::ActionScaleTo::create(0.2f, 0.7f)}),
         engine::ActionSpawn::create({engine::ActionFadeTo::create(0.1f, 0), engine::ActionScaleTo::create(0.1f, 0.25f)}),
         engine::ActionHide::create()}));
}

// The flight sequence does not end with a hide, so this is also what removes a crystal that has
// already landed.
void CommanderGetCard::stopChangeToCrystalAnimate() {
    for (engine::Sprite* sprite : m_flying) {
        if (!sprite) continue;
        sprite->stopAllActions();
        sprite->setVisible(false);
    }
}

// Null when the layout had no such slot, so callers must test the result.
CommanderCardBuyItem* CommanderGetCard::getSlot(int key) const {
    auto it = m_slots.find(key);
    return it == m_slots.end() ? nullptr : it->second;
}

engine::LabelTTF* CommanderGetCard::getCrystalLabel(int index) const {
    // The index is the crystal kind from 0 to 3, not the item id.
    return index >= 0 && index < kCrystalKinds ? m_crystalLabels[index] : nullptr;
}

engine::Sprite* CommanderGetCard::getFlyingCrystal(int index) const {
    return index >= 0 && index < 3 ? m_flying[index] : nullptr;
}

// Lets the layout loader build the page by the same steps as create(), with the same ownership:
// the result is autoreleased, and null is returned if init fails.
engine::Node* CommanderGetCardFactory::createControl(int priority, AttributeMap&) {
    CommanderGetCard* page = new CommanderGetCard(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}
