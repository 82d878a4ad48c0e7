/*
 * Shows the outcome of a sweep by decoding a received byte record into reward cells and playing
 * them in. showMopUpReport gets or builds the single report, stores the callback and fills the
 * lists; onEnter looks up the controls this writes to and starts the animation. Each step of the
 * animation leads back to startNextAnimation, and the last one starts a second chain in which a
 * finished reward cell launches the one after it. The static s_report does not own the report, its
 * parent node does, so the closing methods clear the pointer before they remove the node.
 */
#include "UI/Dialog/BattleHub/InstanceMopUpReport.h"

#include <algorithm>
#include <cstring>

#include "Common/Controls/SButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/EctypeRecords.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/BattleHub/SEctypeMapUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/SpacePort/BattleReportRewardItem.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionRotateBy.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

InstanceMopUpReport* s_report = nullptr;

// Copies the bytes instead of casting the pointer, because offsets such as 17 and 1225 are not
// aligned for an int32_t. A value that does not fit wholly inside `length` reads as 0, which for
// the counts and resources below means nothing to show.
int32_t read32(const unsigned char* data, int length, int at) {
    int32_t v = 0;
    if (data && at >= 0 && at + 4 <= length) std::memcpy(&v, data + at, sizeof(v));
    return v;
}

// Limits an announced count to the whole entries that were received and to the capacity. With 10
// announced, a length of 100, a start of 40 and entries of 8 bytes, 60 / 8 gives 7, so 7 are read
// and the difference is logged. A negative count becomes 0.
int heldCount(const char* what, int announced, int length, int at, int entry, int capacity) {
    const int held = length > at ? (length - at) / entry : 0;
    const int n = std::max(0, std::min({announced, held, capacity}));
    if (n != announced)
        engine::Log::print("InstanceMopUpReport::loadRewardList() %s count %d, %d read", what, announced, n);
    return n;
}

}  // namespace

InstanceMopUpReport::InstanceMopUpReport() : SDialogBase(kLayout, kTouchPriority, false) {}

InstanceMopUpReport::~InstanceMopUpReport() {
    engine::Notifier::get().removeObserver(this, "2647");
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
    // Compared first, because a newer report may already have taken the pointer after this one was
    // closed.
    if (s_report == this) s_report = nullptr;
}

InstanceMopUpReport* InstanceMopUpReport::getInstance() {
    return s_report;
}

InstanceMopUpReport* InstanceMopUpReport::getSingleton() {
    if (s_report) return s_report;
    InstanceMopUpReport* report = new InstanceMopUpReport();
    report->init();
    MainUICtrl* ui = MainUICtrl::shareMainUICtrl();
    // Adding has to come before release(): the new report has a single reference, and dropping it
    // without a parent would destroy the report.
    ui->addChild(report, kZOrder);
    report->release();  // the parent holds it
    const engine::Size2 win = engine::Stage::get().winSize();
    report->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    engine::Notifier::get().addObserver(report, ENGINE_NOTIFY(InstanceMopUpReport::onChangeLanguage), "2647");
    ui->RetainPopuDialog(report);
    s_report = report;
    return report;
}

void InstanceMopUpReport::releaseInstance() {
    InstanceMopUpReport* report = s_report;
    // Cleared before the removal, which may destroy the report, so getInstance() cannot hand out a
    // dying one.
    s_report = nullptr;
    if (report && report->getParent()) report->removeFromParentAndCleanup(true);
}

void InstanceMopUpReport::showMopUpReport(const char* title, const char* text, engine::Object* target,
                                          engine::CallNDFn callback, const unsigned char* result, int length) {
    // An open report is reused: its callback and cells are replaced, and no second pop-up is
    // stacked on it.
    InstanceMopUpReport* report = getSingleton();
    AudioPlayer::getInstance()->play(30);
    report->setTapCallBack(target, callback);
    report->setString(title, text);
    report->setInfo(result, length);
    report->setVisible(true);
    if (engine::Node* root = report->getLayoutRoot()) {
        root->setVisible(false);
        root->setVisible(true);
    }
}

void InstanceMopUpReport::setTapCallBack(engine::Object* target, engine::CallNDFn callback) {
    // Held weakly, so if the target is destroyed while the report is open, _onDialogClose finds
    // null and skips the callback.
    m_target.reset(target);
    m_callback = callback;
}

void InstanceMopUpReport::setInfo(const unsigned char* result, int length) {
    // Emptied before the length check, so a record too short to use does not leave earlier rewards
    // on show.
    if (m_rewardList) m_rewardList->removeAllButton();
    if (!result || length < MSG_RESP_MOPUP_ECTYPE::kPrizesAt) return;
    // The number of sweeps is one unsigned byte, so it ranges from 0 to 255.
    if (m_times) UpdateLabelFormat(m_times, static_cast<int>(result[11]));
    if (m_second) UpdateLabelFormat(m_second, 0);
    loadRewardList(result, length);
}

void InstanceMopUpReport::addCell(SScale9ButtonList* list, BattleReportRewardItem* cell) {
    if (!list || !cell) return;
    const engine::Size2 size(static_cast<float>(list->getWidth()), static_cast<float>(list->getHeight()));
    // The index starts at 0 and runs on across both lists, so with 4 reward cells the first
    // commander cell gets 4.
    cell->setIndex(m_nextIndex++);
    cell->setListInfo(size, list->getDirectory() != SScrollView::kHorizontal, true);
    list->addButton(cell, true, nullptr, nullptr, -1);
    // Tags, unlike indexes, start at 1 in each list and follow the order of adding. The reveal
    // relies on this: it begins at tag 1 and steps by one up to count().
    cell->setTag(list->count());
}

void InstanceMopUpReport::loadRewardList(const unsigned char* result, int length) {
    if (m_rewardList) m_rewardList->removeAllButton();
    if (m_commanderList) m_commanderList->removeAllButton();
    m_nextIndex = 0;
    if (!result) return;
    // The table's order is the order of the cells in the list; the byte offsets do not rise with
    // it.
    static const struct {
        int at;
        BattleReportRewardItem* (*make)(int);
    } kResources[] = {
        {1225, &BattleReportRewardItem::createWithMetal}, {1221, &BattleReportRewardItem::createWithHe3},
        {1229, &BattleReportRewardItem::createWithGold},  {1241, &BattleReportRewardItem::createWithGen},
        {1233, &BattleReportRewardItem::createWithBadge}, {1237, &BattleReportRewardItem::createWithHonor},
    };
    for (const auto& r : kResources) {
        const int value = read32(result, length, r.at);
        // A zero amount gets no cell, and neither does a field beyond the received bytes, since
        // read32 gives 0 for it.
        if (value != 0) addCell(m_rewardList, r.make(value));
    }
    const int entry = static_cast<int>(sizeof(MopUpPrize));
    // The item entries are cut off at 1221, where the first resource value begins, so a large
    // announced count cannot make resource bytes read as items.
    const int items = heldCount("item", read32(result, length, 17), std::min(length, 1221),
                                MSG_RESP_MOPUP_ECTYPE::kPrizesAt, entry, MSG_RESP_MOPUP_ECTYPE::kMaxPrizes);
    for (int i = 0; i < items; ++i) {
        const int at = MSG_RESP_MOPUP_ECTYPE::kPrizesAt + i * entry;
        const int id = read32(result, length, at);
        // Entries with a negative id are skipped, so fewer cells than `items` may appear; tags
        // stay without gaps because they come from the list's count.
        if (id >= 0) addCell(m_rewardList, BattleReportRewardItem::createWithProps(id, read32(result, length, at + 4)));
    }
    const int commanderEntry = static_cast<int>(sizeof(MopUpCommanderExp));
    const int commanders = heldCount("commander", read32(result, length, 1245), length,
                                     MSG_RESP_MOPUP_ECTYPE::kCommandersAt, commanderEntry, kMaxCommanders);
    for (int i = 0; i < commanders; ++i) {
        // Copied into a local struct, as the record's bytes need not be aligned for it.
        MopUpCommanderExp e;
        std::memcpy(&e, result + MSG_RESP_MOPUP_ECTYPE::kCommandersAt + i * commanderEntry, sizeof(e));
        if (e.exp > 0)
            addCell(m_commanderList, BattleReportRewardItem::createWithCommanderExp(CommanderExp{e.commanderId, e.exp}, 0.f));
    }
    // Positions are updated in a separate pass once both lists hold all their cells.
    for (SScale9ButtonList* list : {m_rewardList, m_commanderList})
        if (list)
            for (SScale9Button* row : list->getButtons())
                if (auto* cell = dynamic_cast<BattleReportRewardItem*>(row)) cell->updatePos();
}

void InstanceMopUpReport::onEnter() {
    SDialogBase::onEnter();
    if (!FindControl(&m_times, "2/5")) engine::Log::print("InstanceMopUpReport::onEnter() no 2/5");
    else CacheLabelFormat(m_times);
    if (!FindControl(&m_second, "2/6")) engine::Log::print("InstanceMopUpReport::onEnter() no 2/6");
    else CacheLabelFormat(m_second);
    if (!FindControl(&m_rewardList, "2/7")) engine::Log::print("InstanceMopUpReport::onEnter() no 2/7");
    if (!FindControl(&m_commanderList, "2/8")) engine::Log::print("InstanceMopUpReport::onEnter() no 2/8");
    engine::Node* close = FindControl("3/13");
    // The close control may be either of two button classes, each with its own setTapFunc, so both
    // casts are tried.
    if (auto* b = dynamic_cast<CMScale9Button*>(close))
        b->setTapFunc(this, ENGINE_CALLND(InstanceMopUpReport::_onDialogClose));
    else if (auto* s = dynamic_cast<SButton*>(close))
        s->setTapFunc(this, ENGINE_CALLND(InstanceMopUpReport::_onDialogClose));
    // Reset on each entry, so a report that enters the scene again plays from the first step.
    m_step = -1;
    startNextAnimation();
}

void InstanceMopUpReport::onExit() {
    // Closing and the destructor also release the pop-up, so ReleasePopuDialog has to accept a
    // dialog it has already let go.
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
    SDialogBase::onExit();
}

void InstanceMopUpReport::startNextAnimation() {
    // The step is advanced before its animation runs, because an animation whose control is
    // missing calls back into this method at once. The first call runs step -1 and leaves 0; after
    // step 4 further calls do nothing but count.
    const int step = m_step++;
    switch (step) {
        case -1: animateScreenAppear(); break;
        case 0: animateSplitScreen(); break;
        case 1: animateTitleDrop(); break;
        case 2: animateAllLayerTile(true); break;
        case 3: animateWordsPullOut(); break;
        case 4:
            AudioPlayer::getInstance()->play(6);
            startVictoryAnimation();
            break;
        default: break;
    }
}

namespace {

engine::Action* next(InstanceMopUpReport* report) {
    return engine::ActionCall::create(report, [report]() { report->startNextAnimation(); });
}

}  // namespace

void InstanceMopUpReport::animateScreenAppear() {
    using namespace engine;
    Node* flash = FindControl("99/1");
    // A missing control skips this step but keeps the chain going; without the call the rewards
    // would never be revealed.
    if (!flash) {
        startNextAnimation();
        return;
    }
    flash->setScaleX(0.5f);
    flash->setScaleY(1.5f);
    flash->runAction(ActionSequence::create({ActionScaleTo::create(0.15f, 1.5f, 1.0f), ActionFadeOut::create(0.f), next(this)}));
}

void InstanceMopUpReport::animateSplitScreen() {
    using namespace engine;
    Node* split = FindControl("100");
    if (!split) {
        startNextAnimation();
        return;
    }
    split->setVisible(true);
    if (Node* a = FindControl("2", split)) a->runAction(ActionMoveTo::create(0.15f, Vec2(0, 170)));
    if (Node* b = FindControl("3", split)) b->runAction(ActionMoveTo::create(0.15f, Vec2(0, -270)));
    // Just one node may carry the call to the next step, or the steps would run twice. If the line
    // is missing, a delay of the same 0.15 s on the split node takes its place.
    if (Node* line = FindControl("5", split))
        line->runAction(ActionSequence::create({ActionScaleTo::create(0.15f, 1.0f, 70.0f), next(this)}));
    else
        split->runAction(ActionSequence::create({ActionDelay::create(0.15f), next(this)}));
}

void InstanceMopUpReport::animateTitleDrop() {
    using namespace engine;
    Node* title = FindControl("61");
    if (!title) {
        startNextAnimation();
        return;
    }
    title->runAction(ActionSequence::create({ActionMoveTo::create(0.15f, Vec2(0, 0)), next(this)}));
}

void InstanceMopUpReport::animateAllLayerTile(bool goOn) {
    using namespace engine;
    // The offsets cancel out (-10 + 10 - 5 + 5 - 2 + 2 = 0), so the dialog ends where it began
    // after 0.48 s. Keep the sum at zero when changing them.
    std::vector<Action*> shake = {ActionMoveBy::create(0.1f, Vec2(0, -10)), ActionMoveBy::create(0.1f, Vec2(0, 10)),
                                  ActionMoveBy::create(0.08f, Vec2(0, -5)), ActionMoveBy::create(0.08f, Vec2(0, 5)),
                                  ActionMoveBy::create(0.06f, Vec2(0, -2)), ActionMoveBy::create(0.06f, Vec2(0, 2))};
    if (goOn) shake.push_back(next(this));
    runAction(ActionSequence::create(shake));
    if (Node* holder = FindControl("61/22")) {
        holder->setVisible(true);
        Layer* layer = Layer::create();
        if (Sprite* light = Sprite::createWithSpriteFrameName("win_light.png")) {
            const Size2 visible = Stage::get().visibleSize();
            light->setPosition(Vec2(visible.width / 2, visible.height / 2 + 136));
            light->setScale(4.0f);
            // 10 degrees each 0.2 s makes a full turn in 7.2 s.
            light->runAction(ActionRepeatForever::create(ActionRotateBy::create(0.2f, 10.f)));
            layer->addChild(light);
        }
        holder->addChild(layer);
    }
}

void InstanceMopUpReport::animateWordsPullOut() {
    using namespace engine;
    Node* words = FindControl("3");
    if (words)
        words->runAction(ActionSequence::create({ActionMoveTo::create(0.15f, Vec2(0, 0)), next(this)}));
    if (Node* panel = FindControl("2")) {
        panel->setVisible(true);
        if (Node* eight = FindControl("8", panel)) eight->runAction(ActionMoveTo::create(0.2f, Vec2(3, -70)));
    }
    // Left until the end so that the panel is shown and moved even when the words are missing.
    if (!words) startNextAnimation();
}

void InstanceMopUpReport::startVictoryAnimation() {
    using namespace engine;
    Node* root = getLayoutRoot();
    if (!root) {
        onToDoShowAWardAnimate();
        return;
    }
    // Stops what still runs on the layout root only; the shake runs on the dialog itself and is
    // not affected.
    root->stopAllActions();
    root->runAction(ActionSequence::create(
        {ActionDelay::create(0.2f), ActionCall::create(this, [this]() { onToDoShowAWardAnimate(); })}));
}

BattleReportRewardItem* InstanceMopUpReport::rewardCell(int tag) const {
    return m_rewardList ? dynamic_cast<BattleReportRewardItem*>(m_rewardList->GetButtonByTag(tag)) : nullptr;
}

void InstanceMopUpReport::setRewardListTouch(bool on) {
    if (!m_rewardList) return;
    m_rewardList->setTouchEnabled(on);
    m_rewardList->setEnableMask(on);
}

void InstanceMopUpReport::onToDoShowAWardAnimate() {
    BattleReportRewardItem* first = rewardCell(1);
    // With no reward cells there is nothing to reveal, and the list's touch state is left alone.
    if (!first) return;
    engine::Action* done = engine::ActionCall::create(this, [this, first]() { onShowAWardAnimateFinished(nullptr, first); });
    // Touch is switched off only if the animation really started, since its end is what switches
    // touch on again.
    if (first->startShowAnimation(done)) setRewardListTouch(false);
}

void InstanceMopUpReport::onShowAWardAnimateFinished(engine::Node*, BattleReportRewardItem* cell) {
    if (!cell || !m_rewardList) return;
    const int tag = cell->getTag();
    // With 3 cells, the end of cell 1 starts 2 and the end of 2 starts 3; the end of 3 meets this
    // test and gives the list its touch back.
    if (tag >= m_rewardList->count()) {
        setRewardListTouch(true);
        return;
    }
    BattleReportRewardItem* following = rewardCell(tag + 1);
    engine::Action* done =
        following ? engine::ActionCall::create(this, [this, following]() { onShowAWardAnimateFinished(nullptr, following); })
                  : nullptr;
    // If the next cell is missing or cannot animate, no callback would continue the chain, so the
    // remaining cells are shown at once and touch returns.
    if (following && following->startShowAnimation(done)) return;
    for (int t = tag + 1; t <= m_rewardList->count(); ++t)
        if (BattleReportRewardItem* rest = rewardCell(t)) rest->showAward();
    setRewardListTouch(true);
}

void InstanceMopUpReport::_onDialogClose(engine::Node* sender, void* data) {
    // Keeps the report alive until the closing release(), since the removal below may drop the
    // parent's last reference while this method still runs.
    retain();
    // The callback runs only for a close that carries data; closeDialog passes null, so closing
    // that way never reaches it.
    if (data && m_target.get() && m_callback) (m_target.get()->*m_callback)(sender, data);
    if (MainUICtrl::hasInstance()) {
        MainUICtrl* ui = MainUICtrl::shareMainUICtrl();
        ui->ReleasePopuDialog(this);
        setVisible(false);
        // The map dialog may not be open, or another node may hold the tag; then only the report
        // closes.
        if (auto* map = dynamic_cast<SEctypeMapUI*>(ui->getChildByTag(SEctypeMapUI::kSceneTag))) {
            map->setUIVisible(true);
            map->RefreshShipTeamInfo();
        }
    }
    if (s_report == this) s_report = nullptr;
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}

void InstanceMopUpReport::closeDialog() {
    _onDialogClose(nullptr, nullptr);
}

void InstanceMopUpReport::onChangeLanguage(engine::Object*) {
    // A language change drops the report without running the callback or restoring the map's
    // panels; the retain guards the removal as in _onDialogClose.
    retain();
    if (s_report == this) s_report = nullptr;
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
