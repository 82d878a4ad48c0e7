#include "UI/ForceUI/CommanderAttribViewer.h"

#include <cstdlib>

#include "Common/PopupLayer.h"
#include "Common/SIconItem.h"
#include "MainViewCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"

namespace {
CommanderAttribViewer* s_viewer = nullptr;
}  // namespace

void CommanderAttribViewer_ShowWithSkillID(int cardId, int level, const char* title) {
    if (s_viewer == nullptr) {
        s_viewer = new CommanderAttribViewer();
        s_viewer->init();
        MainViewCtrl::shareMainViewCtrl()->addChild(s_viewer, CommanderAttribViewer::kZOrder);
        s_viewer->release();  // the root view holds it
    }
    s_viewer->m_cardId = cardId;
    s_viewer->m_level = level < 0 ? 0 : level;
    s_viewer->m_title = title != nullptr ? title : "";
    s_viewer->setDataDirty(true);
}

void CommanderAttribViewer_ShowWithPropsID(int propsId, const char* title) {
    const int commander =
        std::atoi(SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::Props, propsId, "SkillID"));
    CommanderAttribViewer_ShowWithSkillID(commander, 0, title);
    AudioPlayer::getInstance()->play(30);
    if (STaskGuideUI::hasInstance()) STaskGuideUI::getInstance()->showNext(0);
}

CommanderAttribViewer::CommanderAttribViewer() : SFileNode("CommanderAttribViewer.xml", kPriority) {}

CommanderAttribViewer::~CommanderAttribViewer() {
    if (s_viewer == this) s_viewer = nullptr;
}

CommanderAttribViewer* CommanderAttribViewer::getShown() {
    return s_viewer;
}

void CommanderAttribViewer::close() {
    if (s_viewer == this) s_viewer = nullptr;
    removeFromParentAndCleanup(true);
}

void CommanderAttribViewer::visit() {
    if (isVisible() && !isInited()) initLayout();
    SFileNode::visit();
}

bool CommanderAttribViewer::initLayout() {
    if (!SFileNode::initLayout()) return false;
    PopupLayer* catcher = nullptr;
    if (FindControl(&catcher, "1")) catcher->addTapFunc(this, ENGINE_CALLND(CommanderAttribViewer::onTap));
    return true;
}

void CommanderAttribViewer::updateData() {
    SIconItem* icon = nullptr;
    if (FindControl(&icon, "2/1")) {
        icon->setForceShowStarLevel(false);
        icon->setInfo(m_cardId, SIconItem::kTypeCommanderCard, false, 0);
    }
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "2/2")) {
        label->setString(m_title);
        label->setVisible(!m_title.empty());
    }
    if (FindControl(&label, "2/3")) label->setString(std::to_string(m_level + 1));
}

void CommanderAttribViewer::onTap(engine::Node*, void*) {
    close();
}
