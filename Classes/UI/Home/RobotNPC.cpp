/*
 * Rebuilds its own content on a timer: create() loads the layout once, and each tick of
 * autoResetOnece() drops the content and loads it again through restart().
 */
#include "UI/Home/RobotNPC.h"

RobotNPC::RobotNPC() : SFileNode("RobotNPC.xml", -75) {}

RobotNPC* RobotNPC::create() {
    auto* node = new RobotNPC();
    if (!node->initLayout()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool RobotNPC::initLayout() {
    if (!SFileNode::initLayout()) return false;
    // restart() comes through here too, so the running timer is replaced.
    unschedule(ENGINE_TIMER(RobotNPC::autoResetOnece));
    schedule(ENGINE_TIMER(RobotNPC::autoResetOnece), kResetInterval);
    return true;
}

void RobotNPC::restart() {
    if (engine::Node* content = GetContent()) content->removeFromParentAndCleanup(true);
    if (initLayout() && GetContent()) GetContent()->setVisible(true);
}

void RobotNPC::autoResetOnece(float) { restart(); }
