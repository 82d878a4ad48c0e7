// The league result page of the battle hub (layout element
// "SBattleUILeagueResultPage" on "SBattleUILeagueResultPage.xml", loaded on
// its first visible draw): both sides of a match that has just started,
// portraits twice and names. Ticking every 1 s from the layout's load, it
// closes the hub dialog once at the first tick at least 4 s after setResult,
// then stops. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"
#include "engine/Clock.h"

struct MSG_RESP_MATCH_RESULT;

class SBattleUILeagueResultPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SBattleUILeagueResultPage.xml";
    static constexpr float kTickInterval = 1.0f;
    static constexpr int kShowSeconds = 3;

    explicit SBattleUILeagueResultPage(int priority);
    ~SBattleUILeagueResultPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    void setResult(const MSG_RESP_MATCH_RESULT& record);
    void updateTime(float dt);

    bool isClosed() const { return m_closed; }

private:
    void showPortrait(const char* path, int headId);

    engine::Clock::TimeOfDay m_start;
    bool m_started = false;
    bool m_closed = false;
};

class SBattleUILeagueResultPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
