/*
 * Shows what a building type looks like and costs, one popup at a time. BuildDetailUI_Show creates
 * the popup, records it in s_popup, adds it to the HUD and then fills it through setBuildingId,
 * which reads the static building table, BuildInfoCtrl and the player's resources. The controls it
 * fills are looked up in afterInit, and each is tested for null before use. Closing the frame
 * leads to onUIClose, which clears s_popup and removes the popup.
 */
#include "UI/Home/BuildDetailUI.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Display/RichTextLabel.h"
#include "Common/Display/SIconNumber.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

// Holds no reference of its own, so it must be cleared before the popup's memory goes; the
// destructor does this for removals that bypass onUIClose.
BuildDetailUI* s_popup = nullptr;
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kRed{255, 0, 0};

// Building a std::string from a null pointer is undefined, so a missing table attribute becomes an
// empty string.
std::string text(const char* v) {
    return v ? v : "";
}

}  // namespace

BuildDetailUI::BuildDetailUI() : SDialogBase(kLayout, kPriority) {}

BuildDetailUI::~BuildDetailUI() {
    if (s_popup == this) s_popup = nullptr;
}

// Does not set s_popup; BuildDetailUI_Show does. On failure the release gives up the reference
// from new, so nothing is left behind.
BuildDetailUI* BuildDetailUI::create() {
    BuildDetailUI* popup = new BuildDetailUI();
    if (!popup->init() || popup->hasError()) {
        popup->release();
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

BuildDetailUI* BuildDetailUI::getInstance() {
    return s_popup;
}

void BuildDetailUI_Show(int typeId) {
    if (s_popup) return;
    BuildDetailUI* popup = BuildDetailUI::create();
    if (!popup) return;
    s_popup = popup;
    AudioPlayer::getInstance()->play(BuildDetailUI::kSound);
    MainUICtrl::shareMainUICtrl()->addChild(popup, BuildDetailUI::kZOrder);
    const engine::Size2 win = engine::Stage::get().winSize();
    popup->setPosition(win.width / 2, win.height / 2);
    popup->setBuildingId(typeId);
}

void BuildDetailUI::afterInit() {
    FindControl(&m_nameLabel, "2/4");
    FindControl(&m_picture, "2/5");
    FindControl(&m_description, "2/6");
    m_costIcons.clear();
    for (int i = 7; i <= 9; ++i) {
        SIconNumber* icon = nullptr;
        FindControl(&icon, ZurEvadi::stringWithFormat("2/%d", i).c_str());
        if (icon) icon->setVisible(false);
        // A missing icon is stored as null, which keeps the vector at three entries with index 0
        // standing for "2/7".
        m_costIcons.push_back(icon);
    }
    FindControl(&m_secondDescription, "2/11");
    if (auto* frame = dynamic_cast<SPopupDialog*>(getLayoutRoot())) {
        frame->setDestroyFun(this, ENGINE_CALL(BuildDetailUI::onUIClose));
        // The frame stands on the popup's place, the window's centre.
        frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    }
}

// A negative type or one without a level-0 table entry is remembered in m_type, but the controls
// stay unchanged.
void BuildDetailUI::setBuildingId(int typeId) {
    m_type = typeId;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (typeId < 0 || source->FindPropertyMap(StaticTableSlot::Building, typeId, 0).empty()) return;
    BuildInfoCtrl* builds = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl();
    m_name = text(source->FindAttribute(StaticTableSlot::Building, typeId, "BuildingName"));
    if (m_nameLabel) m_nameLabel->setString(m_name);
    m_descriptionText = builds->GetBuildComment(typeId, 0, false);
    if (m_description) m_description->setString(m_descriptionText);
    m_pictureName = text(source->FindAttribute(StaticTableSlot::Building, typeId, 0, "ImageName")) + ".png";
    if (m_picture) {
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_pictureName)) m_picture->setDisplayFrame(frame);
        const engine::Size2 size = m_picture->getContentSize();
        if (size.width > kPictureWidth || size.height > kPictureHeight) {
            const float sx = size.width > kPictureWidth ? kPictureWidth / size.width : 1.f;
            const float sy = size.height > kPictureHeight ? kPictureHeight / size.height : 1.f;
            // The smaller factor keeps the proportions and fits both sides: 424 x 213 gives 0.5
            // and about 0.67, so 0.5 is used and the picture shows at 212 x 106.5. Smaller
            // pictures are not enlarged.
            m_picture->setScale(std::min(sx, sy));
        }
    }
    if (m_secondDescription)
        m_secondDescription->setString(text(source->FindAttribute(StaticTableSlot::Building, typeId, "Comment1")));

    std::string metal, helium, funds;
    builds->getCostResourceFromID(metal, helium, funds, typeId, 0);
    const MSG_RESP_PLAYERRESOURCE* res = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo();
    // The cost members are references to the three local strings, so this table must not outlive
    // them.
    const struct {
        const std::string& cost;
        const char* icon;
        long long owned;
    } kCosts[] = {{metal, "resource_metal.png", res->metal},
                  {helium, "resource_he3.png", res->helium},
                  {funds, "resource_gold.png", res->gold}};
    size_t slot = 0;
    for (const auto& c : kCosts) {
        // A cost that is empty or "0" takes no slot, so the icons close up: with metal "0", helium
        // "500" and funds "200", helium goes to "2/7" and funds to "2/8".
        if (c.cost.empty() || c.cost == "0") continue;
        if (slot >= m_costIcons.size()) break;
        SIconNumber* icon = m_costIcons[slot++];
        if (!icon) continue;
        const unsigned long long amount = std::strtoull(c.cost.c_str(), nullptr, 10);
        icon->setIcon(c.icon);
        icon->setString(c.cost);
        // The sign test comes first because a negative amount cast to unsigned turns huge and
        // would make each cost look affordable. Owning exactly the cost counts as enough.
        icon->setNumberColor(c.owned >= 0 && amount <= static_cast<unsigned long long>(c.owned) ? kWhite : kRed);
        icon->setVisible(true);
    }
}

void BuildDetailUI::onUIClose() {
    if (s_popup == this) s_popup = nullptr;
    // The parent may hold the last reference, so this one keeps the object alive until the removal
    // has returned. No member may be used after the release.
    retain();
    removeFromParentAndCleanup(true);
    release();
}
