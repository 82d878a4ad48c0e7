/*
 * Plays one section of a fleet battle on a screen split by a slanted line, one half per fleet.
 * onEnter takes the section and both teams from the fight controller, places the ship groups and
 * starts a timed chain: RunGridFight picks the next slot that can fire, attackObjTeam1 and
 * attackObjTeam2 play and apply the hits, reduceSrcTeam hurts the shooter, and RunGridFight runs
 * again. When no slot is left the groups move out and sectionEnd posts the end notice. The steps
 * share m_curFightGrid, m_pCurShipFight and m_pTargetArray, and m_isSwap puts the attacker on the
 * right. setTeamStartPos must come before onEnter, which reads the start points.
 */
#include "UI/SpacePort/BattleScene.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "Common/Effects/BaseAnimate.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Effects/SShake.h"
#include "DataCtrl/FightRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/SpacePort/ShipTeamBody.h"
#include "UI/SpacePort/SpaceGridBack.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionPlace.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"
#include "engine/ClippingNode.h"
#include "engine/ColorOpacity.h"
#include "engine/DrawNode.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Notifier.h"
#include "engine/ObjectArray.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

// Target slot p's marker by relative facing r.
const int kRight[4][9] = {
    {8, 7, 6, 5, 4, 3, 2, 1, 0},
    {0, 3, 6, 1, 4, 7, 2, 5, 8},
    {0, 1, 2, 3, 4, 5, 6, 7, 8},
    {8, 5, 2, 7, 4, 1, 6, 3, 0},
};
// The same mapping for a target shown on the left, used when the sides are swapped. Each row is a
// permutation of 0 to 8, so two groups never share a marker.
const int kLeft[4][9] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8},
    {8, 5, 2, 7, 4, 1, 6, 3, 0},
    {6, 7, 8, 3, 4, 5, 0, 1, 2},
    {0, 3, 6, 1, 4, 7, 2, 5, 8},
};

// The backdrops in onEnter drift by 1000 across and 684.7143 up or down, the same ratio, which
// makes them move at right angles to the dividing line. Change both together.
constexpr double kSlant = 0.6847142752984346;  // the band's run per unit of half the height
constexpr float kMusicVolume = 0.1f;
constexpr int kSkillSound = 11;
constexpr int kAlertSound = 3;
constexpr int kSkillPriority = -62;

void setOpacityOf(engine::Node* node, int opacity) {
    if (auto* rgba = dynamic_cast<engine::ColorOpacity*>(node))
        rgba->setOpacity(static_cast<uint8_t>(opacity));
}

// The weapon's attack animation: the first part's ShipPart "Kind"; a part
// without a row gives kind 0.
AnimateType weaponAnimation(const MSG_RESP_SHIPFIGHT* entry) {
    // No entry and a part of -1 both end in kNoAnimation, the latter through kind 0. Such a shot
    // plays no weapon animation, but its damage is still applied.
    if (!entry) return BattleScene::kNoAnimation;
    const int part = entry->weaponPart();
    const int kind = part == -1 ? 0
                                : std::atoi(SourceCtrl::shareSourceCtrl()->FindFirstAttributeBySecond(
                                      StaticTableSlot::ShipPart, part, "Kind"));
    return BattleScene::getSrcByKind(kind);
}

// Builds a node that shows its children only inside the given four-cornered shape. The root owns
// it; callers keep a plain pointer, which must be cleared before the layout is unloaded. At z -20
// it lies behind layout children of higher order.
engine::ClippingNode* half(engine::Node* root, const engine::Vec2 (&quad)[4]) {
    engine::DrawNode* stencil = engine::DrawNode::create();
    const engine::Color4F white(1, 1, 1, 1);
    stencil->drawPolygon(quad, 4, white, 1, white);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setPosition(engine::Vec2(0, 0));
    root->addChild(clip, -20);
    return clip;
}

}  // namespace

void BattleScene::registerCreator() {
    DialogFactory* factory = DialogFactory::shareFactory();
    // Registering twice is harmless, as an existing creator is kept.
    if (!factory->hasCreator(kDialogType)) factory->setCreator(kDialogType, [] { return new BattleScene(); });
}

// Maps a part kind to the id of its row in the fight animation table; runAttack2Animation accepts
// just the four ids returned here.
AnimateType BattleScene::getSrcByKind(int kind) {
    switch (kind) {
        case 12:
            return 4;
        case 13:
            return 8;
        case 14:
            return 10;
        case 15:
            return 16;
        default:
            return kNoAnimation;
    }
}

// Makes a node bob up and down around its present position, over a range of about `span` units.
// One cycle is cut into three moves that end where they began, so the endless repeat shows no
// jump. A random starting phase keeps the groups from moving in step.
void BattleScene::shipBreathAction(engine::Node* node, int span) {
    if (!node) return;
    // A span of 0 would divide by zero in the modulo and in perPoint below.
    if (span < 1) {
        engine::Log::print("BattleScene::shipBreathAction() span %d below 1", span);
        return;
    }
    const int a = span;
    const int r = ZurEvadi::getRand() % (2 * a);
    const engine::Vec2 at = node->getPosition();
    const float x = at.x;
    const float y = at.y;
    const float h = static_cast<float>(a / 2);
    const float perPoint = 5.f / static_cast<float>(a);  // seconds per unit of the phase
    engine::Vec2 start;
    engine::Action* cycle = nullptr;
    // The rising half of the cycle. With span 30 and r 10 the node starts at y - 5, rises to y +
    // 15 in 3.33 s, sinks to y - 15 in 5 s and returns to y - 5 in 1.67 s, 10 s in all.
    if (r <= a) {
        start = engine::Vec2(x, y + static_cast<float>(r) - h);
        cycle = engine::ActionSequence::create(
            {engine::ActionMoveTo::create(static_cast<float>(a - r) * perPoint, engine::Vec2(x, y + h)),
             engine::ActionMoveTo::create(5.f, engine::Vec2(x, y - h)),
             engine::ActionMoveTo::create(static_cast<float>(r) * perPoint, start)});
    } else {
        // The falling half. With span 30 and r 40 the node starts at y + 5, sinks to y - 15 in
        // 3.33 s, rises to y + 15 in 5 s and is back at y + 5 after another 1.67 s.
        start = engine::Vec2(x, y + static_cast<float>(2 * a - r) - h);
        cycle = engine::ActionSequence::create(
            {engine::ActionMoveTo::create(static_cast<float>(2 * a - r) * perPoint, engine::Vec2(x, y - h)),
             engine::ActionMoveTo::create(5.f, engine::Vec2(x, y + h)),
             engine::ActionMoveTo::create(static_cast<float>(r - a) * perPoint, start)});
    }
    node->setPosition(start);
    node->runAction(engine::ActionRepeatForever::create(cycle));
}

// A facing or slot out of range gives marker 0 instead of reading past the table.
int BattleScene::rightMarker(int r, int slot) {
    return r >= 0 && r < 4 && slot >= 0 && slot < kSlots ? kRight[r][slot] : 0;
}

int BattleScene::leftMarker(int r, int slot) {
    return r >= 0 && r < 4 && slot >= 0 && slot < kSlots ? kLeft[r][slot] : 0;
}

// For facings 0 to 3 this is (b - a) modulo 4, so a = 1 and b = 0 give 3. Swapping the sides turns
// the view by half a circle, which makes that 1. Values that match no case count as 0 before the
// swap.
int BattleScene::relativeFacing(int a, int b, bool swap) {
    int r = 0;
    if (a == b)
        r = 0;
    else if (a == (b + 1) % 4)
        r = 3;
    else if (a == (b + 2) % 4)
        r = 2;
    else if (a == (b + 3) % 4)
        r = 1;
    return swap ? (r + 2) % 4 : r;
}

BattleScene::BattleScene() : SDialogBase(kLayoutName, kTouchPriority, false) {}

BattleScene::~BattleScene() {
    releaseTargets();
}

bool BattleScene::init() {
    SDialogBase::init();
    m_pSectionData = nullptr;
    return true;
}

// Builds the parts that depend on the window size: the two clipped halves and the warning bars
// along their edges. Old pointers are cleared first, so a missing layout leaves nulls, which the
// users of these members test for.
void BattleScene::afterInit() {
    SDialogBase::afterInit();
    m_pLeftClip = nullptr;
    m_pRightClip = nullptr;
    for (engine::Node*& bar : m_alertBars) bar = nullptr;
    engine::Node* root = getLayoutRoot();
    if (!root) {
        engine::Log::print("BattleScene::afterInit() no layout");
        return;
    }
    const engine::Size2 win = engine::Stage::get().winSize();
    const float w = win.width;
    const float h = win.height;
    // Half the sideways run of the dividing line. For a height of 640 it is about 219, so in a
    // window 960 wide the line goes from x = 261 at the bottom to x = 699 at the top.
    const float d = static_cast<float>((static_cast<double>(h) / 2) * kSlant);
    // Each half stops 8 units short of the line, leaving a gap of 16 between them.
    const engine::Vec2 left[4] = {{0, 0}, {w / 2 - d - 8, 0}, {w / 2 + d - 8, h}, {0, h}};
    const engine::Vec2 right[4] = {{w / 2 - d + 8, 0}, {w, 0}, {w, h}, {w / 2 + d + 8, h}};
    m_pLeftClip = half(root, left);
    m_pRightClip = half(root, right);

    const char* const paths[8] = {"106/1", "106/2", "106/3", "106/4", "108/5", "108/6", "108/7", "108/8"};
    // The length of the dividing line, about 776 for a height of 640; the bar that runs along it
    // needs this length.
    const float slant = 2.f * std::sqrt(h * h / 4 + d * d);
    // The order must match the paths above: the first four bars frame the left half, the last four
    // the right one. redAlert relies on this split.
    const engine::Size2 sizes[8] = {{w / 2 + d - 10, 64}, {slant, 64}, {w / 2 - d, 64},      {h, 64},
                                    {w / 2 - d, 64},      {h, 64},     {w / 2 + d - 10, 64}, {slant, 64}};
    for (int i = 0; i < 8; ++i) {
        m_alertBars[i] = FindControl(paths[i]);
        if (!m_alertBars[i]) {
            engine::Log::print("BattleScene::afterInit() no warning bar %s", paths[i]);
            continue;
        }
        m_alertBars[i]->setContentSize(sizes[i]);
        // The bars stay invisible until redAlert fades them in.
        setOpacityOf(m_alertBars[i], 0);
    }
}

void BattleScene::setTeamStartPos(const engine::Vec2& attacker, const engine::Vec2& target) {
    engine::Log::print("%s", "setTeamStartPos");
    // Both halves sit at the origin of the same root, so their coordinates agree and the points
    // also hold when the fleets are swapped. Before afterInit has made the halves, the points are
    // stored unconverted.
    m_srcStartPos = m_pLeftClip ? m_pLeftClip->convertToNodeSpace(attacker) : attacker;
    m_objStartPos = m_pRightClip ? m_pRightClip->convertToNodeSpace(target) : target;
}

ShipTeam* BattleScene::getSrcTeam() const {
    return m_pSrcTeam.get();
}

ShipTeam* BattleScene::getObjTeam() const {
    return m_pObjTeam.get();
}

ShipTeamBody* BattleScene::getSrcShip(int slot) const {
    return slot >= 0 && slot < kSlots ? m_SrcShipList[slot].get() : nullptr;
}

ShipTeamBody* BattleScene::getObjShip(int slot) const {
    return slot >= 0 && slot < kSlots ? m_ObjShipList[slot].get() : nullptr;
}

// The half the attacker stands on; objHalf gives the opposite one for the target.
engine::Node* BattleScene::srcHalf() const {
    return m_isSwap ? m_pRightClip : m_pLeftClip;
}

engine::Node* BattleScene::objHalf() const {
    return m_isSwap ? m_pLeftClip : m_pRightClip;
}

// A group counts as on the field while its parent is one of the halves. The test matters because
// m_pTargetArray can keep a group alive after it has left the screen.
bool BattleScene::onHalf(const engine::Node* node) const {
    return node && node->getParent() &&
           (node->getParent() == static_cast<engine::Node*>(m_pLeftClip) ||
            node->getParent() == static_cast<engine::Node*>(m_pRightClip));
}

ShipTeamBody* BattleScene::liveGroup(engine::WeakRef<ShipTeamBody>& entry) {
    ShipTeamBody* group = entry.get();
    if (group && !onHalf(group)) {
        // It removed itself after its explosion: never touched again.
        entry.reset(nullptr);
        return nullptr;
    }
    return group;
}

// Order matters here: init supplies the halves, the fight data must be read before the groups are
// made, and initShipBodys empties both halves, so meteors and backdrops may be added only after
// it.
void BattleScene::onEnter() {
    SDialogBase::onEnter();
    if (!isInitialised()) init();
    FightInfoCtrl* fight = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFightInfoCtrl();
    m_pSectionData = fight->getSectionData();
    m_pSrcTeam.reset(fight->getSrcTeam());
    m_pObjTeam.reset(fight->getObjTeam());

    AudioPlayer* audio = AudioPlayer::getInstance();
    // Remembered so that onExit can restore the volume lowered for the fight.
    m_savedMusicVolume = audio->getMusicVolume();
    if (audio->isMusicEnabled()) audio->setMusicVolume(kMusicVolume);

    initShipBodys();
    initMeteorStars();

    if (m_pLeftClip)
        if (SpaceGridBack* back = SpaceGridBack::create()) {
            // Added at -1, behind the meteors; the other half's backdrop drifts the opposite way.
            back->runAction(engine::ActionRepeatForever::create(
                engine::ActionMoveBy::create(8.f, engine::Vec2(-1000.f, 684.7143f))));
            m_pLeftClip->addChild(back, -1);
        }
    if (m_pRightClip)
        if (SpaceGridBack* back = SpaceGridBack::create()) {
            back->setPosition(engine::Vec2(400, -400));
            back->runAction(engine::ActionRepeatForever::create(
                engine::ActionMoveBy::create(8.f, engine::Vec2(1000.f, -684.7143f))));
            m_pRightClip->addChild(back, -1);
        }

    BattleMap* map = BattleMap::hasInstance() ? BattleMap::sharedBattleMap() : nullptr;
    m_pLeftCmndBg.reset(map ? map->GetLeftCmndBg() : nullptr);
    m_pRightCmndBg.reset(map ? map->GetRightCmndBg() : nullptr);

    // RunGridFight starts its search one past this value, so -1 makes slot 0 the first candidate.
    m_curFightGrid = -1;
    // The half second matches the move of the groups from their start points to their markers, so
    // nobody fires before arriving.
    runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(0.5f),
         engine::ActionCall::create(this, ENGINE_CALL(BattleScene::RunGridFight))}));
}

// Reads where the nine markers of each side stand. Points are zeroed first, so a missing grid
// leaves its groups at the origin.
void BattleScene::readGridPoints() {
    for (int k = 0; k < kSlots; ++k) {
        m_leftPoints[k] = engine::Vec2(0, 0);
        m_rightPoints[k] = engine::Vec2(0, 0);
    }
    struct Grid {
        const char* path;
        engine::Vec2* points;
    } grids[2] = {{"120", m_leftPoints}, {"130", m_rightPoints}};
    for (const Grid& g : grids) {
        engine::Node* holder = FindControl(g.path);
        if (!holder) {
            engine::Log::print("BattleScene::initShipBodys() no grid %s", g.path);
            continue;
        }
        for (int k = 0; k < kSlots; ++k) {
            engine::Node* marker = FindControl(ZurEvadi::stringWithFormat("%d", k + 1).c_str(), holder);
            // A marker's position is relative to its holder, so both are added: a holder at (100,
            // 200) with a marker at (30, 40) gives (130, 240). A missing marker falls back to the
            // holder's own position.
            g.points[k] = holder->getPosition() + (marker ? marker->getPosition() : engine::Vec2(0, 0));
        }
    }
}

// Silences the groups and forgets them, but leaves them attached to their half. Both callers
// remove the nodes afterwards, by emptying the halves or unloading the layout.
void BattleScene::dropGroups() {
    for (engine::WeakRef<ShipTeamBody>* list : {m_SrcShipList, m_ObjShipList})
        for (int p = 0; p < kSlots; ++p) {
            if (ShipTeamBody* group = list[p].get()) {
                group->stopAllActions();
                group->removeAllChildren(true);
            }
            list[p].reset(nullptr);
        }
}

// Rebuilds both fleets from the team records. Each group starts at its fleet's start point, flies
// to its marker in 0.5 s and is stored under its slot number, which the fight entries use as well.
// Slots without ships stay empty.
void BattleScene::initShipBodys() {
    engine::Log::print("%s", "initShipBodys");
    readGridPoints();
    dropGroups();
    if (m_pLeftClip) m_pLeftClip->removeAllChildren(true);
    if (m_pRightClip) m_pRightClip->removeAllChildren(true);
    for (engine::Vec2& p : m_objTargetPos) p = engine::Vec2(0, 0);

    // Either team may be missing; its groups are then not built. The target also needs the
    // attacker's team, whose direction decides the relative facing.
    ShipTeam* src = getSrcTeam();
    ShipTeam* obj = getObjTeam();
    engine::Node* srcSide = srcHalf();
    engine::Node* objSide = objHalf();
    if (src && srcSide) {
        MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* record = src->getTeamDetailData();
        for (int p = 0; p < kSlots; ++p) {
            if (record->slots[p].shipCount <= 0) continue;
            ShipTeamBody* group = ShipTeamBody::createWithData(record, p, m_isSwap ? 2 : 0, true, !m_isSwap);
            if (!group) continue;
            const engine::Vec2 point = m_isSwap ? m_rightPoints[p] : m_leftPoints[p];
            group->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            group->setPosition(m_srcStartPos);
            group->runAction(engine::ActionMoveTo::create(0.5f, point));
            group->setTag(p);
            // The marker's y serves as draw order, so a group with a larger y is drawn over one
            // with a smaller y.
            srcSide->addChild(group, static_cast<int>(point.y));
            group->setScale(0.75f);
            if (engine::Sprite* sprite = group->getBodySprite()) {
                sprite->stopAllActions();
                // The bobbing runs on the body sprite, not on the group: the group is being moved
                // at the same time, and two moves on one node would fight over its position.
                shipBreathAction(sprite, 30);
            }
            m_SrcShipList[p].reset(group);
        }
    }
    if (src && obj && objSide) {
        const int r = relativeFacing(src->getDirection(), obj->getDirection(), m_isSwap);
        MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* record = obj->getTeamDetailData();
        for (int p = 0; p < kSlots; ++p) {
            if (record->slots[p].shipCount <= 0) continue;
            ShipTeamBody* group = ShipTeamBody::createWithData(record, p, r, false, m_isSwap);
            if (!group) continue;
            // The table turns the target's formation to fit the attacker's view. With r = 1 and no
            // swap, slot 1 maps to index 3, the marker named "4".
            const engine::Vec2 point = m_isSwap ? m_leftPoints[kLeft[r][p]] : m_rightPoints[kRight[r][p]];
            m_objTargetPos[p] = point;
            group->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            group->setPosition(m_objStartPos);
            group->runAction(engine::ActionMoveTo::create(0.5f, point));
            group->setTag(p);
            objSide->addChild(group, static_cast<int>(point.y));
            group->setScale(0.75f);
            if (engine::Sprite* sprite = group->getBodySprite()) {
                sprite->stopAllActions();
                shipBreathAction(sprite, 30);
            }
            m_ObjShipList[p].reset(group);
        }
    }
}

// Scatters three meteor effects over the left half, each shifted by -300 to 299 units on both axes
// for a non-negative random number.
void BattleScene::initMeteorStars() {
    if (!m_pLeftClip) return;
    for (int i = 0; i < 3; ++i) {
        engine::Node* meteor =
            LayoutManager::shareLayoutManager()->LoadFromFile(kMeteorEffect, kSkillPriority);
        if (!meteor) continue;
        if (engine::Node* star = LayoutManager::GetChildByID("10", meteor)) {
            const int dx = ZurEvadi::getRand() % 600 - 300;
            const int dy = ZurEvadi::getRand() % 600 - 300;
            // The scale runs from 0.5 to 0.99 and the opacity follows it, from 102 to about 227,
            // so smaller stars are also fainter and seem further away.
            const float s = static_cast<float>((ZurEvadi::getRand() % 50) / 100.0 + 0.5);
            star->setPosition(star->getPosition() +
                              engine::Vec2(static_cast<float>(dx), static_cast<float>(dy)));
            star->setScale(s);
            setOpacityOf(star, static_cast<int>((s - 0.1f) * 256) % 256);
        }
        m_pLeftClip->addChild(meteor);
    }
}

// Runs one step of the fight: finds the next slot able to fire, starts its shot and schedules the
// steps that end in the next call of this method. The section ends when the search runs past the
// last slot.
void BattleScene::RunGridFight() {
    engine::Log::print("%s, %d", "RunGridFight", m_curFightGrid);
    // Forgets groups that have left the field or lost their last ship, so that they neither fire
    // nor get chosen below.
    for (engine::WeakRef<ShipTeamBody>* list : {m_SrcShipList, m_ObjShipList})
        for (int p = 0; p < kSlots; ++p) {
            ShipTeamBody* group = liveGroup(list[p]);
            if (group && group->getShipCount() <= 0) list[p].reset(nullptr);
        }

    m_pCurShipFight = nullptr;
    int g = m_curFightGrid + 1;
    int target = -1;
    // A slot fires only if its own group and its target's group are both still there. After slot
    // 2, with slot 3 lost and slot 4 able to fire, the loop stops at 4; skipped slots cost no
    // time.
    for (; g < kSlots && m_pSectionData; ++g) {
        if (!liveGroup(m_SrcShipList[g])) continue;
        const int raw = m_pSectionData->grid[g];
        target = m_pSectionData->targetSlot(g);
        if (raw >= kSlots)
            engine::Log::print(
                "BattleScene::RunGridFight() TargetGrid[%d] = %d names no slot, it does not fire", g, raw);
        if (target >= 0 && liveGroup(m_ObjShipList[target])) break;
    }
    // Without section data there is nothing to play, so the section ends at once.
    if (!m_pSectionData) g = kSlots;
    m_curFightGrid = g;

    if (g >= kSlots) {
        engine::Log::print("%s, m_curFightGrid >= MAX_SHIPTEAMBODY, (%d)", "RunGridFight", g);
        for (int p = 0; p < kSlots; ++p) {
            if (ShipTeamBody* group = liveGroup(m_SrcShipList[p])) {
                // Stops a move still in progress, which would otherwise pull against the way out.
                group->stopAllActions();
                group->runAction(engine::ActionMoveTo::create(0.3f, m_srcStartPos));
            }
            if (ShipTeamBody* group = liveGroup(m_ObjShipList[p])) {
                group->stopAllActions();
                group->runAction(engine::ActionMoveTo::create(0.3f, m_objStartPos));
            }
        }
        // Waits as long as the groups need to reach their start points.
        runAction(engine::ActionSequence::create(
            {engine::ActionDelay::create(0.3f),
             engine::ActionCall::create(this, ENGINE_CALL(BattleScene::sectionEnd))}));
        return;
    }

    engine::Log::print("%s, m_curFightGrid = %d", "RunGridFight", g);
    m_pCurShipFight = m_pSectionData->fightAt(g);
    const MSG_RESP_SHIPFIGHT* entry = m_pCurShipFight;
    updateLeftShipParts(entry);
    updateRightShipParts(entry);

    float t = 0.f;
    if (entry->SrcSkill || entry->ObjSkill) {
        // The attacking fleet's banner first.
        if (entry->SrcSkill) m_isSwap ? showRightSkillAnim() : showLeftSkillAnim();
        if (entry->ObjSkill) m_isSwap ? showLeftSkillAnim() : showRightSkillAnim();
        AudioPlayer::getInstance()->play(kSkillSound);
        // Passed on to the weapon animation below, so the shot follows slightly after the banner.
        t = 0.1f;
    }

    const AnimateType anim = weaponAnimation(entry);
    ShipTeamBody* shooter = m_SrcShipList[g].get();
    if (anim != kNoAnimation && shooter) {
        // t carries the time reached so far: for a double shot the first call's result goes into
        // the second, and 0.2 s is taken off the end.
        t = shooter->runAttackAnimation(anim, t);
        if (entry->isDoubleShot()) t = shooter->runAttackAnimation(anim, t) - 0.2f;
    }

    releaseTargets();
    // This method holds the reference from new, and releaseTargets gives it back. The scheduled
    // calls below carry just the bare pointer, so they compare it with m_pTargetArray before using
    // it.
    m_pTargetArray = new engine::ObjectArray();
    auto take = [this](int slot, const char* missing) {
        ShipTeamBody* group = liveGroup(m_ObjShipList[slot]);
        if (!group) {
            engine::Log::print("Assert failed: %s", missing);
            return;
        }
        engine::Log::print("m_ObjShipList[%d]=0X%X", slot, static_cast<unsigned>(group->getBodyIndex()));
        m_pTargetArray->add(group);
    };
    // The aimed slot goes in first, then other slots that took damage or losses. Leaving the aimed
    // slot out of the loop keeps it from being hit twice.
    take(target, "Error! m_ObjShipList[targetGrid] == NULL");
    for (int i = 0; i < kSlots; ++i)
        if (i != target && (entry->objDamage[i] > 0 || entry->objLost[i] != 0))
            take(i, "Error! m_ObjShipList[i] == NULL");

    // Hits land 0.4 s before the end of the shot, except for animation 10, which uses the full
    // time. A t of 1.2 gives a wait of 0.8, while a t of 0 would give -0.4 and is raised to 0.
    float wait = anim == 10 ? t : t - 0.4f;
    if (wait < 0.f) wait = 0.f;
    // With a wait of 0.8 s the targets are hit at 0.8, the shooter at 1.3, and the next slot is
    // looked for at 1.5. The chain runs on the scene itself, so stopAllActions in onExit ends it.
    runAction(engine::ActionSequence::create(
        {engine::ActionCall::create(this, ENGINE_CALLND(BattleScene::attackObjTeam1), m_pTargetArray),
         engine::ActionDelay::create(wait),
         engine::ActionCall::create(this, ENGINE_CALLND(BattleScene::attackObjTeam2), m_pTargetArray),
         engine::ActionDelay::create(0.5f),
         engine::ActionCall::create(this, ENGINE_CALL(BattleScene::reduceSrcTeam)),
         engine::ActionDelay::create(0.2f),
         engine::ActionCall::create(this, ENGINE_CALL(BattleScene::RunGridFight))}));
}

// May be called at any time and repeatedly; once the array is gone it does nothing.
void BattleScene::releaseTargets() {
    if (!m_pTargetArray) return;
    m_pTargetArray->removeAll();
    m_pTargetArray->release();
    m_pTargetArray = nullptr;
}

// Starts the impact effect on each target still on the field. It changes no damage; that waits for
// attackObjTeam2.
void BattleScene::attackObjTeam1(engine::Node*, void* targets) {
    auto* list = static_cast<engine::ObjectArray*>(targets);
    if (!list || list != m_pTargetArray) return;
    const AnimateType anim = weaponAnimation(m_pCurShipFight);
    const bool miss = m_pCurShipFight && m_pCurShipFight->isMiss();
    for (engine::Object* o : list->items()) {
        auto* group = static_cast<ShipTeamBody*>(o);
        if (onHalf(group)) runAttack2Animation(group, anim, miss);
    }
}

void BattleScene::attackObjTeam2(engine::Node*, void* targets) {
    engine::Log::print("BattleScene::attackObjTeam()");
    auto* list = static_cast<engine::ObjectArray*>(targets);
    if (!list || list != m_pTargetArray) return;
    const MSG_RESP_SHIPFIGHT* entry = m_pCurShipFight;
    if (entry) {
        // A hit may end a group's life; the array keeps each until the end.
        for (engine::Object* o : std::vector<engine::Object*>(list->items())) {
            auto* group = static_cast<ShipTeamBody*>(o);
            if (!onHalf(group)) continue;
            group->reduceShieldAndStructure(entry, m_curFightGrid);
            if (entry->objDamageAt(group->getBodyIndex()) > 0 || entry->hitDamage > 0) redAlert();
        }
    }
    // The shot's targets are done with; a later call carrying the old pointer fails the comparison
    // above.
    releaseTargets();
}

// Applies the damage the shooter itself took in this exchange, half a second after its targets
// were hit. It looks the group up afresh, since it may have left the field meanwhile.
void BattleScene::reduceSrcTeam() {
    const MSG_RESP_SHIPFIGHT* entry = m_pCurShipFight;
    if (!entry || entry->srcDamage <= 0 || m_curFightGrid < 0 || m_curFightGrid >= kSlots) return;
    if (ShipTeamBody* group = liveGroup(m_SrcShipList[m_curFightGrid]))
        group->reduceShieldAndStructure(entry, m_curFightGrid);
}

// Plays the impact effect of a weapon over one target, as described by its animation table row.
// The result is the row's frame delay, not the length of the effect, and 0 when nothing is played.
float BattleScene::runAttack2Animation(ShipTeamBody* target, AnimateType anim, bool miss) {
    if (!target || (anim != 4 && anim != 8 && anim != 10 && anim != 16)) return 0.f;
    PropertyMap& row = SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::FightAnimation, anim);
    if (row.empty()) {
        engine::Log::print("%s, cannot find id %d", "runAttack2Animation", anim);
        return 0.f;
    }
    BaseAnimate* effect = BaseAnimate::create();
    if (!effect) {
        engine::Log::print("%s    address[0x%X]", "runAttack2Animation",
                           static_cast<unsigned>(target->getBodyIndex()));
        return 0.f;
    }
    const float delay =
        static_cast<float>(engine::leadingNumber(BaseXMLReader::GetProps(row, "DelayTime", "0")));
    effect->setScale(2.f);
    engine::Vec2 anchor = engine::parseVec2(BaseXMLReader::GetProps(row, "DestCenter", "{0.5,0.5}"));
    const int slot = target->getBodyIndex();
    // Shifts the effect by the target's slot: 0 to 2 use 0.3, 3 to 5 use 0.5 and 6 to 8 use 0.66.
    if (anim == 8) anchor.x = slot <= 2 ? 0.3f : (slot <= 5 ? 0.5f : 0.66f);
    if (anim == 10 && miss) anchor.x = 0.5f;
    effect->setAnchorPoint(anchor);
    effect->setPosition(target->getPosition());
    engine::Node* side = target->getParent();
    // Attached to the half, not to the group, so the target's position can be used unchanged, the
    // group's 0.75 scale does not apply and the effect outlasts the group. Order 10000 keeps it
    // above the groups, which are ordered by their y.
    side->addChild(effect, 10000);
    // The two angles are half a turn apart, so the effect points the opposite way on each side.
    effect->setRotation(side == static_cast<engine::Node*>(m_pRightClip) ? 26.5f : 206.5f);
    const std::string prefix = ShipTeamBody::tableImageName(BaseXMLReader::GetProps(row, "AnimationName", ""),
                                                            "BattleScene::runAttack2Animation()");
    engine::ActionAnimate* frames =
        prefix.empty() ? nullptr
                       : ZurEvadi::animateWithPrefixAndDelay(
                             prefix, BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "FrameNum", "0")),
                             delay, true, 1, 1);
    // The last step removes the effect from its half, so effects do not pile up from shot to shot.
    effect->runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(anim == 10 || anim == 16 ? 0.f : 0.1f), frames,
         engine::ActionCall::create(effect, ENGINE_CALL(BaseAnimate::removeFromParent))}));
    return delay;
}

// The left panels follow the screen side, not the role: after a swap they show the target's parts.
// updateRightShipParts mirrors this.
void BattleScene::updateLeftShipParts(const MSG_RESP_SHIPFIGHT* entry) {
    if (!entry) return;
    for (int i = 0; i < 5; ++i)
        updateShipPartItem(FindControl(ZurEvadi::stringWithFormat("%s/%d", "102", i + 1).c_str()),
                           m_isSwap ? entry->ObjParts[i] : entry->SrcParts[i],
                           m_isSwap ? entry->ObjPartNum[i] : entry->SrcPartNum[i]);
}

void BattleScene::updateRightShipParts(const MSG_RESP_SHIPFIGHT* entry) {
    if (!entry) return;
    for (int i = 0; i < 5; ++i)
        updateShipPartItem(FindControl(ZurEvadi::stringWithFormat("%s/%d", "104", i + 1).c_str()),
                           m_isSwap ? entry->SrcParts[i] : entry->ObjParts[i],
                           m_isSwap ? entry->SrcPartNum[i] : entry->ObjPartNum[i]);
}

void BattleScene::updateShipPartItem(engine::Node* panel, int partId, int count) {
    if (!panel) return;
    // A part of -1 marks an empty place, whose panel is hidden; it is shown again as soon as a
    // later entry fills it.
    if (partId == -1) {
        panel->setVisible(false);
        return;
    }
    panel->setVisible(true);
    if (auto* icon = dynamic_cast<engine::Sprite*>(FindControl("2", panel))) {
        std::string name =
            ShipTeamBody::tableImageName(SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(
                                             StaticTableSlot::ShipPart, partId, "ImageFileName"),
                                         "BattleScene::updateShipPartItem()");
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name.empty() ? name : name + ".png"))
            icon->setDisplayFrame(frame);
    }
    if (auto* label = dynamic_cast<engine::LabelTTF*>(FindControl("10", panel)))
        label->setString(ZurEvadi::stringWithFormat("%d", count));
}

void BattleScene::showLeftSkillAnim() {
    showSkillAnim(true);
}

void BattleScene::showRightSkillAnim() {
    showSkillAnim(false);
}

// Shows a commander's skill banner on one side and plays the matching head action. The two are
// independent: the head action also runs when the banner could not be placed.
void BattleScene::showSkillAnim(bool left) {
    engine::WeakRef<engine::Node>& banner = left ? m_pLeftSkillNode : m_pRightSkillNode;
    // Takes down this side's previous banner first, so that two skills in a row do not stack. The
    // weak reference covers a banner that has already gone with its panel.
    if (engine::Node* old = banner.get()) old->removeFromParentAndCleanup(true);
    banner.reset(nullptr);
    engine::Node* panel = (left ? m_pLeftCmndBg : m_pRightCmndBg).get();
    engine::Node* loaded = LayoutManager::shareLayoutManager()->LoadFromFile(
        left ? kLeftSkillLayout : kRightSkillLayout, kSkillPriority);
    if (loaded && panel) {
        panel->addChild(loaded, 10);
        banner.reset(loaded);
        ShipTeam* team = left ? teamOnLeft() : teamOnRight();
        auto* name = dynamic_cast<engine::LabelTTF*>(LayoutManager::GetChildByID("10", loaded));
        // The photo depends on the name label too: without the label or the team, the banner keeps
        // the texts and picture of its layout.
        if (name && team) {
            name->setString(team->getCmndSkillName());
            if (auto* photo = dynamic_cast<engine::Sprite*>(LayoutManager::GetChildByID("12", loaded))) {
                const std::string image = ShipTeamBody::tableImageName(
                    SourceCtrl::shareSourceCtrl()->FindAttribute(
                        StaticTableSlot::Commander, 0, team->getTeamData()->cardId, "ImageFileName"),
                    "BattleScene::showSkillAnim()");
                if (engine::SpriteFrame* frame =
                        ZurEvadi::createIconSprite(image.empty() ? image : image + ".png"))
                    photo->setDisplayFrame(frame);
            }
        }
    } else if (loaded) {
        engine::Log::print("BattleScene::showSkillAnim() no commander panel on the %s",
                           left ? "left" : "right");
    }
    BattleMap* map = BattleMap::hasInstance() ? BattleMap::sharedBattleMap() : nullptr;
    engine::Node* head = map ? (left ? map->GetLeftHeadNode() : map->GetRightHeadNode()) : nullptr;
    if (head)
        if (engine::Action* action = LayoutManager::shareLayoutManager()->LoadActionFromFile(
                left ? kLeftHeadAction : kRightHeadAction, head))
            head->runAction(action);
}

void BattleScene::redAlert() {
    // Picks the bars around the target's half, 0 to 3 on the left after a swap and otherwise 4 to
    // 7.
    for (int i = m_isSwap ? 0 : 4, end = i + 4; i < end; ++i) {
        engine::Node* bar = m_alertBars[i];
        if (!bar) continue;
        // Several targets can raise the alert in one shot; stopping the old fade restarts the 1.4
        // s flash instead of running two at once.
        bar->stopAllActions();
        bar->runAction(engine::ActionSequence::create({engine::ActionFadeTo::create(0.2f, 255),
                                                       engine::ActionDelay::create(0.2f),
                                                       engine::ActionFadeTo::create(1.f, 0)}));
    }
    if (BattleMap::hasInstance()) BattleMap::sharedBattleMap()->shakeCommander();
    AudioPlayer::getInstance()->play(kAlertSound);
}

void BattleScene::shakeScreen() {
    engine::Node* root = getLayoutRoot();
    if (!root) return;
    const engine::Size2 win = engine::Stage::get().winSize();
    // The tag ends a shake still running, so that repeated calls do not add up, and leaves other
    // actions on the root alone.
    root->stopActionByTag(kShakeTag);
    engine::Action* shake = engine::ActionSequence::create(
        {SShake::create(0.2f, 10.f), SShake::create(0.3f, 3.f),
         engine::ActionPlace::create(engine::Vec2(-win.width / 2, -win.height / 2))});
    shake->setTag(kShakeTag);
    root->runAction(shake);
}

void BattleScene::sectionEnd() {
    m_pSectionData = nullptr;
    // Removal may drop the last reference, so the scene holds one of its own until the notice is
    // out. Nothing may touch the members after the release.
    retain();
    removeFromParentAndCleanup(false);
    engine::Notifier::get().post(ZurEvadi::stringWithFormat("%d", kSectionEndId), nullptr);
    release();
}

// Takes the scene apart so that it can be entered again. Actions stop first, so no scheduled fight
// step runs on half-cleared state, and controls are looked up while the layout still exists.
void BattleScene::onExit() {
    stopAllActions();
    dropGroups();
    SDialogBase::onExit();
    AudioPlayer* audio = AudioPlayer::getInstance();
    if (audio->isMusicEnabled()) audio->setMusicVolume(m_savedMusicVolume);
    for (const char* panels : {"102", "104"})
        for (int i = 1; i <= 5; ++i)
            if (engine::Node* panel = FindControl(ZurEvadi::stringWithFormat("%s/%d", panels, i).c_str()))
                panel->setVisible(false);
    for (engine::WeakRef<engine::Node>* banner : {&m_pLeftSkillNode, &m_pRightSkillNode}) {
        if (engine::Node* node = banner->get()) node->removeFromParentAndCleanup(true);
        banner->reset(nullptr);
    }
    releaseTargets();
    m_pCurShipFight = nullptr;
    m_pSectionData = nullptr;
    m_pSrcTeam.reset(nullptr);
    m_pObjTeam.reset(nullptr);
    // The halves and bars belong to the layout, so these plain pointers are cleared before
    // unloadLayout can leave them dangling.
    m_pLeftClip = nullptr;
    m_pRightClip = nullptr;
    for (engine::Node*& bar : m_alertBars) bar = nullptr;
    unloadLayout();
    removeAllChildren(true);
    // Makes the next onEnter call init again.
    m_initialised = false;
}
