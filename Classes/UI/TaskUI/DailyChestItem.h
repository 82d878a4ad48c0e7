// One activity chest of the daily task page: a row of DailyAward (table 10),
// the awards it holds, the points that open it, a glow when the points track
// reaches it and a claim button while it is openable. Layout
// "DailyChestItem.xml" at priority -75. Status: 0 locked, 1 openable, 2 taken.
// Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"
#include "engine/Object.h"

namespace engine {
class Sprite;
class LabelTTF;
}  // namespace engine
class CMScale9Button;

class DailyChestItem : public SFileNode {
public:
    static constexpr int kPriority = -75;
    static constexpr int kStatusLocked = 0;
    static constexpr int kStatusOpenable = 1;
    static constexpr int kStatusTaken = 2;

    // At that touch priority (kPriority for a chest of its own). Autoreleased; null when init fails.
    static DailyChestItem* create(int priority, int awardId);

    void setClickCallback(engine::Object* target, engine::CallNDFn callback);
    int getAwardID() const { return m_awardId; }
    int getStatus() const { return m_status; }
    int getMaxPoints() const { return m_maxPoints; }
    bool isReached() const { return m_reached; }
    int getMoney() const { return m_money; }
    int getMetal() const { return m_metal; }
    int getHe3() const { return m_he3; }

    void updateStatus();
    // Lights the chest once the shown points reach its threshold.
    void setData(int points);
    void showAnimation();
    void onAnimation();
    void onChestBtnClicked(engine::Node* sender, void* data);
    void invokeCallback();
    void setReceiveBtnEnabled(bool enabled);
    void setPoints(int) {}
    bool initLayout() override;

private:
    DailyChestItem(int priority, int awardId);
    ~DailyChestItem() override = default;

    int m_awardId;
    int m_status = kStatusLocked;
    int m_maxPoints = 0;
    bool m_reached = false;
    int m_money = 0;
    int m_metal = 0;
    int m_he3 = 0;
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_callback = nullptr;
    engine::Node* m_marker = nullptr;  // layout nodes, owned by the layout
    CMScale9Button* m_button = nullptr;
    engine::Sprite* m_glow = nullptr;
};
