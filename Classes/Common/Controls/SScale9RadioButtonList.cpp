#include "Common/Controls/SScale9RadioButtonList.h"

#include "Common/Controls/SScale9ToggleButton.h"

SScale9RadioButtonList* SScale9RadioButtonList::create(int width, int height) {
    SScale9RadioButtonList* list = new SScale9RadioButtonList(width, height);
    list->autorelease();
    return list;
}

SScale9RadioButtonList::SScale9RadioButtonList(int width, int height) : SScale9ButtonList(width, height) {}

SScale9RadioButtonList::~SScale9RadioButtonList() = default;

void SScale9RadioButtonList::mark(engine::Node* row, int state) {
    if (row == nullptr) return;
    if (auto* toggle = dynamic_cast<SScale9ToggleButton*>(row)) toggle->setToggleIndex(state);
    if (row->getParent() == m_listContent) m_listContent->reorderChild(row, state);
}

engine::Node* SScale9RadioButtonList::pageHolder() const {
    engine::Node* parent = getParent();
    if (m_linkNode) return parent;
    if (m_linkGroupID == -1) return nullptr;
    for (engine::Node* n = parent; n != nullptr; n = n->getParent())
        if (engine::Node* holder = n->getChildByTag(m_linkGroupID)) return holder;
    return nullptr;
}

void SScale9RadioButtonList::buttonTapped(engine::Node* node, void* data) {
    if (node == nullptr) return;
    // The callback may remove rows or the list.
    retain();
    node->retain();
    engine::Node* old = m_selected.get();
    if (node != old) {
        if (old != nullptr) mark(old, 0);
        if (engine::Node* holder = pageHolder()) {
            if (old != nullptr) {
                if (engine::Node* page = holder->getChildByTag(old->getTag())) page->setVisible(false);
            }
            if (engine::Node* page = holder->getChildByTag(node->getTag())) page->setVisible(true);
        }
        m_selected.reset(node);
        callListCallback(node, data);
    } else if (m_callbackAlways) {
        callListCallback(node, data);
    }
    mark(m_selected.get(), 1);
    node->release();
    release();
}

void SScale9RadioButtonList::addRadioButton(SScale9ToggleButton* row, const engine::Vec2& point) {
    if (row != nullptr) {
        if (m_rows.empty()) m_selected.reset(nullptr);
        if (m_selected.get() == nullptr && row->getTag() == m_defaultSelectedID) {
            m_selected.reset(row);
            row->setToggleIndex(1);
        }
    }
    addButton(row, point, true);
}

void SScale9RadioButtonList::addRadioButton(SScale9ToggleButton* row) {
    if (row != nullptr) {
        if (m_rows.empty()) m_selected.reset(nullptr);
        if (m_selected.get() == nullptr && row->getTag() == m_defaultSelectedID) {
            m_selected.reset(row);
            row->setToggleIndex(1);
        }
    }
    addButton(row, true, nullptr, nullptr, -1);
}

void SScale9RadioButtonList::dropStaleSelection() {
    engine::Node* selected = m_selected.get();
    if (selected == nullptr || selected->getParent() != m_listContent) m_selected.reset(nullptr);
}

void SScale9RadioButtonList::setSelectedID(int tag, bool notify) {
    if (m_listContent->getChildren().empty()) return;
    dropStaleSelection();
    if (notify) {
        if (SScale9Button* row = GetButtonByTag(tag)) buttonTapped(row, nullptr);
        return;
    }
    if (auto* toggle = dynamic_cast<SScale9ToggleButton*>(m_selected.get())) toggle->setToggleIndex(0);
    if (tag == -1) return;
    SScale9Button* row = GetButtonByTag(tag);
    m_selected.reset(row);
    if (auto* toggle = dynamic_cast<SScale9ToggleButton*>(row)) toggle->setToggleIndex(1);
}

int SScale9RadioButtonList::getSelectedID() const {
    const engine::Node* selected = m_selected.get();
    return selected != nullptr ? selected->getTag() : -1;
}

void SScale9RadioButtonList::setSelectedID64(int64_t id, bool notify) {
    if (m_listContent->getChildren().empty()) return;
    dropStaleSelection();
    if (notify) {
        if (SScale9Button* row = GetButtonByID64(id)) buttonTapped(row, nullptr);
        return;
    }
    if (auto* toggle = dynamic_cast<SScale9ToggleButton*>(m_selected.get())) toggle->setToggleIndex(0);
    if (id == -1) return;
    SScale9Button* row = GetButtonByID64(id);
    m_selected.reset(row);
    if (auto* toggle = dynamic_cast<SScale9ToggleButton*>(row)) toggle->setToggleIndex(1);
}

int64_t SScale9RadioButtonList::getSelectedID64() const {
    const auto* row = dynamic_cast<const SScale9Button*>(m_selected.get());
    return row != nullptr ? row->getID64() : -1;
}

bool SScale9RadioButtonList::removeButton(SScale9Button* row, bool cleanup) {
    if (row != nullptr && m_selected.get() == row) m_selected.reset(nullptr);
    return SScale9ButtonList::removeButton(row, cleanup);
}
