/*
 * Opens, refreshes and closes the part box, with s_box recording one of them. Both free Show
 * functions go through open(), which creates the box and lets ShipBlueprintInfoBox place it.
 * afterInit() finds the controls and fills the icon and name, which stay fixed, while
 * updatePageData() redoes the counts and the source list. The source rows come from static helpers
 * of ShipBlueprintInfoBox, so a change there also affects this box.
 */
#include "UI/ShipRD/ShipPartInfoBox.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Display/SIconItemMiddle.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/ShipRD/BlueprintSourceItem.h"
#include "UI/ShipRD/ShipBlueprintInfoBox.h"
#include "engine/LabelTTF.h"
#include "engine/Stage.h"

namespace {

ShipPartInfoBox* s_box = nullptr;  // the recorded part box, not owned

// A std::string must not be built from a null pointer, so a missing table text becomes an empty
// one.
std::string textOf(const char* text) {
    return text ? std::string(text) : std::string();
}

ShipPartInfoBox* open(int partId, int count, engine::Node* parent) {
    ShipPartInfoBox* box = ShipPartInfoBox::create(partId, count);
    if (!box) return nullptr;
    ShipBlueprintInfoBox::placeOpened(box, parent);
    return box;
}

}  // namespace

void ShipPartInfoBox_Show(int partId, int count) {
    if (s_box) return;
    // A failed open stores null, so the next call tries again.
    s_box = open(partId, count, nullptr);
}

void ShipPartInfoBox_Show(int partId, int count, engine::Node* parent) {
    if (!parent) {
        ShipPartInfoBox_Show(partId, count);
        return;
    }
    // The record changes only after a successful open; on failure the earlier box stays recorded.
    if (ShipPartInfoBox* box = open(partId, count, parent)) s_box = box;
}

void ShipPartInfoBox_UpdateData() {
    if (s_box && s_box->isVisible()) s_box->updatePageData();
}

ShipPartInfoBox* ShipPartInfoBox::getShown() {
    return s_box;
}

ShipPartInfoBox* ShipPartInfoBox::create(int partId, int count) {
    ShipPartInfoBox* box = new ShipPartInfoBox(partId, count);
    // A box that initialised but reports an error is discarded as well.
    if (!box->init() || box->hasError()) {
        engine::Log::print("ShipPartInfoBox::create() part %d: the box did not build", partId);
        box->release();
        return nullptr;
    }
    box->autorelease();
    return box;
}

ShipPartInfoBox::ShipPartInfoBox(int partId, int count)
    : SDialogBase(kLayout, kPriority), m_partId(partId), m_partCount(count) {}

// Covers a box destroyed without onCloseDialog(). Otherwise s_box would dangle and
// ShipPartInfoBox_UpdateData() would use a destroyed object.
ShipPartInfoBox::~ShipPartInfoBox() {
    if (s_box == this) s_box = nullptr;
}

void ShipPartInfoBox::afterInit() {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // atoi must not be given null, which textOf() prevents. Text without a leading number gives 0,
    // not the initial -1.
    m_shipPartId = std::atoi(
        textOf(source->FindAttributeBySecond(StaticTableSlot::Props, m_partId, "ShipPartID")).c_str());
    FindControl(&m_icon, "4/1");
    FindControl(&m_nameLabel, "4/2/1");
    FindControl(&m_countLabel, "4/3/1");
    FindControl(&m_fragmentLabel, "4/3/2");
    m_emptyNode = FindControl("4/4/1");
    FindControl(&m_sourceList, "4/4/2");
    if (m_icon) m_icon->setForceShowPartIcon(true);
    if (m_sourceList) m_sourceList->setCallback(this, ENGINE_CALLND(ShipPartInfoBox::onGotoInstance));
    // Closing through the pop-up frame thus runs onCloseDialog() too, which keeps the record
    // right.
    if (auto* frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot()))
        frame->setDestroyFun(this, ENGINE_CALLND(ShipPartInfoBox::onCloseDialog), 0.f);
    if (m_icon) m_icon->setInfo(m_partId, 0, false, 0);
    if (m_nameLabel)
        m_nameLabel->setString(
            textOf(source->FindAttributeBySecond(StaticTableSlot::ShipPart, m_shipPartId, "Name")));
    updatePageData();
}

void ShipPartInfoBox::onEnter() {
    SDialogBase::onEnter();
    // Refreshes again because the counts may have changed between afterInit() and entering the
    // stage, or since the box last left it.
    updatePageData();
}

void ShipPartInfoBox::onExit() {
    SDialogBase::onExit();
}

void ShipPartInfoBox::updatePageData() {
    updateNumLab();
    loadSrcList();
}

void ShipPartInfoBox::updateNumLab() {
    PropsInfoCtrl* props = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl();
    const int owned = props->getRelateFragmentCount(m_partId);
    // Widened before the multiplication, since an int product could overflow. 50000 fragments for
    // each of 50000 parts is 2500000000, which the clamp below turns into 2147483647.
    const long long wanted =
        static_cast<long long>(props->getNeedRelateFragmentCount(m_partId)) * m_partCount;
    const int needed = wanted > INT32_MAX   ? INT32_MAX
                       : wanted < INT32_MIN ? INT32_MIN
                                            : static_cast<int>(wanted);
    // Owning exactly the needed number is enough: 30 of 30 is green, 29 of 30 red. The text
    // receives colour, owned and needed in that order.
    if (m_countLabel)
        m_countLabel->setString(
            ZurEvadi::formatKey("ShipPartInfoBox_28", owned < needed ? "#ff0000" : "#00ff00", owned, needed));
    const int fragment = props->getRelateFragmentPropsId(m_partId);
    if (m_fragmentLabel)
        m_fragmentLabel->setString(ZurEvadi::formatKey(
            "ShipPartInfoBox_29", textOf(SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(
                                      StaticTableSlot::Props, fragment, "Name"))));
}

void ShipPartInfoBox::loadSrcList() {
    // Looked up anew, so the list does not depend on updateNumLab() having run first.
    const int fragment =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->getRelateFragmentPropsId(m_partId);
    ShipBlueprintInfoBox::fillSourceList(m_sourceList, m_emptyNode, m_partId, fragment, true);
}

void ShipPartInfoBox::loadSrcListItems(const PropertyMap& row) {
    ShipBlueprintInfoBox::addSourceRows(m_sourceList, row);
}

void ShipPartInfoBox::loadWormholeSrcItems(int propsId) {
    ShipBlueprintInfoBox::addWormholeRows(m_sourceList, propsId);
}

bool ShipPartInfoBox::loadMallItem(int propsId) {
    return ShipBlueprintInfoBox::addMallRow(m_sourceList, propsId);
}

void ShipPartInfoBox::onGotoInstance(engine::Node* row, void*) {
    // The box stays open unless sourceRowLeads() accepts the tapped row. Nulls can be passed
    // because onCloseDialog() ignores both arguments.
    if (ShipBlueprintInfoBox::sourceRowLeads(row)) onCloseDialog(nullptr, nullptr);
}

void ShipPartInfoBox::onCloseDialog(engine::Node*, void*) {
    // Cleared before closeBox(), because removal from the parent may destroy this box; no member
    // may be touched after that call.
    if (s_box == this) s_box = nullptr;
    ShipBlueprintInfoBox::closeBox(this);
}
