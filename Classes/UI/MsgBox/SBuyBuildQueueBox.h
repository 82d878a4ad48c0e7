// The build-queue purchase box: offers one more build queue for a price;
// buy "2/4" (price in the rich label "2/4/1") calls the caller (the box,
// null) or, without a caller, sends MSG_REQUEST_BUYBUILDQUEUE (1931) itself;
// credits short: the toast "AuctionText31" and the box stays open. Cancel
// "1/2/1" and the close after a purchase hide the box at once. One box for
// the run on the main HUD (z 200, touch priority -250; modal while shown)
// from "xml/UI/Dialog/SBuyBuildQueueBox.xml"; a show raises the HUD's
// message-box count, the hiding lowers it; 2647 drops the box. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SDialogBase.h"
#include "engine/Object.h"

class CMScale9Button;
class RichTextLabel;
class SPopupDialog2;
namespace engine {
class LabelTTF;
}

class SBuyBuildQueueBox : public SDialogBase {
public:
    static constexpr int kPriority = -250;
    static constexpr int kZOrder = 200;
    static constexpr int kOpenSound = 30;
    static constexpr const char* kLayout = "SBuyBuildQueueBox.xml";
    static constexpr const char* kPriceMarkup =
        "<img src='resource_mallpoint.png' align='1'><font size='20' color='#FFFFFF'>%d</font></img>";

    static void show(int cost, const char* format, engine::Object* target, engine::CallNDFn callback);
    static SBuyBuildQueueBox* getInstance();  // null before the first show
    static void releaseInstance();

    void setCost(int cost, const char* format);

    int getCost() const { return m_cost; }
    CMScale9Button* getBuyButton() const { return m_buy; }
    CMScale9Button* getCancelButton() const { return m_cancel; }
    engine::LabelTTF* getTextLabel() const { return m_text; }
    RichTextLabel* getPriceLabel() const { return m_price; }

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch*) override {}

private:
    SBuyBuildQueueBox();
    ~SBuyBuildQueueBox() override;
    void onBuy(engine::Node* sender, void* data);
    void onCancel(engine::Node* sender, void* data);
    void onLanguageChange(engine::Object* object);
    void hideBox();

    CMScale9Button* m_cancel = nullptr;  // controls of the layout
    CMScale9Button* m_buy = nullptr;
    engine::LabelTTF* m_text = nullptr;
    RichTextLabel* m_price = nullptr;
    std::string m_format;
    int m_cost = 0;
    bool m_countRaised = false;
};
