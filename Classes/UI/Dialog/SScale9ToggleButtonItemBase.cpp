#include "UI/Dialog/SScale9ToggleButtonItemBase.h"

#include "Common/LayoutManager.h"
#include "Common/SScale9ButtonList.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "engine/Files.h"
#include "engine/LabelTTF.h"

SScale9ToggleButtonItemBase::SScale9ToggleButtonItemBase(const char* fileName) {
    setXmlFileName(fileName);
    setTouchEnabled(true);
}

SScale9ToggleButtonItemBase::~SScale9ToggleButtonItemBase() = default;

void SScale9ToggleButtonItemBase::setXmlFileName(const char* fileName) {
    std::string path = std::string("xml/UI/Dialog/") + (fileName ? fileName : "");
    if (path.size() > kMaxLayoutPath) {
        engine::Log::print("SScale9ToggleButtonItemBase::setXmlFileName() name too long: %s", fileName);
        path.clear();
    }
    m_path = path;
}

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
    m_loaded = true;
    if (m_path.empty()) return false;
    const std::string full = engine::Files::get().fullPath(m_path);
    m_root = LayoutManager::shareLayoutManager()->LoadFromFile(full.c_str(), getPriority() - 1, nullptr, nullptr);
    if (!m_root) return false;
    m_root->setVisible(false);
    if (m_useLayoutSize) setContentSize(m_root->getContentSize());
    addChild(m_root, m_rootZOrder, m_root->getTag());
    const engine::Size2& size = getContentSize();
    m_root->setPosition(engine::Vec2(-size.width / 2.f, -size.height / 2.f));
    if (m_linkID != -1) {
        if (engine::Node* holder = m_root->getChildByTag(m_linkID)) {
            setStateCount(static_cast<int>(holder->getChildren().size()));
            // The state recorded before the load now shows.
            setToggleIndex(getToggleIndex());
        }
    }
    return true;
}

void SScale9ToggleButtonItemBase::setListInfo(const engine::Size2& listSize, bool vertical, bool sameMargin) {
    m_listSize = listSize;
    m_vertical = vertical;
    m_sameMargin = sameMargin;
}

void SScale9ToggleButtonItemBase::updatePos() {
    engine::Vec2 at;
    if (!SScale9ButtonItemBase::gridPosition(m_listSize, getContentSize(), getIndex(), m_firstRowMargin,
                                             m_vertical, m_sameMargin, at)) {
        engine::Log::print("SScale9ToggleButtonItemBase::updatePos() row %d of size %gx%g not placed", getIndex(),
                           getContentSize().width, getContentSize().height);
        return;
    }
    setPosition(at);
}

void SScale9ToggleButtonItemBase::onEnter() {
    SScale9ToggleButton::onEnter();
    if (m_dirtyOnEnter) setDataDirty(true);
}

void SScale9ToggleButtonItemBase::visit() {
    if (!isVisible()) return;
    if (m_loaded && !m_root) return;
    engine::Node* parent = getParent();
    engine::Node* grandparent = parent ? parent->getParent() : nullptr;
    if (auto* list = dynamic_cast<SScale9ButtonList*>(grandparent))
        if (!list->CheckItemShow(this)) return;
    if (!m_loaded) initLayout();
    if (m_loaded && m_root && m_dataDirty) {
        m_dataDirty = false;
        updateData();
        m_root->setVisible(true);
    }
    if (!grandparent) return;
    SScale9ToggleButton::visit();
}

engine::Node* SScale9ToggleButtonItemBase::FindControl(const char* path, engine::Node* from) {
    engine::Node* start = from ? from : m_root;
    if (!start || !path) return nullptr;
    return LayoutManager::GetChildByID(path, start);
}

void SScale9ToggleButtonItemBase::CacheLabelFormat(engine::LabelTTF* label) {
    if (label) m_labelFormats[label] = label->getString();
}

bool SScale9ToggleButtonItemBase::applyLabelFormat(engine::LabelTTF* label, const ZurEvadi::FormatArg* args,
                                                   size_t count) {
    if (!label) return false;
    auto it = m_labelFormats.find(label);
    if (it == m_labelFormats.end()) return false;
    return LayoutManager::ApplyLabelFormat(label, it->second, args, count, kMaxLabelText,
                                           "SScale9ToggleButtonItemBase::UpdateLabelFormat", m_path);
}

void SScale9ToggleButtonItemBase::setRequestCallback(engine::Object* target, engine::CallNDFn selector) {
    m_requestTarget.reset(target);
    m_requestSelector = selector;
}
