/*
 * Runs an action from a file on a node, with the end hook queued behind it in one sequence. run
 * gets the action from load and handles a null result itself, so callers need no separate failure
 * path.
 */
#include "UI/Dialog/DialogAction.h"

#include "Common/Layout/LayoutManager.h"

#include "engine/ActionCall.h"
#include "engine/ActionSequence.h"
#include "engine/Log.h"
#include "engine/Node.h"

engine::Action* DialogAction::load(const char* path, engine::Node* node) {
    if (path == nullptr || node == nullptr) return nullptr;
    engine::Action* action = LayoutManager::shareLayoutManager()->LoadActionFromFile(path, node);
    if (action == nullptr) engine::Log::print("DialogAction::load() no action from %s", path);
    return action;
}

void DialogAction::run(engine::Node* node, const char* path, const std::function<void()>& endState,
                       engine::Object* guard, const std::function<void()>& end) {
    if (node == nullptr) return;
    engine::Action* action = load(path, node);
    engine::Action* call = nullptr;
    if (end) call = guard ? engine::ActionCall::create(guard, end) : engine::ActionCall::create(end);
    if (action == nullptr) {
        // The end state now; the end hook as the end of an action would run it.
        if (endState) endState();
        if (call) node->runAction(call);
        return;
    }
    // endState is not called on this path: the animation itself has to leave the node in its end
    // state.
    node->runAction(call ? engine::ActionSequence::create({action, call}) : action);
}
