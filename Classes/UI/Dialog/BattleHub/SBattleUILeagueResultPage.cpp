/*
 * Shows the two players of a match for a limited time and then closes the dialog. initLayout
 * starts the timer, but its ticks do nothing until setResult stores the start time and fills in
 * names and portraits. setResult looks up controls of the layout, so it has to come after
 * initLayout. The time is read from the clock and not summed from ticks, so late ticks do not
 * stretch the countdown.
 */
#include "UI/Dialog/BattleHub/SBattleUILeagueResultPage.h"

#include "DataCtrl/RankRecords.h"
#include "UI/Dialog/BattleHub/SSpaceportMapView.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Portrait/Portrait.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

SBattleUILeagueResultPage::SBattleUILeagueResultPage(int priority) : SFileNode(kLayout, priority) {}

SBattleUILeagueResultPage::~SBattleUILeagueResultPage() = default;

bool SBattleUILeagueResultPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    SSpaceportMapView* map = nullptr;
    if (FindControl(&map, "10")) map->setGotoBattleFlag(true);
    schedule(ENGINE_TIMER(SBattleUILeagueResultPage::updateTime), kTickInterval);
    return true;
}

void SBattleUILeagueResultPage::onShow() {
    SFileNode::onShow();
}

void SBattleUILeagueResultPage::onHide() {
    SFileNode::onHide();
}

void SBattleUILeagueResultPage::setResult(const MSG_RESP_MATCH_RESULT& record) {
    m_start = engine::Clock::timeOfDay();
    m_started = true;
    m_closed = false;
    updateTime(0);
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "1/1/2")) label->setString(record.firstName);
    if (FindControl(&label, "3/1/2")) label->setString(record.secondName);
    showPortrait("1/1", record.firstHead);
    showPortrait("2/1/1", record.firstHead);
    showPortrait("3/1", record.secondHead);
    showPortrait("4/1/1", record.secondHead);
}

// A missing control or icon frame leaves the picture as it was.
void SBattleUILeagueResultPage::showPortrait(const char* path, int headId) {
    engine::Sprite* sprite = nullptr;
    if (!FindControl(&sprite, path)) return;
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(Portrait_GetPortrait(headId, false)))
        sprite->setDisplayFrame(frame);
}

void SBattleUILeagueResultPage::updateTime(float) {
    if (!m_started || m_closed) return;
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    // The microsecond part may be negative and the sum still holds: from 10.9 s to 12.1 s it is 2
    // - 0.8 = 1.2.
    const double elapsed =
        static_cast<double>(now.sec - m_start.sec) + static_cast<double>(now.usec - m_start.usec) / 1e6;
    // The cast cuts towards zero, so -0.9 still counts as 0 and the page closes on the first tick
    // at least one full second past kShowSeconds.
    const int remaining = static_cast<int>(kShowSeconds - elapsed);
    if (remaining >= 0) return;
    // Once only: the hub is gone after this, whatever is current next.
    m_closed = true;
    unschedule(ENGINE_TIMER(SBattleUILeagueResultPage::updateTime));
    // Comes last, with no member used after it, since closing takes down the dialog that holds
    // this page.
    MainUICtrl::shareMainUICtrl()->closeDialog();
}

engine::Node* SBattleUILeagueResultPageFactory::createControl(int priority, AttributeMap&) {
    SBattleUILeagueResultPage* page = new SBattleUILeagueResultPage(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}
