#include "support/LayoutTouch.h"

#include "Common/LayoutManager.h"
#include "engine/Node.h"
#include "engine/TouchInjector.h"

namespace layouttouch {

engine::Node* find(engine::Node* root, const std::string& path) {
    return LayoutManager::GetChildByID(path, root);
}

engine::Vec2 worldCentre(const engine::Node* node) {
    const engine::Size2& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

bool tap(engine::Node* root, const std::string& path, std::vector<engine::TouchDelegate*>* claimed) {
    engine::Node* node = find(root, path);
    if (!node) return false;
    std::vector<engine::TouchDelegate*> who = engine::TouchInjector::get().tap(worldCentre(node));
    if (claimed) *claimed = who;
    return true;
}

}  // namespace layouttouch
