// One row of the battle report's loss list (128 x 82, layout
// "BattleReportCostItem.xml"): the picture "1" of a ship body and the
// number "2" of such ships lost. A horizontal list whose rows do not fill
// its width holds them centred and stops scrolling.
// Main thread only.
#pragma once

#include <string>

#include "DataCtrl/ReportRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class Sprite;
class LabelTTF;
}  // namespace engine

class BattleReportCostItem : public SScale9ButtonItemBase {
public:
    static constexpr float kWidth = 128.f;
    static constexpr float kHeight = 82.f;

    // Autoreleased; null when the row cannot be initialised.
    static BattleReportCostItem* create(const FightTotalLossShip* loss);

    BattleReportCostItem();
    ~BattleReportCostItem() override;

    // Copies the entry (null: nothing) and finds its body's picture.
    void setInfo(const FightTotalLossShip* loss);
    bool initLayout() override;
    void updateData() override;
    void updatePos() override;

    const FightTotalLossShip& getLoss() const { return m_loss; }
    // Empty when the ship body table has no such body.
    const std::string& getImageName() const { return m_imageName; }

private:
    FightTotalLossShip m_loss;
    std::string m_imageName;
    engine::Sprite* m_icon = nullptr;  // layout nodes, owned by the layout
    engine::LabelTTF* m_countLabel = nullptr;
};
