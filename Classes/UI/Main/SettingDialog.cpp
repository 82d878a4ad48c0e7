#include "UI/Main/SettingDialog.h"

#include <cstdint>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/SFileNode.h"
#include "engine/Log.h"

namespace {

const char* const kTabs[SettingDialog::kPageCount] = {"1/1", "1/2", "1/3"};
const char* const kPages[SettingDialog::kPageCount] = {"2/1", "2/2", "2/3"};

}  // namespace

SettingDialog::SettingDialog() : SDialogBase(kLayout, kPriority) {}

void SettingDialog::afterInit() {
    SDialogBase::afterInit();
    for (int i = 0; i < kPageCount; ++i) {
        CMScale9Button* tab = nullptr;
        if (FindControl(&tab, kTabs[i]) != nullptr)
            tab->setTapFunc(this, ENGINE_CALLND(SettingDialog::onTab),
                            reinterpret_cast<void*>(static_cast<intptr_t>(i)));
    }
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
}

void SettingDialog::onTab(engine::Node* sender, void* data) {
    (void)sender;
    showPage(static_cast<int>(reinterpret_cast<intptr_t>(data)));
}
