// One reward cell of a quest row: a resource amount (He3, metal, money,
// credits, debris, badges, honour) or a props item with its count, on the
// row layout "QuestAwardItem.xml" (80 x 72): "2" the container (hidden until
// the first refresh), "2/1" the icon view (SIconItem), "2/2" the amount.
// A tap on the icon of an item opens its info box. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class Sprite;
class LabelTTF;
}  // namespace engine
class SIconItem;

class QuestAwardItem : public SScale9ButtonItemBase {
public:
    static constexpr float kCellWidth = 80.f;
    static constexpr float kCellHeight = 72.f;

    // Autoreleased; null when the base init fails.
    static QuestAwardItem* create();
    static QuestAwardItem* createWithHe3(int amount);
    static QuestAwardItem* createWithMetal(int amount);
    static QuestAwardItem* createWithGold(int amount);
    static QuestAwardItem* createWithCoin(int amount);
    static QuestAwardItem* createWithDebris(int amount);
    static QuestAwardItem* createWithBadge(int amount);
    static QuestAwardItem* createWithHornor(int amount);
    static QuestAwardItem* createWithProps(int propsId, int count);

    void initWithValue(int he3, int metal, int money, int credits, int propsId, int propsCount, int debris,
                       int badges, int honour);
    bool initLayout() override;
    void updateData() override;
    void onInfoBtnClicked(engine::Node* sender, void* data);
    // An amount below 1 empties the label.
    using SScale9ButtonItemBase::setLabel;
    void setLabel(engine::LabelTTF* label, int amount);
    void setIcon(engine::Sprite* sprite, const std::string& name);

    int getHe3() const { return m_he3; }
    int getMetal() const { return m_metal; }
    int getMoney() const { return m_money; }
    int getCredits() const { return m_credits; }
    int getDebris() const { return m_debris; }
    int getBadges() const { return m_badges; }
    int getHonour() const { return m_honour; }
    int getPropsId() const { return m_propsId; }
    int getPropsCount() const { return m_propsCount; }
    SIconItem* getIconView() const { return m_icon; }

private:
    QuestAwardItem();
    ~QuestAwardItem() override = default;
    static QuestAwardItem* make(int he3, int metal, int money, int credits, int propsId, int propsCount,
                                int debris, int badges, int honour);

    int m_he3 = 0;
    int m_metal = 0;
    int m_money = 0;
    int m_credits = 0;
    int m_debris = 0;
    int m_badges = 0;
    int m_honour = 0;
    int m_propsId = -1;
    int m_propsCount = 0;
    engine::Node* m_container = nullptr;  // layout nodes, owned by the layout
    SIconItem* m_icon = nullptr;
    engine::LabelTTF* m_label = nullptr;
};
