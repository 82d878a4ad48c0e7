/*
 * Turns Props rows into buy-item cards and draws them. buildCardSet picks the rows on offer and
 * calls create and setInfo for each card, which settles type, price and sort id; initLayout later
 * draws from those values and from the row itself. updateData refreshes only the sold-out state,
 * so name, price and price colour stay as they were laid out.
 */
#include "UI/Dialog/Mall/SMallUIInfoUIItem.h"

#include <cstring>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/LabelTTF.h"
#include "engine/SortedObjectArray.h"
#include "engine/Sprite.h"

namespace {
const engine::Color3B kPriceColour(209, 254, 255);
const engine::Color3B kShortColour(245, 12, 34);

bool set(const PropertyMap& row, const char* name) {
    return BaseXMLReader::HasProps(row, name);
}
// A missing attribute reads as 0.
int number(const PropertyMap& row, const char* name) {
    return BaseXMLReader::readInt(BaseXMLReader::GetProps(row, name, "0"));
}
}  // namespace

SMallUIInfoUIItem::SMallUIInfoUIItem() : SScale9ButtonItemBase(kLayout) {}

SMallUIInfoUIItem::~SMallUIInfoUIItem() = default;

SMallUIInfoUIItem* SMallUIInfoUIItem::create() {
    SMallUIInfoUIItem* card = new SMallUIInfoUIItem();
    if (!card->init()) {
        card->release();
        return nullptr;
    }
    card->setContentSize(engine::Size2(kWidth, kHeight));
    card->setOnEnterSetDirty(false);
    card->autorelease();
    return card;
}

// Keeps the address of the row, not a copy, so the row must outlive the card. For a row with
// AssortID 2, BuyBadge 30 and Cash 50, the plain card gets type 4 and price 30, the cash variant
// type 2 and price 50.
void SMallUIInfoUIItem::setInfo(const PropertyMap& row, bool cashVariant) {
    m_row = &row;
    m_cashVariant = cashVariant;
    m_propsId = number(row, "PropsId");
    m_type = number(row, "AssortID");
    m_sortId = static_cast<unsigned>(number(row, "OrderID"));
    m_cash = number(row, "Cash");
    if (!cashVariant && std::strcmp(BaseXMLReader::GetProps(row, "BuyBadge", "0"), "0") != 0) {
        m_price = number(row, "BuyBadge");
        m_type = kTypeBadge;
    }
    // Tested after the badge price so that honour overwrites it when a row has both.
    if (!cashVariant && std::strcmp(BaseXMLReader::GetProps(row, "BuyHonor", "0"), "0") != 0) {
        m_price = number(row, "BuyHonor");
        m_type = kTypeHonour;
    }
    m_useMoney = false;
    // Uses the type after the overrides above, so a plain badge or honour card keeps its own price
    // and never counts as a UseMoney card.
    if (m_type <= 3) {
        m_useMoney = std::strcmp(BaseXMLReader::GetProps(row, "UseMoney", "0"), "1") == 0;
        m_price = m_cash;
    }
}

void SMallUIInfoUIItem::buildCardSet(engine::SortedObjectArray* set) {
    if (set == nullptr) return;
    AllSecondPropertyMap& all = SourceCtrl::shareSourceCtrl()->GetAllSecondProperty(StaticTableSlot::Props);
    for (auto& group : all) {
        for (auto& entry : group.second) {
            if (entry.first == kNeverOffered || entry.second == nullptr) continue;
            const PropertyMap& row = *entry.second;
            // The :: reaches the helper function, because the parameter of the same name hides it
            // here.
            if (::set(row, "Shield")) continue;
            const bool other = ::set(row, "BuyHonor") || ::set(row, "BuyBadge");
            // A badge or honour price is enough on its own; without one the row needs both OrderID
            // and a Cash above 0.
            if (!(::set(row, "OrderID") && ::set(row, "Cash")) && !other) continue;
            if (!(number(row, "Cash") > 0 || other)) continue;
            for (bool variant : {false, true}) {
                // The second pass is only for badge or honour rows that also carry Cash. A row
                // with Cash alone ends here with one card; one with BuyBadge and Cash gets two,
                // both with the same props id and sort id.
                if (variant && !(other && ::set(row, "Cash"))) break;
                SMallUIInfoUIItem* card = create();
                if (card == nullptr) continue;
                card->setInfo(row, variant);
                set->insert(card);
            }
        }
    }
}

bool SMallUIInfoUIItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    // A card laid out before setInfo keeps the bare layout and still counts as a success.
    if (m_row == nullptr) return true;
    if (FindControl(&m_name, "1")) m_name->setString(BaseXMLReader::GetProps(*m_row, "Name", ""));
    if (FindControl(&m_priceLabel, "4")) {
        m_priceLabel->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d", "%d"), m_price));
        m_priceLabel->setColor(kPriceColour);
        // Measured after setString, since the size follows the text and the sprite is placed from
        // it.
        const engine::Size2 label = m_priceLabel->getContentSize();
        const char* picture = m_type <= 3                ? "resource_mallpoint_big.png"
                              : m_type == kTypeBadge     ? "resource_badges.png"
                              : m_type == kTypeHonour    ? "resource_honor.png"
                                                         : nullptr;
        engine::Sprite* sprite = picture ? ZurEvadi::createSprite(picture) : nullptr;
        if (sprite) {
            const engine::Size2 size = sprite->getContentSize();
            if (m_type <= 3) {
                sprite->setScale(0.5f);
                sprite->setAnchorPoint(engine::Vec2(0.5f, 0.f));
                // The height term centres the half-size sprite on the label and lifts it by 4:
                // with a sprite 80 high and a label 24 high, y is 4 - (40 - 24) / 2 = -4.
                sprite->setPosition(engine::Vec2(label.width * 0.5f - size.width * 0.5f,
                                                 4.f - (size.height * 0.5f - label.height) * 0.5f));
            } else {
                sprite->setAnchorPoint(engine::Vec2(1.f, 0.f));
                sprite->setPosition(
                    engine::Vec2(label.width * 0.5f - size.width, -(size.height - label.height) * 0.5f));
            }
            m_priceLabel->addChild(sprite);
        }
        if (m_type <= 3) {
            PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
            // Without player info the credits count as 0, so a price above 0 turns red. Both sides
            // are compared as unsigned.
            const uint32_t credits =
                hub->getPlayerInfo() ? static_cast<uint32_t>(hub->getPlayerResourceInfo()->credits) : 0;
            if (credits < static_cast<uint32_t>(m_price)) m_priceLabel->setColor(kShortColour);
        }
    }
    SIconItem* icon = nullptr;
    if (FindControl(&icon, "2")) icon->setInfo(m_propsId, 0, false, 0);
    return true;
}

void SMallUIInfoUIItem::updateData() {
    SScale9ButtonItemBase::updateData();
    // Stored even when the layout has no mark, because the dialog's tap handler asks isSoldOut.
    m_soldOut = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl()->hasCommanderByPropsId(m_propsId);
    if (engine::Node* mark = FindControl("5")) mark->setVisible(m_soldOut);
}
