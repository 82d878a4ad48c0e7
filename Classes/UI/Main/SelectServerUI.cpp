#include "UI/Main/SelectServerUI.h"

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/SingleDialog.h"
#include "engine/Log.h"
#include "engine/Stage.h"

namespace {
const engine::Rect2 kRowInsets{20.f, 30.f, 1.f, 1.f};
}

SelectServerUI* SelectServerUI::s_pDialog = nullptr;

SelectServerUI* SelectServerUI::create() {
    return replaceSingleDialog(s_pDialog, new SelectServerUI());
}

SelectServerUI::SelectServerUI() : SDialogBase(kLayout, kPriority) {}

SelectServerUI::~SelectServerUI() {
    if (s_pDialog == this) s_pDialog = nullptr;
}

void SelectServerUI::afterInit() {
    if (FindControl(&m_list, "2") != nullptr)
        m_list->setCallback(this, ENGINE_CALLND(SelectServerUI::buttonCallback));
    if (FindControl(&m_confirm, "3") != nullptr)
        m_confirm->setTapFunc(this, ENGINE_CALLND(SelectServerUI::onUIConfirm));
    if (engine::Node* node = FindControl("1/2/1")) node->setVisible(false);
}

void SelectServerUI::onEnter() {
    SDialogBase::onEnter();
}

void SelectServerUI::onExit() {
    SDialogBase::onExit();
}

void SelectServerUI::setGameServerInfo(const GameServerInfoEx* records, int count) {
    if (m_list == nullptr) {
        engine::Log::print("SelectServerUI::setGameServerInfo() the layout has no server list");
        return;
    }
    m_list->removeAllButton();
    m_selected = nullptr;
    if (records == nullptr || count <= 0) return;
    if (count > kMaxServers) {
        engine::Log::print("SelectServerUI::setGameServerInfo() %d servers, %d shown", count, kMaxServers);
        count = kMaxServers;
    }
    const char* format = CCLocalizedString("ServerName%d");
    for (int i = 0; i < count; ++i) {
        SScale9Button* row = SScale9Button::createWithFrame(kRowFrame, kRowInsets);
        if (row == nullptr) continue;
        const int id = records[i].serverId();
        row->setTag(id);
        row->setAnchorPoint(engine::Vec2{0.5f, 0.5f});
        const ZurEvadi::FormatArg args[2] = {ZurEvadi::makeFormatArg(id), ZurEvadi::FormatArg()};
        bool formatted = false;
        std::string caption = ZurEvadi::formatChecked(format, args, 1, &formatted);
        if (!formatted) caption = std::to_string(id);
        row->setLabel(caption.c_str());
        row->setContentSize(engine::Size2{300.f, 70.f});
        m_list->addButton(row);
        row->setPosition(i % 2 == 0 ? 160.f : 480.f, -40.f - 80.f * static_cast<float>(i / 2));
    }
}

void SelectServerUI::setConfirmTapFunc(engine::Object* target, engine::CallNDFn callback) {
    m_confirmTarget = target;
    m_confirmCallback = callback;
}

void SelectServerUI::showDiaog() {
    setVisible(true);
}

void SelectServerUI::buttonCallback(engine::Node* sender, void* data) {
    (void)data;
    SScale9Button* row = dynamic_cast<SScale9Button*>(sender);
    if (row == nullptr) return;
    if (m_selected != nullptr) {
        m_selected->setUpFrame(kRowFrame, kRowInsets);
        m_selected->setColor(engine::Color3B{255, 255, 255});
    }
    m_selected = row;
    row->setColor(engine::Color3B{255, 255, 0});
}

void SelectServerUI::onUIConfirm(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    if (m_selected == nullptr) {
        Alert::getInstance()->show(CCLocalizedString("Server42"), 3.5f);
        return;
    }
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SetGameServerId(m_selected->getTag());
    NetCtrl* net = NetCtrl::shareNetCtrl();
    net->setServerChosen(1);
    net->requestLoginToL();
    retain();
    removeFromParentAndCleanup(true);
    if (s_pDialog == this) s_pDialog = nullptr;
    release();
}
