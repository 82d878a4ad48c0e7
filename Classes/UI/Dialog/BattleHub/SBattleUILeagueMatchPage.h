// The league match page of the battle hub (layout element
// "SBattleUILeagueMatchPage" on "SBattleUILeagueMatchPage.xml", loaded on
// its first visible draw). Node A "1": "1" own portrait, "2/1" level icon,
// "2/2" level name; node B "1/3/1": "1/1" to "1/3" the result counters, "2"
// searches left, "4" points, "5" rank, "3" the cool-down and "6" its paid
// skip; "3/1/3/7" the search cost (white when the funds cover it, red when
// not), "3/1/1" the league item shop, "3/1/2" the league fleets, "3/1/3"
// the search; "2/1" the ladder of the player's match level.
//
// Each showing asks for the standing (1446); its answer (1447) asks for the
// ladder (1708, answer 1709) and starts the cool-down, counted in 1 s ticks
// while shown. A search (instance 1000) is checked in order: searchable,
// busy outside the league, the battle view, fleets set, funds (else the buy
// box). A match that starts (1458, result 0) goes to the hub's result page
// and the battle map in league mode. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"
#include "DataCtrl/EctypeRecords.h"
#include "engine/Clock.h"
#include "engine/Geometry.h"

class CMButton;
class CMScale9Button;
class SIconItem;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SBattleUILeagueMatchPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SBattleUILeagueMatchPage.xml";
    static constexpr float kTickInterval = 1.0f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr float kWaitSeconds = 10.0f;
    static constexpr int kLeagueInstance = 1000;
    static constexpr int kSampleTag = -2;
    static constexpr int kFleetDialog = 44;
    static constexpr int kShopKind = 6;
    static constexpr int kFleetTarget = 221;
    static constexpr int kSearchTarget = 224;

    explicit SBattleUILeagueMatchPage(int priority);
    ~SBattleUILeagueMatchPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;

    void respMatchInfo(engine::Object* message);
    void respMatchResult(engine::Object* message);
    void onMsgRankMatch(engine::Object* message);
    void updateTime(float dt);

    void onSearchClick(engine::Node* sender, void* data);
    void onClearTimeClick(engine::Node* sender, void* data);
    void onMallClick(engine::Node* sender, void* data);
    void onFleetClick(engine::Node* sender, void* data);
    void onConfirmQuckBuyLackRes(engine::Node* sender, void* data);
    void onRankingClick(engine::Node* sender, void* data);
    void onRuleClick(engine::Node* sender, void* data);

    int getCost() const { return m_cost; }
    int getRemaining() const { return m_remaining; }
    bool isClearPending() const { return m_clearPending; }
    const MSG_RESP_MATCHINFO& getMatchInfo() const { return m_info; }
    SScale9ButtonList* getLadder() const { return m_ladder; }
    CMScale9Button* getSearchButton() const { return m_search; }
    CMButton* getSkipButton() const { return m_skip; }
    engine::LabelTTF* getCoolDownLabel() const { return m_coolDown; }

private:
    void observe(bool on);
    engine::LabelTTF* cachedLabel(const char* path, engine::Node* from);
    void sendSearch();

    MSG_RESP_MATCHINFO m_info;
    engine::Clock::TimeOfDay m_received;
    SIconItem* m_head = nullptr;  // controls of the layout; the head marks it built
    engine::Sprite* m_levelIcon = nullptr;
    engine::LabelTTF* m_levelName = nullptr;
    engine::LabelTTF* m_counters[3] = {nullptr, nullptr, nullptr};
    engine::LabelTTF* m_searches = nullptr;
    engine::LabelTTF* m_points = nullptr;
    engine::LabelTTF* m_rank = nullptr;
    engine::LabelTTF* m_coolDown = nullptr;
    CMButton* m_skip = nullptr;
    engine::LabelTTF* m_costLabel = nullptr;
    CMScale9Button* m_mall = nullptr;
    CMScale9Button* m_fleet = nullptr;
    CMScale9Button* m_search = nullptr;
    SScale9ButtonList* m_ladder = nullptr;
    engine::Size2 m_rowSize;
    int m_cost = 0;
    int m_remaining = 0;
    bool m_clearPending = false;
    bool m_observing = false;
};

class SBattleUILeagueMatchPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
