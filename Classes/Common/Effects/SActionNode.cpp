#include "Common/Effects/SActionNode.h"

void SActionNode::onEnter() {
    engine::Node::onEnter();
    resumAction();
}

void SActionNode::onExit() {
    pauseAction();
    engine::Node::onExit();
}

void SActionNode::startAction() {}

void SActionNode::stopAction() {
    stopAllActions();
}

void SActionNode::resumAction() {
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) child->resumeSchedulerAndActions();
}

void SActionNode::pauseAction() {
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) child->pauseSchedulerAndActions();
}
