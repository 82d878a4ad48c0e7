/*
 * Wires the dialog's buttons and decides, from the player's task list, whether the bonus can be
 * claimed. afterInit() stores that decision as the claim button's enabled state. onButtonClick()
 * serves both the mall and the claim button, tells them apart by the sender, and relies on the
 * stored state without reading the tasks again.
 */
#include "UI/Dialog/Events/SFirstPunchUI.h"

#include <algorithm>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/TaskRecords.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Main/MainUICtrl.h"

namespace {
template <class T>
void find(SFirstPunchUI* dialog, T** out, const char* path) {
    // Reports a missing control; afterInit() still tests each pointer before using it.
    if (dialog->FindControl(out, path) == nullptr)
        engine::Log::assertFailed(std::string("no control ") + path, __FILE__, "afterInit", __LINE__);
}
}  // namespace

SFirstPunchUI::SFirstPunchUI() : SDialogBase(kLayout, kPriority) {}

SFirstPunchUI::~SFirstPunchUI() = default;

bool SFirstPunchUI::canCollect(const MSG_RESP_TASKINFO* tasks) {
    if (tasks == nullptr) return false;
    // Keeps the loop inside the fixed task array: a negative count becomes 0 and a too large one
    // kMaxTasks.
    const int count = std::max(0, std::min<int>(tasks->taskCount, MSG_RESP_TASKINFO::kMaxTasks));
    for (int i = 0; i < count; ++i) {
        const MSG_RESP_TASKINFO_TEMP& t = tasks->tasks[i];
        if (t.taskId != kTaskId || t.kind != kTaskKind) continue;
        // The first match settles the answer, so if it is already rewarded, a later matching entry
        // is not considered.
        return t.step == 0 && t.finished == 1 && t.rewarded == 0;
    }
    return false;
}

void SFirstPunchUI::afterInit() {
    SDialogBase::afterInit();
    find(this, &m_mall, "9/1/1");
    find(this, &m_claim, "9/2/1");
    find(this, &m_close, "10");
    if (m_close) m_close->setTapFunc(this, ENGINE_CALLND(SFirstPunchUI::onDialogClose));
    if (m_mall) m_mall->setTapFunc(this, ENGINE_CALLND(SFirstPunchUI::onButtonClick));
    if (m_claim) {
        m_claim->setTapFunc(this, ENGINE_CALLND(SFirstPunchUI::onButtonClick));
        m_claim->Enabled(canCollect(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerTaskInfo()));
    }
}

void SFirstPunchUI::onButtonClick(engine::Node* sender, void*) {
    if (sender == nullptr) return;
    if (sender == m_claim) {
        // A disabled claim button is expected to deliver its taps here, where they get the toast
        // and send nothing.
        if (!m_claim->getEnabled()) {
            Alert::getInstance()->show(CCLocalizedString("SFirstPunchUI_0", "SFirstPunchUI_0"), kToastSeconds);
            return;
        }
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_TASKGAIN(kTaskId, kTaskKind);
        MainUICtrl::shareMainUICtrl()->showDialog(kTaskDialog, true);
    } else if (sender == m_mall) {
        SIncreaseQuantityUI::show(0);
    }
}
