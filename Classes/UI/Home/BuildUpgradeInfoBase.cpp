/*
 * Runs the shared life of an upgrade dialog: finding controls, showing the next level, and
 * closing. make creates and centres the dialog, a subclass fills it through fillCommon and
 * requirements and sets m_canUpgrade and m_refusal, and onUIConfirm then either toasts the refusal
 * or calls the opener and closes. afterInit must have run before a fill, because checkResEnough
 * places the costs by the positions recorded there. Both closing paths hand the frame DestroySelf
 * as its last callback, which takes the dialog out of the scene.
 */
#include "UI/Home/BuildUpgradeInfoBase.h"

#include <algorithm>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Display/SIconNumber.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

const engine::Color3B BuildUpgradeInfoBase::kMetColour{0, 255, 0};
const engine::Color3B BuildUpgradeInfoBase::kUnmetColour{255, 0, 0};

BuildUpgradeInfoBase::BuildUpgradeInfoBase(const char* layout, const char* iconPath, const char* namePath,
                                           float iconBoxWidth, float iconBoxHeight)
    : SDialogBase(layout, kPriority),
      m_iconPath(iconPath),
      m_namePath(namePath),
      m_iconBoxWidth(iconBoxWidth),
      m_iconBoxHeight(iconBoxHeight) {}

BuildUpgradeInfoBase::~BuildUpgradeInfoBase() = default;

std::string BuildUpgradeInfoBase::localized(const char* key) {
    return CCLocalizedString(key, key);
}

std::string BuildUpgradeInfoBase::buildingName(int type) {
    const char* v = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, type, "BuildingName");
    return v ? v : "";
}

void BuildUpgradeInfoBase::afterInit() {
    // Emptied so that the indices below start at 0 even if this runs again.
    m_costPositions.clear();
    m_frame = dynamic_cast<SPopupDialog*>(getLayoutRoot());
    if (m_frame) {
        m_frame->setDestroyFun(this, ENGINE_CALLND(BuildUpgradeInfoBase::onUIClose));
        m_frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    } else if (getLayoutRoot()) {
        engine::Log::print("BuildUpgradeInfoBase::afterInit() %s is not on a pop-up frame", getLayoutPath().c_str());
    }
    FindControl(&m_levelTitle, "1/2/10");
    FindControl(&m_name, m_namePath);
    FindControl(&m_time, "2/12");
    FindControl(&m_costs[0], "2/5");
    FindControl(&m_costs[1], "2/7");
    FindControl(&m_costs[2], "2/9");
    FindControl(&m_description, "2/13");
    FindControl(&m_icon, m_iconPath);
    if (FindControl(&m_confirm, "2/14")) m_confirm->setTapFunc(this, ENGINE_CALLND(BuildUpgradeInfoBase::onUIConfirm));
    // Records the layout's original places before checkResEnough moves anything. Indices 0 to 2
    // are the cost slots' own places, 3 and 4 the two markers used when two costs show. A missing
    // node still adds an entry, which keeps the later indices right.
    for (const char* path : {"2/5", "2/7", "2/9", "2/100/1", "2/100/2"}) {
        engine::Node* node = FindControl(path);
        m_costPositions.push_back(node ? node->getPosition() : engine::Vec2());
    }
    // Comes last, so a subclass can rely on the shared controls having been looked up.
    findOwnControls();
}

void BuildUpgradeInfoBase::placeOnWindow() {
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width / 2, win.height / 2);
}

void BuildUpgradeInfoBase::onEnter() {
    SDialogBase::onEnter();
    AudioPlayer::getInstance()->play(kOpenSound);
    MainUICtrl::shareMainUICtrl()->setHasMsgBox(true);
}

void BuildUpgradeInfoBase::onExit() {
    // At teardown the HUD or the home view may be gone already, so each is used only if it exists.
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->setHasMsgBox(false);
    if (HomeCtrl::hasInstance()) HomeCtrl::sharedHomeCtrl()->checkTaskGuide(0);
    SDialogBase::onExit();
}

void BuildUpgradeInfoBase::setConfirmTapFunc(engine::Object* target, engine::CallNDFn callback) {
    // Held weakly: the dialog does not keep its opener alive, and onUIConfirm checks that it still
    // exists.
    m_confirmTarget.reset(target);
    m_confirmFn = callback;
}

void BuildUpgradeInfoBase::onUIConfirm(engine::Node* sender, void* data) {
    if (!m_canUpgrade) {
        Alert::getInstance()->show(m_refusal.c_str(), kToastSeconds);
        return;
    }
    // Ignores further taps while the frame is closing, so the opener's callback is not called
    // twice for one upgrade.
    if (m_closing) return;
    // Runs before the close starts. Members are read afterwards, so the callback must not destroy
    // this dialog.
    if (engine::Object* target = m_confirmTarget.get(); target && m_confirmFn) (target->*m_confirmFn)(sender, data);
    if (!m_frame) {
        DestroySelf();
        return;
    }
    m_closing = true;
    // Replaces the onUIClose callback set in afterInit, so that the end of the close removes the
    // dialog instead of starting another close.
    m_frame->setDestroyFun(this, ENGINE_CALL(BuildUpgradeInfoBase::DestroySelf));
    m_frame->RunCloseAcion();
}

void BuildUpgradeInfoBase::onUIClose(engine::Node*, void*) {
    if (!m_frame) return;
    // Also blocks a confirm tap that arrives while the dialog is closing.
    m_closing = true;
    m_frame->setDestroyFun(this, ENGINE_CALL(BuildUpgradeInfoBase::DestroySelf));
    m_frame->RunCloseAcion();
}

void BuildUpgradeInfoBase::DestroySelf() {
    removeFromParentAndCleanup(true);
}

// next counts from 0 and is the level being offered, so 4 is titled as 5. Costs, time and picture
// are all read for that level, not for the one the building has.
void BuildUpgradeInfoBase::fillCommon(int type, int next) {
    if (m_levelTitle)
        m_levelTitle->setString(ZurEvadi::stringWithFormat(localized("BuildingText25").c_str(), next + 1));
    if (m_name) m_name->setString(buildingName(type));
    const char* image = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, type, next, "ImageName");
    if (m_icon && image && *image) {
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(std::string(image) + ".png"))
            m_icon->setDisplayFrame(frame);
        // Follows the frame change because the fit is worked out from the size of the new picture.
        // Without an image name the icon is left as it was.
        adjustIcon();
    }
    checkResEnough(type, next);
    BuildInfoCtrl* builds = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl();
    if (m_time)
        m_time->setString(ZurEvadi::GetTimeFormatP(BaseXMLReader::readInt(builds->getCostTimeFromID(type, next).c_str())));
}

// Splits a list of "type:level" elements parted by semicolons. "0:4;13:2" gives two requirements:
// type 0 at level 4, shown as "Lv 5", and type 13 at level 2, shown as "Lv 3". An empty or absent
// attribute gives an empty result, which the caller treats as nothing unmet.
std::vector<BuildUpgradeInfoBase::Requirement> BuildUpgradeInfoBase::requirements(int type, int next) {
    std::vector<Requirement> out;
    const char* depend =
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, type, next, "Dependbuilding");
    if (!depend || !*depend) return out;
    std::vector<std::string> elements;
    ZurEvadi::split(depend, ";", elements);
    BuildInfoCtrl* builds = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl();
    for (size_t i = 0; i < elements.size(); ++i) {
        std::vector<std::string> parts;
        ZurEvadi::split(elements[i], ":", parts);
        // An element without a level is skipped, but it still counts for the first and last
        // positions.
        if (parts.size() < 2) continue;
        const int id = BaseXMLReader::readInt(parts[0].c_str());
        const int level = BaseXMLReader::readInt(parts[1].c_str());
        Requirement r;
        r.first = i == 0;
        r.last = i + 1 == elements.size();
        // Both levels count from 0 here; one is added only for the text. A higher level than asked
        // for also meets the requirement.
        r.met = builds->getBuildingLevelByID(id) >= level;
        r.text = ZurEvadi::stringWithFormat("%s Lv %d", buildingName(id), level + 1);
        out.push_back(r);
    }
    return out;
}

// Shows the costs of at least 1 and closes the gaps between them. For costs 500, 0 and 200 the
// shown slots are 0 and 2, which go to positions 3 and 4, the two markers.
void BuildUpgradeInfoBase::checkResEnough(int type, int level) {
    std::string cost[3];
    BuildInfoCtrl* builds = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl();
    builds->getCostResourceFromID(cost[0], cost[1], cost[2], type, level);
    bool enough[3] = {true, true, true};
    builds->GetBuildNeedResourceIsEnough(cost[0], cost[1], cost[2], enough);
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        const bool on = BaseXMLReader::readInt(cost[i].c_str()) >= 1;
        // A slot without a control never enters shown, so the placing and colouring below can use
        // m_costs without a null test.
        if (!m_costs[i]) continue;
        m_costs[i]->setString(ZurEvadi::NormalCountString(cost[i]));
        m_costs[i]->setVisible(on);
        if (on) shown.push_back(i);
    }
    auto place = [this](int slot, size_t position) {
        if (position < m_costPositions.size()) m_costs[slot]->setPosition(m_costPositions[position]);
    };
    switch (shown.size()) {
        case 1:
            // A single cost takes the middle slot's place, whichever resource it is.
            place(shown[0], 1);
            break;
        case 2:
            place(shown[0], 3);
            place(shown[1], 4);
            break;
        case 3:
            // With three costs each returns to its own place, which undoes the moves of an earlier
            // fill.
            for (int i = 0; i < 3; ++i) place(shown[i], static_cast<size_t>(i));
            break;
        default:
            break;
    }
    for (int slot : shown) m_costs[slot]->setNumberColor(enough[slot] ? kMetColour : kUnmetColour);
}

void BuildUpgradeInfoBase::adjustIcon() {
    if (!m_icon) return;
    const engine::Size2 size = m_icon->getContentSize();
    // The smaller ratio fits both sides and keeps the proportions: 388 x 226 in a box of 194 x 226
    // gives 0.5 and 1, so the scale is 0.5. A picture that already fits keeps its current scale
    // and is not enlarged.
    if (size.width > m_iconBoxWidth || size.height > m_iconBoxHeight)
        m_icon->setScale(std::min(m_iconBoxWidth / size.width, m_iconBoxHeight / size.height));
}
