// One offer of the alliance shop (278 x 192, first-row margin 16, layout
// "SCorpsMallPageItem.xml"); its tag is the offer id of the shop table, -1
// the measuring row, which shows nothing. "1" the ship picture, "2" the
// name, "3" the price (a format with two integers: price, ships per batch)
// shown when the alliance level passes the offer's "NeedLv", "4" the level
// needed (a format with one integer) shown otherwise, "5" the ship
// features, "6" the ship-information button. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class CMButton;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SCorpsMallPageItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SCorpsMallPageItem.xml";
    static constexpr float kWidth = 278.f;
    static constexpr float kHeight = 192.f;
    static constexpr int kFirstRowMargin = 16;
    static constexpr int kTemplateTag = -1;

    ~SCorpsMallPageItem() override;
    // Autoreleased; null when the button does not build.
    static SCorpsMallPageItem* create();

    bool initLayout() override;
    void updateData() override;
    void onButtonClick(engine::Node* sender, void* data);

    bool isUnlocked() const { return m_unlocked; }
    int getPrice() const { return m_price; }
    int getShipModelId() const { return m_modelId; }

    // The picture of a ship model: its hull's "ImageFile1" + ".png".
    static std::string shipPicture(int modelId);
    // The model's features joined by "," ("ShipType0" when it has none).
    static std::string shipFeatures(int modelId);

private:
    SCorpsMallPageItem();

    bool m_unlocked = false;
    int32_t m_price = 0;
    int32_t m_modelId = 0;
    engine::Sprite* m_picture = nullptr;  // controls of the layout
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_priceLabel = nullptr;
    engine::LabelTTF* m_needLabel = nullptr;
    engine::LabelTTF* m_features = nullptr;
    CMButton* m_info = nullptr;
};
