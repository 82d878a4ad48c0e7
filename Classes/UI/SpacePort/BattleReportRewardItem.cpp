/*
 * Shows one reward in a square cell: a resource amount, an item, or a commander with the
 * experience gained. The creators store the values and the show mode, initLayout finds the nodes,
 * and updateData fills the icon of the value that shown() selects and shows the node that
 * getShowNode gives for the mode. For a commander, fillCommander works out the state before the
 * fight and starts a timed count whose callbacks move the bar and the level text.
 * startShowAnimation holds the cell's node back behind a flash, and showAward ends that state at
 * once.
 */
#include "UI/SpacePort/BattleReportRewardItem.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Common/Effects/CCCountStringTo.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/CommanderRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/MsgBox/SItemInfoBox.h"
#include "UI/SpacePort/ReportCellPlacement.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionHide.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

namespace {
// Resource numbers of the amount icon.
enum {
    kMetal = 0,
    kHe3 = 1,
    kMoney = 2,
    kCredits = 3,
    kBadges = 5,
    kHonour = 6,
    kGenes = 7,
    kTrophies = 8,
    kExp = 9,
    kSp = 10,
    kGems = 14
};

const char* const kLevelKey = "BattleReportRewardItem_TEXT0";

CCommanderCtrl* commanders() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
}

// The localized text serves as the format string, so each translation must keep one integer
// placeholder.
std::string levelText(int level) {
    return ZurEvadi::stringWithFormat(CCLocalizedString(kLevelKey, "Lv.%d"), level);
}
}  // namespace

// ---- creation ---------------------------------------------------------------------------------

BattleReportRewardItem::BattleReportRewardItem() : SScale9ButtonItemBase("BattleReportRewardItem.xml") {}

BattleReportRewardItem::~BattleReportRewardItem() = default;

// Takes over a cell fresh from new: a failed init releases it and gives null, otherwise it is
// autoreleased. Values set before the call survive and are picked up by the dirty flag.
BattleReportRewardItem* BattleReportRewardItem::make(BattleReportRewardItem* cell) {
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->setContentSize(engine::Size2(kCellSize, kCellSize));
    cell->setDataDirty(true);
    cell->autorelease();
    return cell;
}

void BattleReportRewardItem::resetValues() {
    m_nHe3 = m_nMetal = m_nGold = m_nCoin = 0;
    // -1 stands for absent here and in m_nExp, since item 0 and a gain of 0 are valid; the
    // remaining amounts use 0 for absent. The commander's id and the show mode are not touched.
    m_nPropsID = -1;
    m_nPropsCount = 0;
    m_nExp = -1;
    m_nTrophy = m_nBadge = m_nHonor = m_nGen = m_nSP = m_nCredit = m_nGem = 0;
}

// Meant for one reward at a time. An item id decides the mode here, whereas shown() looks at gold,
// he3 and metal before the item, so mixing them would make the two disagree.
void BattleReportRewardItem::initWithValue(int he3, int metal, int gold, int coin, int propsId,
                                           int propsCount) {
    resetValues();
    m_nHe3 = he3;
    m_nMetal = metal;
    m_nGold = gold;
    m_nCoin = coin;
    m_nPropsID = propsId;
    m_nPropsCount = propsCount;
    // With no item and four zero amounts the mode stays as it was.
    if (propsId >= 0)
        m_nShowMode = kShowItem;
    else if (he3 != 0 || metal != 0 || gold != 0 || coin != 0)
        m_nShowMode = kShowAmount;
    setDataDirty(true);
}

BattleReportRewardItem* BattleReportRewardItem::create() {
    return make(new BattleReportRewardItem());
}

namespace {
// Here init runs before the values are stored, unlike in the creators made by the macro below;
// initWithValue marks the cell dirty again so that the next fill sees them.
BattleReportRewardItem* valued(int he3, int metal, int gold, int coin, int propsId, int propsCount) {
    BattleReportRewardItem* cell = BattleReportRewardItem::create();
    if (cell) cell->initWithValue(he3, metal, gold, coin, propsId, propsCount);
    return cell;
}
}  // namespace

BattleReportRewardItem* BattleReportRewardItem::createWithHe3(int n) {
    return valued(n, 0, 0, 0, -1, 0);
}
BattleReportRewardItem* BattleReportRewardItem::createWithMetal(int n) {
    return valued(0, n, 0, 0, -1, 0);
}
BattleReportRewardItem* BattleReportRewardItem::createWithGold(int n) {
    return valued(0, 0, n, 0, -1, 0);
}
BattleReportRewardItem* BattleReportRewardItem::createWithCoin(int n) {
    return valued(0, 0, 0, n, -1, 0);
}
BattleReportRewardItem* BattleReportRewardItem::createWithProps(int id, int count) {
    return valued(0, 0, 0, 0, id, count);
}

// Stores the value before init and sets the amount mode even for 0. With n 0 only m_nExp still
// counts as present in shown(); the other members take 0 as absent.
#define REWARD_CREATOR(Name, member)                                 \
    BattleReportRewardItem* BattleReportRewardItem::Name(int n) {    \
        BattleReportRewardItem* cell = new BattleReportRewardItem(); \
        cell->resetValues();                                         \
        cell->member = n;                                            \
        cell->m_nShowMode = kShowAmount;                             \
        return make(cell);                                           \
    }
REWARD_CREATOR(createWithExp, m_nExp)
REWARD_CREATOR(createWithTrophy, m_nTrophy)
REWARD_CREATOR(createWithBadge, m_nBadge)
REWARD_CREATOR(createWithHonor, m_nHonor)
REWARD_CREATOR(createWithGen, m_nGen)
REWARD_CREATOR(createWithSP, m_nSP)
REWARD_CREATOR(createWithCredit, m_nCredit)
REWARD_CREATOR(createWithGem, m_nGem)
#undef REWARD_CREATOR

BattleReportRewardItem* BattleReportRewardItem::createWithCommanderExp(CommanderExp exp, float delay) {
    // The award flag is set from the start, so the first updateData shows the commander without a
    // reveal. The delay is kept for the count that fillCommander starts.
    BattleReportRewardItem* cell = new BattleReportRewardItem();
    cell->resetValues();
    cell->m_llCommanderID = exp.commanderId;
    cell->m_nCommanderExp = exp.exp;
    cell->m_fCountDelay = delay;
    cell->m_nShowMode = kShowCommander;
    cell->m_bShowAward = true;
    return make(cell);
}

// ---- layout and filling -----------------------------------------------------------------------

bool BattleReportRewardItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setUpFrame("NullFrame.png", engine::Rect2(0, 0, 1, 1));
    // The numbers are paths in the layout, looked up below the parent given as second argument.
    // Each part may be missing, so later users test the pointers.
    m_pResNode = FindControl("1");
    if (m_pResNode && FindControl(&m_pResIcon, "1", m_pResNode)) m_pResIcon->setNumberPreffix("+");
    m_pItemNode = FindControl("2");
    if (m_pItemNode && FindControl(&m_pItemIcon, "1", m_pItemNode)) {
        m_pItemIcon->setTapFunc(this, ENGINE_CALLND(BattleReportRewardItem::onInfoBtnClicked));
        m_pItemIcon->setNumberPreffix("+");
    }
    m_pFlashNode = FindControl("3");
    // Stays hidden until startShowAnimation plays it.
    if (m_pFlashNode) m_pFlashNode->setVisible(false);
    m_pCommanderNode = FindControl("4");
    if (m_pCommanderNode) {
        FindControl(&m_pCommanderIcon, "1", m_pCommanderNode);
        FindControl(&m_pLevelLabel, "2", m_pCommanderNode);
    }
    // All three views start hidden; updateData or the reveal brings up the one that fits the mode.
    for (engine::Node* view : {m_pResNode, m_pItemNode, m_pCommanderNode})
        if (view) view->setVisible(false);
    return true;
}

// The first value present wins, in the order of the tests: he3 500 together with metal 200 gives
// he3 with 500. Experience is tested with >= 0 because its absent value is -1.
BattleReportRewardItem::Shown BattleReportRewardItem::shown() const {
    Shown s;
    auto resource = [&s](int id, int value) {
        s.id = id;
        s.type = SIconItem::kTypeResource;
        s.count = value;
    };
    if (m_nGold != 0)
        resource(kMoney, m_nGold);
    else if (m_nHe3 != 0)
        resource(kHe3, m_nHe3);
    else if (m_nMetal != 0)
        resource(kMetal, m_nMetal);
    else if (m_nPropsID >= 0) {
        s.id = m_nPropsID;
        s.type = SIconItem::kTypeProps;
        s.count = m_nPropsCount;
    } else if (m_nExp >= 0)
        resource(kExp, m_nExp);
    else if (m_nTrophy != 0)
        resource(kTrophies, m_nTrophy);
    else if (m_nBadge != 0)
        resource(kBadges, m_nBadge);
    else if (m_nHonor != 0)
        resource(kHonour, m_nHonor);
    else if (m_nGen != 0)
        resource(kGenes, m_nGen);
    else if (m_nSP != 0)
        resource(kSp, m_nSP);
    else if (m_nCredit != 0)
        resource(kCredits, m_nCredit);
    else if (m_nGem != 0)
        resource(kGems, m_nGem);
    else if (m_llCommanderID >= 0) {
        s.id = m_llCommanderID;
        s.type = SIconItem::kTypeCommander;
    }
    return s;
}

int64_t BattleReportRewardItem::getRewardId() const {
    return shown().id;
}
int BattleReportRewardItem::getRewardKind() const {
    return shown().type;
}
int BattleReportRewardItem::getRewardCount() const {
    return shown().count;
}

// Can be null, either for a mode without a view or because the layout lacks the node.
engine::Node* BattleReportRewardItem::getShowNode() const {
    switch (m_nShowMode) {
        case kShowAmount:
            return m_pResNode;
        case kShowItem:
            return m_pItemNode;
        case kShowCommander:
            return m_pCommanderNode;
        default:
            return nullptr;
    }
}

void BattleReportRewardItem::updateData() {
    const Shown s = shown();
    if (s.type == SIconItem::kTypeResource) {
        if (m_pResIcon) m_pResIcon->setInfo(s.id, s.type, false, s.count);
    } else if (s.type == SIconItem::kTypeProps) {
        if (m_pItemIcon) m_pItemIcon->setInfo(s.id, s.type, false, s.count);
    } else if (s.type == SIconItem::kTypeCommander && !m_bCommanderDone) {
        fillCommander();
    }
    // During a reveal the flag is false and visibility is left to the reveal's actions; without
    // this test a refresh would show the reward too early.
    if (m_bShowAward) {
        engine::Node* show = getShowNode();
        for (engine::Node* view : {m_pResNode, m_pItemNode, m_pCommanderNode}) {
            if (view == nullptr) continue;
            // Drops a delayed show still pending from a reveal, which would otherwise fire after
            // the visibility was settled here.
            view->stopAllActions();
            view->setVisible(view == show);
            if (view == show) view->setScale(1.f);
        }
    }
    // Applied after the icons were filled, so a hidden info button stays hidden through a refresh.
    setInfoButtonVisible(m_bInfoBtnVisible);
}

// Shows the commander as it stood before the gain and starts the count up to the present record.
// updateData calls it until m_bCommanderDone is set, since a second pass would restart the count
// from a record that may have been changed.
void BattleReportRewardItem::fillCommander() {
    CCommanderCtrl* ctrl = commanders();
    MSG_RESP_COMMANDERINFO* record = ctrl->GetInfoById(m_llCommanderID);
    if (record == nullptr) {
        engine::Log::print("BattleReportRewardItem::fillCommander() no commander %lld",
                           static_cast<long long>(m_llCommanderID));
        // Marked done so that a missing commander is logged once and not at each refresh.
        m_bCommanderDone = true;
        return;
    }
    if (m_pCommanderIcon) m_pCommanderIcon->setInfo(m_llCommanderID, SIconItem::kTypeCommander, false, -1);
    m_bCommanderDone = true;  // filled once: the record below may be advanced
    if (record->commanderId <= 0) return;
    const int L = record->level;
    const int T = record->cardType;
    const int E = record->exp;
    const int G = m_nCommanderExp;
    // S is the level shown first, A the experience the count starts from and M the experience that
    // fills level S.
    int S = 0, A = 0, M = 0;
    if (L >= 0) {
        const int M0 = getCommanderLevelMaxExp(L, T);
        // Less experience in the level than was gained means that part of the gain was earned in
        // the level before.
        if (E < M0 && E < G) {
            // The gain crossed into level L during the fight.
            if (L == 0) {
                // There is no level below 0 to go back to, so S and A stay 0 and the count starts
                // from nothing.
                M = getCommanderLevelMaxExp(0, T);
            } else {
                S = L - 1;
                M = getCommanderLevelMaxExp(L - 1, T);
                // Goes back one level. At level 5 with E 30, a gain of 100 and 200 needed for
                // level 4, the count starts at 30 + 200 - 100 = 130: 70 points finish level 4 and
                // 30 carry over.
                A = E + M - G;
            }
        } else {
            S = L;
            // The whole gain lies in the current level: E 300 and a gain of 100 start the count at
            // 200.
            A = E - G;
            M = M0;
            if (E >= M0) {
                // The record has not been moved to the levels the gain completed.
                int level = L + 1;
                int exp = E - M0;
                // With level 5, E 950 and limits of 400, 500 and 600, 550 is left at level 6 and
                // 50 at level 7, where the loop stops because 600 is more than 50. A limit of 0
                // means the table has no further level.
                for (int max = getCommanderLevelMaxExp(level, T); max > 0 && max <= exp && level < 127;
                     max = getCommanderLevelMaxExp(level, T)) {
                    exp -= max;
                    ++level;
                }
                // The level is stored in an int8_t. A record at 127 enters with level 128 and
                // skips the loop, so the cap is needed here as well. S, A and M keep the state
                // before this change.
                record->level = static_cast<int8_t>(std::min(level, 127));
                record->exp = exp;
            }
        }
    }
    if (m_pCommanderNode) {
        SProgressBar* bar = nullptr;
        if (FindControl(&bar, "4", m_pCommanderNode)) {
            bar->setBarMinWidth(16);
            bar->setMaxValue(M);
            bar->setValue(A);
            bar->UpdateBar(true);
        }
        engine::LabelTTF* number = nullptr;
        if (FindControl(&number, "5", m_pCommanderNode)) {
            number->setString(ZurEvadi::stringWithFormat("%d", A));
            // If the level is unchanged, one count is enough. Otherwise the number first runs from
            // A to M and then from 0 to the record's experience: in the example above, with a gain
            // of 700, from 250 to 400 and then from 0 to 50.
            if (record->level == S)
                setLabelAction(number, kCountSeconds, A, record->exp, false, m_fCountDelay);
            else
                setLabelActionTwoSegment(number, kCountSeconds, A, M, 0, record->exp, false, m_fCountDelay);
        }
    }
    // Levels are stored from 0 and displayed from 1. This is the level before the gain;
    // onAnimationEnd replaces it.
    if (m_pLevelLabel) m_pLevelLabel->setString(levelText(S + 1));
}

// The commander type picks the column: 3, 4 and 5 have their own, and other types share "Exp1".
// The result is 0 for a negative level, a missing row or a text without a number, and
// fillCommander's loop relies on that to end.
int BattleReportRewardItem::getCommanderLevelMaxExp(int level, int type) {
    if (level < 0) return 0;
    const char* key = "Exp1";
    switch (type) {
        case 3:
            key = "Exp2";
            break;
        case 4:
            key = "Exp3";
            break;
        case 5:
            key = "Exp4";
            break;
        default:
            break;
    }
    const char* value =
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Commander, 1, level, key);
    return value ? std::atoi(value) : 0;
}

// ---- counting ---------------------------------------------------------------------------------

void BattleReportRewardItem::setLabelAction(engine::LabelTTF* label, float duration, int from, int to,
                                            bool flag, float delay) {
    if (label == nullptr) return;
    using namespace engine;
    // Stored before the actions start, because onAnimationStart reads the target from here.
    m_nCountFrom = from;
    m_nCountTo = to;
    // A count still running would write into the same label.
    label->stopAllActions();
    // The count starts one second later than the delay asked for: 0.5 waits 1.5 s. Easing out
    // makes the number slow down towards its target.
    label->runAction(ActionSequence::create(
        {ActionDelay::create(delay + 1.f), ActionCall::create(this, [this]() { onAnimationStart(); }),
         ActionEase::easeOut(CCCountStringTo::create(duration, from, to, flag), 2.f),
         ActionCall::create(this, [this]() { onAnimationEnd(); })}));
}

void BattleReportRewardItem::setLabelActionTwoSegment(engine::LabelTTF* label, float duration, int from,
                                                      int to, int from2, int to2, bool flag, float delay) {
    if (label == nullptr) return;
    using namespace engine;
    m_nCountFrom = from;
    m_nCountTo = to;
    m_nCountFrom2 = from2;
    m_nCountTo2 = to2;
    label->stopAllActions();
    // The level-up effect and onAnimationEnd run between the two counts, so the level text and the
    // bar already show the new level when the second count begins 0.05 s later. Both counts take
    // the full duration.
    label->runAction(ActionSequence::create(
        {ActionDelay::create(delay + 1.f), ActionCall::create(this, [this]() { onAnimationStart(); }),
         ActionEase::easeOut(CCCountStringTo::create(duration, from, to, flag), 2.f),
         ActionCall::create(this, [this]() { showLevelUpAnimation(); }),
         ActionCall::create(this, [this]() { onAnimationEnd(); }), ActionDelay::create(0.05f),
         ActionEase::easeOut(CCCountStringTo::create(duration, from2, to2, flag), 2.f)}));
}

void BattleReportRewardItem::onAnimationStart() {
    SProgressBar* bar = nullptr;
    if (m_pCommanderNode == nullptr || !FindControl(&bar, "4", m_pCommanderNode)) return;
    // The bar gets the target of the first count straight away and does not follow the number step
    // by step. Before a level-up that target is M, a full bar.
    bar->setValue(m_nCountTo);
    bar->setDuration(0.05f);
    bar->UpdateBar(false);
}

void BattleReportRewardItem::onAnimationEnd() {
    m_bCommanderDone = true;
    // Read afresh, because the callback runs well after fillCommander and the record may be gone
    // by then.
    const MSG_RESP_COMMANDERINFO* record = commanders()->GetInfoById(m_llCommanderID);
    if (record == nullptr) return;
    if (m_pLevelLabel) m_pLevelLabel->setString(levelText(record->level + 1));
    SProgressBar* bar = nullptr;
    if (m_pCommanderNode && FindControl(&bar, "4", m_pCommanderNode)) {
        // The limit changes together with the value, since after a level-up the old one belongs to
        // the previous level.
        bar->setMaxValue(getCommanderLevelMaxExp(record->level, record->cardType));
        bar->setValue(record->exp);
        bar->UpdateBar(true);
    }
}

void BattleReportRewardItem::showLevelUpAnimation() {
    using namespace engine;
    Node* effect = FindControl("5");
    if (effect == nullptr) return;
    effect->setVisible(true);
    if (Node* frames = FindControl("1", effect)) {
        frames->stopAllActions();
        std::vector<Action*> steps;
        if (ActionAnimate* animate = ZurEvadi::animateWithPrefixAndDelay("upgrade", 9, 0.1f, false, 1, 2))
            steps.push_back(animate);
        else
            steps.push_back(ActionDelay::create(0.9f));
        steps.push_back(ActionCall::create(this, [this]() { onLevelUpAnimationEnd(); }));
        frames->runAction(ActionSequence::create(steps));
    }
    if (Node* glow = FindControl("2", effect)) {
        glow->stopAllActions();
        // The two fades need 2 s; onLevelUpAnimationEnd stops them earlier when the frames finish
        // first.
        glow->runAction(ActionSequence::create({ActionFadeIn::create(1.f), ActionFadeOut::create(1.f)}));
    }
}

void BattleReportRewardItem::onLevelUpAnimationEnd() {
    engine::Node* effect = FindControl("5");
    if (effect == nullptr) return;
    effect->setVisible(false);
    for (const char* child : {"1", "2"})
        if (engine::Node* node = FindControl(child, effect)) node->stopAllActions();
}

// ---- reveal -----------------------------------------------------------------------------------

bool BattleReportRewardItem::startShowAnimation(engine::Action* done) {
    using namespace engine;
    // On false nothing has been started and done has been neither run nor stored, so the caller
    // has to carry on by itself.
    if (m_pResNode == nullptr || m_pItemNode == nullptr || m_nShowMode == kShowNothing) return false;
    // Keeps updateData from showing the view while the flash is playing.
    m_bShowAward = false;
    if (Node* view = getShowNode()) {
        view->stopAllActions();
        view->setVisible(false);
        // The view appears after kRevealDelay, independently of the flash, which runs on a node of
        // its own.
        view->runAction(ActionSequence::create({ActionDelay::create(kRevealDelay), ActionShow::create()}));
    }
    if (m_pFlashNode) {
        m_pFlashNode->stopAllActions();
        m_pFlashNode->setVisible(true);
        m_pFlashNode->setScale(1.f);
        std::vector<Action*> steps;
        if (ActionAnimate* frames =
                ZurEvadi::animateWithPrefixAndDelay("showitem", 6, kFrameDelay, false, 1, 1))
            steps.push_back(frames);
        else
            steps.push_back(ActionDelay::create(6 * kFrameDelay));
        steps.push_back(ActionHide::create());
        steps.push_back(ActionDelay::create(kAfterFlash));
        // Runs as the last step on the flash node, after the flash is hidden and kAfterFlash has
        // passed.
        if (done) steps.push_back(done);
        m_pFlashNode->runAction(ActionSequence::create(steps));
    } else if (done) {
        // With no flash to wait for, the cell runs the action itself straight away.
        runAction(done);
    }
    return true;
}

void BattleReportRewardItem::showAward() {
    m_bShowAward = true;
    if (m_pFlashNode) {
        // Also discards a done action from startShowAnimation that has not had its turn yet.
        m_pFlashNode->stopAllActions();
        m_pFlashNode->setVisible(false);
    }
    // The view is brought up by the next updateData, which now finds the award flag set.
    setDataDirty(true);
}

void BattleReportRewardItem::setInfoButtonVisible(bool visible) {
    // Remembered because updateData calls this method again with the stored value.
    m_bInfoBtnVisible = visible;
    for (SIconItem* icon : {m_pItemIcon, m_pCommanderIcon}) {
        if (icon == nullptr) continue;
        if (!visible) icon->setForceHideInfoBtn(true);
        icon->setDataDirty(true);
    }
}

void BattleReportRewardItem::onInfoBtnClicked(engine::Node*, void*) {
    // An id of -1 means that the cell holds no item to describe.
    if (m_nPropsID >= 0) SItemInfoBox::show(m_nPropsID, 0, false);
}

// ---- helpers without a caller in the game -----------------------------------------------------

void BattleReportRewardItem::setIcon(engine::Sprite* sprite, const char* name) {
    // A missing name or picture leaves the sprite's present image in place.
    if (sprite == nullptr || name == nullptr || name[0] == '\0') return;
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name)) sprite->setDisplayFrame(frame);
}

void BattleReportRewardItem::setLabel(engine::LabelTTF* label, int value) {
    if (label == nullptr) return;
    if (value > 0) {
        label->setString(ZurEvadi::stringWithFormat("+%s", ZurEvadi::GetCountString(value, true)));
        label->setColor(engine::Color3B(202, 254, 255));
    } else if (value < 0) {
        // INT32_MIN has no positive counterpart in an int, so negating it would overflow;
        // 2147483647 is displayed instead.
        const int magnitude = value == INT32_MIN ? INT32_MAX : -value;
        label->setString(ZurEvadi::stringWithFormat("-%s", ZurEvadi::GetCountString(magnitude, true)));
        label->setColor(engine::Color3B(255, 0, 0));
    } else {
        // Zero clears the text and leaves the colour as it was.
        label->setString("");
    }
}

void BattleReportRewardItem::setFrameName(const char* name) {
    engine::Scale9Sprite* frame = nullptr;
    // The frame is looked up inside the item icon, below the node that m_pItemIcon points to.
    if (name == nullptr || !FindControl(&frame, "2/1/5")) return;
    if (engine::SpriteFrame* image = ZurEvadi::createIconSprite(name)) frame->setSpriteFrame(image);
}

// ---- placement --------------------------------------------------------------------------------

void BattleReportRewardItem::updatePos() {
    if (m_vertical) {
        SScale9ButtonItemBase::updatePos();
        return;
    }
    const int i = getIndex();
    ReportCellPlacement::Cells c;
    if (!ReportCellPlacement::measure(this, i, m_listSize, kOverflowGap,
                                      "BattleReportRewardItem::updatePos() cell", c))
        return;
    const float H = c.H, w = c.w, h = c.h, gap = c.gap;
    // The flag is true while the cells fit in one row, an exact fit included: W 500, w 90 and gap
    // 10 give 5, so five cells pass true and six pass false.
    const float offset = ReportCellPlacement::centre(c, c.count <= static_cast<int>(c.W / (w + gap)));
    // The cells stand in a single row and the position is the cell's centre: index 2 with w 90 and
    // gap 10 gives 200 + 45 + 10 = 255 plus the offset.
    const float x = (w + gap) * i + offset + w / 2.f + gap;
    // A list lower than the cell gives up the gap above it.
    const float y = -h / 2.f - (H < h ? 0.f : gap);
    setPosition(engine::Vec2(x, y + static_cast<float>(m_offsetY)));
}
