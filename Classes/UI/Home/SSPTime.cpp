/*
 * Shows a clock and a point countdown that runs locally between server updates. initLayout() takes
 * the point count and the remaining seconds from the player data once; after that updateLable()
 * advances both by the elapsed time each second, while the ceiling is read afresh from the
 * resource record. Closing removes the node from its parent.
 */
#include "UI/Home/SSPTime.h"

#include "Common/Controls/PopupLayer.h"
#include "Common/Controls/SScale9Button.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"

namespace {

// A null node or one that is not a text label is ignored, so the callers need no checks.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) label->setString(text);
}

}  // namespace

SSPTime::SSPTime() : SFileNode(kLayout, kPriority) {}

SSPTime* SSPTime::createSP() {
    SSPTime* node = new SSPTime();
    node->setContentSize(engine::Size2(kWidth, kHeight));
    node->autorelease();
    return node;
}

void SSPTime::onEnter() {
    // A plain entry: the data refresh of the layout node is not asked for.
    engine::Node::onEnter();
}

bool SSPTime::initLayout() {
    if (!SFileNode::initLayout()) return false;
    m_clockLabel = FindControl("6");
    m_spLabel = FindControl("7");
    m_nextLabel = FindControl("8");
    m_fullLabel = FindControl("9");
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo()) {
        const PlayerInfo* info = hub->getPlayerInfo();
        m_sp = hub->getPlayerResourceInfo()->sp;
        const int64_t elapsed = engine::Clock::seconds() - info->spReceiptSec;
        // The stored seconds were valid at receipt, so the time since then is taken off: 300
        // received 40 seconds ago leaves 260. A result of zero or less counts as due in the first
        // updateLable().
        m_nextIn = static_cast<float>(static_cast<int64_t>(info->spSeconds) - elapsed);
    }
    unschedule(ENGINE_TIMER(SSPTime::updateSpTime));
    schedule(ENGINE_TIMER(SSPTime::updateSpTime), 1.f);
    // A step of 0 fills the labels right away without advancing the countdown, instead of leaving
    // them for the first tick.
    updateLable(0.f);
    if (FindControl(&m_closeLayer, "11"))
        m_closeLayer->setTouchOutFunc(this, ENGINE_CALLND(SSPTime::onDialogClose));
    if (FindControl(&m_closeButton, "12")) m_closeButton->setTapFunc(this, ENGINE_CALLND(SSPTime::onDialogClose));
    return true;
}

void SSPTime::updateSpTime(float dt) {
    updateLable(dt);
}

void SSPTime::updateLable(float dt) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (!hub->getPlayerInfo()) return;
    const MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    setText(m_clockLabel, ZurEvadi::get_date_now());
    const int32_t shown = res->spBuyToday;
    setText(m_spLabel, ZurEvadi::stringWithFormat("%d", shown));
    const int ceiling = res->spMax;
    m_nextIn -= dt;
    // A due point is added only below the ceiling and starts a new full period. At the ceiling the
    // countdown is held at 0, so it does not run on into negative values.
    if (m_nextIn <= 0.f) {
        if (m_sp < ceiling) {
            m_sp += 1;
            m_nextIn = static_cast<float>(kPointSeconds);
        } else {
            m_nextIn = 0.f;
        }
    }
    if (m_sp < ceiling) {
        setText(m_nextLabel, ZurEvadi::GetTimeFormat(static_cast<int>(m_nextIn)));
        setText(m_fullLabel, ZurEvadi::GetTimeFormat(static_cast<int>(
                                 static_cast<float>((ceiling - m_sp) * kPointSeconds) + m_nextIn)));
    } else {
        setText(m_nextLabel, "00:00:00");
        setText(m_fullLabel, "00:00:00");
    }
}

void SSPTime::onDialogClose(engine::Node*, void*) {
    setVisible(false);
    // The parent may hold the last reference, so nothing may touch the node after this call.
    if (getParent()) removeFromParentAndCleanup(true);
}
