/*
 * Reads the element's position attributes as text, converts them, shifts them by a window-relative
 * amount when one is given, and hands the result to a new ChatUI as its default place.
 */
#include "UI/Chat/ChatUIFactory.h"

#include <cstdlib>

#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/ZurEvadi.h"
#include "UI/Chat/ChatUI.h"
#include "engine/Geometry.h"
#include "engine/Stage.h"

engine::Node* ChatUIFactory::createControl(int priority, AttributeMap& attributes) {
    std::string x, y, rel;
    LayoutManager::GetValue("PositionX", x, attributes, "0");
    LayoutManager::GetValue("PositionY", y, attributes, "0");
    // strtod gives 0 for text without a leading number, so such a coordinate ends up at 0.
    engine::Vec2 pos(static_cast<float>(std::strtod(x.c_str(), nullptr)),
                     static_cast<float>(std::strtod(y.c_str(), nullptr)));
    if (LayoutManager::GetValue("RelPos", rel, attributes, "") && !rel.empty())
        pos = ZurEvadi::getPosByRel(pos, engine::parseVec2(rel), engine::Stage::get().winSize());
    ChatUI* chat = ChatUI::create(priority);
    if (!chat) return nullptr;
    chat->setDefaultPos(pos);
    return chat;
}
