/*
 * Stores the image names and the red-point flag apart from the sprites that show them.
 * initLayout() finds the children, updateData() puts the stored values on them, and a setter
 * changes a child directly if it has been found.
 */
#include "UI/Main/MenuButton.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/Sprite.h"

MenuButton::MenuButton() : SScale9ButtonItemBase(kLayout) {}

MenuButton* MenuButton::create(int priority) {
    MenuButton* button = new MenuButton();
    // Ownership passes to the autorelease pool only after init() succeeds, so a failed button is
    // deleted by hand.
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->setPriority(priority);
    button->autorelease();
    return button;
}

bool MenuButton::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(kDownScale);
    FindControl(&m_labelSprite, "2");
    FindControl(&m_iconSprite, "1");
    m_redPointNode = FindControl("3");
    return true;
}

void MenuButton::updateData() {
    if (m_labelSprite) m_labelSprite->setDisplayFrame(ZurEvadi::createIconSprite(m_labelFrame));
    // An empty icon name is skipped, which leaves the layout's own image in place until setIcon()
    // stores a name.
    if (m_iconSprite && !m_iconFrame.empty()) m_iconSprite->setDisplayFrame(ZurEvadi::createIconSprite(m_iconFrame));
    if (m_redPointNode) m_redPointNode->setVisible(m_redPoint);
}

void MenuButton::setLabelFrame(const char* name) {
    m_labelFrame = name ? name : "";
    if (m_labelSprite && name) m_labelSprite->setDisplayFrame(ZurEvadi::createIconSprite(m_labelFrame));
}

void MenuButton::setIcon(const char* name) {
    m_iconFrame = name ? name : "NullFrame.png";
    if (m_iconSprite) m_iconSprite->setDisplayFrame(ZurEvadi::createIconSprite(m_iconFrame));
}

void MenuButton::setRedPointVisible(bool visible) {
    m_redPoint = visible;
    if (m_redPointNode) m_redPointNode->setVisible(visible);
}

engine::Rect2 MenuButton::getRect() const {
    const engine::Size2& size = getContentSize();
    const engine::Vec2& anchor = getAnchorPoint();
    const engine::Vec2& position = getPosition();
    // Size 100x40, anchor (0.5, 0.5) and position (200, 100) give origin (150, 80). Scale is not
    // applied.
    return engine::Rect2(position.x - anchor.x * size.width, position.y - anchor.y * size.height, size.width,
                         size.height);
}
