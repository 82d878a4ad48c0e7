#include "UI/Main/SettingDialog.h"

#include "Common/Controls/SScale9RadioButtonList.h"
#include "Common/Layout/SFileNode.h"
#include "engine/Log.h"

namespace {

constexpr const char* kTabList = "1";  // tabs tagged 1 to 3, one per page
const char* const kPages[SettingDialog::kPageCount] = {"2/1", "2/2", "2/3"};

}  // namespace

SettingDialog::SettingDialog() : SDialogBase(kLayout, kPriority) {}

void SettingDialog::afterInit() {
    SDialogBase::afterInit();
    if (FindControl(&m_tabs, kTabList) != nullptr)
        m_tabs->setCallback(this, ENGINE_CALLND(SettingDialog::onTab));
    showPage(0);
}

engine::Node* SettingDialog::getPage(int index) {
    if (index < 0 || index >= kPageCount) return nullptr;
    return FindControl(kPages[index]);
}

void SettingDialog::showPage(int index) {
    if (index < 0 || index >= kPageCount) {
        engine::Log::print("SettingDialog::showPage() no page %d", index);
        return;
    }
    for (int i = 0; i < kPageCount; ++i)
        if (engine::Node* page = getPage(i)) page->setVisible(i == index);
    m_shown = index;
    if (m_tabs != nullptr && m_tabs->getSelectedID() != index + 1) m_tabs->setSelectedID(index + 1, false);
}

void SettingDialog::onTab(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    if (m_tabs != nullptr) showPage(m_tabs->getSelectedID() - 1);
}
