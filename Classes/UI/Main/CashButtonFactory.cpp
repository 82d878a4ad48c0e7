/*
 * Turns the attributes of a "CashButton" layout element into a button: the icon name or else the
 * title picks the form, then the colour and text are applied to the result.
 */
#include "UI/Main/CashButtonFactory.h"

#include <string>

#include "Common/Layout/LayoutManager.h"
#include "UI/Main/CashButton.h"

engine::Node* CashButtonFactory::createControl(int priority, AttributeMap& attributes) {
    std::string background;
    LayoutManager::GetValue("FrameName", background, attributes, CashButton::kDefaultBackground);
    std::string icon;
    std::string title;
    CashButton* button = nullptr;
    // The title is read only when the icon lookup fails, so an element with both gets the icon
    // form.
    if (LayoutManager::GetValue("IconFrameName", icon, attributes, ""))
        button = CashButton::createWithIcon(background, priority, icon);
    else if (LayoutManager::GetValue("Title", title, attributes, ""))
        button = CashButton::createWithTitle(background, priority, title);
    if (!button) return nullptr;
    std::string value;
    if (LayoutManager::GetValue("LabelColor", value, attributes, ""))
        button->setLabelColor(LayoutManager::GetTextColor(value));
    if (LayoutManager::GetValue("Text", value, attributes, "")) button->setLabel(value.c_str());
    return button;
}
