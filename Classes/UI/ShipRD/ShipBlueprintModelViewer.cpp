/*
 * Shows one ship design: picture, required parts and costs, a list of computed attributes, and
 * buttons to research it or step to a neighbouring design. setBlueprintId (research mode) and
 * setShipModelId (model mode, without costs) store the ids and flags, then call load, which
 * rebuilds both pages from the static tables and the player's data. A research tap passes several
 * checks, then sendResearch notes the id and locks the button until the "3051" answer, which opens
 * the success panel and moves on to the next design. Attribute rows are reference counted in
 * m_rows and revealed one at a time by a timer.
 */
#include "UI/ShipRD/ShipBlueprintModelViewer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SItemInfoBox.h"
#include "UI/ShipRD/ShipBlueprintInfoBox.h"
#include "UI/ShipRD/ShipBlueprintViewerOpener.h"
#include "UI/ShipRD/ShipModelInfoItem.h"
#include "UI/ShipRD/ShipPartInfoBox.h"
#include "UI/ShipRD/ShipPartItem.h"
#include "UI/ShipRD/ShipProduceFrame.h"
#include "UI/ShipRD/ShipRDCenterFrame.h"
#include "engine/ActionDelay.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionPlace.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

const char* text(const char* key) {
    return CCLocalizedString(key, key);
}

const char* attr(const PropertyMap& row, const char* key) {
    return BaseXMLReader::GetProps(row, key, "");
}

// Tells a missing column from one holding 0, which intOf cannot do because it returns 0 for both.
bool has(const PropertyMap& row, const char* key) {
    return BaseXMLReader::HasProps(row, key);
}

// Narrows a 64-bit intermediate without wrapping: 3000000000 becomes 2147483647. Callers must do
// their arithmetic in long long before passing it in, otherwise the overflow has already happened.
int32_t clampInt(long long v) {
    return static_cast<int32_t>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, v)));
}

// Decimal integer; 0 when missing, clamped to 32 bits.
int32_t intOf(const PropertyMap& row, const char* key) {
    // An absent attribute arrives as "" and parses to 0. strtoll itself stops at the limits of
    // long long, so an overlong number still reaches clampInt with the right sign.
    return clampInt(std::strtoll(attr(row, key), nullptr, 10));
}

double numberOf(const PropertyMap& row, const char* key) {
    return std::strtod(attr(row, key), nullptr);
}

// Multiplies in 64 bits first: 2000000000 times 3 is 6000000000, which is then clamped to
// 2147483647 instead of overflowing.
int32_t times(int32_t a, int count) {
    return clampInt(static_cast<long long>(a) * count);
}

// Truncated toward zero, clamped to 32 bits.
int32_t whole(double v) {
    // Only NaN differs from itself. NaN and values outside the int range have to be caught before
    // the cast, because converting them to int is undefined behaviour. Ordinary values lose their
    // fraction: 2.9 gives 2 and -2.9 gives -2.
    if (!(v == v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int32_t>(v);
}

// A supply of n parts as a pair for the assist block.
void addSupply(const PropertyMap& row, float supply, const char* key,
               std::vector<ShipBlueprintModelViewer::SAssistAttribs::Supply>& into) {
    // A supply of zero or less adds no pair, so parts without a "Supply" value do not appear in
    // the assist block.
    if (supply > 0.f) into.emplace_back(attr(row, "Name"), ShipModelInfoItem::localizedFormat(key, supply));
}

// Whether the design has a blueprint icon (the first of its part list).
bool addsBlueprintIcon(int blueprintId) {
    // Has to stay the same test as in addShipModelInfo: it decides whether the item with tag 0 is
    // the blueprint icon or already the first part.
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->getShipBlueprintPropsId(blueprintId) >=
           0;
}

// Takes one reference for each stored row and drops null, so the vector holds only live rows.
// Whoever owns the vector must release each entry once, as clearRows and the destructor do for
// m_rows.
void push(std::vector<ShipModelInfoItem*>& rows, ShipModelInfoItem* row) {
    if (!row) return;
    row->retain();
    rows.push_back(row);
}

// Adds a row with a localized title, a value and an optional bonus text; an empty bonus means
// there is none to show.
void twoTexts(std::vector<ShipModelInfoItem*>& rows, const char* key, const std::string& value,
              const std::string& bonus = std::string()) {
    push(rows, ShipModelInfoItem::createTwoStringStyle(text(key), value, bonus));
}

}  // namespace

// Decides whether appendPartAttribLines writes the defense group at all, title and closing line
// included. Negative sums count as nothing, and one positive field is enough to make it non-empty.
// A new defense field has to be added here too, or a design having only that field would show no
// group.
bool ShipBlueprintModelViewer::SDefenseAttribs::isEmpty() const {
    const float floats[] = {repairShieldBout, repairEndureBout, reboundHurt,  cancelHurt,  counteract11,
                            counteract12,     counteract13,     counteract14, headoffRatio};
    for (float f : floats)
        if (f > 0.f) return false;
    return shield <= 0 && endure <= 0;
}

ShipBlueprintModelViewer::ShipBlueprintModelViewer() : SDialogBase(kLayout, kPriority, true) {}

ShipBlueprintModelViewer::~ShipBlueprintModelViewer() {
    // Gives back the references taken by push for the rows still held; rows of earlier designs
    // were released in clearRows.
    for (ShipModelInfoItem* row : m_rows) row->release();
}

// Looks the controls up by their layout path and connects the taps. A control may be absent from
// the layout, so handlers are set only after a successful lookup and the later methods test the
// pointers before use.
void ShipBlueprintModelViewer::afterInit() {
    if (CMButton* back = nullptr; FindControl(&back, "4/2"))
        back->setTapFunc(this, ENGINE_CALLND(ShipBlueprintModelViewer::onBackBtnClicked));
    FindControl(&m_shipImage, "5/1");
    FindControl(&m_nameLabel, "5/2");
    FindControl(&m_armourLabel, "5/3/1");
    FindControl(&m_bodyTypeLabel, "5/3/2");
    if (FindControl(&m_helpButton, "6/3/1"))
        m_helpButton->setTapFunc(this, ENGINE_CALLND(ShipBlueprintModelViewer::onHelpBtnClicked));
    m_successPanel = FindControl("7");
    if (m_successPanel) {
        // These paths are relative to the panel, not to the dialog, so they are looked up only
        // once the panel has been found.
        FindControl(&m_panelText, "3", m_successPanel);
        FindControl(&m_panelShip, "4/1", m_successPanel);
        if (CMScale9Button* close = nullptr; FindControl(&close, "6/1", m_successPanel))
            close->setTapFunc(this, ENGINE_CALLND(ShipBlueprintModelViewer::onAutoCloseSuccessTipPanel));
        if (CMScale9Button* produce = nullptr; FindControl(&produce, "6/2", m_successPanel))
            produce->setTapFunc(this, ENGINE_CALLND(ShipBlueprintModelViewer::onGotoProduceShip));
    }
    FindControl(&m_partList, "6/1/1");
    FindControl(&m_conditionLabel, "6/1/2/1/1");
    FindControl(&m_metalLabel, "6/1/2/1/2");
    FindControl(&m_he3Label, "6/1/2/1/3");
    if (FindControl(&m_researchButton, "6/1/2/2"))
        m_researchButton->setTapFunc(this, ENGINE_CALLND(ShipBlueprintModelViewer::onResearchBtnClicked));
    FindControl(&m_attribList, kAttribListPath);
    if (FindControl(&m_prevButton, "9"))
        m_prevButton->setTapFunc(this, ENGINE_CALLND(ShipBlueprintModelViewer::onPrevBtnClicked));
    if (FindControl(&m_nextButton, "10"))
        m_nextButton->setTapFunc(this, ENGINE_CALLND(ShipBlueprintModelViewer::onNextBtnClicked));
}

// Subscribes to the research answer and reloads the page, so that a design set before entering is
// drawn with the player's current counts. A negative id means no design has been set yet, and
// nothing is loaded.
void ShipBlueprintModelViewer::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(ShipBlueprintModelViewer::onRespShipmodelCreate),
                                        "3051");
    if (m_blueprintId >= 0) load();
}

// Undoes the subscription made in onEnter, so an answer that arrives after leaving is not handled
// by this viewer.
void ShipBlueprintModelViewer::onExit() {
    engine::Notifier::get().removeObserver(this, "3051");
    SDialogBase::onExit();
}

// Enters research mode. The model id is derived from the blueprint id and has to be stored before
// load, because the loaders read the members and take no arguments.
void ShipBlueprintModelViewer::setBlueprintId(int blueprintId, bool withTechnology) {
    m_withTechnology = withTechnology;
    m_blueprintId = blueprintId;
    m_modelId = ShipRDCenter_GetShipModelIdByBlueprintId(blueprintId);
    m_modelMode = false;
    load();
}

// Enters model mode, which hides the cost group, the neighbour buttons and the owned counts.
void ShipBlueprintModelViewer::setShipModelId(int64_t modelId, bool withTechnology) {
    m_withTechnology = withTechnology;
    m_modelMode = true;
    // Keeps only the low 32 bits of the id, so 0x100000005 becomes 5. The detour through unsigned
    // types makes the masking well defined for negative ids as well. The same number then serves
    // as blueprint id and as model id.
    m_blueprintId = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(modelId) & 0xFFFFFFFFu));
    m_modelId = m_blueprintId;
    load();
}

// Redraws the page and then the two information boxes after the player's stock has changed. It
// goes through setBlueprintId, so the viewer is in research mode afterwards.
void ShipBlueprintModelViewer::updatePageData() {
    setBlueprintId(m_blueprintId, m_withTechnology);
    ShipPartInfoBox_UpdateData();
    ShipBlueprintInfoBox_UpdateData();
}

// Rebuilds everything shown for the stored ids. The ids, m_modelMode and m_withTechnology must
// already be set, since all three steps depend on them.
void ShipBlueprintModelViewer::load() {
    loadShipBaseAttribs();
    loadPage1();
    loadPage2();
}

// Climbs two levels from the metal label. By the layout paths this goes from "6/1/2/1/2" to
// "6/1/2", the node that also holds the condition, the gas cost and the research button "6/1/2/2".
// Null when the label or one of its ancestors is missing.
engine::Node* ShipBlueprintModelViewer::getCostGroup() const {
    engine::Node* group = m_metalLabel ? m_metalLabel->getParent() : nullptr;
    return group ? group->getParent() : nullptr;
}

// ---- title and page 1 --------------------------------------------------------------------

void ShipBlueprintModelViewer::loadShipBaseAttribs() {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const PropertyMap& row = source->FindPropertyMap(StaticTableSlot::ShipModel, m_modelId);
    if (row.empty()) return;
    if (m_nameLabel) m_nameLabel->setString(attr(row, "Name"));
    const char* grade =
        source->FindAttributeBySecond(StaticTableSlot::ShipBlueprint, m_blueprintId, "GroupLV");
    // The mark depends on "GroupLV": 3 and 6 give "+1", 4 and 7 give "+2", 8 gives "+3". A missing
    // value is read as 0 and takes the default branch, which clears the mark so that the previous
    // design's does not stay.
    switch (std::atoi(grade ? grade : "")) {
        case 3:
        case 6:
            m_gradeMark = "+1";
            break;
        case 4:
        case 7:
            m_gradeMark = "+2";
            break;
        case 8:
            m_gradeMark = "+3";
            break;
        default:
            m_gradeMark.clear();
            break;
    }
}

void ShipBlueprintModelViewer::loadPage1() {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    m_canResearch = true;
    // The level of the design before never stands for this one's.
    m_neededLevel = 0;
    // The model row names the body, and the body row supplies the type, the armour and the
    // picture. FindAttribute may return null, which atoi must not receive.
    const char* bodyText = source->FindAttribute(StaticTableSlot::ShipModel, m_modelId, "BodyId");
    const PropertyMap& body =
        source->FindPropertyMapBySecond(StaticTableSlot::ShipBody, std::atoi(bodyText ? bodyText : ""));
    if (m_bodyTypeLabel) {
        const char* key = nullptr;
        // The test for presence is needed because 0 is a real body type: without it a body lacking
        // the column would be labelled "ShipRDCenterFrame_3" instead of being left blank.
        if (has(body, "BodyType")) {
            switch (intOf(body, "BodyType")) {
                case 0:
                    key = "ShipRDCenterFrame_3";
                    break;
                case 1:
                    key = "ShipRDCenterFrame_2";
                    break;
                case 2:
                    key = "ShipRDCenterFrame_1";
                    break;
                default:
                    break;
            }
        }
        m_bodyTypeLabel->setString(key ? text(key) : "");
    }
    if (m_armourLabel) m_armourLabel->setString(source->getArmorType2(intOf(body, "DefendType")));
    if (m_shipImage)
        if (engine::SpriteFrame* frame =
                ZurEvadi::createIconSprite(std::string(attr(body, "ImageFileName")) + ".png"))
            m_shipImage->setDisplayFrame(frame);
    // Also settles m_canResearch, which the research tap relies on, so it has to run on each load
    // even if the part list is not in the layout.
    loadPartList();

    const PropertyMap& blueprint =
        source->FindPropertyMapBySecond(StaticTableSlot::ShipBlueprint, m_blueprintId);
    if (blueprint.empty()) return;
    std::vector<std::string> depend;
    // "Dependbuilding" holds fields separated by colons, and the second one is the level needed.
    // Levels count from 0 in the data and from 1 on screen: a second field of 2 sets m_neededLevel
    // to 2 and is shown as 3, in red while the building's level is below 2.
    ZurEvadi::split(attr(blueprint, "Dependbuilding"), ":", depend);
    const int current = hub->GetBulidInfoCtrl()->getBuildingLevelByID(kResearchBuilding);
    if (depend.size() >= 2) {
        m_neededLevel = std::atoi(depend[1].c_str());
        if (m_conditionLabel)
            m_conditionLabel->setString(ZurEvadi::formatKey("ShipBlueprintModelViewer_6",
                                                            m_neededLevel > current ? "#FF0000" : "#00FF00",
                                                            m_neededLevel + 1));
    }
    const MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    const engine::Color3B red{255, 0, 0};
    const engine::Color3B green{0, 255, 0};
    // Writes a cost and colours it by what the player holds. Only a cost above the stock is red,
    // so a cost of 500 with 500 held is green, in line with the test in onResearchBtnClicked.
    auto cost = [&](engine::LabelTTF* label, const char* key, uint32_t held) {
        if (!label) return;
        label->setString(ZurEvadi::NormalCountString(attr(blueprint, key)));
        label->setColor(static_cast<uint32_t>(intOf(blueprint, key)) > held ? red : green);
    };
    cost(m_metalLabel, "Metal", static_cast<uint32_t>(res->metal));
    cost(m_he3Label, "Gas", static_cast<uint32_t>(res->helium));
    // Each load makes the button usable again, because sendResearch disables it and the end of a
    // research chain hides it.
    if (m_researchButton) {
        m_researchButton->Enabled(true);
        m_researchButton->setVisible(true);
    }
    // In model mode this also takes the research button off the screen, although it was just set
    // visible, because the button lies inside the group.
    if (engine::Node* group = getCostGroup()) group->setVisible(!m_modelMode);
    updatePrevNextBtnStatus();
}

// Rebuilds the icons and recomputes m_canResearch from scratch: it starts as true, and
// addShipPartInfo can only lower it.
void ShipBlueprintModelViewer::loadPartList() {
    if (m_partList) m_partList->removeAllButton();
    m_canResearch = true;
    // Must come before the parts: the blueprint icon is recognised by tag 0, which is the first
    // place in the list.
    addShipModelInfo();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    PropsInfoCtrl* props = hub->GetPropsInfoCtrl();
    for (const SShipBlueprintPartMeta& part :
         hub->GetShipInfoCtrl()->getShipBlueprintPartVector(m_blueprintId)) {
        // A negative id marks a part without an item, so there is nothing to own or to show.
        if (part.propsId < 0) continue;
        // The need is counted in fragments, not in parts: 10 fragments for one part and 3 parts in
        // the design give 30.
        addShipPartInfo(part.propsId, times(props->getNeedRelateFragmentCount(part.propsId), part.count));
    }
}

// Adds the icon of the blueprint itself, needed once, so the fragment count is not multiplied.
// Without an item for the blueprint nothing is added, and the first part takes place 0 instead.
void ShipBlueprintModelViewer::addShipModelInfo() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const int propsId = hub->GetShipInfoCtrl()->getShipBlueprintPropsId(m_blueprintId);
    if (propsId < 0) return;
    addShipPartInfo(propsId, hub->GetPropsInfoCtrl()->getNeedRelateFragmentCount(propsId));
}

// Checks one requirement and adds its icon. The check stands before the test for the list, so
// m_canResearch is right even without a list. With 30 needed, owning 29 blocks the research and
// owning 30 does not.
void ShipBlueprintModelViewer::addShipPartInfo(int propsId, int needed) {
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->getRelateFragmentCount(propsId) < needed)
        m_canResearch = false;
    if (!m_partList) return;
    ShipPartItem* item = ShipPartItem::create(m_partList->getPriority() - 1);
    if (!item) return;
    m_partList->addButton(item, true, nullptr, nullptr, -1);
    // The item is already in the list, so count() - 1 is its own index.
    item->setTag(m_partList->count() - 1);
    item->setInfo(propsId, needed);
    // Tag 0 alone is not enough to pick the handler, because a design without a blueprint icon has
    // an ordinary part in that place.
    item->setTapFunc(this, item->getTag() == 0 && addsBlueprintIcon(m_blueprintId)
                               ? ENGINE_CALLND(ShipBlueprintModelViewer::onClickShipModalItem)
                               : ENGINE_CALLND(ShipBlueprintModelViewer::onClickShipPartItem));
    item->setHideCurrentNumber(m_modelMode);
}

// ---- taps -------------------------------------------------------------------------------

void ShipBlueprintModelViewer::onBackBtnClicked(engine::Node* sender, void* data) {
    onDialogReturn(sender, data);
}

void ShipBlueprintModelViewer::onHelpBtnClicked(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->changeDialog(kHelpDialog, true, false);
}

// Model mode only shows the plain item information. Research mode opens the blueprint box, which
// updatePageData later refreshes.
void ShipBlueprintModelViewer::onClickShipModalItem(engine::Node*, void*) {
    const int propsId =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->getShipBlueprintPropsId(m_blueprintId);
    if (m_modelMode)
        SItemInfoBox::show(propsId, 0, false);
    else
        ShipBlueprintInfoBox_Show(propsId, this);
}

// The item knows its item id but was given the fragment need, not the part count, which the part
// box wants. The count is therefore looked up in the design's part vector by item id; if no part
// matches, the tap does nothing.
void ShipBlueprintModelViewer::onClickShipPartItem(engine::Node* sender, void*) {
    auto* item = dynamic_cast<ShipPartItem*>(sender);
    if (!item) return;
    // The part the icon was made from, read again.
    for (const SShipBlueprintPartMeta& part :
         PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->getShipBlueprintPartVector(
             m_blueprintId)) {
        if (part.propsId != item->getPropsId()) continue;
        if (m_modelMode)
            SItemInfoBox::show(part.propsId, 0, false);
        else
            ShipPartInfoBox_Show(part.propsId, part.count, this);
        return;
    }
}

// Runs the conditions in order: no request pending, enough fragments, building level, resources.
// The first one that fails explains itself and stops the tap, and only the resource shortage
// offers a way to go on.
void ShipBlueprintModelViewer::onResearchBtnClicked(engine::Node*, void*) {
    // Waiting for the answer: the disabled button still calls back.
    if (m_researchButton && !m_researchButton->getEnabled()) return;
    // Set while the part list was built, so it reflects the stock at the last load. updatePageData
    // has to be called after a change in stock for this test to follow.
    if (!m_canResearch) {
        Alert::getInstance()->show(text("ShipBlueprintModelViewer_44"), kToastSeconds);
        return;
    }
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // Both numbers count from 0, so they are compared directly; only the message adds 1 to match
    // the level the player sees.
    if (hub->GetBulidInfoCtrl()->getBuildingLevelByID(kResearchBuilding) < m_neededLevel) {
        const char* name =
            source->FindAttribute(StaticTableSlot::Building, kResearchBuilding, "BuildingName");
        Alert::getInstance()->show(
            ZurEvadi::formatKey("ShipBlueprintModelViewer_34", name ? name : "", m_neededLevel + 1).c_str(),
            kToastSeconds);
        return;
    }
    const PropertyMap& blueprint =
        source->FindPropertyMapBySecond(StaticTableSlot::ShipBlueprint, m_blueprintId);
    // Without a blueprint row there is no cost to compare, and the request goes out at once.
    if (blueprint.empty()) {
        sendResearch();
        return;
    }
    const uint32_t metal = static_cast<uint32_t>(intOf(blueprint, "Metal"));
    const uint32_t he3 = static_cast<uint32_t>(intOf(blueprint, "Gas"));
    const MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    // Compared as unsigned, like the colours in loadPage1. A stock equal to the cost is enough.
    if (metal > static_cast<uint32_t>(res->metal) || he3 > static_cast<uint32_t>(res->helium)) {
        // The box receives the full costs rather than the missing amounts, and its confirmation
        // leads to onConfirmQuckBuyLackRes.
        SBuyResourceBox::show(metal, he3, 0, text("ShipBlueprintModelViewer_45"), this,
                              ENGINE_CALLND(ShipBlueprintModelViewer::onConfirmQuckBuyLackRes), nullptr);
        return;
    }
    sendResearch();
}

// Continues the tap that opened the box. The fragments and the building level were checked before
// it was shown, so they are not tested again here.
void ShipBlueprintModelViewer::onConfirmQuckBuyLackRes(engine::Node*, void*) {
    sendResearch();
}

// Locks the button and notes the id before the request leaves. The disabled state is what makes
// onResearchBtnClicked ignore further taps, and m_requestedId lets the answer be matched. A
// refusal or the next load unlocks the button.
void ShipBlueprintModelViewer::sendResearch() {
    if (m_researchButton) m_researchButton->Enabled(false);
    AudioPlayer::getInstance()->play(kResearchSound);
    m_requestedId = m_blueprintId;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_SHIPMODELCREATE(m_blueprintId);
}

// Handles the answer to sendResearch: checks its length, matches it to the pending request, then
// either unlocks the button or celebrates and moves on.
void ShipBlueprintModelViewer::onRespShipmodelCreate(engine::Object* object) {
    auto* message = dynamic_cast<SMessage*>(object);
    const unsigned char* data =
        message ? reinterpret_cast<const unsigned char*>(message->getMsgData()) : nullptr;
    // 18 bytes is the least that covers the fields read below: the last one is two bytes long and
    // starts at offset 16. A null or shorter message is dropped before anything is read from it.
    if (CModuleBase::RecordLength("ShipBlueprintModelViewer::onRespShipmodelCreate", data,
                                  message ? message->GetMsgLength() : 0, 18) < 0)
        return;
    int32_t researched = 0;
    int16_t status = 0;
    // Copied with memcpy because the fields of a raw message need not be aligned for their types.
    std::memcpy(&researched, data + 4, sizeof(researched));
    std::memcpy(&status, data + 16, sizeof(status));
    // A negative m_requestedId means nothing is pending. Answers for other blueprints are logged
    // and ignored, so they neither open the panel nor change the page.
    if (m_requestedId < 0 || researched != m_requestedId) {
        engine::Log::print(
            "ShipBlueprintModelViewer::onRespShipmodelCreate() blueprint %d not asked here (%d)", researched,
            m_requestedId);
        return;
    }
    // Cleared before the result is handled, so a second copy of the same answer is rejected by the
    // test above.
    m_requestedId = -1;
    if (status != 0) {
        engine::Log::print(
            "ShipBlueprintModelViewer::onRespShipmodelCreate() blueprint %d refused, status %d", researched,
            status);
        // A refusal leaves the design as it was, so the player may try again.
        if (m_researchButton) m_researchButton->Enabled(true);
        return;
    }
    // Must come before setBlueprintId below: the panel takes its name, number and picture from the
    // design currently loaded, which the switch would replace.
    showSuccessTipPanel();
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const PropertyMap& row = source->FindPropertyMapBySecond(StaticTableSlot::ShipBlueprint, researched);
    // No row or no "Next" ends the chain as -1 does.
    const int next = has(row, "Next") ? intOf(row, "Next") : -1;
    // Follows the chain only if the next blueprint has a row of its own. Otherwise this was the
    // last step and there is nothing left to research, so the button is hidden until another
    // design is loaded.
    if (next >= 0 && !source->FindPropertyMapBySecond(StaticTableSlot::ShipBlueprint, next).empty()) {
        setBlueprintId(next, m_withTechnology);
    } else if (m_researchButton) {
        m_researchButton->setVisible(false);
    }
}

// ---- the success panel -------------------------------------------------------------------

void ShipBlueprintModelViewer::showSuccessTipPanel() {
    // Fills in the texts and the picture, then starts the animations side by side. Their delays
    // are tuned to each other: the flash ends at 0.5 s, the two background pieces appear at 0.48 s
    // and stop at 0.68 s, text and ship slide in from 0.68 s to 0.88 s, and the buttons come at
    // 0.8 s.
    if (!m_successPanel) return;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    hub->GetShipInfoCtrl()->resetNewUnloadShipBlueprintStatus();
    const std::string name = m_nameLabel ? m_nameLabel->getString() : std::string();
    const char* give = source->FindAttribute(StaticTableSlot::ShipModel, m_modelId, "GiveNum");
    const std::string giveNum = give ? give : "";
    // A design with a "GiveNum" gets the longer text, which names the design twice and the number
    // once.
    if (m_panelText)
        m_panelText->setString(giveNum.empty()
                                   ? ZurEvadi::formatKey("ShipBlueprintModelViewer_35", name)
                                   : ZurEvadi::formatKey("ShipBlueprintModelViewer_36", name, giveNum, name));
    const char* bodyText = source->FindAttribute(StaticTableSlot::ShipModel, m_modelId, "BodyId");
    const PropertyMap& body =
        source->FindPropertyMapBySecond(StaticTableSlot::ShipBody, std::atoi(bodyText ? bodyText : ""));
    if (m_panelShip)
        if (engine::SpriteFrame* frame =
                ZurEvadi::createIconSprite(std::string(attr(body, "ImageFile1")) + ".png"))
            m_panelShip->setDisplayFrame(frame);

    using namespace engine;
    const Size2 win = Stage::get().winSize();
    const float w = win.width;
    const float h = win.height;
    // Runs steps on a node after a common start of hiding and a 0.2 s wait. Earlier actions are
    // stopped first, so showing the panel again does not mix two runs. The steps are taken by
    // value because the start is inserted into them; a missing node is skipped.
    auto start = [](Node* node, std::vector<Action*> steps) {
        if (!node) return;
        node->stopAllActions();
        steps.insert(steps.begin(), {ActionHide::create(), ActionDelay::create(0.2f)});
        node->runAction(ActionSequence::create(steps));
    };
    start(m_successPanel->getChildByTag(1),
          {ActionPlace::create(Vec2(w / 2, h / 2)), ActionDelay::create(0.28f), ActionShow::create(),
           ActionMoveBy::create(0.2f, Vec2(0, -152))});
    start(m_successPanel->getChildByTag(2),
          {ActionPlace::create(Vec2(w / 2, h / 2)), ActionDelay::create(0.28f), ActionShow::create(),
           ActionMoveBy::create(0.2f, Vec2(0, 168))});
    // A short flash: it jumps to scale 4.6, is squeezed to height 0 within 0.3 s and hides, just
    // as the background pieces begin to open from the centre.
    start(m_successPanel->getChildByTag(5), {ActionScaleTo::create(0.f, 4.6f), ActionShow::create(),
                                             ActionScaleTo::create(0.3f, 4.f, 0.f), ActionHide::create()});
    // Starts half a screen left of the edge and moves one full width, which ends in the middle: at
    // a width of 800 it goes from x -400 to 400. The ship mirrors this from 1200 to 400, so both
    // meet at the centre.
    start(m_panelText, {ActionPlace::create(Vec2(-w / 2, h / 2 + 100)), ActionDelay::create(0.48f),
                        ActionShow::create(), ActionMoveBy::create(0.2f, Vec2(w, 0))});
    start(m_panelShip ? m_panelShip->getParent() : nullptr,
          {ActionPlace::create(Vec2(1.5f * w, h / 2 - 13)), ActionDelay::create(0.48f), ActionShow::create(),
           ActionMoveBy::create(0.2f, Vec2(-w, 0)), ActionDelay::create(2.f)});
    if (Node* buttons = m_successPanel->getChildByTag(6)) {
        buttons->stopAllActions();
        // A negative factory level keeps the button group hidden. Otherwise the group is placed at
        // y -60, shown after 0.8 s and moved to its place within 0.1 s.
        if (hub->GetBulidInfoCtrl()->getBuildingLevelByID(kFactoryBuilding) < 0) {
            buttons->setVisible(false);
        } else {
            buttons->runAction(ActionSequence::create(
                {ActionHide::create(), ActionDelay::create(0.8f), ActionPlace::create(Vec2(0, -60)),
                 ActionShow::create(), ActionMoveTo::create(0.1f, Vec2(0, 0))}));
        }
    }
    m_successPanel->setVisible(true);
}

// Plays the opening backwards: the two background pieces return to the centre while text, ship and
// buttons give way.
void ShipBlueprintModelViewer::onAutoCloseSuccessTipPanel(engine::Node*, void*) {
    if (!m_successPanel) return;
    using namespace engine;
    const Size2 win = Stage::get().winSize();
    for (int tag : {1, 2})
        if (Node* node = m_successPanel->getChildByTag(tag))
            node->runAction(ActionMoveTo::create(0.2f, Vec2(win.width / 2, win.height / 2)));
    // The ship is handled through its parent, because that is the node the opening animation
    // moved. Stopping the actions first keeps a pending show step from bringing the node back.
    for (Node* node : {static_cast<Node*>(m_panelText), m_panelShip ? m_panelShip->getParent() : nullptr}) {
        if (!node) continue;
        node->stopAllActions();
        node->setVisible(false);
    }
    if (Node* buttons = m_successPanel->getChildByTag(6))
        buttons->runAction(ActionMoveTo::create(0.14f, Vec2(0, -60)));
    // The wait equals the 0.2 s the background pieces take, so the panel disappears only once they
    // have met.
    m_successPanel->runAction(ActionSequence::create({ActionDelay::create(0.2f), ActionHide::create()}));
}

// Leaves the viewer for the shipyard. The hud pointer is kept in a local, so opening the new
// dialog does not go through the viewer that has just been closed.
void ShipBlueprintModelViewer::onGotoProduceShip(engine::Node*, void*) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->closeDialog();
    hud->showDialog(kShipyardDialog, true);
}

// ---- previous and next -------------------------------------------------------------------

bool ShipBlueprintModelViewer::hasListBehind() const {
    // Stepping needs a list to step through, so one of the two list dialogs must lie behind the
    // viewer. The cast also turns away a dialog of another class.
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    return dynamic_cast<ShipRDCenterFrame*>(hud->getBackDialog(ShipRDCenterFrame::kDialogType)) ||
           dynamic_cast<ShipProduceFrame*>(hud->getBackDialog(ShipProduceFrame::kDialogType));
}

// Asks the list behind the viewer for the row before or after the current design, so the order
// follows what that list shows. The research centre is asked first, and the production dialog only
// without it. Just the sign of step counts: negative is previous, anything else is next. -1 means
// no neighbour or no list.
int ShipBlueprintModelViewer::neighbourBlueprint(int step) const {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (auto* centre = dynamic_cast<ShipRDCenterFrame*>(hud->getBackDialog(ShipRDCenterFrame::kDialogType)))
        return step < 0 ? centre->getPrevBlueprintId(m_blueprintId)
                        : centre->getNextBlueprintId(m_blueprintId);
    if (auto* produce = dynamic_cast<ShipProduceFrame*>(hud->getBackDialog(ShipProduceFrame::kDialogType)))
        return step < 0 ? produce->getPrevBlueprintId(m_blueprintId)
                        : produce->getNextBlueprintId(m_blueprintId);
    return -1;
}

// Keeps the technology setting while stepping. With no neighbour the current design stays, even if
// the button was still tappable.
void ShipBlueprintModelViewer::onPrevBtnClicked(engine::Node*, void*) {
    const int id = neighbourBlueprint(-1);
    if (id != -1) setBlueprintId(id, m_withTechnology);
}

void ShipBlueprintModelViewer::onNextBtnClicked(engine::Node*, void*) {
    const int id = neighbourBlueprint(1);
    if (id != -1) setBlueprintId(id, m_withTechnology);
}

// Shows a button only if a tap on it would lead somewhere, so the previous button is gone at the
// first row and the next button at the last. Has to run after each change of design, which
// loadPage1 takes care of.
void ShipBlueprintModelViewer::updatePrevNextBtnStatus() {
    const bool live = !m_modelMode && hasListBehind();
    if (m_prevButton) m_prevButton->setVisible(live && neighbourBlueprint(-1) != -1);
    if (m_nextButton) m_nextButton->setVisible(live && neighbourBlueprint(1) != -1);
}

// Writes an owned and needed pair such as "12" and "/30". Model mode shows only the need, without
// the slash, because the stock does not matter there.
void ShipBlueprintModelViewer::updatePartItemNumLab(engine::LabelTTF* owned, engine::LabelTTF* needed,
                                                    int ownedCount, int neededCount) {
    if (!owned || !needed) return;
    if (m_modelMode) {
        owned->setVisible(false);
        needed->setString(ZurEvadi::stringWithFormat("%d", neededCount));
        return;
    }
    owned->setString(ZurEvadi::stringWithFormat("%d", ownedCount));
    needed->setString(ZurEvadi::stringWithFormat("/%d", neededCount));
    // Needs the new text of needed, whose width decides where owned goes: with needed at x 100 and
    // 30 wide, owned is placed at 69, one unit clear of it. Setting the strings later would use
    // the old width.
    owned->setPositionX(needed->getPositionX() - needed->getContentSize().width - 1);
    owned->setColor(neededCount > ownedCount ? engine::Color3B{255, 0, 0} : engine::Color3B{0, 255, 0});
}

// Empties the attribute list for the next load. The timer stops first so it cannot walk a list
// being taken apart, and the rows leave the list before their references are given back.
// m_shownRows returns to 0 so that the next reveal starts at the top.
void ShipBlueprintModelViewer::clearRows() {
    unschedule(ENGINE_TIMER(ShipBlueprintModelViewer::onAsynLoadShipAttribItem));
    std::vector<ShipModelInfoItem*> rows;
    // Swapping leaves m_rows empty before the list is touched, so no released row can be reached
    // through the member.
    rows.swap(m_rows);
    if (m_attribList) m_attribList->removeAllButton();
    for (ShipModelInfoItem* row : rows) row->release();
    m_shownRows = 0;
}

void ShipBlueprintModelViewer::addRow(ShipModelInfoItem* row) {
    push(m_rows, row);
}

// Finds a row by its second key when the first key is unknown, by trying each first-key group in
// turn; the first hit wins. A miss returns a static empty row, so the reference stays valid and
// callers test empty() instead of a pointer.
const PropertyMap& ShipBlueprintModelViewer::findRowBySecond(unsigned slot, int id) {
    static const PropertyMap empty;
    for (auto& first : SourceCtrl::shareSourceCtrl()->GetAllSecondProperty(slot)) {
        auto it = first.second.find(id);
        if (it != first.second.end() && it->second) return *it->second;
    }
    return empty;
}

// Goes from the model to its "BodyId" and on to the body row. Either step can fail; both cases are
// logged under the caller's name and give an empty row, so callers have to test for that.
const PropertyMap& ShipBlueprintModelViewer::findBodyRow(int modelId, const char* caller) {
    static const PropertyMap empty;
    PropertyMap& model =
        SourceCtrl::shareSourceCtrl()->findTechAttributeMap(StaticTableSlot::ShipModel, modelId);
    if (model.empty()) {
        engine::Log::print("%s model %d not found", caller, modelId);
        return empty;
    }
    const int bodyId = intOf(model, "BodyId");
    const PropertyMap& body = findRowBySecond(StaticTableSlot::ShipBody, bodyId);
    if (body.empty()) engine::Log::print("%s body %d of model %d not found", caller, bodyId, modelId);
    return body;
}

// ---- part sums -----------------------------------------------------------------------

void ShipBlueprintModelViewer::loadAttackPartAttrib(const PropertyMap& row, SAttackAttribs& attack,
                                                    SAssistAttribs& assist, int count, bool named) {
    // Adds one part entry to the attack sums. Damage and supply grow with the count, while ratio,
    // blast and headoff are added once per entry and ranges and backfill keep their extremes. The
    // body passes named as false, so its name stays out of the group's title.
    if (row.empty()) return;
    if (named) {
        if (!attack.names.empty()) attack.names += ",";
        attack.names += attr(row, "Name");
    }
    // -1 stands for no minimum yet. With a MinAssault of 10, a MaxAssault of 20 and 3 parts the
    // text is "30-60"; without MinAssault the minimum is raised to 0 and the text is "0-60".
    // Without a positive maximum no damage is recorded.
    int32_t minimum = -1;
    int32_t maximum = 0;
    if (has(row, "MinAssault")) minimum = times(intOf(row, "MinAssault"), count);
    if (has(row, "MaxAssault")) {
        minimum = std::max(minimum, 0);
        const int32_t v = times(intOf(row, "MaxAssault"), count);
        if (v > 0) maximum = v;
    }
    if (maximum > 0) {
        // A later part of the same damage type replaces the earlier one's text.
        const std::string damage = ZurEvadi::stringWithFormat("%d-%d", minimum, maximum);
        switch (intOf(row, "HurtType")) {
            case 11:
                attack.damage11 = damage;
                break;
            case 12:
                attack.damage12 = damage;
                break;
            case 13:
                attack.damage13 = damage;
                break;
            case 14:
                attack.damage14 = damage;
                break;
            default:
                attack.damageOther = damage;
                break;
        }
    }
    if (has(row, "MinRange")) {
        const int32_t range = intOf(row, "MinRange");
        // A negative minRange means that no part has set it, so the first value is taken as it is
        // and later ones can only lower it.
        attack.minRange = attack.minRange < 0 ? range : std::min(attack.minRange, range);
    }
    // The shown range starts at 1 at the least, even when the tables say 0 or nothing.
    attack.minRange = std::max(attack.minRange, 1);
    attack.maxRange = std::max(attack.maxRange, intOf(row, "MaxRange"));
    attack.backfill = std::max(attack.backfill, intOf(row, "Backfill"));
    attack.ratio = static_cast<float>(attack.ratio + numberOf(row, "Ratio"));
    attack.blast = static_cast<float>(attack.blast + numberOf(row, "Blast"));
    attack.headoff = static_cast<float>(attack.headoff + numberOf(row, "Headoff"));
    const float supply = static_cast<float>(numberOf(row, "Supply") * count);
    addSupply(row, supply, "ShipBlueprintModelViewer_7", assist.attackSupplies);
}

void ShipBlueprintModelViewer::loadDefensePartAttrib(const PropertyMap& row, SDefenseAttribs& defense,
                                                     SAssistAttribs& assist, int count) {
    // Adds one part entry to the defense sums. Shield, endure, the repairs, rebound and counteract
    // grow with the count; cancelHurt and headoffRatio are added once per entry whatever the
    // count.
    if (row.empty()) return;
    const float n = static_cast<float>(count);
    // Added in 64 bits and clamped again, because two values that each fit can overflow together.
    defense.shield = clampInt(static_cast<long long>(defense.shield) + times(intOf(row, "Shield"), count));
    defense.endure = clampInt(static_cast<long long>(defense.endure) + times(intOf(row, "Endure"), count));
    defense.repairShieldBout += static_cast<float>(numberOf(row, "RepairShieldBout")) * n;
    defense.repairEndureBout += static_cast<float>(numberOf(row, "RepairEndureBout")) * n;
    defense.reboundHurt += static_cast<float>(numberOf(row, "ReboundHurt")) * n;
    defense.cancelHurt += static_cast<float>(numberOf(row, "CancelHurt"));
    defense.headoffRatio += static_cast<float>(numberOf(row, "HeadoffRatio"));
    const float counteract = static_cast<float>(times(intOf(row, "Counteract"), count));
    // The counteract value goes to the sum of the damage type it works against, using the same
    // codes 11 to 14 as "HurtType". A part with another or no code adds to none of them.
    switch (intOf(row, "AffectHurtType")) {
        case 11:
            defense.counteract11 += counteract;
            break;
        case 12:
            defense.counteract12 += counteract;
            break;
        case 13:
            defense.counteract13 += counteract;
            break;
        case 14:
            defense.counteract14 += counteract;
            break;
        default:
            break;
    }
    addSupply(row, static_cast<float>(numberOf(row, "Supply")) * n, "ShipBlueprintModelViewer_70",
              assist.otherSupplies);
}

void ShipBlueprintModelViewer::loadAssistPartAttrib(const PropertyMap& row, SAssistAttribs& assist,
                                                    int count) {
    // Adds movement, storage and supply of one part entry. The totals are whole numbers and each
    // addition drops its fraction: 1.5 for each of 3 parts adds 4 to an empty total, not 4.5.
    if (row.empty()) return;
    const float n = static_cast<float>(count);
    assist.locomotivity = whole(static_cast<float>(assist.locomotivity) +
                                static_cast<float>(numberOf(row, "Locomotivity")) * n);
    assist.storage =
        whole(static_cast<float>(assist.storage) + static_cast<float>(numberOf(row, "Storage")) * n);
    addSupply(row, static_cast<float>(numberOf(row, "Supply")) * n, "ShipBlueprintModelViewer_70",
              assist.otherSupplies);
}

// Sorts each part into one of the three groups by its "Type", then adds the body to all of them
// with a count of 1. The sums are added to, not reset, so the caller has to pass fresh ones. Parts
// without a table row are skipped.
void ShipBlueprintModelViewer::collectPartAttribs(int blueprintId, int modelId, SAttackAttribs& attack,
                                                  SDefenseAttribs& defense, SAssistAttribs& assist) {
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    for (const SShipBlueprintPartMeta& part : ships->getShipBlueprintPartVector(blueprintId)) {
        // The part vector has already logged a part missing from the table.
        const PropertyMap& row = findRowBySecond(StaticTableSlot::ShipPart, part.partId);
        if (row.empty()) continue;
        switch (intOf(row, "Type")) {
            case 0:
                loadAttackPartAttrib(row, attack, assist, part.count, true);
                break;
            case 1:
                loadDefensePartAttrib(row, defense, assist, part.count);
                break;
            case 2:
                loadAssistPartAttrib(row, assist, part.count);
                break;
            default:
                break;
        }
    }
    // The body comes after the parts, and if its row is missing the three calls return at once
    // because the row is empty.
    const PropertyMap& body = findBodyRow(modelId, "ShipBlueprintModelViewer::collectPartAttribs()");
    loadAttackPartAttrib(body, attack, assist, 1, false);
    loadDefensePartAttrib(body, defense, assist, 1);
    loadAssistPartAttrib(body, assist, 1);
}

// Turns the sums into rows for attack, defense and assist, leaving out empty groups and zero
// values. It reads no member, only its arguments. Rows are added through push, so the owner of the
// vector has to release them.
void ShipBlueprintModelViewer::appendPartAttribLines(const SAttackAttribs& attack,
                                                     const SDefenseAttribs& defense,
                                                     const SAssistAttribs& assist,
                                                     const SShipAdditionMeta& bonuses, bool withTechnology,
                                                     std::vector<ShipModelInfoItem*>& rows) {
    typedef ShipModelInfoItem Item;
    auto percentBonus = [withTechnology](float factor) {
        return withTechnology && factor > 0.0099f
                   ? Item::localizedFormat("ShipBlueprintModelViewer_68", whole(factor * 100.0))
                   : std::string();
    };
    if (!attack.isEmpty()) {
        // The attack group has no fixed title; the names of its parts, joined by commas, take that
        // place.
        push(rows, Item::createOnStringStyle(attack.names));
        const std::pair<const std::string*, const char*> damages[] = {
            {&attack.damageOther, "ShipBlueprintModelViewer_43"},
            {&attack.damage11, "ShipBlueprintModelViewer_9"},
            {&attack.damage13, "ShipBlueprintModelViewer_10"},
            {&attack.damage12, "ShipBlueprintModelViewer_11"},
            {&attack.damage14, "ShipBlueprintModelViewer_12"},
        };
        for (const auto& d : damages)
            if (!d.first->empty()) twoTexts(rows, d.second, *d.first, percentBonus(bonuses.hit));
        if (attack.minRange > 0)
            twoTexts(rows, "ShipBlueprintModelViewer_13",
                     ZurEvadi::stringWithFormat("%d-%d", attack.minRange, attack.maxRange));
        if (attack.backfill > 0)
            twoTexts(rows, "ShipBlueprintModelViewer_14", ZurEvadi::stringWithFormat("%d", attack.backfill));
        // The small addition keeps binary rounding from losing a percent: 0.29 as a float times
        // 100 is just below 29 and would be cut to 28, while with 0.00001 added it gives 29.
        if (attack.ratio > 0.00001f)
            twoTexts(rows, "ShipBlueprintModelViewer_15",
                     ZurEvadi::stringWithFormat("%d%%", whole((attack.ratio + 0.00001) * 100)),
                     percentBonus(bonuses.ratio));
        if (attack.blast > 0.00001f)
            twoTexts(rows, "ShipBlueprintModelViewer_16",
                     ZurEvadi::stringWithFormat("%d%%", whole((attack.blast + 0.00001) * 100)),
                     percentBonus(bonuses.blast));
        if (attack.headoff > 0.00001f)
            twoTexts(rows, "ShipBlueprintModelViewer_17",
                     ZurEvadi::stringWithFormat("%d%%", whole((attack.headoff + 0.00001) * 100)));
        push(rows, Item::createLineStyle());
    }

    if (!defense.isEmpty()) {
        push(rows, Item::createOnStringStyle(text("ShipBlueprintModelViewer_31")));
        // Here the bonus is shown in points of the value, not as a percentage: a shield of 1000
        // with a factor of 0.25 gives 250.
        auto pointBonus = [withTechnology](int32_t value, float factor) {
            return withTechnology && factor > 0.f
                       ? Item::localizedFormat("ShipBlueprintModelViewer_67",
                                               whole(value * static_cast<double>(factor)))
                       : std::string();
        };
        if (defense.shield > 0)
            twoTexts(rows, "ShipBlueprintModelViewer_18", ZurEvadi::stringWithFormat("%d", defense.shield),
                     pointBonus(defense.shield, bonuses.shield));
        if (defense.endure > 0)
            twoTexts(rows, "ShipBlueprintModelViewer_19", ZurEvadi::stringWithFormat("%d", defense.endure),
                     pointBonus(defense.endure, bonuses.endure));
        if (defense.repairShieldBout > 0.00001f)
            twoTexts(rows, "ShipBlueprintModelViewer_21",
                     ZurEvadi::stringWithFormat("%.02f", defense.repairShieldBout + 0.00001));
        if (defense.repairEndureBout > 0.00001f)
            twoTexts(rows, "ShipBlueprintModelViewer_22",
                     ZurEvadi::stringWithFormat("%.02f", defense.repairEndureBout + 0.00001));
        const std::pair<float, const char*> counteracts[] = {
            {defense.counteract11, "ShipBlueprintModelViewer_24"},
            {defense.counteract12, "ShipBlueprintModelViewer_25"},
            {defense.counteract13, "ShipBlueprintModelViewer_26"},
            {defense.counteract14, "ShipBlueprintModelViewer_27"},
        };
        for (const auto& c : counteracts) {
            const int32_t value = whole(c.first);
            if (value <= 0) continue;
            // This bonus is a plain amount, not a factor, so it is printed without being
            // multiplied by the value.
            twoTexts(rows, c.second, ZurEvadi::stringWithFormat("%d", value),
                     withTechnology && bonuses.counteract > 0
                         ? Item::localizedFormat("ShipBlueprintModelViewer_67", bonuses.counteract)
                         : std::string());
        }
        // Values below 1 are left out although the text has one decimal, because the test uses the
        // whole part.
        if (whole(defense.cancelHurt) > 0)
            twoTexts(rows, "ShipBlueprintModelViewer_23",
                     ZurEvadi::stringWithFormat("%.01f%%", defense.cancelHurt + 0.00001));
        if (defense.reboundHurt > 0.00001f) {
            // The value is already inside the localized text, so the row needs the two-text style
            // only when there is a bonus to set beside it.
            const std::string rebound =
                Item::localizedFormat("ShipBlueprintModelViewer_20", defense.reboundHurt + 0.00001);
            if (withTechnology && bonuses.reflex > 0.f)
                push(rows,
                     Item::createTwoStringStyle(
                         rebound, "", Item::localizedFormat("ShipBlueprintModelViewer_69", bonuses.reflex)));
            else
                push(rows, Item::createOnStringStyle(rebound));
        }
        if (defense.headoffRatio > 0.00001f)
            push(rows, Item::createOnStringStyle(Item::localizedFormat(
                           "ShipBlueprintModelViewer_28", whole((defense.headoffRatio + 0.00001) * 100))));
        push(rows, Item::createLineStyle());
    }

    if (!assist.isEmpty()) {
        push(rows, Item::createOnStringStyle(text("ShipBlueprintModelViewer_32")));
        if (assist.locomotivity > 0)
            twoTexts(rows, "ShipBlueprintModelViewer_29",
                     ZurEvadi::stringWithFormat("%d", assist.locomotivity));
        if (assist.storage > 0)
            twoTexts(rows, "ShipBlueprintModelViewer_30", ZurEvadi::stringWithFormat("%d", assist.storage));
        // Supplies of weapons are listed before those of the other parts. No closing line follows
        // this group; loadPage2 adds it.
        for (const auto* list : {&assist.attackSupplies, &assist.otherSupplies})
            for (const SAssistAttribs::Supply& s : *list)
                push(rows, Item::createTwoLineStringStyle(s.first, s.second));
    }
}

// Starts with new sums for each load, so nothing of the previous design is carried over, and puts
// the rows at the current end of m_rows. The place of the call in loadPage2 therefore decides
// where the groups appear.
void ShipBlueprintModelViewer::loadPartAttribs(const SShipAdditionMeta& bonuses) {
    SAttackAttribs attack;
    SDefenseAttribs defense;
    SAssistAttribs assist;
    collectPartAttribs(m_blueprintId, m_modelId, attack, defense, assist);
    appendPartAttribLines(attack, defense, assist, bonuses, m_withTechnology, m_rows);
}

// ---- the attribute list ----------------------------------------------------------------

void ShipBlueprintModelViewer::loadPage2() {
    typedef ShipModelInfoItem Item;
    // Comes first so that a design whose body cannot be found leaves an empty list rather than the
    // rows of the design before.
    clearRows();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    ShipInfoCtrl* ships = hub->GetShipInfoCtrl();
    ShipModelInfoEx values;
    ships->CalcShipModelValue(static_cast<long long>(m_modelId), values, false);
    const PropertyMap& body = findBodyRow(m_modelId, "ShipBlueprintModelViewer::loadPage2()");
    if (body.empty()) return;

    SShipAdditionMeta bonuses;
    // The bonuses are filled in only with technology switched on. The helpers below test the same
    // switch, so no bonus text appears without it.
    bonuses.clear();
    if (m_withTechnology) hub->GetTechInfoCtrl()->getTechAdditionForShip(bonuses);
    const bool tech = m_withTechnology;
    // Returns an empty text for bonuses of 0.0099 or less. The bonus passed in is an amount, not a
    // factor: a turn sum of 20 with a bonus of 0.1 is passed as 2.
    auto bonusText = [tech](const char* key, double bonus) {
        return tech && bonus > 0.0099 ? Item::localizedFormat(key, bonus) : std::string();
    };

    ShipInfoCtrl::SShipBlueprintBasicAttrib basic;
    ships->getShipBlueprintBasicAttrib(m_blueprintId, basic);

    float turnSum = 0.f;
    float stabilitySum = 0.f;
    for (const SShipBlueprintPartMeta& part : ships->getShipBlueprintPartVector(m_blueprintId)) {
        const PropertyMap& row = findRowBySecond(StaticTableSlot::ShipPart, part.partId);
        if (row.empty()) continue;
        // Each part counts as often as it is fitted: Turn 1.5 and AddTurn 0.5 with a count of 3
        // add 6. The body is added once after the loop.
        turnSum =
            static_cast<float>(turnSum + (numberOf(row, "Turn") + numberOf(row, "AddTurn")) * part.count);
        stabilitySum = static_cast<float>(stabilitySum + numberOf(row, "Stability") * part.count);
    }
    turnSum = static_cast<float>(turnSum + numberOf(body, "Turn"));
    turnSum = static_cast<float>(turnSum + numberOf(body, "AddTurn"));
    stabilitySum = static_cast<float>(stabilitySum + numberOf(body, "Stability"));

    // Widened before adding so that two large assessments cannot overflow; the sum is clamped
    // again for display.
    const long long assessment = static_cast<long long>(values.defenceAssessment) + values.attackAssessment;
    addRow(Item::createTwoStringStyle(
        text("ShipBlueprintModelViewer_63"),
        Item::localizedFormat("ShipBlueprintModelViewer_61", clampInt(assessment)), ""));
    addRow(Item::createLineStyle());
    // Adds a bar with the value between its two limits and the bonus in points: a value of 200
    // with a factor of 0.25 gives 50. Range and speed pass a factor of 0 and so never show a
    // bonus.
    auto progress = [this, tech](const char* key, const ShipInfoCtrl::SShipBlueprintBasicAttrib::SMetaData& m,
                                 float factor) {
        const int32_t bonus = tech ? whole(m.value * static_cast<double>(factor)) : 0;
        addRow(Item::createWithProgress(text(key), m.value, m.first, m.last, bonus));
    };
    progress("ShipBlueprintModelViewer_46", basic.attack, bonuses.hit);
    progress("ShipBlueprintModelViewer_47", basic.endure, bonuses.endure);
    progress("ShipBlueprintModelViewer_48", basic.shield, bonuses.shield);
    progress("ShipBlueprintModelViewer_49", basic.range, 0.f);
    progress("ShipBlueprintModelViewer_50", basic.speed, 0.f);
    addRow(Item::createLineStyle());

    std::vector<std::string> pieces;
    const char* feature = SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::ShipBlueprint,
                                                                               m_blueprintId, "Feature");
    // "Feature" is a comma-separated list of ids; "1,3" becomes the names of features 1 and 3
    // joined by ", ". An id without a name contributes an empty text.
    ZurEvadi::split(feature ? feature : "", ",", pieces);
    std::string features;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) features += ", ";
        const char* name = SourceCtrl::shareSourceCtrl()->getShipModelFeature(std::atoi(pieces[i].c_str()));
        features += name ? name : "";
    }
    addRow(Item::createOnStringStyle(features));

    addRow(Item::createTwoStringStyle(
        text("ShipBlueprintModelViewer_53"), Item::localizedFormat("ShipBlueprintModelViewer_60", turnSum),
        bonusText("ShipBlueprintModelViewer_66", static_cast<double>(bonuses.turn) * turnSum)));
    addRow(Item::createTwoStringStyle(
        text("ShipBlueprintModelViewer_54"),
        Item::localizedFormat("ShipBlueprintModelViewer_60", values.Yare),
        bonusText("ShipBlueprintModelViewer_66", static_cast<double>(values.Yare) * bonuses.yare)));
    addRow(Item::createTwoStringStyle(
        text("ShipBlueprintModelViewer_56"),
        Item::localizedFormat("ShipBlueprintModelViewer_60", stabilitySum),
        bonusText("ShipBlueprintModelViewer_66", static_cast<double>(bonuses.stability) * stabilitySum)));
    addRow(Item::createTwoStringStyle(
        text("ShipBlueprintModelViewer_55"),
        Item::localizedFormat("ShipBlueprintModelViewer_59", values.Defend),
        bonusText("ShipBlueprintModelViewer_65", static_cast<double>(values.Defend) * bonuses.defend)));
    addRow(Item::createLineStyle());
    loadPartAttribs(bonuses);
    addRow(Item::createLineStyle());
    addRow(
        Item::createTwoStringStyle(text("ShipBlueprintModelViewer_57"),
                                   Item::localizedFormat("ShipBlueprintModelViewer_62", values.CreateTime),
                                   bonusText("ShipBlueprintModelViewer_64",
                                             static_cast<double>(values.CreateTime) * bonuses.buildTimeCut)));
    // A design that costs nothing gets no cost row; one positive amount is enough to show all
    // three.
    if (values.Metal > 0 || values.He3 > 0 || values.Money > 0) {
        auto cut = [tech](int32_t cost, float fraction) {
            return tech ? whole(cost * static_cast<double>(fraction) * 100) : 0;
        };
        addRow(Item::createWithReousece(text("ShipBlueprintModelViewer_58"), values.Metal, values.He3,
                                        values.Money, cut(values.Metal, bonuses.metalCut),
                                        cut(values.He3, bonuses.he3Cut),
                                        cut(values.Money, bonuses.moneyCut)));
    }

    // Without a list the rows simply stay in m_rows until clearRows or the destructor releases
    // them.
    if (!m_attribList) return;
    // Rows enter the list in the order of m_rows, so the index given to a row is its place in
    // both. They start hidden, and the timer reveals them from the top, beginning at the
    // m_shownRows that clearRows set to 0.
    for (size_t j = 0; j < m_rows.size(); ++j) {
        ShipModelInfoItem* row = m_rows[j];
        row->setVisible(false);
        m_attribList->addButton(row, true, nullptr, nullptr, -1);
        row->setIndex(static_cast<int>(j));
        row->setListViewPtr(m_attribList);
    }
    schedule(ENGINE_TIMER(ShipBlueprintModelViewer::onAsynLoadShipAttribItem), 0.f);
}

// Reveals one row per call and stops itself after the last: with 3 rows the third call shows the
// last row and unschedules the timer. The counter advances even if no button is found at an index,
// so the timer cannot get stuck, and an empty list ends it on the first call.
void ShipBlueprintModelViewer::onAsynLoadShipAttribItem(float) {
    const int total = m_attribList ? m_attribList->count() : 0;
    if (m_shownRows < total) {
        if (SScale9Button* row = m_attribList->GetButtonAtIndex(m_shownRows)) row->setVisible(true);
        ++m_shownRows;
    }
    if (m_shownRows >= total) unschedule(ENGINE_TIMER(ShipBlueprintModelViewer::onAsynLoadShipAttribItem));
}
