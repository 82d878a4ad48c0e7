// The first top-up bonus (dialog type 88, "SFirstPunchUI.xml", priority
// -75): the bonus is side task 539. "9/1/1" opens the mall's top-up page,
// "9/2/1" claims the bonus (enabled only while the first task 539 of kind 1
// is finished and not collected: it sends 1066 and opens the task dialog;
// disabled, a tap explains with a toast), "10" closes. The claim button's
// state is decided once, at set-up. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class CMScale9Button;
struct MSG_RESP_TASKINFO;

class SFirstPunchUI : public SDialogBase {
public:
    static constexpr int kDialogType = 88;
    static constexpr int kPriority = -75;
    static constexpr const char* kLayout = "SFirstPunchUI.xml";
    static constexpr int kTaskId = 539;
    static constexpr int kTaskKind = 1;
    static constexpr int kTaskDialog = 79;
    static constexpr float kToastSeconds = 3.5f;

    SFirstPunchUI();
    ~SFirstPunchUI() override;

    void afterInit() override;
    virtual void onButtonClick(engine::Node* sender, void* data);

    // Whether the first task 539 of kind 1 in the list can be collected.
    static bool canCollect(const MSG_RESP_TASKINFO* tasks);

    CMScale9Button* getMallButton() const { return m_mall; }
    CMScale9Button* getClaimButton() const { return m_claim; }
    CMScale9Button* getCloseButton() const { return m_close; }

private:
    CMScale9Button* m_mall = nullptr;  // controls of the layout
    CMScale9Button* m_claim = nullptr;
    CMScale9Button* m_close = nullptr;
};
