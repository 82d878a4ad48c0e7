// The donation box of the information page (layout element
// "SCorpsDonateBox", look "SCorpsDonateBox.xml", root a pop-up frame whose
// close runs onLayerClose): the kind list "2/8" (tags 0 credits, 1 funds,
// 2 metal, 3 He3), the slider "2/10", the typed amount "2/7/1" (digits) with
// the unit mark "2/7/2" (hidden for credits), donate "2/11", the maximum
// "2/12" and amount "2/13" (formats of the layout) and the resources the
// player has, "2/21" metal, "2/22" He3, "2/23" funds, "2/24" credits.
//
// Amounts count whole credits, the other kinds units of 10,000; the maximum
// is what the player has in those units, at most 10,000. Donate sends 1562;
// the box observes 1563 (its toast) and 2601 (resources changed) from its
// layout's load until it is destroyed, also while hidden. Closing hides the
// box and asks for the alliance record again. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class ArcSlider;
class CMScale9Button;
class CursorTextField;
class SRadioButtonList;

class SCorpsDonateBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsDonateBox.xml";
    static constexpr int kKindCount = 4;
    static constexpr int kResourceUnit = 10000;
    static constexpr int kMaxAmount = 10000;
    static constexpr int kDefaultAmount = 10;
    static constexpr int kAnswerValueOffset = 8;
    static constexpr float kToastSeconds = 3.5f;

    explicit SCorpsDonateBox(int priority);
    ~SCorpsDonateBox() override;

    bool initLayout() override;
    // -1 opens the box on kind 0; 0 to 3 prepares that kind.
    void setInfo(int kind);
    void onTypeChanged(engine::Node* sender, void* data);
    void onNumSliderDrag(engine::Node* sender, void* data);
    void onNumEditChanged(engine::Node* sender, void* text);
    void UpdateBuyLayerInfo();
    void UpdateResourceInfo();
    void onDonationsClick(engine::Node* sender, void* data);
    void onLayerClose();
    void onNetMsg(engine::Object* object);

    int getKind() const { return m_kind; }
    int getMaximum() const { return m_maximum; }
    ArcSlider* getSlider() const { return m_slider; }
    CursorTextField* getAmountField() const { return m_amount; }
    SRadioButtonList* getKindList() const { return m_kinds; }
    CMScale9Button* getDonateButton() const { return m_donate; }

private:
    void onFrameClosed(engine::Node* sender, void* data);
    // What the player has of the kind, in its unit, at most kMaxAmount.
    static int maximumOf(int kind);

    int m_kind = 0;
    int m_maximum = 0;
    SRadioButtonList* m_kinds = nullptr;  // controls of the layout
    ArcSlider* m_slider = nullptr;
    CursorTextField* m_amount = nullptr;
    engine::Node* m_unitMark = nullptr;
    CMScale9Button* m_donate = nullptr;
    engine::LabelTTF* m_maxLabel = nullptr;
    engine::LabelTTF* m_amountLabel = nullptr;
    engine::LabelTTF* m_metal = nullptr;
    engine::LabelTTF* m_helium = nullptr;
    engine::LabelTTF* m_funds = nullptr;
    engine::LabelTTF* m_credits = nullptr;
};

class SCorpsDonateBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
