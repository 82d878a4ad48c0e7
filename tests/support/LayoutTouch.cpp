#include "support/LayoutTouch.h"

#include <gtest/gtest.h>

#include "Common/LayoutManager.h"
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

std::string idPath(const engine::Node* node) {
    std::string path;
    for (const engine::Node* n = node; n != nullptr && n->getParent() != nullptr; n = n->getParent())
        path = std::to_string(n->getTag()) + (path.empty() ? "" : "/") + path;
    return path;
}

bool inWindow(const engine::Vec2& at) {
    const engine::Size2 win = engine::Stage::get().winSize();
    return at.x >= 0 && at.y >= 0 && at.x < win.width && at.y < win.height;
}

bool tapAt(const engine::Vec2& at, const std::string& what, std::vector<engine::TouchDelegate*>* claimed) {
    if (!inWindow(at)) {
        const engine::Size2 win = engine::Stage::get().winSize();
        ADD_FAILURE() << "tap at (" << at.x << ", " << at.y << ") lies outside the " << win.width << " x "
                      << win.height << " window: " << what;
        return false;
    }
    std::vector<engine::TouchDelegate*> who = engine::TouchInjector::get().tap(at);
    if (claimed) *claimed = who;
    return true;
}

bool tapNode(const engine::Node* node, std::vector<engine::TouchDelegate*>* claimed) {
    if (!node) return false;
    return tapAt(worldCentre(node), "id path " + idPath(node), claimed);
}

bool tap(engine::Node* root, const std::string& path, std::vector<engine::TouchDelegate*>* claimed) {
    engine::Node* node = find(root, path);
    if (!node) return false;
    return tapAt(worldCentre(node), "id path " + path, claimed);
}

}  // namespace layouttouch
