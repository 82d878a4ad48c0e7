// The friends dialog (DialogType 11, "SFriendDialog.xml", priority -77): a
// frame for the friend pages ("FriendGamePage", "FriendAuthPage",
// "FriendSearchPage", "FriendFaceBookPage"), switched by the layout's tabs.
// While on the stage it shows the badge "4" exactly while a friend request
// is pending, checked on entry and then once a second. Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class SFriendDialog : public SDialogBase {
public:
    static constexpr int kDialogType = 11;
    static constexpr int kPriority = -77;
    static constexpr const char* kLayout = "SFriendDialog.xml";
    static constexpr float kBubbleSeconds = 1.f;

    SFriendDialog();
    ~SFriendDialog() override;

    void onEnter() override;
    void onExit() override;
    void updatePageBubble(float elapsed);
};
