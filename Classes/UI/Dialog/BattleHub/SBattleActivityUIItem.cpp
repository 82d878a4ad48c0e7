/*
 * Shows one activity as a list row, with its picture, name, a details popup and a confirm button
 * that is hidden on days the activity is closed. updateData reads the table row, starts loading
 * the picture and calls getMainEctypeInfoByID, which works out m_open and fills the popup with its
 * rewards. The picture arrives later in loadImageCallback, and the row keeps itself alive until
 * then.
 */
#include "UI/Dialog/BattleHub/SBattleActivityUIItem.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/BattleHub/InstanceNodeLook.h"
#include "UI/Dialog/BattleHub/SBattleUIActivityPage.h"
#include "UI/Dialog/BattleHub/SEctypeMapRewardItem.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TextureStore.h"

namespace {

// Returns a copy, and an empty string for a missing key, so callers need not tell missing from
// empty.
std::string attr(const PropertyMap& row, const char* key) {
    auto it = row.find(key);
    return it == row.end() ? std::string() : it->second;
}

}  // namespace

SBattleActivityUIItem::SBattleActivityUIItem() : SScale9ButtonItemBase(kLayout) {}

SBattleActivityUIItem::~SBattleActivityUIItem() = default;

SBattleActivityUIItem* SBattleActivityUIItem::create(int id) {
    SBattleActivityUIItem* row = new SBattleActivityUIItem();
    row->setID(id);
    return sized(row, 600.f, 120.f);
}

bool SBattleActivityUIItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_icon, "3");
    CMButton* info = nullptr;
    FindControl(&info, "2");
    if (info) info->setTapFunc(this, ENGINE_CALLND(SBattleActivityUIItem::onMoreInfoClick));
    CMButton* ok = nullptr;
    FindControl(&ok, "7");
    if (ok) ok->setTapFunc(this, ENGINE_CALLND(SBattleActivityUIItem::onButtonOKClick));
    return true;
}

void SBattleActivityUIItem::updateData() {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (!source->hasPropertyMap(StaticTableSlot::InstanceActivity, m_id)) return;
    const PropertyMap& row = source->FindPropertyMap(StaticTableSlot::InstanceActivity, m_id);
    if (auto* name = dynamic_cast<engine::LabelTTF*>(FindControl("5"))) name->setString(attr(row, "Name"));
    const std::string image = attr(row, "ImageFileName");
    // isSafeName also fails for an empty name, so the branch below logs only names that were given
    // and refused.
    if (InstanceNodeLook::isSafeName(image)) {
        // The name is kept in a member because the callback does not use its argument and needs to
        // know which picture to show.
        m_imageName = image;
        // The row may leave the list while the picture loads. This reference keeps the callback's
        // target alive and must be taken before the request; loadImageCallback releases it.
        retain();
        engine::TextureStore::get().addImageAsync(image, this,
                                                  ENGINE_NOTIFY(SBattleActivityUIItem::loadImageCallback));
    } else if (!image.empty()) {
        engine::Log::print("SBattleActivityUIItem::updateData() image %s refused", image.c_str());
    }
    // This sets m_open, so it has to run before the grey mode is chosen from it.
    getMainEctypeInfoByID(m_id);
    setGrayMode(!m_open);
}

void SBattleActivityUIItem::loadImageCallback(engine::Object*) {
    if (m_icon) m_icon->setDisplayFrame(ZurEvadi::createIconSprite(m_imageName));
    // Pairs with the retain in updateData. It comes last because it may destroy the row.
    release();
}

void SBattleActivityUIItem::onMoreInfoClick(engine::Node*, void*) {
    if (engine::Node* popup = FindControl("10")) popup->setVisible(!popup->isVisible());
}

// Greying also hides the confirm button "7", so a closed activity cannot be confirmed through it.
void SBattleActivityUIItem::setGrayMode(bool grey) {
    if (m_icon) ZurEvadi::setNodeGrayMode(m_icon, grey);
    if (engine::Node* ok = FindControl("7")) ok->setVisible(!grey);
}

void SBattleActivityUIItem::getMainEctypeInfoByID(int id) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (!source->hasPropertyMap(StaticTableSlot::InstanceActivity, id)) return;
    const PropertyMap& row = source->FindPropertyMap(StaticTableSlot::InstanceActivity, id);
    bool flags[8];
    SBattleUIActivityPage::readWeekDays(attr(row, "WeekDays"), flags);
    // The server's weekday indexes the flags directly, so it must stay within 0 to 7 and use the
    // same day numbering as readWeekDays. This runs before the popup lookup, so m_open is right
    // even in a layout without a popup.
    m_open = flags[SBattleUIActivityPage::serverWeekDay()];
    engine::Node* popup = FindControl("10");
    if (!popup) return;
    // These paths are relative to the popup: "5" below is its reward list, while "5" from the
    // row's root is the name label.
    if (auto* name = dynamic_cast<engine::LabelTTF*>(FindControl("2", popup))) name->setString(attr(row, "Name"));
    if (auto* comment = dynamic_cast<engine::LabelTTF*>(FindControl("3", popup)))
        comment->setString(attr(row, "Comment"));
    if (!m_rewards) FindControl(&m_rewards, "5", popup);
    if (!m_rewards) return;
    // The list is looked up once and reused, so it is emptied first; otherwise each updateData
    // would add the rewards again.
    m_rewards->removeAllButton();
    addTreasure(attr(row, "Treasure"), attr(row, "Number"), m_rewards);
}

// Pairs the two comma lists by position. "101,102,103" with "5,10" gives 101 with 5 and 102 with
// 10; 103 has no number and is dropped, and the mismatch is logged.
void SBattleActivityUIItem::addTreasure(const std::string& treasure, const std::string& number,
                                        SScale9ButtonList* list) {
    if (!list) return;
    std::vector<std::string> props;
    std::vector<std::string> counts;
    ZurEvadi::split(treasure, ",", props);
    ZurEvadi::split(number, ",", counts);
    if (props.size() != counts.size())
        engine::Log::print("SBattleActivityUIItem::addTreasure() %zu treasures, %zu numbers", props.size(),
                           counts.size());
    const size_t pairs = std::min(props.size(), counts.size());
    for (size_t i = 0; i < pairs; ++i) {
        // An empty id is skipped together with its count, so the later pairs stay aligned.
        if (props[i].empty()) continue;
        SEctypeMapRewardItem* item = SEctypeMapRewardItem::create();
        if (!item) continue;
        const int propsId = std::atoi(props[i].c_str());
        item->setInfo(propsId, std::atoi(counts[i].c_str()), 0);
        item->setTag(propsId);
        item->setInstrumentVisible(false);
        list->addButton(item);
    }
}
