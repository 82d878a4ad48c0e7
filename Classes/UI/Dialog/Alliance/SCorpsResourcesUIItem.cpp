/*
 * Specialises the held-star row: the base class still fills and times it, while this class
 * supplies another layout, another number type for the bonus and a job check. Both click overrides
 * ask mayAct first and run the base action only when it returns true.
 */
#include "UI/Dialog/Alliance/SCorpsResourcesUIItem.h"

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"

SCorpsResourcesUIItem::SCorpsResourcesUIItem() : SCorpsResourcesUIOwnerPageItem(kLayout) {}

SCorpsResourcesUIItem* SCorpsResourcesUIItem::create() {
    SCorpsResourcesUIItem* row = new SCorpsResourcesUIItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->autorelease();
    return row;
}

void SCorpsResourcesUIItem::showBonus(engine::LabelTTF* label, double percent) {
    // The argument type must match the integer placeholder of this layout's format, where the base
    // passes a double; 12.9 is shown as 12.
    UpdateLabelFormat(label, static_cast<int>(percent));
}

bool SCorpsResourcesUIItem::mayAct() const {
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetMyJob() != 0) return true;
    Alert::getInstance()->show(CCLocalizedString("CorpsText44", "CorpsText44"), kToastSeconds);
    return false;
}

void SCorpsResourcesUIItem::onSendClick(engine::Node* sender, void* data) {
    if (mayAct()) SCorpsResourcesUIOwnerPageItem::onSendClick(sender, data);
}

void SCorpsResourcesUIItem::onGoClick(engine::Node* sender, void* data) {
    if (mayAct()) SCorpsResourcesUIOwnerPageItem::onGoClick(sender, data);
}
