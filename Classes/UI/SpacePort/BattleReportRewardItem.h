// One reward cell (124 x 124) of a reward list: an item icon "1" with its
// count, and a flash sprite "2" for the reveal. Layout
// "BattleReportRewardItem.xml". The icon stays hidden until the cell is
// revealed (startShowAnimation) or marked shown (showAward).
// Main thread only.
#pragma once

#include <cstdint>

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class Action;
}

class BattleReportRewardItem : public SScale9ButtonItemBase {
public:
    static constexpr float kCellSize = 124.f;
    static constexpr float kRevealDelay = 0.2f;
    static constexpr float kFrameDelay = 0.05f;
    static constexpr float kAfterFlash = 0.08f;

    // Initialised and autoreleased; null when initialisation fails.
    static BattleReportRewardItem* createWithProps(int propsId, int count);
    static BattleReportRewardItem* createWithMetal(int amount);
    static BattleReportRewardItem* createWithHe3(int amount);
    static BattleReportRewardItem* createWithGold(int amount);
    static BattleReportRewardItem* createWithCredit(int amount);
    static BattleReportRewardItem* createWithTrophy(int amount);
    static BattleReportRewardItem* createWithBadge(int amount);
    static BattleReportRewardItem* createWithHonor(int amount);
    static BattleReportRewardItem* createWithGen(int amount);
    static BattleReportRewardItem* createWithExp(int amount);
    static BattleReportRewardItem* createWithSP(int amount);

    BattleReportRewardItem(int64_t id, int kind, int count);
    ~BattleReportRewardItem() override;

    bool init() override;
    bool initLayout() override;
    void updateData() override;
    void buttonDown() override {}
    void buttonUp() override {}

    // False when the cell's layout is not loaded yet. Else hides the icon,
    // shows it after 0.2 s, plays the six "showitem" frames at 0.05 s on the
    // flash, hides the flash, waits 0.08 s and runs `callback` (may be null).
    bool startShowAnimation(engine::Action* callback);
    // Shown at once, now and at every later refresh.
    void showAward();
    void setInfoButtonVisible(bool visible);

    int64_t getRewardId() const { return m_id; }
    int getRewardKind() const { return m_kind; }
    int getRewardCount() const { return m_count; }
    bool isAwardShown() const { return m_shown; }

private:
    static BattleReportRewardItem* make(int64_t id, int kind, int count);

    int64_t m_id;
    int m_kind;
    int m_count;
    bool m_shown = false;
    bool m_revealing = false;
    bool m_infoButton = true;
};
