/*
 * Fills a list row with one or two numbered privileges and falls back to one when the texts
 * collide. create only stores the texts; the caller then sets the tag, has initLayout find the
 * labels and calls updateData, which writes and measures them. The outcome is left in m_inRect,
 * from which the caller learns whether the second privilege still needs a row of its own.
 */
#include "UI/Main/VIPPrivilegeItem.h"

#include "engine/LabelTTF.h"
#include "engine/Stage.h"

VIPPrivilegeItem::VIPPrivilegeItem() : SScale9ButtonItemBase(kLayout) {}

VIPPrivilegeItem* VIPPrivilegeItem::create(const char* name1, const char* value1, const char* name2,
                                           const char* value2) {
    VIPPrivilegeItem* row = new VIPPrivilegeItem();
    if (!row->init() || !row->initWithValue(name1, value1, name2, value2)) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(engine::Stage::get().winSize().width - 154.f, 40.f));
    row->autorelease();
    return row;
}

// A null text is stored as empty, which later hides the second line.
bool VIPPrivilegeItem::initWithValue(const char* name1, const char* value1, const char* name2, const char* value2) {
    m_name1 = name1 ? name1 : "";
    m_value1 = value1 ? value1 : "";
    m_name2 = name2 ? name2 : "";
    m_value2 = value2 ? value2 : "";
    setDataDirty(true);
    return true;
}

bool VIPPrivilegeItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    m_lines[0] = FindControl("1");
    m_lines[1] = FindControl("2");
    FindControl(&m_labels[0][0], "1/1");
    FindControl(&m_labels[0][1], "1/2");
    FindControl(&m_labels[1][0], "2/1");
    FindControl(&m_labels[1][1], "2/2");
    return true;
}

engine::LabelTTF* VIPPrivilegeItem::getLabel(int line, int column) const {
    if (line < 0 || line > 1 || column < 0 || column > 1) return nullptr;
    return m_labels[line][column];
}

// The name grows rightwards from its position and the value leftwards from its own. A name at 10
// that is 100 wide ends at 110; a value at 200 that is 80 wide starts at 120, so they are clear.
// Touching edges do not count.
bool VIPPrivilegeItem::overlaps(const engine::LabelTTF* name, const engine::LabelTTF* value) {
    if (!name || !value) return false;
    const float nameEnd = name->getPositionX() + name->getContentSize().width;
    const float valueStart = value->getPositionX() - value->getContentSize().width;
    return nameEnd - valueStart > 0.f;
}

void VIPPrivilegeItem::updateData() {
    const int n = getTag() + 1;
    m_inRect = true;
    // Undoes what updateNewData hid, so that a row can be filled again.
    if (m_labels[0][1]) m_labels[0][1]->setVisible(true);
    if (m_labels[1][0]) m_labels[1][0]->setVisible(true);
    if (m_labels[0][0]) m_labels[0][0]->setString(ZurEvadi::stringWithFormat("%d.%s:", n, m_name1));
    if (m_labels[0][1]) m_labels[0][1]->setString(m_value1);
    const bool second = !m_name2.empty() && !m_value2.empty();
    if (m_lines[1]) m_lines[1]->setVisible(second);
    if (second) {
        if (m_labels[1][0]) m_labels[1][0]->setString(ZurEvadi::stringWithFormat("%d.%s:", n + 1, m_name2));
        if (m_labels[1][1]) m_labels[1][1]->setString(m_value2);
    }
    if (overlaps(m_labels[0][0], m_labels[0][1]) || (second && overlaps(m_labels[1][0], m_labels[1][1])))
        updateNewData();
}

void VIPPrivilegeItem::updateNewData() {
    m_inRect = false;
    if (m_labels[0][1]) m_labels[0][1]->setVisible(false);
    if (m_labels[1][0]) m_labels[1][0]->setVisible(false);
    if (m_labels[1][1]) m_labels[1][1]->setString(m_labels[0][1] ? m_labels[0][1]->getString() : m_value1);
    if (m_lines[1]) m_lines[1]->setVisible(true);
}
