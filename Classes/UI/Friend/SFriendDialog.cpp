/*
 * Keeps the pending-request badge current while the dialog is on stage, by a repeating timer that
 * runs from onEnter to onExit.
 */
#include "UI/Friend/SFriendDialog.h"

#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "engine/Log.h"

SFriendDialog::SFriendDialog() : SDialogBase(kLayout, kPriority, true) {}

SFriendDialog::~SFriendDialog() = default;

void SFriendDialog::onEnter() {
    SDialogBase::onEnter();
    // Called directly so that the badge is right at once and does not wait for the first timer
    // interval; the argument is not used.
    updatePageBubble(0);
    schedule(ENGINE_TIMER(SFriendDialog::updatePageBubble), kBubbleSeconds);
}

void SFriendDialog::onExit() {
    unschedule(ENGINE_TIMER(SFriendDialog::updatePageBubble));
    SDialogBase::onExit();
}

void SFriendDialog::updatePageBubble(float) {
    engine::Node* badge = FindControl("4");
    if (badge == nullptr) {
        engine::Log::assertFailed("no control \"4\"", __FILE__, "updatePageBubble", __LINE__);
        return;
    }
    badge->setVisible(PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl()->GetAllAuthCount() > 0);
}
