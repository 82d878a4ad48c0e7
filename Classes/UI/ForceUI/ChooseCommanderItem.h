// One cell of the commander chooser on "ChooseCommanderItem.xml" (214 x
// 199: the card's 190 and a margin): a commander's card on the card widget
// "1" (title at the bottom, level at the bottom right, detail button in the
// photo frame), or an empty cell (commander id -1) that shows the widget as
// laid out. The lowest 24 points take no touches. Sortable: level + 1, card
// level + 1, card type.
// Main thread only.
#pragma once

#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "UI/ForceUI/MultiKeySortObject.h"

class CommanderMetaItem;

class ChooseCommanderItem : public SScale9ButtonItemBase, public MultiKeySortObject {
public:
    static constexpr const char* kLayout = "ChooseCommanderItem.xml";
    static constexpr float kWidth = 214.f;
    static constexpr float kHeight = 199.f;
    static constexpr float kDeadStrip = 24.f;
    static constexpr int kFirstRowMargin = 10;
    static constexpr float kPressedScale = 0.95f;

    // Autoreleased; an empty cell.
    static ChooseCommanderItem* create();
    // Autoreleased; null when the set-up fails. The last argument is not shown.
    static ChooseCommanderItem* create(long long commanderId, int cardType, int level, int cardLevel, int);

    long long getCommanderID() const { return m_commanderId; }
    int getCardType() const { return m_cardType; }
    int getLevel() const { return m_level; }
    int getCardLv() const { return m_cardLevel; }
    bool isEmptyCell() const { return m_commanderId == -1; }
    CommanderMetaItem* getCard() const { return m_card; }

    int key1() const override { return m_level + 1; }
    int key2() const override { return m_cardLevel + 1; }
    int key3() const override { return m_cardType; }
    int key4() const override { return 0; }

    bool initLayout() override;
    void updateData() override;
    void onClickDetailBtn(engine::Node* sender, void* data);

private:
    ChooseCommanderItem();
    ~ChooseCommanderItem() override;
    static ChooseCommanderItem* make();

    long long m_commanderId = -1;
    int m_cardType = 1;
    int m_cardLevel = -1;
    int m_level = -1;
    CommanderMetaItem* m_card = nullptr;  // "1"
};
