/*
 * Hands its layout and priority to SDialogBase and passes these four lifecycle calls on to it
 * without additions.
 */
#include "UI/Dialog/Rank/RankDialog.h"

RankDialog::RankDialog() : SDialogBase(kLayout, kPriority, true) {}

RankDialog::~RankDialog() = default;

void RankDialog::onEnter() {
    SDialogBase::onEnter();
}

void RankDialog::onExit() {
    SDialogBase::onExit();
}

void RankDialog::preInit() {
    SDialogBase::preInit();
}

void RankDialog::afterInit() {
    SDialogBase::afterInit();
}
