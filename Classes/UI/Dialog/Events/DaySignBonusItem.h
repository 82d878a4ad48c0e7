// One day of the sign-in calendar: a list cell holding a copy of the day's
// SignInAward, the single award it shows (the first of credits, honour,
// debris, badges, props, money, He3, metal that is set), its VIP marker and
// its sign status. Row layout "DaySignBonusItem.xml" (179 x 182): "1" node,
// "2" item icon, "4" sprite, "5" status label, "6" VIP marker with labels
// "6/1" and "6/2", "7" node, "8" union-blueprint marker. Entering the stage
// does not mark it dirty. Main thread only.
#pragma once

#include <string>

#include "DataCtrl/PlayerRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine
class SIconItem;

class DaySignBonusItem : public SScale9ButtonItemBase {
public:
    enum EStatus { kOpen = 0, kSigned = 1, kAhead = 2 };
    // Award kinds: the item icon's resource codes, and 11 for a props item.
    static constexpr int kKindMetal = 0;
    static constexpr int kKindHe3 = 1;
    static constexpr int kKindMoney = 2;
    static constexpr int kKindCredits = 3;
    static constexpr int kKindBadges = 5;
    static constexpr int kKindHonour = 6;
    static constexpr int kKindDebris = 7;
    static constexpr int kKindProps = 11;
    static constexpr float kWidth = 179.f;
    static constexpr float kHeight = 182.f;

    // Autoreleased; null when the base init fails.
    static DaySignBonusItem* create(const SignInAward& entry, EStatus status);

    bool initLayout() override;
    void updateData() override;

    void updateSignStatus(EStatus status);
    EStatus getSignStatus() const { return m_status; }
    int getType() const { return m_kind; }  // -1 for a day without an award
    int getAwardNum() const { return m_amount; }
    int getPropsId() const { return m_entry.propsId; }
    int getAddSpCount() const { return m_entry.sp; }
    int getVipType() const { return m_entry.vipType; }
    const std::string& getIcon() const { return m_icon; }
    const SignInAward& getEntry() const { return m_entry; }
    void updatePartIconStatus(int propsId);

private:
    DaySignBonusItem(const SignInAward& entry, EStatus status);
    ~DaySignBonusItem() override = default;
    void decideAward();

    SignInAward m_entry;
    EStatus m_status;
    std::string m_icon;
    int m_kind = -1;
    int m_amount = 0;
    engine::Node* m_node1 = nullptr;  // layout nodes, owned by the layout
    SIconItem* m_iconView = nullptr;
    engine::Node* m_signedMark = nullptr;
    engine::LabelTTF* m_statusLabel = nullptr;
    engine::Sprite* m_vipMark = nullptr;
    engine::LabelTTF* m_vipLabel1 = nullptr;
    engine::LabelTTF* m_vipLabel2 = nullptr;
    engine::Node* m_openMark = nullptr;
    engine::Node* m_partMark = nullptr;
};
