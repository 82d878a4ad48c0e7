#include "UI/SpacePort/BattleScene.h"

#include <algorithm>

#include "DataCtrl/FightRecords.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/SpacePort/BattleMap.h"
#include "engine/Log.h"

void BattleScene::registerCreator() {
    DialogFactory* factory = DialogFactory::shareFactory();
    if (!factory->hasCreator(kDialogType)) factory->setCreator(kDialogType, [] { return new BattleScene(); });
}

int BattleScene::getSrcByKind(int kind) {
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
            return 72;
    }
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
