// One line of a battle report kill list on "BattleReportShotdownItem.xml"
// (380 x 116): panel "1" on the left side, "2" on the right, each with the
// portrait button "3" (sprite "3/1", text "3/2"), the name "1", the
// alliance "2", the kill count "4" and the bar "5" measured against the
// maximum the report gives every line. The line owns a copy of the player's
// kill entry. A line naming no player (id below 0) shows the computer
// side's portrait and takes no taps on it; others open the player's profile.
// Main thread only.
#pragma once

#include "DataCtrl/ReportRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class SProgressBar;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class BattleReportShotdownItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "BattleReportShotdownItem.xml";
    static constexpr float kWidth = 380.f;  // fits the report detail's lists
    static constexpr float kHeight = 116.f;
    static constexpr const char* kComputerPortrait = "SmallCommand15.png";

    // Autoreleased; null for a null entry or when the line cannot be made.
    static BattleReportShotdownItem* create(const FightTotalKill* entry, bool ownSide);

    ~BattleReportShotdownItem() override;
    bool initLayout() override;
    void updateData() override;

    void setInfo(const FightTotalKill* entry);
    // Redraws the bar at once when the layout is up; else at the next redraw.
    void setNumBarMaxValue(int max);
    int getNumBarMaxValue() const { return m_maxValue; }
    const FightTotalKill& getEntry() const { return *m_pKillInfo; }
    bool isOwnSide() const { return m_isLeftSide; }

    // Portrait id -1: the computer side's picture.
    static void setHeadIcon(engine::Sprite* sprite, int portraitId);
    void onClickUserIcon(engine::Node* node, void* data);

private:
    explicit BattleReportShotdownItem(bool left);

    FightTotalKill* m_pKillInfo;
    bool m_isLeftSide;
    bool m_hasInfo = false;
    int m_maxValue = 0;
    engine::Sprite* m_pHeadSprite = nullptr;
    engine::LabelTTF* m_pHeadLabel = nullptr;
    engine::LabelTTF* m_pNameLabel = nullptr;
    engine::LabelTTF* m_pAllianceLabel = nullptr;
    engine::LabelTTF* m_pKillLabel = nullptr;
    SProgressBar* m_pKillBar = nullptr;
};
