/*
 * Lets the player choose a number of ships on a dial or by typing, prices that number and sends
 * the matching request. show() stores the callback and the limit, and setInfo() then works out
 * costs and dial range for the mode: build, recycle, repair or count only. Each change of the dial
 * or the field goes through UpdateLayerInfo(), which keeps the number, the costs and their colours
 * in step. onConfirm() acts on the dial's value, calls the caller back and hides the box. The one
 * box is reused, so state from the last use has to be reset on the way in.
 */
#include "UI/MsgBox/SShipEnterNumberBox.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/BattleHub/DialField.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/ShipRD/SShipBigIcon.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
SShipEnterNumberBox* s_box = nullptr;
// These values index the cost, discount, label and icon arrays as well as the name tables below,
// so the order must be the same in all of them.
enum { kMetal = 0, kHe3 = 1, kMoney = 2 };
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kWhite(255, 255, 255);

std::string number(int value) {
    return ZurEvadi::stringWithFormat("%d", value);
}

// Held metal, He3 and money, unsigned.
void heldResources(uint32_t out[3]) {
    const MSG_RESP_PLAYERRESOURCE* r = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo();
    out[kMetal] = static_cast<uint32_t>(r->metal);
    out[kHe3] = static_cast<uint32_t>(r->helium);
    out[kMoney] = static_cast<uint32_t>(r->gold);
}

bool tutorialTask3() {
    return STaskGuideUI::hasInstance() && STaskGuideUI::getInstance()->getTaskID() == 3;
}

// A product of a per-ship amount and a count, held within int.
int totalOf(int perShip, int count) {
    // The product is formed in 64 bits: 3000000 for each of 1000 ships would overflow an int and
    // is held at INT32_MAX.
    const long long total = static_cast<long long>(perShip) * count;
    return total > INT32_MAX ? INT32_MAX : total < INT32_MIN ? INT32_MIN : static_cast<int>(total);
}
}  // namespace

SShipEnterNumberBox::SShipEnterNumberBox() : SDialogBase(kLayout, kPriority, true) {
    if (s_box) ENGINE_ASSERT(false, "SShipEnterNumberBox::SShipEnterNumberBox() this is an singleton");
}

SShipEnterNumberBox::~SShipEnterNumberBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    if (s_box == this) s_box = nullptr;
}

SShipEnterNumberBox* SShipEnterNumberBox::getInstance() {
    return s_box;
}

void SShipEnterNumberBox::releaseInstance() {
    // Shares the language-change path, which also takes the frame out of the open pop-ups.
    if (s_box) s_box->onLanguageChange(nullptr);
}

void SShipEnterNumberBox::show(int mode, long long modelId, engine::Object* target, engine::CallNDFn callback,
                               int maxShips) {
    if (!s_box) {
        SShipEnterNumberBox* box = new SShipEnterNumberBox();
        s_box = box;
        box->init();
        MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
        box->release();  // the HUD holds it
        engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SShipEnterNumberBox::onLanguageChange),
                                            "2647");
    }
    SShipEnterNumberBox* box = s_box;
    // The close callback lasts for one use: a caller that wants one has to set it after show(),
    // since it is wiped here.
    box->m_closeTarget.reset(nullptr);
    box->m_closeFn = nullptr;
    AudioPlayer::getInstance()->play(kOpenSound);
    box->setCallback(target, callback);
    // Has to come before setInfo(), which reads the limit for a repair and replaces it for a
    // build.
    box->setMaxShipsNum(maxShips);
    box->setInfo(mode, modelId);
    box->setVisible(true);
    if (box->m_frame) box->m_frame->setVisible(true);
    if (STaskGuideUI::hasInstance()) STaskGuideUI::getInstance()->showNext(0);
}

void SShipEnterNumberBox::onEnter() {
    SDialogBase::onEnter();
    // The controls are looked up and wired once; a later onEnter() finds the panel set and leaves
    // them alone.
    if (m_panel) return;
    m_panel = FindControl("7");
    if (!m_panel) return;
    if (FindControl(&m_ok, "7/7/1"))
        m_ok->setTapFunc(this, ENGINE_CALLND(SShipEnterNumberBox::onConfirm), nullptr);
    if (FindControl(&m_slider, "7/5"))
        m_slider->setDragSliderCallback(this, ENGINE_CALLND(SShipEnterNumberBox::onDrag));
    if (FindControl(&m_field, "7/2/1")) {
        m_field->setAcceptTextMask(1);
        m_field->setTextChangeFunc(this, ENGINE_CALLND(SShipEnterNumberBox::onTextChange));
    }
    m_costGroup = FindControl("7/6");
    static const char* const kLabels[3] = {"7/6/1", "7/6/2", "7/6/3"};
    static const char* const kIcons[3] = {"7/6/4", "7/6/5", "7/6/6"};
    for (int i = 0; i < 3; ++i) {
        FindControl(&m_costLabels[i], kLabels[i]);
        m_costIcons[i] = FindControl(kIcons[i]);
    }
    m_picture = FindControl("7/9");
    FindControl(&m_maxLabel, "7/8");
    m_info = FindControl("7/10");
    if (m_info) {
        // Hidden until setInfo() shows it, which it does for the count-only mode.
        m_info->setVisible(false);
        if (CMScale9Button* info = dynamic_cast<CMScale9Button*>(m_info))
            info->setTapFunc(this, ENGINE_CALLND(SShipEnterNumberBox::onInfo), nullptr);
    }
    // Only logged, because the code that uses these controls tests them for null first.
    if (!m_ok || !m_slider || !m_field || !m_costGroup || !m_maxLabel)
        engine::Log::print("SShipEnterNumberBox::onEnter() a control of %s is missing",
                           getLayoutPath().c_str());
    if (STaskGuideUI::hasInstance()) {
        STaskGuideUI* guide = STaskGuideUI::getInstance();
        if (m_slider) guide->setGuideArcSlider(kDialTarget, m_slider, 0);
        if (m_ok) guide->setGuideCMScale9Button(kOkTarget, m_ok, 0);
    }
    m_frame = dynamic_cast<SPopupDialog*>(getLayoutRoot());
    // The box stands on the window's centre; so does the frame's window.
    if (m_frame) m_frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    // The player's own close of the frame ends in onFrameClosed(), which runs the close callback.
    if (m_frame) m_frame->setDestroyFun(this, ENGINE_CALLND(SShipEnterNumberBox::onFrameClosed));
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width / 2, win.height / 2);
}

void SShipEnterNumberBox::onExit() {
    SDialogBase::onExit();
}

void SShipEnterNumberBox::setCallback(engine::Object* target, engine::CallNDFn selector) {
    m_okTarget.reset(target);
    m_okFn = selector;
}

void SShipEnterNumberBox::setInfoCallBack(engine::Object* target, engine::CallNDFn callback) {
    // Unlike the close callback, this one is not cleared by show() and stays until it is set
    // again.
    m_infoTarget.reset(target);
    m_infoFn = callback;
}

void SShipEnterNumberBox::setCloseCallBack(engine::Object* target, engine::CallNDFn callback) {
    m_closeTarget.reset(target);
    m_closeFn = callback;
}

int SShipEnterNumberBox::getCurrentValue() const {
    return m_slider ? m_slider->getValue() : 0;
}

void SShipEnterNumberBox::showCost(int resource, bool shown) {
    // A label and its icon go together, so that no icon stands beside an empty place.
    if (m_costLabels[resource]) m_costLabels[resource]->setVisible(shown);
    if (m_costIcons[resource]) m_costIcons[resource]->setVisible(shown);
}

void SShipEnterNumberBox::setCostLabel(int resource, int total, const engine::Color3B& colour) {
    if (!m_costLabels[resource]) return;
    m_costLabels[resource]->setString(ZurEvadi::GetCountString(total, true));
    m_costLabels[resource]->setColor(colour);
}

int SShipEnterNumberBox::repairCostPerShip() const {
    // The price of a repair is in money but comes from the metal and He3 of the design; the
    // design's own money cost plays no part.
    const long long base = static_cast<long long>(m_modelCost[kMetal]) + m_modelCost[kHe3];
    if (base == 0) return 0;
    const float cost =
        std::ceil(static_cast<float>(base) * static_cast<float>(100 - m_discount[kMoney]) / 300.f);
    // As a float, INT32_MAX rounds up to 2147483648. Testing with >= keeps such a value out of the
    // cast, whose result would be undefined.
    return cost >= static_cast<float>(INT32_MAX) ? INT32_MAX : static_cast<int>(cost);
}

int SShipEnterNumberBox::affordableBuildCount(int produceOnce) const {
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    // The smallest of several limits wins: the controller's maximum, kMaxShips, what each resource
    // pays for, and the number per order. The result can be 0.
    long long result = ships->getMaxCreateShipNum();
    if (result > kMaxShips) result = kMaxShips;
    uint32_t held[3];
    heldResources(held);
    for (int r : {kHe3, kMetal, kMoney}) {
        // A resource that costs nothing sets no limit, and skipping it also avoids a division by
        // zero.
        if (m_cost[r] == 0) continue;
        // With 5000 metal held and 200 needed per ship, 25 ships are possible; 1000 He3 at 30
        // allows 33, so metal decides. A negative cost allows none.
        const long long can =
            m_cost[r] > 0 ? static_cast<long long>(held[r] / static_cast<uint32_t>(m_cost[r])) : 0;
        if (can < result) result = can;
    }
    // A number per order of 0 or less means no such limit here.
    if (produceOnce > 0 && produceOnce < result) result = produceOnce;
    return static_cast<int>(result);
}

void SShipEnterNumberBox::setInfo(int mode, long long modelId) {
    // The field and the panel were hidden when the box last closed, so both have to be shown
    // again.
    if (m_field) m_field->setVisible(true);
    if (m_panel) m_panel->setVisible(true);
    m_mode = mode;
    m_modelId = modelId;
    // Cleared because the discounts are only read when the technology has a level, and build costs
    // are only written for amounts above 0; otherwise the last model's values would remain.
    for (int i = 0; i < 3; ++i) m_discount[i] = m_cost[i] = 0;

    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const int techLevel = hub->GetTechInfoCtrl()->getLevelFromID(104);
    if (techLevel > 0) {
        static const char* const kNames[3] = {"DecreaseShipMetalConsume", "DecreaseShipHe3Consume",
                                              "DecreaseShipMoneyConsume"};
        for (int i = 0; i < 3; ++i)
            m_discount[i] = BaseXMLReader::readInt(
                source->FindAttribute(StaticTableSlot::BuildingTech, 104, techLevel, kNames[i]));
    }
    ShipInfoCtrl* ships = hub->GetShipInfoCtrl();
    const ShipModelInfoEx* model = ships->GetShipModelInfo(modelId, true);
    if (!model) return;
    m_modelCost[kMetal] = model->Metal;
    m_modelCost[kHe3] = model->He3;
    m_modelCost[kMoney] = model->Money;

    switch (mode) {
        case kBuild: {
            m_ratio = 1.f;
            if (m_costGroup) m_costGroup->setVisible(true);
            for (int i = 0; i < 3; ++i) showCost(i, true);
            if (m_info) m_info->setVisible(false);
            for (int i = 0; i < 3; ++i) {
                if (m_modelCost[i] <= 0) continue;
                // Rounded up for each ship, so a discount never gives away a fraction: 250 with a
                // discount of 15 is 212.5 and costs 213.
                m_cost[i] = static_cast<int>(std::ceil(static_cast<float>(m_modelCost[i]) *
                                                       static_cast<float>(100 - m_discount[i]) / 100.f));
            }
            const int shipyard = hub->GetBulidInfoCtrl()->getBuildingLevelByID(7);
            const PropertyMap& row = source->FindPropertyMap(StaticTableSlot::Building, 7, shipyard);
            const int produceOnce =
                BaseXMLReader::HasProps(row, "ShipProduceNumberOnce")
                    ? std::atoi(BaseXMLReader::GetProps(row, "ShipProduceNumberOnce", "0"))
                    : 0;
            const int affordable = affordableBuildCount(produceOnce);
            // For a build the limit given to show() is replaced by the shipyard's number per
            // order.
            m_maxShips = produceOnce;
            if (m_slider) {
                m_slider->setMinValue(1);
                // The dial reaches the number per order even when the player cannot pay for it.
                // What can be paid for is kept as the second maximum, which onConfirm() compares
                // with the choice.
                m_slider->setMaxValue(m_maxShips > 1 ? m_maxShips : 1);
                m_slider->set2ndMaxValue(affordable);
                const int last = ships->getLastBuildAmount();
                // -1 stands for no earlier build, and the dial then starts at what can be
                // afforded.
                m_slider->setValue(last != -1 ? last : affordable, false);
            }
            break;
        }
        case kRecycle: {
            const int level = hub->GetBulidInfoCtrl()->getBuildingLevelByID(32);
            // The table holds a percentage: 60 becomes a ratio of 0.6, which UpdateLayerInfo()
            // applies to the design's costs.
            m_ratio = static_cast<float>(
                std::atof(BaseXMLReader::GetProps(
                    source->FindPropertyMap(StaticTableSlot::Building, 32, level), "ResourceRecycle", "0")) /
                100.0);
            if (m_costGroup) m_costGroup->setVisible(true);
            for (int i = 0; i < 3; ++i) showCost(i, true);
            if (m_info) m_info->setVisible(false);
            if (m_slider) {
                m_slider->setMinValue(1);
                // No more ships can be recycled than the player has of this model.
                m_slider->setMaxValue(ships->getShipNum(modelId));
                // Takes away the second limit that an earlier build may have left on the dial.
                m_slider->set2ndMaxValue(-1);
                m_slider->setValue(1, false);
            }
            if (m_ok) m_ok->Enabled(true);
            break;
        }
        // No costs and no request in this mode: the caller sets the range with setShipEditRange()
        // and gets the number through its callback.
        case kCountOnly:
            if (m_costGroup) m_costGroup->setVisible(false);
            if (m_info) m_info->setVisible(true);
            break;
        case kRepair: {
            showCost(kMetal, false);
            showCost(kHe3, false);
            showCost(kMoney, true);
            if (m_costGroup) m_costGroup->setVisible(true);
            if (m_info) m_info->setVisible(false);
            // The caller's limit counts here, held to kMaxShips.
            int most = m_maxShips > kMaxShips ? kMaxShips : m_maxShips;
            const int cost = repairCostPerShip();
            if (cost > 0) {
                uint32_t held[3];
                heldResources(held);
                const uint32_t can = held[kMoney] / static_cast<uint32_t>(cost);
                // Money lowers the limit only if it pays for at least one ship: 1000 at 135 each
                // allows 7. If it pays for none, the range stays and the total is shown in red.
                if (can >= 1 && can < static_cast<uint32_t>(most)) most = static_cast<int>(can);
            }
            // Keeps the range from 1 up valid even when the caller's limit is 0.
            if (most < 1) most = 1;
            if (m_slider) {
                m_slider->setMinValue(1);
                m_slider->setMaxValue(most);
                m_slider->set2ndMaxValue(-1);
                m_slider->setValue(most, false);
            }
            break;
        }
        default:
            break;
    }
    // After the switch, because it reads the dial, the costs and the ratio set there.
    UpdateLayerInfo(true);
    if (SShipBigIcon* picture = dynamic_cast<SShipBigIcon*>(m_picture))
        picture->setInfo(model->design.bodyId);
    // Tutorial task 3 starts from 1, whatever value the mode chose above.
    if (tutorialTask3() && m_slider) {
        m_slider->setValue(1, false);
        if (m_field) m_field->setString("1");
    }
}

void SShipEnterNumberBox::setShipEditRange(int min, int max) {
    if (!m_slider) return;
    // The range has to be set before setCurrentValue() is called, since that fits its value to it
    // and then refreshes the labels.
    m_slider->setMinValue(min);
    m_slider->setMaxValue(max);
    if (m_field) m_field->setString(number(min).c_str());
}

void SShipEnterNumberBox::setCurrentValue(int value) {
    if (!m_slider) return;
    // With a range of 1 to 20, a value of 50 becomes 20 and 0 becomes 1.
    if (value < m_slider->getMinValue()) value = m_slider->getMinValue();
    if (value > m_slider->getMaxValue()) value = m_slider->getMaxValue();
    m_slider->setValue(value, false);
    UpdateLayerInfo(true);
}

void SShipEnterNumberBox::UpdateLayerInfo(bool rewriteField) {
    if (!m_slider) return;
    const int n = m_slider->getValue();
    // Left out while the player types, so that the text under the cursor is not replaced.
    if (rewriteField && m_field) m_field->setString(number(n).c_str());
    uint32_t held[3];
    heldResources(held);
    auto colourFor = [&held](int r, int total) {
        // Holding exactly the total is enough and shows green. The comparison is unsigned, like
        // the held amounts.
        return held[r] >= static_cast<uint32_t>(total) ? kGreen : kRed;
    };
    switch (m_mode) {
        case kBuild: {
            for (int r : {kMetal, kHe3}) {
                const int total = totalOf(m_cost[r], n);
                setCostLabel(r, total, colourFor(r, total));
            }
            const int money = totalOf(m_cost[kMoney], n);
            // A total of 0 hides the money entry; it has to be shown again here once the total is
            // above 0, because the box is reused.
            showCost(kMoney, money != 0);
            if (money != 0) setCostLabel(kMoney, money, colourFor(kMoney, money));
            break;
        }
        case kRecycle: {
            int gain[3];
            for (int r = 0; r < 3; ++r) {
                // Cut down for each ship before multiplying: 25 at a ratio of 0.5 gives 12, so 4
                // ships return 48 and not 50.
                gain[r] = static_cast<int>(static_cast<float>(m_modelCost[r]) * m_ratio);
                // A resource the design uses returns at least 1 per ship: 1 at 0.6 would be cut to
                // 0, and 10 ships now return 10.
                if (m_modelCost[r] > 0 && gain[r] < 1) gain[r] = 1;
            }
            setCostLabel(kMetal, totalOf(gain[kMetal], n), kWhite);
            setCostLabel(kHe3, totalOf(gain[kHe3], n), kWhite);
            const int money = totalOf(gain[kMoney], n);
            showCost(kMoney, money != 0);
            if (money != 0) setCostLabel(kMoney, money, kWhite);
            break;
        }
        case kRepair: {
            const int money = totalOf(repairCostPerShip(), n);
            showCost(kMoney, money != 0);
            if (money != 0)
                setCostLabel(kMoney, money, held[kMoney] < static_cast<uint32_t>(money) ? kRed : kGreen);
            break;
        }
        default:
            break;
    }
    if (m_maxLabel) {
        const std::string format = CCLocalizedString("SShipEnterNumberBox_5", "SShipEnterNumberBox_5");
        // Shows the end of the dial's range, which for a build may be above what the player can
        // afford.
        m_maxLabel->setString(ZurEvadi::stringWithFormat(format.c_str(), m_slider->getMaxValue()));
    }
}

void SShipEnterNumberBox::onDrag(engine::Node*, void*) {
    // During tutorial task 3 a drag sets 50, wherever the player let the dial go.
    if (tutorialTask3() && m_slider) m_slider->setValue(50, false);
    UpdateLayerInfo(true);
}

void SShipEnterNumberBox::onTextChange(engine::Node*, void* data) {
    const char* text = static_cast<const char*>(data);
    // Text that already matches the dial needs no work, as when UpdateLayerInfo() itself wrote the
    // field.
    if (!text || !m_slider || std::atoi(text) == m_slider->getValue()) return;
    DialField::takeTyped(m_slider, m_field, text);
    UpdateLayerInfo(false);
}

void SShipEnterNumberBox::call(const engine::WeakRef<engine::Object>& target, engine::CallNDFn fn,
                               engine::Node* sender, void* data) {
    engine::Object* object = target.get();
    // A target that has been destroyed, or a callback that was not set, is passed over quietly.
    if (!object || !fn) return;
    // The callback may drop the last other reference to its object, which has to last until the
    // method returns.
    object->retain();
    (object->*fn)(sender, data);
    object->release();
}

void SShipEnterNumberBox::sendRecycle(int count) {
    MSG_SHIPTEAM_NUM entry(m_modelId, count);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_DESTROYSHIP(1, &entry);
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->setLastDestroyShipInfo(m_modelId, count);
}

void SShipEnterNumberBox::onConfirm(engine::Node* sender, void*) {
    if (!isVisible() || !m_slider) return;
    const int n = m_slider->getValue();
    NetCtrl* net = NetCtrl::shareNetCtrl();
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    // The callback below may remove the box from the HUD, so it holds itself until the end; the
    // early return has to release it too.
    retain();
    switch (m_mode) {
        case kBuild: {
            // With the queue full nothing is sent or called back, and the box stays open for
            // another try.
            if (ships->CheckBuildShipQueueFull()) {
                Alert::getInstance()->show(CCLocalizedString("ShipText1", "ShipText1"), 3.5f);
                release();
                return;
            }
            ships->setLastBuildInfo(m_modelId, n);
            AudioPlayer::getInstance()->play(kBuildSound);
            const int second = m_slider->get2ndMaxValue();
            const int totals[3] = {totalOf(m_cost[kMetal], n), totalOf(m_cost[kHe3], n),
                                   totalOf(m_cost[kMoney], n)};
            uint32_t held[3];
            heldResources(held);
            bool enough = true;
            // Checked separately, because the second maximum also contains limits that have
            // nothing to do with resources, so exceeding it does not prove that anything is short.
            for (int r = 0; r < 3; ++r) enough = enough && held[r] >= static_cast<uint32_t>(totals[r]);
            // With 5000 metal at 200 per ship the second maximum is 25; choosing 30 needs 6000, so
            // the purchase is offered.
            if (second >= 0 && n > second && !enough) {
                // More than the resources cover: the build order waits for the purchase.
                const std::string text = CCLocalizedString("SShipEnterNumberBox_7", "SShipEnterNumberBox_7");
                SBuyResourceBox::show(static_cast<uint32_t>(totals[kMetal]),
                                      static_cast<uint32_t>(totals[kHe3]),
                                      static_cast<uint32_t>(totals[kMoney]), text.c_str(), this,
                                      ENGINE_CALLND(SShipEnterNumberBox::onConfirmForceBuildShip), nullptr);
            } else {
                // Within the resources (also above the per-order limit): nothing to buy.
                net->get_MSG_REQUEST_CREATESHIP(m_modelId, n, 0);
            }
            break;
        }
        case kRecycle:
            sendRecycle(n);
            break;
        case kRepair:
            net->get_MSG_REQUEST_BRUISESHIPRELIVE(0, m_modelId, n);
            break;
        default:
            break;
    }
    // Kept in a member because the callback gets its address; a local would be gone once this
    // method returned.
    m_chosen = n;
    // Also runs when the purchase box has just been opened, so for a build it does not mean that
    // the order has been sent.
    call(m_okTarget, m_okFn, sender, &m_chosen);
    hideNow();
    release();
}

void SShipEnterNumberBox::onConfirmForceBuildShip(engine::Node*, void*) {
    // Runs after the box has been hidden and relies on the model and the dial still holding the
    // confirmed choice.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CREATESHIP(m_modelId, getCurrentValue(), 0);
}

void SShipEnterNumberBox::hideNow() {
    // The field is switched off on its own as well as with the box; setInfo() turns it on again.
    if (m_field) m_field->setVisible(false);
    setVisible(false);
    if (m_frame) {
        m_frame->setVisible(false);
        // Hidden at once: out of the open pop-ups, so the back key finds no stale close.
        if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
    }
}

void SShipEnterNumberBox::onInfo(engine::Node*, void*) {
    call(m_infoTarget, m_infoFn, this, nullptr);
}

void SShipEnterNumberBox::onFrameClosed(engine::Node*, void*) {
    retain();
    setVisible(false);
    if (m_frame) m_frame->setVisible(false);
    // The panel is hidden here too, which is why setInfo() shows it at the start of the next use.
    if (m_panel) m_panel->setVisible(false);
    if (m_field) m_field->setVisible(false);
    // Called last, when everything is hidden; the callback may drop the box, which the reference
    // taken above allows for.
    call(m_closeTarget, m_closeFn, this, nullptr);
    release();
}

// Tests whether the storage has room for the gains. The arguments are both input and output: a
// gain that does not fit is cut to what does, and the result is then false.
bool SShipEnterNumberBox::checkRecycleValid(int& metal, int& he3, int& money) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const int level = hub->GetBulidInfoCtrl()->getBuildingLevelByID(4);
    const PropertyMap& row =
        SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Building, 4, level);
    uint32_t held[3];
    heldResources(held);
    int* gains[3] = {&metal, &he3, &money};
    static const char* const kCaps[3] = {"MostMetal", "MostHelium_3", "MostMoney"};
    bool fits = true;
    for (int r = 0; r < 3; ++r) {
        const long long cap = std::atoll(BaseXMLReader::GetProps(row, kCaps[r], "0"));
        // Added in 64 bits. With a cap of 10000 and 9500 held, a gain of 800 would make 10300, so
        // it is cut to 500; with the storage already over its cap it becomes 0.
        if (static_cast<long long>(*gains[r]) + held[r] <= cap) continue;
        const long long room = cap - static_cast<long long>(held[r]);
        *gains[r] = room > 0 ? static_cast<int>(room > INT32_MAX ? INT32_MAX : room) : 0;
        fits = false;
    }
    return fits;
}

void SShipEnterNumberBox::recycleWarningCodeDeal(engine::Node*, void* data) {
    // Only the answer 1 goes on with recycling; otherwise the box stays as it is.
    if (!data || *static_cast<int*>(data) != 1) return;
    // The count is read from the dial now, at the time of the answer, and the OK callback is not
    // run on this path.
    sendRecycle(getCurrentValue());
    hideNow();
}

void SShipEnterNumberBox::onLanguageChange(engine::Object*) {
    // Cleared first, so that a show() from here on builds a new box and does not reuse the one
    // being removed.
    if (s_box == this) s_box = nullptr;
    // Removal may drop the last reference, and release() still has to run on a living object.
    retain();
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
