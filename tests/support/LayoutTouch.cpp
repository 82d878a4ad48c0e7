/*
 * Turns nodes of a built layout into world rectangles and points, and taps those points. tap,
 * tapNode and tapReaches all aim at the centre of touchRect and end in tapAt, which alone injects
 * a touch, after checking the window. tapReaches also compares the delegates that claimed the
 * touch with a list gathered before the tap.
 */
#include "support/LayoutTouch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScrollView.h"
#include "engine/Node.h"
#include "engine/Stage.h"
#include "engine/TouchInjector.h"

namespace layouttouch {

engine::Node* find(engine::Node* root, const std::string& path) {
    return LayoutManager::GetChildByID(path, root);
}

engine::Vec2 worldCentre(const engine::Node* node) {
    const engine::Size2& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

namespace {

// Converts two opposite corners and sorts them, so a mirrored node still gets a positive size:
// corners at (10, 0) and (-30, 20) give origin (-30, 0) and size 40 x 20. Two corners are enough
// only while the node's sides stay parallel to the world's axes.
engine::Rect2 toWorld(const engine::Node* node, const engine::Rect2& local) {
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(local.getMinX(), local.getMinY()));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(local.getMaxX(), local.getMaxY()));
    return engine::Rect2(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

engine::Vec2 touchCentre(const engine::Node* node) {
    const engine::Rect2 r = touchRect(node);
    return engine::Vec2(r.getMidX(), r.getMidY());
}

}  // namespace

engine::Rect2 worldRect(const engine::Node* node) {
    const engine::Size2& size = node->getContentSize();
    return toWorld(node, engine::Rect2(0.f, 0.f, size.width, size.height));
}

engine::Rect2 touchRect(const engine::Node* node) {
    // The buttons' touch rectangles are computed by non-const members.
    engine::Node* n = const_cast<engine::Node*>(node);
    if (auto* b = dynamic_cast<SScale9Button*>(n)) return toWorld(b, b->frameRectForTouch());
    if (auto* b = dynamic_cast<CMScale9Button*>(n)) return toWorld(b, b->frameRectForTouch());
    if (auto* b = dynamic_cast<const SButton*>(node)) return toWorld(b, b->frameRectForTouch());
    if (auto* b = dynamic_cast<const CMButton*>(node)) return toWorld(b, b->frameRectForTouch());
    // A list shows its rows below its origin, in its view's size.
    if (auto* l = dynamic_cast<const SScrollView*>(node)) {
        const engine::Size2& view = l->getDimension();
        // A view of 200 x 100 covers (0, -100)-(200, 0) in the list's own space.
        return toWorld(l, engine::Rect2(0.f, -view.height, view.width, view.height));
    }
    return worldRect(node);
}

// Walks upwards and puts each tag in front: "3", "1/3", "2/1/3". The topmost node has no parent
// and is left out, so it yields an empty path, as does null.
std::string idPath(const engine::Node* node) {
    std::string path;
    for (const engine::Node* n = node; n != nullptr && n->getParent() != nullptr; n = n->getParent())
        path = std::to_string(n->getTag()) + (path.empty() ? "" : "/") + path;
    return path;
}

// The right and top edges are excluded: in a window 480 wide, x = 479.9 is inside and x = 480 is
// not.
bool inWindow(const engine::Vec2& at) {
    const engine::Size2 win = engine::Stage::get().winSize();
    return at.x >= 0 && at.y >= 0 && at.x < win.width && at.y < win.height;
}

bool expectInWindow(const engine::Node* node, const std::string& what) {
    if (!node) {
        ADD_FAILURE() << "no control: " << what;
        return false;
    }
    const engine::Rect2 r = touchRect(node);
    const engine::Size2 win = engine::Stage::get().winSize();
    // Edges may touch the window's border, but there is no slack beyond it, unlike the half point
    // allowed in BoxPlacement.
    if (r.getMinX() >= 0 && r.getMinY() >= 0 && r.getMaxX() <= win.width && r.getMaxY() <= win.height)
        return true;
    ADD_FAILURE() << what << " (id path " << idPath(node) << ") at (" << r.getMinX() << ", " << r.getMinY()
                  << ")-(" << r.getMaxX() << ", " << r.getMaxY() << ") is not inside the " << win.width
                  << " x " << win.height << " window";
    return false;
}

bool tapAt(const engine::Vec2& at, const std::string& what, std::vector<engine::TouchDelegate*>* claimed) {
    if (!inWindow(at)) {
        const engine::Size2 win = engine::Stage::get().winSize();
        ADD_FAILURE() << "tap at (" << at.x << ", " << at.y << ") lies outside the " << win.width << " x "
                      << win.height << " window: " << what;
        return false;
    }
    std::vector<engine::TouchDelegate*> who = engine::TouchInjector::get().tap(at);
    // Left untouched when the point was refused, so a caller's vector keeps its old contents then.
    if (claimed) *claimed = who;
    return true;
}

bool tapNode(const engine::Node* node, std::vector<engine::TouchDelegate*>* claimed) {
    // A null node gives false without a test failure; the caller has to check the result.
    if (!node) return false;
    return tapAt(touchCentre(node), "id path " + idPath(node), claimed);
}

namespace {

bool isShownOnStage(const engine::Node* node) {
    for (const engine::Node* n = node; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace

bool tapReaches(const engine::Node* node) {
    if (!node) {
        ADD_FAILURE() << "no control to tap";
        return false;
    }
    // Who may take it, named before the tap: a tap may close the screen and free its controls.
    // The node, a node below it, or a list around it (a list takes the touches of its rows and
    // hands the tap to the row under it).
    std::vector<const void*> takers;
    std::vector<const engine::Node*> below{node};
    // The list grows while it is walked, so the loop uses an index; push_back may move the storage
    // and invalidate iterators.
    for (size_t i = 0; i < below.size(); ++i) {
        // Cast to TouchDelegate before it is stored as a plain address, because that base may sit
        // at another address than the Node. Nodes that are no delegates leave a null here, which
        // the search below rules out by skipping null claimants.
        takers.push_back(dynamic_cast<const engine::TouchDelegate*>(below[i]));
        for (const engine::Node* c : below[i]->getChildren()) below.push_back(c);
    }
    for (const engine::Node* p = node->getParent(); p != nullptr; p = p->getParent())
        if (dynamic_cast<const SScrollView*>(p) != nullptr)
            takers.push_back(dynamic_cast<const engine::TouchDelegate*>(p));
    // The point, path and visibility are read now because the failure message needs them after the
    // tap, when the node may be gone.
    const engine::Vec2 at = touchCentre(node);
    const std::string path = idPath(node);
    const bool onStage = isShownOnStage(node);
    std::vector<engine::TouchDelegate*> who;
    if (!tapNode(node, &who)) return false;
    // One matching claimant is enough, even if others took the touch too. Only addresses are
    // compared, so the nodes behind takers are not touched again.
    for (engine::TouchDelegate* d : who)
        if (d != nullptr && std::find(takers.begin(), takers.end(), d) != takers.end()) return true;
    std::string others;
    for (engine::TouchDelegate* d : who) {
        const engine::Node* n = dynamic_cast<const engine::Node*>(d);
        others += " " + (n ? idPath(n) : std::string("(not a node)"));
    }
    ADD_FAILURE() << "a tap at the centre (" << at.x << ", " << at.y << ") of id path " << path
                  << (onStage ? "" : " (not shown)") << " reached" << (others.empty() ? " nothing" : others);
    return false;
}

bool tap(engine::Node* root, const std::string& path, std::vector<engine::TouchDelegate*>* claimed) {
    engine::Node* node = find(root, path);
    // An unknown path returns false quietly, whereas a centre outside the window also adds a
    // failure through tapAt.
    if (!node) return false;
    return tapAt(touchCentre(node), "id path " + path, claimed);
}

}  // namespace layouttouch
