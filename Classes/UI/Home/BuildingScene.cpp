#include "UI/Home/BuildingScene.h"

#include <cstdint>
#include <string>

#include "Common/SMessage.h"
#include "UI/Home/Kv2Build.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionSequence.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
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
    if (event == kEventCancelPlacing) {
        Kv2Build* current = m_current.get() ? m_current.get() : building;
        if (current) {
            current->stopSelection();
            if (current->getBuildingType() == 1) {
                current->hideBgArrow();
                current->removeFromParentAndCleanup(true);
            }
        }
        m_current.reset(nullptr);
        return;
    }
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

Kv2Build* BuildingScene::buildingForHandle(const SMessage* message) const {
    if (!message || message->GetMsgLength() != Kv2Build::kHandleBytes || !message->getMsgData()) {
        engine::Log::print("BuildingScene::buildingForHandle() bad payload of %d bytes",
                           message ? message->GetMsgLength() : -1);
        return nullptr;
    }
    uint64_t handle = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(message->getMsgData());
    for (int i = 0; i < Kv2Build::kHandleBytes; ++i) handle |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    for (engine::Node* child : getChildren()) {
        Kv2Build* b = dynamic_cast<Kv2Build*>(child);
        if (b && b->getHandle() == handle) return b;
    }
    engine::Log::print("BuildingScene::buildingForHandle() no building with handle %llu",
                       static_cast<unsigned long long>(handle));
    return nullptr;
}

void BuildingScene::handleUserCancel(engine::Object* object) {
    Kv2Build* building = buildingForHandle(dynamic_cast<SMessage*>(object));
    if (building) processEvent(kEventCancelPlacing, building);
}

void BuildingScene::onEnter() {
    engine::Layer::onEnter();
    engine::Notifier::get().addObserver(this, static_cast<engine::NotifyFn>(&BuildingScene::handleUserCancel),
                                        std::to_string(Kv2Build::kMsgCancel));
}

void BuildingScene::onExit() {
    engine::Notifier::get().removeObserver(this, std::to_string(Kv2Build::kMsgCancel));
    engine::Layer::onExit();
}
