#include "UI/MsgBox/SItemInfoBox.h"

#include "Common/PopupLayer.h"
#include "Common/SIconItem.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "MainViewCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/LabelTTF.h"

namespace {
SItemInfoBox* s_box = nullptr;
}  // namespace

SItemInfoBox::SItemInfoBox() : SFileNode("SItemInfoBox.xml", kPriority) {}

SItemInfoBox::~SItemInfoBox() {
    if (s_box == this) s_box = nullptr;
}

void SItemInfoBox::show(int propsId, int selector, bool showCount) {
    AudioPlayer::getInstance()->play(kOpenSound);
    if (s_box == nullptr) {
        s_box = new SItemInfoBox();
        s_box->init();
        MainViewCtrl::shareMainViewCtrl()->addChild(s_box, kZOrder);
        s_box->release();  // the root view holds it
    }
    s_box->m_propsId = propsId;
    s_box->m_selector = selector;
    s_box->m_showCount = showCount;
    s_box->setDataDirty(true);
}

SItemInfoBox* SItemInfoBox::getShown() {
    return s_box;
}

void SItemInfoBox::close() {
    if (s_box == this) s_box = nullptr;
    removeFromParentAndCleanup(true);
}

void SItemInfoBox::visit() {
    if (isVisible() && !isInited()) initLayout();
    SFileNode::visit();
}

bool SItemInfoBox::initLayout() {
    if (!SFileNode::initLayout()) return false;
    PopupLayer* catcher = nullptr;
    if (FindControl(&catcher, "1")) catcher->addTapFunc(this, ENGINE_CALLND(SItemInfoBox::onTap));
    return true;
}

void SItemInfoBox::updateData() {
    SIconItem* icon = nullptr;
    if (FindControl(&icon, "2/1")) icon->setInfo(m_propsId, SIconItem::kTypeProps, m_selector != 0, 0);
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "2/2"))
        label->setString(BaseXMLReader::GetProps(source->FindPropertyMapBySecond(StaticTableSlot::Props, m_propsId),
                                                 "Name", ""));
    if (FindControl(&label, "2/3")) label->setString(source->getItemInfo(m_propsId));
    if (FindControl(&label, "2/4")) {
        label->setVisible(m_showCount);
        const Props* bag =
            PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(m_propsId);
        const int count = bag == nullptr ? 0 : (m_selector != 0 ? bag->count2 : bag->count1);
        label->setString(std::to_string(count));
    }
}

void SItemInfoBox::onTap(engine::Node*, void*) {
    close();
}
