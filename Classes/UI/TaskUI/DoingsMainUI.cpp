/*
 * Runs a dialog of three tabs and refreshes two bubbles from the player's state while it is on
 * screen. onEnter collects toggles and pages into arrays indexed by page number minus one, selects
 * the start page and starts a one-second timer, which onExit stops. A tap reaches onChangeView,
 * which finds the page of the sender and leaves the switching to setToggleIndex. A separate
 * countdown, computed from m_startTime and m_duration, switches between a running time label and
 * an enabled reward button.
 */
#include "UI/TaskUI/DoingsMainUI.h"

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/PlatformImpl.h"
#include "UI/Dialog/Events/DaySignBonusUI.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {
// Page index - 1 to the page control's path.
const char* const kPagePaths[3] = {"12/3", "12/2", "12/1"};
const engine::Color3B kTabColour(14, 250, 208);
const engine::Color3B kTabSelectedColour(255, 255, 255);

// The label is written only while the bubble shows, and its number is a fixed 1: it says that
// something waits, not how much.
void showBubble(SDialogBase* dialog, const char* path, const char* labelPath, bool visible) {
    engine::Node* bubble = dialog->FindControl(path);
    if (!bubble) return;
    bubble->setVisible(visible);
    if (!visible) return;
    engine::LabelTTF* label = nullptr;
    if (dialog->FindControl(&label, labelPath))
        label->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), 1));
}
}  // namespace

DoingsMainUI::DoingsMainUI(int startPage)
    : SDialogBase("DoingsMainUI.xml", kPriority), m_startPage(startPage) {}

DoingsMainUI::~DoingsMainUI() = default;

void DoingsMainUI::onEnter() {
    SDialogBase::onEnter();
    SScale9ButtonList* list = nullptr;
    FindControl(&list, "10");
    for (int tag = 1; tag <= 3; ++tag) {
        SScale9ToggleButton* toggle =
            list ? dynamic_cast<SScale9ToggleButton*>(list->GetButtonByTag(tag)) : nullptr;
        ENGINE_ASSERT(toggle, "Classes/UI/TaskUI/DoingsMainUI: a toggle of the button list 10 is missing");
        // Null is stored as well: if execution goes on past the assertion, the other tabs still
        // work, since setToggleIndex skips empty slots.
        m_toggles[tag - 1] = toggle;
        if (!toggle) continue;
        toggle->setTapFunc(this, ENGINE_CALLND(DoingsMainUI::onChangeView));
        toggle->setToggleIndex(0);
        toggle->setLableColor(kTabColour, kTabSelectedColour);
    }
    for (int i = 0; i < 3; ++i) m_pages[i] = FindControl(kPagePaths[i]);
    // Has to follow the filling of both arrays, as the switch works through them. A start page
    // outside 1 to 3 selects nothing.
    setToggleIndex(m_startPage);
    // The timer first fires after a second, so the bubbles are set once by hand.
    updatePageBubble(0.f);
    schedule(ENGINE_TIMER(DoingsMainUI::updatePageBubble), 1.0f);
    m_bubbleScheduled = true;
}

void DoingsMainUI::onExit() {
    if (m_bubbleScheduled) unschedule(ENGINE_TIMER(DoingsMainUI::updatePageBubble));
    m_bubbleScheduled = false;
    SDialogBase::onExit();
}

SScale9ToggleButton* DoingsMainUI::getToggle(int page) const {
    return page >= 1 && page <= 3 ? m_toggles[page - 1] : nullptr;
}

engine::Node* DoingsMainUI::getPage(int page) const {
    return page >= 1 && page <= 3 ? m_pages[page - 1] : nullptr;
}

void DoingsMainUI::onChangeView(engine::Node* sender, void*) {
    for (int page = 1; page <= 3; ++page) {
        // A missing toggle is stored as null, so without the test of sender a null sender would
        // match it.
        if (sender && sender == m_toggles[page - 1]) {
            setToggleIndex(page);
            return;
        }
    }
}

void DoingsMainUI::setToggleIndex(int page) {
    if (page < 1 || page > 3) return;
    for (int i = 1; i <= 3; ++i) {
        // Writes the unselected tabs too, so the old choice is cleared: page 2 sets the toggles to
        // 0, 1, 0 and shows only "12/2".
        if (SScale9ToggleButton* toggle = m_toggles[i - 1]) toggle->setToggleIndex(i == page ? 1 : 0);
        if (engine::Node* node = m_pages[i - 1]) node->setVisible(i == page);
    }
}

void DoingsMainUI::updatePageBubble(float) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // Needs both a draw left and an expired wait: 3 draws with 20 seconds to go show no bubble.
    showBubble(this, "11/2", "11/2/1",
               hub->getAvableLuckyDrawTimes() > 0 && hub->GetLotteryCtrl()->getLotteryCDTime() <= 0);
    showBubble(this, "11/1", "11/1/1", !hub->isToDaySignned());
}

void DoingsMainUI::onLuckyDrawBtnClcked(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->changeDialog(30, true, false);
}

void DoingsMainUI::onDaySignBtnClcked(engine::Node*, void*) {
    DaySignBonusUI_Show();
}

void DoingsMainUI::onGameEvent(engine::Node*, void*) {
    // The address carries the player's key: handed to the host as it is, never logged.
    const std::string url = ApplicationInfo::getInstance()->getNewsUrl();
    PlatformImpl::getInstance()->requestUrl(4, url.c_str());
}

void DoingsMainUI::onOnlineRewardBtnClcked(engine::Node*, void*) {
    if (m_tipIcon && m_tipIcon->isVisible()) setTipIconVisible(m_tipIcon, false);
}

void DoingsMainUI::setTipIconVisible(engine::Sprite* sprite, bool visible) {
    if (!sprite) return;
    // Ends an earlier pulse and restores full size first; otherwise repeated calls would stack
    // pulses, and a sprite stopped in mid-pulse would keep its reduced scale.
    sprite->stopAllActions();
    sprite->setScale(1.f);
    sprite->setVisible(visible);
    if (!visible) return;
    sprite->runAction(engine::ActionRepeatForever::create(engine::ActionSequence::create(
        {engine::ActionScaleTo::create(0.5f, 0.9f), engine::ActionScaleTo::create(0.5f, 1.f)})));
}

// Computed from the clock instead of counted down per tick, so late ticks add no error. A duration
// of 300 started 120 seconds ago gives 180. Past the end the result turns negative, which is why
// callers test for less than 1.
int DoingsMainUI::remainingSeconds() const {
    return m_duration - static_cast<int>(engine::Clock::seconds() - m_startTime);
}

void DoingsMainUI::starOnlineTimer() {
    if (!m_timerLabel || !m_tipIcon) return;
    // Clears a timer from an earlier start, so none is left running when the time is already up
    // and the method returns early.
    stopOnlineTimer();
    const int remaining = remainingSeconds();
    if (remaining < 1) {
        if (m_rewardButton) {
            m_rewardButton->Enabled(true);
            m_rewardButton->setGrayMode(false);
        }
        m_timerLabel->setVisible(false);
        setTipIconVisible(m_tipIcon, true);
        return;
    }
    m_timerLabel->setVisible(true);
    m_timerLabel->setString(ZurEvadi::GetTimeFormatP(remaining));
    m_tipIcon->setVisible(false);
    if (m_rewardButton) {
        m_rewardButton->Enabled(false);
        m_rewardButton->setGrayMode(true);
        // Done after the button turns grey, so that its child 3 and, below, the time label end in
        // normal colours.
        if (engine::Node* child = m_rewardButton->getChildByTag(3)) ZurEvadi::setNodeGrayMode(child, false);
    }
    ZurEvadi::setNodeGrayMode(m_timerLabel, false);
    schedule(ENGINE_TIMER(DoingsMainUI::updateOnlineTimer), 1.0f);
}

void DoingsMainUI::stopOnlineTimer() {
    unschedule(ENGINE_TIMER(DoingsMainUI::updateOnlineTimer));
}

void DoingsMainUI::updateOnlineTimer(float) {
    if (!m_timerLabel) return;
    const int remaining = remainingSeconds();
    // Ends in the same state as starOnlineTimer with no time left: label hidden, icon pulsing,
    // button enabled. Then the timer removes itself.
    if (remaining < 1) {
        m_timerLabel->setVisible(false);
        if (m_tipIcon) setTipIconVisible(m_tipIcon, true);
        if (m_rewardButton) {
            m_rewardButton->Enabled(true);
            m_rewardButton->setGrayMode(false);
        }
        stopOnlineTimer();
        return;
    }
    m_timerLabel->setString(ZurEvadi::GetTimeFormatP(remaining));
}
