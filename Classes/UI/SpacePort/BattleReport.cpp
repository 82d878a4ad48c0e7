/*
 * Shows the result of a fight as a dialog and offers what can follow it: leaving, details, a
 * replay or another fight. BattleReport_Show opens the dialog and then passes the result to
 * setInfo, which keeps its own copy, derives side and outcome, and fills the lists. Meanwhile
 * startNextAnimation runs numbered steps, and a finished step calls it again for the next. The
 * flags m_hasTrophies and m_showExpList decide whether the upper and lower half have a second
 * page, so both the filling and the animations depend on them.
 */
#include "UI/SpacePort/BattleReport.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Effects/CCCountStringTo.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/LinkLabel.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ReportRecords.h"
#include "DataCtrl/ShipRecords.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/AudioPlayer.h"
#include "Platform/PlatformImpl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Battle/PVPSeachRival.h"
#include "UI/Battle/RadarUI.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Battle/SBattleUI.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/BattleReportCostItem.h"
#include "UI/SpacePort/BattleReportDetail.h"
#include "UI/SpacePort/BattleReportReplay.h"
#include "UI/SpacePort/BattleReportRewardItem.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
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
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {
// Names of the two server answers this report listens for. The constructor and the destructor must
// use the same ones, or an observer would stay registered after the report is gone.
constexpr const char* kSpAnswer = "1944";
constexpr const char* kResetAnswer = "2652";
constexpr int kSoundVictory = 6;
constexpr int kSoundDefeat = 5;
constexpr int kSoundDraw = 7;
constexpr int kSoundGalaxy = 41;
constexpr int kShipBuildingDialog = 70;
constexpr int kResearchCentreDialog = 81;
constexpr int kStoredReportLeave = 1100;
constexpr int kSysParamRow = 3;

// Counts calls of BattleReport_Show, including those that end without a dialog, until
// BattleReport_ResetRequests sets it back to 0.
int s_shows = 0;
// Built on first use, so it does not depend on the order in which static objects are constructed.
// It keeps the last non-null result after the report itself is gone.
std::vector<char>& lastResult() {
    static std::vector<char> bytes;
    return bytes;
}

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

// Returns 0 when no guide exists, which matches none of the task numbers tested in onReturnHome.
int guideTask() {
    return STaskGuideUI::hasInstance() ? STaskGuideUI::getInstance()->getTaskID() : 0;
}

// A localised text that is a format without arguments.
std::string plainToast(const char* key) {
    return ZurEvadi::stringWithFormat(CCLocalizedString(key, key));
}

void toast(const std::string& text) {
    Alert::getInstance()->show(text.c_str(), BattleReport::kToastSeconds);
}

// A nine-slice sprite's frame, keeping its insets and size.
void setNineFrame(engine::Node* node, const char* name) {
    // A null node comes out of dynamic_cast as null, so callers may pass an unchecked FindControl
    // result. If the named frame is not available, the sprite keeps the one it has.
    auto* nine = dynamic_cast<engine::Scale9Sprite*>(node);
    if (nine == nullptr) return;
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name)) nine->setSpriteFrame(frame);
}

// The money box reports its answer through a pointer to an int. Only the value 1 is a yes; a null
// pointer or any other number means nothing is bought.
bool confirmed(void* data) {
    return data != nullptr && *static_cast<int*>(data) == 1;
}
}  // namespace

// ---- construction -----------------------------------------------------------------------------

BattleReport::BattleReport() : SDialogBase(kLayout, kPriority, true) {
    // The observers are tied to the life of the object, not to onEnter and onExit, so an answer
    // still gets its toast if it comes while the report is off the stage but not yet destroyed.
    engine::Notifier& centre = engine::Notifier::get();
    centre.addObserver(this, ENGINE_NOTIFY(BattleReport::onResponseResetRestTimesResult), kResetAnswer);
    centre.addObserver(this, ENGINE_NOTIFY(BattleReport::onSpBuyCallBack), kSpAnswer);
}

BattleReport::~BattleReport() {
    engine::Notifier& centre = engine::Notifier::get();
    centre.removeObserver(this, kResetAnswer);
    centre.removeObserver(this, kSpAnswer);
    // Covers a report destroyed with its token still set. After onExit the pointer is already null
    // and there is nothing left to mark.
    if (m_token) *m_token = false;
}

void BattleReport::onEnter() {
    // The map's own controls are hidden while the report is on the stage; onExit makes them
    // visible again, so the two calls must stay paired.
    if (BattleMap::hasInstance()) BattleMap::sharedBattleMap()->setUIVisible(false);
    SDialogBase::onEnter();
    // Controls are looked up and wired once, however often the dialog enters the stage. Without
    // this guard a second onEnter would append the three stars to m_starSprites again.
    if (!m_found) {
        m_found = true;
        FindControl(&m_shade, "1");
        FindControl(&m_damageList, "5");
        FindControl(&m_commanderList, "6");
        FindControl(&m_rewardList, "7");
        m_cupNode = FindControl("8");
        FindControl(&m_leftArrow, "9/2");
        FindControl(&m_rightArrow, "9/1");
        m_promptNode = FindControl("62");
        m_titleNode = FindControl("61");
        if (m_titleNode) {
            FindControl(&m_titleArt, "10", m_titleNode);
            m_victoryNode = FindControl("17", m_titleNode);
            for (int i = 1; i <= 3; ++i) {
                engine::Sprite* star = nullptr;
                const std::string path = ZurEvadi::stringWithFormat("19/%d", i);
                FindControl(&star, path.c_str(), m_titleNode);
                // A star that was not found is still pushed, as null, so that index i keeps
                // meaning star i + 1. animateStarPrint tests each pointer before using it.
                m_starSprites.push_back(star);
            }
        }
        m_buttonBar = FindControl("63");
        if (m_buttonBar) {
            FindControl(&m_leaveButton, "1/0", m_buttonBar);
            FindControl(&m_detailButton, "1/1", m_buttonBar);
            FindControl(&m_replayButton, "1/2", m_buttonBar);
        }
        FindControl(&m_appraiseBox, "31");
        m_splitNode = FindControl("100");
        m_topNode = FindControl("101");
        if (m_topNode) FindControl(&m_topCaption, "1/32", m_topNode);
        m_bottomNode = FindControl("102");

        if (m_leftArrow) m_leftArrow->setTapFunc(this, ENGINE_CALLND(BattleReport::onLeftArrowClicked));
        if (m_rightArrow) m_rightArrow->setTapFunc(this, ENGINE_CALLND(BattleReport::onRightArrowClicked));
        if (m_promptNode) {
            const struct {
                const char* path;
                engine::CallNDFn fn;
            } shortcuts[] = {{"1/1", ENGINE_CALLND(BattleReport::onGoToProductShip)},
                             {"1/2", ENGINE_CALLND(BattleReport::onGoToDrawCard)},
                             {"1/3", ENGINE_CALLND(BattleReport::onGoToDrawBlueprint)}};
            // A shortcut missing from the layout is skipped and the others still get their
            // handler.
            for (const auto& s : shortcuts) {
                SScale9Button* button = nullptr;
                if (FindControl(&button, s.path, m_promptNode)) button->setTapFunc(this, s.fn);
            }
        }
        if (m_leaveButton) m_leaveButton->setTapFunc(this, ENGINE_CALLND(BattleReport::onReturnHome));
        if (m_detailButton) m_detailButton->setTapFunc(this, ENGINE_CALLND(BattleReport::onDetailBtnClicked));
        if (m_replayButton) m_replayButton->setTapFunc(this, ENGINE_CALLND(BattleReport::onReplayBtnClicked));
        if (m_appraiseBox) {
            // Closing the box counts as postponing, the same as button 2/3. The link 2/2 refuses
            // and button 2/4 confirms, so the three handlers send the states 1, 0 and 2.
            m_appraiseBox->setCloseBtnCallback(this, ENGINE_CALLND(BattleReport::onDelayAppraiseBox));
            LinkLabel* never = nullptr;
            if (FindControl(&never, "2/2", m_appraiseBox))
                never->setLinkCallback(this, ENGINE_CALLND(BattleReport::onRefuseAppraiseBox));
            CMScale9Button* button = nullptr;
            if (FindControl(&button, "2/3", m_appraiseBox))
                button->setTapFunc(this, ENGINE_CALLND(BattleReport::onDelayAppraiseBox));
            if (FindControl(&button, "2/4", m_appraiseBox))
                button->setTapFunc(this, ENGINE_CALLND(BattleReport::onConfirmAppraiseBox));
        }
        if (m_leaveButton && STaskGuideUI::hasInstance())
            STaskGuideUI::getInstance()->setGuideCMScale9Button(kLeaveGuideTarget, m_leaveButton, 0);
    }
    // Must come after the lookups above, because the steps use the found controls and the first
    // may run straight on into the second.
    startNextAnimation();
    m_lightNode = FindControl("61/22");
}

void BattleReport::onExit() {
    // A download still running finds the report gone.
    if (m_token) *m_token = false;
    // The flag has to be written before this reset; afterwards the report has no way to reach it.
    // Clearing m_fetching next lets the replay button work again if the dialog is entered once
    // more.
    m_token.reset();
    m_fetching = false;
    if (BattleMap::hasInstance()) BattleMap::sharedBattleMap()->setUIVisible(true);
    SDialogBase::onExit();
}

void BattleReport::onDialogReturn(engine::Node* sender, void* data) {
    // Going back by the dialog's own route does the same as the leave button, so both send the
    // same messages and open the same screens.
    onReturnHome(sender, data);
}

// ---- filling ----------------------------------------------------------------------------------

void BattleReport::setInfo(const MSG_RESP_FIGHTRESULT* result) {
    // BattleReport_Show passes its argument on unchecked, so a null result ends here and leaves
    // the dialog as it was.
    if (result == nullptr) return;
    // The report owns this copy, so its buttons do not depend on the caller's buffer. The length
    // is the smaller of head.usSize and the struct's size: a short message is taken as far as it
    // states, and a longer one cannot write past the struct.
    if (!m_result) m_result = std::make_unique<MSG_RESP_FIGHTRESULT>();
    // Reset by hand because the instance branch below never sets it; otherwise a second setInfo
    // could keep the value of an earlier fight.
    m_ownCommanderExp = false;
    m_showExpList = false;
    // Back to the defaults, then the bytes the head states.
    m_result->copyFrom(result, std::min<int>(result->head.usSize, sizeof(MSG_RESP_FIGHTRESULT)));
    const MSG_RESP_FIGHTRESULT& r = *m_result;
    m_isInstance = r.fightType == 1;
    m_storedReport = r.openMode;
    m_outcome = MSG_RESP_FIGHTRESULT::kVictory;
    // For an instance (fightType 1) the side is found by comparing the player's home id with the
    // result. Other fights carry it in viewerAttacker, where 0 means the viewer defended.
    if (m_isInstance) {
        m_isDefender = r.playerIsDefender(hub()->getPlayerRoleInfo()->homeId);
        m_showExpList = r.exp[0].exp != 0;
    } else {
        m_isDefender = r.viewerAttacker == 0;
        // Outside instances, experience is shown only to an attacker in a fight of type 0, and
        // only if the first entry is non-zero and names a commander found among the player's own.
        m_ownCommanderExp = hub()->GetCommanderInfoCtrl()->GetBaseInfoById(r.exp[0].commanderId) != nullptr &&
                            r.fightType == 0 && !m_isDefender && r.exp[0].exp != 0;
        m_showExpList = m_ownCommanderExp;
    }
    // The outcome depends on the side, so m_isDefender must be settled first. The icons, lists and
    // sound below then read m_outcome, which is why they come after it.
    m_outcome = r.outcomeFor(m_isDefender);
    const int sound = m_outcome == MSG_RESP_FIGHTRESULT::kVictory  ? kSoundVictory
                      : m_outcome == MSG_RESP_FIGHTRESULT::kDefeat ? kSoundDefeat
                                                                   : kSoundDraw;
    AudioPlayer::getInstance()->play(sound);
    updateVictoryIcons(m_outcome);
    loadDamageList();
    loadRewardList();
    m_stars = r.stars;
    // Without an address there is nothing to download, so the button goes gray. An instance keeps
    // it, because there the button works without an address: it replays from the copied result or
    // starts the fight again.
    if (r.replayAddress().empty() && !m_isInstance) setReplayBtnEnabled(false);
    if (m_isInstance && m_outcome != MSG_RESP_FIGHTRESULT::kDefeat && m_replayButton)
        m_replayButton->setLabel(CCLocalizedString("UI_BattleReport_13"));
}

void BattleReport::setStarsVisible(bool visible) {
    if (m_titleNode == nullptr) return;
    if (engine::Node* group = FindControl("18", m_titleNode)) group->setVisible(visible);
}

void BattleReport::setReplayBtnEnabled(bool enabled) {
    if (m_replayButton == nullptr) return;
    // Touch and look change together. Gray mode takes the opposite value, so enabling the button
    // also removes the gray.
    m_replayButton->setTouchEnabled(enabled);
    ZurEvadi::setNodeGrayMode(m_replayButton, !enabled);
}

void BattleReport::updateVictoryIcons(int outcome) {
    // The defaults are the victory art. A draw changes just the title, while a defeat changes
    // title, background and line.
    const char* title = "report_win.png";
    const char* background = "report_bg1.png";
    const char* line = "report_line2.png";
    if (outcome == MSG_RESP_FIGHTRESULT::kDraw) {
        title = "report_draw.png";
    } else if (outcome == MSG_RESP_FIGHTRESULT::kDefeat) {
        title = "report_lose.png";
        background = "report_bg.png";
        line = "report_line.png";
    }
    const bool victory = outcome == MSG_RESP_FIGHTRESULT::kVictory;
    if (m_titleArt)
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(title))
            m_titleArt->setDisplayFrame(frame);
    setNineFrame(FindControl("100/2"), background);
    setNineFrame(FindControl("100/3"), background);
    setNineFrame(FindControl("100/4"), line);
    if (m_victoryNode) m_victoryNode->setVisible(victory);
    setStarsVisible(victory);
    // The shade is much stronger after a defeat: 143 of 255, a little over half, against a barely
    // visible 10 for a victory or draw.
    if (m_shade) m_shade->setOpacity(outcome == MSG_RESP_FIGHTRESULT::kDefeat ? 143 : 10);
}

void BattleReport::loadDamageList() {
    // Rebuilds the list from the losses of the viewer's own side. Old rows are removed first, so a
    // second setInfo does not add to them.
    if (m_damageList == nullptr || !m_result) return;
    m_damageList->removeAllButton();
    const FightTotalLossShip* losses = m_isDefender ? m_result->defenderLoss : m_result->attackerLoss;
    const engine::Size2 size(static_cast<float>(m_damageList->getWidth()),
                             static_cast<float>(m_damageList->getHeight()));
    const bool vertical = m_damageList->getDirectory() == SScrollView::kVertical;
    int index = 0;
    for (int i = 0; i < MSG_RESP_FIGHTRESULT::kLossRows; ++i) {
        if (!losses[i].counts()) continue;
        BattleReportCostItem* row = BattleReportCostItem::create(&losses[i]);
        if (row == nullptr) continue;
        // The index counts rows shown, not array slots. If only losses[0] and losses[2] count,
        // their rows get 0 and 1, which leaves no gap in the list.
        row->setIndex(index++);
        row->setListInfo(size, vertical, true);
        m_damageList->addButton(row);
    }
    // A second pass, made once the last row is in, so that every row updates its position with the
    // list complete.
    for (SScale9Button* row : m_damageList->getButtons())
        if (auto* cost = dynamic_cast<BattleReportCostItem*>(row)) cost->updatePos();
}

void BattleReport::loadRewardList() {
    // Fills the reward and commander lists and settles m_trophies and m_hasTrophies, on which the
    // later animations depend. It reads m_outcome, m_isInstance and m_ownCommanderExp, so setInfo
    // must have set them before the call.
    if (m_rewardList == nullptr || !m_result) return;
    const MSG_RESP_FIGHTRESULT& r = *m_result;
    // Cleared first because the loop below stores only non-zero amounts; without this a fight with
    // no trophies would keep the number of the previous one.
    m_trophies = 0;
    m_rewardList->removeAllButton();
    if (m_commanderList) m_commanderList->removeAllButton();
    const bool leagueOrInstance = r.fightType == 2 || r.fightType == 1;
    if (m_bottomNode) {
        if (engine::Node* pvp = FindControl("1/33", m_bottomNode)) pvp->setVisible(!leagueOrInstance);
        if (engine::Node* other = FindControl("1/34", m_bottomNode)) other->setVisible(leagueOrInstance);
    }
    // One running index for both lists: loadCommanderExpList takes the first numbers and the
    // reward cells go on from there.
    int next = 0;
    // A defeat shows the prompt with its shortcuts in place of rewards. Only the trophy change is
    // taken from the first robbed entry, and no reward cells are made.
    if (m_outcome == MSG_RESP_FIGHTRESULT::kDefeat) {
        m_rewardList->setVisible(false);
        if (m_promptNode) m_promptNode->setVisible(true);
        if (m_topCaption) m_topCaption->setString(CCLocalizedString("BattleReport_26"));
        m_trophies = r.robbed[0].amounts[FightRobResource::kTrophies];
        loadCommanderExpList(&r, next);
    } else {
        if (m_topCaption) m_topCaption->setString(CCLocalizedString("BattleReport_15"));
        m_rewardList->setVisible(true);
        if (m_promptNode) m_promptNode->setVisible(false);
        loadCommanderExpList(&r, next);
        const engine::Size2 size(static_cast<float>(m_rewardList->getWidth()),
                                 static_cast<float>(m_rewardList->getHeight()));
        const bool vertical = m_rewardList->getDirectory() == SScrollView::kVertical;
        auto add = [&](BattleReportRewardItem* cell) {
            if (cell == nullptr) return;
            cell->setListInfo(size, vertical, true);
            m_rewardList->addButton(cell);
            cell->setIndex(next++);  // the list numbers its own rows
            // The tag is the list's count after adding, so the first reward cell has tag 1 even
            // when two commander cells have moved its index to 2. onShowAWardAnimateFinished steps
            // from one tag to the next, so the tags must run without gaps.
            cell->setTag(m_rewardList->count());
        };
        for (const FightRobResource& rob : r.robbed) {
            const int32_t* a = rob.amounts;
            if (a[FightRobResource::kMetal])
                add(BattleReportRewardItem::createWithMetal(a[FightRobResource::kMetal]));
            if (a[FightRobResource::kHe3])
                add(BattleReportRewardItem::createWithHe3(a[FightRobResource::kHe3]));
            if (a[FightRobResource::kGold])
                add(BattleReportRewardItem::createWithGold(a[FightRobResource::kGold]));
            // Trophies get no cell; they go to the cup panel. A later non-zero entry replaces an
            // earlier one, so 5 followed by 0 stays 5, while 5 followed by 7 ends as 7.
            if (a[FightRobResource::kTrophies]) m_trophies = a[FightRobResource::kTrophies];
            if (a[FightRobResource::kBadges])
                add(BattleReportRewardItem::createWithBadge(a[FightRobResource::kBadges]));
            if (a[FightRobResource::kHonour])
                add(BattleReportRewardItem::createWithHonor(a[FightRobResource::kHonour]));
            if (a[FightRobResource::kGenes])
                add(BattleReportRewardItem::createWithGen(a[FightRobResource::kGenes]));
            if (a[FightRobResource::kSp]) add(BattleReportRewardItem::createWithSP(a[FightRobResource::kSp]));
        }
        for (const FightTotalAward& award : r.awards)
            if (award.counts()) add(BattleReportRewardItem::createWithProps(award.awardId, award.count));
    }
    // A loss counts too: -12 trophies also brings up the cup panel and the second page.
    m_hasTrophies = m_trophies != 0;
    setCupNodeContent();
    for (SScale9Button* row : m_rewardList->getButtons()) {
        auto* cell = dynamic_cast<BattleReportRewardItem*>(row);
        if (cell == nullptr) continue;
        cell->updatePos();
        // With trophies the whole list slides in at once, so its cells must already show their
        // awards. Without them the cells stay as they are, to be revealed one after another by
        // onToDoShowAWardAnimate.
        if (m_hasTrophies) cell->showAward();
    }
    if (m_commanderList)
        for (SScale9Button* row : m_commanderList->getButtons())
            if (auto* cell = dynamic_cast<BattleReportRewardItem*>(row)) cell->updatePos();
    // Without trophies the list appears in place, so it is put there now. With trophies
    // onToDoShowAWardMoveIn sets its position, one page to the right, before sliding it in.
    if (!m_hasTrophies) {
        m_rewardList->setPosition(rewardListPlace());
    }
}

engine::Vec2 BattleReport::rewardListPlace() const {
    // Centres the list across the window, 120 above the middle. For a window of 960 by 640 and a
    // list 600 wide this gives x = 480 - 300 = 180 and y = 320 + 120 = 440.
    const engine::Size2 win = engine::Stage::get().winSize();
    const float width = m_rewardList ? static_cast<float>(m_rewardList->getWidth()) : 0.f;
    return engine::Vec2(win.width / 2 - width / 2, win.height / 2 + 120);
}

void BattleReport::loadCommanderExpList(const MSG_RESP_FIGHTRESULT* result, int& nextIndex) {
    if (result == nullptr || m_commanderList == nullptr) return;
    // Any instance that was not a defeat qualifies, a draw included. For other fights setInfo has
    // already worked out m_ownCommanderExp. A first entry with no experience means there is
    // nothing to list.
    const bool instanceWon = m_isInstance && m_outcome != MSG_RESP_FIGHTRESULT::kDefeat;
    if (!(instanceWon || m_ownCommanderExp) || result->exp[0].exp == 0) return;
    const engine::Size2 size(static_cast<float>(m_commanderList->getWidth()),
                             static_cast<float>(m_commanderList->getHeight()));
    const bool vertical = m_commanderList->getDirectory() == SScrollView::kVertical;
    for (const FightTotalExp& e : result->exp) {
        // The end mark stops the loop, while an entry that does not count is merely passed over.
        // The end must be tested first, so nothing behind the mark gets a cell.
        if (e.endsReportList()) break;
        if (!e.counts()) continue;
        BattleReportRewardItem* cell =
            BattleReportRewardItem::createWithCommanderExp(CommanderExp{e.commanderId, e.exp}, 0.f);
        if (cell == nullptr) continue;
        cell->setListInfo(size, vertical, true);
        m_commanderList->addButton(cell);
        cell->setIndex(nextIndex++);  // shared with the reward cells
        cell->setTag(m_commanderList->count());
    }
}

void BattleReport::setCupNodeContent() {
    if (!m_hasTrophies || m_cupNode == nullptr) return;
    engine::LabelTTF* change = nullptr;
    if (FindControl(&change, "3", m_cupNode)) {
        // %d writes a minus by itself but no plus, so gains need their own format: 30 becomes +30
        // and -12 stays -12.
        const char* format = m_trophies >= 0 ? "+%d" : "%d";
        change->setString(ZurEvadi::stringWithFormat(CCLocalizedString(format, format), m_trophies));
    }
    engine::LabelTTF* total = nullptr;
    if (FindControl(&total, "2", m_cupNode)) {
        // Takes cups as the total after the fight and goes back to the one before: 1200 cups with
        // a gain of 30 shows 1170, and with a loss of 12 shows 1212. animateCupChange later counts
        // from this number up or down to the current one.
        const int64_t before = static_cast<int64_t>(hub()->getPlayerResourceInfo()->cups) - m_trophies;
        total->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), static_cast<int>(before)));
    }
}

// ---- leaving and the other buttons ------------------------------------------------------------

void BattleReport::onReturnHome(engine::Node*, void*) {
    // Chooses where to go from the kind of report, the running guide task and the outcome. The
    // other shortcut handlers call this first, so a change here affects them as well.
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    retain();  // the dialog manager may let go of the report below
    // A stored report was opened on top of another dialog. Leaving it tells the server, steps back
    // and makes the dialog below visible again, without returning home.
    if (m_storedReport == 1) {
        NetCtrl::shareNetCtrl()->sendMsgWithMsgId(kStoredReportLeave);
        hud->changeBackDialog();
        if (SDialog* below = hud->getCurrentDialog()) below->setVisible(true);
    } else {
        const int task = guideTask();
        // The order matters: an instance goes back to its selection screen even while guide task
        // 105 or 106 is running. Those tasks redirect only after other kinds of fight.
        if (m_isInstance) {
            SBattleSelectUI::show(-1, false, false, true);
        } else if (task == 105) {
            SBattleUI::show(5, -1);
        } else if (task == 106) {
            RadarUI_ShowPVPSearchRival(true, false, -1);
        } else {
            // Only a won fight of type 0 leads on to the search for the next rival; other outcomes
            // just close the report and return home.
            const bool pvpWon =
                m_result && m_result->fightType == 0 && m_outcome == MSG_RESP_FIGHTRESULT::kVictory;
            hud->closeDialog();
            if (pvpWon) PVPSeachRival_Show(false, -1);
        }
        hud->returnHome();
    }
    hud->switchView(0);
    AudioPlayer::getInstance()->play(kSoundGalaxy);
    // Matches the retain at the top. The report may be destroyed here, so no member may be used
    // after this line.
    release();
}

void BattleReport::onDetailBtnClicked(engine::Node*, void*) {
    // The details get a pointer to the report's own copy, and the report keeps ownership of it.
    if (m_result) BattleReportDetail_Show(m_result.get(), true, false);
}

void BattleReport::onGoToProductShip(engine::Node* sender, void* data) {
    // Leaving has to come first: onReturnHome may close the current dialog, and in the reverse
    // order that would be the one just opened.
    onReturnHome(sender, data);
    MainUICtrl::shareMainUICtrl()->showDialog(kShipBuildingDialog, true);
}

void BattleReport::onGoToDrawCard(engine::Node* sender, void* data) {
    onReturnHome(sender, data);
    ForceUI_ShowRecruitePage(false, 0, false);
}

void BattleReport::onGoToDrawBlueprint(engine::Node* sender, void* data) {
    onReturnHome(sender, data);
    MainUICtrl::shareMainUICtrl()->showDialog(kResearchCentreDialog, true);
}

void BattleReport::showAppraiseBox(engine::Node*, void*) {
    if (m_appraiseBox == nullptr || !m_result) return;
    // The box needs a victory, a reportId of 0, the platform's switch and the flag in the fight
    // info. The rating state must be -1 or 1: refusing stores 0 and confirming stores 2, so either
    // one ends the asking, while postponing stores 1 and lets it come again.
    const int state = hub()->getPlayerInfo()->ratingState;
    if (m_outcome == MSG_RESP_FIGHTRESULT::kVictory && m_result->reportId == 0 &&
        ApplicationInfo::getInstance()->isCommentStar() &&
        hub()->GetFightInfoCtrl()->getShowAppraiseBoxFlag() && (state == -1 || state == 1))
        m_appraiseBox->setVisible(true);
}

void BattleReport::answerAppraise(int state) {
    // Shared by the three answers. The local state changes at once, without waiting for the
    // server, so a report shown next already sees it.
    if (m_appraiseBox) m_appraiseBox->RunCloseAcion();
    hub()->getPlayerInfo()->ratingState = state;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_START_RATING(state);
}

void BattleReport::onConfirmAppraiseBox(engine::Node*, void*) {
    answerAppraise(2);
    PlatformImpl::getInstance()->requestUrl(0,
                                            ApplicationInfo::getInstance()->getAppStoreAppraiseUrl().c_str());
}

void BattleReport::onRefuseAppraiseBox(engine::Node*, void*) {
    answerAppraise(0);
}

void BattleReport::onDelayAppraiseBox(engine::Node*, void*) {
    answerAppraise(1);
    // Only postponing touches this flag, because after the other two answers the stored state
    // alone keeps the box from showing.
    hub()->GetFightInfoCtrl()->resetShowAppraiseBoxFlag();
}

// ---- the show sequence ------------------------------------------------------------------------

void BattleReport::after(float seconds, std::function<void()> fn) {
    // The delay runs as an action on the layout root, beside other actions there. If there is no
    // root, fn is never called.
    engine::Node* root = getLayoutRoot();
    if (root == nullptr) return;
    root->runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(seconds), engine::ActionCall::create(this, std::move(fn))}));
}

void BattleReport::moveNode(engine::Node* node, float seconds, float dx, float dy) {
    // The move is relative, so repeated calls add up: a node shifted by -kPage twice ends two
    // pages away. A null node is ignored, which lets callers pass controls that were not found.
    if (node) node->runAction(engine::ActionMoveBy::create(seconds, engine::Vec2(dx, dy)));
}

void BattleReport::showArrows(bool left, bool right) {
    if (m_leftArrow) m_leftArrow->setVisible(left);
    if (m_rightArrow) m_rightArrow->setVisible(right);
}

void BattleReport::startNextAnimation() {
    // The counter moves on before the step runs. A step that finishes at once calls back into this
    // method, and must then find the next number, not its own. With m_animStep at -1, case -1 runs
    // and the counter already holds 0.
    const int step = m_animStep++;
    switch (step) {
        case -1:
            animateScreenAppear();
            break;
        case 0:
            animateSplitScreen();
            break;
        case 1:
            animateTitleDrop();
            break;
        case 2:
            // This step shakes the whole layout and asks for the next step when the shake is over.
            animateAllLayerTile(true);
            break;
        case 3:
            animateWordsPullOut();
            break;
        case 4: {
            // The last step, reached once the rewards are on show. Only now may the rating box or
            // the guide appear, and the arrows take touches.
            showAppraiseBox(nullptr, nullptr);
            if (STaskGuideUI::hasInstance()) {
                STaskGuideUI* guide = STaskGuideUI::getInstance();
                if (guide->getLastTaskID() == 101)
                    guide->StartTaskGuide(102);
                else
                    guide->showNext(0);
            }
            if (m_leftArrow) m_leftArrow->setTouchEnabled(true);
            if (m_rightArrow) m_rightArrow->setTouchEnabled(true);
            break;
        }
        // Once step 4 has run, a further call, such as from another onEnter, ends here, so the
        // show is not played twice.
        default:
            break;
    }
}

void BattleReport::animateScreenAppear() {
    using namespace engine;
    Node* flash = FindControl("99/1");
    // Without the flash there is no action to carry the chain on, so the next step is called
    // directly.
    if (flash == nullptr) {
        startNextAnimation();
        return;
    }
    flash->setScaleX(0.5f);
    flash->setScaleY(1.5f);
    // The flash widens from half to one and a half times its width in 0.15 seconds. A fade of zero
    // seconds then removes it in one frame, and the next step begins.
    flash->runAction(
        ActionSequence::create({ActionScaleTo::create(0.15f, 1.5f, 1.f), ActionFadeOut::create(0.f),
                                ActionCall::create(this, [this]() { startNextAnimation(); })}));
}

void BattleReport::animateSplitScreen() {
    using namespace engine;
    if (m_splitNode == nullptr) return;
    m_splitNode->setVisible(true);
    if (Node* top = FindControl("2", m_splitNode)) top->runAction(ActionMoveTo::create(0.15f, Vec2(0, -230)));
    if (Node* bottom = FindControl("3", m_splitNode))
        bottom->runAction(ActionMoveTo::create(0.15f, Vec2(0, 88)));
    Node* strip = FindControl("5", m_splitNode);
    // The strip carries the chain on. It takes the same 0.15 seconds as the two halves, so the
    // title drops when they have arrived.
    if (strip)
        strip->runAction(
            ActionSequence::create({ActionScaleTo::create(0.15f, 1.f, 59.5f),
                                    ActionCall::create(this, [this]() { startNextAnimation(); })}));
}

void BattleReport::animateTitleDrop() {
    using namespace engine;
    if (m_titleNode == nullptr) return;
    // After a defeat the title comes to rest at y 40 instead of 0. setInfo has to have run by now,
    // as this step is the first to read the outcome.
    const float y = m_outcome == MSG_RESP_FIGHTRESULT::kDefeat ? 40.f : 0.f;
    m_titleNode->runAction(
        ActionSequence::create({ActionMoveTo::create(0.15f, Vec2(0, y)),
                                ActionCall::create(this, [this]() { startNextAnimation(); })}));
}

void BattleReport::animateAllLayerTile(bool callNext) {
    using namespace engine;
    Node* root = getLayoutRoot();
    if (root == nullptr) return;
    // The moves cancel in pairs (-10 + 10, -5 + 5, -2 + 2), so the root ends exactly where it
    // began. The shake takes 0.2 + 0.16 + 0.12 = 0.48 seconds. Any added step must keep the sum at
    // zero, or the layout would stay shifted.
    std::vector<Action*> steps = {
        ActionMoveBy::create(0.1f, Vec2(0, -10)), ActionMoveBy::create(0.1f, Vec2(0, 10)),
        ActionMoveBy::create(0.08f, Vec2(0, -5)), ActionMoveBy::create(0.08f, Vec2(0, 5)),
        ActionMoveBy::create(0.06f, Vec2(0, -2)), ActionMoveBy::create(0.06f, Vec2(0, 2))};
    if (callNext) steps.push_back(ActionCall::create(this, [this]() { startNextAnimation(); }));
    root->runAction(ActionSequence::create(steps));
    // A defeat gets the shake but not the turning light. The shake is already started above, so
    // returning here does not stop the chain.
    if (m_outcome == MSG_RESP_FIGHTRESULT::kDefeat) return;
    Node* holder = FindControl("61/22");
    if (holder == nullptr) return;
    holder->setVisible(true);
    Layer* layer = Layer::create();
    if (Sprite* light = ZurEvadi::createSprite("win_light.png")) {
        Stage& stage = Stage::get();
        const Size2 visible = stage.visibleSize();
        const Vec2 origin = stage.visibleOrigin();
        // Centred in the visible area and raised by 86. With a visible size of 960 by 640 and an
        // origin of 0, the light sits at (480, 406).
        light->setPosition(Vec2(visible.width / 2 + origin.x, visible.height / 2 + origin.y + 86));
        light->setScale(4.f);
        // 10 degrees in 0.2 seconds makes 50 degrees a second, or one full turn in 7.2 seconds,
        // repeated for as long as the light exists.
        light->runAction(ActionRepeatForever::create(ActionRotateBy::create(0.2f, 10.f)));
        layer->addChild(light);
    }
    holder->addChild(layer);
}

void BattleReport::animateAllLayerTileOnly() {
    using namespace engine;
    // The short shake for a landing star. It never calls startNextAnimation, so up to three stars
    // can trigger it without moving the step counter on.
    Node* root = getLayoutRoot();
    if (root == nullptr) return;
    root->runAction(ActionSequence::create(
        {ActionMoveBy::create(0.07f, Vec2(0, -10)), ActionMoveBy::create(0.07f, Vec2(0, 10))}));
}

void BattleReport::animateWordsPullOut() {
    using namespace engine;
    if (m_buttonBar) m_buttonBar->runAction(ActionMoveTo::create(0.15f, Vec2(0, 0)));
    // The stars run on their own timer beside the chain, 0.6 seconds after this step begins, and
    // do not hold up the lists.
    scheduleOnce(
        "BattleReport::animateStarPrint", [this](float dt) { animateStarPrint(dt); }, 0.6f);
    // The upper half: with trophies the cup panel is shown for a second before the rewards or the
    // prompt take its place; without them they come at once.
    if (m_hasTrophies) {
        animateCupChange();
        after(1.f, [this]() { animateResultShow(); });
        if (m_leftArrow) m_leftArrow->setVisible(true);
    } else {
        animateResultShow();
    }
    // The lower half works the same way and independently: the commander list has one second to
    // itself, then the damage list pushes it out.
    if (m_showExpList) {
        animateCommanderListShow();
        after(1.f, [this]() { animateDamageListShow(); });
        if (m_leftArrow) m_leftArrow->setVisible(true);
    } else {
        animateDamageListShow();
    }
}

void BattleReport::animateStarPrint(float) {
    using namespace engine;
    if (m_outcome != MSG_RESP_FIGHTRESULT::kVictory) return;
    // The stars follow each other at 0.3 second steps: with m_stars at 2 they start at 0 and 0.3,
    // and the loop stops before the third.
    float t = 0.f;
    for (int i = 0; i < 3 && i < static_cast<int>(m_starSprites.size()); ++i) {
        if (m_stars < i + 1) break;
        if (Sprite* star = m_starSprites[i]) {
            star->stopAllActions();
            // animateStarAppear makes the star visible at a large scale, and the scaling right
            // after it shrinks the star to its final size in 0.1 seconds. The shake comes last, so
            // it falls on the moment of landing.
            star->runAction(
                ActionSequence::create({ActionDelay::create(t),
                                        ActionCall::create(this, [this, star]() { animateStarAppear(star); }),
                                        ActionScaleTo::create(0.1f, i == 2 ? 1.f : 0.75f),
                                        ActionCall::create(this, [this]() { animateAllLayerTileOnly(); })}));
        }
        const std::string path = ZurEvadi::stringWithFormat(CCLocalizedString("61/23/%d", "61/23/%d"), i + 1);
        animateStarFire(FindControl(path.c_str()), t);
        t += 0.3f;
    }
}

void BattleReport::animateStarAppear(engine::Node* star) {
    if (star == nullptr) return;
    star->setVisible(true);
    // The star tagged 3 starts larger, matching its larger final scale of 1 against 0.75 for the
    // first two.
    star->setScale(star->getTag() == 3 ? 2.5f : 2.f);
}

void BattleReport::animateStarFire(engine::Node* flash, float delay) {
    using namespace engine;
    if (flash == nullptr) return;
    flash->stopAllActions();
    // The extra 0.1 seconds is the time the star needs to shrink. A star starting at 0.3 lands at
    // 0.4, and its flash shows at that moment.
    std::vector<Action*> steps = {ActionDelay::create(delay + 0.1f),
                                  ActionCall::create(this, [flash]() { flash->setVisible(true); })};
    // If the frames are not available, a plain delay takes their place. Its 0.3 seconds equals 6
    // frames of 0.05, so the flash is hidden at the same time either way.
    if (ActionAnimate* frames = ZurEvadi::animateWithPrefixAndDelay("report_starfire", 6, 0.05f, false, 1, 1))
        steps.push_back(frames);
    else
        steps.push_back(ActionDelay::create(0.3f));
    steps.push_back(ActionHide::create());
    flash->runAction(ActionSequence::create(steps));
}

void BattleReport::animateCupChange() {
    using namespace engine;
    if (!m_hasTrophies || m_cupNode == nullptr) return;
    // The panel needs 0.2 seconds to slide in. Both labels wait just as long, so the change rises
    // and the total starts counting when the panel is in place.
    m_cupNode->runAction(ActionMoveTo::create(0.2f, Vec2(0, 0)));
    if (Node* change = FindControl("3", m_cupNode))
        change->runAction(
            ActionSequence::create({ActionDelay::create(0.2f), ActionMoveBy::create(0.3f, Vec2(0, 30)),
                                    ActionFadeTo::create(0.3f, 0)}));
    if (Node* total = FindControl("2", m_cupNode)) {
        // The count runs between the same two numbers as the text set in setCupNodeContent: 1200
        // cups with a gain of 30 runs from 1170 to 1200, so there is no jump at the start.
        const int now = hub()->getPlayerResourceInfo()->cups;
        total->runAction(ActionSequence::create(
            {ActionDelay::create(0.2f), CCCountStringTo::create(0.3f, now - m_trophies, now, false)}));
    }
}

void BattleReport::animateResultShow() {
    // A defeat brings in the prompt. With trophies the reward list slides in as a whole after 0.2
    // seconds; otherwise its cells are revealed one by one after 0.4.
    if (m_outcome == MSG_RESP_FIGHTRESULT::kDefeat)
        onToDoShowPromptNodeIn();
    else if (m_hasTrophies)
        after(0.2f, [this]() { onToDoShowAWardMoveIn(); });
    else
        after(0.4f, [this]() { onToDoShowAWardAnimate(); });
    animateTopWordShow();
    // The rewards are now taking the cup panel's place, so only the arrow that leads back to it is
    // offered.
    if (m_hasTrophies) showArrows(false, true);
}

void BattleReport::animateTopWordShow() {
    using namespace engine;
    if (m_topNode == nullptr) return;
    m_topNode->setVisible(true);
    m_topNode->runAction(
        ActionSequence::create({ActionDelay::create(0.2f), ActionMoveTo::create(0.15f, Vec2(0, 0))}));
}

void BattleReport::animateCommanderListShow() {
    if (!m_showExpList || m_commanderList == nullptr) return;
    m_commanderList->setVisible(true);
    // First of two shifts by a page: this one brings the list in, and animateDamageListShow moves
    // it out again by the same distance.
    moveNode(m_commanderList, 0.15f, -kPage, 0);
}

void BattleReport::animateDamageListShow() {
    using namespace engine;
    moveNode(m_damageList, 0.15f, -kPage, 0);
    if (m_bottomNode) m_bottomNode->runAction(ActionMoveTo::create(0.15f, Vec2(0, 0)));
    // The commander list leaves while the damage list enters, both in 0.15 seconds, so they move
    // as one strip. The arrows change only when that is done.
    if (m_showExpList && m_commanderList) {
        m_commanderList->runAction(
            ActionSequence::create({ActionMoveBy::create(0.15f, Vec2(-kPage, 0)),
                                    ActionCall::create(this, [this]() { showArrows(false, true); })}));
    }
}

BattleReportRewardItem* BattleReport::rewardCell(int tag) const {
    // Gives null for a tag not in the list or a button of another type, and also when there is no
    // list, so callers need just one test.
    return m_rewardList ? dynamic_cast<BattleReportRewardItem*>(m_rewardList->GetButtonByTag(tag)) : nullptr;
}

void BattleReport::setRewardListTouch(bool on) {
    if (m_rewardList == nullptr) return;
    m_rewardList->setTouchEnabled(on);
    m_rewardList->setEnableMask(on);
}

void BattleReport::onToDoShowAWardAnimate() {
    if (m_rewardList == nullptr) return;
    BattleReportRewardItem* first = rewardCell(1);
    if (first == nullptr) return;
    // The cell travels inside the callback, because its tag tells the handler which cell comes
    // next.
    engine::Action* done =
        engine::ActionCall::create(this, [this, first]() { onShowAWardAnimateFinished(nullptr, first); });
    // The list is locked only if the animation really started, since it is the finish handler that
    // unlocks it.
    if (first->startShowAnimation(done)) setRewardListTouch(false);
}

void BattleReport::onShowAWardAnimateFinished(engine::Node*, BattleReportRewardItem* cell) {
    // Called as each cell finishes, and starts the one after it. With three cells the tags run 1,
    // 2, 3; when tag 3 reports, it equals the count, so the list is unlocked and the show goes on
    // to its last step.
    if (cell == nullptr || m_rewardList == nullptr) return;
    const int tag = cell->getTag();
    if (tag >= m_rewardList->count()) {
        setRewardListTouch(true);
        startNextAnimation();
        return;
    }
    BattleReportRewardItem* next = rewardCell(tag + 1);
    engine::Action* done =
        next ? engine::ActionCall::create(this, [this, next]() { onShowAWardAnimateFinished(nullptr, next); })
             : nullptr;
    if (next && next->startShowAnimation(done)) return;
    // The next cell is missing or could not start its animation. Its callback will not come, so
    // the remaining cells are shown at once and the chain is carried on from here.
    for (int t = tag + 1; t <= m_rewardList->count(); ++t)
        if (BattleReportRewardItem* rest = rewardCell(t)) rest->showAward();
    startNextAnimation();
    setRewardListTouch(true);
}

void BattleReport::onToDoShowAWardMoveIn() {
    using namespace engine;
    if (m_rewardList == nullptr) return;
    const Vec2 place = rewardListPlace();
    // The list starts a full page to the right and slides to its resting place. The cup panel
    // leaves by a page to the left in the same 0.2 seconds, so the two look like one strip.
    m_rewardList->setPosition(Vec2(place.x + kPage, place.y));
    m_rewardList->runAction(
        ActionSequence::create({ActionMoveTo::create(0.2f, place),
                                ActionCall::create(this, [this]() { startNextAnimation(); })}));
    setRewardListTouch(false);
    if (m_cupNode) m_cupNode->runAction(ActionMoveTo::create(0.2f, Vec2(-kPage, 0)));
}

void BattleReport::onToDoShowPromptNodeIn() {
    using namespace engine;
    // loadRewardList makes the prompt visible only after a defeat, so the test keeps a hidden
    // prompt from moving. With trophies the cup panel leaves to the left at the same time.
    if (m_promptNode && m_promptNode->isVisible())
        m_promptNode->runAction(ActionMoveTo::create(0.2f, Vec2(0, 0)));
    if (m_hasTrophies && m_cupNode) m_cupNode->runAction(ActionMoveTo::create(0.2f, Vec2(-kPage, 0)));
}

void BattleReport::movePages(float dx) {
    const float seconds = 0.25f;
    // The upper nodes move only if there is a cup page, and the two below only if there is an
    // experience page; a half with a single page stays put. The moves are relative, so a step by
    // -kPage and one by kPage cancel out.
    if (m_hasTrophies) {
        moveNode(m_cupNode, seconds, dx, 0);
        moveNode(m_rewardList, seconds, dx, 0);
        moveNode(m_topNode, seconds, dx, 0);
        moveNode(m_promptNode, seconds, dx, 0);
    }
    if (m_showExpList) {
        moveNode(m_bottomNode, seconds, dx, 0);
        moveNode(m_damageList, seconds, dx, 0);
    }
    moveNode(m_commanderList, seconds, dx, 0);
}

void BattleReport::onLeftArrowClicked(engine::Node*, void*) {
    // The left arrow pushes the content to the left, which brings in the page waiting on the
    // right. Only the right arrow is shown afterwards, and it undoes the move, so the content
    // cannot be pushed two pages the same way.
    movePages(-kPage);
    showArrows(false, true);
}

void BattleReport::onRightArrowClicked(engine::Node*, void*) {
    movePages(kPage);
    showArrows(true, false);
}

// ---- replay and fight again -------------------------------------------------------------------

void BattleReport::replayNow() {
    if (!m_result) return;
    // The copy outlives the report, which closing may release.
    MSG_RESP_FIGHTRESULT copy = *m_result;
    MainUICtrl::shareMainUICtrl()->closeDialog();
    BattleMap::sharedBattleMap()->showGuideBattle(&copy, "");
}

void BattleReport::onReplayFetched(int fetched) {
    // Cleared before the cases below, so the button can fetch again after a failure.
    m_fetching = false;
    const auto result = static_cast<BattleReportReplay::Fetched>(fetched);
    // A missing replay ends here without a toast, while damaged data gets one. Anything else goes
    // on to the replay.
    if (result == BattleReportReplay::Fetched::Missing) return;
    if (result == BattleReportReplay::Fetched::Damaged) {
        toast(CCLocalizedString(BattleReportReplay::kFailedKey, BattleReportReplay::kFailedKey));
        return;
    }
    replayNow();
}

void BattleReport::onReplayBtnClicked(engine::Node*, void*) {
    if (!m_result) return;
    if (m_fetching) {
        engine::Log::print("BattleReport::onReplayBtnClicked() the replay is still being fetched");
        return;
    }
    // Outside instances the button replays the fight: straight from the copied result when
    // reportId is 0, otherwise after a download.
    if (!m_isInstance) {
        const std::string url = m_result->replayAddress();
        if (url.empty()) return;
        if (m_result->reportId == 0) {
            replayNow();
            return;
        }
        // The old flag is set to false and a new one made for this download. Setting the same flag
        // back to true would bring an earlier, abandoned download back to life.
        if (m_token) *m_token = false;
        m_token = std::make_shared<bool>(true);
        // m_fetching is set only if the fetch reports a start, so after a refused start the button
        // can be pressed again.
        if (BattleReportReplay::fetch(url, m_token, [this](BattleReportReplay::Fetched f) {
                onReplayFetched(static_cast<int>(f));
            }))
            m_fetching = true;
        return;
    }
    // In an instance the same button has two uses: after a victory it starts the fight again, and
    // otherwise it replays the one just fought.
    if (m_outcome != MSG_RESP_FIGHTRESULT::kVictory) {
        replayNow();
        return;
    }
    fightAgain();
}

void BattleReport::fightAgain() {
    // Checks everything that could refuse the fight before it sends or closes anything, so a
    // refusal leaves the report open. Both purchase offers end the call; the player presses the
    // button again afterwards and the checks run afresh.
    PlayerInfoCtrl* h = hub();
    CEctypeInfoCtrl* ectypes = h->GetEctypeInfoCtrl();
    const int id = ectypes->getLastFightEctypeId();
    const int spNeed = ectypes->getLastFightSPNeed();
    const int kind = ectypes->getLastFightEctypeType();
    const MSG_RESP_PLAYERRESOURCE* res = h->getPlayerResourceInfo();
    switch (kind) {
        case 0:
            break;
        case 1:
            // Kind 1 has a limited number of tries. With none left, a paid reset is offered as
            // long as resets remain, and after that only a toast.
            if (ectypes->getEctypeRestTimes(id) > 0) break;
            if (ectypes->getEctypeResetTimes(id) < ectypes->getMaxRefreshEliteEctypeTimes())
                onResetRestTimesClick(nullptr, nullptr);
            else
                toast(plainToast("EctypeMapUIText5"));
            return;
        case 2:
            // Kind 2 may be fought while freeFight is at most 2; from 3 on the toast appears and
            // nothing is sent.
            if (res->freeFight <= 2) break;
            toast(plainToast("EctypeMapUIText5"));
            return;
        default:
            return;
    }
    if (res->sp < spNeed) {
        onSpButtonClick(nullptr, nullptr);
        return;
    }
    const std::vector<int64_t>& last = ectypes->getLastFleets();
    // At most kMaxFleets fleets are taken, fewer if the last fight had fewer. The two vectors hold
    // the same ids, because int64_t is not long long on every platform and a pointer to one cannot
    // stand for the other.
    std::vector<long long> fleets(last.begin(), last.begin() + std::min<size_t>(last.size(), kMaxFleets));
    std::vector<int64_t> ids(fleets.begin(), fleets.end());
    // The fuel requests go out ahead of the fight request below, so the fleets are filled up
    // before they are sent in.
    supplyShipTeamFull(ids.data(), static_cast<int>(ids.size()));
    // Closing the dialog may drop the last hold on the report; this one lasts until the release
    // below.
    retain();
    MainUICtrl::shareMainUICtrl()->closeDialog();
    BattleMap* map = BattleMap::sharedBattleMap();
    // The map is prepared and shown before the request is sent, so it is in place when the answer
    // comes.
    map->setBattleType(1);
    map->battleInit();
    MainViewCtrl::shareMainViewCtrl()->showMainView(3);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ECTYPE(id, 0, static_cast<int>(fleets.size()), fleets.data(), 0,
                                                    0, 0, 0, 0);
    release();
}

void BattleReport::supplyShipTeamFull(const int64_t* fleetIds, int count) {
    if (fleetIds == nullptr) return;
    PlayerInfoCtrl* h = hub();
    ShipInfoCtrl* ships = h->GetShipInfoCtrl();
    // One supply shared by the fleets in their order. With 100 helium and needs of 80 and 50, the
    // first fleet gets 80, the second gets 20, and the loop stops at the next fleet that needs
    // any. This is a local count; the player's stored amount is not changed here.
    int64_t available = h->getPlayerResourceInfo()->helium;
    for (int i = 0; i < count; ++i) {
        MSG_RESP_SHIPTEAMINFO* team = ships->GetShipTeamInfo(fleetIds[i]);
        if (team == nullptr) continue;
        const int32_t carried = team->cargo;
        const int64_t need = static_cast<int64_t>(ships->getMaxStorage(*team)) - carried;
        // A full fleet is only skipped, as later ones may still need fuel. Running out of helium,
        // tested below, ends the loop, because nothing is left for the rest.
        if (need <= 0) continue;
        const int64_t amount = std::min(need, available);
        if (amount <= 0) break;
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_LOADSHIPTEAM(fleetIds[i], static_cast<unsigned>(amount));
        available -= amount;
    }
}

int BattleReport::priceAt(const char* prices, int index) {
    // Picks one price from a list separated by commas, and gives -1 when there is no list. For
    // "10,20,40" index 1 gives 20, index 7 gives the last price, 40, and a negative index gives
    // 10. Callers take a negative result as no price.
    if (prices == nullptr || prices[0] == '\0') return -1;
    std::vector<std::string> pieces;
    std::string text(prices);
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (index < 0) index = 0;
    if (index >= static_cast<int>(pieces.size())) index = static_cast<int>(pieces.size()) - 1;
    return std::atoi(pieces[index].c_str());
}

int BattleReport::getSpBuyPrice(int purchasesToday) {
    // The number bought so far serves as the index, so the first purchase of the day costs the
    // first price, and those beyond the list keep costing the last.
    return priceAt(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::SysParam, kSysParamRow, 0,
                                                                "BuySp_Credit"),
                   purchasesToday);
}

void BattleReport::onSpButtonClick(engine::Node*, void*) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const char* max = source->FindAttribute(StaticTableSlot::SysParam, kSysParamRow, 0, "MaxBuySpCount");
    // Used for the text only; a missing attribute is shown as 0.
    const int dailyMax = max ? std::atoi(max) : 0;
    const int bought = hub()->getPlayerResourceInfo()->spBuyToday;
    const int price = getSpBuyPrice(bought);
    if (price < 0) {
        engine::Log::print("BattleReport::onSpButtonClick() no SP price");
        return;
    }
    const char* format = CCLocalizedString("SPlayerInfoUI0");
    std::string text;
    const int language = CCGetCurrentLanguage();
    // The two languages name the price and the daily limit in a different order. The arguments
    // must follow the placeholders of each text, so a changed translation needs a change here too.
    if (language == 1)
        text = ZurEvadi::stringWithFormat(format, price, dailyMax, bought);
    else if (language == 0)
        text = ZurEvadi::stringWithFormat(format, dailyMax, price, bought);
    if (text.size() > kMaxSpText) text.resize(kMaxSpText);
    SUseMoneyBox::getSingleton()->showUseBox(CCLocalizedString("EctypeMapUIText9"), text.c_str(), this,
                                             ENGINE_CALLND(BattleReport::onBuySpConfirm), price, 0, nullptr);
}

void BattleReport::onBuySpConfirm(engine::Node*, void* data) {
    // Only sends the request. The toast waits for the server's answer, which reaches
    // onSpBuyCallBack through the notifier.
    if (confirmed(data)) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BUY_SP();
}

void BattleReport::onSpBuyCallBack(engine::Object*) {
    toast(plainToast("EctypeMapUIText10"));
}

void BattleReport::onResetRestTimesClick(engine::Node*, void*) {
    CEctypeInfoCtrl* ectypes = hub()->GetEctypeInfoCtrl();
    const int id = ectypes->getLastFightEctypeId();
    const int resets = ectypes->getEctypeResetTimes(id);
    // Tested here as well as in fightAgain, so the box cannot open once the resets are used up,
    // whoever calls this.
    if (resets >= ectypes->getMaxRefreshEliteEctypeTimes()) return;
    // The number of resets already made picks the price, in the same way as for SP.
    const int price = priceAt(SourceCtrl::shareSourceCtrl()->FindAttribute(
                                  StaticTableSlot::SysParam, kSysParamRow, 0, "RefreshEliteEctype_Credit"),
                              resets);
    if (price < 0) {
        engine::Log::print("BattleReport::onResetRestTimesClick() no reset price");
        return;
    }
    const std::string text =
        ZurEvadi::stringWithFormat(CCLocalizedString("UseMoneyDialogBox_SEctypeMapUIContext_1"), resets);
    SUseMoneyBox::getSingleton()->showUseBox(CCLocalizedString("EctypeMapUIText3"), text.c_str(), this,
                                             ENGINE_CALLND(BattleReport::onResetRestTimesConfirm), price, 0,
                                             nullptr);
}

void BattleReport::onResetRestTimesConfirm(engine::Node*, void* data) {
    // The instance's id is read again when the player confirms; it is not carried over from the
    // moment the box was opened.
    if (confirmed(data))
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RESET_ELITEECTYPE(
            hub()->GetEctypeInfoCtrl()->getLastFightEctypeId());
}

void BattleReport::onResponseResetRestTimesResult(engine::Object*) {
    // Tells the player only; the fight is not started from here and needs another press of the
    // button.
    toast(plainToast("EctypeMapUIText6"));
}

// ---- opening ----------------------------------------------------------------------------------

void BattleReport_Show(const MSG_RESP_FIGHTRESULT* result, bool pushBack) {
    // Counted before anything can fail, so the number stands for requests to show a report, not
    // for reports seen.
    ++s_shows;
    if (result) {
        const char* bytes = reinterpret_cast<const char*>(result);
        // Copies no more than the struct holds, even if the head states a larger size. A null
        // result leaves the previously kept bytes as they are.
        lastResult().assign(bytes, bytes + std::min<int>(result->head.usSize, sizeof(MSG_RESP_FIGHTRESULT)));
    }
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->changeDialog(BattleReport::kDialogType, pushBack, false);
    // The dialog has to exist before it can be filled, so setInfo comes last. The cast also gives
    // null when another kind of dialog is current, and then nothing is filled.
    BattleReport* report = dynamic_cast<BattleReport*>(hud->getCurrentDialog());
    if (report == nullptr) {
        engine::Log::print("BattleReport_Show() no report dialog");
        return;
    }
    report->setInfo(result);
}

int BattleReport_GetShowCount() {
    return s_shows;
}

const std::vector<char>& BattleReport_GetLastResult() {
    // The caller gets a reference, not a copy: the next non-null result replaces its contents and
    // BattleReport_ResetRequests empties it. It is empty until a result has been shown.
    return lastResult();
}

void BattleReport_ResetRequests() {
    s_shows = 0;
    lastResult().clear();
}
