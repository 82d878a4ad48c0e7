#include "UI/Dialog/SScale9ToggleButtonItemBase.h"

SScale9ToggleButtonItemBase::SScale9ToggleButtonItemBase(const char* fileName)
    : ListRowBase<SScale9ToggleButton>("SScale9ToggleButtonItemBase", fileName) {
    m_sameMargin = true;
}

SScale9ToggleButtonItemBase::~SScale9ToggleButtonItemBase() = default;

void SScale9ToggleButtonItemBase::setToggleIndex(int index) {
    // The toggle button keeps no link id of its own here: it only records
    // the index (rows have no frame series of their own).
    if (m_linkID == -1 || !m_root) {
        SScale9ToggleButton::setToggleIndex(index);
        return;
    }
    if (!isEnabled()) return;
    if (engine::Node* shown = m_shownLinkNode.get()) shown->setVisible(false);
    m_shownLinkNode.reset(nullptr);
    if (engine::Node* holder = m_root->getChildByTag(m_linkID)) {
        if (engine::Node* state = holder->getChildByTag(index)) {
            state->setVisible(true);
            m_shownLinkNode.reset(state);
        }
    }
    SScale9ToggleButton::setToggleIndex(index);
}

bool SScale9ToggleButtonItemBase::initLayout() {
    if (!ListRowBase<SScale9ToggleButton>::initLayout()) return false;
    if (m_linkID != -1) {
        if (engine::Node* holder = m_root->getChildByTag(m_linkID)) {
            setStateCount(static_cast<int>(holder->getChildren().size()));
            // The state recorded before the load now shows.
            setToggleIndex(getToggleIndex());
        }
    }
    return true;
}

void SScale9ToggleButtonItemBase::setRequestCallback(engine::Object* target, engine::CallNDFn selector) {
    m_requestTarget.reset(target);
    m_requestSelector = selector;
}
