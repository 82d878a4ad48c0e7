#include "TourSettle.h"

#include <algorithm>
#include <vector>

#include "NetCenter/NetCtrl.h"
#include "engine/Action.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/ActionRepeat.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionRunner.h"
#include "engine/ActionSequence.h"
#include "engine/ActionSpawn.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"

namespace {

bool isWait(const engine::Action* a) {
    return dynamic_cast<const engine::ActionDelay*>(a) != nullptr ||
           dynamic_cast<const engine::ActionCall*>(a) != nullptr;
}

// As showsUntil, but -2 for an action made only of delays and calls.
double visibleEnd(const engine::Action* a) {
    if (a == nullptr) return -2;
    if (dynamic_cast<const engine::ActionRepeatForever*>(a) != nullptr || !a->isFinite()) return -1;
    if (isWait(a)) return -2;
    if (auto* seq = dynamic_cast<const engine::ActionSequence*>(a)) {
        double end = -2;
        bool lasted = false;  // a part that shows over time came
        for (size_t i = 0; i < seq->count(); ++i) {
            const engine::Action* child = seq->actionAt(i);
            // A wait after such a part: what follows it is the node's next
            // act (a toast's slide out), not its opening.
            if (lasted && dynamic_cast<const engine::ActionDelay*>(child) != nullptr) break;
            const double shows = visibleEnd(child);
            if (shows < 0) continue;
            end = std::max(end, seq->startOf(i) + shows);
            if (shows > 0) lasted = true;
        }
        return end;
    }
    if (auto* spawn = dynamic_cast<const engine::ActionSpawn*>(a)) {
        double end = -2;
        for (const engine::Action* child : spawn->getActions()) end = std::max(end, visibleEnd(child));
        return end;
    }
    // A repeat opens with its first round; the others are the node at rest.
    if (auto* repeat = dynamic_cast<const engine::ActionRepeat*>(a)) return visibleEnd(repeat->getInnerAction());
    if (auto* ease = dynamic_cast<const engine::ActionEase*>(a))
        return visibleEnd(ease->getInnerAction()) >= 0 ? a->getDuration() : -2;
    return a->getDuration();
}

}  // namespace

double TourSettle::showsUntil(const engine::Action* action) {
    if (action == nullptr) return 0;
    if (!action->isFinite()) return -1;
    const double end = visibleEnd(action);
    if (end == -2) {
        // Nothing but delays and calls: a sequence of them is a delayed call,
        // a bare delay shows nothing.
        return dynamic_cast<const engine::ActionSequence*>(action) != nullptr ? action->getDuration() : 0;
    }
    return end;
}

bool TourSettle::stillShows(const engine::Action* action) {
    if (action == nullptr || action->isDone()) return false;
    const double until = showsUntil(action);
    if (until < 0 || until > kAmbientSeconds) return false;
    auto* interval = dynamic_cast<const engine::ActionInterval*>(action);
    if (interval == nullptr) return true;  // an instant not yet fired
    // A call at the end fires in the step that reaches it.
    return interval->getElapsed() + engine::Action::kTimeEpsilon < until;
}

std::vector<TourSettle::Busy> TourSettle::busy(engine::Node* root) {
    std::vector<Busy> out;
    if (root == nullptr) return out;
    engine::ActionRunner& runner = engine::Stage::get().actions();
    std::vector<engine::Node*> stack{root};
    while (!stack.empty()) {
        engine::Node* n = stack.back();
        stack.pop_back();
        bool found = false;
        if (!runner.isTargetPaused(n))
            for (engine::Action* a : runner.actionsOf(n))
                if (stillShows(a)) {
                    out.push_back({n, a});
                    found = true;
                    break;
                }
        // A timer that fills the screen a moment after it opens (a list
        // loaded row by row after a short wait); one due later is the
        // screen's next act (a box closing itself after a few seconds).
        if (!found) {
            const double next = engine::Stage::get().scheduler().nextBoundedFiring(n);
            if (next >= 0 && next <= kFillingSeconds) out.push_back({n, nullptr});
        }
        const std::vector<engine::Node*>& children = n->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    return out;
}

std::set<const engine::Node*> TourSettle::laterTimers(engine::Node* root) {
    std::set<const engine::Node*> out;
    std::vector<engine::Node*> stack;
    if (root != nullptr) stack.push_back(root);
    while (!stack.empty()) {
        engine::Node* n = stack.back();
        stack.pop_back();
        if (engine::Stage::get().scheduler().nextBoundedFiring(n) > kFillingSeconds) out.insert(n);
        for (engine::Node* c : n->getChildren()) stack.push_back(c);
    }
    return out;
}

engine::Node* TourSettle::busyNode(engine::Node* root) {
    const std::vector<Busy> all = busy(root);
    return all.empty() ? nullptr : all.front().node;
}

bool TourSettle::requestPending() {
    return requestInHand() || !unansweredRequests().empty();
}

std::vector<TourSettle::Request> TourSettle::unansweredRequests() {
    NetCtrl* net = NetCtrl::existingNetCtrl();
    std::vector<Request> out;
    if (net == nullptr || !net->isConnected() || !net->isGamePhase()) return out;
    for (const NetCtrl::Unanswered& u : net->getUnansweredRequests()) out.push_back({u.id, u.sentMs});
    return out;
}

bool TourSettle::requestInHand() {
    NetCtrl* net = NetCtrl::existingNetCtrl();
    if (net == nullptr || !net->isConnected() || !net->isGamePhase()) return false;
    return net->getSendPoolSize() > 0 || net->getRecMsgCount() > 0 || net->isPosting();
}

std::string TourSettle::idPath(const engine::Node* node, const engine::Node* root) {
    std::string path;
    for (const engine::Node* n = node; n != nullptr && n != root && n->getParent() != nullptr;
         n = n->getParent())
        path = std::to_string(n->getTag()) + (path.empty() ? "" : "/") + path;
    return path;
}
