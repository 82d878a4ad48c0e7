#include "Common/Controls/SSPopMenu.h"

#include <cmath>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/CMScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/ActionScaleTo.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Touch.h"

namespace {
const engine::Color3B kItemLabelColor(201, 254, 255);

// Calls the slot with the sender and the target kept alive.
void callSlot(const SSPopMenu::SCallbackSlot& slot, engine::Node* sender, void* data) {
    engine::Object* target = slot.m_target.get();
    if (target == nullptr || slot.m_selector == nullptr) return;
    const engine::CallNDFn selector = slot.m_selector;
    target->retain();
    (target->*selector)(sender, data);
    target->release();
}
}  // namespace

SSPopMenu* SSPopMenu::create(int width, int height) {
    SSPopMenu* menu = new SSPopMenu(width, height);
    menu->autorelease();
    return menu;
}

SSPopMenu::SSPopMenu(int width, int height)
    : m_dimension(static_cast<float>(width), static_cast<float>(height)), m_rawDimension(m_dimension) {
    m_touchMode = TouchMode::OneByOne;
    setVisible(false);
}

SSPopMenu::~SSPopMenu() = default;

// ---- items -----------------------------------------------------------------------------

void SSPopMenu::addMenuItem(int tag, const char* text, engine::Object* target, engine::CallNDFn selector,
                            int sound, const char* frame, const engine::Rect2& insets) {
    SItemMeta item;
    item.m_tag = tag;
    item.m_sound = sound;
    item.m_callback = SCallbackSlot(target, selector);
    if (text != nullptr) item.m_text = text;
    if (frame != nullptr && frame[0] != '\0') item.m_frame = frame;
    item.m_insets = insets;
    m_items.emplace_back(tag, item);
}

SSPopMenu::SItemMeta* SSPopMenu::findItem(int tag) {
    for (auto& entry : m_items)
        if (entry.first == tag) return &entry.second;
    return nullptr;
}

const SSPopMenu::SItemMeta* SSPopMenu::findItem(int tag) const {
    for (const auto& entry : m_items)
        if (entry.first == tag) return &entry.second;
    return nullptr;
}

void SSPopMenu::applyMenu() {
    int hidden = 0;
    for (const auto& entry : m_items)
        if (!entry.second.m_visible) ++hidden;
    m_dimension = m_rawDimension;
    m_dimension.height = m_rawDimension.height - static_cast<float>(kHiddenItemHeight * hidden);
    buildPanel();
    buildButtons();
}

void SSPopMenu::resize(int width, int height, bool apply) {
    m_rawDimension = engine::Size2(static_cast<float>(width), static_cast<float>(height));
    m_dimension = m_rawDimension;
    if (apply) applyMenu();
}

void SSPopMenu::buildPanel() {
    if (m_root != nullptr) {
        removeChild(m_root, true);
        m_root = nullptr;
        m_background = nullptr;
        m_title = nullptr;
        m_list = nullptr;
    }
    const float w = m_dimension.width;
    const float h = m_dimension.height;
    m_root = engine::Node::create();
    m_root->setPosition(0.f, h);
    addChild(m_root, 0);
    setTouchEnabled(true);

    m_background = engine::Scale9Sprite::createWithSpriteFrame(ZurEvadi::createIconSprite(kBackgroundFrame),
                                                               engine::Rect2(118.f, 54.f, 100.f, 1.f));
    if (m_background != nullptr) {
        m_root->addChild(m_background, 0);
        m_background->setAnchorPoint(engine::Vec2(0.f, 1.f));
        m_background->setPreferredSize(engine::Size2(w, h));
        m_background->setPosition(0.f, 0.f);
    } else {
        engine::Log::print("SSPopMenu::applyMenu() no frame %s", kBackgroundFrame);
    }

    m_title = engine::LabelTTF::create("", "Droid Sans", 22.f, engine::Size2(w, 32.f),
                                       engine::LabelTTF::kAlignCenter, engine::LabelTTF::kAlignMiddle);
    m_root->addChild(m_title, 0);
    m_title->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    m_title->setPosition(0.f, -43.f);

    m_list = CMScale9ButtonList::create(static_cast<int>(w - 56.f), static_cast<int>(h - 32.f - 26.f));
    m_root->addChild(m_list, 0);
    m_list->setScrollBarVisible(false);
    m_list->setScrollEnabled(false);
    m_list->setPosition(28.f, -58.f);
    m_list->setIgnoreFirstLineMargin(true);
    m_list->setMargin(10);
}

void SSPopMenu::buildButtons() {
    if (m_list == nullptr) return;
    // The items are copied: applying a callback may touch the recorded ones.
    const std::vector<std::pair<int, SItemMeta>> items = m_items;
    for (const auto& entry : items) {
        const SItemMeta& item = entry.second;
        if (!item.m_visible) continue;
        if (CMScale9Button* twin = getItemByTag(item.m_tag)) {
            twin->setLabel(item.m_text.c_str());
            twin->Enabled(item.m_enabled);
            setMenuItemCallback(item.m_tag, item.m_callback.m_target.get(), item.m_callback.m_selector);
            continue;
        }
        CMScale9Button* button = CMScale9Button::createWithFrameName(item.m_frame.c_str(), item.m_insets);
        if (button == nullptr) {
            engine::Log::print("SSPopMenu::applyMenu() no button for frame %s", item.m_frame.c_str());
            continue;
        }
        button->setContentSize(engine::Size2(static_cast<float>(m_list->getWidth()), kButtonHeight));
        m_list->addButton(button, true, this, ENGINE_CALLND(SSPopMenu::onMenuItemClicked));
        button->setTag(item.m_tag);
        button->setDisableFrame(kDisabledFrame, engine::Rect2());
        button->setLabel(item.m_text.c_str());
        button->setLabelColor(kItemLabelColor);
        if (!item.m_enabled) button->Enabled(false);
        if (item.m_sound != kKeepSound) button->setAudioEffect(item.m_sound);
    }
}

// ---- built panel -----------------------------------------------------------------------

void SSPopMenu::setTitle(const char* text) {
    if (m_title != nullptr && text != nullptr) m_title->setString(text);
}

void SSPopMenu::setTitleColor(const engine::Color3B& color) {
    if (m_title != nullptr) m_title->setColor(color);
}

CMScale9Button* SSPopMenu::getItemByTag(int tag) const {
    if (m_list == nullptr) return nullptr;
    return dynamic_cast<CMScale9Button*>(m_list->GetButtonByTag(tag));
}

std::string SSPopMenu::getText(int tag) const {
    CMScale9Button* button = getItemByTag(tag);
    return button != nullptr ? button->getLabel() : std::string();
}

void SSPopMenu::changeText(int tag, const char* text) {
    CMScale9Button* button = getItemByTag(tag);
    if (button != nullptr && text != nullptr) button->setLabel(text);
}

void SSPopMenu::changeMenuItemFrame(int tag, const char* frame, const engine::Rect2& insets) {
    CMScale9Button* button = getItemByTag(tag);
    if (button != nullptr && frame != nullptr) button->setNormalFrame(frame, insets);
}

void SSPopMenu::removeItem(int tag) {
    if (m_list != nullptr) m_list->removeButtonByTag(tag, true);
}

void SSPopMenu::applyItemCallback(CMScale9Button* button, int tag, engine::Object* target,
                                  engine::CallNDFn selector) {
    SItemMeta* item = findItem(tag);
    if (button == nullptr || item == nullptr) return;
    if (target != nullptr && selector != nullptr)
        button->setTapFunc(this, ENGINE_CALLND(SSPopMenu::onMenuItemClicked));
    else
        button->setTapFunc(nullptr, nullptr);
    item->m_callback = SCallbackSlot(target, selector);
}

void SSPopMenu::setMenuItemCallback(int tag, engine::Object* target, engine::CallNDFn selector) {
    applyItemCallback(getItemByTag(tag), tag, target, selector);
}

void SSPopMenu::setMenuItemCallbackWithIndex(int index, engine::Object* target, engine::CallNDFn selector) {
    if (m_list == nullptr || index < 0 || index >= m_list->count()) return;
    CMScale9Button* button = m_list->getButtons()[static_cast<size_t>(index)];
    applyItemCallback(button, button->getTag(), target, selector);
}

void SSPopMenu::setMenuCallBack(engine::Object* target, engine::CallNDFn selector) {
    m_menuCallback = SCallbackSlot(target, selector);
}

void SSPopMenu::setTouchOutFunc(engine::Object* target, engine::CallNDFn selector) {
    m_touchOutCallback = SCallbackSlot(target, selector);
}

void SSPopMenu::setMenuItemEnabled(int tag, bool enabled) {
    if (SItemMeta* item = findItem(tag)) item->m_enabled = enabled;
    if (CMScale9Button* button = getItemByTag(tag)) button->Enabled(enabled);
}

bool SSPopMenu::isMenuItemEnabled(int tag) const {
    const SItemMeta* item = findItem(tag);
    return item != nullptr && item->m_enabled;
}

void SSPopMenu::setMenuItemVisible(int tag, bool visible) {
    if (SItemMeta* item = findItem(tag)) item->m_visible = visible;
}

bool SSPopMenu::isMenuItemVisible(int tag) const {
    const SItemMeta* item = findItem(tag);
    return item != nullptr && item->m_visible;
}

int SSPopMenu::count() const {
    return m_list != nullptr ? m_list->count() : 0;
}

void SSPopMenu::setMenuScrollable(bool scrollable) {
    if (m_list == nullptr) return;
    m_list->setScrollBarVisible(false);
    m_list->setScrollEnabled(scrollable);
}

// ---- showing ---------------------------------------------------------------------------

void SSPopMenu::show(const engine::Vec2& point) {
    setPosition(point);
    show();
}

void SSPopMenu::show() {
    if (m_root != nullptr) {
        m_root->stopAllActions();
        m_root->setScaleY(0.1f);
        m_root->runAction(engine::ActionScaleTo::create(kUnrollSeconds, 1.f, 1.f));
    }
    setVisible(true);
}

bool SSPopMenu::isTouchInRect(engine::Touch* touch) const {
    if (touch == nullptr) return false;
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    return p.x >= 0.f && p.y >= 0.f && p.x <= m_dimension.width && p.y <= m_dimension.height;
}

void SSPopMenu::onMenuItemClicked(engine::Node* node, void* data) {
    if (node == nullptr) return;
    // A disabled item shows its grey face but keeps reporting taps: it chooses nothing.
    const auto* button = dynamic_cast<const CMScale9Button*>(node);
    if (button != nullptr && !button->getEnabled()) return;
    // A callback may release the menu.
    retain();
    setVisible(false);
    if (m_menuCallback.isSet()) {
        callSlot(m_menuCallback, node, data);
    } else if (const SItemMeta* item = findItem(node->getTag())) {
        if (item->m_callback.isSet()) {
            const SCallbackSlot slot = item->m_callback;
            SSPopMenuArg arg;
            arg.m_tag = item->m_tag;
            arg.m_data = data;
            callSlot(slot, node, &arg);
        }
    }
    release();
}

// ---- engine ----------------------------------------------------------------------------

bool SSPopMenu::isVisible() const {
    for (const engine::Node* n = this; n != nullptr; n = n->getParent())
        if (!n->engine::Node::isVisible()) return false;
    return true;
}

bool SSPopMenu::onTouchBegan(engine::Touch* touch) {
    if (!isVisible() || !isTouchEnabled()) return false;
    if (isTouchInRect(touch)) {
        if (m_list != nullptr) m_list->ccTouchBegan(touch);
        return true;
    }
    retain();
    callSlot(m_touchOutCallback, this, nullptr);
    setVisible(false);
    release();
    return false;
}

void SSPopMenu::onTouchEnded(engine::Touch* touch) {
    if (m_list != nullptr) m_list->ccTouchEnded(touch);
}

void SSPopMenu::onTouchCancelled(engine::Touch* touch) {
    // The list's pressed row goes up without a click.
    if (m_list != nullptr) m_list->ccTouchCancelled(touch);
}
