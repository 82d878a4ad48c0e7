// The battle report (DialogType 37, "BattleReport.xml", priority -77): the
// full-screen report after every fight the battle map plays. It keeps its own
// copy of the fight result and shows the outcome art, the stars, the ships
// the player's side lost ("5"), the commanders' experience ("6"), the
// rewards ("7"), the trophy change ("8"), the shortcuts after a defeat
// ("62"), the button bar ("63": leave, details, replay or fight again) and
// the store-rating prompt ("31"). Entering the scene starts a fixed show
// sequence (flash, split, title, shake, captions, stars, trophies, rewards
// revealed one by one, lists sliding in, prompt and tutorial); the arrows
// "9/2" and "9/1" move between the report's two pages.
//
// The replay button downloads a stored report's replay off the main thread;
// while it runs the report stays as it is and further taps start nothing,
// and nothing happens when it ends after the report has left.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "UI/Dialog/SDialogBase.h"

struct MSG_RESP_FIGHTRESULT;
class CMButton;
class CMScale9Button;
class LinkLabel;
class SPopupDialog2;
class SScale9ButtonList;
class BattleReportRewardItem;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class BattleReport : public SDialogBase {
public:
    static constexpr const char* kLayout = "BattleReport.xml";
    static constexpr int kPriority = -77;
    static constexpr int kDialogType = 37;
    static constexpr int kLeaveGuideTarget = 94;
    static constexpr float kPage = 1920.f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kMaxFleets = 60;
    static constexpr size_t kMaxSpText = 127;

    BattleReport();
    ~BattleReport() override;

    void onEnter() override;
    void onExit() override;
    void onDialogReturn(engine::Node* sender, void* data) override;

    // Null: nothing. May be called again; each call replaces the copy.
    void setInfo(const MSG_RESP_FIGHTRESULT* result);
    void setStarNum(int stars) { m_stars = stars; }
    void setStarsVisible(bool visible);
    void setReplayBtnEnabled(bool enabled);
    void updateVictoryIcons(int outcome);
    void loadDamageList();
    void loadRewardList();
    void loadCommanderExpList(const MSG_RESP_FIGHTRESULT* result, int& nextIndex);
    void setCupNodeContent();

    // ---- leaving, shortcuts, details, rating ----
    void onReturnHome(engine::Node* sender, void* data);
    void onDetailBtnClicked(engine::Node* sender, void* data);
    void onGoToProductShip(engine::Node* sender, void* data);
    void onGoToDrawCard(engine::Node* sender, void* data);
    void onGoToDrawBlueprint(engine::Node* sender, void* data);
    void showAppraiseBox(engine::Node* sender, void* data);
    void onConfirmAppraiseBox(engine::Node* sender, void* data);
    void onRefuseAppraiseBox(engine::Node* sender, void* data);
    void onDelayAppraiseBox(engine::Node* sender, void* data);

    // ---- the show sequence ----
    void startNextAnimation();
    void animateScreenAppear();
    void animateSplitScreen();
    void animateTitleDrop();
    void animateAllLayerTile(bool callNext);
    void animateAllLayerTileOnly();
    void animateWordsPullOut();
    void animateStarPrint(float dt);
    void animateStarAppear(engine::Node* star);
    void animateStarFire(engine::Node* flash, float delay);
    void animateCupChange();
    void animateResultShow();
    void animateTopWordShow();
    void animateCommanderListShow();
    void animateDamageListShow();
    void onToDoShowAWardAnimate();
    void onShowAWardAnimateFinished(engine::Node* sender, BattleReportRewardItem* cell);
    void onToDoShowAWardMoveIn();
    void onToDoShowPromptNodeIn();
    void onLeftArrowClicked(engine::Node* sender, void* data);
    void onRightArrowClicked(engine::Node* sender, void* data);

    // ---- replay and fight again ----
    void onReplayBtnClicked(engine::Node* sender, void* data);
    void onSpButtonClick(engine::Node* sender, void* data);
    void onBuySpConfirm(engine::Node* sender, void* data);
    static int getSpBuyPrice(int purchasesToday);
    void onSpBuyCallBack(engine::Object* object);
    void onResetRestTimesClick(engine::Node* sender, void* data);
    void onResetRestTimesConfirm(engine::Node* sender, void* data);
    void onResponseResetRestTimesResult(engine::Object* object);
    void supplyShipTeamFull(const int64_t* fleetIds, int count);
    // The price of purchase `index` (from 0) in a list "a,b,c": the last one
    // beyond the end, the first below 0; -1 for an empty list.
    static int priceAt(const char* prices, int index);

    // ---- state, for the show chain and tests ----
    bool isDefender() const { return m_isDefender; }
    int getOutcome() const { return m_outcome; }
    bool isInstance() const { return m_isInstance; }
    int16_t getStoredReport() const { return m_storedReport; }
    int getAnimStep() const { return m_animStep; }
    int getStars() const { return m_stars; }
    int getTrophies() const { return m_trophies; }
    bool hasTrophies() const { return m_hasTrophies; }
    bool isShowExpList() const { return m_showExpList; }
    bool isOwnCommanderExp() const { return m_ownCommanderExp; }
    bool isFetchingReplay() const { return m_fetching; }
    const MSG_RESP_FIGHTRESULT* getResult() const { return m_result.get(); }
    SScale9ButtonList* getDamageList() const { return m_damageList; }
    SScale9ButtonList* getCommanderList() const { return m_commanderList; }
    SScale9ButtonList* getRewardList() const { return m_rewardList; }
    const std::vector<engine::Sprite*>& getStarSprites() const { return m_starSprites; }

private:
    // After `seconds` on the layout root.
    void after(float seconds, std::function<void()> fn);
    void moveNode(engine::Node* node, float seconds, float dx, float dy);
    void movePages(float dx);
    void showArrows(bool left, bool right);
    // Where the reward list rests on the first page: centred across the
    // window, so its cells (centred in the list) lie on the window, in
    // the upper half, above the losses caption.
    engine::Vec2 rewardListPlace() const;
    BattleReportRewardItem* rewardCell(int tag) const;
    void setRewardListTouch(bool on);
    void answerAppraise(int state);
    void replayNow();
    void fightAgain();
    void onReplayFetched(int fetched);

    bool m_isDefender = false;
    int16_t m_storedReport = 0;
    int m_outcome = 1;
    bool m_isInstance = false;
    std::unique_ptr<MSG_RESP_FIGHTRESULT> m_result;
    std::vector<engine::Sprite*> m_starSprites;  // layout nodes
    int m_animStep = -1;
    int m_stars = 0;
    bool m_ownCommanderExp = false;
    int m_trophies = 0;
    bool m_hasTrophies = false;
    bool m_showExpList = false;

    // Layout nodes, found when the dialog enters the scene.
    engine::Sprite* m_shade = nullptr;
    SScale9ButtonList* m_damageList = nullptr;
    SScale9ButtonList* m_commanderList = nullptr;
    SScale9ButtonList* m_rewardList = nullptr;
    engine::Node* m_cupNode = nullptr;
    CMButton* m_leftArrow = nullptr;
    CMButton* m_rightArrow = nullptr;
    engine::Node* m_promptNode = nullptr;
    engine::Node* m_titleNode = nullptr;
    engine::Sprite* m_titleArt = nullptr;
    engine::Node* m_victoryNode = nullptr;
    engine::Node* m_buttonBar = nullptr;
    CMScale9Button* m_leaveButton = nullptr;
    CMScale9Button* m_detailButton = nullptr;
    CMScale9Button* m_replayButton = nullptr;
    SPopupDialog2* m_appraiseBox = nullptr;
    engine::Node* m_splitNode = nullptr;
    engine::Node* m_topNode = nullptr;
    engine::LabelTTF* m_topCaption = nullptr;
    engine::Node* m_bottomNode = nullptr;
    engine::Node* m_lightNode = nullptr;
    bool m_found = false;

    bool m_fetching = false;
    std::shared_ptr<bool> m_token;  // the replay download's continuation runs while true
};

// Opens the report (pushBack: over the current dialog, which waits on the
// back stack) and fills it from the result.
void BattleReport_Show(const MSG_RESP_FIGHTRESULT* result, bool pushBack);
// Calls so far and the last result's bytes, for tests.
int BattleReport_GetShowCount();
const std::vector<char>& BattleReport_GetLastResult();
void BattleReport_ResetRequests();
