#include "UI/Dialog/SButtonItemBase.h"

#include "Common/LayoutManager.h"
#include "Common/SButtonList.h"
#include "engine/Files.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {

// The row's box (content offset plus its position, with its size) meets the
// list's visible window.
bool shownInList(SButtonList* list, engine::Node* row) {
    engine::Node* content = list->getContentNode();
    if (!content) return false;
    const engine::Size2& size = row->getContentSize();
    const engine::Vec2 at = content->getPosition() + row->getPosition();
    const engine::Rect2 box(at.x - size.width / 2.f, at.y - size.height / 2.f, size.width, size.height);
    return box.intersectsRect(list->getMaskRect());
}

}  // namespace

SButtonItemBase::SButtonItemBase(const char* fileName) {
    std::string path = std::string("xml/UI/Dialog/") + (fileName ? fileName : "");
    if (path.size() > kMaxLayoutPath) {
        engine::Log::print("SButtonItemBase::SButtonItemBase() name too long: %s", fileName);
        path.clear();
    }
    m_path = path;
}

SButtonItemBase::~SButtonItemBase() = default;

bool SButtonItemBase::init() {
    if (!SButton::init()) return false;
    if (m_path.empty()) return false;
    const std::string full = engine::Files::get().fullPath(m_path);
    m_root = LayoutManager::shareLayoutManager()->LoadFromFile(full.c_str(), getPriority() - 1, nullptr, nullptr);
    if (!m_root) return false;
    m_root->setVisible(false);
    addChild(m_root, 1, m_root->getTag());
    if (m_requestFlag && m_requestSelector)
        if (engine::Object* target = m_requestTarget.get()) (target->*m_requestSelector)(this, nullptr);
    return true;
}

void SButtonItemBase::onEnter() {
    SButton::onEnter();
    if (m_dirtyOnEnter) setDataDirty(true);
}

void SButtonItemBase::visit() {
    if (!isVisible()) return;
    engine::Node* parent = getParent();
    engine::Node* grandparent = parent ? parent->getParent() : nullptr;
    if (auto* list = dynamic_cast<SButtonList*>(grandparent))
        if (!shownInList(list, this)) return;
    if (m_root && m_dataDirty) {
        m_dataDirty = false;
        updateData();
        m_root->setVisible(true);
    }
    SButton::visit();
}

engine::Node* SButtonItemBase::FindControl(const char* path, engine::Node* from) {
    engine::Node* start = from ? from : m_root;
    if (!start || !path) return nullptr;
    return LayoutManager::GetChildByID(path, start);
}

void SButtonItemBase::CacheLabelFormat(engine::LabelTTF* label) {
    if (label) m_labelFormats[label] = label->getString();
}

bool SButtonItemBase::applyLabelFormat(engine::LabelTTF* label, const ZurEvadi::FormatArg* args, size_t count) {
    if (!label) return false;
    auto it = m_labelFormats.find(label);
    if (it == m_labelFormats.end()) return false;
    return LayoutManager::ApplyLabelFormat(label, it->second, args, count, kMaxLabelText,
                                           "SButtonItemBase::UpdateLabelFormat", m_path);
}

void SButtonItemBase::setRequestCallBack(engine::Object* target, engine::CallNDFn selector) {
    m_requestTarget.reset(target);
    m_requestSelector = selector;
}
