/*
 * Carries a rival search from opening the popup to handing over to the fleet dispatch dialog. A
 * search passes the raid, shield and cost checks, slides the panels away, drops blips on the radar
 * by timer and sends the request. The reply arrives as a notification and either undoes the
 * animation or plays the hand-over. Controls are looked up once in afterInit and may be null,
 * while the observers live from onEnter to onExit. The found record and m_found carry state from
 * the reply into the delayed animation steps, so the order of those steps matters.
 */
#include "UI/Battle/PVPSeachRival.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "Common/Display/Alert.h"
#include "Common/Effects/AlphaTo.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipRecords.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/Battle/RadarSpotNode.h"
#include "UI/Battle/RadarUI.h"
#include "UI/Dialog/BattleHub/SDispatchFleetPVPUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionRepeat.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ColorOpacity.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
// Goes up before the popup is built, so a call that ends in null counts too.
int s_showCalls = 0;

constexpr float kPanelSeconds = 0.1f;
// The search slides the three panels out by these shifts and startReShowAnimate brings them back
// by the same ones with the sign turned.
constexpr float kTopPanelShift = 86.f;
constexpr float kBottomPanelShift = 200.f;
constexpr float kRobPanelShift = 320.f;
constexpr float kCircleCheckInterval = 0.001f;

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}
}  // namespace

// ---- the quadrant marker ----

PVPSeachRival::TipSptNodeWraper::TipSptNodeWraper(engine::Node* node) {
    // A null node is accepted, since a marker may be absent from the layout; the methods that
    // touch the node test it first.
    m_node.reset(node);
    if (node) node->setVisible(false);
}

PVPSeachRival::TipSptNodeWraper::~TipSptNodeWraper() = default;

void PVPSeachRival::TipSptNodeWraper::startAnimate() {
    engine::Node* node = m_node.get();
    // The radar timer may ask again while the sweep is still in the same quadrant, so a running
    // cycle is left alone. A cycle blinks 6 times 0.2 s, hides, then waits 1.4 s: about 2.6 s
    // before the marker can blink again by itself.
    if (m_running || !node) return;
    m_running = true;
    node->stopAllActions();
    engine::Action* blink = engine::ActionSequence::create(
        {engine::ActionFadeTo::create(0.1f, 110), engine::ActionFadeTo::create(0.1f, 255)});
    node->runAction(engine::ActionSequence::create(
        {engine::ActionShow::create(), engine::ActionRepeat::create(blink, 6), engine::ActionHide::create(),
         engine::ActionDelay::create(1.4f),
         engine::ActionCall::create(this, ENGINE_CALL(PVPSeachRival::TipSptNodeWraper::onAnimateFinished))}));
}

void PVPSeachRival::TipSptNodeWraper::onAnimateFinished() {
    m_running = false;
}

void PVPSeachRival::TipSptNodeWraper::stopAnimate() {
    // Stopping the actions also drops the callback that would clear the flag, so it is cleared
    // here; otherwise startAnimate would refuse from then on.
    m_running = false;
    if (engine::Node* node = m_node.get()) node->stopAllActions();
}

void PVPSeachRival::TipSptNodeWraper::setVisible(bool visible) {
    if (engine::Node* node = m_node.get()) node->setVisible(visible);
}

// ---- free functions ----

PVPSeachRival* PVPSeachRival_Show(bool autoSearch, long long targetId) {
    ++s_showCalls;
    PVPSeachRival* popup = PVPSeachRival::create();
    if (!popup) return nullptr;
    AudioPlayer::getInstance()->play(PVPSeachRival::kOpenSound);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->addChild(popup, PVPSeachRival::kZOrder);
    const engine::Size2 win = engine::Stage::get().winSize();
    popup->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    // Comes after the popup is attached and placed, because with autoSearch it starts the search
    // at once.
    popup->setType(autoSearch, targetId);
    popup->onShowActionEnd();
    hud->RetainPopuDialog(popup);
    return popup;
}

int PVPSeachRival_ShowCalls() {
    return s_showCalls;
}

// Gives a node and its whole subtree one opacity, replacing what each had instead of multiplying
// by it. Alpha is clamped to 0..1 before the cast to a byte: 0.5 gives 127, 1.7 gives 255. Nodes
// without an opacity are passed over, but their children are still visited.
void CalculateDetalAlpha(engine::Node* node, float alpha) {
    if (!node) return;
    if (auto* coloured = dynamic_cast<engine::ColorOpacity*>(node)) {
        const float value = std::min(std::max(alpha, 0.f), 1.f) * 255.f;
        coloured->setOpacity(static_cast<uint8_t>(value));
    }
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) CalculateDetalAlpha(child, alpha);
}

// ---- the popup ----

PVPSeachRival* PVPSeachRival::create() {
    PVPSeachRival* popup = new (std::nothrow) PVPSeachRival();
    if (!popup) return nullptr;
    // The popup is reference counted, so a failed one is released, not deleted. A good one goes to
    // the autorelease pool and lives on only if the caller attaches or retains it.
    if (!popup->init() || popup->hasError()) {
        engine::Log::print("PVPSeachRival::create() the popup could not be built");
        popup->release();
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

PVPSeachRival::PVPSeachRival() : SDialogBase(kLayout, kPriority) {}

PVPSeachRival::~PVPSeachRival() {
    engine::Notifier::get().removeAllObservers(this);
    // afterInit made each marker with new, and that single reference is given back here. Entries
    // stay null when the radar was not found.
    for (TipSptNodeWraper*& marker : m_markers) {
        if (marker) marker->release();
        marker = nullptr;
    }
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
}

void PVPSeachRival::afterInit() {
    m_radar = FindControl("4");
    m_topPanel = FindControl("5");
    m_bottomPanel = FindControl("6");
    const engine::Size2 win = engine::Stage::get().winSize();
    // The larger ratio wins, so the radar covers the whole window: at 1136 x 640 the ratios are
    // 1.183 and 1, and the scale is 1.183.
    const float scale = std::max(win.width / 960.f, win.height / 640.f);
    if (m_radar) m_radar->setScale(scale);

    CMButton* close = nullptr;
    if (m_topPanel && FindControl(&close, "2", m_topPanel))
        close->setTapFunc(this, ENGINE_CALLND(PVPSeachRival::onDialogReturn));

    if (m_radar) {
        m_spotLayer = FindControl("2/1", m_radar);
        // The order of these paths fixes the indexes 0 to 3 that markerForRotation returns; change
        // both together.
        const char* markers[kMarkerCount] = {"2/2", "2/3", "2/4", "2/5"};
        for (int i = 0; i < kMarkerCount; ++i)
            m_markers[i] = new TipSptNodeWraper(FindControl(markers[i], m_radar));
        m_sweep = FindControl("2/6", m_radar);
        m_circles[0] = FindControl("2/31", m_radar);
        m_circles[1] = FindControl("2/32", m_radar);
    }
    if (m_bottomPanel) {
        FindControl(&m_trophyLabel, "1", m_bottomPanel);
        if (FindControl(&m_searchButton, "2", m_bottomPanel)) {
            m_searchButton->setTapFunc(this, ENGINE_CALLND(PVPSeachRival::onSearchOpponentClicked));
            STaskGuideUI::getInstance()->setGuideCMScale9Button(kGuideTarget, m_searchButton, 0);
            // Looked up inside the button, so the cost label exists only when the button was
            // found.
            FindControl(&m_costLabel, "1", m_searchButton);
        }
    }
    m_robPanel = FindControl("7");
    if (m_robPanel) {
        if (FindControl(&m_countdownLabel, "1", m_robPanel)) CacheLabelFormat(m_countdownLabel);
        if (FindControl(&m_robTimesLabel, "2", m_robPanel)) CacheLabelFormat(m_robTimesLabel);
        const engine::Vec2 at = m_robPanel->getPosition();
        // Lowers the panel by half the height the scaling adds: at 1136 x 640 that is 0.183 * 640
        // * 0.5, about 59 points.
        m_robPanel->setPosition(engine::Vec2(at.x, at.y - (scale - 1.f) * win.height * 0.5f));
    }
    // Must run after the layout is complete and before anything fades, since the values read here
    // are the ones onEnter puts back.
    initNodeRGBASrcAlpha();
}

void PVPSeachRival::initNodeRGBASrcAlpha() {
    m_opacities.clear();
    getNodeRGBASrcAlpha(getLayoutRoot());
}

// Walks the tree depth first and notes each node that has an opacity. The references are weak, so
// the list does not keep a removed control alive.
void PVPSeachRival::getNodeRGBASrcAlpha(engine::Node* node) {
    if (!node) return;
    if (auto* coloured = dynamic_cast<engine::ColorOpacity*>(node))
        m_opacities.emplace_back(engine::WeakRef<engine::Node>(node), coloured->getOpacity());
    for (engine::Node* child : node->getChildren()) getNodeRGBASrcAlpha(child);
}

void PVPSeachRival::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier& notifier = engine::Notifier::get();
    // The first name brings the server's answer to a search, the second a change in the raids
    // left. onExit has to remove the same two names.
    notifier.addObserver(this, ENGINE_NOTIFY(PVPSeachRival::onRespFindOpponent), "1947");
    notifier.addObserver(this, ENGINE_NOTIFY(PVPSeachRival::onLeftRobTimeChanged), "2600");
    updateSearchBtn();
    // Undoes a fade left by an earlier showing, such as the one at the end of startGotoAnimate. A
    // node that has gone gives null, fails the cast and is skipped.
    for (const auto& entry : m_opacities)
        if (auto* coloured = dynamic_cast<engine::ColorOpacity*>(entry.first.get()))
            coloured->setOpacity(entry.second);
    // Called by hand with no object, so that the countdown and raid count are right at once
    // instead of after the next notification.
    onLeftRobTimeChanged(nullptr);
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->setHasMsgBox(true);
}

void PVPSeachRival::onExit() {
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.removeObserver(this, "1947");
    notifier.removeObserver(this, "2600");
    if (MainUICtrl::hasInstance()) {
        MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
        hud->setHasMsgBox(false);
        hud->ReleasePopuDialog(this);
    }
    SDialogBase::onExit();
}

void PVPSeachRival::setType(bool autoSearch, long long targetId) {
    m_autoSearch = autoSearch;
    m_targetId = targetId;
    // An automatic search needs no input, so its panels stay hidden; the radar alone is seen.
    for (engine::Node* panel : {m_topPanel, m_bottomPanel, m_robPanel})
        if (panel) panel->setVisible(!autoSearch);
    // onEnter may have filled the labels before the target was known, and the target decides the
    // currency and the price.
    updateSearchBtn();
    if (autoSearch) onSearchOpponentClicked(nullptr, nullptr);
}

bool PVPSeachRival::isRobTimesLacking() const {
    return hub()->getLeftRobTimes() <= 0;
}

// Random searches are paid in gold, searches for a chosen target in credits. RadarUI_GetSearchCost
// takes the same flag, so balance and cost are always compared in one currency.
unsigned PVPSeachRival::balance() const {
    const MSG_RESP_PLAYERRESOURCE* res = hub()->getPlayerResourceInfo();
    return static_cast<unsigned>(isRandomSearch() ? res->gold : res->credits);
}

void PVPSeachRival::toast(const char* key) const {
    Alert::getInstance()->show(CCLocalizedString(key, key), kToastSeconds);
}

void PVPSeachRival::updateSearchBtn() {
    const int trophies = hub()->getPlayerResourceInfo()->cups;
    if (m_trophyLabel) m_trophyLabel->setString(ZurEvadi::stringWithFormat("%d", trophies));
    if (!m_costLabel) return;
    const unsigned cost = RadarUI_GetSearchCost(isRandomSearch());
    const char* icon = isRandomSearch() ? "resource_gold.png" : "resource_mallpoint";
    // Red when the balance is short, green when it covers the cost; an exact match is green, as
    // runCostCheck accepts it too.
    const char* colour = balance() < cost ? "#FF0000" : "#00FF00";
    m_costLabel->setString(ZurEvadi::formatKey("PVPSeachRival_2", icon, colour, static_cast<int>(cost)));
}

void PVPSeachRival::onSearchOpponentClicked(engine::Node*, void*) {
    // The checks run in a fixed order: raids left, then the shield, then the cost. The first that
    // fails ends the attempt, and nothing has been animated or sent by then.
    if (isRobTimesLacking()) {
        toast("SDispatchFleetPVPUI_11");
        return;
    }
    // An active shield needs the player's consent first. The search then goes on from
    // onMsgBoxAccept, which takes up at the cost check.
    if (hub()->getShieldTime() >= 1) {
        SCommonMsgBox::getSingleton()->showMsgBox(
            0, CCLocalizedString("SMallUIShieldItem_7", "SMallUIShieldItem_7"),
            CCLocalizedString("SMallUIShieldItem_5", "SMallUIShieldItem_5"), this,
            ENGINE_CALLND(PVPSeachRival::onMsgBoxAccept), 0, engine::Color3B(255, 255, 255),
            CCLocalizedString("SMallUIShieldItem_6", "SMallUIShieldItem_6"), "", false);
        return;
    }
    runCostCheck(true);
}

// Searches at once when the balance covers the cost, else offers to buy what is lacking, for
// random searches only. The flag tells a direct click from a return out of the shield box: only
// the direct click passes a cancel handler to the purchase box.
void PVPSeachRival::runCostCheck(bool fromSearchButton) {
    const unsigned cost = RadarUI_GetSearchCost(isRandomSearch());
    if (balance() >= cost) {
        searchOpponent();
        return;
    }
    // A chosen target short of credits: nothing is sent, no box opens.
    if (!isRandomSearch()) return;
    SBuyResourceBox::show(0, 0, cost, CCLocalizedString("PVPSeachRival_0", "PVPSeachRival_0"), this,
                          ENGINE_CALLND(PVPSeachRival::onConfirmQuckBuyLackRes),
                          fromSearchButton ? ENGINE_CALLND(PVPSeachRival::onCancelQuckBuyLackRes) : nullptr);
    if (fromSearchButton) engine::Log::print("**** PVPSeachRival::onSearchOpponentClicked ***");
}

void PVPSeachRival::onMsgBoxAccept(engine::Node*, void* data) {
    // The box hands over a pointer to the chosen button's number. Only 0 goes on; another number
    // or a null pointer leaves things as they are.
    if (data && *static_cast<int*>(data) == 0) runCostCheck(false);
}

void PVPSeachRival::onConfirmQuckBuyLackRes(engine::Node*, void*) {
    searchOpponent();
}

void PVPSeachRival::onCancelQuckBuyLackRes(engine::Node*, void*) {
    // A manual search just leaves the popup open for another try. An automatic one has its panels
    // hidden, so cancelling closes it and brings the dispatch dialog back.
    if (!m_autoSearch) return;
    closePopup();
    restoreDispatchDialog();
}

void PVPSeachRival::searchOpponent() {
    // The animation starts before the request goes out, so the radar is already running when the
    // answer comes.
    startSearchAnimate();
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_FINDOPPONENT(m_targetId, 0, -1);
}

// ---- raids and their refill ----

void PVPSeachRival::onLeftRobTimeChanged(engine::Object*) {
    // A new count makes the old countdown stale, so the timer is dropped first and started again
    // only if a raid is still to be refilled.
    unschedule(ENGINE_TIMER(PVPSeachRival::updateRobRestTime));
    m_refillSeconds = 0;
    PlayerInfoCtrl* player = hub();
    if (player->getLeftRobTimes() < player->getMaxRobTimes()) {
        const int32_t refill = static_cast<int32_t>(player->getPlayerRoleInfo()->robRefill);
        const int32_t login = static_cast<int32_t>(static_cast<uint32_t>(player->getServerTimeWhenLogin()));
        // Seconds to the next refill: its time less the login time less the time since login. With
        // refill 1000, login 400 and 590 elapsed, 10 remain. The first operand is widened to 64
        // bits so that the subtraction cannot overflow 32.
        m_refillSeconds = static_cast<int>(static_cast<int64_t>(refill) - login - player->getElapseTime());
        if (m_refillSeconds > 0) {
            schedule(ENGINE_TIMER(PVPSeachRival::updateRobRestTime), 1.0f);
            if (m_countdownLabel) m_countdownLabel->setVisible(true);
            if (engine::Node* clock = m_robPanel ? FindControl("11", m_robPanel) : nullptr)
                clock->setVisible(true);
        }
    }
    // Draws the clock now and takes its first second off, so 10 shows as 9. With full raids the
    // value is 0, and this call hides the clock and stops the timer.
    updateRobRestTime(0);
    updateRobSurplusTimes();
}

void PVPSeachRival::updateRobRestTime(float) {
    m_refillSeconds -= 1;
    // Held at zero, because the call from onLeftRobTimeChanged may start from 0 or from a refill
    // time already past.
    if (m_refillSeconds <= 0) m_refillSeconds = 0;
    if (m_countdownLabel) UpdateLabelFormat(m_countdownLabel, ZurEvadi::GetTimeFormatMS(m_refillSeconds));
    // What follows runs only when the countdown has reached its end.
    if (m_refillSeconds != 0) return;
    unschedule(ENGINE_TIMER(PVPSeachRival::updateRobRestTime));
    if (m_countdownLabel) m_countdownLabel->setVisible(false);
    if (engine::Node* clock = m_robPanel ? FindControl("11", m_robPanel) : nullptr) clock->setVisible(false);
    PlayerInfoCtrl* player = hub();
    if (m_searchButton && player->getLeftRobTimes() > 0) m_searchButton->Enabled(true);
    // The count changes only on the server's word, so at zero a refresh is requested instead of
    // adding a raid here. With full raids nothing is sent.
    if (player->getLeftRobTimes() < player->getMaxRobTimes())
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES();
}

void PVPSeachRival::updateRobSurplusTimes() {
    PlayerInfoCtrl* player = hub();
    const int left = player->getLeftRobTimes();
    if (m_robTimesLabel) UpdateLabelFormat(m_robTimesLabel, left, player->getMaxRobTimes());
    // The button follows the raids left; onSearchOpponentClicked tests them again because an
    // automatic search does not go through the button.
    if (m_searchButton) m_searchButton->Enabled(left > 0);
}

// ---- the search animation ----

void PVPSeachRival::moveBy(engine::Node* node, float x, float y) {
    if (!node) return;
    // Ends a slide still under way, so that two moves do not pull at the same panel.
    node->stopAllActions();
    node->runAction(engine::ActionMoveBy::create(kPanelSeconds, engine::Vec2(x, y)));
}

void PVPSeachRival::startSearchAnimate() {
    startSearchAnimateStep1();
    startSearchAnimateStep2();
}

// The moves are relative, so a search that leaves the popup open has to be followed by one
// startReShowAnimate, or the next search pushes the panels further out.
void PVPSeachRival::startSearchAnimateStep1() {
    moveBy(m_topPanel, 0, kTopPanelShift);
    moveBy(m_bottomPanel, 0, -kBottomPanelShift);
    moveBy(m_robPanel, -kRobPanelShift, 0);
}

void PVPSeachRival::startSearchAnimateStep2() {
    // Unscheduled first, so a second search restarts the timer instead of adding to it.
    unschedule(ENGINE_TIMER(PVPSeachRival::onUpdateSpotSpt));
    schedule(ENGINE_TIMER(PVPSeachRival::onUpdateSpotSpt), kSpotInterval);
}

// Maps the sweep's angle to the marker of its quadrant, or -1 for none. The angle loses its
// fraction first: -60.7 becomes -60 and gives 1, -135 gives 0, -200 gives 2, -300 gives 3. Exact
// borders such as -90, angles from -45 up to 0 and positive ones give -1.
int PVPSeachRival::markerForRotation(float rotation) {
    const float a = static_cast<float>(static_cast<int>(rotation) % 361);
    if (a > -90.f && a < -45.f) return 1;
    if (a > -180.f && a < -90.f) return 0;
    if (a > -270.f && a < -180.f) return 2;
    if (a > -360.f && a < -270.f) return 3;
    return -1;
}

void PVPSeachRival::onUpdateSpotSpt(float) {
    if (!m_spotLayer) return;
    const float rotation = m_sweep ? m_sweep->getRotation() : 0.f;
    // The blip takes the sweep's present angle, so it appears under the beam. It removes itself
    // when its animation ends.
    if (RadarSpotNode* spot = RadarSpotNode::create(RadarSpotNode::kKindBlip)) {
        m_spotLayer->addChild(spot);
        spot->setRotation(rotation);
    }
    const int marker = markerForRotation(rotation);
    if (marker >= 0 && m_markers[marker]) m_markers[marker]->startAnimate();
}

void PVPSeachRival::stopMarkers() {
    for (TipSptNodeWraper* marker : m_markers) {
        if (!marker) continue;
        marker->stopAnimate();
        // stopAnimate may cut a blink short while the marker shows, so it is hidden as well.
        marker->setVisible(false);
    }
}

void PVPSeachRival::onRespFindOpponent(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData()) return;
    const int length = msg->GetMsgLength();
    // The result occupies bytes 4 to 7, so a shorter record cannot be read.
    if (length < 8) {
        engine::Log::print("PVPSeachRival::onRespFindOpponent() short record, %d bytes", length);
        return;
    }
    int32_t result = 0;
    std::memcpy(&result, msg->getMsgData() + 4, sizeof(result));
    // Result 1 means no rival was found. An automatic search then closes the popup, while a manual
    // one resets the radar and brings the panels back for another try.
    if (result == 1) {
        toast("PVPSeachRival_1");
        if (m_autoSearch) {
            closePopup();
            restoreDispatchDialog();
        } else {
            stopSearchAnimate();
            startReShowAnimate();
        }
        return;
    }
    if (!m_foundRecord) m_foundRecord.reset(new MSG_RESP_FINDOPPONENT());
    // Its own size says how much to keep, never past what was received.
    uint16_t claimed = 0;
    // The first two bytes hold the record's own size. If it says 300 but 120 bytes arrived, 120
    // are copied. memcpy is used because the buffer need not be aligned.
    std::memcpy(&claimed, msg->getMsgData(), sizeof(claimed));
    m_foundRecord->copyFrom(msg->getMsgData(), std::min<int>(claimed, length));
    startGotoAnimate();
}

void PVPSeachRival::startGotoAnimate() {
    engine::Node* root = getLayoutRoot();
    if (!root) return;
    // Drops a hand-over already running, so a second reply starts it afresh. The steps fall at 0 s
    // (target spot), 0.2 s (search stops), 1.2 s (fade) and 1.5 s (popup closes).
    root->stopAllActions();
    root->runAction(engine::ActionSequence::create(
        {engine::ActionCall::create(this, ENGINE_CALL(PVPSeachRival::onPrepareGoto1)),
         engine::ActionDelay::create(0.2f),
         engine::ActionCall::create(this, ENGINE_CALL(PVPSeachRival::onPrepareGoto2)),
         engine::ActionDelay::create(1.0f), AlphaTo::create(0.3f, 0.f),
         engine::ActionCall::create(this, ENGINE_CALL(PVPSeachRival::onGotoAnimateFinished))}));
}

void PVPSeachRival::onPrepareGoto1() {
    if (!m_spotLayer) return;
    if (RadarSpotNode* target = RadarSpotNode::create(RadarSpotNode::kKindTarget)) {
        m_spotLayer->addChild(target);
        // The target spot is turned to the sweep's angle at this moment, and unlike the blips it
        // stays on the layer until the popup clears it.
        target->setRotation(m_sweep ? m_sweep->getRotation() : 0.f);
    }
}

void PVPSeachRival::onPrepareGoto2() {
    // Set before the circle check is scheduled, since that check does nothing while the flag is
    // false.
    m_found = true;
    stopStopCircelExtandAnimate();
    unschedule(ENGINE_TIMER(PVPSeachRival::onUpdateSpotSpt));
    // The dispatch dialog opens when the sweep has faded, about 0.8 s after the reply; with no
    // sweep it opens right away.
    if (m_sweep) {
        m_sweep->runAction(engine::ActionSequence::create(
            {engine::ActionFadeTo::create(0.6f, 0),
             engine::ActionCall::create(this, ENGINE_CALL(PVPSeachRival::onPrepareGoto2Finished))}));
    } else {
        onPrepareGoto2Finished();
    }
    stopMarkers();
}

void PVPSeachRival::onPrepareGoto2Finished() {
    if (m_sweep) m_sweep->stopAllActions();
    // The record is read well after the reply was handled, which is why it is kept in a member and
    // not taken from the message.
    SDispatchFleetPVPUI::show(m_foundRecord.get(), false, false, true);
}

void PVPSeachRival::onGotoAnimateFinished() {
    if (m_sweep) m_sweep->stopAllActions();
    // Actions on the popup and its root are stopped before it closes, so no later step runs on a
    // popup that has left the screen.
    stopAllActions();
    if (engine::Node* root = getLayoutRoot()) root->stopAllActions();
    if (m_spotLayer) m_spotLayer->removeAllChildren(true);
    closePopup();
    restoreDispatchDialog();
}

void PVPSeachRival::stopStopCircelExtandAnimate() {
    // Restarts the check, so a repeated call leaves one timer only.
    unschedule(ENGINE_TIMER(PVPSeachRival::onCheckCircelExtandAnimate));
    schedule(ENGINE_TIMER(PVPSeachRival::onCheckCircelExtandAnimate), kCircleCheckInterval);
}

void PVPSeachRival::onCheckCircelExtandAnimate(float) {
    if (!m_found) return;
    bool allHidden = true;
    for (engine::Node* circle : m_circles) {
        if (!circle) continue;
        // A circle still visible is in the middle of spreading and is left to finish; its actions
        // stop once it has hidden itself. The timer ends when both are hidden, and a missing
        // circle counts as hidden.
        if (circle->isVisible())
            allHidden = false;
        else
            circle->stopAllActions();
    }
    if (allHidden) unschedule(ENGINE_TIMER(PVPSeachRival::onCheckCircelExtandAnimate));
}

void PVPSeachRival::stopSearchAnimate() {
    engine::Node* root = getLayoutRoot();
    if (!root) {
        onStopAnimateFinished();
        return;
    }
    root->runAction(engine::ActionSequence::create(
        {engine::ActionCall::create(this, ENGINE_CALL(PVPSeachRival::onStopAnimateFinished))}));
}

void PVPSeachRival::onStopAnimateFinished() {
    // Cleared for the next search, whose circles must keep spreading until a rival is found.
    m_found = false;
    unschedule(ENGINE_TIMER(PVPSeachRival::onCheckCircelExtandAnimate));
    unschedule(ENGINE_TIMER(PVPSeachRival::onUpdateSpotSpt));
    stopMarkers();
    if (m_spotLayer) m_spotLayer->removeAllChildren(true);
}

// The exact reverse of startSearchAnimateStep1; a shift changed in one has to change in the other.
void PVPSeachRival::startReShowAnimate() {
    moveBy(m_topPanel, 0, -kTopPanelShift);
    moveBy(m_bottomPanel, 0, kBottomPanelShift);
    moveBy(m_robPanel, kRobPanelShift, 0);
}

// ---- closing ----

void PVPSeachRival::onDialogReturn(engine::Node*, void*) {
    closePopup();
}

void PVPSeachRival::closeDialog() {
    closePopup();
}

void PVPSeachRival::closePopup() {
    // Leaving the parent may drop the last reference. The extra one, handed to the autorelease
    // pool at the end, keeps the object alive for callers that go on using it, such as
    // restoreDispatchDialog.
    retain();
    if (getParent()) removeFromParentAndCleanup(true);
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
    autorelease();
}

void PVPSeachRival::restoreDispatchDialog() {
    // Plays the dialog's entrance only when it is the current one, since the popup can also be
    // opened over something else.
    if (MainUICtrl::hasInstance() && MainUICtrl::shareMainUICtrl()->getCurrentDialogID() ==
                                         static_cast<unsigned>(SDispatchFleetPVPUI::kDialogType))
        SDispatchFleetPVPUI::startEnterAnimate();
}
