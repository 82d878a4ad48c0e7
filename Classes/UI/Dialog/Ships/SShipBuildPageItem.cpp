/*
 * Shows one position of the ship queue in one of four states: an order being built, a free place,
 * a place that needs a higher factory level, or one that needs a technology. The slot's tag is its
 * position, and updateData chooses the state from it, the capacity and the queue's length.
 * ShowNode loads a state's layout when it is first shown and bind then connects its controls, so
 * their pointers have to be tested before use. Most handlers look the order up again by tag,
 * because the queue may have become shorter since the slot was drawn.
 */
#include "UI/Dialog/Ships/SShipBuildPageItem.h"

#include <cstdlib>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Layout/SFileNode.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "DataCtrl/TechInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/ShipRD/SScienceDialog.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/Clock.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TextureStore.h"

namespace {

// The ship-factory level that opens positions 0 to 3.
const int kOpeningLevels[4] = {1, 4, 7, 10};

// Indexed by state, in the same order as m_nodes.
const char* const kStateFrames[SShipBuildPageItem::kStateCount] = {
    "NullFrame.png", "quest_buildship.png", "quest_shipcenter.png", "quest_science.png"};

const char* text(const char* key) {
    return CCLocalizedString(key, key);
}

// From 8 s 750000 us to 10 s 250000 us gives 2000 - 500 = 1500 ms; the negative microsecond part
// corrects the whole seconds.
double msSince(int32_t sec, int32_t usec) {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    return (static_cast<double>(now.sec) - sec) * 1000.0 + (static_cast<double>(now.usec) - usec) / 1000.0;
}

}  // namespace

SShipBuildPageItem::SShipBuildPageItem() : SScale9ButtonItemBase(kLayout) {}

SShipBuildPageItem::~SShipBuildPageItem() = default;

SShipBuildPageItem* SShipBuildPageItem::create() {
    SShipBuildPageItem* slot = new SShipBuildPageItem();
    if (!slot->init()) {
        slot->release();
        return nullptr;
    }
    slot->setContentSize(engine::Size2(115, 170));
    slot->setUseContentContenSize(true);
    slot->autorelease();
    return slot;
}

// Places come from the factory's table row for its current level, plus one once the slot
// technology has any level: a row of "3" and technology level 1 give 4. A missing row counts as 0.
int SShipBuildPageItem::capacity() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const int level = hub->GetBulidInfoCtrl()->getBuildingLevelByID(kFactoryType);
    const char* queue = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, kFactoryType,
                                                                     level, "ShipProductionQueue");
    int count = queue ? std::atoi(queue) : 0;
    if (hub->GetTechInfoCtrl()->getLevelFromID(kSlotTech) > 0) ++count;
    return count;
}

bool SShipBuildPageItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    const char* ids[kStateCount] = {"1", "2", "3", "4"};
    for (int i = 0; i < kStateCount; ++i) FindControl(&m_nodes[i], ids[i]);
    FindControl(&m_icon, "5");
    return true;
}

SFileNode* SShipBuildPageItem::getStateNode(int state) const {
    return state >= 0 && state < kStateCount ? m_nodes[state] : nullptr;
}

// Has to hold before remainingSeconds or any other lookup by tag, since those index the queue
// without a check.
bool SShipBuildPageItem::inQueue() const {
    const int position = getTag();
    const auto& queue = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetBulidShipInfo();
    return position >= 0 && position < static_cast<int>(queue.size());
}

int SShipBuildPageItem::remainingSeconds() const {
    const auto& order =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetBulidShipInfo()[getTag()];
    // With 90 seconds ordered and 30.5 gone the result is 59, the fraction being cut off. An
    // overdue order can give a negative number, which updateTime shows as 0.
    return static_cast<int>(order.order.seconds - msSince(order.sec, order.usec) / 1000.0);
}

void SShipBuildPageItem::updateData() {
    // The page's measuring slot carries this tag and stands for no position.
    if (getTag() == -2) return;
    setDownScale(0.98f);
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    ShipInfoCtrl* ships = hub->GetShipInfoCtrl();
    const int position = getTag();
    const int slots = capacity();
    // The previous state may have left the timer running; only an order with a known model starts
    // it again below.
    unschedule(ENGINE_TIMER(SShipBuildPageItem::updateTime));
    for (SFileNode* node : m_nodes)
        if (node) node->setVisible(false);

    // Locked places. With capacity 2 and the technology at level 0, positions 2 and 3 name factory
    // levels 7 and 10, and position 4 shows the technology state.
    if (position >= slots) {
        if (hub->GetTechInfoCtrl()->getLevelFromID(kSlotTech) <= 1 && position == 4) {
            ShowNode(3);
        } else {
            ShowNode(2);
            // Position 4 has no opening level: its label stays empty.
            if (m_requirement && position >= 0 && position < 4)
                m_requirement->setString(
                    ZurEvadi::stringWithFormat(text("SShipBuildPageItem_6"), kOpeningLevels[position]));
        }
        // The button is enabled only when the factory has no seconds left to run; onGoFactory
        // reads this state again.
        if (m_factory && m_factory->isVisible()) {
            if (const MSG_RESP_BUILDINFO_TEMP* factory = hub->GetBulidInfoCtrl()->GetBulidInfo(kFactoryType))
                m_factory->Enabled(factory->secondsLeft == 0);
        }
        return;
    }
    const auto& queue = ships->GetBulidShipInfo();
    if (position >= static_cast<int>(queue.size())) {
        ShowNode(1);
        return;
    }
    ShowNode(0);
    const ShipModelInfoEx* model = ships->GetShipModelInfo(queue[position].order.modelId, true);
    // Without the model the slot stays in the building state, but no timer or picture load starts.
    if (model == nullptr) return;
    updateAmount();
    // Called directly because the timer first fires a second later.
    updateTime(0);
    if (m_name) m_name->setString(model->name);
    schedule(ENGINE_TIMER(SShipBuildPageItem::updateTime), 1.0f);
    const char* image = SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(
        StaticTableSlot::ShipBody, model->design.bodyId, "ImageFile1");
    m_imageName = std::string(image ? image : "") + ".png";
    retain();  // held until the picture is set
    // Counts the references held for pictures under way, as a refresh can start another load
    // before the last one ends. This has to come before the direct call below, which gives the
    // reference back.
    ++m_pendingLoads;
    if (engine::FrameStore::get().frameByName(m_imageName)) {
        loadImageCallback(nullptr);
        return;
    }
    engine::TextureStore::get().addImageAsync(m_imageName, this,
                                              ENGINE_NOTIFY(SShipBuildPageItem::loadImageCallback));
}

// Uses the current m_imageName, so a late load for an earlier order sets the picture of the order
// now shown, if its frame can be made.
void SShipBuildPageItem::loadImageCallback(engine::Object*) {
    if (m_picture)
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_imageName))
            m_picture->setDisplayFrame(frame);
    // Gives back one reference per started load and no more. The release comes last, as it may
    // destroy the slot.
    if (m_pendingLoads > 0) {
        --m_pendingLoads;
        release();
    }
}

void SShipBuildPageItem::ShowNode(int state) {
    if (state < 0 || state >= kStateCount) return;
    m_state = state;
    SFileNode* node = m_nodes[state];
    if (node) {
        node->setVisible(true);
        // The first showing loads the layout and connects it; bind looks for controls that exist
        // only after initLayout. Later showings skip both, so handlers are set once.
        if (!node->isInited()) {
            node->initLayout();
            bind(state);
        }
    }
    if (m_icon)
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(kStateFrames[state]))
            m_icon->setDisplayFrame(frame);
}

void SShipBuildPageItem::bind(int state) {
    SFileNode* node = m_nodes[state];
    switch (state) {
        case 0:
            node->FindControl(&m_name, "1");
            node->FindControl(&m_amount, "2");
            node->FindControl(&m_picture, "3");
            node->FindControl(&m_time, "4");
            if (node->FindControl(&m_cancel, "6"))
                m_cancel->setTapFunc(this, ENGINE_CALLND(SShipBuildPageItem::onCancel));
            if (node->FindControl(&m_speed, "5")) {
                m_speed->setTapFunc(this, ENGINE_CALLND(SShipBuildPageItem::onSpeedUp));
                // Only the first position is tutorial target 52, the step that
                // SShipBuildPage::onShipsDone can pass.
                if (getTag() == 0) STaskGuideUI::getInstance()->setGuideCMScale9Button(52, m_speed, 0);
            }
            if (node->FindControl(&m_details, "8"))
                m_details->setTapFunc(this, ENGINE_CALLND(SShipBuildPageItem::onDetails));
            break;
        case 2:
            node->FindControl(&m_requirement, "1");
            if (node->FindControl(&m_factory, "2"))
                m_factory->setTapFunc(this, ENGINE_CALLND(SShipBuildPageItem::onGoFactory));
            break;
        case 3:
            if (node->FindControl(&m_tech, "1"))
                m_tech->setTapFunc(this, ENGINE_CALLND(SShipBuildPageItem::onGoTech));
            break;
        default:
            break;
    }
}

void SShipBuildPageItem::updateAmount() {
    if (m_amount == nullptr || !inQueue()) return;
    const auto& order =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetBulidShipInfo()[getTag()];
    m_amount->setString(ZurEvadi::stringWithFormat(text("SShipBuildPageItem_1"), order.order.shipCount));
}

// Called by the timer each second and once directly; it does nothing if the order has left the
// queue meanwhile.
void SShipBuildPageItem::updateTime(float) {
    if (!inQueue()) return;
    int remaining = remainingSeconds();
    if (remaining < 0) remaining = 0;
    if (m_time) m_time->setString(ZurEvadi::GetTimeFormat(remaining));
}

// Only asks; the request is sent from onCancelAnswer.
void SShipBuildPageItem::onCancel(engine::Node*, void*) {
    SCommonMsgBox::getSingleton()->showMsgBox(1, text("CommonMsgBox_Title"), text("ShipText18"), this,
                                              ENGINE_CALLND(SShipBuildPageItem::onCancelAnswer), 1,
                                              engine::Color3B{255, 255, 255}, "", "", false);
}

void SShipBuildPageItem::onCancelAnswer(engine::Node*, void* data) {
    // The answer arrives as a pointer to an int, where 0 confirms; a null pointer or another value
    // cancels nothing.
    if (data == nullptr || *static_cast<int*>(data) != 0) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CANCELSHIP(getTag());
    AudioPlayer::getInstance()->play(kCancelSound);
}

void SShipBuildPageItem::onSpeedUp(engine::Node*, void*) {
    // Position and price are fixed when the box opens; onSpeedConfirm uses these stored values and
    // does not work them out again.
    m_selected = getTag();
    if (!inQueue()) return;
    m_cost =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetSpeedBuildUseMoney(remainingSeconds());
    SUseMoneyBox::getSingleton()->showUseBox(text("SCommonMsgBox_0"), text("QueueFrame_SpeedUpShipText2"),
                                             this, ENGINE_CALLND(SShipBuildPageItem::onSpeedConfirm), m_cost,
                                             0, nullptr);
}

void SShipBuildPageItem::onSpeedConfirm(engine::Node*, void*) {
    const MSG_RESP_PLAYERRESOURCE* res = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo();
    // Both amounts are compared as unsigned numbers. If credits fall short, a message is shown and
    // no request goes out; a price equal to the credits is accepted.
    if (static_cast<uint32_t>(m_cost) > static_cast<uint32_t>(res->credits)) {
        SCommonMsgBox::getSingleton()->showMsgBox(0, text("CommonMsgBox_Title"), text("AuctionText31"), this,
                                                  ENGINE_CALLND(SShipBuildPageItem::onNoMoneyAnswer), 0,
                                                  engine::Color3B{255, 255, 255}, text("SCommonMsgBox_5"), "",
                                                  false);
        return;
    }
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SPEEDSHIP(m_selected, 0, 1);
}

void SShipBuildPageItem::onNoMoneyAnswer(engine::Node*, void* data) {
    // Answer 0 opens the window for getting more; any other answer just closes the matter.
    if (data != nullptr && *static_cast<int*>(data) == 0) SIncreaseQuantityUI::show(0);
}

void SShipBuildPageItem::onDetails(engine::Node*, void*) {
    if (!inQueue()) return;
    const auto& order =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetBulidShipInfo()[getTag()];
    SShipInfoUI::show(order.order.modelId, true);
}

void SShipBuildPageItem::onGoFactory(engine::Node*, void*) {
    // updateData disables the button while the factory still has time to run; a tap then brings a
    // short notice instead of the upgrade.
    if (m_factory && !m_factory->getEnabled()) {
        Alert::getInstance()->show(text("SShipBuildPageItem_10"), kToastSeconds);
        return;
    }
    HomeCtrl::sharedHomeCtrl()->levelUpBuild(kFactoryType);
}

void SShipBuildPageItem::onGoTech(engine::Node*, void*) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->showScienceDlgByType(1);
    // The technology is selected only if the dialog now open really is the science dialog; the
    // cast gives null otherwise.
    if (auto* science = dynamic_cast<SScienceDialog*>(hud->getCurrentDialog()))
        science->setContentByTechId(kSlotTech);
}

void SShipBuildPageItem::buttonClick() {
    SScale9ButtonItemBase::buttonClick();
    // A tap on the slot itself opens dialog 83 only when the place is free; the other states act
    // through their own buttons.
    if (m_nodes[1] && m_nodes[1]->isVisible()) MainUICtrl::shareMainUICtrl()->changeDialog(83, true, false);
}
