/*
 * Loads a row's layout once in init, then refreshes it lazily: onEnter and setDataDirty only set a
 * flag, and visit runs updateData before drawing when it finds that flag. Label texts are stored
 * by label pointer as formats and filled in later.
 */
#include "UI/Dialog/SButtonItemBase.h"

#include "Common/Layout/LayoutManager.h"
#include "Common/Controls/SButtonList.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

SButtonItemBase::SButtonItemBase(const char* fileName) {
    std::string path = std::string("xml/UI/Dialog/") + (fileName ? fileName : "");
    // The 14 characters of the prefix count too, so a name may have at most 241. The emptied path
    // is what makes init fail.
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
    m_root = LayoutManager::shareLayoutManager()->LoadFromFile(m_path.c_str(), getPriority() - 1, nullptr,
                                                               nullptr);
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
    // Returning here leaves the dirty flag set, so a row outside the shown part is refreshed once
    // it comes into view.
    if (auto* list = dynamic_cast<SButtonList*>(grandparent))
        if (!list->CheckItemShow(this)) return;
    if (m_root && m_dataDirty) {
        // Cleared before the call, so an updateData that marks the row dirty again gets another
        // refresh on the next visit.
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
    // Call this while the label still holds its layout text; after an update it would store the
    // filled-in text as the format.
    if (label) m_labelFormats[label] = label->getString();
}

bool SButtonItemBase::applyLabelFormat(engine::LabelTTF* label, const ZurEvadi::FormatArg* args, size_t count) {
    if (!label) return false;
    auto it = m_labelFormats.find(label);
    // A label that was never cached has no format, so its text stays as it is.
    if (it == m_labelFormats.end()) return false;
    return LayoutManager::ApplyLabelFormat(label, it->second, args, count, kMaxLabelText,
                                           "SButtonItemBase::UpdateLabelFormat", m_path);
}

// Must be set before init, which fires the request at the end of a successful load.
void SButtonItemBase::setRequestCallBack(engine::Object* target, engine::CallNDFn selector) {
    m_requestTarget.reset(target);
    m_requestSelector = selector;
}
