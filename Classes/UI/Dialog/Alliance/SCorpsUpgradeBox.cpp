/*
 * Fills an upgrade box from the static table row of the level after the alliance's present one and
 * sends the upgrade request on a tap. initLayout finds the controls and caches the label formats;
 * each onShow runs fill again, so texts and button state follow the alliance record stored at that
 * moment. Button taps and the frame's close both end in onLayerClose, which hides the node without
 * freeing it.
 */
#include "UI/Dialog/Alliance/SCorpsUpgradeBox.h"

#include <cstdlib>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CustomLabelTTF.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/SPopupDialog.h"
#include "Common/Display/TextInput.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
// A column the row lacks counts as 0, as does text in which atoi finds no number.
int intOf(const PropertyMap& row, const char* name) {
    auto it = row.find(name);
    return it == row.end() ? 0 : std::atoi(it->second.c_str());
}
std::string textOf(const PropertyMap& row, const char* name) {
    auto it = row.find(name);
    return it == row.end() ? std::string() : it->second;
}
}  // namespace

SCorpsUpgradeBox::SCorpsUpgradeBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsUpgradeBox::~SCorpsUpgradeBox() {
    // Drops the registrations under this pointer, so the notifier cannot call an object that is
    // gone.
    engine::Notifier::get().removeAllObservers(this);
}

bool SCorpsUpgradeBox::initLayout() {
    if (!SFileNode::initLayout()) {
        engine::Log::print("SCorpsUpgradeBox::initLayout() %s did not load", getXmlFilePath().c_str());
        return false;
    }
    // Without a pop-up frame as root the box still loads, but has no close callback and is not
    // centred.
    if (SPopupDialog* frame = dynamic_cast<SPopupDialog*>(GetContent())) {
        frame->setDestroyFun(this, ENGINE_CALLND(SCorpsUpgradeBox::onFrameClosed));
        frame->centreWindowOn(engine::Vec2(), engine::Stage::get().winSize().height / 2);
    }
    FindControl(&m_title, "1/2/10");
    if (FindControl(&m_capacity, "7/1")) CacheLabelFormat(m_capacity);
    if (FindControl(&m_upkeep, "7/2")) CacheLabelFormat(m_upkeep);
    FindControl(&m_cost, "7/3/1");
    FindControl(&m_time, "7/4");
    if (FindControl(&m_upgrade, "7/5"))
        m_upgrade->setTapFunc(this, ENGINE_CALLND(SCorpsUpgradeBox::onButtonClick));
    // Missing controls are logged without failing the load; the title and the time label are not
    // part of this check.
    if (!m_capacity || !m_upkeep || !m_cost || !m_upgrade)
        engine::Log::print("SCorpsUpgradeBox::initLayout() a control of %s is missing",
                           getXmlFilePath().c_str());
    return true;
}

void SCorpsUpgradeBox::onShow() {
    SFileNode::onShow();
    fill();
}

void SCorpsUpgradeBox::fill() {
    const MSG_RESP_CONSORTIAMYSELF* myself =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself();
    // At level 3 the title shows 4 and the row is looked up with 4.
    const int next = static_cast<int>(myself->level) + 1;
    if (m_title)
        m_title->setString(
            ZurEvadi::stringWithFormat(CCLocalizedString("SCorpsUpgradeBox1", "SCorpsUpgradeBox1"), next));
    const PropertyMap& row =
        SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Corps, next);
    const int efficiency = intOf(row, "Efficiency");
    UpdateLabelFormat(m_capacity, intOf(row, "Number"), intOf(row, "Grid"), efficiency, efficiency,
                      efficiency, efficiency, efficiency);
    UpdateLabelFormat(m_upkeep, intOf(row, "Maintenance"));
    // Wealth equal to the cost is enough: at a cost of 500, wealth 500 keeps the label white and
    // the button enabled, while 499 turns it red and disables it.
    const bool affordable = myself->wealth >= intOf(row, "wealth");
    if (m_cost) {
        m_cost->setString(textOf(row, "wealth"));
        m_cost->setColor(affordable ? engine::Color3B{255, 255, 255} : engine::Color3B{255, 0, 0});
    }
    if (m_upgrade) m_upgrade->Enabled(affordable);
    if (m_time) m_time->setString(ZurEvadi::GetTimeFormatP(intOf(row, "Time")));
}

void SCorpsUpgradeBox::onButtonClick(engine::Node* sender, void*) {
    if (sender && sender == m_upgrade) {
        // Relies on the state fill left on the button instead of comparing the wealth again.
        if (m_upgrade->getEnabled())
            NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIAUPGRADE();
        else
            Alert::getInstance()->show(CCLocalizedString("SCorpsUpgradeBox2", "SCorpsUpgradeBox2"),
                                       kToastSeconds);
    }
    onLayerClose();
}

void SCorpsUpgradeBox::onLayerClose() {
    setVisible(false);
    TextInput_CloseIME();
}

void SCorpsUpgradeBox::onFrameClosed(engine::Node*, void*) {
    onLayerClose();
}

engine::Node* SCorpsUpgradeBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsUpgradeBox* node = new SCorpsUpgradeBox(priority);
    // A failed init gives back the reference from new; on success it goes to the autorelease pool,
    // so the caller must retain the node or add it to a parent to keep it.
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
