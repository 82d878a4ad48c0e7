/*
 * Turns layout attributes into a MenuButton, passing on an optional image only when GetValue()
 * reports it, so an absent one leaves the button's default.
 */
#include "UI/Main/MenuButtonFactory.h"

#include <string>

#include "Common/Layout/LayoutManager.h"
#include "UI/Main/MenuButton.h"

engine::Node* MenuButtonFactory::createControl(int priority, AttributeMap& attributes) {
    std::string frame;
    // Tested before the button is made, so a missing name leaves nothing to release.
    if (!LayoutManager::GetValue("FrameName", frame, attributes, "")) return nullptr;
    std::string insetText;
    LayoutManager::GetValue("InsetRect", insetText, attributes, "{{0,0},{0,0}}");
    const engine::Rect2 insets = engine::parseRect2(insetText);
    MenuButton* button = MenuButton::create(priority);
    if (!button) return nullptr;
    // The same insets serve the down frame below.
    button->setUpFrame(frame.c_str(), insets);
    std::string value;
    if (LayoutManager::GetValue("DownFrameName", value, attributes, "")) button->setDownFrame(value.c_str(), insets);
    if (LayoutManager::GetValue("TextFrame", value, attributes, "")) button->setLabelFrame(value.c_str());
    if (LayoutManager::GetValue("IconFrameName", value, attributes, "")) button->setIcon(value.c_str());
    return button;
}
