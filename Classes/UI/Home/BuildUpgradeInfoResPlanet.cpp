/*
 * Shows what the next level of an alliance planet building costs and gives, and starts that
 * upgrade. setIDLevel fills every control and decides whether confirm is allowed. onUIConfirm
 * starts the upgrade through the space port and notes the building index it waits for; the answer
 * handler takes only that index, then calls setIDLevel again with the newly stored level. The
 * handler is registered only while the dialog is on stage, from onEnter to onExit. m_awaitedIndex
 * ties confirm and answer together, and -1 makes the handler ignore every message.
 */
#include "UI/Home/BuildUpgradeInfoResPlanet.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Home/Kv2Build.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

constexpr const char* kAnswer = "1227";
constexpr int kAnswerIndexOffset = 12;
constexpr float kToastSeconds = 3.5f;
const engine::Color3B kGreen{0, 255, 0};
const engine::Color3B kRed{255, 0, 0};

std::string text(const char* v) {
    return v ? v : "";
}

const char* localized(const char* key) {
    return CCLocalizedString(key, key);
}

}  // namespace

BuildUpgradeInfoResPlanet::BuildUpgradeInfoResPlanet() : SDialogBase(kLayout, kPriority) {}

// Removes the observer here as well as in onExit, so the notifier keeps no pointer to a deleted
// dialog.
BuildUpgradeInfoResPlanet::~BuildUpgradeInfoResPlanet() {
    engine::Notifier::get().removeObserver(this, kAnswer);
}

BuildUpgradeInfoResPlanet* BuildUpgradeInfoResPlanet::create() {
    BuildUpgradeInfoResPlanet* dialog = new BuildUpgradeInfoResPlanet();
    const engine::Size2 win = engine::Stage::get().winSize();
    dialog->setPosition(win.width / 2, win.height / 2);
    // A failed dialog gives up the reference that new created and is never handed out. A good one
    // is autoreleased, so the caller has to add it to a parent or retain it.
    if (!dialog->init() || dialog->hasError()) {
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void BuildUpgradeInfoResPlanet::afterInit() {
    if (auto* frame = dynamic_cast<SPopupDialog*>(getLayoutRoot())) {
        frame->setDestroyFun(this, ENGINE_CALLND(BuildUpgradeInfoResPlanet::onUIClose));
        frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    }
    FindControl(&m_icon, "2/17");
    FindControl(&m_levelTitle, "5");
    FindControl(&m_name, "4");
    FindControl(&m_needed, "8");
    FindControl(&m_wealth, "10");
    FindControl(&m_description, "13");
    if (FindControl(&m_confirm, "14"))
        m_confirm->setTapFunc(this, ENGINE_CALLND(BuildUpgradeInfoResPlanet::onUIConfirm));
    // The texts from the layout are the formats for UpdateLabelFormat, so they are cached before
    // setIDLevel writes to the labels.
    CacheLabelFormat(m_needed);
    CacheLabelFormat(m_wealth);
}

void BuildUpgradeInfoResPlanet::setConfirmTapFunc(engine::Object* target, engine::CallNDFn fn) {
    m_confirmTarget.reset(target);
    m_confirmFn = fn;
}

void BuildUpgradeInfoResPlanet::setIDLevel(int type, int level) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    int next = level + 1;
    // Levels count from 0 in the tables and from 1 on screen: at level 0 the next is 1 and the
    // title gets 2.
    if (m_levelTitle) m_levelTitle->setString(ZurEvadi::stringWithFormat(localized("BuildingText25"), next + 1));
    const std::string name = text(source->FindAttribute(StaticTableSlot::FortificationStar, type, "BuildingName"));
    if (m_name) m_name->setString(name);
    const int max = BaseXMLReader::readInt(text(source->FindAttribute(StaticTableSlot::FortificationStar, type, "MaxLevel")).c_str());
    m_maxLevel = max;
    m_type = type;
    m_level = level;
    // Tested before next is clamped, because afterwards it could never exceed max. With level 4
    // and max 4, next is 5, so the upgrade is refused; next then becomes 4 and the rows below are
    // read for the top level.
    m_canUpgrade = next <= max;
    next = std::min(next, max);
    const int wealth = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself()->wealth;
    std::string description = "<font color='#FFFFFF' size='20'>" +
                              text(source->FindAttribute(StaticTableSlot::FortificationStar, type, "Comment1")) +
                              "</font>" + "<br/>";
    std::string needed;
    std::string iconName;
    if (type == kSpaceStation) {
        const int star = GalaxyMapCtrl::shareGalaxyMapCtrl()->viewStarType;
        // An empty row ends the fill: the title, name and stored levels are already set, while the
        // icon, costs, description and button keep their earlier state.
        if (source->FindPropertyMap(StaticTableSlot::StarLevel, star, next).empty()) return;
        needed = text(source->FindAttribute(StaticTableSlot::StarLevel, star, next, "NeedRiches"));
        iconName = text(source->FindAttribute(StaticTableSlot::StarLevel, star, next, "ImageName")) + ".png";
        description = "<font color='#FFFFFF' size='20'>" + std::string(localized("ResPlanet1")) + "</font>" +
                      "<br/>" + "<br/>";
        const std::string ships =
            ZurEvadi::NormalCountString(text(source->FindAttribute(StaticTableSlot::StarLevel, star, next, "ShipNum")));
        // The table holds a fraction and the text shows a percentage: "0.15" becomes 15.
        const double affect =
            std::atof(text(source->FindAttribute(StaticTableSlot::StarLevel, star, next, "Affect")).c_str()) * 100.0;
        description += "<font color='#FCA30F' size='20'>" +
                       ZurEvadi::stringWithFormat(localized("ResPlanet2"), next + 1) +
                       ZurEvadi::stringWithFormat(localized("ResPlanet3"), ships, affect) + "</font>";
    } else {
        if (source->FindPropertyMap(StaticTableSlot::FortificationStar, type, next).empty()) return;
        iconName = text(source->FindAttribute(StaticTableSlot::FortificationStar, type, next, "ImageName")) + ".png";
        needed = text(source->FindAttribute(StaticTableSlot::FortificationStar, type, next, "Wealth"));
        description += PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->GetResourceStarBuildComment(type, level, true);
    }
    if (m_icon)
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(iconName)) m_icon->setDisplayFrame(frame);
    const int need = BaseXMLReader::readInt(needed.c_str());
    // Wealth equal to the need is enough, which agrees with the red colour being used only when
    // wealth is lower.
    m_canUpgrade = m_canUpgrade && need <= wealth;
    if (m_needed) {
        m_needed->setColor(wealth < need ? kRed : kGreen);
        UpdateLabelFormat(m_needed, ZurEvadi::NormalCountString(needed));
    }
    if (m_wealth) UpdateLabelFormat(m_wealth, ZurEvadi::GetCountString(wealth, true));
    if (m_description) m_description->setString(description);
    if (m_confirm) m_confirm->Enabled(m_canUpgrade);
}

// A refused tap shows a toast and leaves the dialog open. Otherwise the upgrade goes to the space
// port's current building, not to one looked up from m_type.
void BuildUpgradeInfoResPlanet::onUIConfirm(engine::Node*, void*) {
    if (!m_canUpgrade) {
        Alert::getInstance()->show(localized("BuildUpgradeInfoResPlanet_0"), kToastSeconds);
        return;
    }
    SpacePortCtrl* port = SpacePortCtrl::sharedSpacePortCtrl();
    Kv2Build* current = port->getCurrentBuild();
    const MSG_RESP_BUILDINFO_TEMP* record = current ? current->getRecord() : nullptr;
    port->startUpgrade();
    // The level now being built is the top one, for example level 3 with a maximum of 4, so there
    // is no further level to show and the dialog closes without waiting.
    if (m_level + 1 == m_maxLevel) {
        m_awaitedIndex = -1;
        removeFromParentAndCleanup(true);
        return;
    }
    // Only the answer for the building being upgraded moves the dialog on.
    m_awaitedIndex = record ? record->index : -1;
    SWaitBox::show(1227, kWaitSeconds);
}

void BuildUpgradeInfoResPlanet::on_MSG_RESP_CONSORTIABUILDING(engine::Object* object) {
    if (m_awaitedIndex < 0) return;
    auto* message = dynamic_cast<SMessage*>(object);
    const auto* data = message ? reinterpret_cast<const unsigned char*>(message->getMsgData()) : nullptr;
    // The index is the 4 bytes after the first 12, so at least 16 are required. A negative result
    // leaves before the copy. memcpy is used because the address inside the message need not be
    // aligned for an int32_t.
    if (CModuleBase::RecordLength("BuildUpgradeInfoResPlanet::on_MSG_RESP_CONSORTIABUILDING", data,
                                  message ? message->GetMsgLength() : 0, kAnswerIndexOffset + 4) < 0)
        return;
    int32_t index = 0;
    std::memcpy(&index, data + kAnswerIndexOffset, sizeof(index));
    if (index != m_awaitedIndex) return;
    // Cleared before the refill, so a repeated answer for the same building does nothing until the
    // next confirm.
    m_awaitedIndex = -1;
    const MSG_RESP_BUILDINFO_TEMP* record =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->GetBulidInfoInfoByID(index);
    if (!record) {
        engine::Log::print("BuildUpgradeInfoResPlanet::on_MSG_RESP_CONSORTIABUILDING() building %d is not stored",
                           index);
        return;
    }
    // The new level comes from the stored record, not from the message, so the store has to be up
    // to date by the time this runs.
    setIDLevel(m_type, record->level);
}

void BuildUpgradeInfoResPlanet::onUIClose(engine::Node*, void*) {
    removeFromParentAndCleanup(true);
}

void BuildUpgradeInfoResPlanet::onEnter() {
    AudioPlayer::getInstance()->play(kSound);
    SDialogBase::onEnter();
    // Removing first keeps a dialog that enters the stage twice from being registered twice and
    // handling each answer two times.
    engine::Notifier::get().removeObserver(this, kAnswer);
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(BuildUpgradeInfoResPlanet::on_MSG_RESP_CONSORTIABUILDING),
                                        kAnswer);
}

void BuildUpgradeInfoResPlanet::onExit() {
    SDialogBase::onExit();
    engine::Notifier::get().removeObserver(this, kAnswer);
}
