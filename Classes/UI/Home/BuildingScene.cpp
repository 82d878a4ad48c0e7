#include "UI/Home/BuildingScene.h"

#include "UI/Home/Kv2Build.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionSequence.h"
#include "engine/Log.h"
#include "engine/Stage.h"

void BuildingScene::addBuilding(Kv2Build* building) {
    if (building) addChild(building, 0);
}

Kv2Build* BuildingScene::getBuildByBuildID(int type) const {
    for (engine::Node* child : const_cast<BuildingScene*>(this)->getChildren()) {
        Kv2Build* b = dynamic_cast<Kv2Build*>(child);
        if (b && !b->isHueMode() && b->getBuildType() == type) return b;
    }
    return nullptr;
}

Kv2Build* BuildingScene::getBuildByIndexID(int index) const {
    for (engine::Node* child : const_cast<BuildingScene*>(this)->getChildren()) {
        Kv2Build* b = dynamic_cast<Kv2Build*>(child);
        const MSG_RESP_BUILDINFO_TEMP* entry = b ? b->getBuildingEntry() : nullptr;
        if (entry && entry->index == index) return b;
    }
    return nullptr;
}

void BuildingScene::AddBuilding(int type, bool flag) {
    if (type < 0) {
        engine::Log::print("BuildingScene::AddBuilding() bad building type %d", type);
        return;
    }
    m_placingType = type;
    m_placingFlag = flag;
}

int BuildingScene::takePlacement() {
    const int type = m_placingType;
    m_placingType = -1;
    m_placingFlag = false;
    return type;
}

Kv2Build* BuildingScene::getHueBuildByBuildID(int type) const {
    for (engine::Node* child : const_cast<BuildingScene*>(this)->getChildren()) {
        Kv2Build* b = dynamic_cast<Kv2Build*>(child);
        if (b && b->isHueMode() && b->getBuildType() == type) return b;
    }
    return nullptr;
}

void BuildingScene::processEvent(int event, Kv2Build* building) {
    if (event != kEventSelect) {
        engine::Log::print("BuildingScene::processEvent() event %d not handled", event);
        return;
    }
    m_current.reset(building);
}

void BuildingScene::unselectBuilding() {
    m_current.reset(nullptr);
}

engine::Vec2 BuildingScene::centredPosition(engine::Node* node) const {
    const engine::Size2 win = engine::Stage::get().winSize();
    const engine::Vec2 world = node->convertToWorldSpace(engine::Vec2());
    const engine::Vec2 centre(win.width / 2, win.height / 2);
    return engine::Vec2(getPosition().x + centre.x - world.x, getPosition().y + centre.y - world.y);
}

void BuildingScene::focusNode(engine::Node* node, float seconds, engine::Action* action) {
    if (!node) {
        engine::Log::print("BuildingScene::focusNode() no node");
        if (action) runAction(action);
        return;
    }
    engine::Action* move = engine::ActionMoveTo::create(seconds, centredPosition(node));
    runAction(action ? static_cast<engine::Action*>(engine::ActionSequence::create({move, action})) : move);
}

void BuildingScene::focusBuilding2(Kv2Build* building) {
    if (building) setPosition(centredPosition(building));
}
