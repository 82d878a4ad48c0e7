/*
 * Builds a chat text panel from layout attributes: the size is worked out first, the panel is made
 * with it, and the optional settings are applied afterwards.
 */
#include "UI/Chat/ChatMsgContPanelFactory.h"

#include "Common/Layout/LayoutManager.h"
#include "UI/Chat/ChatMsgContPanel.h"
#include "engine/Geometry.h"
#include "engine/IntCast.h"
#include "engine/Log.h"
#include "engine/Stage.h"

engine::Node* ChatMsgContPanelFactory::createControl(int priority, AttributeMap& attributes) {
    std::string x, y, v;
    if (!LayoutManager::GetValue("SizeX", x, attributes, "") ||
        !LayoutManager::GetValue("SizeY", y, attributes, "")) {
        engine::Log::print("ChatMsgContPanelFactory::createControl() no SizeX and SizeY: no panel");
        return nullptr;
    }
    // Summed as double and clamped to int only at creation, so fractions of the window share
    // survive until then. SizeX 100 with a RelSize width of 0.5 in a window 960 wide gives 580.
    double width = LayoutManager::GetInt(x);
    double height = LayoutManager::GetInt(y);
    if (LayoutManager::GetValue("RelSize", v, attributes, "") && !v.empty()) {
        const engine::Size2 rel = engine::parseSize2(v);
        const engine::Size2 win = engine::Stage::get().winSize();
        width += static_cast<double>(rel.width) * win.width;
        height += static_cast<double>(rel.height) * win.height;
    }
    LayoutManager::GetValue("LientHeight", v, attributes, "25");
    ChatMsgContPanel* panel = ChatMsgContPanel::create(engine::clampToInt(width), engine::clampToInt(height),
                                                       LayoutManager::GetInt(v));
    if (!panel) return nullptr;
    panel->setPriority(priority);
    // Set only when the attribute is present; otherwise the panel keeps its own default.
    if (LayoutManager::GetValue("ScrollEnabled", v, attributes, ""))
        panel->setScrollEnabled(LayoutManager::IsTrue(v));
    if (LayoutManager::GetValue("ScrollBarVisible", v, attributes, ""))
        panel->setScrollBarVisible(LayoutManager::IsTrue(v));
    // Appended last, once size, line height and scroll settings are in place.
    if (LayoutManager::GetValue("Text", v, attributes, "") && !v.empty()) panel->appendData(v);
    return panel;
}
