// The alliance shop tab page of the member dialog: the layout element
// "SCorpsMallPage", its look "SCorpsMallPage.xml" loaded on its first
// visible draw at the element's priority - 1. "1" the offer list, one row
// per offer of the shop table in ascending id, built once; "2" the quantity
// box; "3" the player's contribution (a format with one integer). A tap on
// an unlocked offer the player can pay once opens the box; the purchase
// result (1594, observed while shown) shows its toast and, when done,
// hides the box and refreshes the rows and the contribution.
// Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class SCorpsMallBuyBox;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
}

class SCorpsMallPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsMallPage.xml";
    static constexpr float kToastSeconds = 3.5f;

    explicit SCorpsMallPage(int priority);
    ~SCorpsMallPage() override;

    bool initLayout() override;
    void updateData() override;
    void onShow() override;
    void onHide() override;
    void onButtonClick(engine::Node* sender, void* data);
    void onNetMsg(engine::Object* object);

    SScale9ButtonList* getList() const { return m_list; }
    SCorpsMallBuyBox* getBuyBox() const { return m_box; }

private:
    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    SCorpsMallBuyBox* m_box = nullptr;
    engine::LabelTTF* m_contribution = nullptr;
};

class SCorpsMallPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
