/*
 * Shows the server's notice and routes its buttons. Once the layout is ready, afterInit() ties the
 * frame's close callback and the three link buttons to their handlers, and setCommon() puts the
 * message on the label. Each link handler asks ApplicationInfo for its address and passes it to
 * PlatformImpl with a kind number. The s_pDialog slot is what create() replaces through and what
 * the destructor clears.
 */
#include "UI/Main/MaintenanceUI.h"

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/PlatformImpl.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SingleDialog.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Stage.h"

MaintenanceUI* MaintenanceUI::s_pDialog = nullptr;

MaintenanceUI* MaintenanceUI::create() {
    return replaceSingleDialog(s_pDialog, new MaintenanceUI());
}

MaintenanceUI::MaintenanceUI() : SDialogBase(kLayout, kPriority) {}

MaintenanceUI::~MaintenanceUI() {
    // The slot may already hold a newer notice when an older one is destroyed, so it is cleared
    // only by the dialog it points to.
    if (s_pDialog == this) s_pDialog = nullptr;
}

void MaintenanceUI::afterInit() {
    // The cast also gives null when there is no layout root. The link buttons below are bound
    // either way, but the close handler needs the frame.
    if (SPopupDialog* frame = dynamic_cast<SPopupDialog*>(getLayoutRoot())) {
        frame->setDestroyFun(this, ENGINE_CALLND(MaintenanceUI::onCloseBtnClicked));
        // The notice stands on the window's centre; so does the frame's window.
        frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    } else {
        engine::Log::print("MaintenanceUI::afterInit() the layout has no pop-up frame");
    }
    CMScale9Button* button = nullptr;
    if (FindControl(&button, "2/2"))
        button->setTapFunc(this, ENGINE_CALLND(MaintenanceUI::onForumBtnClicked));
    if (FindControl(&button, "2/3"))
        button->setTapFunc(this, ENGINE_CALLND(MaintenanceUI::onFacebookBtnClicked));
    CMButton* support = nullptr;
    if (FindControl(&support, "2/4"))
        support->setTapFunc(this, ENGINE_CALLND(MaintenanceUI::onLivesupportBtnClicked));
}

void MaintenanceUI::onEnter() {
    SDialogBase::onEnter();
}

void MaintenanceUI::onExit() {
    SDialogBase::onExit();
}

void MaintenanceUI::setCommon(const std::string& text) {
    m_text = text;
    engine::LabelTTF* label = nullptr;
    // The text is stored first, so getCommon() returns it even when the layout has no label "2/1".
    if (FindControl(&label, "2/1") != nullptr) label->setString(text);
}

void MaintenanceUI::onForumBtnClicked(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    PlatformImpl::getInstance()->requestUrl(4, ApplicationInfo::getInstance()->getForumUrl().c_str());
}

void MaintenanceUI::onFacebookBtnClicked(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    PlatformImpl::getInstance()->requestUrl(4, ApplicationInfo::getInstance()->getFacebookUrl().c_str());
}

void MaintenanceUI::onLivesupportBtnClicked(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    // Language 1 opens live support with kind 5 and other languages with 0, while the forum and
    // Facebook links use 4.
    const int kind = CCGetCurrentLanguage() == 1 ? 5 : 0;
    PlatformImpl::getInstance()->requestUrl(kind,
                                            ApplicationInfo::getInstance()->getLiveSupportUrl().c_str());
}

void MaintenanceUI::onCloseBtnClicked(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    engine::Log::print("MaintenanceUI::onCloseBtnClicked() the application ends");
    engine::Stage::get().end();
}
