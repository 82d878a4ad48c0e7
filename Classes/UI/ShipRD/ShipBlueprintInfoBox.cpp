/*
 * Fills and runs the blueprint info box, and supplies the static helpers that build source rows
 * and open or close such boxes. The free Show functions create a box, place it in the scene and
 * record it in s_box; later refreshes reach it through that pointer. Each refresh sets the icon
 * and name, then the fragment counts, and rebuilds the source list from scratch. A tap on a source
 * row or on the frame's close control ends in onCloseDialog, which drops the record before
 * detaching the box.
 */
#include "UI/ShipRD/ShipBlueprintInfoBox.h"

#include <cstdlib>
#include <string>
#include <vector>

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
#include "engine/LabelTTF.h"
#include "engine/Stage.h"

namespace {

// Holds no reference, so the destructor has to reset it when a parent destroys the box without
// going through onCloseDialog.
ShipBlueprintInfoBox* s_box = nullptr;  // the recorded box, not owned

// Table lookups may yield null, from which a std::string must not be built; a missing attribute
// becomes empty text instead.
std::string textOf(const char* text) {
    return text ? std::string(text) : std::string();
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

// Null when the box could not be built; in that case nothing is placed and no sound plays.
ShipBlueprintInfoBox* open(int blueprintId, engine::Node* parent) {
    ShipBlueprintInfoBox* box = ShipBlueprintInfoBox::create(blueprintId);
    if (!box) return nullptr;
    ShipBlueprintInfoBox::placeOpened(box, parent);
    return box;
}

}  // namespace

void ShipBlueprintInfoBox_Show(int blueprintId) {
    // A recorded box blocks the call even when it shows another blueprint; it is not switched to
    // the new id.
    if (s_box) return;
    s_box = open(blueprintId, nullptr);
}

void ShipBlueprintInfoBox_Show(int blueprintId, engine::Node* parent) {
    if (!parent) {
        ShipBlueprintInfoBox_Show(blueprintId);
        return;
    }
    // The record moves only when the new box was built, so a failure leaves the earlier one
    // recorded. An earlier box is not closed here; it just stops receiving
    // ShipBlueprintInfoBox_UpdateData.
    if (ShipBlueprintInfoBox* box = open(blueprintId, parent)) s_box = box;
}

void ShipBlueprintInfoBox_UpdateData() {
    if (s_box && s_box->isVisible()) s_box->updatePageData();
}

ShipBlueprintInfoBox* ShipBlueprintInfoBox::getShown() {
    return s_box;
}

ShipBlueprintInfoBox* ShipBlueprintInfoBox::create(int blueprintId) {
    ShipBlueprintInfoBox* box = new ShipBlueprintInfoBox(blueprintId);
    if (!box->init() || box->hasError()) {
        engine::Log::print("ShipBlueprintInfoBox::create() blueprint %d: the box did not build", blueprintId);
        // Not autoreleased yet, so the reference from new is given back directly.
        box->release();
        return nullptr;
    }
    box->autorelease();
    return box;
}

ShipBlueprintInfoBox::ShipBlueprintInfoBox(int blueprintId)
    : SDialogBase(kLayout, kPriority), m_blueprintId(blueprintId) {}

ShipBlueprintInfoBox::~ShipBlueprintInfoBox() {
    // The comparison matters because another box may have taken over the record while this one was
    // still alive.
    if (s_box == this) s_box = nullptr;
}

void ShipBlueprintInfoBox::afterInit() {
    FindControl(&m_icon, "4/1");
    FindControl(&m_nameLabel, "4/2/1");
    FindControl(&m_countLabel, "4/3/1");
    FindControl(&m_label2, "4/3/2");
    FindControl(&m_fragmentLabel, "4/3/3");
    m_emptyNode = FindControl("4/4/1");
    FindControl(&m_sourceList, "4/4/2");
    if (m_icon) m_icon->setForceShowPartIcon(true);
    if (m_sourceList) m_sourceList->setCallback(this, ENGINE_CALLND(ShipBlueprintInfoBox::onGotoInstance));
    if (auto* frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot()))
        frame->setDestroyFun(this, ENGINE_CALLND(ShipBlueprintInfoBox::onCloseDialog), 0.f);
    // Must come before updatePageData, which looks the name up by this id. A blueprint without a
    // ShipBodyID gives empty text, which atoi turns into 0, so the initial -1 does not survive
    // this line.
    m_shipBodyId = std::atoi(textOf(SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(
                                        StaticTableSlot::Props, m_blueprintId, "ShipBodyID"))
                                 .c_str());
    updatePageData();
}

// Refreshes on every entry into the scene, so counts and sources that changed since afterInit are
// picked up.
void ShipBlueprintInfoBox::onEnter() {
    SDialogBase::onEnter();
    updatePageData();
}

void ShipBlueprintInfoBox::onExit() {
    SDialogBase::onExit();
}

void ShipBlueprintInfoBox::updatePageData() {
    loadPageValue();
    loadSrcList();
}

void ShipBlueprintInfoBox::loadPageValue() {
    if (m_icon) m_icon->setInfo(m_blueprintId, 0, false, 0);
    setText(m_nameLabel, textOf(SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(
                             StaticTableSlot::ShipBody, m_shipBodyId, "Name")));
    updateNumLab();
}

// The colour goes into the mark-up as its first argument: 3 owned of 10 needed shows red, 10 of 10
// already green, since only owned < needed counts as short.
void ShipBlueprintInfoBox::updateNumLab() {
    PropsInfoCtrl* props = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl();
    const int owned = props->getRelateFragmentCount(m_blueprintId);
    const int needed = props->getNeedRelateFragmentCount(m_blueprintId);
    if (m_countLabel)
        m_countLabel->setString(ZurEvadi::formatKey("ShipBlueprintInfoBox_7",
                                                    owned < needed ? "#ff0000" : "#00ff00", owned, needed));
    const int fragment = props->getRelateFragmentPropsId(m_blueprintId);
    setText(m_fragmentLabel, ZurEvadi::formatKey("ShipPartInfoBox_29",
                                                 textOf(SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(
                                                     StaticTableSlot::Props, fragment, "Name"))));
}

void ShipBlueprintInfoBox::loadSrcList() {
    const int fragment =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->getRelateFragmentPropsId(m_blueprintId);
    fillSourceList(m_sourceList, m_emptyNode, m_blueprintId, fragment, false);
}

void ShipBlueprintInfoBox::loadSrcListItems(const PropertyMap& row) {
    addSourceRows(m_sourceList, row);
}

void ShipBlueprintInfoBox::loadWormholeSrcItems(int propsId) {
    addWormholeRows(m_sourceList, propsId);
}

bool ShipBlueprintInfoBox::loadMallItem(int propsId) {
    return addMallRow(m_sourceList, propsId);
}

void ShipBlueprintInfoBox::onGotoInstance(engine::Node* row, void*) {
    // A row that leads nowhere leaves the box open.
    if (sourceRowLeads(row)) onCloseDialog(nullptr, nullptr);
}

void ShipBlueprintInfoBox::onCloseDialog(engine::Node*, void*) {
    // Cleared before the box is detached, so a Show call made from here on can open a new box.
    // Closing an unrecorded box leaves the other one's record alone.
    if (s_box == this) s_box = nullptr;
    ShipBlueprintInfoBox::closeBox(this);
}

// ---- source rows -------------------------------------------------------------------------

const PropertyMap& ShipBlueprintInfoBox::dropRowOf(int propsId) {
    return SourceCtrl::shareSourceCtrl()->findTechAttributeMap(StaticTableSlot::PropsDrop, propsId);
}

// A null row, as from a failed create, is skipped. The index is taken after the row was added, so
// the first row gets 0; the position is updated last, once list info and index are set.
void ShipBlueprintInfoBox::addSourceRow(SScale9ButtonList* list, BlueprintSourceItem* row, int tag) {
    if (!list || !row) return;
    row->setListInfo(list->getDimension(), list->getDirectory() == 0, true);
    list->addButton(row, true, nullptr, nullptr, -1);
    row->setIndex(list->count() - 1);
    row->setTag(tag);
    row->updatePos();
}

void ShipBlueprintInfoBox::addSourceRows(SScale9ButtonList* list, const PropertyMap& dropRow) {
    if (!list) return;
    std::vector<std::string> ids;
    ZurEvadi::split(BaseXMLReader::GetProps(dropRow, "InstanceID", ""), ",", ids);
    for (const std::string& piece : ids) {
        const int id = std::atoi(piece.c_str());
        // The tag is the instance id, so "12,15,12" gives two rows, and an instance already added
        // from the fragment's drops is not repeated for the item's own.
        if (list->GetButtonByTag(id)) continue;
        addSourceRow(list, BlueprintSourceItem::create(id), id);
    }
}

void ShipBlueprintInfoBox::addWormholeRows(SScale9ButtonList* list, int propsId) {
    if (!list) return;
    // No tag check here: each pair gets a row, tagged with its first number.
    for (const std::pair<int, int>& pair : SourceCtrl::shareSourceCtrl()->getRelateWormholeId(propsId))
        addSourceRow(list, BlueprintSourceItem::createWithWormholeId(pair.first, pair.second), pair.first);
}

bool ShipBlueprintInfoBox::addMallRow(SScale9ButtonList* list, int propsId) {
    if (!list) return false;
    const int type = SourceCtrl::shareSourceCtrl()->getPropsMallType(propsId);
    if (type != 4 && type != 5) return false;
    addSourceRow(list, BlueprintSourceItem::createWithPropsId(propsId), propsId);
    return true;
}

// The instance rows have to go in before the wormhole and shop rows. All share one tag space, and
// addSourceRows skips any id already used as a tag, so a wormhole or item id equal to an instance
// id would otherwise hide that instance.
void ShipBlueprintInfoBox::fillSourceList(SScale9ButtonList* list, engine::Node* empty, int propsId, int fragment,
                                          bool fragmentWormholesFirst) {
    if (empty) empty->setVisible(false);
    if (!list) {
        if (empty) empty->setVisible(true);
        return;
    }
    list->setVisible(false);
    // Old rows must go first, or their tags would make addSourceRows skip the same instances on a
    // refresh.
    list->removeAllButton();
    const PropertyMap& fragmentDrops = dropRowOf(fragment);
    if (!fragmentDrops.empty()) addSourceRows(list, fragmentDrops);
    const PropertyMap& ownDrops = dropRowOf(propsId);
    if (!ownDrops.empty()) addSourceRows(list, ownDrops);
    addWormholeRows(list, fragmentWormholesFirst ? fragment : propsId);
    addWormholeRows(list, fragmentWormholesFirst ? propsId : fragment);
    addMallRow(list, propsId);
    addMallRow(list, fragment);
    if (list->count() > 0)
        list->setVisible(true);
    else if (empty)
        empty->setVisible(true);
}

void ShipBlueprintInfoBox::placeOpened(engine::Node* box, engine::Node* parent) {
    AudioPlayer::getInstance()->play(kOpenSound);
    const engine::Size2 win = engine::Stage::get().winSize();
    if (parent) {
        parent->addChild(box, kParentZOrder);
        // Half the window each way: a window of 960 by 640 puts the box at 480, 320.
        box->setPosition(win.width / 2.f, win.height / 2.f);
    } else {
        MainUICtrl::shareMainUICtrl()->addChild(box, kHudZOrder);
        box->setPosition(win.width, win.height);
    }
}

void ShipBlueprintInfoBox::closeBox(engine::Node* box) {
    // Without a parent there is nothing to detach, so a second close does nothing.
    if (!box->getParent()) return;
    // The parent's reference may be the last one. The extra one taken here outlives the removal,
    // and autorelease hands it back later.
    box->retain();
    box->removeFromParentAndCleanup(true);
    box->autorelease();
}

bool ShipBlueprintInfoBox::sourceRowLeads(engine::Node* row) {
    auto* source = dynamic_cast<BlueprintSourceItem*>(row);
    // A node that is not a source row returns false without a toast.
    if (!source) return false;
    if (!source->isOpen()) {
        Alert::getInstance()->show(
            ZurEvadi::formatKey("BlueprintSourceItem_10", source->getInstanceName()).c_str(), kToastSeconds);
        return false;
    }
    return true;
}
