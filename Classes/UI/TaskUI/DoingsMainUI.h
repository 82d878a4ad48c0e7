// The full-screen activities dialog: three toggle tabs (the children tagged
// 1 to 3 of the button list "10") over three pages of its layout: "12/3"
// the lucky draw, "12/2" the day sign-in, "12/1" the game events. Bubbles
// "11/2" (a free lucky draw waits) and "11/1" (today's sign-in waits) are
// refreshed every second. Layout "DoingsMainUI.xml" at -77; built by the
// dialog factory for DialogType 30 and 84 (page 1), 80 (page 2) and 76
// (page 3). Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine
class CMScale9Button;
class SScale9ToggleButton;

class DoingsMainUI : public SDialogBase {
public:
    static constexpr int kPriority = -77;
    static constexpr int kPageLottery = 1;
    static constexpr int kPageSignIn = 2;
    static constexpr int kPageEvents = 3;

    explicit DoingsMainUI(int startPage);
    ~DoingsMainUI() override;

    void onEnter() override;
    void onExit() override;

    void onChangeView(engine::Node* sender, void* data);
    void setToggleIndex(int page);
    void updatePageBubble(float dt);

    // Reached by no control of this dialog.
    void onLuckyDrawBtnClcked(engine::Node* sender, void* data);
    void onOnlineRewardBtnClcked(engine::Node* sender, void* data);
    void onDaySignBtnClcked(engine::Node* sender, void* data);
    void onGameEvent(engine::Node* sender, void* data);
    void starOnlineTimer();
    void stopOnlineTimer();
    void updateOnlineTimer(float dt);
    void setTipIconVisible(engine::Sprite* sprite, bool visible);

    int getStartPage() const { return m_startPage; }
    SScale9ToggleButton* getToggle(int page) const;
    engine::Node* getPage(int page) const;

private:
    int remainingSeconds() const;

    int m_startPage;
    SScale9ToggleButton* m_toggles[3] = {};  // layout nodes, owned by the layout
    engine::Node* m_pages[3] = {};           // by page index - 1: lucky draw, sign-in, events
    // The online-reward countdown: nothing in this dialog sets these.
    engine::LabelTTF* m_timerLabel = nullptr;
    engine::Sprite* m_tipIcon = nullptr;
    CMScale9Button* m_rewardButton = nullptr;
    long long m_startTime = 0;
    int m_duration = 0;
    bool m_bubbleScheduled = false;
};
