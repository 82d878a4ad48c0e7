/*
 * Runs the language chooser: create replaces the one held in s_pDialog, init binds the three
 * buttons, and each tap handler closes the chooser through destroyUI, the two language ones then
 * passing their code to ApplicationHelper.
 */
#include "UI/Main/ChangeLanguagaUI.h"

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "NetCenter/ApplicationHelper.h"
#include "UI/Dialog/SingleDialog.h"
#include "engine/Log.h"

ChangeLanguagaUI* ChangeLanguagaUI::s_pDialog = nullptr;

ChangeLanguagaUI* ChangeLanguagaUI::create() {
    return replaceSingleDialog(s_pDialog, new ChangeLanguagaUI());
}

void ChangeLanguagaUI::destroyUI() {
    ChangeLanguagaUI* ui = s_pDialog;
    // Cleared before the removal, which can delete the chooser; ui keeps the pointer for the call.
    s_pDialog = nullptr;
    if (ui != nullptr && ui->getParent() != nullptr) ui->removeFromParentAndCleanup(true);
}

ChangeLanguagaUI::ChangeLanguagaUI() : SDialogBase(kLayout, kPriority) {}

ChangeLanguagaUI::~ChangeLanguagaUI() {
    // A replaced chooser may die after its successor is stored, so only the current one clears the
    // pointer.
    if (s_pDialog == this) s_pDialog = nullptr;
}

bool ChangeLanguagaUI::init() {
    if (!SDialogBase::init()) return false;
    CMButton* back = nullptr;
    // The back button is required, while a missing language button only leaves that choice
    // unbound.
    if (FindControl(&back, "1/2/1") == nullptr) {
        engine::Log::print("ChangeLanguagaUI::init() no back button at 1/2/1");
        return false;
    }
    back->setTapFunc(this, ENGINE_CALLND(ChangeLanguagaUI::onBack));
    CMScale9Button* button = nullptr;
    if (FindControl(&button, "4") != nullptr) button->setTapFunc(this, ENGINE_CALLND(ChangeLanguagaUI::onChinese));
    button = nullptr;
    if (FindControl(&button, "5") != nullptr) button->setTapFunc(this, ENGINE_CALLND(ChangeLanguagaUI::onEnglish));
    return true;
}

void ChangeLanguagaUI::onEnter() {
    SDialogBase::onEnter();
}

void ChangeLanguagaUI::onExit() {
    SDialogBase::onExit();
}

void ChangeLanguagaUI::showDialog() {
    setVisible(true);
}

void ChangeLanguagaUI::onBack(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    retain();  // the tap finishes on this object after the removal
    destroyUI();
    autorelease();
}

void ChangeLanguagaUI::choose(int language) {
    // The removal can drop the last other reference, so this one keeps the object alive past the
    // language change, until the autorelease pool drains.
    retain();
    destroyUI();
    ApplicationHelper::getInstance()->changeLanguage(language);
    autorelease();
}

void ChangeLanguagaUI::onChinese(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    choose(1);
}

void ChangeLanguagaUI::onEnglish(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    choose(0);
}
