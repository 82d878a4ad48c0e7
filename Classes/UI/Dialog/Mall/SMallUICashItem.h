// One top-up product of the mall ("SMallUICashItem.xml", 260 x 416): "1" the
// panel shown with free credits ("1/1" total, "1/2" bought, "1/3" a line of
// underscores over it), "2" the panel without ("2/1" total), "3" the new or
// hot mark, "5" its background ("mall_green.png" for new products), "4/1"
// the price in the player's currency ("USD:" as "$ ", in language 1 "TWD:"
// as "NT$ "), "6" the bonus panel ("6/1" the "Bonus" text), "10" the coin
// pile (index + 1 coins, at most 6).
//
// A tap hands the purchase to the host: the product id in every language,
// in language 1 through MyCard with the amount after "TWD:". The row grants
// nothing; a "Cash" without the current language's tag shows no price and
// buys nothing. Main thread only.
#pragma once

#include <string>

#include "SourceCtrl/BaseXMLReader.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class SMallUICashItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SMallUICashItem.xml";
    static constexpr float kWidth = 260.f;
    static constexpr float kHeight = 416.f;
    static constexpr int kMaxCoins = 6;

    // Autoreleased copy of the entry; null when the init fails.
    static SMallUICashItem* create(const PropertyMap& attributes);

    bool initLayout() override;
    void onItemClick(engine::Node* sender, void* data);

    const PropertyMap& getAttributes() const { return m_attributes; }
    // The part of `cash` after the tag, up to the next "|"; false without the tag.
    static bool priceOf(const std::string& cash, const char* tag, std::string& price);
    // The coin positions of row index `index`.
    static int coinPositions(int index, engine::Vec2* out);

private:
    SMallUICashItem();
    ~SMallUICashItem() override;
    std::string text(const char* name) const;

    PropertyMap m_attributes;
};
