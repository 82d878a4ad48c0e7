/*
 * Loads a dialog's layout and gives subclasses control lookup and text formatting on it. The
 * constructor only settles the path, init loads the root, and FindControl searches that root
 * unless told to start elsewhere. Cached label formats belong to the loaded root and are dropped
 * with it, so they must be cached again after a reload.
 */
#include "UI/Dialog/SDialogBase.h"

#include "Common/Layout/LayoutManager.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Stage.h"
#include "engine/TouchDispatcher.h"

SDialogBase::SDialogBase(const char* fileName, int priority, bool) : m_priority(priority) {
    std::string path = std::string("xml/UI/Dialog/") + (fileName ? fileName : "");
    // The prefix takes 14 characters, so a name of 241 still fits and one of 242 makes 256 and is
    // refused, leaving m_path empty.
    if (path.size() > kMaxLayoutPath) {
        engine::Log::print("SDialogBase::SDialogBase() layout path too long (%zu): %.40s...", path.size(),
                           path.c_str());
        return;
    }
    m_path = std::move(path);
}

SDialogBase::~SDialogBase() = default;

bool SDialogBase::init() {
    if (!SDialog::init()) return false;
    preInit();
    setTouchEnabled(true);
    loadLayout();
    afterInit();
    return true;
}

void SDialogBase::unloadLayout() {
    if (!m_root) return;
    // The keys point at labels under this root, so they go before the labels can be destroyed.
    m_labelFormats.clear();
    m_root->removeFromParentAndCleanup(true);
    m_root = nullptr;
}

bool SDialogBase::loadLayout() {
    // Runs even when the new load then fails, so a failed reload leaves no root rather than the
    // old one.
    unloadLayout();
    if (m_path.empty()) return false;
    engine::Node* root =
        LayoutManager::shareLayoutManager()->LoadFromFile(m_path.c_str(), m_priority, nullptr, nullptr);
    if (!root) return false;
    m_initialised = true;
    const engine::Size2 win = engine::Stage::get().winSize();
    root->setScale(1.f);
    root->setPosition(-win.width / 2, -win.height / 2);
    addChild(root, 0);
    m_root = root;
    return true;
}

void SDialogBase::registerWithTouchDispatcher() {
    engine::TouchDispatcher::get().addTargetedDelegate(this, m_priority, true);
}

void SDialogBase::onDialogClose(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->closeDialog();
}

void SDialogBase::onDialogReturn(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->changeBackDialog();
}

void SDialogBase::onShowActionEnd() {
    // Nothing to advance before the overlay exists.
    if (STaskGuideUI::hasInstance()) STaskGuideUI::getInstance()->showNext(0);
}

float SDialogBase::getContentScale() const {
    return m_root ? m_root->getScale() : 1.f;
}

engine::Node* SDialogBase::FindControl(const char* path, engine::Node* from) {
    engine::Node* start = from ? from : m_root;
    if (!start || !path) return nullptr;
    return LayoutManager::GetChildByID(path, start);
}

void SDialogBase::CacheLabelFormat(engine::LabelTTF* label) {
    // Takes the text as it is now, so call it while the label still holds its placeholders, before
    // the first update.
    if (label) m_labelFormats[label] = label->getString();
}

bool SDialogBase::applyLabelFormat(engine::LabelTTF* label, const ZurEvadi::FormatArg* args, size_t count) {
    if (!label) return false;
    auto it = m_labelFormats.find(label);
    if (it == m_labelFormats.end()) return false;
    return LayoutManager::ApplyLabelFormat(label, it->second, args, count, kMaxLabelText,
                                           "SDialogBase::UpdateLabelFormat", m_path);
}
