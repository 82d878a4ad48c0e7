// One reward cell (124 x 124) of a reward list, layout
// "BattleReportRewardItem.xml": an amount ("1", icon "1/1"), an item ("2",
// icon "2/1") or a commander's experience ("4": icon "4/1", level "4/2", bar
// "4/4", number "4/5") with its level-up effect "5"; "3" is the reveal's
// flash. The views stay hidden until the reveal (startShowAnimation) or
// showAward; a commander cell is revealed from the start and counts its
// experience up once it is filled, advancing the commander controller's
// record past the levels the gain completed.
// Main thread only.
#pragma once

#include <cstdint>

#include "DataCtrl/ReportRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class Action;
class LabelTTF;
class Sprite;
}  // namespace engine
class SIconItem;

class BattleReportRewardItem : public SScale9ButtonItemBase {
public:
    static constexpr float kCellSize = 124.f;
    static constexpr float kRevealDelay = 0.2f;
    static constexpr float kFrameDelay = 0.05f;
    static constexpr float kAfterFlash = 0.08f;
    static constexpr float kCountSeconds = 2.f;
    // What the cell shows (m_nShowMode).
    enum { kShowNothing = 0, kShowAmount = 1, kShowItem = 2, kShowCommander = 3 };

    // Initialised and autoreleased; null when initialisation fails.
    static BattleReportRewardItem* create();
    static BattleReportRewardItem* createWithHe3(int amount);
    static BattleReportRewardItem* createWithMetal(int amount);
    static BattleReportRewardItem* createWithGold(int amount);
    static BattleReportRewardItem* createWithCoin(int amount);
    static BattleReportRewardItem* createWithProps(int propsId, int count);
    static BattleReportRewardItem* createWithExp(int amount);
    static BattleReportRewardItem* createWithTrophy(int amount);
    static BattleReportRewardItem* createWithBadge(int amount);
    static BattleReportRewardItem* createWithHonor(int amount);
    static BattleReportRewardItem* createWithGen(int amount);
    static BattleReportRewardItem* createWithSP(int amount);
    static BattleReportRewardItem* createWithCredit(int amount);
    static BattleReportRewardItem* createWithGem(int amount);
    static BattleReportRewardItem* createWithCommanderExp(CommanderExp exp, float delay);

    BattleReportRewardItem();
    ~BattleReportRewardItem() override;

    bool initLayout() override;
    void updateData() override;
    void updatePos() override;
    void buttonDown() override {}
    void buttonUp() override {}

    // The amounts and item of the first five creators; the mode follows.
    void initWithValue(int he3, int metal, int gold, int coin, int propsId, int propsCount);

    // False (nothing done) without views "1" and "2" or with nothing to show.
    // Else the view appears 0.2 s into the 0.3 s flash of "3" and `done`
    // (may be null) runs 0.08 s after the flash.
    bool startShowAnimation(engine::Action* done);
    // The next refresh shows the view at once.
    void showAward();
    void setInfoButtonVisible(bool visible);
    void onInfoBtnClicked(engine::Node* sender, void* data);

    void setIcon(engine::Sprite* sprite, const char* name);
    void setLabel(engine::LabelTTF* label, int value);
    void setFrameName(const char* name);
    // The experience that fills a commander level (0 for none).
    static int getCommanderLevelMaxExp(int level, int type);

    // What the shown icon holds: (id, icon type, count); type -1 for none.
    int64_t getRewardId() const;
    int getRewardKind() const;
    int getRewardCount() const;
    int getShowMode() const { return m_nShowMode; }
    bool isAwardShown() const { return m_bShowAward; }
    bool isCommanderDone() const { return m_bCommanderDone; }
    // The view of the mode ("1", "2" or "4"), null for none.
    engine::Node* getShowNode() const;
    int getCountFrom() const { return m_nCountFrom; }
    int getCountTo() const { return m_nCountTo; }
    int getCountFrom2() const { return m_nCountFrom2; }
    int getCountTo2() const { return m_nCountTo2; }

private:
    struct Shown {
        int64_t id = -1;
        int type = -1;
        int count = -1;
    };
    static BattleReportRewardItem* make(BattleReportRewardItem* cell);
    // Every value back to its start before a creator sets its own.
    void resetValues();
    Shown shown() const;
    void fillCommander();
    void setLabelAction(engine::LabelTTF* label, float duration, int from, int to, bool flag, float delay);
    void setLabelActionTwoSegment(engine::LabelTTF* label, float duration, int from, int to, int from2,
                                  int to2, bool flag, float delay);
    void onAnimationStart();
    void onAnimationEnd();
    void showLevelUpAnimation();
    void onLevelUpAnimationEnd();

    engine::Node* m_pResNode = nullptr;  // layout nodes
    engine::Node* m_pItemNode = nullptr;
    engine::Node* m_pCommanderNode = nullptr;
    SIconItem* m_pResIcon = nullptr;
    SIconItem* m_pItemIcon = nullptr;
    SIconItem* m_pCommanderIcon = nullptr;
    engine::Node* m_pFlashNode = nullptr;
    engine::LabelTTF* m_pLevelLabel = nullptr;

    int m_nHe3 = 0;
    int m_nMetal = 0;
    int m_nGold = 0;
    int m_nCoin = 0;
    int m_nPropsID = -1;
    int m_nPropsCount = 0;
    int m_nExp = -1;
    int m_nTrophy = 0;
    int m_nBadge = 0;
    int m_nHonor = 0;
    int m_nGen = 0;
    int m_nSP = 0;
    int m_nCredit = 0;
    int m_nGem = 0;
    int64_t m_llCommanderID = -1;
    int m_nCommanderExp = 0;
    int m_nCountFrom = -1;
    int m_nCountTo = -1;
    int m_nCountFrom2 = -1;
    int m_nCountTo2 = -1;
    bool m_bShowAward = false;
    int m_nShowMode = kShowNothing;
    bool m_bCommanderDone = false;
    bool m_bInfoBtnVisible = true;
    float m_fCountDelay = 0.f;
};
