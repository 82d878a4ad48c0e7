/*
 * Assembles a drop-down selector from a field button, carrying an arrow and a caption, and a
 * hidden pop-up made of a stretched back, a touch layer and a radio list. create runs iniUI, which
 * builds the pop-up and then the field; rows are added afterwards through addItem. A tap on the
 * field or the arrow toggles the pop-up. A row picked in the list goes through onSelectItemChanged
 * to setSelectItem, which stores its tag, copies its caption and calls the owner, and then the
 * pop-up hides. showPopup and hidePopup are where the shown flag, the visibility of back and list,
 * and the arrow's flip change together.
 */
#include "Common/Controls/ComboBox.h"

#include <algorithm>
#include <cmath>

#include "Common/Controls/PopupLayer.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/IntCast.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace {
const engine::Color3B kRowLabelColor(201, 254, 255);
const engine::Color3B kFieldLabelColor(5, 230, 235);

int whole(float v) {
    return engine::clampToInt(v);
}

// Tests in the node's own space, where the content rect starts at (0, 0), so the node's position
// and its parents' transforms are already accounted for by the conversion.
bool inside(const engine::Node* node, engine::Touch* touch) {
    const engine::Vec2 p = node->convertTouchToNodeSpace(touch);
    const engine::Size2& size = node->getContentSize();
    return engine::Rect2(0.f, 0.f, size.width, size.height).containsPoint(p);
}
}  // namespace

// Returns an autoreleased box, or null when the arrow or pop-up frame name is null. A null
// fieldFrame is accepted, and a name whose frame cannot be loaded is only logged by the builders.
ComboBox* ComboBox::create(int width, int height, const char* arrowFrame, const char* fieldFrame,
                           const engine::Rect2& fieldInsets, const char* popupFrame,
                           const engine::Rect2& popupInsets, int priority, bool popupAbove, bool arrowAtRight,
                           int textOffset) {
    ComboBox* box = new ComboBox(width, height, priority, popupAbove, arrowAtRight);
    if (!box->iniUI(arrowFrame, fieldFrame, fieldInsets, popupFrame, popupInsets, textOffset)) {
        engine::Log::print("ComboBox::create() no %s frame", arrowFrame == nullptr ? "arrow" : "pop-up");
        // The box has not been autoreleased yet, so the reference from new is given back here
        // directly.
        box->release();
        return nullptr;
    }
    box->autorelease();
    return box;
}

ComboBox::ComboBox(int width, int height, int priority, bool popupAbove, bool arrowAtRight)
    : m_boxSize(static_cast<float>(width), static_cast<float>(height)),
      m_popupAbove(popupAbove),
      m_basePriority(priority),
      m_arrowAtRight(arrowAtRight) {}

ComboBox::~ComboBox() = default;

bool ComboBox::iniUI(const char* arrowFrame, const char* fieldFrame, const engine::Rect2& fieldInsets,
                     const char* popupFrame, const engine::Rect2& popupInsets, int textOffset) {
    if (arrowFrame == nullptr || popupFrame == nullptr) return false;
    // Sets the box's own priority; the parts derive theirs from m_basePriority with fixed offsets.
    setTouchPriority(m_basePriority);
    // The box height covers field and pop-up together, so the pop-up gets what is left after
    // kFieldHeight.
    createPopFiled(whole(m_boxSize.width), whole(m_boxSize.height - kFieldHeight), popupFrame, popupInsets);
    createTextFiled(whole(m_boxSize.width), kFieldHeight, arrowFrame, fieldFrame, fieldInsets, textOffset);
    return true;
}

void ComboBox::createPopFiled(int width, int height, const char* frame, const engine::Rect2& insets) {
    const float w = static_cast<float>(width);
    const float p = static_cast<float>(height);
    // Allows a rebuild. The touch layer is a child of the back and leaves with it, so both
    // pointers are cleared.
    if (m_popupBack != nullptr) {
        removeChild(m_popupBack, true);
        m_popupBack = nullptr;
        m_popupLayer = nullptr;
    }
    m_popupBack = engine::Scale9Sprite::createWithSpriteFrame(ZurEvadi::createIconSprite(frame), insets);
    if (m_popupBack != nullptr) {
        addChild(m_popupBack, 0);
        m_popupBack->setContentSize(engine::Size2(w + 10.f, p));
        m_popupBack->setVisible(false);
        m_popupBack->setAnchorPoint(engine::Vec2(0.f, 0.f));
        if (m_popupAbove)
            m_popupBack->setPosition(-10.f, 5.f);
        else
            m_popupBack->setPosition(-2.f, 48.f - p);

        m_popupLayer = PopupLayer::create();
        if (m_popupLayer != nullptr) {
            m_popupBack->addChild(m_popupLayer);
            // The parts use staggered priorities: with a base of -100 this layer gets -109, the
            // list and the field -110 and the arrow -120. Changing one offset alters how the parts
            // rank for the same touch.
            m_popupLayer->setPriority(m_basePriority - 9);
            m_popupLayer->setContentSize(engine::Size2(w + 10.f, p));
            m_popupLayer->setTouchFullMode(false);
            // The layer has the same size as the back, and its touch-out call ends in hidePopup.
            m_popupLayer->setTouchOutFunc(this, ENGINE_CALLND(ComboBox::onAutoHideChooseList));
        }
    } else {
        engine::Log::print("ComboBox::createPopFiled() no frame %s", frame);
    }

    // The list is a child of the box, not of the back, so it has to be removed, shown and hidden
    // separately.
    if (m_list != nullptr) {
        removeChild(m_list, true);
        m_list = nullptr;
    }
    // The list is 18 points narrower and 24 shorter than the pop-up size: 200 x 300 gives 182 x
    // 276.
    const int listWidth = whole(w - 18.f);
    const int listHeight = whole(p - 24.f);
    m_list = SScale9RadioButtonList::create(listWidth, listHeight);
    m_list->setVisible(false);
    m_list->setPriority(m_basePriority - 10);
    addChild(m_list, 0);
    // The qualified call sets the plain node size and bypasses any setContentSize override of the
    // list class.
    m_list->engine::Node::setContentSize(engine::Size2(w - 18.f, p - 24.f));
    // Starts off; addItem turns scrolling on once a row no longer fits.
    m_list->setScrollEnabled(false);
    m_list->ignoreAnchorPointForPosition(false);
    m_list->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    m_list->setMargin(1);
    m_list->setIgnoreFirstLineMargin(true);
    // Integer halving drops the odd point: a width of 201 gives 100. It is the list's centre line,
    // matching the 0.5 anchor.
    const float x = static_cast<float>(width / 2);
    if (m_popupAbove)
        m_list->setPosition(x, static_cast<float>(whole(p - 24.f + 10.f)));
    else
        m_list->setPosition(x, -3.f);
    m_list->setCallback(this, ENGINE_CALLND(ComboBox::onSelectItemChanged));
}

void ComboBox::createTextFiled(int width, int height, const char* arrowFrame, const char* fieldFrame,
                               const engine::Rect2& fieldInsets, int textOffset) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Arrow and caption are children of the field, so removing it invalidates all three pointers.
    if (m_field != nullptr) {
        removeChild(m_field, true);
        m_field = nullptr;
        m_arrow = nullptr;
        m_fieldLabel = nullptr;
    }
    // Without a frame the field still has to exist, because it takes the taps and carries the
    // arrow and the caption; kNullFrame with 1 x 1 insets stands in.
    m_field = fieldFrame != nullptr
                  ? SScale9Button::createWithFrame(fieldFrame, fieldInsets)
                  : SScale9Button::createWithFrame(kNullFrame, engine::Rect2(0.f, 0.f, 1.f, 1.f));
    if (m_field == nullptr) {
        engine::Log::print("ComboBox::createTextFiled() no field button");
        return;
    }
    m_field->setPriority(m_basePriority - 10);
    addChild(m_field, 0);
    m_field->setContentSize(engine::Size2(w, h));
    m_field->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_field->setPosition(static_cast<float>(width / 2), 24.5f);
    m_field->setDownScale(0.98f);
    // Field and arrow share one handler, so a tap on either toggles the pop-up.
    m_field->setTapFunc(this, ENGINE_CALLND(ComboBox::onArrowBtnClick));

    m_arrow = SButton::createWithFrameName(arrowFrame);
    float arrowX = 0.f;
    float arrowWidth = 0.f;
    if (m_arrow != nullptr) {
        m_arrow->setPriority(m_basePriority - 20);
        m_field->addChild(m_arrow);
        m_arrow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The arrow's closed look, the same flip that hidePopup restores.
        m_arrow->setFlipY(!m_popupAbove);
        arrowWidth = m_arrow->getContentSize().width;
        // Only shrinks: an arrow 60 points wide gets 0.8, one of 40 keeps its size. arrowWidth
        // remains the unscaled width for the caption's position below.
        if (arrowWidth > 48.f) m_arrow->setScale(48.f / arrowWidth);
        // Positions inside the field count from its centre. For a width of 200 an arrow at the
        // right has its right edge at 100 - 8 = 92, and one at the left with textOffset 0 has its
        // left edge at 14 - 100 = -86.
        if (m_arrowAtRight) {
            m_arrow->setAnchorPoint(engine::Vec2(1.f, 0.5f));
            arrowX = static_cast<float>(whole(w / 2.f - 8.f));
        } else {
            m_arrow->setAnchorPoint(engine::Vec2(0.f, 0.5f));
            arrowX = static_cast<float>(whole(14.f - w / 2.f + static_cast<float>(textOffset)));
        }
        m_arrow->setPosition(arrowX, 0.f);
        m_arrow->setDownScale(0.96f);
        m_arrow->setCustomTouchSize(engine::Size2(48.f, 49.f));
        m_arrow->setTapFunc(this, ENGINE_CALLND(ComboBox::onArrowBtnClick));
    } else {
        engine::Log::print("ComboBox::createTextFiled() no arrow frame %s", arrowFrame);
    }

    float textX = 0.f;
    // With the arrow at the right, textOffset moves only the caption: width 200 and offset 5 give
    // -80 + 5 = -75. With it at the left, the offset has already moved the arrow and reaches the
    // caption through arrowX: -86 + 10 and an arrow 30 wide give -46.
    if (m_arrowAtRight) {
        textX = static_cast<float>(whole(20.f - w / 2.f) + textOffset);
    } else {
        textX = static_cast<float>(whole(10.f + arrowX));
        textX = static_cast<float>(whole(textX + arrowWidth));
    }
    m_fieldLabel = engine::LabelTTF::create("CombBox", "Droid Sans", 24.f, engine::Size2(w - 48.f - textX, h),
                                            engine::LabelTTF::kAlignLeft, engine::LabelTTF::kAlignMiddle);
    m_field->addChild(m_fieldLabel);
    m_fieldLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    m_fieldLabel->setPosition(textX, 0.f);
    m_fieldLabel->setColor(kFieldLabelColor);
}

// ---- rows ------------------------------------------------------------------------------

void ComboBox::addItem(int tag, const char* text) {
    SScale9ToggleButton* row =
        SScale9ToggleButton::createWithFrameNamePrefix(kItemFramePrefix, engine::Rect2(56.f, 20.f, 1.f, 1.f));
    if (row == nullptr) {
        engine::Log::print("ComboBox::addItem() no row of %s", kItemFramePrefix);
        return;
    }
    // Only the height of 50 lasts; the other addItem replaces the width with the list's.
    row->setContentSize(engine::Size2(118.f, 50.f));
    // Set before the row joins the list, because selection finds rows by tag.
    row->setTag(tag);
    addItem(row);
    if (text != nullptr) row->setLabel(text);
    row->setLableColor(kRowLabelColor, kRowLabelColor);
}

void ComboBox::addItem(SScale9ToggleButton* row) {
    if (m_list == nullptr || row == nullptr) return;
    // Read before the row is added, so the first row gets 0.
    row->setIndex(m_list->count());
    row->setContentSize(
        engine::Size2(static_cast<float>(m_list->getDimensionWidth()), row->getContentSize().height));
    // Adding also places the row, and the check below needs that position.
    m_list->addButton(row, true, nullptr, nullptr, -1);
    // Compares the row's distance from the top with the room left for one row. In a list 276 high
    // with rows of 50 the limit is 226: a row at y = -178 leaves scrolling off, one at -229 turns
    // it on. Once on, it is not switched off here.
    if (!m_list->isScrollEnabled() &&
        std::fabs(row->getPositionY()) >
            static_cast<float>(m_list->getDimensionHeight()) - row->getContentSize().height)
        m_list->setScrollEnabled(true);
}

int ComboBox::count() const {
    return m_list != nullptr ? m_list->count() : 0;
}

// ---- choice ----------------------------------------------------------------------------

void ComboBox::setSelectItem(SScale9Button* row, bool notify) {
    if (row == nullptr) return;
    m_selectedTag = row->getTag();
    if (m_fieldLabel != nullptr) m_fieldLabel->setString(row->getLabel());
    if (!notify) return;
    engine::Object* target = m_changeTarget.get();
    if (target == nullptr || m_changeSelector == nullptr) return;
    // Copied because the callback may install another function through setSeclectChangFunc while
    // this one is running.
    const engine::CallNDFn selector = m_changeSelector;
    // The callback may drop the last outside reference to the box or to its target; holding both
    // keeps them alive until the call returns.
    retain();
    target->retain();
    (target->*selector)(this, nullptr);
    target->release();
    release();
}

bool ComboBox::setSelectItemByTag(int tag, bool notify) {
    if (m_list == nullptr) return false;
    SScale9Button* row = m_list->GetButtonByTag(tag);
    if (row == nullptr) return false;
    m_list->setSelectedID(row->getTag(), false);
    setSelectItem(row, notify);
    return false;
}

bool ComboBox::setSelectItemByIndex(int position, bool notify) {
    if (m_list == nullptr || position < 0 || m_list->count() == 0) return false;
    // A position past the end picks the last row: 9 in a list of 4 selects row 3. Negative
    // positions and an empty list were refused above.
    const int at = std::min(position, m_list->count() - 1);
    SScale9Button* row = m_list->getButtons()[static_cast<size_t>(at)];
    // The list is updated before the owner is told, since the callback may ask currentItem, which
    // reads the selection from the list.
    m_list->setSelectedID(row->getTag(), false);
    setSelectItem(row, notify);
    return true;
}

SScale9Button* ComboBox::currentItem() const {
    // A tag of -1 stands for no choice, so a row that carries this tag is not reported as the
    // current item even after it was picked.
    if (m_list == nullptr || m_selectedTag == -1) return nullptr;
    return dynamic_cast<SScale9Button*>(m_list->getSelectedButton());
}

void ComboBox::setSeclectChangFunc(engine::Object* target, engine::CallNDFn selector) {
    m_changeTarget.reset(target);
    m_changeSelector = selector;
}

// ---- pop-up ----------------------------------------------------------------------------

void ComboBox::setArrowFlip(bool flip) {
    if (m_arrow != nullptr) m_arrow->setFlipY(flip);
}

// Without a back picture the list stays hidden and m_popupShown stays false; only the arrow turns.
void ComboBox::showPopup() {
    if (m_popupBack != nullptr) {
        m_popupBack->setVisible(true);
        if (m_list != nullptr) m_list->setVisible(true);
        m_popupShown = true;
    }
    setArrowFlip(m_popupAbove);
}

// Also called when the pop-up is already hidden, where it sets the same state again.
void ComboBox::hidePopup() {
    if (m_popupBack != nullptr) {
        m_popupBack->setVisible(false);
        if (m_list != nullptr) m_list->setVisible(false);
        m_popupShown = false;
    }
    setArrowFlip(!m_popupAbove);
}

// Covers the field's strip only, from the box's position upwards; the pop-up is not included,
// shown or not.
engine::Rect2 ComboBox::getRect() const {
    return engine::Rect2(getPosition(), engine::Size2(m_boxSize.width, static_cast<float>(kFieldHeight)));
}

void ComboBox::setTextFieldFontColor(const engine::Color3B& color) {
    if (m_fieldLabel != nullptr) m_fieldLabel->setColor(color);
}

// ---- handlers --------------------------------------------------------------------------

void ComboBox::onArrowBtnClick(engine::Node*, void*) {
    if (m_popupShown)
        hidePopup();
    else
        showPopup();
}

void ComboBox::onSelectItemChanged(engine::Node* row, void*) {
    // The owner's callback inside setSelectItem may release the box, and hidePopup still needs it
    // afterwards.
    retain();
    // A sender that is not an SScale9Button casts to null: the choice stays as it was, but the
    // pop-up still closes.
    setSelectItem(dynamic_cast<SScale9Button*>(row), true);
    hidePopup();
    release();
}

void ComboBox::onAutoHideChooseList(engine::Node*, void*) {
    hidePopup();
}

// ---- engine ----------------------------------------------------------------------------

void ComboBox::setTouchEnabled(bool enabled) {
    engine::Layer::setTouchEnabled(enabled);
    // Field and arrow take touches on their own, so switching off the layer alone would leave them
    // working.
    if (m_field != nullptr) m_field->setTouchEnabled(enabled);
    if (m_arrow != nullptr) m_arrow->setTouchEnabled(enabled);
}

void ComboBox::registerWithTouchDispatcher() {
    engine::TouchDispatcher& d = engine::TouchDispatcher::get();
    // A box that is already registered only has its priority updated, which avoids a second entry
    // for the same delegate.
    if (d.isRegistered(this))
        d.setPriority(getTouchPriority(), this);
    else
        d.addTargetedDelegate(this, getTouchPriority(), true);
}

bool ComboBox::onTouchBegan(engine::Touch* touch) {
    if (!isTouchEnabled() || !isVisible()) return false;
    // While the pop-up is closed the box claims nothing and leaves the touch to others; the field
    // and arrow buttons handle their own taps.
    if (m_popupBack != nullptr && !m_popupBack->isVisible()) return false;
    const bool onField = m_field != nullptr && inside(m_field, touch);
    const bool onPopup = m_popupBack != nullptr && inside(m_popupBack, touch);
    // Claims touches on the field or the open pop-up, so that they are not taken for a tap
    // outside.
    if (onField || onPopup) return true;
    // A touch elsewhere closes the pop-up but is not claimed, so whatever lies under it can still
    // react.
    hidePopup();
    return false;
}
