/*
 * Builds list rows in six styles, from a thin line to a progress bar, out of one layout with a
 * group of controls per style. The create functions only store texts and numbers in the new row.
 * initLayout finds the controls of the style and notes their starting positions; updateData then
 * writes the stored values into them, sizes the row and has the list place it. initLayout must
 * therefore succeed before updateData can show anything.
 */
#include "UI/ShipRD/ShipModelInfoItem.h"

#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "engine/LabelTTF.h"

namespace {

struct StyleSize {
    ShipModelInfoItem::EStyle style;
    float height;
};
const StyleSize kSizes[] = {
    {ShipModelInfoItem::kStyleLine, 4.f},       {ShipModelInfoItem::kStyleOneString, 34.f},
    {ShipModelInfoItem::kStyleTwoString, 30.f}, {ShipModelInfoItem::kStyleResource, 70.f},
    {ShipModelInfoItem::kStyleProgress, 30.f},  {ShipModelInfoItem::kStyleTwoLineString, 47.f},
};

// The new object holds one reference: a failed init gives it up at once, a good one leaves it to
// the autorelease pool, so a caller that keeps the row must retain it.
ShipModelInfoItem* make(ShipModelInfoItem::EStyle style) {
    ShipModelInfoItem* row = new ShipModelInfoItem(style);
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    // A style without an entry in kSizes would keep the size it has after init.
    for (const StyleSize& s : kSizes)
        if (s.style == style) row->setContentSize(engine::Size2(ShipModelInfoItem::kWidth, s.height));
    row->autorelease();
    return row;
}

float heightOf(const engine::Node* node) {
    return node ? node->getContentSize().height : 0.f;
}

float widthOf(const engine::Node* node) {
    return node ? node->getContentSize().width : 0.f;
}

}  // namespace

ShipModelInfoItem::ShipModelInfoItem(EStyle style) : SScale9ButtonItemBase(kLayout), m_style(style) {}

ShipModelInfoItem::~ShipModelInfoItem() = default;

ShipModelInfoItem* ShipModelInfoItem::createLineStyle() {
    return make(kStyleLine);
}

ShipModelInfoItem* ShipModelInfoItem::createOnStringStyle(const std::string& text) {
    ShipModelInfoItem* row = make(kStyleOneString);
    if (row) row->setText(text.c_str(), nullptr, nullptr);
    return row;
}

ShipModelInfoItem* ShipModelInfoItem::createTwoStringStyle(const std::string& text1, const std::string& text2,
                                                           const std::string& text3) {
    ShipModelInfoItem* row = make(kStyleTwoString);
    if (row) row->setText(text1.c_str(), text2.c_str(), text3.c_str());
    return row;
}

ShipModelInfoItem* ShipModelInfoItem::createWithReousece(const std::string& text, int value1, int value2,
                                                         int value3, int value4, int value5, int value6) {
    ShipModelInfoItem* row = make(kStyleResource);
    if (!row) return nullptr;
    row->setText(text.c_str(), nullptr, nullptr);
    row->setValue(value1, value2, value3, value4, value5, value6);
    return row;
}

ShipModelInfoItem* ShipModelInfoItem::createWithProgress(const std::string& text, int value1, int value2,
                                                         int value3, int value4) {
    ShipModelInfoItem* row = make(kStyleProgress);
    if (!row) return nullptr;
    row->setText(text.c_str(), nullptr, nullptr);
    row->setValue(value1, value2, value3, value4, 0, 0);
    return row;
}

ShipModelInfoItem* ShipModelInfoItem::createTwoLineStringStyle(const std::string& text1,
                                                               const std::string& text2) {
    ShipModelInfoItem* row = make(kStyleTwoLineString);
    if (row) row->setText(text1.c_str(), text2.c_str(), nullptr);
    return row;
}

// Null becomes an empty string, since a std::string cannot be assigned from null. The labels do
// not change until updateData.
void ShipModelInfoItem::setText(const char* text1, const char* text2, const char* text3) {
    m_texts[0] = text1 ? text1 : "";
    m_texts[1] = text2 ? text2 : "";
    m_texts[2] = text3 ? text3 : "";
}

void ShipModelInfoItem::setValue(int value1, int value2, int value3, int value4, int value5, int value6) {
    const int values[6] = {value1, value2, value3, value4, value5, value6};
    for (int i = 0; i < 6; ++i) m_values[i] = values[i];
}

// The colour goes straight to the label and is not stored, so a call before initLayout has found
// the label does nothing.
void ShipModelInfoItem::setText1Color(const engine::Color3B& color) {
    if (m_labels[0]) m_labels[0]->setColor(color);
}

void ShipModelInfoItem::setText2Color(const engine::Color3B& color) {
    if (m_labels[1]) m_labels[1]->setColor(color);
}

const std::string& ShipModelInfoItem::getText(int n) const {
    static const std::string empty;
    return n >= 1 && n <= 3 ? m_texts[n - 1] : empty;
}

int ShipModelInfoItem::getValue(int n) const {
    return n >= 1 && n <= 6 ? m_values[n - 1] : 0;
}

engine::Node* ShipModelInfoItem::getGroup(int n) const {
    return n >= 1 && n <= 6 ? m_groups[n - 1] : nullptr;
}

engine::LabelTTF* ShipModelInfoItem::getLabel(int n) const {
    return n >= 1 && n <= 4 ? m_labels[n - 1] : nullptr;
}

// A hidden row returns false before any control is looked up, so its layout has to wait until it
// is visible.
bool ShipModelInfoItem::initLayout() {
    if (!isVisible()) return false;
    if (!SScale9ButtonItemBase::initLayout()) return false;
    static const char* const kGroups[6] = {"1", "2", "3", "4", "5", "6"};
    for (int i = 0; i < 6; ++i) {
        m_groups[i] = FindControl(kGroups[i]);
        if (m_groups[i]) m_groups[i]->setVisible(false);
    }
    // The style value is used as the group index, so the EStyle values must run from 0 to 5 in the
    // order of the layout groups "1" to "6".
    engine::Node* group = m_groups[m_style];
    switch (m_style) {
        case kStyleLine:
            break;
        case kStyleOneString:
            FindControl(&m_labels[0], "1", group);
            break;
        case kStyleTwoString:
            FindControl(&m_labels[0], "1", group);
            FindControl(&m_labels[1], "2", group);
            FindControl(&m_labels[2], "3", group);
            if (m_labels[2]) m_labels[2]->setVisible(false);
            // updateData raises this label when the text wraps, and measures from this saved
            // height each time.
            if (m_labels[0]) m_savedLabel1Y = m_labels[0]->getPositionY();
            break;
        case kStyleResource:
            FindControl(&m_labels[0], "1", group);
            FindControl(&m_numberA, "2/1", group);
            FindControl(&m_numberB, "3/1", group);
            FindControl(&m_labels[2], "5", group);
            FindControl(&m_labels[3], "6", group);
            if (m_labels[2]) m_labels[2]->setVisible(false);
            if (m_labels[3]) m_labels[3]->setVisible(false);
            // The saved parent positions are the fixed start for the shift in updateData, so
            // repeated updates do not add up.
            if (m_numberA && m_numberA->getParent()) m_savedGroupA = m_numberA->getParent()->getPosition();
            if (m_numberB && m_numberB->getParent()) m_savedGroupB = m_numberB->getParent()->getPosition();
            break;
        case kStyleProgress:
            FindControl(&m_labels[0], "1", group);
            FindControl(&m_bar, "2", group);
            FindControl(&m_labels[1], "3", group);
            break;
        case kStyleTwoLineString:
            FindControl(&m_labels[0], "1", group);
            FindControl(&m_labels[1], "2", group);
            break;
    }
    if (group) group->setVisible(true);
    m_savedSize = getContentSize();
    m_root->setVisible(false);
    return true;
}

// Strings are set first and the row is placed last, because the label sizes depend on the text. A
// row without a list stops halfway, its root still hidden as initLayout left it.
void ShipModelInfoItem::updateData() {
    engine::LabelTTF* label1 = m_labels[0];
    engine::LabelTTF* label2 = m_labels[1];
    engine::LabelTTF* label3 = m_labels[2];
    engine::LabelTTF* label4 = m_labels[3];
    switch (m_style) {
        case kStyleLine:
            break;
        case kStyleOneString:
            if (label1) label1->setString(m_texts[0]);
            break;
        case kStyleTwoString:
            if (label1) label1->setString(m_texts[0]);
            if (label2) label2->setString(m_texts[1]);
            // The third text is optional. When present, label 2 is moved to end 4 units left of
            // it: label 3 at x 300 and 40 wide puts label 2 at 256.
            if (!m_texts[2].empty() && label3) {
                label3->setVisible(true);
                label3->setString(m_texts[2]);
                if (label2) label2->setPositionX(label3->getPositionX() - widthOf(label3) - 4.f);
            }
            break;
        case kStyleResource: {
            if (label1) label1->setString(m_texts[0]);
            if (m_numberA) m_numberA->setString(ZurEvadi::stringWithFormat("%d", m_values[0]));
            if (m_numberB) m_numberB->setString(ZurEvadi::stringWithFormat("%d", m_values[1]));
            engine::Node* groupA = m_numberA ? m_numberA->getParent() : nullptr;
            engine::Node* groupB = m_numberB ? m_numberB->getParent() : nullptr;
            // The fourth and fifth values are in hundredths, so 250 is formatted as 2.5. A
            // positive one shows its label and pushes the number group left by the label's width
            // plus 4: a group saved at x 200 beside a label 50 wide moves to 146.
            if (m_values[3] > 0 && label3) {
                label3->setVisible(true);
                label3->setString(
                    localizedFormat("ShipModelInfoItem_1", static_cast<float>(m_values[3]) * 0.01f));
                if (groupA) groupA->setPositionX(m_savedGroupA.x - widthOf(label3) - 4.f);
            }
            if (m_values[4] > 0 && label4) {
                label4->setVisible(true);
                label4->setString(
                    localizedFormat("ShipModelInfoItem_1", static_cast<float>(m_values[4]) * 0.01f));
                if (groupB) groupB->setPositionX(m_savedGroupB.x - widthOf(label4) - 4.f);
            }
            break;
        }
        case kStyleProgress:
            if (label1) label1->setString(m_texts[0]);
            if (m_bar) {
                m_bar->setMinValue(0);
                m_bar->setMaxValue(m_values[2]);
                m_bar->setValue(m_values[0]);
                // A chain without a maximum shows an empty bar.
                if (m_values[2] > 0)
                    m_bar->UpdateBar(true);
                else
                    m_bar->setPercent(0.f, true);
            }
            if (label2) {
                // The fourth value picks the longer text: 2, 3 and 8 as first, fourth and third
                // values are formatted in that order, while a fourth value of 0 leaves 2 and 8.
                if (m_values[3] > 0)
                    label2->setString(
                        localizedFormat("ShipModelInfoItem_3", m_values[0], m_values[3], m_values[2]));
                else
                    label2->setString(localizedFormat("ShipModelInfoItem_2", m_values[0], m_values[2]));
            }
            break;
        case kStyleTwoLineString:
            if (label1) label1->setString(m_texts[0] + ": ");
            if (label2) label2->setString(m_texts[1]);
            // A second text above the limit makes the row as high as both labels, with label 1 on
            // top: heights of 20 and 60 give a row of 80, label 1 at y 60 and the root at y -40.
            if (heightOf(label2) > kTwoLineHeight) {
                const engine::Size2 size(kWidth, heightOf(label1) + heightOf(label2));
                setContentSize(size);
                if (label1) label1->setPositionY(heightOf(label2));
                if (m_root) m_root->setPosition(engine::Vec2(-size.width / 2.f, -size.height / 2.f));
            }
            break;
    }

    if (!m_list) return;
    if (m_style == kStyleTwoString) {
        float offset = 0.f;
        if (label1) {
            // Starting from the saved size and label height keeps a second update from growing the
            // row again.
            engine::Size2 size = m_savedSize;
            label1->setPositionY(m_savedLabel1Y);
            if (shouldAddNewLine()) {
                // Label 1 moves up by the whole-number height of label 2. With a saved height of
                // 30 and labels 20 and 24.7 high, h2 is 24, offset is 5 and the row becomes 49
                // high.
                const float h2 = static_cast<float>(static_cast<int>(heightOf(label2)));
                offset = (m_savedSize.height - heightOf(label1)) / 2.f;
                size.height += h2 - offset;
                label1->setPositionY(m_savedLabel1Y + h2);
            }
            setContentSize(size);
        }
        const engine::Size2& size = getContentSize();
        // The root is centred on the row and lowered by the offset: the 49 high row above gets y
        // -24.5 - 5 = -29.5.
        if (m_root) m_root->setPosition(engine::Vec2(-size.width / 2.f, -size.height / 2.f - offset));
        ignoreAnchorPointForPosition(false);
        setAnchorPoint(engine::Vec2(0.f, 0.f));
    }
    // The list is handed the row only after its size is final, and the first row is marked before
    // it is placed.
    if (getIndex() == 0) m_list->setFirstItem(true);
    m_list->updateShowItemPos(this, true, false);
    if (m_root) m_root->setVisible(true);
}

// Tells whether label 1 runs past the row or into a visible label to its right. It reads current
// widths and positions, so the strings must be set and label 2 moved beforehand.
bool ShipModelInfoItem::shouldAddNewLine() {
    if (m_style != kStyleTwoString) return false;
    const engine::LabelTTF* label1 = m_labels[0];
    const engine::LabelTTF* label2 = m_labels[1];
    const engine::LabelTTF* label3 = m_labels[2];
    // The anchor decides how much of the width lies right of the position: x 10, anchor 0 and
    // width 200 give an edge at 210.
    const float right =
        label1 ? label1->getPositionX() + (1.f - label1->getAnchorPoint().x) * widthOf(label1) : 0.f;
    if (right > getContentSize().width) return true;
    // Labels 2 and 3 are taken to end at their x. Label 2 at x 300 and 100 wide begins at 200, so
    // an edge at 210 needs the new line.
    if (label2 && label2->isVisible() && right > label2->getPositionX() - widthOf(label2)) return true;
    if (label3 && label3->isVisible() && right > label3->getPositionX() - widthOf(label3)) return true;
    return false;
}
