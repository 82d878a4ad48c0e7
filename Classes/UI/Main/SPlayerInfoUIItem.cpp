#include "UI/Main/SPlayerInfoUIItem.h"

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Main/VIPUI.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

struct Look {
    const char* nameKey;
    const char* icon;
};
const Look kLooks[] = {
    {"ItemText3", "mall_vip1.png"}, {"ItemText4", "mall_vip2.png"}, {"ItemText5", "mall_vip3.png"},
    {"ItemText6", "mall_shield_1w.png"}};

}  // namespace

SPlayerInfoUIItem::SPlayerInfoUIItem() : SScale9ButtonItemBase(kLayout) {}

SPlayerInfoUIItem* SPlayerInfoUIItem::create() {
    SPlayerInfoUIItem* row = new SPlayerInfoUIItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(engine::Stage::get().winSize().width / 2 - 62.f, 116.f));
    row->autorelease();
    return row;
}

void SPlayerInfoUIItem::setInfo(int kind, int index, int seconds) {
    m_kind = kind;
    m_index = index;
    m_seconds = seconds;
    m_remaining = seconds;
    setDataDirty(true);
}

bool SPlayerInfoUIItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_icon, "18/1");
    FindControl(&m_timeLabel, "18/2");
    FindControl(&m_nameLabel, "18/3");
    if (FindControl(&m_useButton, "18/4"))
        m_useButton->setTapFunc(this, ENGINE_CALLND(SPlayerInfoUIItem::onUseClick));
    m_activeMarker = FindControl("18/5");
    m_secondButton = FindControl("18/6");
    if (SButton* second = dynamic_cast<SButton*>(m_secondButton))
        second->setTapFunc(this, ENGINE_CALLND(SPlayerInfoUIItem::onUseClick));
    m_secondButtonChild = FindControl("18/6/1");
    FindControl(&m_spareLabel, "18/7");
    CacheLabelFormat(m_spareLabel);
    m_lastMs = engine::Clock::monotonicMs();
    if (m_secondButton) m_secondButton->setVisible(false);
    return true;
}

void SPlayerInfoUIItem::updateData() {
    const Look* look = nullptr;
    const char* name = nullptr;
    if (m_kind == 1) {
        look = m_index >= 0 && m_index <= 2 ? &kLooks[m_index] : nullptr;
        name = look ? look->nameKey : "BuffItemText7";
        if (m_icon)
            if (engine::SpriteFrame* f = ZurEvadi::createIconSprite(look ? look->icon : kLooks[0].icon))
                m_icon->setDisplayFrame(f);
    } else if (m_kind == 2) {
        look = &kLooks[3];
        name = look->nameKey;
        if (m_icon)
            if (engine::SpriteFrame* f = ZurEvadi::createIconSprite(look->icon)) m_icon->setDisplayFrame(f);
    }
    if (m_nameLabel && name) m_nameLabel->setString(CCLocalizedString(name, name));
    if (m_useButton) m_useButton->setVisible(true);
    if (m_spareLabel) m_spareLabel->setVisible(false);
    if (m_secondButton) m_secondButton->setVisible(false);
    if (m_secondButtonChild) m_secondButtonChild->setVisible(true);
}

void SPlayerInfoUIItem::visit() {
    SScale9ButtonItemBase::visit();
    countDown();
}

void SPlayerInfoUIItem::countDown() {
    if (!m_useButton || m_remaining < 0) return;
    const int64_t now = engine::Clock::monotonicMs();
    m_remaining -= static_cast<double>(now - m_lastMs) * 0.001;
    int s = static_cast<int>(m_remaining);
    if (s < 0) {
        s = 0;
        m_useButton->setVisible(true);
    }
    if (m_timeLabel) {
        m_timeLabel->setString(ZurEvadi::GetTimeFormat(s));
        m_timeLabel->setVisible(s > 0);
    }
    if (m_activeMarker) m_activeMarker->setVisible(s > 0);
    if (m_icon) ZurEvadi::setNodeGrayMode(m_icon, s <= 0);
    m_lastMs = now;
}

void SPlayerInfoUIItem::onUseClick(engine::Node*, void*) {
    if (m_kind == 1)
        VIPUI_Show(-1, false);
    else if (m_kind == 2)
        SIncreaseQuantityUI::show(2);
}
