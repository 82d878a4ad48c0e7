#include "UI/Main/SelectGoogleAccountUI.h"

#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/MsgClient.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/InvokeHelper.h"
#include "Platform/PlatformImpl.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/Stage.h"

#include <new>

SelectGoogleAccountUI* SelectGoogleAccountUI::s_pDialog = nullptr;

SelectGoogleAccountUI* SelectGoogleAccountUI::createUI() {
    destroyUI();
    SelectGoogleAccountUI* ui = new (std::nothrow) SelectGoogleAccountUI();
    if (ui == nullptr) return nullptr;
    s_pDialog = ui;
    const engine::Size2 win = engine::Stage::get().winSize();
    ui->setPosition(win.width, win.height);
    ui->init();
    ui->autorelease();
    return ui;
}

void SelectGoogleAccountUI::destroyUI() {
    if (s_pDialog != nullptr) s_pDialog->onDestroy(nullptr, nullptr);
}

void SelectGoogleAccountUI::setAllGoogleAccount(const std::vector<std::string>& names) {
    InvokeHelper::invokeSetAllGoogleAccount(names);
}

std::vector<std::string> SelectGoogleAccountUI::getAllGoogleAccount() {
    return InvokeHelper::getAllGoogleAccount();
}

std::string SelectGoogleAccountUI::maskedAccount(const std::string& name) {
    if (name.empty()) return std::string();
    const size_t at = name.find('@');
    std::string masked(1, name[0]);
    masked += "***";
    if (at != std::string::npos) masked += name.substr(at);
    return masked;
}

SelectGoogleAccountUI::SelectGoogleAccountUI() : SDialogBase(kLayout, kPriority) {}

SelectGoogleAccountUI::~SelectGoogleAccountUI() {
    if (s_pDialog == this) s_pDialog = nullptr;
}

bool SelectGoogleAccountUI::init() {
    if (!SDialogBase::init()) return false;
    m_frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot());
    if (m_frame != nullptr) {
        m_frame->setDestroyFun(this, ENGINE_CALLND(SelectGoogleAccountUI::onDestroy), 0.f);
        m_frame->setCloseBtnCallback(this, ENGINE_CALLND(SelectGoogleAccountUI::onBack));
    } else {
        engine::Log::print("SelectGoogleAccountUI::init() the layout has no pop-up frame");
    }
    if (FindControl(&m_list, "2/2") == nullptr) {
        engine::Log::print("SelectGoogleAccountUI::init() no account list at 2/2");
        return true;
    }
    m_list->setCallback(this, ENGINE_CALLND(SelectGoogleAccountUI::buttonCallback));
    std::vector<std::string> accounts;
    PlatformImpl::getInstance()->getGoogleAccount(accounts);
    for (const std::string& name : accounts) {
        SScale9Button* row = SScale9Button::createWithFrame(kRowFrame);
        if (row == nullptr) continue;
        row->setContentSize(engine::Size2{503.f, 108.f});
        row->setUpFrame(kRowFrame, engine::Rect2(200.f, 35.f, 1.f, 1.f));
        row->setDownScale(0.98f);
        row->setAnchorPoint(engine::Vec2{0.5f, 0.5f});
        row->setLabel(name.c_str());
        row->setLabelFontSize(24);
        m_list->addButton(row);
    }
    return true;
}

void SelectGoogleAccountUI::onEnter() {
    SDialogBase::onEnter();
}

void SelectGoogleAccountUI::onExit() {
    SDialogBase::onExit();
}

void SelectGoogleAccountUI::showDiaog() {
    setVisible(true);
}

int SelectGoogleAccountUI::getGoogleAccountNum() const {
    return m_list != nullptr ? m_list->count() : 0;
}

void SelectGoogleAccountUI::onDestroy(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    if (s_pDialog == this) s_pDialog = nullptr;
    if (getParent() != nullptr) removeFromParentAndCleanup(true);
}

void SelectGoogleAccountUI::closeFrame() {
    if (m_frame != nullptr)
        m_frame->RunCloseAcion();
    else
        onDestroy(nullptr, nullptr);
}

void SelectGoogleAccountUI::buttonCallback(engine::Node* sender, void* data) {
    (void)data;
    SScale9Button* row = dynamic_cast<SScale9Button*>(sender);
    if (row == nullptr) return;
    std::string name = row->getLabel();
    engine::Log::print("SelectGoogleAccountUI::buttonCallback() %s", maskedAccount(name).c_str());
    PlatformImpl* platform = PlatformImpl::getInstance();
    switch (m_usage) {
        case kUsageSwitch:
            platform->setGoogleAccountEmail(name);
            platform->switchGoogleAccount();
            closeFrame();
            SWaitBox::show(2642, kWaitSeconds);
            break;
        case kUsageLogin:
            platform->setGoogleAccountEmail(name);
            platform->retrieveGoogleAndGameCenterAuth();
            closeFrame();
            break;
        case kUsageBind:
            platform->setGoogleAccountBindEmail(name);
            platform->bindGoogleAndGameCenterAccount(m_qelId.c_str(), NetCtrl::shareNetCtrl()->getSessionKey());
            closeFrame();
            SWaitBox::show(2639, kWaitSeconds);
            break;
        default:
            engine::Log::print("SelectGoogleAccountUI Wrong AccountUsageType");
            break;
    }
}

void SelectGoogleAccountUI::onBack(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    switch (m_usage) {
        case kUsageSwitch: {
            CLIENT_ACCOUNT_CHANGE_RESULT result;  // zero-filled
            result.result = -1;
            PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2642, &result, sizeof(result));
            break;
        }
        case kUsageLogin:
            MainViewCtrl::shareMainViewCtrl()->ScheduleShowLoginUI();
            break;
        case kUsageBind:
            PlatformImpl::getInstance()->bindGoogleAccountError(-2);
            break;
        default:
            engine::Log::print("SelectGoogleAccountUI Wrong AccountUsageType");
            break;
    }
    closeFrame();
}
