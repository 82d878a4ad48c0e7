// The quantity box of the alliance shop: the layout element
// "SCorpsMallBuyBox", its look "SCorpsMallBuyBox.xml", loaded at the
// element's priority - 1 when first shown. "1/2/1" close, "1/2/10" the
// offer's name (may be absent), "7/1" buy, "7/5" the batch slider, "7/2/1"
// the batch field (digits), "7/9" the maximum, "7/3" the price and ships
// per batch, "7/4" the ships, "7/6" the cost (formats with integers), "7/7"
// the ship picture. The maximum is the contribution divided by the price,
// at least 1; a typed number is held to 1..maximum, an emptied field counts
// as 1, and the labels follow. Buy sends the held number of batches (1593)
// and waits for 1594. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class ArcSlider;
class CMScale9Button;
class CursorTextField;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SCorpsMallBuyBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsMallBuyBox.xml";
    static constexpr int kReplyId = 1594;
    static constexpr float kWaitSeconds = 10.f;
    static constexpr int kCloseSound = 0;

    explicit SCorpsMallBuyBox(int priority);
    ~SCorpsMallBuyBox() override;

    bool initLayout() override;
    void updateData() override;
    void onShow() override;
    void onHide() override;

    // Opens the box for the offer; false (nothing shown) for an offer
    // without a price.
    bool show(int offerId);
    void hide();
    void onBuyLayerClose(engine::Node* sender, void* data);
    void onBuyLayerButtonClick(engine::Node* sender, void* data);
    void onBuyNumSliderDrag(engine::Node* sender, void* data);
    void onEnterInputChange(engine::Node* sender, void* data);

    int getOfferId() const { return m_offerId; }
    int getPrice() const { return m_price; }
    // The batches the slider and the labels show.
    int getQuantity() const;
    ArcSlider* getSlider() const { return m_slider; }
    CursorTextField* getField() const { return m_field; }
    CMScale9Button* getBuyButton() const { return m_buy; }

private:
    int m_perBatch = 0;
    int m_price = 0;
    int m_offerId = -1;
    CMScale9Button* m_close = nullptr;  // controls of the layout
    CMScale9Button* m_buy = nullptr;
    engine::LabelTTF* m_name = nullptr;
    ArcSlider* m_slider = nullptr;
    CursorTextField* m_field = nullptr;
    engine::LabelTTF* m_maximum = nullptr;
    engine::LabelTTF* m_priceLabel = nullptr;
    engine::LabelTTF* m_ships = nullptr;
    engine::LabelTTF* m_cost = nullptr;
    engine::Sprite* m_picture = nullptr;
};

class SCorpsMallBuyBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
