#include "Common/SButtonList.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Log.h"

namespace {
int toInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}
}  // namespace

SButtonList* SButtonList::create(int width, int height) {
    SButtonList* list = new SButtonList(width, height);
    list->autorelease();
    return list;
}

SButtonList::SButtonList(int width, int height) : SScrollView(width, height) {
    setMask(engine::Rect2(0.f, 0.f, static_cast<float>(width), static_cast<float>(height)));
    setContent(engine::Node::create());
    setScrollEnabled(true);
}

SButtonList::~SButtonList() = default;

void SButtonList::addNode(engine::Node* node) {
    if (node == nullptr) {
        engine::Log::print("SButtonList::addNode() null node");
        return;
    }
    m_content->addChild(node);
}

engine::Rect2 SButtonList::getRect() {
    if (m_content->getChildren().empty()) return engine::Rect2();
    int left = INT_MAX, bottom = INT_MAX, right = INT_MIN;
    for (engine::Node* child : m_content->getChildren()) {
        const engine::Vec2 anchor = child->getAnchorPointInPoints();
        const int l = toInt(child->getPositionX() - anchor.x);
        const int b = toInt(child->getPositionY() - anchor.y);
        left = std::min(left, l);
        bottom = std::min(bottom, b);
        right = std::max(right, toInt(static_cast<float>(l) + child->getContentSize().width));
    }
    bottom = std::min(bottom, 0);
    return engine::Rect2(static_cast<float>(left), static_cast<float>(bottom),
                         static_cast<float>(static_cast<long long>(right) - left),
                         -static_cast<float>(bottom));
}
