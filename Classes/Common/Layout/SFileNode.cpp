/*
 * Ties a layout file to the draw loop: visit does the loading and the data refreshes, while
 * onEnter, onExit and setVisible set flags, switch the root and call the hooks. m_loaded means
 * that a load was tried, not that it worked, so the code tests m_root before using it. Loading and
 * the first updateData fall on two separate visible draws.
 */
#include "Common/Layout/SFileNode.h"

#include "Common/Layout/LayoutManager.h"
#include "engine/LabelTTF.h"

SFileNode::SFileNode(const char* fileName, int priority) : m_priority(priority) {
    setXmlFileName(fileName);
}

SFileNode::~SFileNode() = default;

void SFileNode::setXmlFileName(const char* fileName) {
    if (!fileName) return;
    m_path = std::string("xml/UI/Dialog/") + fileName;
}

bool SFileNode::initLayout() {
    m_loaded = true;
    m_root =
        LayoutManager::shareLayoutManager()->LoadFromFile(m_path.c_str(), getPriority() - 1, this, nullptr);
    if (!m_root) return false;
    addChild(m_root, 0, m_root->getTag());
    return true;
}

void SFileNode::visit() {
    if (!isVisible()) return;
    if (!m_loaded) {
        initLayout();
    } else if (m_dataDirty) {
        if (m_root && m_root->isVisible()) onShow();
        // Cleared before updateData, so an updateData that calls setDataDirty(true) gets another
        // pass at the next visible draw.
        m_dataDirty = false;
        updateData();
    }
    engine::Node::visit();
}

void SFileNode::onEnter() {
    engine::Node::onEnter();
    if (m_dirtyOnEnter) {
        setDataDirty(true);
    } else if (m_root && m_root->isVisible() && isVisible()) {
        onShow();
    }
}

void SFileNode::onExit() {
    onHide();
    engine::Node::onExit();
}

void SFileNode::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    if (visible && m_loaded) {
        if (m_root) m_root->setVisible(true);
        onShow();
    } else {
        if (m_root) m_root->setVisible(false);
        onHide();
    }
}

engine::Node* SFileNode::FindControl(const char* path, engine::Node* from) {
    engine::Node* start = from ? from : m_root;
    if (!start || !path) return nullptr;
    return LayoutManager::GetChildByID(path, start);
}

void SFileNode::CacheLabelFormat(engine::LabelTTF* label) {
    // Caching a label again replaces its format, so call this while the label still shows the
    // layout text, before the first fill.
    if (label) m_labelFormats[label] = label->getString();
}

bool SFileNode::applyLabelFormat(engine::LabelTTF* label, const ZurEvadi::FormatArg* args, size_t count) {
    if (!label) return false;
    // Each fill starts from the stored text, not from what the label shows now, so the
    // placeholders survive repeated updates.
    auto it = m_labelFormats.find(label);
    if (it == m_labelFormats.end()) return false;
    return LayoutManager::ApplyLabelFormat(label, it->second, args, count, kMaxLabelText,
                                           "SFileNode::UpdateLabelFormat", m_path);
}

std::string SFileNode::Attribute(const char* name) {
    if (!name) return std::string();
    return m_attributes[name];
}

void SFileNode::Attribute(const char* name, const char* value) {
    if (name) m_attributes[name] = value ? value : "";
}
