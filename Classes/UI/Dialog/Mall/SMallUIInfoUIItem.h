// One buy-item card ("SMallUIInfoUIItem.xml", 257 x 392), made from a Props
// row: "1" the name, "2" the item icon, "4" the price with its currency
// sprite as a child (credits red when short at the first draw), "5" the
// sold-out mark (the commander of the prop is already owned).
//
// The type is the row's "AssortID" (credit goods 0 to 3), or 4 for badge and
// 5 for honour goods (honour wins when both are set); the cash variant of a
// badge or honour row is its credit-priced twin. The sort id is "OrderID".
// buildCardSet fills a sorted set with every card the Props table offers.
// Main thread only.
#pragma once

#include "SourceCtrl/BaseXMLReader.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "engine/SortedObject.h"

namespace engine {
class SortedObjectArray;
}

class SMallUIInfoUIItem : public SScale9ButtonItemBase, public engine::SortedObject {
public:
    static constexpr const char* kLayout = "SMallUIInfoUIItem.xml";
    static constexpr float kWidth = 257.f;
    static constexpr float kHeight = 392.f;
    static constexpr int kTypeBadge = 4;
    static constexpr int kTypeHonour = 5;
    static constexpr int kNeverOffered = 900;  // PropsId

    // Autoreleased card; null when the init fails. setInfo before it is shown.
    static SMallUIInfoUIItem* create();
    void setInfo(const PropertyMap& row, bool cashVariant);

    // Inserts a card (and the credit twin of a badge or honour row) for every
    // Props row on offer, by table order, into the set ordered by sort id.
    static void buildCardSet(engine::SortedObjectArray* set);

    int getType() const { return m_type; }
    int getPropsId() const { return m_propsId; }
    int getPrice() const { return m_price; }
    int getCash() const { return m_cash; }
    bool isUseMoney() const { return m_useMoney; }
    bool isCashVariant() const { return m_cashVariant; }
    bool isSoldOut() const { return m_soldOut; }
    unsigned getOrderID() const { return m_sortId; }

    unsigned getObjectID() const override { return m_sortId; }
    void setObjectID(unsigned id) override { m_sortId = id; }

    bool initLayout() override;
    void updateData() override;

private:
    SMallUIInfoUIItem();
    ~SMallUIInfoUIItem() override;

    const PropertyMap* m_row = nullptr;  // static data, not owned
    int m_propsId = 0;
    int m_price = 0;
    int m_type = 0;
    bool m_useMoney = false;
    int m_cash = 0;
    bool m_cashVariant = false;
    bool m_soldOut = false;
    engine::LabelTTF* m_name = nullptr;   // controls of the layout
    engine::LabelTTF* m_priceLabel = nullptr;
    unsigned m_sortId = 0;
};
