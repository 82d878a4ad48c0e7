/*
 * Fills and places a panel for one resource kind. show() stores the kind and anchor and refreshes
 * at once if the layout is loaded, otherwise it marks the data dirty. For a player in an alliance
 * it then hides the panel, sends a request and listens for "1557"; onCorpsRecice() shows the panel
 * again and asks for another refresh. updateData() does the positioning and the labels, working
 * from the stored kind and anchor alone.
 */
#include "UI/Home/ResourceInfoLayer.h"

#include <cstring>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Controls/SScale9Button.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

namespace {

// Labels the layout did not provide stay null and are skipped here.
void setNumber(engine::LabelTTF* label, int value) {
    if (label) label->setString(ZurEvadi::stringWithFormat("%d", value));
}

}  // namespace

ResourceInfoLayer::ResourceInfoLayer(int priority) : SFileNode(kLayout, priority) {
    setOnEnterSetDirty(false);
}

ResourceInfoLayer::~ResourceInfoLayer() {
    // The panel can be destroyed while an answer is still awaited, so the registration made in
    // show() is dropped here.
    engine::Notifier::get().removeObserver(this, "1557");
}

ResourceInfoLayer* ResourceInfoLayer::create(int priority) {
    ResourceInfoLayer* layer = new ResourceInfoLayer(priority);
    layer->autorelease();
    return layer;
}

bool ResourceInfoLayer::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_titleLabel, "1");
    FindControl(&m_amountLabel, "2");
    FindControl(&m_baseLabel, "3");
    FindControl(&m_techLabel, "4");
    FindControl(&m_buffLabel, "6");
    FindControl(&m_allianceLabel, "5");
    FindControl(&m_extraLabel, "8");
    FindControl(&m_capLabel, "7");
    if (FindControl(&m_closeLayer, "10"))
        m_closeLayer->setTouchOutFunc(this, ENGINE_CALLND(ResourceInfoLayer::onDialogClose));
    if (FindControl(&m_closeButton, "11"))
        m_closeButton->setTapFunc(this, ENGINE_CALLND(ResourceInfoLayer::onDialogClose));
    return true;
}

void ResourceInfoLayer::onDialogClose(engine::Node*, void*) {
    // Only hides: the node stays with its parent, so show() can bring it back.
    setVisible(false);
}

void ResourceInfoLayer::show(int kind, engine::Node* anchor) {
    // Stored before the early return below, so when several shows happen during one wait, the
    // answer displays the latest kind and anchor.
    m_kind = kind;
    m_anchor.reset(anchor);
    // The alliance record asked for clears the stored alliance id until it
    // arrives: a show meanwhile waits for the same answer.
    if (m_awaitingAlliance) {
        setDataDirty(true);
        return;
    }
    setVisible(true);
    // Without content there are no labels to fill yet, so the refresh is left to the dirty flag.
    if (GetContent())
        updateData();
    else
        setDataDirty(true);
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const MSG_ROLE_INFO* role = hub->getPlayerInfo() ? hub->getPlayerRoleInfo() : nullptr;
    // An id of -1 means no alliance; the panel then simply stays visible with the values just
    // filled in.
    if (role && role->consortiaId != -1) {
        setVisible(false);
        m_awaitingAlliance = true;
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_CONSORTIAMYSELF();
        // Removing before adding keeps this to a single registration for "1557".
        engine::Notifier::get().removeObserver(this, "1557");
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(ResourceInfoLayer::onCorpsRecice), "1557");
    }
}

void ResourceInfoLayer::onCorpsRecice(engine::Object*) {
    // One answer per request: if the observer stayed, a later "1557" would reopen a panel the
    // player has closed.
    engine::Notifier::get().removeObserver(this, "1557");
    m_awaitingAlliance = false;
    setVisible(true);
    setDataDirty(true);
}

void ResourceInfoLayer::updateData() {
    // The kind is -1 until the first show().
    if (m_kind == -1) return;
    engine::Node* anchor = m_anchor.get();
    // The anchor is held weakly, so it may be gone by now; the panel then keeps its last position.
    if (anchor && getParent()) {
        const engine::Size2 size = anchor->getContentSize();
        engine::Vec2 p = getParent()->convertToNodeSpace(anchor->convertToWorldSpace(engine::Vec2(0, 0)));
        const float height = GetContent() ? GetContent()->getContentSize().height : 0.f;
        // Example: an anchor of 100 x 40 with its origin at (400, 600) in the parent's space and a
        // content height of 200 give y = 600 - (200 + 20 + 32) = 348 and x = 400 - 50 = 350.
        p.y -= height + size.height * 0.5f + 32.f;
        p.x -= size.width * 0.5f;
        setPosition(p);
    }
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (!hub->getPlayerInfo()) return;
    const MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    const int level = hub->GetBulidInfoCtrl()->getBuildingLevelByID(4);
    const char* title = nullptr;
    const char* capKey = nullptr;
    // The switch selects a title, a cap attribute, a production getter and a byte offset, so the
    // code after it serves all three kinds.
    int (PlayerInfoCtrl::*production)(int) const = nullptr;
    int amountOffset = 0;
    switch (m_kind) {
        case 0:
            title = "ResourceInfoLayerMetal";
            capKey = "MostMetal";
            production = &PlayerInfoCtrl::GetAddMetal;
            amountOffset = 32;
            break;
        case 1:
            title = "ResourceInfoLayerHe3";
            capKey = "MostHelium_3";
            production = &PlayerInfoCtrl::GetAddGas;
            amountOffset = 28;
            break;
        case 2:
            title = "ResourceInfoLayerGold";
            capKey = "MostMoney";
            production = &PlayerInfoCtrl::GetAddMoney;
            amountOffset = 36;
            break;
        default:
            return;
    }
    int amount = 0;
    // The offset counts bytes from the start of the resource record, so it must change together
    // with that struct's layout. memcpy reads the int whatever its alignment.
    std::memcpy(&amount, reinterpret_cast<const char*>(res) + amountOffset, sizeof(amount));
    if (m_titleLabel) m_titleLabel->setString(CCLocalizedString(title, title));
    setNumber(m_amountLabel, amount);
    const char* cap = SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, 4, level, capKey);
    // A missing or empty cap attribute for this building level blanks the label instead of showing
    // 0.
    if (m_capLabel)
        m_capLabel->setString(cap && *cap ? ZurEvadi::GetCountString(BaseXMLReader::readInt(cap), true) : "");
    // The getter's argument picks the share: 0 base, 1 technology, 2 alliance, 4 buff, 8 bonus
    // buildings.
    setNumber(m_baseLabel, (hub->*production)(0));
    setNumber(m_techLabel, (hub->*production)(1));
    setNumber(m_allianceLabel, (hub->*production)(2));
    setNumber(m_buffLabel, (hub->*production)(4));
    setNumber(m_extraLabel, (hub->*production)(8));
}
