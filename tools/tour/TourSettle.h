// When a screen's opening has ended: no action runs under its root and no
// request the client sent waits for its answer.
//
// An action runs while it still has something of its opening to show. A loop
// is the screen at rest: RepeatForever never counts, a Repeat only with its
// first round; a paused target's actions wait for nothing the tour does. A
// sequence's opening ends with its last part that shows something before
// the first delay that follows a part lasting some time (what comes after
// that wait, like a toast's slide out or an auto-close, is its next act);
// one made only of delays and calls is a delayed call, opening until it
// fires. An opening longer than kAmbientSeconds (a decoration turning for
// 90 s) is the screen's ambience too.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <set>
#include <vector>

namespace engine {
class Action;
class Node;
}

class TourSettle {
public:
    static constexpr double kAmbientSeconds = 5.0;
    // A timer due within this long fills the screen as it opens.
    static constexpr double kFillingSeconds = 1.0;

    struct Busy {
        engine::Node* node;
        engine::Action* action;  // null: a timer of the node fires within kFillingSeconds
    };
    // The nodes under root (itself included) with an action that still shows
    // something of its opening, and that action, or else with a timer that
    // will fire a bounded number of times more (a one-shot, a counted repeat,
    // a delayed start) within kFillingSeconds, in tree order.
    static std::vector<Busy> busy(engine::Node* root);
    // The first of them, or null.
    static engine::Node* busyNode(engine::Node* root);
    // The nodes under root with a timer due later than kFillingSeconds: their
    // next act (a box closing itself), not their opening, even once it nears.
    static std::set<const engine::Node*> laterTimers(engine::Node* root);
    // Seconds from the action's start until it has shown everything it will
    // show; 0 for one that shows nothing, negative for a loop.
    static double showsUntil(const engine::Action* action);
    // Whether the action, elapsed as it is, still has something to show.
    static bool stillShows(const engine::Action* action);
    // Whether a request sent to the game server waits for its answer, or an
    // answer waits to be handled. False without a connection.
    static bool requestPending();
    // A request sent and not yet answered: its id and when it left (ms).
    struct Request {
        int id;
        int64_t sentMs;
    };
    // Every request that waits for its answer, oldest first (a second sent
    // while the first waits too); none without a connection.
    static std::vector<Request> unansweredRequests();
    // Whether a request waits to leave or an answer to be handled.
    static bool requestInHand();
    // "3/1/2": the tags from below root down to the node (root itself: "").
    static std::string idPath(const engine::Node* node, const engine::Node* root);
};
