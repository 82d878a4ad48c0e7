// What the mall purchase box and the quick buy box share: the buy layer's
// controls, the price toggles and their total labels, the count field and
// dial kept in step, hiding at once, and the use requests sent after a buy.
// The boxes find and bind their own controls (paths and handlers differ).
// Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class ArcSlider;
class CMScale9Button;
class CursorTextField;
class SPopupDialog;
class SRadioButtonList;

class MallBuyPanel : public SDialogBase {
public:
    int getPriceType() const { return m_priceType; }
    int getUnitPrice() const { return m_unitPrice; }
    engine::Node* getBuyLayer() const { return m_layer; }
    SRadioButtonList* getPriceList() const { return m_list; }
    CursorTextField* getField() const { return m_field; }
    ArcSlider* getSlider() const { return m_slider; }
    CMScale9Button* getBuyButton() const { return m_buy; }
    CMScale9Button* getBuyAndUseButton() const { return m_buyAndUse; }
    SPopupDialog* getFrame() const { return m_frame; }

    // Use requests for a bought count: credits bought into the first count,
    // badges and honour into the second; an item that cannot be used several
    // at once uses one (second count first).
    static void sendUseRequests(int propsId, bool useMore, int first, int second);
    // The "Name" of an item's row.
    static std::string itemName(int propsId);
    // A buy answer (1063) toasts "AuctionText34" with the item's name; false
    // for a short record (logged as "<who>::OnItemBuy() short record").
    static bool toastBought(engine::Object* object, const char* who, float seconds);
    // A use answer (1056): a refused use is logged (no toast), a done one
    // toasts the item, a pack when `packIdOf` gives one; false for a short
    // record (logged as "<who>::OnItemUse() short record").
    static bool takeUseAnswer(engine::Object* object, const char* who, int (*packIdOf)(int), float seconds);

protected:
    MallBuyPanel(const char* layout, int priority) : SDialogBase(layout, priority, true) {}

    engine::Node* priceButton(int type) const;
    engine::Node* priceLabel(int type) const;
    // The count field takes digits only and feeds the dial; the dial
    // refreshes the field and the total.
    void bindCountControls();
    void onBuyNumSliderDrag(engine::Node* sender, void* data);
    void onNumEditChanged(engine::Node* sender, void* data);
    void UpdateBuyLayerInfo();
    void UpdateCostLab(int count);
    // Hidden at once (no closing animation): out of the open pop-ups too.
    void hideBox();
    // Closed by the frame: hidden, buy layer and field too, keyboard off.
    void closeBuyLayer();
    // Takes the frame out of the open pop-ups and the box off the HUD.
    void dropFromHud();

    int m_priceType = 0;
    int m_propsId = 0;
    int m_shopKind = 0;
    int m_unitPrice = 0;
    engine::Node* m_layer = nullptr;  // controls of the layout
    SRadioButtonList* m_list = nullptr;
    CursorTextField* m_field = nullptr;
    ArcSlider* m_slider = nullptr;
    CMScale9Button* m_buy = nullptr;
    CMScale9Button* m_buyAndUse = nullptr;
    engine::LabelTTF* m_maxLabel = nullptr;
    SPopupDialog* m_frame = nullptr;
};
