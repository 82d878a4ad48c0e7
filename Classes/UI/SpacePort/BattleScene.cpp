#include "UI/SpacePort/BattleScene.h"

#include <algorithm>

#include "DataCtrl/FightRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/SpacePort/BattleMap.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"
#include "engine/Log.h"
#include "engine/Node.h"

void BattleScene::registerCreator() {
    DialogFactory* factory = DialogFactory::shareFactory();
    if (!factory->hasCreator(kDialogType)) factory->setCreator(kDialogType, [] { return new BattleScene(); });
}

AnimateType BattleScene::getSrcByKind(int kind) {
    switch (kind) {
        case 12: return 4;
        case 13: return 8;
        case 14: return 10;
        case 15: return 16;
        default: return kNoAnimation;
    }
}

void BattleScene::shipBreathAction(engine::Node* node, int span) {
    if (!node) return;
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
    if (r <= a) {
        start = engine::Vec2(x, y + static_cast<float>(r) - h);
        cycle = engine::ActionSequence::create(
            {engine::ActionMoveTo::create(static_cast<float>(a - r) * perPoint, engine::Vec2(x, y + h)),
             engine::ActionMoveTo::create(5.f, engine::Vec2(x, y - h)),
             engine::ActionMoveTo::create(static_cast<float>(r) * perPoint, start)});
    } else {
        start = engine::Vec2(x, y + static_cast<float>(2 * a - r) - h);
        cycle = engine::ActionSequence::create(
            {engine::ActionMoveTo::create(static_cast<float>(2 * a - r) * perPoint, engine::Vec2(x, y - h)),
             engine::ActionMoveTo::create(5.f, engine::Vec2(x, y + h)),
             engine::ActionMoveTo::create(static_cast<float>(r - a) * perPoint, start)});
    }
    node->setPosition(start);
    node->runAction(engine::ActionRepeatForever::create(cycle));
}

BattleScene::BattleScene() : SDialogBase("BattleScene.xml", -75, true) {}

void BattleScene::setTeamStartPos(const engine::Vec2& attacker, const engine::Vec2& target) {
    m_srcPos = attacker;
    m_objPos = target;
}

void BattleScene::onEnter() {
    SDialogBase::onEnter();
    FightInfoCtrl* fight = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFightInfoCtrl();
    m_section = fight->getSectionData();
    m_src = fight->getSrcTeam();
    m_obj = fight->getObjTeam();
    const bool quick = BattleMap::hasInstance() && BattleMap::sharedBattleMap()->getQuickFight();
    const float seconds =
        quick ? 0.1f : std::max(0.5f, m_section ? static_cast<float>(m_section->NeedTime) : 0.f);
    scheduleOnce(ENGINE_TIMER(BattleScene::fightOver), seconds);
}

void BattleScene::onExit() {
    unschedule(ENGINE_TIMER(BattleScene::fightOver));
    SDialogBase::onExit();
}

void BattleScene::fightOver(float) {
    engine::Log::print("%s", "BattleScene::fightOver()");
    retain();
    removeFromParentAndCleanup(false);
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(kSectionEndId);
    release();
}
